#include "infra/config/app_config.h"

#include <gtest/gtest.h>

#include "support/recording_log_backend.h"

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override { m_log = std::make_unique<ScopedRecordingLog>(3); }
    void TearDown() override {
        AppConfig::Hooks() = AppConfigHooks();
        AppConfig::ResetConfig();
    }
    std::unique_ptr<ScopedRecordingLog> m_log;
};

struct ClampCase {
    int in;
    int stored;
};

class AgcClampTest : public AppConfigTest, public ::testing::WithParamInterface<ClampCase> {};
TEST_P(AgcClampTest, LevelIsClampedAndPassedOn) {
    int passed = -100;
    AppConfig::Hooks().setAgcDefaultLevel = [&](int level) { passed = level; };
    AppConfig::SetAgcDefaultLevel(GetParam().in);
    EXPECT_EQ(AppConfig::GetAgcDefaultLevel(), GetParam().stored);
    EXPECT_EQ(passed, GetParam().stored);
}
INSTANTIATE_TEST_SUITE_P(Levels, AgcClampTest,
                         ::testing::Values(ClampCase{-3, 0}, ClampCase{0, 0}, ClampCase{7, 7}, ClampCase{40, 15}));

class DurationClampTest : public AppConfigTest, public ::testing::WithParamInterface<ClampCase> {};
TEST_P(DurationClampTest, MinutesAreClampedAndReachTheIdleFeatureItem) {
    int seconds = -1;
    AppConfig::Hooks().isAutoFlipOn = [] { return false; };
    AppConfig::Hooks().setAutoFlipDurationSeconds = [&](int s) { seconds = s; };
    AppConfig::SetAutoFlipDefaultDuration(GetParam().in);
    EXPECT_EQ(AppConfig::GetAutoFlipDefaultDuration(), GetParam().stored);
    EXPECT_EQ(seconds, GetParam().stored * 60);
}
INSTANTIATE_TEST_SUITE_P(Minutes, DurationClampTest,
                         ::testing::Values(ClampCase{0, 1}, ClampCase{5, 5}, ClampCase{500, 120}));

TEST_F(AppConfigTest, RunningAutoFlipKeepsItsDuration) {
    bool touched = false;
    AppConfig::Hooks().isAutoFlipOn = [] { return true; };
    AppConfig::Hooks().setAutoFlipDurationSeconds = [&](int) { touched = true; };
    AppConfig::SetAutoFlipDefaultDuration(10);
    EXPECT_FALSE(touched);
}

TEST_F(AppConfigTest, OtherClamps) {
    AppConfig::SetAutoFlipCPUThreshold(5.0f);
    EXPECT_FLOAT_EQ(AppConfig::GetAutoFlipCPUThreshold(), 10.0f);
    AppConfig::SetAutoFlipCPUThreshold(250.0f);
    EXPECT_FLOAT_EQ(AppConfig::GetAutoFlipCPUThreshold(), 100.0f);
    AppConfig::SetAutoFlipMaxHandles(100);
    EXPECT_EQ(AppConfig::GetAutoFlipMaxHandles(), 5000u);
    AppConfig::SetAutoFlipMaxHandles(70000);
    EXPECT_EQ(AppConfig::GetAutoFlipMaxHandles(), 65000u);
    AppConfig::SetAutoFlipMaxHandles(-1);
    EXPECT_EQ(AppConfig::GetAutoFlipMaxHandles(), 65000u);
    EXPECT_EQ(AppConfig::GetResourceTipDuration(), 15000);
}

TEST_F(AppConfigTest, LoggedSetterShowsOldAndNewValue) {
    AppConfig::EnableAutoFlip(false);
    const auto lines = m_log->backend().Find("AppConfig::EnableAutoFlip[");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("]} m_enableAutoFlip = 1, enabled = 0"), std::string::npos) << lines[0];
    EXPECT_FALSE(AppConfig::IsEnableAutoFlip());
    AppConfig::EnablePyxVrbk(false);
    EXPECT_TRUE(m_log->backend().Find("m_enablePyxVrbk").empty()) << "unlogged setter";
    AppConfig::EnablePyxVrbk(true);
}

struct ProfileCase {
    int processors;
    bool gpu;
    int send;
    int recv;
    int maxNum;
    bool camOn;
    int gridSide;
};
class OstrelProfileTest : public AppConfigTest, public ::testing::WithParamInterface<ProfileCase> {};
TEST_P(OstrelProfileTest, DefaultProfileFollowsTheMachine) {
    const ProfileCase c = GetParam();
    int published = 0;
    AppConfig::Hooks().processorCount = [&] { return c.processors; };
    AppConfig::Hooks().ostrelGpuNames = [&] {
        return c.gpu ? std::vector<std::string>{"gpu"} : std::vector<std::string>{};
    };
    AppConfig::Hooks().publishState = [&](int32_t id, intptr_t) { published = id; };
    ASSERT_TRUE(AppConfig::SetDefaultOstrelVideoConfig());
    const OstrelVideoConfig v = AppConfig::GetOstrelVideoConfig();
    EXPECT_EQ(v.cpuThreadCount, c.processors);
    EXPECT_EQ(v.sendMaxResolution, c.send);
    EXPECT_EQ(v.recvMaxResolution, c.recv);
    EXPECT_EQ(v.recvMaxNum, c.maxNum);
    EXPECT_EQ(v.isCamOn, c.camOn);
    EXPECT_EQ(v.recvMaxNumOrigin, -1);
    EXPECT_EQ(AppConfig::GetOstrelGridSide(), c.gridSide);
    EXPECT_EQ(published, 127);
}
INSTANTIATE_TEST_SUITE_P(
    Machines, OstrelProfileTest,
    ::testing::Values(ProfileCase{4, false, 2, 2, 9, false, 3}, ProfileCase{4, true, 1, 1, 9, true, 3},
                      ProfileCase{12, false, 0, 0, 25, true, 5}, ProfileCase{2, false, 2, 2, 4, false, 2},
                      ProfileCase{8, true, 1, 1, 9, true, 3}, ProfileCase{6, false, 2, 2, 4, true, 2}));

TEST_F(AppConfigTest, UrlsAreStoredOnlyWhenTrusted) {
    AppConfig::SetHelpDocumentLink(8224, "https://evil.example/x");
    EXPECT_EQ(AppConfig::GetHelpDocumentLink(8224), "") << "nothing is trusted without the domain check";
    EXPECT_EQ(m_log->backend().Find("untrust url(8224): https://evil.example/x").size(), 1u);
    AppConfig::Hooks().verifyUrlDomain = [](const std::string& url) { return url.rfind("https://good.", 0) == 0; };
    AppConfig::SetHelpDocumentLink(8224, "https://good.example/help");
    AppConfig::SetHelpDocumentLink(8224, "https://evil.example/x");
    EXPECT_EQ(AppConfig::GetHelpDocumentLink(8224), "https://good.example/help");
    EXPECT_EQ(AppConfig::GetHelpDocumentLink(9999), "");
    AppConfig::SetFrequencyReductionHelpUrl("https://evil.example/f");
    AppConfig::Hooks().supportServer = [] { return std::string("support.example"); };
    EXPECT_EQ(AppConfig::GetFrequencyReductionHelpUrl(), "https://support.example/meeting_faq/pc_meeting_fault.html");
}

TEST_F(AppConfigTest, ResetRestoresGuideUrlsAndSwitches) {
    AppConfig::Hooks().supportServer = [] { return std::string("support.example"); };
    AppConfig::SetMediaSeparateGuideUrlEn("https://guide.example/en");
    EXPECT_EQ(AppConfig::GetMediaSeparateGuideUrlEn(), "https://guide.example/en");
    EXPECT_TRUE(m_log->backend().Find("guide.example").empty()) << "addresses are masked in the log";
    AppConfig::SetCertRevoked(true);
    AppConfig::ResetConfig();
    EXPECT_EQ(AppConfig::GetMediaSeparateGuideUrlEn(), "https://support.example/plugin-meeting/workspace_plugin.html");
    EXPECT_FALSE(AppConfig::IsCertRevoked());
    EXPECT_EQ(m_log->backend().Find("} clear").size(), 1u);
}

TEST_F(AppConfigTest, VersionNumbers) {
    AppConfig::SetSdkVersion("1.2.3.4");
    EXPECT_EQ(AppConfig::GetSdkVersionNumber(), 1020300);
    AppConfig::SetSdkVersion("10");
    EXPECT_EQ(AppConfig::GetSdkVersionNumber(), 10000000);
}

TEST_F(AppConfigTest, RecordsAndDevices) {
    AppConfig::SetRecommendDevice({"Mic A"}, 0, true);
    AppConfig::SetRecommendDevice({"Cam B"}, 2, false);
    AppConfig::SetRecommendDevice({"X"}, 5, true);
    EXPECT_EQ(m_log->backend().Find("wrong device type").size(), 1u);
    EXPECT_EQ(AppConfig::GetRecommendDevice(0, true), std::vector<std::string>{"Mic A"});
    EXPECT_EQ(AppConfig::GetRecommendDevice(2, false), std::vector<std::string>{"Cam B"});
    EXPECT_EQ(AppConfig::GetRecommendDevice(7, true), std::vector<std::string>{"Mic A"});

    CustomizeConfigInfo info;
    info.mask = 1 | 4;
    info.recordingConfirm = {2, 30};
    info.msgboxDiminish = {1, 9};
    info.toastOption.isHide = 1;
    AppConfig::SetCustomizeConfig(info);
    const CustomizeConfigInfo stored = AppConfig::GetCustomizeConfig();
    EXPECT_EQ(stored.recordingConfirm.timeout, 30);
    EXPECT_EQ(stored.msgboxDiminish.timeout, 0) << "bit 2 not set";
    EXPECT_EQ(stored.toastOption.isHide, 1);
    EXPECT_EQ(stored.mask, 0u);
}

TEST_F(AppConfigTest, StallLimitAndWgc) {
    AppConfig::SetMaxStutterTime(3000);
    EXPECT_EQ(AppConfig::GetMaxStutterTime(), 3000);
    AppConfig::SetMaxStutterTime(5000);
    AppConfig::Hooks().windowsBuildNumber = [] { return 22621; };
    EXPECT_TRUE(AppConfig::IsSupportWGC());
    AppConfig::Hooks().windowsBuildNumber = [] { return 19045; };
    EXPECT_FALSE(AppConfig::IsSupportWGC());
}

}  // namespace
