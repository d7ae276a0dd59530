#include "infra/async/task_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TaskQueueTest : public ::testing::Test {
protected:
    TaskQueue::Job Job(const std::string& name) {
        return [this, name] { m_ran.push_back(name); };
    }
    TaskQueue m_queue;
    std::vector<std::string> m_ran;
};

TEST_F(TaskQueueTest, SameKeyIsRefusedWhileWaitingOrRunning) {
    m_queue.AddTask(Job("a1"), "a");
    m_queue.AddTask(Job("b"), "b");
    m_queue.AddTask(Job("a2"), "a");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a1"}));
    m_queue.FinishTask("a");
    m_queue.FinishTask("b");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a1", "b"}));
    EXPECT_FALSE(m_queue.IsBusy());
    // Once finished the key is free again.
    m_queue.AddTask(Job("a3"), "a");
    EXPECT_EQ(m_ran.back(), "a3");
}

TEST_F(TaskQueueTest, JobsWithoutKeyAreNeverRefused) {
    for (int i = 0; i < 3; ++i) {
        m_queue.AddTask(Job("n" + std::to_string(i)));
    }
    m_queue.FinishTask();
    m_queue.FinishTask();
    EXPECT_EQ(m_ran, (std::vector<std::string>{"n0", "n1", "n2"}));
}

TEST_F(TaskQueueTest, MaxSizeDropsTheLastJobAndFreesItsKey) {
    m_queue.SetMaxSize(2);
    m_queue.AddTask(Job("run"), "r");
    m_queue.AddTask(Job("w1"), "k1");
    m_queue.AddTask(Job("w2"), "k2");
    m_queue.AddTask(Job("w3"), "k3");
    EXPECT_EQ(m_queue.WaitingCount(), 2u);
    EXPECT_FALSE(m_queue.HasKey("k3"));
    m_queue.FinishTask("r");
    m_queue.FinishTask("k1");
    m_queue.FinishTask("k2");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"run", "w1", "w2"}));
    // The dropped job's key does not keep refusing new work.
    m_queue.AddTask(Job("w3again"), "k3");
    EXPECT_EQ(m_ran.back(), "w3again");
}

TEST_F(TaskQueueTest, AddToFrontRunsNewestFirstAndTrimsTheOldestWaiting) {
    m_queue.SetAddToFront(true);
    m_queue.SetMaxSize(2);
    m_queue.AddTask(Job("run"), "r");
    m_queue.AddTask(Job("old"), "old");
    m_queue.AddTask(Job("mid"), "mid");
    m_queue.AddTask(Job("new"), "new");
    EXPECT_FALSE(m_queue.HasKey("old"));
    m_queue.FinishTask("r");
    m_queue.FinishTask("new");
    m_queue.FinishTask("mid");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"run", "new", "mid"}));
}

TEST_F(TaskQueueTest, SynchronousCompletionReentersFinish) {
    m_queue.AddTask(
        [this] {
            m_ran.push_back("sync1");
            m_queue.FinishTask("s1");
        },
        "s1");
    EXPECT_FALSE(m_queue.IsBusy());
    m_queue.AddTask(Job("async"), "x");
    m_queue.AddTask(
        [this] {
            m_ran.push_back("sync2");
            m_queue.FinishTask("s2");
        },
        "s2");
    m_queue.FinishTask("x");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"sync1", "async", "sync2"}));
    EXPECT_FALSE(m_queue.IsBusy());
}

TEST_F(TaskQueueTest, FinishOnIdleQueueAndClear) {
    m_queue.FinishTask("nothing");
    EXPECT_FALSE(m_queue.IsBusy());
    m_queue.AddTask(Job("a"), "a");
    m_queue.AddTask(Job("b"), "b");
    m_queue.Clear();
    EXPECT_FALSE(m_queue.IsBusy());
    EXPECT_FALSE(m_queue.HasKey("b"));
    // The job that was running may still report; only work added since starts.
    m_queue.FinishTask("a");
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a"}));
}

}  // namespace
