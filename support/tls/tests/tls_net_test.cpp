#include <gtest/gtest.h>
#include <openssl/err.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>

#include "tls_addon.h"
#include "tls_fixtures.h"

using tls_test::CtxPtr;
using tls_test::GetPki;
using tls_test::Len;
using tls_test::NewCtx;
using tls_test::ReadFile;
using tls_test::Server;
using tls_test::SslPtr;

namespace {

const char kPskHex[] = "00112233445566778899aabbccddeeff";
const unsigned char kPsk[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                              0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

void SetTimeouts(int fd) {
    // A stuck server must not hang the test.
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Handshake on a blocking socket; the socket closes with the object.
struct Client {
    int fd = -1;
    SslPtr ssl;
    bool Open(const Server& server, SSL_CTX* ctx) {
        fd = server.Connect();
        if (fd < 0) return false;
        SetTimeouts(fd);
        ssl.reset(SSL_new(ctx));
        return ssl != nullptr;
    }
    ~Client() {
        ssl.reset();
        if (fd >= 0) close(fd);
    }
};

Server PskServer() {
    return Server({"-nocert", "-psk", kPskHex, "-psk_identity", "client-one", "-tls1_2", "-cipher", "PSK", "-quiet"});
}

CtxPtr PskClientCtx() {
    CtxPtr ctx = NewCtx();
    SSL_CTX_set_max_proto_version(ctx.get(), TLS1_2_VERSION);
    const char* ciphers[] = {"PSK"};
    SSL_CTX_set_cipher_list_ex(ctx.get(), ciphers, 1);
    return ctx;
}

TEST(TlsPskClient, HandshakesWithOpensslServer) {
    Server server = PskServer();
    ASSERT_TRUE(server.Ready());
    CtxPtr ctx = PskClientCtx();
    Client c;
    ASSERT_TRUE(c.Open(server, ctx.get()));
    const char id[] = "client-one";
    ASSERT_EQ(1, SSL_set_psk_param(c.ssl.get(), reinterpret_cast<const unsigned char*>(id), std::strlen(id), kPsk,
                                   sizeof kPsk));
    ASSERT_EQ(1, SSL_set_fd_ex(c.ssl.get(), c.fd));
    ASSERT_EQ(1, SSL_connect(c.ssl.get())) << ERR_error_string(ERR_get_error(), nullptr);
    const SSL_CIPHER* cipher = SSL_get_current_cipher(c.ssl.get());
    ASSERT_NE(nullptr, cipher);
    EXPECT_NE(nullptr, std::strstr(SSL_CIPHER_get_name(cipher), "PSK"));
    EXPECT_EQ(static_cast<uint32_t>(SSL_CIPHER_get_id(cipher)), SSL_get_current_cipher_id(c.ssl.get()));
}

TEST(TlsPskClient, WrongKeyFailsTheHandshake) {
    Server server = PskServer();
    ASSERT_TRUE(server.Ready());
    CtxPtr ctx = PskClientCtx();
    Client c;
    ASSERT_TRUE(c.Open(server, ctx.get()));
    unsigned char wrong[sizeof kPsk];
    std::memcpy(wrong, kPsk, sizeof kPsk);
    wrong[0] ^= 1;
    const char id[] = "client-one";
    // A second call reuses the connection's record: the right key first, then the wrong one wins.
    ASSERT_EQ(1, SSL_set_psk_param(c.ssl.get(), reinterpret_cast<const unsigned char*>(id), std::strlen(id), kPsk,
                                   sizeof kPsk));
    ASSERT_EQ(1, SSL_set_psk_param(c.ssl.get(), reinterpret_cast<const unsigned char*>(id), std::strlen(id), wrong,
                                   sizeof wrong));
    ASSERT_EQ(1, SSL_set_fd_ex(c.ssl.get(), c.fd));
    EXPECT_NE(1, SSL_connect(c.ssl.get()));
    EXPECT_EQ(0u, SSL_get_current_cipher_id(nullptr));
}

// Counts bytes through the pluggable functions while passing them to the socket.
std::atomic<long> g_readBytes{0}, g_writeBytes{0};

int PassRead(int32_t sock, void* buf, int32_t len, void*, int32_t* err) {
    const ssize_t n = recv(sock, buf, static_cast<size_t>(len), 0);
    if (n > 0) g_readBytes += n;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) *err = -32;
    return static_cast<int>(n);
}

int PassWrite(int32_t sock, void* buf, int32_t len, void*, int32_t* err) {
    const ssize_t n = send(sock, buf, static_cast<size_t>(len), MSG_NOSIGNAL);
    if (n > 0) g_writeBytes += n;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) *err = -32;
    return static_cast<int>(n);
}

struct VerifyCase {
    const char* name;
    bool pluggable;
    const char* host;
    bool expectOk;
};

class TlsVerifiedConnection : public ::testing::TestWithParam<VerifyCase> {};

// The server's chain is checked against an anchor loaded through this library, and the name against the leaf.
TEST_P(TlsVerifiedConnection, ChainAndHostName) {
    const auto& pki = GetPki();
    Server server({"-cert", pki.leafCert, "-cert_chain", pki.dir + "/inter.chain.pem", "-key", pki.leafKey, "-quiet"});
    ASSERT_TRUE(server.Ready());
    CtxPtr ctx = NewCtx();
    const std::string root = ReadFile(pki.rootCert);
    ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM));
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
    Client c;
    ASSERT_TRUE(c.Open(server, ctx.get()));
    SSL_set1_host(c.ssl.get(), GetParam().host);
    ASSERT_EQ(1, SSL_set_fd_ex(c.ssl.get(), c.fd));
    g_readBytes = 0;
    g_writeBytes = 0;
    if (GetParam().pluggable) {
        ASSERT_EQ(1, SSL_set_quvex_rsock_cb(c.ssl.get(), PassRead));
        ASSERT_EQ(1, SSL_set_quvex_wsock_cb(c.ssl.get(), PassWrite));
    }
    const int rc = SSL_connect(c.ssl.get());
    EXPECT_EQ(GetParam().expectOk, rc == 1);
    if (GetParam().expectOk) {
        EXPECT_EQ(X509_V_OK, SSL_get_verify_result_ex(c.ssl.get()));
    } else {
        EXPECT_EQ(X509_V_ERR_HOSTNAME_MISMATCH, SSL_get_verify_result_ex(c.ssl.get()));
    }
    EXPECT_EQ(GetParam().pluggable, g_readBytes.load() > 0);
    EXPECT_EQ(GetParam().pluggable, g_writeBytes.load() > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TlsVerifiedConnection,
                         ::testing::Values(VerifyCase{"SocketCalls", false, "localhost", true},
                                           VerifyCase{"PluggableFunctions", true, "localhost", true},
                                           VerifyCase{"WrongHostName", false, "elsewhere.example", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
