#pragma once
// The host core reaches the outside (the logging library, the agent channel kit, the
// token protector, the UI library's interfaces and sleeping) only through these ports.
// The program binds them to the real libraries before anything else runs; tests bind
// recording doubles. Ports are installed once, before any host thread starts, and the
// objects behind them outlive every caller.
#include <cstdint>
#include <string>

class INativeConfService;
class IUISdkLogin;
class IUISdkConfigs;

namespace host {

class LogBackend {
public:
    virtual ~LogBackend() = default;
    // Starts a log file at `path`; returns its handle, 0 when refused.
    virtual int Start(const std::string& path, int maxSizeKb, int backupCount, int printLevel) = 0;
    // Writes one already formatted line; the backend filters by level.
    virtual void Write(int handle, int level, const char* function, const char* file, int line, const char* text) = 0;
    virtual void Close(int handle) = 0;
};

using ChannelReceiveCallback = void (*)(const char* text);
using ChannelLogCallback = void (*)(const char* text);

class ChannelPort {
public:
    virtual ~ChannelPort() = default;
    virtual int Start(ChannelReceiveCallback onReceive, ChannelLogCallback onLog, const char* suffix) = 0;
    virtual int Send(const char* text) = 0;
    virtual int Stop() = 0;
    // Restricts the channel to data from the agent's process.
    virtual int SetPeerPid(const std::string& pid) = 0;
    // Whether the agent's channel window exists; false before start and after stop.
    virtual bool PeerAlive() = 0;
};

class TokenProtectorPort {
public:
    virtual ~TokenProtectorPort() = default;
    virtual int SetKey(const uint8_t key[32], const uint8_t iv[16]) = 0;
    virtual std::string Protect(const std::string& plain) = 0;
    // 0 on success with the plain text NUL-terminated inside `buffer`.
    virtual int Unprotect(const std::string& protectedText, char* buffer, size_t bufferSize) = 0;
};

class UiPort {
public:
    virtual ~UiPort() = default;
    virtual INativeConfService* Conf() = 0;
    virtual IUISdkLogin* Login() = 0;
    virtual IUISdkConfigs* Configs() = 0;
};

class SleepPort {
public:
    virtual ~SleepPort() = default;
    virtual void SleepMs(uint32_t ms) = 0;
};

struct Ports {
    LogBackend* log = nullptr;
    ChannelPort* channel = nullptr;
    TokenProtectorPort* tokens = nullptr;
    UiPort* ui = nullptr;
    SleepPort* sleep = nullptr;
    // Why no UI library is bound, for the start-up log; null when none was looked for.
    const char* uiLoadError = nullptr;
    // Ends the process at once; null ends it with _exit.
    void (*endProcess)(int code) = nullptr;
};

// Installs the ports; a null member keeps a harmless default (no log, no channel,
// no UI library, real sleeping).
void InstallPorts(const Ports& ports);
const Ports& CurrentPorts();

// Shortcuts used throughout the host; each may return null when no UI library is bound.
INativeConfService* UiConf();
IUISdkLogin* UiLogin();
IUISdkConfigs* UiConfigs();
ChannelPort& Channel();
TokenProtectorPort& Tokens();
void SleepMs(uint32_t ms);
[[noreturn]] void EndProcess(int code);

}  // namespace host
