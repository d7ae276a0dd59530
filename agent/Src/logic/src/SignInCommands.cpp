// Commands that configure the host outside a meeting, sign in by token, pair, enter a
// meeting by link and drive the meeting window and devices.

#include "../callback/CallbackManager.h"
#include "ChannelCipher.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// A secret field in the protected form; the clear copy is wiped.
std::string Protect(std::string clear);
std::string Protect(std::string clear) {
    std::string out = EncryptToBase64(GetChannelCipherKey(), clear);
    WipeString(clear);
    return out;
}

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int ConfigSettingWindow(const KivSettingWindowConfig* c) {
    constexpr const char* fn = "kivsdkagent::ConfigSettingWindow";
    if (const int rc = RunChecks(fn, 1087, {Check::Init, Check::Pending})) return rc;
    const Report report = KIV_REPORT(OnConfigSettingWindowResult);
    if (!c) return ReportParamError(fn, "ConfigSettingWindow data is NULL", report);
    AGENT_LOG_FN(fn, kLogInfo, "begin");
    Json::Value req = MakeRequest("ConfigSettingWindow", 1087);
    Json::Value& p = req["param"];
#define KIV_HIDE(f) p[#f] = c->f
    KIV_HIDE(normalTab_isHide); KIV_HIDE(callOrConfArea_isHide); KIV_HIDE(chatNotifyArea_isHide);
    KIV_HIDE(subtitleArea_isHide); KIV_HIDE(shareArea_isHide); KIV_HIDE(videoTab_isHide);
    KIV_HIDE(cameraArea_isHide); KIV_HIDE(videoViewArea_isHide); KIV_HIDE(audioTab_isHide);
    KIV_HIDE(micArea_isHide); KIV_HIDE(spkArea_isHide); KIV_HIDE(advancedArea_isHide);
    KIV_HIDE(screenTab_isHide); KIV_HIDE(dualScreenArea_isHide); KIV_HIDE(displayTopologyArea_isHide);
    KIV_HIDE(swapContentArea_isHide); KIV_HIDE(subtitleTab_isHide); KIV_HIDE(subtitleSettingArea_isHide);
    KIV_HIDE(subtitleTranslateArea_isHide); KIV_HIDE(recordTab_isHide); KIV_HIDE(localRecordArea_isHide);
    KIV_HIDE(virtualBackgroudTab_isHide); KIV_HIDE(virtualBackgroudArea_isHide); KIV_HIDE(hotkeyTab_isHide);
    KIV_HIDE(hotkeyArea_isHide); KIV_HIDE(qualityTab_isHide); KIV_HIDE(qualityArea_isHide);
#undef KIV_HIDE
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int SetTransparentWnd(const uint64_t* handles, uint32_t count) {
    constexpr const char* fn = "kivsdkagent::SetTransparentWnd";
    if (const int rc = RunChecks(fn, 1021, {Check::Init, Check::Sink})) return rc;
    const Report report = KIV_REPORT(OnSetTransparentWndResult);
    if (!handles || count == 0) return ReportParamError(fn, "SetTransparentWnd necessary data is NULL", report);
    AGENT_LOG_FN(fn, kLogInfo, "begin, count = %d", static_cast<int>(count));
    Json::Value req = MakeRequest("SetTransparentWnd", 1021);
    Json::Value list(Json::nullValue);
    // The list ends at the first zero handle.
    for (uint32_t i = 0; i < count && handles[i] != 0; ++i) {
        AGENT_LOG_FN(fn, kLogInfo, "begin\xa3\xachandle =%llu ", static_cast<unsigned long long>(handles[i]));
        Json::Value o;
        o["handle"] = static_cast<Json::UInt64>(handles[i]);
        list.append(o);
    }
    req["param"]["handles"] = list;
    return SendCommand(fn, req, "SetTransparentWnd send msg failed", "SetTransparentWnd end...", report);
}

int SetServerAddress(const KivServerInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetServerAddress";
    if (const int rc = RunChecks(fn, 1018, {Check::Init, Check::Sink})) return rc;
    const Report report = KIV_REPORT(OnSetServerAddressResult);
    if (!info) return ReportParamError(fn, "necessary data is NULL", report);
    AGENT_LOG_FN(fn, kLogInfo, "begin,serverAddr = %s,serverPort = %d",
                 Util::MaskAddress(Field(info->serverAddr)).c_str(), info->serverPort);
    Json::Value req = MakeRequest("SetServerAddress", 1018);
    req["param"]["serverAddr"] = Field(info->serverAddr);
    req["param"]["serverPort"] = static_cast<Json::UInt>(info->serverPort);
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int SetProxyInfo(const KivProxyInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetProxyInfo";
    try {
        if (const int rc = RunChecks(fn, 1006, {Check::Init, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnSetProxyInfoResult);
        if (!info) return ReportParamError(fn, "necessary data is empty", report);
        AGENT_LOG_FN(fn, kLogInfo, "begin, server = %s, port = %d, account = %s",
                     Util::MaskAddress(Field(info->server)).c_str(), info->port,
                     Util::MaskAccount(Field(info->account)).c_str());
        Json::Value req = MakeRequest("SetProxyInfo", 1006);
        Json::Value& p = req["param"];
        p["proxyConfigPolicy"] = info->proxyConfigPolicy;
        p["server"] = Field(info->server);
        p["port"] = static_cast<int>(info->port);
        p["account"] = Protect(Field(info->account));
        p["password"] = Protect(Field(info->password));
        return SendCommand(fn, req, "send msg failed", "end...", report);
    } catch (...) {
        return 1;
    }
}

int LoginByToken(const KivAccountAndTokenAuthInfo* info) {
    constexpr const char* fn = "kivsdkagent::LoginByToken";
    try {
        if (const int rc = RunChecks(fn, 1019, {Check::Init, Check::Sink})) return rc;
        const Report report = KIV_REPORT_NULL(OnLoginByTokenResult);
        if (!info) return ReportParamError(fn, "Login necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "begin,account = %s,to length = %d", Util::MaskAccount(Field(info->account)).c_str(),
                     static_cast<int>(Field(info->token).size()));
        Json::Value req = MakeRequest("LoginByToken", 1019);
        req["param"]["token"] = Protect(Field(info->token));
        req["param"]["account"] = Protect(Field(info->account));
        return SendCommand(fn, req, "Login send msg failed", "Login end...", report);
    } catch (...) {
        return 1;
    }
}

int EnablePair(bool isEnable) {
    constexpr const char* fn = "kivsdkagent::EnablePair";
    if (const int rc = RunChecks(fn, 1016, {Check::Init, Check::Pending, Check::Sink})) return rc;
    AGENT_LOG_FN(fn, kLogInfo, "EnablePair begin,isEnable = %d", isEnable ? 1 : 0);
    Json::Value req = MakeRequest("EnablePair", 1016);
    req["param"]["isEnable"] = isEnable ? 1 : 0;
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnEnablePairResult));
}

int JoinConfByLink(const KivJoinConfByLinkInfo* info) {
    constexpr const char* fn = "kivsdkagent::JoinConfByLink";
    try {
        if (const int rc = RunChecks(fn, 1020, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        const Report report = KIV_REPORT(OnJoinConfByLinkResult);
        if (!info || info->siteUrl[0] == '\0' || info->random[0] == '\0')
            return ReportParamError(fn, "Join meeting by link necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "JoinConfByLink begin...");
        Json::Value req = MakeRequest("JoinConfByLink", 1020);
        req["opt"] = 0;
        Json::Value& p = req["param"];
        p["siteUrl"] = Field(info->siteUrl);
        p["random"] = Field(info->random);
        p["name"] = Field(info->name);
        p["aliasCN"] = Field(info->aliasCN);
        p["aliasEN"] = Field(info->aliasEN);
        p["extendedField"] = Field(info->extendedField);
        p["idPrefix"] = Field(info->idPrefix);
        p["isCloseSpk"] = info->isCloseSpk;
        p["confId"] = Field(info->confId);
        p["isOfflineJoin"] = info->isOfflineJoin;
        return SendCommand(fn, req, "JoinConfByLink send msg failed", "JoinConfByLink end...", report);
    } catch (...) {
        return 1;
    }
}

int ShowMeetingWindow() {
    constexpr const char* fn = "kivsdkagent::ShowMeetingWindow";
    if (const int rc = RunChecks(fn, 1057, {Check::Init, Check::Sink})) return rc;
    AGENT_LOG_FN(fn, kLogInfo, "begin");
    Json::Value req = MakeRequest("ShowMeetingWindow", 1057);
    req["param"] = Json::Value(Json::nullValue);
    return SendCommand(fn, req, "send msg failed", "end...", KIV_REPORT(OnShowMeetingWindowResult));
}

int AVDeviceCtrl(int32_t deviceType, bool isOpen) {
    constexpr const char* fn = "kivsdkagent::AVDeviceCtrl";
    if (const int rc = RunChecks(fn, 1054, {Check::Init, Check::Sink, Check::Pending})) return rc;
    AGENT_LOG_FN(fn, kLogInfo, "begin");
    Json::Value req = MakeRequest("AVDeviceCtrl", 1054);
    req["param"]["deviceType"] = deviceType;
    req["param"]["is_open"] = isOpen;
    if (CMessage::dealSendMsg(req) == 0) {
        AGENT_LOG_FN(fn, kLogInfo, "end...");
        return 0;
    }
    // The failure report echoes the device type of the call.
    AGENT_LOG_FN(fn, kLogError, "send msg failed");
    if (KivAgentCallback* cb = CallbackManager::GetCallbackObj()) cb->OnAVDeviceCtrlResult(1, kCommonFailure, deviceType);
    return 0;
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
