// Query results: one value, or a record converted from the reply's "data".

#include <type_traits>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using SC = StructConvertAgentUtil;

namespace {

struct IntOf {
    const char* key;
    int32_t operator()(const Json::Value& data) const { return agentrec::IntRule(data, key); }
};
struct BoolOf {
    const char* key;
    bool operator()(const Json::Value& data) const { return agentrec::BoolRule(data, key); }
};
// An integer that stands for a flag: a JSON boolean is no integer and reads as false.
struct FlagOf {
    const char* key;
    bool operator()(const Json::Value& data) const { return agentrec::IntRule(data, key) != 0; }
};

template <class Sink>
Sink* SinkOf() {
    if constexpr (std::is_same_v<Sink, KivAgentCallback>)
        return CallbackManager::GetCallbackObj();
    else
        return CallbackManager::GetCallbackReserved();
}

// Code line, then the call (or, on the reserved sink, its absence logged).
template <class Sink, class Arg>
void Deliver(const char* fn, int code, const std::string& msg, void (Sink::*op)(int, const char*, Arg), Arg arg) {
    if (Sink* sink = SinkOf<Sink>())
        (sink->*op)(code, msg.c_str(), arg);
    else
        AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is nullptr");
}

// A value read from "data" whatever the code.
template <class Sink, class Arg, class Read>
void ValueAnswer(const char* fn, Json::Value& result, void (Sink::*op)(int, const char*, Arg), Read read) {
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
    Deliver(fn, code, msg, op, static_cast<Arg>(read(agentrec::Member(result, "data"))));
}

enum class Fill { OnSuccess, Always };

// A record converted from "data" when the code is 0 (or always); its arrays are released
// and the record cleared after the call, since some of them carry tokens or passwords.
template <class Sink, class Record>
void RecordAnswer(const char* fn, Json::Value& result, void (Sink::*op)(int, const char*, const Record*),
                  void (*convert)(const Json::Value&, Record*), Fill fill = Fill::OnSuccess) {
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
    Record record{};
    if (code == 0 || fill == Fill::Always) convert(agentrec::Member(result, "data"), &record);
    Deliver(fn, code, msg, op, static_cast<const Record*>(&record));
    if constexpr (std::is_same_v<Record, KivQueryVersionInfoResult> ||
                  std::is_same_v<Record, KivTargetLanguageTypeList>)
        ReleaseList(record);
    agentrec::Wipe(&record, sizeof record);
}

}  // namespace

void CallbackManager::OnGetSelfShareStateResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetSelfShareStateResult", result, &KivAgentCallback::OnGetSelfShareStateResult,
                 &SC::ConvertJsonToKivSelfShareStateInfo);
}

void CallbackManager::OnGetLoginStateResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetLoginStateResult", result, &KivAgentCallback::OnGetLoginStateResult,
                 &SC::ConvertJsonToKivLoginStateInfo);
}

void CallbackManager::OnGetConfLocalRecordStatusResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetConfLocalRecordStatusResult", result,
                 &KivAgentCallback::OnGetConfLocalRecordStatusResult, &SC::ConvertJsonToKivLocalRecordStatusInfo);
}

void CallbackManager::OnGetSelfHasLocalRecordPermissionResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetSelfHasLocalRecordPermissionResult", result,
                 &KivAgentCallback::OnGetSelfHasLocalRecordPermissionResult,
                 &SC::ConvertJsonToKivLocalRecordPermissionInfo);
}

void CallbackManager::OnGetScreenContentSwapInfoResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetScreenContentSwapInfoResult", result,
                 &KivAgentCallbackReserved::OnGetScreenContentSwapInfoResult,
                 &SC::ConvertJsonToKivScreenContentSwapInfo);
}

void CallbackManager::OnGetCpuPerformanceLevelResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetCpuPerformanceLevelResult", result,
                 &KivAgentCallbackReserved::OnGetCpuPerformanceLevelResult, &SC::ConvertJsonToKivCpuLevelResult);
}

void CallbackManager::OnGetNoiseReduceSettingsResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetNoiseReduceSettingsResult", result,
                 &KivAgentCallbackReserved::OnGetNoiseReduceSettingsResult, &SC::ConvertJsonToKivNoiseReduceSettings);
}

void CallbackManager::OnGetKelvoInfoResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetKelvoInfoResult", result, &KivAgentCallbackReserved::OnGetKelvoInfoResult,
                 &SC::ConvertJsonToKivKelvoInfoResult);
}

void CallbackManager::OnGetUserSavePathResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetUserSavePathResult", result, &KivAgentCallback::OnGetUserSavePathResult,
                 &SC::ConvertJsonToKivUserSavePathInfo);
}

void CallbackManager::OnGetLoginTokenResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetLoginTokenResult", result, &KivAgentCallback::OnGetLoginTokenResult,
                 &SC::ConvertJsonToKivLoginTokenInfo);
}

void CallbackManager::OnGetJwtTokenResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetJwtTokenResult", result, &KivAgentCallbackReserved::OnGetJwtTokenResult,
                 &SC::ConvertJsonToKivJwtTokenInfo);
}

void CallbackManager::OnQueryNonceResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnQueryNonceResult", result, &KivAgentCallbackReserved::OnQueryNonceResult,
                 &SC::ConvertJsonToKivQueryNonceResult);
}

void CallbackManager::OnGetMainWindowInfoResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetMainWindowInfoResult", result, &KivAgentCallback::OnGetMainWindowInfoResult,
                 &SC::ConvertJsonToKivMainWindowInfo);
}

void CallbackManager::OnStartProjectionResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnStartProjectionResult", result, &KivAgentCallback::OnStartProjectionResult,
                 &SC::ConvertJsonToKivStartProjectionResult, Fill::Always);
}

void CallbackManager::OnGetProxyResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetProxyResult", result, &KivAgentCallbackReserved::OnGetProxyResult,
                 &SC::ConvertJsonToKivProxyInfo);
}

void CallbackManager::OnGetSubtitleSupportLanguageResult(Json::Value& result) {
    RecordAnswer("CallbackManager::OnGetSubtitleSupportLanguageResult", result,
                 &KivAgentCallback::OnGetSubtitleSupportLanguageResult, &SC::ConvertJsonToKivTargetLanguageTypeList);
}

void CallbackManager::OnQueryVersionInfoResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnQueryVersionInfoResult";
    // Without a sink the reply is not even converted.
    if (!GetCallbackReserved()) {
        int code = 0;
        std::string msg;
        ReadCodeAndMsg(result, code, msg);
        AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
        AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is nullptr");
        return;
    }
    RecordAnswer(fn, result, &KivAgentCallbackReserved::OnQueryVersionInfoResult,
                 &SC::ConvertJsonToKivQueryVersionInfoResult);
}

void CallbackManager::OnGetSubtitlePageOpenedResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnGetSubtitlePageOpenedResult", result,
                &KivAgentCallback::OnGetSubtitlePageOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnGetWaitingRoomOpenedResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnGetWaitingRoomOpenedResult", result,
                &KivAgentCallback::OnGetWaitingRoomOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnGetVirtualBackgroundSettingPageOpenedResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnGetVirtualBackgroundSettingPageOpenedResult", result,
                &KivAgentCallback::OnGetVirtualBackgroundSettingPageOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnOpenSubtitleResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnOpenSubtitleResult", result, &KivAgentCallback::OnOpenSubtitleResult,
                BoolOf{"isOpen"});
}

void CallbackManager::OnOpenWaitingRoomResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnOpenWaitingRoomResult", result, &KivAgentCallback::OnOpenWaitingRoomResult,
                BoolOf{"isOpen"});
}

void CallbackManager::OnOperateLocalRecordResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnOperateLocalRecordResult", result, &KivAgentCallback::OnOperateLocalRecordResult,
                IntOf{"type"});
}

void CallbackManager::OnGetConfLockedStateResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnGetConfLockedStateResult";
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    const int32_t state = agentrec::IntRule(agentrec::Member(result, "data"), "state");
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d, state = %d", code, state);
    Deliver(fn, code, msg, &KivAgentCallbackReserved::OnGetConfLockedStateResult, static_cast<int>(state));
}

void CallbackManager::OnSubscribeSubtitleLanguageResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnSubscribeSubtitleLanguageResult", result,
                &KivAgentCallback::OnSubscribeSubtitleLanguageResult, IntOf{"targetLanguageType"});
}

void CallbackManager::OnSubscribeSubtitleResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnSubscribeSubtitleResult", result, &KivAgentCallback::OnSubscribeSubtitleResult,
                FlagOf{"isSubscribe"});
}

void CallbackManager::OnGetConfIsSupportSubtitleResult(Json::Value& result) {
    ValueAnswer("CallbackManager::OnGetConfIsSupportSubtitleResult", result,
                &KivAgentCallback::OnGetConfIsSupportSubtitleResult, FlagOf{"isSupport"});
}
