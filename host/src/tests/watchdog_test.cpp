#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "HostDoubles.h"
#include "KIVLite.h"

namespace {

std::atomic<int> g_endedWith{-1};

// Ending the process is replaced by parking the thread that asked for it.
[[noreturn]] void ParkInsteadOfEnding(int code) {
    g_endedWith.store(code);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

class Watchdog : public ::testing::Test {
protected:
    void SetUp() override {
        kivlite::ExitRequested.store(false);
        g_endedWith.store(-1);
        host::Ports ports = host::CurrentPorts();
        ports.endProcess = &ParkInsteadOfEnding;
        host::InstallPorts(ports);
    }
    void TearDown() override {
        // The exit command's guard thread must have parked before the ports go away.
        for (int i = 0; i < 2000 && g_endedWith.load() == -1; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kivlite::ExitRequested.store(false);
    }
    // Checks run every 5000 ms, so the n-th check happens at n * 5000 ms.
    uint64_t BrokeAtMs() const { return static_cast<uint64_t>(h_.channel.peerAliveChecks()) * 5000u; }
    kivtest::HostHarness h_;
};

TEST_F(Watchdog, EndsAboutFifteenSecondsAfterThePeerWindowVanishes) {
    // Seen at the check of 55 s, gone before the check of 60 s.
    h_.channel.SetPeerAlive(true);
    h_.sleep.SetHook([&](uint64_t now) { h_.channel.SetPeerAlive(now < 60000); });
    kivlite::HeartThread();
    EXPECT_EQ(BrokeAtMs() - 55000, 15000u);
    EXPECT_TRUE(kivlite::ExitRequested.load());
    EXPECT_NE(h_.log.AllText().find("heart break"), std::string::npos);
    EXPECT_EQ(h_.ui.journal.Count("LeaveConference"), 1u);
    EXPECT_EQ(h_.ui.journal.Count("Logout"), 1u);
}

TEST_F(Watchdog, AWindowThatComesBackResetsTheCount) {
    h_.channel.SetPeerAlive(false);
    h_.sleep.SetHook([&](uint64_t now) {
        // Missing at 5 s and 10 s, back at 15 s, gone for good from 20 s on.
        h_.channel.SetPeerAlive(now == 15000);
    });
    kivlite::HeartThread();
    EXPECT_EQ(BrokeAtMs(), 30000u);
}

TEST_F(Watchdog, WithoutAChannelItEndsAfterThreeChecks) {
    kivlite::HeartThread();
    EXPECT_EQ(BrokeAtMs(), 15000u);
}

TEST_F(Watchdog, ExitGuardClosesTheLogThenEnds) {
    kivlite::HeartThread();
    for (int i = 0; i < 2000 && g_endedWith.load() == -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(g_endedWith.load(), 0);
    EXPECT_GE(h_.log.closeCount(), 1);
}

TEST(WakeUp, OnlyAResumeSwitchesToForeground) {
    kivtest::HostHarness h;
    for (uint32_t event : {4u, 7u, 10u, 18u, 32787u}) kivlite::OnPowerBroadcast(event);
    EXPECT_EQ(h.ui.journal.Count("SwitchToForeground"), 1u);
    h.ui.journal.SetResult("SwitchToForeground", 1);
    kivlite::WakeUp();
    EXPECT_NE(h.log.AllText().find("WakeUp failed, ret=1 "), std::string::npos);
}

}  // namespace

#include "WakeUpWindow.h"

namespace {

TEST(WakeUpWindowTest, AResumeBroadcastReachesTheUILibraryOnce) {
    kivtest::HostHarness h;
    std::thread thread(&kivlite::WakeUpDialogThread);
    HWND window = nullptr;
    for (int i = 0; i < 2000 && (window = kivlite::WakeUpWindow()) == nullptr; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    PostMessageA(window, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    PostMessageA(window, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    PostMessageA(window, WM_QUIT, 0, 0);
    thread.join();
    EXPECT_EQ(h.ui.journal.Count("SwitchToForeground"), 1u);
    EXPECT_EQ(kivlite::WakeUpWindow(), nullptr);
}

}  // namespace

#include "bind/Win32Sleep.h"

namespace {

bool LogHas(const kivtest::RecordingLog& log, const std::string& text) {
    return log.AllText().find(text) != std::string::npos;
}

// The same watchdog sleeping on the win32 layer's clock, moved by a virtual clock.
TEST_F(Watchdog, RunsOnTheLayersVirtualClock) {
    win32::VirtualClock clock;
    win32::SetClock(&clock);
    kivlite::Win32Sleep layerSleep;
    host::Ports ports = host::CurrentPorts();
    ports.sleep = &layerSleep;
    host::InstallPorts(ports);
    h_.channel.SetPeerAlive(false);

    std::thread heart(&kivlite::HeartThread);
    for (int check = 1; check <= 3; ++check) {
        ASSERT_TRUE(win32::WaitForBlockedWaiters(1));
        EXPECT_FALSE(LogHas(h_.log, "heart break")) << check;
        clock.AdvanceMs(5000);
    }
    // The exit command's own waits (1000 ms, and the 5000 ms guard) run on the same clock.
    for (int i = 0; i < 4000 && g_endedWith.load() == -1; ++i) {
        if (win32::BlockedWaiterCount() > 0) clock.AdvanceMs(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    heart.join();
    EXPECT_TRUE(LogHas(h_.log, "heart break"));
    EXPECT_EQ(h_.channel.peerAliveChecks(), 3);
    EXPECT_EQ(g_endedWith.load(), 0);
    win32::SetClock(nullptr);
}

}  // namespace
