// Threads, locks, semaphores, relative timers and clocks.

#include <pthread.h>
#include <semaphore.h>
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dura_os_adapter.h"

static_assert(sizeof(pthread_mutex_t) <= sizeof(DURA_MUTEX_T), "mutex fits the caller's storage");
static_assert(sizeof(sem_t) <= sizeof(DURA_SEM_T), "semaphore fits the caller's storage");
static_assert(sizeof(pthread_t) <= sizeof(DURA_THREAD_T), "thread handle fits");

namespace {

pthread_mutex_t* AsMutex(DURA_MUTEX_T* m) { return reinterpret_cast<pthread_mutex_t*>(m->opaque); }

sem_t* AsSem(DURA_SEM_T* s) { return reinterpret_cast<sem_t*>(s->opaque); }

uint64_t SteadyMs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

uint64_t WallUs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
}

int32_t InitMutex(DURA_MUTEX_T* mutex, int type) {
    if (mutex == nullptr) {
        return EINVAL;
    }
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, type);
    const int rc = pthread_mutex_init(AsMutex(mutex), &attr);
    pthread_mutexattr_destroy(&attr);
    return rc;
}

}  // namespace

struct DURA_REL_TIMER {
    DURA_TimerCallback callback = nullptr;
    int32_t mode = DURA_TIMER_PERIODIC;
    std::string name;
    void* argument = nullptr;
    uint64_t periodMs = 0;
    uint64_t deadlineMs = 0;
    bool armed = false;
    bool running = false;
    bool freeAfterRun = false;
    std::thread::id runner;
};

namespace {

class TimerService {
public:
    DURA_REL_TIMER* Create(DURA_TimerCallback callback, int32_t mode, const char* name) {
        auto timer = std::make_unique<DURA_REL_TIMER>();
        timer->callback = callback;
        timer->mode = mode == DURA_TIMER_ONCE ? DURA_TIMER_ONCE : DURA_TIMER_PERIODIC;
        timer->name = name != nullptr ? name : "";
        std::lock_guard<std::mutex> guard(lock_);
        if (!thread_.joinable() && !stopped_) {
            thread_ = std::thread([this] { Loop(); });
        }
        DURA_REL_TIMER* handle = timer.get();
        timers_[handle] = std::move(timer);
        return handle;
    }

    int32_t Start(DURA_REL_TIMER* timer, uint32_t milliseconds, void* argument) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (!Known(timer)) {
                return -1;
            }
            // A period of 0 would spin the timer thread.
            timer->periodMs = milliseconds == 0 && timer->mode == DURA_TIMER_PERIODIC ? 1 : milliseconds;
            timer->deadlineMs = Now() + milliseconds;
            timer->argument = argument;
            timer->armed = true;
        }
        wake_.notify_all();
        return 0;
    }

    int32_t Stop(DURA_REL_TIMER* timer, bool wait) {
        std::unique_lock<std::mutex> guard(lock_);
        if (!Known(timer)) {
            return -1;
        }
        timer->armed = false;
        if (wait) {
            idle_.wait(guard, [&] { return !timer->running || timer->runner == std::this_thread::get_id(); });
        }
        return 0;
    }

    int32_t Free(DURA_REL_TIMER* timer) {
        std::unique_lock<std::mutex> guard(lock_);
        if (!Known(timer)) {
            return -1;
        }
        timer->armed = false;
        if (timer->running && timer->runner == std::this_thread::get_id()) {
            timer->freeAfterRun = true;  // freed from its own callback: released once it returns
            return 0;
        }
        idle_.wait(guard, [&] { return !timer->running; });
        timers_.erase(timer);
        return 0;
    }

    int32_t IsStarted(DURA_REL_TIMER* timer) {
        std::lock_guard<std::mutex> guard(lock_);
        return Known(timer) && timer->armed ? 1 : 0;
    }

    void SetClock(uint64_t (*nowMs)()) {
        clock_.store(nowMs);
        wake_.notify_all();
    }

    int32_t RunDue() {
        std::unique_lock<std::mutex> guard(lock_);
        return RunDueLocked(guard);
    }

    void StopThread() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    uint64_t Now() const {
        auto clock = clock_.load();
        return clock != nullptr ? clock() : SteadyMs();
    }

    bool Known(DURA_REL_TIMER* timer) const {
        auto it = timers_.find(timer);
        return it != timers_.end() && !timer->freeAfterRun;
    }

    // Runs each due callback once, without the lock held.
    int32_t RunDueLocked(std::unique_lock<std::mutex>& guard) {
        const uint64_t now = Now();
        std::vector<DURA_REL_TIMER*> due;
        for (const auto& entry : timers_) {
            DURA_REL_TIMER* t = entry.first;
            if (t->armed && !t->running && t->deadlineMs <= now) {
                due.push_back(t);
            }
        }
        int32_t ran = 0;
        for (DURA_REL_TIMER* t : due) {
            // Stopped or freed while an earlier callback ran.
            if (timers_.find(t) == timers_.end() || !t->armed || t->running) {
                continue;
            }
            if (t->mode == DURA_TIMER_ONCE) {
                t->armed = false;
            } else {
                t->deadlineMs += t->periodMs;
                if (t->deadlineMs <= now) {
                    t->deadlineMs = now + t->periodMs;  // fell behind: skip the missed periods
                }
            }
            DURA_TimerCallback callback = t->callback;
            void* argument = t->argument;
            t->running = true;
            t->runner = std::this_thread::get_id();
            guard.unlock();
            if (callback != nullptr) {
                try {
                    callback(argument);
                } catch (...) {
                    // A callback's failure stays with it.
                }
            }
            guard.lock();
            t->running = false;
            t->runner = std::thread::id();
            if (t->freeAfterRun) {
                timers_.erase(t);
            }
            ++ran;
            idle_.notify_all();
        }
        return ran;
    }

    void Loop() {
        std::unique_lock<std::mutex> guard(lock_);
        while (!stopped_) {
            if (clock_.load() != nullptr) {
                wake_.wait_for(guard, std::chrono::seconds(1));  // a replaced clock is driven by its owner
                continue;
            }
            const uint64_t now = SteadyMs();
            uint64_t waitMs = 60000;
            for (const auto& entry : timers_) {
                const DURA_REL_TIMER* t = entry.first;
                if (t->armed && !t->running) {
                    const uint64_t left = t->deadlineMs > now ? t->deadlineMs - now : 0;
                    waitMs = left < waitMs ? left : waitMs;
                }
            }
            if (waitMs > 0) {
                wake_.wait_for(guard, std::chrono::milliseconds(waitMs));
                continue;
            }
            RunDueLocked(guard);
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::atomic<uint64_t (*)()> clock_{nullptr};
    std::map<DURA_REL_TIMER*, std::unique_ptr<DURA_REL_TIMER>> timers_;
    std::thread thread_;
    bool stopped_ = false;
};

// The service outlives every other static object, so late calls from other libraries' exit code
// stay safe; only its thread is stopped (and joined) at exit.
TimerService& Timers() {
    static TimerService* service = new TimerService();
    return *service;
}

struct TimerThreadStopper {
    ~TimerThreadStopper() { Timers().StopThread(); }
} g_timerThreadStopper;

std::atomic<uint64_t> g_lastWallMs{0};

}  // namespace

/* ---- clocks ------------------------------------------------------------------------------ */

DURA_EXPORT uint64_t DURA_GetSystemTime(void) {
    const uint64_t now = WallUs() / 1000u;
    uint64_t last = g_lastWallMs.load();
    while (now > last && !g_lastWallMs.compare_exchange_weak(last, now)) {
    }
    return now > last ? now : last;
}

DURA_EXPORT uint64_t DURA_GetSysTimeUs(void) { return WallUs(); }

DURA_EXPORT int64_t DURA_GetSysTimeSec(void) { return static_cast<int64_t>(::time(nullptr)); }

DURA_EXPORT void DURA_SleepMs(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DURA_EXPORT void DURA_Sleep(uint32_t milliseconds) { DURA_SleepMs(milliseconds); }

DURA_EXPORT uint32_t DURA_Random(void) {
    uint32_t value = 0;
    while (::getrandom(&value, sizeof(value), 0) != static_cast<ssize_t>(sizeof(value))) {
        if (errno != EINTR) {
            break;
        }
    }
    return value;
}

/* ---- threads ----------------------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_PthreadCreate(DURA_THREAD_T* handle, const void* /*attributes*/, DURA_ThreadEntry entry,
                                       void* argument) {
    if (handle == nullptr || entry == nullptr) {
        return EINVAL;
    }
    pthread_t thread{};
    const int rc = pthread_create(&thread, nullptr, entry, argument);
    if (rc == 0) {
        *handle = static_cast<DURA_THREAD_T>(thread);
    }
    return rc;
}

DURA_EXPORT int32_t DURA_PthreadJoin(DURA_THREAD_T handle) {
    if (handle == 0) {
        return EINVAL;
    }
    return pthread_join(static_cast<pthread_t>(handle), nullptr);
}

DURA_EXPORT int32_t DURA_PthreadSetName(const char* name) {
    if (name == nullptr) {
        return EINVAL;
    }
    char cut[16] = {};
    std::strncpy(cut, name, sizeof(cut) - 1);
    return pthread_setname_np(pthread_self(), cut);
}

/* ---- mutexes and semaphores -------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_MutexInit(DURA_MUTEX_T* mutex, const void* /*attributes*/) {
    return InitMutex(mutex, PTHREAD_MUTEX_DEFAULT);
}

DURA_EXPORT int32_t DURA_MutexInitRecursive(DURA_MUTEX_T* mutex, const void* /*attributes*/) {
    return InitMutex(mutex, PTHREAD_MUTEX_RECURSIVE);
}

DURA_EXPORT int32_t DURA_MutexLock(DURA_MUTEX_T* mutex) {
    return mutex == nullptr ? EINVAL : pthread_mutex_lock(AsMutex(mutex));
}

DURA_EXPORT int32_t DURA_MutexUnLock(DURA_MUTEX_T* mutex) {
    return mutex == nullptr ? EINVAL : pthread_mutex_unlock(AsMutex(mutex));
}

DURA_EXPORT int32_t DURA_MutexDestroy(DURA_MUTEX_T* mutex) {
    return mutex == nullptr ? EINVAL : pthread_mutex_destroy(AsMutex(mutex));
}

DURA_EXPORT int32_t DURA_SemInit(DURA_SEM_T* semaphore, int32_t shared, uint32_t value) {
    if (semaphore == nullptr) {
        return -1;
    }
    return ::sem_init(AsSem(semaphore), shared, value);
}

DURA_EXPORT int32_t DURA_SemPost(DURA_SEM_T* semaphore) {
    return semaphore == nullptr ? -1 : ::sem_post(AsSem(semaphore));
}

DURA_EXPORT int32_t DURA_SemWait(DURA_SEM_T* semaphore) {
    if (semaphore == nullptr) {
        return -1;
    }
    int rc = 0;
    while ((rc = ::sem_wait(AsSem(semaphore))) != 0 && errno == EINTR) {
    }
    return rc;
}

DURA_EXPORT int32_t DURA_SemWaitTimeOut(DURA_SEM_T* semaphore, uint32_t milliseconds) {
    if (semaphore == nullptr) {
        return -1;
    }
    struct timespec until {};
    ::clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += milliseconds / 1000;
    until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    int rc = 0;
    while ((rc = ::sem_clockwait(AsSem(semaphore), CLOCK_MONOTONIC, &until)) != 0 && errno == EINTR) {
    }
    return rc;
}

DURA_EXPORT int32_t DURA_SemDestroy(DURA_SEM_T* semaphore) {
    return semaphore == nullptr ? -1 : ::sem_destroy(AsSem(semaphore));
}

/* ---- relative timers --------------------------------------------------------------------- */

DURA_EXPORT DURA_REL_TIMER* DURA_CreateRelTimerM(DURA_TimerCallback callback, int32_t mode, const char* name) {
    if (callback == nullptr) {
        return nullptr;
    }
    try {
        return Timers().Create(callback, mode, name);
    } catch (...) {
        return nullptr;
    }
}

DURA_EXPORT int32_t DURA_StartRelTimer(DURA_REL_TIMER* timer, uint32_t milliseconds, void* argument) {
    return Timers().Start(timer, milliseconds, argument);
}

DURA_EXPORT int32_t DURA_StopRelTimer(DURA_REL_TIMER* timer) { return Timers().Stop(timer, false); }

DURA_EXPORT int32_t DURA_StopRelTimer_Safe(DURA_REL_TIMER* timer) { return Timers().Stop(timer, true); }

DURA_EXPORT int32_t DURA_FreeRelTimer(DURA_REL_TIMER* timer) { return Timers().Free(timer); }

DURA_EXPORT int32_t DURA_IsRelTimerStarted(DURA_REL_TIMER* timer) { return Timers().IsStarted(timer); }

DURA_EXPORT void DURA_TimerSetTestClock(uint64_t (*nowMs)(void)) { Timers().SetClock(nowMs); }

DURA_EXPORT int32_t DURA_TimerRunDue(void) {
    try {
        return Timers().RunDue();
    } catch (...) {
        return 0;
    }
}
