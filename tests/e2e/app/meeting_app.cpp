// An application of the agent library that uses nothing but its public C interface and
// sinks: it initialises the agent (which starts the host program), joins a meeting by id
// and exits. Each observation is printed as one line for the test that runs it:
//   init <code> <version>      the Init result
//   host <pid>                 the host program the agent started
//   join <code> <message>      the JoinConfById result
//   exit <code>                the Exit result
//   host-gone <0|1>            whether the host process ended after Exit
//
// Usage: kiv_e2e_meeting_app <install folder> <log folder> <user data folder> <conf id>
//        <name> <password>
#include <dirent.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include "kiv_sdk_agent.h"

namespace {

// Every wait is bounded so that a lost reply ends the program instead of the test run.
constexpr auto kReplyBound = std::chrono::seconds(20);
constexpr int kHostEndBoundMs = 20000;

struct Outcome {
    int code = 0;
    std::string text;
};

class Results : public KivAgentCallback {
public:
    void OnInitResult(int code, const char* msg, const char* version) override {
        (void)msg;
        Set(init_, code, version);
    }
    void OnJoinConfByIdResult(int code, const char* message) override { Set(join_, code, message); }
    void OnExitResult(int code, const char* msg) override { Set(exit_, code, msg); }

    std::optional<Outcome> WaitInit() { return Wait(init_); }
    std::optional<Outcome> WaitJoin() { return Wait(join_); }
    std::optional<Outcome> WaitExit() { return Wait(exit_); }

private:
    void Set(std::optional<Outcome>& slot, int code, const char* text) {
        std::lock_guard<std::mutex> lock(lock_);
        slot = Outcome{code, text != nullptr ? text : ""};
        changed_.notify_all();
    }
    std::optional<Outcome> Wait(std::optional<Outcome>& slot) {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait_for(lock, kReplyBound, [&] { return slot.has_value(); });
        return slot;
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<Outcome> init_;
    std::optional<Outcome> join_;
    std::optional<Outcome> exit_;
};

class Notifications : public KivAgentNotify {};

template <size_t N>
void Put(char (&field)[N], const std::string& value) {
    std::snprintf(field, N, "%s", value.c_str());
}

// The host is this process's child named "KivSdk".
pid_t FindHost() {
    const pid_t self = getpid();
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return -1;
    pid_t found = -1;
    while (dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat("/proc/" + name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        const std::string comm = line.substr(open + 1, close - open - 1);
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long parent = 0;
        rest >> state >> parent;
        if (comm == "KivSdk" && parent == self) {
            found = static_cast<pid_t>(std::stol(name));
            break;
        }
    }
    closedir(proc);
    return found;
}

void Print(const char* what, const std::optional<Outcome>& outcome) {
    if (outcome) {
        std::printf("%s %d %s\n", what, outcome->code, outcome->text.c_str());
    } else {
        std::printf("%s timeout\n", what);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s <install folder> <log folder> <user data folder> <conf id> <name> <password>\n",
                     argv[0]);
        return 2;
    }
    static Results results;
    static Notifications notifications;

    static KivInitInfo info{};
    info.callback = &results;
    info.notify = &notifications;
    Put(info.exePath, argv[1]);
    Put(info.logPath, argv[2]);
    Put(info.userDataPath, argv[3]);
    Put(info.appId, "e2e-application");
    Put(info.appVersion, "1.0.0");
    info.logLevel = 0;
    const int initCall = Init(&info);
    if (initCall != 0) {
        std::printf("init-call %d\n", initCall);
        return 1;
    }
    const std::optional<Outcome> init = results.WaitInit();
    Print("init", init);

    const pid_t host = FindHost();
    std::printf("host %d\n", static_cast<int>(host));
    std::fflush(stdout);
    // A pidfd tells when the host has ended without racing a reused process id.
    const int hostFd = host > 0 ? static_cast<int>(syscall(SYS_pidfd_open, host, 0)) : -1;

    if (init && init->code == 0) {
        static KivJoinConfByIdInfo join{};
        Put(join.confId, argv[4]);
        Put(join.name, argv[5]);
        Put(join.password, argv[6]);
        join.isCloseSpk = true;
        const int joinCall = JoinConfById(&join);
        if (joinCall != 0) {
            std::printf("join-call %d\n", joinCall);
        } else {
            Print("join", results.WaitJoin());
        }
    }

    const int exitCall = Exit();
    if (exitCall != 0) {
        std::printf("exit-call %d\n", exitCall);
    } else {
        Print("exit", results.WaitExit());
    }

    bool gone = false;
    if (hostFd >= 0) {
        pollfd fd{hostFd, POLLIN, 0};
        gone = poll(&fd, 1, kHostEndBoundMs) == 1 && (fd.revents & POLLIN) != 0;
        close(hostFd);
    }
    std::printf("host-gone %d\n", gone ? 1 : 0);
    std::fflush(stdout);
    return 0;
}
