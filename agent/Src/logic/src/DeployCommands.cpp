// Commands for proxies, versions, deployment and the meeting view.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

std::string Protect(std::string clear);

namespace {

constexpr Sink B = Sink::Reserved;
constexpr Sink D = Sink::None;

void NoParam(Json::Value&) {}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int GetProxy() {
    return RunCommand("kivsdkagent::GetProxy", "GetProxy", 1161, B, false, nullptr, KIV_REPORT_R(OnGetProxyResult, nullptr),
               NoParam);
}

int UpdateExternalInviteesList(const KivExternalInviteesInfo* info) {
    return RunCommand("kivsdkagent::UpdateExternalInviteesList", "UpdateExternalInviteesList", 1162, B, true, info,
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
    return RunCommand("kivsdkagent::QueryVersionInfo", "QueryVersionInfo", 1163, B, true, info,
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
    return RunCommand("kivsdkagent::AutoOptimizeExperience", "AutoOptimizeExperience", 1164, D, true, info, Report(),
               [info](Json::Value& p) { p["info"]["type"] = info->type; });
}

int LoginByThirdUserInfo(const KivThirdUserInfo* info) {
    return RunCommand("kivsdkagent::LoginByThirdUserInfo", "LoginByThirdUserInfo", 1165, B, true, info,
               KIV_REPORT_R(OnLoginByThirdUserInfoResult),
               [info](Json::Value& p) { p["thirdUserInfo"]["thirdUserInfoKey"] = Field(info->thirdUserInfoKey); });
}

int StartPlayAudioFile(const KivStartPlayAudioFileParam* param) {
    return RunCommand("kivsdkagent::StartPlayAudioFile", "StartPlayAudioFile", 1170, B, true, param,
               KIV_REPORT_R(OnStartPlayAudioFileResult), [param](Json::Value& p) {
                   p["audioFileParam"]["loopTimes"] = param->loopTimes;
                   p["audioFileParam"]["filePath"] = Field(param->filePath);
               });
}

int StopPlayAudioFile() {
    return RunCommand("kivsdkagent::StopPlayAudioFile", "StopPlayAudioFile", 1171, D, false, nullptr, Report(), NoParam);
}

int SetDeployInfo(const KivDeployInfo* info) {
    return RunCommand("kivsdkagent::SetDeployInfo", "SetDeployInfo", 1177, B, true, info,
               KIV_REPORT_R(OnSetDeployInfoResult), [info](Json::Value& p) {
                   p["deployInfo"]["serverAddr"] = Field(info->serverAddr);
                   p["deployInfo"]["serverPort"] = info->serverPort;
                   p["deployInfo"]["deployType"] = info->deployType;
               });
}

int SwapScreenContent() {
    return RunCommand("kivsdkagent::SwapScreenContent", "SwapScreenContent", 1180, B, false, nullptr,
               KIV_REPORT_R(OnSwapScreenContentResult), NoParam);
}

int GetScreenContentSwapInfo() {
    return RunCommand("kivsdkagent::GetScreenContentSwapInfo", "GetScreenContentSwapInfo", 1181, B, false, nullptr,
               KIV_REPORT_R(OnGetScreenContentSwapInfoResult, nullptr), NoParam);
}

int SetInnerHttpProxyInfo(const KivInnerHttpProxyInfo* info) {
    // Account and password leave the agent only in the protected form that SetProxyInfo uses.
    return RunCommand("kivsdkagent::SetInnerHttpProxyInfo", "SetInnerHttpProxyInfo", 1182, B, true, info,
               KIV_REPORT_R(OnSetInnerHttpProxyInfoResult), [info](Json::Value& p) {
                   Json::Value& v = p["innerHttpProxyInfo"];
                   v["server"] = Field(info->server);
                   v["port"] = static_cast<int>(info->port);
                   v["account"] = Protect(Field(info->account));
                   v["password"] = Protect(Field(info->password));
               });
}

int SetMeetingCustomInfo(const KivMeetingCustomInfo* info) {
    return RunCommand("kivsdkagent::SetMeetingCustomInfo", "SetMeetingCustomInfo", 1188, B, true, info,
               KIV_REPORT_R(OnSetMeetingCustomInfoResult),
               [info](Json::Value& p) { p["meetingCustomInfo"]["customInfo"] = Field(info->customInfo); });
}

int GetJwtToken() {
    return RunCommand("kivsdkagent::GetJwtToken", "GetJwtToken", 1197, B, false, nullptr,
               KIV_REPORT_R(OnGetJwtTokenResult, nullptr), NoParam);
}

int SetPrivacyUrl(const KivPrivacyInfo* info) {
    return RunCommand("kivsdkagent::SetPrivacyUrl", "SetPrivacyUrl", 1201, D, true, info, Report(),
               [info](Json::Value& p) { p["privacyInfo"]["url"] = Field(info->url); });
}

int ShowConfToolbar(const KivShowConfToolbarOption* option) {
    return RunCommand("kivsdkagent::ShowConfToolbar", "ShowConfToolbar", 1202, D, true, option, Report(),
               [option](Json::Value& p) { p["option"]["show"] = option->show; });
}

int SetMainVideoViewInfo(const KivMainVideoViewInfo* info) {
    return RunCommand("kivsdkagent::SetMainVideoViewInfo", "SetMainVideoViewInfo", 1204, D, true, info, Report(),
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
#pragma GCC visibility pop
}  // namespace kivsdkagent
