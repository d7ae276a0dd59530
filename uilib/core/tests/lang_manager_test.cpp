#include "infra/lang/lang_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "duilib/muti_lan_support.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "win32_text.h"

namespace {

class LangManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LangManager::ResetForTest();
        LangManager::SetResourceRoot(win32::Utf8ToWide(m_dir.path().string()));
        m_log = std::make_unique<ScopedRecordingLog>(3);
    }
    void TearDown() override { LangManager::ResetForTest(); }

    void WriteLanguage(const std::string& code, const std::string& content) {
        WriteLanguageFile(m_dir.path(), code, content);
    }

    TempDir m_dir;
    std::unique_ptr<ScopedRecordingLog> m_log;
};

TEST_F(LangManagerTest, ScriptPrefixIsSkippedAndOnlyNamedStringsAreKept) {
    WriteLanguage("2052", "var lang = {\"OK\": \"\xe7\xa1\xae\xe5\xae\x9a\", \"N\": 3, \"\": \"x\"};");
    EXPECT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    EXPECT_EQ(LangManager::s_langTable.size(), 1u);
    EXPECT_EQ(LangManager::GetLangString("OK"), "\xe7\xa1\xae\xe5\xae\x9a");
    EXPECT_EQ(LangManager::GetLangString("N"), "");
    EXPECT_EQ(LangManager::GetLanguageIndex(), 0);
    EXPECT_EQ(ui::MutiLanSupport::GetInstance()->GetStringViaID(L"OK"), L"\u786e\u5b9a");
    EXPECT_EQ(LangManager::LoadResource(0, "anything"), LangManager::kAlreadyCurrent);
    EXPECT_EQ(m_log->backend().Find(" current lang has loaded. type: 0, code: anything").size(), 1u);
}

TEST_F(LangManagerTest, FailedLoadsKeepThePreviousLanguage) {
    WriteLanguage("2052", "{\"A\": \"a-zh\"}");
    WriteLanguage("1033", "no object at all");
    ASSERT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    EXPECT_EQ(LangManager::LoadResource(1, ""), LangManager::kFailed);
    EXPECT_EQ(m_log->backend().Find("parse error: ").size(), 1u);
    EXPECT_EQ(LangManager::LoadResource(3, "1036"), LangManager::kFailed);
    EXPECT_EQ(m_log->backend().Find("Error opening file : ").size(), 1u);
    EXPECT_TRUE(m_log->backend().Find(m_dir.path().string()).empty()) << "the folder is not logged";
    EXPECT_EQ(LangManager::s_langType, 0);
    EXPECT_EQ(LangManager::s_langCode, "2052");
    EXPECT_EQ(LangManager::GetLangString("A"), "a-zh");
}

TEST_F(LangManagerTest, LaterLanguagesOverwriteButNeverClearTheTable) {
    WriteLanguage("2052", "{\"A\": \"a-zh\", \"B\": \"b-zh\"}");
    WriteLanguage("1033", "{\"A\": \"a-en\"}");
    WriteLanguage("1036", "{\"A\": \"a-fr\"}");
    ASSERT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
    EXPECT_EQ(LangManager::GetLangString("A"), "a-en");
    EXPECT_EQ(LangManager::GetLangString("B"), "b-zh");
    // Only the customized type compares codes.
    ASSERT_EQ(LangManager::LoadResource(3, "2052"), LangManager::kLoaded);
    EXPECT_EQ(LangManager::LoadResource(3, "1036"), LangManager::kLoaded);
    EXPECT_EQ(LangManager::GetLanguageIndex(), 2);
    EXPECT_EQ(LangManager::LoadResource(3, "1036"), LangManager::kAlreadyCurrent);
}

TEST_F(LangManagerTest, CustomizedWithoutCodeUsesEnglish) {
    EXPECT_EQ(LangManager::GetLanguageCode(3, ""), "1033");
    EXPECT_EQ(m_log->backend().Find("Customized language, but no srcFile, use EN_US by default.").size(), 1u);
    EXPECT_EQ(LangManager::GetLanguageCode(0, "1033"), "2052");
    EXPECT_EQ(LangManager::GetLanguageCode(7, "abc"), "abc");
    EXPECT_EQ(LangManager::GetLanguageIndex(), 4) << "nothing loaded yet";
}

struct LayoutCase {
    const char* code;
    int layout;
};
class ReadingLayoutTest : public ::testing::TestWithParam<LayoutCase> {};
TEST_P(ReadingLayoutTest, RightToLeftLanguagesMirror) {
    EXPECT_EQ(LangManager::GetReadingLayout(GetParam().code), GetParam().layout);
}
INSTANTIATE_TEST_SUITE_P(Codes, ReadingLayoutTest,
                         ::testing::Values(LayoutCase{"1025", 2}, LayoutCase{"1037", 2}, LayoutCase{"1033", 1},
                                           LayoutCase{"2052", 1}, LayoutCase{"ar-SA", 2}, LayoutCase{"en-US", 1},
                                           LayoutCase{"customized", 1}, LayoutCase{"", 1}));

TEST_F(LangManagerTest, SelectLangTextFollowsTheLanguage) {
    WriteLanguage("2052", "{}");
    WriteLanguage("1033", "{}");
    WriteLanguage("1036", "{}");
    ASSERT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    EXPECT_EQ(SelectLangText(std::string("def"), "", "en"), "def");
    EXPECT_EQ(SelectLangText(std::string("def"), "zh", "en"), "zh");
    ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
    EXPECT_EQ(SelectLangText(std::string("def"), "", "en"), "en");
    EXPECT_EQ(SelectLangText(std::wstring(L"def"), L"", L"en"), L"en");
    ASSERT_EQ(LangManager::LoadResource(3, "1036"), LangManager::kLoaded);
    EXPECT_EQ(SelectLangText(std::string("def"), "zh", "en"), "def");
}

TEST(BuildLangTextMapTest, FirstEntryOfACodeWins) {
    std::map<std::string, std::string> target{{"old", "x"}};
    EXPECT_TRUE(BuildLangTextMap({{0, "", "zh-first"}, {3, "2052", "zh-second"}, {1, "", "en"}}, target));
    EXPECT_EQ(target, (std::map<std::string, std::string>{{"1033", "en"}, {"2052", "zh-first"}}));
    EXPECT_FALSE(BuildLangTextMap({{3, "", "custom"}}, target));
    EXPECT_EQ(target, (std::map<std::string, std::string>{{"1033", "custom"}}));
}

SubtitleSpeakerRecord Record(bool attached, bool detailed, const char* extra) {
    SubtitleSpeakerRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.name, "Speaker");
    std::strcpy(r.chineseName, "Speaker-zh");
    std::strcpy(r.englishName, "Speaker-en");
    r.hasAttachedIdentity = attached;
    r.detailedIdentity = detailed;
    std::strcpy(r.shortChineseName, "Room-zh");
    std::strcpy(r.shortEnglishName, "Room-en");
    std::strcpy(r.detailedChineseName, "Hall-zh");
    std::strcpy(r.detailedEnglishName, "Hall-en");
    std::strcpy(r.extraText, extra);
    return r;
}

TEST_F(LangManagerTest, SpeakerLabels) {
    WriteLanguage("1033", "{}");
    WriteLanguage("1036", "{}");
    ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
    EXPECT_EQ(BuildSubtitleSpeakerName(Record(false, false, "")), "Speaker-en");
    EXPECT_EQ(BuildSubtitleSpeakerName(Record(true, false, "")), "Room-en (Speaker-en)");
    EXPECT_EQ(BuildSubtitleSpeakerName(Record(true, true, "")), "Hall-en (Speaker-en)");
    EXPECT_EQ(BuildSubtitleSpeakerName(Record(true, true, "Floor 3")), "Hall-en Floor 3 (Speaker-en)");
    ASSERT_EQ(LangManager::LoadResource(3, "1036"), LangManager::kLoaded);
    EXPECT_EQ(BuildSubtitleSpeakerName(Record(true, false, "")), "(Speaker)");
    // A field without its terminator is read up to its size, not beyond.
    SubtitleSpeakerRecord full = Record(false, false, "");
    std::memset(full.name, 'n', sizeof full.name);
    EXPECT_EQ(BuildSubtitleSpeakerName(full), std::string(256, 'n'));
}

class Refreshable : public LangFreshInterface {
public:
    explicit Refreshable(int* count) : m_count(count) { RegisterLangFreshInterface(this); }
    void OnLangFresh() override { ++*m_count; }

private:
    int* m_count;
};

TEST(LangFreshTest, RegisteredObjectsRefreshOnceAndLeaveWhenDestroyed) {
    int count = 0;
    auto a = std::make_unique<Refreshable>(&count);
    auto b = std::make_unique<Refreshable>(&count);
    RegisterLangFreshInterface(a.get());
    RefreshAllLangFreshInterfaces();
    EXPECT_EQ(count, 2);
    b.reset();
    RefreshAllLangFreshInterfaces();
    EXPECT_EQ(count, 3);
}

TEST(LangConversionTest, SmallHelpers) {
    EXPECT_EQ(UTF8ToWString(""), L"");
    EXPECT_EQ(LangManager::WideCharTo(L"", CP_UTF8), "");
    EXPECT_EQ(UTF8ToWString("\xe4\xbc\x9a"), L"\u4f1a");
    EXPECT_EQ(StringToLower("AbC1"), "abc1");
    std::string target = "old";
    EXPECT_EQ(ToLowerRemoveIf("A b\tC", target, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }), 3);
    EXPECT_EQ(target, "abc");
    std::string text = "--a-b--";
    TrimChar(text, '-');
    EXPECT_EQ(text, "a-b");
    std::string only = "---";
    TrimChar(only, '-');
    EXPECT_EQ(only, "");
}

}  // namespace
