#include "sim_apis.h"

namespace KIVSDK::sim {
KIVSDK_PUBLIC_INTERFACES(KIVSIM_DEFINE_IMPL)
}  // namespace KIVSDK::sim

#define KIVSIM_PUBLIC_GETTER(iface, getter) KIVSIM_DEFINE_GETTER(KivNativeSDK, iface, getter)
KIVSDK_PUBLIC_INTERFACES(KIVSIM_PUBLIC_GETTER)
