// Sharing, layout and remote-control requests: the remote-control flow with its request box, the
// reports to the host and the toasts, and the layout requests to the meeting frame.

#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "infra/config/app_config.h"
#include "infra/config/custom_texts.h"
#include "mainwnd_request_fixture.h"

namespace {

class RemoteControlHost : public RequestHost {
public:
    void OnRemoteControlStateNotify(uint32_t state, const std::string& name, const std::string& number) override {
        Add("controlling " + std::to_string(state) + " " + name + " " + number);
    }
    void OnBeRemoteControledStateNotify(uint32_t state, const std::string& name, const std::string& number) override {
        Add("controlled " + std::to_string(state) + " " + name + " " + number);
    }
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void Add(const std::string& call) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

class MainWndShareTest : public MainWndRequestTest {
protected:
    void SetUp() override {
        MainWndRequestTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_remoteHost);
        OnUi([this] { m_wnd->GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
    }
    void TearDown() override {
        OnUi([this] {
            for (const auto& [box, param] : OpenMsgBoxes()) {
                SendCloseWndMsg(box);
            }
            m_wnd->GetConfFrameWorkWnd().DestroyAllWnd();
            ConfState::GetInstance()->ClearConfTipFlags();
        });
        MainWndRequestTest::TearDown();
    }

    LRESULT Status(int32_t msgType, int32_t isSelf, uint32_t userId = 42) {
        RemoteControlStatusInfo info;
        info.msgType = msgType;
        info.isSelf = isSelf;
        info.userId = userId;
        info.number = "8001";
        info.name = "Alice";
        return Send(WM_NATIVE_REMOTE_CONTROL_STATUS_CHANGE, reinterpret_cast<WPARAM>(&info));
    }
    HWND PendingBox() {
        HWND box = nullptr;
        OnUi([&] { box = m_wnd->GetRemoteControlRequestBox(); });
        return box;
    }

    RemoteControlHost m_remoteHost;
};

struct StatusCase {
    const char* name;
    int32_t msgType;
    int32_t isSelf;
    const char* toastKey;  // nullptr: no toast
    std::vector<std::string> reports;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class MainWndRemoteStatusTest : public MainWndShareTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MainWndRemoteStatusTest, StatusChangeShowsItsToastAndReportsToTheHost) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(Status(c.msgType, c.isSelf), 0);
    const auto toasts = CTools::ShownToasts();
    if (c.toastKey == nullptr) {
        EXPECT_TRUE(toasts.empty());
    } else {
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].extraText, c.toastKey);
        EXPECT_TRUE(toasts[0].textKey.empty());
        EXPECT_EQ(toasts[0].extraValue2, 1);
    }
    EXPECT_EQ(m_remoteHost.Calls(), c.reports);
    EXPECT_TRUE(LogLines("Alice").empty());  // the name is masked in the log
}

INSTANTIATE_TEST_SUITE_P(
    Remote, MainWndRemoteStatusTest,
    ::testing::Values(
        StatusCase{
            "OtherControlsMe", 0, 0, "LANG_NATIVE_SHARING_NOTIFY_GET_REMOTECONTROL", {"controlled 1 Alice 8001"}},
        StatusCase{"IControlOther", 0, 1, "LANG_NATIVE_SHARING_ACCEPT_REMOTECONTROL", {"controlling 1 Alice 8001"}},
        StatusCase{"OtherStops", 1, 0, "LANG_NATIVE_SHARING_NOTIFY_DEL_REMOTECONTROL", {"controlled 0 Alice 8001"}},
        StatusCase{"MyControlEnds", 1, 1, "LANG_NATIVE_SHARING_REJECT_REMOTECONTROL", {"controlling 0 Alice 8001"}},
        StatusCase{"Refused", 2, 0, "SHARING_BE_REJECT_REMOTECONTROL", {}},
        StatusCase{"UnknownType", 4, 0, nullptr, {}}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndShareTest, BeingControlledIsKeptInTheMeetingState) {
    Status(0, 0);
    bool controlled = false;
    std::string number;
    OnUi([&] {
        controlled = ConfState::GetInstance()->GetIsBeRemoteControled();
        number = ConfState::GetInstance()->GetRemoteControllerNumber();
    });
    EXPECT_TRUE(controlled);
    EXPECT_EQ(number, "8001");
    Status(1, 0);
    OnUi([&] { controlled = ConfState::GetInstance()->GetIsBeRemoteControled(); });
    EXPECT_FALSE(controlled);
}

TEST_F(MainWndShareTest, RequestBoxAnswersGrantOrReject) {
    struct Case {
        int button;
        const char* op;
        const char* label;
    };
    const Case cases[] = {{kMsgBoxConfirm, "IKivPrivateConfShare.GrantRemoteControl", "Button: OK"},
                          {kMsgBoxCancel, "IKivPrivateConfShare.RejectRemoteControl", "Button: Cancel"},
                          {kMsgBoxTimeout, "IKivPrivateConfShare.RejectRemoteControl", "Timeout"},
                          {7, "IKivPrivateConfShare.RejectRemoteControl", "Button: Close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        Status(3, 0);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second.confirmKey, L"LANG_NATIVE_AGREE");
        EXPECT_EQ(boxes[0].second.cancelKey, L"LANG_NATIVE_REJECT");
        EXPECT_EQ(PendingBox(), boxes[0].first);
        EXPECT_TRUE(CallNames().empty());  // nothing is decided before the answer
        OnUi([&] { AnswerMsgBox(boxes[0].first, c.button); });
        EXPECT_EQ(CallNames(), (std::vector<std::string>{c.op, "IKivPrivateUtils.AddUserTrack"}));
        EXPECT_EQ(ArgsOf(c.op)[0]["userId"].asUInt(), 42u);
        EXPECT_EQ(Clicks(), std::vector<std::string>{std::string("RequestRemoteCotnrolConfirm | ") + c.label});
        EXPECT_EQ(PendingBox(), nullptr);
    }
}

TEST_F(MainWndShareTest, SecondRequestIsRejectedWhileTheFirstIsAsked) {
    Status(3, 0, 42);
    Status(3, 0, 43);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"IKivPrivateConfShare.RejectRemoteControl"});
    EXPECT_EQ(ArgsOf("IKivPrivateConfShare.RejectRemoteControl")[0]["userId"].asUInt(), 43u);
    const auto boxes = Boxes();
    OnUi([&] { AnswerMsgBox(boxes[0].first, kMsgBoxConfirm); });  // the first request is still pending
    EXPECT_EQ(ArgsOf("IKivPrivateConfShare.GrantRemoteControl")[0]["userId"].asUInt(), 42u);
}

TEST_F(MainWndShareTest, AutoAcceptGrantsWithoutABox) {
    OnUi([] { ConfState::GetInstance()->SetConfTipFlag(7, true); });
    Status(3, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"IKivPrivateUtils.AddUserTrack", "IKivPrivateConfShare.GrantRemoteControl"}));
    EXPECT_EQ(Clicks(), std::vector<std::string>{"RequestRemoteCotnrolConfirm | Button: AutoAccept"});
}

TEST_F(MainWndShareTest, RemovingTheShareBarClosesTheBoxWithoutAnAnswer) {
    Status(3, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Send(WM_NATIVE_SHOW_DATA_CONTROL, 0, 0), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(PendingBox(), nullptr);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"IKivPrivateConfShare.StopBGMDetect"});
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(MainWndShareTest, ShowingTheShareBarStartsMusicDetectionOrWarnsOfSharedAudio) {
    AppConfig::SetBGMDetectSensitivity(3);
    EXPECT_EQ(Send(WM_NATIVE_SHOW_DATA_CONTROL, 1, reinterpret_cast<LPARAM>(new NativeShareCtrlInfo{1, 5})), 0);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"IKivPrivateConfShare.SetBGMDetectSensitivity",
                                                     "IKivPrivateConfShare.StartBGMDetect"}));
    EXPECT_EQ(ArgsOf("IKivPrivateConfShare.SetBGMDetectSensitivity")[0]["level"].asInt(), 3);
    ASSERT_FALSE(Notifications().empty());
    EXPECT_EQ(Notifications()[0], "113 {\"hwnd\":0}");

    OnUi([] { ConfState::GetInstance()->SetIsShareAudio(1); });
    kivsim::Reset();
    kivsim::SetMode(kivsim::Mode::Manual);
    Send(WM_NATIVE_SHOW_DATA_CONTROL, 1, 0);
    EXPECT_EQ(CountOf("IKivPrivateConfShare.StartBGMDetect"), 0u);  // shared audio starts no detection
    ASSERT_EQ(CTools::ShownToasts().size(), 1u);
    EXPECT_EQ(CTools::ShownToasts()[0].textKey, "CONF_HAS_SHARE_AUDIO");
    OnUi([] { ConfState::GetInstance()->SetIsShareAudio(0); });

    AppConfig::SetBGMDetectSensitivity(-1);
    OnUi([] {});
    kivsim::Reset();
    kivsim::SetMode(kivsim::Mode::Manual);
    Send(WM_NATIVE_SHOW_DATA_CONTROL, 1, 0);
    EXPECT_EQ(CountOf("IKivPrivateConfShare.StartBGMDetect"), 0u);
    EXPECT_EQ(LogLines("SetBGMDetectSensitivity fail: param not be minus!").size(), 1u);
    AppConfig::SetBGMDetectSensitivity(0);
}

TEST_F(MainWndShareTest, LayoutRequestsReachTheFrame) {
    EXPECT_EQ(Send(WM_NATIVE_SET_LAYOUT, 0, 3), 0);
    const std::vector<int32_t> layouts = {1, 2, 5};
    EXPECT_EQ(Send(WM_NATIVE_SET_AVAILABLE_LAYOUT, reinterpret_cast<WPARAM>(&layouts)), 0);
    EXPECT_EQ(Send(WM_NATIVE_SHOW_CONF_FRAME), 0);
    int32_t layout = 0;
    std::vector<int32_t> available;
    bool shown = false;
    OnUi([&] {
        layout = m_wnd->GetConfFrameWorkWnd().GetLayOut();
        available = m_wnd->GetConfFrameWorkWnd().GetAvailableLayout();
        shown = m_wnd->GetConfFrameWorkWnd().IsShown();
        m_wnd->GetConfFrameWorkWnd().DestroyAllWnd();
    });
    EXPECT_EQ(layout, 3);
    EXPECT_EQ(available, layouts);
    EXPECT_TRUE(shown);
    Send(WM_NATIVE_SHOW_CONF_FRAME);
    EXPECT_EQ(LogLines("!m_confFrameWorkWnd.IsWindow(): hwnd=").size(), 1u);
}

TEST_F(MainWndShareTest, StopShareWithoutTheBarStopsTheShareItself) {
    EXPECT_EQ(Send(WM_NATIVE_STOP_SHARE), 0);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"IKivPrivateConfShare.StopDataShare"});
}

TEST_F(MainWndShareTest, DataFrameShowModeFollowsTheHostsDefaultWindowMode) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 3}, {2, 1}, {0, 0}, {5, 0}};
    for (const auto& [windowMode, showMode] : cases) {
        SCOPED_TRACE(windowMode);
        CConfig::GetUISdkConfig().defaultWindowMode = windowMode;
        EXPECT_EQ(Send(WM_NATIVE_SET_DATA_FRAME_WND_SHOW_MODE), 0);
        EXPECT_EQ(NativeController::GetDataFrameWndShowMode(), showMode);
    }
    CConfig::GetUISdkConfig() = UISdkConfigInfo{};
}

}  // namespace
