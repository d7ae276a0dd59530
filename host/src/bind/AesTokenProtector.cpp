#include "AesTokenProtector.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <vector>

namespace kivlite {
namespace {

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Runs AES-256-CBC without padding over a whole number of blocks.
bool Crypt(bool encrypt, const uint8_t* key, const uint8_t* iv, const std::vector<uint8_t>& in,
           std::vector<uint8_t>& out) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || in.size() % 16 != 0 || in.size() > 0x7FFFFFF0u) return false;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    out.assign(in.size() + 16, 0);
    int n = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return false;
    out.resize(static_cast<size_t>(n + tail));
    return true;
}

std::string Base64(const std::vector<uint8_t>& data) {
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

bool FromBase64(std::string text, std::vector<uint8_t>& out) {
    for (char& c : text) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    if (text.empty() || text.size() % 4 != 0) return false;
    out.assign(text.size() / 4 * 3, 0);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    size_t size = static_cast<size_t>(n);
    // EVP_DecodeBlock counts the bytes that padding characters stand for.
    if (text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return true;
}

}  // namespace

AesTokenProtector::~AesTokenProtector() {
    OPENSSL_cleanse(key_, sizeof(key_));
    OPENSSL_cleanse(iv_, sizeof(iv_));
}

int AesTokenProtector::SetKey(const uint8_t key[32], const uint8_t iv[16]) {
    if (key == nullptr || iv == nullptr) return 1;
    std::lock_guard<std::mutex> lock(lock_);
    std::memcpy(key_, key, sizeof(key_));
    std::memcpy(iv_, iv, sizeof(iv_));
    keyed_ = true;
    return 0;
}

std::string AesTokenProtector::Protect(const std::string& plain) {
    if (plain.empty()) return {};
    std::vector<uint8_t> block(plain.begin(), plain.end());
    block.resize((plain.size() / 16 + 1) * 16, 0);  // at least one zero byte
    std::vector<uint8_t> cipher;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(lock_);
        ok = keyed_ && Crypt(true, key_, iv_, block, cipher);
    }
    OPENSSL_cleanse(block.data(), block.size());
    return ok ? Base64(cipher) : std::string();
}

int AesTokenProtector::Unprotect(const std::string& protectedText, char* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0 || bufferSize < protectedText.size()) return 1;
    std::memset(buffer, 0, bufferSize);
    if (protectedText.empty()) return 0;
    std::vector<uint8_t> cipher;
    if (!FromBase64(protectedText, cipher)) return 1;
    std::vector<uint8_t> plain;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(lock_);
        ok = keyed_ && Crypt(false, key_, iv_, cipher, plain);
    }
    if (!ok) return 1;
    const size_t len = strnlen(reinterpret_cast<const char*>(plain.data()), plain.size());
    const bool fits = len < bufferSize;
    if (fits) std::memcpy(buffer, plain.data(), len);
    OPENSSL_cleanse(plain.data(), plain.size());
    return fits ? 0 : 1;
}

}  // namespace kivlite
