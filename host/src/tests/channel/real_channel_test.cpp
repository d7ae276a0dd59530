// The dispatch path over the real window-message channel, with the agent's end in a
// separate process.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostDoubles.h"
#include "SinkTestUtil.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "logic/UISdk/UISdkResponse.h"
#include "bind/ProtocolChannel.h"

extern char** environ;

namespace {

using kivlite::ProtocolChannel;

// The agent peer with its standard output read line by line.
class AgentPeer {
public:
    bool Start(const std::vector<std::string>& requests) {
        const std::string program = KIVSDK_AGENT_PEER;
        int fds[2];
        if (pipe(fds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> args = {program, std::to_string(getpid())};
        args.insert(args.end(), requests.begin(), requests.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        return rc == 0;
    }
    std::string ReadLine(int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof(chunk));
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    int Wait() {
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~AgentPeer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

TEST(RealChannel, RequestsFromTheAgentReachTheirHandlersAndRepliesGoBack) {
    kivtest::HostHarness h;
    ProtocolChannel channel;
    host::Ports ports = host::CurrentPorts();
    ports.channel = &channel;
    host::InstallPorts(ports);
    SetReasonIncludeCode(false);

    AgentPeer peer;
    ASSERT_TRUE(
        peer.Start({R"({"cmd":"1096","param":{"isInclude":true}})", R"({"cmd":1096.5,"param":{"isInclude":true}})",
                    R"({"cmd":1023})", R"({"cmd":1096.0,"param":{"isInclude":true}})"}));
    const std::string ready = peer.ReadLine();
    ASSERT_EQ(ready.rfind("READY ", 0), 0u) << ready;
    ASSERT_EQ(UISdkMsgAgent::Start(std::to_string(peer.pid())), 0);

    // Only the fourth request is dispatched; its reply is the first text the agent sees.
    const std::string reply = peer.ReadLine();
    ASSERT_EQ(reply.rfind("RECV ", 0), 0u) << reply;
    SCOPED_TRACE(reply);
    EXPECT_EQ(kivtest::J(reply.substr(5)),
              kivtest::J(R"({"rps":1096,"result":{"code":0,"msg":"Success.:成功[ORGError:0:ORGError]"}})"));
    EXPECT_TRUE(GetReasonIncludeCode());
    EXPECT_EQ(h.ui.journal.Count("SetIsReasonIncludeCode"), 1u);

    UISdkMsgAgent::Notify("QUIT");
    EXPECT_EQ(peer.Wait(), 0);
    EXPECT_EQ(UISdkMsgAgent::Stop(), 0);
    SetReasonIncludeCode(false);
    host::InstallPorts(host::Ports{});
}

}  // namespace
