#pragma once
// Copying a result into a caller's character buffer with the Win32 size conventions.
#include <cstring>
#include <string>

#include "win32_errors.h"
#include "win32_text.h"

namespace win32::detail {

// GetTempPath/GetCurrentDirectory style: the length without terminator when it fits,
// otherwise the size needed including the terminator (nothing written).
// UTF-8 as the caller's character type.
template <class Char>
std::basic_string<Char> AsChars(const std::string& utf8) {
    if constexpr (sizeof(Char) == 1) {
        return utf8;
    } else {
        return win32::Utf8ToWide(utf8);
    }
}

template <class Char>
DWORD CopyOrNeeded(const std::string& utf8, Char* buffer, DWORD size) {
    const std::basic_string<Char> text = AsChars<Char>(utf8);
    if (!buffer || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(Char));
    return static_cast<DWORD>(text.size());
}

// GetModuleFileName style: cut to size - 1 with ERROR_INSUFFICIENT_BUFFER, returns size.
template <class Char>
DWORD CopyTruncating(const std::string& utf8, Char* buffer, DWORD size) {
    const std::basic_string<Char> text = AsChars<Char>(utf8);
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (text.size() + 1 > size) {
        std::memcpy(buffer, text.data(), (size - 1) * sizeof(Char));
        buffer[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(Char));
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(text.size());
}

}  // namespace win32::detail
