// Ciphers and keyed digests over OpenSSL's EVP.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "qel_commonlib.h"

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

struct Request {
    const unsigned char* key;
    uint32_t keyLength;
    const unsigned char* iv;
    uint32_t ivLength;
    const unsigned char* input;
    uint32_t inputLength;
    unsigned char* output;
    uint32_t* outputLength;
    uint32_t capacity;
};

int32_t Run(const EVP_CIPHER* cipher, bool encrypt, const Request& r) {
    if (r.key == nullptr || r.iv == nullptr || r.output == nullptr || r.outputLength == nullptr ||
        (r.input == nullptr && r.inputLength > 0)) {
        return QEL_CRYPT_BAD_ARG;
    }
    if (cipher == nullptr) {
        return QEL_CRYPT_UNSUPPORTED;
    }
    if (static_cast<int>(r.keyLength) != EVP_CIPHER_get_key_length(cipher) ||
        static_cast<int>(r.ivLength) != EVP_CIPHER_get_iv_length(cipher) || r.inputLength > INT_MAX - 64) {
        return QEL_CRYPT_BAD_ARG;
    }
    *r.outputLength = 0;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    // Work in a private buffer: only a result that fits reaches the caller's output.
    std::vector<unsigned char> work;
    try {
        work.resize(static_cast<size_t>(r.inputLength) + 64);
    } catch (const std::bad_alloc&) {
        return QEL_CRYPT_FAILED;
    }
    int n = 0;
    int tail = 0;
    const bool ok = ctx != nullptr &&
                    EVP_CipherInit_ex(ctx.get(), cipher, nullptr, r.key, r.iv, encrypt ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), work.data(), &n, r.input, static_cast<int>(r.inputLength)) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), work.data() + n, &tail) == 1;
    int32_t rc = QEL_CRYPT_OK;
    const size_t total = ok ? static_cast<size_t>(n) + static_cast<size_t>(tail) : 0;
    if (!ok) {
        rc = QEL_CRYPT_FAILED;
    } else if (total > r.capacity) {
        rc = QEL_CRYPT_NO_ROOM;
    } else {
        std::memcpy(r.output, work.data(), total);
        *r.outputLength = static_cast<uint32_t>(total);
    }
    OPENSSL_cleanse(work.data(), work.size());
    return rc;
}

const EVP_CIPHER* BasicCipher(int32_t cipher) { return cipher == QEL_CIPHER_AES256_CBC ? EVP_aes_256_cbc() : nullptr; }

const EVP_CIPHER* ExCipher(int32_t cipher, int32_t mode) {
    if (mode != QEL_CIPHER_MODE_CTR) {
        return nullptr;
    }
    switch (cipher) {
        case QEL_CIPHER_AES128:
            return EVP_aes_128_ctr();
        case QEL_CIPHER_SM4:
            return EVP_sm4_ctr();
        default:
            return nullptr;
    }
}

int32_t Hmac(const EVP_MD* md, const unsigned char* key, uint32_t keyLength, const unsigned char* data, uint32_t length,
             unsigned char* digest, uint32_t room, uint32_t* written) {
    if ((key == nullptr && keyLength > 0) || (data == nullptr && length > 0) || digest == nullptr) {
        return QEL_CRYPT_BAD_ARG;
    }
    if (md == nullptr) {
        return QEL_CRYPT_UNSUPPORTED;
    }
    if (room < static_cast<uint32_t>(EVP_MD_get_size(md)) || keyLength > INT_MAX) {
        return QEL_CRYPT_NO_ROOM;
    }
    static const unsigned char kNoKey = 0;
    unsigned int n = 0;
    if (HMAC(md, key != nullptr ? key : &kNoKey, static_cast<int>(keyLength), data != nullptr ? data : &kNoKey, length,
             digest, &n) == nullptr) {
        return QEL_CRYPT_FAILED;
    }
    if (written != nullptr) {
        *written = n;
    }
    return QEL_CRYPT_OK;
}

}  // namespace

QEL_COMMON_EXPORT int32_t QEL_CRYPT_GetblockSize(int32_t cipher) {
    switch (cipher) {
        case QEL_CIPHER_AES256_CBC:
        case QEL_CIPHER_AES128:
        case QEL_CIPHER_SM4:
            return 16;
        default:
            return 0;
    }
}

QEL_COMMON_EXPORT int32_t QEL_CPYPT_Encrypt(int32_t cipher, const unsigned char* key, uint32_t keyLength,
                                            const unsigned char* iv, uint32_t ivLength, const unsigned char* input,
                                            uint32_t inputLength, unsigned char* output, uint32_t* outputLength,
                                            uint32_t capacity) {
    return Run(BasicCipher(cipher), true,
               Request{key, keyLength, iv, ivLength, input, inputLength, output, outputLength, capacity});
}

QEL_COMMON_EXPORT int32_t QEL_CPYPT_Decrypt(int32_t cipher, const unsigned char* key, uint32_t keyLength,
                                            const unsigned char* iv, uint32_t ivLength, const unsigned char* input,
                                            uint32_t inputLength, unsigned char* output, uint32_t* outputLength,
                                            uint32_t capacity) {
    return Run(BasicCipher(cipher), false,
               Request{key, keyLength, iv, ivLength, input, inputLength, output, outputLength, capacity});
}

QEL_COMMON_EXPORT int32_t QEL_CPYPT_Encrypt_openssl_Ex(int32_t cipher, int32_t /*reserved*/, int32_t mode,
                                                       const unsigned char* key, uint32_t keyLength,
                                                       const unsigned char* iv, uint32_t ivLength,
                                                       const unsigned char* input, uint32_t inputLength,
                                                       unsigned char* output, uint32_t* outputLength,
                                                       uint32_t capacity) {
    return Run(ExCipher(cipher, mode), true,
               Request{key, keyLength, iv, ivLength, input, inputLength, output, outputLength, capacity});
}

QEL_COMMON_EXPORT int32_t QEL_CPYPT_Decrypt_openssl_Ex(int32_t cipher, int32_t /*reserved*/, int32_t mode,
                                                       const unsigned char* key, uint32_t keyLength,
                                                       const unsigned char* iv, uint32_t ivLength,
                                                       const unsigned char* input, uint32_t inputLength,
                                                       unsigned char* output, uint32_t* outputLength,
                                                       uint32_t capacity) {
    return Run(ExCipher(cipher, mode), false,
               Request{key, keyLength, iv, ivLength, input, inputLength, output, outputLength, capacity});
}

QEL_COMMON_EXPORT int32_t QEL_CRYPT_HMAC_SHA1(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                              uint32_t length, unsigned char* digest, uint32_t digestLength) {
    return Hmac(EVP_sha1(), key, keyLength, data, length, digest, digestLength, nullptr);
}

QEL_COMMON_EXPORT int32_t QEL_CRYPT_hmac_sha256(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                                uint32_t length, unsigned char* digest, uint32_t* digestLength,
                                                int32_t /*reserved*/) {
    if (digestLength == nullptr) {
        return QEL_CRYPT_BAD_ARG;
    }
    return Hmac(EVP_sha256(), key, keyLength, data, length, digest, *digestLength, digestLength);
}

QEL_COMMON_EXPORT int32_t QEL_CRYPT_HMAC_SM3(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                             uint32_t length, unsigned char* digest, uint32_t* digestLength) {
    if (digestLength == nullptr) {
        return QEL_CRYPT_BAD_ARG;
    }
    // Callers hand a 32-byte digest buffer and read the length back.
    return Hmac(EVP_sm3(), key, keyLength, data, length, digest, 32, digestLength);
}
