#pragma once
// The controller's handler objects. Each is a weak-callback target so that work posted for it can
// tell whether it still exists. The login and pair-link ones grow with the login state and the
// pair-link controller.

#include <string>

#include "duilib/weak_callback.h"
#include "handlers/native_sdk_msg_handler.h"

class IUISdkLoginCallback;

class LoginCallbackImpl : public nbase::SupportWeakCallback {
public:
    void ReleaseWeakFlag() { ResetWeakFlag(); }
    // The dispatch thread's login side, or null when the host handed over none (UI thread).
    void SetUISdkCallback(IUISdkLoginCallback* callback) { m_uiSdkCallback = callback; }
    IUISdkLoginCallback* GetUISdkCallback() const { return m_uiSdkCallback; }

private:
    IUISdkLoginCallback* m_uiSdkCallback = nullptr;
};

class PairCallbackImpl : public nbase::SupportWeakCallback {
public:
    // A message of the pair-link controller, copied off the core SDK's thread.
    virtual void OnRecvMsgFromController(const std::string& msg) { (void)msg; }
    void ReleaseWeakFlag() { ResetWeakFlag(); }
};
