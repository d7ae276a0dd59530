#include "uithread/native_main_wnd_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "infra/config/app_config.h"
#include "support/temp_dir.h"
#include "support/ui_thread.h"
#include "win32_time.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

constexpr UINT kRunCallback = 2156;

// Events seen by the hooks, from any thread.
class Journal {
public:
    void Add(const std::string& entry) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(entry);
    }
    std::vector<std::string> Entries() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    size_t Size() { return Entries().size(); }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

// Posts `task` to run on the UI thread as a copied callback, the way core-SDK callbacks travel.
bool PostToUi(HWND hwnd, std::function<void()> task) {
    auto copy = std::make_unique<std::function<void()>>(std::move(task));
    if (!PostMessageW(hwnd, kRunCallback, reinterpret_cast<WPARAM>(copy.get()), 0)) {
        return false;
    }
    copy.release();  // the window's handler owns it now
    return true;
}

TEST(UiThreadManager, StartCreatesTheMainWindowOnItsOwnThreadAndStopEndsIt) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    const HWND hwnd = manager.MainHwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(manager.IsUiThreadRunning());
    EXPECT_NE(manager.UiThreadId(), GetCurrentThreadId());
    EXPECT_EQ(GetWindowThreadProcessId(hwnd, nullptr), manager.UiThreadId());
    EXPECT_GT(manager.StartTimeMs(), 0);
    EXPECT_TRUE(manager.Start());  // a second start changes nothing
    EXPECT_EQ(manager.MainHwnd(), hwnd);

    manager.Stop();
    EXPECT_FALSE(manager.IsUiThreadRunning());
    EXPECT_EQ(manager.MainHwnd(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(manager.Start());  // stopped for good
    EXPECT_EQ(manager.ShareAudio(true), 1);
}

TEST(UiThreadManager, StopFromTheUiThreadItselfIsRefused) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    std::promise<void> returned;
    ASSERT_TRUE(PostToUi(manager.MainHwnd(), [&] {
        manager.Stop();  // joining itself would never end
        returned.set_value();
    }));
    returned.get_future().wait();
    EXPECT_TRUE(manager.IsUiThreadRunning());
    EXPECT_TRUE(IsWindow(manager.MainHwnd()));
    manager.Stop();
    EXPECT_FALSE(manager.IsUiThreadRunning());
}

TEST(UiThreadManager, RequestsWithoutALiveWindowReportOne) {
    NativeMainWndManager manager;
    EXPECT_EQ(manager.ShareAudio(true), 1);
    EXPECT_EQ(manager.SetShareStrategy(2), 1);
    manager.DestroyAll();  // nothing to reach, nothing happens
    ASSERT_TRUE(manager.Start());
    EXPECT_EQ(manager.ShareAudio(false), 0);
    EXPECT_EQ(manager.SetShareStrategy(2), 0);
    manager.Stop();
}

TEST(UiThreadManager, HostRequestsReachTheUiThreadInOrder) {
    Journal journal;
    std::atomic<DWORD> uiThread{0};
    NativeMainWndManagerHooks hooks;
    hooks.adjustServices = [&](NativeMainWndServices& services) {
        services.destroyAll = [&] {
            journal.Add(GetCurrentThreadId() == uiThread.load() ? "destroy" : "destroy off thread");
        };
    };
    NativeMainWndManager manager(hooks);
    ASSERT_TRUE(manager.Start());
    uiThread = manager.UiThreadId();
    const HWND hwnd = manager.MainHwnd();
    std::vector<std::string> expected;
    std::thread host([&] {
        for (int i = 0; i < 20; ++i) {
            const std::string name = "task " + std::to_string(i);
            ASSERT_TRUE(PostToUi(hwnd, [&, name] {
                journal.Add(GetCurrentThreadId() == uiThread.load() ? name : name + " off thread");
            }));
            expected.push_back(name);
            if (i % 3 == 0) {
                manager.DestroyAll();
                expected.emplace_back("destroy");
            }
        }
    });
    host.join();
    ASSERT_TRUE(WaitFor([&] { return journal.Size() == expected.size(); }));
    EXPECT_EQ(journal.Entries(), expected);
    manager.Stop();
}

TEST(UiThreadManager, AnEndedLoopGetsAFreshWindow) {
    Journal journal;
    NativeMainWndManagerHooks hooks;
    hooks.winUIAddUtEvent = [&](const std::string& event) { journal.Add(event); };
    NativeMainWndManager manager(hooks);
    ASSERT_TRUE(manager.Start());
    const HWND first = manager.MainHwnd();
    ASSERT_TRUE(PostThreadMessageW(manager.UiThreadId(), WM_QUIT, 0, 0));
    ASSERT_TRUE(WaitFor([&] { return manager.MainHwnd() != first && manager.MainHwnd() != nullptr; }));
    EXPECT_TRUE(IsWindow(manager.MainHwnd()));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(journal.Entries(), std::vector<std::string>{"ut_event_common_mainwnd_domodal_failed"});
    EXPECT_TRUE(manager.IsUiThreadRunning());
    EXPECT_EQ(manager.ShareAudio(true), 0);
    manager.Stop();
    EXPECT_EQ(manager.MainHwnd(), nullptr);
}

// The process-wide thread ends for good once stopped, so this runs in a child process of its own.
TEST(UiThreadManager, GetInstanceStartsOneUiThreadForConcurrentFirstCalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::vector<std::future<NativeMainWndManager*>> calls;
            for (int i = 0; i < 4; ++i) {
                calls.push_back(std::async(std::launch::async, [] { return NativeMainWndManager::GetInstance(); }));
            }
            std::set<NativeMainWndManager*> seen;
            for (auto& call : calls) {
                seen.insert(call.get());
            }
            NativeMainWndManager* manager = *seen.begin();
            // Every caller returns only once the window exists.
            const bool oneLiveWindow = seen.size() == 1 && IsWindow(manager->MainHwnd());
            // The process-wide manager is stopped by its owner, never by a static destructor.
            manager->Stop();
            const bool stopped = NativeMainWndManager::GetInstance() == manager && manager->MainHwnd() == nullptr;
            std::_Exit(oneLiveWindow && stopped ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The watchdog on a virtual clock: time moves only when the test advances it.
class UiStallWatchdogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::SetClock(&m_clock);
        m_savedMaxStutter = AppConfig::GetMaxStutterTime();
        AppConfig::SetMaxStutterTime(5000);
        NativeMainWndManagerHooks hooks;
        hooks.logPath = [this] { return m_dir.path().string() + "/"; };
        hooks.saveThreadContext = [this](uint32_t threadId, const std::string& path) {
            std::ofstream(path + ".exc") << threadId;
            m_reports.Add(path);
        };
        hooks.addActionCounterUtEvent = [this](const std::string& event, const std::string& threadId) {
            m_events.Add(event + " " + threadId);
        };
        m_manager = std::make_unique<NativeMainWndManager>(hooks);
        ASSERT_TRUE(m_manager->Start());
    }
    void TearDown() override {
        Release();
        m_manager.reset();  // stops and joins while the virtual clock stands still
        AppConfig::SetMaxStutterTime(m_savedMaxStutter);
        win32::SetClock(nullptr);
    }

    // Blocks the UI thread inside a handler until Release.
    void Block() {
        Release();
        m_gate = std::make_shared<std::promise<void>>();
        auto entered = std::make_shared<std::promise<void>>();
        auto done = m_gate->get_future().share();
        ASSERT_TRUE(PostToUi(m_manager->MainHwnd(), [entered, done] {
            entered->set_value();
            done.wait();
        }));
        entered->get_future().wait();
    }
    void Release() {
        if (m_gate) {
            m_gate->set_value();
            m_gate.reset();
        }
    }
    // Advances the clock until the watchdog has run `cycles` more cycles.
    bool RunCycles(uint64_t cycles) {
        const uint64_t target = m_manager->WatchdogCycles() + cycles;
        return AdvanceUntil(
            m_clock, [&] { return m_manager->WatchdogCycles() >= target; }, 100);
    }

    win32::VirtualClock m_clock;
    TempDir m_dir;
    Journal m_reports;
    Journal m_events;
    int m_savedMaxStutter = 0;
    std::unique_ptr<NativeMainWndManager> m_manager;
    std::shared_ptr<std::promise<void>> m_gate;
};

TEST_F(UiStallWatchdogTest, ABlockedUiThreadGivesOneReportPerStall) {
    Block();
    // The event is recorded after the report, so waiting for it covers both.
    ASSERT_TRUE(AdvanceUntil(
        m_clock, [&] { return m_events.Size() == 1; }, 100));
    EXPECT_EQ(m_reports.Size(), 1u);
    const std::string tid = std::to_string(m_manager->UiThreadId());
    EXPECT_EQ(m_events.Entries(), std::vector<std::string>{"event_uistuttering " + tid});
    const std::string report = m_reports.Entries().front();
    const std::string prefix = (m_dir.path() / "stuttering").string() + "/" + tid + "@";
    EXPECT_EQ(report.rfind(prefix, 0), 0u) << report;
    EXPECT_EQ(report.substr(report.size() - 4), ".dmp");
    EXPECT_EQ(report.size(), prefix.size() + std::string("260101.000000.dmp").size());
    EXPECT_TRUE(std::filesystem::exists(report + ".exc"));

    // Still blocked a minute later: no second report.
    ASSERT_TRUE(RunCycles(600));
    EXPECT_EQ(m_reports.Size(), 1u);
    EXPECT_EQ(m_events.Size(), 1u);

    // One retrieved message ends the stall; the next block is a new one.
    Block();
    ASSERT_TRUE(AdvanceUntil(
        m_clock, [&] { return m_events.Size() == 2; }, 100));
    EXPECT_EQ(m_reports.Size(), 2u);
}

TEST_F(UiStallWatchdogTest, AnIdleUiThreadIsNotStalled) {
    // The window's heartbeat timer keeps messages flowing while nothing else happens.
    ASSERT_TRUE(RunCycles(200));
    EXPECT_EQ(m_reports.Size(), 0u);
}

TEST_F(UiStallWatchdogTest, StopEndsTheWatchdogWhileTheClockStandsStill) {
    ASSERT_TRUE(RunCycles(2));
    m_manager->Stop();
    EXPECT_FALSE(m_manager->IsUiThreadRunning());
    const uint64_t cycles = m_manager->WatchdogCycles();
    m_clock.AdvanceMs(1000);
    EXPECT_EQ(m_manager->WatchdogCycles(), cycles);
}

struct StutterCase {
    int maxStutterMs;
    int32_t counter;
    bool wasStalled;
    bool stalled;
    bool reported;
};

class StutterCycleTest : public ::testing::TestWithParam<StutterCase> {};

TEST_P(StutterCycleTest, ReportsOnTheFirstStalledCycleOnly) {
    const StutterCase c = GetParam();
    const int saved = AppConfig::GetMaxStutterTime();
    AppConfig::SetMaxStutterTime(c.maxStutterMs);
    TempDir dir;
    Journal reports;
    NativeMainWndManagerHooks hooks;
    hooks.logPath = [&] { return dir.path().string() + "/"; };
    hooks.saveThreadContext = [&](uint32_t, const std::string& path) { reports.Add(path); };
    NativeMainWndManager manager(hooks);  // never started
    EXPECT_EQ(manager.StutterCycle(c.counter, c.wasStalled, 77), c.stalled);
    EXPECT_EQ(reports.Size(), c.reported ? 1u : 0u);
    EXPECT_EQ(manager.StutterReports(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "stuttering"));
    }
    AppConfig::SetMaxStutterTime(saved);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StutterCycleTest,
    ::testing::Values(StutterCase{5000, 50, false, false, false}, StutterCase{5000, 51, false, true, true},
                      StutterCase{5000, 600, true, true, false}, StutterCase{5000, 1, true, false, false},
                      StutterCase{2000, 21, false, true, true}, StutterCase{2000, 20, false, false, false},
                      StutterCase{5099, 51, false, true, true}));

TEST(StutterReports, NameCarriesThreadIdAndLocalTime) {
    struct tm local {};
    local.tm_year = 126;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    EXPECT_EQ(NativeMainWndManager::StutterReportName(1234, local), "1234@260102.030405.dmp");
}

TEST(StutterReports, OnlyTheFiveNewestOfEachKindRemain) {
    TempDir dir;
    const auto base = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 7; ++i) {
        for (const char* ext : {".dmp", ".exc"}) {
            const std::string path = dir.file("1@26010" + std::to_string(i) + ext);
            WriteFile(path, "x");
            std::filesystem::last_write_time(path, base + std::chrono::seconds(i));
        }
    }
    WriteFile(dir.file("keep.txt"), "x");
    NativeMainWndManager::DeleteEarlyFile(dir.path().string(), ".dmp", 5);
    NativeMainWndManager::DeleteEarlyFile(dir.path().string(), ".exc", 5);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        left.insert(entry.path().filename().string());
    }
    std::set<std::string> expected{"keep.txt"};
    for (int i = 2; i < 7; ++i) {
        expected.insert("1@26010" + std::to_string(i) + ".dmp");
        expected.insert("1@26010" + std::to_string(i) + ".exc");
    }
    EXPECT_EQ(left, expected);
    // A missing folder is not an error.
    NativeMainWndManager::DeleteEarlyFile(dir.file("absent"), ".dmp", 5);
}

}  // namespace

namespace {

struct KeyStep {
    UINT message;
    WPARAM key;
    bool repeat;
    uint64_t advanceMsBefore;
};

struct SpaceCase {
    const char* name;
    std::vector<KeyStep> steps;
    std::vector<std::string> published;
};

constexpr WPARAM kSpace = 0x20;
KeyStep Down(uint64_t after = 0) { return {WM_KEYDOWN, kSpace, false, after}; }
KeyStep Repeat() { return {WM_KEYDOWN, kSpace, true, 0}; }
KeyStep Up() { return {WM_KEYUP, kSpace, false, 0}; }

class SpaceKeyTest : public ::testing::TestWithParam<SpaceCase> {
protected:
    void SetUp() override { win32::SetClock(&m_clock); }
    void TearDown() override { win32::SetClock(nullptr); }
    win32::VirtualClock m_clock;
};

TEST_P(SpaceKeyTest, PublishesHoldAndDoublePress) {
    Journal published;
    NativeMainWndManagerHooks hooks;
    hooks.adjustServices = [&](NativeMainWndServices& services) {
        services.publishState = [&](int32_t id, intptr_t value) {
            if (id == 184 || id == 186) {
                published.Add(std::to_string(id) + ":" + std::to_string(value));
            }
        };
    };
    NativeMainWndManager manager(hooks);
    ASSERT_TRUE(manager.Start());
    for (const KeyStep& step : GetParam().steps) {
        m_clock.AdvanceMs(step.advanceMsBefore);
        const LPARAM lParam = step.repeat ? (LPARAM{1} << 30) | 1 : 1;
        ASSERT_TRUE(PostMessageW(manager.MainHwnd(), step.message, step.key, lParam));
        // The queue is in order: once this runs, the key has been through the loop.
        std::promise<void> seen;
        ASSERT_TRUE(PostToUi(manager.MainHwnd(), [&seen] { seen.set_value(); }));
        seen.get_future().wait();
    }
    EXPECT_EQ(published.Entries(), GetParam().published);
    manager.Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SpaceKeyTest,
    ::testing::Values(
        SpaceCase{"held", {Down(), Repeat(), Repeat(), Repeat(), Up()}, {"184:1", "184:0"}},
        SpaceCase{"quick_pair", {Down(), Up(), Down(100), Up()}, {"184:0", "186:0", "184:0"}},
        SpaceCase{"slow_pair", {Down(), Down(500), Down(499)}, {"186:0"}},
        SpaceCase{"third_press_starts_a_new_pair", {Down(), Down(100), Down(100), Down(100)}, {"186:0", "186:0"}},
        SpaceCase{"hold_forgets_a_pending_press", {Down(), Repeat(), Up(), Down(100)}, {"184:1", "184:0"}},
        SpaceCase{"other_keys_ignored",
                  {{WM_KEYDOWN, 0x41, false, 0}, {WM_KEYDOWN, 0x41, false, 10}, {WM_KEYUP, 0x41, false, 0}},
                  {}}),
    [](const ::testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct RequestCase {
    const char* name;
    std::function<int(NativeMainWndManager&)> call;
    int withoutWindow;
    int withWindow;
};

class RequestResultTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestResultTest, AnswersByWindowState) {
    NativeMainWndManager manager;
    EXPECT_EQ(GetParam().call(manager), GetParam().withoutWindow);
    ASSERT_TRUE(manager.Start());
    EXPECT_EQ(GetParam().call(manager), GetParam().withWindow);
    // The window keeps serving after the request.
    std::promise<void> served;
    ASSERT_TRUE(PostToUi(manager.MainHwnd(), [&served] { served.set_value(); }));
    served.get_future().wait();
    manager.Stop();
    EXPECT_EQ(GetParam().call(manager), GetParam().withoutWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestResultTest,
    ::testing::Values(
        RequestCase{"ShareAudio", [](NativeMainWndManager& m) { return m.ShareAudio(true); }, 1, 0},
        RequestCase{"SetShareStrategy", [](NativeMainWndManager& m) { return m.SetShareStrategy(1); }, 1, 0},
        RequestCase{"ClickAVDeviceCtrl", [](NativeMainWndManager& m) { return m.ClickAVDeviceCtrl(1, true); }, 1, 0},
        RequestCase{"OperateAudioPreview", [](NativeMainWndManager& m) { return m.OperateAudioPreview(1); }, 0, 0},
        RequestCase{"ClickAnnotationBtn", [](NativeMainWndManager& m) { return m.ClickAnnotationBtn(); }, 1, 0},
        RequestCase{"SetWaterMarkInjectInfo", [](NativeMainWndManager& m) { return m.SetWaterMarkInjectInfo(); }, 1, 0},
        RequestCase{"CkConfStopPlayFile", [](NativeMainWndManager& m) { return m.CkConfStopPlayFile(7); }, 0, 0},
        RequestCase{"UpdateUserBaseDpi", [](NativeMainWndManager& m) { return m.UpdateUserBaseDpi(); }, 1, 0},
        RequestCase{"VoidRequests",
                    [](NativeMainWndManager& m) {
                        m.SetIsShareApp(true);
                        m.SetIsLockMeeting(false);
                        m.GetConfList();
                        m.GetVmrList();
                        m.GetRenderWindowInfoList();
                        m.InitTimer(false, 0);
                        m.DestroyAll();
                        return 0;
                    },
                    0, 0}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace
