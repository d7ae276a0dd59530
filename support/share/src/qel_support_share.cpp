#include "qel_support_share.h"

#include <cstring>
#include <vector>

#include "dura_os_adapter.h"
#include "mag_black_list.h"
#include "qel_cfg.h"
#include "qel_commonlib.h"

namespace {

using namespace qel_support_share;

MagLocalInfo GatherLocalInfo() {
    MagLocalInfo local;
    local.osBuildNum = DURA_GetWindowsOsBuildNum();
    local.cpuLevel = static_cast<uint32_t>(QelGetGlobalInt32CfgWithDefVal(kCfgCpuLevel, kDefaultCpuLevel));
    GpuInfo gpu;
    std::memset(&gpu, 0, sizeof gpu);
    DURA_GetWindowsGPUInfo(&gpu);
    // The adapter's texts are bounded by their fields, whether or not a terminator is inside.
    local.gpuName.assign(gpu.gpuName, strnlen(gpu.gpuName, sizeof gpu.gpuName));
    local.driverVersion.assign(gpu.driverVersion, strnlen(gpu.driverVersion, sizeof gpu.driverVersion));
    local.status.assign(gpu.status, strnlen(gpu.status, sizeof gpu.status));
    local.installPktType = DURA_Is64BitProgram() != 0 ? 64 : 32;
    return local;
}

int32_t IsInServerMagBlackList() {
    const MagLocalInfo local = GatherLocalInfo();
    DoLog("support", QEL_LOG_INFO, nullptr, __FUNCTION__, __FILE__, __LINE__,
          "mag blacklist match: local info - osbuildNum = %u, cpuLevel = %u, gpuName = %s, driverVersion = %s, "
          "status = %s, installPktType = %u",
          local.osBuildNum, local.cpuLevel, local.gpuName.c_str(), local.driverVersion.c_str(), local.status.c_str(),
          local.installPktType);
    std::vector<uint8_t> record(kRecordSize, 0);
    // An absent or over-long value leaves the record zero: no entries.
    QelGetGlobalCfg(kCfgMagBlackList, record.data(), static_cast<uint32_t>(record.size()));
    return FindMagBlackListMatch(local, record.data(), record.size()) >= 0 ? 1 : 0;
}

}  // namespace

extern "C" int32_t DURA_IsInServerMagBlackList(void) {
    try {
        return IsInServerMagBlackList();
    } catch (...) {
        return 0;
    }
}
