#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "dura_os_adapter.h"

namespace {

// A listening TCP socket on the loopback and its port.
struct Listener {
    int32_t fd = -1;
    uint16_t port = 0;
    Listener() {
        fd = DURA_Socket(DURA_AF_INET, DURA_SOCK_STREAM, 0);
        tagRAVOVI_S_HOST host{};
        DURA_Inet_PtonEx("127.0.0.1", &host);
        struct sockaddr_in v4 {};
        int32_t length = 0;
        struct sockaddr* addr = DURA_Build_SockAddrInfo(&host, &v4, nullptr, &length, 0);
        if (fd < 0 || addr == nullptr || DURA_Bind(fd, addr, length) != 0 || ::listen(fd, 4) != 0) {
            return;
        }
        struct sockaddr_in bound {};
        int32_t size = sizeof(bound);
        DURA_GetSockName(fd, reinterpret_cast<struct sockaddr*>(&bound), &size);
        port = ntohs(bound.sin_port);
    }
    ~Listener() {
        if (fd >= 0) DURA_CloseSocket(fd);
    }
};

TEST(Sockets, NonBlockingConnectPollAndTransfer) {
    Listener server;
    ASSERT_NE(server.port, 0);
    const int32_t client = DURA_Socket(DURA_AF_INET, DURA_SOCK_STREAM, 6);
    ASSERT_GE(client, 0);
    uint32_t on = 1;
    ASSERT_EQ(DURA_IoctlSocket(client, DURA_FIONBIO, &on), 0);
    tagRAVOVI_S_HOST host{};
    ASSERT_NE(DURA_Inet_PtonEx("127.0.0.1", &host), 0);
    struct sockaddr_in v4 {};
    struct sockaddr_in6 v6 {};
    int32_t length = 0;
    struct sockaddr* addr = DURA_Build_SockAddrInfo(&host, &v4, &v6, &length, server.port);
    ASSERT_EQ(addr, reinterpret_cast<struct sockaddr*>(&v4));
    ASSERT_EQ(length, static_cast<int32_t>(sizeof(v4)));
    const int32_t rc = DURA_Connect(client, addr, length);
    if (rc != 0) {
        EXPECT_EQ(DURA_GetLastSocketErr(), DURA_WSAEINPROGRESS);
    }
    DURA_POLLFD entries[2] = {{client, DURA_POLLOUT, 0}, {-1, DURA_POLLIN, 0}};
    ASSERT_EQ(DURA_Poll(entries, 2, 30000), 1);
    EXPECT_NE(entries[0].revents & DURA_POLLOUT, 0);
    EXPECT_EQ(entries[1].revents, 0);
    int32_t error = -1;
    int32_t size = sizeof(error);
    ASSERT_EQ(DURA_GetSockOpt(client, DURA_SOL_SOCKET, DURA_SO_ERROR, &error, &size), 0);
    EXPECT_EQ(error, 0);

    const int accepted = ::accept(server.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_EQ(DURA_Send(client, "ping", 4, 0), 4);
    char buf[8] = {};
    DURA_POLLFD readable = {accepted, DURA_POLLIN, 0};
    ASSERT_EQ(DURA_Poll(&readable, 1, 30000), 1);
    EXPECT_NE(readable.revents & DURA_POLLRDNORM, 0);
    uint32_t waiting = 0;
    EXPECT_EQ(DURA_IoctlSocket(accepted, DURA_FIONREAD, &waiting), 0);
    EXPECT_EQ(waiting, 4u);
    EXPECT_EQ(DURA_Recv(accepted, buf, sizeof(buf), 0), 4);
    EXPECT_STREQ(buf, "ping");
    // Nothing more waiting on a non-blocking socket: would block.
    EXPECT_EQ(DURA_Recv(client, buf, sizeof(buf), 0), -1);
    EXPECT_EQ(DURA_GetLastSocketErr(), DURA_WSAEWOULDBLOCK);
    // Peer closed: 0, and sending afterwards fails without a signal.
    ::close(accepted);
    DURA_POLLFD closed = {client, DURA_POLLIN, 0};
    ASSERT_EQ(DURA_Poll(&closed, 1, 30000), 1);
    EXPECT_EQ(DURA_Recv(client, buf, sizeof(buf), 0), 0);
    int32_t sent = 0;
    for (int i = 0; i < 50 && sent >= 0; ++i) {
        sent = DURA_Send(client, "x", 1, 0);
    }
    EXPECT_EQ(sent, -1);
    EXPECT_EQ(DURA_CloseSocket(client), 0);
}

TEST(Sockets, UdpDatagramsOverIpv6Loopback) {
    const int32_t a = DURA_Socket(DURA_AF_INET6, DURA_SOCK_DGRAM, 17);
    const int32_t b = DURA_Socket(DURA_AF_INET6, DURA_SOCK_DGRAM, 17);
    if (a < 0 || b < 0) {
        GTEST_SKIP() << "no IPv6 on this machine";
    }
    tagRAVOVI_S_HOST host{};
    ASSERT_NE(DURA_Inet_PtonEx("::1", &host), 0);
    EXPECT_EQ(host.ulType, 1u);
    struct sockaddr_in6 v6 {};
    int32_t length = 0;
    struct sockaddr* addr = DURA_Build_SockAddrInfo(&host, nullptr, &v6, &length, 0);
    ASSERT_NE(addr, nullptr);
    if (DURA_Bind(b, addr, length) != 0) {
        GTEST_SKIP() << "IPv6 loopback not bindable";
    }
    struct sockaddr_in6 bound {};
    int32_t size = sizeof(bound);
    ASSERT_EQ(DURA_GetSockName(b, reinterpret_cast<struct sockaddr*>(&bound), &size), 0);
    // A peer address written with Winsock's IPv6 family number works as well.
    bound.sin6_family = DURA_AF_INET6;
    EXPECT_EQ(DURA_Sendto(a, "dgram", 5, 0, reinterpret_cast<struct sockaddr*>(&bound), sizeof(bound)), 5);
    char buf[16] = {};
    struct sockaddr_in6 from {};
    int32_t fromLength = sizeof(from);
    EXPECT_EQ(DURA_Recvfrom(b, buf, sizeof(buf), 0, reinterpret_cast<struct sockaddr*>(&from), &fromLength), 5);
    EXPECT_STREQ(buf, "dgram");
    EXPECT_EQ(fromLength, static_cast<int32_t>(sizeof(from)));
    DURA_CloseSocket(a);
    DURA_CloseSocket(b);
}

TEST(Sockets, OptionsUseWinsockNumbers) {
    const int32_t fd = DURA_Socket(DURA_AF_INET, DURA_SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int32_t size = 65536;
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_RCVBUF, &size, 4), 0);
    int32_t value = 0;
    int32_t length = 4;
    EXPECT_EQ(DURA_GetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_RCVBUF, &value, &length), 0);
    EXPECT_GE(value, 65536);
    const int32_t one = 1;
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_IPPROTO_TCP, DURA_TCP_NODELAY, &one, 4), 0);
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_REUSEADDR, &one, 4), 0);
    // Winsock's 4-byte linger {on = 1, 0 s}.
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_LINGER, &one, 4), 0);
    struct linger l {};
    socklen_t ls = sizeof(l);
    ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_LINGER, &l, &ls), 0);
    EXPECT_EQ(l.l_onoff, 1);
    EXPECT_EQ(l.l_linger, 0);
    const uint32_t ms = 1500;
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_RCVTIMEO, &ms, 4), 0);
    uint32_t back = 0;
    length = 4;
    EXPECT_EQ(DURA_GetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_RCVTIMEO, &back, &length), 0);
    EXPECT_EQ(back, 1500u);
    errno = 0;
    EXPECT_EQ(DURA_SetSockOpt(fd, 0x1234, 1, &one, 4), -1);
    EXPECT_EQ(errno, ENOPROTOOPT);
    EXPECT_EQ(DURA_SetSockOpt(fd, DURA_SOL_SOCKET, DURA_SO_RCVBUF, nullptr, 4), -1);
    EXPECT_EQ(DURA_IoctlSocket(fd, DURA_FIONBIO, nullptr), -1);
    DURA_CloseSocket(fd);
    EXPECT_EQ(DURA_Socket(99, DURA_SOCK_STREAM, 0), -1);
    EXPECT_EQ(DURA_Socket(DURA_AF_INET, 9, 0), -1);
}

struct AddressCase {
    const char* text;
    int32_t literal;
    uint32_t type;
    const char* back;  // text made from the record
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, ParseAndFormat) {
    const AddressCase& c = GetParam();
    tagRAVOVI_S_HOST host{};
    EXPECT_EQ(DURA_Inet_PtonEx(c.text, &host) != 0, c.literal != 0);
    EXPECT_EQ(DURA_IsDomain(c.text), c.literal != 0 ? 0 : 1);
    if (c.literal == 0) {
        return;
    }
    EXPECT_EQ(host.ulType, c.type);
    EXPECT_EQ(DURA_IsIpv6(c.text), c.type == 1 ? 1 : 0);
    char text[64] = {};
    EXPECT_NE(DURA_Inet_NtopEx(&host, text, sizeof(text)), 0);
    EXPECT_STREQ(text, c.back);
}

INSTANTIATE_TEST_SUITE_P(Cases, Addresses,
                         ::testing::Values(AddressCase{"10.1.2.3", 1, 0, "10.1.2.3"},
                                           AddressCase{"2001:db8::1", 1, 1, "2001:db8::1"},
                                           AddressCase{"::ffff:1.2.3.4", 1, 1, "::ffff:1.2.3.4"},
                                           AddressCase{"meeting.example.com", 0, 0, nullptr},
                                           AddressCase{"1.2.3", 0, 0, nullptr},
                                           AddressCase{"256.1.1.1", 0, 0, nullptr}));

TEST(Addresses, UnsetRecordsAndPlainConversions) {
    tagRAVOVI_S_HOST zero{};
    char text[64] = {};
    EXPECT_EQ(DURA_Inet_NtopEx(&zero, text, sizeof(text)), 0);
    tagRAVOVI_S_HOST host{};
    DURA_Inet_PtonEx("192.168.10.20", &host);
    EXPECT_EQ(DURA_Inet_NtopEx(&host, text, 8), 0);  // does not fit
    int32_t length = 0;
    EXPECT_EQ(DURA_Build_SockAddrInfo(&host, nullptr, nullptr, &length, 80), nullptr);
    tagRAVOVI_S_HOST odd{};
    odd.ulType = 7;
    struct sockaddr_in v4 {};
    struct sockaddr_in6 v6 {};
    EXPECT_EQ(DURA_Build_SockAddrInfo(&odd, &v4, &v6, &length, 80), nullptr);
    ASSERT_NE(DURA_Build_SockAddrInfo(&host, &v4, &v6, &length, 8080), nullptr);
    EXPECT_EQ(ntohs(v4.sin_port), 8080);

    EXPECT_EQ(DURA_InetAddr("1.2.3.4"), htonl(0x01020304));
    EXPECT_EQ(DURA_InetAddr("bad"), 0xFFFFFFFFu);
    EXPECT_STREQ(DURA_InetNtoa(htonl(0x7F000001), text, sizeof(text)), "127.0.0.1");
    unsigned char raw[16] = {};
    EXPECT_EQ(DURA_Inet_Pton(DURA_AF_INET6, "::2", raw), 1);
    EXPECT_EQ(raw[15], 2);
    EXPECT_STREQ(DURA_Inet_Ntop(DURA_AF_INET6, raw, text, sizeof(text)), "::2");
    EXPECT_EQ(DURA_Inet_Pton(77, "1.2.3.4", raw), -1);
    EXPECT_EQ(DURA_IsDomain(""), 0);
    EXPECT_EQ(DURA_IsDomain(nullptr), 0);
}

}  // namespace
