// Participants in the store: external invitees, the AI assistant, ordinary counts, finders, the
// private-chat target and the sharer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confstate_windows.h"
#include "infra/lang/lang_manager.h"

namespace confstate_test {
namespace {

using S = ConfState;

PARTICIPANT_INFO Person(uint32_t userId, const std::string& name, const std::string& number = std::string()) {
    PARTICIPANT_INFO p;
    p.userId = userId;
    p.name = name;
    p.number = number;
    return p;
}

class AttendeesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        m_savedLang = LangManager::s_langCode;
        WindowForAllIds();
    }
    void TearDown() override {
        LangManager::s_langCode = m_savedLang;
        StoreTest::TearDown();
    }
    std::string m_savedLang;
};

TEST_F(AttendeesTest, ExternalInviteesAreKeyedByNameAndDeviceType) {
    store->UpdateExternalAttendeeList({{"Kim", "", "", "+100", 1, 1}, {"Kim", "", "", "+100", 2, 2}});
    auto& map = store->GetExternalAttendeeList();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map["Kim_1"].state, 6);
    EXPECT_EQ(map["Kim_1"].secondState, 6);
    EXPECT_EQ(map["Kim_2"].state, 5);
    EXPECT_EQ(map["Kim_2"].secondState, 9);
    EXPECT_TRUE(map["Kim_1"].isExternal);
    // State 7 removes only its own key; an empty list still announces the list.
    store->UpdateExternalAttendeeList({{"Kim", "", "", "+100", 2, 7}});
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.count("Kim_1"), 1u);
    Got();
    store->UpdateExternalAttendeeList({});
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_ATTENDEELIST_UPDATE, 0}}));
}

TEST_F(AttendeesTest, ExternalInviteeStatesInBothNumberings) {
    const int32_t states[] = {1, 2, 3, 4, 5, 6, 8, 9};
    const int32_t first[] = {6, 5, 7, 2, 0, 8, 3, 1};
    const int32_t second[] = {6, 9, 10, 0, 0, 13, 2, 0};
    for (size_t i = 0; i < std::size(states); ++i) {
        EXPECT_EQ(S::ConvertExternalState(states[i]), first[i]) << states[i];
        EXPECT_EQ(S::ConvertExternalSecondState(states[i]), second[i]) << states[i];
    }
}

TEST_F(AttendeesTest, ExternalInviteeSearchTextSpellsTheName) {
    store->UpdateExternalAttendeeList({{"李 Ｎａ（１）", "", "", "", 0, 1}});
    EXPECT_EQ(store->GetExternalAttendeeList()["李 Ｎａ（１）_0"].nameFullPinyin, "lina(1)");
}

TEST_F(AttendeesTest, AiAssistantAndOrdinaryAttendees) {
    PARTICIPANT_INFO ai = Person(9, "Assistant");
    ai.aiAttendeeType = 1;
    PARTICIPANT_INFO special = Person(8, "Room");
    special.isSpecial = true;
    store->GetAttendeeList() = {Person(1, "A"), special, ai, Person(2, "B")};
    EXPECT_EQ(store->GetAIAssistantUserId(), 9u);
    EXPECT_EQ(store->GetAIAssistantAttendee().name, "Assistant");
    store->CountOrdinaryAttendees();
    EXPECT_EQ(store->GetParticipantCount(), 2);
    EXPECT_TRUE(store->GetHasOtherParticipant());
    EXPECT_TRUE(store->IsPlainAttendee(1));
    EXPECT_FALSE(store->IsPlainAttendee(8));
    EXPECT_FALSE(store->IsPlainAttendee(77));
    store->GetAttendeeList() = {Person(1, "A")};
    EXPECT_EQ(store->GetAIAssistantUserId(), 0u);
    EXPECT_TRUE(store->GetAIAssistantAttendee().name.empty());
    EXPECT_TRUE(store->GetAIAssistantAttendee().isVideo);  // the defaults of a fresh record
}

TEST_F(AttendeesTest, FindersSearchTheirListsInOrder) {
    store->GetAttendeeList() = {Person(1, "In meeting", "100")};
    store->GetWaitingAttendeeList() = {Person(2, "Waiting", "200"), Person(5, "Also waiting", "100")};
    store->GetAudienceList() = {Person(3, "Audience", "300")};
    store->GetWaitingRoomManagerList() = {Person(4, "Manager", "400")};
    const auto number = [](const std::string& n) {
        return [n](const PARTICIPANT_INFO& p) { return p.number == n; };
    };
    EXPECT_EQ(store->FindParticipant(number("100")).userId, 1u);
    EXPECT_EQ(store->FindParticipant(number("300")).userId, 3u);
    EXPECT_EQ(store->FindParticipant(number("400")).userId, 0u);
    EXPECT_EQ(store->FindWaitingAttendee(number("100")).userId, 5u);
    EXPECT_EQ(store->FindWaitingRoomManager(number("400")).userId, 4u);
    EXPECT_EQ(store->FindWaitingRoomChatTarget(number("400")).userId, 4u);
    EXPECT_EQ(store->FindWaitingRoomChatTarget(number("200")).userId, 2u);
}

TEST_F(AttendeesTest, NameByNumberUsesTheUiLanguageAndTheDefault) {
    PARTICIPANT_INFO p = Person(1, "Wei", "100");
    p.aliasCN = "伟";
    store->GetAttendeeList() = {p};
    std::string name;
    LangManager::s_langCode = "2052";
    store->GetParticipantNameByNumber(name, "100", "unknown");
    EXPECT_EQ(name, "伟");
    LangManager::s_langCode = "1033";
    store->GetParticipantNameByNumber(name, "100", "unknown");
    EXPECT_EQ(name, "Wei");
    store->GetParticipantNameByNumber(name, "999", "unknown");
    EXPECT_EQ(name, "unknown");
}

TEST_F(AttendeesTest, PrivateChatTargetKeepsItsIdWhenTheSdkDoesNotKnowIt) {
    EXPECT_EQ(store->GetPrivateChatTarget().userId, kNoPrivateChatTarget);
    store->SetChatTargetInWaitingRoom(1);
    store->SetPrivateChatTarget(4321);
    EXPECT_EQ(store->GetPrivateChatTarget().userId, 4321u);
    EXPECT_TRUE(store->GetPrivateChatTarget().name.empty());
    EXPECT_EQ(store->GetIsWaitingRoomChatTarget(), 0);
    store->SetPrivateChatTarget(4321);  // same target: announced once
    std::vector<int32_t> chat;
    for (const auto& [id, value] : Got()) {
        if (id == S::STATEID_PRIVATE_CHAT_TARGET_CHANGE) chat.push_back(id);
    }
    EXPECT_EQ(chat.size(), 1u);
}

TEST_F(AttendeesTest, WaitingRoomChatTargetIsTakenFromTheWaitingLists) {
    PARTICIPANT_INFO waiting = Person(2, "Waiting", "200");
    waiting.email = "kept@example.test";
    store->GetWaitingAttendeeList() = {waiting};
    store->SetWaitingRoomPrivateChatTarget(Person(2, "Waiting"));
    EXPECT_EQ(store->GetPrivateChatTarget().email, "kept@example.test");
    EXPECT_EQ(store->GetIsWaitingRoomChatTarget(), 1);
    Got();
    store->SetWaitingRoomPrivateChatTarget(Person(2, "Waiting"));
    EXPECT_TRUE(Got().empty());
    store->SetWaitingRoomPrivateChatTarget(Person(6, "Gone"));
    EXPECT_EQ(store->GetPrivateChatTarget().userId, 6u);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_PRIVATE_CHAT_TARGET_CHANGE, 0}}));
}

TEST_F(AttendeesTest, SharerIsAnnouncedOnEveryCall) {
    SharingOwnerInfo sharer;
    sharer.name = "Sharer";
    sharer.userId = 3;
    store->SetShareProjectionAttendee(sharer);
    store->SetShareProjectionAttendee(sharer);
    store->SetShareProjectionAttendee(store->GetShareProjectionAttendee());
    EXPECT_EQ(store->GetShareProjectionAttendee().name, "Sharer");
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{S::STATEID_DATA_SHARING_UPDATE, 0},
                                                                {S::STATEID_DATA_SHARING_UPDATE, 0},
                                                                {S::STATEID_DATA_SHARING_UPDATE, 0}}));
}

// The values derived from each attendee list publish only when they change.
class DerivedValueTest : public AttendeesTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(DerivedValueTest, PublishesOnlyOnChange) {
    GetParam().call(*store);
    GetParam().call(*store);
    EXPECT_EQ(Got(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, DerivedValueTest,
    ::testing::Values(
        CallCase{"BroadcastUser", [](S& s) { s.SetFirstMarkedUserId(5); }, {{S::STATEID_ATTENDEE_FLAG_206_CHANGE, 0}}},
        CallCase{"RollCallUser", [](S& s) { s.SetSecondMarkedUserId(6); }, {{S::STATEID_ATTENDEE_FLAG_207_CHANGE, 0}}},
        CallCase{"UnmutedCount", [](S& s) { s.SetPlainAttendeeCount(2); }, {{S::STATEID_ATTENDEE_FLAG_279_CHANGE, 0}}},
        CallCase{"UnchangedUnmutedCount", [](S& s) { s.SetPlainAttendeeCount(0); }, {}},
        CallCase{"ProjectionSenders", [](S& s) { s.SetMarkedAttendeeCount(3); }, {}},
        CallCase{"ListFlag", [](S& s) { s.SetAttendeeListFlag(0); }, {}}),
    CallCaseName);

TEST_F(AttendeesTest, EndOfMeetingEmptiesTheListsAndTheChatTarget) {
    store->GetAttendeeList() = {Person(1, "A")};
    store->GetWaitingRoomManagerList() = {Person(4, "M")};
    store->GetDataViewAttendeeList() = {Person(7, "D")};
    store->SetSelectedAttendee(Person(1, "A"));
    store->SetIsInWaitingRoom(true);
    store->SetIsInWaitingRoom(false);
    EXPECT_TRUE(store->GetWaitingRoomManagerList().empty());
    store->ClearForBreakoutConf();
    EXPECT_TRUE(store->GetDataViewAttendeeList().empty());
    int featureResets = 0;
    ConfStateServices services;
    services.resetMeetingFeatureItems = [&featureResets] { ++featureResets; };
    store->SetServices(services);
    store->Clear();
    EXPECT_EQ(featureResets, 1);
    EXPECT_TRUE(store->GetAttendeeList().empty());
    EXPECT_EQ(store->GetSelectedAttendee().userId, 0u);
    EXPECT_EQ(store->GetPrivateChatTarget().userId, kNoPrivateChatTarget);
}

TEST_F(AttendeesTest, AssistanceWatchesTheAssistedUserAndItsEndStopsWatchingThem) {
    ConfStateServices services;
    services.getVideoMemCount = [] { return 3; };
    store->SetServices(services);
    store->SetArAssistAttendee(Person(7, "Assisted"));
    EXPECT_EQ(store->GetWatchingUserId(), 7);
    store->SetArAssistAttendee(PARTICIPANT_INFO());
    EXPECT_EQ(store->GetWatchingUserId(), 0);
    // The user switched to someone else meanwhile: the end only forgets the session.
    store->SetArAssistAttendee(Person(7, "Assisted"));
    store->SetWatchingUserId(8, false);
    store->SetArAssistAttendee(PARTICIPANT_INFO());
    EXPECT_EQ(store->GetWatchingUserId(), 8);
    EXPECT_EQ(store->GetArAssistAttendee().userId, 0u);
}

}  // namespace
}  // namespace confstate_test
