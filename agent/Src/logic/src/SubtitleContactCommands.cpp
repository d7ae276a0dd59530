// Subtitles, the user's contact details, pop-up windows, avatars and the meeting token.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

// The reserved sink, with the wording these commands log when it is missing.
int CheckReservedParamSink(const char* fn) {
    if (CallbackManager::GetCallbackReserved()) return 0;
    AGENT_LOG_FN(fn, kLogError, "getCallbackObjReserved paramter is NULL");
    return 1;
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int SubscribeSubtitleLanguage(int32_t targetLanguageType) {
    return RunCommand("kivsdkagent::SubscribeSubtitleLanguage", "SubscribeSubtitleLanguage", 1198, Sink::Main, false,
                      nullptr,
                      [targetLanguageType](int code, const char* msg) {
                          if (KivAgentCallback* cb = CallbackManager::GetCallbackObj())
                              cb->OnSubscribeSubtitleLanguageResult(code, msg, targetLanguageType);
                      },
                      [targetLanguageType](Json::Value& p) { p["targetLanguageType"] = targetLanguageType; });
}

int SubscribeSubtitle(bool isSubscribe) {
    return RunCommand("kivsdkagent::SubscribeSubtitle", "SubscribeSubtitle", 1199, Sink::Main, false, nullptr,
                      [isSubscribe](int code, const char* msg) {
                          if (KivAgentCallback* cb = CallbackManager::GetCallbackObj())
                              cb->OnSubscribeSubtitleResult(code, msg, isSubscribe);
                      },
                      [isSubscribe](Json::Value& p) { p["isSubscribe"] = isSubscribe; });
}

int GetSubtitleSupportLanguage() {
    return RunCommand("kivsdkagent::GetSubtitleSupportLanguage", "GetSubtitleSupportLanguage", 1200, Sink::Main, false,
                      nullptr, KIV_REPORT_NULL(OnGetSubtitleSupportLanguageResult), nullptr);
}

int GetConfIsSupportSubtitle() {
    return RunCommand("kivsdkagent::GetConfIsSupportSubtitle", "GetConfIsSupportSubtitle", 1203, Sink::Main, false,
                      nullptr, KIV_REPORT(OnGetConfIsSupportSubtitleResult, false), nullptr);
}

int SetContactInfo(const KivSetContactInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetContactInfo";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "agent SetContactInfo begin");
        if (const int rc = RunChecks(fn, 1030, {Check::Init})) return rc;
        if (const int rc = CheckReservedParamSink(fn)) return rc;
        // Both a missing record and a refused send are reported as a parameter error.
        const Report report = KIV_REPORT_R(OnSetContactInfoResult);
        if (!info) {
            ReportParamError(fn, "SetContactInfo name is null", report);
            return 2;
        }
        Json::Value req = MakeRequest("SetContactInfo", 1030);
        Json::Value& p = req["param"];
        p["deptName"] = Field(info->deptName);
        p["deptL1Name"] = Field(info->deptL1Name);
        p["number"] = Field(info->number);
        if (CMessage::dealSendMsg(req) != 0) return ReportParamError(fn, "SetContactInfo send msg failed", report);
        AGENT_LOG_FN(fn, kLogInfo, "agrnt SetContactInfo ends witn ret = %d", 0);
        return 0;
    } catch (...) {
        return 1;
    }
}

int PopupWindow(uint32_t popupWndType, bool isShow) {
    constexpr const char* fn = "kivsdkagent::PopupWindow";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "agent PopupWindow begin");
        if (const int rc = RunChecks(fn, 1037, {Check::Init})) return rc;
        if (const int rc = CheckReservedParamSink(fn)) return rc;
        Json::Value req = MakeRequest("PopupWindow", 1037);
        req["param"]["popupWndType"] = popupWndType;
        req["param"]["isShow"] = isShow;
        return SendCommand(fn, req, "PopupWindow send msg failed", "PopupWindow end with ret = 0",
                           KIV_REPORT_R(OnPopupWindowResult));
    } catch (...) {
        return 1;
    }
}

int SetAvatar(const KivAvatarInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetAvatar";
    try {
        if (const int rc = RunChecks(fn, 1039, {Check::Init, Check::Reserved})) return rc;
        const Report report = KIV_REPORT_R(OnSetAvatarResult);
        if (!info) {
            ReportParamError(fn, "Avatar Param is NULL", report);
            return 1;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        Json::Value req = MakeRequest("SetAvatar", 1039);
        Json::Value& p = req["param"];
        p["number"] = Field(info->number);
        p["thirdUserId"] = Field(info->thirdUserId);
        p["avatarPath"] = Field(info->avatarPath);
        if (CMessage::dealSendMsg(req) != 0) return ReportParamError(fn, "SetAvatar send msg failed", report);
        AGENT_LOG_FN(fn, kLogInfo, "end...");
        return 0;
    } catch (...) {
        return 1;
    }
}

int RefreshMeetingToken() {
    constexpr const char* fn = "kivsdkagent::RefreshMeetingToken";
    try {
        if (const int rc = RunChecks(fn, 1046, {Check::Init, Check::Pending, Check::Reserved})) return rc;
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        // The request has no "param" at all.
        return SendCommand(fn, MakeRequest("RefreshMeetingToken", 1046), "RefreshMeetingToken send msg failed",
                           "end...", KIV_REPORT_R(OnRefreshMeetingTokenResult));
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
