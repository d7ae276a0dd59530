// The exit guarantee: after the exit command the host ends with code 0 within the exit
// guard's time, closing its log first, even when leaving the meeting never returns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "HostDoubles.h"
#include "logic/HostLog.h"
#include "logic/UISdk/UISdkCmdInterface.h"

namespace {

class HangingLeave : public kivtest::DoubleNativeConfService {
public:
    using kivtest::DoubleNativeConfService::DoubleNativeConfService;
    int LeaveConference(int, int) override {
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
};

class HangingUi : public host::UiPort {
public:
    HangingUi() : conf(journal), login(journal), configs(journal) {}
    INativeConfService* Conf() override { return &conf; }
    IUISdkLogin* Login() override { return &login; }
    IUISdkConfigs* Configs() override { return &configs; }
    kivtest::UiJournal journal;
    HangingLeave conf;
    kivtest::DoubleUISdkLogin login;
    kivtest::DoubleUISdkConfigs configs;
};

// Leaves a mark on disk when the host closes its log, so the parent can tell.
class MarkingLog : public kivtest::RecordingLog {
public:
    explicit MarkingLog(std::string mark) : mark_(std::move(mark)) {}
    void Close(int handle) override {
        std::ofstream(mark_) << "closed";
        RecordingLog::Close(handle);
    }

private:
    std::string mark_;
};

void RunExitWithHangingLeave(const std::string& mark) {
    kivtest::HostHarness h;
    HangingUi ui;
    MarkingLog log(mark);
    host::Ports ports = host::CurrentPorts();
    ports.ui = &ui;
    ports.log = &log;
    host::InstallPorts(ports);
    HostLog::Close();
    HostLog::Open("/tmp/", "kivsdk-exit-test.txt", 2);
    UISdkCmdInterface::exit(Json::Value());
}

TEST(ExitGuarantee, HostEndsWithCodeZeroAndAClosedLogWhenLeavingHangs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death test reruns this body in a child process; the mark's name must not
    // depend on the process.
    const std::string mark = "/tmp/kivsdk-exit-mark-" + std::to_string(getuid());
    if (!::testing::internal::InDeathTestChild()) unlink(mark.c_str());
    EXPECT_EXIT(RunExitWithHangingLeave(mark), ::testing::ExitedWithCode(0), "");
    std::ifstream in(mark);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "closed");
    unlink(mark.c_str());
}

}  // namespace
