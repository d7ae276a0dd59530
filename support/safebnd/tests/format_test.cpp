#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "guard_page.h"
#include "safebnd.h"

namespace {

constexpr size_t kAllOnes = static_cast<size_t>(-1);

// One row of the table checked against the C library's formatter.
template <typename... A>
void SameAsLibc(const char* fmt, A... args) {
    char ours[512];
    char ref[512];
    const int got = sprintf_s(ours, sizeof(ours), fmt, args...);
    const int want = snprintf(ref, sizeof(ref), fmt, args...);
    EXPECT_EQ(got, want) << "format " << fmt;
    EXPECT_STREQ(ours, ref) << "format " << fmt;
}

// Goes through the argument-list form so that the compiler's printf checks stay out of the
// rows that are not printf formats.
int Ours(char* dest, size_t destMax, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int r = vsprintf_s(dest, destMax, fmt, ap);
    va_end(ap);
    return r;
}

// One row whose behaviour the C library does not share.
template <typename... A>
void Gives(const char* want, const char* fmt, A... args) {
    char ours[512];
    const int got = Ours(ours, sizeof(ours), fmt, args...);
    if (want == nullptr) {
        EXPECT_EQ(got, -1) << "format " << fmt;
        EXPECT_STREQ(ours, "") << "format " << fmt;
    } else {
        EXPECT_EQ(got, static_cast<int>(strlen(want))) << "format " << fmt;
        EXPECT_STREQ(ours, want) << "format " << fmt;
    }
}

TEST(Format, SharedSubsetMatchesLibc) {
    SameAsLibc("%d", 0);
    SameAsLibc("%d", 7);
    SameAsLibc("%d", -7);
    SameAsLibc("%d", INT_MIN);
    SameAsLibc("%i|%u", INT_MAX, 4000000000u);
    SameAsLibc("%5.3d|", 7);
    SameAsLibc("%-4d|", 7);
    SameAsLibc("%05d", -7);
    SameAsLibc("%+d % d %+ d", 5, 5, 5);
    SameAsLibc("% 05d|%-05d|", 42, 42);
    SameAsLibc("%.10d", -123);
    SameAsLibc("%+.0d|%.0d|%5.0d|", 0, 0, 0);
    SameAsLibc("%x %X %o", 255, 255, 8);
    SameAsLibc("%#x %#X %#o %#o %#x", 255, 255, 8, 0, 0);
    SameAsLibc("%#5x|%#05x|%#.3o", 255, 255, 8);
    SameAsLibc("%u", -1);
    SameAsLibc("%hd %hu", 70000, 70000);
    SameAsLibc("%hhd %hhu %hhx", 255, 511, 0x1ff);
    SameAsLibc("%lld %llu %llx", 1LL << 40, ~0ULL, 0xfedcba9876543210ULL);
    SameAsLibc("%ld %lu %lx", -5000000000L, 9000000000UL, 0x123456789abUL);
    SameAsLibc("%zu %zd %td", static_cast<size_t>(1) << 35, static_cast<ssize_t>(-3), static_cast<ptrdiff_t>(-1) << 40);
    SameAsLibc("%jd", static_cast<intmax_t>(-1) << 50);
    SameAsLibc("%*d|%-*d|%*d|", 6, 1, 6, 2, -6, 3);
    SameAsLibc("%.*d|%.*d|", 4, 9, -1, 9);
    SameAsLibc("%s|%.2s|%10s|%-10s|", "abc", "abc", "abc", "abc");
    SameAsLibc("%c|%5c|%-3c|", 'x', 'y', 'z');
    SameAsLibc("100%% sure %s", "now");
    SameAsLibc("%lc|%ls|%.2ls|%6ls", L'w', L"wide", L"wide", L"ab");
    SameAsLibc("%f %.2f %.0f %.0f", 3.14159, 2.005, 2.5, 3.5);
    SameAsLibc("%10.3e|%-12.2E|%g|%G|%g", 12345.678, -0.000123, 1e-5, 1e20, 100000.0);
    SameAsLibc("%+.3f|% f|%#.0f|%08.2f|%-8.2f|", 1.5, 1.5, 3.0, -3.5, 3.5);
    SameAsLibc("%F %e %.0e", 1.0 / 3, 0.0, 15.0);
    SameAsLibc("%*.*f|%-*f|", 10, 2, 3.14159, 12, 2.5);
    SameAsLibc("%.0g %#g", 123.0, 1.0);
    SameAsLibc("%Lf %.3Le", 1.5L, 2.25L);
    SameAsLibc("%.40f", 1.0 / 7);
    SameAsLibc("%f", 1e300);
}

TEST(Format, RowsOnlyThisFormatterHas) {
    Gives(nullptr, "%n", static_cast<int*>(nullptr));
    Gives(nullptr, "abc%");
    Gives(nullptr, "%y");
    Gives(nullptr, "%5.3");
    Gives(nullptr, "%-");
    Gives(nullptr, "%a", 1.0);
    Gives(nullptr, "%.5.3d", 1);
    Gives(nullptr, "%**d", 1, 2);
    Gives("1099511627776", "%I64d", 1LL << 40);
    Gives("1F4", "%I64X", 500ULL);
    Gives("-1|5", "%I32d|%Id", -1, 5);
    Gives("Iq", "%Iq");
    Gives("ff", "%Ix", 255);  // 'I' before a conversion letter changes nothing
    Gives("0000000000001234", "%p", reinterpret_cast<void*>(0x1234));
    Gives("0X0000000000001234", "%#p", reinterpret_cast<void*>(0x1234));
    Gives("    0000000000001234", "%020p", reinterpret_cast<void*>(0x1234));
    Gives("(null)|(nu|(null)", "%s|%.3s|%ls", static_cast<char*>(nullptr), static_cast<char*>(nullptr),
          static_cast<wchar_t*>(nullptr));
    Gives("-1 255", "%hhd %hhu", 255, 255);
    Gives("1099511627776", "%qd", 1LL << 40);
    Gives("wide|narrow|w", "%S|%hS|%C", L"wide", "narrow", L'w');
    Gives("w|n", "%wc|%hC", L'w', 'n');
    Gives("12", "%Nd%Zd", 1, 2);
    // The float's conversion gets no width from an earlier '*'.
    Gives("         7 1.500000", "%*d %f", 10, 7, 1.5);
    Gives("x", "%.0d%s", 0, "x");
    // Outside the C locale's character set: a text fails the call, a single character is skipped.
    Gives(nullptr, "%ls", L"caf\u00e9");
    Gives("ab", "a%lcb", 0xe9);
}

TEST(Format, WidthLimits) {
    char buf[64];
    auto impl = [&](const char* fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        int r = safebnd_vsnprintf_impl(buf, sizeof(buf), fmt, ap);
        va_end(ap);
        return r;
    };
    // Over-long widths are a format error (-1); the largest accepted width merely does not fit (-2).
    EXPECT_EQ(impl("%300000000d", 1), -1);
    EXPECT_EQ(impl("%.300000000d", 1), -1);
    EXPECT_EQ(impl("%214748369d", 1), -2);
    EXPECT_EQ(impl("%214748370d", 1), -1);
    EXPECT_EQ(impl("%y"), -1);
    EXPECT_EQ(impl("%d", 12), 2);
    EXPECT_STREQ(buf, "12");
    // Integer precision is capped at 512 digits.
    char big[1024];
    EXPECT_EQ(sprintf_s(big, sizeof(big), "%.600d", 1), 512);
    EXPECT_EQ(Ours(big, sizeof(big), "%300000000d", 1), -1);
    EXPECT_STREQ(big, "");
}

TEST(Format, ResultCodesAndDestinationState) {
    char b[16];
    EXPECT_EQ(sprintf_s(b, 4, "abc"), 3);
    EXPECT_STREQ(b, "abc");
    // A text of exactly destMax characters leaves no room for the terminator.
    EXPECT_EQ(sprintf_s(b, 4, "abcd"), -1);
    EXPECT_STREQ(b, "");
    strcpy(b, "keep");
    EXPECT_EQ(Ours(b, 4, nullptr), -1);
    EXPECT_STREQ(b, "");
    strcpy(b, "keep");
    EXPECT_EQ(sprintf_s(b, 0, "x"), -1);
    EXPECT_STREQ(b, "keep");
    EXPECT_EQ(sprintf_s(b, 0x80000000UL, "x"), -1);
    EXPECT_STREQ(b, "");
    EXPECT_EQ(sprintf_s(nullptr, 4, "x"), -1);
    strcpy(b, "keep");
    int written = 0;
    EXPECT_EQ(Ours(b, sizeof(b), "ab%n", &written), -1);
    EXPECT_EQ(written, 0);
    EXPECT_STREQ(b, "");
}

struct SnCase {
    const char* name;
    size_t destMax;
    size_t count;
    const char* text;
    int code;
    const char* result;
};

class Snprintf : public ::testing::TestWithParam<SnCase> {};

TEST_P(Snprintf, TruncationRules) {
    const SnCase& c = GetParam();
    GuardedBuffer g(c.destMax);
    strcpy(g.data(), "q");
    EXPECT_EQ(snprintf_s(g.data(), c.destMax, c.count, "%s", c.text), c.code);
    EXPECT_STREQ(g.data(), c.result);
}

const SnCase kSnCases[] = {
    {"fits", 10, kAllOnes, "abc", 3, "abc"},
    {"all_ones_truncates", 5, kAllOnes, "abcdefg", -1, "abcd"},
    {"count_below_capacity_truncates", 10, 3, "abcdefg", -1, "abc"},
    {"count_below_capacity_fits", 10, 3, "ab", 2, "ab"},
    {"count_equals_text", 10, 3, "abc", 3, "abc"},
    {"count_above_capacity_too_long", 5, 10, "abcdefg", -1, ""},
    {"count_above_capacity_fits", 5, 10, "ab", 2, "ab"},
    {"count_equal_capacity_exact", 5, 5, "abcd", 4, "abcd"},
    {"count_equal_capacity_full", 5, 5, "abcde", -1, ""},
    {"count_zero", 5, 0, "abc", -1, ""},
    {"count_above_limit", 5, 0x7fffffffUL, "a", -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, Snprintf, ::testing::ValuesIn(kSnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Format, NoWritePastCapacityAtGuardPage) {
    const std::string longText(300, 'L');
    for (size_t cap : {1u, 2u, 7u, 13u, 64u, 299u, 300u, 301u}) {
        GuardedBuffer g(cap);
        const int r = sprintf_s(g.data(), cap, "%s", longText.c_str());
        EXPECT_EQ(r, cap > 300 ? 300 : -1) << cap;
        EXPECT_EQ(sprintf_s(g.data(), cap, "%*d", 400, 5), -1) << cap;
        EXPECT_EQ(sprintf_s(g.data(), cap, "%-*d|", 400, 5), -1) << cap;
        EXPECT_EQ(sprintf_s(g.data(), cap, "%.100f", 1.0), cap > 102 ? 102 : -1) << cap;
        EXPECT_EQ(snprintf_s(g.data(), cap, kAllOnes, "%s%d", longText.c_str(), 1), cap > 301 ? 301 : -1) << cap;
        EXPECT_EQ(strlen(g.data()), cap > 301 ? 301u : cap - 1) << cap;
    }
}

TEST(WideFormat, ConversionsAndLimits) {
    wchar_t w[32];
    EXPECT_EQ(swprintf_s(w, 32, L"%d-%s-%S-%c", 5, L"ab", "cd", L'e'), 9);
    EXPECT_STREQ(w, L"5-ab-cd-e");
    EXPECT_EQ(swprintf_s(w, 32, L"%05.1f|%#x|%-3d|", 2.25, 255, 7), 15);
    EXPECT_STREQ(w, L"002.2|0xff|7  |");
    EXPECT_EQ(swprintf_s(w, 4, L"abcd"), -1);
    EXPECT_STREQ(w, L"");
    EXPECT_EQ(swprintf_s(w, 4, L"abc"), 3);
    EXPECT_EQ(swprintf_s(w, 0x40000000UL, L"abc"), -1);
    EXPECT_EQ(swprintf_s(w, 32, L"%n", static_cast<int*>(nullptr)), -1);
    GuardedBuffer g(8 * sizeof(wchar_t));
    EXPECT_EQ(swprintf_s(g.as<wchar_t>(), 8, L"%s", L"0123456789"), -1);
    EXPECT_EQ(g.as<wchar_t>()[0], 0);
    // Shared numeric subset against the C library's wide formatter.
    wchar_t ref[64];
    wchar_t ours[64];
    swprintf(ref, 64, L"%+5d|%lld|%.3e|%-6u|", 42, -(1LL << 40), 1234.5, 9u);
    EXPECT_GT(swprintf_s(ours, 64, L"%+5d|%lld|%.3e|%-6u|", 42, -(1LL << 40), 1234.5, 9u), 0);
    EXPECT_STREQ(ours, ref);
}

}  // namespace
