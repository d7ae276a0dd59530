#include "callbacks/conf_ctrl_result_callback.h"

#include <cstring>

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"

// Every result is posted uncoalesced. The macros expand inside each receiver so that its log
// lines carry the receiver's own name.
#define CTRL_RESULT_POST_OR_WARN(warning, member, ...)                                \
    if (!PostBound(*this, 0, kNoUserId, &NativeSdkMsgHandler::member, __VA_ARGS__)) { \
        LOG_WARN << warning;                                                          \
    }
#define CTRL_RESULT_POST(member, ...) CTRL_RESULT_POST_OR_WARN("new UICallback error!", member, __VA_ARGS__)
#define CTRL_RESULT_INFO LOG_INFO << "recv nativesdk conf result = " << result

namespace KIVSDK {

namespace {

// A record the handler reads whole; null gives an all-zero record.
template <typename Record>
Record CopyOrZero(const Record* record) noexcept {
    Record copy{};
    if (record != nullptr) {
        std::memcpy(&copy, record, sizeof(Record));
    }
    return copy;
}

}  // namespace

tagKivQueryChatMessageResultInfo ConfCtrlResultCallback::CopyQueryChatMessageResult(
    const tagQueryChatMessageResultInfo* info) {
    tagKivQueryChatMessageResultInfo copy;
    if (info == nullptr) {
        return copy;
    }
    copy.groupId = std::string(info->groupId, strnlen(info->groupId, sizeof(info->groupId)));
    copy.messageCount = info->messageCount;
    copy.msgIdPart1 = info->msgIdPart1;
    copy.msgIdPart2 = info->msgIdPart2;
    if (info->messageList != nullptr) {
        // The count comes from the service; an absurd one must not walk far past the array.
        uint32_t count = info->messageCount;
        if (count > kMaxQueriedChatMessages) {
            LOG_ERR << "messageCount " << count << " over " << kMaxQueriedChatMessages;
            count = kMaxQueriedChatMessages;
        }
        for (uint32_t i = 0; i < count; ++i) {
            copy.messageList.push_back(info->messageList[i]);
        }
    }
    return copy;
}

void ConfCtrlResultCallback::OnSetAudienceVideoLayoutResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSetAudienceLayoutResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnHangupAttendeeResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleHandUpAttendeeResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnRemoveAttendeeResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleDelAttendeeResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnAddAttendeeResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAddAttendeeResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnLockConfResult(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "recv nativesdk conf OnLockConfResult result = " << result;
    CTRL_RESULT_POST_OR_WARN("new UICallback error", HandleLockConferenceResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnLockShareResult(tagSDKERR result, const char* reasonDesc, unsigned int isLock) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleLockShareResult, result, isLock != 0, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnLockShareExResult(tagSDKERR result, const char* reasonDesc, unsigned int isLock) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleLockShareResult, result, isLock != 0, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnInterpreterConfirmResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST_OR_WARN("new UICallback error", HandInterpreterConfirmResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnSetLanguageChannelResult(tagSDKERR result, const char* reasonDesc,
                                                        tagSetLanguageChannelType type) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSetLanguageChannelResult, result, CopyText(reasonDesc), type);
}

void ConfCtrlResultCallback::OnLocalRecordGrantAttendeeResult(
    tagSDKERR result, const char* reasonDesc, const tagGrantAttendRecordResult* grantAttendRecordResult) {
    CTRL_RESULT_INFO;
    std::string reason = CopyText(reasonDesc);
    if (grantAttendRecordResult == nullptr) {
        LOG_ERR << "grantAttendRecordResult is nullptr";
        return;
    }
    CTRL_RESULT_POST(HandleOperationAttendeeLocalRecordRightResult, result, std::move(reason),
                     *grantAttendRecordResult);
}

void ConfCtrlResultCallback::OnReserved1(tagSDKERR, const char*, int) {}

void ConfCtrlResultCallback::OnSwitchRoleByHostResult(tagSDKERR result, const char* reasonDesc,
                                                      const tagSwitchRoleResult* switchRoleResult) {
    CTRL_RESULT_INFO;
    std::string reason = CopyText(reasonDesc);
    if (switchRoleResult == nullptr) {
        LOG_ERR << "switchRoleResult is nullptr";
        return;
    }
    CTRL_RESULT_POST(HandleSwitchRoleResult, result, std::move(reason), *switchRoleResult);
}

void ConfCtrlResultCallback::OnOperateCloudRecordResult(tagSDKERR result, const char* reasonDesc,
                                                        tagCloudRecordType type) {
    CTRL_RESULT_INFO << "cloudRecordType = " << static_cast<int>(type);
    CTRL_RESULT_POST(HandleOperateCloudRecordResult, result, CopyText(reasonDesc), type);
}

void ConfCtrlResultCallback::OnOperateCloudLiveResult(tagSDKERR result, const char* reasonDesc,
                                                      tagCloudLiveType liveType) {
    CTRL_RESULT_INFO << ", liveType = " << static_cast<int>(liveType);
    CTRL_RESULT_POST(HandleOperateCloudLiveResult, result, CopyText(reasonDesc), liveType);
}

void ConfCtrlResultCallback::OnBroadcastAttendeeResult(tagSDKERR result, const char* reasonDesc,
                                                       unsigned int isBroadcast) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleBroadcastResult, result, CopyText(reasonDesc), isBroadcast);
}

void ConfCtrlResultCallback::OnBroadcastAuxPicResult(tagSDKERR result, const char* reasonDesc,
                                                     unsigned int isBroadcast) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleBroadcastShareResult, result, CopyText(reasonDesc), isBroadcast);
}

void ConfCtrlResultCallback::OnAllowAudienceJoinResult(tagSDKERR result, const char* reasonDesc, unsigned int isAllow) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAudienceJoinConfResult, result, CopyText(reasonDesc), isAllow != 0);
}

void ConfCtrlResultCallback::OnAllowAudienceSpeakResult(tagSDKERR result, const char* reasonDesc,
                                                        unsigned int isAllow) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAllowAudienceSpeakResult, result, CopyText(reasonDesc), isAllow != 0);
}

void ConfCtrlResultCallback::OnMuteAllAttendeeResult(tagSDKERR result, const char* reasonDesc, unsigned int isMute) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleMuteConfResult, result, CopyText(reasonDesc), isMute != 0);
}

void ConfCtrlResultCallback::OnRequestHostRoleResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleReqChairmanResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnReleaseHostRoleResult(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "recv nativesdk conf result OnReleaseHostRoleResult = " << result;
    CTRL_RESULT_POST(HandleReleaseChairmanResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnGrantHostRoleResult(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "recv nativesdk conf result OnGrantHostRoleResult = " << result;
    CTRL_RESULT_POST(HandleTransferChairmanResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnRetrieveHostRoleResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST_OR_WARN("new UICalback error!", HandleRetrieveHostRoleResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnAttendeeHandsupResult(tagSDKERR result, const char* reasonDesc, unsigned int isHandsup) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleHandsUpOrDownResult, result, CopyText(reasonDesc), isHandsup != 0);
}

void ConfCtrlResultCallback::OnMuteAttendeeResult(tagSDKERR result, const char* reasonDesc, unsigned int isMute) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleMuteAttendeeResult, result, CopyText(reasonDesc), isMute);
}

void ConfCtrlResultCallback::OnAllowAttendeeUnMuteResult(tagSDKERR result, const char* reasonDesc,
                                                         unsigned int isAllow) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAllowOrBanLiftMuteResult, result, CopyText(reasonDesc), static_cast<int>(isAllow));
}

void ConfCtrlResultCallback::OnSetCohostRightResult(tagSDKERR result, const char* reasonDesc,
                                                    const tagSetCohostResult* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSetCoHostResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnRenameResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleRenameResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnAllowAttendeeRenameResult(tagSDKERR result, const char* reasonDesc,
                                                         unsigned int isAllow) {
    CTRL_RESULT_INFO << ", isAllow = " << isAllow;
    CTRL_RESULT_POST(HandleAllowAttendeeRenameResult, result, CopyText(reasonDesc), isAllow != 0);
}

void ConfCtrlResultCallback::OnPauseConfResult(tagSDKERR result, const char* reasonDesc, unsigned int isPause) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleConfPauseResult, result, CopyText(reasonDesc), isPause != 0);
}

void ConfCtrlResultCallback::OnInviteShareResult(tagSDKERR result, const char* reasonDesc,
                                                 const tagInviteShareResult* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleInviteShareResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnAnswerInviteShareResult(tagSDKERR result, const char* reasonDesc,
                                                       const tagInviteShareResult* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleInviteShareAnswerResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnAllowWaitingAttendeeEnterResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAllowWaitingEnterResult, result, CopyText(reasonDesc), false);
}

void ConfCtrlResultCallback::OnAllowAllWaitingAttendeeEnterResult(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "recv nativesdk conf OnAllowAllWaitingAttendeeEnterResult, result = " << result;
    CTRL_RESULT_POST(HandleAllowWaitingEnterResult, result, CopyText(reasonDesc), true);
}

void ConfCtrlResultCallback::OnUpdateAllowJoinUserTypeResult(tagSDKERR result, const char* reasonDesc,
                                                             tagConfAllowJoinUserType type) {
    LOG_INFO << "recv nativesdk conf OnUpdateAllowJoinUserTypeResult result = " << result
             << ",type = " << static_cast<int>(type);
    CTRL_RESULT_POST(HandleModifyEnterConfScopeResult, result, CopyText(reasonDesc), type);
}

void ConfCtrlResultCallback::OnEndConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnOpenSubtitleResult(tagSDKERR result, const char* reasonDesc, unsigned int isOpen) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSubtitlesSwitchState, result, CopyText(reasonDesc), isOpen != 0);
}

void ConfCtrlResultCallback::OnLeaveConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnReserved2(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnReserved3(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnReserved4(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnReserved5(tagSDKERR, const char*, int) {}

void ConfCtrlResultCallback::OnAllowAttendeeOpenCameraResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAllowAttendeeOpenCameraResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnRemoveWaitingAttendeeResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleRemoveWaitingResult, result, CopyText(reasonDesc), false);
}

void ConfCtrlResultCallback::OnRemoveAllWaitingAttendeeResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleRemoveWaitingResult, result, CopyText(reasonDesc), true);
}

void ConfCtrlResultCallback::OnMoveToWaitingRoomResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleMoveToWaitingRoomResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnOpenWaitingRoomResult(tagSDKERR result, const char* reasonDesc, unsigned int isOpen) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleOpenWaitingRoomResult, result, CopyText(reasonDesc), isOpen != 0);
}

void ConfCtrlResultCallback::OnCreateBreakoutConfResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleCreateBreakoutConfResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnSetBreakoutConfBasicSettingResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSetBreakoutConfBasicSettingResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnControlBreakoutConfResult(tagSDKERR result, const char* reasonDesc,
                                                         ControlBreakoutType type) {
    CTRL_RESULT_INFO << ", type = " << static_cast<int>(type);
    CTRL_RESULT_POST(HandleControlBreakoutConfResult, result, CopyText(reasonDesc), type);
}

void ConfCtrlResultCallback::OnMoveAttendeeBeforeBreakoutConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnAddBreakoutSubConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnModifyBreakoutSubConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnDeleteBreakoutSubConfResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnAskHelpResult(tagSDKERR result, const char* reasonDesc, const tagAskHelpResult* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAskHelpResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnAnswerHelpResult(tagSDKERR result, const char* reasonDesc,
                                                const tagAnswerHelpResult* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleAnswerHelpResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnMoveAttendeeInBreakoutConfResult(tagSDKERR result, const char*,
                                                                const tagMoveBreakoutConfAttendeeResult*) {
    CTRL_RESULT_INFO;
}

void ConfCtrlResultCallback::OnSubscribeConfNotifysResult(tagSDKERR result, const char*) { CTRL_RESULT_INFO; }

void ConfCtrlResultCallback::OnJoinBreakoutConfSuccess(const tagJoinConfResultInfo* info) {
    LOG_KEYINFO << "recv nativesdk conf";
    CTRL_RESULT_POST(HandleJoinBreakoutConfSuccess, CopyOrZero(info));
}

void ConfCtrlResultCallback::OnRequestLocalRecordPermissionResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleRequestLocalRecordPermissionResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnRequestStartCloudRecordResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleRequestStartCloudRecordResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnModifyInterruptSharePermissionResult(tagSDKERR result, const char* reasonDesc,
                                                                    tagInterruptSharePermission permission) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleModifyInterruptSharePermissionResult, result, std::move(reason), permission);
}

void ConfCtrlResultCallback::OnSendChatMessageResult(tagSDKERR result, const char* reasonDesc,
                                                     const tagSendChatMessageResultInfo* info) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleSendChatMessageResult, result, CopyText(reasonDesc), CopyOrZero(info));
}

void ConfCtrlResultCallback::OnQueryChatMessageResult(tagSDKERR result, const char* reasonDesc,
                                                      const tagQueryChatMessageResultInfo* info) {
    CTRL_RESULT_INFO;
    tagKivQueryChatMessageResultInfo copy;
    try {
        copy = CopyQueryChatMessageResult(info);
    } catch (...) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    CTRL_RESULT_POST(HandleQueryChatMessageResult, result, CopyText(reasonDesc), std::move(copy));
}

void ConfCtrlResultCallback::OnSwitchProjectionToConfResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleSwitchProjectionToConfResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnEndProjectionConfResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleEndProjectionConfResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnSetAutoMuteResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleCommonConfCtrlResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnSetForbiddenScreenShotsEnableResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleCommonConfCtrlResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnSetWaterMarkEnableResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleCommonConfCtrlResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnSetDataGuardAudioEnableResult(tagSDKERR result, const char* reasonDesc, unsigned int) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleCommonConfCtrlResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnSetDataGuardVideoEnableResult(tagSDKERR result, const char* reasonDesc,
                                                             unsigned int isEnable) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleSetDataGuardVideoEnableResult, result, std::move(reason), isEnable != 0);
}

void ConfCtrlResultCallback::OnSetCustomInfoResult(tagSDKERR result, const char* reasonDesc) {
    std::string reason = CopyText(reasonDesc);
    CTRL_RESULT_INFO << ", reasonDesc = " << reason;
    CTRL_RESULT_POST(HandleSetCustomInfoResult, result, std::move(reason));
}

void ConfCtrlResultCallback::OnInviteIntelligentAssistantResult(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnOperateIntelligentAssistantResult(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnRequestInviteIntelligentAssistantResult(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnSetQuestionAnswerModeResult(tagSDKERR, const char*) {}

void ConfCtrlResultCallback::OnReserved1(tagSDKERR, const char*) {}
void ConfCtrlResultCallback::OnReserved2(tagSDKERR, const char*, int) {}

void ConfCtrlResultCallback::OnSetChatPermissionResult(tagSDKERR result, const char* reasonDesc,
                                                       ChatPermission permission) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleChatPermissionResult, result, CopyText(reasonDesc), permission);
}

void ConfCtrlResultCallback::OnSetExtendConfDurationResult(tagSDKERR result, const char* reasonDesc) {
    CTRL_RESULT_INFO;
    CTRL_RESULT_POST(HandleExtendConfDurationResult, result, CopyText(reasonDesc));
}

void ConfCtrlResultCallback::OnSetAnnotationPermissionResult(tagSDKERR result, const char*, unsigned int isConfLevel) {
    CTRL_RESULT_INFO << ", isConfLevel = " << isConfLevel;
    CTRL_RESULT_POST(HandleSetAnnotationPermissionResult, result, isConfLevel);
}

}  // namespace KIVSDK
