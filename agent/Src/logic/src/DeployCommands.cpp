// Commands for proxies, versions, deployment and the meeting view.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

std::string Protect(std::string clear);

namespace {

enum class Style { B, D };

// Checks, begin line, request and send for the commands of this family. `build` fills
// "param"; a null `record` with `needsRecord` is a missing argument (2, no report).
template <class Build>
int Run(const char* fn, const char* name, int cmd, Style style, bool needsRecord, const void* record, Report report,
        Build build) {
    try {
        const bool hasSink = style == Style::B;
        if (const int rc = hasSink ? RunChecks(fn, cmd, {Check::Init, Check::Reserved}) : RunChecks(fn, cmd, {Check::Init}))
            return rc;
        if (needsRecord && !record) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", cmd);
        Json::Value req = MakeRequest(name, cmd);
        req["param"] = Json::Value(Json::nullValue);
        build(req["param"]);
        return SendCommand(fn, req, "send msg failed", "end", hasSink ? report : nullptr, 1);
    } catch (...) {
        return 1;
    }
}

void NoParam(Json::Value&) {}

}  // namespace

extern "C" {

int GetProxy() {
    return Run("kivsdkagent::GetProxy", "GetProxy", 1161, Style::B, false, nullptr, KIV_REPORT_R(OnGetProxyResult, nullptr),
               NoParam);
}

int UpdateExternalInviteesList(const KivExternalInviteesInfo* info) {
    return Run("kivsdkagent::UpdateExternalInviteesList", "UpdateExternalInviteesList", 1162, Style::B, true, info,
               KIV_REPORT_R(OnUpdateExternalInviteesListResult), [info](Json::Value& p) {
                   Json::Value& list = p["list"];
                   if (info->inviteesList) {
                       Json::Value arr(Json::arrayValue);
                       for (uint32_t i = 0; i < info->inviteesLength; ++i) {
                           const KivExternalInvitee& e = info->inviteesList[i];
                           Json::Value o;
                           o["name"] = Field(e.name);
                           o["aliasCN"] = Field(e.aliasCN);
                           o["aliasEN"] = Field(e.aliasEN);
                           o["extendedField"] = Field(e.extendedField);
                           o["acountId"] = Field(e.acountId);
                           o["number"] = Field(e.number);
                           o["userUuid"] = Field(e.userUuid);
                           o["orgId"] = Field(e.orgId);
                           o["clientDeviceType"] = e.clientDeviceType;
                           o["attendeeType"] = e.attendeeType;
                           o["state"] = e.state;
                           arr.append(o);
                       }
                       list["inviteesList"] = arr;
                   }
                   list["inviteesLength"] = info->inviteesLength;
               });
}

int QueryVersionInfo(const KivVersionInfo* info) {
    return Run("kivsdkagent::QueryVersionInfo", "QueryVersionInfo", 1163, Style::B, true, info,
               KIV_REPORT_R(OnQueryVersionInfoResult, nullptr), [info](Json::Value& p) {
                   Json::Value& v = p["versionInfo"];
                   v["serverPort"] = info->serverPort;
                   v["serverUrl"] = Field(info->serverUrl);
                   v["userAccount"] = Field(info->userAccount);
                   v["softwareType"] = Field(info->softwareType);
                   v["currentVersion"] = Field(info->currentVersion);
                   v["lastestLoginedType"] = info->lastestLoginedType;
               });
}

int AutoOptimizeExperience(const KivAutoOptimizeExperienceInfo* info) {
    return Run("kivsdkagent::AutoOptimizeExperience", "AutoOptimizeExperience", 1164, Style::D, true, info, nullptr,
               [info](Json::Value& p) { p["info"]["type"] = info->type; });
}

int LoginByThirdUserInfo(const KivThirdUserInfo* info) {
    return Run("kivsdkagent::LoginByThirdUserInfo", "LoginByThirdUserInfo", 1165, Style::B, true, info,
               KIV_REPORT_R(OnLoginByThirdUserInfoResult),
               [info](Json::Value& p) { p["thirdUserInfo"]["thirdUserInfoKey"] = Field(info->thirdUserInfoKey); });
}

int StartPlayAudioFile(const KivStartPlayAudioFileParam* param) {
    return Run("kivsdkagent::StartPlayAudioFile", "StartPlayAudioFile", 1170, Style::B, true, param,
               KIV_REPORT_R(OnStartPlayAudioFileResult), [param](Json::Value& p) {
                   p["audioFileParam"]["loopTimes"] = param->loopTimes;
                   p["audioFileParam"]["filePath"] = Field(param->filePath);
               });
}

int StopPlayAudioFile() {
    return Run("kivsdkagent::StopPlayAudioFile", "StopPlayAudioFile", 1171, Style::D, false, nullptr, nullptr, NoParam);
}

int SetDeployInfo(const KivDeployInfo* info) {
    return Run("kivsdkagent::SetDeployInfo", "SetDeployInfo", 1177, Style::B, true, info,
               KIV_REPORT_R(OnSetDeployInfoResult), [info](Json::Value& p) {
                   p["deployInfo"]["serverAddr"] = Field(info->serverAddr);
                   p["deployInfo"]["serverPort"] = info->serverPort;
                   p["deployInfo"]["deployType"] = info->deployType;
               });
}

int SwapScreenContent() {
    return Run("kivsdkagent::SwapScreenContent", "SwapScreenContent", 1180, Style::B, false, nullptr,
               KIV_REPORT_R(OnSwapScreenContentResult), NoParam);
}

int GetScreenContentSwapInfo() {
    return Run("kivsdkagent::GetScreenContentSwapInfo", "GetScreenContentSwapInfo", 1181, Style::B, false, nullptr,
               KIV_REPORT_R(OnGetScreenContentSwapInfoResult, nullptr), NoParam);
}

int SetInnerHttpProxyInfo(const KivInnerHttpProxyInfo* info) {
    // Account and password leave the agent only in the protected form that SetProxyInfo uses.
    return Run("kivsdkagent::SetInnerHttpProxyInfo", "SetInnerHttpProxyInfo", 1182, Style::B, true, info,
               KIV_REPORT_R(OnSetInnerHttpProxyInfoResult), [info](Json::Value& p) {
                   Json::Value& v = p["innerHttpProxyInfo"];
                   v["server"] = Field(info->server);
                   v["port"] = static_cast<int>(info->port);
                   v["account"] = Protect(Field(info->account));
                   v["password"] = Protect(Field(info->password));
               });
}

int SetMeetingCustomInfo(const KivMeetingCustomInfo* info) {
    return Run("kivsdkagent::SetMeetingCustomInfo", "SetMeetingCustomInfo", 1188, Style::B, true, info,
               KIV_REPORT_R(OnSetMeetingCustomInfoResult),
               [info](Json::Value& p) { p["meetingCustomInfo"]["customInfo"] = Field(info->customInfo); });
}

int GetJwtToken() {
    return Run("kivsdkagent::GetJwtToken", "GetJwtToken", 1197, Style::B, false, nullptr,
               KIV_REPORT_R(OnGetJwtTokenResult, nullptr), NoParam);
}

int SetPrivacyUrl(const KivPrivacyInfo* info) {
    return Run("kivsdkagent::SetPrivacyUrl", "SetPrivacyUrl", 1201, Style::D, true, info, nullptr,
               [info](Json::Value& p) { p["privacyInfo"]["url"] = Field(info->url); });
}

int ShowConfToolbar(const KivShowConfToolbarOption* option) {
    return Run("kivsdkagent::ShowConfToolbar", "ShowConfToolbar", 1202, Style::D, true, option, nullptr,
               [option](Json::Value& p) { p["option"]["show"] = option->show; });
}

int SetMainVideoViewInfo(const KivMainVideoViewInfo* info) {
    return Run("kivsdkagent::SetMainVideoViewInfo", "SetMainVideoViewInfo", 1204, Style::D, true, info, nullptr,
               [info](Json::Value& p) {
                   Json::Value& v = p["mainVideoViewInfo"];
                   v["number"] = Field(info->number);
                   v["firstLevelText"] = Field(info->firstLevelText);
                   v["firstLevelTextCN"] = Field(info->firstLevelTextCN);
                   v["firstLevelTextEN"] = Field(info->firstLevelTextEN);
                   v["secondLevelText"] = Field(info->secondLevelText);
                   v["secondLevelTextCN"] = Field(info->secondLevelTextCN);
                   v["secondLevelTextEN"] = Field(info->secondLevelTextEN);
               });
}

}  // extern "C"
}  // namespace kivsdkagent
