// The process's HTTP proxy settings and CONNECT tunnels.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "qel_commonlib.h"

namespace {

constexpr int kStepTimeoutMs = 10000;
constexpr size_t kMaxResponseHeader = 8192;

struct ProxySettings {
    std::mutex lock;
    std::string user;
    std::string password;
    std::string server;
    uint16_t port = 0;
    tagRAVOVI_S_HOST local{};
};

ProxySettings& Settings() {
    static ProxySettings settings;
    return settings;
}

// Workers of the asynchronous form; joined when the library goes away.
class Workers {
public:
    ~Workers() {
        std::list<Worker> all;
        {
            std::lock_guard<std::mutex> guard(lock_);
            all.swap(workers_);
        }
        for (auto& w : all) {
            w.thread.join();
        }
    }
    template <typename F>
    void Start(F&& body) {
        std::lock_guard<std::mutex> guard(lock_);
        // Finished workers are joined as new ones start, so the list stays short.
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back(Worker{std::thread([body = std::forward<F>(body), done] {
                                      body();
                                      done->store(true);
                                  }),
                                  done});
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex lock_;
    std::list<Worker> workers_;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

bool SafeTarget(const char* target) {
    if (target == nullptr || target[0] == '\0' || std::strlen(target) > 255) {
        return false;
    }
    for (const char* p = target; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c == 0x7F) {
            return false;  // keeps the request line and headers intact
        }
    }
    return true;
}

bool WaitFor(int fd, short events) {
    struct pollfd p {
        fd, events, 0
    };
    int rc = 0;
    while ((rc = ::poll(&p, 1, kStepTimeoutMs)) < 0 && errno == EINTR) {
    }
    return rc == 1 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

// Every step waits at most kStepTimeoutMs, also on a blocking socket.
bool SendAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        if (!WaitFor(fd, POLLOUT)) {
            return false;
        }
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        }
    }
    return true;
}

// Reads the response header byte by byte, so no tunnelled byte is taken from the socket.
bool ReadHeader(int fd, std::string& header) {
    while (header.size() < kMaxResponseHeader) {
        if (!WaitFor(fd, POLLIN)) {
            return false;
        }
        char c = 0;
        const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
        if (n == 1) {
            header.push_back(c);
            if (header.size() >= 4 && header.compare(header.size() - 4, 4, "\r\n\r\n") == 0) {
                return true;
            }
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        }
    }
    return false;
}

int32_t Tunnel(int fd, const char* target, uint16_t port) {
    if (fd < 0 || !SafeTarget(target)) {
        return QEL_PROXY_BAD_ARG;
    }
    std::string user;
    std::string password;
    {
        std::lock_guard<std::mutex> guard(Settings().lock);
        user = Settings().user;
        password = Settings().password;
    }
    unsigned char scratch[16];
    const bool v6 = ::inet_pton(AF_INET6, target, scratch) == 1;
    const std::string authority =
        (v6 ? "[" + std::string(target) + "]" : std::string(target)) + ":" + std::to_string(port);
    std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
    if (!user.empty()) {
        const std::string pair = user + ":" + password;
        char* encoded = nullptr;
        if (RIR_BASE64Encode(reinterpret_cast<const unsigned char*>(pair.data()), static_cast<uint32_t>(pair.size()),
                             &encoded) != 0) {
            return QEL_PROXY_IO_FAILED;
        }
        request += "Proxy-Authorization: Basic " + std::string(encoded) + "\r\n";
        RIR_BASE64Free(&encoded);
    }
    request += "\r\n";
    std::string header;
    if (!SendAll(fd, request) || !ReadHeader(fd, header)) {
        return QEL_PROXY_IO_FAILED;
    }
    // "HTTP/1.x NNN ..."
    if (header.compare(0, 5, "HTTP/") != 0 || header.find(' ') == std::string::npos) {
        return QEL_PROXY_REFUSED;
    }
    const int status = std::atoi(header.c_str() + header.find(' ') + 1);
    if (status == 407) {
        return QEL_PROXY_AUTH_FAILED;
    }
    return status >= 200 && status < 300 ? QEL_PROXY_OK : QEL_PROXY_REFUSED;
}

bool Resolve(const std::string& server, tagRAVOVI_S_HOST& out) {
    out = get_addr_ip(server.c_str());
    if (out.ulType != 0 || out.addr[0] != 0 || server == "0.0.0.0") {
        return true;
    }
    struct addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (::getaddrinfo(server.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    bool ok = false;
    if (found->ai_family == AF_INET) {
        std::memcpy(out.addr, &reinterpret_cast<struct sockaddr_in*>(found->ai_addr)->sin_addr, 4);
        ok = true;
    } else if (found->ai_family == AF_INET6) {
        out.ulType = 1;
        std::memcpy(out.addr, &reinterpret_cast<struct sockaddr_in6*>(found->ai_addr)->sin6_addr, 16);
        ok = true;
    }
    ::freeaddrinfo(found);
    return ok;
}

bool PublicV4(const unsigned char* a) {
    if (a[0] == 0 || a[0] == 10 || a[0] == 127 || a[0] >= 224) return false;
    if (a[0] == 169 && a[1] == 254) return false;
    if (a[0] == 172 && (a[1] & 0xF0) == 16) return false;
    if (a[0] == 192 && a[1] == 168) return false;
    if (a[0] == 100 && (a[1] & 0xC0) == 64) return false;  // shared address space
    if (a[0] == 192 && a[1] == 0 && (a[2] == 0 || a[2] == 2)) return false;
    if (a[0] == 198 && ((a[1] & 0xFE) == 18 || (a[1] == 51 && a[2] == 100))) return false;
    if (a[0] == 203 && a[1] == 0 && a[2] == 113) return false;
    return true;
}

const char* ThreadCopy(const std::string& text) {
    thread_local std::string copy;
    copy = text;
    return copy.empty() ? nullptr : copy.c_str();
}

}  // namespace

QEL_COMMON_EXPORT int32_t qel_http_set_proxy(const char* user, const char* password, const char* server,
                                             uint32_t port) {
    try {
        std::lock_guard<std::mutex> guard(Settings().lock);
        Settings().user = user != nullptr ? user : "";
        Settings().password = password != nullptr ? password : "";
        Settings().server = server != nullptr ? server : "";
        Settings().port = static_cast<uint16_t>(port);
        return 0;
    } catch (...) {
        return QEL_PROXY_BAD_ARG;
    }
}

QEL_COMMON_EXPORT int32_t qel_is_proxy_configed(void) {
    std::lock_guard<std::mutex> guard(Settings().lock);
    return !Settings().server.empty() && Settings().port != 0 ? 1 : 0;
}

QEL_COMMON_EXPORT int32_t qel_is_use_proxy(void) { return qel_is_proxy_configed(); }

QEL_COMMON_EXPORT int32_t qel_get_proxy_addr(tagRAVOVI_S_HOST* out) {
    if (out == nullptr) {
        return -1;
    }
    *out = tagRAVOVI_S_HOST{};
    try {
        std::string server;
        {
            std::lock_guard<std::mutex> guard(Settings().lock);
            server = Settings().server;
        }
        tagRAVOVI_S_HOST found{};
        if (server.empty() || !Resolve(server, found)) {
            return -1;
        }
        *out = found;
        return 0;
    } catch (...) {
        return -1;
    }
}

QEL_COMMON_EXPORT uint16_t qel_get_proxy_port(void) {
    std::lock_guard<std::mutex> guard(Settings().lock);
    return Settings().port;
}

QEL_COMMON_EXPORT const char* qel_get_proxy_domain(void) {
    try {
        std::lock_guard<std::mutex> guard(Settings().lock);
        return ThreadCopy(Settings().server);
    } catch (...) {
        return nullptr;
    }
}

QEL_COMMON_EXPORT const char* qel_get_proxy_name(void) {
    try {
        std::lock_guard<std::mutex> guard(Settings().lock);
        return ThreadCopy(Settings().user);
    } catch (...) {
        return nullptr;
    }
}

QEL_COMMON_EXPORT int32_t qel_get_proxy_pwd(char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0) {
        return -1;
    }
    std::lock_guard<std::mutex> guard(Settings().lock);
    const std::string& pwd = Settings().password;
    if (pwd.size() >= size) {
        buffer[0] = '\0';
        return -1;
    }
    std::memcpy(buffer, pwd.c_str(), pwd.size() + 1);
    return 0;
}

QEL_COMMON_EXPORT int32_t qel_set_local_addr_str(const char* text) {
    const tagRAVOVI_S_HOST host = get_addr_ip(text);
    unsigned char scratch[16];
    if (text == nullptr || (::inet_pton(AF_INET, text, scratch) != 1 && ::inet_pton(AF_INET6, text, scratch) != 1)) {
        return -1;
    }
    std::lock_guard<std::mutex> guard(Settings().lock);
    Settings().local = host;
    return 0;
}

QEL_COMMON_EXPORT int32_t qel_get_local_addr(tagRAVOVI_S_HOST* out) {
    if (out == nullptr) {
        return -1;
    }
    std::lock_guard<std::mutex> guard(Settings().lock);
    *out = Settings().local;
    return 0;
}

QEL_COMMON_EXPORT int32_t qel_is_public_ipv4(uint32_t address, const char* text) {
    unsigned char a[4];
    if (address != 0) {
        std::memcpy(a, &address, 4);
    } else if (text == nullptr || ::inet_pton(AF_INET, text, a) != 1) {
        return 0;
    }
    return PublicV4(a) ? 1 : 0;
}

QEL_COMMON_EXPORT int32_t qel_is_public_ip(const char* text) {
    unsigned char a[16];
    if (text == nullptr) {
        return 0;
    }
    if (::inet_pton(AF_INET, text, a) == 1) {
        return PublicV4(a) ? 1 : 0;
    }
    if (::inet_pton(AF_INET6, text, a) == 1) {
        // Global unicast, leaving out the documentation range.
        const bool global = (a[0] & 0xE0) == 0x20;
        const bool documentation = a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x0d && a[3] == 0xb8;
        return global && !documentation ? 1 : 0;
    }
    return 0;
}

QEL_COMMON_EXPORT int32_t qel_http_tunnel_init(void) { return 0; }

QEL_COMMON_EXPORT int32_t qel_http_tunnel_uninit(void) { return 0; }

QEL_COMMON_EXPORT int32_t qel_http_proxy_connect_ex(int32_t /*reserved*/, int32_t fd, const char* target,
                                                    uint16_t port) {
    try {
        return Tunnel(fd, target, port);
    } catch (...) {
        return QEL_PROXY_IO_FAILED;
    }
}

QEL_COMMON_EXPORT int32_t qel_http_proxy_connect_asyn(int32_t fd, const char* target, uint16_t port,
                                                      QelProxyConnectDone done) {
    if (done == nullptr || !SafeTarget(target)) {
        return QEL_PROXY_BAD_ARG;
    }
    try {
        std::string copy(target);
        TheWorkers().Start([fd, copy, port, done] {
            int32_t result = QEL_PROXY_IO_FAILED;
            try {
                result = Tunnel(fd, copy.c_str(), port);
            } catch (...) {
            }
            done(fd, result);
        });
        return 0;
    } catch (...) {
        return QEL_PROXY_IO_FAILED;
    }
}

QEL_COMMON_EXPORT int32_t qel_tcp_over_http_proxy(int32_t fd, const char* server, uint16_t port, const char* /*domain*/,
                                                  int32_t* isDomain) {
    if (fd < 0 || !SafeTarget(server)) {
        return QEL_PROXY_BAD_ARG;
    }
    unsigned char scratch[16];
    if (isDomain != nullptr) {
        *isDomain = ::inet_pton(AF_INET, server, scratch) == 1 || ::inet_pton(AF_INET6, server, scratch) == 1 ? 0 : 1;
    }
    try {
        tagRAVOVI_S_HOST proxy{};
        uint16_t proxyPort = 0;
        {
            std::lock_guard<std::mutex> guard(Settings().lock);
            proxyPort = Settings().port;
        }
        if (qel_is_proxy_configed() == 0) {
            return QEL_PROXY_NOT_CONFIGURED;
        }
        if (qel_get_proxy_addr(&proxy) != 0) {
            return QEL_PROXY_IO_FAILED;
        }
        struct sockaddr_storage addr {};
        socklen_t length = 0;
        if (proxy.ulType == 0) {
            auto* v4 = reinterpret_cast<struct sockaddr_in*>(&addr);
            v4->sin_family = AF_INET;
            v4->sin_port = htons(proxyPort);
            std::memcpy(&v4->sin_addr, proxy.addr, 4);
            length = sizeof(*v4);
        } else {
            auto* v6 = reinterpret_cast<struct sockaddr_in6*>(&addr);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(proxyPort);
            std::memcpy(&v6->sin6_addr, proxy.addr, 16);
            length = sizeof(*v6);
        }
        if (::connect(fd, reinterpret_cast<struct sockaddr*>(&addr), length) != 0) {
            if (errno != EINPROGRESS && errno != EINTR) {
                return QEL_PROXY_IO_FAILED;
            }
            int error = 0;
            socklen_t size = sizeof(error);
            if (!WaitFor(fd, POLLOUT) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
                return QEL_PROXY_IO_FAILED;
            }
        }
        return Tunnel(fd, server, port);
    } catch (...) {
        return QEL_PROXY_IO_FAILED;
    }
}
