#include <gtest/gtest.h>

#include "HostDoubles.h"
#include "logic/UTEvent.h"

namespace {

class Usage : public ::testing::Test {
protected:
    kivtest::HostHarness h_;
};

TEST_F(Usage, CommandsThatNeverOpenAnEvent) {
    for (int id : {1001, 1120, 1121, 1122}) EXPECT_EQ(UTEvent::ReportCmd(id), 0);
    EXPECT_EQ(h_.ui.journal.Count("StartEvent"), 0u);
    UTEvent::ReportCmd(1023);
    const auto starts = h_.ui.journal.CallsOf("StartEvent");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args[0].asString(), "");
}

TEST_F(Usage, ResultSkipsDependOnTheReplyForm) {
    UTEvent::ReportCmdResult(1053, 0);
    UTEvent::ReportCmdResult(1159, 0);
    UTEvent::ReportCmdResult(1001, 0);
    EXPECT_EQ(h_.ui.journal.Count("FinishEvent"), 0u);
    UTEvent::ReportConfCmdResult(1053, 0, "c");
    UTEvent::ReportConfCmdResult(1159, 0, "c");
    UTEvent::ReportConfCmdResult(1121, 0, "c");
    EXPECT_EQ(h_.ui.journal.Count("FinishEvent"), 2u);
}

TEST_F(Usage, MaxIntervals) {
    const std::pair<int, int> table[] = {{1004, 120000}, {1123, 120000}, {1001, 120000},
                                         {1052, 5000},   {1005, 20000},  {1999, 20000}};
    for (const auto& [id, ms] : table) EXPECT_EQ(UTEvent::MaxIntervalMs(id), ms) << id;
    UTEvent::ReportCmdResult(1004, 3);
    const auto finishes = h_.ui.journal.CallsOf("FinishEvent");
    ASSERT_EQ(finishes.size(), 1u);
    const Json::Value& record = finishes[0].args[1];
    EXPECT_EQ(record["eventId"].asString(), "1");
    EXPECT_EQ(record["arg1"].asString(), "ut_event_open_api");
    EXPECT_EQ(record["arg2"].asString(), "Login");
    EXPECT_EQ(record["maxIntervalMs"].asInt(), 120000);
}

TEST_F(Usage, RememberedParametersTravelOnce) {
    Json::Value params;
    params["deviceType"] = 1;
    UTEvent::ReportCmdWithArgs(1054, params);
    UTEvent::ReportCmdResult(1054, 0);
    UTEvent::ReportCmdResult(1054, 0);
    const auto finishes = h_.ui.journal.CallsOf("FinishEvent");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0].args[1]["args"].asString(), R"({"errorCode":0,"param1":"{\"deviceType\":1}"})");
    EXPECT_EQ(finishes[1].args[1]["args"].asString(), R"({"errorCode":0})");
}

TEST_F(Usage, TimedAndOneShotEvents) {
    UTEvent::AddUTEventWithTime(1001, 0, 1234, 7);
    UTEvent::AddUTEventWithTime(1001, 1, 5, -1);
    Json::Value params;
    params["x"] = "y";
    UTEvent::AddUTEventWithoutTime("LoginStart", 2, params);
    EXPECT_FALSE(params.isMember("errorCode"));
    const auto tracks = h_.ui.journal.CallsOf("AddUserTrack");
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].args[0]["arg2"].asString(), "Init");
    EXPECT_EQ(tracks[0].args[0]["arg3"].asString(), "1234");
    EXPECT_EQ(tracks[0].args[0]["args"].asString(), R"({"errorCode":0,"type":"7"})");
    EXPECT_EQ(tracks[1].args[0]["args"].asString(), R"({"errorCode":1})");
    EXPECT_EQ(tracks[2].args[0]["arg2"].asString(), "LoginStart");
    EXPECT_EQ(tracks[2].args[0]["args"].asString(), R"({"errorCode":2,"x":"y"})");
    EXPECT_EQ(tracks[2].args[0]["maxIntervalMs"].asInt(), 0);
}

TEST_F(Usage, ArgsWithAddedMembersAndOversizedText) {
    Json::Value params;
    params["own"] = true;
    UTEvent::AddUTEventWithArgs(1005, 4, params);
    EXPECT_EQ(params["errorCode"].asInt(), 4);
    Json::Value big;
    big["blob"] = std::string(9000, 'a');
    UTEvent::AddUTEventWithoutTime("Big", 0, big);
    const auto tracks = h_.ui.journal.CallsOf("AddUserTrack");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].args[0]["args"].asString(), "");
    EXPECT_NE(h_.log.AllText().find("secure func return err : 162"), std::string::npos);
}

}  // namespace
