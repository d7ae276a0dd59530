#include "infra/async/async_manager.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "duilib/timer_manager.h"
#include "support/recording_log_backend.h"
#include "support/ui_thread.h"
#include "win32_time.h"
#include "windows.h"

namespace {

class AsyncManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::SetClock(&m_clock);
        ui::TimerManager::GetInstance()->Reset();
        m_log = std::make_unique<ScopedRecordingLog>(3);
        AsyncManager::GetInstance()->SetTrackingSink(
            [this](const std::string& module, const std::string& op, const std::string& text, const std::string& json) {
                std::lock_guard<std::mutex> lock(m_trackMutex);
                m_tracked.push_back(module + "|" + op + "|" + text + "|" + json);
            });
    }
    void TearDown() override {
        AsyncManager::GetInstance()->UnInit();
        AsyncManager::GetInstance()->SetTrackingSink(nullptr);
        m_log.reset();
        win32::SetClock(nullptr);
    }

    bool AdvanceUntil(const std::function<bool()>& done, uint64_t stepMs) {
        return ::AdvanceUntil(m_clock, done, stepMs);
    }

    std::vector<std::string> Tracked() {
        std::lock_guard<std::mutex> lock(m_trackMutex);
        return m_tracked;
    }

    win32::VirtualClock m_clock;
    std::unique_ptr<ScopedRecordingLog> m_log;
    std::mutex m_trackMutex;
    std::vector<std::string> m_tracked;
};

TEST_F(AsyncManagerTest, NothingIsPostedBeforeInitOrAfterUnInit) {
    auto* manager = AsyncManager::GetInstance();
    int runs = 0;
    EXPECT_EQ(manager->PostTask([&] { ++runs; }), 0);
    EXPECT_EQ(manager->PostDelayedTask([&] { ++runs; }, 10), 0);
    manager->SendTask([&] { ++runs; });
    {
        TestUiThread ui;
        ASSERT_TRUE(ui.started());
    }
    EXPECT_EQ(manager->PostTask([&] { ++runs; }), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(m_log->backend().Find("").empty());
}

TEST_F(AsyncManagerTest, PostedTasksRunInOrderOnTheUiThread) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    std::vector<int> order;
    std::atomic<bool> wrongThread{false};
    for (int i = 0; i < 200; ++i) {
        ASSERT_NE(AsyncManager::GetInstance()->PostTask([&, i] {
            order.push_back(i);
            wrongThread = wrongThread || GetCurrentThreadId() != ui.id();
        }),
                  0);
    }
    // Posted tasks are read only from the UI thread; a sent one returns with its answer.
    ASSERT_TRUE(WaitFor([&] {
        size_t done = 0;
        AsyncManager::GetInstance()->SendTask([&] { done = order.size(); });
        return done == 200;
    }));
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(order[i], i);
    }
    EXPECT_FALSE(wrongThread);
}

TEST_F(AsyncManagerTest, PostRefusedByAFullQueueFreesItsTask) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    auto* manager = AsyncManager::GetInstance();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_NE(manager->PostTask([released] { released.wait(); }), 0);
    auto token = std::make_shared<int>(0);
    std::atomic<int> ran{0};
    int posted = 0;
    while (manager->PostTask([token, &ran] { ++ran; }) != 0) {
        ++posted;
    }
    // The refused copy is gone at once: only the posted ones still hold the token.
    EXPECT_EQ(token.use_count(), posted + 1);
    release.set_value();
    ASSERT_TRUE(WaitFor([&] { return ran.load() == posted; }));
    EXPECT_TRUE(WaitFor([&] { return token.use_count() == 1; }));
}

TEST_F(AsyncManagerTest, SendTaskOnTheUiThreadRunsAtOnce) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    std::vector<std::string> steps;
    AsyncManager::GetInstance()->SendTask([&] {
        steps.push_back("outer");
        AsyncManager::GetInstance()->SendTask([&] { steps.push_back("inner"); });
        steps.push_back("after");
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "after"}));
}

TEST_F(AsyncManagerTest, CancelledDelayedTaskNeverRunsWhileTheOtherDoes) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    auto* manager = AsyncManager::GetInstance();
    std::atomic<bool> first{false};
    std::atomic<bool> second{false};
    int id1 = 0;
    int id2 = 0;
    manager->SendTask([&] {
        id1 = manager->PostDelayedTask([&] { first = true; }, 500);
        id2 = manager->PostDelayedTask([&] { second = true; }, 500);
    });
    ASSERT_GE(id1, 1);
    EXPECT_EQ(id2, id1 + 1);
    EXPECT_NE(manager->CancelDelayedTask(id1), 0);
    m_clock.AdvanceMs(499);
    bool early = true;
    manager->SendTask([&] { early = second; });
    EXPECT_FALSE(early);
    ASSERT_TRUE(AdvanceUntil([&] { return second.load(); }, 100));
    EXPECT_FALSE(first);
    std::size_t left = 1;
    manager->SendTask([&] { left = manager->DelayedTaskCount(); });
    EXPECT_EQ(left, 0u);
}

struct Owner : nbase::SupportWeakCallback {};

struct RepeatCase {
    int count;
    int expectedRuns;  // runs before the owner goes, or in total
    bool dropOwner;
};

class RepeatedTaskTest : public AsyncManagerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedTaskTest, RunsCountTimesOrUntilTheOwnerIsGone) {
    const RepeatCase c = GetParam();
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    auto* manager = AsyncManager::GetInstance();
    auto owner = std::make_unique<Owner>();
    std::atomic<int> runs{0};
    manager->SendTask(
        [&] { manager->PostRepeatedTask(owner->ToWeakCallback(StdClosure([&] { ++runs; })), 100, c.count); });
    ASSERT_TRUE(AdvanceUntil([&] { return runs.load() >= c.expectedRuns; }, 100));
    if (c.dropOwner) {
        manager->SendTask([&] { owner.reset(); });
    }
    // A marker due after any further run: once it ran, every earlier timer had its turn.
    std::atomic<bool> marker{false};
    manager->SendTask([&] { manager->PostDelayedTask([&] { marker = true; }, 350); });
    ASSERT_TRUE(AdvanceUntil([&] { return marker.load(); }, 100));
    if (c.dropOwner || c.count > 0) {
        EXPECT_EQ(runs.load(), c.expectedRuns);
    } else {
        EXPECT_GT(runs.load(), c.expectedRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RepeatedTaskTest,
                         ::testing::Values(RepeatCase{3, 3, false}, RepeatCase{1, 1, false}, RepeatCase{-1, 4, true},
                                           RepeatCase{0, 4, false}));

TEST_F(AsyncManagerTest, ThreadTasksWaitForTheManagerAndRunInOrderOffTheUiThread) {
    auto* manager = AsyncManager::GetInstance();
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<DWORD> worker{0};
    auto task = [&](int i) {
        return [&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            worker = GetCurrentThreadId();
        };
    };
    EXPECT_EQ(manager->PostThreadTask(task(0)), 0);
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_TRUE(order.empty()) << "no worker runs before a post while running";
    }
    for (int i = 1; i <= 50; ++i) {
        manager->PostThreadTask(task(i));
    }
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return order.size() == 51;
    }));
    for (int i = 0; i <= 50; ++i) {
        EXPECT_EQ(order[i], i);
    }
    EXPECT_NE(worker.load(), ui.id());
}

// A window on a thread that does not pump until released, so its queue can be filled.
class BusyWindowThread {
public:
    BusyWindowThread() {
        std::promise<HWND> made;
        auto window = made.get_future();
        m_thread = std::thread([this, &made] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &BusyWindowThread::Proc;
            wc.lpszClassName = L"AsyncManagerTestTarget";
            RegisterClassExW(&wc);
            made.set_value(
                CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
            m_release.get_future().wait();
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                if (msg.message == WM_USER + 1) {
                    std::lock_guard<std::mutex> lock(s_mutex);
                    s_received.push_back(msg.wParam);
                }
            }
        });
        m_window = window.get();
    }
    ~BusyWindowThread() {
        Release();
        // The queue may still be full; once released the thread drains it.
        const DWORD thread = GetWindowThreadProcessId(m_window, nullptr);
        WaitFor([thread] { return PostThreadMessageW(thread, WM_QUIT, 0, 0) != 0; });
        m_thread.join();
    }
    void Release() {
        if (!m_released) {
            m_released = true;
            m_release.set_value();
        }
    }
    HWND window() const { return m_window; }
    static std::vector<WPARAM> Received() {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_received;
    }
    static void Forget() {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_received.clear();
    }

private:
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }
    std::thread m_thread;
    HWND m_window = nullptr;
    std::promise<void> m_release;
    bool m_released = false;
    static std::mutex s_mutex;
    static std::vector<WPARAM> s_received;
};
std::mutex BusyWindowThread::s_mutex;
std::vector<WPARAM> BusyWindowThread::s_received;

TEST_F(AsyncManagerTest, MustPostMessageRetriesWhileTheTargetQueueIsFull) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    BusyWindowThread::Forget();
    BusyWindowThread target;
    ASSERT_NE(target.window(), nullptr);
    int filled = 0;
    while (PostMessageW(target.window(), WM_USER, 0, 0)) {
        ++filled;
    }
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    ASSERT_GT(filled, 0);

    std::atomic<int> cleanups{0};
    auto count = [&](auto) { ++cleanups; };
    for (WPARAM i = 1; i <= 102; ++i) {
        AsyncManager::GetInstance()->MustPostMessage(target.window(), WM_USER + 1, i, 7, count, count);
    }
    EXPECT_EQ(m_log->backend().Find("m_msgList size is over 100").size(), 2u);
    ASSERT_TRUE(WaitFor([&] { return !m_log->backend().Find("PostMessage fail, error = 1816").empty(); }));
    EXPECT_EQ(Tracked().front(), "||ut_event_common_mainwnd_postmesage_failed|{\"errorCode\":\"1816\"}");

    target.Release();
    ASSERT_TRUE(AdvanceUntil([&] { return BusyWindowThread::Received().size() == 102; }, 1000));
    const auto received = BusyWindowThread::Received();
    for (WPARAM i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i], i + 1);
    }
    EXPECT_EQ(cleanups.load(), 0);
    EXPECT_EQ(AsyncManager::GetInstance()->RetryListSize(), 0u);
}

TEST_F(AsyncManagerTest, MustPostMessageToAGoneWindowCleansUpAndDrops) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    HWND gone = nullptr;
    {
        BusyWindowThread target;
        gone = target.window();
        target.Release();
    }
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(gone); }));
    std::mutex mutex;
    std::vector<std::string> calls;
    AsyncManager::GetInstance()->MustPostMessage(
        gone, WM_USER + 1, 11, 22,
        [&](WPARAM w) {
            std::lock_guard<std::mutex> lock(mutex);
            calls.push_back("w" + std::to_string(w));
        },
        [&](LPARAM l) {
            std::lock_guard<std::mutex> lock(mutex);
            calls.push_back("l" + std::to_string(l));
        });
    // A zero parameter has nothing to clean up.
    AsyncManager::GetInstance()->MustPostMessage(gone, WM_USER + 1, 0, 33, nullptr, [&](LPARAM l) {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("l" + std::to_string(l));
    });
    ASSERT_TRUE(WaitFor([&] { return AsyncManager::GetInstance()->RetryListSize() == 0; }));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(calls, (std::vector<std::string>{"l22", "w11", "l33"}));
}

TEST_F(AsyncManagerTest, StoppingGivesBackPayloadsStillWaiting) {
    BusyWindowThread::Forget();
    BusyWindowThread target;
    while (PostMessageW(target.window(), WM_USER, 0, 0)) {
    }
    std::atomic<int> cleanups{0};
    {
        TestUiThread ui;
        ASSERT_TRUE(ui.started());
        AsyncManager::GetInstance()->MustPostMessage(
            target.window(), WM_USER + 1, 5, 6, [&](WPARAM) { ++cleanups; }, [&](LPARAM) { ++cleanups; });
        ASSERT_TRUE(WaitFor([&] { return !m_log->backend().Find("PostMessage fail").empty(); }));
    }
    EXPECT_EQ(cleanups.load(), 2);
}

}  // namespace
