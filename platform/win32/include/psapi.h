#pragma once
// Process memory counters, from /proc/<pid>/status.
#include "windef.h"

typedef struct _PROCESS_MEMORY_COUNTERS {
    DWORD cb;
    DWORD PageFaultCount;
    SIZE_T PeakWorkingSetSize;  // VmHWM
    SIZE_T WorkingSetSize;      // VmRSS
    SIZE_T QuotaPeakPagedPoolUsage;
    SIZE_T QuotaPagedPoolUsage;
    SIZE_T QuotaPeakNonPagedPoolUsage;
    SIZE_T QuotaNonPagedPoolUsage;
    SIZE_T PagefileUsage;      // VmData + VmStk: the private memory
    SIZE_T PeakPagefileUsage;  // VmPeak
} PROCESS_MEMORY_COUNTERS, *PPROCESS_MEMORY_COUNTERS;

WIN32_EXPORT BOOL K32GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb);
WIN32_EXPORT BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb);
