// Small handlers that act inside a running meeting.

#include <string>

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "state/conf_state.h"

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
