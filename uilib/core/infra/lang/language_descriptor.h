#pragma once
// The languages of simultaneous interpretation, as every unit of the library names them.

#include <map>
#include <string>

struct LanguageDescriptor {
    LanguageDescriptor() = default;
    LanguageDescriptor(std::string key, std::string secondName, std::string code, std::string chineseOrder,
                       std::string englishOrder)
        : key(std::move(key)),
          secondName(std::move(secondName)),
          code(std::move(code)),
          chineseOrder(std::move(chineseOrder)),
          englishOrder(std::move(englishOrder)) {}

    std::string key;         // language-table key; the display name once looked up
    std::string secondName;  // custom languages only
    std::string code;        // style class "interpret_" + code
    std::string savedKey;    // the key, once field 1 holds the display name
    std::string chineseOrder;
    std::string englishOrder;
};

namespace interpret_lang {
inline const LanguageDescriptor kOriginalAudio{"LANG_NATIVE_ORIGINAL_AUDIO", "", "translation", "0", "0"};
inline const LanguageDescriptor kChinese{"LANG_NATIVE_CHINESE_LANGUAGE", "", "chinese", "1", "chinese"};
inline const LanguageDescriptor kEnglish{"LANG_NATIVE_ENGLISH_LANGUAGE", "", "EN", "2", "1"};
inline const LanguageDescriptor kFrench{"LANG_NATIVE_FRENCH_LANGUAGE", "", "FR", "fangyu", "french"};
inline const LanguageDescriptor kGerman{"LANG_NATIVE_GERMAN_LANGUAGE", "", "DE", "deyu", "german"};
inline const LanguageDescriptor kRussian{"LANG_NATIVE_RUSSIAN_LANGUAGE", "", "RU", "eyu", "russian"};
inline const LanguageDescriptor kSpanish{"LANG_NATIVE_SPANISH_LANGUAGE", "", "ES", "xibanyayu", "spanish"};
inline const LanguageDescriptor kPortuguese{"LANG_NATIVE_PORTUGUESE_LANGUAGE", "", "PT", "putaoyayu", "portuguese"};
inline const LanguageDescriptor kJapanese{"LANG_NATIVE_JAPANESE_LANGUAGE", "", "JA", "riyu", "japanese"};
inline const LanguageDescriptor kKorean{"LANG_NATIVE_KOREAN_LANGUAGE", "", "KO", "hanyu", "korean"};
inline const LanguageDescriptor kArabic{"LANG_NATIVE_ARABIC_LANGUAGE", "", "AR", "alaboyu", "arabic"};
inline const LanguageDescriptor kItalian{"LANG_NATIVE_ITALIAN_LANGUAGE", "", "IT", "yidaliyu", "italian"};
inline const LanguageDescriptor kThai{"THAI", "", "TH", "taiyu", "thai"};
inline const LanguageDescriptor kIndonesian{"INDONESIAN", "", "ID", "yindunixiyayu", "indonesian"};
inline const LanguageDescriptor kMalay{"MALAY", "", "MS", "malaiyu", "malay"};
inline const LanguageDescriptor kTurkish{"TURKISH", "", "TR", "tuerqiyu", "turkish"};
inline const LanguageDescriptor kCustom{"", "", "customize", "}", "}"};

// Numbers 1 to 16 of the core SDK's interpretation languages; any other number is custom.
const std::map<int, LanguageDescriptor>& DescriptorTable();
// A copy with the display name of the current UI language in field 1 and the key kept in
// field 4; a number outside the table gives the custom descriptor with the given names.
LanguageDescriptor Describe(int number, const std::string& customName = std::string(),
                            const std::string& customSecondName = std::string());
}  // namespace interpret_lang
