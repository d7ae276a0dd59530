// In-meeting control operations against the simulated core SDK: what reaches the SDK, with which
// arguments, and what comes back.
#include <cstdio>
#include <string>

#include <functional>
#include <vector>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller_sim.h"

namespace {

// The default scenario's meeting, joined before each test.
class ControllerControlTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        KIVSDK::tagJoinConfByIdParam join{};
        std::snprintf(join.confId, sizeof(join.confId), "987654321");
        ASSERT_EQ(KIVSDK::KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
        kivsim::Advance(1000);
    }
};

constexpr uint32_t kSelf = 1001;  // the default scenario's own user, an attendee
constexpr int kNoPermission = 414100010;

TEST_F(ControllerControlTest, HandsUpPassesUserAndStateAndReturnsTheResult) {
    EXPECT_EQ(NativeController::AttendeeHandsup(kSelf, 1), 0);
    EXPECT_EQ(NativeController::AttendeeHandsup(2002, 1), kNoPermission);  // only one's own hand
    auto args = ArgsOf("IKivConfCtrl.AttendeeHandsup");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["userId"].asUInt(), kSelf);
    EXPECT_EQ(args[0]["isHandsup"].asUInt(), 1u);
    EXPECT_EQ(args[1]["userId"].asUInt(), 2002u);
}

TEST_F(ControllerControlTest, HandsUpLogMasksTheUserId) {
    const int result = NativeController::AttendeeHandsup(12345678, 1);
    EXPECT_EQ(result, KIVSDK::KIVSDK_ERR_NOT_FOUND);
    auto lines = LogLines("GetConfCtrlApi()->AttendeeHandsup");
    // A slow call adds its own timing line; only the operation line matters here.
    std::erase_if(lines, [](const std::string& line) { return line.find(" spends ") != std::string::npos; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", userid = 123***78, isHanding = 1, ret = 414100008"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("12345678"), std::string::npos);
}

TEST_F(ControllerControlTest, MuteAndRemoveReachTheSdk) {
    EXPECT_EQ(NativeController::MuteAttendee(kSelf, true), 0);
    EXPECT_EQ(NativeController::RemoveAttendee(2003), kNoPermission);
    auto mute = ArgsOf("IKivConfCtrl.MuteAttendee");
    ASSERT_EQ(mute.size(), 1u);
    EXPECT_EQ(mute[0]["userId"].asUInt(), kSelf);
    EXPECT_EQ(mute[0]["isMute"].asUInt(), 1u);
    auto remove = ArgsOf("IKivConfCtrl.RemoveAttendee");
    ASSERT_EQ(remove.size(), 1u);
    EXPECT_EQ(remove[0]["userId"].asUInt(), 2003u);
}

TEST_F(ControllerControlTest, WaitingRoomAdmissionPassesTheFlag) {
    NativeController::AllowWaitingEnter(3001, true);
    NativeController::AllowWaitingEnter(3002, false);
    auto args = ArgsOf("IKivConfCtrl.AllowWaitingAttendeeEnter");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["userId"].asUInt(), 3001u);
    EXPECT_EQ(args[0]["allow"].asUInt(), 1u);
    EXPECT_EQ(args[1]["userId"].asUInt(), 3002u);
    EXPECT_EQ(args[1]["allow"].asUInt(), 0u);
}

TEST_F(ControllerControlTest, ShareInvitationAnswerCarriesAcceptAndReason) {
    NativeController::AnswerInviteShare(false, 7);
    auto args = ArgsOf("IKivConfCtrl.AnswerInviteShare");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["accept"].asUInt(), 0u);
    EXPECT_EQ(args[0]["reserved"].asUInt(), 7u);
}

TEST_F(ControllerControlTest, SelfRenameUsesTheAllBitsUserIdAndLogsTheResultAfterRet) {
    Load(R"({"operations": {"IKivConfCtrl.Rename": {"result": 0}}})");
    EXPECT_EQ(NativeController::AttendeeRename("Alice", 0), 0);
    auto args = ArgsOf("IKivConfCtrl.Rename");
    ASSERT_EQ(args.size(), 1u);
    const Json::Value& param = args[0]["renameParam"];
    EXPECT_EQ(param["userId"].asUInt(), 0xFFFFFFFFu) << args[0];
    EXPECT_EQ(param["name"].asString(), "Alice") << args[0];
    auto lines = LogLines("GetConfCtrlApi()->Rename");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", renameType = 0, name = A***, ret0"), std::string::npos) << lines[0];
}

TEST_F(ControllerControlTest, RenameOfOtherUserCarriesTheirId) {
    EXPECT_EQ(NativeController::AttendeeOthersRename(2002, "Ben", 1), kNoPermission);
    auto args = ArgsOf("IKivConfCtrl.Rename");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["renameParam"]["userId"].asUInt(), 2002u);
}

TEST_F(ControllerControlTest, NameThatDoesNotFitIsRefusedBeforeTheSdk) {
    Load(R"({"operations": {"IKivConfCtrl.Rename": {"result": 0}}})");
    const std::string tooLong(256, 'n');
    EXPECT_NE(NativeController::AttendeeRename(tooLong.c_str(), 0), 0);
    EXPECT_NE(NativeController::AttendeeRename(nullptr, 0), 0);
    EXPECT_EQ(CountOf("IKivConfCtrl.Rename"), 0u);
    EXPECT_FALSE(LogLines("strcpy_s error").empty());

    const std::string fits(255, 'n');
    EXPECT_EQ(NativeController::AttendeeRename(fits.c_str(), 0), 0);
    EXPECT_EQ(CountOf("IKivConfCtrl.Rename"), 1u);
}

TEST_F(ControllerControlTest, RefusedRenameReturnsTheSdkCode) {
    Load(R"({"operations": {"IKivConfCtrl.Rename": {"result": 414100001}}})");
    EXPECT_EQ(NativeController::AttendeeRename("Bob", 0), 414100001);
}

// The operations that pass their arguments straight through: which operation runs with what.
struct PassThroughCase {
    const char* what;
    std::function<void()> call;
    const char* op;
    Json::Value expected;  // members the journaled arguments must hold
    const char* logText;   // the start of the result line
};

Json::Value Members(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value v(Json::objectValue);
    for (const auto& [name, value] : members) {
        v[name] = value;
    }
    return v;
}

TEST_F(ControllerControlTest, PassThroughOperationsSendTheirArguments) {
    const PassThroughCase cases[] = {
        {"admit everyone", [] { NativeController::AllowAllWaitingEnter(); },
         "IKivConfCtrl.AllowAllWaitingAttendeeEnter", Members({}),
         " ui2sdk GetConfCtrlApi()->AllowAllWaitingAttendeeEnter , ret = 414100010"},
        {"allow renaming", [] { NativeController::AllowAttendeeRename(true); }, "IKivConfCtrl.AllowAttendeeRename",
         Members({{"isAllow", 1u}}), "ui2sdk GetConfCtrlApi()->AllowAttendeeRename , isAllow = 1, ret = 414100010"},
        {"audience speaks", [] { NativeController::AllowAudienceSpeak(5001, 1); }, "IKivConfCtrl.AllowAudienceSpeak",
         Members({{"userId", 5001u}, {"isAllow", 1u}}),
         " ui2sdk GetConfCtrlApi()->AllowAudienceSpeak , userId = 5001, isAllow = 1"},
        {"broadcast", [] { NativeController::BroadcastAttendee(12345678, 1); }, "IKivConfCtrl.BroadcastAttendee",
         Members({{"userId", 12345678u}, {"isBroadcast", 1u}}),
         " ui2sdk GetConfCtrlApi()->BroadcastAttendee , userId = 123***78, isBroadcast = 1, ret = "},
        {"broadcast a share", [] { NativeController::BroadcastShare(2002, 0); }, "IKivConfCtrl.BroadcastAuxPic",
         Members({{"userId", 2002u}}),
         " ui2sdk GetConfCtrlApi()->BroadcastAuxPic , userId = 2***, isBroadcastShare = 0, ret = "},
        {"add a room", [] { NativeController::AddBreakoutSubConf("Rooms"); }, "IKivConfCtrl.AddBreakoutSubConf",
         Members({{"subConfName", "Rooms"}}), " ui2sdk GetConfCtrlApi()->AddBreakoutSubConf, ret = 414100010"},
        {"end a pairing", [] { NativeController::CancelPair(0x1122334455ull, -3); }, "IKivPrivateConfMgr.CancelPair",
         Members({{"pairId", Json::UInt64(0x1122334455ull)}, {"reason", -3}}),
         " ui2sdk GetConfMgrApi()->CancelPair , pairId = 73588229205, reason = -3"},
    };
    for (const PassThroughCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        auto args = ArgsOf(c.op);
        ASSERT_EQ(args.size(), 1u);
        for (const std::string& name : c.expected.getMemberNames()) {
            EXPECT_EQ(args[0][name].asString(), c.expected[name].asString()) << name;
        }
        auto lines = LogLines(c.logText);
        EXPECT_EQ(lines.size(), 1u) << c.logText;
    }
}

TEST_F(ControllerControlTest, HelpAnswersSendFourOrThreeAndRecordTheClick) {
    NativeController::AnswerHelp("room-1", true);
    NativeController::AnswerHelp("room-2", false);
    auto args = ArgsOf("IKivConfCtrl.AnswerHelp");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["answerParam"]["answer"].asInt(), 4);
    EXPECT_EQ(args[0]["answerParam"]["breakoutId"].asString(), "room-1");
    EXPECT_EQ(args[1]["answerParam"]["answer"].asInt(), 3);
    auto tracks = ArgsOf("IKivPrivateUtils.AddUserTrack");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0]["track"]["arg1"].asString(), "ut_event_common_user_click");
    EXPECT_EQ(tracks[0]["track"]["arg2"].asString(), "MainWindow: BreakoutConfAttendees");
    EXPECT_EQ(tracks[0]["track"]["arg3"].asString(), "accept_request");
    EXPECT_EQ(tracks[1]["track"]["arg3"].asString(), "reject_request");
}

TEST_F(ControllerControlTest, HelpRequestCutsALongRoomIdAndStillAsks) {
    NativeController::AskHelp("0123456789abcdefXYZ", true);
    auto args = ArgsOf("IKivConfCtrl.AskHelp");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["askParam"]["isAskHelp"].asUInt(), 1u);
    EXPECT_EQ(args[0]["askParam"]["breakoutId"].asString(), "0123456789abcde");
    EXPECT_EQ(LogLines("strcpy_s error").size(), 1u);
    EXPECT_EQ(
        LogLines(" ui2sdk GetConfCtrlApi()->AskHelp breakoutId = 0123456789abcdefXYZ, isAskHelp = 1, ret = 0").size(),
        1u);
}

// The ask-for-help button: a box that only its confirm button turns into a request.
class ControllerAskHelpTest : public ControllerControlTest {
protected:
    void SetUp() override {
        ControllerControlTest::SetUp();
        NativeControllerHooks hooks;
        hooks.showMsgBox = [this](const ControllerMsgBox& box) {
            m_boxes.push_back(box);
            return reinterpret_cast<HWND>(static_cast<uintptr_t>(100 + m_boxes.size()));
        };
        hooks.closeWindow = [this](HWND window) { m_closed.push_back(window); };
        controller_hooks::Set(hooks);
    }
    void TearDown() override {
        controller_hooks::Set({});
        NativeController::m_askHelpCheckDialogHwnd = nullptr;
        ControllerControlTest::TearDown();
    }
    std::vector<ControllerMsgBox> m_boxes;
    std::vector<HWND> m_closed;
};

TEST_F(ControllerAskHelpTest, OnlyTheConfirmButtonSendsTheRequest) {
    NativeController::AskHelp();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].name, "BreakoutConfAskHelpCheckDialog");
    EXPECT_EQ(m_boxes[0].confirmKey, "BREAKOUTROOMS_INVITE_HOST");
    EXPECT_EQ(m_boxes[0].closingStates, (std::vector<int32_t>{159, 7}));
    EXPECT_NE(NativeController::m_askHelpCheckDialogHwnd, nullptr);
    EXPECT_EQ(CountOf("IKivConfCtrl.AskHelp"), 0u);
    auto tracks = ArgsOf("IKivPrivateUtils.AddUserTrack");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0]["track"]["arg3"].asString(), "ask_help");
    EXPECT_NE(tracks[0]["track"]["args"].asString().find("\"status\":1"), std::string::npos);

    m_boxes[0].onResult(2);
    EXPECT_EQ(NativeController::m_askHelpCheckDialogHwnd, nullptr);
    EXPECT_EQ(CountOf("IKivConfCtrl.AskHelp"), 0u);

    NativeController::AskHelp();
    ASSERT_EQ(m_boxes.size(), 2u);
    m_boxes[1].onResult(1);
    auto args = ArgsOf("IKivConfCtrl.AskHelp");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["askParam"]["isAskHelp"].asUInt(), 1u);
}

TEST_F(ControllerAskHelpTest, ASecondBoxClosesTheFirstAndAStateChangeClosesTheOpenOne) {
    NativeController::AskHelp();
    HWND first = NativeController::m_askHelpCheckDialogHwnd;
    NativeController::AskHelp();
    ASSERT_EQ(m_closed.size(), 1u);
    EXPECT_EQ(m_closed[0], first);
    ASSERT_EQ(m_boxes.size(), 2u);
    m_boxes[1].onState(159);  // the breakout rooms are not started
    EXPECT_EQ(NativeController::m_askHelpCheckDialogHwnd, nullptr);
    ASSERT_EQ(m_closed.size(), 2u);
    m_boxes[1].onState(7);  // nothing left to close
    EXPECT_EQ(m_closed.size(), 2u);
    EXPECT_EQ(CountOf("IKivConfCtrl.AskHelp"), 0u);
}

TEST_F(ControllerControlTest, RefusedRenameAndShareAnswerShowTheirToasts) {
    std::vector<std::string> toasts;
    NativeControllerHooks hooks;
    hooks.showToast = [&toasts](const ErrorTipParam& tip) { toasts.push_back(tip.textKey); };
    controller_hooks::Set(hooks);
    Load(R"({"operations": {"IKivConfCtrl.Rename": {"result": 0},
                             "IKivConfCtrl.AnswerInviteShare": {"result": 414100001}}})");
    NativeController::AttendeeRename("Alice", 0);
    EXPECT_TRUE(toasts.empty());
    Load(R"({"operations": {"IKivConfCtrl.Rename": {"result": 414100001},
                             "IKivConfCtrl.AnswerInviteShare": {"result": 414100001}}})");
    NativeController::AttendeeOthersRename(2002, "Ben", 3);
    NativeController::AnswerInviteShare(false, 1);
    NativeController::AnswerInviteShare(true, 0);
    controller_hooks::Set({});
    EXPECT_EQ(toasts, (std::vector<std::string>{"LANG_NATIVE_RENAME_FAIL", "LANG_NATIVE_REJECT_SHARE_FAILED_TIPS",
                                                "LANG_NATIVE_ACCEPT_SHARE_FAILED_TIPS"}));
    auto args = ArgsOf("IKivConfCtrl.Rename");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1]["renameParam"]["renameType"].asInt(), 3);
}

TEST_F(ControllerControlTest, RefusedDocumentRightIsReportedWithAnEmptyRecord) {
    ControllerHostRecorder host;
    NativeController::SetNativeConfServiceCbk(&host);
    KIVSDK::tagApplyDocOperRightParam param{};
    param.appType = 2;
    std::snprintf(param.confId, sizeof(param.confId), "%s", "987654321");
    param.requesterIdentity = 1;
    NativeController::ApplyDocOperateRight(&param);
    EXPECT_TRUE(host.calls.empty());
    Load(R"({"operations": {"IKivPrivateConfMgr.ApplyDocOperateRight": {"result": 414100077}}})");
    NativeController::ApplyDocOperateRight(&param);
    NativeController::SetNativeConfServiceCbk(nullptr);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].name, "OnApplyDocOperateRightResult");
    EXPECT_EQ(host.calls[0].code, 414100077u);
    EXPECT_TRUE(host.calls[0].emptyRecords);
    auto args = ArgsOf("IKivPrivateConfMgr.ApplyDocOperateRight");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["param"]["appType"].asUInt(), 2u);
    EXPECT_EQ(args[0]["param"]["requesterIdentity"].asInt(), 1);
    EXPECT_EQ(LogLines(", appType = 2, confId = 987654321, requesterIdentity = 1, ret = 414100077").size(), 1u);
}

TEST_F(ControllerControlTest, EnteringABreakoutRoomSendsTheOwnSwitches) {
    NativeController::JoinBreakoutSubConf("room-3");
    auto args = ArgsOf("IKivConfCtrl.JoinBreakoutConfById");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["joinParam"]["breakoutId"].asString(), "room-3");
    EXPECT_EQ(LogLines(" ui2sdk GetConfCtrlApi()->JoinBreakoutConfById, breakoutId = room-3, ret = 0").size(), 1u);
}

TEST_F(ControllerControlTest, SpeakerSwitchesByIndex) {
    Load(R"({"devices": {"speakers": [{"deviceId": 21, "name": "A"}, {"deviceId": 22, "name": "B"}]}})");
    EXPECT_EQ(NativeController::ModifyDeviceIndex(kDeviceKindSpeaker, 1), 0);
    EXPECT_EQ(NativeController::ModifyDeviceIndex(kDeviceKindSpeaker, 5), KIVSDK::KIVSDK_ERR_PARAM);
    auto args = ArgsOf("IKivDeviceMgr.ModifySpeakerIndex");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0]["index"].asUInt(), 1u);
}

}  // namespace
