// The C front: start, stop, refusals, the disconnect rule on the virtual clock, and texts
// travelling between two processes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "channel_support.h"
#include "support/peer_process.h"
#include "support/virtual_clock_scope.h"

namespace {

// Runs `fn` while another thread keeps the virtual clock moving, so that the pump's
// sleeps and final passes end.
template <class Fn>
auto WhileClockRuns(win32::VirtualClock& clock, Fn fn) {
    std::atomic<bool> done{false};
    std::thread mover([&] {
        while (!done) {
            clock.AdvanceMs(20);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    auto r = fn();
    done = true;
    mover.join();
    return r;
}

// Moves the clock on by a little more than a tick at a time until the pump has ticked once
// more. The pump may compute its next wake-up before or after a move; moving again covers both.
bool AdvanceUntilTick(win32::VirtualClock& clock) {
    auto& e = Events();
    size_t seen;
    {
        std::lock_guard lk(e.mu);
        seen = e.ticks;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        clock.AdvanceMs(21);
        std::unique_lock lk(e.mu);
        if (e.cv.wait_for(lk, std::chrono::milliseconds(5), [&] { return e.ticks != seen; })) return true;
    }
    return false;
}

TEST(ChannelFront, RefusalsBeforeStartAndForBadArguments) {
    Events().Clear();
    EXPECT_EQ(uisdk_protocol_start(nullptr, LogCallback, "1"), -1);
    EXPECT_EQ(uisdk_protocol_start(RecvCallback, nullptr, "1"), -1);
    EXPECT_EQ(uisdk_protocol_send("x"), -1);
    EXPECT_EQ(uisdk_protocol_send_direct("x"), -1);
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
    EXPECT_EQ(uisdk_protocol_stop(), 0);

    const std::string suffix = HostSuffix();
    ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, suffix.c_str()), 0);
    EXPECT_EQ(uisdk_protocol_send(""), -1);
    EXPECT_EQ(uisdk_protocol_send(nullptr), -1);
    EXPECT_EQ(uisdk_protocol_send_direct(""), -1);
    EXPECT_TRUE(Events().HasLog("uisdk_protocol_send failed, data is nullptr or empty"));
    EXPECT_TRUE(Events().HasLog("uisdk_protocol_send_direct failed, data is nullptr or empty"));
    EXPECT_EQ(uisdk_protocol_send("queued while the peer is away"), 0);
    ASSERT_TRUE(WaitForOwnWindow());
    EXPECT_EQ(uisdk_protocol_send_direct("no peer"), -1);
    EXPECT_TRUE(Events().HasLog("CMessageTask::SendCmdData failed, receive window is not exist"));
    EXPECT_EQ(uisdk_protocol_stop(), 0);
    EXPECT_EQ(uisdk_protocol_send("x"), -1);
    EXPECT_TRUE(Events().HasLog("uisdk_protocol_send failed, g_messageTask or g_channelWnd is nullptr"));
}

TEST(ChannelFront, SecondStartKeepsTheFirstEndpointAndStopJoins) {
    Events().Clear();
    const std::string first = HostSuffix();
    const std::string second = HostSuffix();
    ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, first.c_str()), 0);
    EXPECT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, second.c_str()), 0);
    ASSERT_TRUE(WaitForWindow(OwnName(first), true));
    EXPECT_EQ(FindWindowA(OwnName(second).c_str(), nullptr), nullptr);
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
    {
        FakePeer peer(PeerName(first));
        EXPECT_EQ(uisdk_protocol_peer_alive(), 1);
    }
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
    EXPECT_EQ(uisdk_protocol_stop(), 0);
    // Both threads have ended by the time stop returns.
    EXPECT_EQ(FindWindowA(OwnName(first).c_str(), nullptr), nullptr);
    EXPECT_TRUE(Events().HasLog("CMessageTask::MsgThreadProc end"));
    EXPECT_TRUE(Events().HasLog("CWindowChannel Thread stop, end last msg end"));
    EXPECT_TRUE(Events().HasLog("uisdk_protocol_stop CloseChannel ret=0"));
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
    // A new start after stop makes a new endpoint.
    ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, second.c_str()), 0);
    EXPECT_TRUE(WaitForWindow(OwnName(second), true));
    EXPECT_EQ(uisdk_protocol_stop(), 0);
}

TEST(ChannelFront, DisconnectIsReportedEveryTwoHundredMissedTicks) {
    Events().Clear();
    VirtualClockScope vc;
    const std::string suffix = HostSuffix();
    ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, suffix.c_str()), 0);
    ASSERT_TRUE(WaitForOwnWindow());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto& e = Events();
    for (;;) {
        {
            std::unique_lock lk(e.mu);
            if (e.disconnectTicks.size() >= 2 || std::chrono::steady_clock::now() > deadline) break;
        }
        AdvanceUntilTick(vc.clock());
    }
    EXPECT_EQ(WhileClockRuns(vc.clock(), [] { return uisdk_protocol_stop(); }), 0);
    std::lock_guard lk(e.mu);
    ASSERT_EQ(e.disconnectTicks.size(), 2u);
    // The first ticks may run before the own window exists; those do not count.
    EXPECT_GE(e.disconnectTicks[0], 200u);
    EXPECT_LE(e.disconnectTicks[0], 203u);
    EXPECT_EQ(e.disconnectTicks[1] - e.disconnectTicks[0], 200u);
    for (auto& t : e.texts) EXPECT_EQ(t, "KIV_NOTIFY_ID_SDK_DISCONNECTED");
}

TEST(ChannelFront, StopThatTimesOutLeavesTheChannelAlive) {
    Events().Clear();
    VirtualClockScope vc;
    const std::string suffix = HostSuffix();
    ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, suffix.c_str()), 0);
    auto& e = Events();
    {
        // Hold the pump inside its receive callback.
        std::lock_guard lk(e.mu);
        e.blockEmpty = true;
    }
    ASSERT_TRUE(AdvanceUntilTick(vc.clock()));
    auto stop = std::async(std::launch::async, [] { return uisdk_protocol_stop(); });
    // Move time on until the stop gives up (5000 ms on this clock).
    while (stop.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) vc.clock().AdvanceMs(100);
    EXPECT_EQ(stop.get(), -1);
    EXPECT_TRUE(e.HasLog("uisdk_protocol_stop CloseChannel ret=-1"));
    EXPECT_EQ(uisdk_protocol_send("still queued"), 0);  // nothing was freed
    {
        std::lock_guard lk(e.mu);
        e.blockEmpty = false;
        e.cv.notify_all();
    }
    EXPECT_EQ(WhileClockRuns(vc.clock(), [] { return uisdk_protocol_stop(); }), 0);
    EXPECT_EQ(uisdk_protocol_send("x"), -1);
}

// ---- two processes ----

struct Texts {
    const char* name;
    std::string text;
};

std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(' ' + 1 + (i * 31) % 94);
    return s;
}

std::string EndingInMarkerAtCuts(size_t n) {
    std::string s = Pattern(n);
    for (size_t cut = 1011; cut + 10 <= n; cut += 1011) s.replace(cut - 10, 10, "%end_flag%");
    s.replace(n - 10, 10, "%end_flag%");
    return s;
}

// This process as the host, a peer program as the agent.
class AgentProgram : public ::testing::Test {
protected:
    void TearDown() override {
        agent_.Kill();
        agent_.Wait();
        EXPECT_EQ(uisdk_protocol_stop(), 0);
    }

    // Starts the agent expecting `hostPid`, then our end; false when either fails.
    bool StartBoth(const std::string& hostPid, const std::vector<std::string>& flags = {}) {
        Events().Clear();
        std::vector<std::string> args{hostPid};
        args.insert(args.end(), flags.begin(), flags.end());
        if (!agent_.Start("uisdk_protocol_peer", args)) return false;
        const std::string ready = "READY " + std::to_string(agent_.pid());
        std::string line;
        do {
            line = agent_.ReadLine();
        } while (!line.empty() && line != ready);
        if (line.empty()) return false;
        suffix_ = std::to_string(agent_.pid());
        uisdk_protocol_set_peer_pid(static_cast<unsigned>(agent_.pid()));
        if (uisdk_protocol_start(RecvCallback, LogCallback, suffix_.c_str()) != 0) return false;
        // Both windows come up on their own threads.
        if (!WaitForOwnWindow()) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!uisdk_protocol_peer_alive()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    PeerProcess agent_;
    std::string suffix_;
};

class TwoProcesses : public AgentProgram, public ::testing::WithParamInterface<Texts> {};

TEST_P(TwoProcesses, TextsComeBackUnchanged) {
    ASSERT_TRUE(StartBoth(std::to_string(::getpid())));
    PeerProcess& agent = agent_;
    const std::string& suffix = suffix_;
    const std::string& text = GetParam().text;
    ASSERT_EQ(uisdk_protocol_send(text.c_str()), 0);
    ASSERT_TRUE(WaitForOwnWindow());
    ASSERT_EQ(uisdk_protocol_send_direct(text.c_str()), 0);
    ASSERT_TRUE(Events().WaitForTexts(2, 30));
    {
        std::lock_guard lk(Events().mu);
        ASSERT_EQ(Events().texts.size(), 2u);
        EXPECT_TRUE(Events().texts[0] == text) << "first echo differs, length " << Events().texts[0].size();
        EXPECT_TRUE(Events().texts[1] == text) << "second echo differs, length " << Events().texts[1].size();
    }
    ASSERT_EQ(uisdk_protocol_send_direct("QUIT"), 0);
    EXPECT_EQ(agent.Wait(), 0);
    EXPECT_TRUE(WaitForWindow(PeerName(suffix), false));
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoProcesses,
                         ::testing::Values(Texts{"one_byte", "x"}, Texts{"longest_whole", Pattern(1023)},
                                           Texts{"shortest_split", Pattern(1024)},
                                           Texts{"exact_pieces", Pattern(1011 * 4)},
                                           Texts{"markers_at_cuts", EndingInMarkerAtCuts(1011 * 4 + 10)},
                                           Texts{"one_mebibyte", Pattern(1 << 20)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentProgram, AnAgentExpectingAnotherHostDropsOurTexts) {
    ASSERT_TRUE(StartBoth("1", {"verbose"}));  // the agent expects pid 1, not us
    ASSERT_TRUE(WaitForOwnWindow());
    // The transfer itself succeeds; the agent's window drops it and says so once.
    ASSERT_EQ(uisdk_protocol_send_direct("hello"), 0);
    const std::string expected = "LOG CMessageTask::WndProc drop data from pid " + std::to_string(::getpid());
    bool dropped = false;
    while (!dropped) {
        const std::string line = agent_.ReadLine();
        if (line.empty()) break;
        dropped = line == expected;
    }
    EXPECT_TRUE(dropped);
    std::lock_guard lk(Events().mu);
    EXPECT_TRUE(Events().texts.empty());
}

TEST_F(AgentProgram, AnAgentLeavingWithoutStopExitsCleanly) {
    ASSERT_TRUE(StartBoth(std::to_string(::getpid()), {"nostop"}));
    ASSERT_EQ(uisdk_protocol_send_direct("QUIT"), 0);
    EXPECT_EQ(agent_.Wait(), 0);
    EXPECT_EQ(uisdk_protocol_peer_alive(), 0);
    EXPECT_EQ(uisdk_protocol_send_direct("anyone?"), -1);
}

}  // namespace
