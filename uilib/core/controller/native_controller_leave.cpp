// Leaving and ending meetings: the core-SDK calls and the common road that reports every leave
// or end to the host.

#include "Src/dialogs/online_call_wnd.h"
#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "controller/sdk_call.h"
#include "mainwnd/frame_start_info.h"
#include "state/conf_state.h"

using KIVSDK::KivNativeSDK;

namespace {
constexpr int kLeaveReason = 7;
// Reported instead of the core SDK's result when the host leaves because it exits.
constexpr int kLeaveByHostExit = 90012;
constexpr int kLeaveNotInConf = 1;
constexpr int32_t kIncomingRinging = 1;
constexpr int32_t kIncomingEnded = 4;
}  // namespace

int NativeController::LeaveConf() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, LeaveConf);
    LOG_KEYINFO << " ui2sdk "
                << "GetConfCtrlApi()->LeaveConf "
                << ", result = " << result;
    AddLeaveConfFailUtEvent(result, 0);
    return result;
}

int NativeController::EndConf(bool notify) {
    LOG_INFO << "start";
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, EndConf);
    LOG_KEYINFO << " ui2sdk "
                << "GetConfCtrlApi()->EndConf "
                << ", result = " << result << ", notify = " << notify;
    AddLeaveConfFailUtEvent(result, 1);
    return result;
}

void NativeController::NotifyUILeaveConferenceResult(int code, bool isEnd, int reason, const std::string& confId) {
    INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
    if (cbk != nullptr) {
        cbk->OnLeaveConferenceResult(static_cast<uint32_t>(code), isEnd ? 1 : 0, static_cast<uint32_t>(reason), confId,
                                     ConfState::GetInstance()->GetIsP2pConf() ? 1 : 0);
    }
}

void NativeController::NotifyNativeSdkLeaveOrEndConf(bool isEnd, bool isExit) {
    LOG_INFO << "start";
    const std::string confId = ConfState::GetInstance()->GetconfId();
    if (ConfState::GetInstance()->IsInConf()) {
        const int code = isEnd ? EndConf(true) : LeaveConf();
        NotifyUILeaveConferenceResult(isExit ? kLeaveByHostExit : code, isEnd, kLeaveReason, confId);
    } else {
        EndConf(false);
        NotifyUILeaveConferenceResult(isExit ? kLeaveByHostExit : kLeaveNotInConf, false, kLeaveReason, confId);
    }
    INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
    if (cbk != nullptr) {
        cbk->OnCallStateNotify(static_cast<tagKivCallState>(3), ConfState::GetInstance()->GetCallRecordInfo());
    }
}

void NativeController::NotifyConfEndedToHost(int code, bool isP2PConf, const std::string& confId) {
    INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
    if (cbk == nullptr) {
        return;
    }
    OnLineCallWnd::GetInstance()->DestroyWnd();
    StopRing();
    tagKivUISdkConfEndInfo info{isP2PConf ? uint8_t{1} : uint8_t{0}, confId};
    cbk->OnConfEndedNotify(static_cast<uint32_t>(code), info);
    // An invitation still ringing when the meeting ended is over too; the host hears it once.
    ConfIncomingCall incoming = GetConfIncomingCall();
    if (incoming.info.state == kIncomingRinging) {
        incoming.info.state = kIncomingEnded;
        cbk->OnConfIncoming(incoming.info);
        ResetConfIncomingCall();
    }
}

void NativeController::NotifyErrorMsgListChange(const tagKivErrorMsgListInfo& info) {
    if (INativeConfServiceCallback* cbk = GetNativeConfServiceCbk()) {
        cbk->OnErrorMsgListChange(info);
    }
}

void NativeController::HandleIncomingConfAnswer(bool accept) {
    LOG_INFO << "accept = " << accept;
    if (accept) {
        AcceptConf();
    } else {
        RejectConf();
    }
}
