#include "appInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <mutex>

#include "HostLog.h"

namespace {

std::mutex g_addressLock;
std::string g_localAddresses;
std::atomic<int32_t> g_verifyMode{0};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<std::pair<int, std::string>> CollectAddresses() {
    std::vector<std::pair<int, std::string>> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr) continue;
        if (it->ifa_addr->sa_family == AF_INET) {
            char text[22] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text)) != nullptr) out.emplace_back(4, text);
        } else if (it->ifa_addr->sa_family == AF_INET6) {
            char text[65] = {};
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(it->ifa_addr);
            if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text)) != nullptr) out.emplace_back(6, text);
        }
    }
    freeifaddrs(list);
    return out;
}

}  // namespace

std::string AppInfo::JoinAcceptedAddresses(const std::vector<std::pair<int, std::string>>& addresses) {
    std::string joined;
    for (const auto& [family, text] : addresses) {
        bool accepted = false;
        if (family == 4) {
            accepted = text != "0.0.0.0" && !StartsWith(text, "169.254") && !StartsWith(text, "127.0.0");
        } else if (family == 6) {
            accepted = !StartsWith(text, "fe80") && !StartsWith(text, "::1");
        }
        if (!accepted) continue;
        if (!joined.empty()) joined += ";";
        joined += text;
    }
    return joined;
}

std::string AppInfo::GetLocalIpAddress() {
    // The collection runs outside the lock; only the replacement and the copy are guarded.
    std::string fresh;
    try {
        fresh = JoinAcceptedAddresses(CollectAddresses());
    } catch (const std::exception&) {
        HOST_LOG_INFO("AppInfo::GetLocalIpAddress", "GetLocalIpAddress in except : %d", 1);
        std::lock_guard<std::mutex> lock(g_addressLock);
        return g_localAddresses;
    }
    std::lock_guard<std::mutex> lock(g_addressLock);
    g_localAddresses = std::move(fresh);
    return g_localAddresses;
}

void AppInfo::SetVerifyMode(int32_t mode) {
    HOST_LOG_INFO("AppInfo::SetVerifyMode", "m_verifyMode = %d, verifyMode = %d", g_verifyMode.load(), mode);
    g_verifyMode.store(mode);
}

int32_t AppInfo::GetVerifyMode() { return g_verifyMode.load(); }
