#include "infra/signer/signer_verify.h"

#include <gtest/gtest.h>

#include <memory>

#include "win32_text.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"

namespace {

std::wstring W(const std::string& s) { return win32::Utf8ToWide(s); }

std::string AllLines(ScopedRecordingLog& log) {
    std::string all;
    for (const auto& line : log.backend().Find("")) {
        all += line + "\n";
    }
    return all;
}

// Certificates and signatures made by the openssl command for the whole suite.
class SignerVerifyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<TempDir>();
        const std::string d = s_dir->path().string();
        const std::string script = R"(set -e
cd ')" + d + R"('
q() { "$@" >/dev/null 2>&1; }
q openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.pem -days 3650 -subj "/CN=Test Root" \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
q openssl genrsa -out leaf.key 2048
printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=codeSigning\n' > cs.ext
printf 'basicConstraints=CA:FALSE\n' > noeku.ext
issue() { # name subject extfile
  q openssl req -new -key leaf.key -out "$1.csr" -subj "$2"
  q openssl x509 -req -in "$1.csr" -CA root.pem -CAkey root.key -CAcreateserial -days 365 -out "$1.pem" -extfile "$3"
}
issue good "/CN=Varnek Code Signing Certificate 2" cs.ext
issue badname "/CN=Varnek Code Signing Certificate 2 extra" cs.ext
issue nodigits "/CN=Varnek Code Signing Certificate " cs.ext
issue noeku "/CN=Varnek Code Signing Certificate 3" noeku.ext
q openssl req -x509 -key leaf.key -out selfsigned.pem -days 365 -subj "/CN=Varnek Code Signing Certificate 4" \
  -addext extendedKeyUsage=codeSigning
mkdir -p ca/new && : > ca/index.txt && echo 1000 > ca/serial
cat > ca.cnf <<EOC
[ca]
default_ca = d
[d]
dir = ca
database = ca/index.txt
new_certs_dir = ca/new
serial = ca/serial
certificate = root.pem
private_key = root.key
default_md = sha256
policy = p
unique_subject = no
copy_extensions = none
[p]
commonName = supplied
EOC
q openssl req -new -key leaf.key -out expired.csr -subj "/CN=Varnek Code Signing Certificate 5"
q openssl ca -batch -config ca.cnf -notext -startdate 20200101000000Z -enddate 20210101000000Z -in expired.csr \
  -out expired.pem -extfile cs.ext
printf 'resource payload\n' > payload.bin
: > empty.bin
sign() { # in cert out md
  q openssl cms -sign -binary -in "$1" -signer "$2" -inkey leaf.key -outform DER -out "$3" -md "$4"
}
sign payload.bin good.pem good.cms sha256
sign payload.bin good.pem good512.cms sha512
sign payload.bin good.pem good384.cms sha384
sign empty.bin good.pem empty.cms sha256
sign payload.bin badname.pem badname.cms sha256
sign payload.bin nodigits.pem nodigits.cms sha256
sign payload.bin noeku.pem noeku.cms sha256
sign payload.bin selfsigned.pem selfsigned.cms sha256
sign payload.bin expired.pem expired.cms sha256
q openssl cms -sign -binary -in payload.bin -signer good.pem -inkey leaf.key -outform PEM -out pem.cms -md sha256
q openssl cms -sign -binary -noattr -in payload.bin -signer good.pem -inkey leaf.key -outform DER -out noattr.cms
cp payload.bin tampered.bin && printf 'x' >> tampered.bin
)";
        WriteFile(d + "/make.sh", script);
        s_ready = RunShell("bash '" + d + "/make.sh'") == 0;
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_ready) << "openssl could not make the fixtures";
        m_log = std::make_unique<ScopedRecordingLog>(3);
    }

    int32_t Verify(const std::string& file, const std::string& cms) {
        SignerVerify verify(s_dir->file("root.pem"));
        return verify.Verify(W(s_dir->file(file)), W(s_dir->file(cms)));
    }

    static std::unique_ptr<TempDir> s_dir;
    static bool s_ready;
    std::unique_ptr<ScopedRecordingLog> m_log;
};

std::unique_ptr<TempDir> SignerVerifyTest::s_dir;
bool SignerVerifyTest::s_ready = false;

struct VerifyCase {
    const char* name;
    const char* file;
    const char* signature;
    int32_t expected;
    const char* logNeedle;  // a line that must have been written, or empty
};

class SignerVerifyCaseTest : public SignerVerifyTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(SignerVerifyCaseTest, Outcome) {
    const VerifyCase c = GetParam();
    EXPECT_EQ(Verify(c.file, c.signature), c.expected) << AllLines(*m_log);
    if (c.logNeedle[0] != '\0') {
        EXPECT_FALSE(m_log->backend().Find(c.logNeedle).empty()) << c.logNeedle;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SignerVerifyCaseTest,
    ::testing::Values(
        VerifyCase{"Good", "payload.bin", "good.cms", 0, ""},
        VerifyCase{"GoodSha512", "payload.bin", "good512.cms", 0, ""},
        VerifyCase{"EmptyFile", "empty.bin", "empty.cms", 0, ""},
        VerifyCase{"MissingFile", "absent.bin", "good.cms", TRUST_E_NOSIGNATURE, "File [absent.bin] not exists."},
        VerifyCase{"MissingSignature", "payload.bin", "absent.cms", TRUST_E_NOSIGNATURE, "CryptQueryObject fail: "},
        VerifyCase{"Base64Signature", "payload.bin", "pem.cms", TRUST_E_NOSIGNATURE, "CryptQueryObject fail: "},
        VerifyCase{"NotASignature", "payload.bin", "payload.bin", TRUST_E_NOSIGNATURE, "CryptQueryObject fail: "},
        VerifyCase{"TextAfterDigits", "payload.bin", "badname.cms", TRUST_E_BAD_DIGEST,
                   "Invalid org: Varnek Code Signing Certificate 2 extra"},
        VerifyCase{"NoDigits", "payload.bin", "nodigits.cms", TRUST_E_BAD_DIGEST, "Invalid org: "},
        VerifyCase{"NoCodeSigningUsage", "payload.bin", "noeku.cms", TRUST_E_BAD_DIGEST,
                   "certification chain trust status fail: "},
        VerifyCase{"UntrustedSelfSigned", "payload.bin", "selfsigned.cms", TRUST_E_BAD_DIGEST,
                   "certification chain trust status fail: "},
        VerifyCase{"ExpiredWithoutTimestamp", "payload.bin", "expired.cms", TRUST_E_BAD_DIGEST,
                   "certification chain trust status fail: "},
        VerifyCase{"Sha384", "payload.bin", "good384.cms", TRUST_E_BAD_DIGEST,
                   "Unsupported hash algorithm: 2.16.840.1.101.3.4.2.2"},
        VerifyCase{"NoSignedAttributes", "payload.bin", "noattr.cms", TRUST_E_BAD_DIGEST, ""},
        VerifyCase{"TamperedFile", "tampered.bin", "good.cms", TRUST_E_BAD_DIGEST, ""}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return info.param.name; });

TEST_F(SignerVerifyTest, TamperedFileFailsOnlyAtTheFinalComparison) {
    SignerVerify verify(s_dir->file("root.pem"));
    EXPECT_EQ(verify.Verify(W(s_dir->file("tampered.bin")), W(s_dir->file("good.cms"))), TRUST_E_BAD_DIGEST);
    EXPECT_EQ(verify.hashAlgorithm(), L"SHA256");
    EXPECT_TRUE(m_log->backend().Find("fail").empty());
}

TEST_F(SignerVerifyTest, WithoutTheTestRootTheChainIsRefused) {
    SignerVerify verify;
    EXPECT_EQ(verify.Verify(W(s_dir->file("payload.bin")), W(s_dir->file("good.cms"))), TRUST_E_BAD_DIGEST);
}

TEST(SignerMatchOrgTest, WholeNameMustMatch) {
    EXPECT_TRUE(SignerVerify::MatchOrg(L"Varnek Code Signing Certificate 1"));
    EXPECT_TRUE(SignerVerify::MatchOrg(L"Varnek Code Signing Certificate 20240"));
    EXPECT_FALSE(SignerVerify::MatchOrg(L"Varnek Code Signing Certificate"));
    EXPECT_FALSE(SignerVerify::MatchOrg(L"Other Varnek Code Signing Certificate 1"));
    EXPECT_FALSE(SignerVerify::MatchOrg(L"Varnek Code Signing Certificate 1a"));
}

std::string Hex(const std::vector<uint8_t>& text) { return std::string(text.begin(), text.end() - 1); }

TEST(HashTest, DigestsMatchTheOpensslCommand) {
    TempDir dir;
    std::string data;
    for (int i = 0; i < 3000; ++i) {
        data.push_back(static_cast<char>(i * 7));
    }
    WriteFile(dir.file("data.bin"), data);
    const char* names[] = {"sha256", "sha384", "sha512"};
    for (uint32_t type = 0; type < 3; ++type) {
        Hash hash;
        ASSERT_TRUE(hash.Init(type));
        for (size_t pos = 0; pos < data.size(); pos += 512) {
            ASSERT_TRUE(hash.Update(data.data() + pos, std::min<size_t>(512, data.size() - pos)));
        }
        const std::vector<uint8_t> text = hash.Finish(0x4000000C);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), 0);
        ASSERT_EQ(RunShell(std::string("openssl dgst -") + names[type] + " -r '" + dir.file("data.bin") + "' > '" +
                           dir.file("out.txt") + "'"),
                  0);
        EXPECT_EQ(Hex(text), ReadFile(dir.file("out.txt")).substr(0, text.size() - 1)) << names[type];
    }
}

TEST(HashTest, RawDigestNullDataAndUnknownType) {
    ScopedRecordingLog log(3);
    Hash hash;
    ASSERT_TRUE(hash.Init(0));
    EXPECT_FALSE(hash.Update(nullptr, 4));
    EXPECT_TRUE(log.backend().Find("Update fail").empty());
    EXPECT_EQ(hash.Finish(0).size(), 32u);
    Hash other;
    EXPECT_FALSE(other.Init(3));
    EXPECT_EQ(log.backend().Find("Not found hash: 3").size(), 1u);
}

}  // namespace
