// Meeting-management notifications raised through the simulated core SDK: what reaches the
// meeting state, the subscribed windows and the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "callbacks/conf_mgr_notify_callback.h"
#include "confstate_windows.h"
#include "mainwnd/native_main_wnd.h"
#include "receiver_fixture.h"
#include "util/tools.h"

namespace {

class MgrNotifyHost : public RecordingHost {
public:
    void OnConfIncoming(const tagConfIncomingInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(info);
    }
    void OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lists.push_back(confList);
    }
    void OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tandelLists.push_back(confList);
    }
    void OnAbnormalLeaveMeetingNotify(const KivHostSdk::tagAbnormalLeaveMeetingInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abnormal.push_back(info);
    }
    void OnP2PConfRecordNotify(tagSDKERR result, const std::string& reason,
                               KivHostSdk::tagP2PConfRecordInfo& info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_p2pRecords.push_back({static_cast<uint32_t>(result), reason, info.isCallOut});
    }

    struct P2PRecord {
        uint32_t result;
        std::string reason;
        uint32_t isCallOut;
    };

    std::vector<tagConfIncomingInfo> Incoming() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_incoming;
    }
    std::vector<std::list<KivHostSdk::tagConfListItem>> Lists() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lists;
    }
    size_t TandelLists() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tandelLists.size();
    }
    std::vector<KivHostSdk::tagAbnormalLeaveMeetingInfo> Abnormal() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_abnormal;
    }
    std::vector<P2PRecord> P2PRecords() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_p2pRecords;
    }

private:
    std::mutex m_mutex;
    std::vector<tagConfIncomingInfo> m_incoming;
    std::vector<std::list<KivHostSdk::tagConfListItem>> m_lists;
    std::vector<std::list<KivHostSdk::tagConfListItem>> m_tandelLists;
    std::vector<KivHostSdk::tagAbnormalLeaveMeetingInfo> m_abnormal;
    std::vector<P2PRecord> m_p2pRecords;
};

class MgrNotifyTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_recorder);
        NativeController::ResetConfIncomingCall();
        CTools::ClearShownToasts();
        confstate_test::Log().clear();
    }

    void TearDown() override {
        if (m_window != nullptr) {
            ConfState::GetInstance()->UnSubscribe(m_window);
            DestroyWindow(m_window);
            confstate_test::Pump();
        }
        RunOnUi([this] { MainWnd()->GetConfFrameWorkWnd().DestroyAllWnd(); });
        NativeController::ResetConfIncomingCall();
        ReceiverTest::TearDown();
    }

    NativeMainWnd* MainWnd() { return reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA)); }

    // The meeting runs as far as the state store asks.
    static void SetInConf(bool inConf) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        ConfState::GetInstance()->SetServices(services);
    }

    void OpenFrame() {
        RunOnUi([this] { MainWnd()->CreatePreviewWnd(FrameStartInfo{}); });
        ASSERT_TRUE(IsWindow(MainWnd()->GetConfFrameWorkWnd().GetHWND()));
    }

    // A window of this thread subscribed to the store; what it received once drained.
    void Subscribe(const std::vector<int32_t>& ids) {
        m_window = confstate_test::MakeRecordingWindow();
        ASSERT_NE(m_window, nullptr);
        ConfState::GetInstance()->Subscribe(m_window, ids);
    }
    std::vector<int32_t> Delivered() {
        confstate_test::Pump();
        return confstate_test::Ids(m_window);
    }

    static ConfState::ConfInfo ConfInfo() {
        ConfState::ConfInfo info;
        RunOnUi([&info] { info = ConfState::GetInstance()->GetConfInfo(); });
        return info;
    }

    size_t CallsOf(const std::string& op) {
        size_t n = 0;
        for (const kivsim::JournalEntry& entry : kivsim::Journal()) {
            n += entry.kind == "call" && entry.op == op ? 1 : 0;
        }
        return n;
    }

    MgrNotifyHost m_recorder;
    HWND m_window = nullptr;
};

// ---- Connected ----

struct ConnectedCase {
    const char* name;
    const char* confId;
    const char* vmrConfId;
    const char* storedId;  // the conference id the store and the host get
};

class MgrNotifyConnectedTest : public MgrNotifyTest, public ::testing::WithParamInterface<ConnectedCase> {};

TEST_P(MgrNotifyConnectedTest, ConnectedMeetingReachesStoreWindowsAndHost) {
    const ConnectedCase& c = GetParam();
    SetInConf(true);
    OpenFrame();
    Subscribe({ConfState::STATEID_CONF_SUBJECT_CHANGE, ConfState::STATEID_CONF_ID_CHANGE,
               ConfState::STATEID_CONF_CONNECTED_CHANGE});

    Raise(std::string(R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify", "args": [{"confId": ")") +
          c.confId + R"(", "vmrConfId": ")" + c.vmrConfId + R"(", "subject": "Weekly review", "mediaType": 1}]})");

    const ConfState::ConfInfo info = ConfInfo();
    EXPECT_EQ(info.GetconfId(), c.storedId);
    EXPECT_EQ(info.GetconfSubject(), "Weekly review");
    bool connected = false;
    RunOnUi([&connected] { connected = ConfState::GetInstance()->GetIsConfConnected(); });
    EXPECT_TRUE(connected);

    const std::vector<int32_t> ids = Delivered();
    for (int32_t id : {ConfState::STATEID_CONF_SUBJECT_CHANGE, ConfState::STATEID_CONF_ID_CHANGE,
                       ConfState::STATEID_CONF_CONNECTED_CHANGE}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "state " << id << " not published";
    }

    const std::vector<HostReport> reports = m_recorder.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "join");
    EXPECT_EQ(reports[0].confId, c.storedId);
    EXPECT_EQ(reports[0].code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ids, MgrNotifyConnectedTest,
                         ::testing::Values(ConnectedCase{"RoomIdFirst", "123456789", "987654321", "987654321"},
                                           ConnectedCase{"NoRoomId", "123456789", "", "123456789"}),
                         [](const ::testing::TestParamInfo<ConnectedCase>& info) { return info.param.name; });

TEST_F(MgrNotifyTest, ConnectedWhileNotInMeetingOnlyMarksConnection) {
    SetInConf(false);
    OpenFrame();
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify",
              "args": [{"confId": "123", "subject": "Not stored"}]})");
    EXPECT_EQ(ConfInfo().GetconfSubject(), "");
    EXPECT_TRUE(m_recorder.Reports().empty());
}

TEST_F(MgrNotifyTest, ConnectedWithoutFrameStoresTheMeetingButTellsNoHost) {
    SetInConf(true);
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify",
              "args": [{"confId": "555", "subject": "No frame"}]})");
    EXPECT_EQ(ConfInfo().GetconfId(), "555");
    EXPECT_EQ(LogLines("pFrame is null").size(), 1u);
    EXPECT_TRUE(m_recorder.Reports().empty());
}

TEST_F(MgrNotifyTest, ConnectedWithNullRecordIsPostedAsZeros) {
    SetInConf(false);
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify", "args": [null]})");
    bool connected = false;
    RunOnUi([&connected] { connected = ConfState::GetInstance()->GetIsConfConnected(); });
    EXPECT_TRUE(connected);
}

// ---- Ended ----

TEST_F(MgrNotifyTest, EndedWithoutFrameClearsStoreAndReachesHost) {
    RunOnUi([] {
        ConfState::ConfInfo info = ConfState::GetInstance()->GetConfInfo();
        info.SetconfSubject("Running");
        ConfState::GetInstance()->SetConfInfo(info);
    });
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify",
              "args": [111, null, {"confId": "246810", "endReason": 2}]})");
    DrainUi();  // the main window's end message, posted by the handler

    EXPECT_EQ(ConfInfo().GetconfSubject(), "");
    const std::vector<HostReport> reports = m_recorder.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "ended");
    EXPECT_EQ(reports[0].confId, "246810");
    EXPECT_EQ(reports[0].code, 111u);
}

TEST_F(MgrNotifyTest, EndedWithNullTextAndRecordStillEnds) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify", "args": [0, null, null]})");
    DrainUi();
    const std::vector<HostReport> reports = m_recorder.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "ended");
    EXPECT_EQ(reports[0].confId, "");
}

TEST_F(MgrNotifyTest, EndedWhileFrameExistsKeepsTheStore) {
    OpenFrame();
    RunOnUi([] {
        ConfState::ConfInfo info = ConfState::GetInstance()->GetConfInfo();
        info.SetconfSubject("Still shown");
        ConfState::GetInstance()->SetConfInfo(info);
    });
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify", "args": [0, "bye", {"confId": "1"}]})");
    DrainUi();
    EXPECT_EQ(ConfInfo().GetconfSubject(), "Still shown");
}

// ---- Incoming ----

constexpr const char* kIncoming = R"({"callback": "IKivConfMgrNotifyCallback.OnConfIncomingNotify", "args": [{
    "confHandle": 77, "confMediaType": 1, "subject": "Invite", "confId": "13579", "isP2P": 0, "p2pMediaType": 0,
    "vmrConfId": "24680", "mediaValue": 5, "thirdUserId": "third-1", "invitorName": "Ana",
    "invitorOrgId": "org-9", "schedulerName": "Bo", "schedulerExtendedField": "ext"}]})";

TEST_F(MgrNotifyTest, IncomingWithoutFrameIsStoredAndAnnounced) {
    Raise(kIncoming);
    const std::vector<tagConfIncomingInfo> incoming = m_recorder.Incoming();
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming[0].state, 1);
    EXPECT_TRUE(incoming[0].isVideo);
    EXPECT_FALSE(incoming[0].isP2PConf);
    EXPECT_STREQ(incoming[0].confId, "13579");
    EXPECT_EQ(incoming[0].confHandle, 77u);
    EXPECT_EQ(incoming[0].thirdUserId, "third-1");
    EXPECT_EQ(incoming[0].invitorName, "Ana");
    EXPECT_EQ(incoming[0].invitorOrgId, "org-9");
    EXPECT_EQ(incoming[0].schedulerName, "Bo");
    EXPECT_EQ(incoming[0].schedulerExtendedField, "ext");

    const ConfIncomingCall call = NativeController::GetConfIncomingCall();
    EXPECT_EQ(call.info.confHandle, 77u);
    EXPECT_EQ(call.mediaValue, 5);
    EXPECT_EQ(CallsOf("RejectConf"), 0u);
}

TEST_F(MgrNotifyTest, IncomingWhileFrameExistsIsRejectedUnannounced) {
    OpenFrame();
    Raise(kIncoming);
    EXPECT_EQ(LogLines("frame wnd is exists,so reject").size(), 1u);
    EXPECT_EQ(CallsOf("RejectConf"), 1u);
    for (const tagConfIncomingInfo& info : m_recorder.Incoming()) {
        EXPECT_NE(info.state, 1) << "the host heard of the ringing invitation";
    }
}

TEST_F(MgrNotifyTest, IncomingP2PCallTakesVideoFromTheCall) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfIncomingNotify",
              "args": [{"confHandle": 3, "confMediaType": 1, "isP2P": 1, "p2pMediaType": 0, "confId": "9"}]})");
    const std::vector<tagConfIncomingInfo> incoming = m_recorder.Incoming();
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_TRUE(incoming[0].isP2PConf);
    EXPECT_FALSE(incoming[0].isVideo);
}

TEST_F(MgrNotifyTest, IncomingIdThatDoesNotFitIsLoggedAndLeftEmpty) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfIncomingNotify",
              "args": [{"confHandle": 4, "confId": "1234567890123456"}]})");
    EXPECT_EQ(LogLines("strcpy_s error").size(), 1u);
    const std::vector<tagConfIncomingInfo> incoming = m_recorder.Incoming();
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_STREQ(incoming[0].confId, "");
    EXPECT_EQ(incoming[0].confHandle, 4u);
}

// ---- Null records: the row's line and nothing posted ----

struct NullCase {
    const char* callback;
    const char* args;
    const char* line;
};

class MgrNotifyNullTest : public MgrNotifyTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(MgrNotifyNullTest, NullRecordIsLoggedAndNothingPosted) {
    const NullCase& c = GetParam();
    Raise(std::string(R"({"callback": ")") + c.callback + R"(", "args": )" + c.args + "}");
    EXPECT_EQ(LogLines(c.line).size(), 1u);
    EXPECT_TRUE(m_recorder.Incoming().empty());
    EXPECT_TRUE(m_recorder.Abnormal().empty());
    EXPECT_TRUE(m_recorder.P2PRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MgrNotifyNullTest,
    ::testing::Values(
        NullCase{"IKivConfMgrNotifyCallback.OnConfIncomingNotify", "[null]", "callRecordInfo is nullptr"},
        NullCase{"IKivConfMgrNotifyCallback.OnWaitingRoomInfoNotify", "[null]", "waitRoomInfo is nullptr"},
        NullCase{"IKivConfMgrNotifyCallback.OnWaitingRoomManagerListChangedNotify", "[null]",
                 "waitingRoomManager is nullptr"},
        NullCase{"IKivConfMgrNotifyCallback.OnAuditTaskNotify", "[null]", "auditTaskResult == nullptr"},
        NullCase{"IKivPrivateConfMgrNotifyCallback.OnPairedOrCanceledNotify", "[null]", "pairEventInfo is nullptr"},
        NullCase{"IKivPrivateConfMgrNotifyCallback.OnUploadKeyLogNotify", "[null]", "keyLogInfo is nullptr"},
        NullCase{"IKivPrivateConfMgrNotifyCallback.OnP2PConfRecordNotify", "[0, null, null]", "recordInfo is nullptr"},
        NullCase{"IKivPrivateConfMgrNotifyCallback.OnAbnormalLeaveMeetingNotify", "[null]", "meetingInfo is nullptr"}));

TEST_F(MgrNotifyTest, AnonymousLogoutOnEitherInterfaceOnlyLogs) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnAnonyJoinConfLogoutNotify", "args": [7, 0]})");
    Raise(R"({"callback": "IKivPrivateConfMgrNotifyCallback.OnAnonyJoinConfLogoutNotify", "args": [8, 0]})");
    EXPECT_EQ(LogLines("recv nativesdk conf result = 7").size(), 1u);
    EXPECT_EQ(LogLines("recv nativesdk conf result = 8").size(), 1u);
    EXPECT_TRUE(m_recorder.Reports().empty());
}

// ---- Rejoin ----

TEST_F(MgrNotifyTest, RejoinStartMarksReconnectingAndShowsTheTip) {
    Subscribe({ConfState::STATEID_SHARE_RECONNECT_CHANGE});
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnStartReJoinConfNotify", "args": [3]})");
    EXPECT_EQ(Delivered(), std::vector<int32_t>{ConfState::STATEID_SHARE_RECONNECT_CHANGE});
    const std::vector<ErrorTipParam> toasts = CTools::ShownToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].delayTime, 3000);
    EXPECT_TRUE(toasts[0].textKey.empty());
}

struct RejoinCase {
    int reason;
    int32_t interpreterAfter;
};

class MgrNotifyRejoinTest : public MgrNotifyTest, public ::testing::WithParamInterface<RejoinCase> {};

TEST_P(MgrNotifyRejoinTest, OnlyAFullRejoinClearsTheInterpreterFlag) {
    RunOnUi([] {
        ConfState::ConfInfo info = ConfState::GetInstance()->GetConfInfo();
        info.SetinterpreterState(1);
        ConfState::GetInstance()->SetConfInfo(info);
    });
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnReJoinConfSuccessNotify", "args": [)" +
          std::to_string(GetParam().reason) + "]}");
    EXPECT_EQ(ConfInfo().GetinterpreterState(), GetParam().interpreterAfter);
}

INSTANTIATE_TEST_SUITE_P(Reasons, MgrNotifyRejoinTest,
                         ::testing::Values(RejoinCase{24, 1}, RejoinCase{1, 0}, RejoinCase{0, 0}));

// ---- Waiting room ----

TEST_F(MgrNotifyTest, DynamicWaitingRoomInfoSetsGroupsByChatType) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWaitingRoomDynamicInfoNotify",
              "args": [{"waitingRoomIMGroupId": "im-1", "cimGroupId": "cim-1", "imType": 0}]})");
    std::string im;
    std::string cim;
    RunOnUi([&] {
        im = ConfState::GetInstance()->GetWaitingRoomChatGroupId();
        cim = ConfState::GetInstance()->GetWaitingRoomCIMGroupId();
    });
    EXPECT_EQ(im, "im-1");
    EXPECT_EQ(cim, "") << "the CIM group only follows chat type 1";

    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWaitingRoomDynamicInfoNotify",
              "args": [{"waitingRoomIMGroupId": "im-2", "cimGroupId": "cim-2", "imType": 1}]})");
    RunOnUi([&] { cim = ConfState::GetInstance()->GetWaitingRoomCIMGroupId(); });
    EXPECT_EQ(cim, "cim-2");
}

TEST_F(MgrNotifyTest, ManagerListWithMissingArrayReplacesManagersWithNone) {
    RunOnUi([] {
        ConfState::GetInstance()->SetIsInWaitingRoom(true);
        PARTICIPANT_INFO stale;
        stale.name = "stale";
        ConfState::GetInstance()->GetWaitingRoomManagerList().push_back(stale);
    });
    Subscribe({ConfState::STATEID_WAITING_ROOM_MANAGER_CHANGE});
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWaitingRoomManagerListChangedNotify",
              "args": [{"count": 3, "items": null}]})");
    size_t managers = 1;
    RunOnUi([&managers] { managers = ConfState::GetInstance()->GetWaitingRoomManagerList().size(); });
    EXPECT_EQ(managers, 0u);
    EXPECT_EQ(Delivered(), std::vector<int32_t>{ConfState::STATEID_WAITING_ROOM_MANAGER_CHANGE});
}

TEST_F(MgrNotifyTest, ManagerListBecomesAttendeeRecords) {
    RunOnUi([] { ConfState::GetInstance()->SetIsInWaitingRoom(true); });
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWaitingRoomManagerListChangedNotify",
              "args": [{"items": [{"name": "Host", "number": "100", "role": 1, "userId": 5},
                                  {"name": "Co", "number": "101", "role": 3, "userId": 6}]}]})");
    std::vector<PARTICIPANT_INFO> managers;
    RunOnUi([&managers] { managers = ConfState::GetInstance()->GetWaitingRoomManagerList(); });
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[0].name, "Host");
    EXPECT_TRUE(managers[0].isChairman);
    EXPECT_FALSE(managers[0].isCoHost);
    EXPECT_EQ(managers[1].number, "101");
    EXPECT_TRUE(managers[1].isCoHost);
    EXPECT_EQ(managers[1].userId, 6u);
}

TEST_F(MgrNotifyTest, WaitingRoomInfoOutsideTheRoomIsDropped) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnWaitingRoomInfoNotify",
              "args": [{"orgID": "org", "waitingRoomIMGroupId": "im-9"}]})");
    EXPECT_EQ(LogLines("not in waiting room, no deal").size(), 1u);
    EXPECT_EQ(ConfInfo().GetorgId(), "");
}

// ---- Host forwarding ----

TEST_F(MgrNotifyTest, AbnormalLeaveReachesHost) {
    Raise(R"({"callback": "IKivPrivateConfMgrNotifyCallback.OnAbnormalLeaveMeetingNotify",
              "args": [{"confId": "8642", "confPwd": "pw"}]})");
    const std::vector<KivHostSdk::tagAbnormalLeaveMeetingInfo> got = m_recorder.Abnormal();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_STREQ(got[0].confId, "8642");
    EXPECT_STREQ(got[0].confPwd, "pw");
}

TEST_F(MgrNotifyTest, P2PRecordWithNullReasonReachesHostWithEmptyText) {
    Raise(R"({"callback": "IKivPrivateConfMgrNotifyCallback.OnP2PConfRecordNotify",
              "args": [0, null, {"isCallOut": 1}]})");
    const std::vector<MgrNotifyHost::P2PRecord> got = m_recorder.P2PRecords();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].reason, "");
    EXPECT_EQ(got[0].isCallOut, 1u);
}

// ---- Conference list ----

// Two items: the first without sub-cycle meetings, the second with three.
struct ConfListSource {
    KIVSDK::tagSubCycleConfParam subs[3]{};
    KIVSDK::tagConfListItem items[2]{};
    KIVSDK::tagConfListInfo list{};

    ConfListSource() {
        memset(subs, 0x5A, sizeof(subs));
        for (int i = 0; i < 3; ++i) {
            const std::string id = "sub-" + std::to_string(i);
            memset(subs[i].subConfID, 0, sizeof(subs[i].subConfID));
            memcpy(subs[i].subConfID, id.c_str(), id.size());
        }
        strcpy(items[0].confId, "first");
        strcpy(items[0].subject, "First");
        strcpy(items[1].confId, "second");
        items[1].subCycleConfCount = 3;
        items[1].subCycleConfs = subs;
        list.count = 2;
        list.items = items;
    }
};

TEST(MgrNotifyConfListCopy, SubCycleArraysAreTheReceiversOwnWithOnlyTheCopiedBytes) {
    ConfListSource source;
    std::list<KIVSDK::tagConfListItem> copy = KIVSDK::ConfMgrNotifyCallback::CopyConfList(&source.list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.front().subCycleConfs, nullptr);
    EXPECT_STREQ(copy.front().subject, "First");
    const KIVSDK::tagConfListItem& second = copy.back();
    ASSERT_NE(second.subCycleConfs, nullptr);
    ASSERT_NE(second.subCycleConfs, source.subs);
    EXPECT_EQ(second.subCycleConfCount, 3u);
    for (int i = 0; i < 3; ++i) {
        const auto* to = reinterpret_cast<const unsigned char*>(&second.subCycleConfs[i]);
        const auto* from = reinterpret_cast<const unsigned char*>(&source.subs[i]);
        EXPECT_STREQ(second.subCycleConfs[i].subConfID, source.subs[i].subConfID);
        EXPECT_EQ(memcmp(to + 136, from + 136, 48), 0);
        for (size_t b = 129; b < 136; ++b) {
            EXPECT_EQ(to[b], 0) << "byte " << b;
        }
        for (size_t b = 184; b < sizeof(KIVSDK::tagSubCycleConfParam); ++b) {
            EXPECT_EQ(to[b], 0) << "byte " << b;
        }
    }
    KIVSDK::ConfMgrNotifyCallback::ReleaseConfList(copy);
    EXPECT_TRUE(copy.empty());
}

TEST(MgrNotifyConfListCopy, EmptyAndNullListsGiveNoItems) {
    EXPECT_TRUE(KIVSDK::ConfMgrNotifyCallback::CopyConfList(nullptr).empty());
    KIVSDK::tagConfListInfo empty{};
    EXPECT_TRUE(KIVSDK::ConfMgrNotifyCallback::CopyConfList(&empty).empty());
}

TEST(MgrNotifyConfListCopy, SetPointerWithNoMeetingsGetsAnEmptyArrayOfItsOwn) {
    KIVSDK::tagSubCycleConfParam none{};
    KIVSDK::tagConfListItem item{};
    item.subCycleConfs = &none;
    KIVSDK::tagConfListInfo list{1, &item};
    std::list<KIVSDK::tagConfListItem> copy = KIVSDK::ConfMgrNotifyCallback::CopyConfList(&list);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_NE(copy.front().subCycleConfs, nullptr);
    EXPECT_NE(copy.front().subCycleConfs, &none);
    KIVSDK::ConfMgrNotifyCallback::ReleaseConfList(copy);
}

TEST(MgrNotifyConfListCopy, UntrustedSubCycleCountLeavesOnlyThatItemOut) {
    ConfListSource source;
    source.items[1].subCycleConfCount = 0x7FFFFFFF;
    std::list<KIVSDK::tagConfListItem> copy = KIVSDK::ConfMgrNotifyCallback::CopyConfList(&source.list);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_STREQ(copy.front().confId, "first");
    KIVSDK::ConfMgrNotifyCallback::ReleaseConfList(copy);
}

TEST_F(MgrNotifyTest, ConfListReachesHostAfterTheSourceIsGone) {
    auto source = std::make_unique<ConfListSource>();
    NativeController::GetInstance()->m_confMgrNotify->OnConfListInfoChanged(&source->list);
    memset(static_cast<void*>(source.get()), 0xDD, sizeof(ConfListSource));
    source.reset();
    DrainUi();
    const auto lists = m_recorder.Lists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_STREQ(lists[0].front().confId, "first");
    EXPECT_STREQ(lists[0].front().confSubject, "First");
    EXPECT_STREQ(lists[0].back().confId, "second");
    EXPECT_EQ(m_recorder.TandelLists(), 1u);
}

TEST_F(MgrNotifyTest, NullConfListPostsAnEmptyListWithoutError) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfListInfoChanged", "args": [null]})");
    const auto lists = m_recorder.Lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].empty());
}

}  // namespace
