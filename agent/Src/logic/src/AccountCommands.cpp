// Certificate verification, the user's other numbers, the PSTN access number, device
// binding and client types; answered on the reserved sink.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int EnableCAVerification(bool isVerify) {
    constexpr const char* fn = "kivsdkagent::EnableCAVerification";
    if (const int rc = RunChecks(fn, 1043, {Check::Init, Check::Reserved})) return rc;
    AGENT_LOG_FN(fn, kLogInfo, "begin...");
    Json::Value req = MakeRequest("EnableCAVerification", 1043);
    req["param"]["isVerify"] = isVerify;
    return SendCommand(fn, req, "EnableCAVerification send msg failed", "end...",
                       KIV_REPORT_R(OnEnableCAVerificationResult));
}

int SetOtherNumber(const KivOtherNumberInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetOtherNumber";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "agent SetOtherNumber begin");
        if (const int rc = RunChecks(fn, 1047, {Check::Init, Check::Reserved})) return rc;
        const Report report = KIV_REPORT_R(OnSetOtherNumberResult);
        if (!info) return ReportParamError(fn, "SetOtherNumber necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "numberCount = %d", static_cast<int>(info->numberCount));
        Json::Value req = MakeRequest("SetOtherNumber", 1047);
        Json::Value& p = req["param"];
        p["otherNumbers"] = Json::Value(Json::nullValue);
        if (info->numberCount > 0 && info->otherNumbers) {
            Json::Value list(Json::arrayValue);
            for (uint32_t i = 0; i < info->numberCount; ++i) {
                Json::Value o;
                o["number"] = Field(info->otherNumbers[i].number);
                list.append(o);
            }
            p["otherNumbers"]["numberArray"] = list;
        }
        p["sipNumber"] = Field(info->sipNumber);
        p["numberCount"] = info->numberCount;
        p["hideType"] = info->hideType;
        if (CMessage::dealSendMsg(req) != 0) {
            AGENT_LOG_FN(fn, kLogError, "SetOtherNumber send msg failed");
            report(1, kCommonFailure);
            return 0;
        }
        AGENT_LOG_FN(fn, kLogInfo, "SetOtherNumber end with ret = %d, hideType: %d", 0, info->hideType);
        return 0;
    } catch (...) {
        return 1;
    }
}

int GetConfPstnAccessNumber() {
    constexpr const char* fn = "kivsdkagent::GetConfPstnAccessNumber";
    AGENT_LOG_FN(fn, kLogInfo, "agent GetConfPstnAccessNumber begin");
    if (const int rc = RunChecks(fn, 1052, {Check::Init, Check::Reserved})) return rc;
    Json::Value req = MakeRequest("GetConfPstnAccessNumber", 1052);
    req["param"] = Json::Value(Json::nullValue);
    return SendCommand(fn, req, "GetConfPstnAccessNumber send msg failed", "GetConfPstnAccessNumber end with ret = 0",
                       KIV_REPORT_R(OnGetConfPstnAccessNumberResult, ""));
}

int RemoveDeviceBinding() {
    CommandSpec spec = ReservedReportSpec("kivsdkagent::RemoveDeviceBinding", "RemoveDeviceBinding", 1070);
    spec.pendingCheck = true;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnRemoveDeviceBindingResult), nullptr);
}

int SetClientType(int32_t clientType) {
    CommandSpec spec = ReservedReportSpec("kivsdkagent::SetClientType", "SetClientType", 1081);
    spec.pendingCheck = true;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnSetClientTypeResult),
                   [=](Json::Value& p) { p["clientType"] = clientType; });
}

int SetCfgClientType(const char* cfgClientType) {
    constexpr const char* fn = "kivsdkagent::SetCfgClientType";
    const Report report = KIV_REPORT_R(OnSetCfgClientTypeResult);
    if (!cfgClientType) {
        // A null text cannot go into the request: reported like the sibling commands' missing records.
        if (const int rc = RunChecks(fn, 1102, {Check::Init, Check::Reserved, Check::Pending})) return rc;
        return ReportParamError(fn, "necessary data is NULL", report);
    }
    CommandSpec spec = ReservedReportSpec(fn, "SetCfgClientType", 1102);
    spec.pendingCheck = true;
    return RunSpec(spec, nullptr, report, [=](Json::Value& p) { p["cfgClientType"] = cfgClientType; });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
