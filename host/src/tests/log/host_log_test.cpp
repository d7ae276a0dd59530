// The host log front, over a recording backend and over the logging library itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "HostDoubles.h"
#include "bind/LogUnoBackend.h"
#include "logic/HostLog.h"

namespace {

namespace fs = std::filesystem;

TEST(HostLogFront, OpenTwiceKeepsTheFirstAndReopenStartsANewLog) {
    kivtest::HostHarness h;  // opens "/tmp/kivsdk-test.txt"
    HostLog::Open("/other/", "x.txt", 0);
    EXPECT_EQ(h.log.StartedPaths().size(), 1u);
    HostLog::Close();
    HOST_LOG_INFO("test", "dropped while closed");
    HostLog::Open("/new/", "kivSdk.txt", 1);
    HOST_LOG_INFO("test", "after reopen");
    const auto paths = h.log.StartedPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], "/new/kivSdk.txt");
    EXPECT_EQ(h.log.PrintLevels()[1], 1);
    const auto lines = h.log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "after reopen");
    EXPECT_EQ(lines.back().handle, 2);
    EXPECT_EQ(h.log.AllText().find("dropped while closed"), std::string::npos);
}

TEST(HostLogFront, NothingIsWrittenBeforeTheFirstOpen) {
    host::InstallPorts(host::Ports{});
    HostLog::Close();
    HOST_LOG_ERROR("test", "no log yet %d", 1);  // must not fail
    EXPECT_FALSE(HostLog::IsOpen());
}

std::string ReadWhenContains(const fs::path& file, const std::string& needle) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        if (text.find(needle) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
}

TEST(HostLogFile, PrintLevelFiltersAndFormatsStayInert) {
    const fs::path dir = fs::temp_directory_path() / ("kivsdk-log-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    kivlite::LogUnoBackend backend;
    host::Ports ports;
    ports.log = &backend;
    host::InstallPorts(ports);
    HostLog::Close();
    // Command-line level 2 is print level 0: errors only.
    HostLog::Open(dir.string() + "/", "kivSdk.txt", 0);
    HOST_LOG_INFO("wWinMain", "info line not wanted");
    HOST_LOG_INFO("UISdkMsgAgent::logOutput", "%s", "peer text %n%s%d");
    HOST_LOG_ERROR("wWinMain", "error line %d", 7);
    HostLog::Close();
    const std::string text = ReadWhenContains(dir / "kivSdk.txt", "error line 7");
    EXPECT_NE(text.find("error line 7"), std::string::npos);
    EXPECT_EQ(text.find("info line not wanted"), std::string::npos);
    EXPECT_EQ(text.find("peer text"), std::string::npos);

    HostLog::Open(dir.string() + "/", "kivSdk2.txt", 2);
    HOST_LOG_INFO("UISdkMsgAgent::logOutput", "%s", "peer text %n%s%d");
    HostLog::Close();
    EXPECT_NE(ReadWhenContains(dir / "kivSdk2.txt", "peer text").find("peer text %n%s%d"), std::string::npos);
    host::InstallPorts(host::Ports{});
    fs::remove_all(dir);
}

}  // namespace
