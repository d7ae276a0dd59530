#pragma once
// Facts about this machine: version numbers from the kernel, processors, memory.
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
