// Voiceprint prompts: what each microphone change closes and opens, and what the dialogs'
// answers ask of the voiceprint item.

#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "Src/dialogs/voiceprint_wnd.h"
#include "features/feature_item_audio_voiceprint.h"
#include "mainwnd_request_fixture.h"

namespace {

class MainWndVoiceprintTest : public MainWndRequestTest {
protected:
    void SetUp() override {
        MainWndRequestTest::SetUp();
        Item().ClearForTest();
        CVoiceprintWnd::GetInstance()->ResetForTest();
    }
    void TearDown() override {
        OnUi([] {
            for (const auto& [box, param] : OpenMsgBoxes()) {
                SendCloseWndMsg(box);
            }
        });
        Item().ClearForTest();
        CVoiceprintWnd::GetInstance()->ResetForTest();
        MainWndRequestTest::TearDown();
    }
    static FeatureItemAudioVoiceprint& Item() { return FeatureItemContainer::GetInstance()->GetAudioVoiceprint(); }

    void Answer(HWND box, int button, bool checked = false) {
        OnUi([&] { EXPECT_TRUE(AnswerMsgBox(box, button, checked)); });
    }
    std::vector<std::string> ToastKeys() {
        std::vector<std::string> keys;
        for (const auto& toast : CTools::ShownToasts()) {
            keys.push_back(toast.textKey);
        }
        return keys;
    }
    // The scene and button of every user-click event, in order.
};

struct KindCase {
    WPARAM kind;
    std::vector<std::string> toasts;
    std::vector<std::wstring> boxMessages;
};

TEST_F(MainWndVoiceprintTest, EachMicrophoneChangeShowsItsPrompt) {
    Item().SetUnavailableTip(L"VOICEPRINT_NOT_AVAILABLE");
    const KindCase cases[] = {
        {0, {}, {}},
        {1, {"VOICEPRINT_NOT_AVAILABLE"}, {}},
        {2, {}, {L"VOICEPRINT_NEW_DEVICE"}},
        {4, {}, {L"VOICEPRINT_NEW_DEVICE"}},
        {5, {"VOICEPRINT_NOT_AVAILABLE"}, {}},
        {6, {"VOICEPRINT_DEVICE_CHANGE"}, {}},
        {7, {}, {}},
        {8, {}, {L"VOICEPRINT_DEVICE_UNRECOGNIZE_DESC"}},
        {9, {}, {L"VOICEPRINT_DEVICE_GUID_CHANGE_TIP"}},
        {10, {}, {}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        CTools::ClearShownToasts();
        EXPECT_EQ(Send(WM_NATIVE_VOICEPRINT_MIC_CHANGED, c.kind), 0);
        EXPECT_EQ(ToastKeys(), c.toasts);
        std::vector<std::wstring> messages;
        for (const auto& [box, param] : Boxes()) {
            messages.push_back(param.message);
        }
        // The change before closed its dialog: at most one is open.
        EXPECT_EQ(messages, c.boxMessages);
    }
    EXPECT_TRUE(Clicks().empty());  // dialogs closed by a change give no answer
}

TEST_F(MainWndVoiceprintTest, ChangeClosesTheRecordingWindowAndStopsTheRecording) {
    OnUi([] { CVoiceprintWnd::GetInstance()->ShowVoiceprintWnd(true, false); });
    Item().SetRecordStatus(2);
    Send(WM_NATIVE_VOICEPRINT_MIC_CHANGED, 7);
    EXPECT_FALSE(CVoiceprintWnd::GetInstance()->IsShowing());
    EXPECT_EQ(CVoiceprintWnd::GetInstance()->LastResult(), 2);
    EXPECT_EQ(Item().Operations(), std::vector<std::string>{"StopRecord"});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(CTools::ShownToasts().empty());
}

TEST_F(MainWndVoiceprintTest, ReRecordAnswerResetsAndRecordsOrOpensTheWindow) {
    struct Case {
        bool pnrActive;
        int button;
        std::vector<std::string> operations;
        bool windowShown;
        std::string click;
    };
    const Case cases[] = {
        {true,
         kMsgBoxConfirm,
         {"ResetRecordState", "SetValue 1"},
         false,
         "MainWindow: PNRNewMicNeedReRecordDialog | Button: ReRecord"},
        {false,
         kMsgBoxConfirm,
         {"ResetRecordState"},
         true,
         "MainWindow: PNRNewMicNeedReRecordDialog | Button: ReRecord"},
        {true, kMsgBoxCancel, {}, false, "MainWindow: PNRNewMicNeedReRecordDialog | Button: Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click + (c.pnrActive ? " pnr" : ""));
        Item().ClearForTest();
        Item().SetPnrActive(c.pnrActive);
        CVoiceprintWnd::GetInstance()->ResetForTest();
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        Send(WM_NATIVE_VOICEPRINT_MIC_CHANGED, 3);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        Answer(boxes[0].first, c.button);
        EXPECT_EQ(Item().Operations(), c.operations);
        EXPECT_EQ(CVoiceprintWnd::GetInstance()->IsShowing(), c.windowShown);
        EXPECT_EQ(Clicks(), std::vector<std::string>{c.click});
        HWND handle = reinterpret_cast<HWND>(1);
        OnUi([&] { handle = m_wnd->GetNewMicNeedReRecordHandle(); });
        EXPECT_EQ(handle, nullptr);
    }
}

TEST_F(MainWndVoiceprintTest, UnrecognisedMicrophoneAnswers) {
    struct Case {
        WPARAM kind;
        int button;
        bool checked;
        bool originVoice;
        std::vector<std::string> operations;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {9, kMsgBoxCancel, false, false, {"SetValue 0", "ResetRecordState", "StartReRecord"}, {}},
        {9, kMsgBoxConfirm, false, false, {"ConfirmItSameUsbMic", "SetValue 1"}, {}},
        {8,
         kMsgBoxConfirm,
         true,
         true,
         {"SetConfirmed 1", "SetValue 1", "Set3Point5MicConfirmHide 1"},
         {"ORIGINAL_VOICE_PNR_OFF_TIPS"}},
        {8, kMsgBoxTimeout, false, false, {"SetConfirmed 1", "SetValue 1", "Set3Point5MicConfirmHide 0"}, {}},
    };
    WatchStates({201});
    size_t published = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.button));
        Item().ClearForTest();
        CTools::ClearShownToasts();
        OnUi([&] { ConfState::GetInstance()->EnableOriginVoice(c.originVoice); });
        Send(WM_NATIVE_VOICEPRINT_MIC_CHANGED, c.kind);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second.checkBoxKey, L"DO_NOT_SHOW_AGAIN");
        Answer(boxes[0].first, c.button, c.checked);
        EXPECT_EQ(Item().Operations(), c.operations);
        EXPECT_EQ(ToastKeys(), c.toasts);
        ++published;
        size_t count = 0;
        for (const auto& [id, value] : States(published)) {
            count += id == 201 ? 1 : 0;
        }
        EXPECT_EQ(count, published);
    }
    OnUi([] { ConfState::GetInstance()->EnableOriginVoice(false); });
}

TEST_F(MainWndVoiceprintTest, SecondDialogIsRefusedWhileTheFirstIsOpen) {
    OnUi([this] {
        m_wnd->ShowPNRNewMicNeedReRecordDialog();
        m_wnd->ShowPNRNewMicNeedReRecordDialog();
        m_wnd->ShowPNRNewMicNeedConfirmDialog(true);
        m_wnd->ShowPNRNewMicNeedConfirmDialog(false);
    });
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(LogLines("m_newMicNeedReRecordHandle window already exists").size(), 1u);
    EXPECT_EQ(LogLines("m_newMicNeedConfirmHandle window already exists").size(), 1u);
}

TEST_F(MainWndVoiceprintTest, StatementWithdrawalAsksFirst) {
    for (int button : {kMsgBoxCancel, kMsgBoxConfirm}) {
        SCOPED_TRACE(button);
        Item().ClearForTest();
        Send(WM_NATIVE_SHOW_DISAGREE_VOICEPRINT_CONFIRM);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second.message, L"VOICEPRINT_STATEMENT_DISAGREE_TIPS1");
        Answer(boxes[0].first, button);
        EXPECT_EQ(Item().Operations(), button == kMsgBoxConfirm ? std::vector<std::string>{"DisagreeStatement"}
                                                                : std::vector<std::string>{});
    }
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"MainWindow: DeviceListWnd | Button: disagree statement confirm",
                                                  "MainWindow: DeviceListWnd | Button: disagree statement confirm"}));
}

TEST_F(MainWndVoiceprintTest, DistortionIsTrackedOnlyInAMeeting) {
    Send(WM_NATIVE_PNR_DETECT_SPEECH_DISTORTION);
    EXPECT_EQ(LogLines("is not in conf").size(), 1u);
    EXPECT_TRUE(Clicks().empty());
    SetInConf(true);
    Send(WM_NATIVE_PNR_DETECT_SPEECH_DISTORTION);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"MainWindow: PNRDetectSpeechDistortionDialog | "});
}

TEST_F(MainWndVoiceprintTest, AudioModeAndModelChangesShowTheirToasts) {
    Item().SetUnavailableTip(L"VOICEPRINT_MODE_UNSUPPORTED");
    Send(WM_NATIVE_VOICEPRINT_AUDIO_MODE_CHANGED);
    Send(WM_NATIVE_VOICEPRINT_MODEL_CHANGED);
    EXPECT_EQ(ToastKeys(), (std::vector<std::string>{"VOICEPRINT_MODE_UNSUPPORTED", "VOICEPRINT_AIMODEL_UPGRADE"}));
    Send(WM_NATIVE_SHOW_VOICEPRINT_RECORD, 1);
    EXPECT_TRUE(CVoiceprintWnd::GetInstance()->IsShowing());
    Send(WM_NATIVE_SHOW_VOICEPRINT_RECORD, 0);
    EXPECT_FALSE(CVoiceprintWnd::GetInstance()->IsShowing());
}

}  // namespace
