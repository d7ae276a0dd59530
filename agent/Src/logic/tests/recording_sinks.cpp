#include "recording_sinks.h"

#include <utility>

void CallLog::Add(SinkCall c) {
    std::lock_guard lk(mu_);
    calls_.push_back(std::move(c));
    cv_.notify_all();
}

std::vector<SinkCall> CallLog::Take() {
    std::lock_guard lk(mu_);
    return std::exchange(calls_, {});
}

std::vector<SinkCall> CallLog::Snapshot() {
    std::lock_guard lk(mu_);
    return calls_;
}

void CallLog::Clear() {
    std::lock_guard lk(mu_);
    calls_.clear();
}

bool CallLog::WaitFor(const std::string& op, SinkCall* out, int seconds, const std::function<void()>& tick) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::unique_lock lk(mu_);
    for (;;) {
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->op == op) {
                if (out) *out = *it;
                calls_.erase(it);
                return true;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (tick) {
            lk.unlock();
            tick();
            lk.lock();
            cv_.wait_for(lk, std::chrono::milliseconds(1));
        } else {
            cv_.wait_for(lk, std::chrono::milliseconds(20));
        }
    }
}

void RecordingCallback::Rec(const char* op, int code, const char* msg, std::string extra) {
    SinkCall c{op, code, msg ? msg : "<null>", std::move(extra)};
    if (onCall) onCall(c);
    log.Add(std::move(c));
}
