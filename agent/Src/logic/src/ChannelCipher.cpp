#include "ChannelCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace kivsdkagent {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// One CBC pass without padding over whole blocks.
bool CbcRun(bool encrypt, const uint8_t* key, const uint8_t* iv, const uint8_t* in, size_t len, uint8_t* out) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || len % 16 != 0 || len > INT32_MAX) return false;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int outl = 0, fin = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &outl, in, static_cast<int>(len)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out + outl, &fin) != 1) return false;
    return static_cast<size_t>(outl + fin) == len;
}

void Snapshot(ChannelCipherKey& record, uint8_t key[32], uint8_t iv[16]) {
    std::lock_guard lk(record.lock);
    std::memcpy(key, record.key, 32);
    std::memcpy(iv, record.iv, 16);
}

bool SetField(ChannelCipherKey& record, const std::string& text, uint8_t* field, size_t need) {
    std::vector<uint8_t> bytes;
    const bool ok = Base64Decode(text, bytes) && bytes.size() >= need;
    if (ok) {
        std::lock_guard lk(record.lock);
        std::memcpy(field, bytes.data(), need);
    }
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return ok;
}
}  // namespace

std::string Base64Encode(const uint8_t* data, size_t len) {
    std::string out;
    out.reserve((len + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= len; i += 3) {
        const uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (len - i == 1) {
        const uint32_t v = data[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (len - i == 2) {
        const uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Base64Decode(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3 + 3);
    uint32_t acc = 0;
    int k = 0;
    for (char c : text) {
        if (c == '=' || c == '\r' || c == '\n') continue;
        const int v = DecodeChar(c);
        if (v < 0) {
            out.clear();
            return false;
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        if (++k == 4) {
            out.push_back(static_cast<uint8_t>(acc >> 16));
            out.push_back(static_cast<uint8_t>(acc >> 8));
            out.push_back(static_cast<uint8_t>(acc));
            acc = 0;
            k = 0;
        }
    }
    if (k >= 2) {
        acc <<= 6 * (4 - k);
        out.push_back(static_cast<uint8_t>(acc >> 16));
        if (k == 3) out.push_back(static_cast<uint8_t>(acc >> 8));
    }
    return true;
}

void WipeString(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
    s.shrink_to_fit();
}

}  // namespace kivsdkagent

using namespace kivsdkagent;

ChannelCipherKey::~ChannelCipherKey() {
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(iv, sizeof iv);
}

ChannelCipherKey& GetChannelCipherKey() {
    static ChannelCipherKey record;
    return record;
}

bool SetCipherKeyFromBase64(ChannelCipherKey& record, const std::string& text) {
    return SetField(record, text, record.key, sizeof record.key);
}

bool SetCipherIvFromBase64(ChannelCipherKey& record, const std::string& text) {
    return SetField(record, text, record.iv, sizeof record.iv);
}

std::string EncryptToBase64(ChannelCipherKey& record, const std::string& text) {
    if (text.empty()) return {};
    const size_t padded = text.size() / 16 * 16 + 16;
    std::vector<uint8_t> plain(padded, 0), cipher(padded, 0);
    std::memcpy(plain.data(), text.data(), text.size());
    uint8_t key[32], iv[16];
    Snapshot(record, key, iv);
    const bool ok = CbcRun(true, key, iv, plain.data(), padded, cipher.data());
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!ok) return {};
    return Base64Encode(cipher.data(), cipher.size());
}

int DecryptFromBase64(ChannelCipherKey& record, const std::string& text, char* buffer, size_t size) {
    if (!buffer || size == 0 || size < text.size()) return 1;
    std::memset(buffer, 0, size);
    if (text.empty()) return 0;
    std::vector<uint8_t> bytes;
    if (!Base64Decode(text, bytes) || bytes.empty()) return 1;
    // CBC works on whole blocks; a tail that is not one cannot come from our encryption.
    if (bytes.size() % 16 != 0 || bytes.size() > size) return 1;
    uint8_t key[32], iv[16];
    Snapshot(record, key, iv);
    const bool ok = CbcRun(false, key, iv, bytes.data(), bytes.size(), reinterpret_cast<uint8_t*>(buffer));
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) {
        std::memset(buffer, 0, size);
        return 1;
    }
    buffer[size - 1] = 0;
    return 0;
}
