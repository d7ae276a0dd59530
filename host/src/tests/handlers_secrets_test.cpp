// Secrets sent protected under the key of the Init reply (protected here with the openssl
// tool) reach the UI library in plain text and are wiped before the handler moves on.
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

#include "HandlersTestSupport.h"
#include "bind/AesTokenProtector.h"

namespace handlerstest {
namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string FromBase64(const std::string& text) {
    std::string out((text.size() / 4) * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    size_t size = n > 0 ? static_cast<size_t>(n) : 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) --size;
    out.resize(size);
    return out;
}

class Secrets : public HandlersTest {
protected:
    void SetUp() override {
        HandlersTest::SetUp();
        host::Ports ports = host::CurrentPorts();
        ports.tokens = &cipher_;
        host::InstallPorts(ports);
        Send(R"({"cmd":1001})");
        const Json::Value reply = OnlyReply();
        ASSERT_EQ(reply["result"]["code"].asInt(), 0);
        key_ = FromBase64(reply["result"]["data"]["randomKey"].asString());
        iv_ = FromBase64(reply["result"]["data"]["randomIV"].asString());
        ASSERT_EQ(key_.size(), 32u);
        ASSERT_EQ(iv_.size(), 16u);
        Clear();
    }

    // The agent's protected form, made by the openssl tool: zero-extended to the next
    // multiple of 16 (at least one zero), AES-256-CBC, Base64 on one line.
    std::string Protect(const std::string& plain) {
        std::string padded = plain;
        padded.append(16 - plain.size() % 16, '\0');
        char inPath[] = "/tmp/kivsdk-secret-XXXXXX";
        const int fd = mkstemp(inPath);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, padded.data(), padded.size()), static_cast<ssize_t>(padded.size()));
        close(fd);
        const std::string command =
            "openssl enc -aes-256-cbc -nopad -base64 -A -K " + Hex(key_) + " -iv " + Hex(iv_) + " -in " + inPath;
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        char buffer[512];
        size_t n = 0;
        while (pipe != nullptr && (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
        if (pipe != nullptr) {
            EXPECT_EQ(pclose(pipe), 0);
        }
        unlink(inPath);
        return out;
    }

    kivlite::AesTokenProtector cipher_;
    std::string key_;
    std::string iv_;
};

TEST_F(Secrets, AccountSignInGetsPlainTextsAndThePasswordIsWipedBeforeTheReply) {
    ui_.journal.SetResult("LoginByAccount", 1);
    bool wipedBeforeReply = false;
    channel_.beforeSend = [&] {
        if (ui_.login.accountRecord != nullptr) wipedBeforeReply = AllZero(ui_.login.accountRecord->password);
    };
    Json::Value param;
    param["authType"] = 0;
    param["accountAndPasswordAuthInfo"]["account"] = Protect("alice@example.com");
    param["accountAndPasswordAuthInfo"]["password"] = Protect("S3cret!pass");
    Send(1004, param);
    EXPECT_EQ(Text(ui_.login.account.account), "alice@example.com");
    EXPECT_EQ(Text(ui_.login.account.password), "S3cret!pass");
    EXPECT_TRUE(wipedBeforeReply);
    EXPECT_EQ(h_.log.AllText().find("S3cret!pass"), std::string::npos);
    EXPECT_EQ(h_.log.AllText().find("alice@example.com"), std::string::npos);
}

TEST_F(Secrets, AccountLongerThanItsLimitIsAParameterError) {
    Json::Value param;
    param["authType"] = 0;
    param["accountAndPasswordAuthInfo"]["account"] = Protect(std::string(95, 'a'));
    param["accountAndPasswordAuthInfo"]["password"] = Protect("p");
    Send(1004, param);
    EXPECT_EQ(Text(ui_.login.account.account), std::string(95, 'a'));
    EXPECT_TRUE(Replies().empty());
    Clear();
    param["accountAndPasswordAuthInfo"]["account"] = Protect(std::string(128, 'a'));
    Send(1004, param);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_EQ(ui_.journal.Count("LoginByAccount"), 0u);
}

TEST_F(Secrets, TokenSignInGetsThePlainTokenAndTheRecordIsWipedBeforeTheReply) {
    ui_.journal.SetResult("LoginByMiddleToken", 1);
    bool wipedBeforeReply = false;
    channel_.beforeSend = [&] {
        if (ui_.login.tokenRecord != nullptr) wipedBeforeReply = AllZero(*ui_.login.tokenRecord);
    };
    Json::Value param;
    param["account"] = Protect("bob");
    param["token"] = Protect("middle-token-0123456789");
    Send(1019, param);
    EXPECT_EQ(Text(ui_.login.token.middleToken), "middle-token-0123456789");
    EXPECT_EQ(Text(ui_.login.token.account), "bob");
    EXPECT_TRUE(wipedBeforeReply);
    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["result"]["code"].asInt(), 1);
}

TEST_F(Secrets, ProxyCredentialsReachBothCallsAndAreWipedBeforeTheLocalAddress) {
    bool wiped = false;
    ui_.login.onSetLocalIp = [&] {
        if (ui_.login.proxyRecord != nullptr && ui_.conf.proxyRecord != nullptr) {
            wiped = AllZero(*ui_.login.proxyRecord) && AllZero(*ui_.conf.proxyRecord);
        }
    };
    Json::Value param;
    param["server"] = "proxy.example";
    param["port"] = 70000;
    param["account"] = Protect("proxyuser");
    param["password"] = Protect("proxypass");
    Send(1006, param);
    EXPECT_EQ(ui_.login.proxyPolicy, 0);
    EXPECT_EQ(Text(ui_.login.proxy.account), "proxyuser");
    EXPECT_EQ(Text(ui_.login.proxy.password), "proxypass");
    EXPECT_EQ(ui_.login.proxy.proxyPort, 70000u);
    EXPECT_EQ(Text(ui_.conf.proxy.account), "proxyuser");
    EXPECT_EQ(Text(ui_.conf.proxy.password), "proxypass");
    EXPECT_TRUE(wiped);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
}

TEST_F(Secrets, ProxyPasswordTooLongForTheRecordLeavesItEmptyAndStillAnswersSuccess) {
    Json::Value param;
    param["server"] = "proxy.example";
    param["port"] = 8080;
    param["account"] = Protect("u");
    param["password"] = Protect(std::string(130, 'p'));
    Send(1006, param);
    EXPECT_EQ(Text(ui_.conf.proxy.password), "");
    EXPECT_EQ(ui_.journal.Count("SetProxyInfo"), 1u);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
}

TEST_F(Secrets, InnerProxyCredentialsArriveProtectedReachTheCallInPlainAndAreWiped) {
    ui_.journal.SetResult("SetInnerHttpProxyInfo", 1);
    bool wiped = false;
    channel_.beforeSend = [&] {
        if (ui_.conf.innerProxyRecord != nullptr) {
            wiped = ui_.conf.innerProxyRecord->account.empty() && ui_.conf.innerProxyRecord->password.empty();
        }
    };
    Json::Value param;
    param["innerHttpProxyInfo"]["server"] = "inner.example";
    param["innerHttpProxyInfo"]["port"] = 3128;
    param["innerHttpProxyInfo"]["account"] = Protect("inneruser");
    param["innerHttpProxyInfo"]["password"] = Protect("innerpass");
    Send(1182, param);
    EXPECT_EQ(ui_.conf.innerProxy.server, "inner.example");
    EXPECT_EQ(ui_.conf.innerProxy.port, 3128u);
    EXPECT_EQ(ui_.conf.innerProxy.account, "inneruser");
    EXPECT_EQ(ui_.conf.innerProxy.password, "innerpass");
    EXPECT_TRUE(wiped);
    EXPECT_EQ(h_.log.AllText().find("innerpass"), std::string::npos);
}

TEST_F(Secrets, InnerProxyPasswordInClearIsRefused) {
    Json::Value param;
    param["innerHttpProxyInfo"]["server"] = "inner.example";
    param["innerHttpProxyInfo"]["account"] = Protect("inneruser");
    param["innerHttpProxyInfo"]["password"] = "not protected";
    Send(1182, param);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("SetInnerHttpProxyInfo"), 0u);
}

TEST_F(Secrets, EveryInitDrawsANewKey) {
    const std::string firstKey = key_;
    Send(R"({"cmd":1001})");
    const Json::Value reply = OnlyReply();
    EXPECT_NE(FromBase64(reply["result"]["data"]["randomKey"].asString()), firstKey);
    EXPECT_EQ(reply["result"]["data"]["randomKey"].asString().size(), 44u);
    EXPECT_EQ(reply["result"]["data"]["randomIV"].asString().size(), 24u);
}

}  // namespace
}  // namespace handlerstest
