#include "os_internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "dura_os_adapter.h"

namespace dura {

uint32_t Utf8WideUnits(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    uint64_t units = 0;
    size_t pos = 0;
    while (pos < length) {
        const unsigned char b = bytes[pos];
        // ASCII, continuation bytes and 0xF8 and above count one unit each (the last branch).
        if (b >= 0xC0 && b <= 0xDF) {
            units += 1;
            pos += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            units += 2;
            pos += 3;
        } else if (b >= 0xF0 && b <= 0xF7) {
            units += 2;
            pos += 4;
        } else {
            units += 1;
            pos += 1;
        }
    }
    return units > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(units);
}

bool IsWellFormedUtf8(const char* text, size_t length) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t need = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1Fu;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0Fu;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07u;
            min = 0x10000;
        } else {
            return false;
        }
        if (length - i <= need) {
            return false;
        }
        for (size_t k = 1; k <= need; ++k) {
            const unsigned char c = s[i + k];
            if ((c & 0xC0u) != 0x80u) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += need + 1;
    }
    return true;
}

PathState ConvertPath(const char* path, std::string& native, uint32_t extraUnits) {
    if (path == nullptr || path[0] == '\0') {
        return PathState::Empty;
    }
    const uint64_t units = static_cast<uint64_t>(Utf8WideUnits(path)) + extraUnits;
    if (units == 0 || units > DURA_PATH_MAX_UNITS) {
        return PathState::Unconvertible;
    }
    const size_t length = std::strlen(path);
    if (!IsWellFormedUtf8(path, length)) {
        return PathState::Unconvertible;
    }
    try {
        native.assign(path, length);
    } catch (const std::bad_alloc&) {
        return PathState::Unconvertible;
    }
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return PathState::Ok;
}

int BoundedPrintf(char* target, size_t size, size_t count, const char* format, ...) {
    if (target == nullptr || size == 0 || format == nullptr) {
        return -1;
    }
    const size_t limit = count < size - 1 ? count : size - 1;
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(target, limit + 1, format, args);
    va_end(args);
    if (wanted < 0) {
        target[0] = '\0';
        return -1;
    }
    if (static_cast<size_t>(wanted) > limit) {
        return -1;
    }
    return wanted;
}

}  // namespace dura
