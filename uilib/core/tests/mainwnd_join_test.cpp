// The hidden main window's meeting requests on a real UI thread, through the controller into the
// simulated core SDK: joins, the instant create, leaving and ending.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "mainwnd_conf_fixture.h"
#include "uithread/native_request_records.h"

namespace {

// ---- Join by meeting id, the main road ----

struct JoinByIdCase {
    const char* name;
    const char* scenario;  // replaces the default when not empty
    const char* confId;
    const char* nickName;
    const char* storedSelfName;
    bool inConf;
    LRESULT result;
    bool reachesSdk;
    std::vector<uint32_t> reportedCodes;  // OnJoinConfResult codes, in order
    const char* joinedName;
    int joinedMic;
    int joinedCam;
};

class JoinByIdTest : public MainWndConfTest, public ::testing::WithParamInterface<JoinByIdCase> {};

TEST_P(JoinByIdTest, ReachesTheCoreSdkOrIsReportedOnce) {
    const JoinByIdCase& c = GetParam();
    if (std::strlen(c.scenario) > 0) {
        Load(c.scenario);
    }
    AppConfig::SetSelfName(c.storedSelfName);
    SetInConf(c.inConf);

    EXPECT_EQ(Send(WM_NATIVE_JOIN_CONF_BY_ID, 0, reinterpret_cast<LPARAM>(JoinById(c.confId, c.nickName))), c.result);

    EXPECT_EQ(CountOf("IKivConfMgr.JoinConfById"), c.reachesSdk ? 1u : 0u);
    std::vector<uint32_t> codes;
    for (const auto& report : m_host.Reports()) {
        ASSERT_EQ(report.kind, "join");
        EXPECT_EQ(report.confId, c.confId);
        codes.push_back(report.code);
    }
    EXPECT_EQ(codes, c.reportedCodes);
    if (c.reachesSdk) {
        const Json::Value joined = LastRecord("IKivConfMgr.JoinConfById", "joinParam");
        EXPECT_EQ(joined["confId"].asString(), c.confId);
        EXPECT_EQ(joined["nickName"].asString(), c.joinedName);
        EXPECT_EQ(joined["isOpenMic"].asInt(), c.joinedMic);
        EXPECT_EQ(joined["isOpenCam"].asInt(), c.joinedCam);
        EXPECT_EQ(CountOf("IKivDeviceMgr.OpenSystemMic"), c.joinedMic != 0 ? 1u : 0u);
    }
    EXPECT_EQ(join_conf_state::GetPendingJoin().type, JOIN_CONF_BY_ID);
    // The request (it holds the meeting password) went back zeroed, on every path.
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].size, sizeof(KIVSDK::tagJoinConfByIdParam));
    EXPECT_TRUE(released[0].zeroed);
}

const char kStoredSwitches[] = R"({"meetings": [{"confId": "987654321", "subject": "Sync", "mediaType": 1}],
                                  "configCache": {"isOpenMic": "0", "isOpenCam": "1"}})";
const char kJoinFails[] = R"({"meetings": [{"confId": "987654321", "subject": "Sync", "mediaType": 1}],
                             "operations": {"IKivConfMgr.JoinConfById": {"result": 414100001}}})";

INSTANTIATE_TEST_SUITE_P(
    Rows, JoinByIdTest,
    ::testing::Values(
        JoinByIdCase{"Success", "", "987654321", "Zed", "", false, 0, true, {}, "Zed", 1, 0},
        // The service answers later (join failed callback); nothing is reported at once.
        JoinByIdCase{"UnknownId", "", "111111111", "Zed", "", false, 0, true, {}, "Zed", 1, 0},
        JoinByIdCase{"AlreadyInMeeting", "", "987654321", "Zed", "", true, 1, false, {430400009u}, "", 0, 0},
        JoinByIdCase{
            "ImmediateFailure", kJoinFails, "987654321", "Zed", "", false, 414100001, true, {414100001u}, "Zed", 1, 0},
        JoinByIdCase{
            "EmptyNicknameTakesSelfName", "", "987654321", "", "Stored Name", false, 0, true, {}, "Stored Name", 1, 0},
        JoinByIdCase{
            "StoredSwitchesOverrideHost", kStoredSwitches, "987654321", "Zed", "", false, 0, true, {}, "Zed", 0, 1}),
    [](const ::testing::TestParamInfo<JoinByIdCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndConfTest, GivenNicknameIsRenamedFirstAndRemembered) {
    Send(WM_NATIVE_JOIN_CONF_BY_ID, 0, reinterpret_cast<LPARAM>(JoinById("987654321", "Zed")));
    const auto calls = Calls();
    const auto rename = std::find(calls.begin(), calls.end(), "IKivConfCtrl.Rename");
    const auto join = std::find(calls.begin(), calls.end(), "IKivConfMgr.JoinConfById");
    ASSERT_NE(rename, calls.end());
    EXPECT_LT(rename, join);
    EXPECT_EQ(AppConfig::GetSelfName(), "Zed");
}

TEST_F(MainWndConfTest, JoinWhileFrameOpenIsRefusedWithTheNewMeetingsId) {
    StartMeetingAsHost();
    EXPECT_EQ(Send(WM_NATIVE_JOIN_CONF_BY_ID, 0, reinterpret_cast<LPARAM>(JoinById("555000111", "Zed"))), 1);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].confId, "555000111");
    EXPECT_EQ(reports[0].code, 430400009u);
    EXPECT_EQ(CountOf("IKivConfMgr.JoinConfById"), 0u);
}

TEST_F(MainWndConfTest, PostedJoinIsHandledOnTheUiThread) {
    ASSERT_TRUE(
        PostMessageW(m_hwnd, WM_NATIVE_JOIN_CONF_BY_ID, 0, reinterpret_cast<LPARAM>(JoinById("987654321", "Zed"))));
    ASSERT_TRUE(WaitFor([this] { return !ReleasedRequests().empty(); }));
    EXPECT_EQ(CountOf("IKivConfMgr.JoinConfById"), 1u);
}

// ---- The other joins ----

TEST_F(MainWndConfTest, LinkJoinRecordsWhetherTheHostIsLoggedIn) {
    for (uint32_t loggedIn : {1u, 0u}) {
        auto* request = new KIVSDK::tagJoinConfByLinkParam{};
        std::strncpy(request->confId, "987654321", sizeof request->confId - 1);
        std::strncpy(request->random, "r4nd", sizeof request->random - 1);
        std::memcpy(reinterpret_cast<unsigned char*>(request) + 4180, &loggedIn, sizeof loggedIn);
        EXPECT_EQ(Send(WM_NATIVE_JOIN_CONF_BY_LINK, reinterpret_cast<WPARAM>(request), 0), 0);
        EXPECT_EQ(join_conf_state::GetPendingJoin().type,
                  loggedIn != 0 ? JOIN_CONF_BY_LINK_LOGGED_IN : JOIN_CONF_BY_LINK_NOT_LOGGED_IN);
        EXPECT_EQ(join_conf_state::GetPendingJoin().confId, "987654321");
        kivsim::Reset();
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo);
    }
    // The link's random code is a secret: the requests went back zeroed.
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_TRUE(released[0].zeroed);
    EXPECT_TRUE(released[1].zeroed);
}

TEST_F(MainWndConfTest, RandomJoinFailureIsReportedAsRandomResult) {
    Load(R"({"operations": {"IKivPrivateConfMgr.JoinConfByRandom": {"result": 414100002}}})");
    auto* request = new KIVSDK::tagJoinConfByRandomParam{};
    std::strncpy(request->confPwdMapVal, "map", sizeof request->confPwdMapVal - 1);
    EXPECT_EQ(Send(WM_NATIVE_JOIN_CONF_BY_RANDOM, reinterpret_cast<WPARAM>(request), 0), 0);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "random");
    EXPECT_EQ(reports[0].code, 414100002u);
}

TEST_F(MainWndConfTest, NonceJoinFailureIsReportedWithTheMeetingId) {
    auto* request = new KIVSDK::tagJoinConfByNonceParam{};
    std::strncpy(request->confId, "987654321", sizeof request->confId - 1);  // no nonce: refused at once
    EXPECT_EQ(Send(WM_NATIVE_JOIN_NONCE_CONF_BY_LINK, reinterpret_cast<WPARAM>(request), 0), 0);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].confId, "987654321");
    EXPECT_EQ(reports[0].code, static_cast<uint32_t>(KIVSDK::KIVSDK_ERR_PARAM));
    EXPECT_EQ(join_conf_state::GetPendingJoin().type, JOIN_CONF_BY_NONCE);
}

TEST_F(MainWndConfTest, OneKeyJoinOpensTheFrameAndLeavesTheRecordToItsSender) {
    NativeController::SetMainHwnd(m_hwnd);
    KIVSDK::tagEnterConfParam request{};
    std::strncpy(request.confId, "987654321", sizeof request.confId - 1);
    request.isVideoConf = 1;
    EXPECT_EQ(Send(WM_NATIVE_ONE_KEY_JOIN_CONF, reinterpret_cast<WPARAM>(&request), 0), 0);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.JoinConfDirect"), 1u);
    // The frame comes with the posted 2184.
    ASSERT_TRUE(WaitFor([this] { return FrameLive(); }));
    EXPECT_EQ(FrameInfo().isVideo, 1);
    EXPECT_TRUE(ReleasedRequests().empty());
    EXPECT_STREQ(request.confId, "987654321");
}

// Every posted request is freed even when an argument is missing; nothing reaches the SDK.
struct MissingCase {
    const char* name;
    UINT message;
    LRESULT result;
};

class MissingRequestTest : public MainWndConfTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingRequestTest, AnswersWithoutCallingTheSdk) {
    EXPECT_EQ(Send(GetParam().message, 0, 0), GetParam().result);
    EXPECT_TRUE(Calls().empty() || Calls() == std::vector<std::string>{"KivPrivateNativeSDK.InitPrivate"});
    EXPECT_TRUE(m_host.Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, MissingRequestTest,
                         ::testing::Values(MissingCase{"ById", WM_NATIVE_JOIN_CONF_BY_ID, 0},
                                           MissingCase{"ByLink", WM_NATIVE_JOIN_CONF_BY_LINK, 0},
                                           MissingCase{"ByRandom", WM_NATIVE_JOIN_CONF_BY_RANDOM, 0},
                                           MissingCase{"ByNonce", WM_NATIVE_JOIN_NONCE_CONF_BY_LINK, 0},
                                           MissingCase{"OneKey", WM_NATIVE_ONE_KEY_JOIN_CONF, 0},
                                           MissingCase{"SelfName", WM_NATIVE_SET_SELF_NAME_IN_CONF, 0}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Creating a meeting ----

TEST_F(MainWndConfTest, CreateWithoutVideoStartsAnAudioFrameAndTheStoredDevices) {
    auto* info = new FrameStartInfo{};
    info->isConf = 1;
    info->isVideo = 1;
    EXPECT_EQ(Send(WM_NATIVE_CREATE_CONFERENCE, reinterpret_cast<WPARAM>(info),
                   reinterpret_cast<LPARAM>(CreateRequest(KIVSDK::CONF_MEDIA_AUDIO))),
              0);
    ASSERT_TRUE(FrameLive());
    EXPECT_EQ(FrameInfo().isVideo, 0);
    EXPECT_EQ(FrameInfo().cellKind, 2);
    const Json::Value created = LastRecord("IKivConfMgr.CreateConf", "confInfo");
    EXPECT_EQ(created["mediaType"].asInt(), KIVSDK::CONF_MEDIA_AUDIO);
    EXPECT_EQ(created["isMicOpen"].asInt(), 1);  // no stored choice: microphone on
    EXPECT_EQ(created["isCamOpen"].asInt(), 0);  // no stored choice: camera off, whatever the host asked
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 0);
    EXPECT_EQ(join_conf_state::GetPendingJoin().type, JOIN_CONF_CREATE);
    EXPECT_TRUE(m_host.Reports().empty());
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 2u);  // the start info, then the zeroed create request
    EXPECT_EQ(released[1].size, sizeof(KIVSDK::tagCreateConfInfo));
    EXPECT_TRUE(released[1].zeroed);
}

TEST_F(MainWndConfTest, CreateFailureLeavesNoFrame) {
    Load(R"({"operations": {"IKivConfMgr.CreateConf": {"result": 414100001}}})");
    auto* info = new FrameStartInfo{};
    EXPECT_EQ(Send(WM_NATIVE_CREATE_CONFERENCE, reinterpret_cast<WPARAM>(info),
                   reinterpret_cast<LPARAM>(CreateRequest(KIVSDK::CONF_MEDIA_VIDEO))),
              414100001);
    EXPECT_FALSE(FrameLive());
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "create");
    EXPECT_EQ(reports[0].code, 414100001u);
}

TEST_F(MainWndConfTest, CreateWithoutRequestIsReportedAndFreesTheStartInfo) {
    EXPECT_EQ(Send(WM_NATIVE_CREATE_CONFERENCE, reinterpret_cast<WPARAM>(new FrameStartInfo{}), 0), 411000001);
    EXPECT_EQ(CountOf("IKivConfMgr.CreateConf"), 0u);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 411000001u);
    EXPECT_EQ(ReleasedRequests().size(), 1u);
    EXPECT_FALSE(FrameLive());
}

// ---- Starting a two-party call ----

TEST_F(MainWndConfTest, TwoPartyStartOpensTheFrameRemembersThePeerAndAsksTheSdk) {
    KIVSDK::tagCreateConfInfo* request = CreateRequest(KIVSDK::CONF_MEDIA_VIDEO);
    auto* attendees = new KIVSDK::tagAttendeeBaseInfo[2]{};
    std::strncpy(attendees[0].name, "Host self", sizeof attendees[0].name - 1);
    attendees[0].role = 1;
    std::strncpy(attendees[1].name, "Peer", sizeof attendees[1].name - 1);
    std::strncpy(attendees[1].number, "6001", sizeof attendees[1].number - 1);
    attendees[1].role = 0;
    delete[] request->attendees;
    request->attendees = attendees;
    EXPECT_EQ(Send(WM_NATIVE_CK_START_P2P_CONF, reinterpret_cast<WPARAM>(request), 0), 0);
    ASSERT_TRUE(FrameLive());
    EXPECT_EQ(FrameInfo().isP2PConf, 1);
    EXPECT_EQ(FrameInfo().isVideo, 0);  // no stored choice: camera off
    EXPECT_TRUE(ConfState::GetInstance()->GetIsP2PMode());
    EXPECT_STREQ(ConfState::GetInstance()->GetP2PPeerAttendee().name, "Peer");
    EXPECT_STREQ(ConfState::GetInstance()->GetP2PPeerAttendee().number, "6001");
    EXPECT_EQ(CountOf("IKivConfMgr.StartP2PConf"), 1u);
    EXPECT_EQ(LastRecord("IKivConfMgr.StartP2PConf", "confInfo")["isMicOpen"].asInt(), 1);
    EXPECT_TRUE(m_log.backend().Find("Peer").empty());  // names are logged masked
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(released[0].zeroed);
}

TEST_F(MainWndConfTest, TwoPartyStartRefusedBySdkTakesTheFrameDown) {
    Load(R"({"operations": {"IKivConfMgr.StartP2PConf": {"result": 414100001}}})");
    EXPECT_EQ(Send(WM_NATIVE_CK_START_P2P_CONF, reinterpret_cast<WPARAM>(CreateRequest(KIVSDK::CONF_MEDIA_AUDIO)), 0),
              414100001);
    EXPECT_FALSE(FrameLive());
}

TEST_F(MainWndConfTest, TwoPartyStartWithoutRequestStillOpensTheFrame) {
    EXPECT_EQ(Send(WM_NATIVE_CK_START_P2P_CONF, 0, 0), 0);
    EXPECT_TRUE(FrameLive());
    EXPECT_TRUE(ConfState::GetInstance()->GetIsP2PMode());
    EXPECT_EQ(CountOf("IKivConfMgr.StartP2PConf"), 0u);
    EXPECT_FALSE(m_log.backend().Find("pCreateConfInfo is nullptr").empty());
}

// ---- Leaving and ending ----

struct LeaveCase {
    const char* name;
    int selfRole;
    WPARAM isEnd;
    const char* sdkCall;
};

class LeaveTest : public MainWndConfTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ReachesTheSdkAndEchoesTheRequestedEndFlag) {
    const LeaveCase& c = GetParam();
    StartMeetingAsHost();
    SetInConf(true, c.selfRole);
    EXPECT_EQ(Send(WM_NATIVE_LEAVE_MEETING, c.isEnd, 0), 0);
    EXPECT_EQ(CountOf(c.sdkCall), 1u);
    EXPECT_EQ(CountOf("IKivConfCtrl.LeaveConf") + CountOf("IKivConfCtrl.EndConf"), 1u);
    EXPECT_FALSE(FrameLive());
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "leave");
    EXPECT_EQ(reports[0].code, 0u);
    EXPECT_EQ(reports[0].isEnd, c.isEnd);
    EXPECT_EQ(reports[0].reason, 7u);
}

INSTANTIATE_TEST_SUITE_P(Rows, LeaveTest,
                         ::testing::Values(LeaveCase{"ChairmanEnds", 1, 1, "IKivConfCtrl.EndConf"},
                                           LeaveCase{"ChairmanLeaves", 1, 0, "IKivConfCtrl.LeaveConf"},
                                           LeaveCase{"ParticipantAskingToEndOnlyLeaves", 0, 1,
                                                     "IKivConfCtrl.LeaveConf"}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndConfTest, LeaveWithoutFrameIsRefusedSilently) {
    EXPECT_EQ(Send(WM_NATIVE_LEAVE_MEETING, 1, 0), 1);
    EXPECT_EQ(CountOf("IKivConfCtrl.LeaveConf") + CountOf("IKivConfCtrl.EndConf"), 0u);
    EXPECT_TRUE(m_host.Reports().empty());
}

TEST_F(MainWndConfTest, CloseConfAndCallLeavesARunningMeeting) {
    StartMeetingAsHost();
    SetInConf(true, 1);
    EXPECT_EQ(Send(WM_NATIVE_CLOSE_CONF_AND_CALL, 0, 0), 0);
    EXPECT_EQ(CountOf("IKivConfCtrl.LeaveConf"), 1u);
    EXPECT_FALSE(FrameLive());
}

TEST_F(MainWndConfTest, LockRequestIsStoredInTheMeetingState) {
    EXPECT_EQ(Send(WM_NATIVE_SET_IS_LOCK_MEETING, 1, 0), 0);
    EXPECT_FALSE(m_log.backend().Find(" isLocktrue").empty());
}

TEST_F(MainWndConfTest, SelfNameRequestRenamesInTheSdk) {
    EXPECT_EQ(Send(WM_NATIVE_SET_SELF_NAME_IN_CONF, reinterpret_cast<WPARAM>(new std::string("Mia")), 0), 0);
    EXPECT_EQ(LastRecord("IKivConfCtrl.Rename", "renameParam")["name"].asString(), "Mia");
    EXPECT_EQ(AppConfig::GetSelfName(), "Mia");
    EXPECT_EQ(ReleasedRequests().size(), 1u);
}

TEST_F(MainWndConfTest, AnonymousJoinPassesTheRecordOnAndZeroesIt) {
    auto* request = new KIVSDK::tagAnonymousJoinConfParam{};
    std::strncpy(request->confId, "987654321", sizeof request->confId - 1);
    std::strncpy(request->nickName, "Guest", sizeof request->nickName - 1);
    std::strncpy(request->confPassword, "guest-pwd", sizeof request->confPassword - 1);
    EXPECT_EQ(Send(WM_NATIVE_ANONYMOUS_JOIN_CONF, reinterpret_cast<WPARAM>(request), 0), 0);
    const Json::Value joined = LastRecord("IKivConfMgr.JoinConfAnonymouslyById", "joinParam");
    EXPECT_EQ(joined["confId"].asString(), "987654321");
    EXPECT_EQ(joined["isOpenMic"].asInt(), 1);  // the stored choice (absent: on)
    EXPECT_EQ(join_conf_state::GetPendingJoin().type, JOIN_CONF_ANONYMOUS);
    // The host's request and the core SDK's copy both went back zeroed.
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_TRUE(released[0].zeroed);
    EXPECT_TRUE(released[1].zeroed);
}

TEST_F(MainWndConfTest, CheckedAnonymousJoinAnswersAndLeavesTheRecordToItsSender) {
    SetInConf(true);
    KIVSDK::tagAnonymousJoinConfParam request{};
    std::strncpy(request.confId, "987654321", sizeof request.confId - 1);
    EXPECT_EQ(Send(WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF, reinterpret_cast<WPARAM>(&request), 0), 1);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 430400009u);
    EXPECT_EQ(CountOf("IKivConfMgr.JoinConfAnonymouslyById"), 0u);
    EXPECT_TRUE(ReleasedRequests().empty());
    EXPECT_EQ(Send(WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF, 0, 0), 1);
}

// ---- Small requests forwarded to the controller ----

TEST_F(MainWndConfTest, AnswerRequestAcceptsTheIncomingMeeting) {
    EXPECT_EQ(Send(NativeMainWnd::kMsgAnswerIncomingConf, 0, 0), 0);
    EXPECT_EQ(CountOf("IKivConfMgr.AcceptConf"), 1u);
}

TEST_F(MainWndConfTest, VerifyCodeJoinPassesTheSendersCodeOn) {
    const std::string code = "246810";
    Send(WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE, reinterpret_cast<WPARAM>(&code), 1);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.JoinConfByVerifyCode"), 1u);
    EXPECT_EQ(code, "246810");  // the sender's, untouched
    EXPECT_EQ(Send(WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE, 0, 1), 1);
}

TEST_F(MainWndConfTest, AnnotationButtonOutsideSharingIsRefused) {
    EXPECT_EQ(Send(WM_NATIVE_CK_STOP_SHARE, 0, 0), 0);
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "annotation");
    EXPECT_EQ(reports[0].code, 1u);
    EXPECT_EQ(reports[0].confId, "is not in share.:不在共享或者接受共享中");
}

TEST_F(MainWndConfTest, DetailQueryAsksForTheGivenMeeting) {
    EXPECT_EQ(Send(WM_NATIVE_CK_GET_CONF_INFO, reinterpret_cast<WPARAM>(new std::string("555000111")), 0), 0);
    const auto calls = kivsim::Journal();
    Json::Value args;
    for (const auto& entry : calls) {
        if (entry.op == "QueryConfInfo") {
            Json::Reader().parse(entry.args, args);
        }
    }
    EXPECT_EQ(args["confId"].asString(), "555000111");
    EXPECT_EQ(ReleasedRequests().size(), 1u);
    EXPECT_EQ(Send(WM_NATIVE_CK_GET_CONF_INFO, 0, 0), 0);
}

TEST(MainWndStateChangeTest, ScreenshotSettingChangeUpdatesTheDisplayAffinity) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    int updates = 0;
    std::unique_ptr<NativeMainWnd> wnd;
    HWND hwnd = nullptr;
    AsyncManager::GetInstance()->SendTask([&] {
        NativeMainWndServices services;
        services.updateDisplayAffinity = [&] { ++updates; };
        wnd = std::make_unique<NativeMainWnd>(std::move(services));
        hwnd = wnd->Create();
    });
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(SendMessageW(hwnd, WM_CONFSTATE_CHANGED, 217, 1), 0);
    EXPECT_EQ(SendMessageW(hwnd, WM_CONFSTATE_CHANGED, 216, 1), 0);
    AsyncManager::GetInstance()->SendTask([&] {
        DestroyWindow(hwnd);
        wnd.reset();
    });
    EXPECT_EQ(updates, 1);
}

// ---- The end of a meeting ----

class ConfEndedTest : public MainWndConfTest {
protected:
    void SetUp() override {
        MainWndConfTest::SetUp();
        AppConfig::SetConfEndShowTips(true);
        AsyncManager::GetInstance()->SendTask([this] {
            m_wnd->SetConfEndedPromptShower(
                [this](const std::string& key, const std::string&, std::function<void()> onButton) {
                    m_promptKeys.push_back(key);
                    m_button = std::move(onButton);
                    return m_hwnd;  // a live window stands for the box
                });
        });
        StartMeetingAsHost();
    }
    void TearDown() override {
        AsyncManager::GetInstance()->SendTask([this] { m_button = nullptr; });
        AppConfig::SetConfEndShowTips(false);
        MainWndConfTest::TearDown();
    }
    void End(int32_t code) {
        auto* info = new KIVSDK::tagConfEndInfo{};
        std::strncpy(info->confId, "900000001", sizeof info->confId - 1);
        EXPECT_EQ(Send(NativeMainWnd::kMsgConfEndedNotify, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(info)),
                  0);
    }
    void PressButton() {
        AsyncManager::GetInstance()->SendTask([this] {
            if (m_button) {
                m_button();
            }
        });
    }

    // UI thread only.
    std::vector<std::string> m_promptKeys;
    std::function<void()> m_button;
};

TEST_F(ConfEndedTest, CodeWithoutTextTearsDownAndReportsAtOnce) {
    End(0);
    EXPECT_FALSE(FrameLive());
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back().kind, "ended");
    EXPECT_EQ(reports.back().code, 0u);
    EXPECT_EQ(reports.back().confId, "900000001");
}

TEST_F(ConfEndedTest, PromptCodeWaitsForTheButton) {
    End(111071075);
    std::vector<std::string> keys;
    AsyncManager::GetInstance()->SendTask([&] { keys = m_promptKeys; });
    EXPECT_EQ(keys, std::vector<std::string>{"CONF_ONLY_ALLOW_INVITED"});
    EXPECT_TRUE(FrameLive());
    EXPECT_TRUE(m_host.Reports().empty());
    PressButton();
    EXPECT_FALSE(FrameLive());
    const auto reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 111071075u);
    // The end record goes with the box's button.
    EXPECT_EQ(ReleasedRequests().size(), 2u);
    AsyncManager::GetInstance()->SendTask([this] { m_button = nullptr; });
    EXPECT_EQ(ReleasedRequests().size(), 3u);
}

TEST_F(ConfEndedTest, AutoRejectWhileAPromptIsOpenIsIgnored) {
    End(111071075);
    End(414100048);
    EXPECT_TRUE(FrameLive());
    EXPECT_TRUE(m_host.Reports().empty());
}

}  // namespace
