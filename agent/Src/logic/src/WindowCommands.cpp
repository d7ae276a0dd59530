// Participant lists, render and main windows, video watch entries and custom buttons.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

// A list query: a refused send hands the list operation an empty list.
int ListQuery(const char* fn, const char* name, int cmd, void (KivAgentCallback::*op)(const KivAttendeeInfo*, unsigned)) {
    try {
        if (const int rc = RunChecks(fn, cmd, {Check::Init, Check::Sink})) return rc;
        AGENT_LOG_FN(fn, kLogInfo, "begin");
        Json::Value req = MakeRequest(name, cmd);
        req["param"] = Json::Value(Json::nullValue);
        return SendCommand(fn, req, "send msg failed", "end...", [op](int, const char*) {
            if (KivAgentCallback* cb = CallbackManager::GetCallbackObj()) (cb->*op)(nullptr, 0);
        });
    } catch (...) {
        return 1;
    }
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int GetAttendeeList() {
    return ListQuery("kivsdkagent::GetAttendeeList", "GetAttendeeList", 1071, &KivAgentCallback::OnGetAttendeeListResult);
}

int GetAudienceList() {
    return ListQuery("kivsdkagent::GetAudienceList", "GetAudienceList", 1072, &KivAgentCallback::OnGetAudienceListResult);
}

int GetRenderWindowInfoList() {
    constexpr const char* fn = "kivsdkagent::GetRenderWindowInfoList";
    if (const int rc = RunChecks(fn, 1073, {Check::Init, Check::Pending, Check::Sink})) return rc;
    AGENT_LOG_FN(fn, kLogInfo, "GetRenderWindowInfoList begin...");
    return SendCommand(fn, MakeRequest("GetRenderWindowInfoList", 1073), "GetRenderWindowInfoList send msg failed",
                       "GetRenderWindowInfoList end...", KIV_REPORT_NULL(OnGetRenderWindowInfoListResult));
}

int GetMainWindowInfo() {
    return RunCommand("kivsdkagent::GetMainWindowInfo", "GetMainWindowInfo", 1149, Sink::Main, false, nullptr,
                      KIV_REPORT_NULL(OnGetMainWindowInfoResult), nullptr);
}

int GeneralWatch(const KivWatchListInfo* info) {
    return RunCommand("kivsdkagent::GeneralWatch", "GeneralWatch", 1135, Sink::Main, true, info,
                      KIV_REPORT(OnGeneralWatchResult),
                      BuildUnder("watchListInfo", info, CommandParamBuilders::ConvertKivWatchListInfoToJson));
}

int UpdateCustomButtonInfo(const KivCustomButtonInfo* info) {
    constexpr const char* fn = "kivsdkagent::UpdateCustomButtonInfo";
    try {
        if (const int rc = RunChecks(fn, 1077, {Check::Init, Check::Sink, Check::Pending})) return rc;
        AGENT_LOG_FN(fn, kLogInfo, "begin");
        const Report report = KIV_REPORT(OnUpdateCustomButtonInfoResult);
        if (!info || info->buttonKey[0] == '\0') return ReportParamError(fn, "necessary data is NULL", report);
        Json::Value req = MakeRequest("UpdateCustomButtonInfo", 1077);
        Json::Value& p = req["param"];
        p["buttonPos"] = info->buttonPos;
        p["buttonKey"] = Field(info->buttonKey);
        p["buttonTitle"] = Field(info->buttonTitle);
        p["buttonImg"] = Field(info->buttonImg);
        return SendCommand(fn, req, "send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
