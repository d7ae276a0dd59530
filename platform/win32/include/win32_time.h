#pragma once
// Time readings, Sleep and the replaceable clock every timed wait of the layer uses.
#include "windef.h"

WIN32_EXPORT DWORD GetTickCount(void);
WIN32_EXPORT ULONGLONG GetTickCount64(void);
WIN32_EXPORT DWORD timeGetTime(void);
WIN32_EXPORT BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
WIN32_EXPORT BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);
WIN32_EXPORT void Sleep(DWORD dwMilliseconds);
// Multimedia timers. Every timer runs on one timer thread and follows the replaceable
// clock; a periodic timer that falls behind fires once for each missed period.
typedef UINT MMRESULT;
typedef void(CALLBACK* LPTIMECALLBACK)(UINT uTimerID, UINT uMsg, DWORD_PTR dwUser, DWORD_PTR dw1, DWORD_PTR dw2);
#define TIMERR_NOERROR 0u
#define TIMERR_NOCANDO 97u
#define MMSYSERR_INVALPARAM 11u
#define TIME_ONESHOT 0x0000u
#define TIME_PERIODIC 0x0001u
#define TIME_CALLBACK_FUNCTION 0x0000u
#define TIME_CALLBACK_EVENT_SET 0x0010u
#define TIME_CALLBACK_EVENT_PULSE 0x0020u
#define TIME_KILL_SYNCHRONOUS 0x0100u
// With TIME_CALLBACK_EVENT_SET, lpTimeProc is an event handle to set. Pulsing is not
// offered (the call fails).
WIN32_EXPORT MMRESULT timeSetEvent(UINT uDelay, UINT uResolution, LPTIMECALLBACK lpTimeProc, DWORD_PTR dwUser,
                                   UINT fuEvent);
// Always waits for a callback that is running on the timer thread to finish, unless
// called from that callback, so its data may be freed right after.
WIN32_EXPORT MMRESULT timeKillEvent(UINT uTimerID);
WIN32_EXPORT MMRESULT timeBeginPeriod(UINT uPeriod);
WIN32_EXPORT MMRESULT timeEndPeriod(UINT uPeriod);

// Wall-clock time, also read through the replaceable clock.
WIN32_EXPORT void GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime);
WIN32_EXPORT void GetSystemTime(LPSYSTEMTIME lpSystemTime);
WIN32_EXPORT void GetLocalTime(LPSYSTEMTIME lpSystemTime);

typedef struct _TIME_ZONE_INFORMATION {
    LONG Bias;  // minutes, UTC minus local standard time
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
} TIME_ZONE_INFORMATION, *LPTIME_ZONE_INFORMATION;
#define TIME_ZONE_ID_UNKNOWN 0u
#define TIME_ZONE_ID_STANDARD 1u
#define TIME_ZONE_ID_DAYLIGHT 2u
#define TIME_ZONE_ID_INVALID 0xFFFFFFFFu
// From the C library's zone (TZ): the standard bias, the daylight shift when the zone has
// one, and which of the two applies now. Transition dates are not reported.
WIN32_EXPORT DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation);

#ifdef __cplusplus
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace win32 {

// A monotonic time source. The layer reads all time through GetClock(), so a test can
// install a VirtualClock and run long time-outs instantly.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic nanoseconds; the origin is arbitrary but fixed for the clock's life.
    virtual uint64_t NowNs() = 0;
    uint64_t NowMs() { return NowNs() / 1000000u; }
    // Wall-clock nanoseconds since 1970-01-01 UTC (CLOCK_REALTIME unless replaced).
    virtual uint64_t WallNs();
    // A virtual clock only moves when advanced; waits then depend on wake-ups from it.
    virtual bool IsVirtual() const { return false; }
};

// CLOCK_MONOTONIC.
class SystemClock : public Clock {
public:
    uint64_t NowNs() override;
};

// Time that moves only when a test advances it. Advancing wakes every wait of the layer
// so that it re-checks its deadline.
class VirtualClock : public Clock {
public:
    // The wall clock starts at `wallStartMs` (default 2026-01-01 00:00:00 UTC) and moves
    // with the monotonic time.
    explicit VirtualClock(uint64_t startMs = 1000000, uint64_t wallStartMs = 1767225600000ull);
    uint64_t NowNs() override;
    uint64_t WallNs() override;
    bool IsVirtual() const override { return true; }
    void AdvanceMs(uint64_t ms);
    void AdvanceNs(uint64_t ns);

private:
    const uint64_t startNs_;
    const uint64_t wallStartNs_;
    std::atomic<uint64_t> nowNs_;
};

// Installs `clock` for the whole process; nullptr restores the system clock. The caller
// keeps ownership and must restore the previous clock before destroying it.
WIN32_EXPORT void SetClock(Clock* clock);
WIN32_EXPORT Clock& GetClock();

inline uint64_t NowMs() { return GetClock().NowMs(); }

// The absolute deadline (clock milliseconds) of a Win32 time-out; INFINITE never passes.
constexpr uint64_t kNoDeadline = UINT64_MAX;
uint64_t DeadlineAfter(DWORD timeoutMs);

// Blocks on `cv` (with `lock` held on entry and exit) until `pred` holds or the clock
// reaches `deadlineMs`. Returns pred()'s last value. Every timed wait of the layer goes
// through here so that a virtual clock can wake it.
WIN32_EXPORT bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                            uint64_t deadlineMs, const std::function<bool()>& pred);
// The same, re-checking `pred` at least every `pollRealMs` of real time, for state that
// changes without a notification (another process).
WIN32_EXPORT bool WaitUntilPolling(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                                   uint64_t deadlineMs, const std::function<bool()>& pred, uint64_t pollRealMs);

// Number of threads currently blocked in WaitUntil; lets a test advance a virtual clock
// only once the waits it means to expire have started.
WIN32_EXPORT size_t BlockedWaiterCount();
// Waits (in real time, up to `realTimeoutMs`) until at least `count` threads block in
// WaitUntil. Returns whether they did.
WIN32_EXPORT bool WaitForBlockedWaiters(size_t count, uint64_t realTimeoutMs = 10000);

}  // namespace win32
#endif
