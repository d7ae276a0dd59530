#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "win32_errors.h"
#include "win32_process.h"
#include "win32_text.h"
#include "win32_time.h"

namespace {

struct Child {
    PROCESS_INFORMATION pi{};
    ~Child() {
        if (pi.hProcess) CloseHandle(pi.hProcess);
        if (pi.hThread) CloseHandle(pi.hThread);
    }
};

// Runs `script` with /bin/sh; stdout goes to a pipe that is read to the end.
bool RunShell(const std::string& script, Child& child, std::string* output = nullptr, HANDLE stdinRead = nullptr) {
    HANDLE outRead = nullptr, outWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, nullptr, 0)) return false;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = stdinRead;
    si.hStdOutput = outWrite;
    si.hStdError = outWrite;
    std::wstring cmd = L"/bin/sh -c \"" + win32::Utf8ToWide(script) + L"\"";
    BOOL ok = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &child.pi);
    CloseHandle(outWrite);  // only the child writes now, so its end gives us end-of-file
    if (ok && output) {
        char buf[256];
        DWORD n = 0;
        while (ReadFile(outRead, buf, sizeof buf, &n, nullptr)) output->append(buf, n);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    }
    CloseHandle(outRead);
    return ok;
}

}  // namespace

TEST(Process, IdsAreThoseOfTheCaller) {
    EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
    DWORD main = GetCurrentThreadId();
    DWORD other = 0;
    std::thread([&] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(main, other);
    EXPECT_NE(other, 0u);
}

struct SplitCase {
    const wchar_t* line;
    std::vector<std::wstring> words;
};

class CommandLineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, FollowsWindowsQuotingRules) { EXPECT_EQ(win32::SplitCommandLine(GetParam().line), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSplit,
    ::testing::Values(SplitCase{L"prog a b", {L"prog", L"a", L"b"}},
                      SplitCase{L"\"C:\\Program Files\\x.exe\" arg", {L"C:\\Program Files\\x.exe", L"arg"}},
                      SplitCase{L"p \"a b\"  \t c", {L"p", L"a b", L"c"}},
                      SplitCase{L"p a\\\\b a\\b", {L"p", L"a\\\\b", L"a\\b"}},  // lone backslashes are literal
                      SplitCase{L"p a\\\"b", {L"p", L"a\"b"}},                 // \" is a quote
                      SplitCase{L"p a\\\\\"b c\"", {L"p", L"a\\b c"}},         // \\" halves, then quotes
                      SplitCase{L"p \"a\\\\\\\"b\"", {L"p", L"a\\\"b"}},       // \\\" gives \ and "
                      SplitCase{L"p \"\"", {L"p", L""}},                        // empty argument
                      SplitCase{L"p \"a\"\"b\"", {L"p", L"a\"b"}},              // "" inside quotes
                      SplitCase{L"p \"unterminated arg", {L"p", L"unterminated arg"}},
                      SplitCase{L"p\\dir\\x.exe a", {L"p\\dir\\x.exe", L"a"}},
                      SplitCase{L"p   ", {L"p"}}));

TEST(Process, ShellOutputAndExitCodeComeBack) {
    Child child;
    std::string out;
    ASSERT_TRUE(RunShell("echo hello; echo 'two words'; exit 3", child, &out));
    EXPECT_EQ(out, "hello\ntwo words\n");
    EXPECT_EQ(WaitForSingleObject(child.pi.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.pi.hProcess, &code));
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(WaitForSingleObject(child.pi.hThread, 0), WAIT_OBJECT_0);
    EXPECT_EQ(GetProcessId(child.pi.hProcess), child.pi.dwProcessId);
}

TEST(Process, InputPipeReachesTheChild) {
    HANDLE inRead = nullptr, inWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&inRead, &inWrite, nullptr, 0));
    Child child;
    std::string out;
    std::thread feeder([&] {
        DWORD n = 0;
        EXPECT_TRUE(WriteFile(inWrite, "abc\n", 4, &n, nullptr));
        EXPECT_EQ(n, 4u);
        CloseHandle(inWrite);
    });
    ASSERT_TRUE(RunShell("tr a-z A-Z", child, &out, inRead));
    feeder.join();
    CloseHandle(inRead);
    EXPECT_EQ(out, "ABC\n");
}

TEST(Process, ChildInheritsNoOtherDescriptorAndDefaultSignals) {
    HANDLE keepRead = nullptr, keepWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&keepRead, &keepWrite, nullptr, 0));
    // Ignored and blocked signals in the parent must not carry over to the child.
    struct sigaction ign {}, oldAction{};
    ign.sa_handler = SIG_IGN;
    sigaction(SIGTERM, &ign, &oldAction);
    sigset_t term, oldMask;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, &oldMask);
    Child child;
    std::string out;
    ASSERT_TRUE(RunShell("ls /proc/self/fd | wc -l; grep -E '^(SigBlk|SigIgn)' /proc/self/status", child, &out));
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    sigaction(SIGTERM, &oldAction, nullptr);
    CloseHandle(keepRead);
    CloseHandle(keepWrite);
    // ls sees 0, 1, 2 and its own directory descriptor.
    EXPECT_EQ(out.substr(0, out.find('\n')), "4") << out;
    EXPECT_NE(out.find("SigBlk:\t0000000000000000"), std::string::npos) << out;
    EXPECT_EQ(out.find("SigIgn:\t0000000000004000"), std::string::npos) << out;
}

TEST(Process, MissingProgramFails) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring cmd = L"/nonexistent/program arg";
    EXPECT_FALSE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(pi.hProcess, nullptr);
}

TEST(Process, EnvironmentAndFolderAreHonoured) {
    HANDLE outRead = nullptr, outWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&outRead, &outWrite, nullptr, 0));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = outWrite;
    const wchar_t env[] = L"KIV_A=one\0KIV_B=two words\0";
    std::wstring cmd = L"/bin/sh -c \"echo $KIV_A/$KIV_B; pwd\"";
    Child child;
    ASSERT_TRUE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                               const_cast<wchar_t*>(env), L"/tmp", &si, &child.pi));
    CloseHandle(outWrite);
    std::string out;
    char buf[128];
    DWORD n = 0;
    while (ReadFile(outRead, buf, sizeof buf, &n, nullptr)) out.append(buf, n);
    CloseHandle(outRead);
    EXPECT_EQ(out, "one/two words\n/tmp\n");
}

TEST(Process, TerminateEndsTheChildWithTheGivenCode) {
    Child child;
    ASSERT_TRUE(RunShell("exec sleep 1000", child));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.pi.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(child.pi.hProcess, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(TerminateProcess(child.pi.hProcess, 77));
    EXPECT_EQ(WaitForSingleObject(child.pi.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(child.pi.hProcess, &code));
    EXPECT_EQ(code, 77u);
    // Reaped: the kernel no longer knows the id as our child.
    EXPECT_EQ(waitpid(static_cast<pid_t>(child.pi.dwProcessId), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, HandleToAnEndedChildNeverSignalsAgain) {
    Child child;
    ASSERT_TRUE(RunShell("exit 5", child));
    ASSERT_EQ(WaitForSingleObject(child.pi.hProcess, INFINITE), WAIT_OBJECT_0);
    // Once reaped, the id is free for reuse; the handle's pidfd still names the ended
    // child, so the kill reaches nobody rather than whoever got the id.
    EXPECT_FALSE(TerminateProcess(child.pi.hProcess, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.pi.hProcess, &code));
    EXPECT_EQ(code, 5u) << "the recorded code is not overwritten";
}

TEST(Process, ClosedHandleStillGetsTheChildReaped) {
    PROCESS_INFORMATION pi{};
    {
        Child child;
        ASSERT_TRUE(RunShell("exit 0", child));
        pi = child.pi;
    }
    // Handles closed before the end: the child is reaped in the background all the same.
    for (int i = 0; i < 2000; ++i) {
        if (waitpid(static_cast<pid_t>(pi.dwProcessId), nullptr, WNOHANG) == -1 && errno == ECHILD) break;
        Sleep(5);
    }
    EXPECT_EQ(waitpid(static_cast<pid_t>(pi.dwProcessId), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, OpenProcessFollowsAProcessWeDidNotStart) {
    Child child;
    ASSERT_TRUE(RunShell("exec sleep 1000", child));
    HANDLE again = OpenProcess(PROCESS_ALL_ACCESS, FALSE, child.pi.dwProcessId);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(TerminateProcess(again, 9));
    EXPECT_EQ(WaitForSingleObject(again, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(child.pi.hProcess, 0), WAIT_OBJECT_0) << "both handles name one process";
    CloseHandle(again);

    HANDLE self = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(WaitForSingleObject(self, 0), WAIT_TIMEOUT);
    CloseHandle(self);
    EXPECT_EQ(OpenProcess(PROCESS_ALL_ACCESS, FALSE, 0), nullptr);
}

TEST(Pipes, WritingWithoutAReaderFailsInsteadOfKillingTheProcess) {
    HANDLE r = nullptr, w = nullptr;
    ASSERT_TRUE(CreatePipe(&r, &w, nullptr, 0));
    CloseHandle(r);
    DWORD n = 1;
    EXPECT_FALSE(WriteFile(w, "x", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_DATA));
    EXPECT_EQ(n, 0u);
    CloseHandle(w);
    EXPECT_FALSE(ReadFile(r, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Process, WaitCoversAChildAndAStopEventTogether) {
    Child child;
    ASSERT_TRUE(RunShell("exec sleep 1000", child));
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE both[] = {child.pi.hProcess, stop};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
    SetEvent(stop);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
    ResetEvent(stop);
    TerminateProcess(child.pi.hProcess, 0);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, INFINITE), WAIT_OBJECT_0);
    CloseHandle(stop);
}

TEST(Process, OwnStandardStreamsCanBeHandedOnWithoutLeaking) {
    auto openCount = [] {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
        return n;
    };
    auto runTrue = [] {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring cmd = L"/bin/true";
        Child child;
        ASSERT_TRUE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &child.pi));
        EXPECT_EQ(WaitForSingleObject(child.pi.hProcess, INFINITE), WAIT_OBJECT_0);
        DWORD code = 1;
        EXPECT_TRUE(GetExitCodeProcess(child.pi.hProcess, &code));
        EXPECT_EQ(code, 0u);
    };
    runTrue();  // the first start sets up the process watcher
    const int before = openCount();
    for (int i = 0; i < 5; ++i) runTrue();
    // The watcher may still be dropping the last child's pidfd (at most one).
    EXPECT_LE(openCount(), before + 1) << "closed handles leave no descriptor behind";
}
