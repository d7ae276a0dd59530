// The message layer on its own: validation, pending replies, time-outs on the virtual
// clock and the disconnect rule.

#include <gtest/gtest.h>

#include <cstring>

#include "AgentState.h"
#include "CallbackManager.h"
#include "ChannelCipher.h"
#include "Message.h"
#include "NotifyManager.h"
#include "agent_host_fixture.h"
#include "recording_sinks.h"
#include "support/virtual_clock_scope.h"

namespace {

using agenttest::Parse;

Json::Value Request(int cmd) {
    Json::Value r;
    r["description"] = "test";
    r["cmd"] = cmd;
    return r;
}

// The agent keeps the sinks' addresses after a test: they live as long as the process.
RecordingCallback& MessageSink() {
    static RecordingCallback sink;
    return sink;
}

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMessage::stopProxy();  // empties the pending list
        CallbackManager::Setup(&cb_);
        NotifyManager::Setup(&notify_);
        AgentState::GetInstance().SetInited(false);
        cb_.log.Clear();
        notify_.log.Clear();
        SaveKey(saved_);
    }
    void TearDown() override {
        CMessage::stopProxy();  // also forgets that the host answered
        AgentState::GetInstance().SetInited(false);
        RestoreKey(saved_);
    }

    // The Init reply installs the channel key for the whole process.
    struct Key {
        uint8_t key[32];
        uint8_t iv[16];
    };
    static void SaveKey(Key& k) {
        ChannelCipherKey& c = GetChannelCipherKey();
        std::lock_guard lk(c.lock);
        std::memcpy(k.key, c.key, sizeof k.key);
        std::memcpy(k.iv, c.iv, sizeof k.iv);
    }
    static void RestoreKey(const Key& k) {
        ChannelCipherKey& c = GetChannelCipherKey();
        std::lock_guard lk(c.lock);
        std::memcpy(c.key, k.key, sizeof k.key);
        std::memcpy(c.iv, k.iv, sizeof k.iv);
    }

    void Reply(int cmd, int code, const char* msg = "m") {
        Json::Value r;
        r["rps"] = cmd;
        r["result"]["code"] = code;
        r["result"]["msg"] = msg;
        CMessage::dealRecvMsg(r.toStyledString().c_str());
    }

    VirtualClockScope vc_;
    RecordingCallback& cb_ = MessageSink();
    RecordingNotify& notify_ = agenttest::ProcessNotify();
    Key saved_{};
};

TEST_F(MessageTest, ValidationBoundaries) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case replies[] = {
        {R"({"rps":1001,"result":{"code":0,"msg":""}})", true},
        {R"({"rps":1204,"result":{"code":5,"msg":"x"}})", true},
        {R"({"rps":1000,"result":{"code":0,"msg":""}})", false},
        {R"({"rps":1205,"result":{"code":0,"msg":""}})", false},
        {R"({"rps":"1001","result":{"code":0,"msg":""}})", false},
        {R"({"rps":1001,"result":[]})", false},
        {R"({"rps":1001,"result":{"code":"0","msg":""}})", false},
        {R"({"rps":1001,"result":{"code":0,"msg":1}})", false},
        {R"({"rps":1001})", false},
        {"[]", false},
    };
    for (const auto& c : replies) EXPECT_EQ(CMessage::checkResponseData(Parse(c.text)), c.ok) << c.text;
    const Case notifies[] = {
        {R"({"nty":1,"param":{}})", true},     {R"({"nty":93,"param":null})", true},
        {R"({"nty":0,"param":{}})", false},    {R"({"nty":94,"param":{}})", false},
        {R"({"nty":5})", false},               {R"({"nty":1.5,"param":{}})", false},
    };
    for (const auto& c : notifies) EXPECT_EQ(CMessage::checkNotifyData(Parse(c.text)), c.ok) << c.text;
    EXPECT_TRUE(CMessage::checkMessageData(Request(1001)));
    EXPECT_TRUE(CMessage::checkMessageData(Request(1204)));
    EXPECT_FALSE(CMessage::checkMessageData(Request(1000)));
    EXPECT_FALSE(CMessage::checkMessageData(Request(1205)));
    EXPECT_FALSE(CMessage::checkMessageData(Json::Value()));
}

TEST_F(MessageTest, NothingPendingIsNullAndNewestWins) {
    EXPECT_TRUE(CMessage::getPendingRequest(1007).isNull());
    Json::Value first = Request(1007);
    first["param"]["n"] = 1;
    Json::Value second = Request(1007);
    second["param"]["n"] = 2;
    CMessage::pushRspMessage(first);
    CMessage::pushRspMessage(second);
    EXPECT_EQ(CMessage::getPendingRequest(1007)["param"]["n"].asInt(), 2);
    CMessage::popRspMessage(1007);  // removes the oldest
    EXPECT_EQ(CMessage::getPendingRequest(1007)["param"]["n"].asInt(), 2);
    CMessage::popRspMessage(1007);
    EXPECT_TRUE(CMessage::getPendingRequest(1007).isNull());
}

TEST_F(MessageTest, PendingJoinRequestIgnoresOwnId) {
    CMessage::pushRspMessage(Request(1009));
    EXPECT_FALSE(CMessage::hasPendingJoinRequest(1009));
    EXPECT_TRUE(CMessage::hasPendingJoinRequest(1008));
    EXPECT_TRUE(CMessage::hasPendingJoinRequest(1045));
    CMessage::popRspMessage(1009);
    CMessage::pushRspMessage(Request(1013));  // not a meeting entry
    EXPECT_FALSE(CMessage::hasPendingJoinRequest(1008));
}

TEST_F(MessageTest, ReplyReachesItsHandlerOnceAndLateRepliesAreDropped) {
    CMessage::pushRspMessage(Request(1003));
    Reply(1003, 0, "ok");
    auto calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnConfigResult");
    EXPECT_EQ(calls[0].msg, "ok");
    Reply(1003, 0, "again");  // nobody waits for it
    EXPECT_TRUE(cb_.log.Take().empty());
    EXPECT_TRUE(CMessage::HostAnswered());
}

struct TimeoutCase {
    int cmd;
    int32_t timeout;
    const char* op;
};

// Keeps test names stable: the default printer would dump the record's bytes, pointer included.
void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.cmd << "_" << c.op; }

class MessageTimeoutTest : public MessageTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(MessageTimeoutTest, UnansweredRequestIsAnsweredWith90001AfterItsTimeout) {
    const TimeoutCase c = GetParam();
    CMessage::pushRspMessage(Request(c.cmd));
    vc_.clock().AdvanceMs(static_cast<uint64_t>(c.timeout));
    CMessage::dealRecvMsg("");
    EXPECT_TRUE(cb_.log.Take().empty()) << "not yet expired at exactly the time-out";
    vc_.clock().AdvanceMs(1);
    CMessage::dealRecvMsg("");
    auto calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, c.op);
    EXPECT_EQ(calls[0].code, 90001);
    EXPECT_EQ(calls[0].msg, "");
    EXPECT_TRUE(CMessage::getPendingRequest(c.cmd).isNull());
    EXPECT_FALSE(CMessage::HostAnswered()) << "a synthesised reply proves nothing about the host";
    Reply(c.cmd, 0);  // late reply
    EXPECT_TRUE(cb_.log.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Classes, MessageTimeoutTest,
                         ::testing::Values(TimeoutCase{1001, 120000, "OnInitResult"},
                                           TimeoutCase{1004, 120000, "OnLoginResult"},
                                           TimeoutCase{1009, 120000, "OnJoinConfByIdResult"},
                                           TimeoutCase{1045, 120000, "OnJoinConfByRandomResult"},
                                           TimeoutCase{1008, 30000, "OnCreateConfResult"},
                                           TimeoutCase{1040, 30000, "OnStartCallResult"},
                                           TimeoutCase{1003, 30000, "OnConfigResult"},
                                           TimeoutCase{1013, 30000, "OnStartShareResult"}));

TEST_F(MessageTest, OneExpiryPerTickAndExitExpiresSilently) {
    CMessage::pushRspMessage(Request(1002));
    CMessage::pushRspMessage(Request(1003));
    CMessage::pushRspMessage(Request(1011));
    vc_.clock().AdvanceMs(30001);
    CMessage::dealRecvMsg("");  // Exit removed silently
    EXPECT_TRUE(cb_.log.Take().empty());
    EXPECT_EQ(CMessage::PendingCount(), 2u);
    CMessage::dealRecvMsg("");
    auto calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnConfigResult");
    CMessage::dealRecvMsg("");
    calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnLeaveConfResult");
    EXPECT_EQ(CMessage::PendingCount(), 0u);
}

TEST_F(MessageTest, DisconnectOnlyAfterTheHostAnsweredAndOnce) {
    CMessage::dealRecvMsg("KIV_NOTIFY_ID_SDK_DISCONNECTED");
    EXPECT_TRUE(notify_.log.Take().empty());
    CMessage::pushRspMessage(Request(1001));
    Reply(1001, 0);  // the Init answer also marks the agent initialised
    EXPECT_TRUE(AgentState::GetInstance().IsInited());
    CMessage::dealRecvMsg("KIV_NOTIFY_ID_SDK_DISCONNECTED");
    auto calls = notify_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnSdkDisconnected");
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    CMessage::dealRecvMsg("KIV_NOTIFY_ID_SDK_DISCONNECTED");
    EXPECT_TRUE(notify_.log.Take().empty());
}

TEST_F(MessageTest, MalformedTextsAreDropped) {
    const char* texts[] = {"not json", "[]", "42", R"({"rps":"x"})", R"({"nty":0,"param":{}})",
                           R"({"rps":1003,"result":{"code":0}})", R"({"other":1})"};
    CMessage::pushRspMessage(Request(1003));
    for (const char* t : texts) CMessage::dealRecvMsg(t);
    CMessage::dealRecvMsg(nullptr);
    EXPECT_TRUE(cb_.log.Take().empty());
    EXPECT_FALSE(CMessage::getPendingRequest(1003).isNull());
}

TEST_F(MessageTest, ReplyWithoutHandlerHasNoEffect) {
    CMessage::pushRspMessage(Request(1061));
    Reply(1061, 0);
    EXPECT_TRUE(cb_.log.Take().empty());
    EXPECT_TRUE(CMessage::getPendingRequest(1061).isNull());
}

TEST_F(MessageTest, SendWithoutChannelIsRefusedAndNothingRecorded) {
    EXPECT_EQ(CMessage::dealSendMsg(Request(1003)), -1);
    EXPECT_EQ(CMessage::dealSendMsg(Request(999)), -1);
    EXPECT_EQ(CMessage::dealSendMsgDirect(Request(1002)), -1);
    EXPECT_EQ(CMessage::PendingCount(), 0u);
}

TEST_F(MessageTest, InitReplyStoresKeyAndVersion) {
    CMessage::pushRspMessage(Request(1001));
    Reply(1001, 0);
    auto calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].extra, "");  // no data, no version
    CMessage::pushRspMessage(Request(1001));
    Json::Value r;
    r["rps"] = 1001;
    r["result"]["code"] = 0;
    r["result"]["msg"] = "ok";
    r["result"]["data"]["version"] = std::string(200, 'v');
    r["result"]["data"]["randomKey"] = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    r["result"]["data"]["randomIV"] = "oKGio6SlpqeoqaqrrK2urw==";
    CMessage::dealRecvMsg(r.toStyledString().c_str());
    calls = cb_.log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].extra, std::string(127, 'v'));
}

}  // namespace
