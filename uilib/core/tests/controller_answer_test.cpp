// Answering incoming meetings and calls, anonymous joins and the verification-code join, against
// the simulated core SDK's journal and a recording host.
#include <cstdio>
#include <string>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/config/app_config.h"
#include "mainwnd/frame_start_info.h"

namespace {

constexpr uint32_t kHandle = 77;
constexpr int kAlreadyInConf = 430400009;

class ControllerAnswerTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        Load(R"({"meetings": [{"confId": "987654321", "subject": "Sync", "confHandle": 77, "randomCode": "rc-77"}]})");
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        NativeController::SetNativeConfServiceCbk(&m_host);
        join_conf_state::Reset();
        NativeController::ResetConfIncomingCall();
    }
    void TearDown() override {
        NativeController::SetNativeConfServiceCbk(nullptr);
        controller_hooks::Set({});
        NativeController::ResetConfIncomingCall();
        join_conf_state::Reset();
        ControllerSimTest::TearDown();
    }
    static void Ring(bool isP2P, bool isVideo, int32_t audioAccept, int32_t mediaType, int32_t mediaValue = 0) {
        ConfIncomingCall call;
        call.info.state = 1;
        call.info.isP2PConf = isP2P;
        call.info.isVideo = isVideo;
        call.info.isAudioAccept = audioAccept;
        call.info.confMediaType = mediaType;
        call.info.confHandle = kHandle;
        std::snprintf(call.info.confId, sizeof(call.info.confId), "%s", "987654321");
        call.mediaValue = mediaValue;
        NativeController::SetConfIncomingCall(call);
    }
    static Json::Value AcceptArgs() {
        auto args = ArgsOf("IKivConfMgr.AcceptConf");
        return args.empty() ? Json::Value() : args.back()["acceptParam"];
    }

    ControllerHostRecorder m_host;
};

TEST_F(ControllerAnswerTest, AudioOnlyAnswerOfAVideoCallOpensTheMicrophoneOnly) {
    Ring(true, true, 1, 1, 5);
    EXPECT_EQ(NativeController::AcceptConf(), 0);
    const Json::Value args = AcceptArgs();
    EXPECT_EQ(args["confHandle"].asUInt(), kHandle);
    EXPECT_EQ(args["isOpenMic"].asUInt(), 1u);
    EXPECT_EQ(args["isOpenCam"].asUInt(), 0u);
    EXPECT_EQ(args["isOpenSpk"].asUInt(), 1u);
    EXPECT_EQ(args["isVideoConf"].asUInt(), 1u);
    EXPECT_EQ(CountOf("IKivDeviceMgr.OpenSystemMic"), 1u);

    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnConfIncoming");
    EXPECT_EQ(m_host.calls[0].incoming.state, 2);
    EXPECT_EQ(NativeController::GetConfIncomingCall().info.confHandle, 0u) << "the answered call is forgotten";
    const FrameStartInfo media = join_conf_state::GetFrameStartInfo();
    EXPECT_EQ(media.isConf, 1);
    EXPECT_EQ(media.isVideo, 1);
    EXPECT_EQ(media.isP2PConf, 0);
    EXPECT_EQ(media.immediatelyConfStartMode, 5);
    EXPECT_EQ(join_conf_state::GetPendingJoin().type, JOIN_CONF_ACCEPT_INCOMING);

    auto lines = LogLines("GetConfMgrApi()->AcceptConf");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", isAudioAccept = 1, confMediaType = 1, isOpenCam = 0, isOpenMic = 1, ret = 0"),
              std::string::npos)
        << lines[0];
}

TEST_F(ControllerAnswerTest, VideoCallAnsweredWithVideoOpensTheCamera) {
    Ring(true, true, 0, 1);
    NativeController::AcceptConf();
    EXPECT_EQ(AcceptArgs()["isOpenCam"].asUInt(), 1u);
}

struct InvitationCase {
    const char* what;
    const char* cache;  // scenario "configCache"
    bool cacheFails;    // the cache query answers with an error
    AutoAcceptInfo autoAccept;
    bool ostrel;  // a cloud-desktop client whose camera stays off
    uint32_t mic;
    uint32_t cam;
};

class ControllerInvitationTest : public ControllerAnswerTest, public ::testing::WithParamInterface<InvitationCase> {};

TEST_P(ControllerInvitationTest, MicrophoneAndCameraFollowTheSettings) {
    const InvitationCase& c = GetParam();
    std::string scenario = std::string(R"({"meetings": [{"confId": "987654321", "confHandle": 77}], "configCache": )") +
                           c.cache +
                           (c.cacheFails ? R"(, "operations": {"IKivPrivateUtils.QueryConfigCacheByKey":
                           {"result": 414100001}}})"
                                         : "}");
    Load(scenario);
    NativeControllerHooks hooks;
    hooks.autoAcceptInfo = [c] { return c.autoAccept; };
    hooks.isOstrelClient = [c] { return c.ostrel; };
    controller_hooks::Set(hooks);
    // A cloud-desktop profile whose camera is off, whatever an earlier test chose.
    const OstrelVideoConfig previous = AppConfig::GetOstrelVideoConfig();
    AppConfig::SetOstrelVideoConfig(OstrelVideoConfig{});
    Ring(false, true, 0, 0);
    NativeController::AcceptConf();
    const Json::Value args = AcceptArgs();
    EXPECT_EQ(args["isOpenMic"].asUInt(), c.mic);
    EXPECT_EQ(args["isOpenCam"].asUInt(), c.cam);
    EXPECT_EQ(args["isVideoConf"].asUInt(), 0u) << "media type 0 is not a video meeting";
    EXPECT_EQ(join_conf_state::GetFrameStartInfo().isVideo, 0);
    EXPECT_EQ(CountOf("IKivDeviceMgr.OpenSystemMic"), c.mic);
    AppConfig::SetOstrelVideoConfig(previous);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ControllerInvitationTest,
    ::testing::Values(
        InvitationCase{"user settings", R"({"isOpenMic": "0", "isOpenCam": "1"})", false, {}, false, 0, 1},
        InvitationCase{"host device configuration wins",
                       R"({"isOpenMic": "0", "isOpenCam": "1"})",
                       false,
                       {true, true, false},
                       false,
                       1,
                       0},
        InvitationCase{"configuration not set is ignored",
                       R"({"isOpenMic": "1", "isOpenCam": "1"})",
                       false,
                       {false, false, false},
                       false,
                       1,
                       1},
        InvitationCase{"absent keys are off", "{}", false, {}, false, 0, 0},
        InvitationCase{
            "unreadable cache keeps microphone on, camera off", R"({"isOpenCam": "1"})", true, {}, false, 1, 0},
        InvitationCase{"cloud desktop keeps the camera off",
                       R"({"isOpenMic": "1", "isOpenCam": "1"})",
                       false,
                       {true, true, true},
                       true,
                       1,
                       0}),
    [](const ::testing::TestParamInfo<InvitationCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ControllerAnswerTest, WithoutHostOrMainWindowTheCallIsKeptAndTheAnswerStillSent) {
    NativeController::SetNativeConfServiceCbk(nullptr);
    NativeController::SetMainHwnd(nullptr);
    Ring(true, false, 0, 0);
    EXPECT_EQ(NativeController::AcceptConf(), 0);
    EXPECT_EQ(NativeController::GetConfIncomingCall().info.confHandle, kHandle);
    EXPECT_EQ(LogLines("m_mainHwnd is NULL").size(), 1u);
    EXPECT_EQ(CountOf("IKivConfMgr.AcceptConf"), 1u);
}

TEST_F(ControllerAnswerTest, RejectTellsTheHostAndPassesTheHandle) {
    Ring(false, true, 0, 1);
    EXPECT_EQ(NativeController::RejectConf(), 0);
    auto args = ArgsOf("IKivConfMgr.RejectConf");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["confHandle"].asUInt(), kHandle);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].incoming.state, 3);
    EXPECT_EQ(NativeController::GetConfIncomingCall().info.confHandle, 0u);
    EXPECT_EQ(CountOf("IKivConfMgr.AcceptConf"), 0u);
}

KIVSDK::tagAnonymousJoinConfParam Anonymous(const char* confId, const char* nickName) {
    KIVSDK::tagAnonymousJoinConfParam p{};
    std::snprintf(p.confId, sizeof(p.confId), "%s", confId);
    std::snprintf(p.nickName, sizeof(p.nickName), "%s", nickName);
    std::snprintf(p.corpTrustAppId, sizeof(p.corpTrustAppId), "%s", "app-123456789");
    std::snprintf(p.confRandom, sizeof(p.confRandom), "%s", "rc-77");
    p.isOpenMic = 1;
    p.isCamOn = 1;
    return p;
}

TEST_F(ControllerAnswerTest, AnonymousJoinWithoutNicknameUsesTheDisplayName) {
    AppConfig::SetSelfName("Display Me");
    auto param = Anonymous("987654321", "");
    NativeController::AnonymousJoinConf(&param);
    auto args = ArgsOf("IKivConfMgr.JoinConfAnonymouslyById");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["joinParam"]["nickName"].asString(), "Display Me");
    EXPECT_EQ(args[0]["joinParam"]["confRandom"].asString(), "******");
    EXPECT_EQ(CountOf("IKivPrivateConfCtrl.ResetConfData"), 0u);
    EXPECT_EQ(CountOf("IKivDeviceMgr.OpenSystemMic"), 1u);
    EXPECT_TRUE(m_host.calls.empty());
    auto lines = LogLines("GetConfMgrApi()->JoinConfAnonymously");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", nickName = D***"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(", corpTrustAppId = app-***6789"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(", confRandom = r***, ret = 0"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("rc-77"), std::string::npos);
    AppConfig::SetSelfName("");
}

TEST_F(ControllerAnswerTest, AnonymousJoinKeepsAGivenNicknameAndForcesTheCloudDesktopCameraOff) {
    NativeControllerHooks hooks;
    hooks.isOstrelClient = [] { return true; };
    int projectionRole = -1;
    hooks.setProjectionRole = [&projectionRole](int32_t role) { projectionRole = role; };
    controller_hooks::Set(hooks);
    auto param = Anonymous("987654321", "Guest");
    EXPECT_EQ(NativeController::CheckAnonymousJoinConf(&param), 0);
    auto args = ArgsOf("IKivConfMgr.JoinConfAnonymouslyById");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["joinParam"]["nickName"].asString(), "Guest");
    EXPECT_FALSE(args[0]["joinParam"].isMember("isCamOn"));
    EXPECT_EQ(projectionRole, 0);
}

TEST_F(ControllerAnswerTest, FailedAnonymousJoinResetsTheDataAndTellsTheHost) {
    Load(R"({"operations": {"IKivConfMgr.JoinConfAnonymouslyById": {"result": 414100099}}})");
    auto param = Anonymous("123456789", "Guest");
    NativeController::AnonymousJoinConf(&param);
    EXPECT_EQ(CountOf("IKivPrivateConfCtrl.ResetConfData"), 1u);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnJoinConfResult");
    EXPECT_EQ(m_host.calls[0].confId, "123456789");
    EXPECT_EQ(m_host.calls[0].code, 414100099u);
    EXPECT_EQ(m_host.calls[0].reason, "");
}

TEST_F(ControllerAnswerTest, FailedCheckedJoinReportsWithoutReset) {
    Load(R"({"operations": {"IKivConfMgr.JoinConfAnonymouslyById": {"result": 414100099}}})");
    auto param = Anonymous("123456789", "Guest");
    EXPECT_EQ(NativeController::CheckAnonymousJoinConf(&param), 414100099);
    EXPECT_EQ(CountOf("IKivPrivateConfCtrl.ResetConfData"), 0u);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].code, 414100099u);
}

TEST_F(ControllerAnswerTest, CheckedJoinWithoutRecordCallsNothing) {
    const size_t before = CallNames().size();
    EXPECT_EQ(NativeController::CheckAnonymousJoinConf(nullptr), -1);
    EXPECT_EQ(CallNames().size(), before);
    EXPECT_EQ(LogLines("createConfInfo is null").size(), 1u);
}

TEST_F(ControllerAnswerTest, JoinsWhileInAMeetingAreRefusedBeforeTheSdkIsAsked) {
    KIVSDK::tagJoinConfByIdParam join{};
    std::snprintf(join.confId, sizeof(join.confId), "%s", "987654321");
    ASSERT_EQ(KIVSDK::KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    auto param = Anonymous("987654321", "Guest");
    NativeController::AnonymousJoinConf(&param);
    EXPECT_EQ(NativeController::CheckAnonymousJoinConf(&param), kAlreadyInConf);
    EXPECT_EQ(NativeController::AnonymouseJoinConfByVerifyCode("123456", 1), kAlreadyInConf);
    EXPECT_EQ(CountOf("IKivConfMgr.JoinConfAnonymouslyById"), 0u);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.JoinConfByVerifyCode"), 0u);
    EXPECT_EQ(CountOf("IKivPrivateConfCtrl.ResetConfData"), 0u) << "the running meeting keeps its data";
    ASSERT_EQ(m_host.calls.size(), 3u);
    for (const auto& call : m_host.calls) {
        EXPECT_EQ(call.code, static_cast<uint32_t>(kAlreadyInConf));
    }
    EXPECT_EQ(m_host.calls[2].confId, "");
    ASSERT_TRUE(KIVSDK::KivNativeSDK::GetConfMgrApi()->IsInConf() != 0);
}

TEST_F(ControllerAnswerTest, VerificationCodeJoinNeverLogsTheCodeAndReportsFailureWithoutId) {
    EXPECT_EQ(NativeController::AnonymouseJoinConfByVerifyCode("845512", 2), 0);
    EXPECT_TRUE(m_host.calls.empty());
    Load(R"({"operations": {"IKivPrivateConfMgr.JoinConfByVerifyCode": {"result": 414100030}}})");
    EXPECT_EQ(NativeController::AnonymouseJoinConfByVerifyCode("845512", 2), 414100030);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnJoinConfResult");
    EXPECT_EQ(m_host.calls[0].confId, "");
    auto args = ArgsOf("IKivPrivateConfMgr.JoinConfByVerifyCode");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["autoRegMode"].asInt(), 2);
    auto lines = LogLines("JoinConfByVerifyCode");
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("845512"), std::string::npos) << line;
    }
    for (const auto& entry : kivsim::Journal()) {
        EXPECT_EQ(entry.args.find("845512"), std::string::npos);
    }
}

TEST_F(ControllerAnswerTest, SliderCheckPassesPositionAndTimeAndReportsFailure) {
    EXPECT_EQ(NativeController::CheckSliderAndRequestVerifyCode(123, 950), 0);
    EXPECT_TRUE(m_host.calls.empty());
    Load(R"({"operations": {"IKivPrivateConfMgr.RequestVerifycode": {"result": 414100031}}})");
    EXPECT_EQ(NativeController::CheckSliderAndRequestVerifyCode(5, 6), 414100031);
    auto args = ArgsOf("IKivPrivateConfMgr.RequestVerifycode");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["pointX"].asInt(), 123);
    EXPECT_EQ(args[0]["slideTime"].asInt(), 950);
    ASSERT_EQ(m_host.calls.size(), 1u);
    EXPECT_EQ(m_host.calls[0].name, "OnCheckSliderAndGetVerifyCodeResult");
    EXPECT_EQ(m_host.calls[0].code, 414100031u);
    EXPECT_EQ(LogLines("pointX = 5, slideTime = 6").size(), 1u);
}

}  // namespace
