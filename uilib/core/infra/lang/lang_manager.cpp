#include "infra/lang/lang_manager.h"

#include <json/json.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "duilib/muti_lan_support.h"
#include "infra/log/ui_logger.h"
#include "infra/util/module_path.h"
#include "safebnd.h"
#include "win32_text.h"
#include "win32_ui.h"

int LangManager::s_langType = -1;
std::string LangManager::s_langCode;
int LangManager::s_readingLayout = 1;
std::map<std::string, std::string> LangManager::s_langTable;

namespace {

std::wstring g_resourceRoot;

std::set<LangFreshInterface*>& Registry() {
    static std::set<LangFreshInterface*> registry;
    return registry;
}

ui::StringTable ConvertTable(const void* table) {
    ui::StringTable out;
    if (table == nullptr) {
        return out;
    }
    for (const auto& [key, text] : *static_cast<const std::map<std::string, std::string>*>(table)) {
        out[UTF8ToWString(key)] = UTF8ToWString(text);
    }
    return out;
}

}  // namespace

LangFreshInterface::~LangFreshInterface() { UnregisterLangFreshInterface(this); }

void LangManager::SetResourceRoot(const std::wstring& folder) { g_resourceRoot = folder; }

void LangManager::ResetForTest() {
    s_langType = -1;
    s_langCode.clear();
    s_readingLayout = 1;
    s_langTable.clear();
    g_resourceRoot.clear();
}

int LangManager::LoadResource(int type, const std::string& code) {
    if (type == s_langType && (type != 3 || code == s_langCode)) {
        LOG_INFO << " current lang has loaded. type: " << type << ", code: " << code;
        return kAlreadyCurrent;
    }
    const std::string langCode = GetLanguageCode(type, code);
    LOG_INFO << " load langcode " << type << ", code: " << langCode;
    if (!LoadJsonFile(GetLanguageFilePath(langCode))) {
        return kFailed;
    }
    s_langType = type;
    s_langCode = langCode;
    s_readingLayout = GetReadingLayout(langCode);
    ui::MutiLanSupport::GetInstance()->LoadSelfDefinedStringTable(&ConvertTable, &s_langTable);
    return kLoaded;
}

std::string LangManager::GetLanguageCode(int type, const std::string& code) {
    switch (type) {
        case 0:
            return "2052";
        case 1:
            return "1033";
        case 3:
            if (code.empty()) {
                LOG_INFO << "Customized language, but no srcFile, use EN_US by default.";
                return "1033";
            }
            return code;
        default:
            return code;
    }
}

std::wstring LangManager::GetLanguageFilePath(const std::string& code) {
    const std::wstring root = g_resourceRoot.empty() ? CurrentModuleFolder() : g_resourceRoot;
    return root + L"/sdkResources/language/" + UTF8ToWString(code) + L"/temp.js";
}

bool LangManager::LoadJsonFile(const std::wstring& path) {
    const std::string narrow = win32::WideToUtf8(path);
    std::ifstream in(narrow, std::ios::binary);
    if (!in) {
        // Only the file name: the folder may name the user.
        const size_t slash = narrow.find_last_of("/\\");
        LOG_ERR << "Error opening file : " << (slash == std::string::npos ? narrow : "*" + narrow.substr(slash));
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    const size_t brace = text.find('{');
    if (brace != std::string::npos) {
        text.erase(0, brace);
    }
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
        LOG_ERR << "parse error: " << (errors.empty() ? std::string("not an object") : errors);
        return false;
    }
    for (const std::string& name : root.getMemberNames()) {
        const Json::Value& value = root[name];
        if (!name.empty() && value.isString()) {
            s_langTable[name] = value.asString();
        }
    }
    LOG_INFO << "*" << narrow.substr(narrow.find_last_of("/\\") == std::string::npos ? 0 : narrow.find_last_of("/\\"))
             << " loaded success";
    return true;
}

std::string LangManager::GetLangString(const std::string& key) {
    auto it = s_langTable.find(key);
    return it == s_langTable.end() ? std::string() : it->second;
}

int LangManager::GetLanguageIndex() {
    if (s_langCode == "2052") {
        return 0;
    }
    if (s_langCode == "1033") {
        return 1;
    }
    if (s_langCode == "1036") {
        return 2;
    }
    if (s_langCode == "customized") {
        return 3;
    }
    return 4;
}

int LangManager::GetReadingLayout(const std::string& code) {
    char* end = nullptr;
    const long number = std::strtol(code.c_str(), &end, 10);
    LCID lcid = number != 0 ? static_cast<LCID>(number & 0xFFFF) : LocaleNameToLCID(UTF8ToWString(code).c_str(), 0);
    wchar_t value[4] = {};
    if (lcid == 0 || GetLocaleInfoW(lcid, LOCALE_IREADINGLAYOUT | LOCALE_RETURN_NUMBER, value, 4) == 0) {
        return 1;
    }
    DWORD layout = 0;
    std::memcpy(&layout, value, sizeof layout);
    return layout == 1 ? 2 : 1;
}

std::wstring LangManager::WideCharFrom(const std::string& text, unsigned codePage) {
    const int n = MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
    if (n < 0) {
        LOG_ERR << "WidecharFrom " << codePage << " error i < 0";
        return std::wstring();
    }
    if (n == 0) {
        return std::wstring();
    }
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[static_cast<size_t>(n) + 1]());
    if (!buffer) {
        return std::wstring();
    }
    MultiByteToWideChar(codePage, 0, text.c_str(), -1, buffer.get(), n);
    return std::wstring(buffer.get());
}

std::string LangManager::WideCharTo(const std::wstring& text, unsigned codePage) {
    const int n = WideCharToMultiByte(codePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (n < 0) {
        LOG_ERR << "WidecharTo " << codePage << " error i < 0";
        return std::string();
    }
    if (n == 0) {
        return std::string();
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(n) + 1]());
    if (!buffer) {
        LOG_ERR << "new char [] error";
        return std::string();
    }
    WideCharToMultiByte(codePage, 0, text.c_str(), -1, buffer.get(), n, nullptr, nullptr);
    return std::string(buffer.get());
}

std::wstring LangManager::SecUTF8ToWideChar(const std::string& text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (n <= 0) {
        return std::wstring();
    }
    const size_t count = static_cast<size_t>(n) + 1;
    if (count > SIZE_MAX / sizeof(wchar_t)) {
        return std::wstring();
    }
    const size_t bytes = count * sizeof(wchar_t);
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[count]());
    if (!buffer) {
        return std::wstring();
    }
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, buffer.get(), n);
    buffer[count - 1] = L'\0';
    std::wstring result(buffer.get());
    // The text may be personal: the copy does not stay in freed memory.
    if (memset_s(buffer.get(), bytes, 0, bytes) != 0) {
        LOG_ERR << "memset_s error";
    }
    if (memset_s(buffer.get(), bytes, 0, bytes) != 0) {
        LOG_ERR << "memset_s failed!";
    }
    return result;
}

namespace {
template <typename Text>
Text SelectVariant(const Text& defaultText, const Text& chinese, const Text& english) {
    const int index = LangManager::GetLanguageIndex();
    if (index == 0 && !chinese.empty()) {
        return chinese;
    }
    if (index == 1 && !english.empty()) {
        return english;
    }
    return defaultText;
}
}  // namespace

std::string SelectLangText(const std::string& defaultText, const std::string& chinese, const std::string& english) {
    return SelectVariant(defaultText, chinese, english);
}

std::wstring SelectLangText(const std::wstring& defaultText, const std::wstring& chinese, const std::wstring& english) {
    return SelectVariant(defaultText, chinese, english);
}

bool BuildLangTextMap(const std::vector<LangTextEntry>& entries, std::map<std::string, std::string>& target) {
    std::map<std::string, std::string> built;
    for (const LangTextEntry& entry : entries) {
        built.emplace(LangManager::GetLanguageCode(entry.type, entry.code), entry.text);
    }
    target = std::move(built);
    return target.count("2052") != 0 && target.count("1033") != 0;
}

namespace {
// A field of the core SDK's record: at most 256 bytes, cut at the first NUL.
std::string Field(const char (&field)[256]) { return std::string(field, strnlen(field, sizeof field)); }
}  // namespace

std::string BuildSubtitleSpeakerName(const SubtitleSpeakerRecord& record) {
    const std::string speaker =
        SelectLangText(Field(record.name), Field(record.chineseName), Field(record.englishName));
    if (record.hasAttachedIdentity == 0) {
        return speaker;
    }
    std::string label;
    if (record.detailedIdentity != 0) {
        const std::string second =
            SelectLangText(std::string(), Field(record.detailedChineseName), Field(record.detailedEnglishName));
        const std::string extra = Field(record.extraText);
        label = second + (second.empty() ? "" : " ") + extra + (extra.empty() ? "" : " ");
    } else {
        const std::string second =
            SelectLangText(std::string(), Field(record.shortChineseName), Field(record.shortEnglishName));
        label = second + (second.empty() ? "" : " ");
    }
    return label + "(" + speaker + ")";
}

void RegisterLangFreshInterface(LangFreshInterface* object) {
    if (object != nullptr) {
        Registry().insert(object);
    }
}

void UnregisterLangFreshInterface(LangFreshInterface* object) { Registry().erase(object); }

void RefreshAllLangFreshInterfaces() {
    // A copy, so a refresh may create or destroy registered objects; the ones gone are skipped.
    const std::set<LangFreshInterface*> snapshot = Registry();
    for (LangFreshInterface* object : snapshot) {
        if (Registry().count(object) != 0) {
            object->OnLangFresh();
        }
    }
}

std::wstring UTF8ToWString(const std::string& text) { return LangManager::SecUTF8ToWideChar(text); }
std::string UTF8ToANSI(const std::string& text) { return LangManager::WideCharTo(UTF8ToWString(text), CP_ACP); }
std::string ANSIToUTF8(const std::string& text) {
    return LangManager::WideCharTo(LangManager::WideCharFrom(text, CP_ACP), CP_UTF8);
}
std::wstring ANSIToWString(const std::string& text) { return LangManager::WideCharFrom(text, CP_ACP); }

std::string StringToLower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

int ToLowerRemoveIf(const std::string& source, std::string& target, const std::function<bool(char)>& predicate) {
    target.clear();
    for (char c : source) {
        if (!predicate || !predicate(c)) {
            target.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return static_cast<int>(target.size());
}

void TrimChar(std::string& text, char c) {
    const size_t first = text.find_first_not_of(c);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(c) + 1);
    text.erase(0, first);
}
