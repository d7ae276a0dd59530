#pragma once
// Changes of the meeting's and the user's own state, and the attendee, speaker, audience and waiting lists.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfStateNotifyCallback : public IKivConfStateNotifyCallbackReceiver, public IKivPrivateConfStateNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfStateNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfStateNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
