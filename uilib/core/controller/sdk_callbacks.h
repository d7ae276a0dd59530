#pragma once
// The objects the core SDK calls on its own threads. Each carries its events to the UI thread
// through its SendToUI base; the SDK keeps calling them until the process ends, so they are
// never deleted once registered.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "controller/callback_handlers.h"
#include "kiv_sdk.h"

namespace KIVSDK {

using UICallback = std::function<void()>;

class SendToUI {
public:
    explicit SendToUI(NativeSdkMsgHandler* owner) : m_owner(owner) {}
    SendToUI(const SendToUI&) = delete;
    SendToUI& operator=(const SendToUI&) = delete;
    virtual ~SendToUI() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.clear();
    }

    NativeSdkMsgHandler* Owner() const { return m_owner; }
    size_t PendingCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pending.size();
    }

protected:
    NativeSdkMsgHandler* m_owner;
    std::mutex m_mutex;
    // Newest not-yet-run callback per (action type, user id).
    std::map<std::pair<int32_t, uint32_t>, std::shared_ptr<UICallback>> m_pending;
};

#define KIV_CTRL_OVERRIDE_PURE(op, params, args) \
    void op params override { KivIgnoreArgs args; }
#define KIV_CTRL_OVERRIDE_EMPTY(op, params, args)
#define KIV_CTRL_OVERRIDE(iface, op, body, params, args) KIV_CTRL_OVERRIDE_##body(op, params, args)

// One receiver per interface answers its operations, so that an operation both interfaces of a
// class declare under one name is answered once for each.
#define KIV_CTRL_RECEIVER(iface)                      \
    class iface##Receiver : public iface {            \
    public:                                           \
        KIVSDK_CALLBACKS_##iface(KIV_CTRL_OVERRIDE)   \
                                                      \
            protected : ~iface##Receiver() = default; \
    };
KIV_CTRL_RECEIVER(IKivConfMgrResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfMgrResultCallback)
KIV_CTRL_RECEIVER(IKivConfMgrNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfMgrNotifyCallback)
KIV_CTRL_RECEIVER(IKivConfStateNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfStateNotifyCallback)
KIV_CTRL_RECEIVER(IKivConfCtrlResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfCtrlResultCallback)
KIV_CTRL_RECEIVER(IKivConfCtrlNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfCtrlNotifyCallback)
KIV_CTRL_RECEIVER(IKivConfDeviceNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfDeviceNotifyCallback)
KIV_CTRL_RECEIVER(IKivConfShareResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfShareResultCallback)
KIV_CTRL_RECEIVER(IKivConfShareNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfShareNotifyCallback)
KIV_CTRL_RECEIVER(IKivVideoInfoNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfArAssistResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateConfArAssistNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateUtilsResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateUtilsNotifyCallback)
KIV_CTRL_RECEIVER(IKivLoginResultCallback)
KIV_CTRL_RECEIVER(IKivPrivateLoginResultCallback)
KIV_CTRL_RECEIVER(IKivLoginNotifyCallback)
KIV_CTRL_RECEIVER(IKivPrivateLoginNotifyCallback)
#undef KIV_CTRL_RECEIVER

#define KIV_CTRL_CALLBACK2(name, first, second)                                     \
    class name : public first##Receiver, public second##Receiver, public SendToUI { \
    public:                                                                         \
        explicit name(NativeSdkMsgHandler* owner) : SendToUI(owner) {}              \
        ~name() override = default;                                                 \
    };
#define KIV_CTRL_CALLBACK1(name, first)                                \
    class name : public first##Receiver, public SendToUI {             \
    public:                                                            \
        explicit name(NativeSdkMsgHandler* owner) : SendToUI(owner) {} \
        ~name() override = default;                                    \
    };

KIV_CTRL_CALLBACK2(ConfMgrResultCallback, IKivConfMgrResultCallback, IKivPrivateConfMgrResultCallback)
KIV_CTRL_CALLBACK2(ConfMgrNotifyCallback, IKivConfMgrNotifyCallback, IKivPrivateConfMgrNotifyCallback)
KIV_CTRL_CALLBACK2(ConfStateNotifyCallback, IKivConfStateNotifyCallback, IKivPrivateConfStateNotifyCallback)
KIV_CTRL_CALLBACK2(ConfCtrlResultCallback, IKivConfCtrlResultCallback, IKivPrivateConfCtrlResultCallback)
KIV_CTRL_CALLBACK2(ConfCtrlNotifyCallback, IKivConfCtrlNotifyCallback, IKivPrivateConfCtrlNotifyCallback)
KIV_CTRL_CALLBACK2(ConfDeviceNotifyCallback, IKivConfDeviceNotifyCallback, IKivPrivateConfDeviceNotifyCallback)
KIV_CTRL_CALLBACK2(ConfShareResultCallback, IKivConfShareResultCallback, IKivPrivateConfShareResultCallback)
KIV_CTRL_CALLBACK2(ConfShareNotifyCallback, IKivConfShareNotifyCallback, IKivPrivateConfShareNotifyCallback)
KIV_CTRL_CALLBACK1(LocalVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback)
KIV_CTRL_CALLBACK1(SpecialVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback)
KIV_CTRL_CALLBACK1(NormalVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback)
KIV_CTRL_CALLBACK1(ConfArAssistResultCallback, IKivPrivateConfArAssistResultCallback)
KIV_CTRL_CALLBACK1(ConfArAssistNotifyCallback, IKivPrivateConfArAssistNotifyCallback)

class UtilsResultCallback : public IKivPrivateUtilsResultCallbackReceiver, public nbase::SupportWeakCallback {};

class UtilsNotifyCallback : public IKivPrivateUtilsNotifyCallbackReceiver, public nbase::SupportWeakCallback {};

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

#undef KIV_CTRL_CALLBACK1
#undef KIV_CTRL_CALLBACK2

}  // namespace KIVSDK
