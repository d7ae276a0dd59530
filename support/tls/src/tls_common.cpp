#include <openssl/err.h>
#include <openssl/pkcs12.h>

#include <cstring>

#include "tls_internal.h"

namespace tls_addon {

BIO* MemBioInit(const void* buf, int32_t len) {
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) {
        Fail(20115, "mem_bio_init BIO new failed");
        return nullptr;
    }
    if (len <= 0 || BIO_write(bio, buf, len) <= 0) {
        BIO_free(bio);
        Fail(20116, "mem_bio_init BIO write failed");
        return nullptr;
    }
    return bio;
}

BIO* OpenFileBio(const char* path) {
    BIO* bio = BIO_new(BIO_s_file());
    if (bio == nullptr) {
        return nullptr;
    }
    if (BIO_ctrl(bio, BIO_C_SET_FILENAME, BIO_CLOSE | BIO_FP_READ, const_cast<char*>(path)) <= 0) {
        BIO_free(bio);
        return nullptr;
    }
    return bio;
}

int Pkcs12ParseTwo(PKCS12* p12, const char* pass1, const char* pass2, EVP_PKEY** key, X509** cert,
                   STACK_OF(X509) * *extra) {
    if (PKCS12_parse(p12, pass1, key, cert, extra) == 1) {
        return 1;
    }
    const bool samePassword =
        (pass1 == pass2) || (pass1 != nullptr && pass2 != nullptr && std::strcmp(pass1, pass2) == 0);
    if (samePassword) {
        return 0;
    }
    // A failed parse may have left a partial extra list behind; start the second attempt clean.
    if (extra != nullptr && *extra != nullptr) {
        sk_X509_pop_free(*extra, X509_free);
        *extra = nullptr;
    }
    return PKCS12_parse(p12, pass2, key, cert, extra);
}

int LoadPfxFromBio(BIO* bio, pem_password_cb* cb, void* userdata, EVP_PKEY** key, X509** cert,
                   STACK_OF(X509) * *extra) {
    char password[1024];
    const char* pass = static_cast<const char*>(userdata);
    if (cb != nullptr) {
        std::memset(password, 0, sizeof password);
        int n = cb(password, sizeof password, 0, userdata);
        if (n < 0) {
            Fail(20058, "load_pfx_from_BIO get p-w-d failed, len=%d", static_cast<uint32_t>(n));
            OPENSSL_cleanse(password, sizeof password);
            return 0;
        }
        if (n >= static_cast<int>(sizeof password)) {
            n = sizeof password - 1;
        }
        password[n] = '\0';
        pass = password;
    }
    int ret = 0;
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    if (p12 == nullptr) {
        Fail(20055, "load_pfx_from_BIO d2i_PKCS12_bio failed");
    } else {
        ret = Pkcs12ParseTwo(p12, pass, pass, key, cert, extra);
        PKCS12_free(p12);
    }
    if (cb != nullptr) {
        OPENSSL_cleanse(password, sizeof password);
    }
    return ret;
}

namespace {

// Removes the store's object equal to the one set up by `set`; 1 when one was removed.
template <typename Setter>
int StoreRemove(X509_STORE* store, Setter set) {
    X509_OBJECT* probe = X509_OBJECT_new();
    if (probe == nullptr) {
        Fail(20164, "new X509 object failed");
        return 0;
    }
    if (set(probe) != 1) {
        X509_OBJECT_free(probe);
        Fail(20165, "set X509 object failed");
        return 0;
    }
    int removed = 0;
    if (X509_STORE_lock(store) == 1) {
        STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store);
        X509_OBJECT* found = objects == nullptr ? nullptr : X509_OBJECT_retrieve_match(objects, probe);
        if (found != nullptr) {
            sk_X509_OBJECT_delete_ptr(objects, found);
            X509_OBJECT_free(found);
            removed = 1;
        }
        X509_STORE_unlock(store);
    }
    X509_OBJECT_free(probe);
    return removed;
}

}  // namespace

int StoreRemoveCert(X509_STORE* store, X509* cert) {
    if (store == nullptr || cert == nullptr) return 0;
    return StoreRemove(store, [cert](X509_OBJECT* o) { return X509_OBJECT_set1_X509(o, cert); });
}

int StoreRemoveCrl(X509_STORE* store, X509_CRL* crl) {
    if (store == nullptr || crl == nullptr) return 0;
    return StoreRemove(store, [crl](X509_OBJECT* o) { return X509_OBJECT_set1_X509_CRL(o, crl); });
}

}  // namespace tls_addon
