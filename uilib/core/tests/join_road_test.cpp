// The road of one join inside the UI library: the host's thread asks, the UI thread calls the
// core SDK, the core SDK answers on its own threads, the answers come back to the UI thread as
// copies and reach the meeting store, the windows subscribed to it and the host.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "controller/native_controller.h"
#include "infra/async/async_manager.h"
#include "kiv_sdk_sim.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "support/null_conf_service_callback.h"
#include "support/recording_log_backend.h"
#include "support/ui_library_environment.h"
#include "support/ui_thread.h"
#include "uithread/native_main_wnd_manager.h"
#include "windows.h"

namespace {

constexpr const char* kKnownMeeting = "987654321";  // in the simulator's default scenario
constexpr uint32_t kRefusedInMeeting = 430400009;

struct Hop {
    std::string what;
    DWORD thread = 0;
    int64_t value = 0;
};

// Everything seen on the road, in arrival order, with the thread it arrived on.
class Road {
public:
    void Add(const std::string& what, int64_t value = 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hops.push_back({what, GetCurrentThreadId(), value});
    }
    std::vector<Hop> Hops() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_hops;
    }
    bool Has(const std::string& what) {
        for (const Hop& hop : Hops()) {
            if (hop.what == what) {
                return true;
            }
        }
        return false;
    }
    Hop Find(const std::string& what) {
        for (const Hop& hop : Hops()) {
            if (hop.what == what) {
                return hop;
            }
        }
        return {};
    }

private:
    std::mutex m_mutex;
    std::vector<Hop> m_hops;
};

Road* g_road = nullptr;

class RoadHost : public NullConfServiceCallback {
public:
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string&, uint32_t) override {
        g_road->Add("host join " + confId, result);
    }
};

LRESULT CALLBACK SubscriberProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONFSTATE_CHANGED && g_road != nullptr) {
        g_road->Add("2066 state " + std::to_string(wParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class JoinRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_road = &m_road;
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Serial);
        UiLibraryTestEnvironment::UseLibraryUiThread();
        m_manager = NativeMainWndManager::GetInstance();
        m_uiThread = m_manager->UiThreadId();
        ASSERT_TRUE(IsWindow(m_manager->MainHwnd()));
        RunOnUi([this] {
            KIVSDK::tagAppInfoParamPrivate appInfo{};
            m_initResult = NativeController::InitConfSdkParam(&appInfo);
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = SubscriberProc;
            wc.lpszClassName = L"JoinRoadSubscriber";
            RegisterClassExW(&wc);
            m_subscriber = CreateWindowExW(0, L"JoinRoadSubscriber", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                           nullptr);
            ConfState::GetInstance()->Subscribe(
                m_subscriber, {ConfState::STATEID_CONF_CONNECTED_CHANGE, ConfState::STATEID_CONF_SUBJECT_CHANGE});
        });
        ASSERT_EQ(m_initResult, 0);
        ASSERT_NE(m_subscriber, nullptr);
        NativeController::SetNativeConfServiceCbk(&m_host);
    }

    void TearDown() override {
        kivsim::WaitIdle(5000);
        NativeController::SetNativeConfServiceCbk(nullptr);
        RunOnUi([this] {
            ConfState::GetInstance()->UnSubscribe(m_subscriber);
            DestroyWindow(m_subscriber);
            // The next test starts without a meeting frame or meeting state.
            if (auto* wnd = reinterpret_cast<NativeMainWnd*>(
                    GetWindowLongPtrW(m_manager->MainHwnd(), GWLP_USERDATA))) {
                wnd->GetConfFrameWorkWnd().DestroyAllWnd();
            }
            ConfState::GetInstance()->Clear();
        });
        kivsim::Shutdown();
        g_road = nullptr;
    }

    static void RunOnUi(const std::function<void()>& task) { AsyncManager::GetInstance()->SendTask(task); }

    // Joins from this thread, as the host's thread would.
    int Join(const char* confId) {
        KIVSDK::tagJoinConfByIdParam request{};
        std::strncpy(request.confId, confId, sizeof request.confId - 1);
        std::strncpy(request.nickName, "Road Tester", sizeof request.nickName - 1);
        return m_manager->JoinConfById(&request);
    }

    // Waits until `what` arrived and the simulator and the UI thread have nothing left to do.
    bool WaitForHop(const std::string& what) {
        const bool arrived = WaitFor([&] { return m_road.Has(what); });
        kivsim::WaitIdle(5000);
        DrainUi();
        return arrived;
    }
    // A posted task runs after every message posted to the UI thread before it.
    static void DrainUi() {
        std::promise<void> done;
        auto future = done.get_future();
        ASSERT_TRUE(AsyncManager::GetInstance()->PostTask([&done] { done.set_value(); }));
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    static std::vector<kivsim::JournalEntry> Entries(const std::string& kind, const std::string& op) {
        std::vector<kivsim::JournalEntry> found;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == kind && entry.op == op) {
                found.push_back(entry);
            }
        }
        return found;
    }
    std::thread::id UiThreadStdId() {
        std::thread::id id;
        RunOnUi([&id] { id = std::this_thread::get_id(); });
        return id;
    }

    Road m_road;
    RoadHost m_host;
    NativeMainWndManager* m_manager = nullptr;
    DWORD m_uiThread = 0;
    HWND m_subscriber = nullptr;
    int m_initResult = -1;
    ScopedRecordingLog m_log{3};
};

TEST_F(JoinRoadTest, AJoinTravelsEveryHopOnItsOwnThreadInOrder) {
    ASSERT_EQ(Join(kKnownMeeting), 0);
    ASSERT_TRUE(WaitForHop(std::string("host join ") + kKnownMeeting));

    // The UI thread called the core SDK ...
    const auto calls = Entries("call", "JoinConfById");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, UiThreadStdId());
    // ... which answered on its own thread, after the call.
    const auto success = Entries("callback", "OnJoinConfSuccess");
    const auto connected = Entries("callback", "OnConfConnectedNotify");
    ASSERT_EQ(success.size(), 1u);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_TRUE(kivsim::IsSimulatorThread(success[0].thread));
    EXPECT_TRUE(kivsim::IsSimulatorThread(connected[0].thread));
    EXPECT_LT(calls[0].seq, success[0].seq);
    EXPECT_LT(success[0].seq, connected[0].seq);

    // The store heard of it on the UI thread and told the subscribed window there (the window's
    // message may still be on its way when the simulator went idle).
    const std::string stateHop = "2066 state " + std::to_string(ConfState::STATEID_CONF_CONNECTED_CHANGE);
    ASSERT_TRUE(WaitFor([&] { return m_road.Has(stateHop); }));
    const Hop state = m_road.Find(stateHop);
    EXPECT_EQ(state.thread, m_uiThread);
    bool connectedInStore = false;
    std::string confId;
    RunOnUi([&] {
        connectedInStore = ConfState::GetInstance()->GetIsConfConnected();
        confId = ConfState::GetInstance()->GetConfInfo().GetconfId();
    });
    EXPECT_TRUE(connectedInStore);
    EXPECT_EQ(confId, kKnownMeeting);

    // The host heard of the success (from the join result and again from the connection), each
    // time from the UI thread.
    size_t reports = 0;
    for (const Hop& hop : m_road.Hops()) {
        if (hop.what.rfind("host join", 0) == 0) {
            ++reports;
            EXPECT_EQ(hop.what, std::string("host join ") + kKnownMeeting);
            EXPECT_EQ(hop.value, 0);
            EXPECT_EQ(hop.thread, m_uiThread);
        }
    }
    EXPECT_GE(reports, 1u);
}

TEST_F(JoinRoadTest, AnUnknownMeetingIsReportedAsTheCoreSdkAnswered) {
    ASSERT_EQ(Join("111222333"), 0);
    ASSERT_TRUE(WaitForHop("host join 111222333"));
    EXPECT_NE(m_road.Find("host join 111222333").value, 0);
    EXPECT_EQ(Entries("callback", "OnJoinConfFailed").size(), 1u);
    EXPECT_FALSE(m_road.Has("2066 state " + std::to_string(ConfState::STATEID_CONF_CONNECTED_CHANGE)));
}

TEST_F(JoinRoadTest, ASecondJoinWhileInAMeetingNeverReachesTheCoreSdk) {
    ASSERT_EQ(Join(kKnownMeeting), 0);
    ASSERT_TRUE(WaitForHop(std::string("host join ") + kKnownMeeting));
    ASSERT_EQ(Join("555000111"), 0);
    ASSERT_TRUE(WaitForHop("host join 555000111"));
    EXPECT_EQ(m_road.Find("host join 555000111").value, kRefusedInMeeting);
    EXPECT_EQ(Entries("call", "JoinConfById").size(), 1u);
}

TEST_F(JoinRoadTest, ACallTheCoreSdkRefusesResetsTheMeetingData) {
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(R"({"operations": {"IKivConfMgr.JoinConfById": {"result": 414100001}}})", &error))
        << error;
    ASSERT_EQ(Join(kKnownMeeting), 0);
    ASSERT_TRUE(WaitForHop(std::string("host join ") + kKnownMeeting));
    EXPECT_EQ(m_road.Find(std::string("host join ") + kKnownMeeting).value, 414100001);
    EXPECT_EQ(Entries("call", "ResetConfData").size(), 1u);
    EXPECT_TRUE(Entries("callback", "OnJoinConfSuccess").empty());
}

TEST_F(JoinRoadTest, TheCoreSdksTimeOutReachesTheHost) {
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(R"({"operations": {"IKivConfMgr.JoinConfById": {"callbacks": [
        {"callback": "IKivConfMgrResultCallback.OnJoinConfFailed",
         "args": [414100003, "time out", {"confId": "987654321"}]}]}}})",
                                     &error))
        << error;
    ASSERT_EQ(Join(kKnownMeeting), 0);
    ASSERT_TRUE(WaitForHop(std::string("host join ") + kKnownMeeting));
    const Hop report = m_road.Find(std::string("host join ") + kKnownMeeting);
    EXPECT_EQ(report.value, 414100003);
    EXPECT_EQ(report.thread, m_uiThread);
}

TEST(JoinRoadWithoutWindow, AJoinWithoutAMainWindowFailsAtOnce) {
    ScopedRecordingLog log{3};
    NativeMainWndManager manager;  // never started: no main window
    KIVSDK::tagJoinConfByIdParam request{};
    std::strncpy(request.confId, kKnownMeeting, sizeof request.confId - 1);
    EXPECT_EQ(manager.JoinConfById(&request), 1);
    EXPECT_FALSE(log.backend().Find("mainHWND_ is invalid window").empty());
}

}  // namespace
