#pragma once
// Fixture of the core-SDK receivers and the event handlers: the library's own UI thread and hidden
// main window (the process-wide manager), the simulated core SDK in manual mode with every
// receiver registered, the host's meeting-service callback recorded and the UI log kept in memory.
// Callbacks are raised on the test's thread, standing for a core-SDK thread.

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "infra/async/async_manager.h"
#include "kiv_sdk_sim.h"
#include "state/conf_state.h"
#include "support/recording_host.h"
#include "support/recording_log_backend.h"
#include "support/ui_library_environment.h"
#include "uithread/native_main_wnd_manager.h"
#include "windows.h"

class ReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        ConfState::GetInstance()->SetServices({});
        NativeController::SetNativeConfServiceCbk(&m_host);
        UiLibraryTestEnvironment::UseLibraryUiThread();
        m_hwnd = NativeMainWndManager::GetInstance()->MainHwnd();
        ASSERT_TRUE(IsWindow(m_hwnd));
        NativeController::SetMainHwnd(m_hwnd);
        NativeController::SetConfCallback();
    }

    void TearDown() override {
        DrainUi();
        RunOnUi([] { ConfState::GetInstance()->Clear(); });
        NativeController::SetNativeConfServiceCbk(nullptr);
        ConfState::GetInstance()->SetServices({});
        kivsim::Shutdown();
    }

    // Raises one callback described as in a scenario ({"callback": "Interface.Operation",
    // "args": [...]}) on this thread, then waits until the UI thread has run what it posted.
    void Raise(const std::string& json) {
        std::string error;
        ASSERT_TRUE(kivsim::ScheduleCallback(json, &error)) << error;
        ASSERT_EQ(kivsim::Advance(0), 1u) << json;
        DrainUi();
    }

    // Waits until the UI thread has handled every message posted to it before this call.
    static void DrainUi() {
        std::promise<void> done;
        auto future = done.get_future();
        ASSERT_TRUE(AsyncManager::GetInstance()->PostTask([&done] { done.set_value(); }));
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // Runs `task` on the UI thread and waits for it.
    static void RunOnUi(const std::function<void()>& task) { AsyncManager::GetInstance()->SendTask(task); }

    static NativeSdkMsgHandler& Handler() { return NativeController::GetInstance()->m_sdkMsgHandler; }

    // Lines of the UI log that contain `text`.
    std::vector<std::string> LogLines(const std::string& text) { return m_log.backend().Find(text); }

    RecordingHost m_host;
    HWND m_hwnd = nullptr;
    ScopedRecordingLog m_log{3};
};
