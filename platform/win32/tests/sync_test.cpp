#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/self_spawn.h"
#include "support/virtual_clock_scope.h"
#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sync.h"
#include "win32_text.h"

namespace {

// Closes a handle at scope end.
struct Handle {
    HANDLE h;
    explicit Handle(HANDLE v) : h(v) {}
    ~Handle() {
        if (h) CloseHandle(h);
    }
    operator HANDLE() const { return h; }
};

std::wstring UniqueName(const char* stem) {
    return win32::Utf8ToWide(std::string("kiv-test-") + stem + "-" + std::to_string(getpid()));
}

}  // namespace

TEST(Sync, ThirtySecondTimeoutEndsWhenTheVirtualClockPassesIt) {
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    VirtualClockScope scope;
    Handle ev(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    DWORD result = 0;
    std::thread waiter([&] { result = WaitForSingleObject(ev, 30000); });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
    scope.clock().AdvanceMs(30000);
    waiter.join();
    EXPECT_EQ(result, WAIT_TIMEOUT);
}

TEST(Sync, ZeroTimeoutPollsWithoutBlocking) {
    Handle ev(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(ev));
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0) << "a manual-reset event stays set";
    ASSERT_TRUE(ResetEvent(ev));
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
}

TEST(Sync, AutoResetEventWakesExactlyOneWaiter) {
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    Handle ev(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    std::atomic<int> woken{0};
    auto body = [&] {
        EXPECT_EQ(WaitForSingleObject(ev, INFINITE), WAIT_OBJECT_0);
        ++woken;
    };
    std::thread a(body), b(body);
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 2));
    ASSERT_TRUE(SetEvent(ev));
    while (woken.load() < 1) Sleep(1);
    // The woken thread left the wait; the other still waits because the set was consumed.
    EXPECT_EQ(win32::BlockedWaiterCount(), before + 1);
    EXPECT_EQ(woken.load(), 1);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(ev));
    a.join();
    b.join();
    EXPECT_EQ(woken.load(), 2);
}

TEST(Sync, ManualResetEventWakesEveryWaiter) {
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    Handle ev(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::atomic<int> woken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] {
        if (WaitForSingleObject(ev, INFINITE) == WAIT_OBJECT_0) ++woken;
    });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 4));
    SetEvent(ev);
    for (auto& t : threads) t.join();
    EXPECT_EQ(woken.load(), 4);
}

struct PulseCase {
    const char* name;
    BOOL manual;
    int waiters;
    int released;
};

class Pulse : public ::testing::TestWithParam<PulseCase> {};

TEST_P(Pulse, ReleasesOnlyThoseAlreadyWaiting) {
    const auto& c = GetParam();
    const size_t before = win32::BlockedWaiterCount();
    HANDLE ev = CreateEventW(nullptr, c.manual, FALSE, nullptr);
    EXPECT_TRUE(PulseEvent(ev));  // nobody waits: nothing is kept for later
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < c.waiters; ++i) threads.emplace_back([&] {
        if (WaitForSingleObject(ev, INFINITE) == WAIT_OBJECT_0) ++released;
    });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + static_cast<size_t>(c.waiters)));
    EXPECT_TRUE(PulseEvent(ev));
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + static_cast<size_t>(c.waiters - c.released)));
    while (released.load() < c.released) Sleep(1);
    EXPECT_EQ(win32::BlockedWaiterCount(), before + static_cast<size_t>(c.waiters - c.released));
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT) << "reset after the pulse";
    // Let the rest go (an auto-reset event lets one through per set).
    while (released.load() < c.waiters) {
        SetEvent(ev);
        Sleep(1);
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(released.load(), c.waiters);
    CloseHandle(ev);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pulse,
                         ::testing::Values(PulseCase{"manual_releases_all", TRUE, 3, 3},
                                           PulseCase{"auto_releases_one", FALSE, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sync, WaitForMultipleReportsTheFirstSignaledIndex) {
    Handle a(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    HANDLE both[] = {a, b};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
    SetEvent(b);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    SetEvent(a);
    SetEvent(b);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
}

TEST(Sync, WaitAllTakesNothingUntilEveryObjectIsSignaled) {
    Handle ev(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    Handle sem(CreateSemaphoreW(nullptr, 1, 5, nullptr));
    HANDLE both[] = {ev, sem};
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
    // The semaphore unit was not consumed by the failed wait-all.
    EXPECT_EQ(WaitForSingleObject(sem, 0), WAIT_OBJECT_0);
    ReleaseSemaphore(sem, 1, nullptr);
    SetEvent(ev);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(sem, 0), WAIT_TIMEOUT);
}

struct BadWaitCase {
    const char* what;
    int count;
    bool duplicate;
    bool closed;
    DWORD error;
};

class BadWait : public ::testing::TestWithParam<BadWaitCase> {};

TEST_P(BadWait, FailsWithTheDocumentedError) {
    const auto& c = GetParam();
    HANDLE ev = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    if (c.closed) CloseHandle(ev);
    std::vector<HANDLE> handles(static_cast<size_t>(c.count), ev);
    if (!c.duplicate && c.count > 1) {
        for (size_t i = 1; i < handles.size(); ++i) handles[i] = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    }
    SetLastError(0);
    EXPECT_EQ(WaitForMultipleObjects(static_cast<DWORD>(c.count), handles.empty() ? nullptr : handles.data(), TRUE, 0),
              WAIT_FAILED);
    EXPECT_EQ(GetLastError(), c.error);
    std::sort(handles.begin(), handles.end());
    handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
    for (HANDLE h : handles) CloseHandle(h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadWait,
    ::testing::Values(BadWaitCase{"none", 0, false, false, ERROR_INVALID_PARAMETER},
                      BadWaitCase{"too many", MAXIMUM_WAIT_OBJECTS + 1, false, false, ERROR_INVALID_PARAMETER},
                      BadWaitCase{"duplicate in wait-all", 2, true, false, ERROR_INVALID_PARAMETER},
                      BadWaitCase{"closed handle", 1, false, true, ERROR_INVALID_HANDLE}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (auto& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Sync, HandlesAreValidatedNotTrusted) {
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(0x12345)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    HANDLE ev = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(CloseHandle(ev));
    EXPECT_FALSE(CloseHandle(ev));
    EXPECT_FALSE(SetEvent(ev));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    Handle sem(CreateSemaphoreW(nullptr, 0, 1, nullptr));
    EXPECT_FALSE(SetEvent(sem)) << "a semaphore is not an event";
}

TEST(Sync, MutexIsRecursiveAndOnlyTheOwnerReleasesIt) {
    Handle m(CreateMutexW(nullptr, TRUE, nullptr));
    ASSERT_NE(m.h, nullptr);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    std::thread([&] {
        EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT);
        EXPECT_FALSE(ReleaseMutex(m));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    }).join();
    EXPECT_TRUE(ReleaseMutex(m));
    std::thread([&] { EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT) << "still held once"; }).join();
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_FALSE(ReleaseMutex(m));
    std::thread([&] {
        EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
        ReleaseMutex(m);
    }).join();
}

TEST(Sync, MutexLeftHeldByAnEndedThreadIsAbandoned) {
    Handle m(CreateMutexW(nullptr, FALSE, nullptr));
    std::thread([&] { EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0); }).join();
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_ABANDONED_0);
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(m));
}

TEST(Sync, SemaphoreCountsAndRefusesToPassItsMaximum) {
    Handle s(CreateSemaphoreW(nullptr, 2, 3, nullptr));
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);
    LONG previous = -1;
    EXPECT_TRUE(ReleaseSemaphore(s, 3, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(ReleaseSemaphore(s, 1, &previous));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_FALSE(ReleaseSemaphore(s, 0, nullptr));
    EXPECT_EQ(CreateSemaphoreW(nullptr, 4, 3, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Sync, NamedEventIsSharedWithinTheProcess) {
    const std::wstring name = UniqueName("event");
    Handle a(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    Handle b(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    SetEvent(a);
    EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
    EXPECT_EQ(CreateSemaphoreW(nullptr, 0, 1, name.c_str()), nullptr) << "the name belongs to an event";
}

namespace {
DWORD WINAPI ReturnArgument(LPVOID p) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(p)); }
DWORD WINAPI ReportThreadId(LPVOID p) {
    *static_cast<DWORD*>(p) = GetCurrentThreadId();
    return 0;
}
}  // namespace

TEST(Threads, ExitCodeAndIdAreReported) {
    DWORD seen = 0, id = 0;
    Handle t(CreateThread(nullptr, 0, ReportThreadId, &seen, 0, &id));
    ASSERT_NE(t.h, nullptr);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(seen, id);
    EXPECT_EQ(GetThreadId(t), id);

    Handle u(CreateThread(nullptr, 0, ReturnArgument, reinterpret_cast<LPVOID>(42), 0, nullptr));
    WaitForSingleObject(u, INFINITE);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(u, &code));
    EXPECT_EQ(code, 42u);
}

TEST(Threads, RuntimeStyleThreadStartReportsIdAndCode) {
    unsigned id = 0;
    uintptr_t h = _beginthreadex(nullptr, 0, [](void* p) -> unsigned { return *static_cast<unsigned*>(p) + 1; },
                                 &id, 0, &id);
    ASSERT_NE(h, 0u);
    EXPECT_NE(id, 0u);
    HANDLE t = reinterpret_cast<HANDLE>(h);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(GetThreadId(t), id);
    CloseHandle(t);
}

TEST(Threads, SuspendedThreadRunsOnlyAfterResume) {
    Handle t(CreateThread(nullptr, 0, ReturnArgument, reinterpret_cast<LPVOID>(7), CREATE_SUSPENDED, nullptr));
    DWORD code = 0;
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 7u);
}

TEST(Threads, ClosingTheHandleLeavesTheThreadRunningAndForcedEndIsRefused) {
    Handle ev(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    Handle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    struct Ctx {
        HANDLE go, done;
    } ctx{ev, done};
    HANDLE t = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD {
            auto* c = static_cast<Ctx*>(p);
            WaitForSingleObject(c->go, INFINITE);
            SetEvent(c->done);
            return 0;
        },
        &ctx, 0, nullptr);
    EXPECT_FALSE(TerminateThread(t, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(t));
    SetEvent(ev);
    EXPECT_EQ(WaitForSingleObject(done, INFINITE), WAIT_OBJECT_0);
}

TEST(Locks, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EnterCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    std::thread([&] { EXPECT_FALSE(TryEnterCriticalSection(&cs)); }).join();
    LeaveCriticalSection(&cs);
    std::thread([&] { EXPECT_FALSE(TryEnterCriticalSection(&cs)); }).join();
    LeaveCriticalSection(&cs);

    long counter = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] {
        for (int k = 0; k < 10000; ++k) {
            EnterCriticalSection(&cs);
            ++counter;
            LeaveCriticalSection(&cs);
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 40000);
    DeleteCriticalSection(&cs);
}

TEST(Locks, SlimLockSharesReadersAndExcludesWriters) {
    SRWLOCK lock = SRWLOCK_INIT;
    AcquireSRWLockShared(&lock);
    EXPECT_TRUE(TryAcquireSRWLockShared(&lock));
    EXPECT_FALSE(TryAcquireSRWLockExclusive(&lock));
    ReleaseSRWLockShared(&lock);
    ReleaseSRWLockShared(&lock);
    AcquireSRWLockExclusive(&lock);
    EXPECT_FALSE(TryAcquireSRWLockShared(&lock));
    ReleaseSRWLockExclusive(&lock);

    long counter = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] {
        for (int k = 0; k < 10000; ++k) {
            AcquireSRWLockExclusive(&lock);
            ++counter;
            ReleaseSRWLockExclusive(&lock);
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 40000);
}

TEST(Locks, ConditionVariableWakesASleeperAndTimesOutOnTheClock) {
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    VirtualClockScope scope;
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    CONDITION_VARIABLE cv = CONDITION_VARIABLE_INIT;
    bool ready = false;
    std::thread producer([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
        EnterCriticalSection(&cs);
        ready = true;
        LeaveCriticalSection(&cs);
        WakeConditionVariable(&cv);
    });
    EnterCriticalSection(&cs);
    EnterCriticalSection(&cs);  // the sleep must release a recursively held section
    while (!ready) EXPECT_TRUE(SleepConditionVariableCS(&cv, &cs, INFINITE));
    EXPECT_EQ(cs.RecursionCount, 2);
    LeaveCriticalSection(&cs);
    producer.join();

    std::thread advancer([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
        scope.clock().AdvanceMs(60000);
    });
    EXPECT_FALSE(SleepConditionVariableCS(&cv, &cs, 60000));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
    LeaveCriticalSection(&cs);
    advancer.join();
    EXPECT_FALSE(SleepConditionVariableCS(&cv, &cs, 0)) << "the section must be held";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    DeleteCriticalSection(&cs);

    SRWLOCK lock = SRWLOCK_INIT;
    AcquireSRWLockShared(&lock);
    std::thread waker([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
        AcquireSRWLockExclusive(&lock);  // only possible once the sleeper released it
        ReleaseSRWLockExclusive(&lock);
        WakeAllConditionVariable(&cv);
    });
    EXPECT_TRUE(SleepConditionVariableSRW(&cv, &lock, INFINITE, CONDITION_VARIABLE_LOCKMODE_SHARED));
    ReleaseSRWLockShared(&lock);
    waker.join();
}

TEST(Locks, InterlockedOperationsReturnTheDocumentedValues) {
    LONG v = 5;
    EXPECT_EQ(InterlockedIncrement(&v), 6);
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&v, 3), 9);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 0), 12) << "no swap when the comparand differs";
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 12), 12);
    EXPECT_EQ(v, 1);
    LONGLONG w = 1LL << 40;
    EXPECT_EQ(InterlockedIncrement64(&w), (1LL << 40) + 1);
    EXPECT_EQ(InterlockedCompareExchange64(&w, 0, (1LL << 40) + 1), (1LL << 40) + 1);
    EXPECT_EQ(w, 0);
    int x = 0, y = 0;
    PVOID p = &x;
    EXPECT_EQ(InterlockedCompareExchangePointer(&p, &y, &x), &x);
    EXPECT_EQ(InterlockedExchangePointer(&p, nullptr), &y);

    LONG shared = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] {
        for (int k = 0; k < 10000; ++k) InterlockedIncrement(&shared);
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(shared, 40000);
}

// ---- names shared between processes

TEST(SharedNames, DISABLED_ChildChecksNamedObjects) {
    const char* mutexName = std::getenv("KIV_TEST_MUTEX");
    const char* mapName = std::getenv("KIV_TEST_MAPPING");
    ASSERT_NE(mutexName, nullptr);
    HANDLE m = CreateMutexA(nullptr, TRUE, mutexName);
    ASSERT_NE(m, nullptr);
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (mapName) {
        HANDLE map = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, mapName);
        ASSERT_NE(map, nullptr);
        char* view = static_cast<char*>(MapViewOfFile(map, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        ASSERT_NE(view, nullptr);
        ASSERT_STREQ(view, "from parent");
        std::strcpy(view, "from child");
        UnmapViewOfFile(view);
        CloseHandle(map);
    }
    CloseHandle(m);
    std::exit(existed ? 10 : 11);
}

TEST(SharedNames, SecondProcessSeesTheNamedMutexOnlyWhileItIsHeld) {
    const std::string name = "kiv-test-mutex-" + std::to_string(getpid());
    HANDLE m = CreateMutexA(nullptr, FALSE, name.c_str());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(RunSelfTestInChild("SharedNames.DISABLED_ChildChecksNamedObjects", {"KIV_TEST_MUTEX=" + name}), 10);
    CloseHandle(m);
    EXPECT_EQ(RunSelfTestInChild("SharedNames.DISABLED_ChildChecksNamedObjects", {"KIV_TEST_MUTEX=" + name}), 11);
}

// Exit codes: 20 timed out, 21 acquired and released, 22 unexpected result, 23 not found.
TEST(SharedNames, DISABLED_ChildTakesNamedMutex) {
    const char* name = std::getenv("KIV_TEST_MUTEX");
    const char* wait = std::getenv("KIV_TEST_WAIT_MS");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(wait, nullptr);
    HANDLE m = std::getenv("KIV_TEST_OPEN") ? OpenMutexW(SYNCHRONIZE, FALSE, win32::Utf8ToWide(name).c_str())
                                            : CreateMutexA(nullptr, FALSE, name);
    if (!m) std::exit(GetLastError() == ERROR_FILE_NOT_FOUND ? 23 : 22);
    const DWORD r = WaitForSingleObject(m, static_cast<DWORD>(std::strtoul(wait, nullptr, 10)));
    int code = 22;
    if (r == WAIT_TIMEOUT) code = 20;
    if (r == WAIT_OBJECT_0 && ReleaseMutex(m)) code = 21;
    CloseHandle(m);
    std::exit(code);
}

TEST(SharedNames, NamedMutexOwnershipExcludesOtherProcesses) {
    const std::string name = "kiv-test-owned-" + std::to_string(getpid());
    HANDLE m = CreateMutexA(nullptr, TRUE, name.c_str());
    ASSERT_NE(m, nullptr);
    const std::string child = "SharedNames.DISABLED_ChildTakesNamedMutex";
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0"}), 20);
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=50"}), 20);
    // Recursive ownership: the other process gets it only after the last release.
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0"}), 20);
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0"}), 21);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    // Opening by name reaches the same mutex, held here.
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0", "KIV_TEST_OPEN=1"}), 20);
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0", "KIV_TEST_OPEN=1"}), 21);
    HANDLE same = OpenMutexW(SYNCHRONIZE, FALSE, win32::Utf8ToWide(name).c_str());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(WaitForSingleObject(same, 0), WAIT_OBJECT_0);
    std::thread([&] { EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT) << "one mutex behind both handles"; }).join();
    EXPECT_TRUE(ReleaseMutex(same));
    CloseHandle(same);
    CloseHandle(m);
    // Gone with its last handle in every process.
    EXPECT_EQ(RunSelfTestInChild(child, {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=0", "KIV_TEST_OPEN=1"}), 23);
    EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, win32::Utf8ToWide(name).c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(SharedNames, WaiterInAnotherProcessGetsTheMutexWhenReleased) {
    const std::string name = "kiv-test-handover-" + std::to_string(getpid());
    HANDLE m = CreateMutexA(nullptr, TRUE, name.c_str());
    ASSERT_NE(m, nullptr);
    std::atomic<int> code{-2};
    std::thread runner([&] {
        code = RunSelfTestInChild("SharedNames.DISABLED_ChildTakesNamedMutex",
                                  {"KIV_TEST_MUTEX=" + name, "KIV_TEST_WAIT_MS=4294967295"});
    });
    // The child blocks (no time-out) until this release, wherever it is in its start-up.
    EXPECT_TRUE(ReleaseMutex(m));
    runner.join();
    EXPECT_EQ(code.load(), 21);
    CloseHandle(m);
}

TEST(SharedNames, NamedMappingIsSharedWithAnotherProcess) {
    const std::string name = "kiv-test-map-" + std::to_string(getpid());
    HANDLE map = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, name.c_str());
    ASSERT_NE(map, nullptr);
    char* view = static_cast<char*>(MapViewOfFile(map, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    std::strcpy(view, "from parent");
    EXPECT_EQ(RunSelfTestInChild("SharedNames.DISABLED_ChildChecksNamedObjects",
                                 {"KIV_TEST_MUTEX=" + name + "-m", "KIV_TEST_MAPPING=" + name}),
              11);
    EXPECT_STREQ(view, "from child");
    EXPECT_TRUE(UnmapViewOfFile(view));
    EXPECT_FALSE(UnmapViewOfFile(view));
    CloseHandle(map);
}

TEST(SharedNames, MappingExistsWhileOpenAndRespectsItsProtection) {
    const std::wstring name = UniqueName("map2");
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    HANDLE a = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8192, name.c_str());
    ASSERT_NE(a, nullptr);
    HANDLE b = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 100, name.c_str());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    HANDLE ro = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(MapViewOfFile(ro, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    auto* wa = static_cast<unsigned char*>(MapViewOfFile(a, FILE_MAP_WRITE, 0, 0, 0));
    auto* rb = static_cast<unsigned char*>(MapViewOfFile(b, FILE_MAP_READ, 0, 0, 8192));
    ASSERT_NE(wa, nullptr);
    ASSERT_NE(rb, nullptr) << "the second creator gets the existing size";
    wa[8191] = 0x5A;
    EXPECT_EQ(rb[8191], 0x5A);
    EXPECT_EQ(MapViewOfFile(a, FILE_MAP_READ, 0, 0, 8193), nullptr);
    UnmapViewOfFile(wa);
    UnmapViewOfFile(rb);
    CloseHandle(a);
    CloseHandle(b);
    CloseHandle(ro);
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr) << "gone with its last handle";

    // A new mapping of the same name starts zeroed.
    HANDLE c = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8192, name.c_str());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    auto* rc = static_cast<unsigned char*>(MapViewOfFile(c, FILE_MAP_READ, 0, 0, 0));
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc[8191], 0);
    UnmapViewOfFile(rc);
    CloseHandle(c);
}

TEST(SharedNames, NameCannotEscapeTheSharedMemoryFolder) {
    // A folder name of its own, so that nothing else in /tmp can make the check pass or fail.
    const std::string folder = "/tmp/kiv_escape_" + std::to_string(getpid());
    const std::string name = ".." + folder + "/..\\y";
    HANDLE h = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, ("../" + name).c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(access(folder.c_str(), F_OK), -1);
    CloseHandle(h);
}
