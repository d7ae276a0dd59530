// The host program as the agent starts it: argument words, a request over the channel,
// the exit command and its log file.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SinkTestUtil.h"
#include "uisdk_protocol.h"

extern char** environ;

namespace {

std::mutex g_lock;
std::vector<std::string> g_received;

void OnText(const char* data) {
    if (data == nullptr || !*data || std::string(data) == "KIV_NOTIFY_ID_SDK_DISCONNECTED") return;
    std::lock_guard<std::mutex> lock(g_lock);
    g_received.emplace_back(data);
}

void OnLog(const char*) {}

std::vector<std::string> Received() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_received;
}

TEST(HostProgram, AnswersTheAgentAndExitsOnItsCommand) {
    namespace fs = std::filesystem;
    const fs::path logDir = fs::temp_directory_path() / ("kivsdk-host-" + std::to_string(getpid())) / "logs dir";
    fs::remove_all(logDir.parent_path());
    const std::string own = std::to_string(getpid());
    ASSERT_EQ(uisdk_protocol_start(OnText, OnLog, own.c_str()), 0);

    std::vector<std::string> args = {KIVSDK_HOST_PROGRAM, "model=UISdk", "logPath=" + logDir.string(), "Pid=" + own,
                                     "logLevel=0"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, args[0].c_str(), nullptr, nullptr, argv.data(), environ), 0);
    uisdk_protocol_set_peer_pid(static_cast<unsigned>(child));

    for (int i = 0; i < 1000 && uisdk_protocol_peer_alive() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(uisdk_protocol_peer_alive(), 1);
    uisdk_protocol_send(R"({"description":"SetIsReasonIncludeCode","cmd":1096,"param":{"isInclude":false}})");
    for (int i = 0; i < 1000 && Received().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(Received().empty());
    EXPECT_EQ(kivtest::J(Received()[0]), kivtest::J(R"({"rps":1096,"result":{"code":0,"msg":"Success.:成功"}})"));

    uisdk_protocol_send(R"({"description":"Exit","cmd":1002,"param":{}})");
    int status = -1;
    for (int i = 0; i < 1500; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(uisdk_protocol_stop(), 0);

    std::ifstream file(logDir / "kivSdk.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("app start"), std::string::npos);
    EXPECT_NE(text.str().find("it's UI SDK model, start UISdkMsgAgent, pId = " + own), std::string::npos);
    fs::remove_all(logDir.parent_path());
}

}  // namespace
