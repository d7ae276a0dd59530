#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <string>
#include <vector>

#include "dura_os_adapter.h"

namespace {

std::atomic<uint64_t> g_now{0};
uint64_t FakeNow() { return g_now.load(); }

struct Counter {
    std::atomic<int> calls{0};
    std::vector<void*> arguments;
    std::mutex lock;
};

void Count(void* argument) {
    auto* c = static_cast<Counter*>(argument);
    std::lock_guard<std::mutex> guard(c->lock);
    c->arguments.push_back(argument);
    ++c->calls;
}

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        DURA_TimerSetTestClock(FakeNow);
    }
    void TearDown() override { DURA_TimerSetTestClock(nullptr); }
};

TEST_F(Timers, PeriodicTimerFiresEveryPeriodUntilStopped) {
    Counter c;
    DURA_REL_TIMER* t = DURA_CreateRelTimerM(Count, DURA_TIMER_PERIODIC, "Stats::Start");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(DURA_IsRelTimerStarted(t), 0);
    ASSERT_EQ(DURA_StartRelTimer(t, 1000, &c), 0);
    EXPECT_NE(DURA_IsRelTimerStarted(t), 0);
    g_now += 999;
    EXPECT_EQ(DURA_TimerRunDue(), 0);
    for (int i = 1; i <= 3; ++i) {
        g_now += 1000;
        EXPECT_EQ(DURA_TimerRunDue(), 1);
        EXPECT_EQ(c.calls.load(), i);
    }
    EXPECT_EQ(c.arguments.back(), &c);
    EXPECT_EQ(DURA_StopRelTimer_Safe(t), 0);
    EXPECT_EQ(DURA_IsRelTimerStarted(t), 0);
    g_now += 5000;
    EXPECT_EQ(DURA_TimerRunDue(), 0);
    EXPECT_EQ(c.calls.load(), 3);
    EXPECT_EQ(DURA_FreeRelTimer(t), 0);
}

TEST_F(Timers, OneShotFiresOnceAndCanBeRestarted) {
    Counter c;
    DURA_REL_TIMER* t = DURA_CreateRelTimerM(Count, DURA_TIMER_ONCE, "once");
    ASSERT_EQ(DURA_StartRelTimer(t, 50, &c), 0);
    g_now += 50;
    EXPECT_EQ(DURA_TimerRunDue(), 1);
    EXPECT_EQ(DURA_IsRelTimerStarted(t), 0);
    g_now += 500;
    EXPECT_EQ(DURA_TimerRunDue(), 0);
    ASSERT_EQ(DURA_StartRelTimer(t, 10, &c), 0);
    g_now += 10;
    EXPECT_EQ(DURA_TimerRunDue(), 1);
    EXPECT_EQ(c.calls.load(), 2);
    EXPECT_EQ(DURA_FreeRelTimer(t), 0);
}

TEST_F(Timers, UnknownHandlesAreRefused) {
    EXPECT_EQ(DURA_CreateRelTimerM(nullptr, 0, "x"), nullptr);
    DURA_REL_TIMER* t = DURA_CreateRelTimerM(Count, 0, "x");
    ASSERT_EQ(DURA_FreeRelTimer(t), 0);
    // A freed or foreign handle is not touched.
    EXPECT_EQ(DURA_StartRelTimer(t, 10, nullptr), -1);
    EXPECT_EQ(DURA_StopRelTimer_Safe(t), -1);
    EXPECT_EQ(DURA_FreeRelTimer(t), -1);
    EXPECT_EQ(DURA_IsRelTimerStarted(t), 0);
    EXPECT_EQ(DURA_StopRelTimer(nullptr), -1);
}

DURA_REL_TIMER* g_self = nullptr;
std::atomic<int> g_selfCalls{0};
void FreeSelf(void*) {
    ++g_selfCalls;
    EXPECT_EQ(DURA_StopRelTimer_Safe(g_self), 0);  // from its own callback: no wait
    EXPECT_EQ(DURA_FreeRelTimer(g_self), 0);
}

TEST_F(Timers, ACallbackMayStopAndFreeItsOwnTimer) {
    g_self = DURA_CreateRelTimerM(FreeSelf, DURA_TIMER_PERIODIC, "self");
    ASSERT_EQ(DURA_StartRelTimer(g_self, 10, nullptr), 0);
    g_now += 10;
    EXPECT_EQ(DURA_TimerRunDue(), 1);
    g_now += 100;
    EXPECT_EQ(DURA_TimerRunDue(), 0);
    EXPECT_EQ(g_selfCalls.load(), 1);
    EXPECT_EQ(DURA_FreeRelTimer(g_self), -1);
}

TEST(TimersRealClock, RunOnTheTimerThread) {
    struct State {
        DURA_SEM_T fired{};
        std::atomic<pthread_t> thread{};
    } state;
    ASSERT_EQ(DURA_SemInit(&state.fired, 0, 0), 0);
    DURA_REL_TIMER* t = DURA_CreateRelTimerM(
        [](void* arg) {
            auto* s = static_cast<State*>(arg);
            s->thread = pthread_self();
            DURA_SemPost(&s->fired);
        },
        DURA_TIMER_ONCE, "real");
    ASSERT_EQ(DURA_StartRelTimer(t, 1, &state), 0);
    ASSERT_EQ(DURA_SemWaitTimeOut(&state.fired, 30000), 0);
    EXPECT_FALSE(pthread_equal(state.thread.load(), pthread_self()));
    EXPECT_EQ(DURA_FreeRelTimer(t), 0);
    EXPECT_EQ(DURA_SemDestroy(&state.fired), 0);
}

TEST(Threads, CreateNameAndJoin) {
    struct Arg {
        char name[32] = {};
        int value = 0;
    } arg;
    DURA_THREAD_T handle = 0;
    ASSERT_EQ(DURA_PthreadCreate(
                  &handle, nullptr,
                  [](void* p) -> void* {
                      auto* a = static_cast<Arg*>(p);
                      DURA_PthreadSetName("a-very-long-thread-name");
                      pthread_getname_np(pthread_self(), a->name, sizeof(a->name));
                      a->value = 42;
                      return nullptr;
                  },
                  &arg),
              0);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(DURA_PthreadJoin(handle), 0);
    EXPECT_EQ(arg.value, 42);
    EXPECT_STREQ(arg.name, "a-very-long-thr");
    EXPECT_EQ(DURA_PthreadCreate(
                  nullptr, nullptr, [](void*) -> void* { return nullptr; }, nullptr),
              EINVAL);
    EXPECT_EQ(DURA_PthreadJoin(0), EINVAL);
}

TEST(Locks, RecursiveMutexAndSemaphore) {
    DURA_MUTEX_T m{};
    ASSERT_EQ(DURA_MutexInitRecursive(&m, nullptr), 0);
    EXPECT_EQ(DURA_MutexLock(&m), 0);
    EXPECT_EQ(DURA_MutexLock(&m), 0);  // the same thread may lock again
    EXPECT_EQ(DURA_MutexUnLock(&m), 0);
    EXPECT_EQ(DURA_MutexUnLock(&m), 0);
    EXPECT_EQ(DURA_MutexDestroy(&m), 0);
    DURA_MUTEX_T plain{};
    EXPECT_EQ(DURA_MutexInit(&plain, nullptr), 0);
    EXPECT_EQ(DURA_MutexLock(&plain), 0);
    EXPECT_EQ(DURA_MutexUnLock(&plain), 0);
    EXPECT_EQ(DURA_MutexDestroy(&plain), 0);
    EXPECT_EQ(DURA_MutexLock(nullptr), EINVAL);

    DURA_SEM_T s{};
    ASSERT_EQ(DURA_SemInit(&s, 0, 1), 0);
    EXPECT_EQ(DURA_SemWait(&s), 0);
    errno = 0;
    EXPECT_EQ(DURA_SemWaitTimeOut(&s, 0), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(DURA_SemPost(&s), 0);
    EXPECT_EQ(DURA_SemWaitTimeOut(&s, 0), 0);
    EXPECT_EQ(DURA_SemDestroy(&s), 0);
    EXPECT_EQ(DURA_SemPost(nullptr), -1);
}

TEST(Clocks, WallClockValues) {
    const uint64_t ms = DURA_GetSystemTime();
    const uint64_t us = DURA_GetSysTimeUs();
    const int64_t sec = DURA_GetSysTimeSec();
    EXPECT_GT(ms, 1600000000000ULL);
    EXPECT_GE(us / 1000, ms - 1000);
    EXPECT_GE(sec, static_cast<int64_t>(ms / 1000) - 1);
    EXPECT_LE(ms, DURA_GetSystemTime());
    // Random values are not stuck.
    const uint32_t a = DURA_Random();
    bool differs = false;
    for (int i = 0; i < 8 && !differs; ++i) {
        differs = DURA_Random() != a;
    }
    EXPECT_TRUE(differs);
}

}  // namespace
