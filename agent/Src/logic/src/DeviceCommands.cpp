// Audio and video device commands answered on the reserved sink.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

// A null text: the usual checks, then a parameter-error report.
int MissingText(const char* fn, int cmd, const Report& report) {
    if (const int rc = RunChecks(fn, cmd, {Check::Init, Check::Reserved})) return rc;
    return ReportParamError(fn, "necessary data is NULL", report);
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int GetDeviceInfo(int32_t deviceType) {
    // A refused send reports through the list operation of the asked device kind.
    Report report = [deviceType](int code, const char* msg) {
        KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved();
        if (!cb) return;
        if (deviceType == 0) cb->OnGetMicDeviceInfoResult(code, msg, nullptr, 0);
        else if (deviceType == 1) cb->OnGetSpeakerDeviceInfoResult(code, msg, nullptr, 0);
        else if (deviceType == 2) cb->OnGetCameraDeviceInfoResult(code, msg, nullptr, 0);
    };
    return RunSpec(ReservedReportSpec("kivsdkagent::GetDeviceInfo", "GetDeviceInfo", 1060), nullptr, report,
                   [=](Json::Value& p) { p["deviceType"] = deviceType; });
}

int SetDeviceIndex(int32_t deviceType, const char* deviceName, uint32_t deviceIndex) {
    constexpr const char* fn = "kivsdkagent::SetDeviceIndex";
    const Report report = KIV_REPORT_R(OnSetDeviceIndexResult);
    if (!deviceName) return MissingText(fn, 1061, report);
    return RunSpec(ReservedReportSpec(fn, "SetDeviceIndex", 1061), nullptr, report, [=](Json::Value& p) {
        p["deviceType"] = deviceType;
        p["deviceName"] = deviceName;
        p["deviceIndex"] = deviceIndex;
    });
}

int GetDeviceVolume(int32_t deviceType) {
    return RunSpec(ReservedReportSpec("kivsdkagent::GetDeviceVolume", "GetDeviceVolume", 1062), nullptr,
                   [deviceType](int code, const char* msg) {
                       if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved())
                           cb->OnGetDeviceVolumeResult(code, msg, deviceType, 0);
                   },
                   [=](Json::Value& p) { p["deviceType"] = deviceType; });
}

int SetDeviceVolume(int32_t deviceType, uint32_t volume) {
    return RunSpec(ReservedReportSpec("kivsdkagent::SetDeviceVolume", "SetDeviceVolume", 1063), nullptr,
                   KIV_REPORT_R(OnSetDeviceVolumeResult), [=](Json::Value& p) {
                       p["deviceType"] = deviceType;
                       p["volume"] = volume;
                   });
}

int StartPlayFile(uint32_t loopTime, const char* filePath) {
    constexpr const char* fn = "kivsdkagent::StartPlayFile";
    const Report report = KIV_REPORT_R(OnStartPlayFileResult, -1);
    if (!filePath) return MissingText(fn, 1064, report);
    return RunSpec(ReservedReportSpec(fn, "StartPlayFile", 1064), nullptr, report, [=](Json::Value& p) {
        p["loopTime"] = loopTime;
        p["filePath"] = filePath;
    });
}

int StopPlayFile(int32_t playHandle) {
    return RunSpec(ReservedReportSpec("kivsdkagent::StopPlayFile", "StopPlayFile", 1065), nullptr,
                   KIV_REPORT_R(OnStopPlayFileResult), [=](Json::Value& p) { p["playHandle"] = playHandle; });
}

int OperateAudioPreview(bool isStop) {
    return RunSpec(ReservedReportSpec("kivsdkagent::OperateAudioPreview", "OperateAudioPreview", 1066), nullptr,
                   KIV_REPORT_R(OnOperateAudioPreviewResult), [=](Json::Value& p) { p["isStop"] = isStop; });
}

int SetWinBoardAudioOptimize(bool isEnable) {
    CommandSpec spec = ReservedReportSpec("kivsdkagent::SetWinBoardAudioOptimize", "SetWinBoardAudioOptimize", 1080);
    spec.pendingCheck = true;
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnSetWinBoardAudioOptimizeResult),
                   [=](Json::Value& p) { p["isEnable"] = isEnable; });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
