// Interface customisation, connection settings, projection and incoming-meeting answers.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

using B = CommandParamBuilders;

// Main sink checked, a null record answered with 2, a refused send reported and answered 1.
// The builder runs only once the record has passed the checks.
template <class Record>
int MainRecordCommand(const char* fn, const char* description, int cmd, const Record* record, const Report& report,
                      const char* key, void (*builder)(const Record&, Json::Value&)) {
    return RunCommand(fn, description, cmd, Sink::Main, true, record, report, BuildUnder(key, record, builder));
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int SetCustomUIText(const KivCustomSceneTextInfoList* info) {
    return MainRecordCommand("kivsdkagent::SetCustomUIText", "SetCustomUIText", 1167, info,
                             KIV_REPORT(OnSetCustomUITextResult), "customSceneTextInfoList",
                             B::ConvertKivCustomSceneTextInfoListToJson);
}

int SetCustomUIImage(const KivCustomSceneImageInfoList* info) {
    return MainRecordCommand("kivsdkagent::SetCustomUIImage", "SetCustomUIImage", 1169, info,
                             KIV_REPORT(OnSetCustomUIImageResult), "customSceneImageInfoList",
                             B::ConvertKivCustomSceneImageInfoListToJson);
}

int SetAvatarStyle(const KivAvatarStyle* style) {
    return MainRecordCommand("kivsdkagent::SetAvatarStyle", "SetAvatarStyle", 1179, style,
                             KIV_REPORT(OnSetAvatarStyleResult), "avatarStyle", B::ConvertKivAvatarStyleToJson);
}

int SetAutoHideToolBar(const KivAutoHideToolBarParam* param) {
    return RunCommand("kivsdkagent::SetAutoHideToolBar", "SetAutoHideToolBar", 1168, Sink::None, true, param, Report(),
                      BuildUnder("autoHideToolBarParam", param, B::ConvertKivAutoHideToolBarParamToJson));
}

int SetVirtualBackgroundDefaultImages(const KivVirtualBackgroundInfo* info) {
    return MainRecordCommand("kivsdkagent::SetVirtualBackgroundDefaultImages", "SetVirtualBackgroundDefaultImages",
                             1144, info, KIV_REPORT(OnSetVirtualBackgroundDefaultImagesResult), "defaultImagesInfo",
                             B::ConvertKivVirtualBackgroundInfoToJson);
}

int SetCAVerifyInfo(const KivCAVerifyInfo* info) {
    return MainRecordCommand("kivsdkagent::SetCAVerifyInfo", "SetCAVerifyInfo", 1166, info,
                             KIV_REPORT(OnSetCAVerifyInfoResult), "CAVerifyInfo", B::ConvertKivCAVerifyInfoToJson);
}

int SetGlobalGuaranteedIpAddresses(const KivGuaranteedIpAddressesParam* param) {
    return MainRecordCommand("kivsdkagent::SetGlobalGuaranteedIpAddresses", "SetGlobalGuaranteedIpAddresses", 1175,
                             param, KIV_REPORT(OnSetGlobalGuaranteedIpAddressesResult), "guaranteedIpAddressesParam",
                             B::ConvertKivGuaranteedIpAddressesParamToJson);
}

int StartProjection(const KivStartProjectionParam* param) {
    return MainRecordCommand("kivsdkagent::StartProjection", "StartProjection", 1156, param,
                             KIV_REPORT_NULL(OnStartProjectionResult), "startProjectionParam",
                             B::ConvertKivStartProjectionParamToJson);
}

int AcceptConf(const KivAcceptConfParam* param) {
    return MainRecordCommand("kivsdkagent::AcceptConf", "AcceptConf", 1172, param, KIV_REPORT(OnAcceptConfResult),
                             "acceptConfParam", B::ConvertKivAcceptConfParamToJson);
}

int RejectConf() {
    return RunCommand("kivsdkagent::RejectConf", "RejectConf", 1173, Sink::Main, false, nullptr,
                      KIV_REPORT(OnRejectConfResult), nullptr);
}

int SetAnswerType(const KivAnswerType* type) {
    constexpr const char* fn = "kivsdkagent::SetAnswerType";
    try {
        if (const int rc = RunChecks(fn, 1099, {Check::Init})) return rc;
        if (!CallbackManager::GetCallbackObj()) {
            AGENT_LOG_FN(fn, kLogError, "getCallback is NULL");
            return 1;
        }
        const Report report = KIV_REPORT(OnSetAnswerTypeResult);
        if (!type) return ReportParamError(fn, "SetAnswerType data is nullptr", report);
        AGENT_LOG_FN(fn, kLogInfo, "begin");
        Json::Value req = MakeRequest("SetAnswerType", 1099);
        req["param"]["type"] = type->type;
        return SendCommand(fn, req, "send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
