// Where and how the client reaches the service: server address, deployment, proxies,
// guaranteed addresses, network mode, certificate verification, language and client type.
#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../appInfo.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkConfigs.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

constexpr size_t kProxyAccountWidth = 128;
constexpr size_t kProxyPasswordWidth = 192;

// Hands the verify mode to the UI library after the host has stored it.
int HandVerifyMode(int32_t mode, const std::string& certPath) {
    AppInfo::SetVerifyMode(mode);
    HostValues::Instance().NoteVerifyModeSet();
    KIV_SDK_NAMESPACE::CAVerifyInfo info;
    info.verifyMode = mode;
    info.certPath = certPath;
    INativeConfService* conf = host::UiConf();
    return conf != nullptr ? conf->SetCAVerifyInfo(&info) : 1;
}

void FillProxy(KIV_SDK_NAMESPACE::ProxyInfoParam& record, const std::string& server, int32_t port, const char* account,
               const char* password) {
    int failures = Copy(record.server, server);
    record.port = port;
    failures += Copy(record.account, account);
    failures += Copy(record.password, password);
    if (failures != 0) CMD_LOG_ERROR("setProxyInfo", "secfunc fail, ret : %d", failures);
}

}  // namespace

int UISdkCmdInterface::setServerAddress(const Json::Value& param) {
    return Guarded(1018, "UISdkCmdInterface::setServerAddress", [&]() -> int {
        UTEvent::ReportCmd(1018);
        if (IsEmpty(param)) return RefuseEmpty(1018, "UISdkCmdInterface::setServerAddress");
        if (!Has(param, "serverAddr", IsString) || !Has(param, "serverPort", IsUInt)) {
            return RefuseParam(1018, "UISdkCmdInterface::setServerAddress", "param is error");
        }
        const std::string address = param["serverAddr"].asString();
        const uint32_t port = param["serverPort"].asUInt();
        CMD_LOG_INFO("setServerAddress", "input from users, serverAddr = %s, serverPort = %d",
                     PublicUtil::MaskAddress(address).c_str(), static_cast<int>(port));
        HostValues& values = HostValues::Instance();
        values.SetServer(address, port);
        const HostValues::Profiles profiles = values.GetProfiles();
        INativeConfService* conf = host::UiConf();
        const bool international = !address.empty() && address == profiles.asia && port == profiles.asiaPort;
        if (conf != nullptr) conf->SetIsInternational(international ? 1 : 0);
        KIV_SDK_NAMESPACE::LoginServerParam server{};
        const int ret = Copy(server.serverAddr, address);
        if (ret != 0) CMD_LOG_ERROR("setServerAddress", "secfunc fail, ret : %d", ret);
        server.serverPort = port;
        if (conf != nullptr) conf->SetLoginServerAddress(&server);
        ReplyOk(1018);
        return 0;
    });
}

int UISdkCmdInterface::setProxyInfo(const Json::Value& param) {
    return Guarded(1006, "UISdkCmdInterface::setProxyInfo", [&]() -> int {
        UTEvent::ReportCmd(1006);
        if (IsEmpty(param)) return RefuseEmpty(1006, "UISdkCmdInterface::setProxyInfo");
        if (!Has(param, "server", IsString) || !Has(param, "port", IsInt) || !Has(param, "account", IsString) ||
            !Has(param, "password", IsString)) {
            return RefuseParam(1006, "UISdkCmdInterface::setProxyInfo", "param is error");
        }
        const Json::Value& policyValue = param["proxyConfigPolicy"];
        if (!policyValue.isNull() && !IsInt(policyValue) && !policyValue.isBool()) {
            return RefuseParam(1006, "UISdkCmdInterface::setProxyInfo", "param is error");
        }
        const std::string server = param["server"].asString();
        const int32_t port = param["port"].asInt();
        const std::string protectedAccount = param["account"].asString();
        const std::string protectedPassword = param["password"].asString();
        const int32_t policy = PublicUtil::GetJsonInt(policyValue, 0);
        CMD_LOG_INFO("setProxyInfo",
                     "input from users, server = %s,port = %d,account = %s, pa length = %d, proxyConfigPolicy = %d",
                     PublicUtil::MaskAddress(server).c_str(), port, PublicUtil::MaskAccount(protectedAccount).c_str(),
                     static_cast<int>(protectedPassword.size()), policy);
        char account[kProxyAccountWidth] = {};
        char password[kProxyPasswordWidth] = {};
        int ret = Decrypt(protectedAccount, account, sizeof(account));
        if (ret != 0) {
            CMD_LOG_INFO("setProxyInfo", "Decrypt username failed, ret=%d", ret);
            Wipe(account, sizeof(account));
            Reply(1006, 1, 1, ret);
            return 1;
        }
        ret = Decrypt(protectedPassword, password, sizeof(password));
        if (ret != 0) {
            CMD_LOG_INFO("setProxyInfo", "Decrypt password failed, ret=%d", ret);
            Wipe(account, sizeof(account));
            Wipe(password, sizeof(password));
            Reply(1006, 1, 1, ret);
            return 1;
        }
        account[sizeof(account) - 1] = '\0';
        password[sizeof(password) - 1] = '\0';
        CMD_LOG_INFO("setProxyInfo", "input from users, real account = %s, pa length = %d",
                     PublicUtil::MaskAccount(account).c_str(), static_cast<int>(std::strlen(password)));

        KivHostSdk::tagProxyInfo loginProxy{};
        int failures = Copy(loginProxy.proxyUri, server);
        loginProxy.proxyPort = static_cast<uint32_t>(port);
        failures += Copy(loginProxy.account, account);
        failures += Copy(loginProxy.password, password);
        if (failures != 0) CMD_LOG_ERROR("setProxyInfo", "secfunc fail, ret : %d", failures);
        if (IUISdkLogin* login = host::UiLogin()) {
            const int proxyRet = login->SetProxy(policy, loginProxy);
            if (proxyRet != 0) CMD_LOG_INFO("setProxyInfo", "SetProxy failed! ret: %d", proxyRet);
        }
        KIV_SDK_NAMESPACE::ProxyInfoParam confProxy{};
        FillProxy(confProxy, server, port, account, password);
        if (INativeConfService* conf = host::UiConf()) conf->SetProxyInfo(&confProxy);

        int wiped = Wipe(&loginProxy, sizeof(loginProxy));
        wiped |= Wipe(&confProxy, sizeof(confProxy));
        wiped |= Wipe(account, sizeof(account));
        wiped |= Wipe(password, sizeof(password));
        if (wiped != 0) CMD_LOG_ERROR("setProxyInfo", "memset_s failed!");

        IUISdkLogin* login = host::UiLogin();
        ret = login != nullptr ? login->SetLocalIp(AppInfo::GetLocalIpAddress().c_str()) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("setProxyInfo", "failed, ret=%d", ret);
            Reply(1006, 1, 1, ret);
            return 0;
        }
        ReplyOk(1006);
        return 0;
    });
}

int UISdkCmdInterface::SetInnerHttpProxyInfo(const Json::Value& param) {
    return Guarded(1182, "UISdkCmdInterface::SetInnerHttpProxyInfo", [&]() -> int {
        UTEvent::ReportCmd(1182);
        if (IsEmpty(param)) return RefuseEmpty(1182, "UISdkCmdInterface::SetInnerHttpProxyInfo");
        const Json::Value& in = param["innerHttpProxyInfo"];
        if (!in.isNull() && !in.isObject()) return RefuseParam(1182, "UISdkCmdInterface::SetInnerHttpProxyInfo");
        CMD_LOG_INFO("SetInnerHttpProxyInfo", "input from users");
        KIV_SDK_NAMESPACE::InnerHttpProxyInfo info;
        StructConvertLiteUtil::ConvertJsonToKivInnerHttpProxyInfo(in, info);
        // Account and password travel protected like those of the service proxy.
        const std::string protectedAccount = info.account;
        const std::string protectedPassword = info.password;
        WipeString(info.account);
        WipeString(info.password);
        char account[kProxyAccountWidth] = {};
        char password[kProxyPasswordWidth] = {};
        int ret = Decrypt(protectedAccount, account, sizeof(account));
        if (ret == 0) ret = Decrypt(protectedPassword, password, sizeof(password));
        if (ret != 0) {
            CMD_LOG_INFO("SetInnerHttpProxyInfo", "Decrypt account or password failed, ret=%d", ret);
            Wipe(account, sizeof(account));
            Wipe(password, sizeof(password));
            Reply(1182, 1, 1, ret);
            return 1;
        }
        account[sizeof(account) - 1] = '\0';
        password[sizeof(password) - 1] = '\0';
        info.account = account;
        info.password = password;
        Wipe(account, sizeof(account));
        Wipe(password, sizeof(password));
        INativeConfService* conf = host::UiConf();
        ret = conf != nullptr ? conf->SetInnerHttpProxyInfo(&info) : 1;
        WipeString(info.account);
        WipeString(info.password);
        if (ret != 0) {
            CMD_LOG_INFO("SetInnerHttpProxyInfo", "failed, result = %d ", ret);
            ReplyRefused(1182, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::EnableCAVerification(const Json::Value& param) {
    return Guarded(1043, "UISdkCmdInterface::EnableCAVerification", [&]() -> int {
        UTEvent::ReportCmd(1043);
        if (IsEmpty(param)) return RefuseEmpty(1043, "UISdkCmdInterface::EnableCAVerification");
        if (!Has(param, "isVerify", IsBool)) return RefuseParam(1043, "UISdkCmdInterface::EnableCAVerification");
        const bool isVerify = param["isVerify"].asBool();
        CMD_LOG_INFO("EnableCAVerification", "input from users, isVerify = %d", isVerify ? 1 : 0);
        HandVerifyMode(isVerify ? 1 : 0, std::string());
        ReplyOk(1043);
        return 0;
    });
}

int UISdkCmdInterface::SetCAVerifyInfo(const Json::Value& param) {
    return Guarded(1166, "UISdkCmdInterface::SetCAVerifyInfo", [&]() -> int {
        UTEvent::ReportCmd(1166);
        if (IsEmpty(param)) return RefuseEmpty(1166, "UISdkCmdInterface::SetCAVerifyInfo");
        const Json::Value& in = param["CAVerifyInfo"];
        if (!in.isNull() && !in.isObject()) return RefuseParam(1166, "UISdkCmdInterface::SetCAVerifyInfo");
        CMD_LOG_INFO("SetCAVerifyInfo", "input from users");
        KIV_SDK_NAMESPACE::CAVerifyInfo info;
        StructConvertLiteUtil::ConvertJsonToKivCAVerifyInfo(in, info);
        const int ret = HandVerifyMode(info.verifyMode, info.certPath);
        if (ret != 0) {
            CMD_LOG_INFO("SetCAVerifyInfo", "failed, result = %d ", ret);
            ReplyRefused(1166, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::setLanguageCode(const Json::Value& param) {
    return Guarded(1007, "UISdkCmdInterface::setLanguageCode", [&]() -> int {
        UTEvent::ReportCmd(1007);
        if (IsEmpty(param)) return RefuseEmpty(1007, "UISdkCmdInterface::setLanguageCode");
        if (!Has(param, "language", IsUInt)) return RefuseParam(1007, "UISdkCmdInterface::setLanguageCode");
        const uint32_t language = param["language"].asUInt();
        CMD_LOG_INFO("setLanguageCode", "input from users, language = %d", static_cast<int>(language));
        if (language > 2) {
            CMD_LOG_INFO("setLanguageCode", "param Language error");
            Reply(1007, 2, 1, 2);
            return 2;
        }
        std::string code;
        int type = static_cast<int>(language);
        if (language == 2) {
            if (param.isMember("languageCode") && !IsString(param["languageCode"])) {
                return RefuseParam(1007, "UISdkCmdInterface::setLanguageCode");
            }
            code = PublicUtil::GetJsonString(param["languageCode"]);
            type = 3;
        }
        if (INativeConfService* conf = host::UiConf()) conf->SetLanguage(type, language == 2 ? code.c_str() : nullptr);
        ReplyOk(1007);
        return 0;
    });
}

int UISdkCmdInterface::SetSignalProxy(const Json::Value& param) {
    return Guarded(1101, "UISdkCmdInterface::SetSignalProxy", [&]() -> int {
        UTEvent::ReportCmd(1101);
        CMD_LOG_INFO("SetSignalProxy", "start");
        if (IsEmpty(param)) return RefuseEmpty(1101, "UISdkCmdInterface::SetSignalProxy");
        const Json::Value& domain = param["domain"];
        if (domain.isArray() || domain.isObject()) return RefuseParam(1101, "UISdkCmdInterface::SetSignalProxy");
        if (IUISdkLogin* login = host::UiLogin()) login->SetSignalProxy(domain.asString());
        CMD_LOG_INFO("SetSignalProxy", "end");
        ReplyOk(1101);
        return 0;
    });
}

int UISdkCmdInterface::GetProxy(const Json::Value&) {
    return Guarded(1161, "UISdkCmdInterface::GetProxy", [&]() -> int {
        UTEvent::ReportCmd(1161);
        CMD_LOG_INFO("GetProxy", "input from users");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->GetProxy() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("GetProxy", "failed, result = %d ", ret);
            ReplyRefused(1161, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::SetGuaranteedIpAddresses(const Json::Value& param) {
    return Guarded(1152, "UISdkCmdInterface::SetGuaranteedIpAddresses", [&]() -> int {
        UTEvent::ReportCmd(1152);
        if (IsEmpty(param)) return RefuseEmpty(1152, "UISdkCmdInterface::SetGuaranteedIpAddresses");
        CMD_LOG_INFO("SetGuaranteedIpAddresses", "input from users");
        const std::string addresses = PublicUtil::GetJsonString(param["guaranteedIpAddresses"]);
        if (INativeConfService* conf = host::UiConf()) conf->SetGuaranteedIpAddresses(addresses.c_str());
        UTEvent::ReportCmdResult(1152, 0);
        return 0;
    });
}

int UISdkCmdInterface::SetGlobalGuaranteedIpAddresses(const Json::Value& param) {
    return Guarded(1175, "UISdkCmdInterface::SetGlobalGuaranteedIpAddresses", [&]() -> int {
        UTEvent::ReportCmd(1175);
        if (IsEmpty(param)) return RefuseEmpty(1175, "UISdkCmdInterface::SetGlobalGuaranteedIpAddresses");
        const Json::Value& in = param["guaranteedIpAddressesParam"];
        if (!in.isNull() && !in.isObject()) {
            return RefuseParam(1175, "UISdkCmdInterface::SetGlobalGuaranteedIpAddresses");
        }
        const Json::Value& list = in["addressList"];
        if (list.isArray()) {
            for (const Json::Value& item : list) {
                if (!item.isObject()) return RefuseParam(1175, "UISdkCmdInterface::SetGlobalGuaranteedIpAddresses");
            }
        }
        CMD_LOG_INFO("SetGlobalGuaranteedIpAddresses", "input from users");
        KIV_SDK_NAMESPACE::GuaranteedIpAddressList record;
        StructConvertLiteUtil::ConvertJsonToKivGuaranteedIpAddressList(in, record);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->SetGlobalGuaranteedIpAddresses(&record) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("SetGlobalGuaranteedIpAddresses", "failed, result = %d ", ret);
            ReplyRefused(1175, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::SetDeployInfo(const Json::Value& param) {
    return Guarded(1177, "UISdkCmdInterface::SetDeployInfo", [&]() -> int {
        UTEvent::ReportCmd(1177);
        if (IsEmpty(param)) return RefuseEmpty(1177, "UISdkCmdInterface::SetDeployInfo");
        const Json::Value& in = param["deployInfo"];
        if (!Has(in, "serverAddr", IsString) || !Has(in, "serverPort", IsInt) || !Has(in, "deployType", IsInt)) {
            return RefuseParam(1177, "UISdkCmdInterface::SetDeployInfo", "deployInfo is error");
        }
        const std::string address = in["serverAddr"].asString();
        const int32_t deployType = in["deployType"].asInt();
        const int32_t port = in["serverPort"].asInt();
        if (deployType == 0 && !address.empty() && port < 0) {
            return RefuseParam(1177, "UISdkCmdInterface::SetDeployInfo", "deployInfo is error");
        }
        CMD_LOG_INFO("SetDeployInfo", "input from users");
        KIV_SDK_NAMESPACE::DeployInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivDeployInfo(in, record);
        if (deployType == 0 && !address.empty()) HostValues::Instance().SetServer(address, static_cast<uint32_t>(port));
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->SetDeployInfo(&record) : 1;
        if (ret != 0) {
            CMD_LOG_ERROR("SetDeployInfo", "failed, result = %d ", ret);
            ReplyRefused(1177, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::SetNetworkMode(const Json::Value& param) {
    return Guarded(1090, "UISdkCmdInterface::SetNetworkMode", [&]() -> int {
        UTEvent::ReportCmd(1090);
        CMD_LOG_INFO("SetNetworkMode", "begin");
        KivHostSdk::tagNetworkModeParam record{};
        record.accessType = PublicUtil::GetJsonInt(param["accessType"], 0);
        record.netConnectType = PublicUtil::GetJsonInt(param["netConnectType"], 0);
        IUISdkLogin* login = host::UiLogin();
        const int ret = login != nullptr ? login->SetNetworkMode(record) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("SetNetworkMode", "failed, ret = %d ", ret);
            Reply(1090, 1, 1, ret);
        } else {
            ReplyOk(1090);
        }
        CMD_LOG_INFO("SetNetworkMode", "end");
        return 0;
    });
}

int UISdkCmdInterface::SetClientType(const Json::Value& param) {
    return Guarded(1081, "UISdkCmdInterface::SetClientType", [&]() -> int {
        UTEvent::ReportCmd(1081);
        if (!Has(param, "clientType", IsUInt)) return RefuseParam(1081, "UISdkCmdInterface::SetClientType");
        CMD_LOG_INFO("SetClientType", "input from users");
        if (INativeConfService* conf = host::UiConf())
            conf->SetClientType(static_cast<int>(param["clientType"].asUInt()));
        return 0;
    });
}

int UISdkCmdInterface::SetCfgClientType(const Json::Value& param) {
    return Guarded(1102, "UISdkCmdInterface::SetCfgClientType", [&]() -> int {
        UTEvent::ReportCmd(1102);
        if (!Has(param, "cfgClientType", IsString)) return RefuseParam(1102, "UISdkCmdInterface::SetCfgClientType");
        CMD_LOG_INFO("SetCfgClientType", "input from users");
        if (INativeConfService* conf = host::UiConf()) conf->SetCfgClientType(param["cfgClientType"].asCString());
        ReplyOk(1102);
        return 0;
    });
}

int UISdkCmdInterface::SetClientMode(const Json::Value& param) {
    return Guarded(1108, "UISdkCmdInterface::SetClientMode", [&]() -> int {
        UTEvent::ReportCmd(1108);
        if (!Has(param, "clientMode", IsUInt)) return RefuseParam(1108, "UISdkCmdInterface::SetClientMode");
        const uint32_t mode = param["clientMode"].asUInt();
        CMD_LOG_INFO("SetClientMode", "input from users");
        const int passed = mode > 2147483647u ? 0 : static_cast<int>(mode);
        if (IUISdkConfigs* configs = host::UiConfigs()) configs->SetClientMode(passed);
        ReplyOk(1108);
        return 0;
    });
}

int UISdkCmdInterface::QueryVersionInfo(const Json::Value& param) {
    return Guarded(1163, "UISdkCmdInterface::QueryVersionInfo", [&]() -> int {
        UTEvent::ReportCmd(1163);
        if (IsEmpty(param)) return RefuseEmpty(1163, "UISdkCmdInterface::QueryVersionInfo");
        const Json::Value& in = param["versionInfo"];
        if (!in.isNull() && !in.isObject()) return RefuseParam(1163, "UISdkCmdInterface::QueryVersionInfo");
        CMD_LOG_INFO("QueryVersionInfo", "input from users");
        tagKivVersionInfo info{};
        StructConvertLiteUtil::ConvertJsonToKivVersionQueryParam(in, info);
        IUISdkLogin* login = host::UiLogin();
        const int ret = login != nullptr ? login->QueryVersionInfo(info) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("QueryVersionInfo", "failed, result = %d ", ret);
            ReplyRefused(1163, ret);
        }
        return 0;
    });
}
