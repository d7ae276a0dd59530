#include "duilib/global_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class GlobalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/duilib_gm_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        ui::GlobalManager::Shutdown();
        ui::GlobalManager::SetLogger(nullptr, 0);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::wstring Wide(const std::string& path) { return std::filesystem::path(path).wstring(); }
    std::string m_dir;
};

TEST_F(GlobalManagerTest, OnlyAZipArchiveOpensAsSkinPackage) {
    const std::string text = m_dir + "/plain.skin";
    std::ofstream(text) << "not an archive";
    EXPECT_FALSE(ui::GlobalManager::OpenResZip(Wide(m_dir + "/missing.skin"), "", true));
    EXPECT_FALSE(ui::GlobalManager::OpenResZip(Wide(text), "", true));
    EXPECT_FALSE(ui::GlobalManager::IsUseZip());

    std::ofstream(m_dir + "/a.xml") << "<Window/>";
    const std::string package = m_dir + "/default.skin";
    ASSERT_EQ(std::system(("cd '" + m_dir + "' && zip -q '" + package + "' a.xml").c_str()), 0);
    EXPECT_TRUE(ui::GlobalManager::OpenResZip(Wide(package), "", true));
    EXPECT_TRUE(ui::GlobalManager::IsUseZip());
    EXPECT_EQ(ui::GlobalManager::GetZipPath(), Wide(package));
}

TEST_F(GlobalManagerTest, StartupCallbackIsAskedBeforeRegisteredControls) {
    static int fromStartup = 0;
    static int fromRegistry = 0;
    ui::GlobalManager::RegisterControl(
        L"Cell", [](const std::wstring&) { return reinterpret_cast<ui::Control*>(&fromRegistry); });
    ui::GlobalManager::RegisterControl(
        L"Bar", [](const std::wstring&) { return reinterpret_cast<ui::Control*>(&fromRegistry); });
    ui::GlobalManager::Startup(
        L"/res/",
        [](const std::wstring& name) -> ui::Control* {
            return name == L"Cell" ? reinterpret_cast<ui::Control*>(&fromStartup) : nullptr;
        },
        true, L"default", L"lang/zh_CN");
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"Cell"), reinterpret_cast<ui::Control*>(&fromStartup));
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"Bar"), reinterpret_cast<ui::Control*>(&fromRegistry));
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"None"), nullptr);
    EXPECT_EQ(ui::GlobalManager::RegisteredControlCount(), 2u);

    ui::GlobalManager::Shutdown();
    EXPECT_FALSE(ui::GlobalManager::IsStarted());
    EXPECT_EQ(ui::GlobalManager::CreateControl(L"Cell"), nullptr);
}

TEST_F(GlobalManagerTest, LinesAboveTheLoggersLevelAreDropped) {
    std::vector<std::string> lines;
    ui::GlobalManager::SetLogger([&](const std::string& text) { lines.push_back(text); }, 1);
    ui::GlobalManager::Log(1, "kept");
    ui::GlobalManager::Log(2, "dropped");
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

}  // namespace
