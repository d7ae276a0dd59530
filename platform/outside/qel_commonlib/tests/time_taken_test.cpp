#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qel_commonlib.h"

namespace {

std::atomic<uint64_t> g_now{1000};
uint64_t FakeNow() { return g_now.load(); }

std::mutex g_lock;
std::vector<TimeTakenDotData> g_reports;
void Collect(const TimeTakenDotData* record) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_reports.push_back(*record);
}

class TimeTaken : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        QEL_TimeTakenSetClock(FakeNow);
        g_reports.clear();
        for (int kind = 0; kind < QEL_TIME_TAKEN_KINDS; ++kind) {
            TimeTakenSetDotDataCallback(kind, nullptr);
        }
    }
    void TearDown() override {
        DeleteBlockTask(4, "AUX_MAIN_THREAD");
        QEL_TimeTakenSetClock(nullptr);
    }
};

TEST_F(TimeTaken, FinishReportsTheMeasuredStep) {
    ASSERT_EQ(TimeTakenSetDotDataCallback(0, Collect), 0);
    EXPECT_EQ(TimeTakenStart(0, "_PYX_V_Capture_Create_VRD", 321, "PYX_V_Capture_Create"), 0);
    g_now += 250;
    EXPECT_EQ(TimeTakenFinish(0, "_PYX_V_Capture_Create_VRD"), 0);
    ASSERT_EQ(g_reports.size(), 1u);
    const TimeTakenDotData& r = g_reports[0];
    EXPECT_EQ(r.kind, 0u);
    EXPECT_EQ(r.line, 321u);
    EXPECT_EQ(r.elapsedMs, 250u);
    EXPECT_EQ(r.blockedNotify, 0u);
    EXPECT_STREQ(r.text, "PYX_V_Capture_Create");
    EXPECT_STREQ(r.name, "_PYX_V_Capture_Create_VRD");
    // Finished once: a second finish has nothing to end.
    EXPECT_EQ(TimeTakenFinish(0, "_PYX_V_Capture_Create_VRD"), -1);
}

TEST_F(TimeTaken, KindsReachOnlyTheirOwnReportFunction) {
    TimeTakenSetDotDataCallback(4, Collect);
    TimeTakenStartEx(0, "MEDIA_Init", 10, "init", 0, 0);
    TimeTakenStartEx(4, "MEDIA_Init", 11, "aux", 0, 0);
    g_now += 5;
    EXPECT_EQ(TimeTakenFinish(0, "MEDIA_Init"), 0);  // kind 0 has no report function
    EXPECT_EQ(TimeTakenFinish(4, "MEDIA_Init"), 0);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].kind, 4u);
    EXPECT_STREQ(g_reports[0].text, "aux");
}

TEST_F(TimeTaken, SubStepsAreMeasuredSeparately) {
    TimeTakenSetDotDataCallback(0, Collect);
    TimeTakenStartEx(0, "MEDIA_Init", 1, "init", 0, 0);
    EXPECT_EQ(TimeTakenStartSub(0, "MEDIA_Init", "PYX_V_Engine_GetCodecCount"), 0);
    g_now += 7;
    EXPECT_EQ(TimeTakenFinishSub(0, "MEDIA_Init", "PYX_V_Engine_GetCodecCount"), 0);
    g_now += 3;
    EXPECT_EQ(TimeTakenFinish(0, "MEDIA_Init"), 0);
    ASSERT_EQ(g_reports.size(), 2u);
    EXPECT_STREQ(g_reports[0].name, "MEDIA_Init");
    EXPECT_STREQ(g_reports[0].text, "PYX_V_Engine_GetCodecCount");
    EXPECT_EQ(g_reports[0].elapsedMs, 7u);
    EXPECT_EQ(g_reports[1].elapsedMs, 10u);
    EXPECT_EQ(TimeTakenFinishSub(0, "MEDIA_Init", "never"), -1);
}

TEST_F(TimeTaken, SameKeyOnTwoThreadsDoesNotMix) {
    TimeTakenSetDotDataCallback(0, Collect);
    TimeTakenStart(0, "key", 1, "main");
    std::thread other([] {
        TimeTakenStart(0, "key", 2, "other");
        EXPECT_EQ(TimeTakenFinish(0, "key"), 0);
    });
    other.join();
    EXPECT_EQ(TimeTakenFinish(0, "key"), 0);
    ASSERT_EQ(g_reports.size(), 2u);
    EXPECT_STREQ(g_reports[0].text, "other");
    EXPECT_STREQ(g_reports[1].text, "main");
}

TEST_F(TimeTaken, LongTextsAreCutAndTerminated) {
    TimeTakenSetDotDataCallback(0, Collect);
    const std::string text(5000, 't');
    const std::string name(600, 'n');
    TimeTakenStart(0, name.c_str(), 1, text.c_str());
    TimeTakenFinish(0, name.c_str());
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(std::string(g_reports[0].text), text.substr(0, 2047));
    EXPECT_EQ(std::string(g_reports[0].name), name.substr(0, 255));
}

TEST_F(TimeTaken, BadArguments) {
    EXPECT_EQ(TimeTakenSetDotDataCallback(-1, Collect), -1);
    EXPECT_EQ(TimeTakenSetDotDataCallback(QEL_TIME_TAKEN_KINDS, Collect), -1);
    EXPECT_EQ(TimeTakenStart(99, "k", 1, "t"), -1);
    EXPECT_EQ(TimeTakenStart(0, nullptr, 1, "t"), -1);
    EXPECT_EQ(TimeTakenFinish(0, nullptr), -1);
    EXPECT_EQ(TimeTakenStartSub(0, "MEDIA_Init", nullptr), -1);
    EXPECT_EQ(AddBlockTask(0, nullptr, 10), -1);
    EXPECT_EQ(DeleteBlockTask(0, "never armed"), -1);
}

TEST_F(TimeTaken, BlockTaskReportsOnceWhenNotDeletedInTime) {
    TimeTakenSetDotDataCallback(4, Collect);
    ASSERT_EQ(AddBlockTask(4, "AUX_MAIN_THREAD", 3000), 0);
    g_now += 2999;
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 0);
    g_now += 1;
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 1);
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 0);  // reported once per arming
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].blockedNotify, 1u);
    EXPECT_EQ(g_reports[0].blockedCount, 1u);
    EXPECT_EQ(g_reports[0].kind, 4u);
    EXPECT_EQ(g_reports[0].elapsedMs, 3000u);
    EXPECT_STREQ(g_reports[0].name, "AUX_MAIN_THREAD");
    // Re-armed and stuck again: the count goes on.
    AddBlockTask(4, "AUX_MAIN_THREAD", 3000);
    g_now += 3000;
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 1);
    ASSERT_EQ(g_reports.size(), 2u);
    EXPECT_EQ(g_reports[1].blockedCount, 2u);
}

TEST_F(TimeTaken, DeletedOrReArmedTasksDoNotFire) {
    TimeTakenSetDotDataCallback(4, Collect);
    AddBlockTask(4, "AUX_MAIN_THREAD", 3000);
    g_now += 2000;
    AddBlockTask(4, "AUX_MAIN_THREAD", 3000);  // the next heartbeat re-arms
    g_now += 2000;
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 0);
    EXPECT_EQ(DeleteBlockTask(4, "AUX_MAIN_THREAD"), 0);
    g_now += 10000;
    EXPECT_EQ(QEL_TimeTakenCheckBlockTasks(), 0);
    EXPECT_TRUE(g_reports.empty());
}

void Throwing(const TimeTakenDotData*) { throw 42; }

TEST_F(TimeTaken, AThrowingReportFunctionStaysContained) {
    TimeTakenSetDotDataCallback(0, Throwing);
    TimeTakenStart(0, "k", 1, "t");
    EXPECT_EQ(TimeTakenFinish(0, "k"), 0);
}

}  // namespace
