// Resume from suspend, as Windows announces it to top-level windows: a small watcher
// compares the boot clock (which runs through suspend) with the monotonic clock (which
// does not) and broadcasts WM_POWERBROADCAST when the gap grows.

#include <time.h>

#include <chrono>
#include <mutex>
#include <cstdint>
#include <thread>

#include "window_internal.h"

namespace win32::wnd {
namespace {

constexpr int64_t kMinSuspendMs = 1000;
constexpr auto kWatchPeriod = std::chrono::seconds(2);

int64_t SuspendedMs() {
    timespec boot{}, mono{};
    ::clock_gettime(CLOCK_BOOTTIME, &boot);
    ::clock_gettime(CLOCK_MONOTONIC, &mono);
    return (boot.tv_sec - mono.tv_sec) * 1000 + (boot.tv_nsec - mono.tv_nsec) / 1000000;
}

}  // namespace

bool AnnounceResume(int64_t suspendedBeforeMs, int64_t suspendedNowMs) {
    if (suspendedNowMs - suspendedBeforeMs < kMinSuspendMs) return false;
    PostMessageA(HWND_BROADCAST, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    return true;
}

void StartPowerWatch() {
    static std::once_flag started;
    std::call_once(started, [] {
        // Runs for the life of the process; it only reads clocks and posts.
        std::thread([] {
            int64_t last = SuspendedMs();
            for (;;) {
                std::this_thread::sleep_for(kWatchPeriod);
                const int64_t now = SuspendedMs();
                AnnounceResume(last, now);
                last = now;
            }
        }).detach();
    });
}

}  // namespace win32::wnd
