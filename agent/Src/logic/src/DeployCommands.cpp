// Commands for proxies, versions, deployment and the meeting view.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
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
               KIV_REPORT_R(OnUpdateExternalInviteesListResult),
               BuildUnder("list", info, CommandParamBuilders::ConvertKivExternalInviteesInfoToJson));
}

int QueryVersionInfo(const KivVersionInfo* info) {
    return RunCommand("kivsdkagent::QueryVersionInfo", "QueryVersionInfo", 1163, B, true, info,
               KIV_REPORT_R(OnQueryVersionInfoResult, nullptr),
               BuildUnder("versionInfo", info, CommandParamBuilders::ConvertKivVersionInfoToJson));
}

int AutoOptimizeExperience(const KivAutoOptimizeExperienceInfo* info) {
    return RunCommand("kivsdkagent::AutoOptimizeExperience", "AutoOptimizeExperience", 1164, D, true, info, Report(),
               BuildUnder("info", info, CommandParamBuilders::ConvertKivAutoOptimizeInfoToJson));
}

int LoginByThirdUserInfo(const KivThirdUserInfo* info) {
    return RunCommand("kivsdkagent::LoginByThirdUserInfo", "LoginByThirdUserInfo", 1165, B, true, info,
               KIV_REPORT_R(OnLoginByThirdUserInfoResult),
               BuildUnder("thirdUserInfo", info, CommandParamBuilders::ConvertKivThirdUserInfoToJson));
}

int StartPlayAudioFile(const KivStartPlayAudioFileParam* param) {
    return RunCommand("kivsdkagent::StartPlayAudioFile", "StartPlayAudioFile", 1170, B, true, param,
               KIV_REPORT_R(OnStartPlayAudioFileResult),
               BuildUnder("audioFileParam", param, CommandParamBuilders::ConvertKivStartPlayAudioFileParamToJson));
}

int StopPlayAudioFile() {
    return RunCommand("kivsdkagent::StopPlayAudioFile", "StopPlayAudioFile", 1171, D, false, nullptr, Report(), NoParam);
}

int SetDeployInfo(const KivDeployInfo* info) {
    return RunCommand("kivsdkagent::SetDeployInfo", "SetDeployInfo", 1177, B, true, info,
               KIV_REPORT_R(OnSetDeployInfoResult),
               BuildUnder("deployInfo", info, CommandParamBuilders::ConvertKivDeployInfoToJson));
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
               BuildUnder("meetingCustomInfo", info, CommandParamBuilders::ConvertKivMeetingCustomInfoToJson));
}

int GetJwtToken() {
    return RunCommand("kivsdkagent::GetJwtToken", "GetJwtToken", 1197, B, false, nullptr,
               KIV_REPORT_R(OnGetJwtTokenResult, nullptr), NoParam);
}

int SetPrivacyUrl(const KivPrivacyInfo* info) {
    return RunCommand("kivsdkagent::SetPrivacyUrl", "SetPrivacyUrl", 1201, D, true, info, Report(),
               BuildUnder("privacyInfo", info, CommandParamBuilders::ConvertKivPrivacyInfoToJson));
}

int ShowConfToolbar(const KivShowConfToolbarOption* option) {
    return RunCommand("kivsdkagent::ShowConfToolbar", "ShowConfToolbar", 1202, D, true, option, Report(),
               BuildUnder("option", option, CommandParamBuilders::ConvertKivConfToolbarOptionToJson));
}

int SetMainVideoViewInfo(const KivMainVideoViewInfo* info) {
    return RunCommand("kivsdkagent::SetMainVideoViewInfo", "SetMainVideoViewInfo", 1204, D, true, info, Report(),
               BuildUnder("mainVideoViewInfo", info, CommandParamBuilders::ConvertKivMainVideoViewInfoToJson));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
