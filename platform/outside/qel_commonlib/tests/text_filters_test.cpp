#include <gtest/gtest.h>

#include <string>

#include "qel_commonlib.h"

namespace {

struct MaskCase {
    const char* text;
    const char* masked;
};

class Masking : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Masking, KeepsOnlyTheEdges) {
    char out[128];
    for (int32_t kind : {0, 7, 8}) {
        ASSERT_EQ(FilterWord(GetParam().text, kind, out, sizeof(out)), 0);
        EXPECT_STREQ(out, GetParam().masked) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Masking,
                         ::testing::Values(MaskCase{"", ""}, MaskCase{"abcd", "****"}, MaskCase{"abcde", "a***e"},
                                           MaskCase{"user@example.com", "use**********com"},
                                           MaskCase{"proxy.corp.example:8080", "pro*****************080"}));

TEST(Masking, CutsToTheOutputAndRefusesNulls) {
    char out[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    ASSERT_EQ(FilterWord("0123456789abcdef", 7, out, sizeof(out)), 0);
    EXPECT_STREQ(out, "012**");
    EXPECT_EQ(FilterWord(nullptr, 0, out, sizeof(out)), -1);
    EXPECT_EQ(FilterWord("a", 0, nullptr, 4), -1);
    EXPECT_EQ(FilterWord("a", 0, out, 0), -1);
}

TEST(BlackList, WholeEntriesOnly) {
    const char* list = "10.0.0.1, 192.168.1.10;Media.Example.com |2001:db8::1";
    struct Case {
        const char* item;
        int32_t in;
    };
    for (const Case c : {Case{"10.0.0.1", 1}, Case{"192.168.1.10", 1}, Case{"media.example.com", 1},
                         Case{"2001:db8::1", 1}, Case{"10.0.0.10", 0}, Case{"192.168.1.1", 0}, Case{"0.0.1", 0},
                         Case{"", 0}}) {
        EXPECT_EQ(IsInBlackList(list, c.item), c.in) << c.item;
    }
    EXPECT_EQ(IsInBlackList(nullptr, "10.0.0.1"), 0);
    EXPECT_EQ(IsInBlackList("", "10.0.0.1"), 0);
    EXPECT_EQ(IsInBlackList(list, nullptr), 0);
}

}  // namespace
