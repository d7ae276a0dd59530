#include "infra/config/custom_texts.h"

#include "infra/config/app_config.h"

#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"

std::map<std::string, std::string> CConfig::s_endCloudRecordTexts;
std::map<std::string, std::string> CConfig::s_liveBroadcastTexts;
std::map<std::string, std::string> CConfig::s_cloudLiveStatusTexts;
std::vector<CustomTextInfo> AppConfig::m_brandTexts;

namespace {

bool ReplaceScene(const std::vector<CustomTextInfo>& entries, std::map<std::string, std::string>& scene) {
    std::map<std::string, std::string> fresh;
    if (!CConfig::HandleCustomTextInfo(entries, fresh)) {
        return false;
    }
    scene.swap(fresh);
    return true;
}

std::string CurrentText(const std::map<std::string, std::string>& scene) {
    auto it = scene.find(LangManager::s_langCode);
    return it == scene.end() ? std::string() : it->second;
}

}  // namespace

bool CConfig::HandleCustomTextInfo(const std::vector<CustomTextInfo>& entries,
                                   std::map<std::string, std::string>& out) {
    std::vector<LangTextEntry> texts;
    texts.reserve(entries.size());
    for (const CustomTextInfo& entry : entries) {
        texts.push_back(LangTextEntry{entry.languageType, entry.languageCode, entry.customText});
    }
    if (BuildLangTextMap(texts, out)) {
        return true;
    }
    LOG_INFO << "custom text missing cn or us text";
    return false;
}

bool CConfig::SetEndCloudRecordTexts(const std::vector<CustomTextInfo>& entries) {
    return ReplaceScene(entries, s_endCloudRecordTexts);
}
bool CConfig::SetLiveBroadcastTexts(const std::vector<CustomTextInfo>& entries) {
    return ReplaceScene(entries, s_liveBroadcastTexts);
}
bool CConfig::SetCloudLiveStatusTexts(const std::vector<CustomTextInfo>& entries) {
    return ReplaceScene(entries, s_cloudLiveStatusTexts);
}
std::string CConfig::GetEndCloudRecordText() { return CurrentText(s_endCloudRecordTexts); }
std::string CConfig::GetLiveBroadcastText() { return CurrentText(s_liveBroadcastTexts); }
std::string CConfig::GetCloudLiveStatusText() { return CurrentText(s_cloudLiveStatusTexts); }

bool CConfig::HasEndCloudRecordTexts() {
    return s_endCloudRecordTexts.count("2052") != 0 && s_endCloudRecordTexts.count("1033") != 0;
}

void AppConfig::SetCustomBrandText(const std::vector<CustomTextInfo>& entries) {
    m_brandTexts = entries;
    for (CustomTextInfo& entry : m_brandTexts) {
        if (entry.languageType == 0) {
            entry.languageCode = "2052";
        } else if (entry.languageType == 1) {
            entry.languageCode = "1033";
        }
    }
}

std::string AppConfig::GetCustomBrandText(const std::string& language) {
    if (m_brandTexts.empty()) {
        return std::string();
    }
    const std::string wanted = language.empty() ? LangManager::s_langCode : language;
    std::string answer = m_brandTexts.front().customText;
    for (const CustomTextInfo& entry : m_brandTexts) {
        if (entry.customText.empty()) {
            continue;
        }
        if (entry.languageCode == wanted) {
            return entry.customText;
        }
        if (entry.languageCode == "1033") {
            answer = entry.customText;
        }
    }
    return answer;
}

void CConfig::ClearCustomTextsForTest() {
    s_endCloudRecordTexts.clear();
    s_liveBroadcastTexts.clear();
    s_cloudLiveStatusTexts.clear();
    AppConfig::m_brandTexts.clear();
}
