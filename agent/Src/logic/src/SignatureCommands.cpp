// Entry by application signature, nonce query, window interaction options, sharing
// threads and the stored configuration.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int AnonymousJoinConfBySignature(const KivAnonymousSignatureConfInfo* info) {
    constexpr const char* fn = "kivsdkagent::AnonymousJoinConfBySignature";
    try {
        if (const int rc = RunChecks(fn, 1123, {Check::Init, Check::Pending, Check::Reserved, Check::Join})) return rc;
        const Report report = KIV_REPORT_R(OnAnonymousJoinConfBySignatureResult);
        const size_t nonceLen = info ? Field(info->appAuthInfo.nonce).size() : 0;
        const bool valid = info && (info->confId[0] != '\0' || info->confRandom[0] != '\0') &&
                           info->appAuthInfo.signature[0] != '\0' && nonceLen >= 32 && nonceLen <= 64;
        if (!valid) return ReportParamError(fn, "AnonymousJoinConfBySignature necessary data is NULL", report);
        // Nothing of the record reaches the log.
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", 1123);
        Json::Value req = MakeRequest("AnonymousJoinConfBySignature", 1123);
        Json::Value& p = req["param"];
        p["confId"] = Field(info->confId);
        p["name"] = Field(info->name);
        p["aliasCN"] = Field(info->aliasCN);
        p["aliasEN"] = Field(info->aliasEN);
        p["extendedField"] = Field(info->extendedField);
        p["password"] = Field(info->password);
        p["confRandom"] = Field(info->confRandom);
        p["isCloseSpk"] = info->isCloseSpk;
        Json::Value& a = p["appAuthInfo"];
        a["corpId"] = Field(info->appAuthInfo.corpId);
        a["userId"] = Field(info->appAuthInfo.userId);
        a["signature"] = Field(info->appAuthInfo.signature);
        a["nonce"] = Field(info->appAuthInfo.nonce);
        a["expireTime"] = static_cast<Json::Int64>(info->appAuthInfo.expireTime);
        return SendCommand(fn, req, "send msg failed", "end...", report, 1);
    } catch (...) {
        return 1;
    }
}

int QueryNonce() {
    return RunCommand("kivsdkagent::QueryNonce", "QueryNonce", 1133, Sink::Reserved, false, nullptr,
                      KIV_REPORT_R(OnQueryNonceResult, nullptr), nullptr);
}

int CustomizeConfig(const KivCustomizeConfig* config) {
    return RunCommand("kivsdkagent::CustomizeConfig", "CustomizeConfig", 1124, Sink::None, true, config, Report(),
                      BuildUnder("cfg", config, CommandParamBuilders::ConvertKivCustomizeConfigToJson));
}

int OptimizeShareSmooth(const KivShareSmoothConfig* config) {
    return RunCommand("kivsdkagent::OptimizeShareSmooth", "OptimizeShareSmooth", 1126, Sink::Reserved, true, config,
                      KIV_REPORT_R(OnOptimizeShareSmoothResult),
                      BuildUnder("cfg", config, CommandParamBuilders::ConvertKivShareSmoothConfigToJson));
}

int ApplyVastorJsonConfigFromDB() {
    return RunCommand("kivsdkagent::ApplyVastorJsonConfigFromDB", "ApplyVastorJsonConfigFromDB", 1131, Sink::None,
                      false, nullptr, Report(), nullptr);
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
