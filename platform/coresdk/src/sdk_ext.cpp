// kiv_sdk_ext: the private getters, the set-up functions and the media-layer setting.
#include "sim_apis.h"

namespace KIVSDK::sim {
KIVSDK_PRIVATE_INTERFACES(KIVSIM_DEFINE_IMPL)
}  // namespace KIVSDK::sim

#define KIVSIM_PRIVATE_GETTER(iface, getter) KIVSIM_DEFINE_GETTER(KivPrivateNativeSDK, iface, getter)
KIVSDK_PRIVATE_INTERFACES(KIVSIM_PRIVATE_GETTER)

namespace KIVSDK::sim {
static std::vector<kivsim::CoverageRow> PrivateRows() {
#define KIVSIM_PRIVATE_COVERAGE(iface, getter) KIVSDK_OPS_##iface(KIVSIM_COVERAGE_ROW)
    return {KIVSDK_PRIVATE_INTERFACES(KIVSIM_PRIVATE_COVERAGE)};
#undef KIVSIM_PRIVATE_COVERAGE
}
}  // namespace KIVSDK::sim

namespace kivsim {

std::vector<CoverageRow> Coverage() {
    std::vector<CoverageRow> rows = PublicCoverage();
    for (const CoverageRow& row : KIVSDK::sim::PrivateRows()) rows.push_back(row);
    return rows;
}

}  // namespace kivsim

namespace KIVSDK {

tagSDKERR KivPrivateNativeSDK::InitPrivate(tagAppInfoParamPrivate* appInfo) {
    return kivsim::RunOp<tagSDKERR>(
        "KivPrivateNativeSDK", "InitPrivate", "(appInfo)",
        [&]() { return kivsim::On(kivsim::Simulator::Get(), kivsim::ops::KivPrivateNativeSDK_InitPrivate{}, appInfo); },
        appInfo);
}

tagSDKERR KivPrivateNativeSDK::SetLog(const tagLogParam* logParam) {
    return kivsim::RunOp<tagSDKERR>(
        "KivPrivateNativeSDK", "SetLog", "(logParam)",
        [&]() { return kivsim::On(kivsim::Simulator::Get(), kivsim::ops::KivPrivateNativeSDK_SetLog{}, logParam); },
        logParam);
}

void KivPrivateNativeSDK::SetCfgClientType(const char* clientType) {
    kivsim::RunOp<int>(
        "KivPrivateNativeSDK", "SetCfgClientType", "(clientType)",
        [&]() {
            return kivsim::On(kivsim::Simulator::Get(), kivsim::ops::KivPrivateNativeSDK_SetCfgClientType{},
                              clientType);
        },
        clientType);
}

}  // namespace KIVSDK

extern "C" int kiv_media_set_audio_rawdata_output_config(unsigned int config) {
    return kivsim::RunOp<int>(
        "kiv_media", "kiv_media_set_audio_rawdata_output_config", "(config)",
        [&]() {
            return kivsim::On(kivsim::Simulator::Get(), kivsim::ops::kiv_media_set_audio_rawdata_output_config{},
                              config);
        },
        config);
}
