#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ctime>
#include <thread>
#include <vector>

#include "psapi.h"
#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sync.h"

namespace {
unsigned long long Value(const FILETIME& ft) {
    return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
}  // namespace

TEST(ProcessInfo, OwnTimesAgreeWithTheKernelAccounting) {
    volatile unsigned long spin = 0;
    for (unsigned long i = 0; i < 50000000; ++i) spin = spin + i;
    FILETIME created{}, exited{}, kernel{}, user{};
    ASSERT_TRUE(GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user));
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double userSeconds = static_cast<double>(Value(user)) / 1e7;
    const double ruUser = static_cast<double>(ru.ru_utime.tv_sec) + ru.ru_utime.tv_usec / 1e6;
    EXPECT_NEAR(userSeconds, ruUser, 0.1);
    EXPECT_EQ(Value(exited), 0u);
    // Started before now and not long ago (the test binary was just launched).
    const long long createdUnix = static_cast<long long>((Value(created) - 116444736000000000ull) / 10000000ull);
    const long long now = static_cast<long long>(time(nullptr));
    EXPECT_LE(createdUnix, now + 1);
    EXPECT_GE(createdUnix, now - 600);
}

TEST(ProcessInfo, MemoryCountersFollowAllocation) {
    PROCESS_MEMORY_COUNTERS before{};
    ASSERT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before));
    EXPECT_GT(before.WorkingSetSize, 0u);
    EXPECT_GE(before.PeakWorkingSetSize, before.WorkingSetSize);
    std::vector<char> block(64 << 20, 1);  // touched, so resident
    PROCESS_MEMORY_COUNTERS after{};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after));
    EXPECT_GE(after.WorkingSetSize, before.WorkingSetSize + (48u << 20));
    EXPECT_EQ(block[12345], 1);
    EXPECT_FALSE(K32GetProcessMemoryInfo(GetCurrentProcess(), &after, 8));
}

TEST(ProcessInfo, EndedChildHasNoTimesOrCounters) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring cmd = L"/bin/true";
    ASSERT_TRUE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    FILETIME a{}, b{}, c{}, d{};
    EXPECT_FALSE(GetProcessTimes(pi.hProcess, &a, &b, &c, &d));
    PROCESS_MEMORY_COUNTERS pmc{};
    EXPECT_FALSE(K32GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc));
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

TEST(ThreadControl, PriorityIsRememberedAndAffinityApplied) {
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
    std::thread([] {
        const int baseNice = getpriority(PRIO_PROCESS, 0);  // this thread's nice value
        EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL));
        EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_BELOW_NORMAL);
        if (baseNice <= 5) {
            EXPECT_EQ(getpriority(PRIO_PROCESS, 0), 5);
        }
        EXPECT_FALSE(SetThreadPriority(GetCurrentThread(), 7));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        const DWORD_PTR previous = SetThreadAffinityMask(GetCurrentThread(), 1);
        EXPECT_NE(previous, 0u);
        EXPECT_EQ(sched_getcpu(), 0);
        EXPECT_EQ(SetThreadAffinityMask(GetCurrentThread(), previous), 1u);
    }).join();
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL) << "per thread";
    EXPECT_EQ(GetThreadPriority(reinterpret_cast<HANDLE>(0x4444)), THREAD_PRIORITY_ERROR_RETURN);
}
