// Callback interfaces of the core meeting SDK. Receivers derive from them; the SDK calls them
// on its own threads, and every pointer it passes is valid only for the duration of the call.
#pragma once

#include "kiv_sdk_callback_table.h"
#include "kiv_sdk_records.h"
#include "kiv_sdk_types.h"

namespace KIVSDK {

template <class... T>
constexpr void KivIgnoreArgs(const T&...) {}

#define KIVSDK_CALLBACK_DECL_PURE(op, params, args) virtual void op params = 0;
#define KIVSDK_CALLBACK_DECL_EMPTY(op, params, args) \
    virtual void op params { KivIgnoreArgs args; }
#define KIVSDK_CALLBACK_DECL(iface, op, body, params, args) KIVSDK_CALLBACK_DECL_##body(op, params, args)

// The interfaces hold no data and have no virtual destructor: the SDK never deletes a receiver,
// and a receiver is never deleted through one of these bases.
#define KIVSDK_DEFINE_CALLBACK_INTERFACE(iface)        \
    class iface {                                      \
    public:                                            \
        iface() = default;                             \
        iface(const iface&) = default;                 \
        iface(iface&&) = default;                      \
        iface& operator=(const iface&) = default;      \
        iface& operator=(iface&&) = default;           \
        KIVSDK_CALLBACKS_##iface(KIVSDK_CALLBACK_DECL) \
                                                       \
            protected : ~iface() = default;            \
    };
KIVSDK_CALLBACK_INTERFACES(KIVSDK_DEFINE_CALLBACK_INTERFACE)
#undef KIVSDK_DEFINE_CALLBACK_INTERFACE

#define KIVSDK_DEFINE_EMPTY_CALLBACK_INTERFACE(iface) \
    class iface {                                     \
    public:                                           \
        iface& operator=(const iface&) = default;     \
        iface& operator=(iface&&) = default;          \
    };
KIVSDK_EMPTY_CALLBACK_INTERFACES(KIVSDK_DEFINE_EMPTY_CALLBACK_INTERFACE)
#undef KIVSDK_DEFINE_EMPTY_CALLBACK_INTERFACE

}  // namespace KIVSDK
