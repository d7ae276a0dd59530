#pragma once
// Snapshots of the running processes (from /proc) and of this process's modules.
#include "windef.h"

#define TH32CS_SNAPPROCESS 0x00000002u
#define TH32CS_SNAPMODULE 0x00000008u
#define TH32CS_SNAPMODULE32 0x00000010u
#define MAX_MODULE_NAME32 255

typedef struct tagPROCESSENTRY32W {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    WCHAR szExeFile[MAX_PATH];  // the program's file name, without folder
} PROCESSENTRY32W, *LPPROCESSENTRY32W;

typedef struct tagPROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
} PROCESSENTRY32, *LPPROCESSENTRY32;

typedef struct tagMODULEENTRY32W {
    DWORD dwSize;
    DWORD th32ModuleID;
    DWORD th32ProcessID;
    DWORD GlblcntUsage;
    DWORD ProccntUsage;
    BYTE* modBaseAddr;
    DWORD modBaseSize;
    HMODULE hModule;
    WCHAR szModule[MAX_MODULE_NAME32 + 1];
    WCHAR szExePath[MAX_PATH];
} MODULEENTRY32W, *LPMODULEENTRY32W;

// Modules can be listed for the calling process only (th32ProcessID 0 or its own id).
WIN32_EXPORT HANDLE CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID);
WIN32_EXPORT BOOL Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);
WIN32_EXPORT BOOL Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);
WIN32_EXPORT BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);
WIN32_EXPORT BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);
WIN32_EXPORT BOOL Module32FirstW(HANDLE hSnapshot, LPMODULEENTRY32W lpme);
WIN32_EXPORT BOOL Module32NextW(HANDLE hSnapshot, LPMODULEENTRY32W lpme);
