// Results of sharing invitations, projection, the waiting room and the audience, breakout rooms,
// recording and live streaming, and chat.

#include <chrono>
#include <cstring>

#include "callbacks/conf_ctrl_result_callback.h"
#include "controller/native_controller.h"
#include "handlers/ctrlres_util.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/lang/lang_manager.h"
#include "state/conf_state.h"

namespace {

// The kinds of a share-invitation record.
constexpr uint32_t kInviteShareCancel = 0;
constexpr uint32_t kInviteShareInvite = 1;
constexpr uint32_t kInviteShareReject = 2;
constexpr uint32_t kInviteShareAccept = 3;

// The toast of a waiting-room result when the error tables showed nothing; result 0 shows only
// what the caller gives for it.
void ShowWaitingRoomTip(int32_t result, const char* failKey, const char* successKey = nullptr) {
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    const char* key = result != 0 ? failKey : successKey;
    if (key != nullptr) {
        msg_handler::ShowToast(key);
    }
}

}  // namespace

void NativeSdkMsgHandler::HandleInviteShareResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                  const KIVSDK::tagInviteShareResult& info) {
    LOG_INFO << "result = " << result << ", userId = " << info.userId << ", type = " << info.inviteShareType
             << ", reasonDesc = " << reasonDesc;
    if (info.userId == static_cast<uint32_t>(ConfState::GetInstance()->GetSelfUserId())) {
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    const char* key = nullptr;
    if (info.inviteShareType == kInviteShareInvite) {
        key = result == 0 ? "LANG_NATIVE_SEND_SHARE_TIPS"
                          : msg_handler::ChooseResultKey(result,
                                                         {{111072111, "CLIENT_NOT_SUPPORT"},
                                                          {111072520, "CONF_FORBIDDEN_INVIT_SHARE"},
                                                          {111076028, "AR_STATUS_NOT_SUPPORT_OPERATION"},
                                                          {kSdkErrTimeout, "INVITE_SHARE_TIMEOUT"}},
                                                         "LANG_NATIVE_INVITE_SHARE_FAILED");
    } else if (info.inviteShareType == kInviteShareCancel) {
        key = result == 0 ? "LANG_NATIVE_CANCEL_SHARE_TIPS"
                          : msg_handler::ChooseResultKey(
                                result, {{111072111, "CLIENT_NOT_SUPPORT"}, {kSdkErrTimeout, "CANCEL_SHARE_TIMEOUT"}},
                                "LANG_NATIVE_CANCEL_SHARE_FAILED");
    }
    if (key != nullptr) {
        param.textKey = key;
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleInviteShareAnswerResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                        const KIVSDK::tagInviteShareResult& info) {
    LOG_INFO << "result = " << result << ", type = " << info.inviteShareType << ", reasonDesc = " << reasonDesc;
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (result == 0 || msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    const bool timeout = result == kSdkErrTimeout;
    if (info.inviteShareType == kInviteShareAccept) {
        param.textKey = timeout ? "ACCEPT_SHARE_TIMEOUT" : "LANG_NATIVE_ACCEPT_SHARE_FAILED_TIPS";
    } else if (info.inviteShareType == kInviteShareReject) {
        param.textKey = timeout ? "REJECT_SHARE_TIMEOUT" : "LANG_NATIVE_REJECT_SHARE_FAILED_TIPS";
    } else {
        return;
    }
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleSwitchProjectionToConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    // The projection feature item that takes this result is not part of this library yet.
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
}

void NativeSdkMsgHandler::HandleEndProjectionConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnEndProjectionResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleAllowWaitingEnterResult(KIVSDK::tagSDKERR result, const std::string&, bool isAdmitAll) {
    LOG_INFO << "result = " << result << ",isAdmitAll = " << isAdmitAll;
    if (msg_handler::TryShowErrorTip(result) || result == 0) {
        return;
    }
    if (result == 111072504) {
        ShowNoticeMsgBox(L"PARTICIPANT_REACH_MAX_NUM", L"", 1);
        return;
    }
    msg_handler::ShowToast(isAdmitAll ? "ADMIT_ALL_WAITING_COMMON_FAIL" : "ADMIT_ONE_WAITING_COMMON_FAIL");
}

void NativeSdkMsgHandler::HandleRemoveWaitingResult(KIVSDK::tagSDKERR result, const std::string&, bool isRemoveAll) {
    LOG_INFO << "result = " << result << ",isRemoveAll = " << isRemoveAll;
    ShowWaitingRoomTip(result, isRemoveAll ? "REMOVE_ALL_WAITING_COMMON_FAIL" : "REMOVE_ONE_WAITING_COMMON_FAIL");
}

void NativeSdkMsgHandler::HandleMoveToWaitingRoomResult(KIVSDK::tagSDKERR result, const std::string&) {
    LOG_INFO << "result = " << result;
    ShowWaitingRoomTip(result, result == 111112008 ? "CLIENT_NOT_SUPPORT" : "MOVE_TO_WAITING_ROOM_COMMON_FAIL");
}

void NativeSdkMsgHandler::HandleOpenWaitingRoomResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                      bool isOpen) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnOpenWaitingRoomResult(static_cast<uint32_t>(result), reasonDesc, isOpen ? 1 : 0);
    }
    LOG_INFO << "result = " << result << ",isOpen = " << isOpen;
    ConfState* state = ConfState::GetInstance();
    if (state->GetSuppressOpenWaitingRoomTip()) {
        state->SetSuppressOpenWaitingRoomTip(false);
        return;
    }
    ShowWaitingRoomTip(result, isOpen ? "OPEN_WAITING_ROOM_COMMON_FAIL" : "CLOSE_WAITING_ROOM_COMMON_FAIL",
                       isOpen ? "LANG_NATIVE_OPEN_WAITING_ROOM_TIPS" : "LANG_NATIVE_CLOSE_WAITING_ROOM");
}

void NativeSdkMsgHandler::HandleAllowAudienceSpeakResult(KIVSDK::tagSDKERR result, const std::string&, bool) {
    LOG_INFO << "HandleAllowAudienceSpeakResult" << result;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    if (result == 1 && ConfState::GetInstance()->GetAuthority() >= 2) {
        msg_handler::ShowToast("LANG_NATIVE_ALLOW_SPEAK_TIP");
    } else if (result == 111072103) {
        msg_handler::ShowToast("LANG_NATIVE_WEBINAR_ALLOW_SPEAK_OPERATOR");
    }
}

void NativeSdkMsgHandler::HandleAudienceJoinConfResult(KIVSDK::tagSDKERR result, const std::string&, bool) {
    LOG_INFO << "HandleAudienceJoinConfResult" << result;
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsWebinar()) {
        return;
    }
    if (state->GetConfInfo().isAudience == 0) {
        msg_handler::ShowToast("LANG_NATIVE_ALLOW_AUDIENCE_WATCH_TIP");
    }
}

void NativeSdkMsgHandler::HandleCreateBreakoutConfResult(KIVSDK::tagSDKERR result, const std::string&) {
    LOG_INFO << "result = " << result;
    if (result == 0) {
        // The breakout-room window that a success brings forward is not part of this library yet.
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (!msg_handler::TryShowErrorTip(result, param)) {
        param.textKey = "BREAKOUTROOMS_CREATE_FAILED";
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleSetBreakoutConfBasicSettingResult(KIVSDK::tagSDKERR result, const std::string&) {
    LOG_INFO << "result = " << result;
    if (result == 0) {
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (!msg_handler::TryShowErrorTip(result, param)) {
        param.textKey = "BREAKOUTROOMS_SET_FAILED";
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleControlBreakoutConfResult(KIVSDK::tagSDKERR result, const std::string&,
                                                          KIVSDK::ControlBreakoutType type) {
    LOG_INFO << "result = " << result << ", type = " << static_cast<int>(type);
    if (result == 0) {
        // The corner tip that announces the end of the rooms to the host is not part of this
        // library yet.
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (!msg_handler::TryShowErrorTip(result, param)) {
        param.textKey = static_cast<int>(type) == 1 ? "BREAKOUTROOMS_START_FAILED" : "BREAKOUTROOMS_END_FAILED";
        msg_handler::ShowToast(param);
    }
}

void NativeSdkMsgHandler::HandleAskHelpResult(KIVSDK::tagSDKERR result, const std::string&,
                                              const KIVSDK::tagAskHelpResult& askResult) {
    LOG_INFO << "result = " << result << ", askHelpType = " << askResult.askHelpType;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    const bool isAsk = askResult.askHelpType == 1;
    if (result != 0) {
        msg_handler::ShowToast(isAsk ? "BREAKOUTROOMS_REQUEST_FAILED" : "BREAKOUTROOMS_CANCEL_REQUEST_FAILED");
        return;
    }
    ConfState::GetInstance()->SetWaitingHostForHelp(false);
    msg_handler::ShowToast(isAsk ? "BREAKOUTROOMS_SEND_INVITATION_SUCCESSFULLY"
                                 : "BREAKOUTROOMS_INVITATION CANCELLED SUCCESSFULLY");
}

void NativeSdkMsgHandler::HandleAnswerHelpResult(KIVSDK::tagSDKERR result, const std::string&,
                                                 const KIVSDK::tagAnswerHelpResult& answerResult) {
    LOG_INFO << "result = " << result << ", answerHelpType = " << answerResult.answerHelpType;
    constexpr int32_t kAnswerAccept = 4;
    const bool accepted = answerResult.answerHelpType == kAnswerAccept;
    if (result != 0) {
        msg_handler::ShowToast(accepted ? "BREAKOUTROOMS_ACCEPT_REQUEST_FAILED"
                                        : "BREAKOUTROOMS_REJECT_REQUEST_FAILED");
        return;
    }
    if (accepted) {
        const std::string roomId(answerResult.subConfId,
                                 strnlen(answerResult.subConfId, sizeof(answerResult.subConfId)));
        NativeController::JoinBreakoutSubConf(roomId);
    }
}

void NativeSdkMsgHandler::HandleJoinBreakoutConfSuccess(const KIVSDK::tagJoinConfResultInfo& info) {
    LOG_INFO << "mediaType =" << info.meetingInfo.mediaType << ", joinStatus = " << info.joinStatus;
    // The server's clock against ours, for the times the breakout room shows.
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t timeDiff = static_cast<int64_t>(info.meetingInfo.serverCurrentTime) - nowMs;
    ConfState::GetInstance()->SetServerTimeDifference(timeDiff);
    LOG_INFO << "timeDiff = " << timeDiff;
}

void NativeSdkMsgHandler::HandleOperateCloudRecordResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                         KIVSDK::tagCloudRecordType type) {
    LOG_INFO << "result: " << result << ",reason: " << reasonDesc << ", cloudRecordType: " << static_cast<int>(type);
    if (result == 0) {
        return;
    }
    HandleNotifyOperateRecordError(result, static_cast<int>(type));
    ConfState::GetInstance()->SetIsCloudRecordOperating(false);
}

void NativeSdkMsgHandler::HandleNotifyOperateRecordError(KIVSDK::tagSDKERR result, int isStop) {
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    if (msg_handler::TryShowErrorTip(result, param)) {
        return;
    }
    // The corporate administrator's type is not kept by this library yet: it reads as unknown.
    param.textKey = msg_handler::ChooseResultKey(result,
                                                 {{111070003, "SYSTEM_OPERATE_FAILED"},
                                                  {111072021, "CONFERENCE_RECORDING_OPERATE_FAILED"},
                                                  {111072022, "INSUFFICIENT_RECORD_RESOURCES"},
                                                  {111072023, "CONFERENCE_RECORDING_NO_ATTENDE_IN"},
                                                  {111072063, "CONFERENCE_RECORDING_APPLY_RESOURCE"},
                                                  {111072066, "RECORD_ERROR_NOT_BUY_RECSPACE"},
                                                  {111072067, "CONFERENCE_RECORDING_NO_ENOUGH"},
                                                  {115022003, "LIVE_RESOURCE_NOT_ENOUGH"},
                                                  {115022005, "CLOUD_RECORDING_PORTS_USED_UP"}},
                                                 isStop != 0 ? "END_RECORD_FAIL" : "START_RECORD_FAIL");
    msg_handler::ShowToast(param);
    LOG_INFO << "end";
}

void NativeSdkMsgHandler::HandleOperateCloudLiveResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                       KIVSDK::tagCloudLiveType liveType) {
    LOG_INFO << "result: " << result << ", reason: " << reasonDesc << ", liveType: " << static_cast<int>(liveType);
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    const int type = static_cast<int>(liveType);
    if (result == 0) {
        msg_handler::ShowToast(type == 1 ? "LIVE_STARTED" : "LIVE_STOPPED");
    } else {
        msg_handler::ShowToast(type == 0 ? "LIVE_START_FAILED" : "LIVE_STOP_FAILED");
    }
}

void NativeSdkMsgHandler::HandleOperationAttendeeLocalRecordRightResult(
    KIVSDK::tagSDKERR result, const std::string&, const KIVSDK::tagGrantAttendRecordResult& info) {
    LOG_INFO << "result = " << result;
    if (msg_handler::TryShowErrorTip(result)) {
        return;
    }
    if (result == 111072208) {
        msg_handler::ShowToast("LANG_NATIVE_TERMINAL_TYPE_NOT_SUPPRT");
    } else if (result == 111112008) {
        msg_handler::ShowToast("CLIENT_NOT_SUPPORT");
    } else {
        ctrlres::ShowLiteralToast(ctrlres::TextWithAttendeeName(info.isAllowed != 0
                                                                    ? "LANG_NATIVE_LOCALRECORD_ATTENDEE_ALLOWED"
                                                                    : "LANG_NATIVE_LOCALRECORD_ATTENDEE_FORBIDDEN",
                                                                info.userId));
    }
}

void NativeSdkMsgHandler::HandleRequestLocalRecordPermissionResult(KIVSDK::tagSDKERR result,
                                                                   const std::string& reasonDesc) {
    // The local-recording feature item that takes this result is not part of this library yet.
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
}

void NativeSdkMsgHandler::HandleRequestStartCloudRecordResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    // The cloud-recording feature item that takes this result is not part of this library yet.
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
}

void NativeSdkMsgHandler::HandleSendChatMessageResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                      const KIVSDK::tagSendChatMessageResultInfo&) {
    // The chat business manager that takes this result is not part of this library yet.
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
}

void NativeSdkMsgHandler::HandleQueryChatMessageResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                       const tagKivQueryChatMessageResultInfo& info) {
    // The chat business manager that takes this result is not part of this library yet.
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc << ", messageCount = " << info.messageCount
             << ", copied = " << info.messageList.size();
}
