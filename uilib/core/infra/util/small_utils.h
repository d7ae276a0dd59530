#pragma once
// Small services shared by windows: version numbers, embedded-page URLs, Base64 image data.

#include <cstddef>
#include <cstdint>
#include <string>

struct VersionNumber {
    VersionNumber() = default;
    // An unsigned number at the start; each further part begins one character (any separator)
    // after the previous number. Missing parts are 0.
    explicit VersionNumber(const std::string& text);
    bool IsSet() const { return major != 0 || minor != 0 || patch != 0 || build != 0; }

    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t patch = 0;
    uint32_t build = 0;
};

// The page URL with the parameters that tell the service which browser shows it.
std::string AppendUserAgentParams(const std::string& url);

// Decodes `length` characters of standard Base64 into `out`, which has room for `length` / 4 * 3
// bytes. Returns the bytes written, or -1 when the text is not Base64 or would not fit.
int DecodeBase64(const char* text, size_t length, uint8_t* out);
