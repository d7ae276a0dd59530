// Clocks and machine facts.

#include <dirent.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "dura_os_adapter.h"

namespace {

std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

void CopyText(char* target, size_t size, const std::string& text) {
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}

// A "Key: value" line of a /proc status file; false when absent.
bool ReadField(const std::string& path, const std::string& key, uint64_t& value) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':') {
            std::istringstream rest(line.substr(key.size() + 1));
            return static_cast<bool>(rest >> value);
        }
    }
    return false;
}

struct CpuSample {
    uint64_t busy = 0;
    uint64_t total = 0;
};

bool ReadCpu(CpuSample& sample) {
    std::ifstream in("/proc/stat");
    std::string label;
    if (!(in >> label) || label != "cpu") {
        return false;
    }
    uint64_t v[8] = {};
    for (uint64_t& x : v) {
        if (!(in >> x)) {
            return false;
        }
    }
    const uint64_t idle = v[3] + v[4];  // idle and waiting for I/O
    sample.total = v[0] + v[1] + v[2] + v[3] + v[4] + v[5] + v[6] + v[7];
    sample.busy = sample.total - idle;
    return true;
}

std::mutex g_cpuLock;
CpuSample g_lastCpu;

}  // namespace

DURA_EXPORT uint32_t DURA_GetSystemCpuUsage(void) {
    try {
        CpuSample now;
        if (!ReadCpu(now)) {
            return 0;
        }
        std::lock_guard<std::mutex> guard(g_cpuLock);
        const uint64_t total = now.total - g_lastCpu.total;
        const uint64_t busy = now.busy - g_lastCpu.busy;
        g_lastCpu = now;
        return total == 0 ? 0 : static_cast<uint32_t>(busy * 100 / total);
    } catch (...) {
        return 0;
    }
}

DURA_EXPORT int32_t DURA_InitGetCurrentCpuSpeed(void) { return 0; }

DURA_EXPORT int32_t DURA_UnInitGetCurrentCpuSpeed(void) { return 0; }

DURA_EXPORT int32_t DURA_GetCurrentCpuSpeed(float* ghz) {
    if (ghz == nullptr) {
        return -1;
    }
    try {
        const std::string khz = ReadLine("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq");
        if (!khz.empty()) {
            *ghz = static_cast<float>(std::stod(khz) / 1e6);
            return 0;
        }
        std::ifstream in("/proc/cpuinfo");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("cpu MHz", 0) == 0 && line.find(':') != std::string::npos) {
                *ghz = static_cast<float>(std::stod(line.substr(line.find(':') + 1)) / 1000.0);
                return 0;
            }
        }
    } catch (...) {
    }
    return -1;
}

DURA_EXPORT int32_t DURA_MemoryInfo(DURA_MEMORY_INFO* info) {
    if (info == nullptr) {
        return -1;
    }
    try {
        uint64_t totalKb = 0;
        uint64_t availKb = 0;
        uint64_t anonKb = 0;
        uint64_t dataKb = 0;
        if (!ReadField("/proc/meminfo", "MemTotal", totalKb) || !ReadField("/proc/meminfo", "MemAvailable", availKb)) {
            return -1;
        }
        ReadField("/proc/self/status", "RssAnon", anonKb);
        ReadField("/proc/self/status", "VmData", dataKb);
        std::memset(info, 0, sizeof(*info));
        info->ullTotalPhys = totalKb * 1024;
        info->ullAvailPhys = availKb * 1024;
        info->ullPrivateWS = anonKb * 1024;
        info->ullPrivateUsage = dataKb * 1024;
        info->uiMemoryUsageRatio = totalKb == 0 ? 0 : static_cast<uint32_t>((totalKb - availKb) * 100 / totalKb);
        return 0;
    } catch (...) {
        return -1;
    }
}

DURA_EXPORT uint32_t DURA_GetThreadCount(void) {
    try {
        uint64_t threads = 0;
        return ReadField("/proc/self/status", "Threads", threads) ? static_cast<uint32_t>(threads) : 0;
    } catch (...) {
        return 0;
    }
}

DURA_EXPORT uint32_t DURA_GetCurrProcessHandleCount(void) {
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) {
        return 0;
    }
    uint32_t count = 0;
    while (struct dirent* e = ::readdir(dir)) {  // NOLINT(concurrency-mt-unsafe): a private stream
        if (e->d_name[0] != '.') {
            ++count;
        }
    }
    ::closedir(dir);
    return count > 0 ? count - 1 : 0;  // not the listing's own descriptor
}

DURA_EXPORT int32_t DURA_GetTimeOfDay(DURA_TIMEVAL* tv, void* /*timeZone*/) {
    if (tv == nullptr) {
        return -1;
    }
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return -1;
    }
    tv->tv_sec = now.tv_sec;
    tv->tv_usec = now.tv_nsec / 1000;
    return 0;
}

DURA_EXPORT int32_t DURA_LocalTime_S(const time_t* seconds, struct tm* result) {
    if (seconds == nullptr || result == nullptr) {
        return EINVAL;
    }
    if (::localtime_r(seconds, result) == nullptr) {
        std::memset(result, 0, sizeof(*result));
        return EINVAL;
    }
    return 0;
}

DURA_EXPORT uint64_t DURA_GetSysRunTimeEx(void) {
    struct timespec now {};
    // Counts on across suspend, as the tick count since start-up does.
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

DURA_EXPORT uint32_t DURA_GetWindowsOsBuildNum(void) { return 0; }

DURA_EXPORT int32_t DURA_GetWindowsGPUInfo(GpuInfo* info) {
    if (info == nullptr) {
        return -1;
    }
    std::memset(info, 0, sizeof(*info));
    try {
        // The first DRM card with a PCI device: vendor and device ids name it, the kernel
        // driver and its module version stand in for the driver version.
        DIR* dir = ::opendir("/sys/class/drm");
        if (dir == nullptr) {
            return -1;
        }
        std::string best;
        while (struct dirent* e = ::readdir(dir)) {  // NOLINT(concurrency-mt-unsafe): a private stream
            const std::string name = e->d_name;
            if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos && (best.empty() || name < best)) {
                best = name;
            }
        }
        ::closedir(dir);
        if (best.empty()) {
            return -1;
        }
        const std::string device = "/sys/class/drm/" + best + "/device";
        const std::string vendor = ReadLine(device + "/vendor");
        const std::string id = ReadLine(device + "/device");
        char link[512] = {};
        std::string driver;
        const ssize_t n = ::readlink((device + "/driver").c_str(), link, sizeof(link) - 1);
        if (n > 0) {
            driver = link;
            driver = driver.substr(driver.find_last_of('/') + 1);
        }
        std::string version = driver.empty() ? "" : ReadLine("/sys/module/" + driver + "/version");
        if (version.empty()) {
            version = ReadLine("/proc/sys/kernel/osrelease");
        }
        CopyText(info->gpuName, sizeof(info->gpuName), (driver.empty() ? "display" : driver) + " " + vendor + ":" + id);
        CopyText(info->driverVersion, sizeof(info->driverVersion), version);
        CopyText(info->status, sizeof(info->status), "OK");
    } catch (...) {
        std::memset(info, 0, sizeof(*info));
        return -1;
    }
    return 0;
}

DURA_EXPORT int32_t DURA_Is64BitProgram(void) { return sizeof(void*) == 8 ? 1 : 0; }
