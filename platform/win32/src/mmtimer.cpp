// Multimedia timers on one timer thread, in the replaceable clock's time.
#include <algorithm>
#include <map>
#include <thread>

#include "kernel.h"
#include "win32_errors.h"
#include "win32_sync.h"
#include "win32_time.h"

namespace {

// Missed periods fired at once before a periodic timer skips ahead to the present.
constexpr uint64_t kMaxCatchUp = 1000;

struct Timer {
    uint64_t dueNs;
    uint64_t periodNs;  // 0: one-shot
    LPTIMECALLBACK proc;
    DWORD_PTR user;
    bool setEvent;
};

class TimerThread {
public:
    TimerThread() {
        win32::detail::EnsureCoreAlive();
        thread_ = std::thread([this] { Run(); });
    }
    ~TimerThread() {
        {
            std::lock_guard<std::mutex> g(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

    UINT Add(const Timer& t) {
        std::lock_guard<std::mutex> g(mu_);
        do {
            ++lastId_;
        } while (lastId_ == 0 || timers_.count(lastId_));
        timers_[lastId_] = t;
        ++version_;
        cv_.notify_all();
        return lastId_;
    }

    bool Kill(UINT id) {
        std::unique_lock<std::mutex> lock(mu_);
        if (!timers_.erase(id)) return false;
        if (std::this_thread::get_id() != thread_.get_id()) {
            cv_.wait(lock, [&] { return running_ != id; });
        }
        return true;
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mu_);
        while (!stop_) {
            uint64_t earliest = UINT64_MAX;
            for (auto& [id, t] : timers_) earliest = std::min(earliest, t.dueNs);
            const uint64_t deadlineMs =
                earliest == UINT64_MAX ? win32::kNoDeadline : (earliest + 999999u) / 1000000u;
            const uint64_t seenVersion = version_;
            win32::WaitUntil(lock, cv_, deadlineMs, [&] {
                return stop_ || version_ != seenVersion || win32::GetClock().NowNs() >= earliest;
            });
            if (stop_) break;
            FireDue(lock);
        }
    }

    // Runs each due callback with the lock released; a timer killed meanwhile is skipped.
    void FireDue(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            const uint64_t now = win32::GetClock().NowNs();
            UINT id = 0;
            Timer t{};
            for (auto& [tid, timer] : timers_) {
                if (timer.dueNs <= now && (id == 0 || timer.dueNs < t.dueNs)) {
                    id = tid;
                    t = timer;
                }
            }
            if (id == 0) return;
            if (t.periodNs == 0) {
                timers_.erase(id);
            } else {
                Timer& live = timers_[id];
                live.dueNs += t.periodNs;
                if (now > live.dueNs && (now - live.dueNs) / t.periodNs > kMaxCatchUp) {
                    live.dueNs = now + t.periodNs;
                }
            }
            running_ = id;
            lock.unlock();
            if (t.setEvent) {
                SetEvent(reinterpret_cast<HANDLE>(t.proc));
            } else {
                try {
                    t.proc(id, 0, t.user, 0, 0);
                } catch (...) {
                    // a callback's exception must not end the timer thread
                }
            }
            lock.lock();
            running_ = 0;
            cv_.notify_all();
        }
    }

    std::mutex mu_;
    std::condition_variable cv_;
    std::map<UINT, Timer> timers_;
    UINT lastId_ = 0;
    UINT running_ = 0;
    uint64_t version_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

TimerThread& Timers() {
    static TimerThread timers;
    return timers;
}

}  // namespace

MMRESULT timeSetEvent(UINT uDelay, UINT, LPTIMECALLBACK lpTimeProc, DWORD_PTR dwUser, UINT fuEvent) {
    const bool setEvent = (fuEvent & TIME_CALLBACK_EVENT_SET) != 0;
    if (uDelay == 0 || uDelay > 1000000u || !lpTimeProc || (fuEvent & TIME_CALLBACK_EVENT_PULSE)) return 0;
    const uint64_t delayNs = static_cast<uint64_t>(uDelay) * 1000000u;
    Timer t{win32::GetClock().NowNs() + delayNs, (fuEvent & TIME_PERIODIC) ? delayNs : 0, lpTimeProc, dwUser, setEvent};
    return Timers().Add(t);
}

MMRESULT timeKillEvent(UINT uTimerID) { return Timers().Kill(uTimerID) ? TIMERR_NOERROR : MMSYSERR_INVALPARAM; }

// The timer thread already follows the clock as closely as it can; the period request
// has nothing to change.
MMRESULT timeBeginPeriod(UINT uPeriod) { return uPeriod == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }

MMRESULT timeEndPeriod(UINT uPeriod) { return uPeriod == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }
