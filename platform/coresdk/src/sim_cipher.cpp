// The utilities' cipher: AES-256-GCM under a key that lives only inside this process, written as
// Base64 of nonce, tag and cipher text. Callers rely only on getting back what they stored.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <mutex>
#include <vector>

#include "sim_behaviour.h"

namespace kivsim {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Texts the utilities accept; far above any token or password they keep.
constexpr std::size_t kMaxPlainBytes = 64 * 1024;

const unsigned char* ProcessKey() {
    static std::array<unsigned char, kKeyBytes> key{};
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = RAND_bytes(key.data(), static_cast<int>(key.size())) == 1; });
    return ok ? key.data() : nullptr;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

bool Seal(const std::string& plain, std::vector<unsigned char>& sealed) {
    const unsigned char* key = ProcessKey();
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (key == nullptr || !ctx) return false;
    sealed.assign(kNonceBytes + kTagBytes + plain.size(), 0);
    unsigned char* nonce = sealed.data();
    unsigned char* tag = nonce + kNonceBytes;
    unsigned char* body = tag + kTagBytes;
    int len = 0;
    int tail = 0;
    return RAND_bytes(nonce, static_cast<int>(kNonceBytes)) == 1 &&
           EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
           EVP_EncryptUpdate(ctx.get(), body, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                             static_cast<int>(plain.size())) == 1 &&
           EVP_EncryptFinal_ex(ctx.get(), body + len, &tail) == 1 &&
           EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) == 1;
}

bool Open(const std::vector<unsigned char>& sealed, std::string& plain) {
    const unsigned char* key = ProcessKey();
    if (key == nullptr || sealed.size() < kNonceBytes + kTagBytes) return false;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    const unsigned char* nonce = sealed.data();
    std::array<unsigned char, kTagBytes> tag{};
    std::copy(nonce + kNonceBytes, nonce + kNonceBytes + kTagBytes, tag.begin());
    const unsigned char* body = nonce + kNonceBytes + kTagBytes;
    const std::size_t bodySize = sealed.size() - kNonceBytes - kTagBytes;
    std::vector<unsigned char> out(bodySize + 1, 0);
    int len = 0;
    int tail = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), out.data(), &len, body, static_cast<int>(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &tail) == 1;
    if (!ok) return false;
    plain.assign(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(len + tail));
    return true;
}

// Copies the text with its NUL when it fits; otherwise leaves an empty text.
tagSDKERR Deliver(const std::string& text, char* output, unsigned int outputSize) {
    if (text.size() + 1 > outputSize) {
        output[0] = '\0';
        return KIVSDK::KIVSDK_ERR_PARAM;
    }
    std::memcpy(output, text.c_str(), text.size() + 1);
    return KIVSDK::KIVSDK_SUCCESS;
}

}  // namespace

Outcome<tagSDKERR> On(Simulator&, ops::IKivPrivateUtils_EncryptThenBase64Encode, const char* plainText, char* output,
                      unsigned int outputSize) {
    if (plainText == nullptr || output == nullptr || outputSize == 0) return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    const std::string plain = ReadText(plainText, kMaxPlainBytes + 1);
    if (plain.size() > kMaxPlainBytes) {
        output[0] = '\0';
        return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    }
    std::vector<unsigned char> sealed;
    if (!Seal(plain, sealed)) {
        output[0] = '\0';
        return {KIVSDK::KIVSDK_ERR_GENERAL, {}};
    }
    std::string encoded(4 * ((sealed.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), sealed.data(),
                                  static_cast<int>(sealed.size()));
    encoded.resize(static_cast<std::size_t>(n));
    return {Deliver(encoded, output, outputSize), {}};
}

Outcome<tagSDKERR> On(Simulator&, ops::IKivPrivateUtils_Base64DecodeThenDecrypt, const char* cipherText, char* output,
                      unsigned int outputSize) {
    if (cipherText == nullptr || output == nullptr || outputSize == 0) return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    const std::string encoded = ReadText(cipherText, 4 * (kMaxPlainBytes + kNonceBytes + kTagBytes) / 3 + 8);
    output[0] = '\0';
    if (encoded.empty() || encoded.size() % 4 != 0) return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    std::vector<unsigned char> sealed(encoded.size() / 4 * 3, 0);
    const int n = EVP_DecodeBlock(sealed.data(), reinterpret_cast<const unsigned char*>(encoded.data()),
                                  static_cast<int>(encoded.size()));
    if (n < 0) return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    // EVP_DecodeBlock counts the padding as zero bytes.
    std::size_t size = static_cast<std::size_t>(n);
    for (std::size_t i = encoded.size(); i > 0 && encoded[i - 1] == '=' && size > 0; --i) --size;
    sealed.resize(size);
    std::string plain;
    if (!Open(sealed, plain)) return {KIVSDK::KIVSDK_ERR_PARAM, {}};
    const tagSDKERR result = Deliver(plain, output, outputSize);
    OPENSSL_cleanse(plain.data(), plain.size());
    return {result, {}};
}

}  // namespace kivsim
