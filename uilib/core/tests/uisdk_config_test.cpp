// CConfig's UI-SDK configuration: defaults, the reset on logout and the small switches.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/config/custom_texts.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

class UISdkConfigTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"UISdkConfigTestMain";
        RegisterClassExW(&wc);
        m_main = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_main, nullptr);
    }
    void TearDown() override {
        NativeController::SetMainHwnd(nullptr);
        DestroyWindow(m_main);
        CConfig::GetUISdkConfig() = UISdkConfigInfo{};
        CConfig::SetDefaultWindowMonitor(0);
        win32::SetMonitors({});
        ControllerSimTest::TearDown();
    }
    // Private messages waiting for the main window, in order.
    std::vector<UINT> Posted() {
        std::vector<UINT> messages;
        MSG msg;
        while (PeekMessageW(&msg, m_main, 0, 0, PM_REMOVE)) {
            messages.push_back(msg.message);
        }
        return messages;
    }
    HWND m_main = nullptr;
};

TEST_F(UISdkConfigTest, ResetRestoresTheDefaultsAndShowsThreeMoreEntries) {
    UISdkConfigInfo& config = CConfig::GetUISdkConfig();
    EXPECT_EQ(config.showConfControlAssistant, 0);  // before any reset
    config.showMoveAllToWaitingRoom = 0;
    config.isUploadKeyLog = 0;
    config.defaultWindowMode = 2;
    CConfig::SetInitRect(RECT{0, 0, 800, 600}, RECT{10, 10, 20, 20});
    NativeController::SetMainHwnd(m_main);

    EXPECT_EQ(CConfig::ResetConfigs(), 0);
    EXPECT_EQ(config.showMoveAllToWaitingRoom, 1);
    EXPECT_EQ(config.isUploadKeyLog, 1);
    EXPECT_EQ(config.isSupportWatchFuzzResolution, 1);
    EXPECT_EQ(config.hideInviteBubbleTips, 1);
    EXPECT_EQ(config.defaultWindowMode, 0);
    EXPECT_EQ(config.showConfControlAssistant, 1);
    EXPECT_EQ(config.showViewingAnnoButton, 1);
    EXPECT_EQ(config.showInterpretationSetting, 1);
    const RECT empty{};
    const RECT primary = CConfig::GetInitRect(true);
    const RECT other = CConfig::GetInitRect(false);
    EXPECT_EQ(std::memcmp(&empty, &primary, sizeof empty), 0);
    EXPECT_EQ(std::memcmp(&empty, &other, sizeof empty), 0);
    EXPECT_EQ(ArgsOf("IKivLogin.SetHasImInConf").at(0)["hasIm"].asUInt(), 1u);
    EXPECT_EQ(Posted(), (std::vector<UINT>{2312, 2303}));
    EXPECT_EQ(m_log.backend().Find("reset config values").size(), 1u);
}

TEST_F(UISdkConfigTest, ResetWithoutAMainWindowPostsNothing) {
    Load(R"({"operations": {"IKivLogin.SetHasImInConf": {"result": 9}}})");
    EXPECT_EQ(CConfig::ResetConfigs(), 9);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(UISdkConfigTest, DefaultWindowIsOnTheSecondMonitorOnlyWithTwo) {
    struct Case {
        int monitor;
        size_t monitors;
        bool expected;
    };
    const Case cases[] = {{1, 2, true}, {1, 1, false}, {0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monitors);
        std::vector<win32::MonitorEntry> table;
        for (size_t i = 0; i < c.monitors; ++i) {
            const LONG left = static_cast<LONG>(i) * 1920;
            table.push_back({RECT{left, 0, left + 1920, 1080}, RECT{left, 0, left + 1920, 1040}, i == 0, 96});
        }
        win32::SetMonitors(table);
        CConfig::SetDefaultWindowMonitor(c.monitor);
        EXPECT_EQ(CConfig::IsDefaultWindowOnSecondMonitor(), c.expected);
    }
}

TEST_F(UISdkConfigTest, SavingTemporaryRecordingsIsASwitch) {
    CConfig::EnableSaveTempRecordFile(true);
    EXPECT_TRUE(CConfig::IsSaveTempRecordFileEnabled());
    CConfig::EnableSaveTempRecordFile(false);
    EXPECT_FALSE(CConfig::IsSaveTempRecordFileEnabled());
}

}  // namespace
