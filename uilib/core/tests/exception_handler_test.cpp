#include "infra/crash/exception_handler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "win32_process.h"
#include "win32_text.h"

namespace fs = std::filesystem;

// In sanitizer builds the crash handler must be allowed to take SIGSEGV over.
extern "C" const char* __asan_default_options() { return "allow_user_segv_handler=1"; }

namespace {

std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The stack text as UTF-8, checking it is UTF-16LE with a byte order mark.
std::string StackText(const fs::path& file) {
    const std::string bytes = ReadFile(file.string());
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFE) {
        return std::string();
    }
    std::u16string units;
    for (size_t i = 2; i < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return win32::Utf16ToUtf8(units);
}

[[noreturn]] void FaultNow() {
    // Not null, so the undefined-behaviour checks let the fault itself happen.
    volatile int* volatile nowhere = reinterpret_cast<int*>(uintptr_t{8});
    *nowhere = 1;
    std::abort();
}

// Leaves files from an earlier crash where this thread's crash will write.
void PlantStaleFiles(const std::string& version) {
    char tid[16];
    std::snprintf(tid, sizeof tid, "%x", GetCurrentThreadId());
    const fs::path folder = ExceptionHandler::GetInstance()->filePrefix() + tid;
    fs::create_directories(folder);
    WriteFile((folder / ("dump1-" + version + ".dmp")).string(), "stale");
    WriteFile((folder / "crashstack1.exc").string(), "stale");
}

class CrashTest : public ::testing::Test {
protected:
    // The child must share this fixture's folder, so it is forked rather than started afresh.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
    TempDir m_dir;
};

TEST_F(CrashTest, FaultLeavesDumpAndStackTextReplacingOlderOnes) {
    const std::wstring dir = win32::Utf8ToWide(m_dir.path().string());
    EXPECT_EXIT(
        {
            ExceptionHandler::GetInstance()->SetVersionSource([] { return std::string("7.1.0"); });
            ExceptionHandler::GetInstance()->Init(dir);
            PlantStaleFiles("7.1.0");
            FaultNow();
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    const auto files = FilesUnder(m_dir.path() / "fr_exception");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "crashstack1.exc");
    EXPECT_EQ(files[1].filename(), "dump1-7.1.0.dmp");
    EXPECT_EQ(files[0].parent_path(), files[1].parent_path());
    // The folder is "<32 hex digits>.<thread id in hex>".
    const std::string folder = files[0].parent_path().filename().string();
    ASSERT_GT(folder.size(), 33u);
    EXPECT_EQ(folder[32], '.');
    EXPECT_EQ(folder.find_first_not_of("0123456789abcdef."), std::string::npos) << folder;

    const std::string dump = ReadFile(files[1].string());
    EXPECT_EQ(dump.rfind("KIVDUMP1\ncode: 0xc0000005\nsignal: 11\n", 0), 0u) << dump.substr(0, 60);
    EXPECT_NE(dump.find("\nmaps:\n"), std::string::npos);

    const std::string text = StackText(files[0]);
    ASSERT_FALSE(text.empty()) << "not UTF-16LE with a byte order mark";
    EXPECT_EQ(text.rfind(" Exception Info: \n\tCode: 0xc0000005\n\tThreadId: ", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("\n\tTime: "), std::string::npos);
    EXPECT_NE(text.find("\nbuilt in "), std::string::npos);
    EXPECT_NE(text.find("\nCrash call stack:\n0x"), std::string::npos);
    EXPECT_NE(text.find(" .text:0x"), std::string::npos) << text;
    EXPECT_NE(text.find("kiv_doredazer_tests"), std::string::npos) << text;
    EXPECT_NE(text.find("\nProcessor\n\tArch: "), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(CrashTest, UncaughtExceptionWritesTheRuntimeExceptionCode) {
    const std::wstring dir = win32::Utf8ToWide(m_dir.path().string());
    EXPECT_EXIT(
        {
            ExceptionHandler::GetInstance()->Init(dir);
            std::thread([] { throw std::runtime_error("nobody catches this"); }).join();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const auto files = FilesUnder(m_dir.path() / "fr_exception");
    ASSERT_EQ(files.size(), 2u);
    // No version known: the name runs straight on to the extension.
    EXPECT_EQ(files[1].filename(), "dump1-.dmp");
    EXPECT_EQ(StackText(files[0]).rfind(" Exception Info: \n\tCode: 0xe06d7363\n", 0), 0u);
}

TEST_F(CrashTest, AbortIsCollectedToo) {
    const std::wstring dir = win32::Utf8ToWide(m_dir.path().string() + "/deeper/logs");
    EXPECT_EXIT(
        {
            ExceptionHandler::GetInstance()->Init(dir);
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    // The one-level creations fail for a missing parent; the crash folder is made with its parents.
    const auto files = FilesUnder(m_dir.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(StackText(files[0]).find("\tCode: 0x40000015\n"), std::string::npos);
}

TEST_F(CrashTest, SetFilePathBeforeInitIsRefusedAndInitTwiceMakesANewId) {
    const std::wstring dir = win32::Utf8ToWide(m_dir.path().string());
    EXPECT_EXIT(
        {
            ScopedRecordingLog log(3);
            auto* handler = ExceptionHandler::GetInstance();
            handler->SetFilePath(dir);
            const bool refused = handler->filePrefix().empty() && log.backend().Find("m_isEnable is false").size() == 1;
            handler->Init(dir);
            const std::string first = handler->ehid();
            handler->Init(dir);
            const std::string second = handler->ehid();
            const bool renewed = first.size() == 32 && second.size() == 32 && first != second &&
                                 handler->filePrefix() == m_dir.path().string() + "/fr_exception/" + second + ".";
            handler->Uninstall();
            handler->SetFilePath(dir);
            const bool refusedAgain = log.backend().Find("m_isEnable is false").size() == 2;
            // No static destructors in the forked child: they would wait for threads it does not have.
            std::_Exit(refused && renewed && refusedAgain ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CrashTest, SnapshotOfTheCallingThreadWritesWhatTheFlagsAsk) {
    auto* handler = ExceptionHandler::GetInstance();
    const std::string base = m_dir.file("stuttering");
    handler->SaveThreadContext({GetCurrentThreadId(), win32::Utf8ToWide(base), ExceptionHandler::kFlagStack});
    EXPECT_FALSE(fs::exists(base));
    const std::string text = StackText(base + ".exc");
    EXPECT_EQ(text.rfind(" Exception Info: \n\tThreadId: ", 0), 0u) << "no Code line without an exception";

    const std::string dump = m_dir.file("subtitle-untop.dmp");
    handler->SaveThreadContext({GetCurrentThreadId(), win32::Utf8ToWide(dump), ExceptionHandler::kFlagDump});
    EXPECT_TRUE(fs::exists(dump));
    EXPECT_FALSE(fs::exists(dump + ".exc"));
}

TEST_F(CrashTest, SnapshotOfAnotherThreadShowsItsOwnStack) {
    std::atomic<DWORD> tid{0};
    std::atomic<bool> stop{false};
    std::thread busy([&] {
        tid = GetCurrentThreadId();
        while (!stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    while (tid == 0) {
        std::this_thread::yield();
    }
    const std::string base = m_dir.file("stall");
    ExceptionHandler::GetInstance()->SaveThreadContext(
        {tid.load(), win32::Utf8ToWide(base), ExceptionHandler::kFlagDump | ExceptionHandler::kFlagStack});
    stop = true;
    busy.join();
    const std::string text = StackText(base + ".exc");
    EXPECT_EQ(text.rfind(" Exception Info: \n\tThreadId: " + std::to_string(tid.load()) + "\n", 0), 0u)
        << text.substr(0, 80);
    // The walk starts in the other thread: the caller's test body is not on it.
    EXPECT_EQ(text.find("SnapshotOfAnotherThreadShowsItsOwnStack"), std::string::npos);
    EXPECT_NE(text.find("\nCrash call stack:\n0x"), std::string::npos);
    EXPECT_EQ(ReadFile(base).rfind("KIVDUMP1\n", 0), 0u);
}

TEST_F(CrashTest, SnapshotOfAMissingThreadWritesNothing) {
    ScopedRecordingLog log(3);
    const std::string base = m_dir.file("none");
    ExceptionHandler::GetInstance()->SaveThreadContext(
        {0x7ffffff0u, win32::Utf8ToWide(base), ExceptionHandler::kFlagDump | ExceptionHandler::kFlagStack});
    EXPECT_FALSE(fs::exists(base));
    EXPECT_FALSE(fs::exists(base + ".exc"));
    EXPECT_EQ(log.backend().Find("err: 1444; handle: 0").size(), 1u);
}

TEST(CrashCodeTest, SignalsMapToExceptionCodes) {
    EXPECT_EQ(ExceptionHandler::CodeOfSignal(SIGSEGV), 0xC0000005u);
    EXPECT_EQ(ExceptionHandler::CodeOfSignal(SIGFPE), 0xC0000094u);
    EXPECT_EQ(ExceptionHandler::CodeOfSignal(SIGILL), 0xC000001Du);
}

}  // namespace
