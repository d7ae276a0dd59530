#pragma once
// Doubles of the host's other ports: a channel that records what the host sends, a log
// that records lines, a reversible token protector and a sleep that only counts
// virtual time.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "HostPorts.h"
#include "UiDouble.h"

namespace kivtest {

class RecordingChannel : public host::ChannelPort {
public:
    int Start(host::ChannelReceiveCallback onReceive, host::ChannelLogCallback onLog, const char* suffix) override;
    int Send(const char* text) override;
    int Stop() override;
    int SetPeerPid(const std::string& pid) override;
    bool PeerAlive() override;

    std::vector<std::string> Sent() const;
    // The sent texts parsed as JSON, in order.
    std::vector<Json::Value> SentJson() const;
    void ClearSent();
    void SetPeerAlive(bool alive) { peerAlive_.store(alive); }
    int peerAliveChecks() const { return peerAliveChecks_.load(); }
    void SetStartResult(int result) { startResult_ = result; }
    std::string peerPid() const;
    std::string suffix() const;
    host::ChannelReceiveCallback receiveCallback() const { return onReceive_; }
    host::ChannelLogCallback logCallback() const { return onLog_; }
    bool started() const { return started_; }

private:
    mutable std::mutex lock_;
    std::vector<std::string> sent_;
    std::string peerPid_;
    std::string suffix_;
    host::ChannelReceiveCallback onReceive_ = nullptr;
    host::ChannelLogCallback onLog_ = nullptr;
    std::atomic<bool> peerAlive_{false};
    std::atomic<int> peerAliveChecks_{0};
    int startResult_ = 0;
    bool started_ = false;
};

struct LogLine {
    int handle;
    int level;
    std::string function;
    std::string text;
};

class RecordingLog : public host::LogBackend {
public:
    int Start(const std::string& path, int maxSizeKb, int backupCount, int printLevel) override;
    void Write(int handle, int level, const char* function, const char* file, int line, const char* text) override;
    void Close(int handle) override;

    std::vector<LogLine> Lines() const;
    // Every logged text joined, for "never appears in the log" checks.
    std::string AllText() const;
    std::vector<std::string> StartedPaths() const;
    std::vector<int> PrintLevels() const;
    int closeCount() const { return closeCount_.load(); }

private:
    mutable std::mutex lock_;
    std::vector<LogLine> lines_;
    std::vector<std::string> paths_;
    std::vector<int> printLevels_;
    int nextHandle_ = 1;
    std::atomic<int> closeCount_{0};
};

// Keeps texts recoverable but never equal to the plain text: "P:" + reversed text.
class FakeTokens : public host::TokenProtectorPort {
public:
    int SetKey(const uint8_t key[32], const uint8_t iv[16]) override;
    std::string Protect(const std::string& plain) override;
    int Unprotect(const std::string& protectedText, char* buffer, size_t bufferSize) override;
    int setKeyCalls() const { return setKeyCalls_; }

private:
    int setKeyCalls_ = 0;
};

// Sleeping advances a virtual clock instantly; a hook runs after every sleep.
class VirtualSleep : public host::SleepPort {
public:
    void SleepMs(uint32_t ms) override;
    uint64_t nowMs() const { return nowMs_.load(); }
    void SetHook(std::function<void(uint64_t nowMs)> hook);

private:
    std::atomic<uint64_t> nowMs_{0};
    std::mutex hookLock_;
    std::function<void(uint64_t)> hook_;
};

class UiPortDouble : public host::UiPort {
public:
    explicit UiPortDouble(UiDoubles& doubles) : doubles_(doubles) {}
    INativeConfService* Conf() override { return &doubles_.conf; }
    IUISdkLogin* Login() override { return &doubles_.login; }
    IUISdkConfigs* Configs() override { return &doubles_.configs; }

private:
    UiDoubles& doubles_;
};

// Everything a host test needs, installed as the host's ports for the fixture's life.
class HostHarness {
public:
    HostHarness();
    ~HostHarness();
    UiDoubles ui;
    UiPortDouble uiPort{ui};
    RecordingChannel channel;
    RecordingLog log;
    FakeTokens tokens;
    VirtualSleep sleep;
};

}  // namespace kivtest
