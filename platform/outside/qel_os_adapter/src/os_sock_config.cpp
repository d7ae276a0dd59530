// Sockets and addresses with Winsock's numbers over BSD sockets.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "dura_os_adapter.h"

namespace {

int NativeFamily(int32_t family) {
    switch (family) {
        case DURA_AF_INET:
            return AF_INET;
        case DURA_AF_INET6:
        case AF_INET6:
            return AF_INET6;
        default:
            return -1;
    }
}

int NativeType(int32_t type) {
    switch (type) {
        case DURA_SOCK_STREAM:
            return SOCK_STREAM;
        case DURA_SOCK_DGRAM:
            return SOCK_DGRAM;
        case DURA_SOCK_RAW:
            return SOCK_RAW;
        default:
            return -1;
    }
}

// An address written with Winsock's IPv6 family number gets the platform's.
const struct sockaddr* NativeAddress(const struct sockaddr* address, int32_t length, struct sockaddr_in6& scratch) {
    if (address != nullptr && address->sa_family == DURA_AF_INET6 && length >= static_cast<int32_t>(sizeof(scratch))) {
        std::memcpy(&scratch, address, sizeof(scratch));
        scratch.sin6_family = AF_INET6;
        return reinterpret_cast<const struct sockaddr*>(&scratch);
    }
    return address;
}

struct Option {
    int level;
    int name;
};

bool NativeOption(int32_t level, int32_t option, Option& out) {
    if (level == DURA_SOL_SOCKET) {
        out.level = SOL_SOCKET;
        switch (option) {
            case DURA_SO_REUSEADDR:
                out.name = SO_REUSEADDR;
                return true;
            case DURA_SO_KEEPALIVE:
                out.name = SO_KEEPALIVE;
                return true;
            case DURA_SO_BROADCAST:
                out.name = SO_BROADCAST;
                return true;
            case DURA_SO_LINGER:
                out.name = SO_LINGER;
                return true;
            case DURA_SO_SNDBUF:
                out.name = SO_SNDBUF;
                return true;
            case DURA_SO_RCVBUF:
                out.name = SO_RCVBUF;
                return true;
            case DURA_SO_SNDTIMEO:
                out.name = SO_SNDTIMEO;
                return true;
            case DURA_SO_RCVTIMEO:
                out.name = SO_RCVTIMEO;
                return true;
            case DURA_SO_ERROR:
                out.name = SO_ERROR;
                return true;
            case DURA_SO_TYPE:
                out.name = SO_TYPE;
                return true;
            default:
                return false;
        }
    }
    if (level == DURA_IPPROTO_TCP && option == DURA_TCP_NODELAY) {
        out = Option{IPPROTO_TCP, TCP_NODELAY};
        return true;
    }
    if (level == DURA_IPPROTO_IP && (option == DURA_IP_TOS || option == DURA_IP_TTL)) {
        out = Option{IPPROTO_IP, option == DURA_IP_TOS ? IP_TOS : IP_TTL};
        return true;
    }
    if (level == DURA_IPPROTO_IPV6 && option == DURA_IPV6_V6ONLY) {
        out = Option{IPPROTO_IPV6, IPV6_V6ONLY};
        return true;
    }
    return false;
}

short NativePollEvents(int16_t events) {
    short out = 0;
    out |= (events & DURA_POLLRDNORM) != 0 ? POLLIN : 0;
    out |= (events & DURA_POLLRDBAND) != 0 ? POLLRDBAND : 0;
    out |= (events & DURA_POLLPRI) != 0 ? POLLPRI : 0;
    out |= (events & DURA_POLLWRNORM) != 0 ? POLLOUT : 0;
    return out;
}

int16_t WinsockPollEvents(short events) {
    int out = 0;
    out |= (events & (POLLIN | POLLRDNORM)) != 0 ? DURA_POLLRDNORM : 0;
    out |= (events & POLLRDBAND) != 0 ? DURA_POLLRDBAND : 0;
    out |= (events & POLLPRI) != 0 ? DURA_POLLPRI : 0;
    out |= (events & (POLLOUT | POLLWRNORM)) != 0 ? DURA_POLLWRNORM : 0;
    out |= (events & POLLERR) != 0 ? DURA_POLLERR : 0;
    out |= (events & POLLHUP) != 0 ? DURA_POLLHUP : 0;
    out |= (events & POLLNVAL) != 0 ? DURA_POLLNVAL : 0;
    return static_cast<int16_t>(out);
}

bool AllZero(const tagRAVOVI_S_HOST& host) {
    for (unsigned char b : host.addr) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

DURA_EXPORT int32_t DURA_InitSocket(void) { return 0; }

DURA_EXPORT int32_t DURA_Socket(int32_t family, int32_t type, int32_t protocol) {
    const int f = NativeFamily(family);
    const int t = NativeType(type);
    if (f < 0 || t < 0) {
        errno = f < 0 ? EAFNOSUPPORT : EPROTOTYPE;
        return -1;
    }
    return ::socket(f, t | SOCK_CLOEXEC, protocol);
}

DURA_EXPORT int32_t DURA_CloseSocket(int32_t fd) { return ::close(fd); }

DURA_EXPORT int32_t DURA_Bind(int32_t fd, const struct sockaddr* address, int32_t length) {
    struct sockaddr_in6 scratch {};
    if (address == nullptr || length <= 0) {
        errno = EINVAL;
        return -1;
    }
    return ::bind(fd, NativeAddress(address, length, scratch), static_cast<socklen_t>(length));
}

DURA_EXPORT int32_t DURA_Connect(int32_t fd, const struct sockaddr* address, int32_t length) {
    struct sockaddr_in6 scratch {};
    if (address == nullptr || length <= 0) {
        errno = EINVAL;
        return -1;
    }
    return ::connect(fd, NativeAddress(address, length, scratch), static_cast<socklen_t>(length));
}

DURA_EXPORT int32_t DURA_Send(int32_t fd, const void* data, int32_t length, int32_t flags) {
    if (data == nullptr || length < 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int32_t>(::send(fd, data, static_cast<size_t>(length), flags | MSG_NOSIGNAL));
}

DURA_EXPORT int32_t DURA_Recv(int32_t fd, void* buffer, int32_t length, int32_t flags) {
    if (buffer == nullptr || length < 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int32_t>(::recv(fd, buffer, static_cast<size_t>(length), flags));
}

DURA_EXPORT int32_t DURA_Sendto(int32_t fd, const void* data, int32_t length, int32_t flags, const struct sockaddr* to,
                                int32_t toLength) {
    struct sockaddr_in6 scratch {};
    if (data == nullptr || length < 0 || toLength < 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int32_t>(::sendto(fd, data, static_cast<size_t>(length), flags | MSG_NOSIGNAL,
                                         NativeAddress(to, toLength, scratch), static_cast<socklen_t>(toLength)));
}

DURA_EXPORT int32_t DURA_Recvfrom(int32_t fd, void* buffer, int32_t length, int32_t flags, struct sockaddr* from,
                                  int32_t* fromLength) {
    if (buffer == nullptr || length < 0 || (from != nullptr && (fromLength == nullptr || *fromLength < 0))) {
        errno = EINVAL;
        return -1;
    }
    socklen_t size = from != nullptr ? static_cast<socklen_t>(*fromLength) : 0;
    const ssize_t got =
        ::recvfrom(fd, buffer, static_cast<size_t>(length), flags, from, from != nullptr ? &size : nullptr);
    if (got >= 0 && from != nullptr) {
        *fromLength = static_cast<int32_t>(size);
    }
    return static_cast<int32_t>(got);
}

DURA_EXPORT int32_t DURA_IoctlSocket(int32_t fd, uint32_t command, uint32_t* argument) {
    if (argument == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (command == DURA_FIONBIO) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0) {
            return -1;
        }
        const int next = *argument != 0 ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
        return ::fcntl(fd, F_SETFL, next) == 0 ? 0 : -1;
    }
    if (command == DURA_FIONREAD) {
        int waiting = 0;
        if (::ioctl(fd, FIONREAD, &waiting) != 0) {
            return -1;
        }
        *argument = static_cast<uint32_t>(waiting);
        return 0;
    }
    errno = EINVAL;
    return -1;
}

DURA_EXPORT int32_t DURA_SetSockOpt(int32_t fd, int32_t level, int32_t option, const void* value, int32_t length) {
    Option native{};
    if (value == nullptr || length <= 0) {
        errno = EINVAL;
        return -1;
    }
    if (!NativeOption(level, option, native)) {
        errno = ENOPROTOOPT;
        return -1;
    }
    if (native.level == SOL_SOCKET && native.name == SO_LINGER && length == 4) {
        uint16_t parts[2];
        std::memcpy(parts, value, sizeof(parts));
        const struct linger l { parts[0] != 0 ? 1 : 0, parts[1] };
        return ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    }
    if (native.level == SOL_SOCKET && (native.name == SO_SNDTIMEO || native.name == SO_RCVTIMEO) && length == 4) {
        uint32_t ms = 0;
        std::memcpy(&ms, value, sizeof(ms));
        struct timeval tv {};
        tv.tv_sec = static_cast<time_t>(ms / 1000);
        tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
        return ::setsockopt(fd, SOL_SOCKET, native.name, &tv, sizeof(tv));
    }
    return ::setsockopt(fd, native.level, native.name, value, static_cast<socklen_t>(length));
}

DURA_EXPORT int32_t DURA_GetSockOpt(int32_t fd, int32_t level, int32_t option, void* value, int32_t* length) {
    Option native{};
    if (value == nullptr || length == nullptr || *length <= 0) {
        errno = EINVAL;
        return -1;
    }
    if (!NativeOption(level, option, native)) {
        errno = ENOPROTOOPT;
        return -1;
    }
    if (native.level == SOL_SOCKET && native.name == SO_LINGER && *length == 4) {
        struct linger l {};
        socklen_t size = sizeof(l);
        if (::getsockopt(fd, SOL_SOCKET, SO_LINGER, &l, &size) != 0) {
            return -1;
        }
        const uint16_t parts[2] = {static_cast<uint16_t>(l.l_onoff != 0 ? 1 : 0), static_cast<uint16_t>(l.l_linger)};
        std::memcpy(value, parts, sizeof(parts));
        return 0;
    }
    if (native.level == SOL_SOCKET && (native.name == SO_SNDTIMEO || native.name == SO_RCVTIMEO) && *length == 4) {
        struct timeval tv {};
        socklen_t size = sizeof(tv);
        if (::getsockopt(fd, SOL_SOCKET, native.name, &tv, &size) != 0) {
            return -1;
        }
        const auto ms = static_cast<uint32_t>(tv.tv_sec * 1000 + tv.tv_usec / 1000);
        std::memcpy(value, &ms, sizeof(ms));
        return 0;
    }
    socklen_t size = static_cast<socklen_t>(*length);
    if (::getsockopt(fd, native.level, native.name, value, &size) != 0) {
        return -1;
    }
    *length = static_cast<int32_t>(size);
    return 0;
}

DURA_EXPORT int32_t DURA_GetSockName(int32_t fd, struct sockaddr* address, int32_t* length) {
    if (address == nullptr || length == nullptr || *length <= 0) {
        errno = EINVAL;
        return -1;
    }
    socklen_t size = static_cast<socklen_t>(*length);
    if (::getsockname(fd, address, &size) != 0) {
        return -1;
    }
    *length = static_cast<int32_t>(size);
    return 0;
}

DURA_EXPORT int32_t DURA_Poll(DURA_POLLFD* entries, uint32_t count, int32_t milliseconds) {
    if (entries == nullptr && count > 0) {
        errno = EINVAL;
        return -1;
    }
    std::vector<struct pollfd> native;
    try {
        native.resize(count);
    } catch (...) {
        errno = ENOMEM;
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        native[i].fd = entries[i].fd;  // a negative descriptor is skipped by poll itself
        native[i].events = NativePollEvents(entries[i].events);
        native[i].revents = 0;
    }
    int rc = 0;
    while ((rc = ::poll(native.data(), count, milliseconds)) < 0 && errno == EINTR) {
    }
    for (uint32_t i = 0; i < count; ++i) {
        entries[i].revents = rc > 0 ? WinsockPollEvents(native[i].revents) : 0;
    }
    return rc;
}

DURA_EXPORT int32_t DURA_Inet_PtonEx(const char* text, tagRAVOVI_S_HOST* host) {
    if (text == nullptr || host == nullptr) {
        return 0;
    }
    tagRAVOVI_S_HOST parsed{};
    if (::inet_pton(AF_INET, text, parsed.addr) == 1) {
        parsed.ulType = 0;
    } else if (::inet_pton(AF_INET6, text, parsed.addr) == 1) {
        parsed.ulType = 1;
    } else {
        return 0;
    }
    *host = parsed;
    return 1;
}

DURA_EXPORT int32_t DURA_Inet_NtopEx(const tagRAVOVI_S_HOST* host, char* buffer, uint32_t size) {
    if (host == nullptr || buffer == nullptr || size == 0 || AllZero(*host)) {
        return 0;
    }
    const int family = host->ulType == 0 ? AF_INET : AF_INET6;
    return ::inet_ntop(family, host->addr, buffer, size) != nullptr ? 1 : 0;
}

DURA_EXPORT struct sockaddr* DURA_Build_SockAddrInfo(const tagRAVOVI_S_HOST* host, struct sockaddr_in* v4,
                                                     struct sockaddr_in6* v6, int32_t* length, uint16_t port) {
    if (host == nullptr || length == nullptr) {
        return nullptr;
    }
    if (host->ulType == 0) {
        if (v4 == nullptr) {
            return nullptr;
        }
        std::memset(v4, 0, sizeof(*v4));
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        std::memcpy(&v4->sin_addr, host->addr, 4);
        *length = sizeof(*v4);
        return reinterpret_cast<struct sockaddr*>(v4);
    }
    if (host->ulType == 1 && v6 != nullptr) {
        std::memset(v6, 0, sizeof(*v6));
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        std::memcpy(&v6->sin6_addr, host->addr, 16);
        *length = sizeof(*v6);
        return reinterpret_cast<struct sockaddr*>(v6);
    }
    return nullptr;
}

DURA_EXPORT int32_t DURA_Inet_Pton(int32_t family, const char* text, void* address) {
    const int f = family == AF_INET6 ? AF_INET6 : NativeFamily(family);
    if (f < 0 || text == nullptr || address == nullptr) {
        errno = EAFNOSUPPORT;
        return -1;
    }
    return ::inet_pton(f, text, address);
}

DURA_EXPORT const char* DURA_Inet_Ntop(int32_t family, const void* address, char* buffer, uint32_t size) {
    const int f = family == AF_INET6 ? AF_INET6 : NativeFamily(family);
    if (f < 0 || address == nullptr || buffer == nullptr) {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    return ::inet_ntop(f, address, buffer, size);
}

DURA_EXPORT uint32_t DURA_InetAddr(const char* text) {
    struct in_addr a {};
    if (text == nullptr || ::inet_pton(AF_INET, text, &a) != 1) {
        return 0xFFFFFFFFu;
    }
    return a.s_addr;
}

DURA_EXPORT char* DURA_InetNtoa(uint32_t address, char* buffer, uint32_t size) {
    struct in_addr a {};
    a.s_addr = address;
    if (buffer == nullptr || ::inet_ntop(AF_INET, &a, buffer, size) == nullptr) {
        return nullptr;
    }
    return buffer;
}

DURA_EXPORT int32_t DURA_IsIpv6(const char* text) {
    unsigned char scratch[16];
    return text != nullptr && ::inet_pton(AF_INET6, text, scratch) == 1 ? 1 : 0;
}

DURA_EXPORT int32_t DURA_IsDomain(const char* text) {
    unsigned char scratch[16];
    if (text == nullptr || text[0] == '\0') {
        return 0;
    }
    return ::inet_pton(AF_INET, text, scratch) == 1 || ::inet_pton(AF_INET6, text, scratch) == 1 ? 0 : 1;
}
