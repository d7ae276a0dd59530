#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "qel_commonlib.h"

namespace {

// A one-connection stand-in proxy on the loopback: records the request header, answers with the
// given text, then echoes what comes through the tunnel.
class FakeProxy {
public:
    explicit FakeProxy(std::string answer) : answer_(std::move(answer)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_, 1) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return;
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeProxy() {
        if (thread_.joinable()) thread_.join();
        ::close(listen_);
    }
    uint16_t port() const { return port_; }
    std::string Request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve() {
        const int c = ::accept(listen_, nullptr, nullptr);
        if (c < 0) return;
        char ch = 0;
        while (::recv(c, &ch, 1, 0) == 1) {
            request_.push_back(ch);
            if (request_.size() >= 4 && request_.compare(request_.size() - 4, 4, "\r\n\r\n") == 0) break;
        }
        if (!answer_.empty()) {
            ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            char buf[256];
            const ssize_t n = ::recv(c, buf, sizeof(buf), 0);
            if (n > 0) ::send(c, buf, static_cast<size_t>(n), MSG_NOSIGNAL);
        }
        ::close(c);
    }

    std::string answer_;
    int listen_ = -1;
    uint16_t port_ = 0;
    std::string request_;
    std::thread thread_;
};

int ConnectTo(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class Proxy : public ::testing::Test {
protected:
    void TearDown() override { qel_http_set_proxy("", "", "", 0); }
};

TEST_F(Proxy, SettingsRoundTrip) {
    EXPECT_EQ(qel_is_proxy_configed(), 0);
    EXPECT_EQ(qel_get_proxy_domain(), nullptr);
    EXPECT_EQ(qel_get_proxy_name(), nullptr);
    ASSERT_EQ(qel_http_set_proxy("alice", "s3cret", "127.0.0.1", 3128), 0);
    EXPECT_EQ(qel_is_proxy_configed(), 1);
    EXPECT_NE(qel_is_use_proxy(), 0);
    EXPECT_STREQ(qel_get_proxy_domain(), "127.0.0.1");
    EXPECT_STREQ(qel_get_proxy_name(), "alice");
    EXPECT_EQ(qel_get_proxy_port(), 3128);
    char pwd[256];
    EXPECT_EQ(qel_get_proxy_pwd(pwd, sizeof(pwd)), 0);
    EXPECT_STREQ(pwd, "s3cret");
    EXPECT_EQ(qel_get_proxy_pwd(pwd, 6), -1);  // no room for the terminator
    EXPECT_STREQ(pwd, "");
    tagRAVOVI_S_HOST addr{};
    ASSERT_EQ(qel_get_proxy_addr(&addr), 0);
    EXPECT_EQ(addr.ulType, 0u);
    EXPECT_EQ(addr.addr[0], 127);
    EXPECT_EQ(addr.addr[3], 1);
    ASSERT_EQ(qel_http_set_proxy("", "", "", 0), 0);
    EXPECT_EQ(qel_is_proxy_configed(), 0);
    EXPECT_EQ(qel_get_proxy_addr(&addr), -1);
}

TEST_F(Proxy, TunnelCarriesCredentialsAndKeepsTunnelledBytes) {
    FakeProxy proxy("HTTP/1.1 200 Connection established\r\nVia: test\r\n\r\nEARLY");
    ASSERT_NE(proxy.port(), 0);
    qel_http_set_proxy("alice", "s3cret", "127.0.0.1", proxy.port());
    const int fd = ConnectTo(proxy.port());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(qel_http_proxy_connect_ex(0, fd, "meeting.example.com", 443), QEL_PROXY_OK);
    // Bytes the proxy sent after its header belong to the tunnel and are still there.
    char buf[16] = {};
    ASSERT_EQ(::recv(fd, buf, 5, MSG_WAITALL), 5);
    EXPECT_STREQ(buf, "EARLY");
    ASSERT_EQ(::send(fd, "ping", 4, 0), 4);
    std::memset(buf, 0, sizeof(buf));
    ASSERT_EQ(::recv(fd, buf, 4, MSG_WAITALL), 4);
    EXPECT_STREQ(buf, "ping");
    ::close(fd);
    EXPECT_EQ(proxy.Request(),
              "CONNECT meeting.example.com:443 HTTP/1.1\r\nHost: meeting.example.com:443\r\n"
              "Proxy-Authorization: Basic YWxpY2U6czNjcmV0\r\n\r\n");
}

struct AnswerCase {
    const char* name;
    const char* answer;
    int32_t result;
};

class ProxyAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ProxyAnswers, MapToResults) {
    FakeProxy proxy(GetParam().answer);
    const int fd = ConnectTo(proxy.port());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(qel_http_proxy_connect_ex(0, fd, "2001:db8::5", 8443), GetParam().result);
    ::close(fd);
    // An IPv6 target is written in brackets; no credentials without a user.
    EXPECT_EQ(proxy.Request(), "CONNECT [2001:db8::5]:8443 HTTP/1.1\r\nHost: [2001:db8::5]:8443\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProxyAnswers,
    ::testing::Values(AnswerCase{"Ok", "HTTP/1.0 200 OK\r\n\r\n", QEL_PROXY_OK},
                      AnswerCase{"NeedsCredentials", "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n",
                                 QEL_PROXY_AUTH_FAILED},
                      AnswerCase{"Unavailable", "HTTP/1.1 503 Service Unavailable\r\n\r\n", QEL_PROXY_REFUSED},
                      AnswerCase{"NotHttp", "SSH-2.0-server\r\n\r\n", QEL_PROXY_REFUSED},
                      AnswerCase{"ClosedWithoutAnswer", "", QEL_PROXY_IO_FAILED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Proxy, UnsafeTargetsAreRefusedBeforeSending) {
    for (const char* bad : {"host\r\nX-Injected: 1", "two words", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(qel_http_proxy_connect_ex(0, 0, bad, 80), QEL_PROXY_BAD_ARG);
    }
    EXPECT_EQ(qel_http_proxy_connect_ex(0, -1, "host", 80), QEL_PROXY_BAD_ARG);
}

TEST_F(Proxy, TcpOverProxyConnectsAndTunnels) {
    FakeProxy proxy("HTTP/1.1 200 OK\r\n\r\n");
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int32_t isDomain = -1;
    EXPECT_EQ(qel_tcp_over_http_proxy(fd, "meeting.example.com", 443, nullptr, &isDomain), QEL_PROXY_NOT_CONFIGURED);
    EXPECT_EQ(isDomain, 1);
    qel_http_set_proxy("", "", "127.0.0.1", proxy.port());
    EXPECT_EQ(qel_tcp_over_http_proxy(fd, "10.0.0.8", 443, nullptr, &isDomain), QEL_PROXY_OK);
    EXPECT_EQ(isDomain, 0);
    ::close(fd);
    EXPECT_EQ(proxy.Request(), "CONNECT 10.0.0.8:443 HTTP/1.1\r\nHost: 10.0.0.8:443\r\n\r\n");
}

std::mutex g_doneLock;
std::condition_variable g_doneCv;
int32_t g_doneResult = -99;
int32_t g_doneFd = -99;

TEST_F(Proxy, AsynchronousFormReportsOnce) {
    FakeProxy proxy("HTTP/1.1 407 no\r\n\r\n");
    const int fd = ConnectTo(proxy.port());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(qel_http_proxy_connect_asyn(fd, "meeting.example.com", 443,
                                          [](int32_t f, int32_t result) {
                                              std::lock_guard<std::mutex> guard(g_doneLock);
                                              g_doneFd = f;
                                              g_doneResult = result;
                                              g_doneCv.notify_all();
                                          }),
              0);
    std::unique_lock<std::mutex> guard(g_doneLock);
    ASSERT_TRUE(g_doneCv.wait_for(guard, std::chrono::seconds(60), [] { return g_doneResult != -99; }));
    EXPECT_EQ(g_doneFd, fd);
    EXPECT_EQ(g_doneResult, QEL_PROXY_AUTH_FAILED);
    guard.unlock();
    ::close(fd);
    EXPECT_EQ(qel_http_proxy_connect_asyn(fd, "x", 1, nullptr), QEL_PROXY_BAD_ARG);
}

TEST(PublicAddresses, Table) {
    struct Case {
        const char* text;
        int32_t isPublic;
    };
    const Case cases[] = {{"8.8.8.8", 1},       {"10.1.2.3", 0},  {"172.16.0.1", 0},  {"172.32.0.1", 1},
                          {"192.168.0.1", 0},   {"127.0.0.1", 0}, {"169.254.1.1", 0}, {"100.64.0.1", 0},
                          {"100.128.0.1", 1},   {"224.0.0.1", 0}, {"0.1.2.3", 0},     {"2606:4700::1", 1},
                          {"2001:db8::1", 0},   {"fe80::1", 0},   {"::1", 0},         {"fd00::1", 0},
                          {"not an address", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(qel_is_public_ip(c.text), c.isPublic) << c.text;
    }
    EXPECT_EQ(qel_is_public_ipv4(0, "8.8.4.4"), 1);
    EXPECT_EQ(qel_is_public_ipv4(htonl(0x0A000001), "8.8.4.4"), 0);  // the address wins over the text
    EXPECT_EQ(qel_is_public_ipv4(0, nullptr), 0);
}

TEST(LocalAddress, SetAndGet) {
    EXPECT_EQ(qel_set_local_addr_str("192.168.3.4"), 0);
    tagRAVOVI_S_HOST local{};
    ASSERT_EQ(qel_get_local_addr(&local), 0);
    EXPECT_EQ(local.addr[0], 192);
    EXPECT_EQ(local.addr[3], 4);
    EXPECT_EQ(qel_set_local_addr_str("nope"), -1);
    EXPECT_EQ(qel_get_local_addr(nullptr), -1);
    EXPECT_EQ(qel_http_tunnel_init(), 0);
    EXPECT_EQ(qel_http_tunnel_uninit(), 0);
}

}  // namespace
