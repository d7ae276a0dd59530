// Chat notifications, avatars, transparent windows and lookups in what the store holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confstate_windows.h"
#include "win32_time.h"

namespace confstate_test {
namespace {

using S = ConfState;

class ListsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WindowForAllIds();
    }
};

// What a receiver of a synchronous chat notification saw while it was being delivered.
std::vector<std::wstring> g_seenTexts;
std::vector<int64_t> g_seenIds;

TEST_F(ListsTest, ChatMessageUpdateDeliversACopyValidDuringDelivery) {
    g_seenTexts.clear();
    SetOnReceive([](const Received& r) {
        if (r.id == S::STATEID_CHAT_MESSAGE_UPDATE) {
            g_seenTexts.push_back(reinterpret_cast<const S::ChatMessageInfo*>(r.value)->text1);
        }
    });
    Window({S::STATEID_CHAT_MESSAGE_UPDATE});  // a second receiver
    S::ChatMessageInfo message{L"héllo", L"", 1, 2, 3};
    store->UpdateMessage(&message);
    message.text1 = L"changed after the call";
    EXPECT_EQ(g_seenTexts, (std::vector<std::wstring>{L"héllo", L"héllo"}));
    store->UpdateMessage(nullptr);
    EXPECT_EQ(g_seenTexts.size(), 2u);
}

TEST_F(ListsTest, NewChatMessageIdIsDeliveredSynchronously) {
    g_seenIds.clear();
    SetOnReceive([](const Received& r) {
        if (r.id == S::STATEID_NEW_CHAT_MSG) {
            g_seenIds.push_back(*reinterpret_cast<const int64_t*>(r.value));
        }
    });
    store->NewChatMsgNotify(0x123456789ABCLL);
    EXPECT_EQ(g_seenIds, std::vector<int64_t>{0x123456789ABCLL});
}

TEST_F(ListsTest, UnreadCountTravelsAsTheValue) {
    store->ChatUnReadNotify(4);
    store->ChatUnReadNotify(0);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{58, 4}, {58, 0}}));
    EXPECT_EQ(store->GetChatMsgCount(), 0);
}

TEST_F(ListsTest, PanelModeResetIsAnnounced) {
    store->MemberOrChatWndModeChange();
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{61, 0}}));
    EXPECT_EQ(store->GetMemberOrChatWndMode(), 0);
}

TEST_F(ListsTest, CustomButtonConfiguredOnlyForPositionsOneAndTwo) {
    store->ConfigCustomButton(1);
    store->ConfigCustomButton(2);
    store->ConfigCustomButton(3);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{145, 0}, {146, 0}}));
}

TEST_F(ListsTest, OriginVoiceAlwaysReachesTheCoreButPublishesOnChange) {
    std::vector<bool> calls;
    ConfStateServices services;
    services.setActiveOriginSound = [&](bool on) {
        calls.push_back(on);
        return 0;
    };
    store->SetServices(services);
    store->EnableOriginVoice(false);
    store->EnableOriginVoice(true);
    store->EnableOriginVoice(true);
    EXPECT_EQ(calls, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{169, 0}}));
    EXPECT_TRUE(store->IsOriginVoiceEnabled());
}

TEST_F(ListsTest, TransparentWindowsAreLiveAndUnique) {
    HWND w = MakeRecordingWindow();
    HWND gone = MakeRecordingWindow();
    windows.push_back(w);
    DestroyWindow(gone);
    store->AddTransparentHWND(w);
    store->AddTransparentHWND(w);
    store->AddTransparentHWND(gone);
    store->AddTransparentHWND(nullptr);
    EXPECT_EQ(store->GetTransparentHwnds(), std::vector<HWND>{w});
}

TEST_F(ListsTest, AvatarPathsAreStampedAndLookedUpByAccountThenNumber) {
    win32::VirtualClock clock;
    win32::SetClock(&clock);
    std::vector<std::string> dropped;
    std::vector<std::string> reported;
    ConfStateServices services;
    services.dropAvatarCache = [&](const std::string& key) { dropped.push_back(key); };
    services.reportContactAvatarChanged = [&](const std::string& key) { reported.push_back(key); };
    store->SetServices(services);

    S::AvatarInfo downloaded;
    downloaded.path = "/avatars/ann.png";
    store->UpdateAvatarInfo("ann@x", downloaded);
    S::AvatarInfo external;
    external.externalPath = "/ext/8001.png";
    store->SetExternalAvatarInfo("8001", external);
    S::AvatarInfo noPath;
    store->SetAvatarInfo("empty", noPath);
    win32::SetClock(nullptr);

    EXPECT_EQ(store->GetAvatarInfo("ann@x", "8001").path, "/avatars/ann.png");
    EXPECT_EQ(store->GetAvatarInfo("ann@x", "8001").timeMs, 1767225600000LL) << "stamped with the wall clock";
    EXPECT_EQ(store->GetAvatarInfo("", "8001").externalPath, "/ext/8001.png");
    EXPECT_EQ(store->GetAvatarInfo("unknown", "8001").externalPath, "/ext/8001.png");
    EXPECT_EQ(store->GetAvatarInfo("empty", "").timeMs, 0);
    EXPECT_TRUE(store->GetAvatarInfo("nobody", "0").path.empty());
    EXPECT_EQ(dropped, (std::vector<std::string>{"ann@x", "8001", "empty"}));
    EXPECT_EQ(reported, std::vector<std::string>{"ann@x"});
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{44, 0}}));
}

TEST(ConfStateStatic, ExternalStateConversion) {
    const std::pair<int32_t, int32_t> table[] = {{1, 6}, {2, 5}, {3, 7}, {4, 2}, {5, 0},
                                                 {6, 8}, {8, 3}, {7, 1}, {0, 1}, {-1, 1}};
    for (const auto& [external, ui] : table) {
        EXPECT_EQ(S::ConvertExternalState(external), ui) << external;
    }
}

TEST_F(ListsTest, LookupDefaults) {
    EXPECT_EQ(store->GetMemberVideoNetQuality(0), 5);
    EXPECT_EQ(store->GetMemberVideoNetQuality(12), 5);
    store->SetMemberVideoNetQuality(12, 2);
    EXPECT_EQ(store->GetMemberVideoNetQuality(12), 2);
    EXPECT_FALSE(store->IsNoRecvRequest(3));
    store->SetNoRecvRequest(3, true);
    EXPECT_TRUE(store->IsNoRecvRequest(3));
    EXPECT_FALSE(store->IsShareKeyFrameReceived(4));
    store->SetShareKeyFrameReceived(4);
    EXPECT_TRUE(store->IsShareKeyFrameReceived(4));
    std::vector<std::pair<std::string, int32_t>> numbers{{"keep", 0}};
    EXPECT_FALSE(store->GetOtherNumbersBySip("sip", numbers));
    EXPECT_EQ(numbers.size(), 1u) << "an absent entry leaves the out list alone";
    EXPECT_FALSE(S::HasNonEmptyNumber({{"", 1}}));
    EXPECT_TRUE(S::HasNonEmptyNumber({{"", 1}, {"9", 1}}));
    int32_t err = -1;
    EXPECT_FALSE(store->GetAudioSysErr(5, err));
    EXPECT_EQ(err, -1);
}

TEST_F(ListsTest, AnnotationStateLookupDependsOnCollaboration) {
    store->SetAnnoState(3, 10);
    EXPECT_EQ(store->GetAnnoState(999), 3) << "one share at a time: the only entry";
    store->SetIsCollaborateEnabled(true);
    store->SetAnnoState(4, 11);
    EXPECT_EQ(store->GetAnnoState(11), 4);
    EXPECT_EQ(store->GetAnnoState(999), 0);
}

TEST_F(ListsTest, GroupIdChecksFollowTheChatType) {
    store->SetConfChatGroupId("im");
    store->SetConfCIMGroupId("cim");
    store->SetWaitingRoomCIMGroupId("wr-cim");
    store->SetConfBroadcastIMGroupId("b-im");
    store->SetConfBroadcastCIMGroupId("b-cim");
    EXPECT_TRUE(store->IsConfChatGroupId("im"));
    EXPECT_TRUE(store->IsBroadcastGroupId("b-im"));
    EXPECT_FALSE(store->IsConfChatGroupId(""));
    store->SetConfIMType(1);
    EXPECT_TRUE(store->IsConfChatGroupId("cim"));
    EXPECT_FALSE(store->IsConfChatGroupId("wr-cim"));
    EXPECT_FALSE(store->IsConfChatGroupId("im"));
    EXPECT_TRUE(store->IsBroadcastGroupId("b-cim"));
    EXPECT_FALSE(store->IsBroadcastGroupId("b-im"));
}

TEST_F(ListsTest, ReceivingSharesWithSeveralSharesLooksPastTheOwnShare) {
    store->SetIsCollaborateEnabled(true);
    store->SetSelfConstantInfo({7, ""});
    S::DataShareInfo own;
    own.shareUserId = 7;
    store->SetDataSharingOwnerList({own, own});  // the second own record stays in the list
    EXPECT_FALSE(store->GetIsRecvDataSharing());
    S::DataShareInfo other;
    other.shareUserId = 8;
    store->SetDataSharingOwnerList({own, other});
    EXPECT_TRUE(store->GetIsRecvDataSharing());
}

TEST_F(ListsTest, OwnShareInfoOnlyWhileSending) {
    store->SetCurrentShareCamera(2, 77, 5, "cam");
    int32_t type = -1;
    intptr_t id = -1;
    uint32_t number = 9;
    std::string name = "x";
    store->GetCurSharingSelfInfo(type, id, number, name);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(number, 0u);
    EXPECT_TRUE(name.empty());
    store->SetIsSendData(true);
    store->GetCurSharingSelfInfo(type, id, number, name);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(id, 77);
    EXPECT_EQ(name, "cam");
}

TEST_F(ListsTest, FirstComparisonAfterAResetCountsAsAChange) {
    EXPECT_TRUE(store->IsChangeOrFirstTime(1, 1));
    EXPECT_FALSE(store->IsChangeOrFirstTime(1, 1));
    EXPECT_TRUE(store->IsChangeOrFirstTime(1, 2));
    store->Clear();
    EXPECT_TRUE(store->IsChangeOrFirstTime(1, 1));
    EXPECT_EQ(store->IncShareRenderFailCount(), 1);
    EXPECT_EQ(store->IncShareRenderFailCount(), 2);
    store->Clear();
    EXPECT_EQ(store->IncShareRenderFailCount(), 1);
}

}  // namespace
}  // namespace confstate_test
