// The command frame as the agent sees it: which requests reach a handler, the answers to
// parameters of the wrong shape, and the order of replies.
#include "HandlersTestSupport.h"

namespace handlerstest {
namespace {

class Frame : public HandlersTest {};

struct ShapeCase {
    const char* name;
    const char* request;
};

class FrameParamShape : public Frame, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FrameParamShape, NonObjectOrEmptyParamIsAnsweredAsCommonFailure) {
    Send(GetParam().request);
    const Json::Value reply = OnlyReply();
    ASSERT_TRUE(reply.isObject()) << GetParam().request;
    EXPECT_EQ(reply["rps"].asInt(), 1008);
    EXPECT_EQ(reply["result"]["code"].asInt(), 1);
    EXPECT_EQ(reply["result"]["msg"].asString(), "Common failure.:失败");
    EXPECT_EQ(ui_.journal.Count("CreateInstantConf"), 0u);
    EXPECT_NE(h_.log.AllText().find("param is empty"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameParamShape,
                         ::testing::Values(ShapeCase{"Array", R"({"cmd":1008,"param":[{"subject":"a"}]})"},
                                           ShapeCase{"String", R"({"cmd":1008,"param":"subject"})"},
                                           ShapeCase{"Number", R"({"cmd":1008,"param":7})"},
                                           ShapeCase{"EmptyObject", R"({"cmd":1008,"param":{}})"},
                                           ShapeCase{"Missing", R"({"cmd":1008})"}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

struct CmdCase {
    const char* name;
    const char* request;
    bool answered;
};

class FrameCmdId : public Frame, public ::testing::WithParamInterface<CmdCase> {};

TEST_P(FrameCmdId, OnlyWholeIdsInRangeWithAHandlerAreAnswered) {
    Send(GetParam().request);
    EXPECT_EQ(Replies().size(), GetParam().answered ? 1u : 0u) << GetParam().request;
}

INSTANTIATE_TEST_SUITE_P(Table, FrameCmdId,
                         ::testing::Values(CmdCase{"Below", R"({"cmd":1000,"param":{"a":1}})", false},
                                           CmdCase{"Above", R"({"cmd":1205,"param":{"a":1}})", false},
                                           CmdCase{"Negative", R"({"cmd":-5,"param":{"a":1}})", false},
                                           CmdCase{"Text", R"({"cmd":"1001","param":{"a":1}})", false},
                                           CmdCase{"Fraction", R"({"cmd":1001.5,"param":{"a":1}})", false},
                                           CmdCase{"NoHandler1023", R"({"cmd":1023,"param":{"a":1}})", false},
                                           CmdCase{"NoHandler1153", R"({"cmd":1153,"param":{"a":1}})", false},
                                           CmdCase{"ZeroFraction", R"({"cmd":1001.0,"param":{"a":1}})", true},
                                           CmdCase{"Whole", R"({"cmd":1001})", true}),
                         [](const ::testing::TestParamInfo<CmdCase>& info) { return std::string(info.param.name); });

TEST_F(Frame, ZeroFractionIdRunsInit) {
    Send(R"({"cmd":1001.0})");
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["rps"].asInt(), 1001);
    EXPECT_EQ(reply["result"]["code"].asInt(), 0);
    EXPECT_EQ(ui_.journal.Count("InitConfLogic"), 1u);
}

TEST_F(Frame, RepliesLeaveInTheOrderTheCommandsArrived) {
    Send(1043, Parse(R"({"isVerify":true})"));
    Send(1008, Json::Value());
    Send(1007, Parse(R"({"language":1})"));
    Send(1018, Parse(R"({"serverAddr":"a.example","serverPort":443})"));
    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 4u);
    const int order[] = {1043, 1008, 1007, 1018};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(replies[i]["rps"].asInt(), order[i]);
}

struct KindCase {
    const char* name;
    int cmd;
    const char* param;
    const char* forbiddenCall;
};

class FrameWrongKind : public Frame, public ::testing::WithParamInterface<KindCase> {};

// A value the JSON library cannot convert is answered (id, 1); nothing reaches the UI
// library and the host keeps running.
TEST_P(FrameWrongKind, UnconvertibleValueIsAnsweredAndNothingIsCalled) {
    SetSignedIn(GetParam().cmd == 1009);
    Send(GetParam().cmd, Parse(GetParam().param));
    const Json::Value reply = OnlyReply();
    ASSERT_TRUE(reply.isObject());
    EXPECT_EQ(reply["rps"].asInt(), GetParam().cmd);
    EXPECT_EQ(reply["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count(GetParam().forbiddenCall), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameWrongKind,
    ::testing::Values(
        KindCase{"RandomCameraAsText", 1045,
                 R"({"confId":"1","random":"r","name":"n","domain":"d","isOpenSpk":true,"isCamOn":"yes"})",
                 "JoinConfByRandom"},
        KindCase{"AttendeeAliasAsObject", 1008,
                 R"({"subject":"s","mediaType":0,"needPassword":0,"allowRecord":false,"isAutoRecord":false,
                     "vmrId":"","callInRestrictionType":0,
                     "attendees":[{"name":"a","number":"1","thirdUserId":"t","aliasCN":{}}]})",
                 "CreateInstantConf"},
        KindCase{"WaitingRoomAsArray", 1008,
                 R"({"subject":"s","mediaType":0,"needPassword":0,"allowRecord":false,"isAutoRecord":false,
                     "vmrId":"","callInRestrictionType":0,"isOpenWaitingRoom":[1]})",
                 "CreateInstantConf"},
        KindCase{"ProxyPolicyAsText", 1006,
                 R"({"server":"s","port":1,"account":"","password":"","proxyConfigPolicy":"x"})", "SetProxyInfo"},
        KindCase{"CaInfoAsText", 1166, R"({"CAVerifyInfo":"on"})", "SetCAVerifyInfo"},
        KindCase{"ThirdUserInfoAsArray", 1165, R"({"thirdUserInfo":[1]})", "LoginByThirdUserInfo"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace handlerstest
