#pragma once
// The in-memory token protector: AES-256-CBC with a key and IV drawn at initialisation,
// the plain text extended with zero bytes to the next multiple of 16 (at least one),
// written as Base64.
#include <cstdint>
#include <mutex>
#include <string>

#include "HostPorts.h"

namespace kivlite {

class AesTokenProtector : public host::TokenProtectorPort {
public:
    ~AesTokenProtector() override;
    int SetKey(const uint8_t key[32], const uint8_t iv[16]) override;
    std::string Protect(const std::string& plain) override;
    int Unprotect(const std::string& protectedText, char* buffer, size_t bufferSize) override;

private:
    std::mutex lock_;
    uint8_t key_[32] = {};
    uint8_t iv_[16] = {};
    bool keyed_ = false;
};

}  // namespace kivlite
