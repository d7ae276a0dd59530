// Emits the interfaces' constructors, assignment operators, virtual tables and default callback bodies
// into this library, so that a component deriving its receivers from them finds every member here.
// Built without optimisation and with every inline function kept (see CMakeLists.txt): the members are
// defined inline in the core SDK's headers and would otherwise be folded away.

#include <utility>

#include "kiv_sdk.h"

// Inside the SDK's name space: the callback tables name its types unqualified.
namespace KIVSDK {
namespace {

#define KIV_PROBE_OVERRIDE_PURE(op, params, args) \
    void op params override { KivIgnoreArgs args; }
#define KIV_PROBE_OVERRIDE_EMPTY(op, params, args)
#define KIV_PROBE_OVERRIDE(iface, op, body, params, args) KIV_PROBE_OVERRIDE_##body(op, params, args)

#define KIV_PROBE_OP(iface, op, result, params, args) \
    result op params override {                       \
        KivIgnoreArgs args;                           \
        return result{};                              \
    }

// A concrete receiver per interface; copying and moving it runs the interface's own members.
#define KIV_DEFINE_CALLBACK_PROBE(iface)             \
    class Probe_##iface final : public iface {       \
    public:                                          \
        KIVSDK_CALLBACKS_##iface(KIV_PROBE_OVERRIDE) \
    };
KIVSDK_CALLBACK_INTERFACES(KIV_DEFINE_CALLBACK_PROBE)
#undef KIV_DEFINE_CALLBACK_PROBE

class Probe_IKivConfUsg final : public IKivConfUsg {
public:
    KIVSDK_OPS_IKivConfUsg(KIV_PROBE_OP)
};

class Probe_IKivPrivateSafebndAudioMgr final : public IKivPrivateSafebndAudioMgr {};

template <class T>
void UseSpecialMembers() {
    T a;
    T b(a);
    T c(std::move(a));
    b = c;
    b = std::move(c);
}

template <class T>
void UseAssignment() {
    T a;
    T b;
    a = b;
    a = std::move(b);
}

}  // namespace
}  // namespace KIVSDK

// Kept (never called) so that the members it uses stay in the library.
__attribute__((used)) void KivSafebndAudioEmitInterfaceMembers() {
#define KIV_USE_PROBE(iface) KIVSDK::UseSpecialMembers<KIVSDK::Probe_##iface>();
    KIVSDK_CALLBACK_INTERFACES(KIV_USE_PROBE)
#undef KIV_USE_PROBE
    KIVSDK::UseSpecialMembers<KIVSDK::Probe_IKivConfUsg>();
    KIVSDK::UseSpecialMembers<KIVSDK::Probe_IKivPrivateSafebndAudioMgr>();
#define KIV_USE_ASSIGNMENT(iface) KIVSDK::UseAssignment<KIVSDK::iface>();
    KIVSDK_EMPTY_CALLBACK_INTERFACES(KIV_USE_ASSIGNMENT)
#undef KIV_USE_ASSIGNMENT
    KIVSDK::UseAssignment<KIVSDK::KivNativeSDK>();
    KIVSDK::UseAssignment<KIVSDK::KivPrivateNativeSDK>();
}
