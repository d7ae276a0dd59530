#include "mainwnd/native_main_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "duilib/timer_manager.h"
#include "infra/async/async_manager.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "support/ui_thread.h"
#include "win32_time.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

class NativeMainWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::SetClock(&m_clock);
        ui::TimerManager::GetInstance()->Reset();
        m_log = std::make_unique<ScopedRecordingLog>(3);
        m_ui = std::make_unique<TestUiThread>();
        ASSERT_TRUE(m_ui->started());
    }
    void TearDown() override {
        if (m_wnd) {
            AsyncManager::GetInstance()->SendTask([this] {
                DestroyWindow(m_wnd->hwnd());
                m_wnd.reset();
            });
        }
        m_ui.reset();
        win32::ClearLastInputTick();
        m_log.reset();
        win32::SetClock(nullptr);
    }

    void Record(const std::string& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<std::string> Events() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    size_t CountOf(const std::string& event) {
        const auto events = Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }

    NativeMainWndServices RecordingServices() {
        NativeMainWndServices s;
        s.storeMainWindow = [this](HWND h) {
            m_stored = h;
            Record("store");
        };
        s.signalCreated = [this] { Record(IsWindow(m_stored) ? "signal with window" : "signal without window"); };
        s.subscribeStates = [this] { Record("subscribe"); };
        s.registerPowerMode = [this] {
            m_powerModeThread = GetCurrentThreadId();
            Record("power mode");
        };
        s.unregisterPowerMode = [this] { Record("power mode off"); };
        s.setConfServiceCallback = [this](void* p) { m_confCbk = p; };
        s.setLoginCallback = [this](void* p) { m_loginCbk = p; };
        s.notifyUserNotActive = [this](bool idle) { Record(idle ? "idle" : "active"); };
        s.logPath = [this] { return m_dir.path().string() + "/"; };
        s.storePowerEvent = [this](uint32_t e) { Record("event " + std::to_string(e)); };
        s.setDeviceSleepState = [this](uint32_t e) { Record("sleep state " + std::to_string(e)); };
        s.recordPowerStatus = [this] { Record("power status"); };
        s.frameWindow = [this] { return m_frame; };
        s.monitorCount = [this] { return m_monitorCount.load(); };
        s.monitors = [this] {
            std::vector<NativeMonitorInfo> list(static_cast<size_t>(m_monitorCount.load()));
            if (!list.empty()) {
                list[0].primary = true;
                list[0].right = m_primaryWidth;
            }
            return list;
        };
        s.queryConfigCache = [this](const std::string& key) { return m_cache[key]; };
        s.setConfigCache = [this](const std::string& key, const std::string& value) {
            m_cache[key] = value;
            Record("cache " + key + "=" + value);
        };
        s.alwaysDualScreen = [this] { return m_alwaysDual; };
        s.publishState = [this](int32_t id, intptr_t) { Record("state " + std::to_string(id)); };
        s.setDpiDisplayUtEvent = [this](int kind) { Record("display event " + std::to_string(kind)); };
        s.lidCloseActions = [this](uint32_t& ac, uint32_t& dc, bool& mains) {
            ac = m_acAction;
            dc = m_dcAction;
            mains = m_onMains;
        };
        return s;
    }

    void CreateWindowOnUiThread() {
        AsyncManager::GetInstance()->SendTask([this] {
            m_wnd = std::make_unique<NativeMainWnd>(RecordingServices());
            m_wnd->Create();
        });
        ASSERT_NE(m_wnd->hwnd(), nullptr);
    }

    LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(m_wnd->hwnd(), message, w, l); }

    bool AdvanceUntil(const std::function<bool()>& done, uint64_t stepMs) {
        return ::AdvanceUntil(m_clock, done, stepMs);
    }
    void AdvanceTicks(int ticks, uint64_t stepMs) {
        for (int i = 0; i < ticks; ++i) {
            m_clock.AdvanceMs(stepMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    win32::VirtualClock m_clock;
    TempDir m_dir;
    std::unique_ptr<ScopedRecordingLog> m_log;
    std::unique_ptr<TestUiThread> m_ui;
    std::unique_ptr<NativeMainWnd> m_wnd;
    std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::atomic<HWND> m_stored{nullptr};
    std::atomic<DWORD> m_powerModeThread{0};
    std::atomic<void*> m_confCbk{reinterpret_cast<void*>(1)};
    std::atomic<void*> m_loginCbk{reinterpret_cast<void*>(1)};
    HWND m_frame = nullptr;
    std::atomic<int> m_monitorCount{1};
    int m_primaryWidth = 1920;
    std::map<std::string, std::string> m_cache;
    bool m_alwaysDual = false;
    uint32_t m_acAction = 0;
    uint32_t m_dcAction = 0;
    bool m_onMains = true;
};

TEST_F(NativeMainWndTest, CreationStoresTheHandleBeforeReleasingTheManager) {
    CreateWindowOnUiThread();
    ASSERT_TRUE(WaitFor([&] { return CountOf("power mode") == 1; }));
    const auto events = Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "store");
    EXPECT_EQ(events[1], "signal with window");
    EXPECT_EQ(events[2], "subscribe");
    EXPECT_EQ(m_stored.load(), m_wnd->hwnd());
    EXPECT_NE(m_powerModeThread.load(), m_ui->id()) << "the power-mode registration runs on the worker";
    const auto power = win32::PowerSettingRecipients();
    const auto devices = win32::DeviceNotificationRecipients();
    EXPECT_NE(std::find(power.begin(), power.end(), m_wnd->hwnd()), power.end());
    EXPECT_NE(std::find(devices.begin(), devices.end(), m_wnd->hwnd()), devices.end());

    // Closing destroys the window and drops its registrations.
    HWND hwnd = m_wnd->hwnd();
    EXPECT_EQ(Send(WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CountOf("power mode off"), 1u);
    const auto after = win32::PowerSettingRecipients();
    EXPECT_EQ(std::find(after.begin(), after.end(), hwnd), after.end());
    m_wnd.reset();
}

TEST_F(NativeMainWndTest, RunCallbackRunsAndFreesTheHeapCallableOnce) {
    CreateWindowOnUiThread();
    EXPECT_EQ(Send(WM_NATIVE_RUN_CALLBACK, 0), 1);
    auto token = std::make_shared<int>(0);
    // Ownership passes to the window with the message.
    auto* callable = std::make_unique<std::function<void()>>([token] { ++*token; }).release();
    EXPECT_EQ(Send(WM_NATIVE_RUN_CALLBACK, reinterpret_cast<WPARAM>(callable)), 0);
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1) << "the callable was destroyed";

    // The callback receivers post it through the retry path.
    std::atomic<bool> ran{false};
    auto* posted = std::make_unique<std::function<void()>>([&] { ran = true; }).release();
    AsyncManager::GetInstance()->MustPostMessage(
        m_wnd->hwnd(), WM_NATIVE_RUN_CALLBACK, reinterpret_cast<WPARAM>(posted), 0,
        [](WPARAM w) { std::unique_ptr<std::function<void()>>(reinterpret_cast<std::function<void()>*>(w)); });
    EXPECT_TRUE(WaitFor([&] { return ran.load(); }));
}

TEST_F(NativeMainWndTest, HostCallbacksAreSetBySentMessages) {
    CreateWindowOnUiThread();
    int confTarget = 0;
    int loginTarget = 0;
    EXPECT_EQ(Send(WM_NATIVE_SET_CONF_SERVICE_CBK, reinterpret_cast<WPARAM>(&confTarget)), 0);
    EXPECT_EQ(Send(WM_NATIVE_SET_UISDK_CBK, reinterpret_cast<WPARAM>(&loginTarget)), 0);
    EXPECT_EQ(m_confCbk.load(), &confTarget);
    EXPECT_EQ(m_loginCbk.load(), &loginTarget);
    Send(WM_NATIVE_SET_CONF_SERVICE_CBK, 0);
    Send(WM_NATIVE_SET_UISDK_CBK, 0);
    EXPECT_EQ(m_confCbk.load(), nullptr);
    EXPECT_EQ(m_loginCbk.load(), nullptr);
}

TEST_F(NativeMainWndTest, HeartbeatTimerClearsTheStallCounter) {
    CreateWindowOnUiThread();
    int32_t count = 0;
    for (int i = 0; i < 5; ++i) {
        count = m_wnd->AddStutteringCount();
    }
    EXPECT_GE(count, 5);
    // Each poll adds one; the counter drops back once timer 3 ran.
    EXPECT_TRUE(AdvanceUntil([&] { return m_wnd->AddStutteringCount() == 1; }, 100));
}

TEST_F(NativeMainWndTest, IdleNoticesAreCappedAndTakenBackOneByOne) {
    CreateWindowOnUiThread();
    win32::SetLastInputTick(GetTickCount());
    EXPECT_EQ(Send(WM_NATIVE_INIT_TIMER, 1, 60000), 1);
    AdvanceTicks(20, 500);
    EXPECT_EQ(CountOf("idle"), 0u) << "ten seconds without input is not idle";
    ASSERT_TRUE(AdvanceUntil([&] { return CountOf("idle") == 4; }, 500));
    AdvanceTicks(10, 500);
    EXPECT_EQ(CountOf("idle"), 4u);
    win32::SetLastInputTick(GetTickCount());
    ASSERT_TRUE(AdvanceUntil([&] { return CountOf("active") == 4; }, 500));
    AdvanceTicks(10, 500);
    EXPECT_EQ(CountOf("active"), 4u);
    EXPECT_EQ(CountOf("idle"), 4u);

    // Stopping resets the count even when the timer does not run.
    EXPECT_EQ(Send(WM_NATIVE_INIT_TIMER, 0, 0), 1);
    EXPECT_EQ(Send(WM_NATIVE_INIT_TIMER, 0, 0), 1);
    int notices = -1;
    AsyncManager::GetInstance()->SendTask([&] { notices = m_wnd->IdleNoticeCount(); });
    EXPECT_EQ(notices, 0);
}

TEST_F(NativeMainWndTest, ZeroThresholdCountsEveryTickAsIdle) {
    CreateWindowOnUiThread();
    Send(WM_NATIVE_INIT_TIMER, 1, 0);
    ASSERT_TRUE(AdvanceUntil([&] { return CountOf("idle") == 4; }, 500));
    win32::SetLastInputTick(GetTickCount());
    AdvanceTicks(10, 500);
    EXPECT_EQ(CountOf("idle"), 4u);
    EXPECT_EQ(CountOf("active"), 0u);
}

TEST_F(NativeMainWndTest, EndSessionAppendsTheMarkerEachTime) {
    CreateWindowOnUiThread();
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 1);
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 1);
    EXPECT_EQ(ReadFile(m_dir.file("poweroffmark.txt")), "poweroffmark = 1\r\npoweroffmark = 1\r\n");
}

TEST_F(NativeMainWndTest, SuspendStopsToolkitTimersAndClosesTheFrameResumeRestarts) {
    CreateWindowOnUiThread();
    std::atomic<int> forced{0};
    AsyncManager::GetInstance()->SendTask([&] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == NativeMainWnd::kFrameForceQuit) {
                auto* counter = reinterpret_cast<std::atomic<int>*>(GetWindowLongPtrW(h, GWLP_USERDATA));
                ++*counter;
            }
            return DefWindowProcW(h, m, w, l);
        };
        wc.lpszClassName = L"TestFrameWindow";
        RegisterClassExW(&wc);
        m_frame = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(m_frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&forced));
    });
    nbase::WeakCallbackFlag flag;
    auto addTimer = [&] {
        bool added = false;
        AsyncManager::GetInstance()->SendTask([&] {
            added = ui::TimerManager::GetInstance()->AddCancelableTimer(
                flag.GetWeakFlag(), [] {}, 10, 0);
        });
        return added;
    };
    EXPECT_EQ(Send(WM_POWERBROADCAST, PBT_APMSUSPEND), 1);
    EXPECT_TRUE(WaitFor([&] { return forced.load() == 1; }));
    EXPECT_FALSE(addTimer());
    EXPECT_EQ(CountOf("sleep state 4"), 1u);
    Send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC);
    EXPECT_TRUE(addTimer());

    // A power-status change is only recorded.
    Send(WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE);
    EXPECT_EQ(CountOf("power status"), 1u);
    EXPECT_EQ(CountOf("sleep state 10"), 0u);
    AsyncManager::GetInstance()->SendTask([&] { DestroyWindow(m_frame); });
}

struct LidCase {
    bool onMains;
    uint32_t acAction;
    uint32_t dcAction;
    bool suspends;
};

class LidCloseTest : public NativeMainWndTest, public ::testing::WithParamInterface<LidCase> {};

TEST_P(LidCloseTest, ClosingTheLidSuspendsWhenThePowerActionSleeps) {
    const LidCase c = GetParam();
    m_onMains = c.onMains;
    m_acAction = c.acAction;
    m_dcAction = c.dcAction;
    CreateWindowOnUiThread();
    alignas(POWERBROADCAST_SETTING) unsigned char buffer[sizeof(POWERBROADCAST_SETTING) + 4] = {};
    auto* setting = reinterpret_cast<POWERBROADCAST_SETTING*>(buffer);
    setting->PowerSetting = GUID_LIDSWITCH_STATE_CHANGE;
    setting->DataLength = 4;  // lid closed: value 0
    Send(WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(setting));
    nbase::WeakCallbackFlag flag;
    bool added = false;
    AsyncManager::GetInstance()->SendTask([&] {
        added = ui::TimerManager::GetInstance()->AddCancelableTimer(
            flag.GetWeakFlag(), [] {}, 10, 0);
    });
    EXPECT_EQ(added, !c.suspends);
    // Opening the lid brings the timers back.
    const uint32_t open = 1;
    std::memcpy(setting->Data, &open, sizeof open);
    Send(WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(setting));
    AsyncManager::GetInstance()->SendTask([&] {
        added = ui::TimerManager::GetInstance()->AddCancelableTimer(
            flag.GetWeakFlag(), [] {}, 10, 0);
    });
    EXPECT_TRUE(added);
}

INSTANTIATE_TEST_SUITE_P(Policies, LidCloseTest,
                         ::testing::Values(LidCase{true, 1, 0, true}, LidCase{false, 1, 0, false},
                                           LidCase{true, 8, 1, false}, LidCase{false, 0, 3, true},
                                           LidCase{true, 7, 7, false}));

TEST_F(NativeMainWndTest, MonitorArrivalIsCheckedOnceAtTheNextDeviceTreeChange) {
    CreateWindowOnUiThread();
    DEV_BROADCAST_DEVICEINTERFACE_W arrival{};
    arrival.dbcc_size = sizeof arrival;
    arrival.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    arrival.dbcc_classguid = GUID_DEVINTERFACE_MONITOR;
    // A device-tree change without a monitor arrival checks nothing.
    Send(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(CountOf("state 136"), 0u);
    m_monitorCount = 2;
    Send(WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&arrival));
    EXPECT_FALSE(m_wnd->IsMonitorChangeProcessed());
    Send(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    Send(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(CountOf("state 136"), 1u);
    EXPECT_TRUE(m_wnd->IsMonitorChangeProcessed());
    EXPECT_EQ(m_log->backend().Find("GUID_DEVINTERFACE_MONITOR: {E6F07B5F-EE97-4A90-B076-33F57BF4EAA7}").size(), 1u);
}

TEST_F(NativeMainWndTest, UnchangedMonitorCountDoesNothingUnlessForced) {
    CreateWindowOnUiThread();
    AsyncManager::GetInstance()->SendTask([&] { m_wnd->CheckMonitorChange(false); });
    EXPECT_EQ(CountOf("state 136"), 0u);
    AsyncManager::GetInstance()->SendTask([&] { m_wnd->CheckMonitorChange(true); });
    EXPECT_EQ(CountOf("state 136"), 1u);
}

TEST_F(NativeMainWndTest, AlwaysDualScreenIsStoredWithoutAFrame) {
    m_alwaysDual = true;
    CreateWindowOnUiThread();
    m_monitorCount = 2;
    Send(WM_DISPLAYCHANGE);
    EXPECT_EQ(CountOf("cache IsDualScreenShare=1"), 1u);
    EXPECT_EQ(CountOf("display event 1"), 1u) << "the monitor list changed";
    Send(WM_DISPLAYCHANGE);
    EXPECT_EQ(CountOf("display event 1"), 1u) << "nothing changed since";
    EXPECT_EQ(CountOf("state 136"), 1u);
    m_primaryWidth = 2560;
    Send(WM_DISPLAYCHANGE);
    EXPECT_EQ(CountOf("display event 1"), 2u) << "the primary monitor's rectangle changed";
    Send(WM_DPICHANGED);
    EXPECT_EQ(CountOf("display event 0"), 1u);
}

TEST_F(NativeMainWndTest, QueryOtherInDbWithAMissingPointerChangesNothing) {
    CreateWindowOnUiThread();
    std::string key = "IsDualScreenShare";
    std::string value = "untouched";
    EXPECT_EQ(Send(WM_NATIVE_QUERY_OTHER_IN_DB, 0, reinterpret_cast<LPARAM>(&value)), 0);
    EXPECT_EQ(Send(WM_NATIVE_QUERY_OTHER_IN_DB, reinterpret_cast<WPARAM>(&key), 0), 0);
    EXPECT_EQ(value, "untouched");
}

TEST(NativeMainWndServicesTest, LibraryServicesAnswerWhatTheLibraryAlreadyHas) {
    const NativeMainWndServices services = NativeMainWnd::LibraryServices();
    EXPECT_TRUE(services.storeMainWindow);
    EXPECT_TRUE(services.queryConfigCache);
    EXPECT_TRUE(services.publishState);
    EXPECT_FALSE(services.signalCreated) << "the manager's own";
}

TEST_F(NativeMainWndTest, UnlistedPrivateIdsGetDefaultProcessing) {
    CreateWindowOnUiThread();
    EXPECT_EQ(Send(2030, 5, 6), 0);
    EXPECT_EQ(m_wnd->EndReasonKey(910000009), "CHAIR_HANGUP");
    EXPECT_EQ(m_wnd->EndReasonKey(1), "");
}

}  // namespace
