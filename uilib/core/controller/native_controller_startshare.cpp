// The sharing facts and marks that the own share's start needs of the core SDK.

#include <string>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "infra/config/frame_accessors.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

void MarkTransparent(HWND sharedWnd, unsigned int isTransparent) {
    if (sharedWnd == nullptr || !IsWindow(sharedWnd)) {
        LOG_INFO << "sharedWnd is null or not a window";
        return;
    }
    for (HWND window : ConfState::GetInstance()->GetTransparentHwnds()) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetTransparentWindow, window, isTransparent);
    }
}

}  // namespace

bool NativeController::IsInDataConf() {
    return CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, IsDataInConf) != 0;
}

bool NativeController::GetIsDualScreenShare() {
    const HWND frame = GetFrameWorkHwnd();
    if (frame == nullptr || !IsWindow(frame) || CTools::GetMonitorCount() <= 1) {
        return false;
    }
    std::string value;
    QuerySingleConfigCacheByKey("IsDualScreenShare", value);
    return value == "1";
}

void NativeController::ClearTransparentWndWhenAppShare(HWND sharedWnd) { MarkTransparent(sharedWnd, 0); }

void NativeController::SetTransparentWndWhenAppShare(HWND sharedWnd) { MarkTransparent(sharedWnd, 1); }
