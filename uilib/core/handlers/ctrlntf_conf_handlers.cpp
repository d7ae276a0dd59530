// Conference-control notifications about the meeting as a whole: extension notices, application
// and scan-to-join notices, share invitations, added and admitted attendees, chat refreshes.
#include <string>

#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/ctrlntf_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/errors/error_msg.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/string_util.h"
#include "state/conf_state.h"
#include "state/participant_info.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int32_t kCodeFreeConfRemaining = 112051017;
constexpr int32_t kCodeBreakoutConfRemaining = 112051018;
constexpr int32_t kCodeShareNotSupported = 420000001;
constexpr int32_t kCodeParticipantReachMax = 111072504;

// The text of `key` with its first "%d" replaced by `value`; empty when the key is empty or its
// text has no "%d".
std::string TextWithNumber(const std::string& key, int64_t value) {
    if (key.empty()) {
        return std::string();
    }
    const std::string text = LangManager::GetLangString(key);
    if (text.find("%d") == std::string::npos) {
        return std::string();
    }
    return ctrlntf::ReplaceFirst(text, "%d", std::to_string(value));
}

// The display name of a participant in the UI language; empty when unknown.
std::string LocalNameOf(uint32_t userId) {
    PARTICIPANT_INFO info;
    NativeController::GetAttendeeInfoByUserId(userId, info);
    return AttendeeInfo::GetLocalName(info);
}

}  // namespace

int64_t NativeSdkMsgHandler::RemainingMinutes(int64_t finalEndTimeMs, int64_t serverTimeMs) {
    // Half a minute or more counts as a whole one.
    return ((finalEndTimeMs - serverTimeMs) / 1000 + 30) / 60;
}

void NativeSdkMsgHandler::HandleExtendConfNotify(const KIVSDK::tagConfEndNotifyInfo& info) {
    LOG_INFO << "HandleExtendConfNotify code: " << info.code << ", finalEndTime: " << info.finalEndTime
             << ", serverTime: " << info.serverTime;
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnExtendConfNotify();
    }
    std::string key;
    if (info.code == kCodeFreeConfRemaining) {
        const auto maxDuration = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetConfVmrMaxDuration);
        key = maxDuration != 0 ? "FREE_CONF_REMAINING_DURATION_TIP" : "CONF_REMAINING_DURATION_TIP";
    } else if (info.code == kCodeBreakoutConfRemaining) {
        key = "BREAKOUT_CONF_REMAINING_DURATION_TIP";
    }
    if (ConfState::GetInstance()->GetConfIsInBreakoutConf() && info.code == kCodeFreeConfRemaining) {
        LOG_INFO << "hide main conf tip";
        return;
    }
    const MsgBoxParam param = ctrlntf::FrameBox(
        L"SHORTCUT_PROMPT", UTF8ToWString(TextWithNumber(key, RemainingMinutes(info.finalEndTime, info.serverTime))),
        L"BTN_CANCLE_I_SEE", L"", 1);
    // Each notice opens its own box; none is kept.
    ShowMsgBox(param, [](int, const MsgBoxParam&) {});
}

void NativeSdkMsgHandler::HandleApplicationNotify(const std::string& text) {
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnApplicationNotify(text);
    }
}

void NativeSdkMsgHandler::HandleScanJoinConfNotify(const KIVSDK::tagScanJoinConfResultParam& param) {
    tagKivScanJoinConfResult result;
    result.signature = native_controller_detail::NameOf(param.signature);
    result.confId = native_controller_detail::NameOf(param.confId);
    result.password = native_controller_detail::NameOf(param.password);
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnScanInfoForJoinConfNotify(result);
    }
}

void NativeSdkMsgHandler::OnWebsocketAuthFail() {
    LOG_INFO << "OnWebsocketAuthFail";
    ConfState* state = ConfState::GetInstance();
    // Outside a meeting the failure is not counted against the prompt limit.
    if (!state->IsInConf() || !state->IsNeedShowVenueCtrlFailTip()) {
        return;
    }
    msg_handler::ShowToast("LANG_VENUE_CONTROL_OPERATION_FAILED");
    LOG_INFO << "Prompted";
}

void NativeSdkMsgHandler::HandleInviteShareNotify(bool isShare) {
    LOG_INFO << "isShare = " << isShare;
    ConfState* state = ConfState::GetInstance();
    const HWND frame = msg_handler::GetFrameWorkHwnd();
    if (!isShare) {
        msg_handler::CloseAsyncBox(m_hwndInviteShareDialog);
        if (frame != nullptr) {
            PostMessageW(frame, 2302, 0, 0);
        }
        NativeController::AddActionCounterEvent("stop_share_host_cancel", "");
        return;
    }
    if (state->GetSelfShareState() || msg_handler::IsBoxOpen(m_hwndInviteShareDialog)) {
        LOG_INFO << "sharing or dealing inviteShare now";
        return;
    }
    if (frame != nullptr) {
        BringWindowToTop(frame);
    }
    const MsgBoxParam param = ctrlntf::FrameBox(L"TIPS_CONFIRM_DLG_TITLE", L"LANG_NATIVE_INVITE_SHARE_CONFIRM",
                                                L"LANG_NATIVE_START_SHARE_YES", L"LANG_NATIVE_REJECT_SHARE", 1);
    msg_handler::ShowAsyncBox(
        m_hwndInviteShareDialog, param, ToWeakCallback([this](int button, const MsgBoxParam&) {
            m_hwndInviteShareDialog = nullptr;
            if (button == kMsgBoxConfirm) {
                NativeController::AddUserClickUtEvent("MainWindow: ConfFrameWork", "Button: Btn Accept Share");
                const HWND frameNow = msg_handler::GetFrameWorkHwnd();
                if (frameNow != nullptr) {
                    PostMessageW(frameNow, 2197, 0, 0);
                }
                return;
            }
            NativeController::AddUserClickUtEvent("MainWindow: ConfFrameWork", "Button: Btn Reject Share");
            NativeController::AnswerInviteShare(false, 0);
        }));
}

void NativeSdkMsgHandler::HandleInviteShareAnswerNotify(unsigned int userId, int32_t result) const {
    LOG_INFO << "userId = " << userId << ", result = " << result;
    if (result == 0) {
        return;
    }
    ErrorTipParam tip = msg_handler::MakeToastParam("");
    if (msg_handler::TryShowErrorTip(result, tip)) {
        return;
    }
    if (result == kCodeShareNotSupported) {
        tip.textKey = "LANG_NATIVE_TERMINAL_TYPE_NOT_SUPPRT";
    } else {
        tip.literalText =
            StringUtil::FormatString(LangManager::GetLangString("LANG_NATIVE_REJECT_SHARE_TIPS"), LocalNameOf(userId));
    }
    msg_handler::ShowToast(tip);
}

void NativeSdkMsgHandler::HandleStartSwitchRoleNotify(const KIVSDK::tagSwitchRoleInfo& info) {
    // The record holds the role result first and the status second.
    const uint32_t roleResult = info.values[0];
    const uint32_t status = info.values[1];
    LOG_INFO << "roleResult = " << roleResult << ", status = " << status;
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsAllowMultiShare() && status == 0 && state->GetIsSendData()) {
        const HWND main = NativeController::GetMainHwnd();
        if (main != nullptr && IsWindow(main)) {
            NativeController::AddActionCounterEvent("stop_share_switch_role", std::to_string(roleResult));
            PostMessageW(main, 2220, 0, 0);
        } else {
            LOG_INFO << "mainHwnd is NULL";
        }
    }
    const HWND frame = msg_handler::GetFrameWorkHwnd();
    if (frame == nullptr) {
        LOG_INFO << "frameHWND is NULL";
        return;
    }
    PostMessageW(frame, 2265, roleResult, status);
}

void NativeSdkMsgHandler::HandleAddAttendeeNotify(const std::list<KIVSDK::tagAddAttendeeInfo>& resultList) {
    tagKivAddAttendeeResultList results;
    for (const auto& item : resultList) {
        if (item.resultCode != 0) {
            HandleAddAttendeeFailResult(item.resultCode);
        }
        tagKivAddAttendeeResult record;
        record.number = native_controller_detail::NameOf(item.number);
        record.thirdUserId = native_controller_detail::NameOf(item.thirdUserId);
        record.resultCode = item.resultCode;
        record.extendedField = native_controller_detail::NameOf(item.extendedField);
        record.orgId = native_controller_detail::NameOf(item.orgId);
        results.addAttendeeResults.push_back(std::move(record));
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnAddAttendeeNotify(results);
    }
}

void NativeSdkMsgHandler::HandleAddAttendeeFailResult(int32_t result) {
    LOG_INFO << "result = " << result;
    std::string text;
    switch (result) {
        case 111072504:
        case 115022004:
        case 115022006:
        case 115022008:
            text = ErrorMsg::GetInstance()->GetErrorMsg(result);
            break;
        case 111076003:
            text = "CONFERENCE_MEMBER_RESOURCE_HAS_BEEN_RUN_OUT";
            break;
        case 111076004:
            text = "CORP_CONFERENCE_RESOURCE_HAS_BEEN_RUN_OUT";
            break;
        default:
            break;
    }
    if (!text.empty()) {
        // One box at a time, and not again within 10 s, unless a new invitation was sent.
        msg_handler::ShowNoticeBox(UTF8ToWString(text), 0, NativeController::kAddAttendeeFailBoxKey, 10);
    }
    if (result == 111076007) {
        msg_handler::ShowToast("P2P_CONF_CALLEE_UNLOGIN");
    }
}

void NativeSdkMsgHandler::HandleAllowWaitingAttendeeEnterNotify(KIVSDK::tagSDKERR result, const std::string&) {
    if (result != 0) {
        HandleAllowWaitingAttendeeFailResult(result);
    }
}

void NativeSdkMsgHandler::HandleAllowWaitingAttendeeFailResult(int32_t result) {
    LOG_INFO << "result = " << result;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    if (result == kCodeParticipantReachMax) {
        ShowNoticeMsgBox(L"PARTICIPANT_REACH_MAX_NUM", std::wstring(), 1);
        return;
    }
    ErrorTipParam tip = msg_handler::MakeToastParam("");
    switch (result) {
        case 111076004:
            tip.textKey = "CORP_CONFERENCE_RESOURCE_HAS_BEEN_RUN_OUT";
            break;
        case kSdkErrTimeout:
            tip.textKey = "LANG_NATIVE_ADD_ATTENDEE_TIMEOUT";
            break;
        case 111076015:
            tip.textKey = "NOTIFY_JOIN_FAILED_MAX_PARTICIPANT";
            break;
        default:
            tip.literalText = ErrorMsg::GetInstance()->GetErrorMsg(result);
            break;
    }
    msg_handler::ShowToast(tip);
}

void NativeSdkMsgHandler::HandleUpdateVirtualHumanDriveList(const std::list<KIVSDK::tagVirtualHumanDriveInfo>& list) {
    if (list.empty()) {
        LOG_INFO << "VirtualHumanDriveList size is 0";
    }
    for (const auto& entry : list) {
        LOG_INFO << "drivenAccount = " << CTools::SafePrint(native_controller_detail::NameOf(entry.drivenAccount))
                 << ", interpretUserId = " << entry.interpretUserId << ", state = " << entry.state;
    }
    ConfState::GetInstance()->PublishState(ConfState::STATEID_VIRTUAL_HUMAN_LIST_UPDATE, 0);
}

// The chat manager that consumes these is not part of this build; the events are logged.
void NativeSdkMsgHandler::HandleAppNotify(const std::list<KIVSDK::tagAppNotifyInfo>& list) {
    LOG_INFO << "size = " << list.size();
}

void NativeSdkMsgHandler::HandleChatMessageRefreshNotify(const tagKivLatestChatMessageInfo& info) {
    LOG_INFO << "messageCount = " << info.messageCount << ", copied = " << info.messageList.size();
}

void NativeSdkMsgHandler::HandleReQueryChatMessageNotify() { LOG_INFO << "start"; }
