#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <cstdlib>
#include <sstream>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kernel.h"
#include "paths_common.h"
#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sysinfo.h"

void RtlGetNtVersionNumbers(LPDWORD major, LPDWORD minor, LPDWORD build) {
    DWORD parts[3] = {0, 0, 0};
    utsname u{};
    if (uname(&u) == 0) {
        const char* p = u.release;
        for (int i = 0; i < 3 && *p >= '0' && *p <= '9'; ++i) {
            char* end = nullptr;
            parts[i] = static_cast<DWORD>(std::strtoul(p, &end, 10));
            p = end;
            if (*p != '.') break;
            ++p;
        }
    }
    if (major) *major = parts[0];
    if (minor) *minor = parts[1];
    if (build) *build = 0xF0000000u | (parts[2] & 0xFFFFu);
}

BOOL IsWow64Process(HANDLE hProcess, PBOOL Wow64Process) {
    if (!Wow64Process || (hProcess != GetCurrentProcess() && GetProcessId(hProcess) == 0)) {
        SetLastError(Wow64Process ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *Wow64Process = FALSE;
    return TRUE;
}

void GetSystemInfo(LPSYSTEM_INFO info) {
    if (!info) return;
    std::memset(info, 0, sizeof *info);
#if defined(__x86_64__)
    info->u.s.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    info->dwProcessorType = 8664;
#elif defined(__aarch64__)
    info->u.s.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
#else
    info->u.s.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
#endif
    info->dwPageSize = static_cast<DWORD>(sysconf(_SC_PAGESIZE));
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(0x10000);
    info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(0x7FFFFFFEFFFFull);
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    info->dwNumberOfProcessors = online > 0 ? static_cast<DWORD>(online) : 1;
    info->dwActiveProcessorMask =
        info->dwNumberOfProcessors >= 64 ? ~DWORD_PTR{0} : (DWORD_PTR{1} << info->dwNumberOfProcessors) - 1;
    info->dwAllocationGranularity = 65536;
}

void GetNativeSystemInfo(LPSYSTEM_INFO lpSystemInfo) { GetSystemInfo(lpSystemInfo); }

BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX status) {
    if (!status || status->dwLength != sizeof(MEMORYSTATUSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::ifstream in("/proc/meminfo");
    std::string key;
    unsigned long long kb = 0;
    unsigned long long total = 0, available = 0, swapTotal = 0, swapFree = 0;
    bool haveAvailable = false;
    std::string unit;
    while (in >> key >> kb) {
        std::getline(in, unit);
        if (key == "MemTotal:") total = kb * 1024;
        else if (key == "MemAvailable:") available = kb * 1024, haveAvailable = true;
        else if (key == "SwapTotal:") swapTotal = kb * 1024;
        else if (key == "SwapFree:") swapFree = kb * 1024;
    }
    if (total == 0 || !haveAvailable) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    status->ullTotalPhys = total;
    status->ullAvailPhys = available;
    status->dwMemoryLoad = static_cast<DWORD>((total - available) * 100 / total);
    status->ullTotalPageFile = total + swapTotal;
    status->ullAvailPageFile = available + swapFree;
    status->ullTotalVirtual = 0x7FFFFFFE0000ull;  // the user half of a 47-bit address space
    status->ullAvailVirtual = status->ullTotalVirtual;
    std::ifstream self("/proc/self/status");
    while (self >> key) {
        if (key == "VmSize:" && self >> kb) {
            status->ullAvailVirtual -= std::min<unsigned long long>(kb * 1024, status->ullTotalVirtual);
            break;
        }
        std::getline(self, unit);
    }
    status->ullAvailExtendedVirtual = 0;
    return TRUE;
}

namespace {

std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// "0-3,8,10-11" as a mask of the first 64 processors.
ULONG_PTR MaskFromList(const std::string& list) {
    ULONG_PTR mask = 0;
    std::istringstream ranges(list);
    std::string range;
    while (std::getline(ranges, range, ',')) {
        unsigned long first = 0, last = 0;
        const int n = std::sscanf(range.c_str(), "%lu-%lu", &first, &last);
        if (n < 1) continue;
        if (n == 1) last = first;
        for (unsigned long c = first; c <= last && c < 64; ++c) mask |= ULONG_PTR{1} << c;
    }
    return mask;
}

DWORD CacheSize(const std::string& text) {
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str(), &end, 10);
    if (end && (*end == 'K' || *end == 'k')) v *= 1024;
    if (end && (*end == 'M' || *end == 'm')) v *= 1024 * 1024;
    return static_cast<DWORD>(v);
}

}  // namespace

BOOL GetSystemTimes(LPFILETIME lpIdleTime, LPFILETIME lpKernelTime, LPFILETIME lpUserTime) {
    std::ifstream in("/proc/stat");
    std::string label;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
    if (!(in >> label >> user >> nice >> system >> idle >> iowait >> irq >> softirq) || label != "cpu") {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    const uint64_t unit = win32::detail::HundredNsPerClockTick();
    const uint64_t idleAll = (idle + iowait) * unit;
    win32::detail::StoreFileTime(lpIdleTime, idleAll);
    win32::detail::StoreFileTime(lpKernelTime, (system + irq + softirq) * unit + idleAll);
    win32::detail::StoreFileTime(lpUserTime, (user + nice) * unit);
    return TRUE;
}

BOOL GetLogicalProcessorInformation(PSYSTEM_LOGICAL_PROCESSOR_INFORMATION Buffer, LPDWORD ReturnedLength) {
    if (!ReturnedLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> out;
    auto add = [&](ULONG_PTR mask, LOGICAL_PROCESSOR_RELATIONSHIP rel) -> SYSTEM_LOGICAL_PROCESSOR_INFORMATION& {
        for (auto& e : out) {
            if (e.Relationship == rel && e.ProcessorMask == mask && rel != RelationCache) return e;
        }
        SYSTEM_LOGICAL_PROCESSOR_INFORMATION e{};
        e.ProcessorMask = mask;
        e.Relationship = rel;
        out.push_back(e);
        return out.back();
    };
    const std::string base = "/sys/devices/system/cpu/";
    const ULONG_PTR online = MaskFromList(ReadLine(base + "online"));
    if (online == 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (!(online & (ULONG_PTR{1} << cpu))) continue;
        const std::string dir = base + "cpu" + std::to_string(cpu) + "/";
        const ULONG_PTR core = MaskFromList(ReadLine(dir + "topology/thread_siblings_list"));
        const ULONG_PTR package = MaskFromList(ReadLine(dir + "topology/core_siblings_list"));
        if (core) add(core, RelationProcessorCore).u.ProcessorCore.Flags = __builtin_popcountll(core) > 1 ? 1 : 0;
        if (package) add(package, RelationProcessorPackage);
        for (int index = 0;; ++index) {
            const std::string c = dir + "cache/index" + std::to_string(index) + "/";
            const std::string level = ReadLine(c + "level");
            if (level.empty()) break;
            const ULONG_PTR shared = MaskFromList(ReadLine(c + "shared_cpu_list"));
            CACHE_DESCRIPTOR d{};
            d.Level = static_cast<BYTE>(std::atoi(level.c_str()));
            d.Associativity = static_cast<BYTE>(std::atoi(ReadLine(c + "ways_of_associativity").c_str()));
            d.LineSize = static_cast<WORD>(std::atoi(ReadLine(c + "coherency_line_size").c_str()));
            d.Size = CacheSize(ReadLine(c + "size"));
            const std::string type = ReadLine(c + "type");
            d.Type = type == "Data" ? CacheData : type == "Instruction" ? CacheInstruction : CacheUnified;
            bool seen = false;
            for (auto& e : out) {
                if (e.Relationship == RelationCache && e.ProcessorMask == shared && e.u.Cache.Level == d.Level &&
                    e.u.Cache.Type == d.Type)
                    seen = true;
            }
            if (!seen) add(shared, RelationCache).u.Cache = d;
        }
    }
    add(online, RelationNumaNode).u.NumaNode.NodeNumber = 0;
    const DWORD needed = static_cast<DWORD>(out.size() * sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    if (!Buffer || *ReturnedLength < needed) {
        *ReturnedLength = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(Buffer, out.data(), needed);
    *ReturnedLength = needed;
    return TRUE;
}

template <class Info>
static BOOL FillVersion(Info* info) {
    if (!info || info->dwOSVersionInfoSize < sizeof(Info)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    DWORD major = 0, minor = 0, build = 0;
    RtlGetNtVersionNumbers(&major, &minor, &build);
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    info->dwBuildNumber = build & 0xFFFF;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->szCSDVersion[0] = 0;
    return TRUE;
}

BOOL GetVersionExW(LPOSVERSIONINFOW lpVersionInformation) { return FillVersion(lpVersionInformation); }

BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation) { return FillVersion(lpVersionInformation); }

template <class Char>
static BOOL UserName(Char* buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<char> scratch(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &pw, scratch.data(), scratch.size(), &found) != 0 || !found || !found->pw_name) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    const std::basic_string<Char> name = win32::detail::AsChars<Char>(found->pw_name);
    const DWORD needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::copy(name.c_str(), name.c_str() + needed, buffer);
    *size = needed;
    return TRUE;
}

BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer) { return UserName(lpBuffer, pcbBuffer); }

BOOL GetUserNameW(LPWSTR lpBuffer, LPDWORD pcbBuffer) { return UserName(lpBuffer, pcbBuffer); }

namespace {

std::mutex g_powerRootMutex;
std::string g_powerRoot;

std::string PowerSupplyRoot() {
    std::lock_guard<std::mutex> lock(g_powerRootMutex);
    return g_powerRoot.empty() ? std::string("/sys/class/power_supply") : g_powerRoot;
}

std::string ReadSupplyValue(const std::filesystem::path& supply, const char* name) {
    std::ifstream in(supply / name);
    std::string value;
    std::getline(in, value);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' ')) value.pop_back();
    return value;
}

}  // namespace

namespace win32 {
void SetPowerSupplyRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(g_powerRootMutex);
    g_powerRoot = root;
}
}  // namespace win32

BOOL GetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    if (!status) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool sawMains = false, mainsOnline = false, charging = false;
    int batteries = 0, capacitySum = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(PowerSupplyRoot(), ec)) {
        const std::string type = ReadSupplyValue(entry.path(), "type");
        if (type == "Mains") {
            sawMains = true;
            mainsOnline = mainsOnline || ReadSupplyValue(entry.path(), "online") == "1";
        } else if (type == "Battery" && ReadSupplyValue(entry.path(), "present") != "0") {
            const std::string capacity = ReadSupplyValue(entry.path(), "capacity");
            if (capacity.empty() || capacity.find_first_not_of("0123456789") != std::string::npos ||
                capacity.size() > 3) {
                continue;
            }
            ++batteries;
            capacitySum += std::min(std::stoi(capacity), 100);
            charging = charging || ReadSupplyValue(entry.path(), "status") == "Charging";
        }
    }
    status->ACLineStatus = sawMains ? (mainsOnline ? 1 : 0) : (batteries == 0 ? 1 : 255);
    if (batteries == 0) {
        status->BatteryFlag = 128;
        status->BatteryLifePercent = 255;
    } else {
        const int percent = capacitySum / batteries;
        status->BatteryLifePercent = static_cast<BYTE>(percent);
        status->BatteryFlag = static_cast<BYTE>((percent > 66 ? 1 : 0) | (percent < 33 ? 2 : 0) |
                                                (percent < 5 ? 4 : 0) | (charging ? 8 : 0));
    }
    status->SystemStatusFlag = 0;
    status->BatteryLifeTime = static_cast<DWORD>(-1);
    status->BatteryFullLifeTime = static_cast<DWORD>(-1);
    return TRUE;
}
