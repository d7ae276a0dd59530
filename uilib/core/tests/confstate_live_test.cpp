// Live answers of the store, asked of the simulated core SDK: the codes mapped for the windows,
// fields of the meeting information, and attendee records carrying the scenario's fields.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/lang/lang_manager.h"
#include "state/conf_state.h"
#include "win32_time.h"

namespace {

// The default scenario's meeting with extra fields of its information and attendee records.
const char* const kScenario = R"({
  "self": {"userId": 1001, "name": "Demo User", "number": "+10001001"},
  "configCache": {"IsShowHangupAttendee": "0"},
  "meetings": [
    {"confId": "987654321", "subject": "Weekly project sync",
     "info": {"startTime": 1766000000, "endTime": 1766003600, "createMode": 4, "multiShareMode": 2,
              "maxSubBreakoutConfNum": 0, "cloudLiveUrl": "https://live.example.test/1"},
     "attendees": [
       {"userId": 2001, "name": "Ada Host", "number": "+10002001", "role": 1},
       {"userId": 2002, "name": "Assistant", "number": "", "record": {"aiAttendeeType": 1}},
       {"userId": 2003, "name": "Gone", "number": "+10002003", "record": {"callStatus": 4}},
       {"userId": 2004, "name": "Li Wei", "number": "+10002004",
        "record": {"aliasCN": "李伟", "aliasEN": "Wei Li", "isSharing": 1}}
     ]}
  ]
})";

class LiveTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        m_savedLang = LangManager::s_langCode;
        Load(kScenario);
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
    }
    void TearDown() override {
        LangManager::s_langCode = m_savedLang;
        ConfState::GetInstance()->GetAttendeeList().clear();
        ControllerSimTest::TearDown();
    }
    static void Join() {
        KIVSDK::tagJoinConfByIdParam join{};
        std::snprintf(join.confId, sizeof(join.confId), "987654321");
        ASSERT_EQ(KIVSDK::KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
        kivsim::Advance(1000);
    }
    // Scripts what one operation of the meeting state answers.
    static void Script(const std::string& op, long long result) {
        std::string scenario(kScenario);
        scenario.insert(scenario.rfind('}'), ", \"operations\": {\"IKivConfState." + op + "\": {\"result\": " +
                                                 std::to_string(result) + "}}");
        Load(scenario);
    }
    ConfState store;
    std::string m_savedLang;
};

struct CodeCase {
    const char* op;
    long long answer;
    std::function<int(ConfState&)> query;
    int expected;
};

class CodeMappingTest : public LiveTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeMappingTest, CoreSdkCodeBecomesTheWindowsCode) {
    Script(GetParam().op, GetParam().answer);
    EXPECT_EQ(GetParam().query(store), GetParam().expected);
    EXPECT_EQ(CountOf(std::string("IKivConfState.") + GetParam().op), 1u);
}

int Authority(ConfState& store) {
    store.SetServices(ConfState::CoreSdkServices());
    return store.GetAuthority();
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeMappingTest,
    ::testing::Values(
        CodeCase{"GetOnlyOpenCameraShowState", 1, [](ConfState& s) { return s.GetCameraPermission(); }, 0},
        CodeCase{"GetOnlyOpenCameraShowState", 2, [](ConfState& s) { return s.GetCameraPermission(); }, 1},
        CodeCase{"GetOnlyOpenCameraShowState", 3, [](ConfState& s) { return s.GetCameraPermission(); }, 2},
        CodeCase{"GetSelfRole", 1, Authority, 3}, CodeCase{"GetSelfRole", 3, Authority, 2},
        CodeCase{"GetSelfRole", 2, Authority, 0}, CodeCase{"GetSelfRole", 4, Authority, 1},
        CodeCase{"GetConfIsAllowRename", 5, [](ConfState& s) { return int(s.GetConfIsAllowRename()); }, 1},
        CodeCase{"GetConfAllowJoinUserType", 3, [](ConfState& s) { return s.GetRangeJoinConf(); }, 3},
        CodeCase{"GetConfAudienceSize", 42, [](ConfState& s) { return s.GetAudienceCount(); }, 42},
        CodeCase{"GetSelfCanSwitchToAudience", 1, [](ConfState& s) { return int(s.GetSelfHasRoleSwitch()); },
                 1}));

TEST_F(LiveTest, AudienceCountUsesTheHeldListUpToTheLimit) {
    Script("GetAudienceListLimit", 5);
    store.GetAudienceList().resize(3);
    EXPECT_EQ(store.GetAudienceCount(), 3);
    EXPECT_EQ(CountOf("IKivConfState.GetAudienceSizeInfo"), 0u);
    EXPECT_EQ(CountOf("IKivConfState.GetConfAudienceSize"), 0u);
    store.GetAudienceList().resize(7);
    store.GetAudienceCount();
    EXPECT_EQ(CountOf("IKivConfState.GetAudienceSizeInfo"), 1u);
}

TEST_F(LiveTest, MeetingInformationFields) {
    Join();
    EXPECT_EQ(store.GetStartTime(), 1766000000);
    EXPECT_EQ(store.GetEndTime(), 1766003600);
    EXPECT_TRUE(store.IsProjectionConf());
    EXPECT_TRUE(store.GetIsAllowMultiShare());
    EXPECT_FALSE(store.IsForbidOpenCamera());
    EXPECT_EQ(store.GetMaxSubBreakoutConfNum(), 50);  // 0 means the service's own limit
    EXPECT_EQ(store.GetCloudLiveUrl(), "https://live.example.test/1");
}

TEST_F(LiveTest, BreakoutRoomTimesComeFromTheRoom) {
    Join();
    ConfStateServices services;
    services.getBreakoutConfInfo = [] {
        ConfState::BreakoutConfInfo room;
        room.startTime = 1766001000;
        room.duration = 30;
        return room;
    };
    store.SetServices(services);
    store.SetIsBreakoutSubConf(true);
    EXPECT_EQ(store.GetStartTime(), 1766001000);
    EXPECT_EQ(store.GetEndTime(), 1766001000 + 1800);
}

TEST_F(LiveTest, BreakoutRoomIsAskedOfTheSdkWithoutAService) {
    store.SetIsBreakoutSubConf(true);
    EXPECT_EQ(store.GetCurConfId(), "");
    EXPECT_EQ(CountOf("IKivConfState.GetBreakoutConfInfo"), 1u);
    store.SetServices(ConfState::CoreSdkServices());
    store.GetBreakoutConfRemainTime();
    EXPECT_EQ(CountOf("IKivConfState.GetBreakoutConfSetting"), 1u);
}

TEST_F(LiveTest, BreakoutRemainingTimeOnTheServersClock) {
    win32::VirtualClock clock(1000000, 1767225600000ull);
    win32::SetClock(&clock);
    ConfStateServices services;
    services.getBreakoutConfInfo = [] {
        ConfState::BreakoutConfInfo room;
        room.remainStartTime = 1767225600;  // now, in seconds
        return room;
    };
    services.getBreakoutConfDuration = [] { return int64_t{30}; };
    store.SetServices(services);
    store.SetServerTimeDifference(5000);
    EXPECT_EQ(store.GetBreakoutConfRemainTime(), 1800000 - 5000);
    clock.AdvanceMs(60000);
    EXPECT_EQ(store.GetBreakoutConfRemainTime(), 1800000 - 5000 - 60000);
    win32::SetClock(nullptr);
}

TEST_F(LiveTest, OwnBreakoutRecordNamesTheAssignedRoom) {
    const PARTICIPANT_INFO self = store.GetSelfBreakoutConfInfo();
    EXPECT_TRUE(self.subConfId.empty());
    EXPECT_EQ(self.isJoinedSubConf, 0);  // the core SDK's record, not the default 1
    EXPECT_EQ(CountOf("IKivConfState.GetSelfBreakoutConfInfo"), 1u);
    // Without a room the invitation rule asks again and answers no.
    store.SetServices(ConfState::CoreSdkServices());
    EXPECT_FALSE(store.IsInvitedToBreakoutConf());
    EXPECT_EQ(CountOf("IKivConfState.GetSelfBreakoutConfInfo"), 2u);
}

TEST_F(LiveTest, SelfNameFollowsTheUiLanguage) {
    LangManager::s_langCode = "2052";
    EXPECT_EQ(store.GetSelfName(), "Demo User");  // no Chinese name: the name
}

TEST_F(LiveTest, RefreshedListCarriesTheScenariosRecordsAndHidesHungUpOnes) {
    Join();
    LangManager::s_langCode = "2052";
    ConfState* process = ConfState::GetInstance();
    process->RefreshAttendeeList();
    std::vector<uint32_t> ids;
    for (const auto& p : process->GetAttendeeList()) ids.push_back(p.userId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 2001, 2002, 2004}));
    EXPECT_EQ(process->GetAIAssistantUserId(), 2002u);
    EXPECT_EQ(process->GetParticipantCount(), 3);
    EXPECT_EQ(process->GetShareProjectionAttendee().aliasCN, "李伟");
    EXPECT_EQ(process->GetAttendeeList()[3].nameFullPinyin, "liwei");
    EXPECT_EQ(process->GetAttendeeList()[3].nameHeadPinyin, "lw");
    // Everyone, for the host's query, still without the hung-up attendee.
    std::vector<PARTICIPANT_INFO> all;
    ASSERT_EQ(NativeController::GetAllAttendeeList(all), 0);
    EXPECT_EQ(all.size(), 4u);
}

}  // namespace
