#pragma once
// The objects the core SDK calls on its own threads; the SDK keeps calling them until the process
// ends, so they are never deleted once registered. The meeting receivers live in callbacks/.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "callbacks/ar_assist_callbacks.h"
#include "callbacks/conf_ctrl_notify_callback.h"
#include "callbacks/conf_ctrl_result_callback.h"
#include "callbacks/conf_device_notify_callback.h"
#include "callbacks/conf_mgr_notify_callback.h"
#include "callbacks/conf_mgr_result_callback.h"
#include "callbacks/conf_share_callbacks.h"
#include "callbacks/conf_state_notify_callback.h"
#include "callbacks/receiver_bases.h"
#include "callbacks/utils_callbacks.h"
#include "callbacks/video_info_notify_callbacks.h"
#include "controller/callback_handlers.h"
#include "kiv_sdk.h"

namespace KIVSDK {

class LoginResultCallback : public IKivLoginResultCallbackReceiver, public IKivPrivateLoginResultCallbackReceiver {
public:
    explicit LoginResultCallback(LoginCallbackImpl* impl) : m_impl(impl) {}
    virtual ~LoginResultCallback() = default;
    LoginCallbackImpl* Impl() const { return m_impl; }

private:
    LoginCallbackImpl* m_impl;
};

class LoginNotifyCallback : public IKivLoginNotifyCallbackReceiver, public IKivPrivateLoginNotifyCallbackReceiver {
public:
    explicit LoginNotifyCallback(LoginCallbackImpl* impl) : m_impl(impl) {}
    virtual ~LoginNotifyCallback() = default;
    LoginCallbackImpl* Impl() const { return m_impl; }

private:
    LoginCallbackImpl* m_impl;
};

class PairNotifyCallback : public IKivConfUsgNotifyCallback, public IKivConfUsgResultCallback {
public:
    explicit PairNotifyCallback(PairCallbackImpl* impl) : m_impl(impl) {}
    virtual ~PairNotifyCallback() = default;
    PairCallbackImpl* Impl() const { return m_impl; }
    void OnRecvMsgFromControllerNotify(const char* msg) override;

private:
    PairCallbackImpl* m_impl;
};


}  // namespace KIVSDK
