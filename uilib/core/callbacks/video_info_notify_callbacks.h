#pragma once
// Per-user changes of the local, normal and special video cells.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class LocalVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit LocalVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~LocalVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

class NormalVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit NormalVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~NormalVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

class SpecialVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit SpecialVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~SpecialVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
};

}  // namespace KIVSDK
