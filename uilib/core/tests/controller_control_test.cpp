// In-meeting control operations against the simulated core SDK: what reaches the SDK, with which
// arguments, and what comes back.
#include <cstdio>
#include <string>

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

}  // namespace
