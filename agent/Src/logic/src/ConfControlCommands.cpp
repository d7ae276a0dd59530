// Meeting control-bar clicks, meeting settings, forced cancel, entry by nonce and extension.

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

int ClickAnnotationBtn() {
    CommandSpec spec = ReservedReportSpec("kivsdkagent::ClickAnnotationBtn", "ClickAnnotationBtn", 1055);
    spec.pendingCheck = true;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnClickAnnotationBtnResult), nullptr);
}

int ClickConfCtrlBtn(const KivConfCtrlBtnInfo* info) {
    constexpr const char* fn = "kivsdkagent::ClickConfCtrlBtn";
    if (const int rc = RunChecks(fn, 1056, {Check::Init, Check::Reserved, Check::Pending})) return rc;
    // The failure report hands back the agent's copy of the record.
    const KivConfCtrlInfo copy = info ? *info : KivConfCtrlInfo{};
    const Report report = [copy](int code, const char* msg) {
        if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved())
            cb->OnClickConfCtrlBtnResult(code, msg, &copy);
    };
    if (!info) return ReportParamError(fn, "necessary data is NULL", report);
    return RunSpec(ReservedReportSpec(fn, "ClickConfCtrlBtn", 1056), nullptr, report, [copy](Json::Value& p) {
        CommandParamBuilders::ConvertKivConfCtrlInfoToJson(copy, p["info"]);
    });
}

int SetAutoAccept(bool isOpen) {
    return RunSpec(ReservedReportSpec("kivsdkagent::SetAutoAccept", "SetAutoAccept", 1067), nullptr,
                   KIV_REPORT_R(OnSetAutoAcceptResult), [=](Json::Value& p) { p["isOpen"] = isOpen; });
}

int GetConfSettings(int32_t type) {
    return RunSpec(ReservedReportSpec("kivsdkagent::GetConfSettings", "GetConfSettings", 1068), nullptr,
                   [type](int code, const char* msg) {
                       if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved())
                           cb->OnGetConfSettingsResult(code, msg, type, false);
                   },
                   [=](Json::Value& p) { p["type"] = type; });
}

int SetConfSettings(int32_t type, bool isOpen) {
    return RunSpec(ReservedReportSpec("kivsdkagent::SetConfSettings", "SetConfSettings", 1069), nullptr,
                   KIV_REPORT_R(OnSetConfSettingsResult), [=](Json::Value& p) {
                       p["type"] = type;
                       p["is_open"] = isOpen;
                   });
}

int ForceCancelConf(const char* confId) {
    constexpr const char* fn = "kivsdkagent::ForceCancelConf";
    try {
        if (const int rc = RunChecks(fn, 1075, {Check::Init, Check::Pending, Check::Reserved})) return rc;
        const Report report = KIV_REPORT_R(OnForceCancelConfResult);
        // A null id cannot go into the request; it is a missing argument.
        if (!confId) return ReportParamError(fn, "necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "ForceCancelConf begin...");
        Json::Value req = MakeRequest("ForceCancelConf", 1075);
        req["param"]["confId"] = confId;
        return SendCommand(fn, req, "ForceCancelConf send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

int JoinConfByNonce(const KivJoinConfByNonceInfo* info) {
    constexpr const char* fn = "kivsdkagent::JoinConfByNonce";
    try {
        if (const int rc = RunChecks(fn, 1076, {Check::Init, Check::Pending, Check::Reserved, Check::Join})) return rc;
        const Report report = KIV_REPORT_R(OnJoinConfByNonceResult);
        if (!info || info->confId[0] == '\0' || info->nonce[0] == '\0')
            return ReportParamError(fn, "Join meeting by id or nonce necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "JoinConfByNonce begin, nc length = %d, confId = %s, name = %s",
                     static_cast<int>(Field(info->nonce).size()), Field(info->confId).c_str(),
                     Util::MaskString(Field(info->name)).c_str());
        Json::Value req = MakeRequest("joinConfByNonce", 1076);
        req["opt"] = 0;
        Json::Value& p = req["param"];
        p["nonce"] = Field(info->nonce);
        p["confId"] = Field(info->confId);
        p["password"] = Field(info->password);
        p["name"] = Field(info->name);
        return SendCommand(fn, req, "joinConfByNonce send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

int ExtendConfDuration(const KivExtendConfDurationInfo* info) {
    constexpr const char* fn = "kivsdkagent::ExtendConfDuration";
    if (const int rc = RunChecks(fn, 1089, {Check::Init, Check::Reserved})) return rc;
    const Report report = KIV_REPORT_R(OnExtendConfDurationResult);
    if (!info) return ReportParamError(fn, "ExtendConfDurationInfo data is nullptr", report);
    return RunSpec(ReservedReportSpec(fn, "ExtendConfDuration", 1089), nullptr, report,
                   [info](Json::Value& p) { p["duration"] = info->duration; });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
