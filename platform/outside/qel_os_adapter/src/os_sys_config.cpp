// Clocks and machine facts.

#include <dirent.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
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

}  // namespace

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

DURA_EXPORT uint32_t DURA_GetWindowsOsBuildNum(void) {
    return 0;
}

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
        while (struct dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos &&
                (best.empty() || name < best)) {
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

DURA_EXPORT int32_t DURA_Is64BitProgram(void) {
    return sizeof(void*) == 8 ? 1 : 0;
}
