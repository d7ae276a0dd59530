#pragma once
// What the channel under test hands to its callbacks, and a stand-in for the other end's
// window inside this process.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "uisdk_protocol.h"
#include "windows.h"

struct ChannelEvents {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::string> texts;  // non-empty texts, the disconnect literal included
    size_t ticks = 0;                // calls with an empty text
    std::vector<size_t> disconnectTicks;
    std::vector<std::string> logs;
    bool blockEmpty = false;  // hold the pump inside its next empty-text call

    void Clear();
    bool WaitForTexts(size_t n, int seconds = 10);
    bool HasLog(const std::string& needle);
};

ChannelEvents& Events();
void RecvCallback(const char* data);
void LogCallback(const char* line);

// Host-role suffix that names no real process: the channel then expects the pid set by the test.
std::string HostSuffix();
std::string OwnName(const std::string& suffix);   // host role
std::string PeerName(const std::string& suffix);  // host role
bool WaitForWindow(const std::string& name, bool present, int seconds = 10);
// Until the channel reports its own window created and ready to send.
bool WaitForOwnWindow(int seconds = 10);

// One received transfer of the stand-in peer window.
struct Transfer {
    ULONG_PTR dwData;
    DWORD cbData;
    std::string bytes;
};

// A window named like the agent's, pumped on its own thread; records what reaches it and can
// send to the channel's own window.
class FakePeer {
public:
    explicit FakePeer(const std::string& name);
    ~FakePeer();
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    std::vector<Transfer> Take();
    // WM_COPYDATA to `to` from this window's thread; true when delivered.
    bool SendTo(HWND to, ULONG_PTR dwData, const std::string& bytesWithZero);
    HWND hwnd() const { return hwnd_; }

private:
    std::thread thread_;
    DWORD tid_ = 0;
    HWND hwnd_ = nullptr;
};
