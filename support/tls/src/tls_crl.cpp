#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <climits>

#include "tls_addon.h"
#include "tls_internal.h"

using tls_addon::Fail;
using tls_addon::kLevelMinor;
using tls_addon::kType2;
using tls_addon::Log;

namespace {

STACK_OF(X509_INFO) * ReadPemInfos(BIO* bio) {
    return PEM_X509_INFO_read_bio(bio, nullptr, nullptr, const_cast<char*>(""));
}

bool KeyMatches(const X509_CRL_KEY* key, const X509_CRL_KEY* stored) {
    if (key->issuer == nullptr || stored->issuer == nullptr || X509_NAME_cmp(key->issuer, stored->issuer) != 0) {
        return false;
    }
    if (key->number == nullptr) {
        return true;
    }
    return stored->number != nullptr && ASN1_INTEGER_cmp(key->number, stored->number) == 0;
}

int RemoveCrlByKey(X509_STORE* store, const X509_CRL_KEY* key) {
    if (X509_STORE_lock(store) != 1) {
        Log(20027, kLevelMinor, kType2, "X509_STORE_lock failed");
        return 0;
    }
    int removed = 0;
    STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store);
    for (int i = 0; objects != nullptr && i < sk_X509_OBJECT_num(objects);) {
        X509_OBJECT* obj = sk_X509_OBJECT_value(objects, i);
        X509_CRL* crl = X509_OBJECT_get_type(obj) == X509_LU_CRL ? X509_OBJECT_get0_X509_CRL(obj) : nullptr;
        X509_CRL_KEY* own = crl == nullptr ? nullptr : X509_CRL_get_key(crl);
        const bool match = own != nullptr && KeyMatches(key, own);
        X509_CRL_KEY_free(own);
        if (match) {
            // The next object moves into this place.
            sk_X509_OBJECT_delete(objects, i);
            X509_OBJECT_free(obj);
            removed = 1;
        } else {
            ++i;
        }
    }
    if (X509_STORE_unlock(store) != 1) {
        Log(20028, kLevelMinor, kType2, "X509_STORE_unlock failed");
    }
    return removed;
}

int LoadPemCrl(X509_STORE* store, BIO* bio) {
    STACK_OF(X509_INFO)* infos = ReadPemInfos(bio);
    if (infos == nullptr) {
        Fail(20117, "load_pem_crl PEM read bio failed");
        return 0;
    }
    int ret = 0;
    for (int i = 0; i < sk_X509_INFO_num(infos); ++i) {
        X509_INFO* info = sk_X509_INFO_value(infos, i);
        if (info->crl == nullptr) continue;
        if (X509_STORE_add_crl(store, info->crl) != 1) {
            Fail(20118, "load_pem_crl add crl failed");
            ret = 0;
            break;
        }
        ret = 1;
    }
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
    return ret;
}

int AddDerCrl(X509_STORE* store, BIO* bio, uint32_t code, const char* text) {
    X509_CRL* crl = d2i_X509_CRL_bio(bio, nullptr);
    if (crl == nullptr) {
        Fail(code, text);
        return 0;
    }
    const int ret = X509_STORE_add_crl(store, crl);
    X509_CRL_free(crl);
    return ret;
}

int RemoveCrlObject(SSL_CTX* ctx, X509_CRL* crl) {
    X509_CRL_KEY* key = X509_CRL_get_key(crl);
    if (key == nullptr) {
        return 0;
    }
    const int ret = SSL_CTX_remove_crl(ctx, key);
    X509_CRL_KEY_free(key);
    return ret;
}

}  // namespace

extern "C" int SSL_CTX_load_crl_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type, unsigned long flags) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20113, "SSL_CTX_load_crl_buffer param is null");
        return 0;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        Fail(20114, "SSL_CTX_load_crl_buffer get cert store failed");
        return 0;
    }
    BIO* bio = tls_addon::MemBioInit(buf, len);
    if (bio == nullptr) {
        return 0;
    }
    int ret = 0;
    if (type == TLS_ADDON_FILETYPE_PEM) {
        ret = LoadPemCrl(store, bio);
    } else if (type == TLS_ADDON_FILETYPE_ASN1) {
        ret = AddDerCrl(store, bio, 20119, "SSL_CTX_load_crl_buffer data to item failed");
    } else {
        Fail(20120, "SSL_CTX_load_crl_buffer type is not right");
    }
    if (ret == 1) {
        X509_STORE_set_flags(store, flags);
    }
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_crl_file(SSL_CTX* ctx, const char* file, int32_t type, unsigned long flags) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20121, "SSL_CTX_load_crl_file param is null");
        return 0;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        Fail(20122, "SSL_CTX_load_crl_file get cert store failed");
        return 0;
    }
    int ret = 0;
    if (type == TLS_ADDON_FILETYPE_PEM) {
        ret = SSL_CTX_load_verify_locations(ctx, file, nullptr);
    } else if (type == TLS_ADDON_FILETYPE_ASN1) {
        BIO* bio = tls_addon::OpenFileBio(file);
        if (bio == nullptr) {
            Fail(20123, "SSL_CTX_load_crl_BIO new or read failed");
            return 0;
        }
        ret = AddDerCrl(store, bio, 20124, "SSL_CTX_load_crl_unable to load CRL");
        BIO_free(bio);
    } else {
        Fail(20125, "SSL_CTX_load_crl CRL type is not right");
    }
    if (ret == 1) {
        X509_STORE_set_flags(store, flags);
    }
    return ret;
}

extern "C" int SSL_CTX_remove_crl(SSL_CTX* ctx, const X509_CRL_KEY* key) {
    if (ctx == nullptr || key == nullptr) {
        Fail(20029, "ctx or key invalid");
        return 0;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        Fail(20030, "SSL_CTX_get_cert_store failed");
        return 0;
    }
    if (RemoveCrlByKey(store, key) != 1) {
        Fail(20031, "x509_store_remove_crl_by_key failed");
        return 0;
    }
    return 1;
}

extern "C" int SSL_CTX_remove_crl_file(SSL_CTX* ctx, const char* file, int32_t type) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20034, "ctx or crl_file null");
        return 0;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(20035, "BIO_new or read failed");
        return 0;
    }
    int ret = 0;
    if (type == TLS_ADDON_FILETYPE_PEM) {
        STACK_OF(X509_INFO)* infos = ReadPemInfos(bio);
        if (infos == nullptr) {
            Fail(20032, "PEM_X509_INFO_read_bio failed");
        }
        for (int i = 0; infos != nullptr && i < sk_X509_INFO_num(infos); ++i) {
            X509_INFO* info = sk_X509_INFO_value(infos, i);
            if (info->crl != nullptr && RemoveCrlObject(ctx, info->crl) == 1) {
                ret = 1;
            }
        }
        sk_X509_INFO_pop_free(infos, X509_INFO_free);
    } else if (type == TLS_ADDON_FILETYPE_ASN1) {
        X509_CRL* crl = d2i_X509_CRL_bio(bio, nullptr);
        if (crl == nullptr) {
            Fail(20033, "d2i_X509_CRL_bio failed");
        } else {
            ret = RemoveCrlObject(ctx, crl);
            X509_CRL_free(crl);
        }
    } else {
        Fail(20036, "file type(%d) is invalid", static_cast<uint32_t>(type));
    }
    BIO_free(bio);
    return ret;
}

extern "C" X509_CRL_KEY* X509_CRL_get_key(const X509_CRL* crl) {
    if (crl == nullptr) {
        Log(20023, kLevelMinor, kType2, "crl is null");
        return nullptr;
    }
    auto* key = static_cast<X509_CRL_KEY*>(OPENSSL_zalloc(sizeof(X509_CRL_KEY)));
    if (key == nullptr) {
        Log(20048, kLevelMinor, kType2, "OPENSSL_zalloc failed, size=%u", static_cast<uint32_t>(sizeof(X509_CRL_KEY)));
        Log(20024, kLevelMinor, kType2, "X509_CRL_KEY_new failed");
        return nullptr;
    }
    const X509_NAME* issuer = X509_CRL_get_issuer(crl);
    if (issuer == nullptr) {
        Log(20025, kLevelMinor, kType2, "no issuer in crl");
        OPENSSL_free(key);
        return nullptr;
    }
    key->issuer = X509_NAME_dup(issuer);
    if (key->issuer == nullptr) {
        Log(20026, kLevelMinor, kType2, "X509_NAME_dup failed");
        OPENSSL_free(key);
        return nullptr;
    }
    key->number = static_cast<ASN1_INTEGER*>(X509_CRL_get_ext_d2i(crl, NID_crl_number, nullptr, nullptr));
    return key;
}

extern "C" void X509_CRL_KEY_free(X509_CRL_KEY* key) {
    if (key == nullptr) {
        return;
    }
    X509_NAME_free(key->issuer);
    ASN1_INTEGER_free(key->number);
    OPENSSL_free(key);
}

extern "C" X509_CRL* X509_CRL_decode_file(const char* file, int32_t type) {
    if (file == nullptr) {
        Fail(20037, "file null");
        return nullptr;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(20038, "BIO_new or read failed");
        return nullptr;
    }
    X509_CRL* crl = nullptr;
    if (type == TLS_ADDON_FILETYPE_ASN1) {
        crl = d2i_X509_CRL_bio(bio, nullptr);
    } else if (type == TLS_ADDON_FILETYPE_PEM) {
        crl = PEM_read_bio_X509_CRL(bio, nullptr, nullptr, const_cast<char*>(""));
    } else {
        Fail(20039, "file type(%d) is invalid", static_cast<uint32_t>(type));
    }
    BIO_free(bio);
    return crl;
}

extern "C" unsigned char* X509_CRL_encode(const X509_CRL* crl, int32_t type, uint32_t* encode_len) {
    if (crl == nullptr || encode_len == nullptr) {
        Fail(20043, "crl or encode_len null");
        return nullptr;
    }
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) {
        Log(20040, kLevelMinor, kType2, "BIO_new failed");
        Fail(20044, "x509_crl_to_bio failed");
        return nullptr;
    }
    X509_CRL* mutableCrl = const_cast<X509_CRL*>(crl);
    bool encoded = false;
    if (type == TLS_ADDON_FILETYPE_ASN1 || type == TLS_ADDON_FILETYPE_PEM) {
        const int r = type == TLS_ADDON_FILETYPE_ASN1 ? i2d_X509_CRL_bio(bio, mutableCrl)
                                                      : PEM_write_bio_X509_CRL(bio, mutableCrl);
        encoded = r == 1;
        if (!encoded) {
            Fail(20042, "encode failed, ret(%d), file type(%d)", 0, static_cast<uint32_t>(type));
        }
    } else {
        Fail(20041, "file type(%d) is invalid", static_cast<uint32_t>(type));
    }
    if (!encoded) {
        BIO_free(bio);
        Fail(20044, "x509_crl_to_bio failed");
        return nullptr;
    }
    const uint64_t written = BIO_number_written(bio);
    if (written > static_cast<uint64_t>(INT_MAX) - 1) {
        Fail(20045, "len=%lu too large", static_cast<uint32_t>(written));
        BIO_free(bio);
        return nullptr;
    }
    const int size = static_cast<int>(written);
    auto* out = static_cast<unsigned char*>(OPENSSL_zalloc(static_cast<size_t>(size) + 1));
    if (out == nullptr) {
        Fail(20046, "OPENSSL_zalloc failed, len+1=%d", static_cast<uint32_t>(size + 1));
        BIO_free(bio);
        return nullptr;
    }
    const int got = size == 0 ? 0 : BIO_read(bio, out, size);
    if (got <= 0) {
        Fail(20047, "BIO_read failed, ret=%d", static_cast<uint32_t>(got));
        OPENSSL_free(out);
        BIO_free(bio);
        return nullptr;
    }
    *encode_len = static_cast<uint32_t>(size);
    BIO_free(bio);
    return out;
}
