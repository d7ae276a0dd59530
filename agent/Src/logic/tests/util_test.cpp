#include <gtest/gtest.h>

#include "Util.h"

namespace {

TEST(UtilMask, MaskString) {
    struct Case {
        const char* in;
        bool keepThree, headOnly;
        const char* out;
    } cases[] = {
        {"", false, false, ""},           {"A", false, false, "***"},
        {"A", false, true, "A***"},       {"AB", false, false, "A***"},
        {"ABC", true, false, "A***"},     {"ABCDEF", false, false, "A***EF"},
        {"ABCDEF", true, false, "ABC***EF"}, {"Meeting", false, true, "M***"},
        // Characters, not bytes: two CJK characters keep the first one whole.
        {"\xe5\xbc\xa0\xe4\xb8\x89", false, false, "\xe5\xbc\xa0***"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::MaskString(c.in, c.keepThree, c.headOnly), c.out) << c.in;
}

TEST(UtilMask, MaskAccount) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},          {"ab", "a*"},           {"a@b.c", "***.c"},      {"ab@cd", "a***d"},
        {"@abc", "@***"},  {"13800138000", "1380***8000"}, {"user@example.com", "use***xample.com"},
        {"abcdefghijkl", "abcd*****jkl"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::MaskAccount(c.in), c.out) << c.in;
}

TEST(UtilMask, MaskUserPath) {
    EXPECT_EQ(Util::MaskUserPath("C:\\Users\\user1\\AppData\\Roaming"), "C:\\Users\\***\\AppData\\Roaming");
    EXPECT_EQ(Util::MaskUserPath("/home/Users/someone/AppData/x"), "/home/Users/***/AppData/x");
    EXPECT_EQ(Util::MaskUserPath("C:\\Users\\x\\Temp"), "C:\\Users\\x\\Temp");
    EXPECT_EQ(Util::MaskUserPath("C:\\Users\\AppData"), "C:\\Users\\AppData");  // too close
    EXPECT_EQ(Util::MaskUserPath(""), "");
}

TEST(UtilLog, LevelMapping) {
    EXPECT_EQ(Util::ConvertLogLevel(1), 1);
    EXPECT_EQ(Util::ConvertLogLevel(2), 0);
    EXPECT_EQ(Util::ConvertLogLevel(0), 2);
    EXPECT_EQ(Util::ConvertLogLevel(3), 2);
}

}  // namespace
