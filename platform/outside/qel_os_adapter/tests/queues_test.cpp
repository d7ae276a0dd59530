#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dura_os_adapter.h"

namespace {

class Queues : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QEL_QueueCreate("wsMsgQ-1", 3, &id_, 0, 8), QEL_QUEUE_OK); }
    void TearDown() override { QEL_QueueDelete(id_); }
    uint32_t id_ = 0;
};

TEST_F(Queues, EntriesComeBackInOrderByteForByte) {
    const std::string entries[] = {"one", std::string("t\0o", 3), "three!!"};
    for (const std::string& e : entries) {
        ASSERT_EQ(QEL_QueueWrite(id_, e.data(), static_cast<uint32_t>(e.size()), 0), QEL_QUEUE_OK);
    }
    EXPECT_EQ(QEL_QueueGetMsgNum(id_), 3u);
    for (const std::string& e : entries) {
        char buf[16] = {};
        const int32_t n = QEL_QueueRead(id_, 0, buf, sizeof(buf));
        ASSERT_EQ(n, static_cast<int32_t>(e.size()));
        EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), e);
    }
    EXPECT_EQ(QEL_QueueGetMsgNum(id_), 0u);
}

TEST_F(Queues, FailureCodes) {
    char buf[16];
    EXPECT_EQ(QEL_QueueRead(id_, 0, buf, sizeof(buf)), QEL_QUEUE_READ_EMPTY);
    EXPECT_EQ(QEL_QueueWrite(id_, "123456789", 9, 0), QEL_QUEUE_WRITE_TOO_LONG);
    EXPECT_EQ(QEL_QueueWrite(id_, nullptr, 3, 0), QEL_QUEUE_WRITE_BAD_ARG);
    EXPECT_EQ(QEL_QueueWrite(id_, "a", 0, 0), QEL_QUEUE_WRITE_BAD_ARG);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(QEL_QueueWrite(id_, "abcdef", 6, 0), QEL_QUEUE_OK);
    }
    EXPECT_EQ(QEL_QueueWrite(id_, "x", 1, 0), QEL_QUEUE_WRITE_FULL);
    // A buffer too small leaves the entry queued.
    EXPECT_EQ(QEL_QueueRead(id_, 0, buf, 5), QEL_QUEUE_READ_TOO_SMALL);
    EXPECT_EQ(QEL_QueueGetMsgNum(id_), 3u);
    EXPECT_EQ(QEL_QueueRead(id_, 0, nullptr, 5), QEL_QUEUE_READ_BAD_ARG);
    EXPECT_EQ(QEL_QueueRead(999999, 0, buf, 5), QEL_QUEUE_READ_UNKNOWN);
    EXPECT_EQ(QEL_QueueWrite(999999, "a", 1, 0), QEL_QUEUE_WRITE_UNKNOWN);
    EXPECT_EQ(QEL_QueueGetMsgNum(999999), 0u);
    EXPECT_EQ(QEL_QueueDelete(999999), QEL_QUEUE_DELETE_UNKNOWN);
    uint32_t other = 0;
    EXPECT_EQ(QEL_QueueCreate(nullptr, 3, &other, 0, 8), QEL_QUEUE_CREATE_BAD_ARG);
    EXPECT_EQ(QEL_QueueCreate("q", 0, &other, 0, 8), QEL_QUEUE_CREATE_BAD_ARG);
    EXPECT_EQ(QEL_QueueCreate("q", 3, nullptr, 0, 8), QEL_QUEUE_CREATE_BAD_ARG);
}

TEST_F(Queues, AWaitingReaderGetsTheNextWrite) {
    int32_t got = 0;
    char buf[16] = {};
    std::thread reader([&] { got = QEL_QueueRead(id_, 60000, buf, sizeof(buf)); });
    ASSERT_EQ(QEL_QueueWrite(id_, "late", 4, 0), QEL_QUEUE_OK);
    reader.join();
    EXPECT_EQ(got, 4);
    EXPECT_EQ(std::string(buf), "late");
}

TEST_F(Queues, DeletingWakesAWaitingReader) {
    uint32_t id = 0;
    ASSERT_EQ(QEL_QueueCreate("short-lived", 1, &id, 0, 4), QEL_QUEUE_OK);
    int32_t got = 0;
    std::thread reader([&] {
        char buf[4];
        got = QEL_QueueRead(id, 60000, buf, sizeof(buf));
    });
    // The reader either waits and is woken, or finds the queue gone: both are failures.
    ASSERT_EQ(QEL_QueueDelete(id), QEL_QUEUE_OK);
    reader.join();
    EXPECT_TRUE(got == QEL_QUEUE_READ_DELETED || got == QEL_QUEUE_READ_UNKNOWN) << got;
    EXPECT_EQ(QEL_QueueDelete(id), QEL_QUEUE_DELETE_UNKNOWN);
}

TEST(QueuesThreads, ManyWritersOneReaderLoseNothing) {
    uint32_t id = 0;
    ASSERT_EQ(QEL_QueueCreate("busy", 16, &id, 0, 16), QEL_QUEUE_OK);
    constexpr int kWriters = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([id, w] {
            for (int i = 0; i < kEach; ++i) {
                const std::string e = std::to_string(w) + ":" + std::to_string(i);
                EXPECT_EQ(QEL_QueueWrite(id, e.data(), static_cast<uint32_t>(e.size()), 60000), QEL_QUEUE_OK);
            }
        });
    }
    std::vector<int> next(kWriters, 0);
    for (int n = 0; n < kWriters * kEach; ++n) {
        char buf[16] = {};
        const int32_t len = QEL_QueueRead(id, 60000, buf, sizeof(buf));
        ASSERT_GT(len, 0);
        const std::string e(buf, static_cast<size_t>(len));
        const int w = std::stoi(e.substr(0, e.find(':')));
        EXPECT_EQ(std::stoi(e.substr(e.find(':') + 1)), next[w]++);  // each writer's order holds
    }
    for (auto& t : writers) {
        t.join();
    }
    EXPECT_EQ(QEL_QueueDelete(id), QEL_QUEUE_OK);
}

}  // namespace
