#pragma once
// Result codes to their bilingual texts ("English.:中文"), carried whole to the host.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The code's text in UTF-8; "Common failure.:失败" for a code without an entry.
std::string GetErrorCodeText(int code);

// The table itself, for callers that walk it.
const std::map<int32_t, std::u16string>& ErrorCodeTextMap();

namespace error_code_text_detail {
struct ErrorCodeEntry {
    int32_t code;
    const char16_t* text;
};
extern const ErrorCodeEntry kErrorCodeEntries[];
extern const size_t kErrorCodeEntryCount;
}  // namespace error_code_text_detail
