#pragma once
// What the controller asks of units that are not built into it; each owner installs its entry
// when it starts. An unset entry gives the default named beside it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infra/config/error_tip_param.h"
#include "windef.h"

// The host's device switches for answering incoming meetings (SetDeviceConfigForConfIncoming).
struct AutoAcceptInfo {
    bool isConfigured = false;
    bool isMicOpen = false;
    bool isCamOpen = false;
};

// A message box of the controller: language keys of its texts and buttons, its name, its owner,
// the meeting states that close it, and what happens when a button is pressed (1 confirms).
struct ControllerMsgBox {
    std::string titleKey;
    std::string contentKey;
    std::string confirmKey;
    std::string cancelKey;
    std::string name;
    HWND owner = nullptr;
    std::vector<int32_t> closingStates;
    std::function<void(int32_t state)> onState;
    std::function<void(int button)> onResult;
};

struct NativeControllerHooks {
    std::function<AutoAcceptInfo()> autoAcceptInfo;           // unset: not configured
    std::function<bool()> isOstrelClient;                     // a cloud-desktop client; unset: false
    std::function<void(int32_t)> setProjectionRole;           // the projection feature item; unset: nothing
    std::function<int32_t()> utRole;                          // role class for usage tracking; unset: 0
    std::function<HWND(const ControllerMsgBox&)> showMsgBox;  // unset: no box (null)
    std::function<void(HWND)> closeWindow;                    // unset: nothing
    std::function<HWND()> frameOverlayWindow;                 // owner of the controller's boxes; unset: null
    std::function<HWND()> frameWindow;                        // the meeting frame; unset: null
    std::function<void(const ErrorTipParam&)> showToast;      // unset: nothing
};

namespace controller_hooks {
void Set(NativeControllerHooks hooks);
// A copy that stays valid while a later Set replaces the hooks.
NativeControllerHooks Get();
}  // namespace controller_hooks
