// Results of the host's requests on attendees: adding, removing, hanging up, muting, renaming,
// cameras, hands and broadcasts.

#include "controller/native_controller.h"
#include "handlers/ctrlres_util.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/errors/error_msg.h"
#include "infra/lang/lang_manager.h"
#include "state/conf_state.h"
#include "state/participant_info.h"

namespace ctrlres {

std::string ReplaceFirst(const std::string& text, const std::string& token, const std::string& value) {
    const size_t pos = text.find(token);
    if (pos == std::string::npos) {
        return text;
    }
    std::string out = text;
    out.replace(pos, token.size(), value);
    return out;
}

std::string TextWithAttendeeName(const std::string& key, uint32_t userId) {
    PARTICIPANT_INFO attendee;
    NativeController::GetAttendeeInfoByUserId(userId, attendee);
    return ReplaceFirst(LangManager::GetLangString(key), "%s", AttendeeInfo::GetLocalName(attendee));
}

void ShowLiteralToast(const std::string& text) {
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    param.literalText = text;
    msg_handler::ShowToast(param);
}

}  // namespace ctrlres

namespace {

// The toast of a result whose own keys apply after the error tables, chosen by the caller.
bool ShowOwnTipUnlessTable(int32_t result, const char* key) {
    if (msg_handler::TryShowErrorTip(result, msg_handler::MakeToastParam(std::string()))) {
        return false;
    }
    msg_handler::ShowToast(key);
    return true;
}

}  // namespace

void NativeSdkMsgHandler::HandleAddAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result"
             << " = " << result << ", "
             << "reasonDesc"
             << " = " << reasonDesc;
    if (const char* key = msg_handler::ShowResultTip(result, {{111076004, "CORP_CONFERENCE_RESOURCE_HAS_BEEN_RUN_OUT"},
                                                              {kSdkErrTimeout, "LANG_NATIVE_ADD_ATTENDEE_TIMEOUT"},
                                                              {111072050, "LOCK_CONF_ATTENDEE"}});
        key != nullptr && result == kSdkErrTimeout) {
        LOG_INFO << "ADD_ATTENDEE_TIMEOUT";
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnAddAttendeeResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleDelAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (msg_handler::ShowResultTip(result, {{kSdkErrTimeout, "LANG_NATIVE_DELETE_ATTENDEE_TIMEOUT"}}) != nullptr) {
        LOG_INFO << "DELETE_ATTENDEE_TIMEOUT";
    }
}

void NativeSdkMsgHandler::HandleHandUpAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (msg_handler::ShowResultTip(result, {{kSdkErrTimeout, "LANG_NATIVE_HANDUP_ATTENDEE_TIMEOUT"}}) != nullptr) {
        LOG_INFO << "HANDUP_ATTENDEE_TIMEOUT";
    }
}

void NativeSdkMsgHandler::HandleAllowAttendeeOpenCameraResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    const char* key =
        ConfState::GetInstance()->GetIsAllowOpenCamera() ? "PROHIBIT_OPEN_VIDEO_TIMEOUT" : "ALLOW_OPEN_VIDEO_TIMEOUT";
    if (msg_handler::ShowResultTip(result, {{kSdkErrTimeout, key}}) != nullptr) {
        LOG_INFO << "param.contentId"
                 << " = " << key;
    }
}

void NativeSdkMsgHandler::HandleAllowOrBanLiftMuteResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                         int state) {
    LOG_INFO << "result"
             << " = " << result << ", "
             << "state"
             << " = " << state << ", "
             << "reasonDesc"
             << " = " << reasonDesc;
    const char* key = state != 0 ? "LANG_NATIVE_START_ALLOW_LIFT_MUTE_TIMEOUT" : "LANG_NATIVE_BAN_LIFT_MUTE_TIMEOUT";
    if (msg_handler::ShowResultTip(result, {{kSdkErrTimeout, key}}) != nullptr) {
        LOG_INFO << "param.contentId"
                 << " = " << key;
    }
}

void NativeSdkMsgHandler::HandleAllowAttendeeRenameResult(KIVSDK::tagSDKERR result, const std::string&, bool isAllow) {
    LOG_INFO << "HandleAllowAttendeeRenameResult = " << result << ", isAllow = " << isAllow;
    if (result == 0) {
        return;
    }
    msg_handler::ShowResultTip(result,
                               {{111072214, "CONTAIN_SENSITIVE_WORD"}, {kSdkErrTimeout, "SET_ALLOW_RENAME_TIME_OUT"}},
                               "SET_ALLOW_RENAME_FAIL");
}

void NativeSdkMsgHandler::HandleBroadcastResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                unsigned int isBroadcast) {
    LOG_INFO << "result = " << result << ", isBroadcast = " << isBroadcast << ", reasonDesc = " << reasonDesc;
    LOG_INFO << "HandleBroadcastResult, result: " << result << ", isBroadcast = " << isBroadcast;
    if (result != 0) {
        ShowOwnTipUnlessTable(result,
                              isBroadcast != 0 ? "LANG_NATIVE_BROADCAST_FAIL" : "LANG_NATIVE_CANCEL_BROADCAST_FAIL");
    }
}

void NativeSdkMsgHandler::HandleBroadcastShareResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                     unsigned int isBroadcastShare) {
    LOG_INFO << "result = " << result << ", isBroadcastShare = " << isBroadcastShare << ", reasonDesc = " << reasonDesc;
    if (result != 0) {
        ShowOwnTipUnlessTable(
            result, isBroadcastShare != 0 ? "LANG_NATIVE_BROADCAST_FAIL" : "LANG_NATIVE_CANCEL_BROADCAST_FAIL");
    }
}

void NativeSdkMsgHandler::HandleHandsUpOrDownResult(KIVSDK::tagSDKERR result, const std::string&, bool handState) {
    LOG_INFO << "HandleHandsUpOrDownResult, result: " << result << ", handState: " << handState;
    if (msg_handler::TryShowErrorTip(result, msg_handler::MakeToastParam(std::string()))) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    const char* key = nullptr;
    if (result == 0) {
        key = handState ? "HAND_UP_SUCCESSFULLY" : "HAND_DOWN_SUCCESSFULLY";
    } else if (result == kSdkErrTimeout) {
        key = handState ? "LANG_NATIVE_HAND_UP_TIMEOUT" : "LANG_NATIVE_HAND_DOWN_TIMEOUT";
    } else if (result == 111072102 && state->GetIsWebinar() && state->GetConfInfo().isAudience != 0) {
        msg_handler::ShowToast("LANG_NATIVE_AUDIENCE_HANDUP_COUNT_TIP");
        return;
    } else {
        key = handState ? "HAND_UP_FAILURE" : "HAND_DOWN_FAILURE";
    }
    msg_handler::ShowToast(key);
    if (result == kSdkErrTimeout) {
        LOG_INFO << "param.contentId"
                 << " = " << key;
    }
}

void NativeSdkMsgHandler::HandleCommonConfCtrlResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << "reasonDesc" << reasonDesc;
    msg_handler::ShowResultTip(result, {{kSdkErrTimeout, "OPERATION_TIMEOUT"}}, "OPERATION_FAILED");
}

void NativeSdkMsgHandler::HandleMuteAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                   unsigned int isMute) {
    LOG_INFO << "result = " << result << ", isMute = " << isMute << ", reasonDesc = " << reasonDesc;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if (result == kSdkErrTimeout) {
        msg_handler::ShowToast("LANG_NATIVE_MUTE_ATTENDEE_TIMEOUT");
        LOG_INFO << "MUTE_ATTENDEE_TIMEOUT";
    } else if (result == 0 && state->GetIsSpaceKeyMute()) {
        state->SetIsSpaceKeyMute(false);
        msg_handler::ShowToast(isMute != 0 ? "DOUDLE_CLICK_SPACE_MUTE_SUCCESS" : "DOUDLE_CLICK_SPACE_UNMUTE_SUCCESS");
    }
}

void NativeSdkMsgHandler::HandleRenameResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (msg_handler::TryShowErrorTip(result, msg_handler::MakeToastParam(std::string()))) {
        return;
    }
    const char* key = result == 0 ? "LANG_NATIVE_RENAME_SUC"
                                  : msg_handler::ChooseResultKey(result,
                                                                 {{111072070, "NOT_ALLOW_PARTICIPANT_RENAME"},
                                                                  {111072214, "CONTAIN_SENSITIVE_WORD"},
                                                                  {kSdkErrTimeout, "LANG_NATIVE_RENAME_TIMEOUT"}},
                                                                 "LANG_NATIVE_RENAME_FAIL");
    msg_handler::ShowToast(key);
}
