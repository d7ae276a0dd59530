// Booking and cancelling meetings: the record reaches the core SDK as sent, and only failures
// reach the host, with empty result records.
#include <cstdio>
#include <string>

#include "controller/native_controller.h"
#include "controller_sim.h"

namespace {

class ControllerBookingTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        KIVSDK::tagLoginByAccountParam login{};
        std::snprintf(login.account, sizeof(login.account), "%s", "alice");
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::GetPrivateLoginApi()->LoginByAccount(&login), 0);
        NativeController::SetNativeConfServiceCbk(&m_host);
    }
    void TearDown() override {
        NativeController::SetNativeConfServiceCbk(nullptr);
        ControllerSimTest::TearDown();
    }
    static KIVSDK::BookConfParam Booking() {
        KIVSDK::BookConfParam b{};
        b.startTime = 1700000000;
        b.startTimeStamp = 1700000000123;
        b.confLen = 60;
        b.mediaType = 1;
        b.timeZone = 56;
        b.numOfAttendee = 0;
        b.vmrFlag = 1;
        std::snprintf(b.vmrId, sizeof(b.vmrId), "%s", "vmr-42");
        std::snprintf(b.subject, sizeof(b.subject), "%s", "Plan");
        std::snprintf(b.guestPassword, sizeof(b.guestPassword), "%s", "guest-secret");
        b.isSendCalendarNotify = 1;
        b.forbiddenScreenShots = 1;
        return b;
    }

    ControllerHostRecorder m_host;
};

TEST_F(ControllerBookingTest, AcceptedBookingSendsTheRecordAndTellsTheHostNothing) {
    const KIVSDK::BookConfParam book = Booking();
    EXPECT_EQ(NativeController::BookConf(&book), 0);
    auto args = ArgsOf("IKivConfMgr.BookConf");
    ASSERT_EQ(args.size(), 1u);
    const Json::Value& sent = args[0]["bookParam"];
    EXPECT_EQ(sent["startTimeStamp"].asInt64(), 1700000000123);
    EXPECT_EQ(sent["confLen"].asUInt(), 60u);
    EXPECT_EQ(sent["timeZone"].asInt(), 56);
    EXPECT_EQ(sent["vmrId"].asString(), "vmr-42");
    EXPECT_EQ(sent["subject"].asString(), "Plan");
    EXPECT_EQ(sent["forbiddenScreenShots"].asUInt(), 1u);
    EXPECT_EQ(sent["guestPassword"].asString(), "******");
    EXPECT_TRUE(m_host.calls.empty());

    auto lines = LogLines("GetConfMgrApi()->BookConf ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", ret = 0, mediaType = 1, timeZone = 56, startTime = 1700000000, startTimeStamp = "
                            "1700000000123, confLen = 60, subject = P***, language = 0"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(", vmrFlag = 1, vmrId = vmr-42, vmrIdType = 0"), std::string::npos);
    EXPECT_EQ(lines[0].find("guest-secret"), std::string::npos);
}

TEST_F(ControllerBookingTest, RefusedBookingIsReportedWithEmptyRecords) {
    Load(R"({"operations": {"IKivConfMgr.BookConf": {"result": 414100050},
                             "IKivPrivateConfMgr.BookCtdConf": {"result": 414100051}}})");
    const KIVSDK::BookConfParam book = Booking();
    EXPECT_EQ(NativeController::BookConf(&book), 414100050);
    EXPECT_EQ(NativeController::BookCtdConf(&book), 414100051);
    ASSERT_EQ(m_host.calls.size(), 2u);
    for (const auto& call : m_host.calls) {
        EXPECT_EQ(call.name, "OnBookConfResult");
        EXPECT_EQ(call.reason, "");
        EXPECT_EQ(call.attendees, 0u);
        EXPECT_TRUE(call.emptyRecords);
    }
    EXPECT_EQ(m_host.calls[1].code, 414100051u);
    auto ctd = LogLines("GetConfMgrApi()->BookCtdConf ");
    ASSERT_EQ(ctd.size(), 1u);
    EXPECT_EQ(ctd[0].find("startTimeStamp"), std::string::npos) << ctd[0];
    EXPECT_NE(ctd[0].find(", vmrIdType = 0"), std::string::npos);
}

TEST_F(ControllerBookingTest, NullBookingIsRefusedAndStillReported) {
    const size_t before = CallNames().size();
    EXPECT_EQ(NativeController::BookConf(nullptr), -1);
    EXPECT_EQ(CallNames().size(), before);
    EXPECT_EQ(LogLines("pBookConfInfo is nullptr").size(), 1u);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].code, static_cast<uint32_t>(-1));
}

TEST_F(ControllerBookingTest, RecurringBookingSendsTheRecurrenceAndLogsItFirst) {
    KIVSDK::CycleConfParam cycle{};
    std::snprintf(cycle.subject, sizeof(cycle.subject), "%s", "Weekly");
    cycle.startTimeStamp = 10;
    cycle.cycleParam.startTimeStamp = 1000;
    cycle.cycleParam.endTimeStamp = 5000;
    cycle.cycleParam.cycleType = 2;
    cycle.supportWaterMark = 1;
    EXPECT_EQ(NativeController::BookCycleConf(&cycle), 0);
    auto args = ArgsOf("IKivConfMgr.BookCycleConf");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["cycleParam"]["cycleParam"]["endTimeStamp"].asInt64(), 5000);
    EXPECT_EQ(args[0]["cycleParam"]["cycleParam"]["cycleType"].asInt(), 2);
    auto lines = LogLines("cycleParam.startTimeStamp = ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", supprotWaterMark = 1, autoPublishSummary = 0, startTimeStamp = 10, "
                            "cycleParam.startTimeStamp = 1000, cycleParam.endTimeStamp = 5000"),
              std::string::npos)
        << lines[0];
    EXPECT_TRUE(m_host.calls.empty());

    cycle.cycleParam.endTimeStamp = 500;  // ends before it starts: the SDK refuses it
    EXPECT_EQ(NativeController::BookCycleConf(&cycle), KIVSDK::KIVSDK_ERR_PARAM);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnBookCycleConfResult");
    EXPECT_TRUE(m_host.calls[0].emptyRecords);
}

TEST_F(ControllerBookingTest, CancelsPassTheirRecordsAndReportFailures) {
    KIVSDK::CancelCycleConfParam whole{};
    std::snprintf(whole.confId, sizeof(whole.confId), "%s", "987654321");
    whole.endOnlineConf = 1;
    EXPECT_EQ(NativeController::CancelCycleConf(&whole), 0);
    KIVSDK::CancelSubCycleConfParam one{};
    std::snprintf(one.confId, sizeof(one.confId), "%s", "555");
    std::snprintf(one.subConfId, sizeof(one.subConfId), "%s", "sub-9");
    EXPECT_EQ(NativeController::CancelSubCycleConf(&one), KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST);
    auto wholeArgs = ArgsOf("IKivConfMgr.CancelCycleConf");
    ASSERT_EQ(wholeArgs.size(), 1u);
    EXPECT_EQ(wholeArgs[0]["cancelParam"]["confId"].asString(), "987654321");
    EXPECT_EQ(wholeArgs[0]["cancelParam"]["endOnlineConf"].asUInt(), 1u);
    auto oneArgs = ArgsOf("IKivConfMgr.CancelSubCycleConf");
    ASSERT_EQ(oneArgs.size(), 1u);
    EXPECT_EQ(oneArgs[0]["cancelParam"]["subConfId"].asString(), "sub-9");
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnCancelSubCycleConfResult");
    EXPECT_EQ(m_host.calls[0].code, static_cast<uint32_t>(KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST));
}

}  // namespace
