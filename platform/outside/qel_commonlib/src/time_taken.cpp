// Timing probes and the block-task watchdog.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "qel_commonlib.h"

static_assert(sizeof(TimeTakenDotData) == 2328, "timing record size");
static_assert(offsetof(TimeTakenDotData, text) == 20 && offsetof(TimeTakenDotData, name) == 2068 &&
                  offsetof(TimeTakenDotData, reserved) == 2324,
              "timing record layout");

namespace {

uint64_t SteadyMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CopyText(char* target, size_t size, const char* text) {
    if (text == nullptr) {
        target[0] = '\0';
        return;
    }
    const size_t n = std::strlen(text);
    const size_t take = n < size - 1 ? n : size - 1;
    std::memcpy(target, text, take);
    target[take] = '\0';
}

struct Started {
    uint64_t startMs = 0;
    int32_t line = 0;
    std::string text;
};

struct BlockTask {
    bool armed = false;
    uint64_t deadlineMs = 0;
    uint64_t timeoutMs = 0;
    uint32_t expiries = 0;
};

using MeasureKey = std::tuple<int32_t, std::thread::id, std::string, std::string>;  // kind, thread, name, step
using TaskKey = std::pair<int32_t, std::string>;

class Probes {
public:
    ~Probes() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (watchdog_.joinable()) {
            watchdog_.join();
        }
    }

    uint64_t Now() const {
        auto clock = clock_.load();
        return clock != nullptr ? clock() : SteadyMs();
    }

    void SetClock(uint64_t (*nowMs)()) {
        clock_.store(nowMs);
        wake_.notify_all();
    }

    bool SetCallback(int32_t kind, TimeTakenDotDataCallback callback) {
        if (!ValidKind(kind)) {
            return false;
        }
        std::lock_guard<std::mutex> guard(lock_);
        callbacks_[kind] = callback;
        return true;
    }

    bool Start(int32_t kind, const char* name, const char* step, int32_t line, const char* text) {
        if (!ValidKind(kind) || name == nullptr) {
            return false;
        }
        Started s{Now(), line, text != nullptr ? text : ""};
        std::lock_guard<std::mutex> guard(lock_);
        started_[MeasureKey{kind, std::this_thread::get_id(), name, step != nullptr ? step : ""}] = std::move(s);
        return true;
    }

    bool Finish(int32_t kind, const char* name, const char* step) {
        if (!ValidKind(kind) || name == nullptr) {
            return false;
        }
        const uint64_t now = Now();
        TimeTakenDotData record{};
        TimeTakenDotDataCallback callback = nullptr;
        {
            std::lock_guard<std::mutex> guard(lock_);
            auto it = started_.find(MeasureKey{kind, std::this_thread::get_id(), name, step != nullptr ? step : ""});
            if (it == started_.end()) {
                return false;
            }
            const Started& s = it->second;
            record.kind = static_cast<uint32_t>(kind);
            record.line = static_cast<uint32_t>(s.line);
            const uint64_t elapsed = now >= s.startMs ? now - s.startMs : 0;
            record.elapsedMs = elapsed > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(elapsed);
            CopyText(record.text, sizeof(record.text), s.text.c_str());
            CopyText(record.name, sizeof(record.name), name);
            started_.erase(it);
            callback = callbacks_[kind];
        }
        Report(callback, record);
        return true;
    }

    bool Arm(int32_t kind, const char* name, uint64_t timeoutMs) {
        if (!ValidKind(kind) || name == nullptr) {
            return false;
        }
        const uint64_t now = Now();
        {
            std::lock_guard<std::mutex> guard(lock_);
            BlockTask& task = tasks_[TaskKey{kind, name}];
            task.armed = true;
            task.timeoutMs = timeoutMs;
            task.deadlineMs = now + timeoutMs;
            if (!watchdog_.joinable()) {
                watchdog_ = std::thread([this] { WatchdogLoop(); });
            }
        }
        wake_.notify_all();
        return true;
    }

    bool Disarm(int32_t kind, const char* name) {
        if (!ValidKind(kind) || name == nullptr) {
            return false;
        }
        std::lock_guard<std::mutex> guard(lock_);
        return tasks_.erase(TaskKey{kind, name}) > 0;
    }

    // Reports every armed task whose deadline has passed; each expiry is reported once.
    int32_t CheckTasks() {
        std::vector<std::pair<TimeTakenDotDataCallback, TimeTakenDotData>> due;
        const uint64_t now = Now();
        {
            std::lock_guard<std::mutex> guard(lock_);
            for (auto& [key, task] : tasks_) {
                if (!task.armed || now < task.deadlineMs) {
                    continue;
                }
                task.armed = false;
                ++task.expiries;
                TimeTakenDotData record{};
                record.blockedNotify = 1;
                record.blockedCount = task.expiries;
                record.kind = static_cast<uint32_t>(key.first);
                record.elapsedMs = task.timeoutMs > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(task.timeoutMs);
                CopyText(record.name, sizeof(record.name), key.second.c_str());
                due.emplace_back(callbacks_[key.first], record);
            }
        }
        for (const auto& [callback, record] : due) {
            Report(callback, record);
        }
        return static_cast<int32_t>(due.size());
    }

private:
    static bool ValidKind(int32_t kind) { return kind >= 0 && kind < QEL_TIME_TAKEN_KINDS; }

    static void Report(TimeTakenDotDataCallback callback, const TimeTakenDotData& record) {
        if (callback == nullptr) {
            return;
        }
        try {
            callback(&record);
        } catch (...) {
            // A report function's failure stays with it.
        }
    }

    void WatchdogLoop() {
        std::unique_lock<std::mutex> guard(lock_);
        while (!stop_) {
            uint64_t waitMs = 1000;
            if (clock_.load() == nullptr) {
                const uint64_t now = SteadyMs();
                for (const auto& entry : tasks_) {
                    const BlockTask& task = entry.second;
                    if (task.armed) {
                        const uint64_t left = task.deadlineMs > now ? task.deadlineMs - now : 0;
                        waitMs = left < waitMs ? left : waitMs;
                    }
                }
            }
            if (waitMs > 0) {
                wake_.wait_for(guard, std::chrono::milliseconds(waitMs));
            }
            if (stop_ || clock_.load() != nullptr) {
                continue;  // a replaced clock is driven by its owner
            }
            guard.unlock();
            CheckTasks();
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::atomic<uint64_t (*)()> clock_{nullptr};
    TimeTakenDotDataCallback callbacks_[QEL_TIME_TAKEN_KINDS] = {};
    std::map<MeasureKey, Started> started_;
    std::map<TaskKey, BlockTask> tasks_;
    std::thread watchdog_;
    bool stop_ = false;
};

Probes& TheProbes() {
    static Probes probes;
    return probes;
}

template <typename F>
int32_t Guarded(F&& body) {
    try {
        return body() ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace

QEL_COMMON_EXPORT int32_t TimeTakenSetDotDataCallback(int32_t kind, TimeTakenDotDataCallback callback) {
    return Guarded([&] { return TheProbes().SetCallback(kind, callback); });
}

QEL_COMMON_EXPORT int32_t TimeTakenStart(int32_t kind, const char* key, int32_t line, const char* text) {
    return Guarded([&] { return TheProbes().Start(kind, key, nullptr, line, text); });
}

QEL_COMMON_EXPORT int32_t TimeTakenStartEx(int32_t kind, const char* name, int32_t line, const char* text,
                                           uint32_t /*reserved1*/, uint32_t /*reserved2*/) {
    return Guarded([&] { return TheProbes().Start(kind, name, nullptr, line, text); });
}

QEL_COMMON_EXPORT int32_t TimeTakenFinish(int32_t kind, const char* key) {
    return Guarded([&] { return TheProbes().Finish(kind, key, nullptr); });
}

QEL_COMMON_EXPORT int32_t TimeTakenStartSub(int32_t kind, const char* name, const char* step) {
    return Guarded([&] { return step != nullptr && TheProbes().Start(kind, name, step, 0, step); });
}

QEL_COMMON_EXPORT int32_t TimeTakenFinishSub(int32_t kind, const char* name, const char* step) {
    return Guarded([&] { return step != nullptr && TheProbes().Finish(kind, name, step); });
}

QEL_COMMON_EXPORT int32_t AddBlockTask(int32_t kind, const char* name, uint64_t timeoutMs) {
    return Guarded([&] { return TheProbes().Arm(kind, name, timeoutMs); });
}

QEL_COMMON_EXPORT int32_t DeleteBlockTask(int32_t kind, const char* name) {
    return Guarded([&] { return TheProbes().Disarm(kind, name); });
}

QEL_COMMON_EXPORT void QEL_TimeTakenSetClock(uint64_t (*nowMs)(void)) { TheProbes().SetClock(nowMs); }

QEL_COMMON_EXPORT int32_t QEL_TimeTakenCheckBlockTasks(void) {
    try {
        return TheProbes().CheckTasks();
    } catch (...) {
        return 0;
    }
}
