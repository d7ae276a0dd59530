// Visibility and permission rules that combine the core SDK's live answers, the configuration,
// the feature items and the store's own fields.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "controller_sim.h"
#include "state/conf_state.h"

namespace {

using S = ConfState;

class StorePermissionTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        Answers({});
    }
    // Scripts what operations of the meeting state answer ("Operation": value).
    static void Answers(const std::map<std::string, int>& answers) {
        std::string ops;
        for (const auto& [op, value] : answers) {
            ops += (ops.empty() ? "" : ", ") + std::string("\"IKivConfState.") + op + "\": {\"result\": " +
                   std::to_string(value) + "}";
        }
        Load("{\"operations\": {" + ops + "}}");
    }
    S store;
};

struct SubtitleCase {
    const char* name;
    bool audience;
    bool audienceSubtitles;
    bool encrypted;
    std::map<std::string, int> answers;
    bool expected;
};

class SubtitleSupportTest : public StorePermissionTest, public ::testing::WithParamInterface<SubtitleCase> {};

TEST_P(SubtitleSupportTest, SupportFollowsRoleEncryptionAndMeetingState) {
    const SubtitleCase& c = GetParam();
    Answers(c.answers);
    S::ConfInfo info;
    info.SetisAudience(c.audience ? 1 : 0);
    store.SetConfInfo(info);
    store.SetIsSupportAudienceSubtitles(c.audienceSubtitles);
    store.SetEnableE2EEncrypt(c.encrypted);
    EXPECT_EQ(store.IsSupportSubtitle(), c.expected);
    if (c.audience) {
        EXPECT_EQ(CountOf("IKivConfState.GetConfIsSupportSubtitle"), 0u) << "the audience asks no further";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubtitleSupportTest,
    ::testing::Values(
        SubtitleCase{"Attendee", false, false, false, {{"GetConfIsSupportSubtitle", 1}, {"GetJoinStatus", 1}}, true},
        SubtitleCase{"AttendeeNotSupported", false, true, false, {{"GetJoinStatus", 1}}, false},
        SubtitleCase{"AttendeeJoinStatus2", false, false, false, {{"GetConfIsSupportSubtitle", 1}, {"GetJoinStatus", 2}},
                     false},
        SubtitleCase{"AttendeeEncrypted", false, false, true, {{"GetConfIsSupportSubtitle", 1}}, false},
        SubtitleCase{"Audience", true, true, false, {}, true},
        SubtitleCase{"AudiencePaused", true, true, false, {{"GetConfIsPaused", 1}}, false},
        SubtitleCase{"AudienceWithoutSubtitles", true, false, false, {{"GetConfIsSupportSubtitle", 1}}, false}),
    [](const ::testing::TestParamInfo<SubtitleCase>& info) { return std::string(info.param.name); });

TEST_F(StorePermissionTest, InviteAndForceCloseNeedTheConfigurationAndTheMeeting) {
    ConfStateServices services;
    bool configured = false;
    services.isInviteOpenCameraEnabled = [&configured] { return configured; };
    services.isForceCloseCameraEnabled = [&configured] { return configured; };
    store.SetServices(services);
    Answers({{"GetSupportInviteCamera", 1}, {"GetEnableForceCloseCamera", 1}, {"GetSupportInviteMic", 1}});
    EXPECT_FALSE(store.IsEnabledInviteOpenCamera());
    EXPECT_EQ(LogLines("isEnabledInviteOpenCamera = 0, isSupportInviteCamera = 1").size(), 1u);
    EXPECT_FALSE(store.IsEnabledForceCloseCamera());
    configured = true;
    EXPECT_TRUE(store.IsEnabledInviteOpenCamera());
    EXPECT_TRUE(store.IsEnabledForceCloseCamera());
    // The microphone invitation asks both answers every time.
    EXPECT_FALSE(store.IsEnabledInviteOpenMic());
    EXPECT_EQ(CountOf("IKivConfState.GetSupportInviteMic"), 1u);
    EXPECT_EQ(CountOf("IKivConfState.GetIsInviteOpenMic"), 1u);
}

TEST_F(StorePermissionTest, HandUpToUnmuteOnlyForAttendeesInAMeetingThatForbidsIt) {
    int role = 2;
    int allowUnmute = 0;
    ConfStateServices services;
    services.getSelfRole = [&role] { return role; };
    services.getIsAllowUnmute = [&allowUnmute] { return allowUnmute; };
    services.getIsInConf = [] { return true; };
    store.SetServices(services);
    EXPECT_TRUE(store.IsNeedHandupToUnmute());
    role = 3;  // co-host
    EXPECT_FALSE(store.IsNeedHandupToUnmute());
    role = 2;
    allowUnmute = 1;
    EXPECT_FALSE(store.IsNeedHandupToUnmute());
}

TEST_F(StorePermissionTest, AudienceWaitsWhileTheWebinarKeepsItOut) {
    S::ConfInfo info;
    info.SetisAudience(1);
    store.SetConfInfo(info);
    store.SetIsWebinar(true);
    EXPECT_TRUE(store.GetIsInAudienceWaiting());
    Answers({{"GetConfIsAllowAudienceJoin", 1}});
    EXPECT_FALSE(store.GetIsInAudienceWaiting());
}

// The space key unmutes only when nothing stands in the way; each blocker alone refuses it.
struct SpaceKeyCase {
    const char* name;
    std::function<void(S&, ConfStateServices&)> block;
};

class SpaceKeyUnmuteTest : public StorePermissionTest, public ::testing::WithParamInterface<SpaceKeyCase> {};

TEST_P(SpaceKeyUnmuteTest, EachBlockerRefuses) {
    ConfStateServices services;
    services.getIsInConf = [] { return true; };
    store.SetServices(services);
    ASSERT_TRUE(store.IsAllowSpaceKeyUnmute());
    GetParam().block(store, services);
    store.SetServices(services);
    EXPECT_FALSE(store.IsAllowSpaceKeyUnmute());
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, SpaceKeyUnmuteTest,
    ::testing::Values(
        SpaceKeyCase{"NoMicDevice", [](S&, ConfStateServices& s) { s.getMicHasNoDeviceErr = [] { return true; }; }},
        SpaceKeyCase{"MicError", [](S& st, ConfStateServices&) { st.SetAudioSysErr(0, 5); }},
        SpaceKeyCase{"NotInMeeting", [](S&, ConfStateServices& s) { s.getIsInConf = [] { return false; }; }},
        SpaceKeyCase{"MicHidden", [](S&, ConfStateServices& s) { s.isToolBarMicHidden = [] { return true; }; }},
        SpaceKeyCase{"Typing", [](S& st, ConfStateServices&) { st.SetIsEditingInputBar(true); }},
        SpaceKeyCase{"JoiningRoom", [](S& st, ConfStateServices&) { st.PublishJoinBreakoutConf(1); }},
        SpaceKeyCase{"WaitingRoom", [](S& st, ConfStateServices&) { st.SetIsInWaitingRoom(true); }},
        SpaceKeyCase{"Controlling", [](S& st, ConfStateServices&) { st.SetIsRemoteControling(true); }},
        SpaceKeyCase{"Controlled", [](S& st, ConfStateServices&) { st.SetIsBeRemoteControled(1); }}),
    [](const ::testing::TestParamInfo<SpaceKeyCase>& info) { return std::string(info.param.name); });

TEST_F(StorePermissionTest, ControllingInTheDummyFrameFollowsSwapAndSelection) {
    bool swapped = false;
    int32_t selected = 0;
    ConfStateServices services;
    services.isShowDualScreen = [] { return true; };
    services.getSwapContent = [&swapped] { return swapped; };
    services.getDummyFrameSelectedUserId = [&selected] { return selected; };
    store.SetServices(services);
    EXPECT_TRUE(store.IsDataControllingInDummyFrame());  // one share: not swapped
    swapped = true;
    EXPECT_FALSE(store.IsDataControllingInDummyFrame());
    store.SetIsCollaborateEnabled(true);
    store.SetControlingShareOwnerUserId(7);
    selected = 7;
    EXPECT_FALSE(store.IsDataControllingInDummyFrame());  // swapped and the same user
    swapped = false;
    EXPECT_TRUE(store.IsDataControllingInDummyFrame());
    selected = 0;
    EXPECT_FALSE(store.IsDataControllingInDummyFrame());
}

TEST_F(StorePermissionTest, SharesInTheCustomMultiPicture) {
    S::CustomMultiPictureInfo pictures;
    ConfStateServices services;
    services.getCustomMultiPictureInfo = [&pictures] { return pictures; };
    store.SetServices(services);
    EXPECT_FALSE(store.IsShowShareInMultiPicture());
    EXPECT_FALSE(store.GetCustomMultiPicShareFlag());
    pictures.count = 2;
    pictures.mode = 1;
    pictures.pictures = {{0, 0}, {3, 1}};
    EXPECT_TRUE(store.IsShowShareInMultiPicture());
    EXPECT_TRUE(store.GetCustomMultiPicShareFlag());
    EXPECT_TRUE(store.IsVasMultiPic());
    pictures.count = 1;
    pictures.pictures = {{0, 0}};
    EXPECT_FALSE(store.IsShowShareInMultiPicture());  // nothing received
    store.SetIsRecvDataSharing(true);
    EXPECT_TRUE(store.IsShowShareInMultiPicture());
}

TEST_F(StorePermissionTest, ChatIdentityOfTheCimGroupNeedsASignedInUser) {
    ConfStateServices services;
    services.getCimGroupId = [] { return std::string("group-1"); };
    store.SetServices(services);
    store.SetSelfConstantInfo({1001, "group-1"});
    store.SetSelfIsAnonymous(true);
    EXPECT_TRUE(store.CheckSelfChatIdentity());
    store.SetSelfIsAnonymous(false);
    EXPECT_FALSE(store.CheckSelfChatIdentity());
    store.SetSelfConstantInfo({1001, "own-id"});
    EXPECT_TRUE(store.CheckSelfChatIdentity());
}

}  // namespace
