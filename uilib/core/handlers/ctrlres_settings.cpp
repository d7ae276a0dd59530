// Results of the meeting's settings and of the host-role requests.

#include "controller/native_controller.h"
#include "handlers/ctrlres_util.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "include/KivUISdkRecords.h"
#include "infra/lang/lang_manager.h"
#include "state/conf_state.h"

void NativeSdkMsgHandler::HandleLockConferenceResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (result == 0) {
        msg_handler::ShowToast(ConfState::GetInstance()->GetIsLockMeeting() ? "LOCK_CONF_CHARMAN"
                                                                            : "UNLOCK_CONF_CHAIRMAN");
    } else if (msg_handler::ShowResultTip(result, {{kSdkErrTimeout, "LANG_NATIVE_LOCK_CONF_TIMEOUT"}}) != nullptr) {
        LOG_INFO << "LOCK_CONF_TIMEOUT";
    }
    if (m_nativeConfServiceCbk != nullptr) {
        const tagKivConfCtrlInfo info{1, false};
        m_nativeConfServiceCbk->OnClickConfCtrlBtnResult(static_cast<uint32_t>(result), reasonDesc, info);
    }
}

void NativeSdkMsgHandler::HandleLockShareResult(KIVSDK::tagSDKERR result, bool isLock, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", isLock = " << isLock << ", reasonDesc = " << reasonDesc;
    if (result == 0 || msg_handler::TryShowErrorTip(result)) {
        return;
    }
    if (result == kSdkErrTimeout) {
        msg_handler::ShowToast(isLock ? "LOCK_SHARE_TIMEOUT" : "UNLOCK_SHARE_TIMEOUT");
    } else {
        msg_handler::ShowToast(isLock ? "LANG_NATIVE_CANCEL_EVERYONE_SHARE_FAILED"
                                      : "LANG_NATIVE_EVERYONE_SHARE_FAILED");
    }
}

void NativeSdkMsgHandler::HandleMuteConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isMute) {
    LOG_INFO << "result = " << result << ", isMute = " << isMute << ", reasonDesc = " << reasonDesc;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    if (result == kSdkErrTimeout) {
        msg_handler::ShowToast(isMute ? "LANG_NATIVE_MUTE_CONF_TIMEOUT" : "LANG_NATIVE_UNMUTE_CONF_TIMEOUT");
        LOG_INFO << "MUTE_CONF_TIMEOUT";
    } else if (result == 0) {
        if (isMute) {
            msg_handler::ShowToast("NATIVE_TO_CHAIRMAN_MUTE_ALL_PARTICIPANTS");
        } else {
            msg_handler::ShowToast(ConfState::GetInstance()->IsEnabledInviteOpenMic()
                                       ? "UNMUTE_ALL_REQUIRE_SENDOUT"
                                       : "NATIVE_TO_CHAIRMAN_UNMUTE_ALL_PARTICIPANTS");
        }
    }
}

void NativeSdkMsgHandler::HandleConfPauseResult(KIVSDK::tagSDKERR result, const std::string&, bool) {
    if (result != kSdkErrTimeout || msg_handler::TryShowErrorTip(result)) {
        return;
    }
    const bool isPause = ConfState::GetInstance()->GetWatchStatusAbnormal();
    msg_handler::ShowToast(isPause ? "LANG_NATIVE_PAUSE_OPEN_TIMEOUT" : "LANG_NATIVE_PAUSE_CLOSE_TIMEOUT");
    LOG_INFO << "CONF_PAUSE_TIMEOUT isPause:" << isPause;
}

void NativeSdkMsgHandler::HandleChatPermissionResult(KIVSDK::tagSDKERR result, const std::string&,
                                                     KIVSDK::ChatPermission) {
    if (result == 0) {
        return;
    }
    if (!msg_handler::TryShowErrorTip(result)) {
        msg_handler::ShowToast("GENERAL_ERRORS_TIPS");
    }
    // The windows read the permission that stayed in force.
    ConfState::GetInstance()->PublishChatPermissionChanged();
}

void NativeSdkMsgHandler::HandleExtendConfDurationResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "HandleExtendConfDurationResult result = " << result << ", reasonDesc = " << reasonDesc;
    if (!msg_handler::TryShowErrorTip(result)) {
        msg_handler::ShowToast(result == 0
                                   ? "RESULT_IMGROUP_SUCCESS"
                                   : (result == kSdkErrTimeout ? "OPERATION_TIMEOUT" : "RESULT_IMGROUP_DB_FAILED"));
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnExtendConfDurationResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleModifyEnterConfScopeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                           KIVSDK::tagConfAllowJoinUserType type) {
    LOG_INFO << "result = " << result << ", type = " << static_cast<int>(type) << ", reasonDesc = " << reasonDesc;
    msg_handler::ShowResultTip(result, {}, "MODIFY_ENTERCONF_SCOPE_COMMON_FAIL");
}

void NativeSdkMsgHandler::HandleModifyInterruptSharePermissionResult(KIVSDK::tagSDKERR result,
                                                                     const std::string& reasonDesc,
                                                                     KIVSDK::tagInterruptSharePermission permission) {
    LOG_INFO << "result = " << result << ", permission = " << static_cast<int>(permission)
             << ", reasonDesc = " << reasonDesc;
    msg_handler::ShowResultTip(result, {{kSdkErrTimeout, "OPERATION_TIMEOUT"}}, "OPERATION_FAILED");
}

void NativeSdkMsgHandler::HandleSetAudienceLayoutResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    param.delayTime = 10000;
    if (result != 0) {
        if (!msg_handler::TryShowErrorTip(result, param)) {
            param.textKey = "LANG_NATIVE_SET_AUDIENCE_MODE_TIMEOUT";
            msg_handler::ShowToast(param);
        }
        return;
    }
    ConfState* state = ConfState::GetInstance();
    const bool isAllowAudienceWatch = !state->GetWatchStatusAbnormal();
    const bool isInDataShare = state->GetIsRecvDataSharing() || state->GetIsSendData();
    // The state store keeps no broadcast record; the custom multi-picture stands for a broadcast.
    const bool isInBroadCast = state->GetCustomMultiPictureInfo().count != 0;
    LOG_INFO << "isAllowAudienceWatch = " << isAllowAudienceWatch << ", isInDataShare = " << isInDataShare
             << ", isInBroadCast = " << isInBroadCast;
    if (!isAllowAudienceWatch) {
        param.textKey = "LANG_NATIVE_SET_AUDIENCE_MODE_SUC_NOT_ALLOW";
    } else if (isInDataShare) {
        param.textKey = isInBroadCast ? "LANG_NATIVE_SET_AUDIENCE_MODE_SUC_IN_SHARE_BROADCAST"
                                      : "LANG_NATIVE_SET_AUDIENCE_MODE_SUC_IN_SHARE";
    } else {
        param.textKey =
            isInBroadCast ? "LANG_NATIVE_SET_AUDIENCE_MODE_SUC_IN_BROADCAST" : "LANG_NATIVE_SET_AUDIENCE_MODE_SUC";
    }
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleSetLanguageChannelResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                         KIVSDK::tagSetLanguageChannelType type) {
    LOG_INFO << "result = " << result << ", type = " << static_cast<int>(type) << ", reasonDesc = " << reasonDesc;
    if (result == 0) {
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (!msg_handler::TryShowErrorTip(result, param)) {
        param.textKey = static_cast<int>(type) == 1 ? "LANG_NATIVE_SET_SPEAK_CHANNEL_TIMEOUT"
                                                    : "LANG_NATIVE_SET_LISTEN_CHANNEL_TIMEOUT";
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleSetCustomInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnSetMeetingCustomInfoResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleSetAnnotationPermissionResult(KIVSDK::tagSDKERR result, unsigned int isConfLevel) {
    LOG_INFO << "result = " << result << ", isConfLevel = " << isConfLevel;
    if (result == 0) {
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (!msg_handler::TryShowErrorTip(result, param)) {
        param.textKey = "ALLOW_ANNOTATE_TIMEOUT";
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleSetDataGuardVideoEnableResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                              bool isEnable) {
    if (result != 0) {
        HandleCommonConfCtrlResult(result, reasonDesc);
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if ((state->GetIsSendData() || state->GetIsRecvDataSharing()) && isEnable) {
        msg_handler::ShowToast("INVISIBLE_WATERMARK_EFFECT_NEW_SHARE");
    }
}

void NativeSdkMsgHandler::HandleSubtitlesSwitchState(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                     bool isOpen) {
    LOG_INFO << "subTitles switch = " << isOpen;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnOpenSubtitleResult(static_cast<uint32_t>(result), reasonDesc, isOpen ? 1 : 0);
        m_nativeConfServiceCbk->OnSubscribeSubtitleResult(static_cast<uint32_t>(result), reasonDesc, isOpen ? 1 : 0);
    }
    ConfState* state = ConfState::GetInstance();
    if (result != 0) {
        LOG_INFO << "subTitles switch failed, ret = " << result;
        if (!isOpen) {
            return;
        }
        state->SetIsSubtitleOpen(false);
        if (state->GetIsSubtitleReqFromHost()) {
            state->SetIsSubtitleReqFromHost(false);
            return;
        }
        if (!msg_handler::TryShowErrorTip(result)) {
            msg_handler::ShowToast("LANG_NATIVE_SUBTITLES_SWITCH_ON_FAILED");
        }
        return;
    }
    if (isOpen) {
        state->SetIsSubtitleUsed(true);
        // The logged-in account is not known to this library yet; an anonymous user is named so.
        const std::string name = state->GetSelfIsAnonymous() ? std::string("anonymous") : state->GetSelfAccount();
        NativeController::SetOtherinDataBase(name + "-SUBTITLE-USED", "1");
    }
}

void NativeSdkMsgHandler::HandInterpreterConfirmResult(KIVSDK::tagSDKERR result, const std::string&) {
    LOG_INFO << "HandInterpreterConfirmResult, result: " << result;
    if (result != 0) {
        ConfState::GetInstance()->SetInterpreterConfirmResult();
    }
}

void NativeSdkMsgHandler::HandleReqChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnApplyHostRoleResult(static_cast<uint32_t>(result), reasonDesc);
    }
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsReqChairmanFromHost()) {
        state->SetIsReqChairmanFromHost(false);
        return;
    }
    constexpr int32_t kWrongHostPassword = 118000000;
    if (result != kWrongHostPassword && msg_handler::TryShowErrorTip(result)) {
        return;
    }
    switch (result) {
        case 0:
            msg_handler::ShowToast("NATIVE_SUCCESSFULLY_APPLIED_CHAIR");
            return;
        case kSdkErrTimeout:
            msg_handler::ShowToast("LANG_NATIVE_REQ_CHAIRMAN_TIMEOUT");
            LOG_INFO << "REQ_CHAIRMAN_TIMEOUT";
            return;
        case 111072070:
            msg_handler::ShowToast("NATIVE_CURRENT_CHAIRMAN_ALREADY");
            LOG_INFO << "REQ_CHAIRMAN_NO_RIGHT";
            return;
        case 111500316:
            msg_handler::ShowToast("BREAKOUTROOMS_APPLY_TO_BE_HOST_FAILED");
            return;
        default:
            // The host-password box needs a new host-role request with the password, which
            // neither the controller nor the core SDK offers yet.
            LOG_INFO << "host password needed, result = " << result;
            return;
    }
}

void NativeSdkMsgHandler::HandleReleaseChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    param.textKey = result == 0 ? "NATIVE_SUCCESSFULLY_RELEASED_RIGHTS"
                                : (result == kSdkErrTimeout ? "LANG_NATIVE_RELEASED_RIGHTS_TIMEOUT"
                                                            : "NATIVE_FAILED_RELEASE_THE_CHAIR");
    msg_handler::ShowToast(param);
    if (result == kSdkErrTimeout) {
        LOG_INFO << "RELEASED_RIGHTS_TIMEOUT";
    }
}

void NativeSdkMsgHandler::HandleTransferChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    ConfState* state = ConfState::GetInstance();
    const bool isGrantScene = state->GetIsGrantChairmanScene();
    if (isGrantScene) {
        state->SetGrantChairmanResult(result);
        NativeController::AddActionCounterEvent(result != 0 ? "ut_event_transfer_failed" : "ut_event_transfer_success",
                                                std::to_string(result));
    }
    if (result == 0) {
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    if (result == 111072008 || result == 414100034) {
        param.textKey = isGrantScene ? "SET_HOST_LEAVE_FAIL" : "LANG_NATIVE_TRANSFER_CHAIRMAN_FAIL";
    } else {
        param.textKey = msg_handler::ChooseResultKey(result,
                                                     {{111072213, "WEBNER_ATTENDEE_CHANGE_HOST_FAIL"},
                                                      {kSdkErrTimeout, "LANG_NATIVE_TRANSFER_CHAIRMAN_TIMEOUT"}},
                                                     "LANG_NATIVE_TRANSFER_CHAIRMAN_FAIL");
    }
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleRetrieveHostRoleResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (result == 0 || msg_handler::TryShowErrorTip(result)) {
        return;
    }
    const char* key = msg_handler::ChooseResultKey(
        result, {{kSdkErrTimeout, "REQUEST_TIMEOUT"}, {111500316, "BREAKOUTROOMS_RETRIEVE_HOST_FAILED"}},
        "REQUEST_FAIL");
    ctrlres::ShowLiteralToast(
        ctrlres::ReplaceFirst(LangManager::GetLangString(key), "%s", LangManager::GetLangString("RETRIEVE_HOST")));
}

void NativeSdkMsgHandler::HandleSetCoHostResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                const KIVSDK::tagSetCohostResult& info) {
    LOG_INFO << "result = " << result << ", isSetCoHost = " << info.isSetCoHost << ", userId = " << info.userId
             << ", reasonDesc = " << reasonDesc;
    if (result != 0) {
        msg_handler::ShowResultTip(
            result, {{111072106, "CLIENT_NOT_SUPPORT"}},
            info.isSetCoHost != 0 ? "LANG_NATIVE_SET_CO_HOST_FAILED_TIPS" : "LANG_NATIVE_RESCIND_CO_HOST_FAILED_TIPS");
        return;
    }
    ctrlres::ShowLiteralToast(ctrlres::TextWithAttendeeName(
        info.isSetCoHost != 0 ? "LANG_NATIVE_SET_CO_HOST_TIPS" : "LANG_NATIVE_RESCIND_CO_HOST_TIPS", info.userId));
}

void NativeSdkMsgHandler::HandleSwitchRoleResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                 const KIVSDK::tagSwitchRoleResult& info) {
    LOG_INFO << "result = " << result << ", userId = " << info.userId << ", destRole = " << info.destRole
             << ", reasonDesc = " << reasonDesc;
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    const bool toAudience = info.destRole != 0;
    if (result == 0) {
        ctrlres::ShowLiteralToast(ctrlres::TextWithAttendeeName(
            toAudience ? "WEBINAR_SWITCH_AUDIENCE_SUC" : "WEBINAR_SWITCH_GUEST_SUC", info.userId));
        return;
    }
    const char* otherKey =
        ConfState::GetInstance()->GetWatchStatusAbnormal()
            ? "LANG_NATIVE_SWITCH_ROLE_ERR_WEBINAR_IS_PAUSE"
            : (toAudience ? "WEBINAR_SWITCH_AUDIENCE_FAIL_COMMON_ERR" : "WEBINAR_SWITCH_GUEST_FAIL_COMMON_ERR");
    param.textKey = msg_handler::ChooseResultKey(
        result,
        {{111072202, "WEBINAR_SWITCH_ROLE_FAIL_AUDIENCE_REACHED"},
         {111072203, "WEBINAR_SWITCH_ROLE_FAIL_GUEST_REACHED"},
         {111072207, "CLIENT_NOT_SUPPORT"},
         {kSdkErrTimeout, toAudience ? "WEBINAR_SWITCH_AUDIENCE_FAIL_TIMEOUT" : "WEBINAR_SWITCH_GUEST_FAIL_TIMEOUT"}},
        otherKey);
    msg_handler::ShowToast(param);
}
