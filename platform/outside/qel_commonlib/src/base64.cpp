// Base64 of RFC 4648, standard alphabet.

#include <cstdlib>
#include <cstring>

#include "qel_commonlib.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

QEL_COMMON_EXPORT int32_t RIR_BASE64Encode(const unsigned char* data, uint32_t length, char** out) {
    if (out == nullptr) {
        return -1;
    }
    *out = nullptr;
    if (data == nullptr && length > 0) {
        return -1;
    }
    const size_t size = (static_cast<size_t>(length) + 2) / 3 * 4;
    auto* text = static_cast<char*>(std::malloc(size + 1));
    if (text == nullptr) {
        return -1;
    }
    size_t o = 0;
    for (size_t i = 0; i < length; i += 3) {
        const size_t left = length - i;
        const uint32_t n = (static_cast<uint32_t>(data[i]) << 16) |
                           (left > 1 ? static_cast<uint32_t>(data[i + 1]) << 8 : 0) | (left > 2 ? data[i + 2] : 0);
        text[o++] = kAlphabet[(n >> 18) & 63];
        text[o++] = kAlphabet[(n >> 12) & 63];
        text[o++] = left > 1 ? kAlphabet[(n >> 6) & 63] : '=';
        text[o++] = left > 2 ? kAlphabet[n & 63] : '=';
    }
    text[o] = '\0';
    *out = text;
    return 0;
}

QEL_COMMON_EXPORT int32_t RIR_BASE64Decode(const char* text, uint32_t length, unsigned char** out) {
    if (out == nullptr) {
        return -1;
    }
    *out = nullptr;
    if (text == nullptr) {
        return -1;
    }
    size_t n = length;
    // Padding is optional, at most two characters, and only at the end.
    size_t pad = 0;
    while (n > 0 && text[n - 1] == '=' && pad < 2) {
        --n;
        ++pad;
    }
    if (pad > 0 && (n + pad) % 4 != 0) {
        return -1;
    }
    if (n % 4 == 1) {
        return -1;
    }
    if (n == 0) {
        return pad == 0 ? 0 : -1;
    }
    const size_t size = n / 4 * 3 + (n % 4 == 0 ? 0 : n % 4 - 1);
    if (size > INT32_MAX) {
        return -1;
    }
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (bytes == nullptr) {
        return -1;
    }
    size_t o = 0;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < n; ++i) {
        const int v = Value(static_cast<unsigned char>(text[i]));
        if (v < 0) {
            std::free(bytes);
            return -1;
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes[o++] = static_cast<unsigned char>((acc >> bits) & 0xFF);
        }
    }
    *out = bytes;
    return static_cast<int32_t>(o);
}

QEL_COMMON_EXPORT void RIR_BASE64Free(void* addressOfPointer) {
    if (addressOfPointer == nullptr) {
        return;
    }
    auto** pointer = static_cast<void**>(addressOfPointer);
    std::free(*pointer);
    *pointer = nullptr;
}
