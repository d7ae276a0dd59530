// Copy, move, set, concatenate and tokenise functions.
#include <cstdint>
#include <cstring>

#include "safebnd.h"

namespace {

constexpr size_t kStrMax = SAFEBND_STRING_MAX_LEN;
constexpr size_t kWcsMax = SAFEBND_WCHAR_MAX_LEN;
constexpr size_t kNoLimit = static_cast<size_t>(-1);

// A capacity of 1..limit; written this way so that one compare covers both ends.
inline bool CapacityOk(size_t destMax, size_t limit) { return destMax - 1 < limit; }

inline bool CountOk(size_t count, size_t limit) { return count <= limit || count == kNoLimit; }

inline bool RangesOverlap(const void* a, const void* b, size_t n) {
    auto pa = reinterpret_cast<uintptr_t>(a);
    auto pb = reinterpret_cast<uintptr_t>(b);
    return (pa < pb && pa + n > pb) || (pb < pa && pb + n > pa);
}

int MemcpyChecked(unsigned char* dest, size_t destMax, const unsigned char* src, size_t count, size_t limit) {
    if (count <= destMax && dest != nullptr && src != nullptr && count > 0 && !RangesOverlap(dest, src, count)) {
        memcpy(dest, src, count);
        return SAFEBND_EOK;
    }
    if (!CapacityOk(destMax, limit)) return SAFEBND_ERANGE;
    if (dest == nullptr) return SAFEBND_EINVAL;
    if (src == nullptr) {
        memset(dest, 0, destMax);
        return SAFEBND_EINVAL_AND_RESET;
    }
    if (count > destMax) {
        memset(dest, 0, destMax);
        return SAFEBND_ERANGE_AND_RESET;
    }
    if (dest == src) return SAFEBND_EOK;
    if (RangesOverlap(dest, src, count)) {
        memset(dest, 0, destMax);
        return SAFEBND_EOVERLAP_AND_RESET;
    }
    return SAFEBND_EOK;  // count 0
}

constexpr int kArgsOk = -1;

// The argument checks shared by the string copy and concatenate forms, in their order.
template <typename C>
int CheckStringArgs(C* dest, size_t destMax, const C* src, size_t count, size_t limit) {
    if (!CapacityOk(destMax, limit)) return SAFEBND_ERANGE;
    if (dest == nullptr) return SAFEBND_EINVAL;
    if (src == nullptr) {
        dest[0] = 0;
        return SAFEBND_EINVAL_AND_RESET;
    }
    if (!CountOk(count, limit)) {
        dest[0] = 0;
        return SAFEBND_ERANGE_AND_RESET;
    }
    return kArgsOk;
}

// Copies src to w character by character; the overlap is found when the moving pointers meet
// the other buffer (the write position reaching src, or the read position reaching dest).
template <typename C>
int WalkCopy(C* dest, C* w, const C* src, size_t room, size_t left, int tooLongCode) {
    const bool destBelow = dest < src;
    const C* r = src;
    for (;;) {
        if (destBelow ? (w == src) : (r == dest)) {
            dest[0] = 0;
            return SAFEBND_EOVERLAP_AND_RESET;
        }
        if (*r == 0 || left == 0) {
            *w = 0;
            return SAFEBND_EOK;
        }
        *w++ = *r++;
        if (--room == 0) {
            dest[0] = 0;
            return tooLongCode;
        }
        if (left != kNoLimit) --left;
    }
}

// Concatenation for both character widths; count is kNoLimit for the plain forms.
template <typename C>
int CatChecked(C* dest, size_t destMax, const C* src, size_t count, size_t limit) {
    const int bad = CheckStringArgs(dest, destMax, src, count, limit);
    if (bad != kArgsOk) return bad;
    const bool destBelow = dest < src;
    size_t len = 0;
    while (len < destMax) {
        if (destBelow && dest + len == src) {
            dest[0] = 0;
            return SAFEBND_EOVERLAP_AND_RESET;
        }
        if (dest[len] == 0) break;
        ++len;
    }
    if (len == destMax) {
        dest[0] = 0;
        return SAFEBND_EINVAL_AND_RESET;
    }
    return WalkCopy(dest, dest + len, src, destMax - len, count, SAFEBND_ERANGE_AND_RESET);
}

// Wide copies; a too-long source reports tooLongCode.
int WcsCopyChecked(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count, int tooLongCode) {
    const int bad = CheckStringArgs(dest, destMax, src, count, kWcsMax);
    if (bad != kArgsOk) return bad;
    if (count == 0) {
        dest[0] = 0;
        return SAFEBND_EOK;
    }
    return WalkCopy(dest, dest, src, destMax, count, tooLongCode);
}

}  // namespace

extern "C" {

int memcpy_s(void* dest, size_t destMax, const void* src, size_t count) {
    return MemcpyChecked(static_cast<unsigned char*>(dest), destMax, static_cast<const unsigned char*>(src), count,
                         kStrMax);
}

int memmove_s(void* dest, size_t destMax, const void* src, size_t count) {
    if (!CapacityOk(destMax, kStrMax)) return SAFEBND_ERANGE;
    if (dest == nullptr) return SAFEBND_EINVAL;
    if (src == nullptr) {
        memset(dest, 0, destMax);
        return SAFEBND_EINVAL_AND_RESET;
    }
    if (count > destMax) {
        memset(dest, 0, destMax);
        return SAFEBND_ERANGE_AND_RESET;
    }
    if (dest == src || count == 0) return SAFEBND_EOK;
    memmove(dest, src, count);
    return SAFEBND_EOK;
}

int memset_s(void* dest, size_t destMax, int c, size_t count) {
    if (count <= destMax && dest != nullptr && destMax <= kStrMax) {
        memset(dest, c, count);
        return SAFEBND_EOK;
    }
    if (!CapacityOk(destMax, kStrMax)) return SAFEBND_ERANGE;
    if (dest == nullptr) return SAFEBND_EINVAL;
    memset(dest, c, destMax);  // count > destMax is the only case left
    return SAFEBND_ERANGE_AND_RESET;
}

int wmemcpy_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count) {
    if (!CapacityOk(destMax, kWcsMax)) return SAFEBND_ERANGE;
    if (count > destMax) {
        if (dest == nullptr) return SAFEBND_ERANGE;
        memset(dest, 0, destMax * sizeof(wchar_t));
        return SAFEBND_ERANGE_AND_RESET;
    }
    // The wide capacity limit already bounds the byte sizes.
    return MemcpyChecked(reinterpret_cast<unsigned char*>(dest), destMax * sizeof(wchar_t),
                         reinterpret_cast<const unsigned char*>(src), count * sizeof(wchar_t), kWcsMax * sizeof(wchar_t));
}

int strcpy_s(char* dest, size_t destMax, const char* src) {
    if (CapacityOk(destMax, kStrMax) && dest != nullptr && src != nullptr && dest != src) {
        size_t n = strnlen(src, destMax);
        if (n < destMax) {
            ++n;  // with the terminator
            if (RangesOverlap(dest, src, n)) {
                dest[0] = '\0';
                return SAFEBND_EOVERLAP_AND_RESET;
            }
            memcpy(dest, src, n);
            return SAFEBND_EOK;
        }
    }
    if (!CapacityOk(destMax, kStrMax)) return SAFEBND_ERANGE;
    if (dest == nullptr) return SAFEBND_EINVAL;
    if (src == nullptr) {
        dest[0] = '\0';
        return SAFEBND_EINVAL_AND_RESET;
    }
    if (strnlen(src, destMax) == destMax) {
        dest[0] = '\0';
        return SAFEBND_ERANGE_AND_RESET;
    }
    return SAFEBND_EOK;  // dest == src and the string fits
}

int strncpy_s(char* dest, size_t destMax, const char* src, size_t count) {
    const int bad = CheckStringArgs(dest, destMax, src, count, kStrMax);
    if (bad != kArgsOk) return bad;
    if (count == 0) {
        dest[0] = '\0';
        return SAFEBND_EOK;
    }
    size_t room = destMax;
    size_t left = count;
    size_t len = 0;
    while (src[len] != '\0') {
        if (--room == 0) {
            dest[0] = '\0';
            return SAFEBND_ERANGE_AND_RESET;
        }
        ++len;
        if (left != kNoLimit && --left == 0) {
            break;
        }
    }
    if (RangesOverlap(dest, src, len + 1)) {
        dest[0] = '\0';
        return SAFEBND_EOVERLAP_AND_RESET;
    }
    if (dest != src) memcpy(dest, src, len);
    dest[len] = '\0';
    return SAFEBND_EOK;
}

int strcat_s(char* dest, size_t destMax, const char* src) { return CatChecked(dest, destMax, src, kNoLimit, kStrMax); }

int strncat_s(char* dest, size_t destMax, const char* src, size_t count) {
    return CatChecked(dest, destMax, src, count, kStrMax);
}

int wcscpy_s(wchar_t* dest, size_t destMax, const wchar_t* src) {
    if (CapacityOk(destMax, kWcsMax) && dest != nullptr && dest == src) return SAFEBND_EOK;
    return WcsCopyChecked(dest, destMax, src, kNoLimit, SAFEBND_ERANGE);
}

int wcsncpy_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count) {
    return WcsCopyChecked(dest, destMax, src, count, SAFEBND_ERANGE_AND_RESET);
}

int wcscat_s(wchar_t* dest, size_t destMax, const wchar_t* src) {
    return CatChecked(dest, destMax, src, kNoLimit, kWcsMax);
}

int wcsncat_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count) {
    return CatChecked(dest, destMax, src, count, kWcsMax);
}

char* strtok_s(char* strToken, const char* strDelimit, char** context) {
    if (context == nullptr || strDelimit == nullptr) return nullptr;
    char* s = strToken != nullptr ? strToken : *context;
    if (s == nullptr) return nullptr;
    while (*s != '\0' && strchr(strDelimit, *s) != nullptr) ++s;
    char* token = s;
    while (*s != '\0' && strchr(strDelimit, *s) == nullptr) ++s;
    if (*s != '\0') {
        *s = '\0';
        *context = s + 1;
    } else {
        *context = s;
    }
    return *token != '\0' ? token : nullptr;
}

void safebnd_get_version(char* verStr, int verStrLen, unsigned short* verNumber) {
    if (verStr != nullptr && verStrLen > 0) {
        (void)strcpy_s(verStr, static_cast<size_t>(verStrLen), "safebnd bounds-checking functions 5.4");
    }
    if (verNumber != nullptr) *verNumber = SAFEBND_VERSION_NUMBER;
}

}  // extern "C"
