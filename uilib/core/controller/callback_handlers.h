#pragma once
// The controller's handler objects. Each is a weak-callback target so that work posted for it can
// tell whether it still exists. The login and pair-link ones grow with the login state and the
// pair-link controller.

#include <string>

#include "duilib/weak_callback.h"
#include "handlers/native_sdk_msg_handler.h"

class LoginCallbackImpl : public nbase::SupportWeakCallback {
public:
    void ReleaseWeakFlag() { ResetWeakFlag(); }
};

class PairCallbackImpl : public nbase::SupportWeakCallback {
public:
    // A message of the pair-link controller, copied off the core SDK's thread.
    virtual void OnRecvMsgFromController(const std::string& msg) { (void)msg; }
    void ReleaseWeakFlag() { ResetWeakFlag(); }
};
