#include "infra/lang/language_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "infra/lang/lang_manager.h"
#include "support/temp_dir.h"
#include "win32_text.h"

namespace {

class LanguageDescriptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        LangManager::ResetForTest();
        LangManager::SetResourceRoot(win32::Utf8ToWide(m_dir.path().string()));
        WriteLanguageFile(m_dir.path(), "1033", R"({"LANG_NATIVE_ARABIC_LANGUAGE": "Arabic"})");
        ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
    }
    void TearDown() override { LangManager::ResetForTest(); }
    TempDir m_dir;
};

TEST_F(LanguageDescriptorTest, LookUpFillsTheDisplayNameAndKeepsTheKey) {
    const LanguageDescriptor arabic = interpret_lang::Describe(11);
    EXPECT_EQ(arabic.key, "Arabic");
    EXPECT_EQ(arabic.savedKey, "LANG_NATIVE_ARABIC_LANGUAGE");
    EXPECT_EQ("interpret_" + arabic.code, "interpret_AR");
    const LanguageDescriptor thai = interpret_lang::Describe(13);
    EXPECT_EQ(thai.key, "") << "the language file has no THAI";
    EXPECT_EQ(thai.savedKey, "THAI");
    const LanguageDescriptor custom = interpret_lang::Describe(99, "Klingon", "tlh");
    EXPECT_EQ(custom.code, "customize");
    EXPECT_EQ(custom.key, "Klingon");
    EXPECT_EQ(custom.secondName, "tlh");
}

TEST(LanguageDescriptorOrderTest, OrderingTextsSortAsTheListsExpect) {
    std::vector<LanguageDescriptor> all;
    for (const auto& [number, d] : interpret_lang::DescriptorTable()) {
        all.push_back(d);
    }
    all.push_back(interpret_lang::kCustom);
    auto byChinese = all;
    std::sort(byChinese.begin(), byChinese.end(),
              [](const auto& a, const auto& b) { return a.chineseOrder < b.chineseOrder; });
    EXPECT_EQ(byChinese[0].code, "translation");
    EXPECT_EQ(byChinese[1].code, "chinese");
    EXPECT_EQ(byChinese[2].code, "EN");
    EXPECT_EQ(byChinese.back().code, "customize");
    auto byEnglish = all;
    std::sort(byEnglish.begin(), byEnglish.end(),
              [](const auto& a, const auto& b) { return a.englishOrder < b.englishOrder; });
    EXPECT_EQ(byEnglish[0].code, "translation");
    EXPECT_EQ(byEnglish[1].code, "EN");
    EXPECT_EQ(byEnglish[2].code, "AR");
    EXPECT_EQ(byEnglish.back().code, "customize");
    EXPECT_EQ(interpret_lang::DescriptorTable().size(), 16u);
}

}  // namespace
