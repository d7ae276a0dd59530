// Attendee lists of the simulated core SDK converted into participant records, the hung-up
// filter of the configuration cache, and the lookups over the store's lists.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/log/ui_invoke.h"
#include "state/conf_state.h"

namespace {

constexpr int kListEmpty = 411000001;

KIVSDK::tagAttendeeInfo Record(uint32_t userId, const char* name, uint32_t callStatus = 0) {
    KIVSDK::tagAttendeeInfo r{};
    r.userId = userId;
    std::snprintf(r.name, sizeof r.name, "%s", name);
    std::snprintf(r.number, sizeof r.number, "+1%u", userId);
    r.callStatus = callStatus;
    r.role = 2;
    return r;
}

class ControllerAttendeesTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        m_savedLang = LangManager::s_langCode;
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        ClearStoreLists();
    }
    void TearDown() override {
        ClearStoreLists();
        LangManager::s_langCode = m_savedLang;
        ControllerSimTest::TearDown();
    }
    static void ClearStoreLists() {
        ConfState* store = ConfState::GetInstance();
        store->GetAttendeeList().clear();
        store->GetAudienceList().clear();
        store->GetWaitingAttendeeList().clear();
    }
    static void Join() {
        KIVSDK::tagJoinConfByIdParam join{};
        std::snprintf(join.confId, sizeof(join.confId), "987654321");
        ASSERT_EQ(KIVSDK::KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
        kivsim::Advance(1000);
    }
    static std::vector<uint32_t> Ids(const std::vector<PARTICIPANT_INFO>& list) {
        std::vector<uint32_t> ids;
        for (const auto& p : list) ids.push_back(p.userId);
        return ids;
    }
    std::string m_savedLang;
};

TEST_F(ControllerAttendeesTest, ListOfTheJoinedMeetingIsConvertedInTheSdksOrder) {
    Join();
    std::vector<PARTICIPANT_INFO> list(3);  // stale entries must not survive
    ASSERT_EQ(NativeController::GetAttendeeList(list), 0);
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{1001, 2001, 2002, 2003}));
    EXPECT_TRUE(list[0].isSelf);
    EXPECT_EQ(list[0].name, "Demo User");
    EXPECT_EQ(list[1].number, "+10002001");
    EXPECT_TRUE(list[1].isChairman);
    EXPECT_TRUE(list[1].canSpeak);
    EXPECT_TRUE(list[2].isVideo);
    EXPECT_EQ(list[2].cameraState, 1);
    EXPECT_TRUE(list[3].isMute);
    EXPECT_FALSE(list[3].isVideo);  // a record's video state 0 clears the default
    EXPECT_EQ(LogLines("outVector's size before = 3,outVector's size after: 4").size(), 1u);
}

TEST_F(ControllerAttendeesTest, SlowListQueryNamesTheOperationThatAsked) {
    Join();
    int64_t ticks = 0;
    ui_invoke::SetTickSource([&ticks] { return ticks += 110000; });  // 11 ms between reads
    std::vector<PARTICIPANT_INFO> list;
    NativeController::GetAttendeeList(list);
    ui_invoke::SetTickSource(nullptr);
    auto lines = LogLines("KIV_SDK_NAMESPACE::KivNativeSDK::GetConfStateApi()->GetAttendeeList spends ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("{NativeController::GetAttendeeListMemInfo["), std::string::npos) << lines[0];
}

TEST_F(ControllerAttendeesTest, EmptyListOutsideAMeetingLeavesTheStoreAlone) {
    ConfState* store = ConfState::GetInstance();
    SharingOwnerInfo sharer;
    sharer.name = "Earlier sharer";
    sharer.userId = 77;
    store->SetShareProjectionAttendee(sharer);
    std::vector<PARTICIPANT_INFO> list(2);
    EXPECT_EQ(NativeController::GetAttendeeList(list), kListEmpty);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(store->GetShareProjectionAttendee().userId, 77u);
    EXPECT_EQ(LogLines("member list count is zero ").size(), 1u);
    EXPECT_EQ(LogLines("GetAttendeeListMemInfo return error, ret = 411000001").size(), 1u);
    std::vector<PARTICIPANT_INFO> all;
    EXPECT_EQ(NativeController::GetAllAttendeeList(all), kListEmpty);
}

TEST_F(ControllerAttendeesTest, LookupByUserIdAsksTheSdkAndGivesAnEmptyRecordForAStranger) {
    Join();
    PARTICIPANT_INFO ben;
    NativeController::GetAttendeeInfoByUserId(2002, ben);
    EXPECT_EQ(ben.name, "Ben Guest");
    EXPECT_EQ(ben.userId, 2002u);
    auto args = ArgsOf("IKivConfState.GetAttendeeByUserId");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["userId"].asUInt(), 2002u);

    PARTICIPANT_INFO stranger;
    NativeController::GetAttendeeInfoByUserId(4242, stranger);
    EXPECT_TRUE(stranger.name.empty());
    EXPECT_TRUE(stranger.number.empty());
    EXPECT_EQ(stranger.userId, 0u);
    EXPECT_TRUE(stranger.canSpeak);  // role 0 is not the audience
    EXPECT_FALSE(stranger.isVideo);
}

// The hung-up filter follows the configuration cache: "1" shows, any other text hides, and a
// cache that cannot be read shows.
struct HangupCase {
    const char* name;
    const char* scenarioCache;  // JSON members of "configCache"
    bool failRead;
    std::vector<uint32_t> expected;
};

class HangupFilterTest : public ControllerAttendeesTest, public ::testing::WithParamInterface<HangupCase> {};

TEST_P(HangupFilterTest, HungUpAttendeesFollowTheKey) {
    const HangupCase& c = GetParam();
    std::string scenario = std::string(R"({"configCache": {)") + c.scenarioCache + "}";
    if (c.failRead) {
        scenario += R"(, "operations": {"IKivPrivateUtils.QueryConfigCacheByKey": {"result": 414100001}})";
    }
    Load(scenario + "}");
    const std::vector<KIVSDK::tagAttendeeInfo> records = {Record(1, "Connected", 0), Record(2, "Ringing", 2),
                                                          Record(3, "Hung up", 3)};
    std::vector<PARTICIPANT_INFO> list;
    NativeController::DealAttendeeList(records, list);
    EXPECT_EQ(Ids(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HangupFilterTest,
    ::testing::Values(HangupCase{"Shown", R"("IsShowHangupAttendee": "1")", false, {1, 2, 3}},
                      HangupCase{"Hidden", R"("IsShowHangupAttendee": "0")", false, {1, 2}},
                      HangupCase{"OtherTextHides", R"("IsShowHangupAttendee": "true")", false, {1, 2}},
                      HangupCase{"UnreadableCacheShows", R"("IsShowHangupAttendee": "0")", true, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<HangupCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerAttendeesTest, HiddenHungUpAttendeeNeitherSharesNorBroadcasts) {
    Load(R"({"configCache": {"IsShowHangupAttendee": "0"}})");
    std::vector<KIVSDK::tagAttendeeInfo> records = {Record(1, "Early sharer"), Record(2, "Muted"),
                                                    Record(3, "Chair"), Record(4, "Ringing", 1),
                                                    Record(5, "Gone", 9)};
    records[0].isSharing = 1;
    records[0].projectionType = 1;
    records[1].isMute = 1;
    records[1].isSharing = 1;  // the later sharer wins
    records[1].isRollCalled = 1;
    records[2].role = 1;
    records[4].isSharing = 1;  // hung up and hidden: no part in any value
    records[4].isBroadcast = 1;
    records[4].projectionType = 1;
    std::vector<PARTICIPANT_INFO> list;
    NativeController::DealAttendeeList(records, list);
    ConfState* store = ConfState::GetInstance();
    store->GetAttendeeList() = list;
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(store->GetShareProjectionAttendee().userId, 2u);
    EXPECT_EQ(store->GetShareProjectionAttendee().name, "Muted");
    EXPECT_EQ(NativeController::GetSharingAttendee().userId, 1u);  // first in the cached list
    EXPECT_EQ(store->GetMarkedAttendeeCount(), 1);                   // one projection sender
    EXPECT_EQ(store->GetFirstMarkedUserId(), 0);                     // the broadcaster is hidden
    EXPECT_EQ(store->GetSecondMarkedUserId(), 2);                    // roll-called
    // Unmuted: connected, not the chair, not muted; ringing and hung-up ones are not counted.
    EXPECT_EQ(store->GetPlainAttendeeCount(), 1);
    records[4].callStatus = 0;
    std::vector<PARTICIPANT_INFO> again;
    NativeController::DealAttendeeList(records, again);
    EXPECT_EQ(again.size(), 5u);
    EXPECT_EQ(store->GetPlainAttendeeCount(), 2);
    EXPECT_EQ(store->GetFirstMarkedUserId(), 5);
    EXPECT_EQ(store->GetShareProjectionAttendee().userId, 5u);
}

TEST_F(ControllerAttendeesTest, EmptyNameIsLoggedAndStillListed) {
    std::vector<PARTICIPANT_INFO> list;
    NativeController::DealAttendeeList({Record(9, "")}, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(LogLines("name is null").size(), 1u);
}

TEST_F(ControllerAttendeesTest, AudienceFlagsAndRolesConvert) {
    KIVSDK::tagAttendeeInfo r = Record(5, "Listener");
    r.role = 2;
    r.isAllowSpeak = 0;
    r.interpreterState = 2;
    r.aiAttendeeType = 1;
    r.isCollaborator = 7;
    r.extraValue6 = 66;
    r.extraFlag5 = 3;
    PARTICIPANT_INFO info;
    NativeController::TransformAttendeeInfo(info, r);
    EXPECT_FALSE(info.canSpeak);
    EXPECT_TRUE(info.isInterpreter);
    EXPECT_EQ(info.aiAttendeeType, 1);
    EXPECT_EQ(info.isCollaborator, 7);  // carried as a value, not a flag
    EXPECT_EQ(info.extraValue6, 66);
    EXPECT_TRUE(info.extraFlag5);
    r.isAllowSpeak = 1;
    NativeController::TransformAttendeeInfo(info, r);
    EXPECT_TRUE(info.canSpeak);
}

// The sort keys are made from the name of the UI language.
struct SortKeyCase {
    const char* lang;
    const char* full;
    const char* initials;
};

class SortKeyTest : public ControllerAttendeesTest, public ::testing::WithParamInterface<SortKeyCase> {};

TEST_P(SortKeyTest, PinyinOfTheDisplayName) {
    LangManager::s_langCode = GetParam().lang;
    KIVSDK::tagAttendeeInfo r = Record(8, "Zed Default");
    std::snprintf(r.aliasCN, sizeof r.aliasCN, "%s", "张伟");
    std::snprintf(r.aliasEN, sizeof r.aliasEN, "%s", "Wei Zhang");
    PARTICIPANT_INFO info;
    NativeController::TransformAttendeeInfo(info, r);
    EXPECT_EQ(info.nameFullPinyin, GetParam().full);
    EXPECT_EQ(info.nameHeadPinyin, GetParam().initials);
}

INSTANTIATE_TEST_SUITE_P(Languages, SortKeyTest,
                         ::testing::Values(SortKeyCase{"2052", "zhangwei", "zw"},
                                           SortKeyCase{"1033", "wei zhang", "wei zhang"},
                                           SortKeyCase{"1036", "zed default", "zed default"}));

TEST_F(ControllerAttendeesTest, LookupsInTheStoresListsReturnCopiesOrTheEmptyRecord) {
    ConfState* store = ConfState::GetInstance();
    PARTICIPANT_INFO a;
    a.userId = 10;
    a.number = "+8613800000000";
    a.name = "Attendee";
    PARTICIPANT_INFO b = a;
    b.userId = 20;
    b.number = "8613800000001";
    b.name = "Audience";
    PARTICIPANT_INFO w = a;
    w.userId = 30;
    w.name = "Waiting";
    store->GetAttendeeList() = {a};
    store->GetAudienceList() = {b};
    store->GetWaitingAttendeeList() = {w};
    EXPECT_EQ(NativeController::GetAttendeeByUserId(10).name, "Attendee");
    EXPECT_EQ(NativeController::GetAttendeeByUserId(20).name, "");
    EXPECT_EQ(NativeController::GetAudienceByUserId(20).name, "Audience");
    EXPECT_EQ(NativeController::GetWaitingAttendeeByUserId(30).name, "Waiting");
    EXPECT_EQ(NativeController::GetWaitingAttendeeByUserId(10).userId, 0u);
    EXPECT_EQ(NativeController::GetParticipantInfoByNumber("8613800000001").userId, 20u);  // audience only
    EXPECT_EQ(NativeController::GetParticipantInfoByNumber("8613800000000").userId, 0u);   // no "+"
    EXPECT_EQ(NativeController::GetParticipantInfoByNumber("+86 13800000000").userId, 0u);
    EXPECT_TRUE(LogLines("Attendee list is empty.").empty());
}

TEST_F(ControllerAttendeesTest, NumberLookupRefreshesAnEmptyAttendeeList) {
    Join();
    EXPECT_EQ(NativeController::GetParticipantInfoByNumber("+10002003").userId, 2003u);
    EXPECT_EQ(LogLines("Attendee list is empty.").size(), 1u);
    EXPECT_EQ(ConfState::GetInstance()->GetAttendeeList().size(), 4u);
}

TEST_F(ControllerAttendeesTest, DataMemberFieldsComplete) {
    KIVSDK::tagDataMemberInfo member{};
    member.dataUserId = 555;
    member.memberType = 1;
    member.isUnderRemoteControl = 1;
    PARTICIPANT_INFO info;
    NativeController::GetAttendeeInfoFromDataMember(info, member);
    EXPECT_TRUE(info.isDataMember);
    EXPECT_TRUE(info.isControlling);
    EXPECT_EQ(info.dataUserId, 555);
}

}  // namespace
