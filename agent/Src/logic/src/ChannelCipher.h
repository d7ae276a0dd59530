#pragma once
// Protection of credentials on the channel: AES-256-CBC with the key and vector the host
// hands over in its Init reply, zero padding, Base64 text.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct ChannelCipherKey {
    uint8_t key[32] = {};
    uint8_t iv[16] = {};
    std::mutex lock;  // written on the pump thread, read by application threads
    ~ChannelCipherKey();
};

ChannelCipherKey& GetChannelCipherKey();

// False unless the text decodes to at least 32 (key) / 16 (iv) bytes; the old value stays.
bool SetCipherKeyFromBase64(ChannelCipherKey& record, const std::string& text);
bool SetCipherIvFromBase64(ChannelCipherKey& record, const std::string& text);
// Empty for an empty text and for any failure.
std::string EncryptToBase64(ChannelCipherKey& record, const std::string& text);
// 0 with the plain text (and its zero padding) in the zero-filled buffer; 1 on failure.
int DecryptFromBase64(ChannelCipherKey& record, const std::string& text, char* buffer, size_t size);

namespace kivsdkagent {
// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(const uint8_t* data, size_t len);
// Also accepts "-" and "_"; skips "=", CR and LF; any other character fails the whole text.
bool Base64Decode(const std::string& text, std::vector<uint8_t>& out);
// Overwrites a string's storage before it is released.
void WipeString(std::string& s);
}  // namespace kivsdkagent
