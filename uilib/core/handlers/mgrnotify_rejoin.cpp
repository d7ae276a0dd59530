// Rejoining a running meeting after the connection dropped, and a meeting left abnormally.

#include <string>

#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "windows.h"

using native_controller_detail::NameOf;

namespace {
// Only the media reconnected: the meeting's information stays.
constexpr int32_t kMediaRejoin = 24;
constexpr int kReconnectingTipMs = 3000;
// Entering a breakout room failed and the user is moved on by the service.
constexpr int32_t kErrBreakoutJoinFailed = 111500307;
}  // namespace

void NativeSdkMsgHandler::HandleStartReJoinConfNotify(KIVSDK::tagLeaveConfMode reJoinConfReason) {
    const HWND mainHwnd = NativeController::GetMainHwnd();
    if (mainHwnd == nullptr || !IsWindow(mainHwnd)) {
        return;
    }
    LOG_INFO << "reJoinConfReason: " << reJoinConfReason;
    ConfState::GetInstance()->SetIsReconnecting(true);
    ErrorTipParam param = msg_handler::MakeToastParam("");
    param.literalText = LangManager::GetLangString("RECONNECTING_TIP");
    param.delayTime = kReconnectingTipMs;
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleReJoinConfSuccessNotify(KIVSDK::tagLeaveConfMode reJoinConfReason) {
    LOG_INFO << "reJoinConfReason: " << reJoinConfReason;
    if (reJoinConfReason != kMediaRejoin) {
        ClearConfInfoInterpreterFlag();
    }
    ClearAttendeeListDataInMediaRejoin(reJoinConfReason);
}

void NativeSdkMsgHandler::ClearConfInfoInterpreterFlag() {
    ConfState* state = ConfState::GetInstance();
    ConfState::ConfInfo confInfo = state->GetConfInfo();
    confInfo.ClearChangeFlags();
    confInfo.SetinterpreterState(0);
    state->SetConfInfo(confInfo);
}

void NativeSdkMsgHandler::ClearAttendeeListDataInMediaRejoin(int32_t reason) {
    if (reason != kMediaRejoin || !ConfState::GetInstance()->IsServerMultiPicOn()) {
        return;
    }
    // The layout's stream-watch policy, which holds the attendee data of the server's
    // multi-picture, is not part of this library yet: there is nothing to clear.
    LOG_INFO << "server multi picture on, no layout policy";
}

void NativeSdkMsgHandler::HandleOnAbnormalLeaveMeetingNotify(KIVSDK::tagAbnormalLeaveMeetingInfo& info) {
    LOG_INFO << "HandleOnAbnormalLeaveMeetingNotify";
    if (m_nativeConfServiceCbk != nullptr) {
        KivHostSdk::tagAbnormalLeaveMeetingInfo hostInfo{};
        strcpy_s(hostInfo.confId, sizeof(hostInfo.confId), NameOf(info.confId).c_str());
        strcpy_s(hostInfo.confPwd, sizeof(hostInfo.confPwd), NameOf(info.confPwd).c_str());
        m_nativeConfServiceCbk->OnAbnormalLeaveMeetingNotify(hostInfo);
        memset_s(&hostInfo, sizeof(hostInfo), 0, sizeof(hostInfo));
    }
    // The password is not kept past the report.
    memset_s(&info, sizeof(info), 0, sizeof(info));
}

void NativeSdkMsgHandler::OnJoinBreakoutConfFailedNotify(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/) {
    LOG_INFO << "OnJoinBreakoutConfFailedNotify result: " << result;
    // The breakout rooms' move record is not kept by this library yet; the join state still
    // tells the windows that a move is under way.
    if (result == kErrBreakoutJoinFailed) {
        ConfState::GetInstance()->PublishJoinBreakoutConf(1);
    }
}
