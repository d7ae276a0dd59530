#include "WakeUpWindow.h"

#include <atomic>

#include "KIVLite.h"

namespace kivlite {
namespace {

constexpr const char* kWakeUpClass = "KivSdkWakeUpDialog";
std::atomic<HWND> g_window{nullptr};

}  // namespace

LRESULT CALLBACK WakeUpDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // No taskbar button, never shown.
        SetWindowLongPtrA(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        return 0;
    }
    if (message == WM_POWERBROADCAST) {
        OnPowerBroadcast(static_cast<uint32_t>(wParam));
        return 0;
    }
    // A window made in code (not a dialog) leaves creation and the rest to the default.
    return DefWindowProcA(window, message, wParam, lParam);
}

void WakeUpDialogThread() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &WakeUpDialogProc;
    wc.lpszClassName = kWakeUpClass;
    RegisterClassExA(&wc);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kWakeUpClass, "Dialog", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  nullptr, nullptr);
    if (window == nullptr) return;
    WakeUpDialogProc(window, WM_INITDIALOG, 0, 0);
    g_window.store(window);
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    g_window.store(nullptr);
    DestroyWindow(window);
}

HWND WakeUpWindow() { return g_window.load(); }

}  // namespace kivlite
