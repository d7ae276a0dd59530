#include "WindowChannel.h"

void MC_Event::Set() {
    std::lock_guard lk(mu_);
    signalled_ = true;
    cv_.notify_all();
}

void MC_Event::Reset() {
    std::lock_guard lk(mu_);
    signalled_ = false;
}

bool MC_Event::Wait(uint32_t timeoutMs) {
    std::unique_lock lk(mu_);
    return win32::WaitUntil(lk, cv_, win32::DeadlineAfter(timeoutMs), [this] { return signalled_; });
}

MC_Thread::~MC_Thread() {
    // A body that never ended keeps running; waiting for it here is the only safe choice.
    if (thread_.joinable()) thread_.join();
}

bool MC_Thread::Start() {
    if (thread_.joinable()) {
        if (!done_.Wait(0)) return false;  // still running
        thread_.join();
    }
    stop_ = false;
    done_.Reset();
    thread_ = std::thread([this] {
        try {
            Run();
        } catch (...) {
            // Nothing may leave a thread entry.
        }
        done_.Set();
    });
    id_ = thread_.get_id();
    return true;
}

bool MC_Thread::Stop(uint32_t timeoutMs) {
    stop_ = true;
    if (!thread_.joinable()) return true;
    if (std::this_thread::get_id() == id_) return false;  // a thread cannot wait for itself
    if (!done_.Wait(timeoutMs)) return false;
    thread_.join();
    return true;
}

CWindowChannel::~CWindowChannel() { Stop(INFINITE); }

void CWindowChannel::Run() {
    int32_t lastTick = 0;
    while (!StopRequested()) {
        const int32_t now = ChannelClockMs();
        if (static_cast<uint32_t>(now) - static_cast<uint32_t>(lastTick) > kTickMs) {
            task_->DispatchReceivedMessage();
            task_->SendPendingMessage();
            lastTick = now;
        }
        Sleep(kTickMs);
    }
    task_->LogPrintf("CWindowChannel Thread stop, start send last msg");
    for (int i = 0; i < kFinalPasses; ++i) {
        task_->SendPendingMessage();
        task_->DispatchReceivedMessage();
        Sleep(kTickMs);
    }
    task_->LogPrintf("CWindowChannel Thread stop, end last msg end");
    task_->OnChannelStop();
}
