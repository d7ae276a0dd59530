#include "infra/log/log_filter.h"

#include <gtest/gtest.h>

#include <future>

#include "infra/async/async_manager.h"
#include "support/recording_log_backend.h"
#include "support/ui_thread.h"

namespace {

class LogFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = std::make_unique<ScopedRecordingLog>(3);
        m_filter = LogFilter::GetInstance();
        m_filter->ClearForTest();
        m_filter->SetClock([this] { return m_now; });
    }
    void TearDown() override {
        m_filter->SetClock(nullptr);
        m_filter->ClearForTest();
    }

    std::vector<std::string> Summaries() { return m_log->backend().Find("[Filter] "); }
    void At(int64_t ms) { m_now = kStart + ms; }

    static constexpr int64_t kStart = 1700000000000;
    int64_t m_now = kStart;
    LogFilter* m_filter = nullptr;
    std::unique_ptr<ScopedRecordingLog> m_log;
};

TEST_F(LogFilterTest, LoneLineIsSummarisedByTheFirstSweepAfterThirtySeconds) {
    m_filter->RecordLine("k", "{F[1]}text");
    EXPECT_TRUE(Summaries().empty());
    At(29999);
    m_filter->Sweep();
    EXPECT_TRUE(Summaries().empty());
    At(30000);
    m_filter->Sweep();
    const auto lines = Summaries();
    ASSERT_EQ(lines.size(), 1u);
    const std::string start = LogFilter::TimeStamp2TimeString(kStart);
    EXPECT_NE(lines[0].find("[I]{LogFilter::PrintLogEvent["), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("]} [Filter] {F[1]}text [Start Time = " + start + ", Last Time = " + start +
                            ", count = 1, interval = 30s, isTimer = 1]"),
              std::string::npos)
        << lines[0];
    // The window is closed: a later sweep writes nothing more.
    At(90000);
    m_filter->Sweep();
    EXPECT_EQ(Summaries().size(), 1u);
}

TEST_F(LogFilterTest, BurstIsCountedIntoOneSummary) {
    for (int i = 0; i < 100; ++i) {
        At(i * 100);
        m_filter->RecordLine("k", "{F[1]}burst " + std::to_string(i));
    }
    At(60000);
    m_filter->Sweep();
    const auto lines = Summaries();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("{F[1]}burst 0 [Start"), std::string::npos) << "first message kept";
    EXPECT_NE(lines[0].find("count = 100,"), std::string::npos);
}

TEST_F(LogFilterTest, OccurrenceAfterTheWindowWritesTheSummaryAndIsNotCounted) {
    for (int t : {0, 20000, 40000}) {
        At(t);
        m_filter->RecordLine("k", "{F[1]}tick");
    }
    auto lines = Summaries();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("count = 2, interval = 30s, isTimer = 0]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Last Time = " + LogFilter::TimeStamp2TimeString(kStart + 40000)), std::string::npos);
    At(60000);
    m_filter->RecordLine("k", "{F[1]}tick");  // opens the next window
    At(90000);
    m_filter->Sweep();
    lines = Summaries();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("count = 1, interval = 30s, isTimer = 1]"), std::string::npos) << lines[1];
}

TEST_F(LogFilterTest, ClockGoingBackCountsInTheOpenWindow) {
    At(10000);
    m_filter->RecordLine("k", "m");
    At(5000);
    m_filter->RecordLine("k", "m");
    At(40000);
    m_filter->Sweep();
    ASSERT_EQ(Summaries().size(), 1u);
    EXPECT_NE(Summaries()[0].find("count = 2,"), std::string::npos);
}

TEST_F(LogFilterTest, NegativeTimeStampGivesEmptyTextAndAWarning) {
    EXPECT_EQ(LogFilter::TimeStamp2TimeString(-1), "");
    EXPECT_EQ(m_log->backend().Find("[W]").size(), 1u);
    EXPECT_EQ(m_log->backend().Find("invalid timeStamp").size(), 1u);
}

// Through the worker thread: keys per source line, formatting and its limit.
TEST_F(LogFilterTest, PrintLogCountsPerSourceLineOnTheWorker) {
    TestUiThread ui;
    ASSERT_TRUE(ui.started());
    for (int i = 0; i < 3; ++i) {
        LOG_FILTER("paint %d of %s", i, "page");
    }
    LOG_FILTER("%s", std::string(600, 'x').c_str());
    std::promise<void> drained;
    AsyncManager::GetInstance()->PostThreadTask([&] { drained.set_value(); });
    ASSERT_EQ(drained.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(m_log->backend().Find("vsnprintf_s fail, ret:").size(), 1u);

    At(30000);
    std::promise<void> swept;
    AsyncManager::GetInstance()->PostThreadTask([&] {
        m_filter->Sweep();
        swept.set_value();
    });
    ASSERT_EQ(swept.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto lines = Summaries();
    ASSERT_EQ(lines.size(), 2u);
    const auto& paint = lines[0].find("paint") != std::string::npos ? lines[0] : lines[1];
    const auto& cut = lines[0].find("paint") != std::string::npos ? lines[1] : lines[0];
    EXPECT_NE(paint.find("LogFilterTest_PrintLogCountsPerSourceLineOnTheWorker_Test::TestBody["), std::string::npos)
        << paint;
    EXPECT_NE(paint.find("]}paint 0 of page [Start"), std::string::npos) << paint;
    EXPECT_NE(paint.find("count = 3,"), std::string::npos);
    EXPECT_NE(cut.find(std::string(511, 'x') + " [Start"), std::string::npos);
    EXPECT_EQ(cut.find(std::string(512, 'x')), std::string::npos);
}

}  // namespace
