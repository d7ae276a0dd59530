#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qel_commonlib.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::string Hex(const Bytes& b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (unsigned char c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

Bytes Pattern(size_t n, unsigned char seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) {
        b[i] = static_cast<unsigned char>(seed + i * 7);
    }
    return b;
}

// Runs the openssl tool over the bytes (a file named after -in, or last for dgst) and returns
// what it printed.
Bytes OpenSsl(const std::string& args, const Bytes& input) {
    const auto in = std::filesystem::temp_directory_path() / ("qel_crypt_" + std::to_string(::getpid()) + ".in");
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    const bool digest = args.rfind("dgst", 0) == 0;
    const std::string cmd = "openssl " + args + (digest ? " " : " -in ") + in.string();
    FILE* p = ::popen(cmd.c_str(), "r");
    Bytes out;
    if (p != nullptr) {
        unsigned char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) {
            out.insert(out.end(), buf, buf + n);
        }
        EXPECT_EQ(::pclose(p), 0) << cmd;
    }
    std::filesystem::remove(in);
    return out;
}

class AesCbc : public ::testing::TestWithParam<size_t> {};

TEST_P(AesCbc, MatchesTheOpenSslToolBothWays) {
    const Bytes key = Pattern(32, 1);
    const Bytes iv = Pattern(16, 99);
    const Bytes plain = Pattern(GetParam(), 5);
    const Bytes reference = OpenSsl("enc -aes-256-cbc -K " + Hex(key) + " -iv " + Hex(iv), plain);
    ASSERT_EQ(reference.size(), (plain.size() / 16 + 1) * 16);

    Bytes out(reference.size() + 16, 0xEE);
    uint32_t length = 0;
    ASSERT_EQ(
        QEL_CPYPT_Encrypt(QEL_CIPHER_AES256_CBC, key.data(), 32, iv.data(), 16, plain.data(),
                          static_cast<uint32_t>(plain.size()), out.data(), &length, static_cast<uint32_t>(out.size())),
        QEL_CRYPT_OK);
    out.resize(length);
    EXPECT_EQ(out, reference);

    Bytes back(plain.size() + 16);
    ASSERT_EQ(QEL_CPYPT_Decrypt(QEL_CIPHER_AES256_CBC, key.data(), 32, iv.data(), 16, reference.data(),
                                static_cast<uint32_t>(reference.size()), back.data(), &length,
                                static_cast<uint32_t>(back.size())),
              QEL_CRYPT_OK);
    back.resize(length);
    EXPECT_EQ(back, plain);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AesCbc, ::testing::Values(0u, 1u, 15u, 16u, 17u, 100u, 1000u));

struct CtrCase {
    const char* name;
    int32_t cipher;
    const char* tool;
};

class Ctr : public ::testing::TestWithParam<CtrCase> {};

TEST_P(Ctr, MatchesTheOpenSslTool) {
    const Bytes key = Pattern(16, 3);
    const Bytes iv = Pattern(16, 200);
    const Bytes plain = Pattern(77, 9);
    const Bytes reference =
        OpenSsl(std::string("enc -") + GetParam().tool + " -K " + Hex(key) + " -iv " + Hex(iv), plain);
    Bytes out(plain.size());
    uint32_t length = 0;
    ASSERT_EQ(QEL_CPYPT_Encrypt_openssl_Ex(GetParam().cipher, 0, QEL_CIPHER_MODE_CTR, key.data(), 16, iv.data(), 16,
                                           plain.data(), static_cast<uint32_t>(plain.size()), out.data(), &length,
                                           static_cast<uint32_t>(out.size())),
              QEL_CRYPT_OK);
    EXPECT_EQ(length, plain.size());
    EXPECT_EQ(out, reference);
    Bytes back(plain.size());
    ASSERT_EQ(
        QEL_CPYPT_Decrypt_openssl_Ex(GetParam().cipher, 0, QEL_CIPHER_MODE_CTR, key.data(), 16, iv.data(), 16,
                                     out.data(), length, back.data(), &length, static_cast<uint32_t>(back.size())),
        QEL_CRYPT_OK);
    EXPECT_EQ(back, plain);
}

INSTANTIATE_TEST_SUITE_P(Ciphers, Ctr,
                         ::testing::Values(CtrCase{"Aes128", QEL_CIPHER_AES128, "aes-128-ctr"},
                                           CtrCase{"Sm4", QEL_CIPHER_SM4, "sm4-ctr"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ciphers, RefusalsLeaveTheOutputAlone) {
    const Bytes key = Pattern(32, 1);
    const Bytes iv = Pattern(16, 2);
    const Bytes plain = Pattern(40, 3);
    Bytes out(64, 0xEE);
    uint32_t length = 123;
    struct Case {
        const char* name;
        int32_t expected;
        int32_t cipher;
        uint32_t keyLength;
        uint32_t capacity;
        bool nullOut;
    };
    const Case cases[] = {
        {"unknown cipher", QEL_CRYPT_UNSUPPORTED, 9, 32, 64, false},
        {"short key", QEL_CRYPT_BAD_ARG, QEL_CIPHER_AES256_CBC, 16, 64, false},
        {"null output", QEL_CRYPT_BAD_ARG, QEL_CIPHER_AES256_CBC, 32, 64, true},
        {"no room for the padding block", QEL_CRYPT_NO_ROOM, QEL_CIPHER_AES256_CBC, 32, 40, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QEL_CPYPT_Encrypt(c.cipher, key.data(), c.keyLength, iv.data(), 16, plain.data(), 40,
                                    c.nullOut ? nullptr : out.data(), &length, c.capacity),
                  c.expected)
            << c.name;
        EXPECT_EQ(out, Bytes(64, 0xEE)) << c.name;
    }
    EXPECT_EQ(QEL_CPYPT_Encrypt_openssl_Ex(QEL_CIPHER_AES128, 0, 1, key.data(), 16, iv.data(), 16, plain.data(), 40,
                                           out.data(), &length, 64),
              QEL_CRYPT_UNSUPPORTED);
    EXPECT_EQ(QEL_CRYPT_GetblockSize(QEL_CIPHER_AES256_CBC), 16);
    EXPECT_EQ(QEL_CRYPT_GetblockSize(7), 0);
}

TEST(Ciphers, WrongKeyFailsThePaddingCheck) {
    const Bytes key = Pattern(32, 1);
    const Bytes other = Pattern(32, 77);
    const Bytes iv = Pattern(16, 2);
    const Bytes plain = Pattern(20, 3);
    Bytes cipher(48);
    uint32_t length = 0;
    ASSERT_EQ(QEL_CPYPT_Encrypt(0, key.data(), 32, iv.data(), 16, plain.data(), 20, cipher.data(), &length, 48), 0);
    Bytes back(48, 0xEE);
    EXPECT_EQ(QEL_CPYPT_Decrypt(0, other.data(), 32, iv.data(), 16, cipher.data(), length, back.data(), &length, 48),
              QEL_CRYPT_FAILED);
    EXPECT_EQ(back, Bytes(48, 0xEE));
}

TEST(Hmac, KnownAnswers) {
    const Bytes key(20, 0x0b);
    const std::string data = "Hi There";
    const auto* d = reinterpret_cast<const unsigned char*>(data.data());
    Bytes sha1(20);
    ASSERT_EQ(QEL_CRYPT_HMAC_SHA1(key.data(), 20, d, 8, sha1.data(), 20), 0);
    EXPECT_EQ(Hex(sha1), "b617318655057264e28bc0b6fb378c8ef146be00");  // RFC 2202 case 1
    Bytes sha256(32);
    uint32_t length = 32;
    ASSERT_EQ(QEL_CRYPT_hmac_sha256(key.data(), 20, d, 8, sha256.data(), &length, 0), 0);
    EXPECT_EQ(length, 32u);
    EXPECT_EQ(Hex(sha256), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");  // RFC 4231 case 1
    Bytes sm3(32);
    length = 0;
    ASSERT_EQ(QEL_CRYPT_HMAC_SM3(key.data(), 20, d, 8, sm3.data(), &length), 0);
    EXPECT_EQ(length, 32u);
    const Bytes text(data.begin(), data.end());
    const Bytes tool = OpenSsl("dgst -sm3 -mac HMAC -macopt hexkey:" + Hex(key) + " -binary", text);
    EXPECT_EQ(sm3, tool);
}

TEST(Hmac, TooSmallDigestRoomIsRefused) {
    const Bytes key(20, 1);
    Bytes digest(32);
    uint32_t length = 16;
    EXPECT_EQ(QEL_CRYPT_HMAC_SHA1(key.data(), 20, key.data(), 20, digest.data(), 19), QEL_CRYPT_NO_ROOM);
    EXPECT_EQ(QEL_CRYPT_hmac_sha256(key.data(), 20, key.data(), 20, digest.data(), &length, 0), QEL_CRYPT_NO_ROOM);
    EXPECT_EQ(QEL_CRYPT_hmac_sha256(key.data(), 20, key.data(), 20, digest.data(), nullptr, 0), QEL_CRYPT_BAD_ARG);
    EXPECT_EQ(QEL_CRYPT_HMAC_SHA1(key.data(), 20, nullptr, 5, digest.data(), 20), QEL_CRYPT_BAD_ARG);
}

}  // namespace
