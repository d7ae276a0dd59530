// The bounded scanner: the standard conversions, with a capacity after every text buffer.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "safebnd.h"

namespace {

enum class Size { kDefault, kChar, kShort, kLong, kLongLong, kLongDouble, kSizeT };

void StoreSigned(void* p, Size size, long long v) {
    switch (size) {
        case Size::kChar: *static_cast<signed char*>(p) = static_cast<signed char>(v); break;
        case Size::kShort: *static_cast<short*>(p) = static_cast<short>(v); break;
        case Size::kLong: *static_cast<long*>(p) = static_cast<long>(v); break;
        case Size::kLongLong:
        case Size::kLongDouble: *static_cast<long long*>(p) = v; break;
        case Size::kSizeT: *static_cast<ptrdiff_t*>(p) = static_cast<ptrdiff_t>(v); break;
        default: *static_cast<int*>(p) = static_cast<int>(v); break;
    }
}

void StoreUnsigned(void* p, Size size, unsigned long long v) {
    switch (size) {
        case Size::kChar: *static_cast<unsigned char*>(p) = static_cast<unsigned char>(v); break;
        case Size::kShort: *static_cast<unsigned short*>(p) = static_cast<unsigned short>(v); break;
        case Size::kLong: *static_cast<unsigned long*>(p) = static_cast<unsigned long>(v); break;
        case Size::kLongLong:
        case Size::kLongDouble: *static_cast<unsigned long long*>(p) = v; break;
        case Size::kSizeT: *static_cast<size_t*>(p) = static_cast<size_t>(v); break;
        default: *static_cast<unsigned*>(p) = static_cast<unsigned>(v); break;
    }
}

// Copies at most width characters of the input that may belong to a number, so that the
// C library's converters never read beyond the field.
std::string Field(const char* in, size_t width) {
    size_t n = 0;
    while (in[n] != '\0' && n < width && !isspace(static_cast<unsigned char>(in[n]))) ++n;
    return std::string(in, n);
}

int Scan(const char* in, const char* fmt, va_list* ap) {
    const char* const start = in;
    int assigned = 0;
    bool converted = false;
    for (const char* f = fmt; *f != '\0'; ++f) {
        if (isspace(static_cast<unsigned char>(*f))) {
            while (isspace(static_cast<unsigned char>(*in))) ++in;
            continue;
        }
        if (*f != '%' || f[1] == '%') {
            if (*f == '%') {
                ++f;
                while (isspace(static_cast<unsigned char>(*in))) ++in;
            }
            if (*in == '\0') return converted ? assigned : -1;
            if (*in != *f) return assigned;
            ++in;
            continue;
        }
        ++f;
        bool suppress = false;
        if (*f == '*') {
            suppress = true;
            ++f;
        }
        size_t width = 0;
        while (*f >= '0' && *f <= '9') width = width * 10 + static_cast<size_t>(*f++ - '0');
        Size size = Size::kDefault;
        for (bool more = true; more;) {
            switch (*f) {
                case 'h':
                    size = (size == Size::kShort) ? Size::kChar : Size::kShort;
                    ++f;
                    break;
                case 'l':
                    size = (size == Size::kLong) ? Size::kLongLong : Size::kLong;
                    ++f;
                    break;
                case 'L':
                case 'q':
                    size = Size::kLongDouble;
                    ++f;
                    break;
                case 'z':
                case 'j':
                case 't':
                    size = Size::kSizeT;
                    ++f;
                    break;
                case 'w':
                    ++f;
                    break;
                case 'I':
                    if (f[1] == '6' && f[2] == '4') {
                        size = Size::kLongLong;
                        f += 3;
                    } else if (f[1] == '3' && f[2] == '2') {
                        size = Size::kDefault;
                        f += 3;
                    } else {
                        return assigned;
                    }
                    break;
                default:
                    more = false;
                    break;
            }
        }
        const char type = *f;
        if (type == '\0') return assigned;
        if (type == 'n') {
            if (!suppress) StoreSigned(va_arg(*ap, void*), size, in - start);
            continue;
        }
        if (type != 'c') {
            while (isspace(static_cast<unsigned char>(*in))) ++in;
        }
        if (*in == '\0') return converted ? assigned : -1;
        if (width == 0) width = (type == 'c') ? 1 : SIZE_MAX;

        switch (type) {
            case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': {
                const int base = (type == 'd' || type == 'u') ? 10 : (type == 'o') ? 8 : (type == 'i') ? 0 : 16;
                const std::string field = Field(in, width);
                char* end = nullptr;
                errno = 0;
                unsigned long long uv = 0;
                long long sv = 0;
                if (type == 'd' || type == 'i') {
                    sv = strtoll(field.c_str(), &end, base);
                } else {
                    uv = strtoull(field.c_str(), &end, base);
                }
                if (end == field.c_str()) return assigned;
                in += end - field.c_str();
                converted = true;
                if (!suppress) {
                    void* p = va_arg(*ap, void*);
                    if (p == nullptr) return assigned;
                    if (type == 'd' || type == 'i') {
                        StoreSigned(p, size, sv);
                    } else {
                        StoreUnsigned(p, size, uv);
                    }
                    ++assigned;
                }
                break;
            }
            case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
                const std::string field = Field(in, width);
                char* end = nullptr;
                const long double v = strtold(field.c_str(), &end);
                if (end == field.c_str()) return assigned;
                in += end - field.c_str();
                converted = true;
                if (!suppress) {
                    void* p = va_arg(*ap, void*);
                    if (p == nullptr) return assigned;
                    if (size == Size::kLongDouble) {
                        *static_cast<long double*>(p) = v;
                    } else if (size == Size::kLong || size == Size::kLongLong) {
                        *static_cast<double*>(p) = static_cast<double>(v);
                    } else {
                        *static_cast<float*>(p) = static_cast<float>(v);
                    }
                    ++assigned;
                }
                break;
            }
            case 's':
            case 'c': {
                size_t n = 0;
                if (type == 's') {
                    while (in[n] != '\0' && n < width && !isspace(static_cast<unsigned char>(in[n]))) ++n;
                } else {
                    while (in[n] != '\0' && n < width) ++n;
                    if (n < width) return assigned;  // input ended inside the field
                }
                converted = true;
                if (!suppress) {
                    char* p = va_arg(*ap, char*);
                    const size_t cap = va_arg(*ap, unsigned);
                    const size_t need = (type == 's') ? n + 1 : n;
                    if (p == nullptr || cap == 0) return assigned;
                    if (need > cap) {
                        p[0] = '\0';
                        return assigned;
                    }
                    memcpy(p, in, n);
                    if (type == 's') p[n] = '\0';
                    ++assigned;
                }
                in += n;
                break;
            }
            default:
                return assigned;
        }
    }
    return assigned;
}

}  // namespace

extern "C" {

int vsscanf_s(const char* buffer, const char* format, va_list argList) {
    if (buffer == nullptr || format == nullptr) return -1;
    va_list ap;
    va_copy(ap, argList);
    int r;
    try {
        r = Scan(buffer, format, &ap);
    } catch (...) {
        r = -1;
    }
    va_end(ap);
    return r;
}

int sscanf_s(const char* buffer, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = vsscanf_s(buffer, format, ap);
    va_end(ap);
    return r;
}

}  // extern "C"
