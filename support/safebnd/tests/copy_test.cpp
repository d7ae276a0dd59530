#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "guard_page.h"
#include "safebnd.h"

namespace {

constexpr size_t kAllOnes = static_cast<size_t>(-1);

enum class Fn { kStrcpy, kStrncpy, kStrcat, kStrncat };

struct StrCase {
    const char* name;
    Fn fn;
    const char* initial;  // nullptr: the destination holds no terminator at all
    size_t destMax;
    const char* src;
    size_t count;
    int code;
    const char* result;  // expected text; nullptr: only the first character must be cleared
};

int Call(const StrCase& c, char* dest) {
    switch (c.fn) {
        case Fn::kStrcpy: return strcpy_s(dest, c.destMax, c.src);
        case Fn::kStrncpy: return strncpy_s(dest, c.destMax, c.src, c.count);
        case Fn::kStrcat: return strcat_s(dest, c.destMax, c.src);
        case Fn::kStrncat: return strncat_s(dest, c.destMax, c.src, c.count);
    }
    return -1;
}

class StringCopy : public ::testing::TestWithParam<StrCase> {};

// The destination ends at a guard page, so a write past destMax crashes the test.
TEST_P(StringCopy, CodeAndDestinationState) {
    const StrCase& c = GetParam();
    GuardedBuffer buf(c.destMax);
    char* dest = buf.data();
    if (c.initial != nullptr) {
        memcpy(dest, c.initial, strlen(c.initial) + 1);
    } else {
        memset(dest, 'q', c.destMax);
    }
    EXPECT_EQ(Call(c, dest), c.code);
    if (c.result != nullptr) {
        EXPECT_STREQ(dest, c.result);
    } else {
        EXPECT_EQ(dest[0], '\0');
    }
}

const StrCase kStrCases[] = {
    {"strcpy_fits", Fn::kStrcpy, "", 5, "abcd", 0, 0, "abcd"},
    {"strcpy_too_long", Fn::kStrcpy, "zz", 5, "abcde", 0, 162, ""},
    {"strcpy_long_block", Fn::kStrcpy, "", 64, "0123456789012345678901234567890123456789", 0, 0,
     "0123456789012345678901234567890123456789"},
    {"strcpy_null_src", Fn::kStrcpy, "zz", 5, nullptr, 0, 150, ""},
    {"strcpy_empty_src", Fn::kStrcpy, "", 1, "", 0, 0, ""},
    {"strncpy_count_zero", Fn::kStrncpy, "zz", 5, "abc", 0, 0, ""},
    {"strncpy_all_ones", Fn::kStrncpy, "", 7, "abcdef", kAllOnes, 0, "abcdef"},
    {"strncpy_count_cuts", Fn::kStrncpy, "", 4, "abcdef", 3, 0, "abc"},
    {"strncpy_count_cuts_no_room", Fn::kStrncpy, "zz", 3, "abcdef", 3, 162, ""},
    {"strncpy_src_shorter_than_count", Fn::kStrncpy, "", 8, "ab", 5, 0, "ab"},
    {"strncpy_src_fills_exactly", Fn::kStrncpy, "", 4, "abc", kAllOnes, 0, "abc"},
    {"strncpy_src_one_too_long", Fn::kStrncpy, "zz", 4, "abcd", kAllOnes, 162, ""},
    {"strncpy_count_above_limit", Fn::kStrncpy, "zz", 5, "abc", 0x80000000UL, 162, ""},
    {"strncpy_null_src", Fn::kStrncpy, "zz", 5, nullptr, 2, 150, ""},
    {"strcat_no_room", Fn::kStrcat, "ab", 5, "xyz", 0, 162, nullptr},
    {"strcat_fits", Fn::kStrcat, "ab", 6, "xyz", 0, 0, "abxyz"},
    {"strcat_empty_src", Fn::kStrcat, "ab", 3, "", 0, 0, "ab"},
    {"strcat_no_terminator", Fn::kStrcat, nullptr, 6, "x", 0, 150, nullptr},
    {"strcat_null_src", Fn::kStrcat, "ab", 6, nullptr, 0, 150, ""},
    {"strncat_count_cuts", Fn::kStrncat, "ab", 5, "xyz", 2, 0, "abxy"},
    {"strncat_count_cuts_no_room", Fn::kStrncat, "ab", 4, "xyz", 2, 162, nullptr},
    {"strncat_count_zero", Fn::kStrncat, "ab", 5, "xyz", 0, 0, "ab"},
    {"strncat_all_ones", Fn::kStrncat, "ab", 6, "xyz", kAllOnes, 0, "abxyz"},
    {"strncat_count_above_limit", Fn::kStrncat, "ab", 6, "xyz", 0x80000000UL, 162, ""},
    {"strncat_no_terminator", Fn::kStrncat, nullptr, 4, "x", 1, 150, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, StringCopy, ::testing::ValuesIn(kStrCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 22 and 34 leave the destination untouched, for every function.
TEST(ArgumentCodes, NullDestinationAndBadCapacity) {
    char d[8] = "keep";
    wchar_t w[8] = L"keep";
    const size_t kTooBig = 0x80000000UL;
    const size_t kWideTooBig = 0x40000000UL;

    struct Row {
        const char* name;
        int got;
        int want;
    };
    const Row rows[] = {
        {"memcpy null", memcpy_s(nullptr, 4, "ab", 2), 22},
        {"memcpy cap0", memcpy_s(d, 0, "ab", 5), 34},
        {"memmove null", memmove_s(nullptr, 4, "ab", 2), 22},
        {"memmove big", memmove_s(d, kTooBig, "ab", 2), 34},
        {"memset null", memset_s(nullptr, 4, 0, 2), 22},
        {"memset big", memset_s(d, kTooBig, 0, 2), 34},
        {"wmemcpy cap0", wmemcpy_s(w, 0, L"ab", 2), 34},
        {"wmemcpy null small count", wmemcpy_s(nullptr, 4, L"ab", 2), 22},
        {"strcpy null", strcpy_s(nullptr, 4, "ab"), 22},
        {"strcpy cap0", strcpy_s(d, 0, "ab"), 34},
        {"strcpy big", strcpy_s(d, kTooBig, "ab"), 34},
        {"strncpy null", strncpy_s(nullptr, 4, "ab", 1), 22},
        {"strncpy cap0", strncpy_s(d, 0, "ab", 1), 34},
        {"strcat null", strcat_s(nullptr, 4, "ab"), 22},
        {"strcat big", strcat_s(d, kTooBig, "ab"), 34},
        {"strncat cap0", strncat_s(d, 0, "ab", 1), 34},
        {"wcscpy null", wcscpy_s(nullptr, 4, L"ab"), 22},
        {"wcscpy big", wcscpy_s(w, kWideTooBig, L"ab"), 34},
        {"wcsncpy cap0", wcsncpy_s(w, 0, L"ab", 1), 34},
        {"wcscat big", wcscat_s(w, kWideTooBig, L"ab"), 34},
        {"wcsncat null", wcsncat_s(nullptr, 4, L"ab", 1), 22},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
    EXPECT_STREQ(d, "keep");
    EXPECT_STREQ(w, L"keep");
}

TEST(Strcpy, DestEqualToSource) {
    char b[8] = "abc";
    EXPECT_EQ(strcpy_s(b, 8, b), 0);
    EXPECT_STREQ(b, "abc");
    char c[8] = "abcdefg";
    EXPECT_EQ(strcpy_s(c, 4, c), 162);
    EXPECT_EQ(c[0], '\0');
}

TEST(Strcpy, OverlapResetsWithoutCopying) {
    char b[16] = "abcdefgh";
    // Source begins inside the destination's result range.
    EXPECT_EQ(strcpy_s(b, 16, b + 2), 182);
    EXPECT_EQ(b[0], '\0');
    EXPECT_STREQ(b + 1, "bcdefgh");
    char c[16] = "abcdefgh";
    EXPECT_EQ(strcpy_s(c + 3, 13, c), 182);
    EXPECT_EQ(memcmp(c, "abc\0efgh", 8), 0);
    // Adjacent but not overlapping.
    char e[16] = "ab";
    strcpy(e + 3, "xy");
    EXPECT_EQ(strcpy_s(e, 3, e + 3), 0);
    EXPECT_STREQ(e, "xy");
}

TEST(Strncpy, InPlaceAndOverlap) {
    char b[16] = "abcdefgh";
    EXPECT_EQ(strncpy_s(b, 16, b, 3), 0);
    EXPECT_STREQ(b, "abc");
    char c[16] = "abcdefgh";
    EXPECT_EQ(strncpy_s(c, 16, c + 1, 4), 182);
    EXPECT_EQ(c[0], '\0');
    char d[16] = "abcdefgh";
    // Only count + 1 bytes are placed, so a source right behind them does not overlap.
    EXPECT_EQ(strncpy_s(d, 3, d + 3, 2), 0);
    EXPECT_STREQ(d, "de");
    char f[16] = "abcdefgh";
    EXPECT_EQ(strncpy_s(f, 3, f + 2, 2), 182);
}

TEST(Strcat, OverlapBothDirections) {
    char b[16] = "abcdef";
    // The source lies inside the destination's string.
    EXPECT_EQ(strcat_s(b, 16, b + 2), 182);
    EXPECT_EQ(b[0], '\0');
    char c[16] = "xyab";
    // Destination inside the source: the read position reaches the destination.
    EXPECT_EQ(strcat_s(c + 2, 10, c), 182);
    EXPECT_EQ(c[2], '\0');
    char d[16] = "xy";
    strcpy(d + 3, "ab");
    EXPECT_EQ(strcat_s(d + 3, 8, d), 0);
    EXPECT_STREQ(d + 3, "abxy");
    char e[16] = "ab";
    EXPECT_EQ(strcat_s(e, 16, e), 182);
}

struct MemCase {
    const char* name;
    size_t destMax;
    size_t count;
    bool nullSrc;
    int code;
    char expectFirst;  // the first destination byte afterwards
    char expectLast;   // the last byte of the capacity afterwards
};

class MemcpyTable : public ::testing::TestWithParam<MemCase> {};

TEST_P(MemcpyTable, CodeAndState) {
    const MemCase& c = GetParam();
    GuardedBuffer buf(c.destMax);
    memset(buf.data(), 'd', c.destMax);
    const char src[] = "ssssssssssssssss";
    EXPECT_EQ(memcpy_s(buf.data(), c.destMax, c.nullSrc ? nullptr : src, c.count), c.code);
    EXPECT_EQ(buf.data()[0], c.expectFirst);
    EXPECT_EQ(buf.data()[c.destMax - 1], c.expectLast);
}

const MemCase kMemCases[] = {
    {"whole", 8, 8, false, 0, 's', 's'},
    {"part", 8, 3, false, 0, 's', 'd'},
    {"count_zero", 8, 0, false, 0, 'd', 'd'},
    {"count_above_capacity", 8, 9, false, 162, '\0', '\0'},
    {"null_source", 8, 4, true, 150, '\0', '\0'},
};

INSTANTIATE_TEST_SUITE_P(Table, MemcpyTable, ::testing::ValuesIn(kMemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Memcpy, SameAndOverlapping) {
    char b[8] = "abcdefg";
    EXPECT_EQ(memcpy_s(b, 8, b, 4), 0);
    EXPECT_STREQ(b, "abcdefg");
    EXPECT_EQ(memcpy_s(b, 8, b + 2, 4), 182);
    for (char ch : b) EXPECT_EQ(ch, '\0');
}

TEST(Memmove, OverlapMovesCorrectly) {
    char b[8] = "abcdefg";
    EXPECT_EQ(memmove_s(b + 1, 7, b, 5), 0);
    EXPECT_STREQ(b, "aabcdeg");
    char c[4] = "abc";
    EXPECT_EQ(memmove_s(c, 4, "wxyz!", 5), 162);
    EXPECT_EQ(memcmp(c, "\0\0\0\0", 4), 0);
    EXPECT_EQ(memmove_s(c, 4, nullptr, 1), 150);
}

TEST(Memset, CapacityZeroAndOverflowFill) {
    char b[8] = "abcdefg";
    EXPECT_EQ(memset_s(b, 0, 'x', 0), 0);
    EXPECT_STREQ(b, "abcdefg");
    GuardedBuffer g(4);
    EXPECT_EQ(memset_s(g.data(), 4, 'x', 8), 162);
    EXPECT_EQ(memcmp(g.data(), "xxxx", 4), 0);
    EXPECT_EQ(memset_s(g.data(), 4, 'y', 4), 0);
    EXPECT_EQ(memcmp(g.data(), "yyyy", 4), 0);
}

TEST(Wmemcpy, CodesAndZeroing) {
    EXPECT_EQ(wmemcpy_s(nullptr, 2, L"abc", 3), 34);
    GuardedBuffer g(4 * sizeof(wchar_t));
    wchar_t* w = g.as<wchar_t>();
    EXPECT_EQ(wmemcpy_s(w, 4, L"abcd", 4), 0);
    EXPECT_EQ(wmemcmp(w, L"abcd", 4), 0);
    EXPECT_EQ(wmemcpy_s(w, 4, L"abcde", 5), 162);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i], 0);
}

TEST(WideStrings, CopyCodes) {
    GuardedBuffer g(4 * sizeof(wchar_t));
    wchar_t* w = g.as<wchar_t>();
    EXPECT_EQ(wcscpy_s(w, 4, L"abc"), 0);
    EXPECT_STREQ(w, L"abc");
    EXPECT_EQ(wcscpy_s(w, 4, L"abcd"), 34);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[1], L'b');  // copied characters stay behind the reset one
    EXPECT_EQ(wcsncpy_s(w, 4, L"abcd", kAllOnes), 162);
    EXPECT_EQ(wcsncpy_s(w, 4, L"abcdef", 3), 0);
    EXPECT_STREQ(w, L"abc");
    EXPECT_EQ(wcsncpy_s(w, 4, L"abc", 0), 0);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(wcscpy_s(w, 4, nullptr), 150);
    wchar_t same[4] = L"abc";
    EXPECT_EQ(wcscpy_s(same, 2, same), 0);
    EXPECT_STREQ(same, L"abc");
}

TEST(WideStrings, CopyOverlapFoundByMeetingPointers) {
    wchar_t b[16] = L"abcdefgh";
    EXPECT_EQ(wcscpy_s(b, 16, b + 2), 182);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], L'd');  // two characters were copied before the pointers met
    wchar_t c[16] = L"abcdefgh";
    EXPECT_EQ(wcscpy_s(c + 2, 14, c), 182);
    EXPECT_EQ(c[2], 0);
}

TEST(WideStrings, Concatenate) {
    GuardedBuffer g(6 * sizeof(wchar_t));
    wchar_t* w = g.as<wchar_t>();
    wcscpy(w, L"ab");
    EXPECT_EQ(wcscat_s(w, 6, L"xyz"), 0);
    EXPECT_STREQ(w, L"abxyz");
    wcscpy(w, L"ab");
    EXPECT_EQ(wcscat_s(w, 6, L"xyzw"), 162);
    EXPECT_EQ(w[0], 0);
    wcscpy(w, L"ab");
    EXPECT_EQ(wcsncat_s(w, 6, L"xyzw", 2), 0);
    EXPECT_STREQ(w, L"abxy");
    wmemset(w, L'q', 6);
    EXPECT_EQ(wcscat_s(w, 6, L"x"), 150);
}

TEST(Strtok, SkipsDelimitersAndKeepsContext) {
    char text[] = ",,a,,b";
    char* ctx = nullptr;
    EXPECT_STREQ(strtok_s(text, ",", &ctx), "a");
    EXPECT_STREQ(strtok_s(nullptr, ",", &ctx), "b");
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx, text + 6);
    EXPECT_EQ(*ctx, '\0');
    EXPECT_EQ(strtok_s(nullptr, ",", &ctx), nullptr);
    EXPECT_EQ(strtok_s(text, nullptr, &ctx), nullptr);
    EXPECT_EQ(strtok_s(text, ",", nullptr), nullptr);
    char* none = nullptr;
    EXPECT_EQ(strtok_s(nullptr, ",", &none), nullptr);
    char only[] = ",,,";
    EXPECT_EQ(strtok_s(only, ",", &ctx), nullptr);
}

TEST(Strtok, TwoTokenisationsInterleave) {
    char a[] = "1 2";
    char b[] = "x;y";
    char* ca = nullptr;
    char* cb = nullptr;
    EXPECT_STREQ(strtok_s(a, " ", &ca), "1");
    EXPECT_STREQ(strtok_s(b, ";", &cb), "x");
    EXPECT_STREQ(strtok_s(nullptr, " ", &ca), "2");
    EXPECT_STREQ(strtok_s(nullptr, ";", &cb), "y");
}

TEST(Version, NumberAndText) {
    char text[64] = "";
    unsigned short number = 0;
    safebnd_get_version(text, sizeof(text), &number);
    EXPECT_EQ(number, 0x504);
    EXPECT_GT(strlen(text), 0u);
    char small[4] = "zz";
    safebnd_get_version(small, 4, nullptr);  // too small: the copy fails and resets
    EXPECT_EQ(small[0], '\0');
    safebnd_get_version(nullptr, 10, &number);
}

}  // namespace
