#include "infra/util/small_utils.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/temp_dir.h"

namespace {

TEST(VersionNumberTest, PartsAndSeparators) {
    const VersionNumber v("1.2.3.4");
    EXPECT_EQ(v.major, 1u);
    EXPECT_EQ(v.build, 4u);
    const VersionNumber odd("10_20-30");
    EXPECT_EQ(odd.minor, 20u);
    EXPECT_EQ(odd.patch, 30u);
    EXPECT_EQ(odd.build, 0u);
    EXPECT_FALSE(VersionNumber("").IsSet());
    EXPECT_FALSE(VersionNumber("x1").IsSet());
    EXPECT_TRUE(VersionNumber("0.0.0.1").IsSet());
}

TEST(UserAgentParamsTest, QueryJoiner) {
    EXPECT_EQ(AppendUserAgentParams("https://a/p"), "https://a/p?isUseragentUpdate=1&browsers=ie");
    EXPECT_EQ(AppendUserAgentParams("https://a/p?x=1"), "https://a/p?x=1&isUseragentUpdate=1&browsers=ie");
}

TEST(Base64Test, AgreesWithTheOpensslCommand) {
    TempDir dir;
    std::mt19937 random(7);
    for (size_t size : {0u, 1u, 2u, 3u, 4u, 5u, 100u, 1000u}) {
        std::string data(size, '\0');
        for (char& c : data) {
            c = static_cast<char>(random());
        }
        WriteFile(dir.file("in.bin"), data);
        ASSERT_EQ(RunShell("openssl base64 -A -in '" + dir.file("in.bin") + "' -out '" + dir.file("out.txt") + "'"), 0);
        const std::string text = ReadFile(dir.file("out.txt"));
        std::vector<uint8_t> out(text.size() / 4 * 3 + 1, 0xAA);
        const int n = DecodeBase64(text.data(), text.size(), out.data());
        ASSERT_EQ(n, static_cast<int>(size)) << text;
        EXPECT_EQ(std::string(out.begin(), out.begin() + n), data);
        EXPECT_EQ(out.back(), 0xAA) << "nothing written past the room";
    }
}

struct BadCase {
    const char* text;
};
class Base64BadTest : public ::testing::TestWithParam<BadCase> {};
TEST_P(Base64BadTest, InvalidOrOversizedTextIsRefused) {
    const std::string text = GetParam().text;
    std::vector<uint8_t> out(text.size() / 4 * 3 + 1, 0xAA);
    EXPECT_EQ(DecodeBase64(text.data(), text.size(), out.data()), -1);
    EXPECT_EQ(out.back(), 0xAA);
}
INSTANTIATE_TEST_SUITE_P(Texts, Base64BadTest,
                         ::testing::Values(BadCase{"ab$d"}, BadCase{"a"}, BadCase{"ab=c"}, BadCase{"abc==="},
                                           // unpadded: 6 characters decode to 4 bytes but only 3 fit
                                           BadCase{"QUJDRA"}));

}  // namespace
