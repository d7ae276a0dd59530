#include "infra/config/app_config.h"

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/module_path.h"
#include "infra/util/small_utils.h"
#include "win32_folders.h"
#include "win32_sysinfo.h"
#include "win32_text.h"

namespace {
constexpr int32_t kStateMaxSpeakerBorder = 289;
constexpr int32_t kStateOstrelVideoConfig = 127;
}  // namespace

#define APP_CONFIG_DEFINE_SWITCH(member, initial, setter, getter, logged)               \
    bool AppConfig::member = initial;                                                   \
    void AppConfig::setter(bool value) {                                                \
        if (logged[0] != '\0') {                                                        \
            LOG_INFO << #member << " = " << member << ", " << logged << " = " << value; \
        }                                                                               \
        member = value;                                                                 \
    }
APP_CONFIG_SWITCHES(APP_CONFIG_DEFINE_SWITCH)
#undef APP_CONFIG_DEFINE_SWITCH

#define APP_CONFIG_DEFINE_TEXT(member, setter, getter) std::string AppConfig::member;
APP_CONFIG_TEXTS(APP_CONFIG_DEFINE_TEXT)
#undef APP_CONFIG_DEFINE_TEXT

bool AppConfig::m_isOpenClickShareConflict = true;
bool AppConfig::m_showMaxSpeakerBorder = true;
int AppConfig::m_defaultAgcLevel = 15;
float AppConfig::m_autoFlipThreshold = 70.0f;
int AppConfig::m_autoFlipDefaultDurationMinute = 2;
unsigned AppConfig::m_autoFlipMaxHandles = 40000;
int AppConfig::m_duarationResourceUsageTip = 15;
std::atomic<int> AppConfig::m_maxStutteringTime{5000};
int AppConfig::m_bgmDetectSensitivity = 1;
int AppConfig::m_shareFrameRate = 0;
int AppConfig::m_enableFfmpeg = 1;
int AppConfig::m_minVerSupportsWGC = 22621;
int AppConfig::m_sdkVersionNumber = 0;
std::string AppConfig::m_sdkVersion;
std::string AppConfig::m_userDataPath;
std::string AppConfig::m_privacyUrlCn;
std::string AppConfig::m_privacyUrlEn;
std::string AppConfig::m_priceAddressCN;
std::string AppConfig::m_frequencyReductionHelpUrl;
std::string AppConfig::m_mediaSeparateGuideUrlCn;
std::string AppConfig::m_mediaSeparateGuideUrlEn;
std::string AppConfig::m_liveWebinarAddress;
std::unordered_map<int, std::string> AppConfig::m_helpDocumentLinks;
std::vector<std::string> AppConfig::m_recommendDevices[3][2];
CustomizeConfigInfo AppConfig::m_customizeConfig;
OstrelVideoConfig AppConfig::m_ostrelVideoConfig;

AppConfigHooks& AppConfig::Hooks() {
    static AppConfigHooks hooks;
    return hooks;
}

bool AppConfig::Trusted(const std::string& url) { return Hooks().verifyUrlDomain && Hooks().verifyUrlDomain(url); }

void AppConfig::ShowMaxSpeakerBorder(bool show) {
    LOG_INFO << "m_showMaxSpeakerBorder = " << m_showMaxSpeakerBorder << ", show = " << show;
    m_showMaxSpeakerBorder = show;
    if (Hooks().publishState) {
        Hooks().publishState(kStateMaxSpeakerBorder, 0);
    }
}

void AppConfig::SetAgcDefaultLevel(int level) {
    LOG_INFO << "m_defaultAgcLevel = " << m_defaultAgcLevel << ", level = " << level;
    m_defaultAgcLevel = std::clamp(level, 0, 15);
    if (Hooks().setAgcDefaultLevel) {
        Hooks().setAgcDefaultLevel(m_defaultAgcLevel);
    }
}

void AppConfig::SetAutoFlipCPUThreshold(float ratio) {
    LOG_INFO << "m_autoFlipThreshold = " << m_autoFlipThreshold << ", ratio = " << ratio;
    m_autoFlipThreshold = std::clamp(ratio, 10.0f, 100.0f);
}

void AppConfig::SetAutoFlipDefaultDuration(int minutes) {
    LOG_INFO << "m_autoFlipDefaultDurationMinute = " << m_autoFlipDefaultDurationMinute << ", minutes = " << minutes;
    m_autoFlipDefaultDurationMinute = std::clamp(minutes, 1, 120);
    const bool running = Hooks().isAutoFlipOn && Hooks().isAutoFlipOn();
    if (!running && Hooks().setAutoFlipDurationSeconds) {
        Hooks().setAutoFlipDurationSeconds(m_autoFlipDefaultDurationMinute * 60);
    }
}

void AppConfig::SetAutoFlipMaxHandles(int64_t handleCount) {
    LOG_INFO << "m_autoFlipMaxHandles = " << m_autoFlipMaxHandles << ", handleCount = " << handleCount;
    // Read as unsigned: a negative count is a huge one.
    const auto count = static_cast<uint32_t>(handleCount);
    m_autoFlipMaxHandles = std::clamp(count, 5000u, 65000u);
}

void AppConfig::SetResourceTipDuaration(int duaration) {
    LOG_INFO << "m_duarationResourceUsageTip = " << m_duarationResourceUsageTip << ", duaration = " << duaration;
    m_duarationResourceUsageTip = duaration;
}

void AppConfig::SetMaxStutterTime(int tms) {
    LOG_INFO << "m_maxStutteringTime = " << m_maxStutteringTime.load() << ", tms = " << tms;
    m_maxStutteringTime.exchange(tms);
}

bool AppConfig::IsSupportWGC() {
    const int build = Hooks().windowsBuildNumber ? Hooks().windowsBuildNumber() : 0;
    return build >= m_minVerSupportsWGC;
}

void AppConfig::SetSdkVersion(const std::string& version) {
    m_sdkVersion = version;
    const VersionNumber number(version);
    m_sdkVersionNumber = static_cast<int>(number.major * 1000000 + number.minor * 10000 + number.patch * 100);
}

std::string AppConfig::GetUserDataPath() {
    if (!m_userDataPath.empty()) {
        return m_userDataPath;
    }
    char appData[4096] = {0};
    std::string root;
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, appData) >= 0) {
        root = appData;
    }
    std::string product = Hooks().productFolderName ? Hooks().productFolderName() : std::string();
    if (product.empty()) {
        product = kDefaultAppName;
    }
    return root + "/" + product + "/UserData/";
}

std::wstring AppConfig::GetCAFilesPath() {
    const std::wstring path = win32::Utf8ToWide(GetUserDataPath()) + L"CAFiles/";
    std::error_code ec;
    std::filesystem::create_directories(win32::WideToUtf8(path), ec);
    return path;
}

void AppConfig::SetPrivacyUrls(const std::string& cn, const std::string& en) {
    m_privacyUrlCn = cn;
    m_privacyUrlEn = en;
}

std::string AppConfig::GetLocalizedPrivacyUrl() {
    return LangManager::s_langCode == "2052" ? m_privacyUrlCn : m_privacyUrlEn;
}

void AppConfig::SetPriceAddressCN(const std::string& url) {
    if (!Trusted(url)) {
        LOG_WARN << "untrust url = " << url;
        return;
    }
    m_priceAddressCN = url;
}

void AppConfig::SetFrequencyReductionHelpUrl(const std::string& url) {
    if (!Trusted(url)) {
        LOG_WARN << "untrust url = " << url;
        return;
    }
    m_frequencyReductionHelpUrl = url;
}

std::string AppConfig::GetSupportServer() { return Hooks().supportServer ? Hooks().supportServer() : std::string(); }

std::string AppConfig::GetFrequencyReductionHelpUrl() {
    return m_frequencyReductionHelpUrl.empty() ? "https://" + GetSupportServer() + "/meeting_faq/pc_meeting_fault.html"
                                               : m_frequencyReductionHelpUrl;
}

namespace {
// Addresses may carry a user's tenant: only their length reaches the log.
std::string Masked(const std::string& url) { return "*(" + std::to_string(url.size()) + ")"; }
}  // namespace

void AppConfig::SetMediaSeparateGuideUrlCn(const std::string& url) {
    LOG_INFO << "m_mediaSeparateGuideUrlCn = " << Masked(m_mediaSeparateGuideUrlCn) << "; url = " << Masked(url);
    m_mediaSeparateGuideUrlCn = url;
}

void AppConfig::SetMediaSeparateGuideUrlEn(const std::string& url) {
    LOG_INFO << "m_mediaSeparateGuideUrlEn = " << Masked(m_mediaSeparateGuideUrlEn) << "; url = " << Masked(url);
    m_mediaSeparateGuideUrlEn = url;
}

std::string AppConfig::GetMediaSeparateGuideUrlCn() {
    return m_mediaSeparateGuideUrlCn.empty() ? "https://" + GetSupportServer() + "/plugin-meeting/workspace_plugin.html"
                                             : m_mediaSeparateGuideUrlCn;
}

std::string AppConfig::GetMediaSeparateGuideUrlEn() {
    return m_mediaSeparateGuideUrlEn.empty() ? "https://" + GetSupportServer() + "/plugin-meeting/workspace_plugin.html"
                                             : m_mediaSeparateGuideUrlEn;
}

void AppConfig::SetLiveWebinarAddress(const std::string& address) {
    LOG_INFO << "m_liveWebinarAddress = " << Masked(m_liveWebinarAddress) << ", address = " << Masked(address);
    m_liveWebinarAddress = address;
}

void AppConfig::SetHelpDocumentLink(int code, const std::string& url) {
    if (!Trusted(url)) {
        LOG_WARN << "untrust url(" << code << "): " << url;
        return;
    }
    m_helpDocumentLinks[code] = url;
}

std::string AppConfig::GetHelpDocumentLink(int code) { return m_helpDocumentLinks[code]; }

void AppConfig::SetDefaultHelpDocumentLink() {
    const std::string path = win32::WideToUtf8(CurrentModuleFolder()) + "/sdkCommonConfig.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LOG_ERR << "Error opening file : " << path;
        return;
    }
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &root, &errors)) {
        LOG_ERR << "parse error";
        return;
    }
    const Json::Value& link = root.isObject() ? root["audio_faq_link_info"] : Json::Value();
    const std::string url = link.isString() ? link.asString() : std::string();
    for (int code : {kHelpDeviceMonopolized, kHelpDisabledByAntivirus, kHelpMicMutedBySystem, kHelpNoSoundCardDriver,
                     kHelpPrivacyRestrictions}) {
        m_helpDocumentLinks[code] = url;
    }
}

void AppConfig::SetRecommendDevice(const std::vector<std::string>& list, int type, bool recommended) {
    if (type < 0 || type > 2) {
        LOG_WARN << "wrong device type";
        return;
    }
    auto& target = m_recommendDevices[type][recommended ? 0 : 1];
    if (&target != &list) {
        target = list;
    }
}

std::vector<std::string> AppConfig::GetRecommendDevice(int type, bool recommended) {
    if (type < 0 || type > 2) {
        LOG_WARN << "wrong device type";
        type = 0;
    }
    return m_recommendDevices[type][recommended ? 0 : 1];
}

void AppConfig::SetCustomizeConfig(const CustomizeConfigInfo& info) {
    if ((info.mask & 1) != 0) {
        m_customizeConfig.recordingConfirm = info.recordingConfirm;
    }
    if ((info.mask & 2) != 0) {
        m_customizeConfig.msgboxDiminish = info.msgboxDiminish;
    }
    if ((info.mask & 4) != 0) {
        m_customizeConfig.toastOption = info.toastOption;
    }
    if ((info.mask & 8) != 0) {
        m_customizeConfig.floatSmallWnd = info.floatSmallWnd;
    }
}

bool AppConfig::SetOstrelVideoConfig(const OstrelVideoConfig& config) {
    m_ostrelVideoConfig = config;
    LOG_INFO << "cpuThreadCount:" << config.cpuThreadCount << ", hasGpu:" << config.hasGpu
             << ", sendMaxResolution:" << config.sendMaxResolution << ", recvMaxResolution:" << config.recvMaxResolution
             << ", recvMaxNum:" << config.recvMaxNum << ", recvMaxNumOrigin:" << config.recvMaxNumOrigin
             << ",isCamOn:" << config.isCamOn;
    if (Hooks().publishState) {
        Hooks().publishState(kStateOstrelVideoConfig, 0);
    }
    return true;
}

int AppConfig::GetOstrelGridSide() {
    switch (m_ostrelVideoConfig.recvMaxNum) {
        case 4:
            return 2;
        case 9:
            return 3;
        case 16:
            return 4;
        default:
            return 5;
    }
}

bool AppConfig::SetDefaultOstrelVideoConfig() {
    LOG_INFO << "Enter";
    int n = 0;
    if (Hooks().processorCount) {
        n = Hooks().processorCount();
    } else {
        SYSTEM_INFO info{};
        GetSystemInfo(&info);
        n = static_cast<int>(info.dwNumberOfProcessors);
    }
    const bool gpu = Hooks().ostrelGpuNames && !Hooks().ostrelGpuNames().empty();
    OstrelVideoConfig config{n, gpu, 2, 2, 4, true, -1};
    if (n == 2) {
        config.isCamOn = false;
    } else if (n == 4) {
        config.recvMaxNum = 9;
        config.isCamOn = false;
        if (gpu) {
            config.sendMaxResolution = config.recvMaxResolution = 1;
            config.isCamOn = true;
        }
    } else if (n == 8) {
        config.recvMaxNum = 9;
        config.sendMaxResolution = config.recvMaxResolution = gpu ? 1 : 2;
    } else if (n > 8) {
        config.recvMaxNum = 25;
        config.sendMaxResolution = config.recvMaxResolution = 0;
    }
    return SetOstrelVideoConfig(config);
}

void AppConfig::ResetConfig() {
    LOG_INFO << "clear";
    m_mediaSeparateGuideUrlCn.clear();
    m_mediaSeparateGuideUrlEn.clear();
    m_liveWebinarAddress.clear();
    m_isSupportMediaSeparate = false;
    m_isSupportRdpSeparate = false;
    m_certRevoked = false;
    m_disableAutoMute = false;
    m_enableAutoFlip = true;
    SetAutoFlipDefaultDuration(2);
    m_autoFlipMaxHandles = 40000;
    m_autoFlipThreshold = 70.0f;
    m_enableCompositeRendering = false;
    m_duarationResourceUsageTip = 15;
}
