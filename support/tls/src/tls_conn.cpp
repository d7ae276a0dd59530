#include <openssl/err.h>

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "tls_addon.h"
#include "tls_internal.h"

using tls_addon::Fail;
using tls_addon::kLevelFail;
using tls_addon::kLevelMinor;
using tls_addon::kType2;
using tls_addon::kType3;
using tls_addon::Log;

namespace {

constexpr uint32_t kMaxPskIdLen = 128;
constexpr uint32_t kMaxPskLen = 64;

struct PskParam {
    uint32_t pskid_len;
    unsigned char pskid[kMaxPskIdLen];
    uint32_t psk_len;
    unsigned char psk[kMaxPskLen];
};

// One ex-data index of the SSL class, allocated once per process.
class SlotIndex {
public:
    SlotIndex(const char* description, CRYPTO_EX_free* freeFn = nullptr) : description_(description), free_(freeFn) {}
    int Get() {
        std::call_once(once_, [this] {
            index_ = SSL_get_ex_new_index(0, const_cast<char*>(description_), nullptr, nullptr, free_);
        });
        return index_;
    }

private:
    const char* description_;
    CRYPTO_EX_free* free_;
    std::once_flag once_;
    int index_ = -1;
};

void FreePskParam(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
    // The record holds a secret key.
    OPENSSL_clear_free(ptr, sizeof(PskParam));
}

SlotIndex g_verifySlot("index of SSL verify callback data");
SlotIndex g_readFnSlot("index of SSL read callback ");
SlotIndex g_writeFnSlot("index of SSL write callback");
SlotIndex g_readDataSlot("index of SSL read callback data");
SlotIndex g_writeDataSlot("index of SSL write callback data");
SlotIndex g_pskSlot("index of SSL psk param data", FreePskParam);

// The four general slots are allocated together and are all unusable when one fails.
std::once_flag g_generalOnce;
int g_generalIdx[SSL_EX_DATA_TYPE_MAX] = {-1, -1, -1, -1};

int GeneralIndex(uint32_t type) {
    std::call_once(g_generalOnce, [] {
        bool ok = true;
        int idx[SSL_EX_DATA_TYPE_MAX];
        for (uint32_t t = 0; t < SSL_EX_DATA_TYPE_MAX; ++t) {
            idx[t] = SSL_get_ex_new_index(0, const_cast<char*>("index of SSL g_ssl_ex_data_index"), nullptr, nullptr,
                                          nullptr);
            if (idx[t] < 0) {
                Fail(20147, "SSL_get_ex_new_index ssl_ex_data for type=%d failed", t);
                ok = false;
            }
        }
        if (ok) {
            std::memcpy(g_generalIdx, idx, sizeof idx);
        }
    });
    return g_generalIdx[type];
}

template <typename Fn>
void* FnToPtr(Fn fn) {
    return reinterpret_cast<void*>(fn);
}

// Joins the non-null names as "A:B:"; null when there is none or memory runs out.
char* JoinCipherNames(const char* const* ciphers, uint32_t count) {
    size_t total = 1;
    bool any = false;
    for (uint32_t i = 0; i < count; ++i) {
        if (ciphers[i] != nullptr) {
            total += std::strlen(ciphers[i]) + 1;
            any = true;
        }
    }
    if (!any) {
        return nullptr;
    }
    char* list = static_cast<char*>(OPENSSL_zalloc(total));
    if (list == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (ciphers[i] == nullptr) continue;
        if (OPENSSL_strlcat(list, ciphers[i], total) >= total || OPENSSL_strlcat(list, ":", total) >= total) {
            OPENSSL_free(list);
            return nullptr;
        }
    }
    return list;
}

// --- socket transport -------------------------------------------------------------------

std::mutex g_methodLock;
BIO_METHOD* g_method = nullptr;
bool g_methodTried = false;

int SocketIo(BIO* bio, char* buf, int len, bool reading) {
    SSL* ssl = static_cast<SSL*>(BIO_get_data(bio));
    SSL_sock_cb5p fn = nullptr;
    void* userdata = nullptr;
    if (ssl != nullptr) {
        int fnIdx = reading ? g_readFnSlot.Get() : g_writeFnSlot.Get();
        int dataIdx = reading ? g_readDataSlot.Get() : g_writeDataSlot.Get();
        if (fnIdx >= 0) fn = reinterpret_cast<SSL_sock_cb5p>(SSL_get_ex_data(ssl, fnIdx));
        if (dataIdx >= 0) userdata = SSL_get_ex_data(ssl, dataIdx);
    }
    int fd = -1;
    BIO_ctrl(bio, BIO_C_GET_FD, 0, &fd);
    errno = 0;  // the socket error of this thread
    int ret;
    if (fn != nullptr) {
        int32_t err = 0;
        ret = fn(fd, buf, len, userdata, &err);
        BIO_clear_retry_flags(bio);
        if (ret <= 0 && err == -32) {
            reading ? BIO_set_retry_read(bio) : BIO_set_retry_write(bio);
        }
    } else {
        ret = reading ? static_cast<int>(recv(fd, buf, static_cast<size_t>(len), 0))
                      : static_cast<int>(send(fd, buf, static_cast<size_t>(len), MSG_NOSIGNAL));
        BIO_clear_retry_flags(bio);
        if (ret <= 0 && BIO_sock_should_retry(ret)) {
            reading ? BIO_set_retry_read(bio) : BIO_set_retry_write(bio);
        }
    }
    return ret;
}

int SocketRead(BIO* bio, char* buf, int len) {
    if (buf == nullptr) {
        return 0;
    }
    return SocketIo(bio, buf, len, true);
}

int SocketWrite(BIO* bio, const char* buf, int len) { return SocketIo(bio, const_cast<char*>(buf), len, false); }

// Callers hold g_methodLock.
BIO_METHOD* CreateBioMethodLocked() {
    if (g_methodTried) {
        return g_method;
    }
    g_methodTried = true;
    const BIO_METHOD* base = BIO_s_socket();
    BIO_METHOD* m = BIO_meth_new(BIO_TYPE_SOCKET, "socket");
    if (m == nullptr) {
        Fail(20157, "SSL_set_fd_ex BIO meth new failed");
        return nullptr;
    }
    if (BIO_meth_set_write(m, SocketWrite) != 1 || BIO_meth_set_read(m, SocketRead) != 1 ||
        BIO_meth_set_puts(m, BIO_meth_get_puts(base)) != 1 || BIO_meth_set_ctrl(m, BIO_meth_get_ctrl(base)) != 1 ||
        BIO_meth_set_create(m, BIO_meth_get_create(base)) != 1 ||
        BIO_meth_set_destroy(m, BIO_meth_get_destroy(base)) != 1) {
        BIO_meth_free(m);
        Fail(20157, "SSL_set_fd_ex BIO meth new failed");
        return nullptr;
    }
    g_method = m;
    return m;
}

int SetSlot(SSL* ssl, SlotIndex& slot, void* value, uint32_t code, const char* text) {
    if (ssl == nullptr || SSL_set_ex_data(ssl, slot.Get(), value) != 1) {
        Fail(code, text);
        return 0;
    }
    return 1;
}

unsigned int PskClient(SSL* ssl, const char*, char* identity, unsigned int max_identity_len, unsigned char* psk,
                       unsigned int max_psk_len) {
    const int idx = g_pskSlot.Get();
    if (idx < 0) {
        Log(20016, kLevelFail, kType3, "ssl_psk_param_get_index failed");
        return 0;
    }
    const auto* param = static_cast<const PskParam*>(SSL_get_ex_data(ssl, idx));
    if (param == nullptr) {
        Log(20017, kLevelFail, kType3, "SSL_get_ex_data psk_param failed, index=%d", static_cast<uint32_t>(idx));
        return 0;
    }
    if (param->pskid_len != 0) {
        if (identity == nullptr || max_identity_len < param->pskid_len) {
            Fail(20018, "memcpy_s failed, max=%u, pskid_len=%u", max_identity_len, param->pskid_len);
            return 0;
        }
        std::memcpy(identity, param->pskid, param->pskid_len);
    }
    if (param->psk_len != 0) {
        if (psk == nullptr || max_psk_len < param->psk_len) {
            Fail(20019, "memcpy_s failed, max=%u, psk_len=%u", max_psk_len, param->psk_len);
            return 0;
        }
        std::memcpy(psk, param->psk, param->psk_len);
    }
    return param->psk_len;
}

}  // namespace

extern "C" int SSL_CTX_set_cipher_list_ex(SSL_CTX* ctx, const char* const* ciphers, uint32_t count) {
    if (ctx == nullptr || ciphers == nullptr) {
        return 0;
    }
    char* list = JoinCipherNames(ciphers, count);
    if (list == nullptr) {
        return 0;
    }
    const int ret = SSL_CTX_set_cipher_list(ctx, list);
    OPENSSL_free(list);
    return ret;
}

extern "C" int SSL_set_cipher_list_ex(SSL* ssl, const char* const* ciphers, uint32_t count) {
    if (ssl == nullptr || ciphers == nullptr) {
        return 0;
    }
    char* list = JoinCipherNames(ciphers, count);
    if (list == nullptr) {
        return 0;
    }
    const int ret = SSL_set_cipher_list(ssl, list);
    OPENSSL_free(list);
    return ret;
}

extern "C" int SSL_CTX_add_cipher_to_list(SSL_CTX* ctx, const char* cipher) {
    if (ctx == nullptr || cipher == nullptr) {
        Fail(20145, "SSL_CTX_add_cipher_to_list param is null");
        return 0;
    }
    STACK_OF(SSL_CIPHER)* current = SSL_CTX_get_ciphers(ctx);
    if (current == nullptr) {
        return 0;
    }
    size_t total = std::strlen(cipher) + 1;
    const int n = sk_SSL_CIPHER_num(current);
    for (int i = 0; i < n; ++i) {
        const char* name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(current, i));
        if (name == nullptr) {
            return 0;
        }
        total += std::strlen(name) + 1;
    }
    char* list = static_cast<char*>(OPENSSL_zalloc(total + 1));
    if (list == nullptr) {
        Fail(20146, "Malloc failed.");
        return 0;
    }
    OPENSSL_strlcat(list, cipher, total + 1);
    for (int i = 0; i < n; ++i) {
        OPENSSL_strlcat(list, ":", total + 1);
        OPENSSL_strlcat(list, SSL_CIPHER_get_name(sk_SSL_CIPHER_value(current, i)), total + 1);
    }
    const int ret = SSL_CTX_set_cipher_list(ctx, list);
    OPENSSL_free(list);
    return ret;
}

extern "C" uint32_t SSL_get_current_cipher_id(const SSL* ssl) {
    if (ssl == nullptr) {
        return 0;
    }
    const SSL_CIPHER* cipher = SSL_get_current_cipher(ssl);
    return cipher == nullptr ? 0 : static_cast<uint32_t>(SSL_CIPHER_get_id(cipher));
}

extern "C" long SSL_get_verify_result_ex(const SSL* ssl) { return ssl == nullptr ? -1 : SSL_get_verify_result(ssl); }

extern "C" void SSL_free_ex(SSL* ssl) {
    if (ssl != nullptr) {
        SSL_free(ssl);
    }
}

extern "C" int SSL_get_error_queue(void) {
    const uint32_t thread = static_cast<uint32_t>(CRYPTO_THREAD_get_current_id());
    const unsigned long first = ERR_peek_error();
    uint32_t group[3] = {0, 0, 0};
    int filled = 0;
    for (unsigned long e = ERR_get_error(); e != 0; e = ERR_get_error()) {
        group[filled++] = static_cast<uint32_t>(e);
        if (filled == 3) {
            Log(20155, kLevelFail, kType3, "thread:%u, error:%u,%u,%u", thread, group[0], group[1], group[2]);
            group[0] = group[1] = group[2] = 0;
            filled = 0;
        }
    }
    if (filled != 0) {
        Log(20156, kLevelFail, kType3, "thread:%u, error:%u,%u,%u", thread, group[0], group[1], group[2]);
    }
    ERR_clear_error();
    if (first == 0) {
        return 0;
    }
    return static_cast<int>(ERR_SYSTEM_ERROR(first) ? (first & 0x7FFFFFFFUL) : (first & 0x7FFFFFUL));
}

extern "C" int SSL_set_ex_data_ex(SSL* ssl, uint32_t type, void* data) {
    if (ssl == nullptr) {
        Log(20148, kLevelMinor, kType2, "SSL is not legal");
        return 0;
    }
    if (type >= SSL_EX_DATA_TYPE_MAX) {
        Log(20149, kLevelMinor, kType2, "type equal or larger than SSL_EX_DATA_TYPE_MAX.");
        return 0;
    }
    const int idx = GeneralIndex(type);
    if (idx < 0) {
        Log(20150, kLevelMinor, kType2, "ssl_ex_data_get_index failed, type=%lu, index=%d", type,
            static_cast<uint32_t>(idx));
        return 0;
    }
    if (SSL_set_ex_data(ssl, idx, data) != 1) {
        Log(20151, kLevelMinor, kType2, "SSL_set_ex_data failed, type=%lu, index=%d", type, static_cast<uint32_t>(idx));
        return 0;
    }
    return 1;
}

extern "C" void* SSL_get_ex_data_ex(const SSL* ssl, uint32_t type) {
    if (ssl == nullptr) {
        Log(20152, kLevelMinor, kType2, "SSL is not legal");
        return nullptr;
    }
    if (type >= SSL_EX_DATA_TYPE_MAX) {
        Log(20153, kLevelMinor, kType2, "type equal or larger than SSL_EX_DATA_TYPE_MAX.");
        return nullptr;
    }
    const int idx = GeneralIndex(type);
    if (idx < 0) {
        Log(20154, kLevelMinor, kType2, "ssl_ex_data_get_index failed, type=%lu, index=%d", type,
            static_cast<uint32_t>(idx));
        return nullptr;
    }
    return SSL_get_ex_data(ssl, idx);
}

extern "C" int SSL_set_verify_app_data(SSL* ssl, void* data) {
    if (ssl == nullptr) {
        Fail(20142, "SSL_set_verify_app_data: input null point");
        return 0;
    }
    return SSL_set_ex_data(ssl, g_verifySlot.Get(), data);
}

extern "C" void* SSL_get_verify_app_data(const SSL* ssl) {
    if (ssl == nullptr) {
        Fail(20143, "SSL_get_verify_app_data: input null point");
        return nullptr;
    }
    const int idx = g_verifySlot.Get();
    return idx < 0 ? nullptr : SSL_get_ex_data(ssl, idx);
}

extern "C" int SSL_set_psk_param(SSL* ssl, const unsigned char* pskid, uint32_t pskid_len, const unsigned char* psk,
                                 uint32_t psk_len) {
    if (ssl == nullptr || pskid == nullptr || psk == nullptr) {
        Fail(20009, "input ssl or pskid or psk is null");
        return 0;
    }
    if (pskid_len > kMaxPskIdLen) {
        Fail(20010, "input pskid_len(%d) invalid", pskid_len);
        return 0;
    }
    if (psk_len > kMaxPskLen) {
        Fail(20011, "input psk_len(%d) invalid", psk_len);
        return 0;
    }
    const int idx = g_pskSlot.Get();
    if (idx < 0) {
        Fail(20008, "SSL_get_ex_new_index psk_param data failed");
        Fail(20020, "ssl_psk_param_get_index failed");
        return 0;
    }
    auto* param = static_cast<PskParam*>(SSL_get_ex_data(ssl, idx));
    const bool fresh = param == nullptr;
    if (fresh) {
        param = static_cast<PskParam*>(OPENSSL_zalloc(sizeof(PskParam)));
        if (param == nullptr) {
            Fail(20012, "OPENSSL_zalloc failed, size=%u", static_cast<uint32_t>(sizeof(PskParam)));
            return 0;
        }
    }
    OPENSSL_cleanse(param, sizeof(PskParam));
    param->pskid_len = pskid_len;
    param->psk_len = psk_len;
    // Lengths were bounded above, so both copies fit their fields.
    if (pskid_len != 0) std::memcpy(param->pskid, pskid, pskid_len);
    if (psk_len != 0) std::memcpy(param->psk, psk, psk_len);
    if (fresh && SSL_set_ex_data(ssl, idx, param) != 1) {
        OPENSSL_clear_free(param, sizeof(PskParam));
        Fail(20022, "SSL_set_ex_data failed, ex_index=%d", static_cast<uint32_t>(idx));
        return 0;
    }
    SSL_set_psk_client_callback(ssl, PskClient);
    return 1;
}

extern "C" int SSL_set_fd_ex(SSL* ssl, int32_t fd) {
    if (ssl == nullptr) {
        return 0;
    }
    BIO_METHOD* method = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_methodLock);
        method = CreateBioMethodLocked();
    }
    if (method == nullptr) {
        Fail(20158, "SSL_set_fd_ex ssl_create_bio_method failed");
        return 0;
    }
    BIO* bio = BIO_new(method);
    if (bio == nullptr) {
        Fail(20159, "SSL_set_fd_ex BIO new failed");
        return 0;
    }
    BIO_int_ctrl(bio, BIO_C_SET_FD, BIO_NOCLOSE, fd);
    SSL_set_bio(ssl, bio, bio);
    BIO_set_data(bio, ssl);
    return 1;
}

extern "C" void SSL_free_bio_method(void) {
    std::lock_guard<std::mutex> guard(g_methodLock);
    BIO_meth_free(g_method);
    g_method = nullptr;
    g_methodTried = false;
}

extern "C" int SSL_set_rsocket_data(SSL* ssl, void* data) {
    return SetSlot(ssl, g_readDataSlot, data, 20160, "SSL_set_rsocket_data failed");
}

extern "C" int SSL_set_wsocket_data(SSL* ssl, void* data) {
    return SetSlot(ssl, g_writeDataSlot, data, 20161, "SSL_set_wsocket_data failed");
}

extern "C" int SSL_set_quvex_rsock_cb(SSL* ssl, SSL_sock_cb5p cb) {
    return SetSlot(ssl, g_readFnSlot, FnToPtr(cb), 20162, "SSL_set_rsock_cb5p failed");
}

extern "C" int SSL_set_quvex_wsock_cb(SSL* ssl, SSL_sock_cb5p cb) {
    return SetSlot(ssl, g_writeFnSlot, FnToPtr(cb), 20163, "SSL_set_wsock_cb5p failed");
}
