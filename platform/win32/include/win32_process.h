#pragma once
// Processes, pipes and the identity of the caller. Process handles hold a pidfd, so a
// remembered process is never confused with a later one that reuses its id.
#include "windef.h"
#include "win32_sync.h"

#define STARTF_USESHOWWINDOW 0x00000001u
#define STARTF_USESTDHANDLES 0x00000100u
#define CREATE_NEW_PROCESS_GROUP 0x00000200u
#define CREATE_NO_WINDOW 0x08000000u
#define DETACHED_PROCESS 0x00000008u
#define CREATE_UNICODE_ENVIRONMENT 0x00000400u

#define PROCESS_TERMINATE 0x0001u
#define PROCESS_QUERY_INFORMATION 0x0400u
#define PROCESS_QUERY_LIMITED_INFORMATION 0x1000u
#define PROCESS_ALL_ACCESS 0x001FFFFFu

#define STD_INPUT_HANDLE ((DWORD)-10)
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)

typedef struct _STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOW, *LPSTARTUPINFOW;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *PPROCESS_INFORMATION, *LPPROCESS_INFORMATION;

typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;

WIN32_EXPORT DWORD GetCurrentThreadId(void);
WIN32_EXPORT DWORD GetCurrentProcessId(void);
WIN32_EXPORT HANDLE GetCurrentProcess(void);

// Starts a program. The command line is split into argument words with Windows' rules;
// the child inherits no handle but the standard ones given with STARTF_USESTDHANDLES
// (or the caller's own standard streams), and starts with default signal handling.
// hThread is a second handle to the process (its main thread ends with it).
WIN32_EXPORT BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine,
                                 LPSECURITY_ATTRIBUTES lpProcessAttributes, LPSECURITY_ATTRIBUTES lpThreadAttributes,
                                 BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
                                 LPCWSTR lpCurrentDirectory, LPSTARTUPINFOW lpStartupInfo,
                                 LPPROCESS_INFORMATION lpProcessInformation);
WIN32_EXPORT HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
WIN32_EXPORT BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
// STILL_ACTIVE while running. A child killed by a signal it was not asked to end with
// reports 128 + the signal number; a process that is not our child reports 0 once ended.
WIN32_EXPORT BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);
WIN32_EXPORT DWORD GetProcessId(HANDLE Process);
// Creation time (FILETIME, since 1601) and kernel and user time (100 ns units) of a live
// process; the exit time stays 0.
WIN32_EXPORT BOOL GetProcessTimes(HANDLE hProcess, LPFILETIME lpCreationTime, LPFILETIME lpExitTime,
                                  LPFILETIME lpKernelTime, LPFILETIME lpUserTime);
// The full path of the process's program; fails once the process has ended.
WIN32_EXPORT BOOL QueryFullProcessImageNameW(HANDLE hProcess, DWORD dwFlags, LPWSTR lpExeName, LPDWORD lpdwSize);

WIN32_EXPORT BOOL CreatePipe(PHANDLE hReadPipe, PHANDLE hWritePipe, LPSECURITY_ATTRIBUTES lpPipeAttributes,
                             DWORD nSize);
WIN32_EXPORT HANDLE GetStdHandle(DWORD nStdHandle);
// Synchronous only (lpOverlapped must be NULL). Reading a pipe whose writers are gone
// fails with ERROR_BROKEN_PIPE; writing to one without readers fails with ERROR_NO_DATA.
WIN32_EXPORT BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                           LPOVERLAPPED lpOverlapped);
WIN32_EXPORT BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                            LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);

#ifdef __cplusplus
#include <string>
#include <string_view>
#include <vector>

namespace win32 {
// Splits a command line into argument words the way a Windows program's start-up code does.
WIN32_EXPORT std::vector<std::wstring> SplitCommandLine(std::wstring_view commandLine);
}  // namespace win32
#endif
