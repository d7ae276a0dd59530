// Host-wide switches: CPU thresholds, capabilities, reason codes, signalling proxy,
// temporary recordings, client mode, share frame rate, crash collection, usage tracking.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int SetCpuThreshold(const KivCpuThresholdInfo* info) {
    CommandSpec spec{"kivsdkagent::SetCpuThreshold", "SetCpuThreshold", 1092, Sink::Reserved, "info data is NULL"};
    spec.failReturn = 0;
    return RunSpec(spec, info, KIV_REPORT_R(OnSetCpuThresholdResult), [info](Json::Value& p) {
        p["above"] = info->above;
        p["belowSlow"] = info->belowSlow;
        p["belowQuick"] = info->belowQuick;
    });
}

int SetEnableCapability(int32_t type, bool isEnable) {
    CommandSpec spec{"kivsdkagent::SetEnableCapability", "SetEnableCapability", 1093, Sink::Reserved};
    spec.failReturn = 0;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnSetEnableCapabilityResult), [=](Json::Value& p) {
        p["type"] = type;
        p["isEnable"] = isEnable;
    });
}

int SetIsReasonIncludeCode(bool isInclude) {
    CommandSpec spec{"kivsdkagent::SetIsReasonIncludeCode", "SetIsReasonIncludeCode", 1096};
    spec.direct = true;
    return RunSpec(spec, nullptr, Report(), [=](Json::Value& p) { p["isInclude"] = isInclude; });
}

int SetSignalProxy(const char* domain) {
    CommandSpec spec{"kivsdkagent::SetSignalProxy", "CMD_ID_SET_SIGNAL_PROXY", 1101, Sink::Reserved,
                     "domain data is nullptr"};
    spec.failReturn = 0;
    return RunSpec(spec, domain, KIV_REPORT_R(OnSetSignalProxyResult),
                   [domain](Json::Value& p) { p["domain"] = domain; });
}

int EnableSaveTempRecordFile(bool isEnable) {
    CommandSpec spec{"kivsdkagent::EnableSaveTempRecordFile", "CMD_ID_ENABLE_SAVE_TEMP_RECORD_FILE", 1107,
                     Sink::Reserved};
    spec.failReturn = 0;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnEnableSaveTempRecordFileResult),
                   [=](Json::Value& p) { p["isEnable"] = isEnable; });
}

int SetClientMode(int32_t clientMode) {
    CommandSpec spec{"kivsdkagent::SetClientMode", "CMD_ID_SET_CLIENT_MODE", 1108, Sink::Reserved};
    spec.failReturn = 0;
    spec.quietSinkCheck = true;
    return RunSpec(spec, nullptr, Report(), [=](Json::Value& p) { p["clientMode"] = clientMode; });
}

int ConfigDefaultShareFrameRate(bool enabled, int32_t frameRateType) {
    CommandSpec spec{"kivsdkagent::ConfigDefaultShareFrameRate", "CMD_ID_SET_FRAME_RATE_MODE", 1111, Sink::Reserved};
    spec.failReturn = 0;
    spec.quietSinkCheck = true;
    return RunSpec(spec, nullptr, Report(), [=](Json::Value& p) {
        p["enabled"] = enabled;
        p["frameRateType"] = frameRateType;
    });
}

int EnableCrashCollection() {
    CommandSpec spec{"kivsdkagent::EnableCrashCollection", "CMD_ID_ENABLE_CRASH_COLLECTION", 1113};
    spec.withParam = false;
    spec.failReturn = 0;
    return RunSpec(spec, nullptr, Report(), nullptr);
}

int ConfigUTEventPublicParam(const KivUTEventPublicParam* param) {
    CommandSpec spec{"kivsdkagent::ConfigUTEventPublicParam", "ConfigUTEventPublicParam", 1119, Sink::Reserved,
                     "necessary data is NULL"};
    return RunSpec(spec, param, KIV_REPORT_R(OnConfigUTEventPublicParamResult), [param](Json::Value& p) {
        p["appId"] = Field(param->appId);
        p["channelId"] = Field(param->channelId);
        p["osName"] = Field(param->osName);
        p["version"] = Field(param->version);
        p["tenantId"] = Field(param->tenantId);
    });
}

int GetDataConfState(void* /*state*/) {
    AGENT_LOG_FN("kivsdkagent::GetDataConfState", kLogInfo, "begin");
    AGENT_LOG_FN("kivsdkagent::GetDataConfState", kLogInfo, "end...");
    return 90005;
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
