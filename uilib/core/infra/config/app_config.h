#pragma once
// Process-wide switches, limits, texts and small records decided at run time by the service,
// the host and the library itself. Static members only; UI thread, except the stall limit.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "infra/config/custom_texts.h"

struct CustomizeConfigInfo {
    uint64_t mask = 0;
    struct {
        int action = 0;
        int timeout = 0;
    } recordingConfirm;
    struct {
        int type = 0;
        int timeout = 0;
    } msgboxDiminish;
    struct {
        int isHide = 0;
    } toastOption;
    struct {
        int isDefaultCollapsed = 0;
    } floatSmallWnd;
};

struct OstrelVideoConfig {
    int cpuThreadCount = 0;
    bool hasGpu = false;
    int sendMaxResolution = 0;  // lower is a higher resolution
    int recvMaxResolution = 0;
    int recvMaxNum = 0;
    bool isCamOn = false;
    int recvMaxNumOrigin = -1;
};

// What AppConfig asks of other units; each owner installs its entry when it starts.
struct AppConfigHooks {
    std::function<bool(const std::string&)> verifyUrlDomain;  // unset: no URL is trusted
    std::function<void(int)> setAgcDefaultLevel;
    std::function<bool()> isAutoFlipOn;
    std::function<void(int)> setAutoFlipDurationSeconds;
    std::function<void(int32_t, intptr_t)> publishState;
    std::function<std::string()> supportServer;
    std::function<std::vector<std::string>()> ostrelGpuNames;
    std::function<int()> windowsBuildNumber;
    std::function<std::string()> productFolderName;
    std::function<int()> processorCount;  // unset: the machine's logical processors
};

// The switches with plain setters and getters: member, initial value, setter, getter, logged
// parameter name (empty: the setter logs nothing).
#define APP_CONFIG_SWITCHES(X)                                                                                        \
    X(m_enableAnnoSyncWithPowerPoint, false, EnableAnnoSyncWithPowerPoint, IsEnableAnnoSyncWithPowerPoint, "enabled") \
    X(m_enableAutoFlip, true, EnableAutoFlip, IsEnableAutoFlip, "enabled")                                            \
    X(m_enableCameraShare, true, EnableCameraShare, IsEnableCameraShare, "enabled")                                   \
    X(m_enableCompositeRendering, false, EnableCompositeRendering, IsEnableCompositeRendering, "enabled")             \
    X(m_enableShareFilter, true, SetDefaultShareFilterType, IsEnableShareFilter, "enabled")                           \
    X(m_supportAutoAcceptRemoteControl, true, SetSupportAutoAcceptRemoteControl, IsSupportAutoAcceptRemoteControl,    \
      "isSupport")                                                                                                    \
    X(m_showResourceUsageTip, true, ShowResourceUsageTip, IsShowResourceUsageTip, "show")                             \
    X(m_certRevoked, false, SetCertRevoked, IsCertRevoked, "bRevoked")                                                \
    X(m_confEndShowTips, false, SetConfEndShowTips, IsConfEndShowTips, "isShow")                                      \
    X(m_hideOfflinePaticipantsList, false, SetHideOfflineParticipantsList, IsHideOfflineParticipantsList, "isHidden") \
    X(m_hideVirtualBackgroundRiskTip, false, SetHideVirtualBackgroundRiskTip, IsHideVirtualBackgroundRiskTip,         \
      "isHidden")                                                                                                     \
    X(m_enableRecordingConfirm, false, EnableRecordingConfirm, IsEnableRecordingConfirm, "")                          \
    X(m_enablePyxVrbk, true, EnablePyxVrbk, IsEnablePyxVrbk, "")                                                      \
    X(m_enable360Vrbk, true, Enable360Vrbk, IsEnable360Vrbk, "")                                                      \
    X(m_enableBlockMoveWnd, false, EnableBlockMoveWnd, IsEnableBlockMoveWnd, "")                                      \
    X(m_disableTransparent, false, SetDisableTransparent, IsDisableTransparent, "")                                   \
    X(m_disableAutoMute, false, SetDisableAutoMute, IsDisableAutoMute, "")                                            \
    X(m_inviteOpenCamera, false, SetInviteOpenCamera, IsInviteOpenCamera, "")                                         \
    X(m_forceCloseCamera, false, SetForceCloseCamera, IsForceCloseCamera, "")                                         \
    X(m_showMoveAllToWaitingRoom, false, SetShowMoveAllToWaitingRoom, IsShowMoveAllToWaitingRoom, "")                 \
    X(m_enableLive, true, EnableLive, IsEnableLive, "")                                                               \
    X(m_enableWaitingRoomChangeName, true, EnableWaitingRoomChangeName, IsEnableWaitingRoomChangeName, "")            \
    X(m_hideDirectMessageTip, false, SetHideDirectMessageTip, IsHideDirectMessageTip, "")                             \
    X(m_isSupportMediaSeparate, false, SetMediaSeparateSupported, IsSupportMediaSeparate, "")                         \
    X(m_isSupportRdpSeparate, false, SetRdpSeparateSupported, IsSupportRdpSeparate, "")                               \
    X(m_shareScreenPermission, true, SetShareScreenPermission, GetShareScreenPermission, "")                          \
    X(m_audioPreviewRunning, false, SetAudioPreviewRunning, IsAudioPreviewRunning, "")                                \
    X(m_playFileRunning, false, SetPlayFileRunning, IsPlayFileRunning, "")

// Texts with plain setters and copying getters.
#define APP_CONFIG_TEXTS(X)                                                                \
    X(m_appId, SetAppId, GetAppId)                                                         \
    X(m_selfName, SetSelfName, GetSelfName)                                                \
    X(m_localRecordPath, SetLocalRecordPath, GetLocalRecordPath)                           \
    X(m_privacyUrl, SetPrivacyUrl, GetPrivacyUrl)                                          \
    X(m_smartCustomerServiceUrlCN, SetSmartCustomerServiceUrl, GetSmartCustomerServiceUrl) \
    X(m_workspacePluginDownloadUrl, SetWorkspacePluginDownloadUrl, GetWorkspacePluginDownloadUrl)

class AppConfig {
public:
    static constexpr int kHelpDeviceMonopolized = 8224;
    static constexpr int kHelpPrivacyRestrictions = 8225;
    static constexpr int kHelpDisabledByAntivirus = 8227;
    static constexpr int kHelpNoSoundCardDriver = 8228;
    static constexpr int kHelpMicMutedBySystem = 8230;
    static constexpr const char* kDefaultAppName = "ZorvatMeeting";

#define APP_CONFIG_DECLARE_SWITCH(member, initial, setter, getter, logged) \
    static void setter(bool value);                                        \
    static bool getter() { return member; }                                \
    static bool member;
    APP_CONFIG_SWITCHES(APP_CONFIG_DECLARE_SWITCH)
#undef APP_CONFIG_DECLARE_SWITCH

#define APP_CONFIG_DECLARE_TEXT(member, setter, getter)              \
    static void setter(const std::string& value) { member = value; } \
    static std::string getter() { return member; }                   \
    static std::string member;
    APP_CONFIG_TEXTS(APP_CONFIG_DECLARE_TEXT)
#undef APP_CONFIG_DECLARE_TEXT

    // Written directly by the login module.
    static bool m_isOpenClickShareConflict;

    static void ShowMaxSpeakerBorder(bool show);
    static bool IsShowMaxSpeakerBorder() { return m_showMaxSpeakerBorder; }

    static void SetAgcDefaultLevel(int level);
    static int GetAgcDefaultLevel() { return m_defaultAgcLevel; }
    static void SetAutoFlipCPUThreshold(float ratio);
    static float GetAutoFlipCPUThreshold() { return m_autoFlipThreshold; }
    static void SetAutoFlipDefaultDuration(int minutes);
    static int GetAutoFlipDefaultDuration() { return m_autoFlipDefaultDurationMinute; }
    static void SetAutoFlipMaxHandles(int64_t handleCount);
    static unsigned GetAutoFlipMaxHandles() { return m_autoFlipMaxHandles; }
    static void SetResourceTipDuaration(int duaration);
    static int GetResourceTipDuration() { return m_duarationResourceUsageTip * 1000; }
    static void SetMaxStutterTime(int tms);
    static int GetMaxStutterTime() { return m_maxStutteringTime.load(); }
    static void SetBGMDetectSensitivity(int value) { m_bgmDetectSensitivity = value; }
    static int GetBGMDetectSensitivity() { return m_bgmDetectSensitivity; }
    static void SetShareFrameRate(int value) { m_shareFrameRate = value; }
    static int GetShareFrameRate() { return m_shareFrameRate; }
    static void SetEnableFfmpeg(int value) { m_enableFfmpeg = value; }
    static int GetEnableFfmpeg() { return m_enableFfmpeg; }
    static void SetMinVerSupportsWGC(int value) { m_minVerSupportsWGC = value; }
    static int GetMinVerSupportsWGC() { return m_minVerSupportsWGC; }
    static bool IsSupportWGC();

    static bool IsDefaultAppName() { return m_appId == kDefaultAppName; }
    static void SetSdkVersion(const std::string& version);
    static std::string GetSdkVersion() { return m_sdkVersion; }
    static int GetSdkVersionNumber() { return m_sdkVersionNumber; }
    static void SetUserDataPath(const std::string& path) { m_userDataPath = path; }
    static std::string GetUserDataPath();
    static std::wstring GetCAFilesPath();
    static void SetPrivacyUrls(const std::string& cn, const std::string& en);
    static std::string GetLocalizedPrivacyUrl();
    static void SetPriceAddressCN(const std::string& url);
    static std::string GetPriceAddressCN() { return m_priceAddressCN; }
    static void SetFrequencyReductionHelpUrl(const std::string& url);
    static std::string GetFrequencyReductionHelpUrl();
    static void SetMediaSeparateGuideUrlCn(const std::string& url);
    static std::string GetMediaSeparateGuideUrlCn();
    static void SetMediaSeparateGuideUrlEn(const std::string& url);
    static std::string GetMediaSeparateGuideUrlEn();
    static void SetLiveWebinarAddress(const std::string& address);
    static std::string GetLiveWebinarAddress() { return m_liveWebinarAddress; }
    static std::string GetSupportServer();

    static void SetHelpDocumentLink(int code, const std::string& url);
    static std::string GetHelpDocumentLink(int code);
    static void SetDefaultHelpDocumentLink();

    static void SetRecommendDevice(const std::vector<std::string>& list, int type, bool recommended);
    static std::vector<std::string> GetRecommendDevice(int type, bool recommended);

    static void SetCustomizeConfig(const CustomizeConfigInfo& info);
    static CustomizeConfigInfo GetCustomizeConfig() { return m_customizeConfig; }

    static bool SetOstrelVideoConfig(const OstrelVideoConfig& config);
    static OstrelVideoConfig GetOstrelVideoConfig() { return m_ostrelVideoConfig; }
    static int GetOstrelGridSide();
    static bool SetDefaultOstrelVideoConfig();

    static void ResetConfig();

    // Brand texts of the quality settings page (custom text scene 5).
    static void SetCustomBrandText(const std::vector<CustomTextInfo>& entries);
    static std::string GetCustomBrandText(const std::string& language = std::string());

    static AppConfigHooks& Hooks();

private:
    friend class CConfig;  // clears the brand texts with the other custom texts
    static bool Trusted(const std::string& url);

    static bool m_showMaxSpeakerBorder;
    static int m_defaultAgcLevel;
    static float m_autoFlipThreshold;
    static int m_autoFlipDefaultDurationMinute;
    static unsigned m_autoFlipMaxHandles;
    static int m_duarationResourceUsageTip;
    static std::atomic<int> m_maxStutteringTime;
    static int m_bgmDetectSensitivity;
    static int m_shareFrameRate;
    static int m_enableFfmpeg;
    static int m_minVerSupportsWGC;
    static int m_sdkVersionNumber;
    static std::string m_sdkVersion;
    static std::string m_userDataPath;
    static std::string m_privacyUrlCn;
    static std::string m_privacyUrlEn;
    static std::string m_priceAddressCN;
    static std::string m_frequencyReductionHelpUrl;
    static std::string m_mediaSeparateGuideUrlCn;
    static std::string m_mediaSeparateGuideUrlEn;
    static std::string m_liveWebinarAddress;
    static std::unordered_map<int, std::string> m_helpDocumentLinks;
    static std::vector<std::string> m_recommendDevices[3][2];
    static CustomizeConfigInfo m_customizeConfig;
    static OstrelVideoConfig m_ostrelVideoConfig;
    static std::vector<CustomTextInfo> m_brandTexts;
};
