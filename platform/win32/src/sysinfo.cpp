#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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
    status->ullAvailExtendedVirtual = 0;
    return TRUE;
}
