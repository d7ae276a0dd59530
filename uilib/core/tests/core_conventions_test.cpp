// The conventions every event handler follows: the result table and the error-table check before
// a handler's own toast, toasts owned by the meeting frame, kept message boxes closed without
// their answer, the one-button notice, and the share state told to the host in collaboration mode.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_test_hosts.h"
#include "handlers/msg_handler_core.h"
#include "infra/errors/error_msg.h"
#include "mainwnd/native_main_wnd.h"
#include "receiver_fixture.h"
#include "util/tools.h"

namespace {

struct KeyCase {
    int32_t result;
    const char* defaultKey;
    const char* expected;
};

class ResultKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ResultKeyTest, TableOrderThenDefault) {
    const KeyCase& c = GetParam();
    const char* key = msg_handler::ChooseResultKey(
        c.result, {{kSdkErrTimeout, "X_TIMEOUT"}, {7, "X_SEVEN"}, {7, "X_SEVEN_AGAIN"}}, c.defaultKey);
    if (c.expected == nullptr) {
        EXPECT_EQ(key, nullptr);
    } else {
        ASSERT_NE(key, nullptr);
        EXPECT_STREQ(key, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResultKeyTest,
                         ::testing::Values(KeyCase{0, "X_FAIL", nullptr}, KeyCase{0, nullptr, nullptr},
                                           KeyCase{kSdkErrTimeout, "X_FAIL", "X_TIMEOUT"},
                                           KeyCase{7, nullptr, "X_SEVEN"}, KeyCase{8, "X_FAIL", "X_FAIL"},
                                           KeyCase{8, nullptr, nullptr}, KeyCase{-1, "X_FAIL", "X_FAIL"}));

class ConventionTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        m_savedHooks = ErrorMsg::GetInstance()->hooks();
        ErrorMsg::GetInstance()->hooks().showToast = [](const ErrorTipParam& p) { CTools::ShowToastWnd(p); };
        CTools::ClearShownToasts();
    }
    void TearDown() override {
        ErrorMsg::GetInstance()->hooks() = m_savedHooks;
        CTools::ClearShownToasts();
        ReceiverTest::TearDown();
    }
    NativeMainWnd* MainWnd() { return reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA)); }

    ErrorMsgHooks m_savedHooks;
};

struct TipCase {
    int32_t result;
    bool ownKeyShown;
    const char* toastKey;  // the shown toast's key; empty for the error table's own tip
};

class ResultTipTest : public ConventionTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ResultTipTest, ErrorTableFirstThenOwnKey) {
    const TipCase& c = GetParam();
    const char* shown = nullptr;
    RunOnUi([&] { shown = msg_handler::ShowResultTip(c.result, {{kSdkErrTimeout, "X_TIMEOUT"}}, "X_FAIL"); });
    EXPECT_EQ(shown != nullptr, c.ownKeyShown);
    const std::vector<ErrorTipParam> toasts = CTools::ShownToasts();
    if (c.toastKey == nullptr) {
        EXPECT_TRUE(toasts.empty());
        return;
    }
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].textKey, c.toastKey);
    EXPECT_EQ(toasts[0].hWndMsg, nullptr);  // no meeting frame
    EXPECT_EQ(toasts[0].delayTime, 4000);
    EXPECT_EQ(toasts[0].coverLast, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, ResultTipTest,
                         ::testing::Values(TipCase{0, false, nullptr}, TipCase{kSdkErrTimeout, true, "X_TIMEOUT"},
                                           TipCase{123, true, "X_FAIL"},
                                           // a code the error tables hold as a toast: only theirs
                                           TipCase{111070005, false, ""}));

TEST_F(ConventionTest, ToastsAreOwnedByTheMeetingFrameOnceItExists) {
    HWND frame = nullptr;
    ErrorTipParam param;
    RunOnUi([&] {
        MainWnd()->CreatePreviewWnd(FrameStartInfo{});
        frame = msg_handler::GetFrameWorkHwnd();
        param = msg_handler::MakeToastParam("SOME_KEY");
    });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(param.hWndMsg, frame);
    EXPECT_EQ(param.textKey, "SOME_KEY");
    HWND parent = nullptr;
    RunOnUi([&] {
        parent = msg_handler::GetMsgBoxParentHwnd();
        MainWnd()->GetConfFrameWorkWnd().DestroyAllWnd();
    });
    EXPECT_EQ(parent, frame);
    RunOnUi([&] { parent = msg_handler::GetMsgBoxParentHwnd(); });
    EXPECT_EQ(parent, GetDesktopWindow());
}

TEST_F(ConventionTest, KeptBoxClosesWithoutItsAnswerAndAnsweredBoxesReportTheCode) {
    HWND kept = nullptr;
    std::vector<int> answers;
    RunOnUi([&] {
        msg_handler::ShowAsyncBox(kept, MsgBoxParam{}, [&](int code, const MsgBoxParam&) { answers.push_back(code); });
    });
    ASSERT_NE(kept, nullptr);
    RunOnUi([&] { msg_handler::CloseAsyncBox(kept, "m_hwndInviteDialog"); });
    EXPECT_EQ(kept, nullptr);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(LogLines("EndAsynMsgBox m_hwndInviteDialog").size(), 1u);

    HWND answered = nullptr;
    RunOnUi([&] {
        msg_handler::ShowAsyncBox(answered, MsgBoxParam{}, [&](int code, const MsgBoxParam&) {
            answered = nullptr;
            answers.push_back(code);
        });
    });
    ASSERT_TRUE(msg_handler::IsBoxOpen(answered));
    const HWND box = answered;
    RunOnUi([&] { AnswerMsgBox(box, kMsgBoxTimeout); });
    EXPECT_EQ(answers, std::vector<int>{kMsgBoxTimeout});
    EXPECT_EQ(answered, nullptr);
    RunOnUi([&] { msg_handler::CloseAsyncBox(answered, "m_hwndAskHelp"); });
    EXPECT_TRUE(LogLines("EndAsynMsgBox m_hwndAskHelp").empty());
}

TEST_F(ConventionTest, NoticeBoxHasOneButton) {
    const size_t before = OpenMsgBoxes().size();
    RunOnUi([] { Handler().ShowNoticeMsgBox(L"PARTICIPANT_REACH_MAX_NUM", L"", 1); });
    const auto boxes = OpenMsgBoxes();
    ASSERT_EQ(boxes.size(), before + 1);
    const MsgBoxParam& param = boxes.back().second;
    EXPECT_EQ(param.titleKey, L"SHORTCUT_PROMPT");
    EXPECT_EQ(param.message, L"PARTICIPANT_REACH_MAX_NUM");
    EXPECT_EQ(param.confirmKey, L"BTN_CANCLE_I_SEE");
    EXPECT_TRUE(param.cancelKey.empty());
    EXPECT_EQ(param.boxKind, 1);
    const HWND box = boxes.back().first;
    RunOnUi([box] { SendCloseWndMsg(box); });
}

struct ShareStateCase {
    bool withHost;
    bool collaborate;
    bool sharing;
    const char* expected;  // "" when the host is told nothing
};

class ShareStateTest : public ConventionTest, public ::testing::WithParamInterface<ShareStateCase> {};

TEST_P(ShareStateTest, TellsTheHostOnlyInCollaborationMode) {
    const ShareStateCase& c = GetParam();
    RecordingBothHost host;
    NativeController::SetNativeConfServiceCbk(c.withHost ? &host : nullptr);
    RunOnUi([&] {
        ConfState* state = ConfState::GetInstance();
        state->SetIsCollaborateEnabled(c.collaborate);
        std::vector<ConfState::DataShareInfo> list;
        if (c.sharing) {
            ConfState::DataShareInfo share{};
            share.shareUserId = 42;
            std::strcpy(share.ownerName, "Ann");
            std::strcpy(share.ownerAccount, "1001");
            list.push_back(share);
        }
        state->SetDataSharingOwnerList(list);
        Handler().NotifyMultiShareRecvState();
        state->SetIsCollaborateEnabled(false);
    });
    const std::vector<HostCall> calls = host.Calls();
    if (std::string(c.expected).empty()) {
        EXPECT_TRUE(calls.empty());
        return;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::to_string(calls[0].code) + ":" + calls[0].text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShareStateTest,
                         ::testing::Values(ShareStateCase{false, true, true, ""}, ShareStateCase{true, false, true, ""},
                                           ShareStateCase{true, true, false, "0:|"},
                                           ShareStateCase{true, true, true, "1:Ann|1001"}));

}  // namespace
