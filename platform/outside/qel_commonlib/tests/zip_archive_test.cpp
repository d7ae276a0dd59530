#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qel_commonlib.h"

namespace fs = std::filesystem;

namespace {

class ZipArchive : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qel_zip_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
    }
    // Output of a shell command and its exit status.
    static std::string Run(const std::string& cmd, int& status) {
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (p == nullptr) {
            status = -1;
            return out;
        }
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) {
            out.append(buf, n);
        }
        status = ::pclose(p);
        return out;
    }

    fs::path root_;
};

TEST_F(ZipArchive, UnzipAcceptsTheArchiveAndItsContents) {
    std::string big;
    for (int i = 0; i < 20000; ++i) {
        big += "line " + std::to_string(i) + "\n";
    }
    Write("a.txt", "alpha");
    Write("big.log", big);
    Write("empty", "");
    QEL_ZIP* zip = nullptr;
    ASSERT_EQ(zip_open(Path("out.zip").c_str(), 0, &zip), QEL_ZIP_OK);
    ASSERT_NE(zip, nullptr);
    // Callers build Windows-style member paths.
    EXPECT_EQ(zip_add(zip, (root_.string() + "\\a.txt").c_str(), "", -1), QEL_ZIP_OK);
    EXPECT_EQ(zip_add(zip, Path("big.log").c_str(), "logs", 9), QEL_ZIP_OK);
    EXPECT_EQ(zip_add(zip, Path("empty").c_str(), nullptr, 0), QEL_ZIP_OK);
    EXPECT_EQ(zip_add(zip, Path("missing").c_str(), "", -1), QEL_ZIP_READ_FAILED);
    EXPECT_EQ(zip_add(zip, root_.c_str(), "", -1), QEL_ZIP_READ_FAILED);  // a folder is not a member
    ASSERT_EQ(zip_close(zip), QEL_ZIP_OK);

    int status = 0;
    const std::string test = Run("unzip -t " + Path("out.zip") + " 2>&1", status);
    EXPECT_EQ(status, 0) << test;
    EXPECT_NE(test.find("No errors detected"), std::string::npos) << test;
    const std::string list = Run("unzip -Z1 " + Path("out.zip"), status);
    EXPECT_EQ(list, "a.txt\nlogs/big.log\nempty\n");
    EXPECT_EQ(Run("unzip -p " + Path("out.zip") + " a.txt", status), "alpha");
    EXPECT_EQ(Run("unzip -p " + Path("out.zip") + " logs/big.log", status), big);
    EXPECT_LT(fs::file_size(Path("out.zip")), big.size() / 3);  // deflated
}

TEST_F(ZipArchive, RefusesBadArguments) {
    QEL_ZIP* zip = nullptr;
    EXPECT_EQ(zip_open(nullptr, 0, &zip), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_open("", 0, &zip), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_open(Path("x.zip").c_str(), 0, nullptr), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_open(Path("no/such/dir/x.zip").c_str(), 0, &zip), QEL_ZIP_OPEN_FAILED);
    EXPECT_EQ(zip, nullptr);
    EXPECT_EQ(zip_add(nullptr, Path("a").c_str(), "", -1), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_close(nullptr), QEL_ZIP_BAD_ARG);
    ASSERT_EQ(zip_open(Path("x.zip").c_str(), 0, &zip), QEL_ZIP_OK);
    EXPECT_EQ(zip_add(zip, nullptr, "", -1), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_add(zip, (root_.string() + "/..").c_str(), "", -1), QEL_ZIP_BAD_ARG);
    EXPECT_EQ(zip_close(zip), QEL_ZIP_OK);
    int status = 0;
    Run("unzip -t " + Path("x.zip") + " >/dev/null 2>&1", status);
    // An archive with no members is still a valid (empty) archive for unzip: it warns with status 1.
    EXPECT_TRUE(status == 0 || WEXITSTATUS(status) == 1) << status;
}

}  // namespace
