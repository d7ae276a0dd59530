// Point-to-point calls, toasts and annotation of an application window.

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

int StartP2pConf(const KivStartP2pConfInfo* info) {
    constexpr const char* fn = "kivsdkagent::StartP2pConf";
    try {
        if (const int rc = RunChecks(fn, 1130, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        if (!info) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        const KivP2pCallerInfo& a = info->callerInfo;
        const KivP2pCalleeInfo& b = info->calleeInfo;
        AGENT_LOG_FN(fn, kLogInfo,
                     "StartP2pConf begin, cmd = %d, callerInfo.nickName = %s, callerInfo.aliasCN = %s, "
                     "callerInfo.aliasEN = %s, callerInfo.extendedField = %d, calleeInfo.nickName = %s, "
                     "calleeInfo.aliasCN = %s, calleeInfo.aliasEN = %s, calleeInfo.extendedField = %d, "
                     "calleeInfo.number = %s, calleeInfo.thirdUserId = %s, mediaType = %d, calleeInfo.attendeeType = %d",
                     1130, Util::MaskString(Field(a.nickName), false, true).c_str(),
                     Util::MaskString(Field(a.aliasCN), false, true).c_str(),
                     Util::MaskString(Field(a.aliasEN), false, true).c_str(), static_cast<int>(Field(a.extendedField).size()),
                     Util::MaskString(Field(b.nickName), false, true).c_str(),
                     Util::MaskString(Field(b.aliasCN), false, true).c_str(),
                     Util::MaskString(Field(b.aliasEN), false, true).c_str(), static_cast<int>(Field(b.extendedField).size()),
                     Util::MaskString(Field(b.number), true, false).c_str(), Util::MaskString(Field(b.thirdUserId)).c_str(),
                     info->mediaType, b.attendeeType);
        AGENT_LOG_FN(fn, kLogInfo, "calleeInfo.orgId = %s", Util::MaskString(Field(b.orgId)).c_str());
        Json::Value req = MakeRequest("StartP2pConf", 1130);
        Json::Value& p = req["param"];
        p["callType"] = info->mediaType;
        p["callerName"] = Field(a.nickName);
        p["callerAliasCN"] = Field(a.aliasCN);
        p["callerAliasEN"] = Field(a.aliasEN);
        p["callerExtendedField"] = Field(a.extendedField);
        p["calleeName"] = Field(b.nickName);
        p["calleeAliasCN"] = Field(b.aliasCN);
        p["calleeAliasEN"] = Field(b.aliasEN);
        p["calleeExtendedField"] = Field(b.extendedField);
        p["calleeNumber"] = Field(b.number);
        p["calleeThirdUserId"] = Field(b.thirdUserId);
        p["calleeuuid"] = Field(b.uuid);
        p["calleeOrgId"] = Field(b.orgId);
        p["calleeType"] = b.attendeeType;
        p["isGuestJoinConfWithoutPwd"] = info->isGuestJoinConfWithoutPwd;
        p["callInRestriction"] = info->callInRestriction;
        p["customInfo"] = Field(info->customInfo);
        // The call needs two host features; they travel as commands of their own first.
        EnableFeature(4, true);
        EnableFeature(5, info->mediaType == 1);
        return SendCommand(fn, req, "send msg failed", "StartP2pConf end", KIV_REPORT_NULL(OnStartP2pConfResult), 1);
    } catch (...) {
        return 1;
    }
}

int ShowToast(const KivToastInfo* info) {
    return RunCommand("kivsdkagent::ShowToast", "ShowToast", 1148, Sink::Main, true, info,
                      KIV_REPORT(OnShowToastResult),
                      BuildUnder("toastInfo", info, CommandParamBuilders::ConvertKivToastInfoToJson));
}

int SetAnnotationWindow(const KivAnnoWndInfo* info) {
    return RunCommand("kivsdkagent::SetAnnotationWindow", "SetAnnotationWindow", 1136, Sink::Main, true, info,
                      KIV_REPORT(OnSetAnnotationWindowResult),
                      BuildUnder("annoWndInfo", info, CommandParamBuilders::ConvertKivAnnoWndInfoToJson));
}

int StartAnnotation(const KivAnnoWndInfo* info) {
    return RunCommand("kivsdkagent::StartAnnotation", "StartAnnotation", 1137, Sink::Main, true, info,
                      KIV_REPORT(OnStartAnnotationResult),
                      BuildUnder("annoWndInfo", info, CommandParamBuilders::ConvertKivAnnoWndInfoToJson));
}

int SaveAnnotation(const KivAnnotationSaveConfigInfo* info) {
    return RunCommand("kivsdkagent::SaveAnnotation", "SaveAnnotation", 1138, Sink::Main, true, info,
                      KIV_REPORT(OnSaveAnnotationResult),
                      BuildUnder("configInfo", info, CommandParamBuilders::ConvertKivAnnotationSaveConfigInfoToJson));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
