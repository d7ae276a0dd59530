// The shared formatter of the bounded print functions: a table-driven state machine over the
// format text, written once for narrow and wide output.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>
#include <string>

#include "safebnd.h"

namespace {

enum State { kNormal, kPercent, kFlag, kWidth, kDot, kPrecision, kSize, kType, kInvalid };
enum CharClass { cOther, cPercent, cDot, cStar, cZero, cDigit, cFlag, cSize, cType };

// Row: class of the character read; column: current state.
constexpr State kNext[9][8] = {
    /* other   */ {kNormal, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kNormal},
    /* percent */ {kPercent, kNormal, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kPercent},
    /* dot     */ {kNormal, kDot, kDot, kDot, kInvalid, kInvalid, kInvalid, kNormal},
    /* star    */ {kNormal, kWidth, kWidth, kInvalid, kPrecision, kInvalid, kInvalid, kNormal},
    /* zero    */ {kNormal, kFlag, kFlag, kWidth, kPrecision, kPrecision, kInvalid, kNormal},
    /* digit   */ {kNormal, kWidth, kWidth, kWidth, kPrecision, kPrecision, kInvalid, kNormal},
    /* flag    */ {kNormal, kFlag, kFlag, kFlag, kInvalid, kInvalid, kInvalid, kNormal},
    /* size    */ {kNormal, kSize, kSize, kSize, kSize, kSize, kSize, kNormal},
    /* type    */ {kNormal, kType, kType, kType, kType, kType, kType, kNormal},
};

CharClass ClassOf(unsigned long c) {
    if (c < ' ' || c > 'z') return cOther;
    switch (c) {
        case '%': return cPercent;
        case '.': return cDot;
        case '*': return cStar;
        case '0': return cZero;
        case ' ': case '#': case '+': case '-': return cFlag;
        case 'I': case 'L': case 'N': case 'Z': case 'h': case 'j': case 'l': case 'q': case 't': case 'w':
        case 'z':
            return cSize;
        case 'C': case 'E': case 'F': case 'G': case 'S': case 'X': case 'c': case 'd': case 'e': case 'f':
        case 'g': case 'i': case 'n': case 'o': case 'p': case 's': case 'u': case 'x':
            return cType;
        default:
            return (c >= '1' && c <= '9') ? cDigit : cOther;
    }
}

enum Flag : unsigned {
    fPlus = 1u << 0,
    fSpace = 1u << 1,
    fLeft = 1u << 2,
    fZero = 1u << 3,
    fAlt = 1u << 4,
    fLong = 1u << 5,
    fShort = 1u << 6,
    fChar = 1u << 7,
    fInt64 = 1u << 8,
    fLongDouble = 1u << 9,
    fWide = 1u << 10,
    fPtrDiff = 1u << 11,
    fSizeT = 1u << 12,
};

// long, size_t and ptrdiff_t are 64 bits on this platform.
constexpr unsigned kAny64 = fInt64 | fLong | fPtrDiff | fSizeT;

constexpr int kMaxWidthBeforeDigit = 21474836;
constexpr int kMaxIntPrecision = 512;
constexpr int kIntBufSize = kMaxIntPrecision + 72;
constexpr int kFloatLocalBuf = 512;

struct Spec {
    unsigned flags = 0;
    int width = 0;
    int precision = -1;
    bool widthFromArg = false;
    bool precisionFromArg = false;
};

template <typename C>
struct Out {
    C* cur;
    int cap;
    int result;

    void Put(C ch) {
        if (result < 0) return;
        if (--cap < 0) {
            result = -1;
            return;
        }
        *cur++ = ch;
        ++result;
    }
    void PutBlock(const C* s, int n) {
        if (n <= 0 || result < 0) return;
        if (n < cap) {
            memcpy(cur, s, static_cast<size_t>(n) * sizeof(C));
            cur += n;
            cap -= n;
            result += n;
            return;
        }
        for (int i = 0; i < n && result >= 0; ++i) Put(s[i]);
    }
    void PutRepeat(C ch, int n) {
        if (n <= 0 || result < 0) return;
        if (n < cap) {
            std::fill_n(cur, n, ch);
            cur += n;
            cap -= n;
            result += n;
            return;
        }
        for (int i = 0; i < n && result >= 0; ++i) Put(ch);
    }
};

template <typename C>
void EmitPadded(Out<C>& out, const Spec& sp, const C* prefix, int prefixLen, const C* text, int textLen) {
    int pad = sp.width - textLen - prefixLen;
    const bool left = (sp.flags & fLeft) != 0;
    const bool zero = (sp.flags & fZero) != 0;
    if (!left && !zero) out.PutRepeat(C(' '), pad);
    out.PutBlock(prefix, prefixLen);
    if (zero && !left) out.PutRepeat(C('0'), pad);
    out.PutBlock(text, textLen);
    if (left) out.PutRepeat(C(' '), pad);
}

template <typename C>
void EmitInteger(Out<C>& out, Spec sp, C type, va_list* ap) {
    const bool isSigned = type == 'd' || type == 'i';
    uint64_t v = 0;
    bool negative = false;
    if (type == 'p') {
        v = reinterpret_cast<uintptr_t>(va_arg(*ap, void*));
        sp.precision = 2 * static_cast<int>(sizeof(void*));
        sp.flags &= ~fZero;
    } else if (isSigned) {
        int64_t s;
        if (sp.flags & fChar) {
            s = static_cast<signed char>(va_arg(*ap, int));
        } else if (sp.flags & fShort) {
            s = static_cast<short>(va_arg(*ap, int));
        } else if (sp.flags & kAny64) {
            s = va_arg(*ap, long long);
        } else {
            s = va_arg(*ap, int);
        }
        negative = s < 0;
        v = negative ? 0 - static_cast<uint64_t>(s) : static_cast<uint64_t>(s);
    } else {
        if (sp.flags & fChar) {
            v = static_cast<unsigned char>(va_arg(*ap, unsigned));
        } else if (sp.flags & fShort) {
            v = static_cast<unsigned short>(va_arg(*ap, unsigned));
        } else if (sp.flags & kAny64) {
            v = va_arg(*ap, unsigned long long);
        } else {
            v = va_arg(*ap, unsigned);
        }
    }
    if (type != 'p') {
        if (sp.precision < 0) {
            sp.precision = 1;
        } else {
            sp.flags &= ~fZero;
            sp.precision = std::min(sp.precision, kMaxIntPrecision);
        }
    }
    const unsigned base = (type == 'o') ? 8u : (type == 'x' || type == 'X' || type == 'p') ? 16u : 10u;
    const char* digits = (type == 'x') ? "0123456789abcdef" : "0123456789ABCDEF";
    C buf[kIntBufSize];
    C* end = buf + kIntBufSize;
    C* p = end;
    const bool nonZero = v != 0;
    if (base == 10 && v <= 0xffffffffu) {
        auto v32 = static_cast<uint32_t>(v);
        while (v32 != 0) {
            *--p = C('0' + v32 % 10u);
            v32 /= 10u;
        }
    } else {
        while (v != 0) {
            *--p = C(digits[v % base]);
            v /= base;
        }
    }
    while (end - p < sp.precision) *--p = C('0');
    if (type == 'o' && (sp.flags & fAlt) && (p == end || *p != C('0'))) *--p = C('0');

    C prefix[2];
    int prefixLen = 0;
    if (isSigned) {
        if (negative) {
            prefix[prefixLen++] = C('-');
        } else if (sp.flags & fPlus) {
            prefix[prefixLen++] = C('+');
        } else if (sp.flags & fSpace) {
            prefix[prefixLen++] = C(' ');
        }
    } else if ((sp.flags & fAlt) && nonZero && (type == 'x' || type == 'X' || type == 'p')) {
        prefix[prefixLen++] = C('0');
        prefix[prefixLen++] = (type == 'x') ? C('x') : C('X');
    }
    EmitPadded(out, sp, prefix, prefixLen, p, static_cast<int>(end - p));
}

// Floating conversions are handed to the C library with a conversion text rebuilt from the
// parsed state, so that size letters of our own ('I64', 'q', ...) never reach it.
template <typename C>
void EmitFloat(Out<C>& out, const Spec& sp, C type, va_list* ap) {
    const bool longDouble = (sp.flags & fLongDouble) != 0;
    // long double is wider than double here, so it is read as what the caller passed.
    long double lv = 0;
    double dv = 0;
    if (longDouble) {
        lv = va_arg(*ap, long double);
    } else {
        dv = va_arg(*ap, double);
    }
    int precision = sp.precision;
    if (precision < 0) {
        precision = 6;
    } else if (precision == 0 && (type == 'g' || type == 'G')) {
        precision = 1;
    }
    if (precision > (longDouble ? 2147478675 : 2147483298)) return;
    const size_t need = static_cast<size_t>(precision) + (longDouble ? 4972u : 349u);
    const size_t bufSize = std::max(static_cast<size_t>(sp.width), need);
    char local[kFloatLocalBuf];
    std::unique_ptr<char[]> heap;
    char* buf = local;
    if (bufSize >= kFloatLocalBuf) {
        heap.reset(new (std::nothrow) char[bufSize + 2]);
        if (!heap) return;
        buf = heap.get();
    }
    char conv[16];
    int n = 0;
    conv[n++] = '%';
    if (sp.flags & fLeft) conv[n++] = '-';
    if (sp.flags & fPlus) conv[n++] = '+';
    if (sp.flags & fSpace) conv[n++] = ' ';
    if (sp.flags & fAlt) conv[n++] = '#';
    if (sp.flags & fZero) conv[n++] = '0';
    conv[n++] = '*';
    conv[n++] = '.';
    conv[n++] = '*';
    if (longDouble) conv[n++] = 'L';
    conv[n++] = static_cast<char>(type);
    conv[n] = '\0';
    const int len = longDouble ? snprintf(buf, bufSize + 1, conv, sp.width, precision, lv)
                               : snprintf(buf, bufSize + 1, conv, sp.width, precision, dv);
    if (len < 0 || static_cast<size_t>(len) > bufSize) return;
    if constexpr (sizeof(C) == 1) {
        out.PutBlock(buf, len);
    } else {
        for (int i = 0; i < len && out.result >= 0; ++i) out.Put(C(static_cast<unsigned char>(buf[i])));
    }
}

// Character and text conversions; returns false when the whole call must fail.
template <typename C>
bool EmitText(Out<C>& out, const Spec& sp, C type, va_list* ap) {
    constexpr bool kWideOut = sizeof(C) != 1;
    const bool lower = type == 'c' || type == 's';
    bool wideText;
    if (kWideOut) {
        wideText = lower ? (sp.flags & fShort) == 0 : (sp.flags & (fLong | fWide)) != 0;
    } else {
        wideText = lower ? (sp.flags & (fLong | fWide)) != 0 : (sp.flags & fShort) == 0;
    }
    const bool wantWide = wideText;  // the text's own width
    std::basic_string<C> converted;
    mbstate_t st{};
    if (type == 'c' || type == 'C') {
        int arg = va_arg(*ap, int);
        if (wantWide) {
            auto wc = static_cast<wchar_t>(arg & 0xffff);
            if constexpr (kWideOut) {
                converted.push_back(wc);
            } else {
                char mb[MB_LEN_MAX];
                size_t k = wcrtomb(mb, wc, &st);
                if (k == static_cast<size_t>(-1)) return true;  // this conversion writes nothing
                converted.assign(mb, k);
            }
        } else {
            if constexpr (kWideOut) {
                wint_t wc = btowc(arg & 0xff);
                if (wc == WEOF) return true;
                converted.push_back(static_cast<wchar_t>(wc));
            } else {
                converted.push_back(static_cast<char>(arg & 0xff));
            }
        }
        EmitPadded(out, sp, static_cast<const C*>(nullptr), 0, converted.data(), static_cast<int>(converted.size()));
        return true;
    }

    const void* arg = va_arg(*ap, const void*);
    const size_t maxChars = sp.precision < 0 ? SIZE_MAX : static_cast<size_t>(sp.precision);
    if (wantWide) {
        const wchar_t* ws = arg != nullptr ? static_cast<const wchar_t*>(arg) : L"(null)";
        const size_t n = wcsnlen(ws, maxChars);
        if constexpr (kWideOut) {
            EmitPadded(out, sp, static_cast<const C*>(nullptr), 0, ws, static_cast<int>(n));
            return true;
        } else {
            char mb[MB_LEN_MAX];
            for (size_t i = 0; i < n; ++i) {
                size_t k = wcrtomb(mb, ws[i], &st);
                if (k == static_cast<size_t>(-1)) return false;
                converted.append(mb, k);
            }
        }
    } else {
        const char* s = arg != nullptr ? static_cast<const char*>(arg) : "(null)";
        const size_t n = strnlen(s, maxChars);
        if constexpr (!kWideOut) {
            EmitPadded(out, sp, static_cast<const C*>(nullptr), 0, s, static_cast<int>(n));
            return true;
        } else {
            size_t i = 0;
            while (i < n) {
                wchar_t wc;
                size_t k = mbrtowc(&wc, s + i, n - i, &st);
                if (k == static_cast<size_t>(-1) || k == static_cast<size_t>(-2)) return false;
                if (k == 0) break;
                converted.push_back(wc);
                i += k;
            }
        }
    }
    EmitPadded(out, sp, static_cast<const C*>(nullptr), 0, converted.data(), static_cast<int>(converted.size()));
    return true;
}

template <typename C>
bool IsOneOf(C ch, const char* set) {
    return ch != 0 && static_cast<unsigned long>(ch) < 128 && strchr(set, static_cast<int>(ch)) != nullptr;
}

template <typename C>
int Format(Out<C>& out, const C* format, va_list* ap) {
    State state = kNormal;
    Spec sp;
    for (const C* p = format; *p != 0 && out.result >= 0; ++p) {
        const C ch = *p;
        const State prev = state;
        state = kNext[ClassOf(static_cast<unsigned long>(ch))][state];
        switch (state) {
            case kNormal:
                out.Put(ch);
                break;
            case kPercent:
                sp = Spec{};
                break;
            case kFlag:
                switch (ch) {
                    case '+': sp.flags |= fPlus; break;
                    case ' ': sp.flags |= fSpace; break;
                    case '-': sp.flags |= fLeft; break;
                    case '0': sp.flags |= fZero; break;
                    case '#': sp.flags |= fAlt; break;
                    default: break;
                }
                break;
            case kWidth:
                if (ch == '*') {
                    int w = va_arg(*ap, int);
                    if (w < 0) {
                        sp.flags |= fLeft;
                        w = (w == INT32_MIN) ? INT32_MAX : -w;
                    }
                    sp.width = w;
                    sp.widthFromArg = true;
                } else {
                    if (prev != kWidth) sp.width = 0;
                    if (sp.width > kMaxWidthBeforeDigit) return out.result = -1;
                    sp.width = sp.width * 10 + static_cast<int>(ch - '0');
                }
                break;
            case kDot:
                sp.precision = 0;
                break;
            case kPrecision:
                if (ch == '*') {
                    int v = va_arg(*ap, int);
                    sp.precision = v < 0 ? -1 : v;
                    sp.precisionFromArg = true;
                } else {
                    if (sp.precision < 0) sp.precision = 0;
                    if (sp.precision > kMaxWidthBeforeDigit) return out.result = -1;
                    sp.precision = sp.precision * 10 + static_cast<int>(ch - '0');
                }
                break;
            case kSize:
                switch (ch) {
                    case 'I':
                        if (p[1] == '6' && p[2] == '4') {
                            sp.flags |= fInt64;
                            p += 2;
                        } else if (p[1] == '3' && p[2] == '2') {
                            sp.flags &= ~fInt64;
                            p += 2;
                        } else if (!IsOneOf(p[1], "diouxX")) {
                            out.Put(ch);
                            state = kNormal;
                        }
                        break;
                    case 'h':
                        sp.flags |= (p[1] == 'h') ? fChar : fShort;
                        break;
                    case 'l':
                        if (p[1] == 'l') {
                            sp.flags |= fInt64;
                            ++p;
                        } else {
                            sp.flags |= fLong;
                        }
                        break;
                    case 'L':
                    case 'q':
                        sp.flags |= fInt64 | fLongDouble;
                        break;
                    case 't': sp.flags |= fPtrDiff; break;
                    case 'w': sp.flags |= fWide; break;
                    case 'z':
                    case 'j':
                        sp.flags |= fSizeT;
                        break;
                    default:  // 'N', 'Z'
                        break;
                }
                break;
            case kType:
                switch (ch) {
                    case 'n':
                        return out.result = -1;
                    case 'c': case 'C': case 's': case 'S':
                        if (!EmitText(out, sp, ch, ap)) return out.result = -1;
                        break;
                    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
                        EmitFloat(out, sp, ch, ap);
                        break;
                    default:
                        EmitInteger(out, sp, ch, ap);
                        break;
                }
                break;
            case kInvalid:
                return out.result = -1;
        }
    }
    if (out.result >= 0 && state != kNormal && state != kType) out.result = -1;
    return out.result;
}

template <typename C>
int VsnprintfImpl(C* dest, size_t destMax, const C* format, va_list argList) {
    Out<C> out{dest, static_cast<int>(destMax), 0};
    va_list ap;
    va_copy(ap, argList);
    int r;
    try {
        r = Format(out, format, &ap);
    } catch (...) {
        r = out.result = -1;
    }
    va_end(ap);
    if (r >= 0 && out.cap > 0) {
        *out.cur = 0;
        return r;
    }
    dest[destMax - 1] = 0;
    return out.cap <= 0 ? -2 : -1;
}

template <typename C>
int VsprintfChecked(C* dest, size_t destMax, const C* format, va_list argList, size_t limit) {
    if (format == nullptr || destMax == 0 || destMax > limit) {
        if (dest != nullptr && destMax != 0) dest[0] = 0;
        return -1;
    }
    if (dest == nullptr) return -1;
    int r = VsnprintfImpl(dest, destMax, format, argList);
    if (r < 0) {
        dest[0] = 0;
        return -1;
    }
    return r;
}

}  // namespace

extern "C" {

int safebnd_vsnprintf_impl(char* dest, size_t destMax, const char* format, va_list argList) {
    return VsnprintfImpl(dest, destMax, format, argList);
}

int vsprintf_s(char* dest, size_t destMax, const char* format, va_list argList) {
    return VsprintfChecked(dest, destMax, format, argList, SAFEBND_STRING_MAX_LEN);
}

int sprintf_s(char* dest, size_t destMax, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = vsprintf_s(dest, destMax, format, ap);
    va_end(ap);
    return r;
}

int vsnprintf_s(char* dest, size_t destMax, size_t count, const char* format, va_list argList) {
    constexpr size_t kNoLimit = static_cast<size_t>(-1);
    if (format == nullptr || destMax == 0 || destMax > SAFEBND_STRING_MAX_LEN ||
        (count > 0x7ffffffeUL && count != kNoLimit)) {
        if (dest != nullptr && destMax != 0) dest[0] = '\0';
        return -1;
    }
    if (dest == nullptr) return -1;
    if (destMax > count) {
        int r = VsnprintfImpl(dest, count + 1, format, argList);
        if (r == -2) return -1;  // truncated to count characters
        if (r < 0) {
            dest[0] = '\0';
            return -1;
        }
        return r;
    }
    int r = VsnprintfImpl(dest, destMax, format, argList);
    dest[destMax - 1] = '\0';
    if (r == -2) {
        if (count != kNoLimit) dest[0] = '\0';
        return -1;
    }
    if (r < 0) {
        dest[0] = '\0';
        return -1;
    }
    return r;
}

int snprintf_s(char* dest, size_t destMax, size_t count, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = vsnprintf_s(dest, destMax, count, format, ap);
    va_end(ap);
    return r;
}

int vswprintf_s(wchar_t* dest, size_t destMax, const wchar_t* format, va_list argList) {
    return VsprintfChecked(dest, destMax, format, argList, SAFEBND_WCHAR_MAX_LEN);
}

int swprintf_s(wchar_t* dest, size_t destMax, const wchar_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = vswprintf_s(dest, destMax, format, ap);
    va_end(ap);
    return r;
}

}  // extern "C"
