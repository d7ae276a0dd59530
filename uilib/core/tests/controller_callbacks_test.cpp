// The controller instance and the core SDK's callback objects: one instance, objects made once,
// registered in their order, nothing registered when the SDK refuses to start.
#include <set>
#include <thread>
#include <vector>

#include "controller/native_controller.h"
#include "infra/log/ui_invoke.h"
#include "windows.h"
#include "controller_sim.h"

namespace {

class ControllerCallbacksTest : public ControllerSimTest {};

TEST(ControllerInstanceTest, ConcurrentFirstUseBuildsOneInstance) {
    std::vector<NativeController*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = NativeController::GetInstance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (NativeController* p : seen) {
        EXPECT_EQ(p, seen[0]);
    }
    EXPECT_NE(seen[0], nullptr);
}

TEST_F(ControllerCallbacksTest, RefusedStartRegistersNothing) {
    Load(R"({"operations": {"KivPrivateNativeSDK.InitPrivate": {"result": 414100004}}})");
    KIVSDK::tagAppInfoParamPrivate appInfo{};
    EXPECT_EQ(NativeController::InitConfSdkParam(&appInfo), 414100004);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"KivPrivateNativeSDK.InitPrivate"});
    EXPECT_FALSE(LogLines("KivNativeSDK::InitPrivate failed, result:414100004").empty());
}

TEST_F(ControllerCallbacksTest, StartRegistersEveryObjectInOrder) {
    KIVSDK::tagAppInfoParamPrivate appInfo{};
    ASSERT_EQ(NativeController::InitConfSdkParam(&appInfo), 0);
    const std::vector<std::string> expected = {
        "KivPrivateNativeSDK.InitPrivate",
        "IKivLogin.SetResultCallback",
        "IKivLogin.SetNotifyCallback",
        "IKivPrivateLogin.SetResultCallback",
        "IKivPrivateLogin.SetNotifyCallback",
        "IKivPrivateUtils.SetResultCallback",
        "IKivPrivateUtils.SetNotifyCallback",
        "IKivConfMgr.SetResultCallback",
        "IKivConfMgr.SetNotifyCallback",
        "IKivPrivateConfMgr.SetResultCallback",
        "IKivPrivateConfMgr.SetNotifyCallback",
        "IKivConfState.SetNotifyCallback",
        "IKivPrivateConfState.SetNotifyCallback",
        "IKivConfCtrl.SetResultCallback",
        "IKivConfCtrl.SetNotifyCallback",
        "IKivPrivateConfCtrl.SetResultCallback",
        "IKivPrivateConfCtrl.SetNotifyCallback",
        "IKivDeviceMgr.SetNotifyCallback",
        "IKivPrivateDeviceMgr.SetNotifyCallback",
        "IKivConfState.SetLocalVideoInfoNotifyCallback",
        "IKivConfState.SetSpecialVideoInfoNotifyCallback",
        "IKivConfState.SetNormalVideoInfoNotifyCallback",
        "IKivPrivateConfShare.SetResultCallback",
        "IKivPrivateConfShare.SetNotifyCallback",
        "IKivPrivateConfArAssist.SetResultCallback",
        "IKivPrivateConfArAssist.SetNotifyCallback",
        "IKivConfUsg.SetNotifyCallback",
        "IKivConfUsg.SetResultCallback",
    };
    EXPECT_EQ(CallNames(), expected);
}

TEST_F(ControllerCallbacksTest, ObjectsAreMadeOnceAndOwnedByTheHandler) {
    NativeController::SetLoginAndUtilsCallback();
    NativeController::SetConfCallback();
    NativeController* self = NativeController::GetInstance();
    const std::vector<const void*> first = {
        self->m_confMgrResult,      self->m_confMgrNotify,    self->m_confStateNotify,  self->m_confCtrlResult,
        self->m_confCtrlNotify,     self->m_confDeviceNotify, self->m_localVideoNotify, self->m_specialVideoNotify,
        self->m_normalVideoNotify,  self->m_confShareResult,  self->m_confShareNotify,  self->m_confArAssistResult,
        self->m_confArAssistNotify, self->m_loginResult,      self->m_loginNotify,      self->m_utilsResult,
        self->m_utilsNotify,        self->m_pairNotify};
    std::set<const void*> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), first.size());
    EXPECT_EQ(distinct.count(nullptr), 0u);

    NativeController::SetLoginAndUtilsCallback();
    NativeController::SetConfCallback();
    const std::vector<const void*> second = {
        self->m_confMgrResult,      self->m_confMgrNotify,    self->m_confStateNotify,  self->m_confCtrlResult,
        self->m_confCtrlNotify,     self->m_confDeviceNotify, self->m_localVideoNotify, self->m_specialVideoNotify,
        self->m_normalVideoNotify,  self->m_confShareResult,  self->m_confShareNotify,  self->m_confArAssistResult,
        self->m_confArAssistNotify, self->m_loginResult,      self->m_loginNotify,      self->m_utilsResult,
        self->m_utilsNotify,        self->m_pairNotify};
    EXPECT_EQ(first, second);

    // Every SendToUI object is complete before the SDK can call it.
    const std::vector<KIVSDK::SendToUI*> senders = {
        self->m_confMgrResult,     self->m_confMgrNotify,    self->m_confStateNotify,  self->m_confCtrlResult,
        self->m_confCtrlNotify,    self->m_confDeviceNotify, self->m_localVideoNotify, self->m_specialVideoNotify,
        self->m_normalVideoNotify, self->m_confShareResult,  self->m_confShareNotify,  self->m_confArAssistResult,
        self->m_confArAssistNotify};
    for (KIVSDK::SendToUI* sender : senders) {
        EXPECT_EQ(sender->Owner(), &self->m_sdkMsgHandler);
        EXPECT_EQ(sender->PendingCount(), 0u);
    }
    EXPECT_EQ(self->m_loginResult->Impl(), &self->m_loginCallbackImpl);
    EXPECT_EQ(self->m_loginNotify->Impl(), &self->m_loginCallbackImpl);
    EXPECT_EQ(self->m_pairNotify->Impl(), &self->m_pairCallbackImpl);
}

TEST_F(ControllerCallbacksTest, RegisteredObjectsReceiveSdkCallbacks) {
    NativeController::SetConfCallback();
    std::string error;
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfUsgNotifyCallback.OnRecvMsgFromControllerNotify", "args": ["hello"]})", &error))
        << error;
    ASSERT_TRUE(kivsim::ScheduleCallback(R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify"})", &error))
        << error;
    EXPECT_EQ(kivsim::Advance(10), 2u);
}

TEST_F(ControllerCallbacksTest, StartedSdkIsAnnouncedToTheMainWindow) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"ControllerTestMainWnd";
    RegisterClassExW(&wc);
    HWND window =
        CreateWindowExW(0, L"ControllerTestMainWnd", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    NativeController::SetMainHwnd(window);
    KIVSDK::tagAppInfoParamPrivate appInfo{};
    EXPECT_EQ(NativeController::InitConfSdkParam(&appInfo), 0);
    NativeController::SetMainHwnd(nullptr);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CONF_SDK_INITED);
    EXPECT_FALSE(PeekMessageW(&msg, window, 0, 0, PM_REMOVE));
    DestroyWindow(window);
}

// Every call is made to look slow by a tick source that moves 11 ms per reading.
TEST_F(ControllerCallbacksTest, SlowCallsNameTheGetterAndOperation) {
    int64_t ticks = 0;
    ui_invoke::SetTickSource([&ticks] { return ticks += 110000; });
    NativeController::AttendeeHandsup(1001, 1);
    ui_invoke::SetTickSource(nullptr);
    auto lines = m_log.backend().Lines("ui_invoke.txt");
    // Timed calls of other threads (the UI thread's own work) meet the same fake clock.
    std::erase_if(lines, [](const std::string& line) { return line.find("AttendeeHandsup") == std::string::npos; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("{NativeController::AttendeeHandsup["), std::string::npos) << lines[0];
    EXPECT_NE(
        lines[0].find("][ui2sdk]} KIV_SDK_NAMESPACE::KivNativeSDK::GetConfCtrlApi()->AttendeeHandsup spends 11ms"),
        std::string::npos)
        << lines[0];
}

}  // namespace
