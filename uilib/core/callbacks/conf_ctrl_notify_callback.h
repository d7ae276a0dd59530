#pragma once
// Conference-control notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfCtrlNotifyCallback : public IKivConfCtrlNotifyCallbackReceiver, public IKivPrivateConfCtrlNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfCtrlNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfCtrlNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
