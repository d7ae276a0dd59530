#pragma once
// Results of conference-control requests.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfCtrlResultCallback : public IKivConfCtrlResultCallbackReceiver, public IKivPrivateConfCtrlResultCallbackReceiver, public SendToUI {
public:
    explicit ConfCtrlResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfCtrlResultCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
