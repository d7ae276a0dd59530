#include "infra/log/ui_logger.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "infra/log/ui_invoke.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "support/ui_thread.h"

namespace {

// Text after the "[date time](tid)[X]" prefix.
std::string Body(const std::string& line) {
    const size_t tag = line.find(")[");
    return tag == std::string::npos ? line : line.substr(tag + 4);
}

struct Demo {
    void Report(int value) { LOG_INFO << "value " << value; }
};

TEST(UILoggerTest, NothingIsWrittenOrKeptBeforeSetLogPath) {
    auto backend = std::make_shared<RecordingLogBackend>();
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(backend);
    std::vector<std::string> sunk;
    UILogger::GetInstance()->SetKeyLogSink([&](const std::string& piece) { sunk.push_back(piece); });
    UILogger::GetInstance()->EnableKeyLog(true);
    EXPECT_FALSE(UILogger::GetInstance()->IsModuleRegistered(0));
    UILogger::GetInstance()->KeyInfo() << "early";
    UILogger::GetInstance()->SetLogPath("/logs", 2);
    EXPECT_TRUE(backend->Lines("kiv_doredazer.txt").empty());
    EXPECT_TRUE(sunk.empty());
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(UILogger::DefaultBackend());
}

TEST(UILoggerTest, LineHasPrefixTagAndQualifiedName) {
    ScopedRecordingLog log(3);
    Demo().Report(7);
    const auto lines = log.backend().Lines("kiv_doredazer.txt");
    ASSERT_EQ(lines.size(), 1u);
    unsigned y, mo, d, h, mi, sec, ms, tid;
    char tag = 0;
    int consumed = 0;
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "[%4u-%2u-%2u %2u:%2u:%2u.%3u](%X)[%c]%n", &y, &mo, &d, &h, &mi, &sec, &ms,
                          &tid, &tag, &consumed),
              9)
        << lines[0];
    EXPECT_EQ(lines[0][11], ' ');
    EXPECT_EQ(lines[0].substr(24, 2), "](");
    EXPECT_EQ(tag, 'I');
    const std::string rest = lines[0].substr(consumed);
    EXPECT_EQ(rest.front(), '{');
    EXPECT_NE(rest.find("Demo::Report["), std::string::npos) << rest;
    EXPECT_EQ(rest.substr(rest.find("]} ")), "]} value 7");
}

TEST(UILoggerTest, EmptyStatementWritesNothing) {
    ScopedRecordingLog log(3);
    { auto s = UILogger::GetInstance()->Info(); }
    EXPECT_TRUE(log.backend().Lines("kiv_doredazer.txt").empty());
}

TEST(UILoggerTest, FilesAreOpenedWithTheirSettings) {
    ScopedRecordingLog log(1, "/var/log/app/");
    const auto files = log.backend().Files();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].path, "/var/log/app/kiv_doredazer.txt");
    EXPECT_EQ(files[0].printLevel, 1);
    EXPECT_EQ(files[0].backups, 2);
    EXPECT_EQ(files[0].maxSizeKb, 2048);
    EXPECT_EQ(files[1].path, "/var/log/app/kiv_doredazer_frequent.txt");
    EXPECT_EQ(files[1].backups, 3);
    EXPECT_EQ(files[2].path, "/var/log/app/ui_invoke.txt");
    EXPECT_EQ(files[2].printLevel, 2);
    EXPECT_EQ(files[2].backups, 1);
}

TEST(UILoggerTest, EmptyDirectoryAndLongPaths) {
    EXPECT_EQ(UILogger::LogPathOf("", "ui_invoke.txt"), "D:/ui_invoke.txt");
    EXPECT_EQ(UILogger::LogPathOf("C:\\logs\\", "a.txt"), "C:\\logs/a.txt");
    // A path that does not fit 256 bytes opens nothing, yet the module counts as registered.
    ScopedRecordingLog log(2, std::string(300, 'x'));
    EXPECT_TRUE(log.backend().Files().empty());
    EXPECT_TRUE(UILogger::GetInstance()->IsModuleRegistered(0));
    LOG_INFO << "dropped";
}

TEST(UILoggerTest, PrintLevelZeroStillKeepsInvokeInformation) {
    ScopedRecordingLog log(0);
    UILogger::GetInstance()->Warning(0) << "w0";
    UILogger::GetInstance()->Info(1) << "i1";
    UILogger::GetInstance()->Error(0) << "e0";
    UILogger::GetInstance()->Info(2) << "i2";
    ASSERT_EQ(log.backend().Lines("kiv_doredazer.txt").size(), 1u);
    EXPECT_TRUE(log.backend().Lines("kiv_doredazer_frequent.txt").empty());
    ASSERT_EQ(log.backend().Lines("ui_invoke.txt").size(), 1u);
}

struct MarkerCase {
    const char* in;
    const char* out;
};
class MarkerTest : public ::testing::TestWithParam<MarkerCase> {};
TEST_P(MarkerTest, MarkersAreRemovedInPairs) { EXPECT_EQ(UILogger::RemoveMarkers(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Texts, MarkerTest,
                         ::testing::Values(MarkerCase{"a[[b]]c", "abc"}, MarkerCase{"x[[y", "x[[y"},
                                           MarkerCase{"]]a[[b", "ab"}, MarkerCase{"[[a]][[b]]", "ab"},
                                           MarkerCase{"plain", "plain"}, MarkerCase{"a]]b", "a]]b"}));

TEST(UILoggerTest, LongLineIsCutIntoPiecesAndKeyPiecesReachTheSink) {
    ScopedRecordingLog log(3);
    std::vector<std::string> sunk;
    UILogger::GetInstance()->SetKeyLogSink([&](const std::string& piece) { sunk.push_back(piece); });
    UILogger::GetInstance()->KeyInfo() << std::string(100, 'k');
    EXPECT_TRUE(sunk.empty()) << "key log is off";
    UILogger::GetInstance()->EnableKeyLog(true);
    // Prefix length varies with the thread id; make the whole line exactly 7000 characters.
    UILogger::GetInstance()->Info() << "x";
    const size_t prefixLen = log.backend().Lines("kiv_doredazer.txt").back().size() - 1;
    UILogger::GetInstance()->KeyInfo() << std::string(7000 - prefixLen, 'a');
    auto lines = log.backend().Lines("kiv_doredazer.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].size(), 3000u);
    EXPECT_EQ(lines[3], std::string(3000, 'a'));
    EXPECT_EQ(lines[4], std::string(1000, 'a'));
    ASSERT_EQ(sunk.size(), 3u);
    EXPECT_EQ(sunk[0], lines[2]);
    EXPECT_EQ(sunk[2], lines[4]);
    // An ordinary information line never reaches the sink.
    UILogger::GetInstance()->Info() << "plain";
    EXPECT_EQ(sunk.size(), 3u);
}

TEST(UILoggerTest, StreamedValueKinds) {
    ScopedRecordingLog log(3);
    UILogger::GetInstance()->Info() << true << "," << false << "," << std::optional<int64_t>() << ","
                                    << std::optional<int64_t>(-5) << "," << reinterpret_cast<const void*>(0x1f) << ","
                                    << std::wstring(L"\u4f1a") << "," << static_cast<unsigned short>(65535) << ","
                                    << static_cast<const char*>(nullptr);
    const auto lines = log.backend().Lines("kiv_doredazer.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Body(lines[0]), "1,0,empty,-5,1f,\xe4\xbc\x9a,65535,(null)");
}

TEST(UILoggerTest, OutputDirectNeedsTheMainModule) {
    auto backend = std::make_shared<RecordingLogBackend>();
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(backend);
    UILogger::GetInstance()->OutputDirect("[duilib]early");
    UILogger::GetInstance()->SetLogPath("/l", 2);
    UILogger::GetInstance()->OutputDirect("[duilib]text");
    EXPECT_EQ(backend->Lines("kiv_doredazer.txt"), std::vector<std::string>{"[duilib]text"});
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(UILogger::DefaultBackend());
}

TEST(UILoggerTest, SecondSetLogPathClosesAndReplacesTheFiles) {
    ScopedRecordingLog log(2, "/a");
    UILogger::GetInstance()->SetLogPath("/b", 2);
    LOG_INFO << "after";
    const auto files = log.backend().Files();
    ASSERT_EQ(files.size(), 6u);
    EXPECT_FALSE(files[0].open);
    EXPECT_TRUE(files[3].open);
    EXPECT_EQ(files[3].path, "/b/kiv_doredazer.txt");
    EXPECT_EQ(files[3].lines.size(), 1u);
}

TEST(UILoggerFileTest, LinesReachTheLogFilesThroughTheLogLibrary) {
    TempDir dir;
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetLogPath(dir.path().string() + "/", 1);
    LOG_WARN << "written " << 1;
    LOG_INFO << "above the print level";
    UILogger::GetInstance()->Info(UILogger::kModuleInvoke) << "invoke line";
    // Closing the files makes the library write out what it still buffers.
    UILogger::GetInstance()->ResetForTest();
    const std::string main = dir.file("kiv_doredazer.txt");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(main).find("written 1\r\n") != std::string::npos; }));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(dir.file("ui_invoke.txt")).find("invoke line") != std::string::npos; }));
    const std::string text = ReadFile(main);
    EXPECT_EQ(text.find("above the print level"), std::string::npos);
    EXPECT_NE(text.find("\r\n[20"), std::string::npos) << "a line of ours starts with its time stamp";
    EXPECT_NE(text.find(")[W]{"), std::string::npos) << text;
    EXPECT_NE(text.find("UILoggerFileTest_LinesReachTheLogFilesThroughTheLogLibrary_Test::TestBody["),
              std::string::npos)
        << text;
}

// --- slow calls into the core SDK ---

class SlowCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_invoke::SetTickSource([this] { return m_ticks; });
    }
    void TearDown() override { ui_invoke::SetTickSource(nullptr); }
    int64_t m_ticks = 5000000;
};

int FakeSdkCall(int64_t* ticks, int64_t spendTicks) {
    *ticks += spendTicks;
    return 42;
}

struct SlowCase {
    int64_t ticks;
    bool logged;
};
class SlowCallTableTest : public SlowCallTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowCallTableTest, OnlyCallsAboveTenMillisecondsAreLogged) {
    ScopedRecordingLog log(0);
    const int result = UI2SDK_CALL(FakeSdkCall, &m_ticks, GetParam().ticks);
    EXPECT_EQ(result, 42);
    const auto lines = log.backend().Lines("ui_invoke.txt");
    if (!GetParam().logged) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[ui2sdk]} FakeSdkCall spends "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("SlowCallTableTest_OnlyCallsAboveTenMillisecondsAreLogged_Test::TestBody["),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "ms");
}

INSTANTIATE_TEST_SUITE_P(Durations, SlowCallTableTest,
                         ::testing::Values(SlowCase{0, false}, SlowCase{100000, false}, SlowCase{100100, true},
                                           SlowCase{105000, true}, SlowCase{10000000, true}));

TEST_F(SlowCallTest, ReportCallFormatsMilliseconds) {
    ScopedRecordingLog log(2);
    EXPECT_TRUE(ui_invoke::ReportCall("System::GetCpuPerformanceLevel", 12, "X::Y", 0, 105000));
    const auto lines = log.backend().Lines("ui_invoke.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Body(lines[0]), "{System::GetCpuPerformanceLevel[12][ui2sdk]} X::Y spends 10.5ms");
}

TEST(QualifiedNameTest, Shapes) {
    EXPECT_EQ(UiQualifiedName("void AsyncManager::PostTask(const std::function<void()>&)"), "AsyncManager::PostTask");
    EXPECT_EQ(UiQualifiedName("static UILogger* UILogger::GetInstance()"), "UILogger::GetInstance");
    EXPECT_EQ(UiQualifiedName("int ns::A<std::pair<int, int> >::f(int)"), "ns::A<std::pair<int, int> >::f");
    EXPECT_EQ(UiQualifiedName("void {anonymous}::Fn()"), "{anonymous}::Fn");
}

}  // namespace
