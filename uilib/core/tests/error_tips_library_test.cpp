// The error tips as the running library shows them: the UI thread installs the toast, the
// message box and the host's list report when it starts.
#include <gtest/gtest.h>

#include <mutex>

#include "Src/dialogs/msg_box.h"
#include "infra/errors/error_msg.h"
#include "receiver_fixture.h"
#include "support/recorded.h"

namespace {

class ListHost : public RecordingHost {
public:
    void OnErrorMsgListChange(const tagKivErrorMsgListInfo& info) override { m_lists.Add(info); }
    std::vector<tagKivErrorMsgListInfo> Lists() { return m_lists.Items(); }

private:
    Recorded<tagKivErrorMsgListInfo> m_lists;
};

class ErrorTipsLibraryTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_listHost);
    }
    void TearDown() override {
        RunOnUi([] {
            for (const auto& box : OpenMsgBoxes()) {
                SendCloseWndMsg(box.first);
            }
        });
        ReceiverTest::TearDown();
    }
    ListHost m_listHost;
};

struct BoxCase {
    int code;
    const wchar_t* confirmKey;
};

class ErrorTipBoxTest : public ErrorTipsLibraryTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorTipBoxTest, ConfiguredBoxOpensWithOneButton) {
    bool shown = false;
    std::vector<std::pair<HWND, MsgBoxParam>> boxes;
    RunOnUi([&] {
        shown = ErrorMsg::GetInstance()->TryShowTipInFrame(GetParam().code);
        boxes = OpenMsgBoxes();
    });
    ASSERT_TRUE(shown);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.titleKey, L"SHORTCUT_PROMPT");
    EXPECT_EQ(boxes[0].second.confirmKey, GetParam().confirmKey);
    EXPECT_TRUE(boxes[0].second.cancelKey.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorTipBoxTest,
                         ::testing::Values(BoxCase{430200009, L"LANG_NATIVE_CONFIRM_YES"},
                                           BoxCase{411000117, L"BTN_CANCLE_I_SEE"}));

TEST_F(ErrorTipsLibraryTest, ListReachesTheHost) {
    RunOnUi([] { ErrorMsg::GetInstance()->NotifyErrorMsgList(); });
    const auto lists = m_listHost.Lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].errorTipStyleList.at(430200009), 2);
    EXPECT_EQ(lists[0].errorTipStyleList.at(411000117), 3);
    EXPECT_EQ(lists[0].errorMsgList.count(10006), 1u);
    EXPECT_EQ(lists[0].errorTipStyleList.count(10006), 0u);
}

TEST_F(ErrorTipsLibraryTest, NoListWithoutHostCallback) {
    NativeController::SetNativeConfServiceCbk(nullptr);
    RunOnUi([] { ErrorMsg::GetInstance()->NotifyErrorMsgList(); });
    EXPECT_TRUE(m_listHost.Lists().empty());
}

}  // namespace
