// Device levels and states, the attendee count, render windows and audio-frame descriptions.

#include "../src/Util.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::IntRule;
using agentrec::Member;
using agentrec::UIntRule;

namespace {

using LevelOp = void (KivAgentNotifyReserved::*)(unsigned int);

void Level(const char* fn, const char* name, Json::Value& param, LevelOp op) {
    AGENT_LOG_FN(fn, kLogInfo, "%s", name);
    KivAgentNotifyReserved* sink = NotifyManager::GetNotifyReserved();
    if (!sink) return;
    (sink->*op)(UIntRule(param, "level"));
}

// A value that must be a JSON boolean; 1 is not true here.
bool StrictBool(const Json::Value& param, const char* key) {
    const Json::Value& v = Member(param, key);
    return v.isBool() && v.asBool();
}

}  // namespace

void NotifyManager::OnAnnotationStateUpdataNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnAnnotationStateUpdataNotify", kLogInfo, "OnAnnotationStateUpdataNotify");
    const int state = IntRule(param, "state");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnAnnotationStateUpdataNotify(state);
}

void NotifyManager::OnMicInputLevelChange(Json::Value& param) {
    Level("NotifyManager::OnMicInputLevelChange", "OnMicInputLevelChange", param,
          &KivAgentNotifyReserved::OnMicInputLevelChange);
}

void NotifyManager::OnSpeakerOutputLevelChange(Json::Value& param) {
    Level("NotifyManager::OnSpeakerOutputLevelChange", "OnSpeakerOutputLevelChange", param,
          &KivAgentNotifyReserved::OnSpeakerOutputLevelChange);
}

void NotifyManager::OnMicLevelChange(Json::Value& param) {
    Level("NotifyManager::OnMicLevelChange", "OnMicLevelChange", param, &KivAgentNotifyReserved::OnMicLevelChange);
}

void NotifyManager::OnAVDeviceCtrlStateChange(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnAVDeviceCtrlStateChange", kLogInfo, "OnAVDeviceCtrlStateChange");
    if (KivAgentNotify* sink = GetNotifyObj())
        sink->OnAVDeviceCtrlStateChange(UIntRule(param, "deviceType"), StrictBool(param, "isOpen"));
}

void NotifyManager::OnAttendeeCountChange(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnAttendeeCountChange", kLogInfo, "OnAttendeeCountChange");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    KivAttendeeCountInfo info{};
    info.count = UIntRule(param, "count");
    const Json::Value& type = Member(param, "type");
    info.type = type.isUInt() ? type.asUInt() : 3;
    sink->OnAttendeeCountChange(&info);
}

void NotifyManager::OnRenderWindowInfoList(Json::Value& param) {
    const char* fn = "NotifyManager::OnRenderWindowInfoList";
    AGENT_LOG_FN(fn, kLogInfo, "OnRenderWindowInfoList 64");
    AGENT_LOG_FN(fn, kLogInfo, "code = %d", IntRule(param, "code"));
    KivHwndListInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivHwndListInfo(param, &info, false);
    if (KivAgentNotify* sink = GetNotifyObj()) {
        AGENT_LOG_FN(fn, kLogInfo, "%s", param.toStyledString().c_str());
        sink->OnRenderWindowInfoList(&info);
    }
}

void NotifyManager::OnAudioFrameNotify(Json::Value& param) {
    KivAgentNotify* sink = GetNotifyObj();
    if (!sink) return;
    KivAudioFrameData frame{};
    const Json::Value& f = Member(param, "AudioFrameData");
    if (f.isObject()) {
        frame.eFrameType = IntRule(f, "eFrameType");
        frame.iSamples = IntRule(f, "iSamples");
        frame.iSamplesPerSec = IntRule(f, "iSamplesPerSec");
        frame.iBytesPerSample = IntRule(f, "iBytesPerSample");
        frame.iChannels = IntRule(f, "iChannels");
        frame.uiDataLen = static_cast<uint32_t>(IntRule(f, "uiDataLen"));
        frame.uiBufferLen = static_cast<uint32_t>(IntRule(f, "uiBufferLen"));
    }
    sink->OnAudioFrameNotify(&frame);
}
