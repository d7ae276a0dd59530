// Single sign-on, the network path, the user's system proxy and raw media data.

#include <cstring>

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"
#include "windows.h"

namespace kivsdkagent {
namespace {

// Sign-on commands: same-command check, a missing argument or a refused send reported.
CommandSpec SignOnSpec(const char* fn, const char* description, int cmd) {
    CommandSpec spec{fn, description, cmd, Sink::Main, "necessary data is NULL"};
    spec.pendingCheck = true;
    spec.nullReport = true;
    spec.nullReturn = 0;
    spec.failReturn = 0;
    spec.beginText = "begin";
    spec.endText = "end...";
    return spec;
}

// Closes the registry key on every way out.
struct KeyCloser {
    HKEY key = nullptr;
    ~KeyCloser() {
        if (key) RegCloseKey(key);
    }
};

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int GetSSOAuthorizeUrl(const char* domain) {
    return RunSpec(SignOnSpec("kivsdkagent::GetSSOAuthorizeUrl", "GetSSOAuthorizeUrl", 1078), domain,
                   KIV_REPORT(OnGetSSOAuthorizeUrlResult, ""), [domain](Json::Value& p) { p["domain"] = domain; });
}

int LoginBySSO(const KivSSOAuthInfo* authInfo) {
    return RunSpec(SignOnSpec("kivsdkagent::LoginBySSO", "LoginBySSO", 1079), authInfo,
                   KIV_REPORT_NULL(OnLoginBySSOResult), [authInfo](Json::Value& p) {
                       Json::Value& o = p["ssoInfo"];
                       o["domain"] = Field(authInfo->domain);
                       o["code"] = Field(authInfo->code);
                       o["authServerType"] = authInfo->authServerType;
                   });
}

int SetNetworkMode(const KivNetworkModeInfo* info) {
    CommandSpec spec{"kivsdkagent::SetNetworkMode", "SetNetworkMode", 1090, Sink::Main, "necessary data is nullptr"};
    spec.nullReport = true;
    spec.nullReturn = 0;
    spec.failReturn = 0;
    spec.beginText = "begin";
    spec.endText = "end...";
    return RunSpec(spec, info, KIV_REPORT(OnSetNetworkModeResult), [info](Json::Value& p) {
        p["accessType"] = info->accessType;
        p["netConnectType"] = info->netConnectType;
    });
}

int GetSystemProxy(char* proxy, int32_t size) {
    constexpr const char* fn = "kivsdkagent::GetSystemProxy";
    try {
        if (!proxy || size < 1) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        KeyCloser k;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                          KEY_ALL_ACCESS, &k.key) != ERROR_SUCCESS) {
            k.key = nullptr;
            return 1;
        }
        DWORD enable = 0;
        DWORD bytes = sizeof enable;
        DWORD type = 0;
        if (RegQueryValueExA(k.key, "ProxyEnable", nullptr, &type, reinterpret_cast<LPBYTE>(&enable), &bytes) !=
                ERROR_SUCCESS ||
            bytes != sizeof enable) {
            AGENT_LOG_FN(fn, kLogInfo, "read ProxyEnable fail");
            return 1;
        }
        if (enable == 0) {
            proxy[0] = '\0';
            AGENT_LOG_FN(fn, kLogInfo, "ProxyEnable == 0");
            return 0;
        }
        char server[1024] = {};
        bytes = sizeof server - 1;  // always leaves a terminator
        if (RegQueryValueExA(k.key, "ProxyServer", nullptr, &type, reinterpret_cast<LPBYTE>(server), &bytes) !=
            ERROR_SUCCESS)
            return 1;
        const size_t len = strnlen(server, sizeof server);
        if (len + 1 > static_cast<size_t>(size)) {
            proxy[0] = '\0';
            AGENT_LOG_FN(fn, kLogInfo, "strcpy_s failed.");
            return 0;
        }
        std::memcpy(proxy, server, len + 1);
        return 0;
    } catch (...) {
        return 1;
    }
}

int SetGuaranteedIpAddresses(const char* addresses) {
    CommandSpec spec{"kivsdkagent::SetGuaranteedIpAddresses", "SetGuaranteedIpAddresses", 1152, Sink::None,
                     "necessary data is NULL"};
    return RunSpec(spec, addresses, Report(),
                   [addresses](Json::Value& p) { p["guaranteedIpAddresses"] = addresses; });
}

int SetAudioRawDataOutputConfig(bool /*isOpen*/) {
    constexpr const char* fn = "kivsdkagent::SetAudioRawDataOutputConfig";
    try {
        if (const int rc = RunChecks(fn, 1074, {Check::Init, Check::Sink})) return rc;
        AGENT_LOG_FN(fn, kLogInfo, "begin");
        if (KivAgentCallback* cb = CallbackManager::GetCallbackObj())
            cb->OnSetAudioRawDataOutputConfigResult(90005, kNotSupported);
        return 90005;
    } catch (...) {
        return 1;
    }
}

int SetRawDataExternalConfig(const KivRawDataExternalConfig* config) {
    constexpr const char* fn = "kivsdkagent::SetRawDataExternalConfig";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "agent SetRawDataExternalConfig begin");
        // Accepted before the host has answered Init.
        if (const int rc = RunChecks(fn, 1095, {Check::Sink})) return rc;
        KivAgentCallback* cb = CallbackManager::GetCallbackObj();
        if (!config) {
            AGENT_LOG_FN(fn, kLogError, "SetRawDataExternalConfig necessary data is NULL");
            if (cb) cb->OnSetRawDataExternalConfigResult(2, kParamError);
            return 0;
        }
        Json::Value req = MakeRequest("SetRawDataExternalConfig", 1095);
        Json::Value& p = req["param"];
        p["enableE2EE"] = config->enableE2EE;
        p["libraryPath"] = Field(config->libraryPath);
        p["audioEncrtptFuncName"] = Field(config->audioEncrtptFuncName);
        p["audioDecrtptFuncName"] = Field(config->audioDecrtptFuncName);
        p["videoEncrtptFuncName"] = Field(config->videoEncrtptFuncName);
        p["videoDecrtptFuncName"] = Field(config->videoDecrtptFuncName);
        const int ret = CMessage::dealSendMsg(req);
        if (ret != 0) {
            AGENT_LOG_FN(fn, kLogError, "SetRawDataExternalConfig send msg failed, ret: %d", ret);
            if (cb) cb->OnSetRawDataExternalConfigResult(1, kCommonFailure);
            return 0;
        }
        AGENT_LOG_FN(fn, kLogInfo, "SetRawDataExternalConfig end with ret = %d, enableE2EE: %d", ret,
                     config->enableE2EE ? 1 : 0);
        return 0;
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
