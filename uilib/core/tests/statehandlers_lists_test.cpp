// The conference-state receiver and its list, count and meeting-information handlers: copies that
// outlive the core SDK's arguments, coalesced bursts, null arguments, the meeting state and what
// the host is told.

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

#include "confstate_windows.h"
#include "mainwnd/frame_start_info.h"
#include "mainwnd/native_main_wnd.h"
#include "receiver_fixture.h"

namespace {

// What the host is told about lists, counts and the meeting information.
class ListHost : public RecordingHost {
public:
    void OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>& attendees) override {
        std::vector<std::string> names;
        for (const auto& attendee : attendees) {
            names.emplace_back(attendee.name);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_attendeeLists.push_back(names);
    }
    void OnAttendeeCountChange(const tagAttendeeCountInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_counts.emplace_back(info.count, info.type);
    }
    void OnVideoAttendeeListChanged() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_videoListChanges;
    }
    void OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_meetingInfoConfIds.emplace_back(info.baseInfo.confId);
    }
    void OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo& info, const tagKivConfAdditionsInfo&) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stateUpdateConfIds.emplace_back(info.baseInfo.confId);
    }
    void OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>& waitingList) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waitingSizes.push_back(waitingList.size());
    }

    template <typename T>
    T Get(const T& field) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return field;
    }

    std::mutex m_mutex;
    std::vector<std::vector<std::string>> m_attendeeLists;
    std::vector<std::pair<uint32_t, int32_t>> m_counts;
    int m_videoListChanges = 0;
    std::vector<std::string> m_meetingInfoConfIds;
    std::vector<std::string> m_stateUpdateConfIds;
    std::vector<size_t> m_waitingSizes;
};

std::string Callback(const std::string& op, const std::string& args) {
    return "{\"callback\": \"IKivConfStateNotifyCallback." + op + "\", \"args\": [" + args + "]}";
}

// An attendee list of `names`, user ids from 1.
std::string AttendeeList(const std::vector<std::string>& names) {
    std::string items;
    for (size_t i = 0; i < names.size(); ++i) {
        items += (i == 0 ? "" : ", ") + std::string("{\"name\": \"") + names[i] + "\", \"userId\": " +
                 std::to_string(i + 1) + ", \"number\": \"10" + std::to_string(i) + "\"}";
    }
    return "{\"count\": " + std::to_string(names.size()) + ", \"items\": [" + items + "]}";
}

class StateHandlersTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_listHost);
        InConference(true);
        confstate_test::Log().clear();
        m_window = confstate_test::MakeRecordingWindow();
        ASSERT_NE(m_window, nullptr);
        std::vector<int32_t> all(301);
        std::iota(all.begin(), all.end(), 0);
        RunOnUi([&] { ConfState::GetInstance()->Subscribe(m_window, all); });
    }

    void TearDown() override {
        RunOnUi([&] {
            ConfState::GetInstance()->UnSubscribe(m_window);
            if (m_frameOpen) {
                MainWnd()->GetConfFrameWorkWnd().DestroyAllWnd();
            }
        });
        DestroyWindow(m_window);
        confstate_test::Pump();
        confstate_test::Log().clear();
        ReceiverTest::TearDown();
    }

    static void InConference(bool inConf) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        ConfState::GetInstance()->SetServices(services);
    }

    NativeMainWnd* MainWnd() { return reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA)); }

    void OpenFrame() {
        RunOnUi([&] { MainWnd()->GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
        m_frameOpen = true;
    }

    // State ids that reached the subscribed window since the last call.
    std::vector<int32_t> Published() {
        DrainUi();
        confstate_test::Pump();
        std::vector<int32_t> ids = confstate_test::Ids(m_window);
        confstate_test::Log().clear();
        return ids;
    }

    static size_t CountOf(const std::vector<int32_t>& ids, int32_t id) {
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }

    // Holds the UI thread until released, so that callbacks pile up behind it.
    static std::promise<void> BlockUi() {
        std::promise<void> release;
        auto gate = std::make_shared<std::shared_future<void>>(release.get_future().share());
        AsyncManager::GetInstance()->PostTask([gate] { gate->wait(); });
        return release;
    }

    std::vector<std::string> StoredAttendeeNames() {
        std::vector<std::string> names;
        RunOnUi([&] {
            for (const auto& attendee : ConfState::GetInstance()->GetAttendeeList()) {
                names.push_back(attendee.name);
            }
        });
        return names;
    }

    ListHost m_listHost;
    HWND m_window = nullptr;
    bool m_frameOpen = false;
};

TEST_F(StateHandlersTest, AttendeeListBurstIsAppliedOnceWithTheNewestList) {
    std::promise<void> release = BlockUi();
    std::string error;
    ASSERT_TRUE(kivsim::ScheduleCallback(Callback("OnAttendeeListChanged", AttendeeList({"a"})), &error)) << error;
    ASSERT_TRUE(kivsim::ScheduleCallback(Callback("OnAttendeeListChanged", AttendeeList({"a", "b"})), &error));
    ASSERT_TRUE(kivsim::ScheduleCallback(Callback("OnAttendeeListChanged", AttendeeList({"c", "d", "e"})), &error));
    // Raised on this thread; the simulator poisons each list once its call returns.
    ASSERT_EQ(kivsim::Advance(0), 3u);
    release.set_value();

    const std::vector<int32_t> ids = Published();
    EXPECT_EQ(m_listHost.Get(m_listHost.m_attendeeLists), (std::vector<std::vector<std::string>>{{"c", "d", "e"}}));
    EXPECT_EQ(StoredAttendeeNames(), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_ATTENDEELIST_UPDATE), 1u);
    EXPECT_EQ(LogLines("] already in processing").size(), 2u);
}

TEST_F(StateHandlersTest, OnlyTheFirstAttendeeListAfterJoiningPromptsForAudio) {
    Raise(Callback("OnAttendeeListChanged", AttendeeList({"a"})));
    Raise(Callback("OnAttendeeListChanged", AttendeeList({"a", "b"})));
    const std::vector<int32_t> ids = Published();
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_ATTENDEELIST_UPDATE), 2u);
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_SHOW_SELECT_AUDIO_WND), 1u);
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_ATTENDEE_LIST_254), 1u);
}

TEST_F(StateHandlersTest, AttendeeListOutsideAMeetingChangesNothing) {
    InConference(false);
    Raise(Callback("OnAttendeeListChanged", AttendeeList({"a", "b"})));
    EXPECT_TRUE(m_listHost.Get(m_listHost.m_attendeeLists).empty());
    EXPECT_TRUE(StoredAttendeeNames().empty());
    EXPECT_EQ(CountOf(Published(), ConfState::STATEID_ATTENDEELIST_UPDATE), 0u);
}

TEST_F(StateHandlersTest, AttendeeCountWithoutItemsPostsAnEmptyList) {
    Raise(Callback("OnAttendeeListChanged", "{\"count\": 3, \"items\": null}"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_attendeeLists), (std::vector<std::vector<std::string>>{{}}));
}

// A null argument that the receiver needs: its line is logged and nothing reaches the UI thread.
struct NullCase {
    const char* op;
    const char* logged;
};

class StateNullArgumentTest : public StateHandlersTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(StateNullArgumentTest, IsLoggedAndNotPosted) {
    Raise(Callback(GetParam().op, "null"));
    EXPECT_EQ(LogLines(GetParam().logged).size(), 1u);
    EXPECT_TRUE(m_listHost.Get(m_listHost.m_attendeeLists).empty());
    EXPECT_TRUE(m_listHost.Get(m_listHost.m_counts).empty());
    EXPECT_TRUE(Published().empty());
}

INSTANTIATE_TEST_SUITE_P(StateReceivers, StateNullArgumentTest,
                         ::testing::Values(NullCase{"OnAttendeeListChanged", "attendeeList is null"},
                                           NullCase{"OnSpeakerListChanged", "speakerlist is null"},
                                           NullCase{"OnAudienceListChanged", "audienceList is null"},
                                           NullCase{"OnAudienceInfoSizeChanged", "showAttendeeInfo is nullptr"},
                                           NullCase{"OnConfHandupInfoChanged", "handupInfo is nullprt"},
                                           NullCase{"OnSensitiveWordChanged", "sensitive word list is null"},
                                           NullCase{"OnConfRollCallInfoChanged", "rollCallInfo is nullptr"},
                                           NullCase{"OnConfBroadcastAuxPicInfoChanged",
                                                    "broadcastAuxPicInfo is nullptr"},
                                           NullCase{"OnAudioEchoDetectedNotify", "Invalid notify param."},
                                           NullCase{"OnAudioRecvShareSound", "Invalid notify param."}),
                         [](const ::testing::TestParamInfo<NullCase>& info) { return std::string(info.param.op); });

TEST_F(StateHandlersTest, AttendeeSizesReachTheWindowsAndTheHostAsOneCount) {
    Raise(Callback("OnConfAttendeeSizeChanged", "{\"attendeeSize\": 3, \"onlineSize\": 2}"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_counts), (std::vector<std::pair<uint32_t, int32_t>>{{5u, 0}}));
    EXPECT_EQ(Published(), (std::vector<int32_t>{ConfState::STATEID_ATTENDEE_SIZE_CHANGE,
                                                 ConfState::STATEID_ATTENDEE_COUNT_CHANGE,
                                                 ConfState::STATEID_ATTENDEE_SIZE_CHANGE_EX}));
}

TEST_F(StateHandlersTest, NullAttendeeSizesStillRunWithZeroCounts) {
    Raise(Callback("OnConfAttendeeSizeChanged", "null"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_counts), (std::vector<std::pair<uint32_t, int32_t>>{{0u, 0}}));
}

TEST_F(StateHandlersTest, AudienceNumbersAreStoredAndReportedAsAudienceCount) {
    Raise(Callback("OnAudienceInfoSizeChanged", "{\"attendeeNumber\": 42, \"isShow\": 1}"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_counts), (std::vector<std::pair<uint32_t, int32_t>>{{42u, 1}}));
    int32_t stored = 0;
    RunOnUi([&] { stored = ConfState::GetInstance()->GetActualAudienceSize(); });
    EXPECT_EQ(stored, 42);
    EXPECT_EQ(Published(), (std::vector<int32_t>{ConfState::STATEID_AUDIENCE_SIZE_SHOW_MODE_CHANGE,
                                                 ConfState::STATEID_ACTUAL_AUDIENCE_SIZE_CHANGE,
                                                 ConfState::STATEID_ATTENDEE_COUNT_CHANGE}));
}

TEST_F(StateHandlersTest, SpeakersReplaceTheStoredOnesAlsoWhenEmpty) {
    Raise(Callback("OnSpeakerListChanged",
                   "{\"count\": 2, \"items\": [{\"userId\": 7, \"name\": \"s7\"}, {\"userId\": 9, \"name\": \"s9\"}]}"));
    std::vector<int32_t> userIds;
    std::vector<std::string> names;
    RunOnUi([&] {
        for (const auto& speaker : ConfState::GetInstance()->GetSpeakers()) {
            userIds.push_back(speaker.userId);
            names.push_back(speaker.names[0]);
        }
    });
    EXPECT_EQ(userIds, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(names, (std::vector<std::string>{"s7", "s9"}));
    EXPECT_EQ(CountOf(Published(), ConfState::STATEID_SPEAKERS_UPDATE), 1u);

    Raise(Callback("OnSpeakerListChanged", "{\"count\": 0, \"items\": []}"));
    size_t left = 1;
    RunOnUi([&] { left = ConfState::GetInstance()->GetSpeakers().size(); });
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(CountOf(Published(), ConfState::STATEID_SPEAKERS_UPDATE), 1u);
}

TEST_F(StateHandlersTest, VideoAttendeeListChangeIsPassedOnWithoutReadingTheList) {
    Raise(Callback("OnVideoAttendeeListChanged", "null"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_videoListChanges), 1);
}

TEST_F(StateHandlersTest, NullWaitingListIsPostedAsAnEmptyOne) {
    Raise(Callback("OnWaitingListChanged", "null"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_waitingSizes), std::vector<size_t>{0u});
    EXPECT_EQ(m_listHost.Get(m_listHost.m_counts), (std::vector<std::pair<uint32_t, int32_t>>{{0u, 2}}));
    EXPECT_EQ(Published(), (std::vector<int32_t>{ConfState::STATEID_WAITING_LIST_UPDATE,
                                                 ConfState::STATEID_WAITING_LIST_COUNT_CHANGE}));
}

TEST_F(StateHandlersTest, WaitingListOfUnchangedSizePublishesOnlyTheUpdate) {
    Raise(Callback("OnWaitingListChanged", AttendeeList({"w1", "w2"})));
    EXPECT_EQ(Published(), (std::vector<int32_t>{ConfState::STATEID_WAITING_LIST_COUNT_CHANGE,
                                                 ConfState::STATEID_WAITING_LIST_UPDATE}));
    Raise(Callback("OnWaitingListChanged", AttendeeList({"w3", "w4"})));
    EXPECT_EQ(Published(), (std::vector<int32_t>{ConfState::STATEID_WAITING_LIST_UPDATE}));
    size_t stored = 0;
    RunOnUi([&] { stored = ConfState::GetInstance()->GetWaitingAttendeeList().size(); });
    EXPECT_EQ(stored, 2u);
}

TEST_F(StateHandlersTest, SelfHandStateIsPublished) {
    Raise(Callback("OnSelfHandupChanged", "1"));
    EXPECT_EQ(Published(), std::vector<int32_t>{ConfState::STATEID_SELF_HANDUP_CHANGE});
}

TEST_F(StateHandlersTest, MeetingInformationWithoutAFrameIsIgnored) {
    Raise(Callback("OnMeetingInfoChanged", "{\"confId\": \"123\", \"subject\": \"weekly\"}"));
    EXPECT_TRUE(m_listHost.Get(m_listHost.m_meetingInfoConfIds).empty());
    std::string subject = "unset";
    RunOnUi([&] { subject = ConfState::GetInstance()->GetConfInfo().GetconfSubject(); });
    EXPECT_EQ(subject, "");
}

TEST_F(StateHandlersTest, MeetingRoomIdReplacesTheConfIdOnlyInTheStateUpdate) {
    OpenFrame();
    Raise(Callback("OnMeetingInfoChanged",
                   "{\"confId\": \"123\", \"vmrConferenceId\": \"777\", \"subject\": \"weekly\", "
                   "\"selfConfRole\": 1, \"generalPwd\": \"112233\"}"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_meetingInfoConfIds), std::vector<std::string>{"123"});
    EXPECT_EQ(m_listHost.Get(m_listHost.m_stateUpdateConfIds), std::vector<std::string>{"777"});
    std::string subject;
    std::string confId;
    std::string realConfId;
    int32_t isChairman = 0;
    std::string guestPwd;
    RunOnUi([&] {
        const ConfState::ConfInfo& info = ConfState::GetInstance()->GetConfInfo();
        subject = info.GetconfSubject();
        confId = info.GetconfId();
        realConfId = info.GetrealConfId();
        isChairman = info.GetisChairman();
        guestPwd = info.GetguestPwd();
    });
    EXPECT_EQ(subject, "weekly");
    EXPECT_EQ(confId, "777");
    EXPECT_EQ(realConfId, "123");
    EXPECT_EQ(isChairman, 1);
    EXPECT_EQ(guestPwd, "112233");
    const std::vector<int32_t> ids = Published();
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_CONF_SUBJECT_CHANGE), 1u);
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_SELF_CHAIRMAN_CHANGE), 1u);
    EXPECT_EQ(CountOf(ids, ConfState::STATEID_CONF_BASE_INFO_UPDATE), 1u);
}

TEST_F(StateHandlersTest, ASubjectChangeAloneIsNotAStateUpdate) {
    OpenFrame();
    Raise(Callback("OnMeetingInfoChanged", "{\"confId\": \"123\", \"subject\": \"weekly\"}"));
    Raise(Callback("OnMeetingInfoChanged", "{\"confId\": \"123\", \"subject\": \"renamed\"}"));
    EXPECT_EQ(m_listHost.Get(m_listHost.m_meetingInfoConfIds).size(), 2u);
    EXPECT_EQ(m_listHost.Get(m_listHost.m_stateUpdateConfIds).size(), 1u);
}

}  // namespace
