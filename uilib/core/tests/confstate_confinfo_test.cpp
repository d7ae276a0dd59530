// The conference information record, its passwords, and the announcements of
// SetConfInfo and the chat groups.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

TEST(ConfInfoRecord, FreshRecordDefaults) {
    const S::ConfInfo info;
    EXPECT_EQ(info.speakChannel, 1);
    EXPECT_EQ(info.listenChannel, 1);
    EXPECT_EQ(info.firstLanguage, 2);
    EXPECT_EQ(info.secondLanguage, 3);
    EXPECT_EQ(info.clientRecMode, 3);
    EXPECT_EQ(info.isChairman, 0);
    EXPECT_EQ(info.interpretType, 0);
    EXPECT_TRUE(info.confId.empty());
    EXPECT_EQ(info.confIdChanged, 0);
    EXPECT_EQ(info.chairmanPwdChanged, 0);
}

TEST(ConfInfoRecord, TextSetterFlagsOnlyARealChange) {
    S::ConfInfo info;
    info.SetconfSubject("Weekly");
    EXPECT_EQ(info.confSubjectChanged, 1);
    info.SetconfSubject("Weekly");
    EXPECT_EQ(info.confSubjectChanged, 0);
    info.SetconfSubject("weekly");  // compared byte for byte
    EXPECT_EQ(info.confSubjectChanged, 1);
    info.ClearChangeFlags();
    EXPECT_EQ(info.confSubjectChanged, 0);
    EXPECT_EQ(info.GetconfSubject(), "weekly");
}

TEST(ConfInfoRecord, EncodedBufferSizeFollowsTheBlockRule) {
    EXPECT_EQ(S::ConfInfo::EncodedBufferSize(0), 25u);
    EXPECT_EQ(S::ConfInfo::EncodedBufferSize(6), 25u);
    EXPECT_EQ(S::ConfInfo::EncodedBufferSize(15), 25u);
    EXPECT_EQ(S::ConfInfo::EncodedBufferSize(16), 45u);
    EXPECT_EQ(S::ConfInfo::EncodedBufferSize(32), 65u);
}

class PasswordTest : public ::testing::Test {
protected:
    void TearDown() override { ConfState::GetInstance()->SetServices({}); }
};

TEST_F(PasswordTest, StoredOnlyInProtectedFormAndReadBack) {
    for (const char* clear : {"", "123456", "0123456789abcdef", "pässwörd with spaces and more than 16"}) {
        S::ConfInfo info;
        info.SetchairmanPwd(clear);
        EXPECT_EQ(info.GetchairmanPwd(), clear);
        if (*clear != '\0') {
            EXPECT_EQ(info.chairmanPwd.find(clear), std::string::npos) << "clear text kept for " << clear;
            EXPECT_EQ(info.chairmanPwdChanged, 1);
            EXPECT_LE(info.chairmanPwd.size() + 1, S::ConfInfo::EncodedBufferSize(std::strlen(clear)));
        }
    }
}

TEST_F(PasswordTest, NullPasswordChangesNothing) {
    S::ConfInfo info;
    info.SetguestPwd("secret");
    const std::string stored = info.guestPwd;
    info.guestPwdChanged = 0;
    info.SetguestPwd(nullptr);
    EXPECT_EQ(info.guestPwd, stored);
    EXPECT_EQ(info.guestPwdChanged, 0);
}

TEST_F(PasswordTest, SameEncodingTwiceIsNoChange) {
    S::ConfInfo info;
    info.SetaudiencePwd("abc123");
    info.SetaudiencePwd("abc123");
    EXPECT_EQ(info.audiencePwdChanged, 0);
}

// The core SDK's utility, when present, does the protection; its buffer sizes
// are ours to get right.
std::vector<size_t> g_encodeSizes;
int g_encodeCalls = 0;

TEST_F(PasswordTest, CoreUtilityGetsTheBufferSizesAndIsBounded) {
    g_encodeSizes.clear();
    g_encodeCalls = 0;
    ConfStateServices services;
    services.encryptThenBase64Encode = [](const char* clear, char* out, size_t size) {
        g_encodeSizes.push_back(size);
        ++g_encodeCalls;
        // A different encoding on every call, as a salted cipher would give.
        std::snprintf(out, size, "E%d:%s", g_encodeCalls, clear);
    };
    services.base64DecodeThenDecrypt = [](const char*, char* out, size_t size) {
        std::memset(out, 'x',
                    size);  // ignores the terminator: the store must still end the text
    };
    ConfState::GetInstance()->SetServices(services);

    S::ConfInfo info;
    info.SetchairmanPwd("123456");
    EXPECT_EQ(info.chairmanPwdChanged, 1);
    info.SetchairmanPwd("123456");
    EXPECT_EQ(info.chairmanPwdChanged, 1) << "a new encoding of the same password counts as a change";
    info.SetchairmanPwd("0123456789abcdef");
    EXPECT_EQ(g_encodeSizes, (std::vector<size_t>{25, 25, 45}));
    EXPECT_EQ(info.GetchairmanPwd(), std::string(63, 'x'));
}

TEST_F(StoreTest, SetConfInfoAnnouncesExactlyTheChangedValuesInOrder) {
    std::vector<int32_t> all(301);
    for (int32_t i = 0; i <= 300; ++i) all[static_cast<size_t>(i)] = i;
    Window(all);

    S::ConfInfo info = store->GetConfInfo();
    info.ClearChangeFlags();
    info.SetinterpretType(2);
    info.SetchairmanPwd("host-pwd");
    info.SetclientRecMode(1);
    info.SetsecondLanguage(4);
    info.SetlistenChannel(2);
    info.SetspeakChannel(3);
    info.SetinterpreterState(1);
    info.SetisAudience(1);
    info.SetisChairman(1);
    info.SetguestJoinUri("https://join.example/g");
    info.SetconfId("987654321");
    info.SetconfSubject("Review");
    info.SetscheduserName("not announced");
    info.SetfirstLanguage(2);  // the stored value: no change
    store->SetConfInfo(info);
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{3, 4, 18, 7, 19, 68, 74, 75, 73, 79, 87, 266}));
    EXPECT_EQ(store->GetconfId(), "987654321");

    // The same record again with cleared flags announces nothing.
    Log().clear();
    S::ConfInfo again = store->GetConfInfo();
    again.ClearChangeFlags();
    again.SetconfId("987654321");
    store->SetConfInfo(again);
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(StoreTest, NewHostWhileRoomsRunAlsoGetsTheRoomList) {
    Window({S::STATEID_SELF_CHAIRMAN_CHANGE, S::STATEID_BREAKOUT_CONF_LIST_UPDATE});
    ConfStateServices services;
    services.getBreakoutConfState = [] { return 3; };
    store->SetServices(services);
    S::ConfInfo info = store->GetConfInfo();
    info.SetisChairman(1);
    store->SetConfInfo(info);
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{7, 157}));
}

TEST_F(StoreTest, TipFlagsAreKeptPerConference) {
    S::ConfInfo info;
    info.SetrealConfId("A");
    store->SetConfInfo(info);
    store->SetConfTipFlag(12, true);
    EXPECT_TRUE(store->IsConfTipFlagSet(12));
    info.SetrealConfId("B");
    store->SetConfInfo(info);
    EXPECT_FALSE(store->IsConfTipFlagSet(12));
    info.SetrealConfId("A");
    store->SetConfInfo(info);
    EXPECT_TRUE(store->IsConfTipFlagSet(12));
}

class GroupTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ConfStateServices services;
        services.notifyChatGroupChanged = [this](const std::string& o, const std::string& n) {
            notices.push_back("im:" + o + ">" + n);
        };
        services.notifyCIMGroupChanged = [this](const std::string& o, const std::string& n) {
            notices.push_back("cim:" + o + ">" + n);
        };
        store->SetServices(services);
        Window({S::STATEID_IM_GROUP_CHANGE, S::STATEID_BROADCAST_IM_GROUP_CHANGE, S::STATEID_WAITING_ROOM_INFO_UPDATE});
    }
    std::vector<std::string> notices;
};

TEST_F(GroupTest, EmptyBroadcastGroupIsRefused) {
    store->SetConfBroadcastIMGroupId("b1");
    store->SetConfBroadcastIMGroupId("");
    store->SetConfBroadcastCIMGroupId("");
    EXPECT_EQ(store->GetConfBroadcastIMGroupId(), "b1");
    EXPECT_EQ(notices, (std::vector<std::string>{"im:>b1"}));
    EXPECT_EQ(Delivered(), std::vector<int32_t>{S::STATEID_BROADCAST_IM_GROUP_CHANGE});
}

TEST_F(GroupTest, BroadcastGroupChangeIsHandedOnWithTheOldId) {
    store->SetConfBroadcastCIMGroupId("c1");
    store->SetConfBroadcastCIMGroupId("c1");
    store->SetConfBroadcastCIMGroupId("c2");
    EXPECT_EQ(notices, (std::vector<std::string>{"cim:>c1", "cim:c1>c2"}));
    EXPECT_EQ(Delivered().size(), 2u);
}

TEST_F(GroupTest, OwnGroupEmptiedWithoutAnnouncement) {
    store->SetConfChatGroupId("g1");
    store->SetConfChatGroupId("g1");
    store->SetConfChatGroupId("");
    store->SetConfChatGroupId("");  // reported again even when already empty
    store->SetConfCIMGroupId("k1");
    EXPECT_EQ(notices, (std::vector<std::string>{"im:>g1", "im:g1>", "im:>", "cim:>k1"}));
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{62, 62}));
    EXPECT_TRUE(store->GetConfChatGroupId().empty());
}

TEST_F(GroupTest, WaitingRoomGroupsAllowEmptyIds) {
    store->SetWaitingRoomChatGroupId("w1");
    store->SetWaitingRoomChatGroupId("");
    store->SetWaitingRoomCIMGroupId("");
    EXPECT_EQ(notices, (std::vector<std::string>{"im:>w1", "im:w1>"}));
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{178, 178}));
}

TEST_F(GroupTest, ServerTypeChangeReannouncesTheBroadcastGroup) {
    store->SetConfBroadcastIMGroupId("b");
    notices.clear();
    store->SetConfServerType(0);  // unchanged
    store->SetConfServerType(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"im:>b"}));
}

}  // namespace
}  // namespace confstate_test
