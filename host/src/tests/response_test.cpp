#include <gtest/gtest.h>

#include "HostDoubles.h"
#include "logic/UISdk/UISdkResponse.h"
#include "logic/UTEvent.h"

namespace {

class Response : public ::testing::Test {
protected:
    void SetUp() override { SetReasonIncludeCode(false); }
    void TearDown() override { SetReasonIncludeCode(false); }
    kivtest::HostHarness h_;
};

TEST_F(Response, ResultTextsAndCodeSwitch) {
    EXPECT_EQ(BuildResultMsg(0), "Success.:成功");
    EXPECT_EQ(BuildResultMsg(20001), "Common failure.:失败");
    EXPECT_EQ(BuildResultMsg(430400008), "Not in conference or in call.:不在会议或呼叫中");
    EXPECT_EQ(BuildResultMsg(90004), "Not initialized or initialization is not complete.:未初始化或初始化尚未完成");
    SetReasonIncludeCode(true);
    EXPECT_EQ(BuildResultMsg(0), "Success.:成功[ORGError:0:ORGError]");
    EXPECT_EQ(BuildResultMsg(-1), "Common failure.:失败[ORGError:-1:ORGError]");
}

TEST_F(Response, CodeConversions) {
    const std::pair<int, int> errorCodes[] = {{111070009, 20001},     {111070010, 111070010}, {0, 0},
                                              {111081003, 115022001}, {430100008, 90012},     {412200002, 2}};
    for (const auto& [in, out] : errorCodes) EXPECT_EQ(ConvertErrorCode(in), out) << in;
    const std::pair<int, int> endReasons[] = {{115022001, 5}, {414100044, 1}, {111076003, 12}, {7, 7}};
    for (const auto& [in, out] : endReasons) EXPECT_EQ(ConvertConfEndReason(in), out) << in;
}

TEST_F(Response, JoinTextReplacedOnlyWhileTheSwitchIsOff) {
    EXPECT_EQ(BuildJoinConfResultMsg(111070010, "t"),
              "Insufficient permissions to view this meeting.: 权限不足,无法查看会议");
    EXPECT_EQ(BuildJoinConfResultMsg(5, "t"), "t");
    SetReasonIncludeCode(true);
    EXPECT_EQ(BuildJoinConfResultMsg(111070010, "t"), "t");
}

TEST_F(Response, ReplyFormsCarryTheirMembers) {
    UISdkResponse::sendCallback(1005, 1, "m1", 7);
    UISdkResponse::sendCallback(1027, 0, "m2", Json::Value(), 0);
    Json::Value data;
    data["k"] = "v";
    UISdkResponse::sendCallback(std::string("123"), 1009, 0, "m3", 0);
    UISdkResponse::sendCallback(std::string("123"), 1008, 0, "m4", data, 0);
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]["rps"].asInt(), 1005);
    EXPECT_EQ(sent[0]["result"]["code"].asInt(), 1);
    EXPECT_EQ(sent[0]["result"]["msg"].asString(), "m1");
    EXPECT_FALSE(sent[0]["result"].isMember("data"));
    EXPECT_TRUE(sent[1]["result"].isMember("data"));
    EXPECT_TRUE(sent[1]["result"]["data"].isNull());
    EXPECT_FALSE(sent[2]["result"].isMember("data"));
    EXPECT_EQ(sent[3]["result"]["data"]["k"].asString(), "v");
    // Each reply closes its usage event: the forms with a meeting id carry it.
    const auto finishes = h_.ui.journal.CallsOf("FinishEvent");
    ASSERT_EQ(finishes.size(), 4u);
    EXPECT_EQ(finishes[0].args[0].asString(), "Logout");
    EXPECT_EQ(finishes[0].args[1]["args"].asString(), R"({"errorCode":7})");
    EXPECT_EQ(finishes[2].args[1]["args"].asString(), R"({"confId":"123","errorCode":0})");
}

TEST_F(Response, SuppressedEventsAreNeitherSentNorLogged) {
    UISdkResponse::sendNotify(53, Json::Value());
    UISdkResponse::sendNotify(32, Json::Value());
    EXPECT_TRUE(h_.channel.Sent().empty());
    EXPECT_EQ(h_.log.AllText().find("nty = "), std::string::npos);
    Json::Value param;
    param["a"] = 1;
    UISdkResponse::sendNotify(5, param);
    const auto sent = h_.channel.SentJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["nty"].asInt(), 5);
    EXPECT_EQ(sent[0]["param"]["a"].asInt(), 1);
}

TEST_F(Response, LostReplyStillReportsUsage) {
    host::Ports ports = host::CurrentPorts();
    ports.channel = nullptr;  // no channel: every send is refused
    host::InstallPorts(ports);
    EXPECT_EQ(UISdkResponse::sendCallback(1005, 0, "m", 0), 0);
    EXPECT_EQ(h_.ui.journal.Count("FinishEvent"), 1u);
}

}  // namespace
