#pragma once
// Utility results and notifications (network detection, proxy, audit tasks). They reach the UI
// thread as weak tasks rather than through SendToUI.

#include "callbacks/receiver_bases.h"
#include "duilib/weak_callback.h"

namespace KIVSDK {

class UtilsResultCallback : public IKivPrivateUtilsResultCallbackReceiver, public nbase::SupportWeakCallback {};

class UtilsNotifyCallback : public IKivPrivateUtilsNotifyCallbackReceiver, public nbase::SupportWeakCallback {};

}  // namespace KIVSDK
