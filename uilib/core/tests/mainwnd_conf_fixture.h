#pragma once
// Fixture of the hidden main window's meeting and account requests: a real UI thread with the
// window, the simulated core SDK started in manual mode, the host's callback recorded and every
// released request seen (its size and whether it was zeroed).

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "infra/async/async_manager.h"
#include "infra/config/app_config.h"
#include "kiv_sdk_sim.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "state/conf_state.h"
#include "support/recording_host.h"
#include "support/recording_log_backend.h"
#include "support/ui_thread.h"
#include "windows.h"

// A released request: its size and whether every byte was zero when it went.
struct Released {
    size_t size = 0;
    bool zeroed = false;
};

class MainWndConfTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        join_conf_state::Reset();
        AppConfig::SetSelfName("");
        ConfState::GetInstance()->SetServices({});
        native_main_wnd_detail::SetReleaseObserver([this](const void* data, size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            bool zeroed = true;
            for (size_t i = 0; i < size; ++i) {
                zeroed = zeroed && bytes[i] == 0;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released.push_back({size, zeroed});
        });
        NativeController::SetNativeConfServiceCbk(&m_host);
        m_ui = std::make_unique<TestUiThread>();
        ASSERT_TRUE(m_ui->started());
        AsyncManager::GetInstance()->SendTask([this] {
            m_wnd = std::make_unique<NativeMainWnd>(NativeMainWnd::LibraryServices());
            m_hwnd = m_wnd->Create();
        });
        ASSERT_NE(m_hwnd, nullptr);
    }

    void TearDown() override {
        AsyncManager::GetInstance()->SendTask([this] {
            DestroyWindow(m_hwnd);
            m_wnd.reset();
        });
        m_ui.reset();
        NativeController::SetNativeConfServiceCbk(nullptr);
        NativeController::SetMainHwnd(nullptr);
        native_main_wnd_detail::SetReleaseObserver(nullptr);
        ConfState::GetInstance()->SetServices({});
        ConfState::GetInstance()->SetIsP2PMode(false);
        AppConfig::SetSelfName("");
        join_conf_state::Reset();
        kivsim::Shutdown();
    }

    static void Load(const std::string& json) {
        std::string error;
        ASSERT_TRUE(kivsim::LoadScenario(json, &error)) << error;
    }

    void SetInConf(bool inConf, int selfRole = 0) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        services.getSelfRole = [selfRole] { return selfRole; };
        ConfState::GetInstance()->SetServices(std::move(services));
    }

    // Sends the request to the window (as the UI thread would dispatch a posted one) and returns
    // the handler's result.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageW(m_hwnd, message, wParam, lParam); }

    std::vector<Released> ReleasedRequests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_released;
    }

    bool FrameLive() {
        bool live = false;
        AsyncManager::GetInstance()->SendTask([&] { live = m_wnd->GetConfFrameWorkWnd().IsWindowLive(); });
        return live;
    }
    FrameStartInfo FrameInfo() {
        FrameStartInfo info;
        AsyncManager::GetInstance()->SendTask([&] { info = m_wnd->GetConfFrameWorkWnd().GetStartInfo(); });
        return info;
    }

    static std::vector<std::string> Calls() {
        std::vector<std::string> names;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call") {
                names.push_back(entry.iface + "." + entry.op);
            }
        }
        return names;
    }
    static size_t CountOf(const std::string& name) {
        size_t count = 0;
        for (const auto& call : Calls()) {
            count += call == name ? 1 : 0;
        }
        return count;
    }
    // The record argument of the last call of an operation.
    static Json::Value LastRecord(const std::string& name, const std::string& arg) {
        Json::Value found;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.iface + "." + entry.op == name) {
                Json::Value args;
                Json::Reader().parse(entry.args, args);
                found = args[arg];
            }
        }
        return found;
    }

    static KIVSDK::tagJoinConfByIdParam* JoinById(const char* confId, const char* nickName, uint32_t mic = 1,
                                                  uint32_t cam = 0) {
        auto* request = new KIVSDK::tagJoinConfByIdParam{};
        std::strncpy(request->confId, confId, sizeof request->confId - 1);
        std::strncpy(request->nickName, nickName, sizeof request->nickName - 1);
        std::strncpy(request->confPassword, "secret-pwd", sizeof request->confPassword - 1);
        request->isOpenMic = mic;
        request->isOpenCam = cam;
        return request;
    }

    static KIVSDK::tagCreateConfInfo* CreateRequest(uint32_t mediaType) {
        auto* request = new KIVSDK::tagCreateConfInfo{};
        std::strncpy(request->subject, "Planning", sizeof request->subject - 1);
        request->mediaType = mediaType;
        request->numOfAttendee = 2;
        request->attendees = new KIVSDK::tagAttendeeBaseInfo[2]{};
        request->isCamOpen = 1;  // the stored choice decides
        return request;
    }

    // Creates a meeting as its host so that a frame and a running meeting exist.
    void StartMeetingAsHost() {
        auto* info = new FrameStartInfo{};
        info->isConf = 1;
        ASSERT_EQ(Send(WM_NATIVE_CREATE_CONFERENCE, reinterpret_cast<WPARAM>(info),
                       reinterpret_cast<LPARAM>(CreateRequest(KIVSDK::CONF_MEDIA_VIDEO))),
                  0);
        ASSERT_TRUE(FrameLive());
    }

    RecordingHost m_host;
    std::unique_ptr<TestUiThread> m_ui;
    std::unique_ptr<NativeMainWnd> m_wnd;
    HWND m_hwnd = nullptr;
    std::mutex m_mutex;
    std::vector<Released> m_released;
    ScopedRecordingLog m_log{3};
};
