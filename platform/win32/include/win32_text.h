#pragma once
// Code-page conversion. wchar_t is 32 bits here, so "wide" text is UTF-32; UTF-16 for wire
// and file formats comes from the explicit helpers below.
#include "windef.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_UTF8 65001u
#define MB_ERR_INVALID_CHARS 0x00000008u
#define WC_ERR_INVALID_CHARS 0x00000080u

WIN32_EXPORT int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                                     LPWSTR lpWideCharStr, int cchWideChar);
WIN32_EXPORT int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                                     LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                                     LPBOOL lpUsedDefaultChar);
WIN32_EXPORT UINT GetACP(void);

#ifdef __cplusplus
#include <string>
#include <string_view>

namespace win32 {
// Lenient conversions: an invalid sequence becomes U+FFFD.
WIN32_EXPORT std::wstring Utf8ToWide(std::string_view utf8);
WIN32_EXPORT std::string WideToUtf8(std::wstring_view wide);
WIN32_EXPORT std::u16string Utf8ToUtf16(std::string_view utf8);
WIN32_EXPORT std::string Utf16ToUtf8(std::u16string_view utf16);
WIN32_EXPORT std::u16string WideToUtf16(std::wstring_view wide);
WIN32_EXPORT std::wstring Utf16ToWide(std::u16string_view utf16);
}  // namespace win32
#endif
