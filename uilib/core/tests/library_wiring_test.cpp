// The running library answers what the controller and the meeting store ask of units above them:
// the controller's boxes are the library's message boxes, following the meeting state, and the
// store writes the configuration cache.
#include <gtest/gtest.h>

#include <string>

#include "Src/dialogs/msg_box.h"
#include "controller/controller_hooks.h"
#include "receiver_fixture.h"

namespace {

class LibraryWiringTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        RunOnUi([] { NativeMainWndManager::InstallLibraryWiring(); });
    }
    void TearDown() override {
        RunOnUi([] {
            for (const auto& box : OpenMsgBoxes()) {
                SendCloseWndMsg(box.first);
            }
            NativeController::m_askHelpCheckDialogHwnd = nullptr;
        });
        controller_hooks::Set({});
        ReceiverTest::TearDown();
    }
    static size_t CoreCalls(const std::string& op) {
        size_t count = 0;
        for (const auto& entry : kivsim::Journal()) {
            count += entry.kind == "call" && entry.op == op ? 1 : 0;
        }
        return count;
    }
    static std::vector<std::pair<HWND, MsgBoxParam>> Boxes() {
        std::vector<std::pair<HWND, MsgBoxParam>> boxes;
        RunOnUi([&boxes] { boxes = OpenMsgBoxes(); });
        return boxes;
    }
};

TEST_F(LibraryWiringTest, ControllerBoxIsAMessageBoxWhoseConfirmSendsTheRequest) {
    RunOnUi([] { NativeController::AskHelp(); });
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.titleKey, L"BREAKOUTROOMS_ASK_FOR_HELP");
    EXPECT_EQ(boxes[0].second.confirmKey, L"BREAKOUTROOMS_INVITE_HOST");
    EXPECT_EQ(CoreCalls("AskHelp"), 0u);

    bool answered = false;
    RunOnUi([&] { answered = AnswerMsgBox(boxes[0].first, kMsgBoxConfirm); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(CoreCalls("AskHelp"), 1u);
    EXPECT_EQ(NativeController::m_askHelpCheckDialogHwnd, nullptr);
}

TEST_F(LibraryWiringTest, ControllerBoxClosesOnItsMeetingStateWithoutAnAnswer) {
    RunOnUi([] { NativeController::AskHelp(); });
    ASSERT_EQ(Boxes().size(), 1u);
    // The breakout rooms are not running: the box has nothing left to ask.
    RunOnUi([] { ConfState::GetInstance()->PublishState(static_cast<ConfState::STATEID>(159), 0); });
    DrainUi();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(NativeController::m_askHelpCheckDialogHwnd, nullptr);
    EXPECT_EQ(CoreCalls("AskHelp"), 0u);
}

TEST_F(LibraryWiringTest, StoreWritesTheCacheAndKeepsItAfterTheCoreSdkStarts) {
    KIVSDK::tagAppInfoParamPrivate appInfo{};
    int initResult = -1;
    RunOnUi([&] { initResult = NativeController::InitConfSdkParam(&appInfo); });
    ASSERT_EQ(initResult, 0);
    const auto services = ConfState::GetInstance()->GetServices();
    ASSERT_TRUE(services->getIsInConf);  // the core SDK's entries
    ASSERT_TRUE(services->setDatabase);  // and the library's, kept
    EXPECT_EQ(services->setDatabase("libraryWiringKey", "on"), 0);
    std::string value;
    EXPECT_EQ(NativeController::QueryOtherInDataBase("libraryWiringKey", value), 0);
    EXPECT_EQ(value, "on");
}

}  // namespace
