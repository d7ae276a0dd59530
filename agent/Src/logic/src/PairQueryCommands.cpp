// Pair links and projection, host queries and settings, and the service's error table.

#include <cstring>
#include <string>

#include "../callback/CallbackManager.h"
#include "../callback/RemoteErrorInfoStore.h"
#include "CommandFrame.h"
#include "Message.h"
#include "ParamBuilders.h"
#include "RecordFill.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

using B = CommandParamBuilders;
constexpr Sink R = Sink::Reserved;

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int BreakPairLink(const KivPairLinkInfo* info) {
    return RunCommand("kivsdkagent::BreakPairLink", "BreakPairLink", 1139, R, true, info,
                      KIV_REPORT_R(OnBreakPairLinkResult),
                      BuildUnder("pairLinkInfo", info, B::ConvertKivPairLinkInfoToJson));
}

int ModifyPairLinkMode(const KivPairLinkInfo* info) {
    return RunCommand("kivsdkagent::ModifyPairLinkMode", "ModifyPairLinkMode", 1140, R, true, info,
                      KIV_REPORT_R(OnModifyPairLinkModeResult),
                      BuildUnder("pairLinkInfo", info, B::ConvertKivPairLinkInfoToJson));
}

int SendCustomMsgToPairLink(const char* customMsg) {
    // A missing text is refused like the other records of these commands.
    return RunCommand("kivsdkagent::SendCustomMsgToPairLink", "SendCustomMsgToPairLink", 1141, R, true, customMsg,
                      KIV_REPORT_R(OnSendCustomMsgToPairLinkResult),
                      [customMsg](Json::Value& p) { p["customMsg"] = customMsg; });
}

int StopRefreshPairVerifyCode() {
    return RunCommand("kivsdkagent::StopRefreshPairVerifyCode", "StopRefreshPairVerifyCode", 1143, Sink::None, false,
                      nullptr, Report(), nullptr);
}

int EndProjection(const KivEndProjectionParam* param) {
    return RunCommand("kivsdkagent::EndProjection", "EndProjection", 1157, R, true, param,
                      KIV_REPORT_R(OnEndProjectionResult),
                      BuildUnder("endProjectionParam", param, B::ConvertKivEndProjectionParamToJson));
}

int SwitchProjectionToConf() {
    return RunCommand("kivsdkagent::SwitchProjectionToConf", "SwitchProjectionToConf", 1158, R, false, nullptr,
                      KIV_REPORT_R(OnSwitchProjectionToConfResult), nullptr);
}

int GetConfLockedState() {
    return RunCommand("kivsdkagent::GetConfLockedState", "GetConfLockedState", 1145, R, false, nullptr,
                      KIV_REPORT_R(OnGetConfLockedStateResult, 0), nullptr);
}

int GetCpuPerformanceLevel() {
    return RunCommand("kivsdkagent::GetCpuPerformanceLevel", "GetCpuPerformanceLevel", 1146, R, false, nullptr,
                      KIV_REPORT_R(OnGetCpuPerformanceLevelResult, nullptr), nullptr);
}

int RequestMediaSeparateLog() {
    return RunCommand("kivsdkagent::RequestMediaSeparateLog", "RequestMediaSeparateLog", 1150, R, false, nullptr,
                      KIV_REPORT_R(OnRequestMediaSeparateLogResult), nullptr);
}

int SetCustomPath(const KivCustomPathInfo* info) {
    return RunCommand("kivsdkagent::SetCustomPath", "SetCustomPath", 1151, Sink::None, true, info, Report(),
                      BuildUnder("customPathInfo", info, B::ConvertKivCustomPathInfoToJson));
}

int GetNoiseReduceSettings() {
    return RunCommand("kivsdkagent::GetNoiseReduceSettings", "GetNoiseReduceSettings", 1154, R, false, nullptr,
                      [](int code, const char* msg) {
                          const KivNoiseReduceSettings none{};
                          if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved())
                              cb->OnGetNoiseReduceSettingsResult(code, msg, &none);
                      },
                      nullptr);
}

int SetNoiseReduceSettings(const KivNoiseReduceSettings* settings) {
    return RunCommand("kivsdkagent::SetNoiseReduceSettings", "SetNoiseReduceSettings", 1155, Sink::None, true, settings,
                      Report(), BuildUnder("settings", settings, B::ConvertKivNoiseReduceSettingsToJson));
}

int GetKelvoInfo() {
    return RunCommand("kivsdkagent::GetKelvoInfo", "GetKelvoInfo", 1159, R, false, nullptr,
                      KIV_REPORT_R(OnGetKelvoInfoResult, nullptr), nullptr);
}

int GetRemoteErrorInfo(int32_t errorCode, KivRemoteErrorInfo* info) {
    constexpr const char* fn = "kivsdkagent::GetRemoteErrorInfo";
    try {
        if (const int rc = RunChecks(fn, 1153, {Check::Init})) return rc;
        if (!info) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", 1153);
        const RemoteErrorInfoStore& store = RemoteErrorInfoStore::GetInstance();
        const int showType = store.FindTipShowType(errorCode);
        if (showType == 0) {
            AGENT_LOG_FN(fn, kLogInfo, "errorCode=%d, no found style", errorCode);
            return 1;
        }
        info->errorShowType = showType;
        if (const int ret = agentrec::CopyText(info->errorMessage, store.FindErrorMessage(errorCode))) {
            AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", ret);
            return 1;
        }
        AGENT_LOG_FN(fn, kLogInfo, "end");
        return 0;
    } catch (...) {
        return 1;
    }
}

int GetErrorMessage(int32_t errorCode, KivErrorMessageInfo* info) {
    constexpr const char* fn = "kivsdkagent::GetErrorMessage";
    try {
        if (const int rc = RunChecks(fn, 1147, {Check::Init})) return rc;
        if (!info) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", 1147);
        const std::string text = RemoteErrorInfoStore::GetInstance().FindErrorMessage(errorCode);
        if (const int ret = agentrec::CopyText(info->errorMessage, text)) {
            AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", ret);
            return 1;
        }
        // The host only counts the query; nothing answers it.
        Json::Value req = MakeRequest("GetErrorMessage", 1147);
        req["param"]["param1"] = std::to_string(errorCode);
        CMessage::dealSendMsg(req);
        AGENT_LOG_FN(fn, kLogInfo, "end");
        return 0;
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
