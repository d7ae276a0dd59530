#include <gtest/gtest.h>

#include "infra/util/sensitive_word_filter.h"
#include "infra/util/string_util.h"
#include "support/recording_log_backend.h"

namespace {

struct FilterCase {
    const char* words;
    const char* text;
    const char* expected;
};

class SensitiveWordFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SensitiveWordFilterTest, MatchesBecomeOneAsteriskPerCharacter) {
    SensitiveWordFilter filter;
    filter.LoadData(GetParam().words);
    EXPECT_EQ(filter.Filter(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SensitiveWordFilterTest,
                         ::testing::Values(FilterCase{",,spam,,Spam,", "Buy SPAM now", "Buy **** now"},
                                           FilterCase{"ab,abcd", "abcx", "***x"},
                                           FilterCase{"spam", "nothing here", "nothing here"},
                                           FilterCase{"", "spam stays", "spam stays"},
                                           FilterCase{"\xe6\x95\x8f\xe6\x84\x9f",
                                                      "a\xe6\x95\x8f\xe6\x84\x9f"
                                                      "b",
                                                      "a**b"},
                                           FilterCase{"bad", "badbad", "******"},
                                           FilterCase{"x,xyz", "xyxyz", "*****"}));

TEST(SensitiveWordFilterLogTest, OnlyLengthsAreLoggedAndClearEmptiesTheSet) {
    ScopedRecordingLog log(3);
    SensitiveWordFilter filter;
    filter.LoadData(",,spam,,Spam,");
    const auto lines = log.backend().Find("sensitiveWordListLog");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sensitiveWordListLog = 4,4,"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("spam"), std::string::npos);
    filter.Clear();
    EXPECT_EQ(filter.Filter("spam"), "spam");
    filter.LoadData("spam");
    filter.LoadData("");
    EXPECT_EQ(filter.Filter("spam"), "spam");
    EXPECT_EQ(log.backend().Find("sensitiveWordListLog").size(), 2u) << "an empty list logs nothing";
}

struct FormatCase {
    const char* format;
    const char* v1;
    const char* v2;
    const char* v3;
    const char* expected;
};

class FormatStringTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatStringTest, FillsTheTemplate) {
    const FormatCase c = GetParam();
    EXPECT_EQ(StringUtil::FormatString(c.format, c.v1, c.v2, c.v3), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Templates, FormatStringTest,
                         ::testing::Values(FormatCase{"%s invited %s", "Ann", "Bob", "", "Ann invited Bob"},
                                           FormatCase{"no placeholder", "x", "y", "z", "no placeholder"},
                                           FormatCase{"\xe4\xbc\x9a %s", "\xe8\xae\xae", "", "",
                                                      "\xe4\xbc\x9a \xe8\xae\xae"},
                                           FormatCase{"%s/%s/%s", "1", "2", "3", "1/2/3"}));

TEST(FormatStringLimitTest, ResultsBeyondTheBufferAreEmptyAndLogged) {
    ScopedRecordingLog log(3);
    EXPECT_EQ(StringUtil::FormatString("%s", std::string(1100, 'a')), "");
    EXPECT_EQ(log.backend().Find("swprintf_s error, ret = -1").size(), 1u);
    EXPECT_EQ(StringUtil::FormatString("%s", std::string(1023, 'a')).size(), 1023u);
}

TEST(StringToUtf8Test, EmptyAndAccentedText) {
    ScopedRecordingLog log(3);
    EXPECT_EQ(StringUtil::string_To_UTF8(""), "");
    EXPECT_TRUE(log.backend().Find("").empty());
    // The ANSI code page here is UTF-8: the four letters keep their five bytes.
    EXPECT_EQ(StringUtil::string_To_UTF8("caf\xc3\xa9"), "caf\xc3\xa9");
}

}  // namespace
