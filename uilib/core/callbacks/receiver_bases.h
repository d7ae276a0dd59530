#pragma once
// One base per core-SDK callback interface that answers every operation without a default body
// with nothing. A receiver class overrides only the operations it carries to the UI thread; an
// operation two of its interfaces declare under one name is overridden once for both.

#include "kiv_sdk.h"

namespace KIVSDK {

#define KIV_RECEIVER_OVERRIDE_PURE(op, params, args) \
    void op params override { KivIgnoreArgs args; }
#define KIV_RECEIVER_OVERRIDE_EMPTY(op, params, args)
#define KIV_RECEIVER_OVERRIDE(iface, op, body, params, args) KIV_RECEIVER_OVERRIDE_##body(op, params, args)

#define KIV_RECEIVER_BASE(iface)                      \
    class iface##Receiver : public iface {            \
    public:                                           \
        KIVSDK_CALLBACKS_##iface(KIV_RECEIVER_OVERRIDE) \
                                                      \
            protected : ~iface##Receiver() = default; \
    };
KIV_RECEIVER_BASE(IKivConfMgrResultCallback)
KIV_RECEIVER_BASE(IKivPrivateConfMgrResultCallback)
KIV_RECEIVER_BASE(IKivConfMgrNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfMgrNotifyCallback)
KIV_RECEIVER_BASE(IKivConfStateNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfStateNotifyCallback)
KIV_RECEIVER_BASE(IKivConfCtrlResultCallback)
KIV_RECEIVER_BASE(IKivPrivateConfCtrlResultCallback)
KIV_RECEIVER_BASE(IKivConfCtrlNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfCtrlNotifyCallback)
KIV_RECEIVER_BASE(IKivConfDeviceNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfDeviceNotifyCallback)
KIV_RECEIVER_BASE(IKivConfShareResultCallback)
KIV_RECEIVER_BASE(IKivPrivateConfShareResultCallback)
KIV_RECEIVER_BASE(IKivConfShareNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfShareNotifyCallback)
KIV_RECEIVER_BASE(IKivVideoInfoNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateConfArAssistResultCallback)
KIV_RECEIVER_BASE(IKivPrivateConfArAssistNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateUtilsResultCallback)
KIV_RECEIVER_BASE(IKivPrivateUtilsNotifyCallback)
KIV_RECEIVER_BASE(IKivLoginResultCallback)
KIV_RECEIVER_BASE(IKivPrivateLoginResultCallback)
KIV_RECEIVER_BASE(IKivLoginNotifyCallback)
KIV_RECEIVER_BASE(IKivPrivateLoginNotifyCallback)
#undef KIV_RECEIVER_BASE

}  // namespace KIVSDK
