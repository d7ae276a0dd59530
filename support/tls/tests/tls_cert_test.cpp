#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <string>
#include <vector>

#include "tls_addon.h"
#include "tls_fixtures.h"

using tls_test::CtxPtr;
using tls_test::GetPki;
using tls_test::Len;
using tls_test::LogCapture;
using tls_test::NewCtx;
using tls_test::ReadFile;

namespace {

int CertCount(SSL_CTX* ctx) { return SSL_CTX_get_cert_num(ctx, SSL_CERT_NUM_X509); }

X509_STORE* ChainStore(SSL_CTX* ctx) {
    X509_STORE* st = nullptr;
    SSL_CTX_get0_chain_cert_store(ctx, &st);
    return st;
}

// --- trust anchors --------------------------------------------------------------------------

TEST(TlsCaLoad, SkipsEndEntityCertificatesAndKeepsTheCas) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    const std::string pem =
        ReadFile(pki.rootCert) + ReadFile(pki.otherCa1) + ReadFile(pki.eeCert) + ReadFile(pki.otherCa2);
    EXPECT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), pem.data(), Len(pem), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(3, CertCount(ctx.get()));
    EXPECT_TRUE(log.Has(20054));
    EXPECT_TRUE(log.Has(20062));
    EXPECT_FALSE(log.Has(20178));

    CtxPtr onlyEe = NewCtx();
    const std::string ee = ReadFile(pki.eeCert) + ReadFile(pki.leafCert);
    log.Clear();
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(onlyEe.get(), ee.data(), Len(ee), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, CertCount(onlyEe.get()));
    EXPECT_TRUE(log.Has(20178));
}

TEST(TlsCaLoad, VersionOneCertificatesNeedToBeSelfIssued) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    const std::string self = ReadFile(pki.v1SelfCert);
    EXPECT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), self.data(), Len(self), TLS_ADDON_FILETYPE_PEM));
    const std::string issued = ReadFile(pki.v1IssuedCert);
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(ctx.get(), issued.data(), Len(issued), TLS_ADDON_FILETYPE_PEM));
    EXPECT_TRUE(log.Has(20053));
    EXPECT_EQ(1, CertCount(ctx.get()));
}

struct FormatCase {
    const char* name;
    int type;
    bool fromFile;
};

class TlsCaFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TlsCaFormats, LoadedRootVerifiesItsChain) {
    const auto& pki = GetPki();
    CtxPtr ctx = NewCtx();
    const std::string path = GetParam().type == TLS_ADDON_FILETYPE_PEM    ? pki.rootCert
                             : GetParam().type == TLS_ADDON_FILETYPE_ASN1 ? pki.rootDer
                                                                          : pki.caP12;
    if (GetParam().type == TLS_ADDON_FILETYPE_PFX) {
        SSL_CTX_set_default_passwd_cb_userdata(ctx.get(), const_cast<char*>("right"));
    }
    int ret;
    if (GetParam().fromFile) {
        ret = SSL_CTX_load_cacertificate_file(ctx.get(), path.c_str(), GetParam().type);
    } else {
        const std::string data = ReadFile(path);
        ret = SSL_CTX_load_cacertificate_buffer(ctx.get(), data.data(), Len(data), GetParam().type);
    }
    ASSERT_EQ(1, ret);
    EXPECT_EQ(GetParam().type == TLS_ADDON_FILETYPE_PFX ? 3 : 1, CertCount(ctx.get()));
    // The root alone anchors leaf2, which it issued directly.
    EXPECT_EQ(X509_V_OK, tls_test::VerifyWithCtx(ctx.get(), pki.leaf2Cert));
}

INSTANTIATE_TEST_SUITE_P(Cases, TlsCaFormats,
                         ::testing::Values(FormatCase{"PemBuffer", TLS_ADDON_FILETYPE_PEM, false},
                                           FormatCase{"DerBuffer", TLS_ADDON_FILETYPE_ASN1, false},
                                           FormatCase{"Pkcs12Buffer", TLS_ADDON_FILETYPE_PFX, false},
                                           FormatCase{"PemFile", TLS_ADDON_FILETYPE_PEM, true},
                                           FormatCase{"DerFile", TLS_ADDON_FILETYPE_ASN1, true},
                                           FormatCase{"Pkcs12File", TLS_ADDON_FILETYPE_PFX, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TlsCaLoad, RefusalsAreLoggedWithTheirCodes) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    const std::string pem = ReadFile(pki.rootCert);
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(nullptr, pem.data(), Len(pem), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(ctx.get(), pem.data(), Len(pem), 3));
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(ctx.get(), pem.data(), 0, TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(ctx.get(), pem.data(), Len(pem), TLS_ADDON_FILETYPE_ASN1));
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_file(ctx.get(), "/nonexistent/ca.pem", TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_file(ctx.get(), pki.rootCert.c_str(), 7));
    EXPECT_EQ((std::vector<uint32_t>{20101, 20102, 20116, 20072, 20064, 20127, 20128}), log.Codes());
    EXPECT_EQ(0, CertCount(ctx.get()));
}

TEST(TlsCaLoad, Pkcs12PasswordCallbackFailureDecodesNothing) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    SSL_CTX_set_default_passwd_cb(ctx.get(), [](char*, int, int, void*) { return -1; });
    const std::string p12 = ReadFile(pki.caP12);
    EXPECT_EQ(0, SSL_CTX_load_cacertificate_buffer(ctx.get(), p12.data(), Len(p12), TLS_ADDON_FILETYPE_PFX));
    EXPECT_EQ((std::vector<uint32_t>{20058, 20068}), log.Codes());
    EXPECT_EQ(0xFFFFFFFFu, log.Lines()[0].v[0]);
    EXPECT_EQ(0, CertCount(ctx.get()));

    // A callback that hands the right password opens the bundle.
    SSL_CTX_set_default_passwd_cb(ctx.get(), [](char* buf, int size, int, void*) {
        return static_cast<int>(OPENSSL_strlcpy(buf, "right", static_cast<size_t>(size)));
    });
    EXPECT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), p12.data(), Len(p12), TLS_ADDON_FILETYPE_PFX));
    EXPECT_EQ(3, CertCount(ctx.get()));
}

TEST(TlsChainStore, Load1SharesTheTrustAnchorObjectLoad0TakesAFreshCopy) {
    const auto& pki = GetPki();
    const std::string root = ReadFile(pki.rootCert);
    for (int share : {0, 1}) {
        CtxPtr ctx = NewCtx();
        ASSERT_EQ(nullptr, ChainStore(ctx.get()));
        ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM));
        const int ret =
            share ? SSL_CTX_load1_chaincertificate_buffer(ctx.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM)
                  : SSL_CTX_load0_chaincertificate_buffer(ctx.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM);
        ASSERT_EQ(1, ret);
        X509_STORE* chain = ChainStore(ctx.get());
        ASSERT_NE(nullptr, chain);  // created and installed on first use
        STACK_OF(X509_OBJECT)* chainObjs = X509_STORE_get0_objects(chain);
        STACK_OF(X509_OBJECT)* trustObjs = X509_STORE_get0_objects(SSL_CTX_get_cert_store(ctx.get()));
        ASSERT_EQ(1, sk_X509_OBJECT_num(chainObjs));
        X509* inChain = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(chainObjs, 0));
        X509* inTrust = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(trustObjs, 0));
        EXPECT_EQ(0, X509_cmp(inChain, inTrust));
        EXPECT_EQ(share == 1, inChain == inTrust) << "share " << share;
    }
}

TEST(TlsChainStore, LaterLoadsAddToTheInstalledStore) {
    const auto& pki = GetPki();
    CtxPtr ctx = NewCtx();
    const std::string der = ReadFile(pki.rootDer);
    const std::string other = ReadFile(pki.otherCa1);
    ASSERT_EQ(1, SSL_CTX_load_chaincertificate_buffer(ctx.get(), der.data(), Len(der), TLS_ADDON_FILETYPE_ASN1, 5));
    X509_STORE* first = ChainStore(ctx.get());
    ASSERT_EQ(1, SSL_CTX_load_chaincertificate_buffer(ctx.get(), other.data(), Len(other), TLS_ADDON_FILETYPE_PEM, 0));
    EXPECT_EQ(first, ChainStore(ctx.get()));
    EXPECT_EQ(2, sk_X509_OBJECT_num(X509_STORE_get0_objects(first)));
    EXPECT_EQ(0, CertCount(ctx.get()));  // the trust store is untouched
}

// --- own certificate and key ------------------------------------------------------------

TEST(TlsOwnCert, CertificateAndKeyFromEachFormat) {
    const auto& pki = GetPki();
    struct Case {
        std::string cert;
        int certType;
        std::string key;
        int keyType;
    } cases[] = {
        {pki.leafCert, TLS_ADDON_FILETYPE_PEM, pki.leafKey, TLS_ADDON_FILETYPE_PEM},
        {pki.leafDer, TLS_ADDON_FILETYPE_ASN1, pki.leafKeyDer, TLS_ADDON_FILETYPE_ASN1},
        {pki.leafP12, TLS_ADDON_FILETYPE_PFX, pki.leafP12, TLS_ADDON_FILETYPE_PFX},
        {pki.leafCert, TLS_ADDON_FILETYPE_PEM, pki.leafKeyEnc, TLS_ADDON_FILETYPE_PEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cert + " / " + c.key);
        for (bool files : {true, false}) {
            CtxPtr ctx = NewCtx(true);
            // One password source serves the encrypted key and the bundle alike.
            const bool encrypted = c.key == pki.leafKeyEnc;
            SSL_CTX_set_default_passwd_cb_userdata(ctx.get(), const_cast<char*>(encrypted ? "secret" : "right"));
            if (files) {
                EXPECT_EQ(1, SSL_CTX_load_cerificate_key_file(ctx.get(), c.cert.c_str(), c.certType, c.key.c_str(),
                                                              c.keyType));
            } else {
                const std::string cert = ReadFile(c.cert), key = ReadFile(c.key);
                EXPECT_EQ(1, SSL_CTX_load_use_certificate_buffer(ctx.get(), cert.data(), Len(cert), c.certType));
                EXPECT_EQ(1, SSL_CTX_load_key_buffer(ctx.get(), key.data(), Len(key), c.keyType));
                EXPECT_EQ(1, SSL_CTX_check_private_key(ctx.get()));
            }
            tls_test::X509Ptr leaf = tls_test::ReadCert(pki.leafCert);
            EXPECT_EQ(0, X509_cmp(leaf.get(), SSL_CTX_get0_certificate(ctx.get())));
        }
    }
}

TEST(TlsOwnCert, MismatchedKeyAndBadInputsFail) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx(true);
    EXPECT_EQ(0, SSL_CTX_load_cerificate_key_file(ctx.get(), pki.leafCert.c_str(), TLS_ADDON_FILETYPE_PEM,
                                                  pki.rootKey.c_str(), TLS_ADDON_FILETYPE_PEM));
    EXPECT_TRUE(log.Has(20098) || log.Has(20097));
    log.Clear();
    const std::string cert = ReadFile(pki.leafCert);
    EXPECT_EQ(0, SSL_CTX_load_use_certificate_buffer(ctx.get(), cert.data(), Len(cert), 3));
    EXPECT_EQ(0, SSL_CTX_load_key_buffer(nullptr, cert.data(), Len(cert), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_load_use_certificate_file(ctx.get(), pki.leafCert.c_str(), 9));
    EXPECT_EQ(0, SSL_CTX_load_key_file(ctx.get(), "/nonexistent.p12", TLS_ADDON_FILETYPE_PFX));
    EXPECT_EQ((std::vector<uint32_t>{20107, 20108, 20139, 20095}), log.Codes());
}

TEST(TlsPfx, SecondPasswordOpensTheBundleWhenTheFirstDoesNot) {
    const auto& pki = GetPki();
    const std::string p12 = ReadFile(pki.leafP12);
    struct Case {
        const char* pass1;
        const char* pass2;
        int expected;
    } cases[] = {{"right", "wrong", 1}, {"wrong", "right", 1}, {"wrong", "also wrong", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pass1) + "/" + c.pass2);
        LogCapture log;
        CtxPtr a = NewCtx(true), b = NewCtx(true);
        EXPECT_EQ(c.expected, SSL_CTX_load_pfx_certificate_buffer(a.get(), p12.data(), Len(p12), c.pass1, c.pass2));
        EXPECT_EQ(c.expected, SSL_CTX_load_pfx_certificate_file(b.get(), pki.leafP12.c_str(), c.pass1, c.pass2));
        if (c.expected == 1) {
            EXPECT_EQ(1, SSL_CTX_check_private_key(a.get()));
            EXPECT_EQ(1, SSL_CTX_check_private_key(b.get()));
        } else {
            EXPECT_EQ((std::vector<uint32_t>{20087, 20082}), log.Codes());
        }
    }
    LogCapture log;
    CtxPtr ctx = NewCtx(true);
    EXPECT_EQ(0, SSL_CTX_load_pfx_certificate_buffer(ctx.get(), p12.data(), Len(p12), "right", nullptr));
    EXPECT_EQ(0, SSL_CTX_load_pfx_certificate_buffer(ctx.get(), "junk", 4, "right", "right"));
    EXPECT_EQ(0, SSL_CTX_load_pfx_certificate_file(ctx.get(), "/nonexistent.p12", "a", "b"));
    EXPECT_EQ((std::vector<uint32_t>{20085, 20086, 20080}), log.Codes());
}

TEST(TlsPfx, BundleWithoutKeyOrOwnCertificate) {
    // ca.p12 holds CA certificates only: no key, so no certificate of its own either.
    const auto& pki = GetPki();
    const std::string p12 = ReadFile(pki.caP12);
    CtxPtr a = NewCtx(true), b = NewCtx(true);
    EXPECT_EQ(1, SSL_CTX_load_pfx_certificate_buffer(a.get(), p12.data(), Len(p12), "right", "right"));
    EXPECT_EQ(nullptr, SSL_CTX_get0_certificate(a.get()));
    EXPECT_EQ(0, SSL_CTX_load_pfx_certificate_file(b.get(), pki.caP12.c_str(), "right", "right"));
}

TEST(TlsChainBuffer, LeafAndIntermediatesBecomeCertificateAndChain) {
    const auto& pki = GetPki();
    const std::string leaf = ReadFile(pki.leafCert), i2 = ReadFile(pki.inter2Cert), i1 = ReadFile(pki.inter1Cert);
    struct Case {
        const char* name;
        std::string pem;
        int expected;
        int chain;
    } cases[] = {
        {"LeafAndTwo", leaf + i2 + i1, 1, 2},
        {"TrailingText", leaf + i2 + i1 + "\nnothing more here\n", 1, 2},
        {"LeafOnly", leaf, 1, 0},
        {"DamagedSecondBlock", leaf + "-----BEGIN CERTIFICATE-----\nMIIB!!!notbase64\n-----END CERTIFICATE-----\n", 0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CtxPtr ctx = NewCtx(true);
        EXPECT_EQ(c.expected, SSL_CTX_use_certificate_chain_buffer(ctx.get(), c.pem.data(), Len(c.pem)));
        if (c.expected == 1) {
            STACK_OF(X509)* chain = nullptr;
            ASSERT_EQ(1, SSL_CTX_get0_chain_certs(ctx.get(), &chain));
            EXPECT_EQ(c.chain, chain == nullptr ? 0 : sk_X509_num(chain));
            EXPECT_EQ(0, ERR_peek_error());
        }
    }
}

// --- cross certificates -----------------------------------------------------------------

TEST(TlsCross, IssuerSerialMismatchIsAcceptedUnlessKeyUsageForbidsSigning) {
    const auto& pki = GetPki();
    const std::string caNew = ReadFile(pki.caXNew);

    CtxPtr plain = NewCtx();
    ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(plain.get(), caNew.data(), Len(caNew), TLS_ADDON_FILETYPE_PEM));
    EXPECT_NE(X509_V_OK, tls_test::VerifyWithCtx(plain.get(), pki.leafX));

    CtxPtr cross = NewCtx();
    ASSERT_EQ(1, SSL_CTX_load_cross_certificate_buffer(cross.get(), caNew.data(), Len(caNew), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(X509_V_OK, tls_test::VerifyWithCtx(cross.get(), pki.leafX));
    // Ordinary chains still verify with the cross check in place.
    const std::string root = ReadFile(pki.rootCert);
    ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(cross.get(), root.data(), Len(root), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(X509_V_OK, tls_test::VerifyWithCtx(cross.get(), pki.leaf2Cert));

    // A certificate without keyCertSign is no anchor for the load; loaded as v3 non-CA it is skipped, so
    // install it directly and let the cross check judge it.
    CtxPtr noSign = NewCtx();
    tls_test::X509Ptr ca = tls_test::ReadCert(pki.caXNoSign);
    ASSERT_EQ(1, X509_STORE_add_cert(SSL_CTX_get_cert_store(noSign.get()), ca.get()));
    ASSERT_EQ(1, SSL_CTX_load_cross_certificate_file(noSign.get(), pki.otherCa1.c_str(), TLS_ADDON_FILETYPE_PEM));
    EXPECT_NE(X509_V_OK, tls_test::VerifyWithCtx(noSign.get(), pki.leafX));
}

int KeepExistingCheck(X509_STORE_CTX*, X509*, X509*) { return 0; }

TEST(TlsCross, ExistingIssuerCheckIsKept) {
    const auto& pki = GetPki();
    CtxPtr ctx = NewCtx();
    X509_STORE_set_check_issued(SSL_CTX_get_cert_store(ctx.get()), KeepExistingCheck);
    const std::string caNew = ReadFile(pki.caXNew);
    ASSERT_EQ(1, SSL_CTX_load_cross_certificate_buffer(ctx.get(), caNew.data(), Len(caNew), TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(&KeepExistingCheck, X509_STORE_get_check_issued(SSL_CTX_get_cert_store(ctx.get())));
    LogCapture log;
    EXPECT_EQ(0, SSL_CTX_load_cross_certificate_buffer(ctx.get(), nullptr, 0, TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ(0, SSL_CTX_load_cross_certificate_file(ctx.get(), "/nonexistent.pem", TLS_ADDON_FILETYPE_PEM));
    EXPECT_EQ((std::vector<uint32_t>{20132, 20127, 20136}), log.Codes());
}

// --- removing trust anchors and counting ------------------------------------------------

TEST(TlsRemoveVerify, RemovesMatchingAnchorsInAnyForm) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    SSL_CTX_set_default_passwd_cb_userdata(ctx.get(), const_cast<char*>("right"));
    const std::string cas = ReadFile(pki.rootCert) + ReadFile(pki.otherCa1) + ReadFile(pki.otherCa2);
    ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), cas.data(), Len(cas), TLS_ADDON_FILETYPE_PEM));
    ASSERT_EQ(3, CertCount(ctx.get()));

    // DER file: the PEM attempt fails first, then the DER one removes the root.
    log.Clear();
    EXPECT_EQ(1, SSL_CTX_remove_verify_file(ctx.get(), pki.rootDer.c_str()));
    EXPECT_TRUE(log.Has(20166));
    EXPECT_EQ(2, CertCount(ctx.get()));
    // Nothing left to match.
    EXPECT_EQ(0, SSL_CTX_remove_verify_file(ctx.get(), pki.rootDer.c_str()));
    EXPECT_EQ(2, CertCount(ctx.get()));
    // PEM buffer holding one of the two.
    const std::string other1 = ReadFile(pki.otherCa1);
    EXPECT_EQ(1, SSL_CTX_remove_verify_buffer(ctx.get(), other1.data(), Len(other1)));
    EXPECT_EQ(1, CertCount(ctx.get()));
    // PKCS#12 buffer holding root and both others: the third attempt removes what is still there.
    const std::string p12 = ReadFile(pki.caP12);
    EXPECT_EQ(1, SSL_CTX_remove_verify_buffer(ctx.get(), p12.data(), Len(p12)));
    EXPECT_EQ(0, CertCount(ctx.get()));
    log.Clear();
    EXPECT_EQ(0, SSL_CTX_remove_verify_buffer(nullptr, p12.data(), Len(p12)));
    EXPECT_EQ(0, SSL_CTX_remove_verify_file(ctx.get(), "/nonexistent.pem"));
    EXPECT_EQ((std::vector<uint32_t>{20171, 20170}), log.Codes());
}

TEST(TlsCertNum, CountsByKindAndRefusesOthersSilently) {
    const auto& pki = GetPki();
    LogCapture log;
    CtxPtr ctx = NewCtx();
    const std::string pem = ReadFile(pki.rootCert) + ReadFile(pki.crl1);
    ASSERT_EQ(1, SSL_CTX_load_cacertificate_buffer(ctx.get(), pem.data(), Len(pem), TLS_ADDON_FILETYPE_PEM));
    ASSERT_EQ(1, SSL_CTX_load_crl_buffer(ctx.get(), pem.data(), Len(pem), TLS_ADDON_FILETYPE_PEM, 0));
    EXPECT_EQ(1, SSL_CTX_get_cert_num(ctx.get(), SSL_CERT_NUM_X509));
    EXPECT_EQ(1, SSL_CTX_get_cert_num(ctx.get(), SSL_CERT_NUM_CRL));
    log.Clear();
    EXPECT_EQ(-1, SSL_CTX_get_cert_num(ctx.get(), 3));
    EXPECT_EQ(-1, SSL_CTX_get_cert_num(nullptr, 1));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
