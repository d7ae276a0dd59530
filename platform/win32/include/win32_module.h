#pragma once
// Loaded modules. An HMODULE is the load address of a shared object or of the program,
// as on Windows, so an address inside a module leads back to it.
#include "windef.h"

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001u
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002u
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004u

#define MEM_COMMIT 0x00001000u
#define MEM_IMAGE 0x01000000u
#define PAGE_EXECUTE_READ 0x20u

typedef struct _MEMORY_BASIC_INFORMATION {
    PVOID BaseAddress;
    PVOID AllocationBase;
    DWORD AllocationProtect;
    SIZE_T RegionSize;
    DWORD State;
    DWORD Protect;
    DWORD Type;
} MEMORY_BASIC_INFORMATION, *PMEMORY_BASIC_INFORMATION;

typedef INT_PTR(WINAPI* FARPROC)(void);

// With hModule NULL, the program's own file. A result that does not fit is cut to
// nSize - 1 characters, returns nSize and sets ERROR_INSUFFICIENT_BUFFER.
WIN32_EXPORT DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
WIN32_EXPORT DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
// "ntdll" and "kernel32" (any case, with or without ".dll") name this layer's library.
WIN32_EXPORT HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
WIN32_EXPORT HMODULE GetModuleHandleA(LPCSTR lpModuleName);
WIN32_EXPORT BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);
// "name.dll" is looked for as given and then as "libname.so" beside it.
WIN32_EXPORT HMODULE LoadLibraryW(LPCWSTR lpLibFileName);
WIN32_EXPORT HMODULE LoadLibraryA(LPCSTR lpLibFileName);
WIN32_EXPORT BOOL FreeLibrary(HMODULE hLibModule);
WIN32_EXPORT FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
WIN32_EXPORT SIZE_T VirtualQuery(LPCVOID lpAddress, PMEMORY_BASIC_INFORMATION lpBuffer, SIZE_T dwLength);
