#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dura_os_adapter.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kTooLong(1025, 'a');      // one unit over the budget
const std::string kThreeByteTooLong = [] {  // 513 characters of the three-byte range
    std::string s;
    for (int i = 0; i < 513; ++i) s += "\xE4\xB8\xAD";
    return s;
}();
const std::string kCutSequence = "abc\xE4\xB8";  // ends inside a character
const std::string kStrayByte =
    "ab\x80"
    "c";

// How each path function answers a path it may not hand to the platform.
struct PathCase {
    const char* name;
    std::function<int32_t(const char*)> call;
    int32_t onEmpty;
    int32_t onUnconvertible;
};

std::vector<PathCase> PathCases() {
    return {
        {"Access", [](const char* p) { return DURA_Access(p, 0); }, -1, 1},
        {"ChDir", [](const char* p) { return DURA_ChDir(p); }, -1, -1},
        {"MkDir", [](const char* p) { return DURA_MkDir(p, 0); }, -1, -1},
        {"RmDir", [](const char* p) { return DURA_RmDir(p); }, -1, -1},
        {"Remove", [](const char* p) { return DURA_Remove(p); }, -1, 1},
        {"RenameOld", [](const char* p) { return DURA_Rename(p, "/tmp/dura_never_made"); }, -1, 1},
        {"RenameNew", [](const char* p) { return DURA_Rename("/tmp/dura_never_made", p); }, -1, 1},
        {"Creat", [](const char* p) { return DURA_Creat(p, 0600); }, -1, 1},
        {"Open", [](const char* p) { return DURA_Open(p, 0, 0); }, -1, 1},
        {"CopyFileSource", [](const char* p) { return DURA_CopyFile(p, "/tmp/dura_never_made"); }, 1, 1},
        {"CopyFileTarget", [](const char* p) { return DURA_CopyFile("/etc/hostname", p); }, 1, 1},
        {"Stat",
         [](const char* p) {
             DURA_STAT st{};
             return DURA_Stat(p, &st);
         },
         -1, 1},
        {"GetFileAttributes",
         [](const char* p) {
             DURA_FILE_ATTR a{};
             return DURA_GetFileAttributes(p, &a);
         },
         -1, 1},
        {"GetFileSize",
         [](const char* p) {
             int32_t s = 0;
             return DURA_GetFileSize(p, &s);
         },
         -1, 1},
        {"IsDir", [](const char* p) { return DURA_IsDir(p); }, 0, 0},
        {"IsFileEmpty", [](const char* p) { return DURA_IsFileEmpty(p); }, 0, 0},
        {"IsFileExist", [](const char* p) { return DURA_IsFileExist(p); }, 0, 0},
        {"Chmod", [](const char* p) { return DURA_Chmod(p, 0); }, -1, 1},
        {"Fopen",
         [](const char* p) {
             FILE* f = DURA_Fopen(p, "r");
             if (f) fclose(f);
             return f ? 0 : -7;
         },
         -7, -7},
    };
}

class PathRefusal : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRefusal, EmptyAndNullPaths) {
    const PathCase& c = GetParam();
    EXPECT_EQ(c.call(""), c.onEmpty);
    EXPECT_EQ(c.call(nullptr), c.onEmpty);
}

TEST_P(PathRefusal, PathsThatCannotBeConverted) {
    const PathCase& c = GetParam();
    for (const std::string& bad : {kTooLong, kThreeByteTooLong, kCutSequence, kStrayByte}) {
        EXPECT_EQ(c.call(bad.c_str()), c.onUnconvertible) << bad.size();
    }
}

INSTANTIATE_TEST_SUITE_P(All, PathRefusal, ::testing::ValuesIn(PathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using Files = TempDirTest;

TEST_F(Files, MissingPathsReportErrnoTwo) {
    const std::string missing = Path("missing");
    struct Case {
        const char* name;
        std::function<int32_t()> call;
    };
    const std::vector<Case> cases = {
        {"Access", [&] { return DURA_Access(missing.c_str(), 0); }},
        {"Remove", [&] { return DURA_Remove(missing.c_str()); }},
        {"Rename", [&] { return DURA_Rename(missing.c_str(), Path("other").c_str()); }},
        {"RmDir", [&] { return DURA_RmDir(missing.c_str()); }},
        {"ChDir", [&] { return DURA_ChDir(missing.c_str()); }},
        {"Stat",
         [&] {
             DURA_STAT st{};
             return DURA_Stat(missing.c_str(), &st);
         }},
        {"Chmod", [&] { return DURA_Chmod(missing.c_str(), 0); }},
        {"MkDirUnderMissing", [&] { return DURA_MkDir((missing + "/sub").c_str(), 0); }},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_EQ(c.call(), -1) << c.name;
        EXPECT_EQ(errno, 2) << c.name;
    }
    errno = 0;
    EXPECT_EQ(DURA_Fopen(missing.c_str(), "r"), nullptr);
    EXPECT_EQ(errno, 2);
    EXPECT_EQ(DURA_CopyFile(missing.c_str(), Path("copy").c_str()), -1);
    EXPECT_FALSE(fs::exists(Path("copy")));
}

TEST_F(Files, AccessTestsExistenceAndModes) {
    Write("f", "x");
    EXPECT_EQ(DURA_Access(Path("f").c_str(), 0), 0);
    EXPECT_EQ(DURA_Access(Path("f").c_str(), 6), 0);  // read and write
    ASSERT_EQ(::chmod(Path("f").c_str(), 0444), 0);
    if (::geteuid() != 0) {
        errno = 0;
        EXPECT_EQ(DURA_Access(Path("f").c_str(), 2), -1);
        EXPECT_EQ(errno, EACCES);
    }
}

TEST_F(Files, BackslashesSeparateFolders) {
    ASSERT_EQ(DURA_MkDir(Path("logs").c_str(), 0), 0);
    const std::string windowsStyle = root_.string() + "\\logs\\a.txt";
    FILE* f = DURA_Fopen(windowsStyle.c_str(), "w");
    ASSERT_NE(f, nullptr);
    DURA_Fclose(f);
    EXPECT_TRUE(fs::exists(Path("logs/a.txt")));
}

TEST_F(Files, NonAsciiNamesWork) {
    const std::string name = Path("日志-\xC3\xA9.txt");
    FILE* f = DURA_Fopen(name.c_str(), "w");
    ASSERT_NE(f, nullptr);
    DURA_Fclose(f);
    EXPECT_EQ(DURA_IsFileExist(name.c_str()), 1);
}

TEST_F(Files, PathBudgetCountsWideUnits) {
    // 1024 ASCII units are allowed: the platform answers (name too long), not the converter.
    const std::string longest(1024, 'a');
    errno = 0;
    EXPECT_EQ(DURA_Access(longest.c_str(), 0), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    std::string cjk;
    for (int i = 0; i < 512; ++i) cjk += "\xE4\xB8\xAD";
    EXPECT_EQ(DURA_Access(cjk.c_str(), 0), -1);
}

TEST_F(Files, StreamRoundTripAndPositions) {
    FILE* f = DURA_Fopen(Path("s").c_str(), "ab+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DURA_Fwrite("hello", 1, 5, f), 5u);
    EXPECT_EQ(DURA_Fwrite("abcd", 2, 2, f), 2u);
    EXPECT_EQ(DURA_Fflush(f), 0);
    EXPECT_EQ(DURA_Fseek(f, 0, 2), 0);
    EXPECT_EQ(DURA_Ftell(f), 9);
    EXPECT_EQ(DURA_Fseek(f, 0, 0), 0);
    EXPECT_EQ(DURA_Ftell(f), 0);
    char buf[16] = {};
    EXPECT_EQ(DURA_Fread(buf, 1, sizeof(buf), f), 9u);
    EXPECT_STREQ(buf, "helloabcd");
    EXPECT_NE(DURA_Feof(f), 0);
    EXPECT_EQ(DURA_Fclose(f), 0);
    EXPECT_EQ(Read("s"), "helloabcd");
}

TEST_F(Files, StreamFunctionsOnNull) {
    char buf[4];
    EXPECT_EQ(DURA_Fclose(nullptr), -1);
    EXPECT_EQ(DURA_Fflush(nullptr), -1);
    EXPECT_EQ(DURA_Fseek(nullptr, 0, 0), -1);
    EXPECT_EQ(DURA_Ftell(nullptr), -1);
    EXPECT_EQ(DURA_Feof(nullptr), -1);
    EXPECT_EQ(DURA_Ferror(nullptr), -1);
    EXPECT_EQ(DURA_Fileno(nullptr), -1);
    EXPECT_EQ(DURA_Fgetc(nullptr), -1);
    EXPECT_EQ(DURA_Fputc('a', nullptr), -1);
    EXPECT_EQ(DURA_Fgets(buf, 4, nullptr), nullptr);
    EXPECT_EQ(DURA_Fputs("a", nullptr), -1);
    EXPECT_EQ(DURA_Fread(buf, 1, 1, nullptr), 0u);
    EXPECT_EQ(DURA_Fwrite("a", 1, 1, nullptr), 0u);
    EXPECT_EQ(DURA_Fprintf(nullptr, "x"), -1);
    fpos_t pos{};
    EXPECT_EQ(DURA_Fgetpos(nullptr, &pos), -1);
    EXPECT_EQ(DURA_Fsetpos(nullptr, &pos), -1);
    DURA_Rewind(nullptr);
    DURA_Clearerr(nullptr);
    FILE* f = DURA_Fopen(Path("n").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DURA_Fwrite(nullptr, 1, 1, f), 0u);
    EXPECT_EQ(DURA_Fputs(nullptr, f), -1);
    EXPECT_EQ(DURA_Fprintf(f, "%s", ""), 0);
    EXPECT_EQ(DURA_Fclose(f), 0);
}

TEST_F(Files, FopenRefusesAnEmptyMode) {
    EXPECT_EQ(DURA_Fopen(Path("m").c_str(), ""), nullptr);
    EXPECT_EQ(DURA_Fopen(Path("m").c_str(), nullptr), nullptr);
    EXPECT_FALSE(fs::exists(Path("m")));
}

TEST_F(Files, FopenAllowsASecondWriter) {
    FILE* a = DURA_Fopen(Path("shared").c_str(), "ab+");
    FILE* b = DURA_Fopen(Path("shared").c_str(), "ab+");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    DURA_Fputs("1", a);
    DURA_Fflush(a);
    DURA_Fputs("2", b);
    DURA_Fflush(b);
    DURA_Fclose(a);
    DURA_Fclose(b);
    EXPECT_EQ(Read("shared"), "12");
}

TEST_F(Files, RenameMovesButNeverReplaces) {
    Write("a", "first");
    Write("b", "second");
    errno = 0;
    EXPECT_EQ(DURA_Rename(Path("a").c_str(), Path("b").c_str()), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read("a"), "first");
    EXPECT_EQ(Read("b"), "second");
    EXPECT_EQ(DURA_Rename(Path("a").c_str(), Path("c").c_str()), 0);
    EXPECT_FALSE(fs::exists(Path("a")));
    EXPECT_EQ(Read("c"), "first");
}

TEST_F(Files, CopyOverwritesAnExistingTarget) {
    Write("src", std::string(200000, 'q') + "end");
    Write("dst", "old content that is longer than nothing");
    EXPECT_EQ(DURA_CopyFile(Path("src").c_str(), Path("dst").c_str()), 0);
    EXPECT_EQ(Read("dst"), Read("src"));
    EXPECT_EQ(DURA_CopyFile(Path("src").c_str(), Path("fresh").c_str()), 0);
    EXPECT_EQ(Read("fresh"), Read("src"));
    // A file copied onto itself keeps its content.
    const std::string before = Read("src");
    EXPECT_EQ(DURA_CopyFile(Path("src").c_str(), Path("src").c_str()), -1);
    EXPECT_EQ(Read("src"), before);
    // A folder is not a file to copy.
    ASSERT_EQ(DURA_MkDir(Path("dir").c_str(), 0), 0);
    EXPECT_EQ(DURA_CopyFile(Path("dir").c_str(), Path("x").c_str()), -1);
}

TEST_F(Files, RemoveDeletesFilesOnly) {
    Write("f", "x");
    EXPECT_EQ(DURA_Remove(Path("f").c_str()), 0);
    EXPECT_FALSE(fs::exists(Path("f")));
    ASSERT_EQ(DURA_MkDir(Path("d").c_str(), 0), 0);
    EXPECT_EQ(DURA_Remove(Path("d").c_str()), -1);
    EXPECT_EQ(DURA_RmDir(Path("d").c_str()), 0);
}

TEST_F(Files, MkDirCreatesOneLevel) {
    EXPECT_EQ(DURA_MkDir(Path("one").c_str(), 0), 0);
    EXPECT_TRUE(fs::is_directory(Path("one")));
    errno = 0;
    EXPECT_EQ(DURA_MkDir(Path("one").c_str(), 0), -1);
    EXPECT_EQ(errno, EEXIST);
}

TEST_F(Files, ChmodZeroKeepsTheMode) {
    Write("f", "x");
    for (mode_t mode : {0600, 0644, 0400}) {
        ASSERT_EQ(::chmod(Path("f").c_str(), mode), 0);
        EXPECT_EQ(DURA_Chmod(Path("f").c_str(), 0), 0);
        struct stat st {};
        ASSERT_EQ(::stat(Path("f").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST_F(Files, ChmodTogglesReadOnly) {
    Write("f", "x");
    ASSERT_EQ(::chmod(Path("f").c_str(), 0664), 0);
    EXPECT_EQ(DURA_Chmod(Path("f").c_str(), S_IRUSR), 0);
    struct stat st {};
    ASSERT_EQ(::stat(Path("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(DURA_Chmod(Path("f").c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_EQ(::stat(Path("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(Files, GetCwdNeedsRoomForTheTerminator) {
    char* here = ::getcwd(nullptr, 0);
    ASSERT_NE(here, nullptr);
    const std::string cwd = here;
    free(here);
    std::vector<char> buf(cwd.size() + 1, 'x');
    EXPECT_EQ(DURA_GetCwd(buf.data(), static_cast<int32_t>(cwd.size())), nullptr);
    EXPECT_EQ(DURA_GetCwd(buf.data(), static_cast<int32_t>(cwd.size() + 1)), buf.data());
    EXPECT_EQ(std::string(buf.data()), cwd);
    EXPECT_EQ(DURA_GetCwd(nullptr, 100), nullptr);
}

TEST_F(Files, DirectoryListingIncludesDotEntries) {
    Write("a.txt", "1");
    Write("b.txt", "2");
    ASSERT_EQ(DURA_MkDir(Path("sub").c_str(), 0), 0);
    DURA_DIR* dir = DURA_OpenDir(root_.c_str());
    ASSERT_NE(dir, nullptr);
    std::multiset<std::string> names;
    DURA_DIRENT* entry = nullptr;
    for (;;) {
        ASSERT_EQ(DURA_ReadDir_S(dir, nullptr, &entry), 0);
        if (entry == nullptr) {
            break;
        }
        ASSERT_NE(entry->d_name, nullptr);
        names.insert(entry->d_name);
    }
    // At the end the listing keeps answering 0 with no entry.
    entry = reinterpret_cast<DURA_DIRENT*>(&names);
    EXPECT_EQ(DURA_ReadDir_S(dir, nullptr, &entry), 0);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(DURA_CloseDir(dir), 0);
    EXPECT_EQ(names, (std::multiset<std::string>{".", "..", "a.txt", "b.txt", "sub"}));
}

TEST_F(Files, DirectoryFunctionsRefuseBadInput) {
    Write("file", "x");
    EXPECT_EQ(DURA_OpenDir(nullptr), nullptr);
    EXPECT_EQ(DURA_OpenDir(Path("missing").c_str()), nullptr);
    EXPECT_EQ(DURA_OpenDir(Path("file").c_str()), nullptr);
    EXPECT_EQ(DURA_OpenDir(kStrayByte.c_str()), nullptr);
    // The search pattern adds two units to the path.
    EXPECT_EQ(DURA_OpenDir(std::string(1023, 'a').c_str()), nullptr);
    DURA_DIRENT* entry = nullptr;
    EXPECT_EQ(DURA_ReadDir_S(nullptr, nullptr, &entry), -1);
    EXPECT_EQ(DURA_ReadDir(nullptr), nullptr);
    EXPECT_EQ(DURA_CloseDir(nullptr), -1);
    EXPECT_EQ(DURA_TellDir(nullptr), -1);
    EXPECT_EQ(DURA_DirFd(nullptr), -1);
}

TEST_F(Files, ScanDirFiltersSortsAndCaps) {
    for (int i = 0; i < 1500; ++i) {
        Write("f" + std::to_string(i), "");
    }
    DURA_DIRENT** list = nullptr;
    EXPECT_EQ(DURA_ScanDir(root_.c_str(), &list, nullptr, nullptr), 1024);
    DURA_DestoryNameList(list, 1024);

    auto onlyF1 = [](const DURA_DIRENT* e) {
        return e->d_name != nullptr && e->d_name[0] == 'f' && e->d_name[1] == '1' ? 1 : 0;
    };
    const int32_t n = DURA_ScanDir(root_.c_str(), &list, onlyF1, DURA_Alphasort);
    ASSERT_EQ(n, 1 + 10 + 100 + 500);  // f1, f10-f19, f100-f199, f1000-f1499
    for (int32_t i = 1; i < n; ++i) {
        EXPECT_LT(std::string(list[i - 1]->d_name), std::string(list[i]->d_name));
    }
    DURA_DestoryNameList(list, static_cast<uint32_t>(n));
    EXPECT_EQ(DURA_ScanDir(Path("missing").c_str(), &list, nullptr, nullptr), -1);
    EXPECT_EQ(DURA_ScanDir(nullptr, &list, nullptr, nullptr), -1);
    EXPECT_EQ(DURA_ScanDir(root_.c_str(), nullptr, nullptr, nullptr), -1);
    DURA_DestoryNameList(nullptr, 3);
}

TEST(SortFunctions, NullOrdering) {
    DURA_DIRENT a{const_cast<char*>("a")};
    DURA_DIRENT b{const_cast<char*>("b")};
    const DURA_DIRENT* pa = &a;
    const DURA_DIRENT* pb = &b;
    EXPECT_EQ(DURA_Alphasort(nullptr, &pb), -1);
    EXPECT_EQ(DURA_Alphasort(&pa, nullptr), 1);
    EXPECT_LT(DURA_Alphasort(&pa, &pb), 0);
    EXPECT_EQ(DURA_Versionsort(nullptr, &pb), -1);
    EXPECT_EQ(DURA_Versionsort(&pa, nullptr), 1);
    EXPECT_EQ(DURA_Versionsort(&pa, &pb), 0);
}

TEST_F(Files, MkDirPCreatesEveryLevel) {
    ASSERT_EQ(::chdir(root_.c_str()), 0);
    struct Case {
        const char* path;
        std::vector<const char*> made;
    };
    const std::vector<Case> cases = {
        {"a/b/c", {"a", "a/b", "a/b/c"}},
        {"ab/c", {"ab", "ab/c"}},
        {"x//y", {"x", "x/y"}},
        {"p\\q", {"p", "p/q"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DURA_MkDir_P(c.path, 0), 0) << c.path;
        for (const char* made : c.made) {
            EXPECT_TRUE(fs::is_directory(Path(made))) << c.path << " " << made;
        }
    }
    EXPECT_EQ(DURA_MkDir_P("single", 0), 0);
    EXPECT_FALSE(fs::exists(Path("single")));
    EXPECT_EQ(DURA_MkDir_P(".", 0), 0);
    EXPECT_EQ(DURA_MkDir_P("", 0), -1);
    EXPECT_EQ(DURA_MkDir_P(nullptr, 0), -1);
    // A leading slash keeps the levels absolute; "//" collapses.
    EXPECT_EQ(DURA_MkDir_P((root_.string() + "//abs//deep").c_str(), 0), 0);
    EXPECT_TRUE(fs::is_directory(Path("abs/deep")));
    ASSERT_EQ(::chdir("/"), 0);
}

TEST_F(Files, StatAndSizeQueries) {
    Write("five", "12345");
    Write("empty", "");
    DURA_STAT st{};
    ASSERT_EQ(DURA_Stat(Path("five").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 5);
    EXPECT_EQ(st.st_mode & 0xF000u, 0x8000u);
    EXPECT_EQ(DURA_Stat(Path("five").c_str(), nullptr), -1);
    int32_t size = -1;
    EXPECT_EQ(DURA_GetFileSize(Path("five").c_str(), &size), 0);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(DURA_GetFileSize(Path("missing").c_str(), &size), 1);
    EXPECT_EQ(DURA_GetFileSize(Path("five").c_str(), nullptr), -1);
    EXPECT_EQ(DURA_IsFileEmpty(Path("empty").c_str()), 1);
    EXPECT_EQ(DURA_IsFileEmpty(Path("five").c_str()), 0);
    EXPECT_EQ(DURA_IsDir(root_.c_str()), 1);
    EXPECT_EQ(DURA_IsDir(Path("five").c_str()), 0);
    EXPECT_EQ(DURA_IsDir(Path("missing").c_str()), 0);
    EXPECT_EQ(DURA_IsFileExist(Path("five").c_str()), 1);
    EXPECT_EQ(DURA_IsFileExist(Path("missing").c_str()), 0);
}

TEST_F(Files, FileAttributesUseWindowsForms) {
    Write("f", "abc");
    DURA_FILE_ATTR attr{};
    ASSERT_EQ(DURA_GetFileAttributes(Path("f").c_str(), &attr), 0);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(attr.size, 3u);
    EXPECT_EQ(attr.attributes & DURA_FILE_ATTRIBUTE_DIRECTORY, 0u);
    // 100-ns ticks since 1601: any file written now lies after 2020 (132223104000000000).
    EXPECT_GT(attr.lastWriteTime, 132223104000000000ULL);
    ASSERT_EQ(DURA_GetFileAttributes(root_.c_str(), &attr), 0);
    EXPECT_NE(attr.attributes & DURA_FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(DURA_GetFileAttributes(Path("missing").c_str(), &attr), -1);
    EXPECT_EQ(errno, 2);
}

TEST_F(Files, DescriptorFunctions) {
    // Flags are the Windows runtime's: 0x301 is write, create, truncate.
    const int32_t w = DURA_Open(Path("w").c_str(), 0x301, 0755);
    ASSERT_GE(w, 0);
    EXPECT_EQ(DURA_Write(w, "abc", 3), 3);
    EXPECT_EQ(DURA_Close(w), 0);
    const int32_t r = DURA_Open(Path("w").c_str(), DURA_O_RDONLY, 0);
    ASSERT_GE(r, 0);
    EXPECT_EQ(DURA_Write(r, "x", 1), -1);
    EXPECT_EQ(DURA_Close(r), 0);
    EXPECT_EQ(DURA_Open(Path("w").c_str(), DURA_O_WRONLY | DURA_O_CREAT | DURA_O_EXCL, 0600), -1);
    EXPECT_EQ(errno, EEXIST);
    const int32_t a = DURA_Open(Path("w").c_str(), DURA_O_WRONLY | DURA_O_APPEND, 0);
    ASSERT_GE(a, 0);
    EXPECT_EQ(DURA_Write(a, "d", 1), 1);
    EXPECT_EQ(DURA_Close(a), 0);
    EXPECT_EQ(Read("w"), "abcd");

    const int32_t fd = DURA_Open(Path("d").c_str(), DURA_O_RDWR | DURA_O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(DURA_Write(fd, "abcdef", 6), 6);
    EXPECT_EQ(DURA_Ftruncate(fd, 4), 0);
    DURA_STAT st{};
    EXPECT_EQ(DURA_FStat(fd, &st), 0);
    EXPECT_EQ(st.st_size, 4);
    EXPECT_EQ(DURA_FStat(fd, nullptr), -1);
    EXPECT_EQ(DURA_LSeek(fd, 1, 0), 1);
    char buf[8] = {};
    EXPECT_EQ(DURA_Read(fd, buf, 8), 3);
    EXPECT_STREQ(buf, "bcd");
    EXPECT_EQ(DURA_Read(fd, nullptr, 8), -1);
    EXPECT_EQ(DURA_Write(fd, nullptr, 1), -1);
    EXPECT_EQ(DURA_Fcntl(fd, 1, 2), 0);
    EXPECT_EQ(DURA_Close(fd), 0);
    const int32_t created = DURA_Creat(Path("c").c_str(), 0600);
    ASSERT_GE(created, 0);
    EXPECT_EQ(DURA_CloseHandle(created), 0);
    EXPECT_EQ(DURA_CloseHandle(created), -1);
}

struct RelPathCase {
    const char* path;
    const char* expected;  // null: refused
};

class RelPath : public ::testing::TestWithParam<RelPathCase> {};

TEST_P(RelPath, Canonicalises) {
    char buf[300] = {};
    const RelPathCase& c = GetParam();
    if (c.expected == nullptr) {
        EXPECT_EQ(DURA_RelPath(c.path, buf, sizeof(buf)), 1);
        return;
    }
    ASSERT_EQ(DURA_RelPath(c.path, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, c.expected);
    // The buffer must be longer than the result.
    const auto exact = static_cast<int32_t>(std::string(c.expected).size());
    EXPECT_EQ(DURA_RelPath(c.path, buf, exact), 1);
    EXPECT_EQ(DURA_RelPath(c.path, buf, exact + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RelPath,
                         ::testing::Values(RelPathCase{"a\\b\\..\\c", "a\\c"}, RelPathCase{"a/./b/../c", "a/c"},
                                           RelPathCase{"C:\\x\\.\\y\\", "C:\\x\\y\\"},
                                           RelPathCase{"/root/dir/../file", "/root/file"},
                                           RelPathCase{nullptr, nullptr}));

TEST(RelPathLimit, ResultOver260IsRefused) {
    std::vector<char> buf(2000);
    const std::string longPath(261, 'a');
    EXPECT_EQ(DURA_RelPath(longPath.c_str(), buf.data(), 2000), 1);
    const std::string fits(260, 'a');
    EXPECT_EQ(DURA_RelPath(fits.c_str(), buf.data(), 2000), 0);
}

TEST_F(Files, WidePathOpen) {
    const std::u16string path = fs::path(Path("wide")).u16string();
    FILE* f = DURA_Fopen_w(path.c_str(), u"w");
    ASSERT_NE(f, nullptr);
    DURA_Fclose(f);
    EXPECT_TRUE(fs::exists(Path("wide")));
    EXPECT_EQ(DURA_Fopen_w(nullptr, u"w"), nullptr);
}

}  // namespace
