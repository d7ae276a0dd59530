// Resets of the meeting state at the end of a meeting and on moves between rooms.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

class ResetTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WindowForAllIds();
    }
};

TEST_F(ResetTest, ClearOnAFreshStoreRaisesNothing) {
    store->Clear();
    EXPECT_TRUE(Got().empty());
    EXPECT_EQ(store->GetSignalLevel(), 5);
    EXPECT_EQ(store->GetShareAudio(), 0);
}

TEST_F(ResetTest, ClearReturnsMeetingFieldsToDefaultsAndKeepsClientSettings) {
    ConfStateServices services;
    services.getDefaultShareAudio = [] { return true; };
    services.getVideoMemCount = [] { return 3; };
    store->SetServices(services);

    S::ConfInfo info;
    info.SetconfId("123");
    info.SetrealConfId("r123");
    info.SetguestJoinUri("https://g");
    info.SetchairmanPwd("pw");
    store->SetConfInfo(info);
    store->SetSignalLevel(1);
    store->SetMicOn(0);
    store->SetCameraOn(0);
    store->SetWatchingUserId(9, false);
    store->SetIsCoHost(true);
    store->SetDataSharingOwnerList({S::DataShareInfo{}});
    store->SetIsConfConnected(true);
    store->SetEnterpriseType(5);
    store->SetWaitUrl("https://wait");
    store->SetAuthNonce("nonce", false);
    store->SetMessageDisplayTime(30);
    store->SetConfTipFlag(12, true);
    Got();

    store->Clear();
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_CONF_CONNECTED_CHANGE, 0}}));
    EXPECT_FALSE(store->GetIsConfConnected());
    EXPECT_EQ(store->GetSignalLevel(), 5);
    EXPECT_EQ(store->GetMicOn(), 1);
    EXPECT_EQ(store->GetCameraStatus(), 1);
    EXPECT_EQ(store->GetWatchingUserId(), 0);
    EXPECT_FALSE(store->GetIsCoHost());
    EXPECT_TRUE(store->GetSharingList().empty());
    EXPECT_FALSE(store->GetIsRecvDataSharing());
    const S::ConfInfo& fresh = store->GetConfInfo();
    EXPECT_TRUE(fresh.confId.empty());
    EXPECT_TRUE(fresh.chairmanPwd.empty());
    EXPECT_EQ(fresh.guestJoinUriChanged, 0);
    EXPECT_EQ(fresh.speakChannel, 1);
    EXPECT_EQ(store->GetShareAudio(), 1) << "share-audio default comes from its setting";
    // Kept.
    EXPECT_EQ(store->GetEnterpriseType(), 5);
    EXPECT_EQ(store->GetWaitUrl(), "https://wait");
    EXPECT_EQ(store->GetAuthNonce(), "nonce");
    EXPECT_EQ(store->GetMessageDisplayTime(), 30u);
    S::ConfInfo again;
    again.SetrealConfId("r123");
    store->SetConfInfo(again);
    EXPECT_TRUE(store->IsConfTipFlagSet(12));
}

TEST_F(ResetTest, ClearForgetsTheMeetingsRequestMarks) {
    store->SetIsSpaceKeyMute(true);
    store->SetIsReqChairmanFromHost(true);
    store->SetIsSubtitleReqFromHost(true);
    store->SetIsSubtitleUsed(true);
    store->SetIsCloudRecordOperating(true);
    store->SetSuppressOpenWaitingRoomTip(true);
    store->SetWaitingHostForHelp(true);
    store->Clear();
    EXPECT_FALSE(store->GetIsSpaceKeyMute());
    EXPECT_FALSE(store->GetIsReqChairmanFromHost());
    EXPECT_FALSE(store->GetIsSubtitleReqFromHost());
    EXPECT_FALSE(store->GetIsSubtitleUsed());
    EXPECT_FALSE(store->GetIsCloudRecordOperating());
    EXPECT_FALSE(store->GetSuppressOpenWaitingRoomTip());
    EXPECT_FALSE(store->GetWaitingHostForHelp());
}

TEST_F(ResetTest, ClearClosesTheShareWindowsAndForgetsThem) {
    HWND box = MakeRecordingWindow();
    HWND select = MakeRecordingWindow();
    windows.push_back(box);
    windows.push_back(select);
    store->SetShareMsgBox(box);
    store->SetShareSelectHwnd(select);
    store->Clear();
    EXPECT_FALSE(IsWindow(box)) << "WM_CLOSE reaches the default handler, which destroys the box";
    EXPECT_FALSE(IsWindow(select));
    store->Clear();  // nothing left to act on
}

TEST_F(ResetTest, BreakoutMoveAnnouncesOnlyWhatWasSet) {
    store->ClearForBreakoutConf();
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_SELF_ASK_HELP_STATUS_CHANGE, 0},
                                                                {S::STATEID_CLOUD_LIVE_STATUS_CHANGE, 0},
                                                                {S::STATEID_DATA_SHARING_UPDATE, 0},
                                                                {S::STATEID_ATTENDEELIST_UPDATE, 0},
                                                                {S::STATEID_SHARING_OWNER_LIST_CHANGE, 0},
                                                                {S::STATEID_ATTENDEELIST_UPDATE, 0},
                                                                {S::STATEID_SHARING_OWNER_LIST_CHANGE, 0},
                                                                {S::STATEID_BREAKOUT_CLEAR, 0}}));

    store->SetHasRecordPermission(1);
    store->SetIsBreakoutSubConf(true);
    store->SetIsSupportLocalRecord(true);
    Got();
    store->ClearForBreakoutConf();
    const auto got = Got();
    auto has = [&](int32_t id) {
        return std::count_if(got.begin(), got.end(), [id](const auto& p) { return p.first == id; });
    };
    EXPECT_EQ(has(S::STATEID_RECORD_PERMISSION_CHANGE), 1);
    EXPECT_EQ(has(S::STATEID_IN_BREAKOUT_CONF_CHANGE), 1);
    EXPECT_EQ(has(S::STATEID_SUPPORT_LOCAL_RECORD_CHANGE), 1);
    EXPECT_EQ(has(S::STATEID_RECORD_STATUS_CHANGE), 0);
    EXPECT_FALSE(store->GetIsBreakoutSubConf());
}

TEST_F(ResetTest, EnteringTheWaitingRoomDropsMeetingGroupsButKeepsItsOwn) {
    store->SetConfChatGroupId("g");
    store->SetConfBroadcastIMGroupId("b");
    store->SetWaitingRoomChatGroupId("w");
    S::ConfInfo info;
    info.SetinterpreterState(0);
    store->SetConfInfo(info);
    Got();

    store->SetIsInWaitingRoom(true);
    EXPECT_TRUE(store->GetConfChatGroupId().empty());
    EXPECT_TRUE(store->GetConfBroadcastIMGroupId().empty());
    EXPECT_EQ(store->GetWaitingRoomChatGroupId(), "w");
    EXPECT_EQ(store->GetConfInfo().interpreterStateChanged, 0) << "already 0: no change flagged";
    const auto got = Got();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().first, S::STATEID_WAITING_ROOM_CHANGE);
}

TEST_F(ResetTest, LeavingTheWaitingRoomDropsItsChatGroup) {
    std::vector<std::string> notices;
    ConfStateServices services;
    services.notifyChatGroupChanged = [&](const std::string& o, const std::string& n) {
        notices.push_back(o + ">" + n);
    };
    store->SetServices(services);
    store->SetIsInWaitingRoom(true);
    store->SetWaitingRoomChatGroupId("w");
    store->SetWaitingRoomCIMGroupId("wc");
    notices.clear();
    store->SetIsInWaitingRoom(false);
    EXPECT_EQ(notices, std::vector<std::string>{"w>"});
    EXPECT_TRUE(store->GetWaitingRoomChatGroupId().empty());
    EXPECT_EQ(store->GetWaitingRoomCIMGroupId(), "wc");
}

TEST_F(ResetTest, WaitingRoomClearFlagsAnInterpreterStateItEnds) {
    S::ConfInfo info;
    info.SetinterpreterState(2);
    store->SetConfInfo(info);
    store->ClearForWaitingRoom();
    EXPECT_EQ(store->GetConfInfo().interpreterState, 0);
    EXPECT_EQ(store->GetConfInfo().interpreterStateChanged, 1);
}

}  // namespace
}  // namespace confstate_test
