#pragma once

// Extension functions over OpenSSL 3: loading certificates, keys, trust anchors and revocation lists
// from memory or files, a pre-shared-key client, a socket transport with pluggable read/write functions,
// extra connection data slots, and a binary log through which every failure is reported.
// Results: 1 success, 0 failure, unless a function says otherwise.

#include <stdint.h>

#include <openssl/ssl.h>
#include <openssl/x509.h>

#if defined(_WIN32)
#define TLS_ADDON_API __declspec(dllexport)
#else
#define TLS_ADDON_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Format codes of certificate, key and list data.
#define TLS_ADDON_FILETYPE_PEM 1
#define TLS_ADDON_FILETYPE_ASN1 2
#define TLS_ADDON_FILETYPE_PFX 4

// --- binary log ---------------------------------------------------------------------------
// The log function formats and stores the message; values the format does not use are 0.
typedef int (*binlog_fix_len_fn)(uint32_t code, uint32_t level, uint32_t type, const char* format, uint32_t v1,
                                 uint32_t v2, uint32_t v3, uint32_t v4);
typedef int (*binlog_var_len_fn)(uint32_t code, uint32_t level, uint32_t type, const char* format, ...);

typedef struct BinlogCallbacks {
    binlog_fix_len_fn binlog_fix_len_fn;
    binlog_var_len_fn binlog_var_len_fn;  // required at registration, never called
} BinlogCallbacks;

TLS_ADDON_API int SSL_BINLOG_reg_callback(const BinlogCallbacks* callbacks);
TLS_ADDON_API int SSL_BINLOG_set_log_level(uint32_t level);
TLS_ADDON_API uint32_t SSL_BINLOG_get_log_level(void);
TLS_ADDON_API int SSL_BINLOG_set_log_type(uint32_t type1, uint32_t type2, uint32_t type3);
TLS_ADDON_API int SSL_BINLOG_get_log_type(int32_t* type1, int32_t* type2, int32_t* type3);

// --- connection and cipher extensions ------------------------------------------------------
// Socket read/write function: returns bytes moved, 0 or less for none; *err = -32 asks for a retry.
typedef int (*SSL_sock_cb5p)(int32_t sock, void* buf, int32_t len, void* userdata, int32_t* err);

#define SSL_EX_DATA_TYPE_MAX 4

TLS_ADDON_API int SSL_CTX_set_cipher_list_ex(SSL_CTX* ctx, const char* const* ciphers, uint32_t count);
TLS_ADDON_API int SSL_set_cipher_list_ex(SSL* ssl, const char* const* ciphers, uint32_t count);
TLS_ADDON_API int SSL_CTX_add_cipher_to_list(SSL_CTX* ctx, const char* cipher);
TLS_ADDON_API uint32_t SSL_get_current_cipher_id(const SSL* ssl);
TLS_ADDON_API long SSL_get_verify_result_ex(const SSL* ssl);
TLS_ADDON_API void SSL_free_ex(SSL* ssl);
TLS_ADDON_API int SSL_get_error_queue(void);
TLS_ADDON_API int SSL_set_ex_data_ex(SSL* ssl, uint32_t type, void* data);
TLS_ADDON_API void* SSL_get_ex_data_ex(const SSL* ssl, uint32_t type);
TLS_ADDON_API int SSL_set_verify_app_data(SSL* ssl, void* data);
TLS_ADDON_API void* SSL_get_verify_app_data(const SSL* ssl);
TLS_ADDON_API int SSL_set_psk_param(SSL* ssl, const unsigned char* pskid, uint32_t pskid_len, const unsigned char* psk,
                                    uint32_t psk_len);
TLS_ADDON_API int SSL_set_fd_ex(SSL* ssl, int32_t fd);
TLS_ADDON_API void SSL_free_bio_method(void);
TLS_ADDON_API int SSL_set_rsocket_data(SSL* ssl, void* data);
TLS_ADDON_API int SSL_set_wsocket_data(SSL* ssl, void* data);
TLS_ADDON_API int SSL_set_quvex_rsock_cb(SSL* ssl, SSL_sock_cb5p cb);
TLS_ADDON_API int SSL_set_quvex_wsock_cb(SSL* ssl, SSL_sock_cb5p cb);

// --- certificate, key and trust loading ----------------------------------------------------
#define SSL_CERT_NUM_X509 1
#define SSL_CERT_NUM_CRL 2

TLS_ADDON_API int SSL_CTX_load_use_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load_use_certificate_file(SSL_CTX* ctx, const char* file, int32_t type);
TLS_ADDON_API int SSL_CTX_load_key_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load_key_file(SSL_CTX* ctx, const char* file, int32_t type);
TLS_ADDON_API int SSL_CTX_load_cerificate_key_file(SSL_CTX* ctx, const char* cert_file, int32_t cert_type,
                                                   const char* key_file, int32_t key_type);
TLS_ADDON_API int SSL_CTX_load_pfx_certificate_file(SSL_CTX* ctx, const char* file, const char* pass1,
                                                    const char* pass2);
TLS_ADDON_API int SSL_CTX_load_pfx_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, const char* pass1,
                                                      const char* pass2);
TLS_ADDON_API int SSL_CTX_use_certificate_chain_buffer(SSL_CTX* ctx, const void* buf, int32_t len);
TLS_ADDON_API int SSL_CTX_load_cacertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load_cacertificate_file(SSL_CTX* ctx, const char* file, int32_t type);
TLS_ADDON_API int SSL_CTX_load_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type,
                                                       int32_t share);
TLS_ADDON_API int SSL_CTX_load0_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load1_chaincertificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load_cross_certificate_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type);
TLS_ADDON_API int SSL_CTX_load_cross_certificate_file(SSL_CTX* ctx, const char* file, int32_t type);
TLS_ADDON_API int SSL_CTX_remove_verify_buffer(SSL_CTX* ctx, const void* buf, int32_t len);
TLS_ADDON_API int SSL_CTX_remove_verify_file(SSL_CTX* ctx, const char* file);
TLS_ADDON_API int SSL_CTX_get_cert_num(SSL_CTX* ctx, int32_t kind);

// --- certificate revocation lists ----------------------------------------------------------
// Identity of a CRL: issuer name and, when present, its CRL number. Owned by the receiver.
typedef struct X509_CRL_KEY {
    X509_NAME* issuer;
    ASN1_INTEGER* number;
} X509_CRL_KEY;

TLS_ADDON_API int SSL_CTX_load_crl_buffer(SSL_CTX* ctx, const void* buf, int32_t len, int32_t type,
                                          unsigned long flags);
TLS_ADDON_API int SSL_CTX_load_crl_file(SSL_CTX* ctx, const char* file, int32_t type, unsigned long flags);
TLS_ADDON_API int SSL_CTX_remove_crl(SSL_CTX* ctx, const X509_CRL_KEY* key);
TLS_ADDON_API int SSL_CTX_remove_crl_file(SSL_CTX* ctx, const char* file, int32_t type);
TLS_ADDON_API X509_CRL_KEY* X509_CRL_get_key(const X509_CRL* crl);
TLS_ADDON_API void X509_CRL_KEY_free(X509_CRL_KEY* key);
TLS_ADDON_API X509_CRL* X509_CRL_decode_file(const char* file, int32_t type);
TLS_ADDON_API unsigned char* X509_CRL_encode(const X509_CRL* crl, int32_t type, uint32_t* encode_len);

#ifdef __cplusplus
}
#endif
