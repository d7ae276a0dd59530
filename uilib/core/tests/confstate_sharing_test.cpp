// Sharing owners, annotation state, speakers and the watched user.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

class SharingTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WindowForAllIds();
    }
    static S::DataShareInfo Data(int32_t user, int32_t first, int32_t second) {
        S::DataShareInfo info;
        info.shareUserId = user;
        info.firstOrder = first;
        info.secondOrder = second;
        return info;
    }
    std::vector<int32_t> SharingUsers() const {
        std::vector<int32_t> users;
        for (const auto& r : store->GetSharingList()) users.push_back(r.shareUserId);
        return users;
    }
};

TEST_F(SharingTest, MergedListDropsTheFirstOwnShareAndSortsBySecondThenFirstOrder) {
    store->SetSelfConstantInfo({7, ""});
    store->SetWhiteBoardSharingOwnerList({{"Board", "b@x", 7, 0, 0}, {"Wendy", "w@x", 40, 1, 2}});
    Got();
    store->SetDataSharingOwnerList({Data(30, 5, 1), Data(7, 0, 0), Data(31, 2, 1), Data(32, 9, 0)});
    // Own data share (first) removed; the own whiteboard share stays as the second own record.
    EXPECT_EQ(SharingUsers(), (std::vector<int32_t>{7, 32, 31, 30, 40}));
    EXPECT_STREQ(store->GetSharingList().back().ownerName, "Wendy");
    EXPECT_TRUE(store->GetIsRecvDataSharing());
}

TEST_F(SharingTest, GrowthIsFlaggedInTheOwnerListNotice) {
    store->SetDataSharingOwnerList({Data(1, 0, 0)});
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{106, 0}, {35, 0}, {262, 1}}));
    store->SetDataSharingOwnerList({Data(2, 0, 0)});
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{35, 0}, {262, 0}}));
    store->SetDataSharingOwnerList({});
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{106, 0}, {35, 0}, {262, 0}}));
    EXPECT_FALSE(store->GetIsRecvDataSharing());
}

TEST_F(SharingTest, OverlongWhiteboardTextIsCutToEmptyNotOverrun) {
    const std::string tooLong(300, 'n');
    const std::string fits(255, 'a');
    store->SetWhiteBoardSharingOwnerList({{tooLong, fits, 5, 0, 0}});
    ASSERT_EQ(store->GetSharingList().size(), 1u);
    EXPECT_STREQ(store->GetSharingList()[0].ownerName, "");
    EXPECT_EQ(std::string(store->GetSharingList()[0].ownerAccount), fits);
}

TEST_F(SharingTest, AnnotationStateWithAndWithoutCollaboration) {
    store->SetAnnoState(1, 10);
    store->SetAnnoState(1, 10);
    store->SetAnnoState(2, 11);
    EXPECT_EQ(store->GetAnnoStateMap().size(), 1u) << "one share at a time keeps one entry";
    EXPECT_EQ(Got().size(), 3u);

    store->SetIsCollaborateEnabled(true);
    store->SetAnnoState(1, 10);
    store->SetAnnoState(1, 10);
    store->SetAnnoState(3, 11);
    EXPECT_EQ(store->GetAnnoStateMap().size(), 2u);
    EXPECT_EQ(Got().size(), 2u);
}

TEST_F(SharingTest, ControllingOwnerAnnouncedOnlyWhenTurningOnOrOff) {
    store->SetControlingShareOwnerUserId(5);
    store->SetControlingShareOwnerUserId(6);
    store->SetControlingShareOwnerUserId(0);
    store->SetControlingShareOwnerUserId(0);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{107, 0}, {107, 0}}));
}

TEST_F(SharingTest, DataAnnoStateFlagsTheConferenceRecord) {
    store->SetDataAnnoState(0);
    store->SetDataAnnoState(3);
    store->SetDataAnnoState(3);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{51, 0}}));
    EXPECT_EQ(store->GetConfInfo().dataAnnoState, 3);
}

TEST_F(SharingTest, KeyFramesFollowTheWatchList) {
    store->SetShareKeyFrameReceived(4);
    store->SetShareWatchList({4, 5});
    store->SetShareKeyFrameReceived(9);  // not watched: added with its mark
    EXPECT_EQ(store->GetShareKeyFrameMap(), (std::map<int32_t, int32_t>{{4, 1}, {5, 0}, {9, 1}}));
    store->SetShareWatchList({5, 9});
    EXPECT_EQ(store->GetShareKeyFrameMap(), (std::map<int32_t, int32_t>{{5, 0}, {9, 1}}));
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{276, 4}, {276, 9}}));
}

TEST_F(SharingTest, SpeakersCompareByUserIdsInOrder) {
    std::vector<std::vector<std::pair<int32_t, std::string>>> reported;
    ConfStateServices services;
    services.notifySpeakerListChanged = [&](const std::vector<std::pair<int32_t, std::string>>& list) {
        reported.push_back(list);
    };
    store->SetServices(services);
    S::SpeakerInfo ann{{"Ann", "A", "a"}, "", 1};
    S::SpeakerInfo bob{{"Bob", "B", "b"}, "", 2};
    store->SetSpeakersInfo({ann, bob});
    S::SpeakerInfo renamed = ann;
    renamed.names[0] = "Annie";
    store->SetSpeakersInfo({renamed, bob});  // same ids: no change
    EXPECT_EQ(store->GetSpeakers()[0].names[0], "Ann") << "the unchanged call kept the stored names";
    store->SetSpeakersInfo({bob, ann});  // other order: a change
    store->SetSpeakersInfo({});
    EXPECT_EQ(Got().size(), 3u);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0], (std::vector<std::pair<int32_t, std::string>>{{1, "Ann"}, {2, "Bob"}}));
    EXPECT_EQ(reported[1][0].first, 2);
    EXPECT_TRUE(reported[2].empty());
    EXPECT_TRUE(store->GetSpeakers().empty());
}

TEST_F(SharingTest, WatchingNeedsTwoVideoMembers) {
    int members = 1;
    ConfStateServices services;
    services.getVideoMemCount = [&] { return members; };
    store->SetServices(services);

    store->SetWatchingUserId(5, false);
    EXPECT_EQ(store->GetWatchingUserId(), 0);
    EXPECT_TRUE(Got().empty());

    store->SetWatchingUserId(0, true);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{199, 0}}));

    members = 2;
    store->SetWatchingUserId(5, false);
    store->SetWatchingUserId(5, false);  // set again: announced again
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{8, 0}, {8, 0}}));
    store->SetWatchingUserId(0, true);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{199, 0}, {8, 0}}));
    EXPECT_EQ(store->GetWatchingUserId(), 0);
}

TEST_F(SharingTest, SendingDataRunsTheControllerDutiesOnEveryCall) {
    int frameRate = 0;
    std::vector<int> cursor;
    ConfStateServices services;
    services.updateSelfDefinedFrameRate = [&] { ++frameRate; };
    services.updateAnnoCursorCaptureStatus = [&](int v) { cursor.push_back(v); };
    store->SetServices(services);
    store->SetIsSendData(true);
    store->SetIsSendData(true);
    store->SetIsSendData(false);
    EXPECT_EQ(frameRate, 2);
    EXPECT_EQ(cursor, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{39, 0}, {39, 0}}));
}

TEST_F(SharingTest, ShareSoundAnnouncedWhenEitherValueChanges) {
    store->SetShareAudioRecvState(0, 0);
    store->SetShareAudioRecvState(0, 1);
    store->SetShareAudioRecvState(0, 1);
    store->SetShareAudioRecvState(1, 1);
    EXPECT_EQ(Got().size(), 2u);
}

}  // namespace
}  // namespace confstate_test
