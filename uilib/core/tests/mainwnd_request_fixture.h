#pragma once
// Fixture of the request-handler tests: the hidden main window on a real UI thread over the
// simulated core SDK (manual mode), with a recording host callback and the UI log in memory.

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/async/async_manager.h"
#include "kiv_sdk_sim.h"
#include "login/login_service.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "support/null_conf_service_callback.h"
#include "support/ui_thread.h"
#include "util/tools.h"
#include "windows.h"
#include "support/recorded.h"

// Every answer the handlers give the host, as "<callback> <values...>".
class RequestHost : public NullConfServiceCallback {
public:
    void OnGetDeviceVolumeResultNotify(uint32_t result, KivHostSdk::tagDeviceType type, uint32_t volume) override {
        Add("volume " + std::to_string(result) + " " + std::to_string(type) + " " + std::to_string(volume));
    }
    void OnAVDeviceCtrlResultNotify(uint32_t result, const std::string& reason,
                                    KivHostSdk::tagDeviceType type) override {
        Add("avctrl " + std::to_string(result) + " " + std::to_string(type) + " " + reason);
    }
    void OnStartPlayFileResultNotify(uint32_t result, int32_t) override {
        Add("playfile " + std::to_string(static_cast<int32_t>(result)));
    }
    void OnSetIncomingAnswerResultNotify(uint32_t result, tagKIVIncomingType type) override {
        Add("incoming " + std::to_string(result) + " " + std::to_string(type));
    }
    void OnSetWaterMarkInjectInfoResult(uint32_t result, const std::string& reason) override {
        Add("watermark " + std::to_string(result) + " [" + reason + "]");
    }
    std::vector<std::string> Reports() { return m_reports.Items(); }

private:
    void Add(const std::string& report) { m_reports.Add(report); }
    Recorded<std::string> m_reports;
};

namespace mainwnd_request_test {

// State publications received by the recorder window, as (state id, value).
inline std::mutex g_statesMutex;
inline std::vector<std::pair<int32_t, intptr_t>> g_states;

inline LRESULT CALLBACK StateRecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONFSTATE_CHANGED) {
        std::lock_guard<std::mutex> lock(g_statesMutex);
        g_states.emplace_back(static_cast<int32_t>(wParam), static_cast<intptr_t>(lParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace mainwnd_request_test

class MainWndRequestTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        ConfState::GetInstance()->SetServices({});
        LoginService::ClearPendingRequests();
        CTools::ClearShownToasts();
        NativeController::SetNativeConfServiceCbk(&m_host);
        m_ui = std::make_unique<TestUiThread>();
        ASSERT_TRUE(m_ui->started());
        AsyncManager::GetInstance()->SendTask([this] {
            NativeMainWndServices services = NativeMainWnd::LibraryServices();
            services.jsNotify = [this](int id, const Json::Value& param) {
                Json::StreamWriterBuilder writer;
                writer["indentation"] = "";
                std::lock_guard<std::mutex> lock(m_mutex);
                m_notifications.push_back(std::to_string(id) + " " + Json::writeString(writer, param));
            };
            m_wnd = std::make_unique<NativeMainWnd>(std::move(services));
            m_hwnd = m_wnd->Create();
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = mainwnd_request_test::StateRecorderProc;
            wc.lpszClassName = L"MainWndRequestStateRecorder";
            RegisterClassExW(&wc);
            m_recorder =
                CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        });
        {
            std::lock_guard<std::mutex> lock(mainwnd_request_test::g_statesMutex);
            mainwnd_request_test::g_states.clear();
        }
        ASSERT_NE(m_hwnd, nullptr);
    }

    void TearDown() override {
        AsyncManager::GetInstance()->SendTask([this] {
            ConfState::GetInstance()->UnSubscribe(m_recorder);
            DestroyWindow(m_recorder);
            DestroyWindow(m_hwnd);
            m_wnd.reset();
        });
        m_ui.reset();
        NativeController::SetNativeConfServiceCbk(nullptr);
        NativeController::SetMainHwnd(nullptr);
        ConfState::GetInstance()->SetServices({});
        CTools::SetFactsSource(nullptr);
        ControllerSimTest::TearDown();
    }

    static void SetInConf(bool inConf) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        ConfState::GetInstance()->SetServices(std::move(services));
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(m_hwnd, message, wParam, lParam);
    }

    // Runs `task` on the UI thread and waits for it.
    void OnUi(const std::function<void()>& task) { AsyncManager::GetInstance()->SendTask(task); }

    void WatchStates(const std::vector<int32_t>& ids) {
        OnUi([&] { ConfState::GetInstance()->Subscribe(m_recorder, ids); });
    }
    // The publications the recorder has received once the UI thread has run what is queued (and,
    // in real time, once at least `expected` have arrived).
    std::vector<std::pair<int32_t, intptr_t>> States(size_t expected = 0) {
        OnUi([] {});
        WaitFor(
            [expected] {
                std::lock_guard<std::mutex> lock(mainwnd_request_test::g_statesMutex);
                return mainwnd_request_test::g_states.size() >= expected;
            },
            std::chrono::seconds(2));
        std::lock_guard<std::mutex> lock(mainwnd_request_test::g_statesMutex);
        return mainwnd_request_test::g_states;
    }

    // The open message boxes, oldest first.
    std::vector<std::pair<HWND, MsgBoxParam>> Boxes() {
        std::vector<std::pair<HWND, MsgBoxParam>> boxes;
        OnUi([&] { boxes = OpenMsgBoxes(); });
        return boxes;
    }
    // "<scene> | <button>" of every user-click event that reached the core SDK, in order.
    static std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const auto& args : ArgsOf("IKivPrivateUtils.AddUserTrack")) {
            const Json::Value& track = args["track"];
            if (track["arg1"].asString() == "ut_event_common_user_click") {
                clicks.push_back(track["arg2"].asString() + " | " + track["arg3"].asString());
            }
        }
        return clicks;
    }

    std::vector<std::string> Notifications() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notifications;
    }

    RequestHost m_host;
    std::unique_ptr<TestUiThread> m_ui;
    std::unique_ptr<NativeMainWnd> m_wnd;
    HWND m_hwnd = nullptr;
    HWND m_recorder = nullptr;
    std::mutex m_mutex;
    std::vector<std::string> m_notifications;
};
