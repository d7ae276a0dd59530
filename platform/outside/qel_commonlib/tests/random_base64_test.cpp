#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "qel_commonlib.h"

namespace {

TEST(RealRandom, FillsTheWholeBufferWithFreshBytes) {
    for (uint32_t length : {1u, 2u, 12u, 32u, 48u, 4096u, 70000u}) {
        std::vector<unsigned char> a(length + 8, 0xA5);
        std::vector<unsigned char> b(length + 8, 0xA5);
        ASSERT_EQ(QEL_CPYPT_RealRandom(a.data(), length), QEL_CPYPT_OK);
        ASSERT_EQ(QEL_CPYPT_RealRandom(b.data(), length), QEL_CPYPT_OK);
        // Nothing past the requested length is touched.
        for (size_t i = length; i < a.size(); ++i) {
            EXPECT_EQ(a[i], 0xA5);
        }
        if (length >= 12) {
            EXPECT_NE(std::memcmp(a.data(), b.data(), length), 0);
            // The tail is filled too, not only the start.
            std::set<unsigned char> tail(a.begin() + length - 12, a.begin() + length);
            EXPECT_GT(tail.size(), 1u);
        }
    }
}

TEST(RealRandom, BytesSpreadOverTheRange) {
    std::vector<unsigned char> bytes(1 << 16);
    ASSERT_EQ(QEL_CPYPT_RealRandom(bytes.data(), static_cast<uint32_t>(bytes.size())), QEL_CPYPT_OK);
    std::vector<int> counts(256, 0);
    for (unsigned char b : bytes) {
        ++counts[b];
    }
    // 256 expected per value; a stuck or biased source lands far outside these bounds.
    for (int c : counts) {
        EXPECT_GT(c, 150);
        EXPECT_LT(c, 370);
    }
}

TEST(RealRandom, Arguments) {
    EXPECT_EQ(QEL_CPYPT_RealRandom(nullptr, 4), QEL_CPYPT_BAD_ARG);
    EXPECT_EQ(QEL_CPYPT_RealRandom(nullptr, 0), QEL_CPYPT_OK);
}

std::string Reference(const std::vector<unsigned char>& data) {
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

TEST(Base64, EncodesLikeOpenSslAndDecodesBack) {
    std::vector<unsigned char> data(300);
    ASSERT_EQ(QEL_CPYPT_RealRandom(data.data(), static_cast<uint32_t>(data.size())), 0);
    for (size_t length = 0; length <= data.size(); length += (length < 10 ? 1 : 37)) {
        const std::vector<unsigned char> part(data.begin(), data.begin() + static_cast<long>(length));
        char* text = nullptr;
        ASSERT_EQ(RIR_BASE64Encode(part.data(), static_cast<uint32_t>(length), &text), 0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), Reference(part)) << length;
        unsigned char* back = nullptr;
        const int32_t n = RIR_BASE64Decode(text, static_cast<uint32_t>(std::strlen(text)), &back);
        ASSERT_EQ(n, static_cast<int32_t>(length));
        if (length > 0) {
            EXPECT_EQ(std::memcmp(back, part.data(), length), 0);
        }
        RIR_BASE64Free(&text);
        RIR_BASE64Free(&back);
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(back, nullptr);
    }
}

struct DecodeCase {
    const char* text;
    int32_t result;
    const char* bytes;
};

class Base64Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Decode, Table) {
    const DecodeCase& c = GetParam();
    unsigned char* out = nullptr;
    EXPECT_EQ(RIR_BASE64Decode(c.text, static_cast<uint32_t>(std::strlen(c.text)), &out), c.result);
    if (c.result > 0) {
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), static_cast<size_t>(c.result)), c.bytes);
    } else {
        EXPECT_EQ(out, nullptr);
    }
    RIR_BASE64Free(&out);
}

INSTANTIATE_TEST_SUITE_P(Cases, Base64Decode,
                         ::testing::Values(DecodeCase{"TWFu", 3, "Man"}, DecodeCase{"TWE=", 2, "Ma"},
                                           DecodeCase{"TQ==", 1, "M"}, DecodeCase{"TWE", 2, "Ma"},
                                           DecodeCase{"TQ", 1, "M"}, DecodeCase{"", 0, nullptr},
                                           DecodeCase{"T", -1, nullptr}, DecodeCase{"TW=E", -1, nullptr},
                                           DecodeCase{"TWFu\n", -1, nullptr}, DecodeCase{"TW-u", -1, nullptr},
                                           DecodeCase{"TQ===", -1, nullptr}, DecodeCase{"=", -1, nullptr},
                                           DecodeCase{"+/+/", 3, "\xfb\xff\xbf"}));

TEST(Base64, DecodesOnlyTheGivenLength) {
    unsigned char* out = nullptr;
    EXPECT_EQ(RIR_BASE64Decode("TWFuTWFu", 4, &out), 3);
    RIR_BASE64Free(&out);
}

TEST(Base64, RefusesNullArguments) {
    char* text = reinterpret_cast<char*>(1);
    EXPECT_EQ(RIR_BASE64Encode(nullptr, 3, &text), -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(RIR_BASE64Encode(reinterpret_cast<const unsigned char*>("a"), 1, nullptr), -1);
    unsigned char* out = nullptr;
    EXPECT_EQ(RIR_BASE64Decode(nullptr, 4, &out), -1);
    EXPECT_EQ(RIR_BASE64Decode("TWFu", 4, nullptr), -1);
    RIR_BASE64Free(nullptr);
}

}  // namespace
