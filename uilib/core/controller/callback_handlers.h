#pragma once
// The controller's three handler objects. Each is a weak-callback target so that work posted for
// it can tell whether it still exists; their event handling grows with the UI thread's handlers,
// the login state and the pair-link controller.

#include <string>

#include "duilib/weak_callback.h"

class NativeSdkMsgHandler : public nbase::SupportWeakCallback {
public:
    void ReleaseWeakFlag() { ResetWeakFlag(); }
};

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
