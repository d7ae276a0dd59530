#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "qel_commonlib.h"

namespace fs = std::filesystem;

namespace {

// "yyyy-mm-dd hh:mm:ss.mmm [L] [tid] " at the start of a line; returns what follows, or "" when
// the line does not start that way.
std::string AfterPrefix(const std::string& line, char level) {
    const std::string shape = "0000-00-00 00:00:00.000 [L] [";
    if (line.size() < shape.size()) {
        return "";
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool ok = shape[i] == '0' ? std::isdigit(static_cast<unsigned char>(line[i])) != 0
                                        : line[i] == (shape[i] == 'L' ? level : shape[i]);
        if (!ok) {
            return "";
        }
    }
    size_t pos = shape.size();
    const size_t digits = pos;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos])) != 0) {
        ++pos;
    }
    if (pos == digits || line.compare(pos, 2, "] ") != 0) {
        return "";
    }
    return line.substr(pos + 2);
}

class LogSink : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qel_log_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        module_ = std::string("test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void TearDown() override {
        UnInitLog(module_.c_str());
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream in(Path(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path root_;
    std::string module_;
};

TEST_F(LogSink, WritesOneLineWithLevelFunctionAndSource) {
    ASSERT_EQ(InitLog(module_.c_str(), Path("m.txt").c_str(), 1024, 2, QEL_LOG_INFO), QEL_LOG_OK);
    EXPECT_EQ(DoLog(module_.c_str(), QEL_LOG_WARNING, 0, "Cls::Method", "media/src/x", 42, "value %d, %s", 7, "ok"),
              QEL_LOG_OK);
    const auto lines = Lines("m.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AfterPrefix(lines[0], 'W'), "Cls::Method (media/src/x:42) value 7, ok") << lines[0];
}

TEST_F(LogSink, LevelFiltersAndCanChange) {
    ASSERT_EQ(InitLog(module_.c_str(), Path("m.txt").c_str(), 0, 0, QEL_LOG_WARNING), QEL_LOG_OK);
    struct Case {
        int32_t level;
        int32_t result;
    };
    for (const Case c : {Case{QEL_LOG_ERROR, QEL_LOG_OK}, Case{QEL_LOG_WARNING, QEL_LOG_OK},
                         Case{QEL_LOG_INFO, QEL_LOG_FILTERED}, Case{QEL_LOG_DEBUG, QEL_LOG_FILTERED}}) {
        EXPECT_EQ(DoLog(module_.c_str(), c.level, 0, "f", "file", 1, "level %d", c.level), c.result);
    }
    EXPECT_EQ(UpdateLogLevel(module_.c_str(), QEL_LOG_DEBUG), QEL_LOG_OK);
    EXPECT_EQ(DoLog(module_.c_str(), QEL_LOG_DEBUG, 0, "f", "file", 1, "now debug"), QEL_LOG_OK);
    const auto lines = Lines("m.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("[E]"), std::string::npos);
    EXPECT_NE(lines[1].find("[W]"), std::string::npos);
    EXPECT_NE(lines[2].find("[D]"), std::string::npos);
}

TEST_F(LogSink, ClosedOrUnknownModulesWriteNothing) {
    EXPECT_EQ(DoLog("never_opened", 0, 0, "f", "file", 1, "x"), QEL_LOG_NOT_OPEN);
    EXPECT_EQ(UpdateLogPath("never_opened", Path("x.txt").c_str()), QEL_LOG_NOT_OPEN);
    EXPECT_EQ(UpdateLogLevel("never_opened", 1), QEL_LOG_NOT_OPEN);
    EXPECT_EQ(UnInitLog("never_opened"), QEL_LOG_NOT_OPEN);
    ASSERT_EQ(InitLog(module_.c_str(), Path("m.txt").c_str(), 0, 0, 3), QEL_LOG_OK);
    EXPECT_EQ(UnInitLog(module_.c_str()), QEL_LOG_OK);
    EXPECT_EQ(DoLog(module_.c_str(), 0, 0, "f", "file", 1, "after close"), QEL_LOG_NOT_OPEN);
    EXPECT_TRUE(Lines("m.txt").empty());
}

TEST_F(LogSink, RefusesMissingArguments) {
    EXPECT_EQ(InitLog(nullptr, Path("m.txt").c_str(), 0, 0, 3), QEL_LOG_BAD_ARG);
    EXPECT_EQ(InitLog("", Path("m.txt").c_str(), 0, 0, 3), QEL_LOG_BAD_ARG);
    EXPECT_EQ(InitLog(module_.c_str(), nullptr, 0, 0, 3), QEL_LOG_BAD_ARG);
    EXPECT_EQ(InitLog(module_.c_str(), Path("no/such/dir/m.txt").c_str(), 0, 0, 3), QEL_LOG_IO_ERROR);
    EXPECT_EQ(DoLog(nullptr, 0, 0, "f", "file", 1, "x"), QEL_LOG_BAD_ARG);
    EXPECT_EQ(UnInitLog(nullptr), QEL_LOG_BAD_ARG);
}

TEST_F(LogSink, OutsideTextsAreNeverFormats) {
    ASSERT_EQ(InitLog(module_.c_str(), Path("m.txt").c_str(), 0, 0, 3), QEL_LOG_OK);
    EXPECT_EQ(DoLog(module_.c_str(), 0, 0, "%s%n%x", "%p%s", 5, "%s", "payload %d %n"), QEL_LOG_OK);
    DoLog(module_.c_str(), 0, 0, nullptr, nullptr, 0, "no source");
    const auto lines = Lines("m.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("%s%n%x (%p%s:5) payload %d %n"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" (:0) no source"), std::string::npos) << lines[1];
}

TEST_F(LogSink, UpdatePathMovesTheModule) {
    ASSERT_EQ(InitLog(module_.c_str(), Path("old.txt").c_str(), 0, 0, 3), QEL_LOG_OK);
    DoLog(module_.c_str(), 0, 0, "f", "file", 1, "first");
    // Callers build Windows-style names; backslashes separate folders.
    fs::create_directory(Path("new"));
    const std::string moved = root_.string() + "\\new\\m.txt";
    ASSERT_EQ(UpdateLogPath(module_.c_str(), moved.c_str()), QEL_LOG_OK);
    DoLog(module_.c_str(), 0, 0, "f", "file", 1, "second");
    ASSERT_EQ(Lines("old.txt").size(), 1u);
    const auto lines = Lines("new/m.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("second"), std::string::npos);
}

TEST_F(LogSink, RotatesIntoNumberedBackups) {
    // 1 KiB per file, two backups; each line is about 150 bytes.
    ASSERT_EQ(InitLog(module_.c_str(), Path("r.txt").c_str(), 1, 2, 3), QEL_LOG_OK);
    const std::string filler(100, 'x');
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(DoLog(module_.c_str(), 0, 0, "f", "file", i, "line %03d %s", i, filler.c_str()), QEL_LOG_OK);
    }
    for (const char* name : {"r.txt", "r.txt.1", "r.txt.2"}) {
        ASSERT_TRUE(fs::exists(Path(name))) << name;
        EXPECT_LE(fs::file_size(Path(name)), 1024u) << name;
    }
    EXPECT_FALSE(fs::exists(Path("r.txt.3")));
    // The newest line is in the active file, the one before its first line ends backup 1.
    const auto active = Lines("r.txt");
    const auto backup = Lines("r.txt.1");
    ASSERT_FALSE(active.empty());
    ASSERT_FALSE(backup.empty());
    EXPECT_NE(active.back().find("line 059"), std::string::npos);
    const int firstActive = std::stoi(active.front().substr(active.front().find("line ") + 5, 3));
    EXPECT_NE(
        backup.back().find("line " + std::string(firstActive - 1 < 10 ? "00" : "0") + std::to_string(firstActive - 1)),
        std::string::npos);
}

TEST_F(LogSink, ConcurrentLinesStayWhole) {
    ASSERT_EQ(InitLog(module_.c_str(), Path("t.txt").c_str(), 0, 0, 3), QEL_LOG_OK);
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            const std::string body(200, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i) {
                DoLog(module_.c_str(), 2, 0, "worker", "file", t, "<%d:%d:%s>", t, i, body.c_str());
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    const auto lines = Lines("t.txt");
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        // "worker (file:<t>) <<t>:<i>:<200 times the thread's letter>>"
        const std::string rest = AfterPrefix(line, 'I');
        ASSERT_EQ(rest.compare(0, 13, "worker (file:"), 0) << line.substr(0, 120);
        const int t = rest[13] - '0';
        ASSERT_TRUE(t >= 0 && t < kThreads) << line.substr(0, 120);
        const std::string head = std::string(") <") + rest[13] + ":";
        ASSERT_EQ(rest.compare(14, head.size(), head), 0) << line.substr(0, 120);
        const size_t colon = rest.find(':', 14 + head.size());
        ASSERT_NE(colon, std::string::npos);
        const int i = std::stoi(rest.substr(14 + head.size(), colon - 14 - head.size()));
        EXPECT_EQ(rest.substr(colon + 1), std::string(200, static_cast<char>('a' + t)) + ">");
        EXPECT_EQ(i, next[t]++);  // each thread's lines keep their order
    }
}

}  // namespace
