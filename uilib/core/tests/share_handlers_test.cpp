// The sharing handlers as the core SDK drives them: the meeting state they change, the state ids
// a subscribed window receives, the toasts and boxes they show and what the host is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "confstate_windows.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"
#include "util/tools.h"
#include "win32_time.h"
#include "support/recorded.h"

namespace {

struct ShareReport {
    std::string kind;
    uint32_t value = 0;
    std::string name = {};
    std::string number = {};
    int32_t reason = 0;
};

class ShareHost : public NullConfServiceCallback {
public:
    void OnStartShareResult(uint32_t result, const std::string&) override { Add({"start", result}); }
    void OnShareStateNotify(const tagKivShareStateInfo& info) override {
        Add({"share", info.state, info.name, info.number, info.stopShareReason});
    }
    void OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) override {
        Add({"recv", state, name, number});
    }
    void OnConfEventInfoNotify(const std::string& info) override { Add({"event", 0, info}); }
    std::vector<ShareReport> Reports() { return m_reports.Items(); }

private:
    void Add(ShareReport report) { m_reports.Add(std::move(report)); }
    Recorded<ShareReport> m_reports;
};

constexpr int32_t kSelf = 100;

class ShareHandlerTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_shareHost);
        CTools::ClearShownToasts();
        confstate_test::Log().clear();
        m_window = confstate_test::MakeRecordingWindow();
        RunOnUi([this] {
            ConfState* state = ConfState::GetInstance();
            state->SetSelfConstantInfo({kSelf, ""});
            std::vector<int32_t> ids(301);
            for (int32_t i = 0; i < 301; ++i) ids[i] = i;
            state->Subscribe(m_window, ids);
        });
    }
    void TearDown() override {
        RunOnUi([this] { ConfState::GetInstance()->UnSubscribe(m_window); });
        RunOnUi([] {
            for (const auto& box : OpenMsgBoxes()) {
                SendCloseWndMsg(box.first);
            }
        });
        ReceiverTest::TearDown();
        DestroyWindow(m_window);
        confstate_test::Pump();
        CTools::ClearShownToasts();
    }

    void RaiseShare(const std::string& op, const std::string& args) {
        Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.)" + op + R"(", "args": )" + args + "}");
    }

    // State ids and values the subscribed window received since the last call.
    std::vector<std::pair<int32_t, intptr_t>> Published() {
        confstate_test::Pump();
        std::vector<std::pair<int32_t, intptr_t>> got;
        for (const auto& r : confstate_test::Log()) got.emplace_back(r.id, r.value);
        confstate_test::Log().clear();
        return got;
    }
    bool WasPublished(int32_t id) {
        const auto got = Published();
        return std::any_of(got.begin(), got.end(), [id](const auto& p) { return p.first == id; });
    }

    static std::vector<std::string> ToastKeys() {
        std::vector<std::string> keys;
        for (const ErrorTipParam& toast : CTools::ShownToasts()) keys.push_back(toast.textKey);
        return keys;
    }

    // The user's own share of `type`, as the share start leaves it.
    void StartOwnShare(int32_t type) {
        RunOnUi([type] {
            ConfState* state = ConfState::GetInstance();
            state->SetCurrentShareCamera(type, 0, 0, "");
            state->SetIsSendData(true);
        });
    }

    ShareHost m_shareHost;
    HWND m_window = nullptr;
};

// ---- Shares of others ----

struct IncomingShareCase {
    const char* name;
    const char* callback;
    const char* record;
    const char* hostName;  // the text the host receives with the owner's number
};

class IncomingShareTest : public ShareHandlerTest, public ::testing::WithParamInterface<IncomingShareCase> {};

TEST_P(IncomingShareTest, ReachesHostStateAndToast) {
    const IncomingShareCase& c = GetParam();
    RaiseShare(c.callback, std::string("[") + c.record + "]");
    const auto reports = m_shareHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "recv");
    EXPECT_EQ(reports[0].value, 1u);
    EXPECT_EQ(reports[0].name, c.hostName);
    EXPECT_EQ(reports[0].number, "1007");
    EXPECT_TRUE(WasPublished(ConfState::STATEID_DATA_SHARING_UPDATE));
    const auto toasts = CTools::ShownToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(toasts[0].literalText.empty()) << "the sharer's name and the sharing text";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IncomingShareTest,
    ::testing::Values(IncomingShareCase{"Screen", "OnDataSharingNotify",
                                        R"({"ownerUserId": 7, "shareInfo": "deck", "ownerUri": "1007"})", "deck"},
                      IncomingShareCase{"Whiteboard", "OnReceiveWhiteBoardNotify",
                                        R"({"ownerUserId": 7, "ownerName": "Carol", "ownerUri": "1007"})", "Carol"}),
    [](const ::testing::TestParamInfo<IncomingShareCase>& info) { return std::string(info.param.name); });

TEST_F(ShareHandlerTest, CollaborationModeIgnoresSingleShares) {
    RunOnUi([] { ConfState::GetInstance()->SetIsCollaborateEnabled(true); });
    RaiseShare("OnDataSharingNotify", R"([{"ownerUserId": 7}])");
    EXPECT_TRUE(m_shareHost.Reports().empty());
    EXPECT_FALSE(LogLines("IsCollaborateEnabled, return").empty());
}

TEST_F(ShareHandlerTest, ReceivedShareEndingClearsAnnotationAndTellsTheHost) {
    RunOnUi([] { ConfState::GetInstance()->SetAnnoState(1, 7); });
    Published();
    RaiseShare("OnShareStoppedNotify", R"([{"isSender": 0, "stopReason": 2}])");
    bool annoEmpty = false;
    RunOnUi([&annoEmpty] { annoEmpty = ConfState::GetInstance()->GetAnnoStateMap().empty(); });
    EXPECT_TRUE(annoEmpty);
    EXPECT_TRUE(WasPublished(ConfState::STATEID_DATA_SHARING_UPDATE));
    const auto reports = m_shareHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "recv");
    EXPECT_EQ(reports[0].value, 0u);
    EXPECT_TRUE(OpenMsgBoxes().empty()) << "the stop reason box is for the sender only";
}

TEST_F(ShareHandlerTest, SharingListNamingOnlyTheOwnShareStopsTheView) {
    RaiseShare("OnAuxDataSharingNotify", R"([{"count": 1, "items": [{"ownerUserId": 7, "ownerName": "A"}]}])");
    bool receiving = false;
    RunOnUi([&receiving] { receiving = ConfState::GetInstance()->GetIsRecvDataSharing(); });
    EXPECT_TRUE(receiving);
    RaiseShare("OnAuxDataSharingNotify", R"([{"count": 1, "items": [{"ownerUserId": 100}]}])");
    RunOnUi([&receiving] { receiving = ConfState::GetInstance()->GetIsRecvDataSharing(); });
    EXPECT_FALSE(receiving);
    const auto reports = m_shareHost.Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().kind, "recv");
    EXPECT_EQ(reports.back().value, 0u);
}

TEST_F(ShareHandlerTest, RemoteControlGrantReachesTheMainWindowWithItsTexts) {
    RaiseShare("OnShareRemoteControlStatusNotify",
               R"([{"msgType": 0, "isSelf": 0, "userId": 5, "number": "1005", "name": "Dave"}])");
    int32_t controlling = 0;
    RunOnUi([&controlling] { controlling = ConfState::GetInstance()->GetControlingByUserId(); });
    EXPECT_EQ(controlling, 5);
    EXPECT_EQ(CTools::ShownToasts().size(), 1u);
    EXPECT_FALSE(LogLines("msgType: 0; isSelf: 0").empty());
}

// ---- The own share ----

TEST_F(ShareHandlerTest, OwnShareStartReachesTheHost) {
    RaiseShare("OnStartDataShareNotify", R"([0, "ignored", {"ownerName": "Me", "ownerUri": "1100", "shareType": 0}])");
    const auto reports = m_shareHost.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, "start");
    EXPECT_EQ(reports[0].value, 0u);
    EXPECT_EQ(reports[1].kind, "share");
    EXPECT_EQ(reports[1].value, 1u);
    EXPECT_EQ(reports[1].name, "Me");
    EXPECT_EQ(reports[1].number, "1100");
    EXPECT_TRUE(WasPublished(ConfState::STATEID_DATA_SHARING_UPDATE));
}

struct StartFailCase {
    const char* name;
    int32_t code;
    bool collaborate;
    const char* key;  // null: nothing shown and nothing recorded
};

class ShareStartFailTest : public ShareHandlerTest, public ::testing::WithParamInterface<StartFailCase> {};

TEST_P(ShareStartFailTest, FailureIsReportedAndShownByItsCode) {
    const StartFailCase& c = GetParam();
    RunOnUi([&c] { ConfState::GetInstance()->SetIsCollaborateEnabled(c.collaborate); });
    RaiseShare("OnStartDataShareNotify", "[" + std::to_string(c.code) + ", null, null]");
    const auto reports = m_shareHost.Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].kind, "start");
    EXPECT_EQ(reports[0].value, static_cast<uint32_t>(c.code));
    const bool eventSent = std::any_of(reports.begin(), reports.end(), [](const ShareReport& r) {
        return r.kind == "event" && r.name.find("start_fail") != std::string::npos;
    });
    if (c.key == nullptr) {
        EXPECT_TRUE(ToastKeys().empty());
        EXPECT_FALSE(eventSent);
    } else {
        EXPECT_EQ(ToastKeys(), std::vector<std::string>{c.key});
        EXPECT_TRUE(eventSent);
    }
    EXPECT_FALSE(std::any_of(reports.begin(), reports.end(), [](const ShareReport& r) { return r.kind == "share"; }));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ShareStartFailTest,
    ::testing::Values(StartFailCase{"Timeout", 414100003, false, "LANG_NATIVE_START_SHARE_TIMEOUT"},
                      StartFailCase{"Camera", 920000002, false, "CAMERA_STARTUP_ERROR"},
                      StartFailCase{"TooMany", 934000021, false, "SHARE_USER_EXCEEDS_MAX"},
                      StartFailCase{"FailedSingle", 430400015, false, "SHARE_FAILED"},
                      StartFailCase{"FailedCollaborate", 430400015, true, "SHARE_FAILED"},
                      StartFailCase{"MarkingSingle", 990000060, false, nullptr},
                      StartFailCase{"MarkingCollaborate", 990000060, true, "WHITEBOARD_ERROR_OTHERS_ARE_MARKING"},
                      StartFailCase{"UnknownSingle", 123, false, nullptr},
                      StartFailCase{"UnknownCollaborate", 123, true, "SHARE_FAILED"}),
    [](const ::testing::TestParamInfo<StartFailCase>& info) { return std::string(info.param.name); });

struct OwnStopCase {
    const char* name;
    int32_t isPrepareSharing;
    int32_t oldShareType;
    int32_t currentType;
    bool hostTold;
};

class OwnShareStopTest : public ShareHandlerTest, public ::testing::WithParamInterface<OwnStopCase> {};

TEST_P(OwnShareStopTest, HostIsToldUnlessTheShareIsReplacedBySameType) {
    const OwnStopCase& c = GetParam();
    StartOwnShare(c.currentType);
    RunOnUi([&c] { ConfState::GetInstance()->SetStartSharingState(c.isPrepareSharing, c.oldShareType); });
    RaiseShare("OnShareStoppedNotify", R"([{"isSender": 1, "stopReason": 0}])");
    const auto reports = m_shareHost.Reports();
    const bool told = std::any_of(reports.begin(), reports.end(),
                                  [](const ShareReport& r) { return r.kind == "share" && r.value == 0; });
    EXPECT_EQ(told, c.hostTold);
    bool sending = true;
    int32_t prepare = -1;
    int32_t old = -1;
    RunOnUi([&] {
        sending = ConfState::GetInstance()->GetIsSendData();
        ConfState::GetInstance()->GetStartSharingState(prepare, old);
    });
    EXPECT_FALSE(sending) << "the share control was hidden";
    EXPECT_EQ(prepare, 0);
    EXPECT_EQ(old, 4);
}

INSTANTIATE_TEST_SUITE_P(Replacement, OwnShareStopTest,
                         ::testing::Values(OwnStopCase{"NoReplacement", 0, 4, 0, true},
                                           OwnStopCase{"ReplacedBySameType", 1, 0, 0, false},
                                           OwnStopCase{"ReplacedByOtherType", 1, 1, 0, true},
                                           OwnStopCase{"PreparingWithoutOldShare", 1, 4, 0, true}),
                         [](const ::testing::TestParamInfo<OwnStopCase>& info) { return std::string(info.param.name); });

TEST_F(ShareHandlerTest, StopReasonBoxOpensOnceForTheSender) {
    StartOwnShare(0);
    RaiseShare("OnShareStoppedNotify", R"([{"isSender": 1, "stopReason": 2}])");
    RaiseShare("OnShareStoppedNotify", R"([{"isSender": 1, "stopReason": 2}])");
    const auto boxes = OpenMsgBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.message, L"SCREEN_LOCK_STOP_SHARE");
    EXPECT_TRUE(boxes[0].second.cancelKey.empty());
    RaiseShare("OnShareStoppedNotify", R"([{"isSender": 1, "stopReason": 1}])");
    EXPECT_EQ(OpenMsgBoxes().size(), 1u);
}

TEST_F(ShareHandlerTest, OwnWhiteboardStopTellsTheHostAndCountsIt) {
    StartOwnShare(2);
    RaiseShare("OnStopWhiteBoardNotify", "[1]");
    const auto reports = m_shareHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "share");
    EXPECT_EQ(reports[0].value, 0u);
    EXPECT_TRUE(WasPublished(ConfState::STATEID_DATA_SHARING_UPDATE));
}

TEST_F(ShareHandlerTest, ReceivedWhiteboardStopTellsTheHostNothingIsReceived) {
    RaiseShare("OnStopWhiteBoardNotify", "[0]");
    const auto reports = m_shareHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "recv");
    EXPECT_EQ(reports[0].value, 0u);
}

// ---- Smaller state changes ----

TEST_F(ShareHandlerTest, KeyFrameMarksTheUserAndPublishesItsId) {
    RaiseShare("OnRecvKeyFrameNotify", "[9]");
    bool received = false;
    RunOnUi([&received] { received = ConfState::GetInstance()->IsShareKeyFrameReceived(9); });
    EXPECT_TRUE(received);
    const auto got = Published();
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(int32_t{ConfState::STATEID_RECV_KEY_FRAME},
                                                                intptr_t{9})),
              got.end());
}

TEST_F(ShareHandlerTest, CaptureTypeIsStoredUnlessInvalid) {
    RaiseShare("OnShareCaptureTypeChange", "[2]");
    int32_t type = -1;
    RunOnUi([&type] { type = ConfState::GetInstance()->GetShareCaptureType(); });
    EXPECT_EQ(type, 2);
    EXPECT_TRUE(WasPublished(ConfState::STATEID_SHARE_CAPTURE_TYPE_CHANGE));
    RaiseShare("OnShareCaptureTypeChange", "[4]");
    RunOnUi([&type] { type = ConfState::GetInstance()->GetShareCaptureType(); });
    EXPECT_EQ(type, 2);
    EXPECT_EQ(LogLines("capType is invalid").size(), 1u);
}

struct ShareAudioCase {
    const char* name;
    int32_t result;
    int32_t state;
    const char* toast;  // null: none
    bool cleared;
};

class ShareAudioTest : public ShareHandlerTest, public ::testing::WithParamInterface<ShareAudioCase> {};

TEST_P(ShareAudioTest, ToastAndShareAudioFlag) {
    const ShareAudioCase& c = GetParam();
    RunOnUi([] { ConfState::GetInstance()->SetIsShareAudio(1); });
    RaiseShare("OnShareAudioNotify", "[" + std::to_string(c.result) + ", " + std::to_string(c.state) + "]");
    EXPECT_EQ(ToastKeys(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    int32_t shareAudio = -1;
    RunOnUi([&shareAudio] { shareAudio = ConfState::GetInstance()->GetShareAudio(); });
    EXPECT_EQ(shareAudio, c.cleared ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ShareAudioTest,
    ::testing::Values(ShareAudioCase{"OtherSharesVoiceOff", 934000021, 2, "ANOTHER_PERSON_IS_SHARING_VOICE", true},
                      ShareAudioCase{"OtherSharesVoiceOn", 934000021, 1, "ANOTHER_PERSON_IS_SHARING_VOICE", false},
                      ShareAudioCase{"OwnAudioOn", 0, 1, "CONF_HAS_SHARE_AUDIO", false},
                      ShareAudioCase{"OwnAudioOff", 0, 2, nullptr, true},
                      ShareAudioCase{"OtherError", 5, 1, nullptr, false}),
    [](const ::testing::TestParamInfo<ShareAudioCase>& info) { return std::string(info.param.name); });

TEST_F(ShareHandlerTest, ReconnectingTipShowsAtMostOnceInTwoMinutes) {
    const auto now = static_cast<int32_t>(win32::GetClock().WallNs() / 1000000000ull);
    RunOnUi([now] { ConfState::GetInstance()->SetDataConfReconnectTime(now - 60); });
    RaiseShare("OnShareReconnectNotify", "[0]");
    EXPECT_TRUE(ToastKeys().empty());
    RunOnUi([now] { ConfState::GetInstance()->SetDataConfReconnectTime(now - 200); });
    RaiseShare("OnShareReconnectNotify", "[0]");
    RaiseShare("OnShareReconnectNotify", "[0]");
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"RECONNECTING_TIP"});
    EXPECT_TRUE(WasPublished(ConfState::STATEID_SHARE_RECONNECT_CHANGE));
    RaiseShare("OnShareReconnectNotify", "[1]");
    EXPECT_TRUE(WasPublished(ConfState::STATEID_SHARE_RECONNECT_CHANGE)) << "reconnected clears the flag";
}

TEST_F(ShareHandlerTest, RenderFailuresRebuildThreeTimesAndAreAlwaysCounted) {
    for (int i = 0; i < 4; ++i) {
        RaiseShare("OnShareRenderScreenFailedNotify", "[411000107]");
    }
    RaiseShare("OnShareRenderScreenFailedNotify", "[5]");
    EXPECT_EQ(LogLines("rebuild data view").size(), 3u);
}

TEST_F(ShareHandlerTest, CaptureMethodBoxIsShownOnceUntilAnswered) {
    RaiseShare("OnShareCaptureTypeNeedSwitchNotify", "[]");
    RaiseShare("OnShareCaptureTypeNeedSwitchNotify", "[]");
    auto boxes = OpenMsgBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.message, L"SHARE_CAPTURE_FAILED");
    EXPECT_EQ(boxes[0].second.confirmKey, L"TO_SETTINGS");
    RunOnUi([&boxes] { AnswerMsgBox(boxes[0].first, kMsgBoxCancel); });
    RaiseShare("OnShareCaptureTypeNeedSwitchNotify", "[]");
    EXPECT_EQ(OpenMsgBoxes().size(), 1u) << "a new box after the first was answered";
}

TEST_F(ShareHandlerTest, SenderDisconnectErrorStopsTheShareWithANotice) {
    StartOwnShare(0);
    RaiseShare("OnDataShareErrorNotify", "[0, 411000110]");
    EXPECT_TRUE(OpenMsgBoxes().empty()) << "a viewer's report does nothing";
    RaiseShare("OnDataShareErrorNotify", "[1, 411000110]");
    const auto boxes = OpenMsgBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.message, L"SHARE_STOPPED_AS_DISCONNECT_SCREEN");
    EXPECT_EQ(boxes[0].second.confirmKey, L"BTN_CANCLE_I_SEE");
}

TEST_F(ShareHandlerTest, LowMemoryBoxForTheSenderIsKeptUntilAnswered) {
    RaiseShare("OnShareMessageNotify", "[1]");
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"INSUFFICIENT_MEMORY"}) << "a viewer gets a toast";
    EXPECT_TRUE(OpenMsgBoxes().empty());
    StartOwnShare(0);
    RaiseShare("OnShareMessageNotify", "[1]");
    const auto boxes = OpenMsgBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.message, L"INSUFFICIENT_MEMORY");
    HWND kept = nullptr;
    RunOnUi([&kept] { kept = ConfState::GetInstance()->GetShareMsgBox(); });
    EXPECT_EQ(kept, boxes[0].first);
    RunOnUi([&boxes, &kept] {
        AnswerMsgBox(boxes[0].first, kMsgBoxConfirm);
        kept = ConfState::GetInstance()->GetShareMsgBox();
    });
    EXPECT_EQ(kept, nullptr);
}

TEST_F(ShareHandlerTest, AnnotationStartResultsShowTheirTips) {
    RaiseShare("OnStartAnnotationNotify", "[8, 0]");
    RaiseShare("OnStartAnnotationNotify", "[9, 1]");
    RaiseShare("OnStartAnnotationNotify", "[5, 1]");
    RaiseShare("OnStartAnnotationNotify", "[2, 0]");
    RaiseShare("OnStartAnnotationNotify", "[6, 0]");
    EXPECT_EQ(ToastKeys(), (std::vector<std::string>{"ANNO_ERROR_OTHERS_ARE_MARKING", "ANNOTATION_FAIL_TIPS1",
                                                      "CLIENT_NOT_SUPPORT", "ANNOTATION_FAIL_TIPS1"}));
}

TEST_F(ShareHandlerTest, AuxAnnotationFailurePublishesItsResult) {
    Published();
    RaiseShare("OnAuxStartAnnotationNotify", "[3, 7]");
    EXPECT_FALSE(WasPublished(ConfState::STATEID_AUX_START_ANNOTATION));
    RaiseShare("OnAuxStartAnnotationNotify", "[4, 7]");
    const auto got = Published();
    EXPECT_NE(std::find(got.begin(), got.end(),
                        std::make_pair(int32_t{ConfState::STATEID_AUX_START_ANNOTATION}, intptr_t{4})),
              got.end());
}

}  // namespace
