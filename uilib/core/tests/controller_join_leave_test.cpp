// The controller's create, join, leave and end operations against the simulated core SDK.

#include <cstring>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "infra/config/app_config.h"
#include "controller_sim.h"
#include "mainwnd/frame_start_info.h"
#include "state/conf_state.h"
#include "support/recording_host.h"

namespace {

class ControllerJoinLeaveTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        NativeController::SetNativeConfServiceCbk(&m_host);
        join_conf_state::Reset();
    }
    void TearDown() override {
        NativeController::SetNativeConfServiceCbk(nullptr);
        ConfState::GetInstance()->SetServices({});
        join_conf_state::Reset();
        ControllerSimTest::TearDown();
    }
    static void SetInConf(bool inConf) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        ConfState::GetInstance()->SetServices(std::move(services));
    }
    // Joins the default scenario's meeting so that the core SDK has one running.
    static void JoinDefaultMeeting() {
        KIVSDK::tagJoinConfByIdParam join{};
        std::strncpy(join.confId, "987654321", sizeof join.confId - 1);
        std::strncpy(join.nickName, "Zed", sizeof join.nickName - 1);
        ASSERT_EQ(NativeController::JoinConfByConfId(&join), 0);
    }

    RecordingHost m_host;
};

TEST_F(ControllerJoinLeaveTest, FailedIdJoinResetsTheMeetingDataAndLeavesReportingToTheCaller) {
    Load(R"({"operations": {"IKivConfMgr.JoinConfById": {"result": 414100001}}})");
    KIVSDK::tagJoinConfByIdParam join{};
    std::strncpy(join.confId, "987654321", sizeof join.confId - 1);
    EXPECT_EQ(NativeController::JoinConfByConfId(&join), 414100001);
    const auto calls = CallNames();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back(), "IKivPrivateConfCtrl.ResetConfData");
    EXPECT_TRUE(m_host.Reports().empty());
}

TEST_F(ControllerJoinLeaveTest, NullRecordsAreReportedToTheHost) {
    EXPECT_EQ(NativeController::CreateConf(nullptr), -1);
    EXPECT_EQ(NativeController::OneKeyJoinConf(nullptr), -1);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, "create");
    EXPECT_EQ(reports[0].code, 411000001u);
    EXPECT_EQ(reports[1].kind, "join");
    EXPECT_EQ(reports[1].confId, "");
    EXPECT_EQ(reports[1].code, static_cast<uint32_t>(-1));
    EXPECT_EQ(CountOf("IKivConfMgr.CreateConf") + CountOf("IKivPrivateConfMgr.JoinConfDirect"), 0u);
}

TEST_F(ControllerJoinLeaveTest, SecretsOfTheJoinReachTheSdkButNotTheLog) {
    KIVSDK::tagJoinConfByIdParam join{};
    std::strncpy(join.confId, "987654321", sizeof join.confId - 1);
    std::strncpy(join.nickName, "Zebulon", sizeof join.nickName - 1);
    std::strncpy(join.confPassword, "pw-7731", sizeof join.confPassword - 1);
    std::strncpy(join.extendedField, "ext-field-text", sizeof join.extendedField - 1);
    ASSERT_EQ(NativeController::JoinConfByConfId(&join), 0);
    EXPECT_TRUE(LogLines("pw-7731").empty());
    EXPECT_TRUE(LogLines("Zebulon").empty());
    EXPECT_TRUE(LogLines("ext-field-text").empty());
    EXPECT_EQ(LogLines("extendedField = 14").size(), 1u);
}

struct LeaveRoadCase {
    const char* name;
    bool inConf;
    bool isEnd;
    bool isExit;
    const char* sdkCall;
    uint32_t code;
    uint32_t isEndReported;
};

class LeaveRoadTest : public ControllerJoinLeaveTest, public ::testing::WithParamInterface<LeaveRoadCase> {};

TEST_P(LeaveRoadTest, ReportsOneLeaveResult) {
    const LeaveRoadCase& c = GetParam();
    JoinDefaultMeeting();
    SetInConf(c.inConf);
    NativeController::NotifyNativeSdkLeaveOrEndConf(c.isEnd, c.isExit);
    EXPECT_EQ(CountOf(c.sdkCall), 1u);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "leave");
    EXPECT_EQ(reports[0].code, c.code);
    EXPECT_EQ(reports[0].isEnd, c.isEndReported);
    EXPECT_EQ(reports[0].reason, 7u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LeaveRoadTest,
    ::testing::Values(LeaveRoadCase{"Leave", true, false, false, "IKivConfCtrl.LeaveConf", 0, 0},
                      // Joined as an attendee: the service refuses to end for everybody and the code is passed on.
                      LeaveRoadCase{"EndRefused", true, true, false, "IKivConfCtrl.EndConf", 414100010, 1},
                      LeaveRoadCase{"ExitReplacesTheResult", true, false, true, "IKivConfCtrl.LeaveConf", 90012, 0},
                      LeaveRoadCase{"NotInMeetingReportsOneAndNoEnd", false, true, false, "IKivConfCtrl.EndConf", 1,
                                    0}),
    [](const ::testing::TestParamInfo<LeaveRoadCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerJoinLeaveTest, LeaveOrEndOutsideAMeetingIsTrackedWithItsKind) {
    Load(R"({"operations": {"IKivConfCtrl.LeaveConf": {"result": 411000035},
                            "IKivConfCtrl.EndConf": {"result": 411000035}}})");
    EXPECT_EQ(NativeController::LeaveConf(), 411000035);
    EXPECT_EQ(NativeController::EndConf(false), 411000035);
    const auto tracks = ArgsOf("IKivPrivateUtils.AddUserTrack");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_NE(tracks[0].toStyledString().find("ut_event_leave_conf_fail"), std::string::npos);
}

TEST_F(ControllerJoinLeaveTest, OneKeyJoinKeepsTheMeetingsVideoFlagForTheFrame) {
    KIVSDK::tagEnterConfParam enter{};
    std::strncpy(enter.confId, "987654321", sizeof enter.confId - 1);
    enter.isVideoConf = 1;
    EXPECT_EQ(NativeController::OneKeyJoinConf(&enter), 0);
    EXPECT_EQ(join_conf_state::GetFrameStartInfo().isVideo, 1);
    EXPECT_EQ(LogLines("m_mainHwnd is NULL").size(), 1u);
    EXPECT_TRUE(m_host.Reports().empty());
}

TEST_F(ControllerJoinLeaveTest, ThinClientWithoutCameraJoinsWithTheCameraOff) {
    NativeControllerHooks hooks;
    hooks.isOstrelClient = [] { return true; };
    int32_t projectionRole = -1;
    hooks.setProjectionRole = [&](int32_t role) { projectionRole = role; };
    controller_hooks::Set(hooks);
    OstrelVideoConfig config = AppConfig::GetOstrelVideoConfig();
    const OstrelVideoConfig saved = config;
    config.isCamOn = false;
    AppConfig::SetOstrelVideoConfig(config);

    KIVSDK::tagJoinConfByIdParam join{};
    std::strncpy(join.confId, "987654321", sizeof join.confId - 1);
    join.isOpenCam = 1;
    join.projectionRole = 1;
    EXPECT_EQ(NativeController::JoinConfByConfId(&join), 0);
    const auto joined = ArgsOf("IKivConfMgr.JoinConfById");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0]["joinParam"]["isOpenCam"].asInt(), 0);
    EXPECT_EQ(projectionRole, 1);
    EXPECT_EQ(LogLines("isOpenCam = 0").size(), 1u);

    AppConfig::SetOstrelVideoConfig(saved);
    controller_hooks::Set({});
}

}  // namespace
