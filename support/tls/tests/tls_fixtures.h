#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tls_test {

// Runs a shell command (output discarded unless redirected); true on exit status 0.
bool Sh(const std::string& command);
std::string ReadFile(const std::string& path);

// Certificates, keys, bundles and revocation lists made once per test run with the openssl command.
struct Pki {
    std::string dir;
    // root -> inter1 -> inter2 -> leaf (CN localhost); root -> leaf2 (revoked in crl1/crl2); root -> ee (CA:false)
    std::string rootCert, rootKey, inter1Cert, inter2Cert, leafCert, leafKey, leafKeyEnc, leaf2Cert, eeCert;
    std::string rootDer, leafDer, leafKeyDer;
    std::string v1SelfCert, v1IssuedCert;
    std::string otherCa1, otherCa2;       // two further self-signed CAs
    std::string leafP12;                  // leaf + key + root, password "right"
    std::string caP12;                    // root and the two other CAs, no key, password "right"
    std::string crl1, crl2, crlNoNumber;  // PEM; crl1 number 1, crl2 number 2; the last has no number
    std::string crl1Der;
    // Cross-certificate case: leafX's authority key identifier names serial 0x1001 of caX; caXNew has the same
    // key and name but serial 0x2002. caXNoSign is the same again with key usage lacking keyCertSign.
    std::string caXNew, caXNoSign, leafX;
};

// Built on first use; aborts the test binary when openssl cannot make the fixtures.
const Pki& GetPki();

// One recorded binary-log message.
struct LogLine {
    uint32_t code, level, type;
    std::string format;
    uint32_t v[4];
};

// Captures the binary log of tls_addon for the lifetime of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<LogLine> Lines() const;
    std::vector<uint32_t> Codes() const;
    bool Has(uint32_t code) const;
    void Clear();
};

// An `openssl s_server` on 127.0.0.1 with a free port; killed on destruction.
class Server {
public:
    explicit Server(const std::vector<std::string>& args);
    ~Server();
    bool Ready() const { return ready_; }
    int Port() const { return port_; }
    // A connected TCP socket to the server, or -1.
    int Connect() const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
    bool ready_ = false;
};

}  // namespace tls_test

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <memory>

namespace tls_test {

struct CtxFree {
    void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
};
struct SslFree {
    void operator()(SSL* s) const { SSL_free(s); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
using CtxPtr = std::unique_ptr<SSL_CTX, CtxFree>;
using SslPtr = std::unique_ptr<SSL, SslFree>;
using X509Ptr = std::unique_ptr<X509, X509Free>;

inline CtxPtr NewCtx(bool server = false) {
    return CtxPtr(SSL_CTX_new(server ? TLS_server_method() : TLS_client_method()));
}

X509Ptr ReadCert(const std::string& pemPath);

// Verifies a certificate against the context's certificate store (chain and revocation as the store's flags say).
int VerifyWithCtx(SSL_CTX* ctx, const std::string& pemPath);

inline int Len(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace tls_test
