#pragma once
// Timers of the UI thread. The first thread that adds a timer (the UI thread) gets a hidden
// window whose win32 timer wakes its message loop when the next timer is due; RunDueTimers
// then runs the callbacks there. Time comes from the win32 layer's replaceable clock unless a
// clock of its own is set.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "windef.h"

#include "duilib/weak_callback.h"

namespace ui {

using TimerCallback = std::function<void()>;
// Milliseconds on a monotonic scale.
using TimerClock = std::function<int64_t()>;

class TimerManager {
public:
    static constexpr int kForever = -1;

    static TimerManager* GetInstance();

    // Runs `callback` after `elapseMs`, then again every `elapseMs` until it ran `repeatTime`
    // times (0 and 1: once; kForever: until the flag is gone). Never runs once `flag` has expired.
    bool AddCancelableTimer(const std::weak_ptr<nbase::WeakFlag>& flag, const TimerCallback& callback,
                            unsigned int elapseMs, int repeatTime);

    // StopAll drops every timer and refuses new ones until Start.
    void StopAll();
    void Start();

    // Called by the UI thread's loop: runs every timer whose time has come, in order of due time.
    // Returns the number of callbacks run.
    int RunDueTimers();
    // Milliseconds until the next timer is due (0 when one is due), -1 when none waits.
    int64_t NextDelay();
    size_t PendingCount();

    void SetClock(TimerClock clock);
    // Called (outside the lock) when a timer is added, so the loop can recompute its wait.
    void SetWakeup(std::function<void()> wakeup);
    int64_t Now();

    // Drops every timer and restores the default clock; for the owner's shutdown and tests.
    void Reset();

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Sets the window's win32 timer to the next due time; on the window's thread only.
    void Arm();
    void EnsureWindow();

    struct Timer {
        std::weak_ptr<nbase::WeakFlag> flag;
        TimerCallback callback;
        unsigned int elapseMs = 0;
        int remaining = 1;  // kForever repeats
    };

    std::mutex m_mutex;
    std::multimap<std::pair<int64_t, uint64_t>, Timer> m_timers;  // (due, sequence) keeps ties in order
    uint64_t m_sequence = 0;
    bool m_stopped = false;
    TimerClock m_clock;
    std::function<void()> m_wakeup;
    HWND m_window = nullptr;
    uint32_t m_windowThread = 0;
};

}  // namespace ui
