// Prompts of the plug-in channel: toast or confirm box, the box's owner, and the answer that goes
// back to the plug-in host.

#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "Src/dialogs/network_check_wnd.h"
#include "mainwnd_request_fixture.h"

namespace {

class MainWndPromptTest : public MainWndRequestTest {
protected:
    void TearDown() override {
        OnUi([this] {
            for (const auto& [box, param] : OpenMsgBoxes()) {
                SendCloseWndMsg(box);
            }
            m_wnd->GetConfFrameWorkWnd().DestroyAllWnd();
        });
        MainWndRequestTest::TearDown();
    }

    void OpenFrame(int32_t mode) {
        OnUi([&] {
            m_wnd->GetConfFrameWorkWnd().Create(FrameStartInfo{});
            m_wnd->GetConfFrameWorkWnd().SetMode(mode);
        });
    }

    HWND FrameHwnd() {
        HWND frame = nullptr;
        OnUi([&] { frame = m_wnd->GetConfFrameWorkWnd().GetHWND(); });
        return frame;
    }

    // Hands the prompt to the window and, for a confirm box, waits until the box request that the
    // handler posts has been handled too.
    void Prompt(const NATIVE_S_PROMPT& prompt) {
        const size_t boxesBefore = LogLines("OnConfirmBoxDoModal end").size();
        Send(WM_NATIVE_SHOW_PROMPT_WINDOW, reinterpret_cast<WPARAM>(new NATIVE_S_PROMPT(prompt)));
        if (prompt.dialogType == 0) {
            EXPECT_TRUE(WaitFor([&] { return LogLines("OnConfirmBoxDoModal end").size() > boxesBefore; }));
        }
    }
};

TEST_F(MainWndPromptTest, NullRecordsAreRefused) {
    EXPECT_EQ(Send(WM_NATIVE_SHOW_PROMPT_WINDOW, 0), 1);
    EXPECT_EQ(Send(WM_NATIVE_CONFIRM_BOX_DO_MODAL, 0), 1);
    EXPECT_EQ(LogLines("stPrompt is NULL").size(), 1u);
}

TEST_F(MainWndPromptTest, WithoutAMeetingFrameThePromptIsDropped) {
    NATIVE_S_PROMPT prompt;
    prompt.dialogType = 1;
    prompt.content = "hello";
    EXPECT_EQ(Send(WM_NATIVE_SHOW_PROMPT_WINDOW, reinterpret_cast<WPARAM>(new NATIVE_S_PROMPT(prompt))), 1);
    EXPECT_EQ(LogLines("frameInterface is nullptr").size(), 1u);
    EXPECT_TRUE(CTools::ShownToasts().empty());
}

TEST_F(MainWndPromptTest, ToastCarriesTheTextOverTheFrame) {
    OpenFrame(0);
    NATIVE_S_PROMPT prompt;
    prompt.dialogType = 1;
    prompt.content = "Recording started";
    prompt.showTime = 2500;
    prompt.hWnd = reinterpret_cast<HWND>(0x1234);  // replaced by the frame
    Prompt(prompt);
    const auto toasts = CTools::ShownToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].hWndMsg, FrameHwnd());
    EXPECT_EQ(toasts[0].literalText, "Recording started");
    EXPECT_EQ(toasts[0].delayTime, 2500);
    EXPECT_TRUE(toasts[0].isToast);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWndPromptTest, WebinarAudienceGetsNoToast) {
    OpenFrame(0);
    OnUi([] {
        ConfState::GetInstance()->SetIsWebinar(true);
        ConfState::ConfInfo info = ConfState::GetInstance()->GetConfInfo();
        info.isAudience = 1;
        ConfState::GetInstance()->SetConfInfo(info);
    });
    NATIVE_S_PROMPT prompt;
    prompt.dialogType = 1;
    prompt.content = "x";
    Prompt(prompt);
    EXPECT_TRUE(CTools::ShownToasts().empty());
    OnUi([] {
        ConfState::GetInstance()->SetIsWebinar(false);
        ConfState::ConfInfo info = ConfState::GetInstance()->GetConfInfo();
        info.isAudience = 0;
        ConfState::GetInstance()->SetConfInfo(info);
    });
}

struct BoxCase {
    const char* name;
    int32_t frameMode;
    int32_t forceOnNative;
    int32_t buttonCount;
    bool ownedByFrame;
    bool oneButton;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MainWndConfirmBoxTest : public MainWndPromptTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MainWndConfirmBoxTest, BoxOwnerAndButtonsFollowTheRequest) {
    const BoxCase& c = GetParam();
    OpenFrame(c.frameMode);
    NATIVE_S_PROMPT prompt;  // no "dialog_type": a confirm box
    prompt.contentId = "SOME_KEY";
    prompt.content = "ignored";
    prompt.isForceOnNativeWnd = c.forceOnNative;
    prompt.buttonCount = c.buttonCount;
    prompt.confirmBtnText = "Go";
    Prompt(prompt);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    const MsgBoxParam& param = boxes[0].second;
    EXPECT_EQ(param.hWndParent, c.ownedByFrame ? FrameHwnd() : nullptr);
    EXPECT_EQ(param.message, L"SOME_KEY");
    EXPECT_EQ(param.confirmKey, L"Go");
    EXPECT_EQ(param.cancelKey.empty(), c.oneButton);
    EXPECT_TRUE(CTools::ShownToasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Owners, MainWndConfirmBoxTest,
                         ::testing::Values(BoxCase{"Docked", 0, 0, 2, true, false},
                                           BoxCase{"FloatingGoesToTheDesktop", 4, 0, 2, false, false},
                                           BoxCase{"FloatingForcedOnTheFrame", 4, 1, 1, true, true}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndPromptTest, AnswerGoesBackWithTheDialogId) {
    OpenFrame(0);
    struct Case {
        int button;
        const char* expected;
    };
    const Case cases[] = {{kMsgBoxConfirm, R"(128 {"dialogID":"dlg-7","result":true})"},
                          {kMsgBoxCancel, R"(128 {"dialogID":"dlg-7","result":false})"},
                          {kMsgBoxTimeout, R"(128 {"dialogID":"dlg-7","result":false})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OnUi([this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_notifications.clear();
        });
        NATIVE_S_PROMPT prompt;
        prompt.content = "Continue?";
        prompt.dialogId = "dlg-7";
        Prompt(prompt);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        OnUi([&] { EXPECT_TRUE(AnswerMsgBox(boxes[0].first, c.button)); });
        EXPECT_EQ(Notifications(), std::vector<std::string>{c.expected});
    }
}

TEST_F(MainWndPromptTest, BoxWithoutDialogIdOnlyLogsItsAnswer) {
    OpenFrame(0);
    NATIVE_S_PROMPT prompt;
    prompt.content = "Continue?";
    Prompt(prompt);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    OnUi([&] { AnswerMsgBox(boxes[0].first, kMsgBoxConfirm); });
    EXPECT_TRUE(Notifications().empty());
    EXPECT_EQ(LogLines("retId = 1").size(), 1u);
}

TEST_F(MainWndPromptTest, NetworkCheckWindowOpensOverTheDesktop) {
    CNetWorkCheckWnd::GetInstance()->ResetForTest();
    EXPECT_EQ(Send(WM_NATIVE_SHOW_NETWORK_CHECK_WND), 0);
    EXPECT_TRUE(CNetWorkCheckWnd::GetInstance()->IsShown());
    EXPECT_EQ(LogLines("NativeMainWnd::OnShowNetWorkCheckWnd ENTER").size(), 1u);
}

}  // namespace
