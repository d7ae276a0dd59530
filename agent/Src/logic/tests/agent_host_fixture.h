#pragma once
// A fixture that runs the agent against the test host: a folder holding the link to the host,
// the init record, the virtual clock and helpers that move it. Every test leaves the agent as
// it found it: channel stopped, host ended, reserved sinks removed, not initialised.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "AgentState.h"
#include "CallbackManager.h"
#include "Message.h"
#include "NotifyManager.h"
#include "Util.h"
#include "recording_sinks.h"
#include "support/virtual_clock_scope.h"

namespace kivsdkagent {
unsigned RememberedHostPid();
}  // namespace kivsdkagent

namespace agenttest {

template <size_t N>
void Put(char (&dst)[N], const std::string& s) {
    std::memset(dst, 0, N);
    std::memcpy(dst, s.data(), std::min(s.size(), N - 1));
}

inline Json::Value Parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

// True once the process is gone and reaped (waits up to 5 s).
inline bool ProcessEnds(unsigned pid) {
    for (int i = 0; i < 500; ++i) {
        if (kill(static_cast<pid_t>(pid), 0) != 0) return true;
        usleep(10000);
    }
    return false;
}

// The agent keeps the sinks' addresses (the main ones cannot be removed), so they live as
// long as the process.
inline RecordingNotify& ProcessNotify() {
    static RecordingNotify notify;
    return notify;
}

class AgentHostTest : public ::testing::Test {
protected:
    AgentHostTest(RecordingCallback& cb, const char* folder) : cb_(cb), notify_(ProcessNotify()), folder_(folder) {}

    void SetUp() override {
        logWasOpen_ = Util::IsLogOpen();
        logLevel_ = AgentState::GetInstance().GetLogLevel();
        dir_ = std::filesystem::temp_directory_path() / (folder_ + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "KivSdk");
        std::error_code ec;
        std::filesystem::create_symlink(KIV_AGENT_TEST_HOST, dir_ / "KivSdk" / "KivSdk", ec);
        info_ = KivInitInfo{};
        info_.notify = &notify_;
        info_.callback = &cb_;
        Put(info_.exePath, dir_.string() + "/");
        Put(info_.logPath, (dir_ / "log").string());
        Put(info_.appId, "app-under-test");
        info_.logLevel = 2;
        cb_.onCall = nullptr;
        cb_.log.Clear();
        notify_.log.Clear();
    }

    void TearDown() override {
        const unsigned host = kivsdkagent::RememberedHostPid();
        WithMovingClock([this] {
            CMessage::JoinDeferredStop();
            if (started_) Exit();
            CMessage::stopProxy();
            return 0;
        });
        started_ = false;
        // Exit asks the host to end; the next test must not meet its window.
        if (host != 0) {
            EXPECT_TRUE(ProcessEnds(host)) << "host " << host << " still runs";
        }
        CallbackManager::SetCallbackReserved(nullptr);
        NotifyManager::SetNotifyReserved(nullptr);
        CallbackManager::Setup(&cb_);  // the built-in handlers again
        AgentState::GetInstance().SetInited(false);
        AgentState::GetInstance().SetLogLevel(logLevel_);
        SetEnableRtc(false);
        cb_.onCall = nullptr;
        cb_.log.Clear();
        notify_.log.Clear();
        if (!logWasOpen_) Util::CloseLog();  // the log folder goes with the test's folder
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Stopping the channel waits for the pump's last passes, which sleep on the virtual
    // clock: Exit and a repeated Init run while another thread moves it.
    int WithMovingClock(const std::function<int()>& fn) {
        std::atomic<bool> done{false};
        std::thread mover([&] {
            while (!done) {
                vc_.clock().AdvanceMs(20);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        const int ret = fn();
        done = true;
        mover.join();
        return ret;
    }

    // Moves the virtual clock so that the pump ticks while a test waits in real time.
    // Small steps keep virtual time from running far ahead of a slow host start.
    std::function<void()> Tick(uint64_t ms = 5) {
        return [this, ms] { vc_.clock().AdvanceMs(ms); };
    }

    // Init against the test host, up to its successful answer (returned in `reply`).
    void StartHost(SinkCall* reply) {
        ASSERT_EQ(WithMovingClock([this] { return Init(&info_); }), 0);
        started_ = true;
        ASSERT_TRUE(cb_.log.WaitFor("OnInitResult", reply, 60, Tick()));
        ASSERT_EQ(reply->code, 0) << reply->msg;
        ASSERT_TRUE(AgentState::GetInstance().IsInited());
    }

    VirtualClockScope vc_;
    RecordingCallback& cb_;
    RecordingNotify& notify_;
    KivInitInfo info_{};
    std::filesystem::path dir_;
    bool started_ = false;

private:
    std::string folder_;
    bool logWasOpen_ = false;
    int logLevel_ = 0;
};

}  // namespace agenttest
