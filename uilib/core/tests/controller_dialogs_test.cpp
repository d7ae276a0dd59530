// Continuations of the controller's boxes: only the confirm button acts, the remembered box is
// forgotten whatever the button, and the box texts follow the participant kind and language.
#include <string>

#include "controller/dialog_continuations.h"
#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/lang/lang_manager.h"

namespace {

using namespace controller_dialogs;

class ControllerDialogsTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        LangManager::s_langTable["LANG_NATIVE_MUTE_INTERPRETER_TIPS"] = "Mute interpreter %s now? (%s)";
        LangManager::s_langTable["LANG_NATIVE_REMOVE_TIP"] = "Remove";
        LangManager::s_langTable["AI_ASSISTANT_REMOVE_CONFIRM_CONTENT"] = "Remove assistant {0} from {0}?";
    }
    void TearDown() override {
        LangManager::ResetForTest();
        ControllerSimTest::TearDown();
    }
};

TEST_F(ControllerDialogsTest, MuteInterpreterActsOnlyOnConfirm) {
    for (int button : {0, 2, kButtonConfirm}) {
        NativeController::m_muteInterpreterDialogHwnd = reinterpret_cast<HWND>(0x1234);
        NativeController::m_muteInterpreterUserId = 77;
        MuteInterpreterResult(77, true)(button);
        EXPECT_EQ(NativeController::m_muteInterpreterDialogHwnd, nullptr) << button;
        EXPECT_EQ(NativeController::m_muteInterpreterUserId, 0u) << button;
    }
    auto calls = ArgsOf("IKivConfCtrl.MuteAttendee");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["userId"].asUInt(), 77u);
    EXPECT_EQ(calls[0]["isMute"].asUInt(), 1u);
}

TEST_F(ControllerDialogsTest, RemoveAttendeeActsOnlyOnConfirmAndMasksTheName) {
    NativeController::m_removeAttendeeDialogHwnd = reinterpret_cast<HWND>(0x1234);
    RemoveAttendeeResult(2003, "Cleo Phone")(3);
    EXPECT_EQ(NativeController::m_removeAttendeeDialogHwnd, nullptr);
    EXPECT_EQ(CountOf("IKivConfCtrl.RemoveAttendee"), 0u);

    RemoveAttendeeResult(2003, "Cleo Phone")(kButtonConfirm);
    auto calls = ArgsOf("IKivConfCtrl.RemoveAttendee");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["userId"].asUInt(), 2003u);
    auto lines = LogLines("GetConfCtrlApi()->RemoveAttendee");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(", displayName = C***e, ret = "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("Cleo Phone"), std::string::npos);
}

TEST_F(ControllerDialogsTest, MuteTipReplacesOnlyTheFirstMarker) {
    const TextProvider text = MuteInterpreterText("Ana");
    EXPECT_EQ(text(kTextContent), L"Mute interpreter Ana now? (%s)");
    EXPECT_EQ(text(1), L"");
}

struct RemoveTextCase {
    const char* label;
    const char* langCode;
    int32_t participantKind;
    const char* aiText;  // nullptr keeps the fixture's text
    const wchar_t* expected;
};

class RemoveTextTest : public ControllerDialogsTest, public ::testing::WithParamInterface<RemoveTextCase> {};

TEST_P(RemoveTextTest, FollowsKindAndLanguage) {
    const RemoveTextCase& c = GetParam();
    LangManager::s_langCode = c.langCode;
    if (c.aiText != nullptr) {
        LangManager::s_langTable["AI_ASSISTANT_REMOVE_CONFIRM_CONTENT"] = c.aiText;
    }
    EXPECT_EQ(RemoveAttendeeText("Ben", c.participantKind)(kTextContent), c.expected);
    EXPECT_EQ(RemoveAttendeeText("Ben", c.participantKind)(0), L"");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveTextTest,
    ::testing::Values(RemoveTextCase{"ChineseJoinsWithoutSpace", "2052", 0, nullptr, L"RemoveBen?"},
                      RemoveTextCase{"OtherLanguagesAddASpace", "1033", 0, nullptr, L"Remove Ben?"},
                      RemoveTextCase{"AssistantNameInFirstPlaceholder", "1033", 1, nullptr,
                                     L"Remove assistant Ben from {0}?"},
                      RemoveTextCase{"AssistantTextWithoutPlaceholder", "2052", 1, "Remove the assistant?",
                                     L"Remove the assistant?"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ControllerDialogsTest, TransparentWindowTaskPassesWindowAndFlag) {
    TransparentWindowTask(reinterpret_cast<HWND>(0x2A), 5)();
    TransparentWindowTask(reinterpret_cast<HWND>(0x2B), 0)();
    auto calls = ArgsOf("IKivPrivateConfShare.SetTransparentWindow");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["isTransparent"].asUInt(), 1u);
    EXPECT_EQ(calls[1]["isTransparent"].asUInt(), 0u);
    EXPECT_NE(calls[0]["window"], calls[1]["window"]);
}

}  // namespace
