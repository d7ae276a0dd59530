// Query results: one value or a small record read from the reply's "data".

#include <type_traits>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;

namespace {

enum class SinkKind { Main, Reserved };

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
// A one-field record whose field is read by `Read`.
template <class Record, auto Field, class Read>
struct RecordOf {
    Read read;
    Record operator()(const Json::Value& data) const {
        Record r{};
        r.*Field = read(data);
        return r;
    }
};

// A text field of `Record`; a text too long leaves it empty with the error line.
template <class Record, size_t N, char (Record::*Field)[N]>
struct TextRecordOf {
    const char* key;
    Record operator()(const Json::Value& data) const {
        Record r{};
        std::string text = agentrec::Text(data, key);
        const int ret = agentrec::CopyText(r.*Field, text);
        agentrec::Wipe(text.data(), text.size());
        if (ret != 0)
            AGENT_LOG_FN("kivsdkagent::StructConvertAgentUtil", kLogError, "strcpy_s fail, ret : %d", ret);
        return r;
    }
};

// Code line, answer read from "data", then the call (or the reserved sink's absence logged).
template <class Sink, class Arg, class Reader>
void Answer(const char* fn, Json::Value& result, SinkKind kind, void (Sink::*op)(int, const char*, Arg),
            Reader read) {
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
    auto answer = read(agentrec::Member(result, "data"));
    Sink* sink = nullptr;
    if constexpr (std::is_same_v<Sink, KivAgentCallback>) sink = CallbackManager::GetCallbackObj();
    else sink = CallbackManager::GetCallbackReserved();
    if (!sink) {
        if (kind == SinkKind::Reserved) AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is nullptr");
        return;
    }
    if constexpr (std::is_pointer_v<Arg>) {
        (sink->*op)(code, msg.c_str(), &answer);
        // Token records are secrets; nothing of the answer outlives the call.
        agentrec::Wipe(&answer, sizeof answer);
    } else {
        (sink->*op)(code, msg.c_str(), answer);
    }
}

}  // namespace

void CallbackManager::OnGetSelfShareStateResult(Json::Value& result) {
    Answer("CallbackManager::OnGetSelfShareStateResult", result, SinkKind::Main, &KivAgentCallback::OnGetSelfShareStateResult, RecordOf<KivSelfShareStateInfo, &KivSelfShareStateInfo::state, decltype(IntOf{"state"})>{IntOf{"state"}});
}

void CallbackManager::OnGetLoginStateResult(Json::Value& result) {
    Answer("CallbackManager::OnGetLoginStateResult", result, SinkKind::Main, &KivAgentCallback::OnGetLoginStateResult, RecordOf<KivLoginStateInfo, &KivLoginStateInfo::loginState, decltype(IntOf{"loginState"})>{IntOf{"loginState"}});
}

void CallbackManager::OnGetConfLocalRecordStatusResult(Json::Value& result) {
    Answer("CallbackManager::OnGetConfLocalRecordStatusResult", result, SinkKind::Main, &KivAgentCallback::OnGetConfLocalRecordStatusResult, RecordOf<KivLocalRecordStatusInfo, &KivLocalRecordStatusInfo::state, decltype(IntOf{"state"})>{IntOf{"state"}});
}

void CallbackManager::OnGetSelfHasLocalRecordPermissionResult(Json::Value& result) {
    Answer("CallbackManager::OnGetSelfHasLocalRecordPermissionResult", result, SinkKind::Main, &KivAgentCallback::OnGetSelfHasLocalRecordPermissionResult, RecordOf<KivLocalRecordPermissionInfo, &KivLocalRecordPermissionInfo::hasPermission, decltype(BoolOf{"hasPermission"})>{BoolOf{"hasPermission"}});
}

void CallbackManager::OnGetScreenContentSwapInfoResult(Json::Value& result) {
    Answer("CallbackManager::OnGetScreenContentSwapInfoResult", result, SinkKind::Reserved, &KivAgentCallbackReserved::OnGetScreenContentSwapInfoResult, RecordOf<KivScreenContentSwapInfo, &KivScreenContentSwapInfo::isSwapped, decltype(BoolOf{"isSwapped"})>{BoolOf{"isSwapped"}});
}

void CallbackManager::OnGetSubtitlePageOpenedResult(Json::Value& result) {
    Answer("CallbackManager::OnGetSubtitlePageOpenedResult", result, SinkKind::Main, &KivAgentCallback::OnGetSubtitlePageOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnGetWaitingRoomOpenedResult(Json::Value& result) {
    Answer("CallbackManager::OnGetWaitingRoomOpenedResult", result, SinkKind::Main, &KivAgentCallback::OnGetWaitingRoomOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnGetVirtualBackgroundSettingPageOpenedResult(Json::Value& result) {
    Answer("CallbackManager::OnGetVirtualBackgroundSettingPageOpenedResult", result, SinkKind::Main, &KivAgentCallback::OnGetVirtualBackgroundSettingPageOpenedResult, BoolOf{"isOpen"});
}

void CallbackManager::OnOpenSubtitleResult(Json::Value& result) {
    Answer("CallbackManager::OnOpenSubtitleResult", result, SinkKind::Main, &KivAgentCallback::OnOpenSubtitleResult, BoolOf{"isOpen"});
}

void CallbackManager::OnOpenWaitingRoomResult(Json::Value& result) {
    Answer("CallbackManager::OnOpenWaitingRoomResult", result, SinkKind::Main, &KivAgentCallback::OnOpenWaitingRoomResult, BoolOf{"isOpen"});
}

void CallbackManager::OnOperateLocalRecordResult(Json::Value& result) {
    Answer("CallbackManager::OnOperateLocalRecordResult", result, SinkKind::Main, &KivAgentCallback::OnOperateLocalRecordResult, IntOf{"type"});
}

void CallbackManager::OnGetConfLockedStateResult(Json::Value& result) {
    Answer("CallbackManager::OnGetConfLockedStateResult", result, SinkKind::Reserved, &KivAgentCallbackReserved::OnGetConfLockedStateResult, IntOf{"state"});
}

void CallbackManager::OnSubscribeSubtitleLanguageResult(Json::Value& result) {
    Answer("CallbackManager::OnSubscribeSubtitleLanguageResult", result, SinkKind::Main, &KivAgentCallback::OnSubscribeSubtitleLanguageResult, IntOf{"targetLanguageType"});
}

void CallbackManager::OnSubscribeSubtitleResult(Json::Value& result) {
    Answer("CallbackManager::OnSubscribeSubtitleResult", result, SinkKind::Main, &KivAgentCallback::OnSubscribeSubtitleResult, FlagOf{"isSubscribe"});
}

void CallbackManager::OnGetConfIsSupportSubtitleResult(Json::Value& result) {
    Answer("CallbackManager::OnGetConfIsSupportSubtitleResult", result, SinkKind::Main, &KivAgentCallback::OnGetConfIsSupportSubtitleResult, FlagOf{"isSupport"});
}

void CallbackManager::OnGetCpuPerformanceLevelResult(Json::Value& result) {
    Answer("CallbackManager::OnGetCpuPerformanceLevelResult", result, SinkKind::Reserved, &KivAgentCallbackReserved::OnGetCpuPerformanceLevelResult,
           RecordOf<KivCpuLevelResult, &KivCpuLevelResult::cpuLevel, IntOf>{IntOf{"cpuLevel"}});
}

void CallbackManager::OnGetNoiseReduceSettingsResult(Json::Value& result) {
    Answer("CallbackManager::OnGetNoiseReduceSettingsResult", result, SinkKind::Reserved, &KivAgentCallbackReserved::OnGetNoiseReduceSettingsResult,
           RecordOf<KivNoiseReduceSettings, &KivNoiseReduceSettings::level, IntOf>{IntOf{"level"}});
}

void CallbackManager::OnGetKelvoInfoResult(Json::Value& result) {
    Answer("CallbackManager::OnGetKelvoInfoResult", result, SinkKind::Reserved, &KivAgentCallbackReserved::OnGetKelvoInfoResult,
           RecordOf<KivKelvoInfoResult, &KivKelvoInfoResult::isKelvoExternalAccess, BoolOf>{BoolOf{"isKelvoExternalAccess"}});
}

void CallbackManager::OnGetUserSavePathResult(Json::Value& result) {
    Answer("CallbackManager::OnGetUserSavePathResult", result, SinkKind::Main,
           &KivAgentCallback::OnGetUserSavePathResult, [](const Json::Value& data) {
               KivUserSavePathInfo info =
                   TextRecordOf<KivUserSavePathInfo, 512, &KivUserSavePathInfo::path>{"path"}(data);
               info.pathType = agentrec::IntRule(data, "pathType");
               return info;
           });
}

void CallbackManager::OnGetLoginTokenResult(Json::Value& result) {
    Answer("CallbackManager::OnGetLoginTokenResult", result, SinkKind::Main, &KivAgentCallback::OnGetLoginTokenResult,
           TextRecordOf<KivLoginTokenInfo, 256, &KivLoginTokenInfo::loginToken>{"loginToken"});
}

void CallbackManager::OnGetJwtTokenResult(Json::Value& result) {
    Answer("CallbackManager::OnGetJwtTokenResult", result, SinkKind::Reserved,
           &KivAgentCallbackReserved::OnGetJwtTokenResult,
           TextRecordOf<KivJwtTokenInfo, 2048, &KivJwtTokenInfo::jwtToken>{"jwtToken"});
}
