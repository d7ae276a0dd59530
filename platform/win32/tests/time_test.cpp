#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>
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
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    VirtualClockScope scope;
    std::atomic<bool> done{false};
    std::thread sleeper([&] {
        Sleep(30000);
        done = true;
    });
    ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
    scope.clock().AdvanceMs(29999);
    EXPECT_FALSE(done.load());
    scope.clock().AdvanceMs(1);
    sleeper.join();
    EXPECT_TRUE(done.load());
}

TEST(Time, WaitUntilReturnsOnPredicateOrDeadline) {
    // Waits of other parts of the process may already be blocked.
    const size_t before = win32::BlockedWaiterCount();
    VirtualClockScope scope;
    std::mutex mu;
    std::condition_variable cv;
    bool flag = false;

    std::thread setter([&] {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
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
        ASSERT_TRUE(win32::WaitForBlockedWaiters(before + 1));
        scope.clock().AdvanceMs(100);
    });
    {
        std::unique_lock<std::mutex> lock(mu);
        EXPECT_FALSE(win32::WaitUntil(lock, cv, win32::DeadlineAfter(100), [] { return false; }));
    }
    advancer.join();
    EXPECT_EQ(win32::BlockedWaiterCount(), before);
}

TEST(Time, WallClockFollowsTheVirtualClock) {
    VirtualClockScope scope;  // wall time starts at 2026-01-01 00:00:00 UTC
    scope.clock().AdvanceMs(((24 + 13) * 60 + 5) * 60 * 1000 + 250);
    SYSTEMTIME st{};
    GetSystemTime(&st);
    EXPECT_EQ(st.wYear, 2026);
    EXPECT_EQ(st.wMonth, 1);
    EXPECT_EQ(st.wDay, 2);
    EXPECT_EQ(st.wDayOfWeek, 5);  // a Friday
    EXPECT_EQ(st.wHour, 13);
    EXPECT_EQ(st.wMinute, 5);
    EXPECT_EQ(st.wSecond, 0);
    EXPECT_EQ(st.wMilliseconds, 250);
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    const uint64_t v = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    // 1601 to 2026-01-02 13:05:00.250, in 100 ns units.
    EXPECT_EQ(v, (1767225600000ull + ((24 + 13) * 60 + 5) * 60 * 1000 + 250) * 10000 + 116444736000000000ull);
}

TEST(Time, SystemWallClockMatchesTheCLibrary) {
    win32::SetClock(nullptr);
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    const uint64_t v = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const int64_t unixSeconds = static_cast<int64_t>((v - 116444736000000000ull) / 10000000);
    EXPECT_LE(std::llabs(unixSeconds - static_cast<int64_t>(time(nullptr))), 5);
}

namespace {
// Sets TZ for one test and restores it.
struct ZoneScope {
    std::string old;
    bool had;
    explicit ZoneScope(const char* zone) : had(std::getenv("TZ") != nullptr) {
        if (had) old = std::getenv("TZ");
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (had) setenv("TZ", old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};
}  // namespace

struct ZoneCase {
    const char* tz;
    uint64_t wallMs;
    DWORD id;
    LONG bias;
    LONG daylightBias;
};

class TimeZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZone, BiasIsUtcMinusLocalInMinutes) {
    const auto& c = GetParam();
    ZoneScope zone(c.tz);
    VirtualClockScope scope(1000000, c.wallMs);
    TIME_ZONE_INFORMATION tzi{};
    EXPECT_EQ(GetTimeZoneInformation(&tzi), c.id);
    EXPECT_EQ(tzi.Bias, c.bias);
    if (c.id != TIME_ZONE_ID_UNKNOWN) {
        EXPECT_EQ(tzi.DaylightBias, c.daylightBias);
    }
}

// POSIX zone rules, so no zone database is needed: "STD offset DST,start,end".
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeZone,
    ::testing::Values(ZoneCase{"UTC0", 1767225600000ull, TIME_ZONE_ID_UNKNOWN, 0, 0},
                      ZoneCase{"CST-8", 1767225600000ull, TIME_ZONE_ID_UNKNOWN, -480, 0},
                      ZoneCase{"IST-5:30", 1767225600000ull, TIME_ZONE_ID_UNKNOWN, -330, 0},
                      // Central Europe: January is standard time, July daylight time.
                      ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", 1767225600000ull, TIME_ZONE_ID_STANDARD, -60, -60},
                      ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", 1783036800000ull, TIME_ZONE_ID_DAYLIGHT, -60, -60},
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", 1783036800000ull, TIME_ZONE_ID_DAYLIGHT, 300, -60}));

TEST(Time, LocalTimeUsesTheZone) {
    ZoneScope zone("CST-8");
    VirtualClockScope scope(1000000, 1767225600000ull);  // 2026-01-01 00:00 UTC
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wHour, 8);
    EXPECT_EQ(st.wDay, 1);
}
