#pragma once
// Opening documents, links and folders with the desktop's handler.
#include "windef.h"

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// Verbs "open" (or none) and "explore". An executable file is started with lpParameters
// split into argument words; anything else (a link, a document, a folder) is handed as the
// single argument to the opener program ("xdg-open"). No shell sees the target. Returns a
// value above 32 on success, else an SE_ERR_ code. Does not wait for the program.
WIN32_EXPORT HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                                     LPCWSTR lpDirectory, INT nShowCmd);
WIN32_EXPORT HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                                     LPCSTR lpDirectory, INT nShowCmd);

#ifdef __cplusplus
#include <string>

namespace win32 {
// Replaces the opener program (looked up in PATH unless it holds a "/"); "" restores it.
WIN32_EXPORT void SetShellOpener(const std::string& program);
}  // namespace win32
#endif
