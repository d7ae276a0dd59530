#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/x509v3.h>

#include "tls_addon.h"
#include "tls_internal.h"

using tls_addon::Fail;
using tls_addon::kLevelMinor;
using tls_addon::kType2;
using tls_addon::Log;

namespace {

constexpr int kStoreVerify = 0;
constexpr int kStoreChain = 1;

// Results of adding one CA certificate.
constexpr int kAddFailed = 0;
constexpr int kAdded = 1;
constexpr int kSkipped = -1;

pem_password_cb* PasswordCb(SSL_CTX* ctx) { return SSL_CTX_get_default_passwd_cb(ctx); }
void* PasswordData(SSL_CTX* ctx) { return SSL_CTX_get_default_passwd_cb_userdata(ctx); }

// Whether a certificate may become a trust anchor.
bool CheckCaEx(X509* cert) {
    if (cert == nullptr) {
        return false;
    }
    const bool v3 = X509_get_version(cert) == X509_VERSION_3;
    if (!v3 && X509_NAME_cmp(X509_get_subject_name(cert), X509_get_issuer_name(cert)) != 0) {
        Fail(20053, "x509_check_ca_ex check root failed");
        return false;
    }
    if (X509_check_ca(cert) == 1 || !v3) {
        return true;
    }
    Fail(20054, "x509_check_ca_ex check ca failed");
    return false;
}

// The certificate store's own object equal to cert, with a new reference; null when there is none.
X509* FindSharedCert(X509_STORE* certStore, X509* cert) {
    X509_OBJECT* probe = X509_OBJECT_new();
    if (probe == nullptr) {
        Fail(20074, "new X509 object failed");
        return nullptr;
    }
    if (X509_OBJECT_set1_X509(probe, cert) != 1) {
        X509_OBJECT_free(probe);
        Fail(20075, "set X509 object failed");
        return nullptr;
    }
    X509* shared = nullptr;
    if (X509_STORE_lock(certStore) == 1) {
        X509_OBJECT* found = X509_OBJECT_retrieve_match(X509_STORE_get0_objects(certStore), probe);
        X509* candidate = found == nullptr ? nullptr : X509_OBJECT_get0_X509(found);
        if (candidate != nullptr) {
            if (X509_up_ref(candidate) == 1) {
                shared = candidate;
            } else {
                Fail(20076, "X509_up_ref failed");
            }
        }
        X509_STORE_unlock(certStore);
    }
    X509_OBJECT_free(probe);
    return shared;
}

int AddCaToStore(X509_STORE* target, X509_STORE* certStore, X509* cert, int share) {
    if (!CheckCaEx(cert)) {
        Fail(20062, "x509_store_add_ca_to_store X509_check_ca_ex failed");
        return kSkipped;
    }
    X509* shared = share == 1 ? FindSharedCert(certStore, cert) : nullptr;
    const int ret = X509_STORE_add_cert(target, shared != nullptr ? shared : cert);
    if (ret != 1) {
        Fail(20063, "x509_store_add_ca_to_store X509_STORE_add_cert failed");
    }
    X509_free(shared);
    return ret == 1 ? kAdded : kAddFailed;
}

// The chain store with a new reference, or a new empty store when the context has none.
X509_STORE* GetChainStore1(SSL_CTX* ctx) {
    X509_STORE* store = nullptr;
    SSL_CTX_get0_chain_cert_store(ctx, &store);
    if (store != nullptr) {
        if (X509_STORE_up_ref(store) != 1) {
            Fail(20067, "ssl_ctx_get1_chain_store X509_STORE_up_ref failed");
            return nullptr;
        }
        return store;
    }
    store = X509_STORE_new();
    if (store == nullptr) {
        Fail(20065, "ssl_ctx_get1_chain_store X509_STORE_new failed");
    }
    return store;
}

bool InstallChainStore(SSL_CTX* ctx, X509_STORE* store) {
    return SSL_CTX_ctrl(ctx, SSL_CTRL_SET_CHAIN_CERT_STORE, 1, store) == 1;
}

X509* CertOf(X509_INFO* info) { return info->x509; }
X509* CertOf(X509* cert) { return cert; }

// Adds every certificate of a list of PEM entries or of certificates to the chosen store.
template <typename Stack, typename Elem>
int AddListToStore(SSL_CTX* ctx, int kind, Stack* list, int (*num)(const Stack*), Elem* (*value)(const Stack*, int),
                   int share) {
    X509_STORE* certStore = SSL_CTX_get_cert_store(ctx);
    if (certStore == nullptr) {
        Fail(20061, "get cert store failed");
        return 0;
    }
    X509_STORE* target = kind == kStoreChain ? GetChainStore1(ctx) : certStore;
    if (target == nullptr) {
        Fail(20069, "get chain or verity store failed");
        return 0;
    }
    int counted = 0;
    bool failed = false;
    const int n = list == nullptr ? 0 : num(list);
    for (int i = 0; i < n && !failed; ++i) {
        X509* cert = CertOf(value(list, i));
        if (cert == nullptr) continue;
        const int r = AddCaToStore(target, certStore, cert, share);
        if (r == kAdded) {
            ++counted;
        } else if (r == kAddFailed) {
            Fail(20070, "x509_store_add_ca_to_store failed");
            failed = true;
        }
    }
    int ret = (!failed && counted > 0) ? 1 : 0;
    if (ret == 1 && kind == kStoreChain && !InstallChainStore(ctx, target)) {
        Fail(20179, "set chain_cert or verity_cert store failed");
        ret = 0;
    }
    if (kind == kStoreChain) {
        X509_STORE_free(target);
    }
    return ret;
}

int NumInfo(const STACK_OF(X509_INFO) * s) { return sk_X509_INFO_num(s); }
X509_INFO* ValueInfo(const STACK_OF(X509_INFO) * s, int i) { return sk_X509_INFO_value(s, i); }
int NumX509(const STACK_OF(X509) * s) { return sk_X509_num(s); }
X509* ValueX509(const STACK_OF(X509) * s, int i) { return sk_X509_value(s, i); }

STACK_OF(X509_INFO) * ReadPemInfos(BIO* bio) {
    return PEM_X509_INFO_read_bio(bio, nullptr, nullptr, const_cast<char*>(""));
}

int LoadPemCa(SSL_CTX* ctx, int kind, BIO* bio, int share) {
    STACK_OF(X509_INFO)* infos = ReadPemInfos(bio);
    if (infos == nullptr) {
        Fail(20060, "ssl_ctx_load_pem_cacertificate_from_bio PEM_X509_INFO_read_bio failed");
        return 0;
    }
    const int ret = AddListToStore(ctx, kind, infos, NumInfo, ValueInfo, share);
    if (ret != 1) {
        Fail(20178, "ssl_ctx_load_pem_cacertificate_from_bio ssl_ctx_add_x509info_or_x509s_to_store failed");
    }
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
    return ret;
}

int LoadDerCa(SSL_CTX* ctx, int kind, BIO* bio, int share) {
    X509* cert = d2i_X509_bio(bio, nullptr);
    if (cert == nullptr) {
        Fail(20064, "SSL_ctx_load_asn1_cacertificate_from_bio d2i_X509_bio failed");
        return 0;
    }
    int ret = 0;
    X509_STORE* certStore = SSL_CTX_get_cert_store(ctx);
    X509_STORE* target = nullptr;
    if (certStore == nullptr) {
        Fail(20066, "SSL_ctx_load_asn1_cacertificate_from_bio SSL_CTX_get_cert_store failed");
    } else {
        target = kind == kStoreChain ? GetChainStore1(ctx) : certStore;
        if (target == nullptr) {
            Fail(20069, "get chain or verity store failed");
        } else if (AddCaToStore(target, certStore, cert, share) == kAdded) {
            ret = 1;
            if (kind == kStoreChain && !InstallChainStore(ctx, target)) {
                Fail(20177, "set chain cert store or verity cert store failed");
                ret = 0;
            }
        }
    }
    if (kind == kStoreChain) {
        X509_STORE_free(target);
    }
    X509_free(cert);
    return ret;
}

int LoadPfxCa(SSL_CTX* ctx, int kind, BIO* bio, int share) {
    STACK_OF(X509)* extra = nullptr;
    if (tls_addon::LoadPfxFromBio(bio, PasswordCb(ctx), PasswordData(ctx), nullptr, nullptr, &extra) != 1) {
        Fail(20068, "ssl_ctx_load_pfx_cacertificate_from_bio load_pfx_from_BIO failed");
        sk_X509_pop_free(extra, X509_free);
        return 0;
    }
    const int ret = AddListToStore(ctx, kind, extra, NumX509, ValueX509, share);
    if (ret != 1) {
        Fail(20071, "SSL_ctx_load_pfx_cacertificate_from_bio ssl_ctx_add_x509info_or_x509s_to_store failed");
    }
    sk_X509_pop_free(extra, X509_free);
    return ret;
}

int LoadCaBufferEx(SSL_CTX* ctx, int kind, const void* buf, int32_t len, int32_t type, int32_t share) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20101, "ssl_ctx_load_cacertificate_buffer_ex param is null");
        return 0;
    }
    BIO* bio = tls_addon::MemBioInit(buf, len);
    if (bio == nullptr) {
        Fail(20072, "ssl_ctx_load_cacertificate_buffer_ex init bio failed");
        return 0;
    }
    const int shareFlag = share == 1 ? 1 : 0;
    int ret = 0;
    switch (type) {
        case TLS_ADDON_FILETYPE_PEM:
            ret = LoadPemCa(ctx, kind, bio, shareFlag);
            break;
        case TLS_ADDON_FILETYPE_ASN1:
            ret = LoadDerCa(ctx, kind, bio, shareFlag);
            break;
        case TLS_ADDON_FILETYPE_PFX:
            ret = LoadPfxCa(ctx, kind, bio, shareFlag);
            break;
        default:
            Fail(20102, "ssl_ctx_load_cacertificate_buffer_ex  type is not right");
            break;
    }
    BIO_free(bio);
    return ret;
}

// --- cross-certificate trust ------------------------------------------------------------

bool SelfSigned(X509* cert) {
    X509_check_purpose(cert, -1, 0);
    return (X509_get_extension_flags(cert) & EXFLAG_SS) != 0;
}

int CrossCheckIssued(X509_STORE_CTX* sctx, X509* cert, X509* issuer) {
    if (issuer == cert) {
        return SelfSigned(cert) ? 1 : 0;
    }
    const int err = X509_check_issued(issuer, cert);
    if (err == X509_V_OK) {
        const bool selfSigned = SelfSigned(cert);
        STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(sctx);
        const int n = chain == nullptr ? 0 : sk_X509_num(chain);
        if (selfSigned && n == 1) {
            return 1;
        }
        for (int i = 0; i < n; ++i) {
            X509* in = sk_X509_value(chain, i);
            if (in == issuer || X509_cmp(in, issuer) == 0) {
                return 0;
            }
        }
        return 1;
    }
    if (err == X509_V_ERR_AKID_ISSUER_SERIAL_MISMATCH) {
        X509_check_purpose(issuer, -1, 0);
        if ((X509_get_extension_flags(issuer) & EXFLAG_KUSAGE) != 0) {
            const uint32_t usage = X509_get_key_usage(issuer);
            const bool proxy = (X509_get_extension_flags(cert) & EXFLAG_PROXY) != 0;
            const uint32_t needed = proxy ? KU_DIGITAL_SIGNATURE : KU_KEY_CERT_SIGN;
            if ((usage & needed) == 0) {
                return 0;
            }
        }
        return 1;
    }
    return 0;
}

int InstallCrossCheck(SSL_CTX* ctx) {
    if (ctx == nullptr) {
        Fail(20129, "SSL_CTX_load_cross_certificate_buffer: input null point");
        return 0;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        return 0;
    }
    if (X509_STORE_lock(store) != 1) {
        Log(20130, kLevelMinor, kType2, "X509_STORE_lock failed");
        return 0;
    }
    if (X509_STORE_get_check_issued(store) == nullptr) {
        X509_STORE_set_check_issued(store, CrossCheckIssued);
    }
    if (X509_STORE_unlock(store) != 1) {
        Log(20131, kLevelMinor, kType2, "X509_STORE_unlock failed");
        return 0;
    }
    return 1;
}

// --- own certificate and key ------------------------------------------------------------

int UsePfxCertificate(SSL_CTX* ctx, BIO* bio, uint32_t code, const char* text) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    if (tls_addon::LoadPfxFromBio(bio, PasswordCb(ctx), PasswordData(ctx), &key, &cert, nullptr) != 1) {
        Fail(code, text);
        return 0;
    }
    const int ret = SSL_CTX_use_certificate(ctx, cert);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ret;
}

int UsePfxKey(SSL_CTX* ctx, BIO* bio, uint32_t code, const char* text) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    if (tls_addon::LoadPfxFromBio(bio, PasswordCb(ctx), PasswordData(ctx), &key, &cert, nullptr) != 1) {
        Fail(code, text);
        return 0;
    }
    const int ret = SSL_CTX_use_PrivateKey(ctx, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ret;
}

// --- removing trust anchors -------------------------------------------------------------

int RemovePem(X509_STORE* store, BIO* bio) {
    STACK_OF(X509_INFO)* infos = ReadPemInfos(bio);
    if (infos == nullptr || sk_X509_INFO_num(infos) == 0) {
        Fail(20166, "PEM_X509_INFO_read_bio failed");
        sk_X509_INFO_pop_free(infos, X509_INFO_free);
        return 0;
    }
    int removed = 0;
    for (int i = 0; i < sk_X509_INFO_num(infos); ++i) {
        X509_INFO* info = sk_X509_INFO_value(infos, i);
        if (info->x509 != nullptr && tls_addon::StoreRemoveCert(store, info->x509) == 1) removed = 1;
        if (info->crl != nullptr && tls_addon::StoreRemoveCrl(store, info->crl) == 1) removed = 1;
    }
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
    return removed;
}

int RemoveDer(X509_STORE* store, BIO* bio) {
    X509* cert = d2i_X509_bio(bio, nullptr);
    if (cert == nullptr) {
        Fail(20167, "ssl_ctx_remove_asn1_verify d2i_X509_bio failed");
        return 0;
    }
    const int ret = tls_addon::StoreRemoveCert(store, cert);
    X509_free(cert);
    return ret;
}

int RemoveList(X509_STORE* store, STACK_OF(X509) * certs) {
    int removed = 0;
    for (int i = 0; i < sk_X509_num(certs); ++i) {
        if (tls_addon::StoreRemoveCert(store, sk_X509_value(certs, i)) == 1) removed = 1;
    }
    return removed;
}

int RemovePfx(SSL_CTX* ctx, X509_STORE* store, BIO* bio) {
    STACK_OF(X509)* extra = nullptr;
    if (tls_addon::LoadPfxFromBio(bio, PasswordCb(ctx), PasswordData(ctx), nullptr, nullptr, &extra) != 1) {
        Fail(20168, "ssl_ctx_remove_pfx_verify load_pfx_from_BIO failed");
        sk_X509_pop_free(extra, X509_free);
        return 0;
    }
    const int ret = RemoveList(store, extra);
    sk_X509_pop_free(extra, X509_free);
    return ret;
}

int RemovePkcs7(X509_STORE* store, BIO* bio) {
    PKCS7* p7 = d2i_PKCS7_bio(bio, nullptr);
    if (p7 == nullptr) {
        return 0;
    }
    STACK_OF(X509)* certs = nullptr;
    if (PKCS7_type_is_signed(p7) && p7->d.sign != nullptr) {
        certs = p7->d.sign->cert;
    } else if (PKCS7_type_is_signedAndEnveloped(p7) && p7->d.signed_and_enveloped != nullptr) {
        certs = p7->d.signed_and_enveloped->cert;
    }
    const int ret = certs == nullptr ? 0 : RemoveList(store, certs);
    PKCS7_free(p7);
    return ret;
}

// Tries the four forms in order; `rewind` puts the data back at its start before each attempt.
template <typename Rewind>
int RemoveVerifyFrom(SSL_CTX* ctx, BIO* bio, Rewind rewind) {
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        return 0;
    }
    if (!rewind(0)) return 0;
    int ret = RemovePem(store, bio);
    if (ret == 1) return 1;
    if (!rewind(1)) return 0;
    ret = RemoveDer(store, bio);
    if (ret == 1) return 1;
    if (!rewind(2)) return 0;
    ret = RemovePfx(ctx, store, bio);
    if (ret == 1) return 1;
    if (!rewind(3)) return 0;
    return RemovePkcs7(store, bio);
}

}  // namespace

extern "C" int SSL_CTX_load_use_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20103, "SSL_CTX_load_use_certificate_buffer param is null");
        return 0;
    }
    BIO* bio = tls_addon::MemBioInit(buf, len);
    if (bio == nullptr) {
        Fail(20104, "SSL_CTX_load_use_certificate_buffer init bio failed");
        return 0;
    }
    int ret = 0;
    X509* cert = nullptr;
    switch (type) {
        case TLS_ADDON_FILETYPE_PEM:
            cert = PEM_read_bio_X509(bio, nullptr, PasswordCb(ctx), PasswordData(ctx));
            ret = SSL_CTX_use_certificate(ctx, cert);
            break;
        case TLS_ADDON_FILETYPE_ASN1:
            cert = d2i_X509_bio(bio, nullptr);
            ret = SSL_CTX_use_certificate(ctx, cert);
            break;
        case TLS_ADDON_FILETYPE_PFX:
            ret = UsePfxCertificate(ctx, bio, 20106, "SSL_CTX_load_use_certificate_buffer load_pfx_from_BIO failed");
            break;
        default:
            Fail(20107, "SSL_CTX_load_use_certificate_buffer type is not right");
            break;
    }
    X509_free(cert);
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_key_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20108, "SSL_CTX_load_key_buffer param is null");
        return 0;
    }
    BIO* bio = tls_addon::MemBioInit(buf, len);
    if (bio == nullptr) {
        Fail(20109, "SSL_CTX_load_key_buffer init bio failed");
        return 0;
    }
    int ret = 0;
    EVP_PKEY* key = nullptr;
    switch (type) {
        case TLS_ADDON_FILETYPE_PEM:
            key = PEM_read_bio_PrivateKey(bio, nullptr, PasswordCb(ctx), PasswordData(ctx));
            ret = SSL_CTX_use_PrivateKey(ctx, key);
            break;
        case TLS_ADDON_FILETYPE_ASN1:
            key = d2i_PrivateKey_bio(bio, nullptr);
            ret = SSL_CTX_use_PrivateKey(ctx, key);
            break;
        case TLS_ADDON_FILETYPE_PFX:
            ret = UsePfxKey(ctx, bio, 20111, "SSL_CTX_load_key_buffer load_pfx_from_BIO failed");
            break;
        default:
            Fail(20112, "SSL_CTX_load_key_buffer type is not right");
            break;
    }
    EVP_PKEY_free(key);
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_use_certificate_file(SSL_CTX* ctx, const char* file, int32_t type) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20138, "SSL_CTX_load_use_certificate_file param is null");
        return 0;
    }
    if (type == TLS_ADDON_FILETYPE_PEM || type == TLS_ADDON_FILETYPE_ASN1) {
        return SSL_CTX_use_certificate_file(ctx, file, type);
    }
    if (type != TLS_ADDON_FILETYPE_PFX) {
        Fail(20139, "SSL_CTX_load_use_certificate_file type is not right");
        return 0;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(20093, "SSL_ctx_load_pfx_use_certificate_file BIO new or read failed");
        return 0;
    }
    const int ret =
        UsePfxCertificate(ctx, bio, 20092, "ssl_ctx_load_pfx_use_certificate_from_bio load_pfx_from_BIO failed");
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_key_file(SSL_CTX* ctx, const char* file, int32_t type) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20140, "SSL_CTX_load_key_file param is null");
        return 0;
    }
    if (type == TLS_ADDON_FILETYPE_PEM || type == TLS_ADDON_FILETYPE_ASN1) {
        return SSL_CTX_use_PrivateKey_file(ctx, file, type);
    }
    if (type != TLS_ADDON_FILETYPE_PFX) {
        Fail(20141, "SSL_CTX_load_key_file type is not right");
        return 0;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(20095, "SSL_ctx_load_pfx_key_file BIO new or read failed");
        return 0;
    }
    const int ret = UsePfxKey(ctx, bio, 20094, "ssl_ctx_load_pfx_key_from_bio load_pfx_from_BIO failed");
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_cerificate_key_file(SSL_CTX* ctx, const char* cert_file, int32_t cert_type,
                                                const char* key_file, int32_t key_type) {
    if (SSL_CTX_load_use_certificate_file(ctx, cert_file, cert_type) != 1) {
        Fail(20096, "SSL_ctx_load_cerificate_key_file load use certificate file failed");
        return 0;
    }
    if (SSL_CTX_load_key_file(ctx, key_file, key_type) != 1) {
        Fail(20097, "SSL_ctx_load_cerificate_key_file load key file failed");
        return 0;
    }
    const int ret = SSL_CTX_check_private_key(ctx);
    if (ret != 1) {
        Fail(20098, "SSL_ctx_load_cerificate_key_file check private key failed");
    }
    return ret;
}

extern "C" int SSL_CTX_load_pfx_certificate_file(SSL_CTX* ctx, const char* file, const char* pass1, const char* pass2) {
    if (ctx == nullptr || file == nullptr || pass1 == nullptr || pass2 == nullptr) {
        Fail(20079, "SSL_CTX_load_pfx_certificate_file param is null");
        return 0;
    }
    BIO* bio = BIO_new_file(file, "rb");
    if (bio == nullptr) {
        Fail(20080, "SSL_ctx_load_pfx_certificate_file BIO_new_file failed");
        return 0;
    }
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (p12 == nullptr) {
        Fail(20081, "SSL_ctx_load_pfx_certificate_file d2i_PKCS12_bio failed");
        return 0;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    int ret = tls_addon::Pkcs12ParseTwo(p12, pass1, pass2, &key, &cert, nullptr);
    PKCS12_free(p12);
    if (ret != 1) {
        Fail(20082, "SSL_ctx_load_pfx_certificate_file PKCS12_parse_ex failed");
        return ret;
    }
    ret = 0;
    if (cert != nullptr) {
        ret = SSL_CTX_use_certificate(ctx, cert);
        if (ret != 1) {
            Fail(20083, "SSL_ctx_load_pfx_certificate_file SSL_CTX_use_certificate failed");
        }
    }
    if (key != nullptr && (cert == nullptr || ret == 1)) {
        ret = SSL_CTX_use_PrivateKey(ctx, key);
        if (ret != 1) {
            Fail(20084, "SSL_ctx_load_pfx_certificate_file SSL_CTX_use_PrivateKey failed");
        }
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ret;
}

extern "C" int SSL_CTX_load_pfx_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, const char* pass1,
                                                   const char* pass2) {
    if (ctx == nullptr || buf == nullptr || pass1 == nullptr || pass2 == nullptr) {
        Fail(20085, "SSL_CTX_load_pfx_certificate_buffer param is null");
        return 0;
    }
    const unsigned char* p = static_cast<const unsigned char*>(buf);
    PKCS12* p12 = len > 0 ? d2i_PKCS12(nullptr, &p, len) : nullptr;
    if (p12 == nullptr) {
        Fail(20086, "SSL_ctx_load_pfx_certificate_buffer d2i_PKCS12 failed");
        return 0;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    const int parsed = tls_addon::Pkcs12ParseTwo(p12, pass1, pass2, &key, &cert, nullptr);
    PKCS12_free(p12);
    if (parsed != 1) {
        Fail(20087, "SSL_ctx_load_pfx_certificate_buffer PKCS12_parse_ex failed");
        return 0;
    }
    int ret = 1;
    if (cert != nullptr && SSL_CTX_use_certificate(ctx, cert) < 1) {
        Fail(20088, "SSL_ctx_load_pfx_certificate_buffer use certificate failed");
        ret = 0;
    }
    if (ret == 1 && key != nullptr && SSL_CTX_use_PrivateKey(ctx, key) < 1) {
        Fail(20089, "SSL_ctx_load_pfx_certificate_buffer use private key failed");
        ret = 0;
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ret;
}

extern "C" int SSL_CTX_use_certificate_chain_buffer(SSL_CTX* ctx, const void* buf, int32_t len) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20090, "SSL_CTX_use_certificate_chain_buffer param is null");
        return 0;
    }
    ERR_clear_error();
    BIO* bio = tls_addon::MemBioInit(buf, len);
    if (bio == nullptr) {
        Fail(20077, "ssl_ctx_load_certificate_buffer init bio failed");
        return 0;
    }
    X509* leaf = PEM_read_bio_X509_AUX(bio, nullptr, PasswordCb(ctx), PasswordData(ctx));
    if (leaf == nullptr) {
        Fail(20091, "SSL_ctx_use_certificate_chain_buffer PEM read bio failed");
        BIO_free(bio);
        return 0;
    }
    int ret = SSL_CTX_use_certificate(ctx, leaf);
    if (ERR_peek_error() != 0) {
        ret = 0;
    }
    if (ret == 1 && SSL_CTX_ctrl(ctx, SSL_CTRL_CHAIN, 0, nullptr) == 0) {
        ret = 0;
    }
    while (ret == 1) {
        X509* next = PEM_read_bio_X509(bio, nullptr, PasswordCb(ctx), PasswordData(ctx));
        if (next == nullptr) {
            const unsigned long err = ERR_peek_last_error();
            if (ERR_GET_LIB(err) == ERR_LIB_PEM && ERR_GET_REASON(err) == PEM_R_NO_START_LINE) {
                ERR_clear_error();
            } else {
                ret = 0;
            }
            break;
        }
        if (SSL_CTX_ctrl(ctx, SSL_CTRL_CHAIN_CERT, 0, next) == 0) {
            X509_free(next);
            ret = 0;
        }
    }
    X509_free(leaf);
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_cacertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    return LoadCaBufferEx(ctx, kStoreVerify, buf, len, type, 0);
}

extern "C" int SSL_CTX_load_cacertificate_file(SSL_CTX* ctx, const char* file, int32_t type) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20126, "SSL_CTX_load_cacertificate_file param is null");
        return 0;
    }
    uint32_t openCode = 0;
    const char* openText = nullptr;
    switch (type) {
        case TLS_ADDON_FILETYPE_PEM:
            openCode = 20127;
            openText = "SSL_CTX_load_cacertificate_file BIO new or read failed";
            break;
        case TLS_ADDON_FILETYPE_ASN1:
            openCode = 20100;
            openText = "SSL_ctx_load_asn1_cacertificate_file BIO new or read failed";
            break;
        case TLS_ADDON_FILETYPE_PFX:
            openCode = 20099;
            openText = "SSL_ctx_load_pfx_cacertificate_file BIO new or read failed";
            break;
        default:
            Fail(20128, "SSL_CTX_load_cacertificate_file type is not right");
            return 0;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(openCode, openText);
        return 0;
    }
    int ret = 0;
    if (type == TLS_ADDON_FILETYPE_PEM) {
        ret = LoadPemCa(ctx, kStoreVerify, bio, 0);
    } else if (type == TLS_ADDON_FILETYPE_ASN1) {
        ret = LoadDerCa(ctx, kStoreVerify, bio, 0);
    } else {
        ret = LoadPfxCa(ctx, kStoreVerify, bio, 0);
    }
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_load_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type,
                                                    int32_t share) {
    return LoadCaBufferEx(ctx, kStoreChain, buf, len, type, share);
}

extern "C" int SSL_CTX_load0_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    return LoadCaBufferEx(ctx, kStoreChain, buf, len, type, 0);
}

extern "C" int SSL_CTX_load1_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    return LoadCaBufferEx(ctx, kStoreChain, buf, len, type, 1);
}

extern "C" int SSL_CTX_load_cross_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20132, "SSL_CTX_load_cross_certificate_buffer: input null param");
        return 0;
    }
    if (LoadCaBufferEx(ctx, kStoreVerify, buf, len, type, 0) != 1) {
        Fail(20133, "SSL_CTX_load_cross_certificate_buffer: load failed");
        return 0;
    }
    if (InstallCrossCheck(ctx) != 1) {
        Fail(20134, "SSL_CTX_load_cross_certificate_buffer: set cross check failed");
        return 0;
    }
    return 1;
}

extern "C" int SSL_CTX_load_cross_certificate_file(SSL_CTX* ctx, const char* file, int32_t type) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20135, "SSL_CTX_load_cross_certificate_file param is null");
        return 0;
    }
    if (SSL_CTX_load_cacertificate_file(ctx, file, type) != 1) {
        Fail(20136, "SSL_CTX_load_cross_certificate_file is failed when load ca");
        return 0;
    }
    if (InstallCrossCheck(ctx) != 1) {
        Fail(20137, "SSL_CTX_load_cross_certificate_file is failed when set cross check");
        return 0;
    }
    return 1;
}

extern "C" int SSL_CTX_remove_verify_file(SSL_CTX* ctx, const char* file) {
    if (ctx == nullptr || file == nullptr) {
        Fail(20169, "SSL_CTX_remove_verify_file: input null point");
        return 0;
    }
    BIO* bio = tls_addon::OpenFileBio(file);
    if (bio == nullptr) {
        Fail(20170, "SSL_CTX_remove_verify_file BIO new or read failed");
        return 0;
    }
    const int ret = RemoveVerifyFrom(ctx, bio, [bio](int) { return BIO_reset(bio) == 0; });
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_remove_verify_buffer(SSL_CTX* ctx, const void* buf, int32_t len) {
    if (ctx == nullptr || buf == nullptr) {
        Fail(20171, "SSL_CTX_remove_verify_buffer:ctx or buf is null");
        return 0;
    }
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) {
        Fail(20172, "new memory BIO failed");
        return 0;
    }
    static const uint32_t kWriteCodes[4] = {20173, 20174, 20175, 20049};
    const int ret = RemoveVerifyFrom(ctx, bio, [bio, buf, len](int attempt) {
        // Drop what the previous attempt left unread, then offer the whole buffer again.
        BIO_reset(bio);
        if (len <= 0 || BIO_write(bio, buf, len) <= 0) {
            Fail(kWriteCodes[attempt], "write BIO failed");
            return false;
        }
        return true;
    });
    BIO_free(bio);
    return ret;
}

extern "C" int SSL_CTX_get_cert_num(SSL_CTX* ctx, int32_t kind) {
    if (ctx == nullptr || (kind != SSL_CERT_NUM_X509 && kind != SSL_CERT_NUM_CRL)) {
        return -1;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (store == nullptr) {
        Fail(20050, "SSL_CTX_get_cert_num SSL_CTX_get_cert_store failed");
        return -1;
    }
    if (X509_STORE_lock(store) != 1) {
        Fail(20051, "SSL_CTX_get_cert_num X509_STORE_lock failed");
        return -1;
    }
    STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store);
    if (objects == nullptr) {
        X509_STORE_unlock(store);
        Fail(20052, "SSL_CTX_get_cert_num X509_STORE_get0_objects failed");
        return -1;
    }
    int count = 0;
    for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
        if (static_cast<int>(X509_OBJECT_get_type(sk_X509_OBJECT_value(objects, i))) == kind) ++count;
    }
    X509_STORE_unlock(store);
    return count;
}
