#include <gtest/gtest.h>

#include "HostDoubles.h"
#include "logic/UISdk/UISdkCmdInterface.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "logic/UISdk/UISdkResponse.h"

namespace {

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        SetReasonIncludeCode(false);
        ASSERT_EQ(UISdkMsgAgent::Start("4242"), 0);
        receive_ = h_.channel.receiveCallback();
        ASSERT_NE(receive_, nullptr);
    }
    void TearDown() override { SetReasonIncludeCode(false); }

    // Whether the text reached the handler of 1096 (it calls the UI library and replies).
    bool Reaches1096(const std::string& text) {
        h_.ui.journal.Clear();
        h_.channel.ClearSent();
        receive_(text.c_str());
        return h_.ui.journal.Count("SetIsReasonIncludeCode") == 1;
    }

    kivtest::HostHarness h_;
    host::ChannelReceiveCallback receive_ = nullptr;
};

TEST_F(Dispatch, StartRestrictsTheChannelToTheAgent) {
    EXPECT_EQ(h_.channel.peerPid(), "4242");
    EXPECT_EQ(h_.channel.suffix(), "4242");
}

TEST_F(Dispatch, TableHoldsTwoHundredThreeRegistrationsForTwoHundredTwoIds) {
    EXPECT_EQ(UISdkMsgAgent::RegistrationCount(), 203u);
    size_t bound = 0;
    for (uint32_t id = 1001; id <= 1204; ++id) bound += UISdkMsgAgent::FindHandler(id) != nullptr ? 1 : 0;
    EXPECT_EQ(bound, 202u);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1023), nullptr);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1153), nullptr);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1142), &UISdkCmdInterface::SubmitNssSurvey);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1001), &UISdkCmdInterface::init);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1000), nullptr);
    EXPECT_EQ(UISdkMsgAgent::FindHandler(1205), nullptr);
}

TEST_F(Dispatch, NameTableKeepsTheNamesAsTheyLeaveTheHost) {
    EXPECT_EQ(UISdkMsgAgent::CmdNameMap().size(), 162u);
    EXPECT_EQ(UISdkMsgAgent::CmdName(1034), "AnonymouseJoinConfByVerifyCode");
    EXPECT_EQ(UISdkMsgAgent::CmdName(1054), "CilckAVDeviceCtrl");
    EXPECT_EQ(UISdkMsgAgent::CmdName(1153), "GetRemoteErrorInfo");
    EXPECT_EQ(UISdkMsgAgent::CmdName(1133), "");
    EXPECT_EQ(UISdkMsgAgent::CmdName(1023), "");
}

struct CmdCase {
    const char* name;
    const char* text;
    bool dispatched;
};

class DispatchTyping : public Dispatch, public ::testing::WithParamInterface<CmdCase> {};

TEST_P(DispatchTyping, OnlyWholeNumbersInRangeReachTheHandler) {
    EXPECT_EQ(Reaches1096(GetParam().text), GetParam().dispatched) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DispatchTyping,
    ::testing::Values(CmdCase{"Integer", R"({"cmd":1096,"param":{"isInclude":true}})", true},
                      CmdCase{"ZeroFraction", R"({"cmd":1096.0,"param":{"isInclude":true}})", true},
                      CmdCase{"String", R"({"cmd":"1096","param":{"isInclude":true}})", false},
                      CmdCase{"TrueFraction", R"({"cmd":1096.5,"param":{"isInclude":true}})", false},
                      CmdCase{"Negative", R"({"cmd":-1096,"param":{"isInclude":true}})", false},
                      CmdCase{"ParamArrayGivesNull", R"({"cmd":1096,"param":[{"isInclude":true}]})", false},
                      CmdCase{"NotJson", "KIV_NOTIFY_ID_SDK_DISCONNECTED", false}, CmdCase{"Array", "[1096]", false},
                      CmdCase{"EmptyObject", "{}", false}),
    [](const ::testing::TestParamInfo<CmdCase>& info) { return std::string(info.param.name); });

TEST_F(Dispatch, DroppedTextsSendNothing) {
    const char* texts[] = {"",
                           "KIV_NOTIFY_ID_SDK_DISCONNECTED",
                           "[1]",
                           "{}",
                           R"({"cmd":1000})",
                           R"({"cmd":1205})",
                           R"({"cmd":1023})",
                           R"({"cmd":1153})",
                           R"({"cmd":-5})"};
    for (const char* text : texts) receive_(text);
    receive_(nullptr);
    EXPECT_TRUE(h_.channel.Sent().empty());
    EXPECT_TRUE(h_.ui.journal.Calls().empty());
}

TEST_F(Dispatch, RejectedParameterGetsNoReplyFromTheDispatcher) {
    receive_(R"({"cmd":1096,"param":{"isInclude":1}})");
    EXPECT_TRUE(h_.channel.Sent().empty());
    EXPECT_FALSE(GetReasonIncludeCode());
}

TEST_F(Dispatch, HandledRequestRepliesOnce) {
    receive_(R"({"description":"SetIsReasonIncludeCode","cmd":1096,"param":{"isInclude":true}})");
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["rps"].asInt(), 1096);
    EXPECT_EQ(sent[0]["result"]["code"].asInt(), 0);
    EXPECT_TRUE(GetReasonIncludeCode());
}

TEST_F(Dispatch, ChannelLogLinesAreNeverFormats) {
    h_.channel.logCallback()("CMessageTask::PrintMsg data cmd = %s%n%d");
    EXPECT_NE(h_.log.AllText().find("CMessageTask::PrintMsg data cmd = %s%n%d"), std::string::npos);
}

}  // namespace
