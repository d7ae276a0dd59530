// The own share's road from the host's start request to the core SDK's share call and back, the
// data conference's status, the share control bar and the data view of received shares, on the
// library's own UI thread with the simulated core SDK.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dataconf/data_conf_view_info.h"
#include "Src/dialogs/msg_box.h"
#include "Src/framewnd/share_conf_ctrl_wnd.h"
#include "features/feature_item_watch_data_view.h"
#include "infra/config/frame_accessors.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/startshare_records.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"
#include "util/tools.h"
#include "win32_ui.h"
#include "support/recorded.h"

namespace {

class StartShareHost : public NullConfServiceCallback {
public:
    void OnStartShareResult(uint32_t result, const std::string&) override { Add("start " + std::to_string(result)); }
    void OnStopShareResult(uint32_t result, const std::string&) override { Add("stop " + std::to_string(result)); }
    void OnAnnotationStateUpdataNotify(uint32_t state) override { Add("anno " + std::to_string(state)); }
    std::vector<std::string> Reports() { return m_reports.Items(); }

private:
    void Add(const std::string& report) { m_reports.Add(report); }
    Recorded<std::string> m_reports;
};

constexpr int32_t kSelf = 100;
constexpr const char* kMultiScreen = "IKivPrivateConfShare.StartMultiScreenShare";
constexpr const char* kCamera = "IKivPrivateConfShare.StartCameraShare";

class StartShareTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_shareHost);
        SetMeeting(true, 0);
        LoadWithRules(R"("IKivPrivateConfShare.IsDataInConf": {"result": 1})");
        RunOnUi([] { ConfState::GetInstance()->SetSelfConstantInfo({kSelf, ""}); });
    }
    void TearDown() override {
        RunOnUi([this] {
            Wnd().GetDataControlWnd().DestroyWnd();
            Wnd().GetConfFrameWorkWnd().DestroyAllWnd();
            ConfState::GetInstance()->ClearParkedStartShareFlag();
        });
        win32::SetMonitors({});
        ReceiverTest::TearDown();
    }

    // The scenario: two cameras and the given operation rules.
    static void LoadWithRules(const std::string& rules) {
        std::string error;
        const std::string scenario =
            R"({"self": {"userId": 100, "name": "Me", "number": "100"},
                "devices": {"cameras": [{"deviceId": 31, "name": "Front Camera"},
                                        {"deviceId": 32, "name": "USB Camera"}]},
                "operations": {)" +
            rules + "}}";
        ASSERT_TRUE(kivsim::LoadScenario(scenario, &error)) << error;
    }
    static void SetMeeting(bool inConf, int selfRole) {
        ConfStateServices services;
        services.getIsInConf = [inConf] { return inConf; };
        services.getSelfRole = [selfRole] { return selfRole; };
        ConfState::GetInstance()->SetServices(std::move(services));
    }

    NativeMainWnd& Wnd() { return *reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA)); }

    // The host's start request through the posting side, as the host's thread makes it.
    static int StartShare(const StartShareParam& param) {
        return NativeMainWndManager::GetInstance()->StartShare(&param);
    }

    static StartShareParam Request(int32_t type) {
        StartShareParam param;
        param.shareType = type;
        return param;
    }

    static std::vector<Json::Value> CallsOf(const std::string& name) {
        std::vector<Json::Value> calls;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.iface + "." + entry.op == name) {
                Json::Value args;
                Json::Reader().parse(entry.args, args);
                calls.push_back(args);
            }
        }
        return calls;
    }

    std::pair<int32_t, int32_t> StartingState() {
        int32_t preparing = -1;
        int32_t oldType = -1;
        RunOnUi([&] { ConfState::GetInstance()->GetStartSharingState(preparing, oldType); });
        return {preparing, oldType};
    }

    // The host callback is the controller's own here, called on the UI thread.
    std::vector<std::string> Reports() {
        DrainUi();
        return m_shareHost.Reports();
    }

    // A window of the test's own class standing for a shared application.
    static HWND MakeAppWindow() {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"StartShareTestApp";
        RegisterClassExW(&wc);
        return CreateWindowExW(0, L"StartShareTestApp", L"app", WS_POPUP, 2000, 10, 300, 200, nullptr, nullptr, nullptr,
                               nullptr);
    }

    StartShareHost m_shareHost;
};

// ---- The start road ----

struct RoadCase {
    const char* name;
    int32_t shareType;
    const char* call;
    const char* argName;
    uint32_t argValue;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class StartShareRoadTest : public StartShareTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(StartShareRoadTest, ReachesTheCoreSdksShareCall) {
    const RoadCase& c = GetParam();
    win32::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 96},
                        {RECT{1920, 0, 3840, 1080}, RECT{1920, 0, 3840, 1040}, false, 96}});
    HWND app = nullptr;
    RunOnUi([&] { app = MakeAppWindow(); });
    StartShareParam param = Request(c.shareType);
    param.monitorShareInfo = {1, 0, 1};  // the second monitor by index
    param.uiControlMonitor = {0, 1, 0};
    param.appHandle = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(app));
    std::strcpy(param.name, "USB Camera");

    EXPECT_EQ(StartShare(param), 0);

    const auto calls = CallsOf(c.call);
    ASSERT_EQ(calls.size(), 1u);
    const Json::Value& args = calls[0];
    const uint32_t expected =
        std::string(c.argName) == "window" ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(app)) : c.argValue;
    EXPECT_EQ(args[c.argName].asUInt(), expected) << args.toStyledString();
    // Preparing until the core SDK reports the share's start.
    EXPECT_EQ(StartingState(), std::make_pair(1, 4));
    EXPECT_TRUE(Reports().empty());
    const MonitorSelection ui = CTools::GetControlUIMonitor();
    EXPECT_EQ(ui.monitorType, 1);
    RunOnUi([app] { DestroyWindow(app); });
}

INSTANTIATE_TEST_SUITE_P(Types, StartShareRoadTest,
                         ::testing::Values(RoadCase{"Monitor", 0, kMultiScreen, "monitorIndex", 1},
                                           RoadCase{"AppWindow", 1, kMultiScreen, "window", 0},
                                           RoadCase{"Camera", 3, kCamera, "cameraIndex", 1}),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

TEST_F(StartShareTest, MissingCameraIsRefusedAndTheNextRequestIsAccepted) {
    StartShareParam param = Request(3);
    std::strcpy(param.name, "No Such Camera");
    EXPECT_EQ(StartShare(param), 413000073);
    EXPECT_TRUE(CallsOf(kCamera).empty());
    EXPECT_EQ(StartingState(), std::make_pair(0, 4));
    EXPECT_EQ(Reports(), std::vector<std::string>{"start 413000073"});

    std::strcpy(param.name, "Front Camera");
    EXPECT_EQ(StartShare(param), 0);
    ASSERT_EQ(CallsOf(kCamera).size(), 1u);
    EXPECT_EQ(CallsOf(kCamera)[0]["cameraIndex"].asUInt(), 0u);
}

TEST_F(StartShareTest, StartWhilePreparingReturnsOne) {
    EXPECT_EQ(StartShare(Request(0)), 0);
    EXPECT_EQ(StartShare(Request(0)), 1);
    EXPECT_EQ(CallsOf(kMultiScreen).size(), 1u);
    EXPECT_EQ(StartingState(), std::make_pair(1, 4));
    EXPECT_EQ(Reports(), std::vector<std::string>{"start 1"});
    EXPECT_EQ(LogLines("has dataconf is preparing, return fail").size(), 1u);
}

TEST_F(StartShareTest, OldShareTypeIsTheCurrentOwnShare) {
    RunOnUi([] {
        ConfState* state = ConfState::GetInstance();
        state->SetCurrentShareCamera(1, 0, 0, "");
        state->SetIsSendData(true);
    });
    EXPECT_EQ(StartShare(Request(0)), 0);
    EXPECT_EQ(StartingState(), std::make_pair(1, 1));
}

TEST_F(StartShareTest, RefusedShareCallResetsTheStateAndReachesTheHost) {
    LoadWithRules(R"("IKivPrivateConfShare.IsDataInConf": {"result": 1},
                     "IKivPrivateConfShare.StartMultiScreenShare": {"result": 430400015})");
    EXPECT_EQ(StartShare(Request(0)), 430400015);
    EXPECT_EQ(StartingState(), std::make_pair(0, 4));
    EXPECT_EQ(Reports(), std::vector<std::string>{"start 430400015"});
    EXPECT_EQ(LogLines("start share fail").size(), 1u);
    // Not left preparing: the next request reaches the core SDK again.
    EXPECT_EQ(StartShare(Request(0)), 430400015);
    EXPECT_EQ(CallsOf(kMultiScreen).size(), 2u);
}

struct GateCase {
    const char* name;
    bool inConf;
    bool dataConf;
    int selfRole;
    bool audience;
    bool locked;
    int expected;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class StartShareGateTest : public StartShareTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StartShareGateTest, RefusedBeforeTheCoreSdk) {
    const GateCase& c = GetParam();
    SetMeeting(c.inConf, c.selfRole);
    if (!c.dataConf) {
        LoadWithRules("");
    }
    RunOnUi([&c] {
        ConfState* state = ConfState::GetInstance();
        ConfState::ConfInfo info = state->GetConfInfo();
        info.SetisAudience(c.audience ? 1 : 0);
        state->SetConfInfo(info);
        state->SetLockShare(c.locked ? 1 : 0);
    });
    EXPECT_EQ(StartShare(Request(0)), c.expected);
    EXPECT_EQ(CallsOf(kMultiScreen).size(), c.expected == 0 ? 1u : 0u);
    EXPECT_EQ(StartingState().first, c.expected == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gates, StartShareGateTest,
                         ::testing::Values(GateCase{"NotInConf", false, true, 0, false, false, 430400008},
                                           GateCase{"NotInDataConf", true, false, 0, false, false, 430400016},
                                           GateCase{"Audience", true, true, 0, true, false, 430400017},
                                           GateCase{"LockedAttendee", true, true, 0, false, true, 430400015},
                                           GateCase{"LockedHost", true, true, 1, false, true, 0}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// ---- The data conference's status (2079) ----

struct StatusCase {
    const char* name;
    bool anno;
    bool user;
    bool handle;
    bool strategy;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class DataConfStatusTest : public StartShareTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(DataConfStatusTest, AppliesThePresentValuesOnly) {
    const StatusCase& c = GetParam();
    RunOnUi([] { CTools::SetCurrentConfInfo(DataConfViewInfo{}); });
    DataConfStatusInfo info;
    if (c.anno) info.annoState.Set(1);
    if (c.user) info.shareUserId.Set(77);
    if (c.handle) info.dataConfHandle.Set(5150);
    if (c.strategy) info.isSupportShareStrategy.Set(1);
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_SET_DATA_CONF_STATUS, reinterpret_cast<WPARAM>(&info), 0), 0);

    int32_t anno = -1;
    uint32_t handle = 0;
    int32_t strategy = -1;
    DataConfViewInfo current;
    RunOnUi([&] {
        ConfState* state = ConfState::GetInstance();
        anno = state->GetAnnoStateMap().count(c.user ? 77 : 0) != 0 ? state->GetAnnoStateMap().at(c.user ? 77 : 0) : -1;
        handle = state->GetDataConfHandle();
        strategy = state->GetIsSupportShareStrategy();
        current = CTools::GetCurrentConfInfo();
    });
    EXPECT_EQ(anno, c.anno ? 1 : -1);
    EXPECT_EQ(Reports(), c.anno ? std::vector<std::string>{"anno 1"} : std::vector<std::string>{});
    EXPECT_EQ(handle, c.handle ? 5150u : 0u);
    EXPECT_EQ(current.confHandle, c.handle ? 5150u : 0u);
    EXPECT_EQ(strategy, c.strategy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, DataConfStatusTest,
                         ::testing::Values(StatusCase{"None", false, false, false, false},
                                           StatusCase{"AnnoOfCurrentSharer", true, false, false, false},
                                           StatusCase{"AnnoOfGivenUser", true, true, false, false},
                                           StatusCase{"Handle", false, false, true, false},
                                           StatusCase{"Strategy", false, false, false, true},
                                           StatusCase{"All", true, true, true, true}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(StartShareTest, ParkedShareRequestIsReplayedOnce) {
    RunOnUi([] {
        StartShareParam parked;
        parked.shareType = 0;
        ConfState::GetInstance()->SetParkedStartShare(parked);
    });
    DataConfStatusInfo info;
    info.dataConfHandle.Set(9);
    SendMessageW(m_hwnd, WM_NATIVE_SET_DATA_CONF_STATUS, reinterpret_cast<WPARAM>(&info), 0);
    DrainUi();  // the replay is posted
    EXPECT_EQ(CallsOf(kMultiScreen).size(), 1u);
    bool parked = true;
    RunOnUi([&] { parked = ConfState::GetInstance()->HasParkedStartShare(); });
    EXPECT_FALSE(parked);
    SendMessageW(m_hwnd, WM_NATIVE_SET_DATA_CONF_STATUS, reinterpret_cast<WPARAM>(&info), 0);
    DrainUi();
    EXPECT_EQ(CallsOf(kMultiScreen).size(), 1u);
}

TEST_F(StartShareTest, BusyFlagStartsThePendingShareOnTheFrame) {
    RunOnUi([this] {
        Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{});
        ConfState::GetInstance()->SetBusyFlag(1);
    });
    DataConfStatusInfo info;
    SendMessageW(m_hwnd, WM_NATIVE_SET_DATA_CONF_STATUS, reinterpret_cast<WPARAM>(&info), 0);
    int32_t busy = -1;
    RunOnUi([&] { busy = ConfState::GetInstance()->GetBusyFlag(); });
    EXPECT_EQ(busy, 0);
}

TEST_F(StartShareTest, DataConferenceJoinReachesTheStore) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnJoinConfShareNotify", "args": [0, 0, 4242, 1, 0]})");
    uint32_t handle = 0;
    RunOnUi([&] { handle = ConfState::GetInstance()->GetDataConfHandle(); });
    EXPECT_EQ(handle, 4242u);
}

TEST_F(StartShareTest, AnnotationEventReachesTheHost) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnAuxAnnoStatusChange", "args": [55, 1]})");
    int32_t anno = 0;
    RunOnUi([&] { anno = ConfState::GetInstance()->GetAnnoState(55); });
    EXPECT_EQ(anno, 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"anno 1"});
}

// ---- The share control bar (2052, 2220, 2398, 2390) ----

TEST_F(StartShareTest, ShareBarLivesBetweenShowAndHide) {
    EXPECT_EQ(
        SendMessageW(m_hwnd, WM_NATIVE_SHOW_DATA_CONTROL, 1, reinterpret_cast<LPARAM>(new NativeShareCtrlInfo{1, 5})),
        0);
    HWND bar = nullptr;
    int32_t memCount = 0;
    RunOnUi([&] {
        bar = Wnd().GetDataControlWnd().GetHWND();
        memCount = Wnd().GetDataControlWnd().GetMemCount();
    });
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindow(bar));
    EXPECT_EQ(memCount, 5);

    // A second show keeps the one bar and takes the new record.
    SendMessageW(m_hwnd, WM_NATIVE_SHOW_DATA_CONTROL, 1, reinterpret_cast<LPARAM>(new NativeShareCtrlInfo{0, 7}));
    RunOnUi([&] {
        EXPECT_EQ(Wnd().GetDataControlWnd().GetHWND(), bar);
        memCount = Wnd().GetDataControlWnd().GetMemCount();
    });
    EXPECT_EQ(memCount, 7);

    // The annotation button follows the own annotation while the bar exists.
    RunOnUi([] { ConfState::GetInstance()->SetAnnoState(1, kSelf); });
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_GET_ANNO_BTN_STATE, 0, 0), 1);
    PostMessageW(m_hwnd, WM_NATIVE_SHOW_SHARE_AUDIO_DLG, 0, 0);
    DrainUi();
    bool audioDlg = false;
    RunOnUi([&] { audioDlg = Wnd().GetDataControlWnd().IsShareAudioDlgShown(); });
    EXPECT_TRUE(audioDlg);

    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_SHOW_DATA_CONTROL, 0, 0), 0);
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_GET_ANNO_BTN_STATE, 0, 0), 0);
}

TEST_F(StartShareTest, StopShareGoesThroughTheBarWhenItExists) {
    SendMessageW(m_hwnd, WM_NATIVE_SHOW_DATA_CONTROL, 1, 0);
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_STOP_SHARE, 0, 0), 0);
    DrainUi();  // the bar's stop message
    EXPECT_EQ(CallsOf("IKivPrivateConfShare.StopDataShare").size(), 1u);
    EXPECT_EQ(Reports(), std::vector<std::string>{"stop 0"});
}

// ---- The highlight of a shared window (2034) ----

TEST_F(StartShareTest, HighlightNeedsBothRecords) {
    HWND reply = reinterpret_cast<HWND>(1);
    HighlightSharedWndParam request;
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_HIGHLIGHT_SHARED_WND, 0, reinterpret_cast<LPARAM>(&reply)), 0);
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_HIGHLIGHT_SHARED_WND, reinterpret_cast<WPARAM>(&request), 0), 0);
    EXPECT_EQ(LogLines("pHighlightParam or pHighlightHwnd = NULL").size(), 2u);
    EXPECT_EQ(reply, reinterpret_cast<HWND>(1));
}

TEST_F(StartShareTest, HighlightFrameIsReplacedAndDropped) {
    HighlightSharedWndParam request;
    request.window = m_hwnd;
    HWND first = nullptr;
    SendMessageW(m_hwnd, WM_NATIVE_HIGHLIGHT_SHARED_WND, reinterpret_cast<WPARAM>(&request),
                 reinterpret_cast<LPARAM>(&first));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindow(first));
    HWND second = nullptr;
    SendMessageW(m_hwnd, WM_NATIVE_HIGHLIGHT_SHARED_WND, reinterpret_cast<WPARAM>(&request),
                 reinterpret_cast<LPARAM>(&second));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    request.isShow = 0;
    HWND none = reinterpret_cast<HWND>(1);
    SendMessageW(m_hwnd, WM_NATIVE_HIGHLIGHT_SHARED_WND, reinterpret_cast<WPARAM>(&request),
                 reinterpret_cast<LPARAM>(&none));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(IsWindow(second));
}

// ---- The data view of received shares (2026, 2033) ----

TEST_F(StartShareTest, DataViewFollowsTheReceivedShare) {
    RunOnUi([this] { Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
    auto* view = new DataConfViewInfo;
    view->confHandle = 31;
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_CREATE_DATA_VIEW, reinterpret_cast<WPARAM>(view), 0), 0);
    bool receiving = false;
    bool hasView = false;
    DataConfViewInfo current;
    RunOnUi([&] {
        receiving = ConfState::GetInstance()->GetIsRecvDataSharing();
        hasView = Wnd().GetConfFrameWorkWnd().HasDataView();
        current = CTools::GetCurrentConfInfo();
    });
    EXPECT_TRUE(receiving);
    EXPECT_TRUE(hasView);
    EXPECT_EQ(current.confHandle, 31u);

    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_CLOSE_DATA_VIEW, 0, 0), 0);
    RunOnUi([&] {
        receiving = ConfState::GetInstance()->GetIsRecvDataSharing();
        hasView = Wnd().GetConfFrameWorkWnd().HasDataView();
    });
    EXPECT_FALSE(receiving);
    EXPECT_FALSE(hasView);
}

TEST_F(StartShareTest, ClosingTheViewKeepsReceivingWhileAnotherShareRuns) {
    RunOnUi([] {
        ConfState* state = ConfState::GetInstance();
        state->SetIsCollaborateEnabled(true);
        ConfState::DataShareInfo other;
        other.shareUserId = 7;
        state->SetDataSharingOwnerList({other});
    });
    SendMessageW(m_hwnd, WM_NATIVE_CREATE_DATA_VIEW, 0, 0);
    SendMessageW(m_hwnd, WM_NATIVE_CLOSE_DATA_VIEW, 0, 0);
    bool receiving = false;
    RunOnUi([&] {
        receiving = ConfState::GetInstance()->GetIsRecvDataSharing();
        ConfState::GetInstance()->SetIsCollaborateEnabled(false);
    });
    EXPECT_TRUE(receiving);
}

TEST_F(StartShareTest, ReceivedShareOpensTheDataView) {
    RunOnUi([this] { Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnDataSharingNotify",
              "args": [{"confHandle": 12, "ownerUserId": 7, "originWidth": 1280, "originHeight": 720}]})");
    bool hasView = false;
    DataConfViewInfo current;
    RunOnUi([&] {
        hasView = Wnd().GetConfFrameWorkWnd().HasDataView();
        current = CTools::GetCurrentConfInfo();
    });
    EXPECT_TRUE(hasView);
    EXPECT_EQ(current.confHandle, 12u);
    EXPECT_EQ(current.shareOwnerUserId, 7);
    EXPECT_EQ(current.originWidth, 1280);
    EXPECT_EQ(current.componentId, DataConfViewInfo::kComponentScreen);
}

TEST_F(StartShareTest, WhiteBoardOpensAndItsStopClosesTheDataView) {
    RunOnUi([this] { Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnReceiveWhiteBoardNotify",
              "args": [{"confHandle": 21, "ownerUserId": 9}]})");
    bool hasView = false;
    DataConfViewInfo current;
    RunOnUi([&] {
        hasView = Wnd().GetConfFrameWorkWnd().HasDataView();
        current = CTools::GetCurrentConfInfo();
    });
    EXPECT_TRUE(hasView);
    EXPECT_EQ(current.componentId, DataConfViewInfo::kComponentWhiteBoard);
    EXPECT_EQ(current.confHandle, 21u);
    EXPECT_EQ(current.shareType, 2);

    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnStopWhiteBoardNotify", "args": [0]})");
    bool receiving = true;
    RunOnUi([&] {
        hasView = Wnd().GetConfFrameWorkWnd().HasDataView();
        receiving = ConfState::GetInstance()->GetIsRecvDataSharing();
    });
    EXPECT_FALSE(hasView);
    EXPECT_FALSE(receiving);
}

TEST_F(StartShareTest, ControlGrantedShowsThatShareAndReachesTheDataView) {
    RunOnUi([this] {
        Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{});
        Wnd().GetConfFrameWorkWnd().CreateDataView();
        ConfState::GetInstance()->SetIsMultiShareMode(true);
    });
    RemoteControlStatusInfo granted;
    granted.msgType = 0;
    granted.isSelf = 1;
    granted.userId = 58;
    SendMessageW(m_hwnd, WM_NATIVE_REMOTE_CONTROL_STATUS_CHANGE, reinterpret_cast<WPARAM>(&granted), 0);
    int32_t selected = 0;
    uint32_t controlled = 0;
    RunOnUi([&] {
        selected = FeatureItemWatchDataView::GetInstance().StoredMainFrameUserId();
        auto* view = static_cast<ConfFrameDataView*>(Wnd().GetConfFrameWorkWnd().GetDataView());
        controlled = view != nullptr ? view->GetRemoteControlUser() : 0;
    });
    EXPECT_EQ(selected, 58);
    EXPECT_EQ(controlled, 58u);

    RemoteControlStatusInfo ended = granted;
    ended.msgType = 1;
    SendMessageW(m_hwnd, WM_NATIVE_REMOTE_CONTROL_STATUS_CHANGE, reinterpret_cast<WPARAM>(&ended), 0);
    RunOnUi([&] {
        auto* view = static_cast<ConfFrameDataView*>(Wnd().GetConfFrameWorkWnd().GetDataView());
        controlled = view != nullptr ? view->GetRemoteControlUser() : 99;
        FeatureItemWatchDataView::GetInstance().SetMainFrameSelectedUserId(0);
        ConfState::GetInstance()->SetIsMultiShareMode(false);
    });
    EXPECT_EQ(controlled, 0u);
}

TEST_F(StartShareTest, FrameAccessorsAnswerOnlyWhileTheFrameExists) {
    EXPECT_EQ(GetFrameWorkHwnd(), nullptr);
    HWND frame = nullptr;
    RunOnUi([&] { frame = Wnd().GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
    EXPECT_EQ(GetFrameWorkHwnd(), frame);
    EXPECT_EQ(GetFrameWorkMaskHwnd(), frame);
    EXPECT_EQ(GetConfLayoutFrame(), nullptr);
    RunOnUi([&] { Wnd().GetConfFrameWorkWnd().DestroyAllWnd(); });
    EXPECT_EQ(GetFrameWorkHwnd(), nullptr);
    EXPECT_EQ(GetFrameWorkInterface(), nullptr);
}

}  // namespace
