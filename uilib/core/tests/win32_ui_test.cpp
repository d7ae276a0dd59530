#include <gtest/gtest.h>

#include <vector>

#include "win32_ui.h"
#include "windows.h"

namespace {

std::vector<RECT> EnumeratedMonitors() {
    std::vector<RECT> seen;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, LPRECT rect, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<RECT>*>(data)->push_back(*rect);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen;
}

class MonitorTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::SetMonitors({
            {RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 96},
            {RECT{1920, 0, 4480, 1440}, RECT{1920, 0, 4480, 1400}, false, 144},
        });
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"MonitorTableTestWindow";
        RegisterClassExW(&wc);
        m_window =
            CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override {
        DestroyWindow(m_window);
        win32::SetMonitors({});
        win32::SetSystemDpi(96);
    }
    void Place(int x, int y, int w, int h) { SetWindowPos(m_window, nullptr, x, y, w, h, SWP_NOZORDER); }
    bool IsPrimary(HMONITOR monitor) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        return GetMonitorInfoW(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    }
    HWND m_window = nullptr;
};

TEST_F(MonitorTableTest, WindowBelongsToTheMonitorHoldingMostOfIt) {
    Place(1800, 100, 400, 300);  // 120 px on the primary, 280 on the second
    HMONITOR monitor = MonitorFromWindow(m_window, MONITOR_DEFAULTTONULL);
    ASSERT_NE(monitor, nullptr);
    EXPECT_FALSE(IsPrimary(monitor));
    EXPECT_EQ(GetDpiForWindow(m_window), 144u);
    Place(100, 100, 400, 300);
    EXPECT_TRUE(IsPrimary(MonitorFromWindow(m_window, MONITOR_DEFAULTTONULL)));
    EXPECT_EQ(GetDpiForWindow(m_window), 96u);
}

TEST_F(MonitorTableTest, OffscreenWindowFollowsTheFlags) {
    Place(9000, 9000, 10, 10);
    EXPECT_EQ(MonitorFromWindow(m_window, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_TRUE(IsPrimary(MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY)));
    EXPECT_FALSE(IsPrimary(MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST)));
    EXPECT_EQ(GetDpiForWindow(nullptr), 0u);
}

TEST_F(MonitorTableTest, EnumerationAndSystemDpi) {
    std::vector<RECT> seen = EnumeratedMonitors();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].right, 4480);
    win32::SetSystemDpi(120);
    EXPECT_EQ(GetDpiForSystem(), 120u);
    win32::SetMonitors({});
    seen = EnumeratedMonitors();
    EXPECT_EQ(seen.size(), 1u) << "the default single monitor";
}

TEST(DisplayAffinityTest, RecordedPerWindow) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"AffinityTestWindow";
    RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DWORD affinity = 99;
    ASSERT_TRUE(GetWindowDisplayAffinity(window, &affinity));
    EXPECT_EQ(affinity, static_cast<DWORD>(WDA_NONE));
    ASSERT_TRUE(SetWindowDisplayAffinity(window, WDA_EXCLUDEFROMCAPTURE));
    ASSERT_TRUE(GetWindowDisplayAffinity(window, &affinity));
    EXPECT_EQ(affinity, static_cast<DWORD>(WDA_EXCLUDEFROMCAPTURE));
    DestroyWindow(window);
    EXPECT_FALSE(SetWindowDisplayAffinity(window, WDA_NONE));
}

}  // namespace
