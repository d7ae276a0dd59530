#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "mmsystem.h"
#include "support/virtual_clock_scope.h"
#include "win32_sync.h"

TEST(MultimediaTimer, OneShotSetsTheEventWhenItsTimeComes) {
    VirtualClockScope scope;
    HANDLE ev = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    UINT id = timeSetEvent(100, 0, reinterpret_cast<LPTIMECALLBACK>(ev), 0, TIME_ONESHOT | TIME_CALLBACK_EVENT_SET);
    ASSERT_NE(id, 0u);
    scope.clock().AdvanceMs(99);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    scope.clock().AdvanceMs(1);
    EXPECT_EQ(WaitForSingleObject(ev, INFINITE), WAIT_OBJECT_0);
    scope.clock().AdvanceMs(1000);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT) << "one-shot";
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM) << "an ended one-shot timer is gone";
    CloseHandle(ev);
}

namespace {
void CALLBACK ReleaseSemaphoreTick(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    ReleaseSemaphore(reinterpret_cast<HANDLE>(user), 1, nullptr);
}
}  // namespace

TEST(MultimediaTimer, PeriodicTimerFiresOncePerPeriodIncludingMissedOnes) {
    VirtualClockScope scope;
    HANDLE sem = CreateSemaphoreW(nullptr, 0, 20, nullptr);
    UINT id = timeSetEvent(10, 0, ReleaseSemaphoreTick, reinterpret_cast<DWORD_PTR>(sem), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    scope.clock().AdvanceMs(100);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(WaitForSingleObject(sem, INFINITE), WAIT_OBJECT_0) << i;
    EXPECT_EQ(WaitForSingleObject(sem, 0), WAIT_TIMEOUT);
    scope.clock().AdvanceMs(15);
    EXPECT_EQ(WaitForSingleObject(sem, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(sem, 0), WAIT_TIMEOUT);
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    scope.clock().AdvanceMs(100);
    EXPECT_EQ(WaitForSingleObject(sem, 0), WAIT_TIMEOUT) << "no tick after the kill returned";
    CloseHandle(sem);
}

namespace {
struct Blocking {
    HANDLE inside;
    HANDLE go;
    std::atomic<bool> done{false};
};
void CALLBACK BlockUntilGo(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* b = reinterpret_cast<Blocking*>(user);
    SetEvent(b->inside);
    WaitForSingleObject(b->go, INFINITE);
    b->done = true;
}
}  // namespace

TEST(MultimediaTimer, KillWaitsForARunningCallback) {
    VirtualClockScope scope;
    Blocking b;
    b.inside = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    b.go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    UINT id = timeSetEvent(5, 0, BlockUntilGo, reinterpret_cast<DWORD_PTR>(&b), TIME_PERIODIC);
    scope.clock().AdvanceMs(5);
    ASSERT_EQ(WaitForSingleObject(b.inside, INFINITE), WAIT_OBJECT_0);
    bool doneWhenKillReturned = false;
    std::thread killer([&] {
        EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
        doneWhenKillReturned = b.done.load();
    });
    SetEvent(b.go);
    killer.join();
    EXPECT_TRUE(doneWhenKillReturned);
    CloseHandle(b.inside);
    CloseHandle(b.go);
}

TEST(MultimediaTimer, RejectsWhatItCannotDo) {
    HANDLE ev = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(timeSetEvent(0, 0, reinterpret_cast<LPTIMECALLBACK>(ev), 0, TIME_CALLBACK_EVENT_SET), 0u);
    EXPECT_EQ(timeSetEvent(10, 0, nullptr, 0, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(10, 0, reinterpret_cast<LPTIMECALLBACK>(ev), 0, TIME_CALLBACK_EVENT_PULSE), 0u);
    EXPECT_EQ(timeKillEvent(0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
    CloseHandle(ev);
}

TEST(MultimediaTimer, RunsOnTheSystemClockToo) {
    win32::SetClock(nullptr);
    HANDLE ev = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ASSERT_NE(timeSetEvent(1, 0, reinterpret_cast<LPTIMECALLBACK>(ev), 0, TIME_CALLBACK_EVENT_SET), 0u);
    EXPECT_EQ(WaitForSingleObject(ev, INFINITE), WAIT_OBJECT_0);
    CloseHandle(ev);
}
