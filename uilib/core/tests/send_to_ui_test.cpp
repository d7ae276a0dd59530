// Carrying core-SDK callbacks to the UI thread: posted ones run in order, coalesced ones run once
// with the newest data, and nothing runs when the main window is gone.
#include "callbacks/send_to_ui.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "receiver_fixture.h"

namespace {

class TestSender : public KIVSDK::SendToUI {
public:
    TestSender() : SendToUI(nullptr) {}
};

class SendToUiTest : public ReceiverTest {
protected:
    // Records which callback ran on which thread.
    KIVSDK::UICallback* Recorder(const std::string& name) {
        return new KIVSDK::UICallback([this, name] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ran.push_back(name);
            m_onUi = m_onUi && GetCurrentThreadId() == NativeMainWndManager::GetInstance()->UiThreadId();
        });
    }
    std::vector<std::string> Ran() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ran;
    }
    // Holds the UI thread until released, so that posts pile up behind it.
    std::promise<void> BlockUi() {
        std::promise<void> release;
        auto gate = std::make_shared<std::shared_future<void>>(release.get_future().share());
        AsyncManager::GetInstance()->PostTask([gate] { gate->wait(); });
        return release;
    }

    TestSender m_sender;
    std::mutex m_mutex;
    std::vector<std::string> m_ran;
    bool m_onUi = true;
};

TEST_F(SendToUiTest, UncoalescedCallbacksRunInPostOrderOnTheUiThread) {
    m_sender.SendCallbackToUI(Recorder("a"), 0, 0xFFFFFFFFu);
    m_sender.SendCallbackToUI(Recorder("a"), 0, 0xFFFFFFFFu);
    m_sender.SendCallbackToUI(Recorder("b"), 0, 7);
    DrainUi();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_TRUE(m_onUi);
    EXPECT_EQ(m_sender.PendingCount(), 0u);
}

TEST_F(SendToUiTest, CallbacksOfOneKeyWaitingTogetherRunOnceWithTheNewest) {
    std::promise<void> release = BlockUi();
    m_sender.SendCallbackToUI(Recorder("first"), 4, 0xFFFFFFFFu);
    m_sender.SendCallbackToUI(Recorder("second"), 4, 0xFFFFFFFFu);
    m_sender.SendCallbackToUI(Recorder("third"), 4, 0xFFFFFFFFu);
    EXPECT_EQ(m_sender.PendingCount(), 1u);
    release.set_value();
    DrainUi();
    EXPECT_EQ(Ran(), std::vector<std::string>{"third"});
    EXPECT_EQ(LogLines("action type: 4, userid: 4294967295] already in processing").size(), 2u);
    EXPECT_EQ(m_sender.PendingCount(), 0u);
}

TEST_F(SendToUiTest, KeysDifferByUserAndBySender) {
    TestSender other;
    std::promise<void> release = BlockUi();
    m_sender.SendCallbackToUI(Recorder("mute 1"), 10, 1);
    m_sender.SendCallbackToUI(Recorder("mute 2"), 10, 2);
    other.SendCallbackToUI(Recorder("other mute 1"), 10, 1);
    release.set_value();
    DrainUi();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"mute 1", "mute 2", "other mute 1"}));
}

TEST_F(SendToUiTest, ACallbackArrivingWhileItsKeyRunsIsPostedAnew) {
    std::atomic<bool> sentDuring{false};
    m_sender.SendCallbackToUI(new KIVSDK::UICallback([&] {
                                  m_sender.SendCallbackToUI(Recorder("during"), 5, 0xFFFFFFFFu);
                                  sentDuring = true;
                              }),
                              5, 0xFFFFFFFFu);
    DrainUi();
    DrainUi();
    EXPECT_TRUE(sentDuring);
    EXPECT_EQ(Ran(), std::vector<std::string>{"during"});
}

TEST_F(SendToUiTest, NullCallbackDoesNothing) {
    m_sender.SendCallbackToUI(nullptr, 4, 0xFFFFFFFFu);
    DrainUi();
    EXPECT_EQ(m_sender.PendingCount(), 0u);
    EXPECT_TRUE(LogLines("mainHwnd is nullptr").empty());
}

}  // namespace

// Without a main window the callback is freed unrun; AddressSanitizer reports it if it leaks.
// The UI thread cannot be restarted, so this runs in a child process of its own.
TEST(SendToUiNoWindowTest, CallbackIsFreedUnrunWhenTheMainWindowIsGone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ScopedRecordingLog log{3};
            UiLibraryTestEnvironment::UseLibraryUiThread();
            NativeMainWndManager::GetInstance()->Stop();
            TestSender sender;
            bool ran = false;
            sender.SendCallbackToUI(new KIVSDK::UICallback([&ran] { ran = true; }), 0, 0xFFFFFFFFu);
            sender.SendCallbackToUI(new KIVSDK::UICallback([&ran] { ran = true; }), 4, 0xFFFFFFFFu);
            const bool ok = !ran && sender.PendingCount() == 0 && log.backend().Find("mainHwnd is nullptr").size() == 2;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
