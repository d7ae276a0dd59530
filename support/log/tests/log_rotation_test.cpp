#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LogUno.h"
#include "log_test_util.h"

namespace {

using logtest::ListDir;
using logtest::Outputf;
using logtest::ReadFile;
using logtest::SplitLines;
using logtest::TempDir;
using logtest::WriteFile;

// Starts app.txt in dir, writes one line, then forces every later write to rotate first.
int StartRotating(const TempDir& dir, int backups, LogCompressFunc compress = nullptr) {
    const std::string path = dir / "app.txt";
    _LogStartInfo info{path.c_str(), 0, backups, 3};
    const int h = LogUno_StartLogWithCompress(&info, compress);
    Outputf(h, 2, "F", "r.cpp", 1, "before rotation");
    LogUno_SetMaxSizeKB(h, 0);
    return h;
}

struct RotationRow {
    const char* name;
    int backups;
    std::vector<std::string> existing;  // files present before the log starts (besides app.txt)
    std::set<std::string> after;        // every file afterwards
    std::string report;                 // the report line written after the header
};

class Rotation : public ::testing::TestWithParam<RotationRow> {};

TEST_P(Rotation, NamesAndReport) {
    const RotationRow& row = GetParam();
    TempDir dir;
    WriteFile(dir / "app.txt", "old active\r\n");
    for (const auto& f : row.existing) WriteFile(dir / f, f);
    const int h = StartRotating(dir, row.backups);
    Outputf(h, 2, "F", "r.cpp", 2, "after rotation");
    LogUno_CloseLog(h);

    EXPECT_EQ(ListDir(dir.path()), row.after);
    const auto lines = SplitLines(ReadFile(dir / "app.txt"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Loguno(v3.0) Begin Time:", 0), 0u);
    EXPECT_EQ(lines[1], row.report);
    EXPECT_NE(lines[2].find("after rotation"), std::string::npos);
    if (row.backups > 0) {
        const std::string first = ReadFile(dir / "app_1.txt");
        EXPECT_EQ(first.rfind("old active\r\nLoguno(v3.0)", 0), 0u);
        EXPECT_NE(first.find("before rotation"), std::string::npos);
    }
}

const std::string kOk = ", errno:0, msg:Success; ";

const RotationRow kRotationRows[] = {
    {"one_backup", 1, {"app_1.txt"}, {"app.txt", "app_1.txt"},
     "Rename result==> oldName:[app.txt], newName:[app_1.txt]" + kOk},
    {"three_backups_shift", 3, {"app_1.txt", "app_2.txt", "app_3.txt"}, {"app.txt", "app_1.txt", "app_2.txt", "app_3.txt"},
     "Rename result==> oldName:[app_2.txt], newName:[app_3.txt]" + kOk + "oldName:[app_1.txt], newName:[app_2.txt]" +
         kOk + "oldName:[app.txt], newName:[app_1.txt]" + kOk},
    {"leading_zero_and_foreign_names", 2, {"app_01.txt", "app_x.txt", "app_.txt", "myapp_1.txt", "app_9.txt"},
     {"app.txt", "app_1.txt", "app_2.txt", "app_x.txt", "app_.txt", "myapp_1.txt", "app_9.txt"},
     "Rename result==> oldName:[app_01.txt], newName:[app_2.txt]" + kOk + "oldName:[app.txt], newName:[app_1.txt]" +
         kOk},
    {"no_backups_deletes_active", 0, {}, {"app.txt"}, "Rename result==> "},
};

INSTANTIATE_TEST_SUITE_P(Table, Rotation, ::testing::ValuesIn(kRotationRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rotation, ThreeBackupsDropTheOldest) {
    TempDir dir;
    WriteFile(dir / "app_3.txt", "oldest");
    WriteFile(dir / "app_2.txt", "second");
    const int h = StartRotating(dir, 3);
    Outputf(h, 2, "F", "r.cpp", 2, "x");
    LogUno_CloseLog(h);
    EXPECT_EQ(ReadFile(dir / "app_3.txt"), "second");
}

TEST(Rotation, NotBeforeTheMaxSize) {
    TempDir dir;
    const std::string path = dir / "app.txt";
    _LogStartInfo info{path.c_str(), 1, 1, 3};  // 1 KB
    const int h = LogUno_StartLog(&info);
    const std::string chunk(300, 'z');
    for (int i = 0; i < 3; ++i) Outputf(h, 2, "", "", 0, "%s", chunk.c_str());
    LogUno_CloseLog(h);
    EXPECT_EQ(ListDir(dir.path()), (std::set<std::string>{"app.txt"}));
    // The file may pass the size by one text: the check comes before each write.
    const int again = LogUno_StartLog(&info);
    Outputf(again, 2, "", "", 0, "%s", chunk.c_str());
    Outputf(again, 2, "", "", 0, "%s", chunk.c_str());
    LogUno_CloseLog(again);
    EXPECT_EQ(ListDir(dir.path()), (std::set<std::string>{"app.txt", "app_1.txt"}));
    EXPECT_GT(ReadFile(dir / "app_1.txt").size(), 1024u);
}

// The backup name is taken by something that can be neither replaced nor overwritten: the
// move and the fall-back copy fail, and the active file keeps its lines.
TEST(Rotation, FailedMoveAndCopyKeepTheActiveLines) {
    TempDir dir;
    std::filesystem::create_directories(dir / "app_1.txt/inside");
    const int h = StartRotating(dir, 1);
    Outputf(h, 2, "F", "r.cpp", 2, "after failed rotation");
    LogUno_CloseLog(h);
    const auto lines = SplitLines(ReadFile(dir / "app.txt"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("before rotation"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("Loguno(v3.0) Begin Time:", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Rename result==> oldName:[app.txt], newName:[app_1.txt], errno:", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(" CopyFile Error. , errno:"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("after failed rotation"), std::string::npos);
}

TEST(LogPath, OverLongNameFallsBackToMyLogInCurrentDir) {
    TempDir dir;
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string name = std::string(300, 'n') + ".txt";
    _LogStartInfo info{name.c_str(), 0, 1, 3};
    const int h = LogUno_StartLog(&info);
    Outputf(h, 2, "", "", 0, "fallback line");
    LogUno_CloseLog(h);
    std::filesystem::current_path(old);
    EXPECT_NE(ReadFile(dir / "MyLog.txt").find("fallback line"), std::string::npos);
}

TEST(RotationCompression, BackupsBecomeZipArchivesTheRealToolAccepts) {
    TempDir dir;
    WriteFile(dir / "app_2.zip", "stale");
    const int h = StartRotating(dir, 2, &logtest::ZipCompress);
    Outputf(h, 2, "F", "r.cpp", 2, "second file");
    Outputf(h, 2, "F", "r.cpp", 3, "third file");
    LogUno_CloseLog(h);
    EXPECT_EQ(ListDir(dir.path()), (std::set<std::string>{"app.txt", "app_1.zip", "app_2.zip"}));
    EXPECT_TRUE(logtest::UnzipAccepts(dir / "app_1.zip"));
    EXPECT_TRUE(logtest::UnzipAccepts(dir / "app_2.zip"));
    // The newest archive holds the file that was active before the last rotation, under its name.
    const std::string listing = dir.path() + "/list.txt";
    ASSERT_EQ(std::system(("unzip -p '" + (dir / "app_1.zip") + "' app.txt > '" + listing + "'").c_str()), 0);
    EXPECT_NE(ReadFile(listing).find("second file"), std::string::npos);
    const auto lines = SplitLines(ReadFile(dir / "app.txt"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Rename result==> oldName:[app_1.zip], newName:[app_2.zip], errno:0, msg:Success; "
                        "oldName:[app.txt], newName:[app_1.txt], errno:0, msg:Success; "
                        "oldName:[app_1.txt], newName:[app_1.zip], errno:0, msg:Success; ");
}

TEST(RotationCompression, FailedCompressionIsRetriedAtTheNextIndex) {
    TempDir dir;
    const int h = StartRotating(dir, 2, &logtest::FailingCompress);
    Outputf(h, 2, "F", "r.cpp", 2, "kept plain");
    LogUno_CloseLog(h);
    EXPECT_EQ(ListDir(dir.path()), (std::set<std::string>{"app.txt", "app_1.txt"}));

    const std::string path = dir / "app.txt";
    _LogStartInfo info{path.c_str(), 0, 2, 3};
    const int again = LogUno_StartLogWithCompress(&info, &logtest::ZipCompress);
    Outputf(again, 2, "F", "r.cpp", 3, "reopened");
    LogUno_SetMaxSizeKB(again, 0);
    Outputf(again, 2, "F", "r.cpp", 4, "rotated again");
    LogUno_CloseLog(again);
    EXPECT_EQ(ListDir(dir.path()), (std::set<std::string>{"app.txt", "app_1.zip", "app_2.zip"}));
    EXPECT_TRUE(logtest::UnzipAccepts(dir / "app_2.zip"));
    EXPECT_TRUE(logtest::UnzipAccepts(dir / "app_1.zip"));
}

TEST(LogPath, SetLogPathMovesTheFileWithoutHeader) {
    TempDir dir;
    const std::string first = dir / "first.txt";
    _LogStartInfo info{first.c_str(), 0, 1, 3};
    const int h = LogUno_StartLog(&info);
    const std::string second = dir / "sub/second.txt";
    LogUno_SetLogPath(h, second.c_str());  // before the first line: no header in the new file
    Outputf(h, 2, "", "", 0, "moved line");
    LogUno_CloseLog(h);
    EXPECT_EQ(ReadFile(second), "moved line\r\n");
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
