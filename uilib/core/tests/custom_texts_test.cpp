#include "infra/config/custom_texts.h"

#include "infra/config/app_config.h"

#include <gtest/gtest.h>

#include "infra/lang/lang_manager.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "win32_text.h"

namespace {

class CustomTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = std::make_unique<ScopedRecordingLog>(3);
        LangManager::ResetForTest();
        LangManager::SetResourceRoot(win32::Utf8ToWide(m_dir.path().string()));
        WriteLanguageFile(m_dir.path(), "2052", "{}");
        WriteLanguageFile(m_dir.path(), "1033", "{}");
        CConfig::ClearCustomTextsForTest();
    }
    void TearDown() override {
        CConfig::ClearCustomTextsForTest();
        LangManager::ResetForTest();
    }
    TempDir m_dir;
    std::unique_ptr<ScopedRecordingLog> m_log;
};

TEST_F(CustomTextsTest, SceneTextsNeedChineseAndEnglishAndFollowTheLanguage) {
    ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
    EXPECT_TRUE(CConfig::SetEndCloudRecordTexts({{0, "", "zh-end"}, {1, "", "en-end"}, {1, "", "en-later"}}));
    EXPECT_TRUE(CConfig::HasEndCloudRecordTexts());
    EXPECT_EQ(CConfig::GetEndCloudRecordText(), "en-end") << "the first entry of a language wins";
    // A list without Chinese is refused and the previous texts stay.
    EXPECT_FALSE(CConfig::SetEndCloudRecordTexts({{1, "", "only-en"}}));
    EXPECT_EQ(m_log->backend().Find("custom text missing cn or us text").size(), 1u);
    EXPECT_EQ(CConfig::GetEndCloudRecordText(), "en-end");
    ASSERT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    EXPECT_EQ(CConfig::GetEndCloudRecordText(), "zh-end");
    EXPECT_EQ(CConfig::GetLiveBroadcastText(), "");
}

TEST_F(CustomTextsTest, BrandTextPrefersTheLanguageThenEnglishThenTheFirst) {
    AppConfig::SetCustomBrandText({{3, "1036", "fr-brand"}, {1, "ignored", "en-brand"}, {0, "", ""}});
    EXPECT_EQ(AppConfig::GetCustomBrandText("1036"), "fr-brand");
    EXPECT_EQ(AppConfig::GetCustomBrandText("2052"), "en-brand") << "the empty Chinese text does not count";
    EXPECT_EQ(AppConfig::GetCustomBrandText("1033"), "en-brand");
    AppConfig::SetCustomBrandText({{3, "1041", "ja-brand"}});
    EXPECT_EQ(AppConfig::GetCustomBrandText("2052"), "ja-brand");
    AppConfig::SetCustomBrandText({});
    EXPECT_EQ(AppConfig::GetCustomBrandText("2052"), "");
}

}  // namespace
