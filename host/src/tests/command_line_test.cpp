#include <gtest/gtest.h>

#include "KIVLite.h"

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    const char* logDir;  // nullptr: the default folder
    const char* pid;
    int printLevel;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, ValuesAndPrintLevel) {
    const ParseCase& c = GetParam();
    const kivlite::CommandLine cmd = kivlite::ParseCommandLine(c.text);
    const std::string expectedDir = c.logDir != nullptr ? std::string(c.logDir) : kivlite::DefaultLogDir() + "/";
    EXPECT_EQ(cmd.logDir, expectedDir);
    EXPECT_EQ(cmd.agentPid, c.pid);
    EXPECT_EQ(kivlite::LogLevelToPrintLevel(cmd.logLevel), c.printLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineParse,
    ::testing::Values(
        ParseCase{"AllKeys", " model=UISdk logPath=/var/l Pid=123 logLevel=1", "/var/l/", "123", 1},
        ParseCase{"DirKeepsItsSeparator", " model=UISdk logPath=/var/l/ Pid=9 logLevel=0", "/var/l/", "9", 2},
        ParseCase{"EmptyPidKeepsLevelDefault", " model=UISdk logPath=/var/l Pid= logLevel=1", "/var/l/", "", 2},
        ParseCase{"LastLogPathWins", " logPath=/a logPath=/b Pid=7 logLevel=2", "/b/", "7", 0},
        ParseCase{"LevelSevenIsInfo", " logPath=/a Pid=7 logLevel=7", "/a/", "7", 2},
        ParseCase{"LevelNotANumber", " logPath=/a Pid=7 logLevel=abc", "/a/", "7", 2},
        ParseCase{"LevelWithLeadingBlanks", " logPath=/a Pid=7 logLevel=  2x", "/a/", "7", 0},
        ParseCase{"MissingLevelKeepsDefaults", " model=UISdk logPath=/a Pid=7", nullptr, "", 2},
        ParseCase{"MissingPathKeepsDefaults", " model=UISdk Pid=7 logLevel=1", nullptr, "", 2},
        ParseCase{"EmptyText", "", nullptr, "", 2},
        ParseCase{"EmptyPathKeepsDefaultDir", " logPath= Pid=5 logLevel=1", nullptr, "5", 1},
        ParseCase{"PathAfterPidIsIgnored", " Pid=5 logLevel=1 logPath=/a", nullptr, "5", 1}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, JoinsArgumentWordsWithOneBlankBeforeEach) {
    const char* argv[] = {"/opt/KivSdk", "model=UISdk", "logPath=/tmp/x y", "Pid=42", "logLevel=1"};
    const std::string text = kivlite::JoinArguments(5, argv);
    EXPECT_EQ(text, " model=UISdk logPath=/tmp/x y Pid=42 logLevel=1");
    const kivlite::CommandLine cmd = kivlite::ParseCommandLine(text);
    EXPECT_EQ(cmd.logDir, "/tmp/x y/");
    EXPECT_EQ(cmd.agentPid, "42");
    EXPECT_EQ(cmd.logLevel, 1);
    EXPECT_TRUE(kivlite::IsUISdkModel(text));
    EXPECT_FALSE(kivlite::IsUISdkModel(" logPath=/a Pid=1 logLevel=1"));
}

}  // namespace
