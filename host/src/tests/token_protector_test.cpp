#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bind/AesTokenProtector.h"

namespace {

const uint8_t kKey[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const uint8_t kIv[16] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                         0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

std::string Hex(const uint8_t* bytes, size_t n) {
    std::string out;
    char two[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(two, sizeof(two), "%02x", bytes[i]);
        out += two;
    }
    return out;
}

// Decrypts with the openssl tool, which knows nothing of our code.
std::string OpensslDecrypt(const std::string& base64) {
    const std::string cmd = "printf '%s' '" + base64 + "' | openssl enc -d -aes-256-cbc -nopad -a -A -K " +
                            Hex(kKey, sizeof(kKey)) + " -iv " + Hex(kIv, sizeof(kIv)) + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return "<no openssl>";
    std::string out;
    char chunk[256];
    size_t n = 0;
    while ((n = fread(chunk, 1, sizeof(chunk), pipe)) > 0) out.append(chunk, n);
    pclose(pipe);
    return out;
}

TEST(TokenProtector, CipherTextIsStandardAesCbcOfTheZeroPaddedText) {
    kivlite::AesTokenProtector protector;
    ASSERT_EQ(protector.SetKey(kKey, kIv), 0);
    for (const std::string& plain :
         {std::string("t"), std::string(15, 'a'), std::string(16, 'b'), std::string(40, 'c')}) {
        const std::string sealed = protector.Protect(plain);
        ASSERT_FALSE(sealed.empty());
        EXPECT_EQ(sealed.find(plain), std::string::npos);
        std::string expected = plain;
        expected.resize((plain.size() / 16 + 1) * 16, '\0');
        EXPECT_EQ(OpensslDecrypt(sealed), expected) << plain.size();
        char buffer[256];
        ASSERT_EQ(protector.Unprotect(sealed, buffer, sizeof(buffer)), 0);
        EXPECT_EQ(std::string(buffer), plain);
    }
}

TEST(TokenProtector, EdgesAndRefusals) {
    kivlite::AesTokenProtector protector;
    char buffer[64];
    EXPECT_EQ(protector.Protect("x"), "");  // no key yet
    ASSERT_EQ(protector.SetKey(kKey, kIv), 0);
    EXPECT_EQ(protector.Protect(""), "");
    EXPECT_EQ(protector.Unprotect("", buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(protector.Unprotect("abc", nullptr, 10), 1);
    EXPECT_EQ(protector.Unprotect("abc", buffer, 0), 1);
    EXPECT_EQ(protector.Unprotect("not base64!", buffer, sizeof(buffer)), 1);
    const std::string sealed = protector.Protect(std::string(100, 'z'));
    char small[40];
    EXPECT_EQ(protector.Unprotect(sealed, small, sizeof(small)), 1);  // shorter than the protected text
    // The URL-safe alphabet is accepted on the way back.
    std::string urlSafe = sealed;
    for (char& c : urlSafe) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    char big[256];
    EXPECT_EQ(protector.Unprotect(urlSafe, big, sizeof(big)), 0);
    EXPECT_EQ(std::string(big), std::string(100, 'z'));
}

}  // namespace
