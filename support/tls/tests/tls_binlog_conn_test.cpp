#include <gtest/gtest.h>
#include <openssl/err.h>

#include <string>
#include <vector>

#include "tls_addon.h"
#include "tls_fixtures.h"

using tls_test::CtxPtr;
using tls_test::LogCapture;
using tls_test::NewCtx;
using tls_test::SslPtr;

namespace {

std::vector<std::string> CipherNames(SSL_CTX* ctx) {
    std::vector<std::string> names;
    STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(ctx);
    for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
        names.emplace_back(SSL_CIPHER_get_name(sk_SSL_CIPHER_value(ciphers, i)));
    }
    return names;
}

// TLS 1.2 names only: the 1.3 suites are configured apart and always listed first.
std::vector<std::string> Tls12Names(SSL_CTX* ctx) {
    std::vector<std::string> all = CipherNames(ctx), out;
    for (auto& n : all) {
        if (n.rfind("TLS_", 0) != 0) out.push_back(n);
    }
    return out;
}

TEST(TlsBinlog, RegistrationRefusalsGoThroughThePreviousFunction) {
    LogCapture log;
    EXPECT_EQ(0, SSL_BINLOG_reg_callback(nullptr));
    BinlogCallbacks half{nullptr, nullptr};
    EXPECT_EQ(0, SSL_BINLOG_reg_callback(&half));
    EXPECT_EQ((std::vector<uint32_t>{20001, 20002}), log.Codes());
}

TEST(TlsBinlog, LevelAboveFiveIsRefusedAndFiveOrZeroSilenceEverything) {
    LogCapture log;
    EXPECT_EQ(0, SSL_BINLOG_set_log_level(6));
    EXPECT_EQ(3u, SSL_BINLOG_get_log_level());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(20003u, log.Lines()[0].code);
    EXPECT_EQ(6u, log.Lines()[0].v[0]);

    for (uint32_t silent : {5u, 0u}) {
        EXPECT_EQ(1, SSL_BINLOG_set_log_level(silent));
        log.Clear();
        EXPECT_EQ(0, SSL_CTX_add_cipher_to_list(nullptr, "x"));
        EXPECT_EQ(0, SSL_BINLOG_get_log_type(nullptr, nullptr, nullptr));
        EXPECT_TRUE(log.Lines().empty()) << "level " << silent;
    }
    // Level 1 passes failures but not the level-2 and level-3 messages.
    EXPECT_EQ(1, SSL_BINLOG_set_log_level(1));
    log.Clear();
    EXPECT_EQ(0, SSL_CTX_add_cipher_to_list(nullptr, "x"));
    EXPECT_EQ(0, SSL_BINLOG_get_log_type(nullptr, nullptr, nullptr));
    EXPECT_EQ(1, SSL_BINLOG_set_log_level(1));
    EXPECT_EQ((std::vector<uint32_t>{20145}), log.Codes());
}

TEST(TlsBinlog, ConfirmationsCarryTheNewSettings) {
    LogCapture log;
    EXPECT_EQ(1, SSL_BINLOG_set_log_level(3));
    EXPECT_EQ(1, SSL_BINLOG_set_log_type(1, 1, 0));
    auto lines = log.Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(20004u, lines[0].code);
    EXPECT_EQ(3u, lines[0].level);
    EXPECT_EQ(3u, lines[0].v[0]);
    EXPECT_EQ(20006u, lines[1].code);
    EXPECT_EQ(0x11u, lines[1].v[0]);
    int32_t a = -1, b = -1, c = -1;
    EXPECT_EQ(1, SSL_BINLOG_get_log_type(&a, &b, &c));
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, b);
    EXPECT_EQ(0, c);
    EXPECT_EQ(0, SSL_BINLOG_set_log_type(2, 0, 0));
    EXPECT_EQ(1, SSL_BINLOG_get_log_type(&a, &b, &c));
    EXPECT_EQ(0, c);  // unchanged by the refused call
}

TEST(TlsBinlog, TypeTwoOffLeavesOnlyTypeThreeMessages) {
    LogCapture log;
    ASSERT_EQ(1, SSL_BINLOG_set_log_type(1, 0, 1));
    log.Clear();
    EXPECT_EQ(0, SSL_CTX_add_cipher_to_list(nullptr, "x"));  // type 0x10
    ERR_raise(ERR_LIB_SSL, SSL_R_BAD_LENGTH);
    SSL_get_error_queue();  // type 0x100
    auto lines = log.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(20156u, lines[0].code);
    EXPECT_EQ(0x100u, lines[0].type);
}

TEST(TlsBinlog, NoRegisteredFunctionStillGivesFailureValues) {
    // A process that never registered: a fresh binary is not available here, so a silent level stands in.
    LogCapture log;
    SSL_BINLOG_set_log_level(0);
    log.Clear();
    EXPECT_EQ(0, SSL_set_psk_param(nullptr, nullptr, 0, nullptr, 0));
    EXPECT_EQ(nullptr, SSL_get_verify_app_data(nullptr));
    EXPECT_EQ(-1, SSL_get_verify_result_ex(nullptr));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TlsCipherList, JoinsNonNullNamesWithTrailingColon) {
    CtxPtr ctx = NewCtx();
    const char* names[] = {"AES128-SHA", nullptr, "AES256-SHA"};
    EXPECT_EQ(1, SSL_CTX_set_cipher_list_ex(ctx.get(), names, 3));
    EXPECT_EQ((std::vector<std::string>{"AES128-SHA", "AES256-SHA"}), Tls12Names(ctx.get()));

    const char* nulls[] = {nullptr, nullptr};
    EXPECT_EQ(0, SSL_CTX_set_cipher_list_ex(ctx.get(), nulls, 2));
    EXPECT_EQ(0, SSL_CTX_set_cipher_list_ex(ctx.get(), nullptr, 2));
    EXPECT_EQ(0, SSL_CTX_set_cipher_list_ex(nullptr, names, 3));
    EXPECT_EQ((std::vector<std::string>{"AES128-SHA", "AES256-SHA"}), Tls12Names(ctx.get()));

    SslPtr ssl(SSL_new(ctx.get()));
    const char* one[] = {"AES256-SHA"};
    EXPECT_EQ(1, SSL_set_cipher_list_ex(ssl.get(), one, 1));
    STACK_OF(SSL_CIPHER)* onSsl = SSL_get_ciphers(ssl.get());
    ASSERT_NE(nullptr, onSsl);
    EXPECT_STREQ("AES256-SHA", SSL_CIPHER_get_name(sk_SSL_CIPHER_value(onSsl, sk_SSL_CIPHER_num(onSsl) - 1)));
}

TEST(TlsCipherList, AddedCipherGoesFirst) {
    CtxPtr ctx = NewCtx();
    ASSERT_EQ(1, SSL_CTX_set_cipher_list(ctx.get(), "AES128-SHA:AES256-SHA"));
    EXPECT_EQ(1, SSL_CTX_add_cipher_to_list(ctx.get(), "ECDHE-RSA-AES128-GCM-SHA256"));
    EXPECT_EQ((std::vector<std::string>{"ECDHE-RSA-AES128-GCM-SHA256", "AES128-SHA", "AES256-SHA"}),
              Tls12Names(ctx.get()));
}

TEST(TlsErrorQueue, FiveErrorsLogTwoGroupsAndReturnFirstReason) {
    LogCapture log;
    ERR_clear_error();
    const int reasons[5] = {SSL_R_BAD_LENGTH, SSL_R_BAD_VALUE, SSL_R_NO_CIPHER_MATCH, SSL_R_BAD_LENGTH,
                            SSL_R_BAD_VALUE};
    for (int r : reasons) ERR_raise(ERR_LIB_SSL, r);
    EXPECT_EQ(SSL_R_BAD_LENGTH, SSL_get_error_queue());
    EXPECT_EQ(0u, ERR_peek_error());
    auto lines = log.Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(20155u, lines[0].code);
    EXPECT_EQ(static_cast<uint32_t>(SSL_R_NO_CIPHER_MATCH), ERR_GET_REASON(lines[0].v[3]));
    EXPECT_EQ(20156u, lines[1].code);
    EXPECT_EQ(static_cast<uint32_t>(SSL_R_BAD_VALUE), ERR_GET_REASON(lines[1].v[2]));
    EXPECT_EQ(0u, lines[1].v[3]);
    EXPECT_EQ(0, SSL_get_error_queue());
}

TEST(TlsErrorQueue, SystemErrorKeepsItsFullNumber) {
    ERR_clear_error();
    ERR_raise(ERR_LIB_SYS, 104);  // ECONNRESET
    EXPECT_EQ(104, SSL_get_error_queue());
}

TEST(TlsExData, GeneralSlotsAreSeparateAndBounded) {
    LogCapture log;
    CtxPtr ctx = NewCtx();
    SslPtr ssl(SSL_new(ctx.get()));
    int values[4];
    for (uint32_t t = 0; t < 4; ++t) EXPECT_EQ(1, SSL_set_ex_data_ex(ssl.get(), t, &values[t]));
    for (uint32_t t = 0; t < 4; ++t) EXPECT_EQ(&values[t], SSL_get_ex_data_ex(ssl.get(), t));
    log.Clear();
    EXPECT_EQ(0, SSL_set_ex_data_ex(ssl.get(), 4, &values[0]));
    EXPECT_EQ(nullptr, SSL_get_ex_data_ex(ssl.get(), 4));
    EXPECT_EQ(0, SSL_set_ex_data_ex(nullptr, 0, &values[0]));
    EXPECT_EQ(nullptr, SSL_get_ex_data_ex(nullptr, 0));
    EXPECT_EQ((std::vector<uint32_t>{20149, 20153, 20148, 20152}), log.Codes());
    EXPECT_EQ(&values[0], SSL_get_ex_data_ex(ssl.get(), 0));

    int verifyData = 0;
    EXPECT_EQ(nullptr, SSL_get_verify_app_data(ssl.get()));
    EXPECT_EQ(1, SSL_set_verify_app_data(ssl.get(), &verifyData));
    EXPECT_EQ(&verifyData, SSL_get_verify_app_data(ssl.get()));
    EXPECT_EQ(&values[0], SSL_get_ex_data_ex(ssl.get(), 0));
}

struct PskCase {
    const char* name;
    uint32_t idLen, keyLen;
    int expected;
    uint32_t code;
};

class TlsPskParam : public ::testing::TestWithParam<PskCase> {};

TEST_P(TlsPskParam, BoundsIdentityAndKey) {
    LogCapture log;
    CtxPtr ctx = NewCtx();
    SslPtr ssl(SSL_new(ctx.get()));
    const std::vector<unsigned char> id(200, 'i'), key(100, 0x5A);
    EXPECT_EQ(GetParam().expected,
              SSL_set_psk_param(ssl.get(), id.data(), GetParam().idLen, key.data(), GetParam().keyLen));
    if (GetParam().code != 0) {
        ASSERT_EQ(1u, log.Lines().size());
        EXPECT_EQ(GetParam().code, log.Lines()[0].code);
    } else {
        EXPECT_TRUE(log.Lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TlsPskParam,
                         ::testing::Values(PskCase{"Largest", 128, 64, 1, 0}, PskCase{"Empty", 0, 0, 1, 0},
                                           PskCase{"IdentityTooLong", 129, 16, 0, 20010},
                                           PskCase{"KeyTooLong", 8, 65, 0, 20011}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TlsPskParamNull, NullArgumentsAreRefused) {
    LogCapture log;
    CtxPtr ctx = NewCtx();
    SslPtr ssl(SSL_new(ctx.get()));
    const unsigned char b[1] = {1};
    EXPECT_EQ(0, SSL_set_psk_param(nullptr, b, 1, b, 1));
    EXPECT_EQ(0, SSL_set_psk_param(ssl.get(), nullptr, 1, b, 1));
    EXPECT_EQ(0, SSL_set_psk_param(ssl.get(), b, 1, nullptr, 1));
    EXPECT_EQ((std::vector<uint32_t>{20009, 20009, 20009}), log.Codes());
}

// --- socket BIO with pluggable functions ----------------------------------------------------

struct IoScript {
    int result;
    int32_t err;
    int calls = 0;
    int lastSock = -2;
    int lastLen = 0;
};

int ScriptedIo(int32_t sock, void*, int32_t len, void* userdata, int32_t* err) {
    auto* s = static_cast<IoScript*>(userdata);
    ++s->calls;
    s->lastSock = sock;
    s->lastLen = len;
    *err = s->err;
    return s->result;
}

struct RetryCase {
    const char* name;
    int result;
    int32_t err;
    bool retry;
};

class TlsSocketRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(TlsSocketRetry, OnlyMinus32AsksForRetry) {
    CtxPtr ctx = NewCtx();
    SslPtr ssl(SSL_new(ctx.get()));
    ASSERT_EQ(1, SSL_set_fd_ex(ssl.get(), 77));
    IoScript rs{GetParam().result, GetParam().err};
    IoScript ws{GetParam().result, GetParam().err};
    ASSERT_EQ(1, SSL_set_quvex_rsock_cb(ssl.get(), ScriptedIo));
    ASSERT_EQ(1, SSL_set_rsocket_data(ssl.get(), &rs));
    ASSERT_EQ(1, SSL_set_quvex_wsock_cb(ssl.get(), ScriptedIo));
    ASSERT_EQ(1, SSL_set_wsocket_data(ssl.get(), &ws));
    BIO* bio = SSL_get_rbio(ssl.get());
    ASSERT_EQ(bio, SSL_get_wbio(ssl.get()));
    EXPECT_EQ(1285, BIO_method_type(bio));

    char buf[16];
    EXPECT_EQ(GetParam().result, BIO_read(bio, buf, sizeof buf));
    EXPECT_EQ(1, rs.calls);
    EXPECT_EQ(77, rs.lastSock);
    EXPECT_EQ(16, rs.lastLen);
    EXPECT_EQ(GetParam().retry, BIO_should_retry(bio) && BIO_should_read(bio));

    EXPECT_EQ(GetParam().result, BIO_write(bio, "abc", 3));
    EXPECT_EQ(1, ws.calls);
    EXPECT_EQ(3, ws.lastLen);
    EXPECT_EQ(GetParam().retry, BIO_should_retry(bio) && BIO_should_write(bio));
}

INSTANTIATE_TEST_SUITE_P(Cases, TlsSocketRetry,
                         ::testing::Values(RetryCase{"WouldBlock", -1, -32, true}, RetryCase{"Closed", 0, -32, true},
                                           RetryCase{"OtherError", -1, -5, false}, RetryCase{"NoError", -1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TlsSocketBio, MethodCanBeFreedAndRecreated) {
    CtxPtr ctx = NewCtx();
    SslPtr first(SSL_new(ctx.get()));
    ASSERT_EQ(1, SSL_set_fd_ex(first.get(), 3));
    first.reset();
    SSL_free_bio_method();
    SslPtr second(SSL_new(ctx.get()));
    ASSERT_EQ(1, SSL_set_fd_ex(second.get(), 4));
    IoScript rs{5, 0};
    ASSERT_EQ(1, SSL_set_quvex_rsock_cb(second.get(), ScriptedIo));
    ASSERT_EQ(1, SSL_set_rsocket_data(second.get(), &rs));
    char buf[8];
    EXPECT_EQ(5, BIO_read(SSL_get_rbio(second.get()), buf, sizeof buf));
    EXPECT_EQ(4, rs.lastSock);
    EXPECT_EQ(0, SSL_set_fd_ex(nullptr, 4));
}

}  // namespace
