// The simulated service seen through the SDK's interfaces: main road, scripting, journal,
// callback threads and the configuration cache.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "test_support.h"

namespace coresdk_test {
namespace {

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

const std::vector<std::string> kJoinedSequence = {
    "IKivConfMgrResultCallback.OnJoinConfSuccess",       "IKivConfMgrNotifyCallback.OnConfConnectedNotify",
    "IKivConfStateNotifyCallback.OnSelfRoleChanged",     "IKivConfStateNotifyCallback.OnMeetingInfoChanged",
    "IKivConfStateNotifyCallback.OnAttendeeListChanged", "IKivConfStateNotifyCallback.OnConfAttendeeSizeChanged",
};

std::vector<KIVSDK::tagAttendeeInfo> AttendeesFromSdk() {
    std::unique_ptr<KIVSDK::KivList<KIVSDK::tagAttendeeInfo>> list(
        KIVSDK::KivList<KIVSDK::tagAttendeeInfo>::CreateList());
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetAttendeeList(list.get()), 0);
    std::vector<KIVSDK::tagAttendeeInfo> out;
    for (unsigned i = 0; i < list->GetSize(); ++i) {
        KIVSDK::tagAttendeeInfo a{};
        EXPECT_TRUE(list->GetItem(i, &a));
        out.push_back(a);
    }
    return out;
}

TEST_F(SimTest, JoinKnownMeetingRaisesTheJoinSequenceOnTheSimulatorThread) {
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(log_.WaitFor(kJoinedSequence.size()));
    ASSERT_TRUE(kivsim::WaitIdle(5000));

    EXPECT_EQ(log_.Names(), kJoinedSequence);
    std::set<std::thread::id> threads;
    for (const Event& e : log_.Events()) {
        EXPECT_NE(e.thread, std::this_thread::get_id()) << e.name;
        EXPECT_TRUE(kivsim::IsSimulatorThread(e.thread)) << e.name;
        threads.insert(e.thread);
    }
    EXPECT_EQ(threads.size(), 1u) << "serial mode uses one thread";

    auto events = log_.Events();
    EXPECT_EQ(events[0].args["joinConfResult"]["confId"].asString(), "987654321");
    EXPECT_EQ(events[0].args["joinConfResult"]["subject"].asString(), "Weekly project sync");
    EXPECT_EQ(events[1].args["connectedInfo"]["mediaType"].asUInt(), 1u);
    const Json::Value& list = events[4].args["attendeeList"];
    ASSERT_EQ(list["count"].asUInt(), 4u);
    EXPECT_EQ(list["items"][0]["name"].asString(), "Tester");
    EXPECT_EQ(list["items"][0]["isSelf"].asUInt(), 1u);
    EXPECT_EQ(list["items"][1]["name"].asString(), "Ada Host");
    EXPECT_EQ(list["items"][3]["isMute"].asUInt(), 1u);
    EXPECT_EQ(events[5].args["sizeInfo"]["attendeeSize"].asUInt(), 4u);

    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 1u);
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetConfHasHost(), 1u);
    auto attendees = AttendeesFromSdk();
    ASSERT_EQ(attendees.size(), 4u);
    EXPECT_EQ(attendees[1].userId, 2001u);
    EXPECT_STREQ(attendees[1].name, "Ada Host");
    KIVSDK::tagAttendeeInfo one{};
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetAttendeeByUserId(2002, &one), 0);
    EXPECT_STREQ(one.name, "Ben Guest");
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetAttendeeByUserId(9999, &one), KIVSDK::KIVSDK_ERR_NOT_FOUND);

    // A second join while in the meeting is refused at once.
    EXPECT_NE(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
}

TEST_F(SimTest, JoinUnknownMeetingRaisesJoinFailureOnly) {
    auto param = JoinParam("111222333");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    auto events = log_.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "IKivConfMgrResultCallback.OnJoinConfFailed");
    EXPECT_EQ(events[0].args["result"].asInt(), KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST);
    EXPECT_FALSE(events[0].args["reasonDesc"].asString().empty());
    EXPECT_EQ(events[0].args["failedInfo"]["confId"].asString(), "111222333");
    EXPECT_TRUE(kivsim::IsSimulatorThread(events[0].thread));
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 0u);
}

struct BadCall {
    const char* what;
    std::function<int()> call;
    int expected;
};

TEST_F(SimTest, CallsOutsideTheirStateFailAtOnceWithoutCallbacks) {
    KIVSDK::tagJoinConfByIdParam empty{};
    const BadCall cases[] = {
        {"join with null record", [] { return KivNativeSDK::GetConfMgrApi()->JoinConfById(nullptr); },
         KIVSDK::KIVSDK_ERR_PARAM},
        {"join with empty id", [&] { return KivNativeSDK::GetConfMgrApi()->JoinConfById(&empty); },
         KIVSDK::KIVSDK_ERR_PARAM},
        {"create with null record", [] { return KivNativeSDK::GetConfMgrApi()->CreateConf(nullptr); },
         KIVSDK::KIVSDK_ERR_PARAM},
        {"leave outside a meeting", [] { return KivNativeSDK::GetConfCtrlApi()->LeaveConf(); },
         KIVSDK::KIVSDK_ERR_NOT_IN_CONF},
        {"end outside a meeting", [] { return KivNativeSDK::GetConfCtrlApi()->EndConf(); },
         KIVSDK::KIVSDK_ERR_NOT_IN_CONF},
        {"attendee list outside a meeting",
         [] {
             KIVSDK::KivListImpl<KIVSDK::tagAttendeeInfo> list;
             return KivNativeSDK::GetConfStateApi()->GetAttendeeList(&list);
         },
         KIVSDK::KIVSDK_ERR_NOT_IN_CONF},
        {"logout before sign-in", [] { return KivNativeSDK::GetLoginApi()->Logout(); }, KIVSDK::KIVSDK_ERR_NOT_LOGIN},
        {"microphone index out of range", [] { return KivNativeSDK::GetDeviceMgrApi()->ModifyMicrophoneIndex(2); },
         KIVSDK::KIVSDK_ERR_PARAM},
    };
    for (const BadCall& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_TRUE(log_.Events().empty());
}

TEST_F(SimTest, CreateThenEndAsHostAndLeaveAsAttendee) {
    KIVSDK::tagCreateConfInfo info{};
    std::snprintf(info.subject, sizeof(info.subject), "%s", "Design review");
    info.mediaType = 1;
    info.isMicOpen = 1;
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->CreateConf(&info), 0);
    ASSERT_TRUE(log_.WaitFor(1 + kJoinedSequence.size()));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    auto events = log_.Events();
    ASSERT_EQ(events[0].name, "IKivConfMgrResultCallback.OnCreateConfResult");
    EXPECT_EQ(events[0].args["result"].asInt(), 0);
    std::string confId = events[0].args["info"]["confId"].asString();
    EXPECT_EQ(confId.size(), 9u);
    EXPECT_EQ(events[0].args["info"]["subject"].asString(), "Design review");
    EXPECT_EQ(events[3].args["value"].asInt(), KIVSDK::CONF_ROLE_HOST);
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetSelfRole(), KIVSDK::CONF_ROLE_HOST);
    KIVSDK::tagMeetingInfo meeting{};
    ASSERT_EQ(KivNativeSDK::GetConfStateApi()->GetMeetingInfo(&meeting), 0);
    EXPECT_EQ(confId, meeting.confId);

    log_.Clear();
    ASSERT_EQ(KivNativeSDK::GetConfCtrlApi()->EndConf(), 0);
    ASSERT_TRUE(log_.WaitFor(2));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_EQ(log_.Names(), (std::vector<std::string>{"IKivConfCtrlResultCallback.OnEndConfResult",
                                                      "IKivConfMgrNotifyCallback.OnConfEndedNotify"}));
    EXPECT_EQ(log_.Events()[1].args["confEndInfo"]["confId"].asString(), confId);
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 0u);

    // An attendee may leave but not end the meeting.
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_NE(KivNativeSDK::GetConfCtrlApi()->EndConf(), 0);
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 1u);
    log_.Clear();
    ASSERT_EQ(KivNativeSDK::GetConfCtrlApi()->LeaveConf(), 0);
    ASSERT_TRUE(log_.WaitFor(2));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_EQ(log_.Names(), (std::vector<std::string>{"IKivConfCtrlResultCallback.OnLeaveConfResult",
                                                      "IKivConfMgrNotifyCallback.OnConfEndedNotify"}));
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 0u);
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->LeaveConf(), KIVSDK::KIVSDK_ERR_NOT_IN_CONF);
}

TEST_F(SimTest, MuteAndCameraChangeOwnStateAndTheAttendeeList) {
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    log_.Clear();

    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->MuteMicrophone(1), 0);
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->OpenCamera(1), 0);
    ASSERT_TRUE(log_.WaitFor(4));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    unsigned int muted = 0;
    EXPECT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetMicrophoneMute(&muted), 0);
    EXPECT_EQ(muted, 1u);
    EXPECT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetMicrophoneMute(nullptr), KIVSDK::KIVSDK_ERR_PARAM);
    auto events = log_.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "IKivConfDeviceNotifyCallback.OnMicStateChanged");
    EXPECT_EQ(events[2].name, "IKivConfDeviceNotifyCallback.OnCameraStateChanged");
    EXPECT_EQ(events[3].args["attendeeList"]["items"][0]["isMute"].asUInt(), 1u);
    EXPECT_EQ(events[3].args["attendeeList"]["items"][0]["cameraState"].asUInt(), 1u);

    // Muting another participant is the host's right.
    EXPECT_NE(KivNativeSDK::GetConfCtrlApi()->MuteAttendee(2002, 1), 0);
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->MuteAttendee(424242, 1), KIVSDK::KIVSDK_ERR_NOT_FOUND);
}

TEST_F(SimTest, DevicesComeInTheCallersList) {
    KIVSDK::KivListImpl<KIVSDK::tagMicDetailInfo> mics;
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetMicDevices(&mics), 0);
    ASSERT_EQ(mics.GetSize(), 2u);
    KIVSDK::tagMicDetailInfo mic{};
    ASSERT_TRUE(mics.GetItem(1, &mic));
    EXPECT_EQ(mic.index, 1u);
    EXPECT_STREQ(mic.deviceName, "Simulated Headset Microphone");
    EXPECT_EQ(mic.isUsing, 0u);
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->ModifyMicrophoneIndex(1), 0);
    mics.Clear();
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetMicDevices(&mics), 0);
    ASSERT_TRUE(mics.GetItem(1, &mic));
    EXPECT_EQ(mic.isUsing, 1u);
    EXPECT_FALSE(mics.GetItem(2, &mic));
}

TEST_F(SimTest, SignInByAccountAndSignOut) {
    KIVSDK::tagLoginByAccountParam login{};
    std::snprintf(login.account, sizeof(login.account), "%s", "alice");
    std::snprintf(login.password, sizeof(login.password), "%s", "not-in-journal-1");
    ASSERT_EQ(KivPrivateNativeSDK::GetPrivateLoginApi()->LoginByAccount(&login), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    auto events = log_.Events();
    ASSERT_EQ(events[0].name, "IKivPrivateLoginResultCallback.OnLoginPrivateResult");
    EXPECT_EQ(events[0].args["result"].asInt(), 0);
    EXPECT_EQ(events[0].args["resultInfo"]["account"].asString(), "alice");
    KIVSDK::tagLoginStateInfo state{};
    ASSERT_EQ(KivNativeSDK::GetLoginApi()->GetLoginStateInfo(&state), 0);
    EXPECT_EQ(state.loginState, 1);

    ASSERT_EQ(KivNativeSDK::GetLoginApi()->Logout(), 0);
    ASSERT_TRUE(log_.WaitFor(2));
    EXPECT_EQ(log_.Events()[1].name, "IKivLoginResultCallback.OnLogoutResult");

    // The journal keeps the account but never the password.
    for (const kivsim::JournalEntry& e : kivsim::Journal()) {
        EXPECT_EQ(e.args.find("not-in-journal-1"), std::string::npos) << e.op;
    }
}

TEST_F(SimTest, SignInWithAnAccountTheScenarioDoesNotKnowFails) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({"accounts": ["bob"]})", nullptr));
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    KIVSDK::tagLoginByAccountParam login{};
    std::snprintf(login.account, sizeof(login.account), "%s", "mallory");
    ASSERT_EQ(KivPrivateNativeSDK::GetPrivateLoginApi()->LoginByAccount(&login), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    EXPECT_NE(log_.Events()[0].args["result"].asInt(), 0);
    KIVSDK::tagLoginStateInfo state{};
    ASSERT_EQ(KivNativeSDK::GetLoginApi()->GetLoginStateInfo(&state), 0);
    EXPECT_EQ(state.loginState, 0);
}

TEST_F(SimTest, ScriptedFailureReturnsItsCodeRaisesItsCallbacksAndChangesNothing) {
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(R"({
        "meetings": [{"confId": "987654321", "subject": "s"}],
        "operations": {"IKivConfMgr.JoinConfById": {"result": 414100099, "callbacks": [
            {"callback": "IKivConfMgrResultCallback.OnJoinConfFailed", "args": [414100099, null, null]}]}}})",
                                     &error))
        << error;
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    auto param = JoinParam("987654321");
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 414100099);
    ASSERT_TRUE(log_.WaitFor(1));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    auto events = log_.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args["result"].asInt(), 414100099);
    EXPECT_TRUE(events[0].args["reasonDesc"].isNull()) << "a scripted null text reaches the receiver as null";
    EXPECT_TRUE(events[0].args["failedInfo"].isNull()) << "a scripted null record reaches the receiver as null";
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 0u);
}

TEST_F(SimTest, ScriptedRulesAnswerQueriesAndReplaceDefaultCallbacks) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({
        "meetings": [{"confId": "987654321", "subject": "s"}],
        "operations": {
            "IKivConfState.GetConfWaterMarkEnable": {"result": 2},
            "IKivDeviceMgr.GetCpuLevel": {"result": -3},
            "IKivConfMgr.JoinConfById": {"callbacks": [
                {"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify", "args": [{"confId": "987654321"}]}]}}})",
                                     nullptr));
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetConfWaterMarkEnable(), 2);
    EXPECT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetCpuLevel(), -3);
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetConfIsPaused(), 0u) << "an unscripted query answers zero";

    // A rule with callbacks but no failing result keeps the behaviour and replaces what it raises.
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_EQ(log_.Names(), std::vector<std::string>{"IKivConfMgrNotifyCallback.OnConfConnectedNotify"});
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->IsInConf(), 1u);
}

TEST_F(SimTest, ScriptedDelayHoldsCallbacksUntilTheVirtualClockReachesIt) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({
        "meetings": [{"confId": "987654321", "subject": "s"}],
        "operations": {"IKivConfMgr.JoinConfById": {"delayMs": 500}}})",
                                     nullptr));
    kivsim::SetMode(kivsim::Mode::Manual);
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    EXPECT_EQ(kivsim::PendingCallbacks(), kJoinedSequence.size());
    EXPECT_EQ(kivsim::Advance(499), 0u);
    EXPECT_TRUE(log_.Events().empty());
    EXPECT_EQ(kivsim::Advance(1), kJoinedSequence.size());
    EXPECT_EQ(log_.Names(), kJoinedSequence);
    for (const Event& e : log_.Events()) EXPECT_EQ(e.thread, std::this_thread::get_id()) << "manual stepping";
    EXPECT_EQ(kivsim::PendingCallbacks(), 0u);
}

TEST_F(SimTest, JournalKeepsDeepCopiesOfTheArguments) {
    auto param = JoinParam("987654321");
    std::snprintf(param.confPassword, sizeof(param.confPassword), "%s", "pw-4711");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    // The caller reuses its buffer at once.
    std::memset(&param, 'X', sizeof(param));
    ASSERT_TRUE(kivsim::WaitIdle(5000));

    const kivsim::JournalEntry* join = nullptr;
    auto journal = kivsim::Journal();
    for (const auto& e : journal) {
        if (e.kind == "call" && e.op == "JoinConfById") join = &e;
    }
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->iface, "IKivConfMgr");
    EXPECT_EQ(join->thread, std::this_thread::get_id());
    Json::Value args;
    ASSERT_TRUE(Json::Reader().parse(join->args, args));
    EXPECT_EQ(args["joinParam"]["confId"].asString(), "987654321");
    EXPECT_EQ(args["joinParam"]["nickName"].asString(), "Tester");
    EXPECT_EQ(args["joinParam"]["confPassword"].asString(), "******");
    EXPECT_EQ(join->args.find("pw-4711"), std::string::npos);
    EXPECT_EQ(join->result, "0");

    std::size_t callbacks = 0;
    for (const auto& e : journal) {
        if (e.kind == "callback") {
            ++callbacks;
            EXPECT_TRUE(kivsim::IsSimulatorThread(e.thread)) << e.op;
            EXPECT_GT(e.seq, join->seq);
        }
    }
    EXPECT_EQ(callbacks, kJoinedSequence.size());
}

TEST_F(SimTest, JournalFileHoldsOneJsonObjectPerLine) {
    std::string path = ::testing::TempDir() + "coresdk_journal_" + std::to_string(::getpid()) + ".jsonl";
    std::remove(path.c_str());
    ::setenv("KIV_CORESDK_JOURNAL", path.c_str(), 1);
    auto param = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    ::unsetenv("KIV_CORESDK_JOURNAL");

    std::ifstream in(path);
    std::string line;
    std::vector<Json::Value> lines;
    while (std::getline(in, line)) {
        Json::Value v;
        ASSERT_TRUE(Json::Reader().parse(line, v)) << line;
        lines.push_back(v);
    }
    ASSERT_EQ(lines.size(), 1 + kJoinedSequence.size());
    EXPECT_EQ(lines[0]["op"].asString(), "JoinConfById");
    EXPECT_EQ(lines[0]["args"]["joinParam"]["confId"].asString(), "987654321");
    EXPECT_EQ(lines[1]["kind"].asString(), "callback");
    EXPECT_EQ(lines[1]["op"].asString(), "OnJoinConfSuccess");
    std::remove(path.c_str());
}

TEST_F(SimTest, BurstModeRaisesFromSeveralThreadsAndLosesNothing) {
    kivsim::SetMode(kivsim::Mode::Burst, 4);
    constexpr int kCount = 64;
    for (int i = 0; i < kCount; ++i) {
        std::string error;
        ASSERT_TRUE(kivsim::ScheduleCallback(
            R"({"callback": "IKivConfStateNotifyCallback.OnSelfHandupChanged", "args": [)" + std::to_string(i) + "]}",
            &error))
            << error;
    }
    ASSERT_TRUE(log_.WaitFor(kCount));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    std::set<int> values;
    for (const Event& e : log_.Events()) {
        EXPECT_TRUE(kivsim::IsSimulatorThread(e.thread));
        values.insert(e.args["value"].asInt());
    }
    EXPECT_EQ(values.size(), static_cast<std::size_t>(kCount));
}

TEST_F(SimTest, ScheduledListsMayCarryACountWithoutItems) {
    kivsim::SetMode(kivsim::Mode::Manual);
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfStateNotifyCallback.OnAttendeeListChanged", "args": [{"count": 3, "items": null}]})",
        nullptr));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfStateNotifyCallback.OnAttendeeListChanged", "args": [{"count": 2, "items": [{"userId": 5}]}]})",
        nullptr));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfStateNotifyCallback.OnAttendeeListChanged", "args": [null]})", nullptr));
    EXPECT_EQ(kivsim::Advance(0), 3u);
    auto events = log_.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].args["attendeeList"]["count"].asUInt(), 3u);
    EXPECT_TRUE(events[0].args["attendeeList"]["items"].isNull());
    // The missing element is there, zero-filled: a receiver trusting the count reads no garbage.
    ASSERT_EQ(events[1].args["attendeeList"]["items"].size(), 2u);
    EXPECT_EQ(events[1].args["attendeeList"]["items"][0]["userId"].asUInt(), 5u);
    EXPECT_EQ(events[1].args["attendeeList"]["items"][1]["userId"].asUInt(), 0u);
    EXPECT_TRUE(events[2].args["attendeeList"].isNull());
}

TEST_F(SimTest, ScenarioMistakesAreReported) {
    std::string error;
    EXPECT_FALSE(kivsim::LoadScenario("{not json", &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(kivsim::LoadScenario("[1, 2]", &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(kivsim::ScheduleCallback(R"({"callback": "IKivConfStateNotifyCallback.OnNoSuchThing"})", &error));
    EXPECT_NE(error.find("OnNoSuchThing"), std::string::npos);
    EXPECT_FALSE(kivsim::ScheduleCallback(R"({"args": []})", &error));
}

TEST_F(SimTest, ShutdownStopsTheThreadAndTheNextCallbackStartsItAgain) {
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfStateNotifyCallback.OnSelfHandupChanged", "args": [1]})", nullptr));
    ASSERT_TRUE(log_.WaitFor(1));
    std::thread::id first = log_.Events()[0].thread;
    kivsim::Shutdown();
    EXPECT_FALSE(kivsim::IsSimulatorThread(first));
    kivsim::Shutdown();
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfStateNotifyCallback.OnSelfHandupChanged", "args": [2]})", nullptr));
    ASSERT_TRUE(log_.WaitFor(2));
    EXPECT_TRUE(kivsim::IsSimulatorThread(log_.Events()[1].thread));
}

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

// An operation whose behaviour overload does not match its declaration exactly falls back to
// the scripted answer without a word; the coverage list shows it.
TEST(CoreSdkCoverage, MainRoadOperationsHaveBehaviour) {
    const char* const mainRoad[] = {
        "IKivConfMgr.SetResultCallback",
        "IKivConfMgr.SetNotifyCallback",
        "IKivConfMgr.CreateConf",
        "IKivConfMgr.JoinConfById",
        "IKivConfMgr.IsInConf",
        "IKivConfCtrl.LeaveConf",
        "IKivConfCtrl.EndConf",
        "IKivConfCtrl.MuteAttendee",
        "IKivConfCtrl.MuteAllAttendee",
        "IKivConfState.SetNotifyCallback",
        "IKivConfState.SetNormalVideoInfoNotifyCallback",
        "IKivConfState.GetMeetingInfo",
        "IKivConfState.GetAttendeeList",
        "IKivConfState.GetAllAttendeeList",
        "IKivConfState.GetAttendeeByUserId",
        "IKivConfState.GetSelfRole",
        "IKivDeviceMgr.SetNotifyCallback",
        "IKivDeviceMgr.GetMicDevices",
        "IKivDeviceMgr.GetSpeakerDevices",
        "IKivDeviceMgr.GetCameraDevices",
        "IKivDeviceMgr.MuteMicrophone",
        "IKivDeviceMgr.MuteSpeaker",
        "IKivDeviceMgr.OpenCamera",
        "IKivDeviceMgr.GetMicrophoneMute",
        "IKivLogin.SetResultCallback",
        "IKivLogin.Logout",
        "IKivPrivateLogin.LoginByAccount",
        "IKivPrivateUtils.QueryConfigCacheByKey",
        "IKivPrivateUtils.SingleAddConfigCache",
        "IKivPrivateConfCtrl.ResetConfData",
        "IKivPrivateConfShare.SetNotifyCallback",
        "IKivConfUsg.SetNotifyCallback",
    };
    auto rows = kivsim::Coverage();
    for (const char* name : mainRoad) {
        bool found = false;
        for (const kivsim::CoverageRow& r : rows) {
            if (std::string(r.iface) + "." + r.op == name) {
                found = true;
                EXPECT_TRUE(r.hasBehaviour) << name;
            }
        }
        EXPECT_TRUE(found) << name;
    }
    // And the rest are listed as scripted only.
    bool anyScripted = false;
    for (const kivsim::CoverageRow& r : rows) anyScripted |= !r.hasBehaviour;
    EXPECT_TRUE(anyScripted);
}

}  // namespace
}  // namespace coresdk_test
