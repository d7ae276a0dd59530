#include <gtest/gtest.h>

#include <cstring>

#include "safebnd.h"

namespace {

TEST(Scan, RangeAndVersionForms) {
    unsigned a = 0, b = 0;
    EXPECT_EQ(sscanf_s("100-200", "%u-%u", &a, &b), 2);
    EXPECT_EQ(a, 100u);
    EXPECT_EQ(b, 200u);
    EXPECT_EQ(sscanf_s("100", "%u-%u", &a, &b), 1);
    EXPECT_EQ(sscanf_s("x-1", "%u-%u", &a, &b), 0);
    int v[4] = {};
    EXPECT_EQ(sscanf_s("10.0.19045.3930", "%d.%d.%d.%d", &v[0], &v[1], &v[2], &v[3]), 4);
    EXPECT_EQ(v[2], 19045);
    EXPECT_EQ(v[3], 3930);
    EXPECT_EQ(sscanf_s("10.0", "%d.%d.%d.%d", &v[0], &v[1], &v[2], &v[3]), 2);
    int code = 0;
    EXPECT_EQ(sscanf_s("RTC.1234", "RTC.%d", &code), 1);
    EXPECT_EQ(code, 1234);
    EXPECT_EQ(sscanf_s("XYZ.1", "RTC.%d", &code), 0);
}

TEST(Scan, EndOfInputBeforeFirstConversion) {
    int x = 0;
    EXPECT_EQ(sscanf_s("", "%d", &x), -1);
    EXPECT_EQ(sscanf_s("   ", "%d", &x), -1);
    EXPECT_EQ(sscanf_s(nullptr, "%d", &x), -1);
    EXPECT_EQ(sscanf_s("1", nullptr), -1);
}

TEST(Scan, StandardIntegerMeaning) {
    int d = 0;
    unsigned u = 0;
    long long ll = 0;
    short h = 0;
    EXPECT_EQ(sscanf_s(" -42 -1 1099511627776 70000", "%d %u %lld %hd", &d, &u, &ll, &h), 4);
    EXPECT_EQ(d, -42);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(ll, 1LL << 40);
    EXPECT_EQ(h, static_cast<short>(70000));
    int x = 0, o = 0, i = 0;
    EXPECT_EQ(sscanf_s("ff 17 0x10", "%x %o %i", &x, &o, &i), 3);
    EXPECT_EQ(x, 255);
    EXPECT_EQ(o, 15);
    EXPECT_EQ(i, 16);
    int w1 = 0, w2 = 0;
    EXPECT_EQ(sscanf_s("12345", "%2d%d", &w1, &w2), 2);
    EXPECT_EQ(w1, 12);
    EXPECT_EQ(w2, 345);
    int skipped = 0;
    EXPECT_EQ(sscanf_s("7 8", "%*d %d", &skipped), 1);
    EXPECT_EQ(skipped, 8);
}

TEST(Scan, FloatsAndBoundedText) {
    double d = 0;
    float f = 0;
    EXPECT_EQ(sscanf_s("3.25 1e3", "%lf %f", &d, &f), 2);
    EXPECT_DOUBLE_EQ(d, 3.25);
    EXPECT_FLOAT_EQ(f, 1000.0f);
    char word[4];
    EXPECT_EQ(sscanf_s("abc def", "%s", word, 4u), 1);
    EXPECT_STREQ(word, "abc");
    EXPECT_EQ(sscanf_s("abcd", "%s", word, 4u), 0);
    EXPECT_STREQ(word, "");
    char two[2];
    EXPECT_EQ(sscanf_s("xy", "%2c", two, 2u), 1);
    EXPECT_EQ(memcmp(two, "xy", 2), 0);
    int n = -1;
    int a = 0;
    EXPECT_EQ(sscanf_s("12 rest", "%d%n", &a, &n), 1);
    EXPECT_EQ(n, 2);
}

}  // namespace
