#include "sim_apis.h"

namespace KIVSDK::sim {
KIVSDK_PUBLIC_INTERFACES(KIVSIM_DEFINE_IMPL)
}  // namespace KIVSDK::sim

#define KIVSIM_PUBLIC_GETTER(iface, getter) KIVSIM_DEFINE_GETTER(KivNativeSDK, iface, getter)
KIVSDK_PUBLIC_INTERFACES(KIVSIM_PUBLIC_GETTER)

namespace KIVSDK::sim {
static std::vector<kivsim::CoverageRow> PublicRows() {
#define KIVSIM_PUBLIC_COVERAGE(iface, getter) KIVSDK_OPS_##iface(KIVSIM_COVERAGE_ROW)
    return {KIVSDK_PUBLIC_INTERFACES(KIVSIM_PUBLIC_COVERAGE)};
#undef KIVSIM_PUBLIC_COVERAGE
}
}  // namespace KIVSDK::sim

std::vector<kivsim::CoverageRow> kivsim::PublicCoverage() { return KIVSDK::sim::PublicRows(); }
