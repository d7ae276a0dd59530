#include "HostBindings.h"

#include <cstdarg>
#include <cstdlib>
#include <string>

#include "HostPorts.h"

#ifdef KIVSDK_WITH_LOGUNO
#include "LogUno.h"
#endif
#ifdef KIVSDK_WITH_CHANNEL
#include "uisdk_protocol.h"
#endif
#ifdef KIVSDK_WITH_WIN32
#include "windows.h"
#endif
#ifdef KIVSDK_WITH_UILIB
#include "NativeSdk.h"
#endif

namespace kivlite {
namespace {

#ifdef KIVSDK_WITH_LOGUNO
int OutputText(int handle, int level, const char* function, const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int ret = LogUno_Outputf(handle, "", level, function, file, line, format, args);
    va_end(args);
    return ret;
}

class LogUnoBackend : public host::LogBackend {
public:
    int Start(const std::string& path, int maxSizeKb, int backupCount, int printLevel) override {
        _LogStartInfo info{path.c_str(), maxSizeKb, backupCount, printLevel};
        return LogUno_StartLogWithCompress(&info, nullptr);
    }
    void Write(int handle, int level, const char* function, const char* file, int line, const char* text) override {
        // The line is already formatted; it travels as one argument, never as a format.
        OutputText(handle, level, function, file, line, "%s", text);
    }
    void Close(int handle) override { LogUno_CloseLog(handle); }
};
LogUnoBackend g_log;
#endif

#ifdef KIVSDK_WITH_CHANNEL
class ProtocolChannel : public host::ChannelPort {
public:
    int Start(host::ChannelReceiveCallback onReceive, host::ChannelLogCallback onLog, const char* suffix) override {
        return uisdk_protocol_start(onReceive, onLog, suffix);
    }
    int Send(const char* text) override { return uisdk_protocol_send(text); }
    int Stop() override { return uisdk_protocol_stop(); }
    int SetPeerPid(const std::string& pid) override {
        // Anything but a plain positive decimal number refuses every sender.
        char* end = nullptr;
        const unsigned long value = pid.empty() ? 0 : std::strtoul(pid.c_str(), &end, 10);
        const bool valid = !pid.empty() && end != nullptr && *end == '\0' && value > 0 && value <= 0x7FFFFFFFul &&
                           pid.find_first_not_of("0123456789") == std::string::npos;
        return uisdk_protocol_set_peer_pid(valid ? static_cast<unsigned int>(value) : 0u);
    }
    bool PeerAlive() override { return uisdk_protocol_peer_alive() == 1; }
};
ProtocolChannel g_channel;
#endif

#ifdef KIVSDK_WITH_WIN32
// Sleeping on the layer's replaceable clock.
class Win32Sleep : public host::SleepPort {
public:
    void SleepMs(uint32_t ms) override { ::Sleep(ms); }
};
Win32Sleep g_sleep;
#endif

#ifdef KIVSDK_WITH_UILIB
class UiLibrary : public host::UiPort {
public:
    INativeConfService* Conf() override { return NativeSdk::GetInterface(); }
    IUISdkLogin* Login() override { return NativeSdk::GetUILoginInterface(); }
    IUISdkConfigs* Configs() override { return NativeSdk::GetUISdkInterface(); }
};
UiLibrary g_ui;
#endif

}  // namespace

void BindPorts() {
    host::Ports ports;
#ifdef KIVSDK_WITH_LOGUNO
    ports.log = &g_log;
#endif
#ifdef KIVSDK_WITH_CHANNEL
    ports.channel = &g_channel;
#endif
#ifdef KIVSDK_WITH_WIN32
    ports.sleep = &g_sleep;
#endif
#ifdef KIVSDK_WITH_UILIB
    ports.ui = &g_ui;
#endif
    host::InstallPorts(ports);
}

}  // namespace kivlite
