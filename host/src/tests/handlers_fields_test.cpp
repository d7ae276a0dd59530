// Texts copied into fixed-width fields: one byte less than the width is copied whole, the
// full width leaves the field empty with one error line, and the call still happens.
#include "HandlersTestSupport.h"

namespace handlerstest {
namespace {

struct WidthCase {
    const char* name;
    int cmd;
    bool signedIn;
    const char* key;
    size_t width;
    const char* call;
    const char* errorWords;
    std::function<std::string(const CapturingConf&)> field;
};

Json::Value BaseParam(int cmd) {
    switch (cmd) {
        case 1008:
            return HandlersTest::Parse(R"({"subject":"s","mediaType":1,"needPassword":0,"allowRecord":false,
                "isAutoRecord":false,"vmrId":"v","callInRestrictionType":0})");
        case 1009:
            return HandlersTest::Parse(R"({"confId":"123","password":"p","name":"n","aliasCN":"c","aliasEN":"e",
                "extendedField":"x","corpTrustAppId":"t","isOpenSpk":true,"isStopConflictConf":false,
                "isCascadingMeeting":false,"confPrefix":"pre"})");
        default:
            return HandlersTest::Parse(R"({"confId":"123","random":"r","name":"n","domain":"d","isOpenSpk":true})");
    }
}

class FixedWidth : public HandlersTest, public ::testing::WithParamInterface<WidthCase> {
protected:
    void Run(size_t length) {
        const WidthCase& c = GetParam();
        SetSignedIn(c.signedIn);
        Clear();
        Json::Value param = BaseParam(c.cmd);
        param[c.key] = std::string(length, 'a');
        Send(c.cmd, param);
    }
};

TEST_P(FixedWidth, TextOneByteShorterThanTheFieldIsCopiedWhole) {
    Run(GetParam().width - 1);
    ASSERT_EQ(ui_.journal.Count(GetParam().call), 1u);
    EXPECT_EQ(GetParam().field(ui_.conf), std::string(GetParam().width - 1, 'a'));
    EXPECT_EQ(ErrorLinesWith(GetParam().errorWords), 0u);
    EXPECT_TRUE(Replies().empty());
}

TEST_P(FixedWidth, TextAsLongAsTheFieldLeavesItEmptyAndTheCallGoesAhead) {
    Run(GetParam().width);
    ASSERT_EQ(ui_.journal.Count(GetParam().call), 1u);
    EXPECT_EQ(GetParam().field(ui_.conf), "");
    EXPECT_EQ(ErrorLinesWith(GetParam().errorWords), 1u);
    EXPECT_TRUE(Replies().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedWidth,
    ::testing::Values(
        WidthCase{"CreateSubject", 1008, true, "subject", 385, "CreateInstantConf", "strcpy_s fail",
                  [](const CapturingConf& c) { return Text(c.create.subject); }},
        WidthCase{"CreateVmrId", 1008, true, "vmrId", 128, "CreateInstantConf", "strcpy_s fail",
                  [](const CapturingConf& c) { return Text(c.create.vmrId); }},
        WidthCase{"CreateGuestPassword", 1008, true, "guestPwd", 64, "CreateInstantConf", "strcpy_s fail",
                  [](const CapturingConf& c) { return Text(c.create.guestPwd); }},
        WidthCase{"CreateCustomInfo", 1008, true, "customInfo", 2048, "CreateInstantConf", "strcpy_s fail",
                  [](const CapturingConf& c) { return Text(c.create.customInfo); }},
        WidthCase{"JoinConfId", 1009, true, "confId", 16, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.confId); }},
        WidthCase{"JoinPassword", 1009, true, "password", 64, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.password); }},
        WidthCase{"JoinName", 1009, true, "name", 256, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.name); }},
        WidthCase{"JoinExtendedField", 1009, true, "extendedField", 2048, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.extendedField); }},
        WidthCase{"JoinCorpTrustAppId", 1009, true, "corpTrustAppId", 512, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.corpTrustAppId); }},
        WidthCase{"JoinPrefix", 1009, true, "confPrefix", 32, "JoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.join.confPrefix); }},
        WidthCase{"GuestConfId", 1009, false, "confId", 16, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.confId); }},
        WidthCase{"GuestName", 1009, false, "name", 256, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.name); }},
        WidthCase{"GuestPassword", 1009, false, "password", 64, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.password); }},
        WidthCase{"GuestAliasCN", 1009, false, "aliasCN", 256, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.aliasCN); }},
        WidthCase{"GuestAliasEN", 1009, false, "aliasEN", 256, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.aliasEN); }},
        WidthCase{"GuestExtendedField", 1009, false, "extendedField", 2048, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.extendedField); }},
        WidthCase{"GuestCorpTrustAppId", 1009, false, "corpTrustAppId", 512, "AnonymousJoinConf", "strcpy fail",
                  [](const CapturingConf& c) { return Text(c.guest.corpTrustAppId); }},
        WidthCase{"RandomDomain", 1045, false, "domain", 256, "JoinConfByRandom", "secure function return error",
                  [](const CapturingConf& c) { return Text(c.random.domain); }},
        WidthCase{"RandomConfId", 1045, false, "confId", 16, "JoinConfByRandom", "secure function return error",
                  [](const CapturingConf& c) { return Text(c.random.confId); }},
        WidthCase{"RandomCode", 1045, false, "random", 128, "JoinConfByRandom", "secure function return error",
                  [](const CapturingConf& c) { return Text(c.random.random); }},
        WidthCase{"RandomName", 1045, false, "name", 256, "JoinConfByRandom", "secure function return error",
                  [](const CapturingConf& c) { return Text(c.random.name); }}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

class CreateConf : public HandlersTest {
protected:
    void SetUp() override {
        HandlersTest::SetUp();
        SetSignedIn(true);
        Clear();
    }
    Json::Value Param() const { return BaseParam(1008); }
};

TEST_F(CreateConf, MediaTypeOutsideAudioAndVideoIsAParameterError) {
    for (int media : {2, -1}) {
        Clear();
        Json::Value p = Param();
        p["mediaType"] = media;
        Send(1008, p);
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2) << media;
        EXPECT_EQ(ui_.journal.Count("CreateInstantConf"), 0u);
    }
    Clear();
    Json::Value p = Param();
    p["mediaType"] = "1";
    Send(1008, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    p["mediaType"] = 1.0;
    Send(1008, p);
    EXPECT_EQ(ui_.conf.create.mediaType, 1);
}

TEST_F(CreateConf, FlagsAndDefaultsFollowTheirKeys) {
    Json::Value p = Param();
    p["needPassword"] = 0;
    p["isAutoRecord"] = true;
    p["allowRecord"] = false;
    p["hardTerminalAutoMuteMode"] = -1;
    p["autoMuteMode"] = 0;
    Send(1008, p);
    EXPECT_EQ(ui_.conf.create.needPassword, 1);
    EXPECT_EQ(ui_.conf.create.allowRecord, 1);
    EXPECT_EQ(ui_.conf.create.autoMuteMode, 0);
    EXPECT_EQ(ui_.conf.create.hardTerminalAutoMuteMode, 1);
    Clear();
    p["needPassword"] = 7;
    p.removeMember("autoMuteMode");
    Send(1008, p);
    EXPECT_EQ(ui_.conf.create.needPassword, 0);
    EXPECT_EQ(ui_.conf.create.autoMuteMode, 1);
}

TEST_F(CreateConf, InvalidAttendeesAreSkippedAndTheRestKeepTheirOrder) {
    Json::Value p = Param();
    p["attendees"] = Parse(R"([{"name":"A","number":"1","thirdUserId":"t1","type":5,"autoInviteType":2},
                              {"name":"B","number":"2"},
                              {"name":"C","number":"3","thirdUserId":"t3","type":3}])");
    HostValues::Instance().SetLoginKind(1);
    Send(1008, p);
    ASSERT_EQ(ui_.conf.create.attendeeCount, 2);
    ASSERT_EQ(ui_.conf.attendees.size(), 2u);
    EXPECT_EQ(Text(ui_.conf.attendees[0].name), "A");
    EXPECT_EQ(ui_.conf.attendees[0].type, 5);
    EXPECT_EQ(ui_.conf.attendees[0].isAutoInvite, 0);
    EXPECT_EQ(Text(ui_.conf.attendees[0].thirdUserId), "t1");
    EXPECT_EQ(Text(ui_.conf.attendees[1].name), "C");
    EXPECT_EQ(ui_.conf.attendees[1].type, 0);
    EXPECT_EQ(ui_.conf.attendees[1].isAutoInvite, 1);
}

TEST_F(CreateConf, ThirdUserIdPassesOnlyAfterAnApplicationIdLogin) {
    Json::Value p = Param();
    p["attendees"] = Parse(R"([{"name":"A","number":"1","thirdUserId":"t1"}])");
    HostValues::Instance().SetLoginKind(0);
    Send(1008, p);
    ASSERT_EQ(ui_.conf.attendees.size(), 1u);
    EXPECT_EQ(Text(ui_.conf.attendees[0].thirdUserId), "");
}

TEST_F(CreateConf, NoValidAttendeePassesNoArray) {
    for (const char* list : {"[]", R"([{"name":"B"}])", R"({"name":"A","number":"1","thirdUserId":"t"})"}) {
        Clear();
        Json::Value p = Param();
        p["attendees"] = Parse(list);
        Send(1008, p);
        EXPECT_EQ(ui_.conf.create.attendeeCount, 0) << list;
        EXPECT_EQ(ui_.conf.create.attendees, nullptr) << list;
    }
}

TEST_F(CreateConf, RefusalIsAnsweredWithTheConvertedCodeAndItsText) {
    ui_.journal.SetResult("CreateInstantConf", 430400009);
    Send(1008, Param());
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["result"]["code"].asInt(), 20011);
    EXPECT_EQ(reply["result"]["msg"].asString(), "Already exist conf or call.:已存在一路会议或呼叫");
}

TEST_F(CreateConf, MissingRequiredKeyIsACommonFailure) {
    Json::Value p = Param();
    p.removeMember("callInRestrictionType");
    Send(1008, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("CreateInstantConf"), 0u);
}

class JoinById : public HandlersTest {};

TEST_F(JoinById, GuestJoinOfACascadingMeetingIsRefusedWithoutCalls) {
    Json::Value p = BaseParam(1009);
    p["isCascadingMeeting"] = true;
    Send(1009, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_TRUE(Ops().empty());
}

TEST_F(JoinById, SignedInJoinOfACascadingMeetingCallsJoin) {
    SetSignedIn(true);
    Json::Value p = BaseParam(1009);
    p["isCascadingMeeting"] = true;
    Send(1009, p);
    EXPECT_EQ(ui_.journal.Count("JoinConf"), 1u);
    EXPECT_EQ(ui_.conf.join.isCascadingMeeting, 1);
}

TEST_F(JoinById, MissingPrefixOrNumericFlagIsACommonFailure) {
    Json::Value p = BaseParam(1009);
    p.removeMember("confPrefix");
    Send(1009, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    p = BaseParam(1009);
    p["isOpenSpk"] = 1;
    Send(1009, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("AnonymousJoinConf"), 0u);
}

TEST_F(JoinById, RandomCodeJoinHandsCameraAndMicrophoneSwitches) {
    struct Case {
        const char* extra;
        int cam;
        int mic;
    };
    const Case cases[] = {{"", 0, 0},
                          {R"("isCamOn":true,"isMicOn":false,)", 1, 0},
                          {R"("isCamOn":false,"isMicOn":true,)", 0, 1},
                          {R"("isCamOn":1,"isMicOn":1,)", 1, 1}};
    for (const Case& c : cases) {
        Clear();
        Send(1045, Parse(std::string("{") + c.extra +
                         R"("confId":"123","random":"r","name":"n","domain":"d.example","isOpenSpk":true})"));
        ASSERT_EQ(ui_.journal.Count("JoinConfByRandom"), 1u) << c.extra;
        EXPECT_EQ(ui_.conf.random.isCamOn, c.cam) << c.extra;
        EXPECT_EQ(ui_.conf.random.isMicOn, c.mic) << c.extra;
        EXPECT_EQ(Text(ui_.conf.random.domain), "d.example") << c.extra;
    }
}

TEST_F(JoinById, GuestJoinHandsTheNetworkSettingsFirst) {
    Send(1009, BaseParam(1009));
    const std::vector<std::string> ops = Ops();
    const std::vector<std::string> expected = {"SetLocalIp", "SetServerAddress", "SetCAVerifyInfo",
                                               "AnonymousJoinConf"};
    EXPECT_EQ(ops, expected);
}

}  // namespace
}  // namespace handlerstest
