#include "infra/util/small_utils.h"

#include <cctype>

VersionNumber::VersionNumber(const std::string& text) {
    uint32_t* parts[] = {&major, &minor, &patch, &build};
    size_t pos = 0;
    for (uint32_t* part : parts) {
        if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) {
            break;
        }
        uint64_t value = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
            if (value > UINT32_MAX) {
                value = UINT32_MAX;
            }
            ++pos;
        }
        *part = static_cast<uint32_t>(value);
        ++pos;  // the separator
    }
}

std::string AppendUserAgentParams(const std::string& url) {
    return url + (url.find('?') == std::string::npos ? "?isUseragentUpdate=1" : "&isUseragentUpdate=1") +
           "&browsers=ie";
}

namespace {
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}
}  // namespace

int DecodeBase64(const char* text, size_t length, uint8_t* out) {
    if (text == nullptr || out == nullptr) {
        return -1;
    }
    const size_t room = length / 4 * 3;
    // Padding only at the end, at most two characters.
    size_t end = length;
    while (end > 0 && text[end - 1] == '=' && length - end < 2) {
        --end;
    }
    if (end % 4 == 1) {
        return -1;
    }
    size_t written = 0;
    uint32_t accumulator = 0;
    int bits = 0;
    for (size_t i = 0; i < end; ++i) {
        const int value = Base64Value(text[i]);
        if (value < 0) {
            return -1;
        }
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Text without padding may decode to more than the room the caller reserved.
            if (written >= room) {
                return -1;
            }
            out[written++] = static_cast<uint8_t>((accumulator >> bits) & 0xFF);
        }
    }
    return static_cast<int>(written);
}
