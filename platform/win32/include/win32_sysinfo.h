#pragma once
// Facts about this machine: version numbers from the kernel, processors, memory.
#include <string>

#include "windef.h"

#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_ARM64 12
#define PROCESSOR_ARCHITECTURE_AMD64 9
#define PROCESSOR_ARCHITECTURE_UNKNOWN 0xffff

typedef struct _SYSTEM_INFO {
    union {
        DWORD dwOemId;
        struct {
            WORD wProcessorArchitecture;
            WORD wReserved;
        } s;
    } u;
    DWORD dwPageSize;
    LPVOID lpMinimumApplicationAddress;
    LPVOID lpMaximumApplicationAddress;
    DWORD_PTR dwActiveProcessorMask;
    DWORD dwNumberOfProcessors;
    DWORD dwProcessorType;
    DWORD dwAllocationGranularity;
    WORD wProcessorLevel;
    WORD wProcessorRevision;
} SYSTEM_INFO, *LPSYSTEM_INFO;

typedef struct _MEMORYSTATUSEX {
    DWORD dwLength;  // set to sizeof(MEMORYSTATUSEX) by the caller
    DWORD dwMemoryLoad;
    DWORDLONG ullTotalPhys;
    DWORDLONG ullAvailPhys;
    DWORDLONG ullTotalPageFile;
    DWORDLONG ullAvailPageFile;
    DWORDLONG ullTotalVirtual;
    DWORDLONG ullAvailVirtual;
    DWORDLONG ullAvailExtendedVirtual;
} MEMORYSTATUSEX, *LPMEMORYSTATUSEX;

// Major, minor and build from the kernel release ("6.1.0-18": 6, 1, 0); the build
// carries 0xF0000000 in its high bits as on Windows, so callers mask it to 16 bits.
WIN32_EXPORT void RtlGetNtVersionNumbers(LPDWORD major, LPDWORD minor, LPDWORD build);
// Never WOW64: programs run natively here.
WIN32_EXPORT BOOL IsWow64Process(HANDLE hProcess, PBOOL Wow64Process);
WIN32_EXPORT void GetSystemInfo(LPSYSTEM_INFO lpSystemInfo);
WIN32_EXPORT void GetNativeSystemInfo(LPSYSTEM_INFO lpSystemInfo);
// From /proc/meminfo: the page file is memory plus swap.
WIN32_EXPORT BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX lpBuffer);

typedef enum _LOGICAL_PROCESSOR_RELATIONSHIP {
    RelationProcessorCore = 0,
    RelationNumaNode = 1,
    RelationCache = 2,
    RelationProcessorPackage = 3,
} LOGICAL_PROCESSOR_RELATIONSHIP;

typedef enum _PROCESSOR_CACHE_TYPE { CacheUnified, CacheInstruction, CacheData, CacheTrace } PROCESSOR_CACHE_TYPE;

typedef struct _CACHE_DESCRIPTOR {
    BYTE Level;
    BYTE Associativity;
    WORD LineSize;
    DWORD Size;
    PROCESSOR_CACHE_TYPE Type;
} CACHE_DESCRIPTOR, *PCACHE_DESCRIPTOR;

typedef struct _SYSTEM_LOGICAL_PROCESSOR_INFORMATION {
    ULONG_PTR ProcessorMask;
    LOGICAL_PROCESSOR_RELATIONSHIP Relationship;
    union {
        struct {
            BYTE Flags;  // 1 when the core runs more than one logical processor
        } ProcessorCore;
        struct {
            DWORD NodeNumber;
        } NumaNode;
        CACHE_DESCRIPTOR Cache;
        ULONGLONG Reserved[2];
    } u;
} SYSTEM_LOGICAL_PROCESSOR_INFORMATION, *PSYSTEM_LOGICAL_PROCESSOR_INFORMATION;

typedef struct _OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
} OSVERSIONINFOW, *LPOSVERSIONINFOW;

typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *LPOSVERSIONINFOA;

#define VER_PLATFORM_WIN32_NT 2

// Idle, kernel and user time of all processors from /proc/stat, in 100 ns units. As on
// Windows the kernel time includes the idle time.
WIN32_EXPORT BOOL GetSystemTimes(LPFILETIME lpIdleTime, LPFILETIME lpKernelTime, LPFILETIME lpUserTime);
// Cores, packages, caches and the NUMA node of the first 64 logical processors, from
// /sys/devices/system/cpu. A short buffer fails with ERROR_INSUFFICIENT_BUFFER and the
// needed length.
WIN32_EXPORT BOOL GetLogicalProcessorInformation(PSYSTEM_LOGICAL_PROCESSOR_INFORMATION Buffer, LPDWORD ReturnedLength);
// The numbers RtlGetNtVersionNumbers reports (build without its high bits).
WIN32_EXPORT BOOL GetVersionExW(LPOSVERSIONINFOW lpVersionInformation);
WIN32_EXPORT BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation);

// The login name of the user running the process. *pcbBuffer counts characters with the
// terminator, in and out; a short buffer fails with ERROR_INSUFFICIENT_BUFFER.
WIN32_EXPORT BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer);
WIN32_EXPORT BOOL GetUserNameW(LPWSTR lpBuffer, LPDWORD pcbBuffer);

typedef struct _SYSTEM_POWER_STATUS {
    BYTE ACLineStatus;         // 0 offline, 1 online, 255 unknown
    BYTE BatteryFlag;          // 1 high, 2 low, 4 critical, 8 charging, 128 no battery, 255 unknown
    BYTE BatteryLifePercent;   // 0..100, 255 unknown
    BYTE SystemStatusFlag;     // 1 battery saver on
    DWORD BatteryLifeTime;     // seconds left, (DWORD)-1 unknown
    DWORD BatteryFullLifeTime; // seconds on a full charge, (DWORD)-1 unknown
} SYSTEM_POWER_STATUS, *LPSYSTEM_POWER_STATUS;

// The power supplies of /sys/class/power_supply: mains for the AC line, batteries for the
// charge (their capacity and status; several batteries are averaged).
WIN32_EXPORT BOOL GetSystemPowerStatus(LPSYSTEM_POWER_STATUS lpSystemPowerStatus);

namespace win32 {
// Where GetSystemPowerStatus reads the power supplies; empty restores /sys/class/power_supply.
WIN32_EXPORT void SetPowerSupplyRoot(const std::string& root);
}  // namespace win32
