#include "HostBindings.h"

#include <cstdarg>
#include <string>

#include "HostPorts.h"
#include "bind/AesTokenProtector.h"

#ifdef KIVSDK_WITH_LOGUNO
#include "LogUno.h"
#endif
#ifdef KIVSDK_WITH_CHANNEL
#include "bind/ProtocolChannel.h"
#endif
#ifdef KIVSDK_WITH_WIN32
#include "bind/Win32Sleep.h"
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
ProtocolChannel g_channel;
#endif

#ifdef KIVSDK_WITH_WIN32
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

AesTokenProtector g_tokens;

}  // namespace

void BindPorts() {
    host::Ports ports;
    ports.tokens = &g_tokens;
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
