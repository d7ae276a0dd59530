// The credential cipher against the openssl command line tool.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ChannelCipher.h"

namespace {

std::string Hex(const uint8_t* p, size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

std::string Run(const std::string& cmd) {
    std::string out;
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// What openssl makes of the text padded with zeros to the next block beyond its length.
std::string OpensslCipherText(const std::string& plain, const ChannelCipherKey& k) {
    std::string padded = plain;
    padded.resize(plain.size() / 16 * 16 + 16, '\0');
    char path[] = "/tmp/kiv_agent_cipherXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    std::ofstream(path, std::ios::binary).write(padded.data(), static_cast<std::streamsize>(padded.size()));
    const std::string out = Run("openssl enc -aes-256-cbc -nopad -a -A -K " + Hex(k.key, 32) + " -iv " +
                                Hex(k.iv, 16) + " -in " + path);
    std::remove(path);
    return out;
}

class CipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl tool missing";
        ASSERT_TRUE(SetCipherKeyFromBase64(key_, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="));
        ASSERT_TRUE(SetCipherIvFromBase64(key_, "oKGio6SlpqeoqaqrrK2urw=="));
    }
    ChannelCipherKey key_;
};

struct Row {
    const char* name;
    std::string plain;
    size_t b64Len;
};

TEST_F(CipherTest, MatchesOpensslAndDecryptsBack) {
    const Row rows[] = {
        {"one byte", "x", 24},
        {"15 bytes", "abcdefghijklmno", 24},
        {"16 bytes", "abcdefghijklmnop", 44},
        {"17 bytes", "abcdefghijklmnopq", 44},
        {"utf8 15 bytes", "\xe5\xaf\x86\xe7\xa0\x81-password", 24},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string ours = EncryptToBase64(key_, r.plain);
        EXPECT_EQ(ours.size(), r.b64Len);
        EXPECT_EQ(ours, OpensslCipherText(r.plain, key_));
        char buf[128];
        ASSERT_EQ(DecryptFromBase64(key_, ours, buf, sizeof buf), 0);
        EXPECT_EQ(std::string(buf), r.plain);
    }
}

TEST_F(CipherTest, UrlSafeKeyTextGivesTheSameKey) {
    // 0xfb 0xff ... encodes with "+" and "/" in the standard alphabet.
    const std::string standard = "+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/+/8=";
    const std::string urlSafe = "-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_8=";
    ChannelCipherKey a, b;
    ASSERT_TRUE(SetCipherKeyFromBase64(a, standard));
    ASSERT_TRUE(SetCipherKeyFromBase64(b, urlSafe));
    EXPECT_EQ(Hex(a.key, 32), Hex(b.key, 32));
    EXPECT_EQ(EncryptToBase64(b, "secret"), OpensslCipherText("secret", b));
}

TEST_F(CipherTest, KeyOrVectorShorterThanNeededIsRefusedAndOldValueKept) {
    const std::string before = Hex(key_.key, 32);
    EXPECT_FALSE(SetCipherKeyFromBase64(key_, "AAECAw=="));  // 4 bytes
    EXPECT_FALSE(SetCipherKeyFromBase64(key_, ""));
    EXPECT_FALSE(SetCipherIvFromBase64(key_, "AAECAwQFBgcICQoLDA0O"));  // 15 bytes
    EXPECT_EQ(Hex(key_.key, 32), before);
    EXPECT_EQ(Hex(key_.iv, 16), "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
}

TEST(Base64, DecodingRules) {
    struct Case {
        const char* text;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"YWJj", true, "abc"},
        {"YWI=", true, "ab"},
        {"YQ==", true, "a"},
        {"YW\r\nJj", true, "abc"},
        {"YW Jj", false, ""},
        {"YW*j", false, ""},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> out;
        EXPECT_EQ(kivsdkagent::Base64Decode(c.text, out), c.ok);
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes);
    }
}

TEST_F(CipherTest, EmptyTextAndBadInputs) {
    EXPECT_EQ(EncryptToBase64(key_, ""), "");
    const std::string ct = EncryptToBase64(key_, "hello");
    char small[8];
    EXPECT_EQ(DecryptFromBase64(key_, ct, small, sizeof small), 1);  // shorter than the text
    EXPECT_EQ(DecryptFromBase64(key_, ct, nullptr, 64), 1);
    char buf[64];
    EXPECT_EQ(DecryptFromBase64(key_, "", buf, sizeof buf), 0);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(DecryptFromBase64(key_, "not base64!", buf, sizeof buf), 1);
}

}  // namespace
