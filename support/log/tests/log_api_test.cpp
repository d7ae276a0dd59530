// GCC 12 reports a false maybe-uninitialized inside <regex> when sanitizers are on.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "LogUno.h"
#include "log_test_util.h"

namespace {

using logtest::Outputf;
using logtest::ReadFile;
using logtest::SplitLines;
using logtest::TempDir;

// Collects the texts handed to the track function.
struct Track {
    static std::mutex lock;
    static std::vector<std::string> texts;
    static int result;
    static int Func(const char* text) {
        std::lock_guard<std::mutex> lk(lock);
        texts.emplace_back(text);
        return result;
    }
    static void Reset(int r = 0) {
        std::lock_guard<std::mutex> lk(lock);
        texts.clear();
        result = r;
        LogUno_SetTrackCallBack(&Func);
    }
    static std::vector<std::string> Texts() {
        std::lock_guard<std::mutex> lk(lock);
        return texts;
    }
};
std::mutex Track::lock;
std::vector<std::string> Track::texts;
int Track::result = 0;

std::string Hex(unsigned long long v) {
    char buf[32];
    snprintf(buf, sizeof(buf), "%llX", v);
    return buf;
}

int Start(const std::string& path, int level, int maxKB = 0, int backups = -1, LogCompressFunc compress = nullptr) {
    _LogStartInfo info{path.c_str(), maxKB, backups, level};
    return LogUno_StartLogWithCompress(&info, compress);
}

class LogApi : public ::testing::Test {
protected:
    void SetUp() override { Track::Reset(); }
    void TearDown() override { LogUno_SetTrackCallBack(nullptr); }
    TempDir dir;
};

TEST_F(LogApi, HeaderAndLinePrefix) {
    const std::string path = dir / "app.txt";
    const int h = Start(path, 3);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Outputf(h, 1, "Ns::Widget::Paint", "C:\\src\\ui\\widget.paint.cpp", 88, "value %d of %s", 5, "x"), 0);
    const auto tid = static_cast<unsigned long long>(syscall(SYS_gettid));
    EXPECT_EQ(LogUno_CloseLog(h), 0);

    const auto lines = SplitLines(ReadFile(path));
    ASSERT_EQ(lines.size(), 2u);
    const std::string time = R"(\d{4}\d{2}\d{2} \d{2}:\d{2}:\d{2}\.\d{3})";
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("Loguno\\(v3\\.0\\) Begin Time:" + time + " P:" +
                                                      Hex(static_cast<unsigned long long>(getpid())))))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(time + "\\[" + Hex(tid) + "\\]\\[W\\]\\[widget\\.paint:88 Paint\\]value 5 of x")))
        << lines[1];
    EXPECT_EQ(ReadFile(path).substr(ReadFile(path).size() - 2), "\r\n");
}

struct LevelRow {
    int level;
    int printLevel;
    const char* tag;  // nullptr: filtered out
};

class LevelTags : public ::testing::TestWithParam<LevelRow> {};

TEST_P(LevelTags, TagAndFilter) {
    const LevelRow& row = GetParam();
    TempDir dir;
    const std::string path = dir / "levels.txt";
    const int h = Start(path, row.printLevel);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Outputf(h, row.level, "F", "a/b.cpp", 1, "msg"), 0);
    LogUno_OutputDirect(h, "end\r\n");  // makes the file exist also when the line is filtered
    LogUno_CloseLog(h);
    const auto lines = SplitLines(ReadFile(path));
    if (row.tag == nullptr) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "end");
    } else {
        ASSERT_EQ(lines.size(), 3u);
        const std::string want = std::string("]") + row.tag + "[b:1 F]msg";
        EXPECT_NE(lines[1].find(want), std::string::npos) << lines[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LevelTags,
                         ::testing::Values(LevelRow{0, 0, "[E]"}, LevelRow{1, 3, "[W]"}, LevelRow{2, 2, ""},
                                           LevelRow{3, 3, "[D]"}, LevelRow{3, 2, nullptr}, LevelRow{1, 0, nullptr}));

TEST_F(LogApi, LinesWithoutSourceHaveNoPrefixAndDirectTextIsVerbatim) {
    const std::string path = dir / "plain.txt";
    const int h = Start(path, 2);
    Outputf(h, 2, "", "", 0, "%s", "only the message");
    Outputf(h, 2, "F", "noext", 7, "stem without point");
    Outputf(h, 2, "F", "dir/.hidden", 7, "empty stem");
    LogUno_OutputDirect(h, "part one ");
    LogUno_OutputDirect(h, "part two");
    Outputf(h, 2, nullptr, "x.cpp", 1, "no function");
    LogUno_CloseLog(h);
    const auto lines = SplitLines(ReadFile(path));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "only the message");
    EXPECT_NE(lines[2].find("][noext:7 F]stem without point"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "empty stem");
    EXPECT_EQ(lines[4], "part one part twono function");
}

TEST_F(LogApi, HandlesAreNeverReused) {
    const std::string path = dir / "h.txt";
    const int a = Start(path, 2);
    ASSERT_GT(a, 0);
    // A second start changes nothing, not even the print level.
    EXPECT_EQ(Start(path, 0, 1, 5), a);
    EXPECT_EQ(Outputf(a, 2, "F", "f.cpp", 1, "kept"), 0);
    const int other = Start(dir / "other.txt", 2);
    EXPECT_GT(other, a);
    LogUno_CloseLog(a);
    // Closed: filtered out; handle 0: nothing.
    EXPECT_EQ(Outputf(a, 0, "F", "f.cpp", 1, "after close"), 0);
    EXPECT_EQ(Outputf(0, 0, "F", "f.cpp", 1, "zero"), 0);
    EXPECT_EQ(LogUno_OutputDirect(0, "zero"), 0);
    EXPECT_EQ(LogUno_CloseLog(0), 0);
    const int again = Start(path, 2);
    EXPECT_GT(again, other);
    LogUno_CloseLog(again);
    LogUno_CloseLog(other);
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_EQ(text.find("after close"), std::string::npos);
    _LogStartInfo empty{"", 0, 0, 2};
    EXPECT_EQ(LogUno_StartLog(&empty), 0);
    EXPECT_EQ(LogUno_StartLog(nullptr), 0);
    _LogStartInfo nullPath{nullptr, 0, 0, 2};
    EXPECT_EQ(LogUno_StartLog(&nullPath), 0);
}

TEST_F(LogApi, ClosedHandleWithLevelSetAgainIsDroppedByWriter) {
    const std::string path = dir / "c.txt";
    const int keep = Start(dir / "keep.txt", 2);
    const int h = Start(path, 2);
    Outputf(h, 2, "F", "f.cpp", 1, "before");
    LogUno_CloseLog(h);
    LogUno_SetPrintLevel(h, 3);
    EXPECT_EQ(Outputf(h, 2, "F", "f.cpp", 1, "passes the filter"), 0);
    LogUno_OutputDirect(h, "direct after close");
    LogUno_CloseLog(keep);
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_EQ(text.find("passes the filter"), std::string::npos);
    EXPECT_EQ(text.find("direct after close"), std::string::npos);
}

TEST_F(LogApi, LinesFromSeveralThreadsArriveWholeAndInOrder) {
    const std::string path = dir / "mt.txt";
    const int h = Start(path, 3, 100 * 1024);
    constexpr int kThreads = 8;
    constexpr int kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([h, t] {
            for (int i = 0; i < kLines; ++i) {
                Outputf(h, 2, "Worker::Run", "worker.cpp", t, "t=%d i=%d payload=%s", t, i,
                        "abcdefghijklmnopqrstuvwxyz0123456789");
            }
        });
    }
    for (auto& th : threads) th.join();
    LogUno_CloseLog(h);
    const auto lines = SplitLines(ReadFile(path));
    ASSERT_EQ(lines.size(), 1u + kThreads * kLines);
    std::map<int, int> next;
    const std::regex shape(R"(\d{8} \d\d:\d\d:\d\d\.\d{3}\[[0-9A-F]+\]\[worker:(\d) Run\]t=(\d) i=(\d+) payload=abcdefghijklmnopqrstuvwxyz0123456789)");
    for (size_t i = 1; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, shape)) << lines[i];
        const int t = std::stoi(m[2]);
        EXPECT_EQ(std::stoi(m[1]), t);
        EXPECT_EQ(std::stoi(m[3]), next[t]) << "thread " << t;
        next[t] = std::stoi(m[3]) + 1;
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kLines);
    // Nothing was refused; a writer that fell behind may only have reported a large batch.
    for (const auto& text : Track::Texts()) EXPECT_EQ(text.rfind("handle large task ", 0), 0u) << text;
}

TEST_F(LogApi, MessageSizeLimit) {
    const std::string path = dir / "size.txt";
    const int h = Start(path, 3);
    const std::string ok(16124, 'a');
    const std::string tooLong(16125, 'b');
    Track::Reset(-7);
    EXPECT_EQ(Outputf(h, 2, "Big::Writer", "big.cpp", 1, "%s", ok.c_str()), 0);
    EXPECT_EQ(Outputf(h, 2, "Big::Writer", "big.cpp", 1, "%s", tooLong.c_str()), -7);
    // A bad format counts as too long.
    EXPECT_EQ(Outputf(h, 2, "Fmt", "big.cpp", 1, "%n", nullptr), -7);
    LogUno_CloseLog(h);
    EXPECT_EQ(Track::Texts(), (std::vector<std::string>{"too much size func:Big::Writer", "too much size func:Fmt"}));
    const auto lines = SplitLines(ReadFile(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find(ok), std::string::npos);
}

TEST_F(LogApi, NameLimits) {
    std::vector<int> handles;
    for (int i = 0; i < 1000; ++i) {
        const int h = Start(dir / ("n" + std::to_string(i) + ".txt"), 2);
        ASSERT_GT(h, 0) << i;
        handles.push_back(h);
        if (i == 49) {
            EXPECT_TRUE(Track::Texts().empty());
        }
        if (i == 50) {
            EXPECT_EQ(Track::Texts(), std::vector<std::string>{"no more log index"});
        }
    }
    Track::Reset();
    EXPECT_EQ(Start(dir / "one_too_many.txt", 2), 0);
    EXPECT_TRUE(Track::Texts().empty());
    // A name already registered still answers.
    EXPECT_EQ(Start(dir / "n7.txt", 2), handles[7]);
    for (int h : handles) LogUno_CloseLog(h);
    const int fresh = Start(dir / "fresh.txt", 2);
    EXPECT_GT(fresh, handles.back());
    LogUno_CloseLog(fresh);
}

// A compression function that holds the writer until the test lets it go.
struct Gate {
    static std::mutex lock;
    static std::condition_variable cv;
    static bool entered;
    static bool open;
    static int Compress(const char*, const char*, const char*) {
        std::unique_lock<std::mutex> lk(lock);
        entered = true;
        cv.notify_all();
        cv.wait(lk, [] { return open; });
        return 0;
    }
    static void Reset() {
        std::lock_guard<std::mutex> lk(lock);
        entered = false;
        open = false;
    }
    static void WaitEntered() {
        std::unique_lock<std::mutex> lk(lock);
        cv.wait(lk, [] { return entered; });
    }
    static void Open() {
        std::lock_guard<std::mutex> lk(lock);
        open = true;
        cv.notify_all();
    }
};
std::mutex Gate::lock;
std::condition_variable Gate::cv;
bool Gate::entered = false;
bool Gate::open = false;

TEST_F(LogApi, QueueLimitAndLargeBatch) {
    Gate::Reset();
    const std::string path = dir / "q.txt";
    const int h = Start(path, 3, 0, 1, &Gate::Compress);
    Outputf(h, 2, "F", "q.cpp", 1, "first");
    LogUno_SetMaxSizeKB(h, 0);
    Outputf(h, 2, "F", "q.cpp", 1, "rotates");
    Gate::WaitEntered();  // the writer is held inside the rotation with an empty queue
    Track::Reset(55);
    LogUno_SetMaxSizeKB(h, 100 * 1024);  // one waiting task that is not a line
    for (int i = 0; i < 39998; ++i) ASSERT_EQ(LogUno_OutputDirect(h, "d\r\n"), 0) << i;
    // 39,999 tasks waiting: accepted; then 40,000 waiting: refused.
    EXPECT_EQ(Outputf(h, 2, "F", "q.cpp", 1, "last accepted"), 0);
    EXPECT_EQ(Outputf(h, 2, "F", "q.cpp", 1, "refused"), 55);
    EXPECT_EQ(LogUno_OutputDirect(h, "refused direct"), 55);
    EXPECT_EQ(Track::Texts(), (std::vector<std::string>{"full", "full"}));
    Gate::Open();
    LogUno_CloseLog(h);
    const auto texts = Track::Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The waiting tasks, with the close when it was pushed before the writer took them.
    EXPECT_TRUE(texts[2] == "handle large task 40000" || texts[2] == "handle large task 40001") << texts[2];
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("last accepted"), std::string::npos);
    EXPECT_EQ(text.find("refused"), std::string::npos);
}

TEST_F(LogApi, GetCurTimeIsPerThread) {
    const char* mine = GetCurTime();
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(std::regex_match(mine, std::regex(R"(\d{8} \d\d:\d\d:\d\d\.\d{3})"))) << mine;
    const char* theirs = nullptr;
    std::thread([&] { theirs = GetCurTime(); }).join();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(GetCurTime(), mine);
}

TEST_F(LogApi, ClassInterfaceDoesNothing) {
    EXPECT_EQ(LogUno_Open("anything"), nullptr);
    LogUno* logger = nullptr;
    LogUno_Close(logger);
    LogUno_Close("anything");
    {
        FunctionTrace trace(logger, "F", "f.cpp", "m", 1, nullptr, 1, "u");
        FunctionTrace copy(trace);
        copy = trace;
    }
    _basicInfo info;
    EXPECT_EQ(info.line, 0);
    EXPECT_EQ(info.level, 2);
    EXPECT_STREQ(info.function, "");
    _LogBasicInfo basic;
    basic.line = 9;
    _LogBasicInfo other;
    other = basic;
    EXPECT_EQ(other.line, 9);
    WriteLog(nullptr, basic, 1, 2);
    LogUnoLog_Write("F", 1, "m", "text");
    LogUnoLog_Write_EX("F", 1, "m", "%d", 1);
}

TEST_F(LogApi, OwnLogFileIsCreatedEmpty) {
    const std::string d = dir.path() + "/";
    LogUnoLog_SetFilePath(d.c_str());
    LogUnoLog_SetFilePath("");  // opens the file named by the first call
    LogUnoLog_Write("F", 1, "m", "text");
    EXPECT_TRUE(std::filesystem::exists(d + "qel_logUnoLog.txt"));
    EXPECT_EQ(ReadFile(d + "qel_logUnoLog.txt"), "");
    TempDir moved;
    LogUnoLog_SetFilePath((moved.path() + "/").c_str());
    EXPECT_TRUE(std::filesystem::exists(moved.path() + "/qel_logUnoLog.txt"));
}

// A process that exits with its log still open ends normally and its lines reach the file.
TEST(LogExit, ExitWithOpenLogNeitherHangsNorLosesLines) {
    TempDir dir;
    const std::string path = dir / "exit.txt";
    EXPECT_EXIT(
        {
            const int h = Start(path, 2);
            for (int i = 0; i < 100; ++i) Outputf(h, 2, "F", "e.cpp", 1, "line %d", i);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const auto lines = SplitLines(ReadFile(path));
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_NE(lines[100].find("line 99"), std::string::npos);
}

}  // namespace

namespace {

std::atomic<bool> g_stuckEntered{false};

// A compression function that never returns, as a hung archiver would.
int StuckCompress(const char*, const char*, const char*) {
    g_stuckEntered = true;
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    return 0;
}

// Exit with the writer held inside a caller's function: the process still ends, after the
// bounded wait, instead of waiting for the writer for ever.
TEST(LogExit, ExitWhileTheWriterIsHeldDoesNotHang) {
    TempDir dir;
    const std::string path = dir / "stuck.txt";
    EXPECT_EXIT(
        {
            const int h = Start(path, 2, 0, 1, &StuckCompress);
            Outputf(h, 2, "F", "s.cpp", 1, "first");
            LogUno_SetMaxSizeKB(h, 0);
            Outputf(h, 2, "F", "s.cpp", 2, "rotates");
            while (!g_stuckEntered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Outputf(h, 2, "F", "s.cpp", 3, "queued behind the held writer");
            exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
