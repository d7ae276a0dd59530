#pragma once
// AR-assist results and notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfArAssistResultCallback : public IKivPrivateConfArAssistResultCallbackReceiver, public SendToUI {
public:
    explicit ConfArAssistResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfArAssistResultCallback() override = default;

    // Receivers (core SDK's threads).
    void OnStartArAssistResult(tagSDKERR result, int value) override;
};

class ConfArAssistNotifyCallback : public IKivPrivateConfArAssistNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfArAssistNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfArAssistNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    void OnSelfArAssistStateChanged(tagArAssistState state) override;
    void OnConfArAssistStateChanged(tagArAssistState state) override;
};

}  // namespace KIVSDK
