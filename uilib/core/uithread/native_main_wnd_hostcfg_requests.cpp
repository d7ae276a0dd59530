// The plug-in channel's UI configuration set and custom menu entries, carried onto the UI thread.
#include <memory>
#include <utility>
#include <vector>

#include "infra/log/ui_logger.h"
#include "uithread/request_copies.h"
#include "windows.h"

namespace {

// Posts the copy; the main window frees it once handled, this side when the post fails.
template <class T>
void PostHeapCopy(HWND hwnd, UINT message, std::unique_ptr<T> copy) {
    if (PostMessageW(hwnd, message, reinterpret_cast<WPARAM>(copy.get()), 0)) {
        copy.release();
    }
}

}  // namespace

void NativeMainWndManager::SetParams(const NATIVE_S_PARAMS* params) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, );
    LOG_INFO << "SetParams";
    if (params == nullptr) {
        return;
    }
    std::unique_ptr<NATIVE_S_PARAMS> copy(native_request::CopyOf(params));
    if (!copy) {
        LOG_WARN << "new cfg_new error!";
        return;
    }
    PostHeapCopy(hwnd, WM_NATIVE_SET_PARAMS, std::move(copy));
}

void NativeMainWndManager::SetCustomMenuParam(const std::vector<CustomMenuButton>& params) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return;
    }
    std::unique_ptr<std::vector<CustomMenuButton>> copy(native_request::CopyOf(&params));
    if (!copy) {
        LOG_WARN << "new stParam error!";
        return;
    }
    PostHeapCopy(hwnd, WM_NATIVE_SET_CUSTOM_MENU_PARAM, std::move(copy));
}
