#pragma once
// Results of the core SDK's meeting-management requests (join, create, booking, queries).

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfMgrResultCallback : public IKivConfMgrResultCallbackReceiver, public IKivPrivateConfMgrResultCallbackReceiver, public SendToUI {
public:
    explicit ConfMgrResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfMgrResultCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
