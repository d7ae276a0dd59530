#pragma once
// The host's custom texts for a few fixed scenes of the UI, per language.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "windef.h"

struct CustomTextInfo {
    int languageType = 0;  // 0 Chinese, 1 English, 3 customised; other values pass through
    std::string languageCode;
    std::string customText;
};

// The host's UI-SDK configuration, as far as its defaults matter here; the host's setters fill
// the rest.
struct UISdkConfigInfo {
    int32_t showMoveAllToWaitingRoom = 1;
    int32_t isUploadKeyLog = 1;
    int32_t isSupportWatchFuzzResolution = 1;
    int32_t hideInviteBubbleTips = 1;
    int32_t showConfControlAssistant = 0;
    int32_t showViewingAnnoButton = 0;
    int32_t showInterpretationSetting = 0;
    int32_t defaultWindowMode = 0;
};

class CConfig {
public:
    // A language map from the entries; true when it holds Chinese and English.
    static bool HandleCustomTextInfo(const std::vector<CustomTextInfo>& entries,
                                     std::map<std::string, std::string>& out);
    static bool SetEndCloudRecordTexts(const std::vector<CustomTextInfo>& entries);
    static bool SetLiveBroadcastTexts(const std::vector<CustomTextInfo>& entries);
    static bool SetCloudLiveStatusTexts(const std::vector<CustomTextInfo>& entries);
    static std::string GetEndCloudRecordText();
    static std::string GetLiveBroadcastText();
    static std::string GetCloudLiveStatusText();
    static bool HasEndCloudRecordTexts();

    static void ClearCustomTextsForTest();

    // ---- The UI-SDK configuration and its reset (uisdk_config.cpp) ----
    static UISdkConfigInfo& GetUISdkConfig();
    // Back to the defaults after a logout: the record, three more visible entries, the first
    // window rectangles, the chat permission; asks the main window to re-apply the data-frame
    // show mode and the base DPI. Returns the core SDK's result.
    static int ResetConfigs();
    static void EnableSaveTempRecordFile(bool enabled);
    static bool IsSaveTempRecordFileEnabled();
    static void SetDefaultWindowMonitor(int monitor);
    static bool IsDefaultWindowOnSecondMonitor();
    static void SetInitRect(const RECT& primary, const RECT& other);
    static RECT GetInitRect(bool primary);

private:
    static std::map<std::string, std::string> s_endCloudRecordTexts;
    static std::map<std::string, std::string> s_liveBroadcastTexts;
    static std::map<std::string, std::string> s_cloudLiveStatusTexts;
};
