#include "win32_time.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "kernel.h"
#include "win32_errors.h"
#include "win32_text.h"

namespace win32 {

// Windows' usual performance-counter rate: 100 ns ticks.
constexpr int64_t kPerfFrequency = 10000000;

namespace {
// How often a wait on a virtual clock re-checks its deadline by itself, in case an
// advance happened between its last check and the moment it blocked.
constexpr auto kVirtualBackstop = std::chrono::milliseconds(5);

SystemClock g_systemClock;
std::atomic<Clock*> g_clock{&g_systemClock};

struct WaiterRegistry {
    std::mutex mu;
    std::condition_variable countChanged;
    std::vector<std::condition_variable*> waiters;

    void Add(std::condition_variable* cv) {
        std::lock_guard<std::mutex> g(mu);
        waiters.push_back(cv);
        countChanged.notify_all();
    }
    void Remove(std::condition_variable* cv) {
        std::lock_guard<std::mutex> g(mu);
        auto it = std::find(waiters.begin(), waiters.end(), cv);
        if (it != waiters.end()) waiters.erase(it);
        countChanged.notify_all();
    }
    // Wakes without taking the waiters' own mutexes: the waiter holds its mutex while
    // registering, so taking it here would invert the lock order.
    void WakeAll() {
        std::lock_guard<std::mutex> g(mu);
        for (auto* cv : waiters) cv->notify_all();
    }
};

// Never destroyed: threads may still be waiting while the process runs its exit handlers.
WaiterRegistry& Registry() {
    static WaiterRegistry* registry = new WaiterRegistry;
    return *registry;
}

}  // namespace

uint64_t SystemClock::NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

uint64_t Clock::WallNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

VirtualClock::VirtualClock(uint64_t startMs, uint64_t wallStartMs)
    : startNs_(startMs * 1000000u), wallStartNs_(wallStartMs * 1000000u), nowNs_(startMs * 1000000u) {}

uint64_t VirtualClock::WallNs() { return wallStartNs_ + (NowNs() - startNs_); }

uint64_t VirtualClock::NowNs() { return nowNs_.load(std::memory_order_acquire); }

void VirtualClock::AdvanceMs(uint64_t ms) { AdvanceNs(ms * 1000000u); }

void VirtualClock::AdvanceNs(uint64_t ns) {
    nowNs_.fetch_add(ns, std::memory_order_acq_rel);
    Registry().WakeAll();
}

void SetClock(Clock* clock) {
    g_clock.store(clock ? clock : &g_systemClock, std::memory_order_release);
    Registry().WakeAll();
}

Clock& GetClock() { return *g_clock.load(std::memory_order_acquire); }

uint64_t DeadlineAfter(DWORD timeoutMs) {
    if (timeoutMs == INFINITE) return kNoDeadline;
    return NowMs() + timeoutMs;
}

bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint64_t deadlineMs,
               const std::function<bool()>& pred) {
    return WaitUntilPolling(lock, cv, deadlineMs, pred, 0);
}

bool WaitUntilPolling(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint64_t deadlineMs,
                      const std::function<bool()>& pred, uint64_t pollRealMs) {
    if (pred()) return true;
    Registry().Add(&cv);
    struct Unregister {
        std::condition_variable* cv;
        ~Unregister() { Registry().Remove(cv); }
    } unregister{&cv};
    const auto poll = std::chrono::milliseconds(pollRealMs);
    for (;;) {
        if (pred()) return true;
        Clock& clock = GetClock();
        if (deadlineMs == kNoDeadline) {
            if (pollRealMs) {
                cv.wait_for(lock, poll);
            } else {
                cv.wait(lock);
            }
            continue;
        }
        const uint64_t nowNs = clock.NowNs();
        if (nowNs / 1000000u >= deadlineMs) return pred();
        std::chrono::nanoseconds wait = clock.IsVirtual() ? std::chrono::nanoseconds(kVirtualBackstop)
                                                          : std::chrono::nanoseconds(deadlineMs * 1000000u - nowNs);
        if (pollRealMs && wait > poll) wait = poll;
        cv.wait_for(lock, wait);
    }
}

size_t BlockedWaiterCount() {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.mu);
    return r.waiters.size();
}

bool WaitForBlockedWaiters(size_t count, uint64_t realTimeoutMs) {
    auto& r = Registry();
    std::unique_lock<std::mutex> g(r.mu);
    return r.countChanged.wait_for(g, std::chrono::milliseconds(realTimeoutMs),
                                   [&] { return r.waiters.size() >= count; });
}

}  // namespace win32

DWORD GetTickCount(void) { return static_cast<DWORD>(win32::NowMs()); }

ULONGLONG GetTickCount64(void) { return win32::NowMs(); }

DWORD timeGetTime(void) { return static_cast<DWORD>(win32::NowMs()); }

BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    if (!lpPerformanceCount) return FALSE;
    lpPerformanceCount->QuadPart =
        static_cast<LONGLONG>(win32::GetClock().NowNs() / (1000000000 / win32::kPerfFrequency));
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    if (!lpFrequency) return FALSE;
    lpFrequency->QuadPart = win32::kPerfFrequency;
    return TRUE;
}

void Sleep(DWORD dwMilliseconds) {
    if (dwMilliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::mutex mu;
    std::condition_variable cv;
    std::unique_lock<std::mutex> lock(mu);
    win32::WaitUntil(lock, cv, win32::DeadlineAfter(dwMilliseconds), [] { return false; });
}

namespace {

// 100 ns intervals between 1601-01-01 and 1970-01-01.
constexpr uint64_t kFileTimeEpochOffset = 116444736000000000ull;

void FillSystemTime(uint64_t wallNs, bool local, LPSYSTEMTIME st) {
    const time_t seconds = static_cast<time_t>(wallNs / 1000000000u);
    tm parts{};
    if (local) {
        localtime_r(&seconds, &parts);
    } else {
        gmtime_r(&seconds, &parts);
    }
    st->wYear = static_cast<WORD>(parts.tm_year + 1900);
    st->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    st->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    st->wDay = static_cast<WORD>(parts.tm_mday);
    st->wHour = static_cast<WORD>(parts.tm_hour);
    st->wMinute = static_cast<WORD>(parts.tm_min);
    st->wSecond = static_cast<WORD>(parts.tm_sec);
    st->wMilliseconds = static_cast<WORD>((wallNs / 1000000u) % 1000u);
}

}  // namespace

void GetSystemTimeAsFileTime(LPFILETIME ft) {
    if (!ft) return;
    win32::detail::StoreFileTime(ft, win32::GetClock().WallNs() / 100u + kFileTimeEpochOffset);
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime) FillSystemTime(win32::GetClock().WallNs(), false, lpSystemTime);
}

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime) FillSystemTime(win32::GetClock().WallNs(), true, lpSystemTime);
}

DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION tzi) {
    if (!tzi) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    *tzi = TIME_ZONE_INFORMATION{};
    const time_t now = static_cast<time_t>(win32::GetClock().WallNs() / 1000000000u);
    tm local{};
    localtime_r(&now, &local);  // also loads the zone (tzset)
    tzi->Bias = static_cast<LONG>(timezone / 60);
    const std::wstring standardName = win32::Utf8ToWide(tzname[0] ? tzname[0] : "");
    const std::wstring daylightName = win32::Utf8ToWide(tzname[1] ? tzname[1] : "");
    wcsncpy(tzi->StandardName, standardName.c_str(), 31);
    wcsncpy(tzi->DaylightName, daylightName.c_str(), 31);
    if (!daylight) return TIME_ZONE_ID_UNKNOWN;
    // The daylight shift: the local offset while daylight time applies, against standard.
    if (local.tm_isdst > 0) tzi->DaylightBias = static_cast<LONG>(-local.tm_gmtoff / 60) - tzi->Bias;
    else tzi->DaylightBias = -60;
    return local.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}
