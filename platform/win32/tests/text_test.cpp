#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "win32_errors.h"
#include "win32_text.h"

namespace {

std::wstring ToWide(const std::string& in, DWORD flags = 0) {
    int n = MultiByteToWideChar(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), nullptr, 0);
    if (n <= 0) return L"<error>";
    std::wstring out(static_cast<size_t>(n), L'\0');
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), out.data(), n), n);
    return out;
}

// UTF-16LE from the C library's converter, the reference for our own.
std::u16string ReferenceUtf16(const std::string& utf8) {
    iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    std::string out(in.size() * 4 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = in.size(), ol = out.size();
    EXPECT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1));
    iconv_close(cd);
    std::u16string r;
    for (char* p = out.data(); p < op; p += 2)
        r += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
    return r;
}

}  // namespace

struct DecodeCase {
    const char* name;
    std::string utf8;
    std::wstring wide;  // with each invalid subpart as U+FFFD
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReplacesEachInvalidSubpartOrRefusesWhenStrict) {
    const auto& c = GetParam();
    EXPECT_EQ(ToWide(c.utf8), c.wide);
    const bool valid = c.wide.find(L'\xFFFD') == std::wstring::npos;
    SetLastError(0);
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.utf8.data(), static_cast<int>(c.utf8.size()), nullptr,
                                0);
    if (valid) {
        EXPECT_EQ(n, static_cast<int>(c.wide.size()));
    } else {
        EXPECT_EQ(n, 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"ascii", "abc", L"abc"},
                      DecodeCase{"two_three_four_bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"\u00E9\u20AC\U0001F600"},
                      DecodeCase{"overlong_nul", "\xC0\x80", L"\xFFFD\xFFFD"},
                      DecodeCase{"overlong_three", "\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD"},
                      DecodeCase{"truncated_at_end", "a\xE2\x82", L"a\xFFFD"},
                      DecodeCase{"truncated_mid", "\xE2\x82z", L"\xFFFDz"},
                      DecodeCase{"encoded_surrogate", "\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
                      DecodeCase{"beyond_max", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
                      DecodeCase{"stray_continuation", "\x80x", L"\xFFFDx"},
                      DecodeCase{"invalid_byte", "\xFF", L"\xFFFD"},
                      DecodeCase{"embedded_nul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, SizeQueryCountsTheTerminatorOnlyForMinusOne) {
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9llo", -1, nullptr, 0), 6);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9llo", 6, nullptr, 0), 5);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"h\u00E9llo", -1, nullptr, 0, nullptr, nullptr), 7);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"h\u00E9llo", 5, nullptr, 0, nullptr, nullptr), 6);
    wchar_t w[8];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "h\xC3\xA9llo", -1, w, 8), 6);
    EXPECT_STREQ(w, L"h\u00E9llo");
    char a[8];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, w, -1, a, 8, nullptr, nullptr), 7);
    EXPECT_STREQ(a, "h\xC3\xA9llo");
}

struct BadCall {
    const char* name;
    UINT codePage;
    DWORD flags;
    int srcLen;
    bool nullSrc;
    int dstLen;
    DWORD error;
};

class BadConversion : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadConversion, ReturnsZeroWithTheDocumentedError) {
    const auto& c = GetParam();
    const char* src = c.nullSrc ? nullptr : "h\xC3\xA9llo";
    wchar_t dst[16];
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(c.codePage, c.flags, src, c.srcLen, c.dstLen ? dst : nullptr, c.dstLen), 0);
    EXPECT_EQ(GetLastError(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadConversion,
    ::testing::Values(BadCall{"buffer_too_small", CP_UTF8, 0, -1, false, 2, ERROR_INSUFFICIENT_BUFFER},
                      BadCall{"buffer_one_short_of_terminator", CP_UTF8, 0, -1, false, 5, ERROR_INSUFFICIENT_BUFFER},
                      BadCall{"null_source", CP_UTF8, 0, -1, true, 0, ERROR_INVALID_PARAMETER},
                      BadCall{"zero_length_source", CP_UTF8, 0, 0, false, 0, ERROR_INVALID_PARAMETER},
                      BadCall{"negative_length", CP_UTF8, 0, -2, false, 0, ERROR_INVALID_PARAMETER},
                      BadCall{"negative_buffer", CP_UTF8, 0, -1, false, -1, ERROR_INVALID_PARAMETER},
                      BadCall{"unknown_code_page", 1252, 0, -1, false, 0, ERROR_INVALID_PARAMETER},
                      BadCall{"unknown_flag", CP_UTF8, 0x1, -1, false, 0, ERROR_INVALID_FLAGS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, WideToUtf8HandlesSurrogatesAndRefusesDefaultCharacters) {
    const wchar_t pair[] = {0xD83D, 0xDE00, 0};  // U+1F600 carried as UTF-16 units
    char out[16] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, pair, -1, out, sizeof out, nullptr, nullptr), 5);
    EXPECT_STREQ(out, "\xF0\x9F\x98\x80");
    const wchar_t lone[] = {L'a', 0xDC00, 0x110000, 0};
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone, -1, out, sizeof out, nullptr, nullptr), 8);
    EXPECT_STREQ(out, "a\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, -1, out, sizeof out, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    BOOL used = FALSE;
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"x", -1, out, sizeof out, "?", &used), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u20AC", -1, out, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(GetACP(), CP_UTF8);
}

TEST(Text, Utf16HelpersAgreeWithTheCLibrary) {
    const std::vector<std::string> samples = {"", "plain", "h\xC3\xA9llo", "\xE4\xB8\xAD\xE6\x96\x87",
                                              "\xF0\x9F\x98\x80 and \xF0\x90\x80\x80", "\xEF\xBF\xBF"};
    for (const auto& s : samples) {
        const std::u16string expected = ReferenceUtf16(s);
        EXPECT_EQ(win32::Utf8ToUtf16(s), expected) << s;
        EXPECT_EQ(win32::Utf16ToUtf8(expected), s);
        EXPECT_EQ(win32::WideToUtf16(win32::Utf8ToWide(s)), expected);
        EXPECT_EQ(win32::WideToUtf8(win32::Utf16ToWide(expected)), s);
    }
    const std::u16string lone = {u'a', 0xD800, u'b'};
    EXPECT_EQ(win32::Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b");
}
