// User-state, device, play-file, setting and control-bar results.

#include <vector>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::IntRule;
using agentrec::Member;
using agentrec::Text;

namespace {

// "data" itself read as a signed 32-bit integer, else 0.
int DataInt(const Json::Value& result) {
    const Json::Value& data = Member(result, "data");
    return data.isInt() ? data.asInt() : 0;
}

void ParamLine(const char* fn, const Json::Value& result) {
    AGENT_LOG_FN(fn, kLogInfo, "callback result param = %s", result.toStyledString().c_str());
}

bool HasData(const Json::Value& result) { return result.isObject() && result.isMember("data"); }

}  // namespace

void CallbackManager::OnGetUserStateResult(Json::Value& result) {
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN("CallbackManager::OnGetUserStateResult", kLogInfo, "callback code = %d,msg = %s", code,
                 Text(result, "msg").c_str());
    if (auto* cb = GetCallbackObj()) cb->OnGetUserStateResult(code, msg.c_str(), DataInt(result));
}

void CallbackManager::OnAVDeviceCtrlResult(Json::Value& result) {
    ParamLine("CallbackManager::OnAVDeviceCtrlResult", result);
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    if (auto* cb = GetCallbackObj()) cb->OnAVDeviceCtrlResult(code, msg.c_str(), DataInt(result));
}

void CallbackManager::OnClickConfCtrlBtnResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnClickConfCtrlBtnResult";
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
    KivConfCtrlInfo info{};
    if (code == 0) StructConvertAgentUtil::ConvertJsonToKivConfCtrlInfo(Member(result, "data"), &info);
    if (auto* cb = GetCallbackReserved())
        cb->OnClickConfCtrlBtnResult(code, msg.c_str(), &info);
    else
        AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is nullptr");
}

void CallbackManager::OnGetDeviceInfoResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnGetDeviceInfoResult";
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d, msg = %s", code, Text(result, "msg").c_str());
    const Json::Value& data = Member(result, "data");
    const int type = agentrec::LooseInt(data, "device_type");
    const Json::Value& array = Member(data, "array");
    const Json::ArrayIndex n = agentrec::CappedSize(fn, array);
    std::vector<KivDeviceInfo> devices;
    devices.reserve(n);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        const Json::Value& e = array[i];
        KivDeviceInfo device{};
        if (agentrec::CopyText(device.name, Text(e, "name")) != 0)
            AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        device.index = IntRule(e, "index");
        device.cameraOrient = IntRule(e, "camera_orient");
        device.deviceIndexId = IntRule(e, "device_index_id");
        device.isUsing = IntRule(e, "is_using") != 0;
        devices.push_back(device);
    }
    KivAgentCallbackReserved* cb = GetCallbackReserved();
    if (!cb) return;
    const KivDeviceInfo* list = devices.empty() ? nullptr : devices.data();
    const int count = static_cast<int>(devices.size());
    switch (type) {
        case 0:
            cb->OnGetMicDeviceInfoResult(code, msg.c_str(), list, count);
            break;
        case 1:
            cb->OnGetSpeakerDeviceInfoResult(code, msg.c_str(), list, count);
            break;
        case 2:
            cb->OnGetCameraDeviceInfoResult(code, msg.c_str(), list, count);
            break;
        default:
            break;
    }
}

void CallbackManager::OnGetDeviceVolumeResult(Json::Value& result) {
    ParamLine("CallbackManager::OnGetDeviceVolumeResult", result);
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    int type = 0;
    int volume = 0;
    if (HasData(result)) {
        const Json::Value& data = Member(result, "data");
        type = agentrec::LooseInt(data, "device_type");
        volume = agentrec::LooseInt(data, "volume");
    }
    if (auto* cb = GetCallbackReserved()) cb->OnGetDeviceVolumeResult(code, msg.c_str(), type, volume);
}

void CallbackManager::OnStartPlayFileResult(Json::Value& result) {
    ParamLine("CallbackManager::OnStartPlayFileResult", result);
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    const int handle = IntRule(Member(result, "data"), "playHandle");
    if (auto* cb = GetCallbackReserved()) cb->OnStartPlayFileResult(code, msg.c_str(), handle);
}

void CallbackManager::OnGetConfSettingsResult(Json::Value& result) {
    ParamLine("CallbackManager::OnGetConfSettingsResult", result);
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    int type = 0;
    bool isOpen = false;
    if (HasData(result)) {
        const Json::Value& data = Member(result, "data");
        type = agentrec::LooseInt(data, "type");
        isOpen = agentrec::BoolRule(data, "is_open");
    }
    if (auto* cb = GetCallbackReserved()) cb->OnGetConfSettingsResult(code, msg.c_str(), type, isOpen);
}
