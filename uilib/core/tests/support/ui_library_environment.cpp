#include "ui_library_environment.h"

#include <gtest/gtest.h>

#include <atomic>

#include "uithread/native_main_wnd_manager.h"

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
    NativeMainWndManager::GetInstance();
    g_used.store(true);
}
