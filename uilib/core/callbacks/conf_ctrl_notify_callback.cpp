#include "callbacks/conf_ctrl_notify_callback.h"

#include <cstring>
#include <list>
#include <string>
#include <utility>

#include "callbacks/receiver_util.h"
#include "controller/native_controller.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"
#include "util/tools.h"

namespace KIVSDK {

namespace {

using Handler = NativeSdkMsgHandler;

}  // namespace

// Every notification here posts uncoalesced; a failed allocation loses it with a warning.
#define CTRL_NOTIFY_POST(member, ...)                                                       \
    do {                                                                                    \
        if (!PostBound(*this, 0, kNoUserId, &Handler::member __VA_OPT__(, ) __VA_ARGS__)) { \
            LOG_WARN << "new UICallback error!";                                            \
        }                                                                                   \
    } while (0)

void ConfCtrlNotifyCallback::OnSwitchRoleNotify(const tagSwitchRoleInfo* switchRoleInfo) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf switchRoleInfo = " << static_cast<const void*>(switchRoleInfo);
        if (switchRoleInfo == nullptr) {
            LOG_ERR << "switchRoleInfo is nullptr";
            return;
        }
        CTRL_NOTIFY_POST(HandleStartSwitchRoleNotify, *switchRoleInfo);
    });
}

void ConfCtrlNotifyCallback::OnInviteShareNotify(unsigned int isShare) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf isShare = " << isShare;
        CTRL_NOTIFY_POST(HandleInviteShareNotify, isShare != 0);
    });
}

void ConfCtrlNotifyCallback::OnAnswerShareNotify(unsigned int userId, tagSDKERR result) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf result = " << result;
        CTRL_NOTIFY_POST(HandleInviteShareAnswerNotify, userId, static_cast<int32_t>(result));
    });
}

void ConfCtrlNotifyCallback::OnRecordWhenEndConfNotify(const tagRecordNotifyWhenConfEndInfo* recordInfo) {
    Guarded([&] {
        if (recordInfo == nullptr) {
            LOG_ERR << "recordInfo is nullptr";
            return;
        }
        // isCreator is the record's fourth value.
        LOG_INFO << "recv nativesdk conf isCreator = " << recordInfo->values[3];
        CTRL_NOTIFY_POST(HandleNotifyRecordOnEndConf, *recordInfo);
    });
}

void ConfCtrlNotifyCallback::OnRealTimeSubtitleInfoNotify(const tagRealTimeSubtitle* realTimeSubtitle) {
    Guarded([&] {
        if (realTimeSubtitle == nullptr) {
            LOG_ERR << "realTimeSubtitle is nullptr";
            return;
        }
        CTRL_NOTIFY_POST(HandleRealTimeSubtitleInfoNotify, *realTimeSubtitle);
    });
}

void ConfCtrlNotifyCallback::OnSubtitleRecordNotify(const tagSubtitleRecordInfo* subtitleInfo) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf subtitleInfo = " << static_cast<const void*>(subtitleInfo);
        if (subtitleInfo == nullptr) {
            LOG_ERR << "subtitleInfo is nullptr";
            return;
        }
        if (!PostBound(*this, 0, kNoUserId, &Handler::HandleSubtitleRecordNotify, *subtitleInfo)) {
            LOG_WARN << "new UICallback error";
        }
    });
}

void ConfCtrlNotifyCallback::OnStopLocalRecordReasonNotify(tagStopLocalRecordReason reason) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf reason = " << static_cast<int>(reason);
        CTRL_NOTIFY_POST(HandleStopLocalRecordReasonNotify, reason);
    });
}

void ConfCtrlNotifyCallback::OnAddAttendeeNotify(const tagAddAttendeeInfoList* resultList) {
    Guarded([&] {
        if (resultList == nullptr) {
            LOG_ERR << "resultList is nullptr";
            return;
        }
        LOG_INFO << "recv nativesdk attendeeSize = " << resultList->count;
        std::list<tagAddAttendeeInfo> items;
        if (!CopyItems(*resultList, items)) {
            LOG_WARN << "new UICallback error!";
            return;
        }
        CTRL_NOTIFY_POST(HandleAddAttendeeNotify, std::move(items));
    });
}

void ConfCtrlNotifyCallback::OnSelfLocalRecordStateNotify(const tagLocalRecordPathInfo* pathInfo) {
    Guarded([&] {
        if (pathInfo == nullptr) {
            LOG_ERR << "pathInfo is nullptr";
            return;
        }
        LOG_INFO << "OnSelfLocalRecordStateNotify " << pathInfo->state;
        CTRL_NOTIFY_POST(HandleSelfLocalRecordStateNotify, *pathInfo);
    });
}

void ConfCtrlNotifyCallback::OnRecvRequestAnnotationNotify() {
    Guarded([&] {
        LOG_INFO << "OnRecvRequestAnnotationNotify";
        CTRL_NOTIFY_POST(HandleRecvRequestAnnotationNotify);
    });
}

void ConfCtrlNotifyCallback::OnBreakoutConfSettingNotify(const tagBreakoutConfSetting* breakoutInfo) {
    Guarded([&] {
        if (breakoutInfo == nullptr) {
            LOG_ERR << "breakoutInfo is nullptr";
            return;
        }
        if (breakoutInfo->breakoutSubConfs == nullptr) {
            LOG_ERR << "breakoutSubConfs is nullptr";
            return;
        }
        LOG_INFO << "breakoutSubConfsCount = " << breakoutInfo->breakoutSubConfsCount;
        CTRL_NOTIFY_POST(HandleUpdateBreakoutConfList, static_cast<unsigned int>(breakoutInfo->breakoutSubConfsCount));
    });
}

void ConfCtrlNotifyCallback::OnAttendeeListSupportBreakoutConfNotify(
    const tagBreakoutConfAttendeesList* breakoutConfAttendeesList) {
    Guarded([&] {
        if (breakoutConfAttendeesList == nullptr) {
            LOG_ERR << "breakoutConfAttendeesList is nullptr";
            return;
        }
        LOG_INFO << "breakoutConfAttendeesList len = " << breakoutConfAttendeesList->count;
        CTRL_NOTIFY_POST(HandleAllBreakoutAttendeesChange, static_cast<unsigned int>(breakoutConfAttendeesList->count));
    });
}

void ConfCtrlNotifyCallback::OnSubConfListInBreakoutConfNotify(const tagConfInfoInBreakoutConf* breakoutSubConfList) {
    Guarded([&] {
        if (breakoutSubConfList == nullptr) {
            LOG_ERR << "breakoutSubConfList is nullptr";
            return;
        }
        LOG_INFO << "breakoutSubConfList size = " << breakoutSubConfList->size;
        CTRL_NOTIFY_POST(HandleDynamicBreakoutSubConfChange, *breakoutSubConfList);
    });
}

void ConfCtrlNotifyCallback::OnOnlineAttendeeListInBreakoutConfNotify(
    const tagBreakoutConfAttendeesList* dynamicBreakoutConfAttendeesList) {
    Guarded([&] {
        if (dynamicBreakoutConfAttendeesList == nullptr) {
            LOG_ERR << "dynamicBreakoutConfAttendeesList is nullptr";
            return;
        }
        LOG_INFO << "dynamicBreakoutConfAttendeesList len = " << dynamicBreakoutConfAttendeesList->count;
        CTRL_NOTIFY_POST(HandleDynamicBreakoutConfAttendeesChange,
                         static_cast<unsigned int>(dynamicBreakoutConfAttendeesList->count));
    });
}

void ConfCtrlNotifyCallback::OnMoveAttendeeInBreakoutConfNotify(
    const tagMoveBreakoutConfAttendeeInfo* moveBreakoutConfAttendeeInfo) {
    Guarded([&] {
        if (moveBreakoutConfAttendeeInfo == nullptr) {
            LOG_ERR << "moveBreakoutConfAttendeeInfo is nullptr";
            return;
        }
        LOG_INFO << "recv nativesdk conf, moveType = " << moveBreakoutConfAttendeeInfo->moveType
                 << ", targetBreakoutId = "
                 << native_controller_detail::NameOf(moveBreakoutConfAttendeeInfo->targetBreakoutId);
        CTRL_NOTIFY_POST(HandleMoveBreakoutConfAttendee, *moveBreakoutConfAttendeeInfo);
    });
}

void ConfCtrlNotifyCallback::OnAskHelpNotify(const tagAskHelpParam* askHelpParam) {
    Guarded([&] {
        if (askHelpParam == nullptr) {
            LOG_ERR << "askHelpParam is nullptr";
            return;
        }
        LOG_INFO << "recv nativesdk conf askHelpType = " << askHelpParam->isAskHelp;
        CTRL_NOTIFY_POST(HandleAskHelp, *askHelpParam);
    });
}

void ConfCtrlNotifyCallback::OnAnswerHelpNotify(const tagAnswerHelpParam* answerHelpParam) {
    Guarded([&] {
        if (answerHelpParam == nullptr) {
            LOG_ERR << "answerHelpParam is nullptr";
            return;
        }
        LOG_INFO << "recv nativesdk conf answerHelpType = " << answerHelpParam->answer;
        CTRL_NOTIFY_POST(HandleAnswerHelp, *answerHelpParam);
    });
}

void ConfCtrlNotifyCallback::OnStopBreakoutConfNotify() {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf";
        CTRL_NOTIFY_POST(HandleStopBreakoutConf);
    });
}

void ConfCtrlNotifyCallback::OnScanJoinConfNotify(const tagScanJoinConfResultParam* scanJoinConfResultParam) {
    Guarded([&] {
        if (scanJoinConfResultParam == nullptr) {
            LOG_ERR << "scanJoinConfResultParam is nullptr";
            return;
        }
        LOG_INFO << "recv nativesdk conf scanJoinConfResultParam, confId = "
                 << native_controller_detail::NameOf(scanJoinConfResultParam->confId);
        CTRL_NOTIFY_POST(HandleScanJoinConfNotify, *scanJoinConfResultParam);
    });
}

void ConfCtrlNotifyCallback::OnBreakoutConfConnectedNotify(const tagConfConnectedInfo* info) {
    Guarded([&] {
        LOG_KEYINFO << "recv nativesdk conf";
        CTRL_NOTIFY_POST(HandleBreakoutConfConnectedNotify, CopyRecord(info));
    });
}

namespace {

tagRecordRequestParam RequestOf(const tagRecordRequestParam* param) {
    tagRecordRequestParam copy{};
    copy.userId = param != nullptr ? param->userId : 0;
    return copy;
}

tagAnswerParam AnswerOf(const tagAnswerParam* param) {
    tagAnswerParam copy{};
    if (param != nullptr) {
        copy.userId = param->userId;
        copy.answerType = param->answerType;
    }
    return copy;
}

}  // namespace

void ConfCtrlNotifyCallback::OnLocalRecordPermissionRequestNotify(const tagRecordRequestParam* param) {
    Guarded([&] {
        tagRecordRequestParam copy = RequestOf(param);
        LOG_INFO << "recv nativesdk conf userId = " << copy.userId;
        CTRL_NOTIFY_POST(HandleLocalRecordPermissionRequestNotify, copy);
    });
}

void ConfCtrlNotifyCallback::OnStartCloudRecordRequestNotify(const tagRecordRequestParam* param) {
    Guarded([&] {
        tagRecordRequestParam copy = RequestOf(param);
        LOG_INFO << "recv nativesdk conf userId = " << copy.userId;
        CTRL_NOTIFY_POST(HandleStartCloudRecordRequestNotify, copy);
    });
}

void ConfCtrlNotifyCallback::OnAnswerLocalRecordPermissionRequestNotify(const tagAnswerParam* param) {
    Guarded([&] {
        tagAnswerParam copy = AnswerOf(param);
        LOG_INFO << "recv nativesdk conf userId = " << copy.userId << ", answerType = " << copy.answerType;
        CTRL_NOTIFY_POST(HandleAnswerLocalRecordPermissionRequestNotify, copy);
    });
}

void ConfCtrlNotifyCallback::OnAnswerStartCloudRecordRequestNotify(const tagAnswerParam* param) {
    Guarded([&] {
        tagAnswerParam copy = AnswerOf(param);
        LOG_INFO << "recv nativesdk conf userId = " << copy.userId << ", answerType = " << copy.answerType;
        CTRL_NOTIFY_POST(HandleAnswerStartCloudRecordRequestNotify, copy);
    });
}

void ConfCtrlNotifyCallback::OnWebsocketAuthFail() {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf OnWebsocketAuthFail";
        CTRL_NOTIFY_POST(OnWebsocketAuthFail);
    });
}

void ConfCtrlNotifyCallback::OnLocalRecordingError(tagLocalRecordingErrorType error) {
    Guarded([&] {
        LOG_INFO << "OnLocalRecordingError error = " << static_cast<int>(error);
        CTRL_NOTIFY_POST(HandleLocalRecordingError, error);
    });
}

void ConfCtrlNotifyCallback::OnChatMessageRefreshNotify(const tagLatestChatMessageInfo* info) {
    Guarded([&] {
        if (info == nullptr) {
            LOG_ERR << "info is nullptr";
            return;
        }
        Handler::tagKivLatestChatMessageInfo copy;
        copy.groupId = native_controller_detail::NameOf(info->groupId);
        copy.value1 = info->value1;
        copy.value2 = info->value2;
        // The count stays the SDK's even without messages: the chat code then queries them itself.
        copy.messageCount = info->messageCount;
        if (info->messageList != nullptr) {
            for (uint32_t i = 0; i < info->messageCount; ++i) {
                copy.messageList.push_back(info->messageList[i]);
            }
        }
        CTRL_NOTIFY_POST(HandleChatMessageRefreshNotify, std::move(copy));
    });
}

void ConfCtrlNotifyCallback::OnAppNotify(const tagAppNotifyList* list) {
    Guarded([&] {
        if (list == nullptr) {
            LOG_ERR << "list is nullptr";
            return;
        }
        std::string firstId;
        if (list->count > 0 && list->items != nullptr) {
            firstId = native_controller_detail::NameOf(list->items[0].notifyId);
        }
        LOG_INFO << "notifyId: " << firstId;
        std::list<tagAppNotifyInfo> items;
        if (!CopyItems(*list, items)) {
            LOG_WARN << "new UICallback error!";
            return;
        }
        CTRL_NOTIFY_POST(HandleAppNotify, std::move(items));
    });
}

void ConfCtrlNotifyCallback::OnVirtualHumanDriveInfoNotify(const tagVirtualHumanDriveInfoNotifyList* list) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf";
        if (list == nullptr) {
            LOG_ERR << "list is null";
            return;
        }
        std::list<tagVirtualHumanDriveInfo> items;
        if (!CopyItems(*list, items)) {
            LOG_WARN << "new UICallback error!";
            return;
        }
        CTRL_NOTIFY_POST(HandleUpdateVirtualHumanDriveList, std::move(items));
    });
}

void ConfCtrlNotifyCallback::OnReQueryChatMessageNotify() {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf OnReQueryChatMessageNotify";
        CTRL_NOTIFY_POST(HandleReQueryChatMessageNotify);
    });
}

void ConfCtrlNotifyCallback::OnAllowWaitingAttendeeEnterNotify(tagSDKERR result, const char* reasonDesc) {
    Guarded([&] {
        std::string reason = CopyText(reasonDesc);
        LOG_INFO << "recv nativesdk conf result = " << result << " " << reason;
        CTRL_NOTIFY_POST(HandleAllowWaitingAttendeeEnterNotify, result, std::move(reason));
    });
}

void ConfCtrlNotifyCallback::OnMoveBreakoutConfAttendeeNotify(
    const tagMoveBreakoutConfAttendeeNotifyInfo* moveBreakoutConfAttendeeNotifyInfo) {
    Guarded([&] {
        if (moveBreakoutConfAttendeeNotifyInfo == nullptr) {
            LOG_ERR << "moveBreakoutConfAttendeeNotifyInfo is nullptr";
            return;
        }
        const auto& info = *moveBreakoutConfAttendeeNotifyInfo;
        LOG_INFO << "recv nativesdk conf result = " << info.result
                 << ", name = " << CTools::SafePrint(native_controller_detail::NameOf(info.name))
                 << ", breakoutName = " << CTools::SafePrint(native_controller_detail::NameOf(info.breakoutName));
        CTRL_NOTIFY_POST(HandleMoveBreakoutConfAttendeeNotify, info);
    });
}

void ConfCtrlNotifyCallback::OnExtendConfNotify(const tagConfEndNotifyInfo* confEndNotifyInfo) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf";
        if (confEndNotifyInfo == nullptr) {
            LOG_ERR << "confEndNotifyInfo is nullptr";
            return;
        }
        CTRL_NOTIFY_POST(HandleExtendConfNotify, *confEndNotifyInfo);
    });
}

void ConfCtrlNotifyCallback::OnApplicationNotify(const char* text) {
    Guarded([&] {
        LOG_INFO << "recv nativesdk conf";
        CTRL_NOTIFY_POST(HandleApplicationNotify, CopyText(text));
    });
}

#undef CTRL_NOTIFY_POST

}  // namespace KIVSDK
