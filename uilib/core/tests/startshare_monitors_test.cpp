// The monitor a share request selects, over the platform's monitor table.

#include <gtest/gtest.h>

#include "util/tools.h"
#include "win32_ui.h"

namespace {

class ShareMonitorTest : public ::testing::Test {
protected:
    // The primary monitor is enumerated second, so positions and the primary flag differ.
    void SetUp() override {
        win32::SetMonitors({{RECT{-1920, 0, 0, 1080}, RECT{-1920, 0, 0, 1040}, false, 96},
                            {RECT{0, 0, 2560, 1440}, RECT{0, 0, 2560, 1400}, true, 96}});
    }
    void TearDown() override { win32::SetMonitors({}); }
};

struct SelectionCase {
    const char* name;
    MonitorSelection selection;
    int expectedIndex;  // -1: the caller's default
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class ShareMonitorSelectionTest : public ShareMonitorTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ShareMonitorSelectionTest, PicksTheSelectedMonitor) {
    const SelectionCase& c = GetParam();
    MonitorInfoItem fallback;
    fallback.index = 42;
    const MonitorInfoItem got = CTools::GetMonitorInfoV(c.selection, fallback);
    EXPECT_EQ(got.index, c.expectedIndex == -1 ? 42 : c.expectedIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ShareMonitorSelectionTest,
    ::testing::Values(SelectionCase{"ByIndex", {1, 0, 0}, 0},
                      SelectionCase{"IndexPastTheListIsThePrimary", {1, 0, 2}, 1},
                      SelectionCase{"NegativeIndexIsThePrimary", {1, 0, -1}, 1}, SelectionCase{"Primary", {0, 1, 0}, 1},
                      SelectionCase{"Secondary", {0, 2, 0}, 0}, SelectionCase{"CallersChoice", {0, 0, 1}, -1}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(ShareMonitorTest, EnumerationKeepsOrderAndMarksThePrimary) {
    const auto monitors = CTools::GetAllMonitorInfo();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].isPrimary, 0);
    EXPECT_EQ(monitors[1].isPrimary, 1);
    EXPECT_EQ(monitors[1].index, 1);
    EXPECT_EQ(monitors[1].workRect.bottom, 1400);
    EXPECT_EQ(CTools::GetPrimaryMonitorInfo().monitorRect.right, 2560);
    EXPECT_EQ(CTools::GetSecondaryMonitorInfo().monitorRect.left, -1920);
}

}  // namespace
