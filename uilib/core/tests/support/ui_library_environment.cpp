#include "ui_library_environment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "infra/async/async_manager.h"
#include "mainwnd/native_main_wnd.h"
#include "uithread/native_main_wnd_manager.h"
#include "windows.h"

namespace {

std::atomic<bool> g_used{false};

class StopLibraryUiThread : public ::testing::Environment {
public:
    void TearDown() override {
        if (g_used.load()) {
            NativeMainWndManager::GetInstance()->Stop();
        }
    }
};

// Registered before main() runs the tests.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new StopLibraryUiThread);

}  // namespace

void UiLibraryTestEnvironment::UseLibraryUiThread() {
    NativeMainWndManager* manager = NativeMainWndManager::GetInstance();
    g_used.store(true);
    // Tests with a UI thread of their own start AsyncManager there and stop it when they end;
    // the library's UI thread then takes it back, through its window's run-callback message.
    const HWND main = manager->MainHwnd();
    if (!AsyncManager::GetInstance()->IsRunning() && IsWindow(main)) {
        auto* rebind = new std::function<void()>([] { AsyncManager::GetInstance()->Init(); });
        SendMessageW(main, WM_NATIVE_RUN_CALLBACK, reinterpret_cast<WPARAM>(rebind), 0);
    }
}
