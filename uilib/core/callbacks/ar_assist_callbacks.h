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
};

class ConfArAssistNotifyCallback : public IKivPrivateConfArAssistNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfArAssistNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfArAssistNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
