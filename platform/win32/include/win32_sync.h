#pragma once
// Kernel objects (threads, events, mutexes, semaphores, file mappings), waits on them,
// and the in-process locks. Handles are entries of a table, never raw pointers.
#include "windef.h"

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED_0 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64
#define STILL_ACTIVE 259u
#define CREATE_SUSPENDED 0x00000004u

#define PAGE_READONLY 0x02u
#define PAGE_READWRITE 0x04u
#define FILE_MAP_WRITE 0x0002u
#define FILE_MAP_READ 0x0004u
#define FILE_MAP_ALL_ACCESS 0x000F001Fu
#define SYNCHRONIZE 0x00100000u
#define MUTEX_ALL_ACCESS 0x001F0001u
#define EVENT_ALL_ACCESS 0x001F0003u

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);

WIN32_EXPORT BOOL CloseHandle(HANDLE hObject);
WIN32_EXPORT DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
WIN32_EXPORT DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                          DWORD dwMilliseconds);

// Threads.
WIN32_EXPORT HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                                 LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                                 DWORD dwCreationFlags, LPDWORD lpThreadId);
WIN32_EXPORT uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(WINAPI* start_address)(void*),
                                      void* arglist, unsigned initflag, unsigned* thrdaddr);
WIN32_EXPORT DWORD ResumeThread(HANDLE hThread);
WIN32_EXPORT BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
WIN32_EXPORT DWORD GetThreadId(HANDLE Thread);
// Threads are never killed by force: always refuses with ERROR_ACCESS_DENIED.
WIN32_EXPORT BOOL TerminateThread(HANDLE hThread, DWORD dwExitCode);
WIN32_EXPORT HANDLE GetCurrentThread(void);
#define THREAD_PRIORITY_IDLE (-15)
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define THREAD_PRIORITY_ERROR_RETURN 0x7fffffff
// The priority is remembered and applied as the thread's nice value where the system
// allows it (raising needs a privilege; without it the request is kept but not applied).
WIN32_EXPORT BOOL SetThreadPriority(HANDLE hThread, int nPriority);
WIN32_EXPORT int GetThreadPriority(HANDLE hThread);
// Returns the previous mask, 0 on failure.
WIN32_EXPORT DWORD_PTR SetThreadAffinityMask(HANDLE hThread, DWORD_PTR dwThreadAffinityMask);
WIN32_EXPORT BOOL SwitchToThread(void);

// Events.
WIN32_EXPORT HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                                 LPCSTR lpName);
WIN32_EXPORT HANDLE CreateEventW(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                                 LPCWSTR lpName);
WIN32_EXPORT BOOL SetEvent(HANDLE hEvent);
WIN32_EXPORT BOOL ResetEvent(HANDLE hEvent);
// Releases the threads waiting at this moment (all of them for a manual-reset event, one
// for an auto-reset event) and leaves the event reset; with nobody waiting it only resets.
WIN32_EXPORT BOOL PulseEvent(HANDLE hEvent);

// Mutexes. A named mutex is seen by every process of the user: the second creator gets
// the existing one and ERROR_ALREADY_EXISTS. Ownership is tracked within the process.
WIN32_EXPORT HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
WIN32_EXPORT HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCWSTR lpName);
WIN32_EXPORT HANDLE OpenMutexW(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCWSTR lpName);
WIN32_EXPORT BOOL ReleaseMutex(HANDLE hMutex);

// Semaphores.
WIN32_EXPORT HANDLE CreateSemaphoreA(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes, LONG lInitialCount,
                                     LONG lMaximumCount, LPCSTR lpName);
WIN32_EXPORT HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes, LONG lInitialCount,
                                     LONG lMaximumCount, LPCWSTR lpName);
WIN32_EXPORT BOOL ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LONG* lpPreviousCount);

// File mappings backed by shared memory (hFile must be INVALID_HANDLE_VALUE). A named
// mapping is shared by every process of the user while one of them holds it open.
WIN32_EXPORT HANDLE CreateFileMappingW(HANDLE hFile, LPSECURITY_ATTRIBUTES lpAttributes, DWORD flProtect,
                                       DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCWSTR lpName);
WIN32_EXPORT HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES lpAttributes, DWORD flProtect,
                                       DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCSTR lpName);
WIN32_EXPORT HANDLE OpenFileMappingW(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCWSTR lpName);
WIN32_EXPORT HANDLE OpenFileMappingA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName);
WIN32_EXPORT LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                                  DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap);
WIN32_EXPORT BOOL UnmapViewOfFile(LPCVOID lpBaseAddress);

// Critical sections: recursive, owned by a thread, as on Windows.
typedef struct _RTL_CRITICAL_SECTION {
    void* impl;  // owned by the layer between Initialize and Delete
    LONG LockCount;
    LONG RecursionCount;
    DWORD OwningThread;
    ULONG_PTR SpinCount;
} CRITICAL_SECTION, *LPCRITICAL_SECTION, *PCRITICAL_SECTION;

WIN32_EXPORT void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
WIN32_EXPORT BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount);
WIN32_EXPORT void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
WIN32_EXPORT BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
WIN32_EXPORT void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
WIN32_EXPORT void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);

// Slim reader/writer locks: zero-initialised, need no clean-up.
typedef struct _RTL_SRWLOCK {
    PVOID Ptr;
} SRWLOCK, *PSRWLOCK;
#define SRWLOCK_INIT {0}
WIN32_EXPORT void InitializeSRWLock(PSRWLOCK SRWLock);
WIN32_EXPORT void AcquireSRWLockExclusive(PSRWLOCK SRWLock);
WIN32_EXPORT void ReleaseSRWLockExclusive(PSRWLOCK SRWLock);
WIN32_EXPORT void AcquireSRWLockShared(PSRWLOCK SRWLock);
WIN32_EXPORT void ReleaseSRWLockShared(PSRWLOCK SRWLock);
WIN32_EXPORT BOOLEAN TryAcquireSRWLockExclusive(PSRWLOCK SRWLock);
WIN32_EXPORT BOOLEAN TryAcquireSRWLockShared(PSRWLOCK SRWLock);

// Condition variables: zero-initialised.
typedef struct _RTL_CONDITION_VARIABLE {
    PVOID Ptr;
} CONDITION_VARIABLE, *PCONDITION_VARIABLE;
#define CONDITION_VARIABLE_INIT {0}
#define CONDITION_VARIABLE_LOCKMODE_SHARED 0x1u
WIN32_EXPORT void InitializeConditionVariable(PCONDITION_VARIABLE ConditionVariable);
WIN32_EXPORT void WakeConditionVariable(PCONDITION_VARIABLE ConditionVariable);
WIN32_EXPORT void WakeAllConditionVariable(PCONDITION_VARIABLE ConditionVariable);
WIN32_EXPORT BOOL SleepConditionVariableCS(PCONDITION_VARIABLE ConditionVariable, PCRITICAL_SECTION CriticalSection,
                                           DWORD dwMilliseconds);
WIN32_EXPORT BOOL SleepConditionVariableSRW(PCONDITION_VARIABLE ConditionVariable, PSRWLOCK SRWLock,
                                            DWORD dwMilliseconds, ULONG Flags);

// Interlocked operations: full barriers, as on Windows.
WIN32_EXPORT LONG InterlockedIncrement(LONG volatile* Addend);
WIN32_EXPORT LONG InterlockedDecrement(LONG volatile* Addend);
WIN32_EXPORT LONG InterlockedExchange(LONG volatile* Target, LONG Value);
WIN32_EXPORT LONG InterlockedExchangeAdd(LONG volatile* Addend, LONG Value);
WIN32_EXPORT LONG InterlockedCompareExchange(LONG volatile* Destination, LONG ExChange, LONG Comperand);
WIN32_EXPORT LONGLONG InterlockedIncrement64(LONGLONG volatile* Addend);
WIN32_EXPORT LONGLONG InterlockedDecrement64(LONGLONG volatile* Addend);
WIN32_EXPORT LONGLONG InterlockedExchange64(LONGLONG volatile* Target, LONGLONG Value);
WIN32_EXPORT LONGLONG InterlockedExchangeAdd64(LONGLONG volatile* Addend, LONGLONG Value);
WIN32_EXPORT LONGLONG InterlockedCompareExchange64(LONGLONG volatile* Destination, LONGLONG ExChange,
                                                   LONGLONG Comperand);
WIN32_EXPORT PVOID InterlockedExchangePointer(PVOID volatile* Target, PVOID Value);
WIN32_EXPORT PVOID InterlockedCompareExchangePointer(PVOID volatile* Destination, PVOID ExChange, PVOID Comperand);
