#include "HostBindings.h"

#include <string>

#include "HostPorts.h"
#include "bind/AesTokenProtector.h"

#ifdef KIVSDK_WITH_LOGUNO
#include "bind/LogUnoBackend.h"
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
