// Masking for logs and the black-list test.

#include <cstring>

#include "qel_commonlib.h"

namespace {

bool Separator(char c) { return c == ',' || c == ';' || c == '|' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

QEL_COMMON_EXPORT int32_t FilterWord(const char* text, int32_t /*kind*/, char* out, uint32_t size) {
    if (text == nullptr || out == nullptr || size == 0) {
        return -1;
    }
    const size_t length = std::strlen(text);
    size_t keep = length <= 4 ? 0 : length / 4;
    keep = keep > 3 ? 3 : keep;
    const size_t n = length < size - 1 ? length : size - 1;
    for (size_t i = 0; i < n; ++i) {
        out[i] = i < keep || i >= length - keep ? text[i] : '*';
    }
    out[n] = '\0';
    return 0;
}

QEL_COMMON_EXPORT int32_t IsInBlackList(const char* list, const char* item) {
    if (list == nullptr || item == nullptr || item[0] == '\0') {
        return 0;
    }
    const size_t itemLength = std::strlen(item);
    const char* p = list;
    while (*p != '\0') {
        while (*p != '\0' && Separator(*p)) {
            ++p;
        }
        const char* start = p;
        while (*p != '\0' && !Separator(*p)) {
            ++p;
        }
        if (static_cast<size_t>(p - start) == itemLength) {
            size_t i = 0;
            while (i < itemLength && Fold(start[i]) == Fold(item[i])) {
                ++i;
            }
            if (i == itemLength) {
                return 1;
            }
        }
    }
    return 0;
}
