// Windows, queues, sent/posted ordering, timers and the post quota within one process.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../src/window_internal.h"

using win32::wnd::AnnounceResume;
#include "support/virtual_clock_scope.h"
#include "windows.h"

namespace {

// Messages seen by TestProc, in order, across threads.
std::mutex g_logMu;
std::vector<UINT> g_log;

void Log(UINT m) {
    std::lock_guard lk(g_logMu);
    g_log.push_back(m);
}
std::vector<UINT> TakeLog() {
    std::lock_guard lk(g_logMu);
    auto v = std::move(g_log);
    g_log.clear();
    return v;
}

constexpr UINT kBlock = WM_APP + 1;   // handler waits on the future in lParam
constexpr UINT kThrow = WM_APP + 2;   // handler throws
constexpr UINT kAnswer = WM_APP + 3;  // returns wParam * 2
constexpr UINT kPosted = WM_APP + 4;
constexpr UINT kSent = WM_APP + 5;

LRESULT CALLBACK TestProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m != WM_TIMER) Log(m);
    switch (m) {
        case kBlock:
            reinterpret_cast<std::shared_future<void>*>(lp)->wait();
            return 0;
        case kThrow:
            throw std::runtime_error("window procedure fault");
        case kAnswer:
            return static_cast<LRESULT>(wp * 2);
        case kSent:
            return 77;
        case WM_DESTROY:
            return 0;
        default:
            return DefWindowProcA(h, m, wp, lp);
    }
}

const char* TestClass() {
    static const char* name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = TestProc;
        wc.cbWndExtra = 16;
        wc.lpszClassName = "WinTestClass";
        EXPECT_NE(RegisterClassExA(&wc), 0);
        return "WinTestClass";
    }();
    return name;
}

HWND MakeWindow(HWND parent = HWND_MESSAGE, const char* title = nullptr) {
    return CreateWindowExA(0, TestClass(), title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, parent, nullptr, nullptr, nullptr);
}

// Runs until `stop` and pumps messages; `started` gets the window it created.
class WindowThread {
public:
    explicit WindowThread(HWND parent = HWND_MESSAGE) {
        std::promise<std::pair<HWND, DWORD>> started;
        auto f = started.get_future();
        thread_ = std::thread([&started, parent] {
            HWND h = MakeWindow(parent);
            started.set_value({h, GetCurrentThreadId()});
            MSG m;
            while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
        });
        auto [h, tid] = f.get();
        hwnd_ = h;
        tid_ = tid;
    }
    ~WindowThread() {
        PostThreadMessageA(tid_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND hwnd() const { return hwnd_; }
    DWORD tid() const { return tid_; }

private:
    std::thread thread_;
    HWND hwnd_ = nullptr;
    DWORD tid_ = 0;
};

void DrainQueue() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(WindowLifecycle, CreationAndDestructionMessagesInOrder) {
    TakeLog();
    HWND h = MakeWindow();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindow(h));
    auto v = reinterpret_cast<uintptr_t>(h);
    EXPECT_GT(v, 0u);
    EXPECT_LE(v, 0x7FFFFFFFu);
    EXPECT_TRUE(DestroyWindow(h));
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(TakeLog(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST(WindowLifecycle, HandlesAreNeverReused) {
    std::set<uintptr_t> seen;
    for (int i = 0; i < 500; ++i) {
        HWND h = MakeWindow();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(seen.insert(reinterpret_cast<uintptr_t>(h)).second);
        ASSERT_TRUE(DestroyWindow(h));
    }
    TakeLog();
}

TEST(WindowLifecycle, UnknownClassFails) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClassHere", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    TestClass();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = TestProc;
    wc.lpszClassName = "WinTestClass";
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST(WindowLifecycle, WmCloseThroughDefaultProcedureDestroys) {
    HWND h = MakeWindow();
    ASSERT_TRUE(PostMessageA(h, WM_CLOSE, 0, 0));
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    DispatchMessageA(&m);
    EXPECT_FALSE(IsWindow(h));
    TakeLog();
}

TEST(WindowLifecycle, OnlyTheOwnerThreadDestroys) {
    WindowThread wt;
    EXPECT_FALSE(DestroyWindow(wt.hwnd()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsWindow(wt.hwnd()));
    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(wt.hwnd(), &pid), wt.tid());
    EXPECT_EQ(pid, GetCurrentProcessId());
}

TEST(WindowLifecycle, WindowsOfAnEndedThreadAreGone) {
    HWND h = nullptr;
    std::thread([&h] { h = MakeWindow(); }).join();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(SendMessageA(h, kSent, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    TakeLog();
}

TEST(WindowLookup, FindsMessageOnlyAndTopLevelWindows) {
    HWND msgOnly = MakeWindow(HWND_MESSAGE, "lookup-message-only");
    HWND top = MakeWindow(nullptr, "lookup-top");
    ASSERT_TRUE(msgOnly && top);
    EXPECT_EQ(FindWindowA(TestClass(), "lookup-message-only"), msgOnly);
    EXPECT_EQ(FindWindowExA(HWND_MESSAGE, nullptr, TestClass(), "lookup-message-only"), msgOnly);
    EXPECT_EQ(FindWindowExA(HWND_MESSAGE, nullptr, TestClass(), "lookup-top"), nullptr);
    EXPECT_EQ(FindWindowA(nullptr, "lookup-top"), top);
    EXPECT_EQ(FindWindowW(L"WinTestClass", L"lookup-top"), top);
    EXPECT_EQ(FindWindowA(TestClass(), "lookup-absent"), nullptr);
    DestroyWindow(msgOnly);
    EXPECT_EQ(FindWindowA(TestClass(), "lookup-message-only"), nullptr);
    DestroyWindow(top);
    TakeLog();
}

TEST(WindowObjects, GeometryTextClassParentAndVisibility) {
    HWND top = CreateWindowExA(0, TestClass(), "first title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    HWND child = MakeWindow(top);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(top, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{10, 20, 310, 220}));
    ASSERT_TRUE(SetWindowPos(top, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    ASSERT_TRUE(GetClientRect(top, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{0, 0, 300, 200}));
    ASSERT_TRUE(SetWindowPos(top, nullptr, 0, 0, 40, 50, SWP_NOMOVE | SWP_HIDEWINDOW));
    ASSERT_TRUE(GetWindowRect(top, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{5, 6, 45, 56}));
    EXPECT_FALSE(IsWindowVisible(top));
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(top), nullptr);

    char buf[8];
    EXPECT_EQ(GetWindowTextA(top, buf, sizeof buf), 7);  // cut to the buffer
    EXPECT_STREQ(buf, "first t");
    ASSERT_TRUE(SetWindowTextW(top, L"zweiter Titel \u00e4"));
    wchar_t wbuf[64];
    EXPECT_EQ(GetWindowTextW(top, wbuf, 64), 15);
    EXPECT_STREQ(wbuf, L"zweiter Titel \u00e4");
    EXPECT_EQ(FindWindowA(TestClass(), "zweiter Titel \xc3\xa4"), top);
    EXPECT_EQ(FindWindowA(TestClass(), "first title"), nullptr);
    char cls[64];
    EXPECT_EQ(GetClassNameA(top, cls, sizeof cls), static_cast<int>(std::strlen(TestClass())));
    EXPECT_STREQ(cls, TestClass());

    std::vector<HWND> seen;
    EXPECT_TRUE(EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen)));
    EXPECT_NE(std::find(seen.begin(), seen.end(), top), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), child), seen.end());
    DestroyWindow(top);
    EXPECT_FALSE(GetWindowRect(top, &r));
    EXPECT_EQ(GetWindowTextA(top, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    TakeLog();
}

TEST(WindowLongs, UserDataProcedureAndExtraBytes) {
    HWND h = MakeWindow();
    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 1234);
    EXPECT_EQ(SetWindowLongPtrW(h, 8, 99), 0);  // cbWndExtra 16
    EXPECT_EQ(GetWindowLongPtrW(h, 8), 99);
    EXPECT_EQ(GetWindowLongPtrA(h, 9), 0);  // would run past the extra bytes
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    static std::atomic<int> subclassed;
    subclassed = 0;
    static WNDPROC previous = nullptr;
    WNDPROC sub = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == kAnswer) ++subclassed;
        return CallWindowProcA(previous, w, m, wp, lp);
    };
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sub)));
    EXPECT_EQ(previous, &TestProc);
    EXPECT_EQ(SendMessageA(h, kAnswer, 21, 0), 42);
    EXPECT_EQ(subclassed.load(), 1);
    DestroyWindow(h);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    TakeLog();
}

TEST(Messages, SentBeforePostedAcrossThreads) {
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    WindowThread wt;
    TakeLog();
    // Keep the owner busy, queue a posted message, then a sent one from a third thread.
    ASSERT_TRUE(PostMessageA(wt.hwnd(), kBlock, 0, reinterpret_cast<LPARAM>(&gate)));
    ASSERT_TRUE(PostMessageA(wt.hwnd(), kPosted, 0, 0));
    while (TakeLog().empty()) std::this_thread::yield();  // owner is inside kBlock
    std::atomic<LRESULT> sentResult{0};
    const size_t before = win32::BlockedWaiterCount();
    std::thread sender([&] { sentResult = SendMessageA(wt.hwnd(), kSent, 0, 0); });
    // The sender blocks only once its message sits in the owner's queue.
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
    release.set_value();
    sender.join();
    EXPECT_EQ(sentResult.load(), 77);
    // Wait until the posted message ran too.
    for (int i = 0; i < 1000; ++i) {
        {
            std::lock_guard lk(g_logMu);
            if (g_log.size() >= 2) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(TakeLog(), (std::vector<UINT>{kSent, kPosted}));
}

TEST(Messages, SendReachesOwnerWaitingInGetMessage) {
    WindowThread wt;
    for (WPARAM v : {WPARAM{1}, WPARAM{500}, WPARAM{123456}}) EXPECT_EQ(SendMessageW(wt.hwnd(), kAnswer, v, 0), 2 * v);
    DWORD_PTR r = 0;
    EXPECT_NE(SendMessageTimeoutA(wt.hwnd(), kAnswer, 4, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, 3000, &r), 0);
    EXPECT_EQ(r, 8u);
    TakeLog();
}

// A window whose owner thread is stuck inside a handler, on the virtual clock.
class BusyOwner : public ::testing::Test {
protected:
    BusyOwner() {
        TakeLog();
        EXPECT_TRUE(PostMessageA(wt_.hwnd(), kBlock, 0, reinterpret_cast<LPARAM>(&gate_)));
        while (TakeLog().empty()) std::this_thread::yield();  // the owner is inside kBlock
    }
    ~BusyOwner() override {
        release_.set_value();
        TakeLog();
    }

    VirtualClockScope vc_;
    std::promise<void> release_;
    std::shared_future<void> gate_ = release_.get_future().share();
    WindowThread wt_;
};

TEST_F(BusyOwner, SendTimeoutReportsErrorTimeout) {
    std::promise<std::pair<LRESULT, DWORD>> outcome;
    const size_t before = win32::BlockedWaiterCount();
    std::thread sender([&] {
        DWORD_PTR r = 0;
        LRESULT ok = SendMessageTimeoutA(wt_.hwnd(), kAnswer, 1, 0, SMTO_BLOCK, 3000, &r);
        outcome.set_value({ok, GetLastError()});
    });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
    vc_.clock().AdvanceMs(3000);
    auto [ok, err] = outcome.get_future().get();
    sender.join();
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(err, static_cast<DWORD>(ERROR_TIMEOUT));
}

TEST_F(BusyOwner, AbortIfHungFailsAtOnce) {
    vc_.clock().AdvanceMs(6000);  // the owner has not looked at its queue for 6 s
    DWORD_PTR r = 0;
    EXPECT_EQ(SendMessageTimeoutA(wt_.hwnd(), kAnswer, 1, 0, SMTO_ABORTIFHUNG, INFINITE, &r), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
}

TEST(Messages, ThrowingProcedureReturnsZero) {
    HWND h = MakeWindow();
    EXPECT_EQ(SendMessageA(h, kThrow, 0, 0), 0);
    ASSERT_TRUE(PostMessageA(h, kThrow, 0, 0));
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(DispatchMessageA(&m), 0);
    EXPECT_TRUE(IsWindow(h));
    DestroyWindow(h);
    TakeLog();
}

TEST(Messages, PeekNoRemoveLeavesTheMessageAndFiltersApply) {
    HWND a = MakeWindow();
    HWND b = MakeWindow();
    ASSERT_TRUE(PostMessageA(a, kPosted, 1, 0));
    ASSERT_TRUE(PostMessageA(b, kPosted, 2, 0));
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 2u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, kPosted, kPosted, PM_REMOVE));
    EXPECT_EQ(m.hwnd, a);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, b);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    DestroyWindow(a);
    DestroyWindow(b);
    TakeLog();
}

TEST(Messages, QuitComesAfterPostedMessages) {
    DrainQueue();
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), kPosted, 5, 0));
    PostQuitMessage(3);
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, kPosted);
    EXPECT_EQ(m.hwnd, nullptr);
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
}

TEST(Messages, PostedQuotaIsTenThousand) {
    DrainQueue();
    HWND h = MakeWindow();
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(PostMessageA(h, kPosted, 0, 0)) << i;
    EXPECT_FALSE(PostMessageA(h, kPosted, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    EXPECT_FALSE(PostThreadMessageA(GetCurrentThreadId(), kPosted, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(PostMessageA(h, kPosted, 0, 0));
    DrainQueue();
    DestroyWindow(h);
    TakeLog();
}

TEST(Messages, PostThreadMessageToUnknownThreadFails) {
    EXPECT_FALSE(PostThreadMessageA(0x7FFFFFF0u, kPosted, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST(Messages, BroadcastReachesHiddenTopLevelWindows) {
    HWND top = MakeWindow(nullptr);
    HWND msgOnly = MakeWindow(HWND_MESSAGE);
    TakeLog();
    SetWindowLongPtrA(top, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    EXPECT_TRUE(SetWindowPos(top, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE));
    ASSERT_TRUE(PostMessageA(HWND_BROADCAST, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0));
    MSG m;
    std::vector<HWND> got;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        if (m.message == WM_POWERBROADCAST && m.wParam == PBT_APMRESUMEAUTOMATIC) got.push_back(m.hwnd);
    EXPECT_EQ(got, std::vector<HWND>{top});
    DestroyWindow(top);
    DestroyWindow(msgOnly);
    TakeLog();
}

TEST(Messages, ResumeFromSuspendIsAnnouncedToTopLevelWindows) {
    HWND top = MakeWindow(nullptr);  // starts the watcher
    DrainQueue();
    struct Step {
        int64_t before, now;
        bool announced;
    } steps[] = {{5000, 5000, false}, {5000, 5999, false}, {5000, 6000, true}, {0, 100000, true}};
    for (const Step& s : steps) {
        EXPECT_EQ(AnnounceResume(s.before, s.now), s.announced) << s.now;
        MSG m;
        bool seen = false;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            seen |= m.hwnd == top && m.message == WM_POWERBROADCAST && m.wParam == PBT_APMRESUMEAUTOMATIC;
        EXPECT_EQ(seen, s.announced) << s.now;
    }
    DestroyWindow(top);
    TakeLog();
}

TEST(Messages, EnumThreadWindowsListsTopLevelWindowsOfTheThread) {
    HWND a = MakeWindow(nullptr);
    HWND b = MakeWindow(nullptr);
    HWND child = MakeWindow(a);
    std::vector<HWND> seen;
    EXPECT_TRUE(EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen, (std::vector<HWND>{a, b}));
    DestroyWindow(a);
    EXPECT_FALSE(IsWindow(child));  // children go with their parent
    DestroyWindow(b);
    TakeLog();
}

// ---- timers ----

std::vector<UINT_PTR> g_timerProcCalls;

TEST(Timers, TimerComesWhenDueAndAfterPostedMessages) {
    DrainQueue();
    VirtualClockScope vc;
    HWND h = MakeWindow();
    ASSERT_EQ(SetTimer(h, 7, 100, nullptr), 7u);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    vc.clock().AdvanceMs(100);
    ASSERT_TRUE(PostMessageA(h, kPosted, 0, 0));
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, kPosted);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_EQ(m.hwnd, h);
    // Missed periods collapse into one WM_TIMER.
    vc.clock().AdvanceMs(1000);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(KillTimer(h, 7));
    vc.clock().AdvanceMs(1000);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(KillTimer(h, 7));
    DestroyWindow(h);
    TakeLog();
}

TEST(Timers, ThreadTimerWithProcedureAndGetMessageWakes) {
    DrainQueue();
    VirtualClockScope vc;
    g_timerProcCalls.clear();
    UINT_PTR id = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR tid, DWORD) { g_timerProcCalls.push_back(tid); });
    ASSERT_NE(id, 0u);
    const size_t before = win32::BlockedWaiterCount();
    std::thread advancer([&] {
        win32::WaitForBlockedWaiters(before + 1);
        vc.clock().AdvanceMs(50);
    });
    MSG m;
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);  // blocks until the clock moves
    advancer.join();
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    DispatchMessageA(&m);
    EXPECT_EQ(g_timerProcCalls, std::vector<UINT_PTR>{id});
    EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST(Timers, DestroyedWindowTakesItsTimers) {
    DrainQueue();
    VirtualClockScope vc;
    HWND h = MakeWindow();
    ASSERT_NE(SetTimer(h, 1, 10, nullptr), 0u);
    DestroyWindow(h);
    vc.clock().AdvanceMs(100);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    TakeLog();
}

// ---- runtime folder ----

struct DirCase {
    const char* name;
    std::function<void(const std::string&)> make;
    bool accepted;
};

class RuntimeDirCheck : public ::testing::TestWithParam<DirCase> {};

TEST_P(RuntimeDirCheck, OnlyAPrivateRealFolderIsUsed) {
    char tmpl[] = "/tmp/win-rtdir-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string base = tmpl;
    const std::string path = base + "/kiv-win32";
    GetParam().make(path);
    EXPECT_EQ(win32::wnd::PrepareRuntimeDir(path), GetParam().accepted);
    std::system(("rm -rf " + base).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeDirCheck,
    ::testing::Values(DirCase{"missing_is_created", [](const std::string&) {}, true},
                      DirCase{"private", [](const std::string& p) { ::mkdir(p.c_str(), 0700); }, true},
                      DirCase{"group_readable",
                              [](const std::string& p) {
                                  ::mkdir(p.c_str(), 0700);
                                  ::chmod(p.c_str(), 0750);
                              },
                              false},
                      DirCase{"world_writable",
                              [](const std::string& p) {
                                  ::mkdir(p.c_str(), 0700);
                                  ::chmod(p.c_str(), 0777);
                              },
                              false},
                      DirCase{"symlink_to_private",
                              [](const std::string& p) {
                                  ::mkdir((p + "-real").c_str(), 0700);
                                  EXPECT_EQ(::symlink((p + "-real").c_str(), p.c_str()), 0);
                              },
                              false},
                      DirCase{"plain_file",
                              [](const std::string& p) {
                                  FILE* f = std::fopen(p.c_str(), "w");
                                  if (f) std::fclose(f);
                              },
                              false},
                      DirCase{"other_owner",
                              [](const std::string& p) {
                                  ::mkdir(p.c_str(), 0700);
                                  if (::geteuid() == 0) {
                                      EXPECT_EQ(::chown(p.c_str(), 65534, 65534), 0);
                                  }
                              },
                              ::geteuid() != 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
