// Conference-control notifications carried from the core SDK's thread to the UI thread: deep copies,
// null records, the state they change and what the host is told.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "callbacks/conf_ctrl_notify_callback.h"
#include "confstate_windows.h"
#include "receiver_fixture.h"

namespace {

// The host's side of the reports these notifications make.
class CtrlNotifyHost : public NullConfServiceCallback {
public:
    void OnSelfLocalRecordStateNotify(const tagKivLocalRecordStateInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        recordStates.push_back(info);
    }
    void OnAddAttendeeNotify(const tagKivAddAttendeeResultList& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        addAttendeeLists.push_back(info);
    }
    void OnExtendConfNotify() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++extendNotices;
    }
    void OnApplicationNotify(const std::string& notification) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        applicationNotices.push_back(notification);
    }
    void OnScanInfoForJoinConfNotify(const tagKivScanJoinConfResult& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        scanResults.push_back(info);
    }
    void OnSubtitleRecordNotify(const KivHostSdk::tagSubtitleRecordInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        subtitleRecords.push_back(std::string(info.realTimeSubtitleInfo.originalMsg) + "|" + info.msgId);
    }
    void OnRealTimeSubtitleInfoNotify(const KivHostSdk::tagRealTimeSubtitle& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        subtitleLines.push_back(std::string(info.name) + ":" + info.translatedMsg);
    }

    // Read after DrainUi(); the UI thread wrote them before the drain task ran.
    std::vector<tagKivLocalRecordStateInfo> recordStates;
    std::vector<tagKivAddAttendeeResultList> addAttendeeLists;
    int extendNotices = 0;
    std::vector<std::string> applicationNotices;
    std::vector<tagKivScanJoinConfResult> scanResults;
    std::vector<std::string> subtitleRecords;
    std::vector<std::string> subtitleLines;

private:
    std::mutex m_mutex;
};

std::string CtrlNotify(const std::string& op, const std::string& args) {
    return R"({"callback": "IKivConfCtrlNotifyCallback.)" + op + R"(", "args": [)" + args + "]}";
}

std::string PrivateCtrlNotify(const std::string& op, const std::string& args) {
    return R"({"callback": "IKivPrivateConfCtrlNotifyCallback.)" + op + R"(", "args": [)" + args + "]}";
}

class CtrlNotifyTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_ctrlHost);
        confstate_test::Log().clear();
    }

    void TearDown() override {
        for (const auto& box : Boxes()) {
            RunOnUi([hwnd = box.first] { SendCloseWndMsg(hwnd); });
        }
        if (m_window != nullptr) {
            RunOnUi([this] { ConfState::GetInstance()->UnSubscribe(m_window); });
            DestroyWindow(m_window);
            confstate_test::Pump();
        }
        ReceiverTest::TearDown();
    }

    // A window on this thread that the store tells about `ids`.
    void Subscribe(const std::vector<int32_t>& ids) {
        m_window = confstate_test::MakeRecordingWindow();
        ASSERT_NE(m_window, nullptr);
        RunOnUi([this, ids] { ConfState::GetInstance()->Subscribe(m_window, ids); });
    }

    // (id, value) pairs the subscribed window received so far.
    std::vector<std::pair<int32_t, intptr_t>> Received() {
        confstate_test::Pump();
        std::vector<std::pair<int32_t, intptr_t>> got;
        for (const auto& r : confstate_test::Log()) {
            got.emplace_back(r.id, r.value);
        }
        return got;
    }

    // The message boxes open now (the UI thread's list).
    static std::vector<std::pair<HWND, MsgBoxParam>> Boxes() {
        std::vector<std::pair<HWND, MsgBoxParam>> boxes;
        RunOnUi([&boxes] { boxes = OpenMsgBoxes(); });
        return boxes;
    }

    // Texts of the message boxes open now.
    static std::vector<std::wstring> OpenBoxTexts() {
        std::vector<std::wstring> texts;
        for (const auto& box : Boxes()) {
            texts.push_back(box.second.message);
        }
        return texts;
    }

    CtrlNotifyHost m_ctrlHost;
    HWND m_window = nullptr;
};

// ---- Own local recording: the store's state, its publication and the host's report ----

struct RecordStateCase {
    int sdkState;
    int32_t uiState;  // -1: unchanged
    int32_t reported;
};

class LocalRecordStateTest : public CtrlNotifyTest, public ::testing::WithParamInterface<RecordStateCase> {};

TEST_P(LocalRecordStateTest, MapsTheStateForTheUiAndTheHost) {
    const RecordStateCase c = GetParam();
    Subscribe({ConfState::STATEID_SELF_LOCAL_RECORD_STATE_CHANGE});
    int32_t before = -2;
    RunOnUi([&before] {
        // A state that none of the mapped ones equals, so every change publishes.
        ConfState::GetInstance()->SetSelfLocalRecordState(9);
        before = ConfState::GetInstance()->GetSelfLocalRecordState();
    });
    confstate_test::Pump();
    confstate_test::Log().clear();

    Raise(CtrlNotify("OnSelfLocalRecordStateNotify",
                     R"({"state": )" + std::to_string(c.sdkState) + R"(, "path": "/home/u/rec"})"));

    int32_t after = -2;
    RunOnUi([&after] { after = ConfState::GetInstance()->GetSelfLocalRecordState(); });
    if (c.uiState < 0) {
        EXPECT_EQ(after, before);
        EXPECT_TRUE(Received().empty());
    } else {
        EXPECT_EQ(after, c.uiState);
        const std::vector<std::pair<int32_t, intptr_t>> expected{
            {ConfState::STATEID_SELF_LOCAL_RECORD_STATE_CHANGE, c.uiState}};
        EXPECT_EQ(Received(), expected);
    }
    ASSERT_EQ(m_ctrlHost.recordStates.size(), 1u);
    EXPECT_EQ(m_ctrlHost.recordStates[0].status, c.reported);
    EXPECT_EQ(m_ctrlHost.recordStates[0].localRecordPath, "/home/u/rec");
}

INSTANTIATE_TEST_SUITE_P(States, LocalRecordStateTest,
                         ::testing::Values(RecordStateCase{0, 1, 0}, RecordStateCase{1, 0, 1}, RecordStateCase{2, 2, 2},
                                           RecordStateCase{3, 1, 3}, RecordStateCase{4, -1, 1}));

TEST_F(CtrlNotifyTest, StartedRecordingReportsItsStartTime) {
    Raise(CtrlNotify("OnSelfLocalRecordStateNotify", R"({"state": 0, "path": "/r"})"));
    ASSERT_EQ(m_ctrlHost.recordStates.size(), 1u);
    EXPECT_GT(m_ctrlHost.recordStates[0].startTime, 1600000000);
}

TEST_F(CtrlNotifyTest, RecordingStateWithoutHostStillChangesTheStore) {
    NativeController::SetNativeConfServiceCbk(nullptr);
    Raise(CtrlNotify("OnSelfLocalRecordStateNotify", R"({"state": 2, "path": "/r"})"));
    int32_t after = -1;
    RunOnUi([&after] { after = ConfState::GetInstance()->GetSelfLocalRecordState(); });
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(m_ctrlHost.recordStates.empty());
}

// ---- Null records: logged, nothing reaches the UI thread ----

struct NullCase {
    const char* op;
    const char* logged;
    bool isPrivate;
};

class NullRecordTest : public CtrlNotifyTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullRecordTest, IsLoggedAndNotPosted) {
    const NullCase c = GetParam();
    Raise(c.isPrivate ? PrivateCtrlNotify(c.op, "null") : CtrlNotify(c.op, "null"));
    EXPECT_EQ(LogLines(c.logged).size(), 1u) << c.op;
    EXPECT_TRUE(m_ctrlHost.recordStates.empty());
    EXPECT_TRUE(m_ctrlHost.addAttendeeLists.empty());
    EXPECT_EQ(m_ctrlHost.extendNotices, 0);
    EXPECT_TRUE(m_ctrlHost.scanResults.empty());
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Records, NullRecordTest,
    ::testing::Values(
        NullCase{"OnSwitchRoleNotify", "switchRoleInfo is nullptr", false},
        NullCase{"OnRecordWhenEndConfNotify", "recordInfo is nullptr", false},
        NullCase{"OnRealTimeSubtitleInfoNotify", "realTimeSubtitle is nullptr", false},
        NullCase{"OnSubtitleRecordNotify", "subtitleInfo is nullptr", false},
        NullCase{"OnAddAttendeeNotify", "resultList is nullptr", false},
        NullCase{"OnSelfLocalRecordStateNotify", "pathInfo is nullptr", false},
        NullCase{"OnBreakoutConfSettingNotify", "breakoutInfo is nullptr", false},
        NullCase{"OnAttendeeListSupportBreakoutConfNotify", "breakoutConfAttendeesList is nullptr", false},
        NullCase{"OnSubConfListInBreakoutConfNotify", "breakoutSubConfList is nullptr", false},
        NullCase{"OnOnlineAttendeeListInBreakoutConfNotify", "dynamicBreakoutConfAttendeesList is nullptr", false},
        NullCase{"OnMoveAttendeeInBreakoutConfNotify", "moveBreakoutConfAttendeeInfo is nullptr", false},
        NullCase{"OnAskHelpNotify", "askHelpParam is nullptr", false},
        NullCase{"OnAnswerHelpNotify", "answerHelpParam is nullptr", false},
        NullCase{"OnScanJoinConfNotify", "scanJoinConfResultParam is nullptr", false},
        NullCase{"OnChatMessageRefreshNotify", "info is nullptr", false},
        NullCase{"OnAppNotify", "list is nullptr", false},
        NullCase{"OnVirtualHumanDriveInfoNotify", "list is null", false},
        NullCase{"OnMoveBreakoutConfAttendeeNotify", "moveBreakoutConfAttendeeNotifyInfo is nullptr", false},
        NullCase{"OnExtendConfNotify", "confEndNotifyInfo is nullptr", true}));

TEST_F(CtrlNotifyTest, BreakoutSettingWithoutRoomArrayIsRefusedWhateverItsCount) {
    Raise(CtrlNotify("OnBreakoutConfSettingNotify", R"({"breakoutSubConfsCount": 3})"));
    EXPECT_EQ(LogLines("breakoutSubConfs is nullptr").size(), 1u);
    EXPECT_TRUE(LogLines("breakoutSubConfsCount = 3").empty());
}

// A null record where the handler still runs: an all-zero or a zero-id copy.
TEST_F(CtrlNotifyTest, BreakoutConnectedWithoutRecordEndsTheSwitch) {
    Subscribe({ConfState::STATEID_BREAKOUT_JOIN_STATE_CHANGE});
    RunOnUi([] { ConfState::GetInstance()->PublishJoinBreakoutConf(1); });
    confstate_test::Pump();
    confstate_test::Log().clear();
    Raise(CtrlNotify("OnBreakoutConfConnectedNotify", "null"));
    const std::vector<std::pair<int32_t, intptr_t>> expected{{ConfState::STATEID_BREAKOUT_JOIN_STATE_CHANGE, 0}};
    EXPECT_EQ(Received(), expected);
}

TEST_F(CtrlNotifyTest, RecordRequestsWithoutRecordCarryUserZero) {
    Raise(CtrlNotify("OnLocalRecordPermissionRequestNotify", "null"));
    Raise(CtrlNotify("OnAnswerStartCloudRecordRequestNotify", "null"));
    EXPECT_EQ(LogLines("HandleLocalRecordPermissionRequestNotify[").size(), 1u);
    EXPECT_EQ(LogLines("userId = 0, answerType = 0").size(), 2u);  // receiver and handler
}

// ---- Lists: copies that outlive the SDK's arguments ----

TEST_F(CtrlNotifyTest, AddedAttendeesReachTheHostInOrder) {
    Raise(CtrlNotify("OnAddAttendeeNotify", R"({"items": [
        {"number": "+861001", "thirdUserId": "ext-1", "resultCode": 0, "orgId": "org"},
        {"number": "+861002", "thirdUserId": "ext-2", "resultCode": 111076007, "extendedField": "{\"k\":1}"}]})"));
    ASSERT_EQ(m_ctrlHost.addAttendeeLists.size(), 1u);
    const auto& results = m_ctrlHost.addAttendeeLists[0].addAttendeeResults;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.front().number, "+861001");
    EXPECT_EQ(results.front().thirdUserId, "ext-1");
    EXPECT_EQ(results.front().orgId, "org");
    EXPECT_EQ(results.back().number, "+861002");
    EXPECT_EQ(results.back().resultCode, 111076007);
    EXPECT_EQ(results.back().extendedField, "{\"k\":1}");
    // The failed one went through the failure path.
    EXPECT_EQ(LogLines("result = 111076007").size(), 1u);
}

TEST_F(CtrlNotifyTest, AddAttendeeListWithoutElementsIsStillPosted) {
    Raise(CtrlNotify("OnAddAttendeeNotify", R"({"count": 4, "items": null})"));
    Raise(CtrlNotify("OnAddAttendeeNotify", R"({"items": []})"));
    ASSERT_EQ(m_ctrlHost.addAttendeeLists.size(), 2u);
    EXPECT_TRUE(m_ctrlHost.addAttendeeLists[0].addAttendeeResults.empty());
    EXPECT_TRUE(m_ctrlHost.addAttendeeLists[1].addAttendeeResults.empty());
    EXPECT_EQ(LogLines("recv nativesdk attendeeSize = 4").size(), 1u);
}

TEST_F(CtrlNotifyTest, AppNotifyLogsTheFirstIdAndCopiesEveryElement) {
    Raise(CtrlNotify("OnAppNotify", R"({"items": [{"notifyId": "vote-17"}, {"notifyId": "vote-18"}]})"));
    EXPECT_EQ(LogLines("notifyId: vote-17").size(), 1u);
    EXPECT_EQ(LogLines("size = 2").size(), 1u);
}

TEST_F(CtrlNotifyTest, VirtualHumanDriveListIsCopiedAndPublished) {
    Subscribe({ConfState::STATEID_VIRTUAL_HUMAN_LIST_UPDATE});
    Raise(CtrlNotify("OnVirtualHumanDriveInfoNotify",
                     R"({"items": [{"drivenAccount": "account-one", "interpretUserId": 7, "state": 2}]})"));
    EXPECT_EQ(LogLines("drivenAccount = a***e, interpretUserId = 7, state = 2").size(), 1u);
    Raise(CtrlNotify("OnVirtualHumanDriveInfoNotify", R"({"items": []})"));
    EXPECT_EQ(LogLines("VirtualHumanDriveList size is 0").size(), 1u);
    const std::vector<std::pair<int32_t, intptr_t>> expected{{ConfState::STATEID_VIRTUAL_HUMAN_LIST_UPDATE, 0},
                                                             {ConfState::STATEID_VIRTUAL_HUMAN_LIST_UPDATE, 0}};
    EXPECT_EQ(Received(), expected);
}

TEST_F(CtrlNotifyTest, ChatRefreshKeepsTheCountWithoutMessages) {
    Raise(CtrlNotify("OnChatMessageRefreshNotify", R"({"groupId": "grp", "messageCount": 3})"));
    EXPECT_EQ(LogLines("messageCount = 3, copied = 0").size(), 1u);
}

// The chat refresh's messages come as an array the simulator cannot script; the receiver is called
// directly, and the array is overwritten after the call as the SDK would.
TEST_F(CtrlNotifyTest, ChatRefreshCopiesTheMessagesBeforeTheSdkReusesThem) {
    KIVSDK::ConfCtrlNotifyCallback receiver(&Handler());
    std::vector<KIVSDK::tagChatMessageInfo> messages(2);
    messages[0].values[0] = 11;
    messages[1].values[0] = 12;
    KIVSDK::tagLatestChatMessageInfo info{};
    std::snprintf(info.groupId, sizeof(info.groupId), "%s", "group-a");
    info.messageCount = 2;
    info.messageList = messages.data();
    receiver.OnChatMessageRefreshNotify(&info);
    messages.assign(2, KIVSDK::tagChatMessageInfo{});
    std::memset(&info, 0xDD, sizeof(info));
    DrainUi();
    EXPECT_EQ(LogLines("messageCount = 2, copied = 2").size(), 1u);
}

// ---- Host reports ----

TEST_F(CtrlNotifyTest, ApplicationNoticeReachesTheHostAndANullTextIsEmpty) {
    Raise(PrivateCtrlNotify("OnApplicationNotify", R"("{\"app\":\"vote\"}")"));
    Raise(PrivateCtrlNotify("OnApplicationNotify", "null"));
    const std::vector<std::string> expected{"{\"app\":\"vote\"}", ""};
    EXPECT_EQ(m_ctrlHost.applicationNotices, expected);
    EXPECT_TRUE(LogLines("vote").empty());
}

TEST_F(CtrlNotifyTest, ScanToJoinResultReachesTheHost) {
    Raise(CtrlNotify("OnScanJoinConfNotify", R"({"signature": "sig-abc", "confId": "987654321", "password": "p4ss"})"));
    ASSERT_EQ(m_ctrlHost.scanResults.size(), 1u);
    EXPECT_EQ(m_ctrlHost.scanResults[0].signature, "sig-abc");
    EXPECT_EQ(m_ctrlHost.scanResults[0].confId, "987654321");
    EXPECT_EQ(m_ctrlHost.scanResults[0].password, "p4ss");
    EXPECT_EQ(LogLines("scanJoinConfResultParam, confId = 987654321").size(), 1u);
    EXPECT_TRUE(LogLines("p4ss").empty());
}

TEST_F(CtrlNotifyTest, ExtensionNoticeTellsTheHostAndShowsTheRemainingTime) {
    Raise(PrivateCtrlNotify("OnExtendConfNotify",
                            R"({"code": 112051018, "finalEndTime": 1700000150000, "serverTime": 1700000000000})"));
    EXPECT_EQ(m_ctrlHost.extendNotices, 1);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(LogLines("HandleExtendConfNotify code: 112051018, finalEndTime: 1700000150000").size(), 1u);
}

TEST_F(CtrlNotifyTest, MainConferenceNoticeIsHiddenInsideABreakoutRoom) {
    RunOnUi([] { ConfState::GetInstance()->SetIsBreakoutSubConf(true); });
    Raise(PrivateCtrlNotify("OnExtendConfNotify", R"({"code": 112051017, "finalEndTime": 60000, "serverTime": 0})"));
    EXPECT_EQ(m_ctrlHost.extendNotices, 1);
    EXPECT_EQ(LogLines("hide main conf tip").size(), 1u);
    EXPECT_TRUE(Boxes().empty());
}

TEST(CtrlNotifyRemainingMinutes, RoundsHalfAMinuteUp) {
    struct Case {
        int64_t diffMs;
        int64_t minutes;
    };
    for (const Case c : {Case{150000, 3}, Case{149000, 2}, Case{0, 0}, Case{29999, 0}, Case{30000, 1}}) {
        EXPECT_EQ(NativeSdkMsgHandler::RemainingMinutes(1700000000000 + c.diffMs, 1700000000000), c.minutes)
            << c.diffMs;
    }
}

TEST_F(CtrlNotifyTest, SubtitlesReachTheHostOnlyWhenItSubscribed) {
    const std::string record =
        R"({"realTimeSubtitleInfo": {"originalMsg": "hello", "name": "Ann"}, "msgId": "m-1", "timeStamp": 5})";
    Raise(CtrlNotify("OnSubtitleRecordNotify", record));
    EXPECT_TRUE(m_ctrlHost.subtitleRecords.empty());

    RunOnUi([] { ConfState::GetInstance()->SetIsUiSdkSubscribeSubtitleNotify(true); });
    Raise(CtrlNotify("OnSubtitleRecordNotify", record));
    Raise(CtrlNotify("OnRealTimeSubtitleInfoNotify", R"({"name": "Ann", "translatedMsg": "bonjour"})"));
    RunOnUi([] { ConfState::GetInstance()->SetIsUiSdkSubscribeSubtitleNotify(false); });
    EXPECT_EQ(m_ctrlHost.subtitleRecords, std::vector<std::string>{"hello|m-1"});
    EXPECT_EQ(m_ctrlHost.subtitleLines, std::vector<std::string>{"Ann:bonjour"});
}

// ---- Logging of moved attendees: masked in the log, whole for the handler ----

TEST_F(CtrlNotifyTest, MovedAttendeeNamesAreMaskedInTheLog) {
    Raise(CtrlNotify("OnMoveBreakoutConfAttendeeNotify",
                     R"({"result": 1, "name": "Alexandra", "breakoutName": "Room"})"));
    EXPECT_EQ(LogLines("result = 1, name = A***a, breakoutName = R***").size(), 1u);
    EXPECT_TRUE(LogLines("Alexandra").empty());
}

// ---- Share invitations ----

TEST_F(CtrlNotifyTest, ShareInvitationOpensOneBoxAndWithdrawalClosesIt) {
    Raise(CtrlNotify("OnInviteShareNotify", "2"));
    EXPECT_EQ(OpenBoxTexts(), std::vector<std::wstring>{L"LANG_NATIVE_INVITE_SHARE_CONFIRM"});
    Raise(CtrlNotify("OnInviteShareNotify", "1"));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(LogLines("sharing or dealing inviteShare now").size(), 1u);
    Raise(CtrlNotify("OnInviteShareNotify", "0"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CtrlNotifyTest, RejectedShareInvitationAnswersTheSdk) {
    Raise(CtrlNotify("OnInviteShareNotify", "1"));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RunOnUi([hwnd = boxes[0].first] { AnswerMsgBox(hwnd, kMsgBoxCancel); });
    DrainUi();
    bool answered = false;
    for (const auto& entry : kivsim::Journal()) {
        answered = answered || entry.op == "AnswerInviteShare";
    }
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Boxes().empty());
}

// ---- Breakout rooms ----

TEST_F(CtrlNotifyTest, RoomListsOutsideAMeetingChangeNothing) {
    Subscribe({ConfState::STATEID_BREAKOUT_CONF_LIST_UPDATE, ConfState::STATEID_ALL_BREAKOUT_ATTENDEES_CHANGE});
    Raise(CtrlNotify("OnAttendeeListSupportBreakoutConfNotify", R"({"items": []})"));
    Raise(CtrlNotify("OnOnlineAttendeeListInBreakoutConfNotify", R"({"items": []})"));
    Raise(CtrlNotify("OnSubConfListInBreakoutConfNotify", R"({"size": 2, "broadcastIMGroupId": "g"})"));
    EXPECT_EQ(LogLines("not in conf, return").size(), 3u);
    EXPECT_TRUE(Received().empty());
}

// The breakout ids the core SDK was asked to join, in order.
std::vector<std::string> JoinedRooms() {
    std::vector<std::string> rooms;
    for (const auto& entry : kivsim::Journal()) {
        if (entry.op == "JoinBreakoutConfById") {
            Json::Value args;
            Json::Reader().parse(entry.args, args);
            rooms.push_back(args["joinParam"]["breakoutId"].asString());
        }
    }
    return rooms;
}

TEST_F(CtrlNotifyTest, HostMoveJoinsTheRoomAtOnceAndAnEmptyRoomIsRefused) {
    Raise(CtrlNotify("OnMoveAttendeeInBreakoutConfNotify", R"({"moveType": 1, "targetBreakoutId": ""})"));
    EXPECT_EQ(LogLines("invalid breakoutId").size(), 1u);
    EXPECT_TRUE(JoinedRooms().empty());
    Raise(CtrlNotify("OnMoveAttendeeInBreakoutConfNotify", R"({"moveType": 1, "targetBreakoutId": "room-4"})"));
    EXPECT_EQ(JoinedRooms(), std::vector<std::string>{"room-4"});
    EXPECT_TRUE(Boxes().empty());
    // While that move is in progress a further one is ignored.
    Raise(CtrlNotify("OnMoveAttendeeInBreakoutConfNotify", R"({"moveType": 1, "targetBreakoutId": "room-5"})"));
    EXPECT_EQ(LogLines("JoinBreakoutConf or ReturnMainConf loading is show, return").size(), 1u);
    EXPECT_EQ(JoinedRooms().size(), 1u);
    RunOnUi([] { ConfState::GetInstance()->PublishJoinBreakoutConf(0); });
}

TEST_F(CtrlNotifyTest, RoomInvitationJoinsOnlyWhenAccepted) {
    const std::string invite = R"({"moveType": 2, "targetBreakoutId": "room-7", "targetBreakoutName": "Seven"})";
    Raise(CtrlNotify("OnMoveAttendeeInBreakoutConfNotify", invite));
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RunOnUi([hwnd = boxes[0].first] { AnswerMsgBox(hwnd, kMsgBoxCancel); });
    DrainUi();
    EXPECT_TRUE(JoinedRooms().empty());

    Raise(CtrlNotify("OnMoveAttendeeInBreakoutConfNotify", invite));
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RunOnUi([hwnd = boxes[0].first] { AnswerMsgBox(hwnd, kMsgBoxConfirm); });
    DrainUi();
    EXPECT_EQ(JoinedRooms(), std::vector<std::string>{"room-7"});
    RunOnUi([] { ConfState::GetInstance()->PublishJoinBreakoutConf(0); });
}

TEST_F(CtrlNotifyTest, HelpRequestBoxIsReplacedByTheNextAndClosedOnlyByItsAskersWithdrawal) {
    const std::string ann =
        R"({"isAskHelp": 1, "breakoutId": "room-1", "breakoutName": "Room 1", "askerName": "Ann",
            "askerNumber": "1001", "askerUserAgent": "agent-a"})";
    const std::string bob =
        R"({"isAskHelp": 1, "breakoutId": "room-2", "breakoutName": "Room 2", "askerName": "Bob",
            "askerNumber": "1002", "askerUserAgent": "agent-b"})";
    Raise(CtrlNotify("OnAskHelpNotify", ann));
    ASSERT_EQ(Boxes().size(), 1u);
    Raise(CtrlNotify("OnAskHelpNotify", bob));
    EXPECT_EQ(LogLines("delete last dialog").size(), 1u);
    ASSERT_EQ(Boxes().size(), 1u);

    // Ann withdraws: Bob's box stays.
    Raise(CtrlNotify("OnAskHelpNotify", R"({"isAskHelp": 0, "askerNumber": "1001", "askerUserAgent": "agent-a"})"));
    EXPECT_EQ(Boxes().size(), 1u);
    // Bob withdraws with a user agent that differs in one byte: the box stays.
    Raise(CtrlNotify("OnAskHelpNotify", R"({"isAskHelp": 0, "askerNumber": "1002", "askerUserAgent": "agent-B"})"));
    EXPECT_EQ(Boxes().size(), 1u);
    Raise(CtrlNotify("OnAskHelpNotify", R"({"isAskHelp": 0, "askerNumber": "1002", "askerUserAgent": "agent-b"})"));
    EXPECT_EQ(LogLines("delete current dialog").size(), 1u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CtrlNotifyTest, DeclinedHelpRequestIsLaterAndAcceptedOneAnswersTheSdk) {
    Subscribe({ConfState::STATEID_UI_FLAG_165_CHANGE});
    const std::string ask = R"({"isAskHelp": 1, "breakoutId": "room-9", "askerNumber": "1", "askerUserAgent": "a"})";
    Raise(CtrlNotify("OnAskHelpNotify", ask));
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RunOnUi([hwnd = boxes[0].first] { AnswerMsgBox(hwnd, kMsgBoxTimeout); });
    DrainUi();
    const std::vector<std::pair<int32_t, intptr_t>> expected{{ConfState::STATEID_UI_FLAG_165_CHANGE, 0}};
    EXPECT_EQ(Received(), expected);

    Raise(CtrlNotify("OnAskHelpNotify", ask));
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    RunOnUi([hwnd = boxes[0].first] { AnswerMsgBox(hwnd, kMsgBoxConfirm); });
    DrainUi();
    std::string answerArgs;
    for (const auto& entry : kivsim::Journal()) {
        if (entry.op == "AnswerHelp") {
            answerArgs = entry.args;
        }
    }
    EXPECT_NE(answerArgs.find("room-9"), std::string::npos) << answerArgs;
}

TEST_F(CtrlNotifyTest, HostsAnswerOtherThanDeclineMeansWaitingForTheHost) {
    Raise(CtrlNotify("OnAnswerHelpNotify", R"({"answer": 4})"));
    bool waiting = false;
    RunOnUi([&waiting] { waiting = ConfState::GetInstance()->GetWaitingHostForHelp(); });
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(Boxes().empty());
    Raise(CtrlNotify("OnAnswerHelpNotify", R"({"answer": 3})"));
    EXPECT_EQ(OpenBoxTexts(), std::vector<std::wstring>{L"BREAKOUTROOMS_TRY_AGAIN_LATER"});
    RunOnUi([] { ConfState::GetInstance()->SetWaitingHostForHelp(false); });
}

TEST_F(CtrlNotifyTest, WebsocketAuthFailureOutsideAMeetingShowsNothing) {
    Raise(CtrlNotify("OnWebsocketAuthFail", ""));
    EXPECT_EQ(LogLines("recv nativesdk conf OnWebsocketAuthFail").size(), 1u);
    EXPECT_TRUE(LogLines("Prompted").empty());
}

TEST_F(CtrlNotifyTest, WebsocketAuthFailureInAMeetingIsPromptedOnceWithinAMinute) {
    RunOnUi([] {
        ConfStateServices services;
        services.getIsInConf = [] { return true; };
        ConfState::GetInstance()->SetServices(services);
    });
    Raise(CtrlNotify("OnWebsocketAuthFail", ""));
    Raise(CtrlNotify("OnWebsocketAuthFail", ""));
    // Two entry lines and one "Prompted".
    EXPECT_EQ(LogLines("NativeSdkMsgHandler::OnWebsocketAuthFail[").size(), 3u);
    EXPECT_EQ(LogLines("Prompted").size(), 1u);
}

TEST_F(CtrlNotifyTest, WebsocketAuthFailureOfBothReceiversRunsTheHandlerTwice) {
    Raise(CtrlNotify("OnWebsocketAuthFail", ""));
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWebsocketAuthFail", "args": []})");
    EXPECT_EQ(LogLines("NativeSdkMsgHandler::OnWebsocketAuthFail[").size(), 2u);
}

TEST_F(CtrlNotifyTest, StopReasonsShowTheirTipAndArePublished) {
    Subscribe({ConfState::STATEID_STOP_LOCAL_RECORD_REASON});
    Raise(CtrlNotify("OnStopLocalRecordReasonNotify", "5"));
    EXPECT_EQ(OpenBoxTexts(), std::vector<std::wstring>{L"RECORD_START_FAIL"});
    Raise(CtrlNotify("OnStopLocalRecordReasonNotify", "9"));
    EXPECT_EQ(Boxes().size(), 1u);
    const std::vector<std::pair<int32_t, intptr_t>> expected{{ConfState::STATEID_STOP_LOCAL_RECORD_REASON, 5},
                                                             {ConfState::STATEID_STOP_LOCAL_RECORD_REASON, 9}};
    EXPECT_EQ(Received(), expected);
}

}  // namespace
