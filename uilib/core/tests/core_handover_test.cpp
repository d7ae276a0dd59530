// The hand-over of the host's callback objects (messages 2211 and 2359): the host's objects are
// stored in the dispatch thread, and the controller, the event handler and the login receivers
// get the dispatch thread, or null when the host handed over none.

#include <gtest/gtest.h>

#include <thread>

#include "core_test_hosts.h"
#include "receiver_fixture.h"
#include "uisdk/notify_thread.h"

namespace {

class HandOverTest : public ReceiverTest {
protected:
    void TearDown() override {
        NativeMainWndManager::GetInstance()->SetNativeConfServiceCbk(nullptr);
        NativeMainWndManager::GetInstance()->SetUISdkLoginCallback(nullptr);
        ReceiverTest::TearDown();
    }

    RecordingBothHost m_both;
};

TEST_F(HandOverTest, MeetingServiceCallbackReachesControllerAndHandlerThroughTheDispatchThread) {
    NotifyThread* notify = NotifyThread::GetInstance();
    ASSERT_EQ(NativeMainWndManager::GetInstance()->SetNativeConfServiceCbk(&m_both), 0);
    EXPECT_EQ(notify->GetNativeCbk(), &m_both);
    EXPECT_EQ(NativeController::GetNativeConfServiceCbk(), notify);
    INativeConfServiceCallback* handlerCbk = nullptr;
    RunOnUi([&] { handlerCbk = Handler().GetNativeConfServiceCbk(); });
    EXPECT_EQ(handlerCbk, notify);

    // A handler's report goes through the dispatch thread to the host, on the dispatch thread.
    RunOnUi([] { Handler().GetNativeConfServiceCbk()->OnStartShareResult(0, "started"); });
    const std::vector<HostCall> calls = m_both.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnStartShareResult");
    EXPECT_EQ(calls[0].text, "started");
    EXPECT_NE(calls[0].thread, std::this_thread::get_id());

    // Handing over none leaves nobody holding the dispatch thread.
    ASSERT_EQ(NativeMainWndManager::GetInstance()->SetNativeConfServiceCbk(nullptr), 0);
    EXPECT_EQ(notify->GetNativeCbk(), nullptr);
    EXPECT_EQ(NativeController::GetNativeConfServiceCbk(), nullptr);
    RunOnUi([&] { handlerCbk = Handler().GetNativeConfServiceCbk(); });
    EXPECT_EQ(handlerCbk, nullptr);
}

TEST_F(HandOverTest, LoginCallbackReachesTheLoginReceiversThroughTheDispatchThread) {
    NotifyThread* notify = NotifyThread::GetInstance();
    NativeMainWndManager::GetInstance()->SetUISdkLoginCallback(&m_both);
    EXPECT_EQ(notify->GetUiSdkCbk(), &m_both);
    IUISdkLoginCallback* login = nullptr;
    RunOnUi([&] { login = NativeController::GetInstance()->m_loginCallbackImpl.GetUISdkCallback(); });
    EXPECT_EQ(login, static_cast<IUISdkLoginCallback*>(notify));

    login->LogoutResult(0, "bye");
    const std::vector<HostCall> calls = m_both.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "LogoutResult");

    NativeMainWndManager::GetInstance()->SetUISdkLoginCallback(nullptr);
    EXPECT_EQ(notify->GetUiSdkCbk(), nullptr);
    RunOnUi([&] { login = NativeController::GetInstance()->m_loginCallbackImpl.GetUISdkCallback(); });
    EXPECT_EQ(login, nullptr);
}

}  // namespace
