#include "HostBindings.h"

#include <dlfcn.h>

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
#include "NativeSdk.h"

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

// The UI library is opened at start-up the way a plug-in is, so the dynamic loader's
// ordinary search (LD_LIBRARY_PATH, then this program's RUNPATH) picks the file.
class UiLibrary : public host::UiPort {
public:
    using ConfGetter = INativeConfService* (*)();
    using LoginGetter = IUISdkLogin* (*)();
    using ConfigsGetter = IUISdkConfigs* (*)();

    // True when the library and its three getters were found; otherwise `error_` says why.
    // The library stays loaded for the life of the process: its objects are never released.
    bool Load() {
        void* library = dlopen(kUiLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            error_ = Text(dlerror());
            return false;
        }
        conf_ = reinterpret_cast<ConfGetter>(dlsym(library, "_ZN9NativeSdk12GetInterfaceEv"));
        login_ = reinterpret_cast<LoginGetter>(dlsym(library, "_ZN9NativeSdk19GetUILoginInterfaceEv"));
        configs_ = reinterpret_cast<ConfigsGetter>(dlsym(library, "_ZN9NativeSdk17GetUISdkInterfaceEv"));
        if (conf_ == nullptr || login_ == nullptr || configs_ == nullptr) {
            error_ = std::string(kUiLibraryFile) + " does not export the NativeSdk getters";
            conf_ = nullptr;
            login_ = nullptr;
            configs_ = nullptr;
            dlclose(library);
            return false;
        }
        return true;
    }
    const std::string& Error() const { return error_; }

    INativeConfService* Conf() override { return conf_(); }
    IUISdkLogin* Login() override { return login_(); }
    IUISdkConfigs* Configs() override { return configs_(); }

private:
    static constexpr const char* kUiLibraryFile = "libkiv_doredazer.so";
    static std::string Text(const char* text) { return text != nullptr ? text : "unknown loader error"; }

    ConfGetter conf_ = nullptr;
    LoginGetter login_ = nullptr;
    ConfigsGetter configs_ = nullptr;
    std::string error_;
};
UiLibrary g_ui;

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
    if (g_ui.Load()) {
        ports.ui = &g_ui;
    } else {
        ports.uiLoadError = g_ui.Error().c_str();
    }
    host::InstallPorts(ports);
}

}  // namespace kivlite
