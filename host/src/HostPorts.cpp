#include "HostPorts.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace host {
namespace {

class NoChannel : public ChannelPort {
public:
    int Start(ChannelReceiveCallback, ChannelLogCallback, const char*) override { return -1; }
    int Send(const char*) override { return -1; }
    int Stop() override { return 0; }
    int SetPeerPid(const std::string&) override { return -1; }
    bool PeerAlive() override { return false; }
};

// Without a protector nothing can be kept: every token is stored as the empty text.
class NoTokens : public TokenProtectorPort {
public:
    int SetKey(const uint8_t*, const uint8_t*) override { return 1; }
    std::string Protect(const std::string&) override { return {}; }
    int Unprotect(const std::string&, char* buffer, size_t bufferSize) override {
        if (buffer == nullptr || bufferSize == 0) return 1;
        buffer[0] = '\0';
        return 1;
    }
};

class RealSleep : public SleepPort {
public:
    void SleepMs(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

NoChannel g_noChannel;
NoTokens g_noTokens;
RealSleep g_realSleep;
Ports g_ports;

}  // namespace

void InstallPorts(const Ports& ports) { g_ports = ports; }

const Ports& CurrentPorts() { return g_ports; }

INativeConfService* UiConf() { return g_ports.ui != nullptr ? g_ports.ui->Conf() : nullptr; }
IUISdkLogin* UiLogin() { return g_ports.ui != nullptr ? g_ports.ui->Login() : nullptr; }
IUISdkConfigs* UiConfigs() { return g_ports.ui != nullptr ? g_ports.ui->Configs() : nullptr; }
ChannelPort& Channel() { return g_ports.channel != nullptr ? *g_ports.channel : g_noChannel; }
TokenProtectorPort& Tokens() { return g_ports.tokens != nullptr ? *g_ports.tokens : g_noTokens; }
void EndProcess(int code) {
    if (g_ports.endProcess != nullptr) g_ports.endProcess(code);
    _exit(code);
}

void SleepMs(uint32_t ms) { (g_ports.sleep != nullptr ? *g_ports.sleep : g_realSleep).SleepMs(ms); }

}  // namespace host
