#pragma once
// Checks that a file carries a detached CMS signature of the service's code-signing certificate,
// and digests for callers that only need a hash.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr int32_t TRUST_E_NOSIGNATURE = static_cast<int32_t>(0x800B0100);
inline constexpr int32_t TRUST_E_BAD_DIGEST = static_cast<int32_t>(0x80096010);

struct SignerVerifyState;

class SignerVerify {
public:
    // Chains end at the system's trusted roots plus, when given, the certificates of `extraCaFile`.
    explicit SignerVerify(std::string extraCaFile = std::string());
    ~SignerVerify();
    SignerVerify(const SignerVerify&) = delete;
    SignerVerify& operator=(const SignerVerify&) = delete;

    // 0 when verified, TRUST_E_NOSIGNATURE when the file or its signature is missing or unreadable,
    // TRUST_E_BAD_DIGEST for every other failure.
    int32_t Verify(const std::wstring& file, const std::wstring& signature);

    bool Init(const std::wstring& signature);
    bool GetSignerInfo();
    bool VerifyOrg();
    static bool MatchOrg(const std::wstring& name);
    bool VerifyCertChain();
    bool GetHashAlgorithm();
    bool GetPublicKey();
    bool VerifyComputedHash();
    bool GetMessageDigest();
    bool CalcFileHash(const std::wstring& file);
    int32_t FailResult();
    void Reset();

    int32_t error() const { return m_error; }
    const std::wstring& hashAlgorithm() const { return m_hashAlgorithm; }

private:
    std::string m_extraCaFile;
    int32_t m_error = 0;
    std::unique_ptr<SignerVerifyState> m_state;
    std::vector<uint8_t> m_messageDigest;
    std::vector<uint8_t> m_fileHash;
    std::wstring m_hashAlgorithm;
};

class Hash {
public:
    Hash();
    ~Hash();
    Hash(const Hash&) = delete;
    Hash& operator=(const Hash&) = delete;

    // 0 SHA256, 1 SHA384, 2 SHA512.
    bool Init(uint32_t type);
    bool Reset();
    bool Update(const void* data, size_t count);
    // The raw digest for flags 0, else the digest as lower-case hexadecimal text ending in NUL.
    std::vector<uint8_t> Finish(uint32_t flags);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::wstring m_algorithm;
};
