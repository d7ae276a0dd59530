#include "login/login_service.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "controller/sdk_call.h"
#include "infra/log/ui_logger.h"

namespace {

std::mutex g_pendingMutex;
std::vector<std::string> g_pending;
tagUtilsPublicParam g_publicParam{};

int Keep(const std::string& request) {
    LOG_INFO << " ui2sdk " << request << " kept, the core SDK does not take it";
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    g_pending.push_back(request);
    return 0;
}

template <size_t N>
std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

int Code(KIVSDK::tagSDKERR result) { return static_cast<int>(result); }

}  // namespace

int LoginService::KeepRequest(const std::string& request) { return Keep(request); }

std::vector<std::string> LoginService::PendingRequests() {
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    return g_pending;
}

void LoginService::ClearPendingRequests() {
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    g_pending.clear();
    g_publicParam = tagUtilsPublicParam{};
}

tagUtilsPublicParam LoginService::LastPublicParam() {
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    return g_publicParam;
}

int LoginService::SetProxy(int32_t policy, const tagProxyInfo* proxy) {
    if (proxy == nullptr) {
        return 1;
    }
    // The core SDK's record carries the policy and port; the password never enters it here.
    KIVSDK::tagProxyParam param{};
    param.values[0] = static_cast<uint32_t>(policy);
    param.values[1] = proxy->port;
    const int result = Code(CTRL_SDK_CALL(KivNativeSDK, GetNetworkApi, SetProxy, &param));
    LOG_INFO << " ui2sdk SetProxy policy = " << policy << ", result = " << result;
    return result;
}

int LoginService::SetServerAddress(tagServerInfo server) {
    KIVSDK::tagServerAddressParam param{};
    param.values[0] = server.port;
    const int result = Code(CTRL_SDK_CALL(KivNativeSDK, GetNetworkApi, SetServerAddress, &param));
    LOG_INFO << " ui2sdk SetServerAddress port = " << server.port << ", result = " << result;
    return result;
}

int LoginService::SetTlsVerify(const tagVerifyParam* verify) {
    if (verify == nullptr) {
        return 1;
    }
    KIVSDK::tagTlsVerifyParam param{};
    param.values[0] = verify->verifyMode;
    const int result = Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateNetworkApi, SetTlsVerify, &param));
    LOG_INFO << " ui2sdk SetTlsVerify verifyMode = " << verify->verifyMode << ", result = " << result;
    return result;
}

int LoginService::SetLocalIp(const std::string& addresses) {
    const int result = Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateNetworkApi, SetLocalIp, addresses.c_str()));
    LOG_INFO << " ui2sdk SetLocalIp count = " << std::count(addresses.begin(), addresses.end(), ';') + 1
             << ", result = " << result;
    return result;
}

int LoginService::UpdateAccessDesc(const std::vector<tagAccessInfo>& entries) {
    std::string request = "UpdateAccessDesc";
    for (const auto& entry : entries) {
        request += " " + Text(entry.networkType);
    }
    return Keep(request);
}

int LoginService::SetNetworkMode(const tagNetworkModeInfo* mode) {
    if (mode == nullptr) {
        return 1;
    }
    KIVSDK::tagNetworkModeParam param{};
    param.values[0] = mode->mode;
    return Code(CTRL_SDK_CALL(KivNativeSDK, GetNetworkApi, SetNetworkMode, &param));
}

int LoginService::ConfigPublicParam(const tagUtilsPublicParam* param) {
    if (param == nullptr) {
        return 1;
    }
    {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        g_publicParam = *param;
    }
    return Keep(std::string("ConfigPublicParam ") + Text(param->uiLanguage));
}

int LoginService::ConfigCustomParam(const tagUtilsCustomParam* param) {
    return param == nullptr ? 1 : Keep("ConfigCustomParam");
}

int LoginService::ConfigSmartRoomParam(const tagUtilsSmartRoomParam* param) {
    return param == nullptr ? 1 : Keep("ConfigSmartRoomParam");
}

int LoginService::StartEvent(const std::string& event) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, StartEvent, event.c_str()));
}

int LoginService::FinishEvent(const std::string& event, const tagUtilSpecialParam* param) {
    const std::string data = param == nullptr ? std::string() : Text(param->params);
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, FinishEvent, event.c_str(), data.c_str()));
}

int LoginService::AddUserTrack(const tagUtilSpecialParam* param) {
    if (param == nullptr) {
        return 1;
    }
    KIVSDK::tagUserTrackParam track{};
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, AddUserTrack, &track));
}

int LoginService::FirewallDetect(int32_t value, const tagLoginDetectServer* server) {
    return server == nullptr ? 1 : Keep("FirewallDetect " + std::to_string(value));
}

int LoginService::QueryVersionInfo(const tagKivVersionInfo* info) {
    return info == nullptr ? 1 : Keep("QueryVersionInfo " + info->currentVersion);
}

int LoginService::DownloadUpgradeFile(const tagDownloadUpgradeInfo* info) {
    return info == nullptr ? 1 : Keep("DownloadUpgradeFile");
}

int LoginService::RequestUploadInfo(const tagUploadInfo* info) {
    return info == nullptr ? 1 : Keep("RequestUploadInfo");
}

int LoginService::GetDeviceInfo() { return Code(CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, GetDeviceInfo)); }

int LoginService::RefreshAccessToken() {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, RefreshAccessToken));
}

int LoginService::GetSSOAuthorizeUrl(const std::string& domain) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, GetSSOAuthorizeUrl, domain.c_str()));
}

int LoginService::GetWindowsCountryOrRegionData() { return Keep("GetWindowsCountryOrRegionData"); }

int LoginService::SwitchToForeground() { return Code(CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, SwitchToForeground)); }

int LoginService::SetHasImInConf(bool hasIm) {
    return Code(CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, SetHasImInConf, hasIm ? 1u : 0u));
}
