#pragma once
// Meeting-management notifications (connected, ended, incoming, lists, waiting room, pairing).

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfMgrNotifyCallback : public IKivConfMgrNotifyCallbackReceiver, public IKivPrivateConfMgrNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfMgrNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfMgrNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
