// Setters: what each one stores and publishes, and the rules that tie fields
// together.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "confstate_windows.h"
#include "win32_time.h"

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
        CallCase{"SubtitleSwitch", [](S& s) { s.SetIsSubtitleSwitchOn(true); }, {{80, 0}}},
        CallCase{"AudioTnrEveryCall", [](S& s) { s.SetIsSupportAudioTnrInMediaSeparate(0); }, {{239, 0}, {239, 0}}},
        CallCase{"SupportMeetingDefaultIsOne", [](S& s) { s.SetIsSupportMeeting(1); }, {}},
        CallCase{"SvcConf", [](S& s) { s.SetIsSvcConf(1); }, {{25, 0}}},
        CallCase{"AIAssistantSupportCarriesFlag", [](S& s) { s.SetConfSupportAIAssistant(true); }, {{283, 1}}},
        CallCase{"ScreenshotForbiddingSupport", [](S& s) { s.SetIsSupportScreenShotcutForbidden(true); }, {{277, 0}}},
        CallCase{"BreakoutSupport", [](S& s) { s.SetIsSupportBreakoutConf(true); }, {{160, 0}}},
        CallCase{"StoreOnlyShareStrategy", [](S& s) { s.SetIsSupportShareStrategy(1); }, {}},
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

TEST_F(StoreTest, CaptionWindowChangeTellsTheHostFirst) {
    std::vector<bool> told;
    size_t publishedWhenTold = 99;
    ConfStateServices services;
    services.notifySubtitleStateChanged = [&](bool open) {
        told.push_back(open);
        publishedWhenTold = Delivered().size();
    };
    services.setAIModel = [](int) {};
    store->SetServices(services);
    Window({S::STATEID_CAPTION_STATE_CHANGE});
    store->SetIsSubtitleOpen(true);
    store->SetIsSubtitleOpen(true);
    store->SetIsSubtitleOpen(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(publishedWhenTold, 1u) << "the host hears of the close before the windows";
    EXPECT_EQ(Delivered().size(), 2u);
}

TEST_F(StoreTest, AIAssistantModelIsResetOnEverySupportedNotice) {
    int resets = 0;
    ConfStateServices services;
    services.setAIModel = [&](int model) { resets += model == 0 ? 1 : 100; };
    store->SetServices(services);
    store->SetConfSupportAIAssistant(true);
    store->SetConfSupportAIAssistant(true);
    store->SetConfSupportAIAssistant(false);
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(store->GetIsConfSupportAIAssistant());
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

// In a meeting, with the own permission to speak as given.
void InMeeting(S& s, bool allowSpeak = true) {
    ConfStateServices services;
    services.getIsInConf = [] { return true; };
    services.getSelfAllowSpeak = [allowSpeak] { return allowSpeak; };
    s.SetServices(services);
}

void Audience(S& s) {
    S::ConfInfo info = s.GetConfInfo();
    info.SetisAudience(1);
    s.SetConfInfo(info);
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
                      RuleCase{"PreviewInMeetingNeedsAServerType", [](S& s) { InMeeting(s); },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, false},
                      RuleCase{"PreviewInMeeting",
                               [](S& s) {
                                   InMeeting(s);
                                   s.SetConfServerType(1);
                               },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, true},
                      RuleCase{"PreviewCameraStatusTwo",
                               [](S& s) {
                                   InMeeting(s);
                                   s.SetConfServerType(1);
                                   s.SetCameraOn(2);
                               },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, false},
                      RuleCase{"PreviewCameraInError",
                               [](S& s) {
                                   InMeeting(s);
                                   s.SetConfServerType(1);
                                   s.SetCameraDevice({"cam", "Cam"});
                                   s.SetCameraDeviceErr("cam", 3);
                               },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, false},
                      RuleCase{"PreviewPeerToPeerOutsideMeeting", [](S& s) { s.SetIsP2PConnected(true); },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, true},
                      RuleCase{"PreviewPeerToPeerCameraOff",
                               [](S& s) {
                                   s.SetIsP2PConnected(true);
                                   s.SetCameraOn(0);
                               },
                               [](const S& s) { return s.IsShowPreviewWnd(); }, false},
                      RuleCase{"MicOutsideMeeting", [](S&) {}, [](const S& s) { return s.IsMicAvailable(); }, false},
                      RuleCase{"MicInPeerToPeer", [](S& s) { s.SetIsP2PConnected(true); },
                               [](const S& s) { return s.IsMicAvailable(); }, true},
                      RuleCase{"MicAudienceWatching",
                               [](S& s) {
                                   InMeeting(s);
                                   Audience(s);
                                   s.SetAudienceWatchStatus(true, false);
                               },
                               [](const S& s) { return s.IsMicAvailable(); }, true},
                      RuleCase{"MicAudiencePaused",
                               [](S& s) {
                                   InMeeting(s);
                                   Audience(s);
                                   s.SetAudienceWatchStatus(true, true);
                               },
                               [](const S& s) { return s.IsMicAvailable(); }, false},
                      RuleCase{"MicAudienceNotAllowedToSpeak",
                               [](S& s) {
                                   InMeeting(s, false);
                                   Audience(s);
                                   s.SetAudienceWatchStatus(true, false);
                               },
                               [](const S& s) { return s.IsMicAvailable(); }, false},
                      RuleCase{"ForbiddenAudienceNotAllowedToSpeak",
                               [](S& s) {
                                   InMeeting(s, false);
                                   Audience(s);
                               },
                               [](const S& s) { return s.GetIsMicForbidden(); }, true},
                      RuleCase{"ForbiddenPausedOnlyInWebinar",
                               [](S& s) {
                                   InMeeting(s);
                                   Audience(s);
                                   s.SetAudienceWatchStatus(true, true);
                               },
                               [](const S& s) { return s.GetIsMicForbidden(); }, false},
                      RuleCase{"ForbiddenPausedWebinar",
                               [](S& s) {
                                   InMeeting(s);
                                   Audience(s);
                                   s.SetIsWebinar(true);
                                   s.SetAudienceWatchStatus(true, true);
                               },
                               [](const S& s) { return s.GetIsMicForbidden(); }, true},
                      RuleCase{"ForbiddenNotForAttendees",
                               [](S& s) {
                                   InMeeting(s, false);
                                   s.SetIsWebinar(true);
                               },
                               [](const S& s) { return s.GetIsMicForbidden(); }, false},
                      RuleCase{"SessionAudioInMeetingIgnoresEnterprise",
                               [](S& s) {
                                   ConfStateServices services;
                                   services.getIsInConf = [] { return true; };
                                   s.SetServices(services);
                                   s.SetEnterpriseType(5);
                               },
                               [](const S& s) { return s.IsSessionAudioUsable(); }, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, VenueControlTipAtMostThreeTimesAMinuteApart) {
    win32::VirtualClock clock;
    win32::SetClock(&clock);
    std::vector<bool> answers;
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());  // first of the meeting
    clock.AdvanceMs(30000);
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());
    clock.AdvanceMs(29999);  // 59999 ms after the first
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());
    clock.AdvanceMs(2000);
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());
    clock.AdvanceMs(60000);
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());
    clock.AdvanceMs(600000);
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());  // three already shown
    store->Clear();
    answers.push_back(store->IsNeedShowVenueCtrlFailTip());  // a new meeting
    win32::SetClock(nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true, true, false, true}));
}

struct TimeCase {
    const char* name;
    S::MeetingTimeInfo info;
    bool inBreakout;
    int vmrMaxDuration;
    bool tipsWanted;
    int32_t expectedExtend;
    bool stored;
    size_t publications;
};

class MeetingTimeTest : public StoreTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(MeetingTimeTest, ExtensionBeyondTheSchedule) {
    WindowForAllIds();
    const TimeCase& c = GetParam();
    ConfStateServices services;
    services.getConfVmrMaxDuration = [&c] { return c.vmrMaxDuration; };
    services.getEnableAutoExtendedTips = [&c] { return c.tipsWanted; };
    store->SetServices(services);
    store->SetIsBreakoutSubConf(c.inBreakout);
    Got();
    store->SetMeetingTimeInfo(c.info);
    EXPECT_EQ(store->GetExtendTime(), c.expectedExtend);
    EXPECT_EQ(store->GetMeetingTimeInfo().startTimeStamp, c.stored ? c.info.startTimeStamp : 0);
    EXPECT_EQ(Got().size(), c.publications);
}

// One hour scheduled, 90 minutes between start and end: extended by 30.
constexpr S::MeetingTimeInfo kExtended{1000, 1000 + 90 * 60, 0, 60};

INSTANTIATE_TEST_SUITE_P(
    Rules, MeetingTimeTest,
    ::testing::Values(TimeCase{"Extended", kExtended, false, 0, true, 30, true, 1},
                      TimeCase{"TipsNotWanted", kExtended, false, 0, false, 30, true, 0},
                      TimeCase{"FixedRoomNeverExtended", kExtended, false, 120, true, 0, true, 0},
                      TimeCase{"BreakoutKeepsMainTimes", kExtended, true, 0, true, 0, false, 0},
                      TimeCase{"NoStart", {0, 5400, 0, 60}, false, 0, true, 0, false, 0},
                      TimeCase{"ShorterThanScheduled", {1000, 1000 + 50 * 60, 0, 60}, false, 0, true, -10, true, 0},
                      TimeCase{"NoSchedule", {1000, 1000 + 50 * 60, 0, 0}, false, 0, true, 50, true, 0},
                      TimeCase{
                          "PartialMinuteTruncated", {1000, 1000 + 60 * 60 + 59, 0, 60}, false, 0, true, 0, true, 0}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SecondExtensionMarksTheFirstNoticeShown) {
    ConfStateServices services;
    services.getEnableAutoExtendedTips = [] { return true; };
    store->SetServices(services);
    store->SetMeetingTimeInfo(kExtended);
    EXPECT_FALSE(store->IsConfTipFlagSet(12));
    S::MeetingTimeInfo later = kExtended;
    later.endTimeStamp += 15 * 60;
    store->SetMeetingTimeInfo(later);
    EXPECT_EQ(store->GetExtendTime(), 45);
    EXPECT_TRUE(store->IsConfTipFlagSet(12));
}

TEST_F(StoreTest, ExternalNumbersSplitAtSlashes) {
    WindowForAllIds();
    store->SetExternalNumbers("");
    store->SetExternalNumbers("8001/8002//8003");
    store->SetOtherNumberBySip("", {{"1", 1}});
    store->SetOtherNumberBySip("sip:9", {{"", 1}});  // stored, but nothing to announce
    const auto& numbers = store->GetOtherNumbersBySip();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers.at("8001/8002//8003"),
              (std::vector<std::pair<std::string, int32_t>>{{"8001", 1}, {"8002", 1}, {"", 1}, {"8003", 1}}));
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_OTHER_NUMBER_BY_SIP_CHANGE, 0}}));
}

}  // namespace
}  // namespace confstate_test
