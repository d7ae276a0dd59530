#include <climits>
#include <cstring>
#include <cwchar>

#include "win32_errors.h"
#include "win32_text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point. An invalid sequence yields ok=false and consumes its maximal
// valid prefix (at least one byte), so each bad subpart becomes one replacement.
size_t DecodeUtf8(const unsigned char* s, size_t n, char32_t& cp, bool& ok) {
    const unsigned char b0 = s[0];
    ok = false;
    if (b0 < 0x80) {
        cp = b0;
        ok = true;
        return 1;
    }
    size_t need;
    char32_t value;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        value = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        value = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;        // overlong
        if (b0 == 0xED) hi = 0x9F;        // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        value = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;        // overlong
        if (b0 == 0xF4) hi = 0x8F;        // beyond U+10FFFF
    } else {
        cp = kReplacement;
        return 1;
    }
    size_t i = 1;
    for (; i <= need; ++i) {
        if (i >= n) break;
        const unsigned char b = s[i];
        const unsigned char min = i == 1 ? lo : 0x80, max = i == 1 ? hi : 0xBF;
        if (b < min || b > max) break;
        value = (value << 6) | (b & 0x3F);
    }
    if (i <= need) {
        cp = kReplacement;
        return i;
    }
    cp = value;
    ok = true;
    return need + 1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Reads one code point from 32-bit units. A UTF-16 surrogate pair carried in two units
// is joined; a lone surrogate or a value beyond U+10FFFF is invalid.
size_t DecodeWide(const wchar_t* s, size_t n, char32_t& cp, bool& ok) {
    const char32_t c = static_cast<char32_t>(s[0]);
    if (IsHighSurrogate(c) && n > 1 && IsLowSurrogate(static_cast<char32_t>(s[1]))) {
        cp = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(s[1]) - 0xDC00);
        ok = true;
        return 2;
    }
    ok = !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
    cp = ok ? c : kReplacement;
    return 1;
}

template <class Emit>
bool Utf8Each(const char* s, size_t n, bool strict, Emit emit) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    for (size_t i = 0; i < n;) {
        char32_t cp;
        bool ok;
        i += DecodeUtf8(p + i, n - i, cp, ok);
        if (!ok && strict) return false;
        emit(cp);
    }
    return true;
}

template <class Emit>
bool WideEach(const wchar_t* s, size_t n, bool strict, Emit emit) {
    for (size_t i = 0; i < n;) {
        char32_t cp;
        bool ok;
        i += DecodeWide(s + i, n - i, cp, ok);
        if (!ok && strict) return false;
        emit(cp);
    }
    return true;
}

bool KnownCodePage(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == CP_UTF8; }

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

}  // namespace

UINT GetACP(void) { return CP_UTF8; }

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR src, int cbMultiByte, LPWSTR dst, int cchWideChar) {
    if (!KnownCodePage(CodePage)) return Fail(ERROR_INVALID_PARAMETER);
    if (dwFlags & ~MB_ERR_INVALID_CHARS) return Fail(ERROR_INVALID_FLAGS);
    if (!src || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 || (!dst && cchWideChar != 0) ||
        (dst && static_cast<const void*>(dst) == static_cast<const void*>(src)))
        return Fail(ERROR_INVALID_PARAMETER);
    const size_t n = cbMultiByte == -1 ? std::strlen(src) + 1 : static_cast<size_t>(cbMultiByte);
    size_t count = 0;
    const bool strict = (dwFlags & MB_ERR_INVALID_CHARS) != 0;
    if (!Utf8Each(src, n, strict, [&](char32_t) { ++count; })) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (count > INT_MAX) return Fail(ERROR_INVALID_PARAMETER);
    if (cchWideChar == 0) return static_cast<int>(count);
    if (count > static_cast<size_t>(cchWideChar)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    size_t i = 0;
    Utf8Each(src, n, false, [&](char32_t c) { dst[i++] = static_cast<wchar_t>(c); });
    return static_cast<int>(count);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR src, int cchWideChar, LPSTR dst, int cbMultiByte,
                        LPCSTR lpDefaultChar, LPBOOL lpUsedDefaultChar) {
    if (!KnownCodePage(CodePage)) return Fail(ERROR_INVALID_PARAMETER);
    if (dwFlags & ~WC_ERR_INVALID_CHARS) return Fail(ERROR_INVALID_FLAGS);
    // UTF-8 has no default character.
    if (lpDefaultChar || lpUsedDefaultChar) return Fail(ERROR_INVALID_PARAMETER);
    if (!src || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 || (!dst && cbMultiByte != 0) ||
        (dst && static_cast<const void*>(dst) == static_cast<const void*>(src)))
        return Fail(ERROR_INVALID_PARAMETER);
    const size_t n = cchWideChar == -1 ? std::wcslen(src) + 1 : static_cast<size_t>(cchWideChar);
    std::string out;
    const bool strict = (dwFlags & WC_ERR_INVALID_CHARS) != 0;
    if (!WideEach(src, n, strict, [&](char32_t c) { AppendUtf8(out, c); }))
        return Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (out.size() > INT_MAX) return Fail(ERROR_INVALID_PARAMETER);
    if (cbMultiByte == 0) return static_cast<int>(out.size());
    if (out.size() > static_cast<size_t>(cbMultiByte)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(dst, out.data(), out.size());
    return static_cast<int>(out.size());
}

namespace win32 {

std::wstring Utf8ToWide(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    Utf8Each(utf8.data(), utf8.size(), false, [&](char32_t c) { out += static_cast<wchar_t>(c); });
    return out;
}

std::string WideToUtf8(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    WideEach(wide.data(), wide.size(), false, [&](char32_t c) { AppendUtf8(out, c); });
    return out;
}

static void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    Utf8Each(utf8.data(), utf8.size(), false, [&](char32_t c) { AppendUtf16(out, c); });
    return out;
}

std::u16string WideToUtf16(std::wstring_view wide) {
    std::u16string out;
    out.reserve(wide.size());
    WideEach(wide.data(), wide.size(), false, [&](char32_t c) { AppendUtf16(out, c); });
    return out;
}

template <class Emit>
static void Utf16Each(std::u16string_view s, Emit emit) {
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (IsHighSurrogate(c) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
            emit(0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(s[++i]) - 0xDC00));
        } else {
            emit(c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
        }
    }
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    Utf16Each(utf16, [&](char32_t c) { AppendUtf8(out, c); });
    return out;
}

std::wstring Utf16ToWide(std::u16string_view utf16) {
    std::wstring out;
    out.reserve(utf16.size());
    Utf16Each(utf16, [&](char32_t c) { out += static_cast<wchar_t>(c); });
    return out;
}

}  // namespace win32
