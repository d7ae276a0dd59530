#pragma once

#include <openssl/bio.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdint>

namespace tls_addon {

constexpr uint32_t kLevelFail = 1;
constexpr uint32_t kLevelMinor = 2;
constexpr uint32_t kLevelInfo = 3;

constexpr uint32_t kType1 = 0x1;
constexpr uint32_t kType2 = 0x10;
constexpr uint32_t kType3 = 0x100;

// Raises one numbered message through the registered log function, if the settings let it pass.
void Log(uint32_t code, uint32_t level, uint32_t type, const char* format, uint32_t v1 = 0, uint32_t v2 = 0,
         uint32_t v3 = 0, uint32_t v4 = 0);

// The usual failure message: level 1, type 0x10.
inline void Fail(uint32_t code, const char* format, uint32_t v1 = 0, uint32_t v2 = 0) {
    Log(code, kLevelFail, kType2, format, v1, v2);
}

// A memory BIO holding a copy of the buffer; null (after logging) on failure.
BIO* MemBioInit(const void* buf, int32_t len);

// A read-only file BIO; null when the file cannot be opened. Nothing is logged.
BIO* OpenFileBio(const char* path);

// Decodes a PKCS#12 bundle from the BIO with the context's password source. Any output may be null.
int LoadPfxFromBio(BIO* bio, pem_password_cb* cb, void* userdata, EVP_PKEY** key, X509** cert, STACK_OF(X509) * *extra);

// Parses a bundle with the first password, then the second when the first does not open it.
int Pkcs12ParseTwo(PKCS12* p12, const char* pass1, const char* pass2, EVP_PKEY** key, X509** cert,
                   STACK_OF(X509) * *extra);

// Removes the store's entry equal to the certificate or CRL; 1 when one was removed.
int StoreRemoveCert(X509_STORE* store, X509* cert);
int StoreRemoveCrl(X509_STORE* store, X509_CRL* crl);

}  // namespace tls_addon
