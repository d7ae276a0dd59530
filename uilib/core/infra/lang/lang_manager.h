#pragma once
// The UI language: its code, its text table (loaded from a JSON file beside the library), the
// reading direction, and the windows whose texts are redrawn when it changes. UI thread only,
// except for the conversions, which keep no state.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class LangFreshInterface {
public:
    LangFreshInterface() = default;
    LangFreshInterface(const LangFreshInterface&) = delete;
    LangFreshInterface& operator=(const LangFreshInterface&) = delete;
    virtual ~LangFreshInterface();
    virtual void OnLangFresh() = 0;
};

class LangManager {
public:
    static constexpr int kLoaded = 0;
    static constexpr int kAlreadyCurrent = 1;
    static constexpr int kFailed = 2;

    static int LoadResource(int type, const std::string& code);
    static std::string GetLanguageCode(int type, const std::string& code);
    static std::wstring GetLanguageFilePath(const std::string& code);
    static bool LoadJsonFile(const std::wstring& path);
    static std::string GetLangString(const std::string& key);
    static int GetLanguageIndex();
    static int GetReadingLayout(const std::string& code);

    // The folder that holds "sdkResources"; the library's own folder unless set.
    static void SetResourceRoot(const std::wstring& folder);
    // Back to the state before the first load; for tests.
    static void ResetForTest();

    static std::wstring WideCharFrom(const std::string& text, unsigned codePage);
    static std::string WideCharTo(const std::wstring& text, unsigned codePage);
    static std::wstring SecUTF8ToWideChar(const std::string& text);

    static int s_langType;
    static std::string s_langCode;
    static int s_readingLayout;
    static std::map<std::string, std::string> s_langTable;
};

std::string SelectLangText(const std::string& defaultText, const std::string& chinese, const std::string& english);
std::wstring SelectLangText(const std::wstring& defaultText, const std::wstring& chinese, const std::wstring& english);

struct LangTextEntry {
    int type = 0;
    std::string code;
    std::string text;
};
bool BuildLangTextMap(const std::vector<LangTextEntry>& entries, std::map<std::string, std::string>& target);

// The fields of the core SDK's subtitle record that the speaker label uses.
struct SubtitleSpeakerRecord {
    char name[256];
    char chineseName[256];
    char englishName[256];
    int hasAttachedIdentity;
    int detailedIdentity;
    char shortChineseName[256];
    char shortEnglishName[256];
    char detailedChineseName[256];
    char detailedEnglishName[256];
    char extraText[256];
};
std::string BuildSubtitleSpeakerName(const SubtitleSpeakerRecord& record);

void RegisterLangFreshInterface(LangFreshInterface* object);
void UnregisterLangFreshInterface(LangFreshInterface* object);
void RefreshAllLangFreshInterfaces();

std::wstring UTF8ToWString(const std::string& text);
std::string UTF8ToANSI(const std::string& text);
std::string ANSIToUTF8(const std::string& text);
std::wstring ANSIToWString(const std::string& text);
std::string StringToLower(const std::string& text);
int ToLowerRemoveIf(const std::string& source, std::string& target, const std::function<bool(char)>& predicate);
void TrimChar(std::string& text, char c);
