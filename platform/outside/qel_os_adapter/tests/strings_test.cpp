#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "dura_os_adapter.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class CodePages : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(CodePages, RoundTripsThroughUtf16) {
    const Utf8Case& c = GetParam();
    char16_t* wide = QEL_Utf8ToUnicodeW(c.utf8.c_str());
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), c.utf16);
    char* back = QEL_UnicodeToUtf8(wide);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), c.utf8);
    QEL_StrMemFree(back);
    QEL_StrMemFree(wide);

    void* copy = QEL_Utf8ToUnicodeA(c.utf8.c_str());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string(static_cast<char16_t*>(copy)), c.utf16);
    QEL_StrMemFree(copy);

    char* locale = QEL_Utf8ToLocale(c.utf8.c_str());
    char* utf8 = QEL_LocaleToUtf8(locale);
    EXPECT_EQ(std::string(utf8), c.utf8);
    QEL_StrMemFree(locale);
    QEL_StrMemFree(utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodePages,
                         ::testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "meeting", u"meeting"},
                                           Utf8Case{"TwoAndThreeByte", "\xC3\xA9\xE4\xB8\xAD", u"\u00E9\u4E2D"},
                                           Utf8Case{"Supplementary", "\xF0\x9F\x98\x80", u"\U0001F600"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodePages, NullGivesNullAndMalformedBecomesReplacement) {
    EXPECT_EQ(QEL_Utf8ToUnicodeW(nullptr), nullptr);
    EXPECT_EQ(QEL_UnicodeToUtf8(nullptr), nullptr);
    EXPECT_EQ(QEL_LocaleToUtf8(nullptr), nullptr);
    EXPECT_EQ(QEL_Utf8ToLocale(nullptr), nullptr);
    EXPECT_EQ(QEL_Utf8ToUnicodeA(nullptr), nullptr);
    char16_t* wide = QEL_Utf8ToUnicodeW(
        "a\x80"
        "b\xE4\xB8");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), u"a\uFFFDb\uFFFD");
    QEL_StrMemFree(wide);
    const char16_t lone[] = {0xD800, u'x', 0};
    char* narrow = QEL_UnicodeToUtf8(lone);
    EXPECT_STREQ(narrow, "\xEF\xBF\xBDx");
    QEL_StrMemFree(narrow);
}

struct CheckCase {
    const char* name;
    std::string bytes;  // buffer content, capacity = size
    int32_t expected;
    std::string after;  // text up to the first NUL afterwards
};

class Utf8Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Utf8Check, EndsOnAWholeCharacter) {
    const CheckCase& c = GetParam();
    std::string buf = c.bytes;
    EXPECT_EQ(QEL_Utf8Check(buf.data(), static_cast<int32_t>(buf.size())), c.expected);
    EXPECT_EQ(std::string(buf.c_str()), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Check,
                         ::testing::Values(CheckCase{"CutThreeByte", std::string("ab\xE4\xB8", 4), 1, "ab"},
                                           CheckCase{"AlreadyTerminated", std::string("ab\0", 3), 0, "ab"},
                                           CheckCase{"FullAscii", std::string("abc", 3), 1, "ab"},
                                           CheckCase{"WholeTwoByteAtEnd", std::string("a\xC3\xA9", 3), 1, "a"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Check, NullZeroAndNegativeCapacity) {
    EXPECT_EQ(QEL_Utf8Check(nullptr, 4), 1);
    char buf[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(QEL_Utf8Check(buf, 0), 1);
    EXPECT_EQ(buf[0], 'a');
    EXPECT_EQ(QEL_Utf8Check(buf, -5), 1);
    EXPECT_EQ(buf[0], '\0');
}

TEST(Strings, ConcatStopsAtTheFirstEmptyText) {
    char* joined = DURA_StrConcat("a", "b", "", "c", static_cast<const char*>(nullptr));
    EXPECT_STREQ(joined, "ab");
    DURA_MemFreeD(joined, __LINE__, __FILE__);
    joined = DURA_StrConcat("x", "yz", "w", static_cast<const char*>(nullptr));
    EXPECT_STREQ(joined, "xyzw");
    DURA_MemFreeD(joined, __LINE__, __FILE__);
    joined = DURA_StrConcat("only", static_cast<const char*>(nullptr));
    EXPECT_STREQ(joined, "only");
    DURA_MemFreeD(joined, __LINE__, __FILE__);
}

TEST(Strings, CompareIsBytewiseUnsigned) {
    EXPECT_EQ(DURA_StrCmp("\xE4", "z"), 1);
    EXPECT_EQ(DURA_StrCmp("abc", "abc"), 0);
    EXPECT_EQ(DURA_StrCmp("ab", "abc"), -1);
    EXPECT_EQ(DURA_StrCmp("b", "a"), 1);
    EXPECT_EQ(DURA_StriCmp("HeLLo", "hello"), 0);
    EXPECT_LT(DURA_StriCmp("apple", "BANANA"), 0);
    EXPECT_EQ(DURA_StriNCmp("ABCx", "abcy", 3), 0);
    EXPECT_NE(DURA_StriNCmp("ABCx", "abcy", 4), 0);
    EXPECT_EQ(DURA_StrNCmp("abcx", "abcy", 3), 0);
}

struct Int32Case {
    const char* text;
    int32_t result;
    int32_t value;  // checked when result is 0
};

class StrToInt32 : public ::testing::TestWithParam<Int32Case> {};

TEST_P(StrToInt32, StrictConversion) {
    const Int32Case& c = GetParam();
    int32_t out = -77;
    errno = 5;
    EXPECT_EQ(DURA_StrToInt32(c.text, &out), c.result);
    if (c.result == 0) {
        EXPECT_EQ(out, c.value);
    } else {
        EXPECT_EQ(errno, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToInt32,
                         ::testing::Values(Int32Case{"0x1F", 0, 31}, Int32Case{"017", 0, 15}, Int32Case{"-42", 0, -42},
                                           Int32Case{"12abc", 0, 12}, Int32Case{"abc", 1, 0}, Int32Case{"", 1, 0},
                                           Int32Case{"99999999999", 1, 0}, Int32Case{"2147483647", 0, 2147483647},
                                           Int32Case{"2147483648", 1, 0}));

struct UltostrCase {
    uint32_t size;
    int32_t value;
    int32_t base;
    int32_t result;
    const char* text;
};

class Ultostr : public ::testing::TestWithParam<UltostrCase> {};

TEST_P(Ultostr, FormatsWithinTheSize) {
    const UltostrCase& c = GetParam();
    char buf[32];
    std::memset(buf, 'z', sizeof(buf));
    EXPECT_EQ(DURA_Ultostr(buf, c.size, c.value, c.base), c.result);
    if (c.text != nullptr) {
        EXPECT_STREQ(buf, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Ultostr,
                         ::testing::Values(UltostrCase{4, 255, 16, 2, "ff"}, UltostrCase{0, 255, 16, -1, nullptr},
                                           UltostrCase{16, 5, 2, 1, "5"}, UltostrCase{16, 8, 8, 2, "10"},
                                           UltostrCase{16, -1, 10, 10, "4294967295"},
                                           UltostrCase{3, 1234, 10, -1, "12"}));

TEST(Strings, NumberToTextFitsElevenBytes) {
    char buf[16];
    std::memset(buf, 'z', sizeof(buf));
    EXPECT_STREQ(DURA_IntToStr(-999999999, buf), "-999999999");
    EXPECT_STREQ(DURA_IntToStr(2147483647, buf), "2147483647");
    EXPECT_EQ(buf[11], 'z');
    EXPECT_STREQ(DURA_FloatToStr(1.5f, buf), "1.500000");
    EXPECT_STREQ(DURA_FloatToStr(123456.0f, buf), "");  // too long: an empty text, nothing past 11 bytes
    EXPECT_EQ(buf[11], 'z');
}

TEST(Strings, CaseAndNullHandling) {
    EXPECT_EQ(DURA_StrLen(nullptr), 0u);
    EXPECT_EQ(DURA_StrLen("\xE4\xB8\xAD"), 3u);
    EXPECT_EQ(DURA_StrToLower(nullptr), nullptr);
    EXPECT_EQ(DURA_StrToUper(nullptr), nullptr);
    char text[] = "MiXeD\xC3\x89";
    EXPECT_STREQ(DURA_StrToLower(text), "mixed\xC3\x89");
    EXPECT_STREQ(DURA_StrToUper(text), "MIXED\xC3\x89");
    EXPECT_EQ(DURA_CharToLower('Q'), 'q');
    EXPECT_EQ(DURA_CharToUpper('q' + 0x100), 'Q');  // only the low byte counts
}

TEST(Strings, SearchAndTokenise) {
    const char* text = "a/b/c";
    EXPECT_EQ(DURA_StrrChr(text, '/'), text + 3);
    EXPECT_EQ(DURA_StrChr(text, '/'), text + 1);
    EXPECT_EQ(DURA_StrStr(text, "b/"), text + 2);
    EXPECT_EQ(DURA_StrStr(text, "x"), nullptr);
    EXPECT_EQ(DURA_StrrChr(text, 'x'), nullptr);
    char list[] = "one, two,,three";
    char* ctx = nullptr;
    std::string joined;
    for (char* tok = DURA_StrTok_S(list, ", ", &ctx); tok != nullptr; tok = DURA_StrTok_S(nullptr, ", ", &ctx)) {
        joined += std::string(tok) + "|";
    }
    EXPECT_EQ(joined, "one|two|three|");
    char* end = nullptr;
    EXPECT_EQ(DURA_Strtol("-12z", &end, 10), -12);
    EXPECT_EQ(*end, 'z');
    EXPECT_EQ(DURA_Strtoul("ff", nullptr, 16), 255u);
    EXPECT_EQ(DURA_StrToInt("77"), 77);
    EXPECT_FLOAT_EQ(DURA_StrToFloat("2.5"), 2.5f);
    char* dup = DURA_StrDup("copy");
    EXPECT_STREQ(dup, "copy");
    DURA_MemFreeD(dup, __LINE__, __FILE__);
}

TEST(Utf8Primitives, EncodeDecodeAndLengths) {
    struct Case {
        uint32_t cp;
        std::string bytes;
    };
    const Case cases[] = {{0x41, "A"},
                          {0xE9, "\xC3\xA9"},
                          {0x4E2D, "\xE4\xB8\xAD"},
                          {0x1F600, "\xF0\x9F\x98\x80"},
                          {0x200000, "\xF8\x88\x80\x80\x80"},
                          {0x4000000, "\xFC\x84\x80\x80\x80\x80"}};
    for (const Case& c : cases) {
        char buf[8] = {};
        char* end = utf8_encode_char(c.cp, buf);
        EXPECT_EQ(std::string(buf, end), c.bytes) << c.cp;
        uint32_t back = 0;
        EXPECT_EQ(utf8_decode_char(c.bytes.c_str(), &back), c.bytes.size());
        EXPECT_EQ(back, c.cp);
    }
    EXPECT_EQ(utf8_encode_char(0x41, nullptr), nullptr);
    uint32_t cp = 0;
    EXPECT_EQ(utf8_decode_char(nullptr, &cp), 0u);
    EXPECT_EQ(utf8_decode_char("\xE4", &cp), 1u);  // stops at the terminator
    EXPECT_EQ(utf8_wide_length("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), 1u + 1u + 2u + 2u);
    EXPECT_EQ(utf8_wide_length(nullptr), 0u);
    EXPECT_EQ(wide_utf8_length(u"a\u00E9\u4E2D"), 6u);
    EXPECT_EQ(wide_utf8_length(nullptr), 0u);
}

}  // namespace
