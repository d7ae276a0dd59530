// Small handlers that act inside a running meeting.

#include <string>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "state/conf_state.h"

namespace {
// The annotation windows react to it while a share runs.
constexpr int32_t kStateAnnotationButton = 98;
constexpr int32_t kStateScreenshotForbidden = 217;
}  // namespace

LRESULT NativeMainWnd::OnSetIsLockMeeting(WPARAM wParam) {
    const bool isLock = wParam != 0;
    LOG_INFO << " isLock" << (isLock ? "true" : "false");
    ConfState::GetInstance()->SetIsLockMeeting(isLock);
    return 0;
}

LRESULT NativeMainWnd::OnSetSelfNameInConf(WPARAM wParam) {
    auto name = native_main_wnd_detail::TakeRequest<std::string>(static_cast<uintptr_t>(wParam));
    if (!name) {
        LOG_ERR << "ctdParam is nullptr";
        return 0;
    }
    LOG_INFO << "start";
    NativeController::SetSelfNameInConf(*name);
    return 0;
}

LRESULT NativeMainWnd::OnClickAnnotationBtn() {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsSendData() && !state->GetIsRecvDataSharing()) {
        if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
            cbk->OnCilckAnnotionBtnResultNotify(1, "is not in share.:不在共享或者接受共享中");
        }
        return 0;
    }
    state->PublishState(static_cast<ConfState::STATEID>(kStateAnnotationButton), 0);
    return 0;
}

LRESULT NativeMainWnd::OnCkGetConfInfo(WPARAM wParam) {
    auto requested = native_main_wnd_detail::TakeRequest<std::string>(static_cast<uintptr_t>(wParam));
    if (!requested) {
        LOG_ERR << "tmpConfId is nullptr";
        return 0;
    }
    // The meeting in progress is known to the service by its real id.
    const ConfState::ConfInfo& current = ConfState::GetInstance()->GetConfInfo();
    const std::string confId =
        *requested == current.GetconfId() && !current.GetrealConfId().empty() ? current.GetrealConfId() : *requested;
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, QueryConfInfo, confId.c_str());
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryConfInfo "
             << ", confId = " << confId << "; confid: " << current.GetconfId()
             << "; real confid: " << current.GetrealConfId();
    if (result != 0) {
        LOG_ERR << "GetConfMgrApi()->QueryConfInfo failed, result:" << result;
    }
    return 0;
}

LRESULT NativeMainWnd::OnConfStateChange(WPARAM stateId, LPARAM value) {
    // The voiceprint, resolution-mode and smart-camera items take their states here once they exist.
    LOG_DEBUG << "stateId = " << stateId << ", value = " << value;
    if (static_cast<int32_t>(stateId) == kStateScreenshotForbidden && m_services.updateDisplayAffinity) {
        m_services.updateDisplayAffinity();
    }
    return 0;
}
