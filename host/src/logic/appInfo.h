#pragma once
// Two process-wide facts about the running host: the local address list and the
// certificate verify mode the agent set.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class AppInfo {
public:
    // Collects the local address list again, stores it and returns a copy.
    static std::string GetLocalIpAddress();
    static void SetVerifyMode(int32_t mode);
    static int32_t GetVerifyMode();

    // The accepted addresses of (family, address text) pairs in order, joined by ";".
    // Family 4 is IPv4 and 6 IPv6; any other family is skipped.
    static std::string JoinAcceptedAddresses(const std::vector<std::pair<int, std::string>>& addresses);
};
