// What the store writes to the log: the documented lines, and never a secret in the clear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confstate_windows.h"
#include "support/recording_log_backend.h"

namespace confstate_test {
namespace {

using S = ConfState;

class LogTest : public StoreTest {
protected:
    bool Logged(const std::string& needle) { return !log.backend().Find(needle).empty(); }
    ScopedRecordingLog log;
};

TEST_F(LogTest, SetterLineNamesTheMethodAndBothValues) {
    store->SetIsHighResolutionMode(true);
    const auto lines = log.backend().Find("m_isHighResolutionMode = 0, isHighResolution = 1");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("{ConfState::SetIsHighResolutionMode["), std::string::npos) << lines[0];
}

TEST_F(LogTest, NotAWindowIsLogged) {
    store->Subscribe(nullptr, {1});
    EXPECT_TRUE(Logged("not window: 0"));
}

TEST_F(LogTest, SecretsNeverAppearInTheClear) {
    store->SetAuthNonce("s3cr3t-nonce", true);
    EXPECT_TRUE(Logged("nonceVal.length() = 12"));

    S::ConfInfo info;
    info.SetconfId("9876543210");
    info.SetchairmanPwd("clear-pass");
    store->SetConfInfo(info);

    S::ProxyInfo proxy;
    proxy.account = "account-name";
    proxy.passwordCipherText = "CIPHERTEXT";
    proxy.passwordKey = "KEYTEXT";
    proxy.address = "proxy.internal.example";
    store->SetProxyInfo(proxy, false);
    EXPECT_TRUE(Logged("pw empty = 0"));

    store->SetLiveWebinarInfo({1, "", "", "tok-123456"});
    EXPECT_TRUE(Logged("token: t***6"));

    for (const char* secret : {"s3cr3t-nonce", "clear-pass", "CIPHERTEXT", "KEYTEXT", "account-name",
                               "proxy.internal.example", "tok-123456", "9876543210"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
    }
    EXPECT_TRUE(Logged("987***10")) << "the meeting id is logged masked";
}

}  // namespace
}  // namespace confstate_test
