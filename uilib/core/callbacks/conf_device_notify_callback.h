#pragma once
// Camera, microphone, loudspeaker, network and audio-processing notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfDeviceNotifyCallback : public IKivConfDeviceNotifyCallbackReceiver, public IKivPrivateConfDeviceNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfDeviceNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfDeviceNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
