// Keyed message boxes: one open box per key, held back for a while after it closed, and freed
// at once when the key is forgotten.
#include <gtest/gtest.h>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "win32_time.h"
#include "windows.h"

namespace {

class MsgBoxKeysTest : public ::testing::Test {
protected:
    void SetUp() override { win32::SetClock(&m_clock); }
    void TearDown() override {
        for (const auto& box : OpenMsgBoxes()) {
            SendCloseWndMsg(box.first);
        }
        ForgetMsgBoxKeys({L"k1", NativeController::kAddAttendeeFailBoxKey});
        win32::SetClock(nullptr);
    }
    static HWND Show(const wchar_t* key, int32_t reshowSeconds) {
        MsgBoxParam param;
        param.key = key;
        param.reshowInterval = reshowSeconds;
        return ShowMsgBox(param, nullptr);
    }
    win32::VirtualClock m_clock;
};

TEST_F(MsgBoxKeysTest, OneOpenBoxPerKeyThenHeldBackForItsInterval) {
    HWND first = Show(L"k1", 10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Show(L"k1", 10), nullptr);  // still open
    EXPECT_NE(Show(L"", 10), nullptr);    // no key, no limit
    ASSERT_TRUE(AnswerMsgBox(first, kMsgBoxConfirm));
    EXPECT_EQ(Show(L"k1", 10), nullptr);  // closed moments ago
    m_clock.AdvanceMs(10001);
    EXPECT_NE(Show(L"k1", 10), nullptr);
}

TEST_F(MsgBoxKeysTest, ABoxClosedFromOutsideAlsoStartsItsInterval) {
    HWND first = Show(L"k1", 5);
    ASSERT_NE(first, nullptr);
    SendCloseWndMsg(first);
    EXPECT_EQ(Show(L"k1", 5), nullptr);
    m_clock.AdvanceMs(5001);
    EXPECT_NE(Show(L"k1", 5), nullptr);
}

TEST_F(MsgBoxKeysTest, AForgottenKeyShowsAtOnceAndTheOldBoxDoesNotFreeTheNewOne) {
    HWND old = Show(L"k1", 10);
    ASSERT_NE(old, nullptr);
    ForgetMsgBoxKeys({L"k1"});
    HWND fresh = Show(L"k1", 10);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(AnswerMsgBox(old, kMsgBoxCancel));
    EXPECT_EQ(Show(L"k1", 10), nullptr);  // the newer box still holds the key
}

TEST_F(MsgBoxKeysTest, ANewInvitationForgetsTheEarlierFailureBox) {
    HWND failure = Show(NativeController::kAddAttendeeFailBoxKey, 10);
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(AnswerMsgBox(failure, kMsgBoxConfirm));
    EXPECT_EQ(Show(NativeController::kAddAttendeeFailBoxKey, 10), nullptr);
    NativeController::ResetAddAttendeeFailMsgBox();
    EXPECT_NE(Show(NativeController::kAddAttendeeFailBoxKey, 10), nullptr);
}

}  // namespace
