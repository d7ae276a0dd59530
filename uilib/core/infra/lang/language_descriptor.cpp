#include "infra/lang/language_descriptor.h"

#include "infra/lang/lang_manager.h"

namespace interpret_lang {

const std::map<int, LanguageDescriptor>& DescriptorTable() {
    static const std::map<int, LanguageDescriptor> table = {
        {1, kOriginalAudio}, {2, kChinese},     {3, kEnglish},  {4, kFrench},   {5, kGerman},  {6, kRussian},
        {7, kSpanish},       {8, kPortuguese},  {9, kJapanese}, {10, kKorean},  {11, kArabic}, {12, kItalian},
        {13, kThai},         {14, kIndonesian}, {15, kMalay},   {16, kTurkish},
    };
    return table;
}

LanguageDescriptor Describe(int number, const std::string& customName, const std::string& customSecondName) {
    const auto& table = DescriptorTable();
    auto it = table.find(number);
    if (it == table.end()) {
        LanguageDescriptor custom = kCustom;
        custom.key = customName;
        custom.secondName = customSecondName;
        return custom;
    }
    LanguageDescriptor described = it->second;
    described.savedKey = described.key;
    described.key = LangManager::GetLangString(described.savedKey);
    return described;
}

}  // namespace interpret_lang
