#include "duilib/timer_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/muti_lan_support.h"
#include "duilib/weak_callback.h"

namespace {

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_timers = ui::TimerManager::GetInstance();
        m_timers->Reset();
        m_timers->SetClock([this] { return m_now; });
    }
    void TearDown() override { m_timers->Reset(); }

    void Advance(int64_t ms) {
        m_now += ms;
        m_timers->RunDueTimers();
    }

    ui::TimerManager* m_timers = nullptr;
    int64_t m_now = 1000;
};

TEST_F(TimerManagerTest, OneShotRunsOnceAfterItsDelay) {
    nbase::WeakCallbackFlag flag;
    int runs = 0;
    ASSERT_TRUE(m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { ++runs; }, 500, 0));
    Advance(499);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(m_timers->NextDelay(), 1);
    Advance(1);
    EXPECT_EQ(runs, 1);
    Advance(5000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_timers->NextDelay(), -1);
}

struct RepeatCase {
    int repeat;
    int advanceSteps;
    int expectedRuns;
};

class TimerRepeatTest : public TimerManagerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(TimerRepeatTest, RunsTheRequestedNumberOfTimes) {
    const RepeatCase c = GetParam();
    nbase::WeakCallbackFlag flag;
    int runs = 0;
    ASSERT_TRUE(m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { ++runs; }, 100, c.repeat));
    for (int i = 0; i < c.advanceSteps; ++i) {
        Advance(100);
    }
    EXPECT_EQ(runs, c.expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Counts, TimerRepeatTest,
                         ::testing::Values(RepeatCase{0, 5, 1}, RepeatCase{1, 5, 1}, RepeatCase{3, 5, 3},
                                           RepeatCase{ui::TimerManager::kForever, 7, 7}));

TEST_F(TimerManagerTest, CancelledFlagSkipsTheCallback) {
    int runs = 0;
    {
        nbase::WeakCallbackFlag flag;
        ASSERT_TRUE(m_timers->AddCancelableTimer(
            flag.GetWeakFlag(), [&] { ++runs; }, 10, 0));
        flag.Cancel();
        EXPECT_FALSE(flag.HasUsed());
    }
    auto owner = std::make_unique<nbase::WeakCallbackFlag>();
    ASSERT_TRUE(m_timers->AddCancelableTimer(
        owner->GetWeakFlag(), [&] { ++runs; }, 10, ui::TimerManager::kForever));
    Advance(10);
    EXPECT_EQ(runs, 1);
    owner.reset();
    Advance(10);
    Advance(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_timers->PendingCount(), 0u);
}

TEST_F(TimerManagerTest, ExpiredFlagOrEmptyCallbackIsRefused) {
    std::weak_ptr<nbase::WeakFlag> gone;
    {
        nbase::WeakCallbackFlag flag;
        gone = flag.GetWeakFlag();
    }
    EXPECT_FALSE(m_timers->AddCancelableTimer(
        gone, [] {}, 10, 0));
    nbase::WeakCallbackFlag flag;
    EXPECT_FALSE(m_timers->AddCancelableTimer(flag.GetWeakFlag(), nullptr, 10, 0));
}

TEST_F(TimerManagerTest, StopAllDropsTimersUntilStart) {
    nbase::WeakCallbackFlag flag;
    int runs = 0;
    ASSERT_TRUE(m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { ++runs; }, 10, 0));
    m_timers->StopAll();
    EXPECT_FALSE(m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { ++runs; }, 10, 0));
    Advance(100);
    EXPECT_EQ(runs, 0);
    m_timers->Start();
    ASSERT_TRUE(m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { ++runs; }, 10, 0));
    Advance(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerManagerTest, DueTimersRunInOrderOfDueTimeThenOfAdding) {
    nbase::WeakCallbackFlag flag;
    std::vector<int> order;
    m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { order.push_back(3); }, 30, 0);
    m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { order.push_back(1); }, 10, 0);
    m_timers->AddCancelableTimer(
        flag.GetWeakFlag(), [&] { order.push_back(2); }, 10, 0);
    Advance(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerManagerTest, CallbackMayAddATimer) {
    nbase::WeakCallbackFlag flag;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        if (runs < 3) {
            m_timers->AddCancelableTimer(flag.GetWeakFlag(), again, 5, 0);
        }
    };
    m_timers->AddCancelableTimer(flag.GetWeakFlag(), again, 5, 0);
    for (int i = 0; i < 5; ++i) {
        Advance(5);
    }
    EXPECT_EQ(runs, 3);
}

TEST(WeakCallbackTest, RunsOnlyWhileTheOwnerLives) {
    struct Owner : nbase::SupportWeakCallback {};
    int runs = 0;
    auto owner = std::make_unique<Owner>();
    auto cb = owner->ToWeakCallback([&](int add) { runs += add; });
    cb(2);
    EXPECT_FALSE(cb.Expired());
    owner.reset();
    cb(5);
    EXPECT_TRUE(cb.Expired());
    EXPECT_EQ(runs, 2);
}

TEST(MutiLanSupportTest, TableIsReplacedThroughTheConverter) {
    auto* lan = ui::MutiLanSupport::GetInstance();
    std::map<std::string, std::string> source{{"k1", "one"}, {"k2", "two"}};
    auto convert = [](const void* p) {
        ui::StringTable out;
        if (p != nullptr) {
            for (const auto& [k, v] : *static_cast<const std::map<std::string, std::string>*>(p)) {
                out[std::wstring(k.begin(), k.end())] = std::wstring(v.begin(), v.end());
            }
        }
        return out;
    };
    ASSERT_TRUE(lan->LoadSelfDefinedStringTable(convert, &source));
    EXPECT_EQ(lan->GetStringViaID(L"k2"), L"two");
    EXPECT_EQ(lan->GetStringViaID(L"missing"), L"");
    ASSERT_TRUE(lan->LoadSelfDefinedStringTable(convert, nullptr));
    EXPECT_EQ(lan->GetStringViaID(L"k2"), L"");
}

}  // namespace
