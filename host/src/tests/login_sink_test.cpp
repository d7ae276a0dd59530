#include <gtest/gtest.h>

#include <vector>

#include "HostDoubles.h"
#include "SinkTestUtil.h"
#include "logic/UISdk/UISdkResponse.h"
#include "logic/callback/loginEventCallback.h"

namespace {

using kivtest::J;
using kivtest::Put;

class StaticList : public KivHostSdk::KivList {
public:
    explicit StaticList(std::vector<KivHostSdk::tagCommonConfig> items) : items_(std::move(items)) {}
    unsigned int GetSize() override { return static_cast<unsigned int>(items_.size()); }
    bool GetItem(unsigned int index, KivHostSdk::tagCommonConfig* item) override {
        if (index >= items_.size()) return false;
        *item = items_[index];
        return true;
    }
    void PushBack(const KivHostSdk::tagCommonConfig& item) override { items_.push_back(item); }
    void Clear() override { items_.clear(); }

private:
    std::vector<KivHostSdk::tagCommonConfig> items_;
};

KivHostSdk::tagCommonConfig Item(const char* key, const char* value) {
    KivHostSdk::tagCommonConfig item{};
    Put(item.key, key);
    Put(item.value, value);
    return item;
}

class LoginSink : public ::testing::Test {
protected:
    void SetUp() override {
        // The login state is process-wide; every test starts from a signed-out host.
        KivHostSdk::tagLoginPrivateStateInfo reset{};
        reset.basicCallAbility = 1;
        sink_.LoginStateInfoChanged(reset);
        sink_.LogoutResult(0, "");
        h_.channel.ClearSent();
    }

    KivHostSdk::tagLoginPrivateStateInfo State(int32_t state, const char* token, uint32_t ability = 1) {
        KivHostSdk::tagLoginPrivateStateInfo s{};
        s.loginState = state;
        Put(s.usgToken, token);
        Put(s.uuid, "u-1");
        Put(s.account, "acc");
        Put(s.thirdAccount, "third");
        Put(s.corpId, "corp");
        Put(s.jwtToken, "JWT-SECRET");
        s.basicCallAbility = ability;
        return s;
    }

    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& m : h_.channel.SentJson())
            ids.push_back(m.isMember("rps") ? m["rps"].asInt() : -m["nty"].asInt());
        return ids;
    }

    kivtest::HostHarness h_;
    UISdkLoginCallback sink_;
};

TEST_F(LoginSink, LoggedInStateAnswersTheLoginCommands) {
    auto s = State(2, "TOKEN-ONE");
    s.confServerType = 0;
    sink_.LoginStateInfoChanged(s);
    EXPECT_EQ(Ids(), (std::vector<int>{-85, -23, 1004, 1019, 1079}));
    const auto sent = h_.channel.SentJson();
    EXPECT_EQ(sent[0]["param"], J(R"({"loginStateInfo":{"loginState":2}})"));
    EXPECT_EQ(sent[1]["param"],
              J(R"({"confToken":"TOKEN-ONE","isUsgEnable":0,"isCallEnable":0,"uuid":"u-1","basicCallAbility":1})"));
    EXPECT_EQ(sent[2]["result"]["msg"].asString(), "0");
    EXPECT_EQ(sent[2]["result"]["data"],
              J(R"({"uuid":"u-1","account":"acc","thirdAccount":"third","basicCallAbility":1,"corpId":"corp"})"));
    EXPECT_TRUE(HostLoginState::Instance().IsLoggedIn());
    // Tokens are kept only in protected form and never logged.
    EXPECT_NE(HostLoginState::Instance().ProtectedLoginToken(), "TOKEN-ONE");
    EXPECT_FALSE(HostLoginState::Instance().ProtectedLoginToken().empty());
    EXPECT_NE(HostLoginState::Instance().ProtectedJwtToken().find("TERCES"), std::string::npos);
    EXPECT_EQ(h_.log.AllText().find("TOKEN-ONE"), std::string::npos);
    EXPECT_EQ(h_.log.AllText().find("JWT-SECRET"), std::string::npos);
}

TEST_F(LoginSink, TokenEventOnlyWhenSomethingChanged) {
    sink_.LoginStateInfoChanged(State(1, "T1"));
    EXPECT_EQ(Ids(), (std::vector<int>{-85, -23}));
    h_.channel.ClearSent();
    sink_.LoginStateInfoChanged(State(1, "T1"));
    EXPECT_TRUE(h_.channel.Sent().empty());
    sink_.LoginStateInfoChanged(State(1, "T1", 0));
    EXPECT_EQ(Ids(), (std::vector<int>{-23}));
}

TEST_F(LoginSink, NoTokenEventForTheInitialValues) {
    sink_.LoginStateInfoChanged(State(0, ""));
    EXPECT_TRUE(h_.channel.Sent().empty());
}

TEST_F(LoginSink, SignOutBeforeTheStateArrivedInterruptsTheLogins) {
    sink_.LoginPrivateResult(0, "ok", {});
    EXPECT_TRUE(h_.channel.Sent().empty());
    sink_.LogoutResult(0, "bye");
    EXPECT_EQ(Ids(), (std::vector<int>{1004, 1019, 1079, 1005}));
    const auto sent = h_.channel.SentJson();
    EXPECT_EQ(sent[0]["result"]["code"].asInt(), 90012);
    EXPECT_EQ(sent[3]["result"]["data"], J(R"({"uuid":"","account":"","thirdAccount":""})"));
    EXPECT_FALSE(HostLoginState::Instance().IsLoggedIn());
}

TEST_F(LoginSink, SignOutCarriesTheUserThenForgetsIt) {
    sink_.LoginStateInfoChanged(State(2, "T"));
    h_.channel.ClearSent();
    sink_.LoginPrivateResult(0, "again", {});
    EXPECT_EQ(Ids(), (std::vector<int>{1019}));
    EXPECT_FALSE(h_.channel.SentJson()[0]["result"].isMember("data"));
    h_.channel.ClearSent();
    sink_.LogoutResult(3, "fail");
    EXPECT_EQ(h_.channel.SentJson()[0], J(R"({"rps":1005,"result":{"code":1,"msg":"fail"}})"));
    EXPECT_EQ(HostLoginState::Instance().Get().account, "acc");
    h_.channel.ClearSent();
    sink_.LogoutResult(0, "bye");
    EXPECT_EQ(h_.channel.SentJson()[0]["result"]["data"]["account"].asString(), "acc");
    EXPECT_EQ(HostLoginState::Instance().Get().account, "");
    EXPECT_EQ(HostLoginState::Instance().LastLoginState(), 2);
}

TEST_F(LoginSink, FailedLoginAnswersAllThreeConverted) {
    sink_.LoginPrivateResult(111070009, "bad", {});
    EXPECT_EQ(Ids(), (std::vector<int>{1004, 1019, 1079}));
    EXPECT_EQ(h_.channel.SentJson()[2]["result"]["code"].asInt(), 20001);
}

TEST_F(LoginSink, CorporateConfiguration) {
    KivHostSdk::tagCorpConfigParam c{};
    c.enablePstn = 1;
    Put(c.pstnNumber, "4001234567");
    StaticList list(
        {Item("other", "true"), Item("enableRoomsLocalRecord", "true"), Item("enableRoomsLocalRecord", "TRUE")});
    c.commonConfigs = &list;
    sink_.CorpConfigInfoChanged(c);
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["nty"].asInt(), 10);
    EXPECT_EQ(sent[0]["param"]["enablePstn"], J("1"));
    EXPECT_TRUE(sent[0]["param"]["enableRoomsLocalRecord"].isBool());
    EXPECT_FALSE(sent[0]["param"]["enableRoomsLocalRecord"].asBool());
    EXPECT_EQ(h_.log.AllText().find("4001234567"), std::string::npos);
    h_.channel.ClearSent();
    c.commonConfigs = nullptr;
    sink_.CorpConfigInfoChanged(c);
    EXPECT_FALSE(h_.channel.SentJson()[0]["param"].isMember("enableRoomsLocalRecord"));
}

TEST_F(LoginSink, EventsAndReplies) {
    sink_.KickoutNotify(static_cast<KivHostSdk::tagKickoutReason>(3), "gone");
    sink_.LoginErrorNotify(7, "x");
    sink_.QueryNonceResult(4, "t", "n", "u");
    sink_.QueryNonceResult(0, "t", "n", "u");
    sink_.OnGetSSOAuthorizeUrlResult(111070009, "t", "https://sso");
    sink_.OnSubmitNssSurveyResult(3, "t");
    sink_.RegisterRequestVerifyCodeSuccess(1);
    sink_.StunNotify(1, 2);
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], J(R"({"nty":1,"param":{"code":0,"msg":""}})"));
    EXPECT_EQ(sent[1], J(R"({"nty":27,"param":{"reason":7}})"));
    EXPECT_EQ(sent[2], J(R"({"rps":1133,"result":{"code":4,"msg":"t","data":null}})"));
    EXPECT_EQ(sent[3]["result"]["data"], J(R"({"nonce":"n","url":"u"})"));
    EXPECT_EQ(sent[4], J(R"({"rps":1078,"result":{"code":20001,"msg":"t","data":{"url":"https://sso"}}})"));
    EXPECT_EQ(sent[5], J(R"({"rps":1142,"result":{"code":3,"msg":"t"}})"));
}

TEST_F(LoginSink, DeviceResourceKeepsTheGuestPasswordOutOfTheLog) {
    KivHostSdk::tagDeviceResource r{};
    Put(r.vmrGuestPwd, "GUEST-PWD-1");
    r.maxParties = 50;
    sink_.OnGetDeviceResourceResult(0, "t", r);
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["result"]["data"]["vmrResource"]["guestPwd"].asString(), "GUEST-PWD-1");
    EXPECT_EQ(sent[0]["result"]["data"]["vmrResource"]["maxParties"].asInt(), 50);
    EXPECT_EQ(h_.log.AllText().find("GUEST-PWD-1"), std::string::npos);
    h_.channel.ClearSent();
    sink_.OnGetDeviceResourceResult(5, "t", r);
    EXPECT_TRUE(h_.channel.SentJson()[0]["result"]["data"].isNull());
}

}  // namespace
