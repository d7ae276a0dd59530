#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

#include <string>
#include <vector>

#include "tls_addon.h"
#include "tls_fixtures.h"

using tls_test::CtxPtr;
using tls_test::GetPki;
using tls_test::Len;
using tls_test::LogCapture;
using tls_test::NewCtx;
using tls_test::Pki;
using tls_test::ReadFile;

namespace {

int CrlCount(SSL_CTX* ctx) { return SSL_CTX_get_cert_num(ctx, SSL_CERT_NUM_CRL); }

unsigned long StoreFlags(SSL_CTX* ctx) {
    return X509_VERIFY_PARAM_get_flags(X509_STORE_get0_param(SSL_CTX_get_cert_store(ctx)));
}

CtxPtr CtxWithRoot() {
    CtxPtr ctx = NewCtx();
    const std::string root = ReadFile(GetPki().rootCert);
    SSL_CTX_load_cacertificate_buffer(ctx.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM);
    return ctx;
}

struct CrlDeleter {
    void operator()(X509_CRL* c) const { X509_CRL_free(c); }
};
using CrlPtr = std::unique_ptr<X509_CRL, CrlDeleter>;
struct KeyDeleter {
    void operator()(X509_CRL_KEY* k) const { X509_CRL_KEY_free(k); }
};
using KeyPtr = std::unique_ptr<X509_CRL_KEY, KeyDeleter>;

TEST(TlsCrlLoad, TwoListsLoadAndSetFlagsCertificatesOnlyDoNot) {
    const auto& pki = GetPki();
    CtxPtr ctx = CtxWithRoot();
    const unsigned long before = StoreFlags(ctx.get());
    const std::string certs = ReadFile(pki.rootCert) + ReadFile(pki.eeCert);
    EXPECT_EQ(
        0, SSL_CTX_load_crl_buffer(ctx.get(), certs.data(), Len(certs), TLS_ADDON_FILETYPE_PEM, X509_V_FLAG_CRL_CHECK));
    EXPECT_EQ(before, StoreFlags(ctx.get()));
    const std::string two = ReadFile(pki.crl1) + ReadFile(pki.crl2);
    EXPECT_EQ(1,
              SSL_CTX_load_crl_buffer(ctx.get(), two.data(), Len(two), TLS_ADDON_FILETYPE_PEM, X509_V_FLAG_CRL_CHECK));
    EXPECT_EQ(2, CrlCount(ctx.get()));
    EXPECT_EQ(before | X509_V_FLAG_CRL_CHECK, StoreFlags(ctx.get()));
    // Flags add to those already set.
    const std::string der = ReadFile(pki.crl1Der);
    EXPECT_EQ(1, SSL_CTX_load_crl_buffer(ctx.get(), der.data(), Len(der), TLS_ADDON_FILETYPE_ASN1,
                                         X509_V_FLAG_CRL_CHECK_ALL));
    EXPECT_EQ(before | X509_V_FLAG_CRL_CHECK | X509_V_FLAG_CRL_CHECK_ALL, StoreFlags(ctx.get()));
}

TEST(TlsCrlLoad, RefusalsAreLogged) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = CtxWithRoot();
    const std::string crl = ReadFile(pki.crl1);
    EXPECT_EQ(0, SSL_CTX_load_crl_buffer(nullptr, crl.data(), Len(crl), TLS_ADDON_FILETYPE_PEM, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_buffer(ctx.get(), crl.data(), Len(crl), 4, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_buffer(ctx.get(), crl.data(), Len(crl), TLS_ADDON_FILETYPE_ASN1, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_file(ctx.get(), nullptr, TLS_ADDON_FILETYPE_PEM, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_file(ctx.get(), "/nonexistent.der", TLS_ADDON_FILETYPE_ASN1, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_file(ctx.get(), pki.crl1.c_str(), TLS_ADDON_FILETYPE_ASN1, 0));
    EXPECT_EQ(0, SSL_CTX_load_crl_file(ctx.get(), pki.crl1.c_str(), 4, 0));
    EXPECT_EQ((std::vector<uint32_t>{20113, 20120, 20119, 20121, 20123, 20124, 20125}), log.Codes());
    EXPECT_EQ(0, CrlCount(ctx.get()));
}

struct RevocationCase {
    const char* name;
    const std::string Pki::*cert;
    const std::string Pki::*crl;
    int type;
    bool fromFile;
};

class TlsRevocation : public ::testing::TestWithParam<RevocationCase> {};

// Our store's verdict must agree with `openssl verify -crl_check` on the same certificate and list.
TEST_P(TlsRevocation, AgreesWithOpensslVerify) {
    const auto& pki = GetPki();
    const auto& c = GetParam();
    const std::string& cert = pki.*(c.cert);
    const std::string& crl = pki.*(c.crl);
    CtxPtr ctx = CtxWithRoot();
    int loaded;
    if (c.fromFile) {
        loaded = SSL_CTX_load_crl_file(ctx.get(), crl.c_str(), c.type, X509_V_FLAG_CRL_CHECK);
    } else {
        const std::string data = ReadFile(crl);
        loaded = SSL_CTX_load_crl_buffer(ctx.get(), data.data(), Len(data), c.type, X509_V_FLAG_CRL_CHECK);
    }
    ASSERT_EQ(1, loaded);
    const int ours = tls_test::VerifyWithCtx(ctx.get(), cert);
    // The reference reads the PEM form of each list (crl1.der is crl1.pem in DER).
    const std::string& crlPem = c.type == TLS_ADDON_FILETYPE_ASN1 ? pki.crl1 : crl;
    const bool reference = tls_test::Sh("openssl verify -crl_check -CAfile '" + pki.rootCert + "' -CRLfile '" + crlPem +
                                        "' '" + cert + "' >/dev/null 2>&1");
    EXPECT_EQ(reference, ours == X509_V_OK) << "our verification result " << ours;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TlsRevocation,
    ::testing::Values(RevocationCase{"RevokedPemBuffer", &Pki::leaf2Cert, &Pki::crl1, TLS_ADDON_FILETYPE_PEM, false},
                      RevocationCase{"GoodPemBuffer", &Pki::eeCert, &Pki::crl1, TLS_ADDON_FILETYPE_PEM, false},
                      RevocationCase{"RevokedNoNumber", &Pki::leaf2Cert, &Pki::crlNoNumber, TLS_ADDON_FILETYPE_PEM,
                                     false},
                      RevocationCase{"RevokedPemFile", &Pki::leaf2Cert, &Pki::crl2, TLS_ADDON_FILETYPE_PEM, true},
                      RevocationCase{"RevokedDerFile", &Pki::leaf2Cert, &Pki::crl1Der, TLS_ADDON_FILETYPE_ASN1, true},
                      RevocationCase{"GoodDerBuffer", &Pki::eeCert, &Pki::crl1Der, TLS_ADDON_FILETYPE_ASN1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TlsRevocation, RevokedUntilTheListIsRemoved) {
    const auto& pki = GetPki();
    CtxPtr ctx = CtxWithRoot();
    ASSERT_EQ(1, SSL_CTX_load_crl_file(ctx.get(), pki.crl1.c_str(), TLS_ADDON_FILETYPE_PEM, X509_V_FLAG_CRL_CHECK));
    EXPECT_EQ(X509_V_ERR_CERT_REVOKED, tls_test::VerifyWithCtx(ctx.get(), pki.leaf2Cert));
    ASSERT_EQ(1, SSL_CTX_remove_crl_file(ctx.get(), pki.crl1Der.c_str(), TLS_ADDON_FILETYPE_ASN1));
    // With CRL checking on and no list, the answer is "unable to get CRL", not "revoked".
    EXPECT_EQ(X509_V_ERR_UNABLE_TO_GET_CRL, tls_test::VerifyWithCtx(ctx.get(), pki.leaf2Cert));
}

TEST(TlsCrlRemove, KeyWithoutNumberRemovesEveryListOfTheIssuer) {
    const auto& pki = GetPki();
    const std::string two = ReadFile(pki.crl1) + ReadFile(pki.crl2);
    CrlPtr crl1(X509_CRL_decode_file(pki.crl1.c_str(), TLS_ADDON_FILETYPE_PEM));
    CrlPtr noNum(X509_CRL_decode_file(pki.crlNoNumber.c_str(), TLS_ADDON_FILETYPE_PEM));
    ASSERT_TRUE(crl1 && noNum);

    CtxPtr ctx = CtxWithRoot();
    ASSERT_EQ(1, SSL_CTX_load_crl_buffer(ctx.get(), two.data(), Len(two), TLS_ADDON_FILETYPE_PEM, 0));
    KeyPtr numbered(X509_CRL_get_key(crl1.get()));
    ASSERT_NE(nullptr, numbered->number);
    EXPECT_EQ(1, SSL_CTX_remove_crl(ctx.get(), numbered.get()));
    EXPECT_EQ(1, CrlCount(ctx.get()));
    EXPECT_EQ(0, SSL_CTX_remove_crl(ctx.get(), numbered.get()));  // already gone

    ASSERT_EQ(1, SSL_CTX_load_crl_buffer(ctx.get(), two.data(), Len(two), TLS_ADDON_FILETYPE_PEM, 0));
    ASSERT_EQ(2, CrlCount(ctx.get()));
    KeyPtr issuerOnly(X509_CRL_get_key(noNum.get()));
    ASSERT_NE(nullptr, issuerOnly);
    EXPECT_EQ(nullptr, issuerOnly->number);
    EXPECT_EQ(1, SSL_CTX_remove_crl(ctx.get(), issuerOnly.get()));
    EXPECT_EQ(0, CrlCount(ctx.get()));
    EXPECT_EQ(1, SSL_CTX_get_cert_num(ctx.get(), SSL_CERT_NUM_X509));  // the root stays

    // A key without an issuer matches nothing.
    X509_CRL_KEY empty{nullptr, nullptr};
    ASSERT_EQ(1, SSL_CTX_load_crl_buffer(ctx.get(), two.data(), Len(two), TLS_ADDON_FILETYPE_PEM, 0));
    EXPECT_EQ(0, SSL_CTX_remove_crl(ctx.get(), &empty));
    EXPECT_EQ(2, CrlCount(ctx.get()));
}

TEST(TlsCrlRemove, FileWhoseListsAreAbsentRemovesNothing) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = CtxWithRoot();
    EXPECT_EQ(0, SSL_CTX_remove_crl_file(ctx.get(), pki.crl1.c_str(), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ((std::vector<uint32_t>{20031}), log.Codes());
    log.Clear();
    EXPECT_EQ(0, SSL_CTX_remove_crl_file(ctx.get(), pki.crl1.c_str(), 3));
    EXPECT_EQ(0, SSL_CTX_remove_crl_file(ctx.get(), "/nonexistent.pem", TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_remove_crl(nullptr, nullptr));
    EXPECT_EQ((std::vector<uint32_t>{20036, 20035, 20029}), log.Codes());
}

TEST(TlsCrlCodec, DecodesAndEncodesBothForms) {
    const auto& pki = GetPki();
    LogCapture log;
    CrlPtr pem(X509_CRL_decode_file(pki.crl1.c_str(), TLS_ADDON_FILETYPE_PEM));
    CrlPtr der(X509_CRL_decode_file(pki.crl1Der.c_str(), TLS_ADDON_FILETYPE_ASN1));
    ASSERT_TRUE(pem && der);
    EXPECT_EQ(0, X509_CRL_cmp(pem.get(), der.get()));
    EXPECT_EQ(0, X509_CRL_match(pem.get(), der.get()));

    uint32_t len = 0;
    unsigned char* text = X509_CRL_encode(pem.get(), TLS_ADDON_FILETYPE_PEM, &len);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(ReadFile(pki.crl1), std::string(reinterpret_cast<char*>(text), len));
    EXPECT_EQ(0, text[len]);
    OPENSSL_free(text);

    unsigned char* bin = X509_CRL_encode(pem.get(), TLS_ADDON_FILETYPE_ASN1, &len);
    ASSERT_NE(nullptr, bin);
    EXPECT_EQ(ReadFile(pki.crl1Der), std::string(reinterpret_cast<char*>(bin), len));
    OPENSSL_free(bin);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(nullptr, X509_CRL_encode(pem.get(), 3, &len));
    EXPECT_EQ(nullptr, X509_CRL_encode(pem.get(), TLS_ADDON_FILETYPE_PEM, nullptr));
    EXPECT_EQ(nullptr, X509_CRL_decode_file(pki.crl1.c_str(), 4));
    EXPECT_EQ(nullptr, X509_CRL_decode_file("/nonexistent.crl", TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(nullptr, X509_CRL_decode_file(nullptr, TLS_ADDON_FILETYPE_PEM));
    // A PEM file read as DER is a decoding failure without a message.
    EXPECT_EQ(nullptr, X509_CRL_decode_file(pki.crl1.c_str(), TLS_ADDON_FILETYPE_ASN1));
    EXPECT_EQ((std::vector<uint32_t>{20041, 20044, 20043, 20039, 20038, 20037}), log.Codes());
    EXPECT_EQ(nullptr, X509_CRL_get_key(nullptr));
}

}  // namespace
