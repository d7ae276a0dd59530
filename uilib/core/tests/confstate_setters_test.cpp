// Setters: what each one stores and publishes, and the rules that tie fields
// together.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

// A setter called twice with the same value: on-change setters publish once,
// every-call setters twice, store-only setters never.
class TwiceTest : public StoreTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(TwiceTest, PublishesAsItsKindSays) {
    WindowForAllIds();
    GetParam().call(*store);
    GetParam().call(*store);
    EXPECT_EQ(Got(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TwiceTest,
    ::testing::Values(
        CallCase{"MicLevelOnChange", [](S& s) { s.SetMicLevel(5); }, {{46, 0}}},
        CallCase{"MicLevelDefaultNoChange", [](S& s) { s.SetMicLevel(0); }, {}},
        CallCase{"HasVideoDefaultIsOne", [](S& s) { s.SetHasVideo(1); }, {}},
        CallCase{"SignalLevelDefaultIsFive", [](S& s) { s.SetSignalLevel(3); }, {{2, 0}}},
        CallCase{"MicInputLevelEveryCall", [](S& s) { s.SetMicInputLevel(0); }, {{47, 0}, {47, 0}}},
        CallCase{"SpeakerOutputLevelEveryCall", [](S& s) { s.SetSpeakerOutputLevel(3); }, {{48, 0}, {48, 0}}},
        CallCase{"LocalRecordTimeEveryCall", [](S& s) { s.SetLocalRecordTime(5'000'000'000LL); }, {{182, 0}, {182, 0}}},
        CallCase{"P2PModeEveryCallWithValue", [](S& s) { s.SetIsP2PMode(true); }, {{222, 1}, {222, 1}}},
        CallCase{"P2PConnectedOnChange", [](S& s) { s.SetIsP2PConnected(true); }, {{6, 0}}},
        CallCase{"SelfLocalRecordStateCarriesState", [](S& s) { s.SetSelfLocalRecordState(3); }, {{85, 3}}},
        CallCase{"SideBySideModeCarriesFour", [](S& s) { s.SetSideBySideMode(2); }, {{117, 4}}},
        CallCase{"SecondDialingCarriesFlag", [](S& s) { s.SetSupportSecondDialing(true); }, {{286, 1}}},
        CallCase{"GrantChairmanResultEveryCall", [](S& s) { s.SetGrantChairmanResult(-3); }, {{128, -3}, {128, -3}}},
        CallCase{"ToolDockerWithoutNotify", [](S& s) { s.SetIsShowToolDocker(false, false); }, {}},
        CallCase{"ToolDockerWithNotify", [](S& s) { s.SetIsShowToolDocker(false, true); }, {{31, 0}, {170, 0}}},
        CallCase{"ToolDockerUnchangedWithNotify", [](S& s) { s.SetIsShowToolDocker(true, true); }, {}},
        CallCase{"CustomButtonPos1", [](S& s) { s.SetUpdateCustomButton(1, 6); }, {{124, 6}, {124, 6}}},
        CallCase{"CustomButtonPos2", [](S& s) { s.SetUpdateCustomButton(2, 1); }, {{125, 1}, {125, 1}}},
        CallCase{"CustomButtonOtherPos", [](S& s) { s.SetUpdateCustomButton(3, 1); }, {}},
        CallCase{"DepartInfoEmptyIdStillPublishes", [](S& s) { s.SetDepartInfo("R&D", ""); }, {{45, 0}, {45, 0}}},
        CallCase{"AuthNonceWithoutNotify", [](S& s) { s.SetAuthNonce("n0nce", false); }, {}},
        CallCase{"AuthNonceWithNotify", [](S& s) { s.SetAuthNonce("n0nce", true); }, {{171, 0}, {171, 0}}},
        CallCase{"AutoHideConfNameEveryCall", [](S& s) { s.SetIsAutoHideConfName(false); }, {{96, 0}, {96, 0}}},
        CallCase{"BeRemoteControledEveryCall", [](S& s) { s.SetIsBeRemoteControled(1); }, {{192, 0}, {192, 0}}},
        CallCase{"AskHelpStatusEveryCall", [](S& s) { s.SetSelfAskHelpStatus(0); }, {{164, 0}, {164, 0}}},
        CallCase{"SharePermissionDefaultIsOne", [](S& s) { s.SetHasSharePermission(1); }, {}},
        CallCase{"Recv1080p", [](S& s) { s.SetIsRecv1080p(true); }, {{149, 0}}},
        CallCase{"AudioConfTipByteCompare", [](S& s) { s.SetAudioConfTip("tip"); }, {{32, 0}}},
        CallCase{"StoreOnlyBusyFlag", [](S& s) { s.SetBusyFlag(3); }, {}},
        CallCase{"WaitUrl", [](S& s) { s.SetWaitUrl("https://wait.example/page"); }, {{77, 0}}},
        CallCase{"ConfImTypeEveryCall", [](S& s) { s.SetConfIMType(1); }, {{236, 0}, {236, 0}}},
        CallCase{"ConfServerTypeEveryCall", [](S& s) { s.SetConfServerType(2); }, {{83, 0}, {83, 0}}},
        CallCase{"WaitingRoomChatGroup", [](S& s) { s.SetWaitingRoomChatGroupId("wr"); }, {{178, 0}}}),
    CallCaseName);

TEST_F(StoreTest, DataControllingToolBarDrivesBothDockersFirst) {
    Window({31, 100, 108, 170});
    store->SetIsDataControlingShowToolBar(false);
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{31, 170, 100, 108}));
    EXPECT_FALSE(store->GetIsShowToolDocker());
    EXPECT_FALSE(store->GetIsShowTopToolDocker());
    EXPECT_FALSE(store->GetIsDataControlingShowToolBar());
}

TEST_F(StoreTest, HostResponseGoesToTheRequesterWithTheStoredRecord) {
    HWND asker = Window({S::STATEID_HOST_RESPONSE});
    HWND other = Window({S::STATEID_HOST_RESPONSE});
    ConfState::ConfUserInfo info;
    info.requester = asker;
    info.items = {{"dept", 4}};
    info.numbers[4] = 9;
    store->SetConfUserInfo(info);
    Pump();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].hwnd, asker);
    const auto* carried = reinterpret_cast<const ConfState::ConfUserInfo*>(Log()[0].value);
    EXPECT_EQ(carried, &store->GetConfUserInfo());
    EXPECT_EQ(carried->numbers[4], 9);
    EXPECT_EQ(Ids(other), std::vector<int32_t>{});
}

struct DisplayTimeCase {
    bool anonymous;
    uint32_t seconds;
    uint32_t stored;
};

class DisplayTimeTest : public StoreTest, public ::testing::WithParamInterface<DisplayTimeCase> {};

TEST_P(DisplayTimeTest, FallsBackToEightSeconds) {
    store->SetSelfIsAnonymous(GetParam().anonymous);
    store->SetMessageDisplayTime(GetParam().seconds);
    EXPECT_EQ(store->GetMessageDisplayTime(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Rules, DisplayTimeTest,
                         ::testing::Values(DisplayTimeCase{false, 7, 8}, DisplayTimeCase{false, 8, 8},
                                           DisplayTimeCase{false, 9, 9}, DisplayTimeCase{false, 600, 600},
                                           DisplayTimeCase{false, 601, 8}, DisplayTimeCase{false, 0, 8},
                                           DisplayTimeCase{false, 0xFFFFFFFFu, 8}, DisplayTimeCase{true, 30, 8}));

TEST_F(StoreTest, InterpretationChannelsCompareOnlyTheTrailingNumbers) {
    Window({S::STATEID_SIMU_INTERPRET_CHANGE});
    const std::vector<ConfState::SimuInterpretChannel> first = {{"en", 2, 1}, {"fr", 3, 2}};
    store->SetSimuInterpretInfo(first);
    EXPECT_EQ(Delivered().size(), 1u);

    // Same length and numbers, other names: nothing stored, nothing published.
    store->SetSimuInterpretInfo({{"EN", 2, 1}, {"FR", 3, 2}});
    EXPECT_EQ(Delivered().size(), 1u);
    EXPECT_EQ(store->GetSimuInterpretChannels()[0].name, "en");

    store->SetSimuInterpretInfo({{"en", 2, 1}, {"fr", 3, 5}});
    EXPECT_EQ(Delivered().size(), 2u);
    store->SetSimuInterpretInfo({{"en", 2, 1}});
    EXPECT_EQ(Delivered().size(), 3u);
    store->SetSimuInterpretInfo({});
    EXPECT_EQ(Delivered().size(), 4u);
    store->SetSimuInterpretInfo({});
    EXPECT_EQ(Delivered().size(), 4u);
}

TEST_F(StoreTest, SettingSideBarIsAnnouncedOnceAndOnlyInAMeeting) {
    Window({S::STATEID_SETTING_SIDEBAR_CHANGE});
    bool inConf = false;
    ConfStateServices services;
    services.getIsInConf = [&] { return inConf; };
    store->SetServices(services);
    store->SetSettingSideBarShown();
    EXPECT_FALSE(store->GetIsSettingSideBarShown());
    inConf = true;
    store->SetSettingSideBarShown();
    store->SetSettingSideBarShown();
    EXPECT_TRUE(store->GetIsSettingSideBarShown());
    EXPECT_EQ(Delivered().size(), 1u);
}

TEST_F(StoreTest, MapSettersIgnoreEmptyKeysAndUserZero) {
    store->SetMainVideoViewInfo("v", "");
    store->SetMainVideoViewInfo("v", "k");
    EXPECT_EQ(store->GetMainVideoViewInfo().size(), 1u);
    store->SetMemberVideoNetQuality(0, 3);
    store->SetMemberVideoNetQuality(12, 3);
    EXPECT_EQ(store->GetMemberVideoNetQuality().size(), 1u);
    EXPECT_EQ(store->GetMemberVideoNetQuality().at(12), 3);
    store->SetDepartInfo("R&D", "d1");
    EXPECT_EQ(store->GetDepartInfoMap().at("d1"), "R&D");
}

// Field rules: each row sets the inputs and states the answer.
struct RuleCase {
    const char* name;
    std::function<void(ConfState&)> arrange;
    std::function<bool(const ConfState&)> rule;
    bool expected;
};

class RuleTest : public StoreTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleTest, Answers) {
    GetParam().arrange(*store);
    EXPECT_EQ(GetParam().rule(*store), GetParam().expected);
}

S::ServerMultiPicInfo MultiPic(int state, const char* participant, int vas) {
    S::ServerMultiPicInfo info;
    info.serverMultiPicState = state;
    info.participantID = participant;
    info.vasType = vas;
    return info;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTest,
    ::testing::Values(RuleCase{"MultiPicOff", [](S&) {}, [](const S& s) { return s.IsServerMultiPicOn(); }, false},
                      RuleCase{"MultiPicOn", [](S& s) { s.SetServerMultiPicInfo(MultiPic(1, "", 0)); },
                               [](const S& s) { return s.IsServerMultiPicOn(); }, true},
                      RuleCase{"MultiPicState2", [](S& s) { s.SetServerMultiPicInfo(MultiPic(2, "p", 0)); },
                               [](const S& s) { return s.IsServerMultiPicOn(); }, false},
                      RuleCase{"TitleNeedsParticipant", [](S& s) { s.SetServerMultiPicInfo(MultiPic(1, "", 0)); },
                               [](const S& s) { return s.IsShowTitleInMultiPic(); }, false},
                      RuleCase{"TitleWithParticipant", [](S& s) { s.SetServerMultiPicInfo(MultiPic(1, "p7", 0)); },
                               [](const S& s) { return s.IsShowTitleInMultiPic(); }, true},
                      RuleCase{"TitleNeedsStateOne", [](S& s) { s.SetServerMultiPicInfo(MultiPic(0, "p7", 0)); },
                               [](const S& s) { return s.IsShowTitleInMultiPic(); }, false},
                      RuleCase{"ControllingOwnerZeroNeverMatches", [](S&) {},
                               [](const S& s) { return s.IsControlingShareOwner(0); }, false},
                      RuleCase{"ControllingOwnerMatches", [](S& s) { s.SetControlingShareOwnerUserId(33); },
                               [](const S& s) { return s.IsControlingShareOwner(33); }, true},
                      RuleCase{"ControllingOtherOwner", [](S& s) { s.SetControlingShareOwnerUserId(33); },
                               [](const S& s) { return s.IsControlingShareOwner(34); }, false},
                      RuleCase{"WatchStatusDefaultAbnormal", [](S&) {},
                               [](const S& s) { return s.GetWatchStatusAbnormal(); }, true},
                      RuleCase{"WatchStatusOneNormal", [](S& s) { s.SetAudienceWatchStatus(true, false); },
                               [](const S& s) { return s.GetWatchStatusAbnormal(); }, false},
                      RuleCase{"AIInterpreter",
                               [](S& s) {
                                   S::ConfInfo info = s.GetConfInfo();
                                   info.SetinterpreterState(1);
                                   info.SetinterpretType(1);
                                   s.SetConfInfo(info);
                               },
                               [](const S& s) { return s.IsSelfAIInterpreter(); }, true},
                      RuleCase{"HumanInterpreter",
                               [](S& s) {
                                   S::ConfInfo info = s.GetConfInfo();
                                   info.SetinterpreterState(1);
                                   s.SetConfInfo(info);
                               },
                               [](const S& s) { return s.IsSelfAIInterpreter(); }, false},
                      RuleCase{"SessionAudioOutsideMeetingByEnterprise", [](S& s) { s.SetEnterpriseType(5); },
                               [](const S& s) { return s.IsSessionAudioUsable(); }, false},
                      RuleCase{"SessionAudioOutsideIgnoresServerType", [](S& s) { s.SetConfServerType(5); },
                               [](const S& s) { return s.IsSessionAudioUsable(); }, true},
                      RuleCase{"SessionAudioInMeetingByServerType",
                               [](S& s) {
                                   ConfStateServices services;
                                   services.getIsInConf = [] { return true; };
                                   s.SetServices(services);
                                   s.SetConfServerType(5);
                               },
                               [](const S& s) { return s.IsSessionAudioUsable(); }, false},
                      RuleCase{"SessionAudioInMeetingIgnoresEnterprise",
                               [](S& s) {
                                   ConfStateServices services;
                                   services.getIsInConf = [] { return true; };
                                   s.SetServices(services);
                                   s.SetEnterpriseType(5);
                               },
                               [](const S& s) { return s.IsSessionAudioUsable(); }, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace confstate_test
