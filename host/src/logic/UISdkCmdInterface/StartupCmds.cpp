// Init and UnInit, and the server settings read from "conf_serv.ini" at every Init.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <list>
#include <thread>

#include "../../HostPorts.h"
#include "../../KIVLite.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../callback/loginEventCallback.h"
#include "../callback/winUIEventCallback.h"
#include "../interfaceUtil/ConfServIni.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

constexpr size_t kProfileBuffer = 256;
constexpr size_t kDomainsBuffer = 4096;
constexpr size_t kPathWidth = 512;
constexpr size_t kUrlWidth = 256;
constexpr size_t kNameWidth = 256;
constexpr size_t kVersionWidth = 16;
constexpr size_t kAppIdWidth = 128;
constexpr size_t kAppVersionWidth = 128;
constexpr int kResumeEvents[] = {7, 18};

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kHostPathSeparator) folder.push_back(kHostPathSeparator);
    return folder;
}

std::string Base64(const uint8_t* data, size_t size) {
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// Draws a fresh channel key and vector, hands them to the credential cipher and returns
// them as Base64 for the agent. Non-zero when a draw or the hand-over fails.
int NewChannelKey(std::string& keyText, std::string& ivText) {
    uint8_t key[32] = {};
    uint8_t iv[16] = {};
    int ret = 0;
    if (RAND_bytes(key, sizeof(key)) != 1) {
        ret = 1;
    } else if (RAND_bytes(iv, sizeof(iv)) != 1) {
        ret = 2;
    } else if (host::Tokens().SetKey(key, iv) != 0) {
        ret = 3;
    } else {
        keyText = Base64(key, sizeof(key));
        ivText = Base64(iv, sizeof(iv));
    }
    Wipe(key, sizeof(key));
    Wipe(iv, sizeof(iv));
    return ret;
}

// The "default" key of one section, handed to one operation of the UI library.
void HandSectionDefault(const std::string& path, const char* function, const char* section, const char* foundLine,
                        void (INativeConfService::*operation)(const char*)) {
    const ConfServIni ini = ConfServIni::Load(path);
    bool found = false;
    const std::string value = ini.GetString(section, "default", kProfileBuffer, &found);
    if (!value.empty()) {
        HOST_LOG_INFO(function, foundLine, PublicUtil::MaskAddress(value).c_str());
    } else {
        HOST_LOG_WARN(function, "profile default fail: %d", found ? 0 : 2);
    }
    if (INativeConfService* conf = host::UiConf()) (conf->*operation)(value.c_str());
}

}  // namespace

std::string UISdkCmdInterface::ConfServPath() {
    return WithSeparator(HostValues::Instance().SettingsFolder()) + "conf_serv.ini";
}

void UISdkCmdInterface::InitServerAddress(const std::string& path) {
    const ConfServIni ini = ConfServIni::Load(path);
    std::string addresses[3];
    const char* keys[3] = {"default", "asia", "chain"};
    const char* failLines[3] = {"profile default fail: %d", "profile asia fail: %d", "profile china fail: %d"};
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        addresses[i] = ini.GetString("servers", keys[i], kProfileBuffer, &found);
        if (addresses[i].empty()) HOST_LOG_WARN("InitServerAddress", failLines[i], found ? 0 : 2);
    }
    HostValues::Instance().SetProfileAddresses(addresses[0], addresses[1], addresses[2]);
    HOST_LOG_INFO("InitServerAddress", "a: %s, c: %s, d: %s", PublicUtil::MaskAddress(addresses[1]).c_str(),
                  PublicUtil::MaskAddress(addresses[2]).c_str(), PublicUtil::MaskAddress(addresses[0]).c_str());
}

void UISdkCmdInterface::SetDomainRules(const std::string& path) {
    const ConfServIni ini = ConfServIni::Load(path);
    bool truncated = false;
    const std::vector<std::string> lines = ini.GetSectionLines("domains", kDomainsBuffer, &truncated);
    if (truncated) CMD_LOG_WARN("SetDomainRules", "domains section longer than %zu bytes, cut", kDomainsBuffer);
    const std::list<std::string> rules(lines.begin(), lines.end());
    if (INativeConfService* conf = host::UiConf()) conf->SetDomains(rules);
}

void UISdkCmdInterface::SetDefaultDomain(const std::string& path) {
    HandSectionDefault(path, "UISdkCmdInterface::SetDefaultDomain", "defaultDomain", "default domain: %s",
                       &INativeConfService::SetDefaultDomain);
}

void UISdkCmdInterface::SetSupportServers(const std::string& path) {
    HandSectionDefault(path, "UISdkCmdInterface::SetSupportServers", "supportServers", "default domain: %s",
                       &INativeConfService::SetSupportServers);
}

void UISdkCmdInterface::SetNewGuideServers(const std::string& path) {
    HandSectionDefault(path, "UISdkCmdInterface::SetNewGuideServers", "newGuideServers", "default server: %s",
                       &INativeConfService::SetNewGuideServers);
}

uint32_t InterfaceUtil::ConvertLogLevel(uint32_t level) {
    switch (level) {
        case 0:
            return 2;
        case 1:
            return 1;
        case 2:
            return 0;
        default:
            return 2;
    }
}

int UISdkCmdInterface::init(const Json::Value& param) {
    return Guarded(1001, "UISdkCmdInterface::init", [&]() -> int {
        const int64_t start = NowMs();
        const std::string iniPath = ConfServPath();
        InitServerAddress(iniPath);
        CMD_LOG_INFO("init", "input from users");
        HostValues& values = HostValues::Instance();

        if (Has(param, "appId", IsString)) {
            const std::string appId = param["appId"].asString();
            values.SetApp(&appId, nullptr);
            CMD_LOG_INFO("init", "appId = %s", PublicUtil::MaskAccount(appId).c_str());
        }
        if (Has(param, "appVersion", IsString)) {
            const std::string appVersion = param["appVersion"].asString();
            values.SetApp(nullptr, &appVersion);
            CMD_LOG_INFO("init", "appVersion = %s", appVersion.c_str());
        }
        std::string pluginUrl;
        if (Has(param, "workSpacePluginDownloadUrl", IsString)) {
            pluginUrl = param["workSpacePluginDownloadUrl"].asString();
            CMD_LOG_INFO("init", "workSpacePluginDownloadUrl len = %d", static_cast<int>(pluginUrl.size()));
        }

        const HostValues::Profiles profiles = values.GetProfiles();
        if (Has(param, "siteType", IsInt) && param["siteType"].asInt() == 1) {
            values.SetServer(profiles.asia, profiles.asiaPort);
            if (INativeConfService* conf = host::UiConf()) conf->SetIsInternational(1);
        } else {
            values.SetServer(profiles.chain, profiles.chainPort);
        }

        const std::string logPath =
            WithSeparator(Has(param, "logPath", IsString) ? param["logPath"].asString() : kivlite::DefaultLogDir());
        const std::string userDataPath = WithSeparator(
            Has(param, "userDataPath", IsString) ? param["userDataPath"].asString() : kivlite::UserDataDir());
        PublicUtil::CreateDirectories(userDataPath);

        int failures = 0;
        const uint32_t logLevel = PublicUtil::GetJsonUInt(param["logLevel"], 0);
        values.SetLogLevel(logLevel);
        const std::string camera =
            Has(param, "preferredCamera", IsString) ? param["preferredCamera"].asString() : std::string();
        KIV_SDK_NAMESPACE::InitWinUIParam winUi{};
        winUi.logPath = Fit(logPath, kPathWidth, failures);
        winUi.resourcePath = Fit(userDataPath, kPathWidth, failures);
        winUi.buildInfo = Fit(kivlite::SdkVersion(), kVersionWidth, failures);
        if (!pluginUrl.empty()) winUi.url = Fit(pluginUrl, kUrlWidth, failures);
        winUi.preferredCamera = Fit(camera, kNameWidth, failures);
        winUi.logLevel = logLevel;
        CMD_LOG_INFO("init", "preferredCamera: %s; log path: %s; user data path: %s", camera.c_str(),
                     PublicUtil::MaskUserPath(logPath).c_str(), PublicUtil::MaskUserPath(userDataPath).c_str());

        INativeConfService* conf = host::UiConf();
        if (conf != nullptr) conf->InitWinUI(&winUi);
        CMD_LOG_INFO("init", "KivSDK init winUI log path and language code successs");

        const int callbackRet =
            conf != nullptr ? conf->SetNativeConfServiceCallback(&WinUIEventCallback::Instance()) : 1;
        if (callbackRet != 0) {
            UISdkResponse::sendCallback(1001, 90001, BuildResultMsg(90001), callbackRet);
            UTEvent::AddUTEventWithTime(1001, 90001, NowMs() - start, -1);
            return 0;
        }
        if (IUISdkLogin* login = host::UiLogin()) login->SetUISdkLoginCallback(&UISdkLoginCallback::Instance());
        CMD_LOG_INFO("init", "KivSDK set winUI event callback successs");

        PublicUtil::CreateDirectories(userDataPath);
        const std::string resourceDir = WithSeparator(kivlite::ModuleDir()) + "sdkResources" + kHostPathSeparator;
        CMD_LOG_INFO("init", "ring path: %s",
                     PublicUtil::MaskUserPath(resourceDir + "callRing" + kHostPathSeparator).c_str());
        CMD_LOG_INFO("init", "default img path: %s",
                     PublicUtil::MaskUserPath(resourceDir + "nativeimg/default_camera.bmp").c_str());
        KIV_SDK_NAMESPACE::InitConfLogicParam logic{};
        logic.appId = Fit(values.AppId(), kAppIdWidth, failures);
        logic.appVersion = Fit(values.AppVersion(), kAppVersionWidth, failures);
        logic.userDataPath = Fit(userDataPath, kPathWidth, failures);
        logic.logPath = Fit(logPath, kPathWidth, failures);
        logic.resourcePath = Fit(resourceDir, kPathWidth, failures);
        logic.language = 0;
        if (failures != 0) CMD_LOG_ERROR("init", "secure func return err : %d", failures);

        const uint32_t keepDays = Has(param, "logKeepDays", IsUInt) ? param["logKeepDays"].asUInt() : 0;
        const int enableRtc = Has(param, "enableRtc", IsBool) && param["enableRtc"].asBool() ? 1 : 0;
        const int disableImnbr = Has(param, "disableImnbr", IsBool) && param["disableImnbr"].asBool() ? 1 : 0;
        CMD_LOG_INFO("init", "init conf logic logKeepDays: %u enableRtc: %d disableImnbr: %d", keepDays, enableRtc,
                     disableImnbr);
        logic.logLevel = static_cast<int32_t>(InterfaceUtil::ConvertLogLevel(logLevel));
        if (Has(param, "isSupportMultiAppLogin", IsInt)) {
            logic.isSupportMultiAppLogin = param["isSupportMultiAppLogin"].asInt() != 0 ? 1 : 0;
        }
        logic.logKeepDays = keepDays;
        logic.enableRtc = enableRtc;
        logic.disableImnbr = disableImnbr;

        const int powerBefore = conf->GetPowerBroadcastType();
        const int logicRet = conf->InitConfLogic(&logic);
        if (logicRet != 0) {
            UISdkResponse::sendCallback(1001, 1, BuildResultMsg(1), logicRet);
            UTEvent::AddUTEventWithTime(1001, 1, NowMs() - start, -1);
            return 0;
        }
        CMD_LOG_INFO("init", "init conf param successs");
        InitUTEventParam();
        conf->ReportInitTimeSpent();

        std::string keyText;
        std::string ivText;
        const int keyRet = NewChannelKey(keyText, ivText);
        if (keyRet != 0) CMD_LOG_ERROR("init", "random key and IV init fail, ret : %d", keyRet);

        const std::string oldToken = HostLoginState::Instance().ProtectedLoginToken();
        if (!oldToken.empty()) {
            CMD_LOG_WARN("init", "login token has value, len %d", static_cast<int>(oldToken.size()));
            HostLoginState::Instance().ClearLoginToken();
        }
        conf->EnableCrashCollection();

        Json::Value data;
        data["version"] = kivlite::SdkVersion();
        if (!keyText.empty() && !ivText.empty()) {
            data["randomKey"] = keyText;
            data["randomIV"] = ivText;
        }
        UISdkResponse::sendCallback(1001, 0, std::string(), data, 0);
        WipeString(keyText);
        WipeString(ivText);

        const int64_t spent = NowMs() - start;
        const int powerAfter = conf->GetPowerBroadcastType();
        int powerEvent = -1;
        if (powerAfter != powerBefore) {
            for (int resume : kResumeEvents) {
                if (powerAfter == resume) powerEvent = powerAfter;
            }
        }
        CMD_LOG_INFO("init", "initConfLogicStartPowerEvent = %d, initEndPowerEvent = %d, powerEvent = %d", powerBefore,
                     powerAfter, powerEvent);
        UTEvent::AddUTEventWithTime(1001, 0, spent, powerEvent);
        CMD_LOG_INFO("init", "sversion = %s, initTimeSpent = %d", kivlite::SdkVersion().c_str(),
                     static_cast<int>(spent));

        KIV_SDK_NAMESPACE::LoginServerParam server{};
        const int copyRet = Copy(server.serverAddr, values.ServerAddress());
        if (copyRet != 0) CMD_LOG_ERROR("init", "secfunc fail, ret : %d", copyRet);
        server.serverPort = values.ServerPort();
        conf->SetLoginServerAddress(&server);

        SetDomainRules(iniPath);
        SetDefaultDomain(iniPath);
        SetSupportServers(iniPath);
        SetNewGuideServers(iniPath);
        return 0;
    });
}

int UISdkCmdInterface::UnInit(const Json::Value& param) {
    return Guarded(1118, "UISdkCmdInterface::UnInit", [&]() -> int {
        UTEvent::ReportCmd(1118);
        const bool exitWish = !IsEmpty(param) && Has(param, "isExitThread", IsBool) && param["isExitThread"].asBool();
        if (exitWish) std::thread(&InterfaceUtil::ExitThread).detach();
        INativeConfService* conf = host::UiConf();
        const int leaveRet = conf != nullptr ? conf->LeaveConference(0, 1) : 1;
        CMD_LOG_INFO("UnInit", "leaveMeeting ret = %d", leaveRet);
        host::SleepMs(1000);
        const int releaseRet = conf != nullptr ? conf->ReleaseConfLogic() : 1;
        CMD_LOG_INFO("UnInit", "ReleaseConfLogic ret = %d", releaseRet);
        if (conf != nullptr) conf->ClearCallbackAndNotify();
        if (exitWish) kivlite::ExitRequested.store(true);
        return releaseRet;
    });
}
