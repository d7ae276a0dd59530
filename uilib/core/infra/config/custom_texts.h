#pragma once
// The host's custom texts for a few fixed scenes of the UI, per language.

#include <map>
#include <string>
#include <vector>

#include "windef.h"

struct CustomTextInfo {
    int languageType = 0;  // 0 Chinese, 1 English, 3 customised; other values pass through
    std::string languageCode;
    std::string customText;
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

private:
    static std::map<std::string, std::string> s_endCloudRecordTexts;
    static std::map<std::string, std::string> s_liveBroadcastTexts;
    static std::map<std::string, std::string> s_cloudLiveStatusTexts;
};
