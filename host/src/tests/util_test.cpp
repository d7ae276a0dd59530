#include <gtest/gtest.h>

#include <filesystem>

#include "HostDoubles.h"
#include "logic/appInfo.h"
#include "logic/kivLiteUtil.h"

namespace {

struct MaskCase {
    const char* input;
    const char* expected;
};

TEST(Masking, ByLengthOfZeroToTwelveLetters) {
    const MaskCase cases[] = {{"", ""},
                              {"a", "*"},
                              {"ab", "**"},
                              {"abc", "***"},
                              {"abcd", "ab*d"},
                              {"abcde", "abc*e"},
                              {"abcdef", "a***ef"},
                              {"abcdefg", "ab***fg"},
                              {"abcdefgh", "ab****gh"},
                              {"abcdefghi", "abc****hi"},
                              {"abcdefghij", "abcd****ij"},
                              {"abcdefghijk", "abc******jk"},
                              {"abcdefghijkl", "abc*******kl"}};
    for (const auto& c : cases) EXPECT_EQ(PublicUtil::MaskByLength(c.input), c.expected) << c.input;
}

TEST(Masking, StringKeepsWholeCharacters) {
    EXPECT_EQ(PublicUtil::MaskString("a"), "***");
    EXPECT_EQ(PublicUtil::MaskString("a", false, true), "a***");
    EXPECT_EQ(PublicUtil::MaskString("ab"), "a***");
    EXPECT_EQ(PublicUtil::MaskString("abcdefg", true), "abc***fg");
    EXPECT_EQ(PublicUtil::MaskString("abcd", true), "abc***cd");
    EXPECT_EQ(PublicUtil::MaskString("1234567", true), "123***67");
    EXPECT_EQ(PublicUtil::MaskString("张三丰先生", false, true), "张***");
    EXPECT_EQ(PublicUtil::MaskString("张三丰先生"), "张***先生");
    EXPECT_EQ(PublicUtil::MaskString(""), "");
}

TEST(Masking, Addresses) {
    const MaskCase plain[] = {{"192.168.1.100", "192.168.1.***"},     {"10.0.0.5", "10.0.0.*"},
                              {"fe80::1:2", "fe80::1:***"},           {"[::1]", "[::***"},
                              {"1.2.3.4;5.6.7.8", "1.2**********.8"}, {"", ""}};
    for (const auto& c : plain) EXPECT_EQ(PublicUtil::MaskAddress(c.input), c.expected) << c.input;
    EXPECT_EQ(PublicUtil::MaskAddress("abcdefg.hijkl.mno", true), "*****fg.hi****mno");
}

TEST(Masking, DomainsFallBackToLength) {
    EXPECT_EQ(PublicUtil::MaskDomain("abcdefg.hijkl.mno"), "*****fg.hi****mno");
    EXPECT_EQ(PublicUtil::MaskDomain("a.bcdefghij"), PublicUtil::MaskByLength("a.bcdefghij"));
    EXPECT_EQ(PublicUtil::MaskDomain("abcdefghi.j"), PublicUtil::MaskByLength("abcdefghi.j"));
    EXPECT_EQ(PublicUtil::MaskDomain("abcdefghij"), PublicUtil::MaskByLength("abcdefghij"));
    EXPECT_EQ(PublicUtil::MaskDomain("ab.cdefg"), PublicUtil::MaskByLength("ab.cdefg"));
}

TEST(Masking, UserPathsAndAccounts) {
    EXPECT_EQ(PublicUtil::MaskUserPath("C:\\Users\\someone\\AppData\\Roaming\\x"),
              "C:\\Users\\***\\AppData\\Roaming\\x");
    EXPECT_EQ(PublicUtil::MaskUserPath("/home/someone/x"), "/home/someone/x");
    const std::string reversed = PublicUtil::MaskUserPath("AppData/secret/Users/x");
    EXPECT_EQ(reversed.find("secret"), std::string::npos);
    const MaskCase accounts[] = {{"abc@defg", "ab***efg"},
                                 {"@bcd", "@***"},
                                 {"abcd@", "a***@"},
                                 {"ab", "a*"},
                                 {"a", "*"},
                                 {"abcdefghijk", "abcd***hijk"},
                                 {"abcdefghijkl", "abcd*****jkl"},
                                 {"", ""}};
    for (const auto& c : accounts) EXPECT_EQ(PublicUtil::MaskAccount(c.input), c.expected) << c.input;
}

TEST(AddressTests, IPv4AndIPv6) {
    const std::pair<const char*, bool> v4[] = {{"255.255.255.255", true},    {"256.1.1.1", false}, {"1.2.3", false},
                                               {"1.2.3.4x", false},          {"1.2.3.4 ", true},   {"01.2.3.4", true},
                                               {"1.2.3.4.5.6.7.8.9", false}, {"", false}};
    for (const auto& [text, ok] : v4) EXPECT_EQ(PublicUtil::IsIPv4(text), ok) << text;
    const std::pair<const char*, bool> v6[] = {{"[::1]", true}, {"::ffff:1.2.3.4", true}, {"[", false},
                                               {"", false},     {"1.2.3.4", false},       {"fe80::1:2", true}};
    for (const auto& [text, ok] : v6) EXPECT_EQ(PublicUtil::IsIPv6(text), ok) << text;
}

TEST(AddressList, FiltersByLeadingMatchOnly) {
    EXPECT_EQ(AppInfo::JoinAcceptedAddresses(
                  {{4, "127.0.0.1"}, {6, "::1"}, {4, "169.254.3.4"}, {6, "fe80::1"}, {4, "0.0.0.0"}}),
              "");
    EXPECT_EQ(AppInfo::JoinAcceptedAddresses({{4, "10.1.2.3"}, {17, "x"}, {6, "2001:db8::5"}}), "10.1.2.3;2001:db8::5");
    EXPECT_EQ(AppInfo::JoinAcceptedAddresses({{4, "10.169.254.1"}}), "10.169.254.1");
}

TEST(AddressList, ReportedOnlyAfterAChange) {
    kivtest::HostHarness h;
    std::string last = AppInfo::GetLocalIpAddress();
    PublicUtil::RefreshLocalIpStep(last);
    EXPECT_EQ(h.ui.journal.Count("SetLocalIp"), 0u);
    last = "203.0.113.9";
    PublicUtil::RefreshLocalIpStep(last);
    ASSERT_EQ(h.ui.journal.Count("SetLocalIp"), 1u);
    EXPECT_EQ(last, AppInfo::GetLocalIpAddress());
    EXPECT_EQ(h.log.AllText().find(last.empty() ? std::string("\x01") : last), std::string::npos);
}

TEST(Split, Separators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PublicUtil::Split("a;b", ";"), (V{"a", "b"}));
    EXPECT_EQ(PublicUtil::Split("a;b;", ";"), (V{"a", "b"}));
    EXPECT_EQ(PublicUtil::Split(";a;;b", ";"), (V{"", "a", "", "b"}));
    EXPECT_EQ(PublicUtil::Split("", ";"), V{});
}

TEST(JsonAccessors, DefaultsAndKinds) {
    Json::Value v;
    v["s"] = "5";
    v["real"] = 2.5;
    v["big"] = Json::Value(static_cast<Json::Int64>(1) << 40);
    v["t"] = true;
    v["neg"] = -3;
    EXPECT_EQ(PublicUtil::GetJsonInt(v["s"], 9), 9);
    EXPECT_EQ(PublicUtil::GetJsonInt(v["missing"], 9), 0);
    EXPECT_EQ(PublicUtil::GetJsonInt(v["real"], 9), 2);
    EXPECT_EQ(PublicUtil::GetJsonInt(v["big"], 9), 9);
    EXPECT_EQ(PublicUtil::GetJsonInt(v["t"], 9), 1);
    EXPECT_EQ(PublicUtil::GetJsonUInt(v["neg"], 9u), 9u);
    EXPECT_EQ(PublicUtil::GetJsonInt64(v["real"], 9), 9);
    EXPECT_EQ(PublicUtil::GetJsonInt64(v["missing"], 9), 9);
    EXPECT_EQ(PublicUtil::GetJsonInt64(v["big"], 9), static_cast<int64_t>(1) << 40);
    EXPECT_EQ(PublicUtil::GetJsonUInt64(v["neg"], 9u), 9u);
    EXPECT_FALSE(PublicUtil::GetJsonBool(v["missing"], true));
    EXPECT_TRUE(PublicUtil::GetJsonBool(v["real"], false));
    EXPECT_TRUE(PublicUtil::GetJsonBool(v["s"], true));
    EXPECT_EQ(PublicUtil::GetJsonString(v["neg"]), "");
    char small[4];
    EXPECT_EQ(PublicUtil::GetJsonStringToBuffer(small, sizeof(small), Json::Value("abcd")), 162);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(PublicUtil::GetJsonStringToBuffer(small, sizeof(small), Json::Value("abc")), 0);
    EXPECT_STREQ(small, "abc");
}

TEST(Folders, CreateDirectoriesIsIdempotent) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kivsdk-dirs-" + std::to_string(getpid()));
    const std::string path = (root / "a" / "b").string() + "/";
    EXPECT_TRUE(PublicUtil::CreateDirectories(path));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(PublicUtil::CreateDirectories(path));
    std::filesystem::remove_all(root);
}

TEST(Conversions, Utf8Utf16RoundTrip) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    const std::u16string wide = PublicUtil::UTF8ToWideChar(text);
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(PublicUtil::WideCharToUTF8(wide), text);
    EXPECT_EQ(PublicUtil::UTF8ToWideChar("\xFF"), std::u16string(1, u'\xFFFD'));
}

TEST(TokenKey, HandsFreshKeyToTheProtector) {
    kivtest::HostHarness h;
    EXPECT_EQ(PublicUtil::InitTokenKey(), 0);
    EXPECT_EQ(h.tokens.setKeyCalls(), 1);
}

TEST(OsVersion, HasBitnessSuffix) {
    const std::string v = PublicUtil::GetOsVersion();
    EXPECT_TRUE(v.ends_with("(64)") || v.ends_with("(32)")) << v;
}

}  // namespace

#include <sys/utsname.h>

namespace {

TEST(OsVersion, StartsWithTheKernelRelease) {
    utsname info{};
    ASSERT_EQ(uname(&info), 0);
    unsigned major = 0, minor = 0;
    ASSERT_EQ(std::sscanf(info.release, "%u.%u", &major, &minor), 2);
    const std::string prefix = std::to_string(major) + "." + std::to_string(minor) + ".";
    EXPECT_EQ(PublicUtil::GetOsVersion().rfind(prefix, 0), 0u) << PublicUtil::GetOsVersion();
}

}  // namespace
