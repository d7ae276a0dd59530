#include "infra/signer/signer_verify.h"

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "infra/log/ui_logger.h"
#include "win32_text.h"

namespace {

constexpr const char* kCodeSigningOid = "1.3.6.1.5.5.7.3.3";
constexpr size_t kMaxSignatureBytes = 1 << 20;

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct CmsFree {
    void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
};
struct CertsFree {
    void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct StoreFree {
    void operator()(X509_STORE* s) const { X509_STORE_free(s); }
};
struct StoreCtxFree {
    void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); }
};
struct EkuFree {
    void operator()(EXTENDED_KEY_USAGE* e) const { EXTENDED_KEY_USAGE_free(e); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

std::string PathOf(const std::wstring& path) { return win32::WideToUtf8(path); }

std::string OidText(const ASN1_OBJECT* obj) {
    char buffer[128] = {0};
    if (obj == nullptr || OBJ_obj2txt(buffer, sizeof buffer, obj, 1) <= 0) {
        return std::string();
    }
    return buffer;
}

unsigned long LastSslError() {
    const unsigned long e = ERR_peek_last_error();
    ERR_clear_error();
    return e;
}

// The name a user sees for the certificate: its common name, else its organisation.
std::wstring SimpleDisplayName(X509* cert) {
    X509_NAME* subject = X509_get_subject_name(cert);
    for (int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName}) {
        const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
        if (index < 0) {
            continue;
        }
        ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
        unsigned char* utf8 = nullptr;
        const int len = ASN1_STRING_to_UTF8(&utf8, data);
        if (len < 0) {
            continue;
        }
        std::string text(reinterpret_cast<char*>(utf8), static_cast<size_t>(len));
        OPENSSL_free(utf8);
        return win32::Utf8ToWide(text);
    }
    return std::wstring();
}

bool HasCodeSigningUsage(X509* cert) {
    std::unique_ptr<EXTENDED_KEY_USAGE, EkuFree> eku(
        static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(cert, NID_ext_key_usage, nullptr, nullptr)));
    if (!eku) {
        return false;
    }
    for (int i = 0; i < sk_ASN1_OBJECT_num(eku.get()); ++i) {
        if (OidText(sk_ASN1_OBJECT_value(eku.get(), i)) == kCodeSigningOid) {
            return true;
        }
    }
    return false;
}

const EVP_MD* DigestOf(const std::wstring& name) {
    if (name == L"SHA256") {
        return EVP_sha256();
    }
    if (name == L"SHA384") {
        return EVP_sha384();
    }
    if (name == L"SHA512") {
        return EVP_sha512();
    }
    return nullptr;
}

}  // namespace

struct SignerVerifyState {
    std::unique_ptr<CMS_ContentInfo, CmsFree> message;
    std::unique_ptr<STACK_OF(X509), CertsFree> store;
    CMS_SignerInfo* signerInfo = nullptr;  // owned by the message
    X509* signerCert = nullptr;            // owned by the store
};

SignerVerify::SignerVerify(std::string extraCaFile) : m_extraCaFile(std::move(extraCaFile)) {}

SignerVerify::~SignerVerify() = default;

void SignerVerify::Reset() {
    m_state.reset();
    m_messageDigest.clear();
    m_fileHash.clear();
    m_hashAlgorithm.clear();
    m_error = 0;
}

int32_t SignerVerify::FailResult() {
    if (m_error != TRUST_E_NOSIGNATURE) {
        m_error = TRUST_E_BAD_DIGEST;
    }
    return m_error;
}

int32_t SignerVerify::Verify(const std::wstring& file, const std::wstring& signature) {
    std::error_code ec;
    if (!std::filesystem::exists(PathOf(file), ec)) {
        m_error = TRUST_E_NOSIGNATURE;
        LOG_ERR << "File [" << std::filesystem::path(PathOf(file)).filename().string() << "] not exists.";
        return TRUST_E_NOSIGNATURE;
    }
    if (!Init(signature) || !GetSignerInfo() || !VerifyOrg()) {
        if (m_error == TRUST_E_NOSIGNATURE) {
            return TRUST_E_NOSIGNATURE;
        }
        m_error = TRUST_E_BAD_DIGEST;
        return m_error;
    }
    if (!VerifyCertChain() || !GetHashAlgorithm() || !GetPublicKey() || !VerifyComputedHash() || !GetMessageDigest() ||
        !CalcFileHash(file)) {
        return FailResult();
    }
    if (m_messageDigest != m_fileHash) {
        m_error = TRUST_E_BAD_DIGEST;
    }
    return m_error;
}

bool SignerVerify::Init(const std::wstring& signature) {
    m_state = std::make_unique<SignerVerifyState>();
    std::vector<char> bytes;
    std::ifstream in(PathOf(signature), std::ios::binary);
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        if (size > 0 && static_cast<uint64_t>(size) <= kMaxSignatureBytes) {
            bytes.resize(static_cast<size_t>(size));
            in.read(bytes.data(), size);
            if (!in) {
                bytes.clear();
            }
        }
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    CMS_ContentInfo* cms = bytes.empty() ? nullptr : d2i_CMS_ContentInfo(nullptr, &p, static_cast<long>(bytes.size()));
    if (cms != nullptr && OBJ_obj2nid(CMS_get0_type(cms)) != NID_pkcs7_signed) {
        CMS_ContentInfo_free(cms);
        cms = nullptr;
    }
    if (cms == nullptr) {
        LOG_ERR << "CryptQueryObject fail: " << static_cast<unsigned long>(LastSslError());
        m_error = TRUST_E_NOSIGNATURE;
        return false;
    }
    m_state->message.reset(cms);
    m_state->store.reset(CMS_get1_certs(cms));
    return true;
}

bool SignerVerify::GetSignerInfo() {
    STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(m_state->message.get());
    if (infos == nullptr || sk_CMS_SignerInfo_num(infos) <= 0) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "CryptMsgGetParam[CMSG_SIGNER_INFO_PARAM] fail: " << m_error;
        return false;
    }
    m_state->signerInfo = sk_CMS_SignerInfo_value(infos, 0);
    STACK_OF(X509)* certs = m_state->store.get();
    for (int i = 0; certs != nullptr && i < sk_X509_num(certs); ++i) {
        X509* cert = sk_X509_value(certs, i);
        if (CMS_SignerInfo_cert_cmp(m_state->signerInfo, cert) == 0) {
            m_state->signerCert = cert;
            CMS_SignerInfo_set1_signer_cert(m_state->signerInfo, cert);
            return true;
        }
    }
    m_error = static_cast<int32_t>(LastSslError());
    LOG_ERR << "CertFindCertificateInStore fail: " << m_error;
    return false;
}

bool SignerVerify::VerifyOrg() {
    const std::wstring name = SimpleDisplayName(m_state->signerCert);
    if (MatchOrg(name)) {
        return true;
    }
    LOG_ERR << "Invalid org: " << name;
    m_error = TRUST_E_BAD_DIGEST;
    return false;
}

bool SignerVerify::VerifyCertChain() {
    std::unique_ptr<X509_STORE, StoreFree> trusted(X509_STORE_new());
    std::unique_ptr<X509_STORE_CTX, StoreCtxFree> ctx(X509_STORE_CTX_new());
    if (!trusted || !ctx || X509_STORE_set_default_paths(trusted.get()) != 1 ||
        (!m_extraCaFile.empty() && X509_STORE_load_file(trusted.get(), m_extraCaFile.c_str()) != 1) ||
        X509_STORE_CTX_init(ctx.get(), trusted.get(), m_state->signerCert, m_state->store.get()) != 1) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "CertGetCertificateChain fail: " << m_error;
        return false;
    }
    // Expired certificates are refused: signatures carry no trusted time stamp that could vouch
    // for a signing time inside the validity period.
    const int ok = X509_verify_cert(ctx.get());
    int status = ok == 1 ? X509_V_OK : X509_STORE_CTX_get_error(ctx.get());
    if (status == X509_V_OK && !HasCodeSigningUsage(m_state->signerCert)) {
        status = X509_V_ERR_INVALID_PURPOSE;
    }
    ERR_clear_error();
    if (status != X509_V_OK) {
        m_error = TRUST_E_BAD_DIGEST;
        LOG_ERR << "certification chain trust status fail: " << status;
        return false;
    }
    return true;
}

bool SignerVerify::GetHashAlgorithm() {
    X509_ALGOR* digest = nullptr;
    CMS_SignerInfo_get0_algs(m_state->signerInfo, nullptr, nullptr, &digest, nullptr);
    const ASN1_OBJECT* oid = nullptr;
    if (digest != nullptr) {
        X509_ALGOR_get0(&oid, nullptr, nullptr, digest);
    }
    const std::string text = OidText(oid);
    if (text.empty()) {
        LOG_ERR << "Invalid HashAlgorithm";
        return false;
    }
    if (text == "2.16.840.1.101.3.4.2.1") {
        m_hashAlgorithm = L"SHA256";
    } else if (text == "2.16.840.1.101.3.4.2.3") {
        m_hashAlgorithm = L"SHA512";
    } else {
        LOG_ERR << "Unsupported hash algorithm: " << text;
        return false;
    }
    return true;
}

bool SignerVerify::GetPublicKey() {
    EVP_PKEY* key = X509_get0_pubkey(m_state->signerCert);
    if (key == nullptr || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "CryptDecodeObject fail: " << m_error;
        return false;
    }
    return true;
}

bool SignerVerify::VerifyComputedHash() {
    // Checks the RSA signature over the signed attributes with the signer's key.
    if (CMS_SignerInfo_verify(m_state->signerInfo) != 1) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "BCryptVerifySignature fail: " << m_error;
        return false;
    }
    return true;
}

bool SignerVerify::GetMessageDigest() {
    ASN1_OCTET_STRING* digest = static_cast<ASN1_OCTET_STRING*>(CMS_signed_get0_data_by_OBJ(
        m_state->signerInfo, OBJ_nid2obj(NID_pkcs9_messageDigest), -3, V_ASN1_OCTET_STRING));
    if (digest == nullptr || ASN1_STRING_length(digest) <= 0) {
        ERR_clear_error();
        return false;
    }
    const unsigned char* data = ASN1_STRING_get0_data(digest);
    m_messageDigest.assign(data, data + ASN1_STRING_length(digest));
    return true;
}

bool SignerVerify::CalcFileHash(const std::wstring& file) {
    std::FILE* in = std::fopen(PathOf(file).c_str(), "rb");
    if (in == nullptr) {
        m_error = errno;
        LOG_ERR << "Open file fail: " << m_error;
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    const EVP_MD* md = DigestOf(m_hashAlgorithm);
    bool ok = ctx && md != nullptr && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1;
    if (!ok) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "BCryptCreateHash fail: " << m_error;
    }
    unsigned char block[4096];
    while (ok) {
        const size_t n = std::fread(block, 1, sizeof block, in);
        if (n == 0) {
            break;
        }
        if (EVP_DigestUpdate(ctx.get(), block, n) != 1) {
            m_error = static_cast<int32_t>(LastSslError());
            LOG_ERR << "BCryptHashData fail: " << m_error;
            ok = false;
        }
    }
    std::fclose(in);
    if (!ok) {
        return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        m_error = static_cast<int32_t>(LastSslError());
        LOG_ERR << "BCryptFinishHash fail: " << m_error;
        return false;
    }
    m_fileHash.assign(digest, digest + length);
    return true;
}

// ---- Hash ----

struct Hash::Impl {
    const EVP_MD* md = nullptr;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx;
};

Hash::Hash() : m_impl(std::make_unique<Impl>()) {}
Hash::~Hash() = default;

bool Hash::Init(uint32_t type) {
    static const wchar_t* const kNames[] = {L"SHA256", L"SHA384", L"SHA512"};
    if (type >= std::size(kNames)) {
        LOG_ERR << "Not found hash: " << type;
        return false;
    }
    m_algorithm = kNames[type];
    m_impl->md = DigestOf(m_algorithm);
    if (m_impl->md == nullptr) {
        LOG_ERR << "Open algorithm provider fail: " << static_cast<unsigned long>(LastSslError());
        return false;
    }
    return Reset();
}

bool Hash::Reset() {
    m_impl->ctx.reset(EVP_MD_CTX_new());
    if (!m_impl->ctx || m_impl->md == nullptr || EVP_DigestInit_ex(m_impl->ctx.get(), m_impl->md, nullptr) != 1) {
        m_impl->ctx.reset();
        LOG_ERR << "Create hash fail: " << static_cast<unsigned long>(LastSslError());
        return false;
    }
    return true;
}

bool Hash::Update(const void* data, size_t count) {
    if (data == nullptr || !m_impl->ctx) {
        return false;
    }
    if (EVP_DigestUpdate(m_impl->ctx.get(), data, count) != 1) {
        LOG_ERR << "Update fail: " << static_cast<unsigned long>(LastSslError());
        return false;
    }
    return true;
}

std::vector<uint8_t> Hash::Finish(uint32_t flags) {
    if (!m_impl->ctx) {
        LOG_ERR << "Query hash len fail: " << 0;
        return {};
    }
    std::vector<uint8_t> digest(static_cast<size_t>(EVP_MD_get_size(m_impl->md)));
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_impl->ctx.get(), digest.data(), &length) != 1) {
        LOG_ERR << "Finish fail: " << static_cast<unsigned long>(LastSslError());
    }
    m_impl->ctx.reset();
    if (flags == 0) {
        return digest;
    }
    static const char kHex[] = "0123456789abcdef";
    std::vector<uint8_t> text;
    text.reserve(digest.size() * 2 + 1);
    for (uint8_t b : digest) {
        text.push_back(static_cast<uint8_t>(kHex[b >> 4]));
        text.push_back(static_cast<uint8_t>(kHex[b & 0x0F]));
    }
    text.push_back(0);
    return text;
}
