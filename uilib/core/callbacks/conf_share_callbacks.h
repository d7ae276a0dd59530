#pragma once
// Sharing, whiteboard and annotation results and notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfShareResultCallback : public IKivConfShareResultCallbackReceiver, public IKivPrivateConfShareResultCallbackReceiver, public SendToUI {
public:
    explicit ConfShareResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfShareResultCallback() override = default;

    // Receivers (core SDK's threads).
};

class ConfShareNotifyCallback : public IKivConfShareNotifyCallbackReceiver, public IKivPrivateConfShareNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfShareNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfShareNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
