#include "infra/errors/error_code_text.h"

#include <gtest/gtest.h>

#include <set>

#include "win32_text.h"

namespace {

struct TextCase {
    int code;
    const char* text;
};

class ErrorCodeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorCodeTextTest, CodeGivesItsBilingualText) { EXPECT_EQ(GetErrorCodeText(GetParam().code), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorCodeTextTest,
    ::testing::Values(TextCase{0, "Success.:成功"}, TextCase{-1, "Unknown error.:未知错误"},
                      TextCase{100000429, "server flow control.:服务端流控错误"},
                      TextCase{111070005, "Meeting does not exist.:会议不存在"},
                      TextCase{111072065,
                               "The meeting ID or password is incorrect. Check the ID and password and try again.:"
                               "会议不存在或密码错误"},
                      TextCase{111076007, "Offline.:会场离线"}, TextCase{112010001, "Common failure.:通用失败"},
                      TextCase{411000001, "Common failure.:失败"},
                      TextCase{412100012, "Server CA certificate verification failed.:服务器CA证书校验失败"},
                      TextCase{430400001, "Password required to join the meeting.:加入会议需要密码"},
                      TextCase{710000000, "http error start:http错误码起始"},
                      TextCase{710000128, "the timeout time was reached:请求超时"},
                      TextCase{710000300, "proxy timeout:代理通信超时，tcp建链失败，大概率是代理配置错误"},
                      TextCase{990000018, "Failed to join room.:加入房间失败"},
                      // Codes without an entry, inside a range or outside every range.
                      TextCase{111070011, "Common failure.:失败"}, TextCase{411000039, "Common failure.:失败"},
                      TextCase{1, "Common failure.:失败"}, TextCase{90001, "Common failure.:失败"},
                      TextCase{-2, "Common failure.:失败"}));

TEST(ErrorCodeTextMapTest, TableHasEveryCodeOnceWithTwoNonEmptyHalves) {
    const auto& map = ErrorCodeTextMap();
    EXPECT_EQ(map.size(), 1360u);
    for (const auto& [code, text] : map) {
        const size_t colon = text.find(u':');
        ASSERT_NE(colon, std::u16string::npos) << code;
        EXPECT_GT(colon, 0u) << code;
        EXPECT_LT(colon + 1, text.size()) << code;
    }
}

TEST(ErrorCodeTextMapTest, BlanksAndInnerColonsAreKept) {
    EXPECT_NE(GetErrorCodeText(111072033).find("IP address:Port"), std::string::npos);
    EXPECT_EQ(GetErrorCodeText(111500301).find(".: "), GetErrorCodeText(111500301).find(':') - 1);
    EXPECT_EQ(GetErrorCodeText(710000101)[0], ' ');
    const auto& map = ErrorCodeTextMap();
    int leading = 0;
    int afterColon = 0;
    for (const auto& [code, text] : map) {
        leading += text[0] == u' ';
        afterColon += text.find(u": ") != std::u16string::npos;
    }
    EXPECT_EQ(leading, 11);
    EXPECT_EQ(afterColon, 41);
}

TEST(ErrorCodeTextMapTest, ChineseHalfIsUtf8) {
    const std::string text = GetErrorCodeText(111070005);
    EXPECT_GT(text.size(), win32::Utf8ToWide(text).size());
    EXPECT_EQ(win32::Utf8ToWide(text), L"Meeting does not exist.:\u4f1a\u8bae\u4e0d\u5b58\u5728");
}

}  // namespace
