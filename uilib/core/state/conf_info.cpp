// The conference information record and the protection of its passwords.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

namespace {

constexpr size_t kDecodeBufferSize = 64;

// Key of the in-memory protection used until the core SDK's utility takes over; made once per
// process and never written anywhere.
const unsigned char* LocalKey() {
    static const auto key = [] {
        auto bytes = std::make_unique<unsigned char[]>(32);
        if (RAND_bytes(bytes.get(), 32) != 1) {
            LOG_ERR << "RAND_bytes failed";
        }
        return bytes;
    }();
    return key.get();
}

// AES-256-CBC then Base64: the output fits EncodedBufferSize of the clear text's length.
void LocalEncrypt(const char* clear, char* out, size_t size) {
    if (size == 0) {
        return;
    }
    out[0] = '\0';
    const size_t length = std::strlen(clear);
    const size_t cipherMax = (length / 16 + 1) * 16;
    auto cipher = std::make_unique<unsigned char[]>(cipherMax);
    const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, LocalKey(), iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher.get(), &written, reinterpret_cast<const unsigned char*>(clear),
                          static_cast<int>(length)) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher.get() + written, &last) != 1) {
        return;
    }
    const size_t cipherLength = static_cast<size_t>(written + last);
    if ((cipherLength + 2) / 3 * 4 + 1 > size) {
        return;
    }
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out), cipher.get(), static_cast<int>(cipherLength));
}

void LocalDecrypt(const char* encoded, char* out, size_t size) {
    if (size == 0) {
        return;
    }
    out[0] = '\0';
    const size_t length = std::strlen(encoded);
    if (length == 0 || length % 4 != 0) {
        return;
    }
    auto cipher = std::make_unique<unsigned char[]>(length / 4 * 3);
    int cipherLength =
        EVP_DecodeBlock(cipher.get(), reinterpret_cast<const unsigned char*>(encoded), static_cast<int>(length));
    if (cipherLength < 0) {
        return;
    }
    // EVP_DecodeBlock counts the padding characters as zero bytes.
    for (size_t i = length; i > 0 && encoded[i - 1] == '='; --i) {
        --cipherLength;
    }
    auto plain = std::make_unique<unsigned char[]>(static_cast<size_t>(cipherLength) + 16);
    const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    if (ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, LocalKey(), iv) == 1 &&
        EVP_DecryptUpdate(ctx.get(), plain.get(), &written, cipher.get(), cipherLength) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), plain.get() + written, &last) == 1) {
        const size_t plainLength = std::min(static_cast<size_t>(written + last), size - 1);
        std::memcpy(out, plain.get(), plainLength);
        out[plainLength] = '\0';
    }
    OPENSSL_cleanse(plain.get(), static_cast<size_t>(cipherLength) + 16);
}

void Encrypt(const char* clear, char* out, size_t size) {
    ConfState* state = ConfState::GetInstance();
    const auto services = state != nullptr ? state->GetServices() : nullptr;
    if (services && services->encryptThenBase64Encode) {
        services->encryptThenBase64Encode(clear, out, size);
    } else {
        LocalEncrypt(clear, out, size);
    }
    out[size - 1] = '\0';
}

void Decrypt(const char* encoded, char* out, size_t size) {
    ConfState* state = ConfState::GetInstance();
    const auto services = state != nullptr ? state->GetServices() : nullptr;
    if (services && services->base64DecodeThenDecrypt) {
        services->base64DecodeThenDecrypt(encoded, out, size);
    } else {
        LocalDecrypt(encoded, out, size);
    }
    out[size - 1] = '\0';
}

}  // namespace

size_t ConfState::ConfInfo::EncodedBufferSize(size_t clearLength) {
    return ((clearLength & ~static_cast<size_t>(15)) + 18) / 3 * 4 + 1;
}

void ConfState::ConfInfo::EncodePwd(const char* clear, std::string& encoded, uint8_t& changed) {
    if (clear == nullptr) {
        return;
    }
    const size_t size = EncodedBufferSize(std::strlen(clear));
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer) {
        LOG_ERR << "encryptPwd new failed!";
        changed = 1;
        encoded.clear();
        return;
    }
    std::memset(buffer.get(), 0, size);
    Encrypt(clear, buffer.get(), size);
    changed = static_cast<uint8_t>(encoded != buffer.get() ? 1 : 0);
    encoded = buffer.get();
    OPENSSL_cleanse(buffer.get(), size);
}

std::string ConfState::ConfInfo::DecodePwd(const std::string& encoded) {
    char buffer[kDecodeBufferSize] = {};
    Decrypt(encoded.c_str(), buffer, sizeof buffer);
    std::string clear(buffer);
    OPENSSL_cleanse(buffer, sizeof buffer);
    return clear;
}

void ConfState::ConfInfo::ClearChangeFlags() {
#define CONFINFO_CLEAR_FLAG(name, ...) name##Changed = 0;
    CONFINFO_FIELDS(CONFINFO_CLEAR_FLAG, CONFINFO_CLEAR_FLAG, CONFINFO_CLEAR_FLAG)
#undef CONFINFO_CLEAR_FLAG
}
