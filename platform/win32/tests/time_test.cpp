#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/virtual_clock_scope.h"
#include "win32_time.h"

TEST(Time, ReadingsFollowTheVirtualClock) {
    VirtualClockScope scope(5000);
    EXPECT_EQ(GetTickCount(), 5000u);
    EXPECT_EQ(GetTickCount64(), 5000u);
    EXPECT_EQ(timeGetTime(), 5000u);
    LARGE_INTEGER freq{}, a{}, b{};
    ASSERT_TRUE(QueryPerformanceFrequency(&freq));
    ASSERT_TRUE(QueryPerformanceCounter(&a));
    scope.clock().AdvanceMs(250);
    ASSERT_TRUE(QueryPerformanceCounter(&b));
    EXPECT_EQ((b.QuadPart - a.QuadPart) * 1000 / freq.QuadPart, 250);
    EXPECT_EQ(GetTickCount(), 5250u);
}

TEST(Time, TickCountWrapsAt32BitsButTheWideCountDoesNot) {
    VirtualClockScope scope(0xFFFFFFFFull - 10);
    scope.clock().AdvanceMs(20);
    EXPECT_EQ(GetTickCount(), 9u);
    EXPECT_EQ(GetTickCount64(), 0xFFFFFFFFull + 10);
}

TEST(Time, SystemClockIsMonotonic) {
    win32::SetClock(nullptr);
    LARGE_INTEGER a{}, b{};
    ASSERT_TRUE(QueryPerformanceCounter(&a));
    Sleep(2);
    ASSERT_TRUE(QueryPerformanceCounter(&b));
    EXPECT_GT(b.QuadPart, a.QuadPart);
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
    EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
}

TEST(Time, LongSleepEndsWhenTheVirtualClockPassesIt) {
    VirtualClockScope scope;
    std::atomic<bool> done{false};
    std::thread sleeper([&] {
        Sleep(30000);
        done = true;
    });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(1));
    scope.clock().AdvanceMs(29999);
    EXPECT_FALSE(done.load());
    scope.clock().AdvanceMs(1);
    sleeper.join();
    EXPECT_TRUE(done.load());
}

TEST(Time, WaitUntilReturnsOnPredicateOrDeadline) {
    VirtualClockScope scope;
    std::mutex mu;
    std::condition_variable cv;
    bool flag = false;

    std::thread setter([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(1));
        std::lock_guard<std::mutex> g(mu);
        flag = true;
        cv.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mu);
        EXPECT_TRUE(win32::WaitUntil(lock, cv, win32::DeadlineAfter(INFINITE), [&] { return flag; }));
    }
    setter.join();

    std::thread advancer([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(1));
        scope.clock().AdvanceMs(100);
    });
    {
        std::unique_lock<std::mutex> lock(mu);
        EXPECT_FALSE(win32::WaitUntil(lock, cv, win32::DeadlineAfter(100), [] { return false; }));
    }
    advancer.join();
    EXPECT_EQ(win32::BlockedWaiterCount(), 0u);
}
