// Commands that configure the host and the user's login.

#include "../callback/CallbackManager.h"
#include "ChannelCipher.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

#include <cstring>
#include <memory>

namespace kivsdkagent {

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int Config(const char* configJson) {
    constexpr const char* fn = "kivsdkagent::Config";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        if (const int rc = RunChecks(fn, 1003, {Check::Init, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnConfigResult);
        if (!configJson || !*configJson) return ReportParamError(fn, "necessary data is NULL", report);
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value parsed;
        std::string errs;
        const bool ok = reader->parse(configJson, configJson + std::strlen(configJson), &parsed, &errs);
        if (!ok || !errs.empty()) {
            if (!errs.empty()) AGENT_LOG_FN(fn, kLogError, "parse errs = %s", errs.c_str());
            else AGENT_LOG_FN(fn, kLogError, "parse parseRet = %d", ok ? 1 : 0);
            return ReportParamError(fn, "necessary data is NULL", report);
        }
        Json::Value req = MakeRequest("Config", 1003);
        req["param"] = parsed;
        return SendCommand(fn, req, "send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

int CleanConfig() {
    return SimpleCommand("kivsdkagent::CleanConfig", 1017, "Config", {Check::Init, Check::Sink},
                         KIV_REPORT(OnCleanConfigResult));
}

int EnableFeature(int32_t type, bool isEnable) {
    constexpr const char* fn = "kivsdkagent::EnableFeature";
    AGENT_LOG_FN(fn, kLogInfo, "begin, type = %d, isEnable = %d", type, isEnable ? 1 : 0);
    if (const int rc = RunChecks(fn, 1022, {Check::Init, Check::Sink})) return rc;
    Json::Value req = MakeRequest("EnableFeature", 1022);
    req["param"]["type"] = type;
    req["param"]["isEnable"] = isEnable;
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnEnableFeature));
}

int SetLanguageWithCode(int32_t language, const char* languageCode) {
    constexpr const char* fn = "kivsdkagent::SetLanguageWithCode";
    AGENT_LOG_FN(fn, kLogInfo, "begin,language = %d", language);
    if (const int rc = RunChecks(fn, 1007, {Check::Init, Check::Sink})) return rc;
    const Report report = KIV_REPORT(OnSetLanguageResult);
    // Nothing fixes a null code; treat it as a missing argument like the other commands.
    if (!languageCode) return ReportParamError(fn, "necessary data is NULL", report);
    Json::Value req = MakeRequest("SetLanguage", 1007);
    req["param"]["language"] = language;
    req["param"]["languageCode"] = languageCode;
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int SetLanguage(int32_t language) { return SetLanguageWithCode(language, ""); }

int SetShareScreenPermission(bool permission) {
    constexpr const char* fn = "kivsdkagent::SetShareScreenPermission";
    AGENT_LOG_FN(fn, kLogInfo, "SetShareScreenPermission: %d", permission ? 1 : 0);
    if (const int rc = RunChecks(fn, 1114, {Check::Init, Check::Sink})) return rc;
    Json::Value req = MakeRequest("SetShareScreenPermission", 1114);
    req["param"]["permission"] = permission;
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnSetShareScreenPermissionResult));
}

int SetWaterMark(const KivWaterMarkInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetWaterMark";
    AGENT_LOG_FN(fn, kLogInfo, "begin...");
    if (const int rc = RunChecks(fn, 1044, {Check::Init, Check::Sink})) return rc;
    const Report report = KIV_REPORT(OnSetWaterMarkInjectInfoResult);
    if (!info) return ReportParamError(fn, "SetWaterMarkInject necessary data is NULL", report);
    Json::Value req = MakeRequest("SetWaterMarkInjectInfo", 1044);
    req["param"]["content"] = Field(info->content);
    req["param"]["color"] = info->color;
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int SetUserSavePath(int32_t type, const char* path) {
    constexpr const char* fn = "kivsdkagent::SetUserSavePath";
    AGENT_LOG_FN(fn, kLogInfo, "begin...");
    if (const int rc = RunChecks(fn, 1051, {Check::Init, Check::Sink})) return rc;
    const Report report = KIV_REPORT(OnSetUserSavePath);
    if (!path || !*path) return ReportParamError(fn, "necessary data is nullptr", report);
    AGENT_LOG_FN(fn, kLogInfo, "type = %d, path = %s", type, Util::MaskUserPath(path).c_str());
    Json::Value req = MakeRequest("SetFileSavePath", 1051);
    req["param"]["type"] = type;
    req["param"]["path"] = path;
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int GetUserState() {
    constexpr const char* fn = "kivsdkagent::GetUserState";
    AGENT_LOG_FN(fn, kLogInfo, "begin...");
    if (const int rc = RunChecks(fn, 1053, {Check::Init, Check::Sink})) return rc;
    Json::Value req = MakeRequest("GetUserState", 1053);
    req["param"] = Json::Value(Json::nullValue);
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnGetUserStateResult, 0));
}

int SetShareStrategy(int32_t type) {
    constexpr const char* fn = "kivsdkagent::SetShareStrategy";
    AGENT_LOG_FN(fn, kLogInfo, "begin, type = %d", type);
    if (const int rc = RunChecks(fn, 1058, {Check::Init, Check::Sink, Check::Pending})) return rc;
    Json::Value req = MakeRequest("ShowMeetingWindow", 1058);
    req["param"]["type"] = type;
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnSetShareStrategyResult));
}

int SetShareAudio(bool isEnable) {
    constexpr const char* fn = "kivsdkagent::SetShareAudio";
    AGENT_LOG_FN(fn, kLogInfo, "begin, isEnable = %d", isEnable ? 1 : 0);
    if (const int rc = RunChecks(fn, 1059, {Check::Init, Check::Sink, Check::Pending})) return rc;
    Json::Value req = MakeRequest("ShowMeetingWindow", 1059);
    req["param"]["isEnable"] = isEnable;
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnSetShareAudioResult));
}

int Login(const KivLoginInfo* info) {
    constexpr const char* fn = "kivsdkagent::Login";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        if (const int rc = RunChecks(fn, 1004, {Check::Init, Check::Pending, Check::Sink})) return rc;
        const Report report = KIV_REPORT_NULL(OnLoginResult);
        if (!info) return ReportParamError(fn, "Login necessary data is NULL", report);
        Json::Value req = MakeRequest("Login", 1004);
        Json::Value& p = req["param"];
        p["authType"] = info->authType;
        AGENT_LOG_FN(fn, kLogInfo, "Login begin, authType = %d", static_cast<int>(info->authType));
        if (info->authType == 0) {
            std::string account = Field(info->accountAuthInfo.account);
            std::string password = Field(info->accountAuthInfo.password);
            Json::Value& a = p["accountAndPasswordAuthInfo"];
            a["account"] = EncryptToBase64(GetChannelCipherKey(), account);
            a["password"] = EncryptToBase64(GetChannelCipherKey(), password);
            AGENT_LOG_FN(fn, kLogInfo, "Login account = %s, pa length = %d", Util::MaskAccount(account).c_str(),
                         static_cast<int>(password.size()));
            WipeString(account);
            WipeString(password);
        } else if (info->authType == 1) {
            const KivAppIdAuthInfo& ai = info->appIdAuthInfo;
            Json::Value& a = p["appIdAuthInfo"];
            a["corpId"] = Field(ai.corpId);
            a["thirdUserId"] = Field(ai.thirdUserId);
            a["expireTime"] = static_cast<Json::Int64>(ai.expireTime);
            a["signature"] = Field(ai.signature);
            a["nonce"] = Field(ai.nonce);
            a["userName"] = Field(ai.userName);
            a["email"] = Field(ai.email);
            a["phoneNumber"] = Field(ai.phoneNumber);
            a["deptCode"] = Field(ai.deptCode);
            AGENT_LOG_FN(fn, kLogInfo, "Login thirdUserId = %s, userName = %s, corpId = %s,signature len= %d",
                         Util::MaskString(Field(ai.thirdUserId)).c_str(), Util::MaskString(Field(ai.userName)).c_str(),
                         Field(ai.corpId).c_str(), static_cast<int>(Field(ai.signature).size()));
            AGENT_LOG_FN(fn, kLogInfo, "Login m_nonce = %s, m_userEmail = %s, m_userPhone = %s, m_expireTime=%lld",
                         Field(ai.nonce).c_str(), Util::MaskString(Field(ai.email)).c_str(),
                         Util::MaskString(Field(ai.phoneNumber)).c_str(), static_cast<long long>(ai.expireTime));
        }
        return SendCommand(fn, req, "Login send msg failed", "Login end...", report);
    } catch (...) {
        return 1;
    }
}

int Logout() {
    return SimpleCommand("kivsdkagent::Logout", 1005, "logout", {Check::Init, Check::Sink},
                         KIV_REPORT_NULL(OnLogoutResult));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
