#pragma once
// The pump thread of the channel and the kit's thread wrapper.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "MessageTask.h"

// Unnamed manual-reset event.
class MC_Event {
public:
    void Set();
    void Reset();
    // Waits on the layer's clock; false when `timeoutMs` passed first.
    bool Wait(uint32_t timeoutMs);

private:
    std::mutex mu_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

class MC_Thread {
public:
    MC_Thread() = default;
    virtual ~MC_Thread();
    MC_Thread(const MC_Thread&) = delete;
    MC_Thread& operator=(const MC_Thread&) = delete;

    bool Start();
    // Sets the stop flag and waits for the body to end. Never kills the thread: false when
    // it did not end in time (it keeps running and the object must stay alive) or when
    // called from the thread itself with an infinite time-out.
    bool Stop(uint32_t timeoutMs);
    bool Running() const { return thread_.joinable(); }

protected:
    virtual void Run() = 0;
    bool StopRequested() const { return stop_.load(); }

private:
    MC_Event done_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::thread::id id_;
};

class CWindowChannel : public MC_Thread {
public:
    static constexpr uint32_t kTickMs = 20;
    static constexpr int kFinalPasses = 15;

    explicit CWindowChannel(std::shared_ptr<IProcessMessage> task) : task_(std::move(task)) {}
    ~CWindowChannel() override;

protected:
    void Run() override;

private:
    std::shared_ptr<IProcessMessage> task_;
};
