// Tests of the file object and the path rules, linked against the library's objects.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "log_internal.h"
#include "log_test_util.h"

namespace {

using loguno::LogUnoImpl;
using logtest::ReadFile;
using logtest::TempDir;

std::string Internal(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Runs each test inside a fresh current directory.
class InTempCwd : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir.path() + "/work/bin");
        std::filesystem::current_path(dir.path() + "/work/bin");
        cwd = Internal(dir.path() + "/work/bin");
    }
    void TearDown() override { std::filesystem::current_path(old_); }
    TempDir dir;
    std::string cwd;

private:
    std::filesystem::path old_;
};

struct PathRow {
    const char* name;
    const char* logName;  // "@" stands for the temporary folder's absolute path
    const char* dir;      // expected directory: "#" is the current directory, "@" the temporary folder
    const char* file;
};

class ParseName : public InTempCwd, public ::testing::WithParamInterface<PathRow> {};

std::string Expand(const std::string& pattern, const std::string& at, const std::string& hash) {
    std::string out;
    for (char c : pattern) {
        if (c == '@') {
            out += at;
        } else if (c == '#') {
            out += hash;
        } else {
            out += c;
        }
    }
    return out;
}

TEST_P(ParseName, DirectoryAndFileName) {
    const PathRow& row = GetParam();
    const std::string at = Internal(dir.path());
    LogUnoImpl impl(Expand(row.logName, dir.path(), "").c_str());
    EXPECT_EQ(impl.CurPath(), Expand(row.dir, at, cwd));
    EXPECT_EQ(impl.LogName(), row.file);
    if (!impl.CurPath().empty()) {
        std::string native = impl.CurPath();
        std::replace(native.begin(), native.end(), '\\', '/');
        EXPECT_TRUE(std::filesystem::is_directory(native)) << native;
    }
}

const PathRow kPathRows[] = {
    {"bare_name", "app.txt", "#\\", "app.txt"},
    {"relative_sub", "sub/app.txt", "#\\sub\\", "app.txt"},
    {"parent", "..\\logs\\app.txt", "@\\work\\logs\\", "app.txt"},
    {"dots", "./a/./b/app.txt", "#\\a\\b\\", "app.txt"},
    {"absolute", "@/abs/deep/app.txt", "@\\abs\\deep\\", "app.txt"},
    {"drive_with_separator", "D:/logs/app.txt", "D:\\logs\\", "app.txt"},
    {"drive_without_separator", "D:app.txt", "", ""},
    {"cannot_create", "/proc/no_such_dir/app.txt", "#\\Log\\", "MyLog.txt"},
    {"too_many_parents", "../../../../../../../../../../../../../../../../x/app.txt", "#\\Log\\", "app.txt"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseName, ::testing::ValuesIn(kPathRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InTempCwd, NameWithoutPlaceFallsBackToMyLogInCurrentDir) {
    {
        LogUnoImpl impl("D:app.txt");
        impl.Write("x\r\n", 3);
    }
    EXPECT_NE(ReadFile(dir.path() + "/work/bin/MyLog.txt").find("x\r\n"), std::string::npos);
}

off_t SizeOnDisk(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

TEST_F(InTempCwd, FlushesOnTenthNineteenthAndTwentyEighthWrite) {
    const std::string path = dir.path() + "/f.txt";
    LogUnoImpl impl(path.c_str());
    std::vector<int> grewAt;
    off_t last = -1;
    // Write 1 is the header; the lines are writes 2, 3, ...
    for (int line = 1; line <= 30; ++line) {
        impl.Write("0123456789\r\n", 12);
        const off_t now = SizeOnDisk(path);
        if (line > 1 && now != last) grewAt.push_back(line + 1);
        last = now;
    }
    EXPECT_EQ(grewAt, (std::vector<int>{10, 19, 28}));
}

std::atomic<uint64_t> g_fakeNow{0};
uint64_t SlowClock() { return g_fakeNow.fetch_add(1500) + 1500; }

struct Reports {
    static std::vector<std::string> texts;
    static int Track(const char* text) {
        texts.emplace_back(text);
        return 0;
    }
};
std::vector<std::string> Reports::texts;

TEST_F(InTempCwd, SlowFlushedWriteIsReported) {
    Reports::texts.clear();
    LogUno_SetTrackCallBack(&Reports::Track);
    loguno::SetClockForTest(&SlowClock);
    {
        LogUnoImpl impl((dir.path() + "/slow.txt").c_str());
        for (int i = 0; i < 9; ++i) impl.Write("line\r\n", 6);  // header + 9 lines: the 10th write flushes
    }
    loguno::SetClockForTest(nullptr);
    LogUno_SetTrackCallBack(nullptr);
    EXPECT_EQ(Reports::texts, std::vector<std::string>{"[fwrite,flush,fsize][1500, 1500, 1500]"});
}

TEST_F(InTempCwd, FormatLogFailsWhenTheLineDoesNotFit) {
    char buf[64];
    auto format = [&](int size, const char* fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        const int r = LogUnoImpl::FormatLog(buf, size, "F", "", 0, 2, fmt, ap);
        va_end(ap);
        return r;
    };
    EXPECT_EQ(format(64, "%s", "abc"), 5);
    EXPECT_STREQ(buf, "abc\r\n");
    EXPECT_EQ(format(5, "%s", "abc"), 0);  // no room for the terminator
    EXPECT_EQ(format(6, "%s", "abc"), 5);
    EXPECT_EQ(format(64, "%y"), 0);
    // A prefix that does not fit fails the whole line.
    char small[16];
    EXPECT_EQ(LogUnoImpl::FormatLogText(small, sizeof(small), "F", "a.cpp", 1, 2, "m", 1), 0);
}

TEST_F(InTempCwd, ZeroMaxSizeRotatesBeforeEveryWrite) {
    const std::string path = dir.path() + "/z.txt";
    {
        LogUnoImpl impl(path.c_str());
        impl.SetMaxSizeKB(0);
        impl.SetBackupCount(3);
        impl.Write("one\r\n", 5);
        impl.Write("two\r\n", 5);
        impl.Write("three\r\n", 7);
    }
    EXPECT_NE(ReadFile(dir.path() + "/z_2.txt").find("one"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "/z_1.txt").find("two"), std::string::npos);
    EXPECT_NE(ReadFile(path).find("three"), std::string::npos);
}

TEST_F(InTempCwd, ActiveFileWithoutPointKeepsWriting) {
    const std::string path = dir.path() + "/noext";
    {
        LogUnoImpl impl(path.c_str());
        impl.SetMaxSizeKB(0);
        impl.Write("one\r\n", 5);
        impl.Write("two\r\n", 5);
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("one"), std::string::npos);
    EXPECT_NE(text.find("two"), std::string::npos);
}

}  // namespace
