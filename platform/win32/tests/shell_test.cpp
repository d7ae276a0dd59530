#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shellapi.h"
#include "support/env_scope.h"
#include "win32_errors.h"
#include "win32_time.h"

namespace {

// An opener that records each argument on its own line, then marks itself done.
class RecordingOpener {
public:
    explicit RecordingOpener(const std::string& dir) : log_(dir + "/args"), done_(dir + "/done") {
        script_ = dir + "/opener";
        std::ofstream s(script_);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log_ << "'; done\ntouch '" << done_
          << "'\n";
        s.close();
        chmod(script_.c_str(), 0700);
        win32::SetShellOpener(script_);
    }
    ~RecordingOpener() { win32::SetShellOpener(""); }
    // The recorded arguments once the opener has run.
    std::string Wait() const {
        for (int i = 0; i < 5000 && access(done_.c_str(), F_OK) != 0; ++i) Sleep(2);
        std::ifstream in(log_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    const std::string& script() const { return script_; }

private:
    std::string log_, done_, script_;
};

INT_PTR Code(HINSTANCE h) { return reinterpret_cast<INT_PTR>(h); }

}  // namespace

TEST(Shell, LinkReachesTheOpenerAsOneUntouchedArgument) {
    EnvScope env;
    RecordingOpener opener(env.dir());
    const wchar_t* link = L"https://example.test/a b?x=1&y=$(touch /tmp/kiv-pwned);`id`";
    EXPECT_GT(Code(ShellExecuteW(nullptr, L"open", link, nullptr, nullptr, 1)), 32);
    EXPECT_EQ(opener.Wait(), "https://example.test/a b?x=1&y=$(touch /tmp/kiv-pwned);`id`\n");
    EXPECT_NE(access("/tmp/kiv-pwned", F_OK), 0);
}

TEST(Shell, FolderIsExploredThroughTheOpener) {
    EnvScope env;
    RecordingOpener opener(env.dir());
    EXPECT_GT(Code(ShellExecuteA(nullptr, "explore", env.dir().c_str(), nullptr, nullptr, 1)), 32);
    EXPECT_EQ(opener.Wait(), env.dir() + "\n");
}

TEST(Shell, ProgramRunsWithItsParametersInItsFolder) {
    EnvScope env;
    const std::string program = env.dir() + "/prog";
    {
        std::ofstream s(program);
        s << "#!/bin/sh\npwd > out\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> out; done\ntouch done\n";
    }
    chmod(program.c_str(), 0700);
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, program.c_str(), "one \"two words\"", env.dir().c_str(), 1)), 32);
    for (int i = 0; i < 5000 && access((env.dir() + "/done").c_str(), F_OK) != 0; ++i) Sleep(2);
    std::ifstream in(env.dir() + "/out");
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), env.dir() + "\none\ntwo words\n");
}

TEST(Shell, RefusalsComeBackAsSmallCodes) {
    EnvScope env;
    RecordingOpener opener(env.dir());
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"print", L"https://example.test", nullptr, nullptr, 1)), SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", L"", nullptr, nullptr, 1)), SE_ERR_FNF);
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", L"--help", nullptr, nullptr, 1)), SE_ERR_FNF)
        << "an option-like target never reaches the opener";
    win32::SetShellOpener(env.dir() + "/no-such-opener");
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", L"https://example.test", nullptr, nullptr, 1)), SE_ERR_NOASSOC);
}
