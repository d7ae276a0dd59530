#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <net/if.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "iphlpapi.h"
#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sysinfo.h"

TEST(SysInfo, VersionNumbersComeFromTheKernelRelease) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    unsigned a = 0, b = 0, c = 0;
    ASSERT_GE(std::sscanf(u.release, "%u.%u.%u", &a, &b, &c), 2);
    DWORD major = 0, minor = 0, build = 0;
    RtlGetNtVersionNumbers(&major, &minor, &build);
    EXPECT_EQ(major, a);
    EXPECT_EQ(minor, b);
    EXPECT_EQ(build & 0xFFFF, c);
    EXPECT_EQ(build & 0xF0000000u, 0xF0000000u);
}

TEST(SysInfo, NeverWow64) {
    BOOL wow = TRUE;
    EXPECT_TRUE(IsWow64Process(GetCurrentProcess(), &wow));
    EXPECT_FALSE(wow);
    EXPECT_FALSE(IsWow64Process(reinterpret_cast<HANDLE>(0x4444), &wow));
}

TEST(SysInfo, ProcessorsAndMemory) {
    SYSTEM_INFO si{};
    GetSystemInfo(&si);
    EXPECT_EQ(si.dwNumberOfProcessors, static_cast<DWORD>(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_EQ(si.dwPageSize, static_cast<DWORD>(sysconf(_SC_PAGESIZE)));
    MEMORYSTATUSEX ms{};
    EXPECT_FALSE(GlobalMemoryStatusEx(&ms)) << "dwLength must be set";
    ms.dwLength = sizeof ms;
    ASSERT_TRUE(GlobalMemoryStatusEx(&ms));
    const unsigned long long physical =
        static_cast<unsigned long long>(sysconf(_SC_PHYS_PAGES)) * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    EXPECT_NEAR(static_cast<double>(ms.ullTotalPhys), static_cast<double>(physical), physical * 0.01);
    EXPECT_LE(ms.ullAvailPhys, ms.ullTotalPhys);
    EXPECT_LE(ms.dwMemoryLoad, 100u);
    EXPECT_GE(ms.ullTotalPageFile, ms.ullTotalPhys);
}

namespace {

// The addresses `ip -o addr` lists: the judge for our adapter walk.
std::set<std::string> AddressesFromIpTool() {
    std::set<std::string> out;
    FILE* p = popen("ip -o addr show 2>/dev/null", "r");
    if (!p) return out;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
        char name[64], family[16], address[128];
        if (std::sscanf(line, "%*d: %63s %15s %127s", name, family, address) == 3) {
            std::string a(address);
            out.insert(a.substr(0, a.find('/')));
        }
    }
    pclose(p);
    return out;
}

std::vector<unsigned char> Query(ULONG family, ULONG& rc) {
    ULONG size = 0;
    rc = GetAdaptersAddresses(family, 0, nullptr, nullptr, &size);
    if (rc != ERROR_BUFFER_OVERFLOW) return {};
    EXPECT_GT(size, 0u);
    std::vector<unsigned char> buf(size);
    rc = GetAdaptersAddresses(family, 0, nullptr, reinterpret_cast<PIP_ADAPTER_ADDRESSES>(buf.data()), &size);
    return buf;
}

}  // namespace

TEST(Adapters, UnicastAddressesMatchTheSystemTool) {
    const std::set<std::string> expected = AddressesFromIpTool();
    if (expected.empty()) GTEST_SKIP() << "ip tool unavailable";
    ULONG rc = 0;
    auto buf = Query(AF_UNSPEC, rc);
    ASSERT_EQ(rc, static_cast<ULONG>(ERROR_SUCCESS));
    std::set<std::string> seen;
    bool loopbackSeen = false;
    for (auto* a = reinterpret_cast<PIP_ADAPTER_ADDRESSES>(buf.data()); a; a = a->Next) {
        ASSERT_NE(a->AdapterName, nullptr);
        if (a->IfType == IF_TYPE_SOFTWARE_LOOPBACK) {
            loopbackSeen = true;
            EXPECT_STREQ(a->AdapterName, "lo");
            EXPECT_EQ(a->OperStatus, IfOperStatusUp);
        }
        for (auto* u = a->FirstUnicastAddress; u; u = u->Next) {
            char text[INET6_ADDRSTRLEN] = {};
            const sockaddr* sa = u->Address.lpSockaddr;
            const void* raw = sa->sa_family == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(sa)->sin_addr)
                                  : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr);
            ASSERT_NE(inet_ntop(sa->sa_family, raw, text, sizeof text), nullptr);
            seen.insert(text);
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(loopbackSeen);
}

TEST(Adapters, FamilyFilterAndBufferProtocol) {
    ULONG rc = 0;
    auto buf = Query(AF_INET, rc);
    ASSERT_EQ(rc, static_cast<ULONG>(ERROR_SUCCESS));
    for (auto* a = reinterpret_cast<PIP_ADAPTER_ADDRESSES>(buf.data()); a; a = a->Next) {
        ASSERT_NE(a->FirstUnicastAddress, nullptr) << "adapters without an IPv4 address are left out";
        for (auto* u = a->FirstUnicastAddress; u; u = u->Next) EXPECT_EQ(u->Address.lpSockaddr->sa_family, AF_INET);
    }
    auto v6 = Query(WIN32_AF_INET6_WINDOWS, rc);
    if (rc == ERROR_SUCCESS) {
        for (auto* a = reinterpret_cast<PIP_ADAPTER_ADDRESSES>(v6.data()); a; a = a->Next)
            for (auto* u = a->FirstUnicastAddress; u; u = u->Next) EXPECT_EQ(u->Address.lpSockaddr->sa_family, AF_INET6);
    } else {
        EXPECT_EQ(rc, static_cast<ULONG>(ERROR_NO_DATA));
    }
    ULONG size = 0;
    ASSERT_EQ(GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, nullptr, &size), static_cast<ULONG>(ERROR_BUFFER_OVERFLOW));
    std::vector<unsigned char> small(size / 2);
    ULONG smallSize = static_cast<ULONG>(small.size());
    EXPECT_EQ(GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, reinterpret_cast<PIP_ADAPTER_ADDRESSES>(small.data()), &smallSize),
              static_cast<ULONG>(ERROR_BUFFER_OVERFLOW));
    EXPECT_EQ(smallSize, size);
    EXPECT_EQ(GetAdaptersAddresses(99, 0, nullptr, nullptr, &size), static_cast<ULONG>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, nullptr, nullptr), static_cast<ULONG>(ERROR_INVALID_PARAMETER));
}

namespace {
unsigned long long Ticks(const FILETIME& ft) {
    return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
}  // namespace

TEST(SysInfo, SystemTimesCountKernelIncludingIdleAndOnlyGrow) {
    FILETIME idle1{}, kernel1{}, user1{}, idle2{}, kernel2{}, user2{};
    ASSERT_TRUE(GetSystemTimes(&idle1, &kernel1, &user1));
    EXPECT_GE(Ticks(kernel1), Ticks(idle1));
    volatile unsigned long spin = 0;
    for (unsigned long i = 0; i < 20000000; ++i) spin = spin + i;
    ASSERT_TRUE(GetSystemTimes(&idle2, &kernel2, &user2));
    EXPECT_GE(Ticks(idle2), Ticks(idle1));
    EXPECT_GE(Ticks(kernel2), Ticks(kernel1));
    EXPECT_GE(Ticks(user2), Ticks(user1));
    EXPECT_GT(Ticks(kernel2) + Ticks(user2), Ticks(kernel1) + Ticks(user1));
}

TEST(SysInfo, LogicalProcessorsAgreeWithNproc) {
    DWORD length = 0;
    EXPECT_FALSE(GetLogicalProcessorInformation(nullptr, &length));
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_EQ(length % sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION), 0u);
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> info(length / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    ASSERT_TRUE(GetLogicalProcessorInformation(info.data(), &length));
    ULONG_PTR cores = 0;
    int packages = 0, nodes = 0;
    for (const auto& e : info) {
        if (e.Relationship == RelationProcessorCore) {
            EXPECT_EQ(cores & e.ProcessorMask, 0u) << "a logical processor belongs to one core";
            cores |= e.ProcessorMask;
        }
        packages += e.Relationship == RelationProcessorPackage;
        nodes += e.Relationship == RelationNumaNode;
    }
    FILE* p = popen("nproc", "r");
    ASSERT_NE(p, nullptr);
    int expected = 0;
    ASSERT_EQ(std::fscanf(p, "%d", &expected), 1);
    pclose(p);
    EXPECT_EQ(__builtin_popcountll(cores), std::min(expected, 64));
    EXPECT_GE(packages, 1);
    EXPECT_EQ(nodes, 1);
}

TEST(SysInfo, VersionExMatchesTheVersionNumbers) {
    OSVERSIONINFOW v{};
    EXPECT_FALSE(GetVersionExW(&v)) << "the size field must be set";
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExW(&v));
    DWORD major = 0, minor = 0, build = 0;
    RtlGetNtVersionNumbers(&major, &minor, &build);
    EXPECT_EQ(v.dwMajorVersion, major);
    EXPECT_EQ(v.dwMinorVersion, minor);
    EXPECT_EQ(v.dwBuildNumber, build & 0xFFFF);
    EXPECT_EQ(v.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
}

TEST(SysInfo, UserNameFollowsTheSizeProtocol) {
    DWORD size = 0;
    EXPECT_FALSE(GetUserNameA(nullptr, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_GT(size, 1u);
    std::vector<char> name(size);
    ASSERT_TRUE(GetUserNameA(name.data(), &size));
    FILE* p = popen("id -un", "r");
    ASSERT_NE(p, nullptr);
    char expected[256] = {};
    ASSERT_NE(std::fgets(expected, sizeof expected, p), nullptr);
    pclose(p);
    std::string want(expected);
    want.erase(want.find_last_not_of("\n") + 1);
    EXPECT_EQ(std::string(name.data()), want);
    EXPECT_EQ(size, want.size() + 1);
    wchar_t wide[256];
    DWORD wsize = 256;
    ASSERT_TRUE(GetUserNameW(wide, &wsize));
    EXPECT_EQ(wsize, want.size() + 1);
}

namespace {
std::string RunTool(const char* command) {
    std::string out;
    FILE* p = popen(command, "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}
}  // namespace

TEST(Adapters, Ipv4AdapterListMatchesTheSystemTool) {
    // "2: eth0    inet 192.0.2.2/24 ..." for every IPv4 address but loopback.
    std::set<std::string> expected;
    std::istringstream lines(RunTool("ip -o -4 addr show 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        char name[64], address[64];
        if (std::sscanf(line.c_str(), "%*d: %63s inet %63s", name, address) == 2 && std::string(name) != "lo") {
            std::string a(address);
            expected.insert(std::string(name) + " " + a.substr(0, a.find('/')));
        }
    }
    if (expected.empty()) GTEST_SKIP() << "no IPv4 adapter besides loopback";
    ULONG size = sizeof(IP_ADAPTER_INFO);
    std::vector<unsigned char> buf(size);
    ULONG rc = GetAdaptersInfo(reinterpret_cast<PIP_ADAPTER_INFO>(buf.data()), &size);
    if (rc == ERROR_BUFFER_OVERFLOW) {
        buf.resize(size);
        rc = GetAdaptersInfo(reinterpret_cast<PIP_ADAPTER_INFO>(buf.data()), &size);
    }
    ASSERT_EQ(rc, static_cast<ULONG>(ERROR_SUCCESS));
    std::set<std::string> seen;
    for (auto* a = reinterpret_cast<PIP_ADAPTER_INFO>(buf.data()); a; a = a->Next) {
        EXPECT_NE(a->Type, static_cast<UINT>(MIB_IF_TYPE_LOOPBACK));
        for (auto* ip = &a->IpAddressList; ip; ip = ip->Next) {
            if (std::string(ip->IpAddress.String) != "0.0.0.0") seen.insert(std::string(a->AdapterName) + " " + ip->IpAddress.String);
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST(Adapters, BestRouteMatchesTheKernelsChoice) {
    // "10.0.0.0 via 192.0.2.1 dev eth0 src ..." or "10.0.0.0 dev eth0 src ...".
    const std::string route = RunTool("ip -4 route get 10.0.0.0 2>/dev/null");
    if (route.empty()) GTEST_SKIP() << "no route to 10.0.0.0";
    std::istringstream words(route);
    std::string word, dev, via;
    while (words >> word) {
        if (word == "dev") words >> dev;
        if (word == "via") words >> via;
    }
    MIB_IPFORWARDROW row{};
    ASSERT_EQ(GetBestRoute(inet_addr("10.0.0.0"), 0, &row), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(row.dwForwardIfIndex, if_nametoindex(dev.c_str()));
    if (!via.empty()) {
        EXPECT_EQ(row.dwForwardNextHop, inet_addr(via.c_str()));
        EXPECT_EQ(row.dwForwardType, 4u);
    }
    EXPECT_EQ(GetBestRoute(inet_addr("10.0.0.0"), 0, nullptr), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

namespace {

struct PowerCase {
    const char* name;
    std::vector<std::vector<std::pair<const char*, const char*>>> supplies;
    BYTE acLine;
    BYTE batteryFlag;
    BYTE percent;
};

class PowerStatus : public ::testing::TestWithParam<PowerCase> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/power_supply_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        win32::SetPowerSupplyRoot("");
        std::filesystem::remove_all(m_root);
    }
    std::filesystem::path m_root;
};

TEST_P(PowerStatus, SuppliesGiveTheWindowsFields) {
    const PowerCase& c = GetParam();
    int n = 0;
    for (const auto& supply : c.supplies) {
        const auto dir = m_root / ("supply" + std::to_string(n++));
        std::filesystem::create_directories(dir);
        for (const auto& [file, value] : supply) {
            std::ofstream(dir / file) << value << "\n";
        }
    }
    win32::SetPowerSupplyRoot(m_root.string());
    SYSTEM_POWER_STATUS status{};
    ASSERT_TRUE(GetSystemPowerStatus(&status));
    EXPECT_EQ(status.ACLineStatus, c.acLine);
    EXPECT_EQ(status.BatteryFlag, c.batteryFlag);
    EXPECT_EQ(status.BatteryLifePercent, c.percent);
    EXPECT_EQ(status.BatteryLifeTime, static_cast<DWORD>(-1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerStatus,
    ::testing::Values(
        PowerCase{"DesktopWithoutSupplies", {}, 1, 128, 255},
        PowerCase{"OnMainsCharging", {{{"type", "Mains"}, {"online", "1"}}, {{"type", "Battery"}, {"capacity", "50"}, {"status", "Charging"}}}, 1, 8, 50},
        PowerCase{"OnBatteryHigh", {{{"type", "Mains"}, {"online", "0"}}, {{"type", "Battery"}, {"capacity", "90"}, {"status", "Discharging"}}}, 0, 1, 90},
        PowerCase{"CriticalBattery", {{{"type", "Battery"}, {"capacity", "3"}}}, 255, 6, 3},
        PowerCase{"GarbledCapacityIgnored", {{{"type", "Mains"}, {"online", "1"}}, {{"type", "Battery"}, {"capacity", "lots"}}}, 1, 128, 255},
        PowerCase{"AbsentBatteryIgnored", {{{"type", "Battery"}, {"present", "0"}, {"capacity", "40"}}}, 1, 128, 255}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

TEST(PowerStatusArgs, NullRecordIsRefused) {
    SetLastError(0);
    EXPECT_FALSE(GetSystemPowerStatus(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
