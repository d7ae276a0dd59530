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
    for (const Case c :
         {Case{"10.0.0.1", 1}, Case{"192.168.1.10", 1}, Case{"media.example.com", 1}, Case{"2001:db8::1", 1},
          Case{"10.0.0.10", 0}, Case{"192.168.1.1", 0}, Case{"0.0.1", 0}, Case{"", 0}}) {
        EXPECT_EQ(IsInBlackList(list, c.item), c.in) << c.item;
    }
    EXPECT_EQ(IsInBlackList(nullptr, "10.0.0.1"), 0);
    EXPECT_EQ(IsInBlackList("", "10.0.0.1"), 0);
    EXPECT_EQ(IsInBlackList(list, nullptr), 0);
}

}  // namespace

namespace {

TEST(AddressRecord, FromTexts) {
    const tagRAVOVI_S_HOST v4 = get_addr_ip("192.168.1.20");
    EXPECT_EQ(v4.ulType, 0u);
    EXPECT_EQ(v4.addr[0], 192);
    EXPECT_EQ(v4.addr[3], 20);
    EXPECT_EQ(v4.addr[4], 0);
    const tagRAVOVI_S_HOST v6 = get_addr_ip("fe80::1");
    EXPECT_EQ(v6.ulType, 1u);
    EXPECT_EQ(v6.addr[0], 0xfe);
    EXPECT_EQ(v6.addr[15], 1);
    for (const char* bad : {"meeting.example.com", "", "1.2.3.4.5"}) {
        const tagRAVOVI_S_HOST none = get_addr_ip(bad);
        EXPECT_EQ(none.ulType, 0u) << bad;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(none.addr), 16), std::string(16, '\0')) << bad;
    }
    EXPECT_EQ(get_addr_ip(nullptr).ulType, 0u);
}

}  // namespace
