// Settings requests of the hidden main window: parameters, proxy, server, certificate check,
// local addresses, network mode, processor threshold, language and single values.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/system_info.h"
#include "login/login_service.h"
#include "mainwnd/native_main_wnd.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "util/tools.h"

namespace {

const char* const kNetworkTypeNames[] = {"No Connection", "Unknown Type", "Wifi", "Wired Ethernet", "VPN"};

std::mutex g_domainMutex;
std::string g_serviceDomain;

std::string ServiceDomain() {
    std::lock_guard<std::mutex> lock(g_domainMutex);
    return g_serviceDomain;
}

// The proxy password is wiped before the record's memory goes back, on every path.
struct ProxyRecordDeleter {
    void operator()(tagProxyInfo* record) const {
        if (memset_s(record->password, sizeof record->password, 0, sizeof record->password) != 0) {
            LOG_ERR << "memset_s failed!";
        }
        delete record;
    }
};

std::vector<std::string> SplitAddresses(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace

void NativeMainWnd::SetServiceDomain(const std::string& domain) {
    std::lock_guard<std::mutex> lock(g_domainMutex);
    g_serviceDomain = domain;
}

std::string NativeMainWnd::GetNetworkTypeName(const std::string& address) {
    int kind = CTools::kNetNoConnection;
    if (!address.empty() && address != "0.0.0.0") {
        kind = CTools::getNetworkStatus(address);
    }
    if (kind < 0 || kind > CTools::kNetVpn) {
        kind = CTools::kNetUnknown;
    }
    return kNetworkTypeNames[kind];
}

LRESULT NativeMainWnd::OnConfigPublicParam(WPARAM record) {
    std::unique_ptr<tagUtilsPublicParam> param(reinterpret_cast<tagUtilsPublicParam*>(record));
    if (!param) {
        LOG_ERR << "ConfigPublicParam nullptr ";
        return 1;
    }
    const std::string deviceModel = CTools::GetDeviceModel();
    const std::string computerModel = CTools::GetComputerModel();
    LOG_INFO << "deviceModel"
             << " = " << deviceModel << ", "
             << "computerModel"
             << " = " << computerModel;
    std::string model = deviceModel + "&&" + computerModel;
    if (model.size() > sizeof param->deviceModel - 1) {
        model.resize(sizeof param->deviceModel - 1);
    }
    int copyErrors = strcpy_s(param->deviceModel, sizeof param->deviceModel, model.c_str());
    if (param->deviceId[0] == '\0') {
        const size_t prefixLength = strnlen(param->deviceIdPrefix, sizeof param->deviceIdPrefix);
        const std::string id = CTools::GetDeviceIDWithPrefix(std::string(param->deviceIdPrefix, prefixLength));
        copyErrors += strcpy_s(param->deviceId, sizeof param->deviceId, id.c_str());
    }
    const std::string brand = CTools::GetComputerBrand();
    LOG_INFO << "computerBrand"
             << " = " << brand;
    copyErrors += strcpy_s(param->computerBrand, sizeof param->computerBrand, brand.c_str());
    copyErrors +=
        strcpy_s(param->uiLanguage, sizeof param->uiLanguage, LangManager::s_langCode == "2052" ? "zh-CN" : "en-US");
    const std::string version = CTools::GetAppVersion();
    LOG_INFO << "appVersion"
             << " = " << version;
    if (!version.empty()) {
        copyErrors += strcpy_s(param->appVersion, sizeof param->appVersion, version.c_str());
    }
    const std::string cpu = System::GetInstance()->GetProcessorName() + " " +
                            std::to_string(System::GetInstance()->GetCpuCoreCount()) + "core";
    copyErrors += strcpy_s(param->cpuDesc, sizeof param->cpuDesc, cpu.c_str());
    if (copyErrors != 0) {
        LOG_WARN << "string copy error: " << copyErrors;
    }
    LoginService::ConfigPublicParam(param.get());
    return 0;
}

LRESULT NativeMainWnd::OnConfigCustomParam(WPARAM record) {
    std::unique_ptr<tagUtilsCustomParam> param(reinterpret_cast<tagUtilsCustomParam*>(record));
    if (!param) {
        LOG_ERR << "ConfigCustomParam nullptr ";
        return 1;
    }
    LoginService::ConfigCustomParam(param.get());
    return 0;
}

LRESULT NativeMainWnd::OnConfigSmartRoomParam(WPARAM record) {
    std::unique_ptr<tagUtilsSmartRoomParam> param(reinterpret_cast<tagUtilsSmartRoomParam*>(record));
    if (!param) {
        LOG_WARN << "utilsCustomParam is nullptr";
        return 0;
    }
    LoginService::ConfigSmartRoomParam(param.get());
    return 0;
}

LRESULT NativeMainWnd::OnSetProxy(WPARAM policy, LPARAM record) {
    std::unique_ptr<tagProxyInfo, ProxyRecordDeleter> proxy(reinterpret_cast<tagProxyInfo*>(record));
    if (!proxy) {
        LOG_ERR << "proxy nullptr ";
        return 1;
    }
    return LoginService::SetProxy(static_cast<int32_t>(policy), proxy.get());
}

LRESULT NativeMainWnd::OnSetServerInfo(WPARAM record) {
    std::unique_ptr<tagServerInfo> server(reinterpret_cast<tagServerInfo*>(record));
    if (!server) {
        LOG_ERR << "Server nullptr ";
        return 1;
    }
    return LoginService::SetServerAddress(*server);
}

LRESULT NativeMainWnd::OnSetCertificateVerify(WPARAM record) {
    std::unique_ptr<tagVerifyParam> verify(reinterpret_cast<tagVerifyParam*>(record));
    if (!verify) {
        LOG_ERR << "Verify nullptr ";
        return 1;
    }
    return LoginService::SetTlsVerify(verify.get());
}

LRESULT NativeMainWnd::OnSetLocalIp(WPARAM text) {
    std::unique_ptr<std::string> addresses(reinterpret_cast<std::string*>(text));
    if (!addresses) {
        LOG_ERR << "local ip nullptr ";
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    bool vpnPresent = false;
    for (const std::string& address : SplitAddresses(*addresses)) {
        pairs.emplace_back(address, GetNetworkTypeName(address));
        vpnPresent = vpnPresent || pairs.back().second == "VPN";
    }
    bool serviceProxy = false;
    const std::string proxyServer = CTools::GetProxyServer();
    if (proxyServer.empty()) {
        LOG_INFO << "ProxyServer is empty.";
    } else {
        const std::string domain = ServiceDomain();
        serviceProxy = !domain.empty() && proxyServer.find(domain) != std::string::npos;
    }
    UpdateVpnAccess(pairs, vpnPresent, serviceProxy);
    std::vector<tagAccessInfo> entries;
    for (const auto& [address, typeName] : pairs) {
        tagAccessInfo entry{};
        if (strcpy_s(entry.address, sizeof entry.address, address.c_str()) != 0 ||
            strcpy_s(entry.networkType, sizeof entry.networkType, typeName.c_str()) != 0) {
            LOG_ERR << "strcpy_s error";
        }
        entries.push_back(entry);
    }
    LoginService::UpdateAccessDesc(entries);
    return LoginService::SetLocalIp(*addresses);
}

void NativeMainWnd::UpdateVpnAccess(const std::vector<std::pair<std::string, std::string>>& pairs, bool vpnPresent,
                                    bool serviceProxy) {
    m_vpnPresent = vpnPresent;
    m_serviceProxy = serviceProxy;
    LOG_INFO << "access count = " << pairs.size() << ", vpnPresent = " << vpnPresent
             << ", serviceProxy = " << serviceProxy;
}

LRESULT NativeMainWnd::OnSetNetworkMode(WPARAM record) {
    std::unique_ptr<tagNetworkModeInfo> mode(reinterpret_cast<tagNetworkModeInfo*>(record));
    if (!mode) {
        LOG_WARN << "networkModeInfo is nullptr";
        return 0;
    }
    LoginService::SetNetworkMode(mode.get());
    return 0;
}

LRESULT NativeMainWnd::OnSetCpuThreshold(WPARAM record) {
    std::unique_ptr<tagCpuThresholdInfo> info(reinterpret_cast<tagCpuThresholdInfo*>(record));
    if (!info) {
        LOG_WARN << "info is nullptr";
        return 0;
    }
    NativeController::SetCpuThreshold(info->above, info->belowSlow, info->belowQuick);
    return 0;
}

LRESULT NativeMainWnd::OnChangeLangCode(WPARAM record) {
    LOG_INFO << " start ";
    std::unique_ptr<NativeLangRequest> request(reinterpret_cast<NativeLangRequest*>(record));
    if (!request) {
        return 0;
    }
    if (LangManager::LoadResource(request->type, request->code) == LangManager::kLoaded) {
        NativeController::SetLocalLanguage(LangManager::s_langCode);
        RefreshAllLangFreshInterfaces();
        NotifyErrorMsgList();
    }
    return 0;
}

LRESULT NativeMainWnd::OnInitConfLogic(WPARAM record) {
    auto* appInfo = reinterpret_cast<KIVSDK::tagAppInfoParamPrivate*>(record);
    if (appInfo == nullptr) {
        LOG_INFO << "init conf logic without a record";
        return 1;
    }
    return NativeController::InitConfSdkParam(appInfo);
}

LRESULT NativeMainWnd::OnSetShareStrategy(WPARAM strategy) {
    ConfState* state = ConfState::GetInstance();
    switch (strategy) {
        case 0:
            state->SetIsShareQualityFirst(true);
            NativeController::SetShareQualityStrategy(1);
            break;
        case 1:
            state->SetIsShareQualityFirst(false);
            NativeController::SetShareQualityStrategy(0);
            break;
        case 2:
            state->SetIsShareQualityFirst(false);
            NativeController::SetShareStrategy(2);
            break;
        default:
            break;
    }
    return 0;
}

LRESULT NativeMainWnd::OnSetWaterMarkInjectInfo() {
    if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
        cbk->OnSetWaterMarkInjectInfoResult(0, "");
    }
    return 0;
}
