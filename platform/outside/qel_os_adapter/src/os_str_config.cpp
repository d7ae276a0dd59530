// Code-page conversions, string and number functions.

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dura_os_adapter.h"
#include "os_internal.h"

namespace {

// The converter under the QEL_ functions: UTF-8 to UTF-16 as the platform's converter does it
// without flags (malformed input becomes U+FFFD, supplementary characters surrogate pairs).
// Writes at most `room` units when out is not null; returns the full count.
size_t Utf8ToUtf16(const char* text, size_t length, char16_t* out, size_t room) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t units = 0;
    auto put = [&](uint32_t unit) {
        if (out != nullptr && units < room) {
            out[units] = static_cast<char16_t>(unit);
        }
        ++units;
    };
    size_t i = 0;
    while (i < length) {
        const unsigned char b = s[i];
        size_t need = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (b < 0x80) {
            put(b);
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1, cp = b & 0x1Fu, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2, cp = b & 0x0Fu, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3, cp = b & 0x07u, min = 0x10000;
        } else {
            put(0xFFFD);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k <= need && i + k < length; ++k) {
            const unsigned char c = s[i + k];
            if ((c & 0xC0u) != 0x80u) {
                break;
            }
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (k <= need || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            put(0xFFFD);
            i += k;  // resume at the first byte that did not belong to the sequence
            continue;
        }
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FFu));
        } else {
            put(cp);
        }
        i += need + 1;
    }
    return units;
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD. Writes at most `room` bytes when out is not
// null; returns the full count.
size_t Utf16ToUtf8(const char16_t* text, size_t length, char* out, size_t room) {
    size_t bytes = 0;
    for (size_t i = 0; i < length; ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        char buf[8] = {};
        const char* end = utf8_encode_char(cp, buf);
        const size_t n = static_cast<size_t>(end - buf);
        if (out != nullptr && bytes + n <= room) {
            std::memcpy(out + bytes, buf, n);
        }
        bytes += n;
    }
    return bytes;
}

size_t WideLength(const char16_t* text) {
    size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

// Measure, allocate n + 1 zero-filled units, convert.
char16_t* NarrowToWide(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(text);
    const size_t n = Utf8ToUtf16(text, length, nullptr, 0);
    if (n + 1 > UINT32_MAX / sizeof(char16_t)) {
        return nullptr;
    }
    auto* out = static_cast<char16_t*>(
        DURA_MemMallocS(static_cast<uint32_t>((n + 1) * sizeof(char16_t)), 0, __LINE__, __FILE__));
    if (out == nullptr) {
        return nullptr;
    }
    Utf8ToUtf16(text, length, out, n);
    out[n] = 0;
    return out;
}

char* WideToNarrow(const char16_t* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const size_t length = WideLength(text);
    const size_t n = Utf16ToUtf8(text, length, nullptr, 0);
    if (n + 1 > UINT32_MAX) {
        return nullptr;
    }
    auto* out = static_cast<char*>(DURA_MemMallocS(static_cast<uint32_t>(n + 1), 0, __LINE__, __FILE__));
    if (out == nullptr) {
        return nullptr;
    }
    Utf16ToUtf8(text, length, out, n);
    out[n] = '\0';
    return out;
}

int FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

/* ---- code pages -------------------------------------------------------------------------- */

DURA_EXPORT char16_t* QEL_LocaleToUnicodeW(const char* text) { return NarrowToWide(text); }

DURA_EXPORT char16_t* QEL_Utf8ToUnicodeW(const char* text) { return NarrowToWide(text); }

DURA_EXPORT char* QEL_UnicodeToLocale(const char16_t* text) { return WideToNarrow(text); }

DURA_EXPORT char* QEL_UnicodeToUtf8(const char16_t* text) { return WideToNarrow(text); }

DURA_EXPORT char* QEL_LocaleToUtf8(const char* text) {
    char16_t* wide = QEL_LocaleToUnicodeW(text);
    if (wide == nullptr) {
        return nullptr;
    }
    char* result = QEL_UnicodeToUtf8(wide);
    QEL_StrMemFree(wide);
    return result;
}

DURA_EXPORT char* QEL_Utf8ToLocale(const char* text) {
    char16_t* wide = QEL_Utf8ToUnicodeW(text);
    if (wide == nullptr) {
        return nullptr;
    }
    char* result = QEL_UnicodeToLocale(wide);
    QEL_StrMemFree(wide);
    return result;
}

DURA_EXPORT void* QEL_Utf8ToUnicodeA(const char* text) {
    char16_t* wide = QEL_Utf8ToUnicodeW(text);
    if (wide == nullptr) {
        return nullptr;
    }
    const size_t n = WideLength(wide);
    void* copy = DURA_MemMallocS(static_cast<uint32_t>((n + 1) * sizeof(char16_t)), 0, __LINE__, __FILE__);
    if (copy != nullptr) {
        std::memcpy(copy, wide, n * sizeof(char16_t));
    }
    QEL_StrMemFree(wide);
    return copy;
}

DURA_EXPORT void QEL_StrMemFree(void* block) { DURA_MemFreeD(block, __LINE__, __FILE__); }

DURA_EXPORT int32_t QEL_Utf8Check(char* buffer, int32_t capacity) {
    if (buffer == nullptr || capacity == 0) {
        return 1;
    }
    int64_t pos = 0;  // wide enough that a step near the int32 limit cannot wrap
    int64_t last = 0;
    while (pos < capacity) {
        const auto b = static_cast<unsigned char>(buffer[pos]);
        if (b == 0) {
            return 0;
        }
        int64_t step = 1;
        if (b >= 0xFC) {
            step = 6;
        } else if (b >= 0xF8) {
            step = 5;
        } else if (b >= 0xF0) {
            step = 4;
        } else if (b >= 0xE0) {
            step = 3;
        } else if (b >= 0xC0) {
            step = 2;
        }
        last = pos;
        pos += step;
    }
    buffer[last] = '\0';
    return 1;
}

/* ---- strings and numbers ----------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_CharToLower(int32_t ch) { return std::tolower(static_cast<signed char>(ch & 0xFF)); }

DURA_EXPORT int32_t DURA_CharToUpper(int32_t ch) { return std::toupper(static_cast<signed char>(ch & 0xFF)); }

DURA_EXPORT char* DURA_FloatToStr(float value, char* out) {
    constexpr size_t kOut = 11;
    if (out != nullptr && dura::BoundedPrintf(out, kOut, kOut - 1, "%f", static_cast<double>(value)) < 0) {
        out[0] = '\0';  // does not fit: an empty text rather than a cut number
    }
    return out;
}

DURA_EXPORT char* DURA_IntToStr(int32_t value, char* out) {
    constexpr size_t kOut = 11;
    if (out != nullptr && dura::BoundedPrintf(out, kOut, kOut - 1, "%d", value) < 0) {
        out[0] = '\0';
    }
    return out;
}

DURA_EXPORT char* DURA_StrChr(const char* text, int32_t ch) {
    return const_cast<char*>(std::strchr(text, static_cast<char>(ch)));
}

DURA_EXPORT char* DURA_StrrChr(const char* text, int32_t ch) {
    return const_cast<char*>(std::strrchr(text, static_cast<char>(ch)));
}

DURA_EXPORT int32_t DURA_StrCmp(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        if (*x != *y) {
            return *x < *y ? -1 : 1;
        }
        if (*x == 0) {
            return 0;
        }
    }
}

DURA_EXPORT int32_t DURA_StrNCmp(const char* a, const char* b, uint32_t count) { return std::strncmp(a, b, count); }

DURA_EXPORT int32_t DURA_StriCmp(const char* a, const char* b) { return DURA_StriNCmp(a, b, UINT32_MAX); }

DURA_EXPORT int32_t DURA_StriNCmp(const char* a, const char* b, uint32_t count) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (uint32_t i = 0; i < count; ++i) {
        const int fx = FoldAscii(x[i]);
        const int fy = FoldAscii(y[i]);
        if (fx != fy || fx == 0) {
            return fx - fy;
        }
    }
    return 0;
}

DURA_EXPORT char* DURA_StrStr(const char* text, const char* pattern) {
    return const_cast<char*>(std::strstr(text, pattern));
}

DURA_EXPORT char* DURA_StrDup(const char* text) { return ::strdup(text); }

DURA_EXPORT uint64_t DURA_StrLen(const char* text) { return text == nullptr ? 0 : std::strlen(text); }

DURA_EXPORT char* DURA_StrConcat(const char* first, ...) {
    size_t total = std::strlen(first) + 1;
    va_list args;
    va_start(args, first);
    for (const char* next = va_arg(args, const char*); next != nullptr && next[0] != '\0';
         next = va_arg(args, const char*)) {
        total += std::strlen(next);
    }
    va_end(args);
    if (total > UINT32_MAX) {
        return nullptr;
    }
    auto* block = static_cast<char*>(DURA_MemMallocS(static_cast<uint32_t>(total), 0, __LINE__, __FILE__));
    if (block == nullptr) {
        return nullptr;
    }
    size_t used = std::strlen(first);
    std::memcpy(block, first, used + 1);
    va_start(args, first);
    for (const char* next = va_arg(args, const char*); next != nullptr && next[0] != '\0';
         next = va_arg(args, const char*)) {
        const size_t n = std::strlen(next);
        if (used + n + 1 > total) {  // a text changed under us: refuse rather than overrun
            va_end(args);
            DURA_MemFreeD(block, __LINE__, __FILE__);
            return nullptr;
        }
        std::memcpy(block + used, next, n + 1);
        used += n;
    }
    va_end(args);
    return block;
}

DURA_EXPORT int32_t DURA_StrToInt(const char* text) { return std::atoi(text); }

DURA_EXPORT float DURA_StrToFloat(const char* text) { return static_cast<float>(std::atof(text)); }

DURA_EXPORT int32_t DURA_StrToInt32(const char* text, int32_t* out) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    // The Windows long is 32 bits: values beyond it are out of range there too.
    const bool range = errno == ERANGE || value > INT32_MAX || value < INT32_MIN;
    *out = static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
    if (range || end == text) {
        errno = 0;
        return 1;
    }
    return 0;
}

DURA_EXPORT int32_t DURA_Strtol(const char* text, char** end, int32_t base) {
    return static_cast<int32_t>(std::strtol(text, end, base));
}

DURA_EXPORT uint32_t DURA_Strtoul(const char* text, char** end, int32_t base) {
    return static_cast<uint32_t>(std::strtoul(text, end, base));
}

DURA_EXPORT char* DURA_StrToLower(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    for (char* p = text; *p != '\0'; ++p) {
        if (*p >= 'A' && *p <= 'Z') {
            *p = static_cast<char>(*p - 'A' + 'a');
        }
    }
    return text;
}

DURA_EXPORT char* DURA_StrToUper(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    for (char* p = text; *p != '\0'; ++p) {
        if (*p >= 'a' && *p <= 'z') {
            *p = static_cast<char>(*p - 'a' + 'A');
        }
    }
    return text;
}

DURA_EXPORT char* DURA_StrTok_S(char* text, const char* delimiters, char** context) {
    return ::strtok_r(text, delimiters, context);
}

DURA_EXPORT int32_t DURA_Ultostr(char* out, uint32_t size, int32_t value, int32_t base) {
    if (size == 0) {
        return -1;
    }
    const uint32_t m = size < 12 ? size : 12;
    const auto v = static_cast<uint32_t>(value);
    int n = -1;
    if (base == 8) {
        n = dura::BoundedPrintf(out, m, m - 1, "%o", v);
    } else if (base == 16) {
        n = dura::BoundedPrintf(out, m, m - 1, "%x", v);
    } else {
        n = dura::BoundedPrintf(out, m, m - 1, "%u", v);
    }
    return n >= 0 && static_cast<uint32_t>(n) <= m ? n : -1;
}

/* ---- UTF-8 primitives -------------------------------------------------------------------- */

DURA_EXPORT uint32_t utf8_wide_length(const char* text) { return dura::Utf8WideUnits(text); }

DURA_EXPORT uint32_t wide_utf8_length(const char16_t* text) {
    if (text == nullptr) {
        return 0;
    }
    uint32_t bytes = 0;
    for (size_t i = 0; text[i] != 0; ++i) {
        bytes += text[i] < 0x80 ? 1 : text[i] < 0x800 ? 2 : 3;
    }
    return bytes;
}

DURA_EXPORT char* utf8_encode_char(uint32_t codePoint, char* out) {
    if (out == nullptr) {
        return nullptr;
    }
    int extra = 0;
    unsigned lead = 0;
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
        return out;
    }
    if (codePoint < 0x800) {
        extra = 1, lead = 0xC0;
    } else if (codePoint < 0x10000) {
        extra = 2, lead = 0xE0;
    } else if (codePoint < 0x200000) {
        extra = 3, lead = 0xF0;
    } else if (codePoint < 0x4000000) {
        extra = 4, lead = 0xF8;
    } else {
        extra = 5, lead = 0xFC;
    }
    *out++ = static_cast<char>(lead | (codePoint >> (6 * extra)));
    for (int k = extra - 1; k >= 0; --k) {
        *out++ = static_cast<char>(0x80u | ((codePoint >> (6 * k)) & 0x3Fu));
    }
    return out;
}

DURA_EXPORT uint32_t utf8_decode_char(const char* text, uint32_t* codePoint) {
    if (text == nullptr || codePoint == nullptr) {
        return 0;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char b = s[0];
    uint32_t need = 0;
    uint32_t cp = b;
    if (b >= 0xFC) {
        need = 5, cp = b & 0x01u;
    } else if (b >= 0xF8) {
        need = 4, cp = b & 0x03u;
    } else if (b >= 0xF0) {
        need = 3, cp = b & 0x07u;
    } else if (b >= 0xE0) {
        need = 2, cp = b & 0x0Fu;
    } else if (b >= 0xC0) {
        need = 1, cp = b & 0x1Fu;
    }
    uint32_t used = 1;
    // Stop at the terminator: a cut sequence keeps the bits read so far.
    for (; used <= need && s[used] != 0; ++used) {
        cp = (cp << 6) | (s[used] & 0x3Fu);
    }
    *codePoint = cp;
    return used;
}
