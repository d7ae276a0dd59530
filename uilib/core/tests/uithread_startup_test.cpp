#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "duilib/dpi_manager.h"
#include "duilib/global_manager.h"
#include "infra/config/app_config.h"
#include "infra/lang/lang_manager.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "support/ui_thread.h"
#include "uithread/native_main_wnd_manager.h"
#include "win32_text.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

enum class Skin { None, Package, NotAZip };

struct SkinCase {
    const char* name;
    Skin skin;
};

class ToolkitStartupTest : public ::testing::TestWithParam<SkinCase> {};

TEST_P(ToolkitStartupTest, StartsFromThePackageOrTheFolder) {
    TempDir dir;
    const std::filesystem::path native = dir.path() / "sdkResources" / "native";
    std::filesystem::create_directories(native);
    const std::string package = (native / "default.skin").string();
    if (GetParam().skin == Skin::Package) {
        WriteFile(dir.file("window.xml"), "<Window/>");
        ASSERT_EQ(RunShell("cd '" + dir.path().string() + "' && zip -q '" + package + "' window.xml"), 0);
        ASSERT_EQ(RunShell("unzip -tq '" + package + "' > /dev/null"), 0);
    } else if (GetParam().skin == Skin::NotAZip) {
        WriteFile(package, "this is no archive");
    }

    std::atomic<DWORD> registeredOn{0};
    std::mutex clickMutex;
    std::vector<std::wstring> clicks;
    NativeMainWndManagerHooks hooks;
    hooks.moduleFolder = [&] { return win32::Utf8ToWide(dir.path().string() + "/"); };
    hooks.registerControls = [&] { registeredOn = GetCurrentThreadId(); };
    hooks.clickUtEvent = [&](const std::wstring& window, const std::wstring& control) {
        std::lock_guard<std::mutex> lock(clickMutex);
        clicks.push_back(window + L"/" + control);
    };
    hooks.createControl = [](const std::wstring& name) -> ui::Control* {
        return name == L"VideoCell" ? reinterpret_cast<ui::Control*>(0x10) : nullptr;
    };
    ScopedRecordingLog log;
    NativeMainWndManager manager(hooks);
    ASSERT_TRUE(manager.Start());

    const std::wstring folder = win32::Utf8ToWide(native.string() + "/");
    EXPECT_EQ(manager.ResourceFolder(), folder);
    EXPECT_TRUE(ui::GlobalManager::IsStarted());
    EXPECT_EQ(ui::GlobalManager::GetLanguagePath(), L"lang/zh_CN");
    EXPECT_TRUE(ui::GlobalManager::IsAdaptDpi());
    EXPECT_TRUE(ui::DpiManager::GetInstance()->IsAdaptDpiPm());
    if (GetParam().skin == Skin::Package) {
        EXPECT_TRUE(ui::GlobalManager::IsUseZip());
        EXPECT_EQ(ui::GlobalManager::GetZipPath(), folder + L"default.skin");
        EXPECT_EQ(ui::GlobalManager::GetResourcePath(), L"");
        EXPECT_EQ(ui::GlobalManager::GetTheme(), L"");
    } else {
        EXPECT_FALSE(ui::GlobalManager::IsUseZip());
        EXPECT_EQ(ui::GlobalManager::GetResourcePath(), folder);
        EXPECT_EQ(ui::GlobalManager::GetTheme(), L"default");
    }
    // The controls are registered on the UI thread, before its window exists.
    EXPECT_EQ(registeredOn.load(), manager.UiThreadId());
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"VideoCell"), reinterpret_cast<ui::Control*>(0x10));
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"Unknown"), nullptr);
    ui::GlobalManager::ReportClick(L"ConfFrameWork", L"btn_mute");
    {
        std::lock_guard<std::mutex> lock(clickMutex);
        EXPECT_EQ(clicks, std::vector<std::wstring>{L"ConfFrameWork/btn_mute"});
    }
    // The toolkit's own lines reach the main log with their prefix.
    ui::GlobalManager::Log(1, "layout loaded");
    EXPECT_FALSE(log.backend().Find("[duilib]layout loaded").empty());

    manager.Stop();
    EXPECT_FALSE(ui::GlobalManager::IsStarted());
}

INSTANTIATE_TEST_SUITE_P(Skins, ToolkitStartupTest,
                         ::testing::Values(SkinCase{"folder", Skin::None}, SkinCase{"package", Skin::Package},
                                           SkinCase{"broken_package", Skin::NotAZip}),
                         [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
    std::strncpy(field, text.c_str(), N - 1);
}

struct LogPathCase {
    const char* name;
    const char* given;
    const char* stored;
};

class InitWinUITest : public ::testing::TestWithParam<LogPathCase> {
protected:
    void TearDown() override { LangManager::ResetForTest(); }
};

TEST_P(InitWinUITest, StoresTheHostsStartValues) {
    ScopedRecordingLog log;
    NativeMainWndManager manager;
    NativeInitWinUIParam param{};
    Put(param.logPath, GetParam().given);
    Put(param.appName, "MeetingApp");
    Put(param.userDataPath, "/data/user");
    Put(param.preferredCamera, "brio 4k");
    Put(param.sdkVersion, "3.2.1");
    param.logLevel = 0;  // the library's info level
    manager.InitWinUI(&param);
    EXPECT_EQ(manager.LogPath(), GetParam().stored);
    EXPECT_EQ(manager.LogLevel(), 0);
    EXPECT_EQ(manager.AppName(), "MeetingApp");
    EXPECT_EQ(manager.PreferredCamera(), "brio 4k");
    EXPECT_EQ(NativeController::GetPreferredCamera(), "brio 4k");
    EXPECT_EQ(AppConfig::GetUserDataPath(), "/data/user");
    EXPECT_EQ(AppConfig::GetSdkVersion(), "3.2.1");
    EXPECT_FALSE(log.backend().Find("load resource success, time spent = ").empty());
    NativeController::SetPreferredCameraSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paths, InitWinUITest,
                         ::testing::Values(LogPathCase{"separator_added", "/var/log/kiv", "/var/log/kiv/"},
                                           LogPathCase{"separator_kept", "/var/log/kiv/", "/var/log/kiv/"}),
                         [](const ::testing::TestParamInfo<LogPathCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(InitWinUI, ANullRecordChangesNothing) {
    NativeMainWndManager manager;
    manager.InitWinUI(nullptr);
    EXPECT_EQ(manager.LogPath(), "");
}

TEST(InitWinUI, HostLogLevelsMapToTheLibrarysScale) {
    const std::vector<std::pair<int, int>> cases = {{0, 2}, {1, 1}, {2, 0}, {3, 2}, {-1, 2}};
    for (const auto& [host, library] : cases) {
        EXPECT_EQ(NativeMainWndManager::ConvertLogLevel(host), library) << host;
    }
}

TEST(InitConfLogic, BeforeTheWindowExistsAnswersOneButKeepsTheTexts) {
    NativeMainWndManager manager;  // never started
    KIVSDK::tagAppInfoParamPrivate app{};
    Put(app.appId, "app-77");
    Put(app.appVersion, "9.8.7");
    EXPECT_EQ(manager.InitConfLogic(&app), 1);
    EXPECT_EQ(AppConfig::GetAppId(), "app-77");
    EXPECT_EQ(NativeMainWndManager::TerminalVersion(), "9.8.7");
}

// ---- Leaving on a time-out and the leave-or-end request ----

struct LeaveJournal {
    std::mutex mutex;
    std::vector<std::string> entries;
    void Add(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
    std::vector<std::string> Get() {
        std::lock_guard<std::mutex> lock(mutex);
        return entries;
    }
};

TEST(DestroyWnd, TellsTheCoreToLeaveAndCountsTheTimeOut) {
    LeaveJournal journal;
    NativeMainWndManagerHooks hooks;
    hooks.notifyLeaveOrEndConf = [&](bool isEnd, bool isExit) {
        journal.Add(std::string("leave ") + (isEnd ? "end" : "leave") + (isExit ? " exit" : ""));
        return 0;
    };
    hooks.addActionCounterEvent = [&](const std::string& event, const std::string& detail) {
        journal.Add(event + "[" + detail + "]");
    };
    NativeMainWndManager manager(hooks);  // no window: the core is told all the same
    EXPECT_EQ(manager.DestroyWnd(), 0);
    EXPECT_EQ(journal.Get(), (std::vector<std::string>{"leave leave", "leave_conf_interface_timeout[]"}));
}

struct LeaveCase {
    const char* name;
    uint16_t isEnd;
    bool isExit;
    bool withoutMainFrame;
    bool frameExists;
    int expected;
    std::vector<std::string> told;
};

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window of the calling thread standing in for the meeting frame; it records page messages.
class FrameWindow {
public:
    FrameWindow() {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &FrameWindow::Proc;
        wc.lpszClassName = L"UiThreadTestFrame";
        RegisterClassExW(&wc);
        m_hwnd =
            CreateWindowExW(0, L"UiThreadTestFrame", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        s_pages.clear();
    }
    ~FrameWindow() { DestroyWindow(m_hwnd); }
    HWND hwnd() const { return m_hwnd; }
    static std::vector<WPARAM>& pages() { return s_pages; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == NativeMainWndManager::kFramePageMessage) {
            s_pages.push_back(wParam);
            return 0;
        }
        return PlainProc(hwnd, message, wParam, lParam);
    }
    static inline std::vector<WPARAM> s_pages;
    HWND m_hwnd = nullptr;
};

class LeaveOrEndTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveOrEndTest, TellsTheCoreToLeaveOrEnd) {
    const LeaveCase& c = GetParam();
    FrameWindow frame;
    LeaveJournal journal;
    NativeMainWndManagerHooks hooks;
    hooks.notifyLeaveOrEndConf = [&](bool isEnd, bool isExit) {
        journal.Add(std::string(isEnd ? "end" : "leave") + (isExit ? " exit" : ""));
        return 0;
    };
    hooks.withoutMainFrame = [&] { return c.withoutMainFrame; };
    hooks.frameWorkHwnd = [&] { return c.frameExists ? frame.hwnd() : nullptr; };
    NativeMainWndManager manager(hooks);
    EXPECT_EQ(manager.SetLeaveOrEndConf(c.isEnd, c.isExit) != 0, c.expected != 0);
    EXPECT_EQ(journal.Get(), c.told);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveOrEndTest,
                         ::testing::Values(LeaveCase{"end_without_frame_leaves", 1, false, false, false, 0, {"leave"}},
                                           LeaveCase{"without_main_frame_ends", 1, true, true, false, 0, {"end exit"}},
                                           LeaveCase{"frame_window_left_to_the_frame", 1, false, false, true, 1, {}}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// ---- Page keys turn the gallery page ----

struct PageCase {
    const char* name;
    WPARAM key;
    bool repeat;
    int viewMode;
    int32_t controllingUser;
    bool taken;
    std::vector<WPARAM> pages;
    std::vector<std::string> events;
};

class TurnPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TurnPageTest, SendsThePageToTheFrame) {
    const PageCase& c = GetParam();
    FrameWindow frame;
    std::vector<std::string> events;
    NativeMainWndManagerHooks hooks;
    hooks.viewMode = [&] { return c.viewMode; };
    hooks.controllingUserId = [&] { return c.controllingUser; };
    hooks.frameWorkHwnd = [&] { return frame.hwnd(); };
    hooks.addUserClickUtEvent = [&](const std::string& event, const std::string& window) {
        events.push_back(event + "@" + window);
    };
    NativeMainWndManager manager(hooks);
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = c.key;
    msg.lParam = c.repeat ? (LPARAM{1} << 30) | 1 : 1;
    EXPECT_EQ(manager.CheckTurnPage(msg), c.taken);
    EXPECT_EQ(FrameWindow::pages(), c.pages);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TurnPageTest,
    ::testing::Values(
        PageCase{"page_down_in_gallery", 0x22, false, 1, 0, true, {1}, {"Gallery PageDown@MainWindow: ConfFrameWork"}},
        PageCase{"page_up_in_mode_11", 0x21, false, 11, 0, true, {0}, {"Gallery PageUp@MainWindow: ConfFrameWork"}},
        PageCase{"auto_repeat", 0x22, true, 1, 0, false, {}, {}},
        PageCase{"other_view_mode", 0x22, false, 2, 0, false, {}, {}},
        PageCase{"under_remote_control", 0x22, false, 1, 12, false, {}, {}},
        PageCase{"other_key", 0x41, false, 1, 0, false, {}, {}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(MeetingLog, APieceBecomesOneEventWithItsText) {
    std::vector<std::string> events;
    NativeMainWndManagerHooks hooks;
    hooks.addCustomUtEvent = [&](const std::string& event, const std::string& a, const std::string& b,
                                 const std::string& json) { events.push_back(event + "|" + a + "|" + b + "|" + json); };
    NativeMainWndManager manager(hooks);
    manager.ForwardMeetingLog("abc");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("ut_event_meeting_log|||", 0), 0u);
    EXPECT_NE(events[0].find("\"content\":\"abc\""), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("\"platform\":1"), std::string::npos) << events[0];
}

}  // namespace
