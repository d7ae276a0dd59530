#pragma once
// Known folders, the temporary and current folders, and lexical path clean-up. Folders
// are native paths; the per-user ones follow the XDG base-directory variables.
#include "windef.h"

#define CSIDL_PERSONAL 0x0005
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_PROFILE 0x0028
#define CSIDL_FLAG_CREATE 0x8000
#define SHGFP_TYPE_CURRENT 0

#ifndef S_OK
#define S_OK ((HRESULT)0L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#endif

// APPDATA: $XDG_DATA_HOME (~/.local/share); LOCAL_APPDATA: $XDG_CONFIG_HOME (~/.config);
// COMMON_APPDATA: the first of $XDG_DATA_DIRS (/usr/local/share); PERSONAL:
// $XDG_DOCUMENTS_DIR (~/Documents); PROFILE: $HOME. Relative XDG values are ignored.
WIN32_EXPORT BOOL SHGetSpecialFolderPathW(HWND hwnd, LPWSTR pszPath, int csidl, BOOL fCreate);
WIN32_EXPORT BOOL SHGetSpecialFolderPathA(HWND hwnd, LPSTR pszPath, int csidl, BOOL fCreate);
WIN32_EXPORT HRESULT SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
WIN32_EXPORT HRESULT SHGetFolderPathA(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath);

// $TMPDIR (or /tmp) with a trailing separator.
WIN32_EXPORT DWORD GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer);
WIN32_EXPORT DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);
WIN32_EXPORT DWORD GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer);
WIN32_EXPORT DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);

// Removes "." and ".." segments without touching the file system; "\" and "/" both
// separate. The destination holds MAX_PATH characters.
WIN32_EXPORT BOOL PathCanonicalizeW(LPWSTR pszBuf, LPCWSTR pszPath);
WIN32_EXPORT BOOL PathCanonicalizeA(LPSTR pszBuf, LPCSTR pszPath);

#ifdef __cplusplus
#include <string>
#include <string_view>

namespace win32 {
// The folder behind a CSIDL value ("" when unknown).
WIN32_EXPORT std::string KnownFolder(int csidl);
WIN32_EXPORT std::string CanonicalizePath(std::string_view path);
}  // namespace win32
#endif
