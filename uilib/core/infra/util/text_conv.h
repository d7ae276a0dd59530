#pragma once
// Conversions between the library's UTF-8 texts, wide texts and UTF-16 code units.

#include <string>

namespace text_conv {

// Invalid input sequences become U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace text_conv
