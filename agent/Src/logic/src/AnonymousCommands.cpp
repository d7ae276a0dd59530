// Entering a meeting without a signed-in account, with the phone-verification steps; CTD
// calls and meetings created for the collaboration client share their frame.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

#include <utility>

namespace kivsdkagent {
namespace {

struct Entry {
    const char* fn;
    const char* name;
    int cmd;
    bool join;           // a meeting-entry command
    bool opt;            // "opt": 0 beside "cmd"
    int failCode;        // code of a refused send: 2 or 1
    const char* badArg;  // log line of a missing argument
    const char* endFmt;  // after-send line with the send result
};

// Begin line, I, P, R, J checks; then the argument test, the request and the send.
int RunEntry(const Entry& e, bool argMissing, const Report& report, const std::function<void(Json::Value&)>& build) {
    try {
        if (e.cmd != 1041) AGENT_LOG_FN(e.fn, kLogInfo, "agent %s begin", e.name);
        if (const int rc = RunChecks(e.fn, e.cmd, {Check::Init, Check::Pending, Check::Reserved})) return rc;
        if (e.join) {
            if (const int rc = RunChecks(e.fn, e.cmd, {Check::Join})) return rc;
        }
        if (e.cmd == 1041) AGENT_LOG_FN(e.fn, kLogInfo, "begin...");
        if (argMissing) return ReportParamError(e.fn, e.badArg, report);
        Json::Value req = MakeRequest(e.name, e.cmd);
        if (e.opt) req["opt"] = 0;
        if (build) build(req["param"]);
        if (CMessage::dealSendMsg(req) != 0) {
            AGENT_LOG_FN(e.fn, kLogError, "%s send msg failed", e.name);
            report(e.failCode, e.failCode == 2 ? kParamError : kCommonFailure);
        } else {
            AGENT_LOG_FN(e.fn, kLogInfo, e.endFmt, 0);
        }
        return 0;
    } catch (...) {
        return 1;
    }
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int RequestVerifyCodeOrGetSlider(const KivRequestVerifyCodeOrGetSliderInfo* info) {
    static const Entry e{"kivsdkagent::RequestVerifyCodeOrGetSlider", "RequestVerifyCodeOrGetSlider", 1033, false, true,
                         2, "RequestVerifyCodeOrGetSlider paramter is NULL",
                         "RequestVerifyCodeOrGetSlider ends with ret:%d"};
    return RunEntry(e, !info, KIV_REPORT_R(OnRequestVerifyCodeOrGetSliderResult, nullptr), [info](Json::Value& p) {
        p["phoneNumber"] = Field(info->phoneNumber);
        p["countryCode"] = Field(info->countryCode);
    });
}

int CheckSliderAndGetVerifyCode(const KivSliderParam* param) {
    static const Entry e{"kivsdkagent::CheckSliderAndGetVerifyCode", "CheckSliderAndGetVerifyCode", 1032, false, true,
                         2, "CheckSliderAndGetVerifyCode paramter is NULL",
                         "CheckSliderAndGetVerifyCode ends with ret:%d"};
    return RunEntry(e, !param, KIV_REPORT_R(OnCheckSliderAndGetVerifyCodeResult), [param](Json::Value& p) {
        p["pointX"] = param->pointX;
        p["slideTime"] = static_cast<Json::Int64>(param->slideTime);
    });
}

int RefreshSlider() {
    static const Entry e{"kivsdkagent::RefreshSlider", "RefreshSlider", 1036, false, false, 1, "",
                         "RefreshSlider end with ret = %d"};
    return RunEntry(e, false, KIV_REPORT_R(OnRefreshSliderResult, nullptr),
                    [](Json::Value& p) { p["type"] = "RefreshSlider"; });
}

int AnonymouseJoinConfByVerifyCode(const KivAnonymousJoinConfByVerifyCodeInfo* info) {
    static const Entry e{"kivsdkagent::AnonymouseJoinConfByVerifyCode", "AnonymouseJoinConfByVerifyCode", 1034, true,
                         true, 2, "AnonymouseJoinConfByVerifyCode paramter is NULL",
                         "AnonymouseJoinConfByVerifyCode ends with ret:%d"};
    return RunEntry(e, !info, KIV_REPORT_R(OnAnonymousJoinConfByVerifyCodeResult), [info](Json::Value& p) {
        p["verifyCode"] = Field(info->verifyCode);
        p["autoRegMode"] = info->autoRegMode;
    });
}

int AnonymousJoinConfById(const KivAnonymousIdConfInfo* info) {
    static const Entry e{"kivsdkagent::AnonymousJoinConfById", "AnonymousJoinConfById", 1031, true, true, 2,
                         "AnonymousJoinConfById paramter is NULL", "AnonymousJoinConfById ends with ret:%d"};
    return RunEntry(e, !info || info->confId[0] == '\0', KIV_REPORT_R(OnJoinConfByAnonymousIdResult),
                    [info](Json::Value& p) {
                        AGENT_LOG_FN(e.fn, kLogInfo, "AnonymousJoinConfById begin, confId = %s, name = %s",
                                     Field(info->confId).c_str(), Util::MaskString(Field(info->name), false, true).c_str());
                        p["confId"] = Field(info->confId);
                        p["password"] = Field(info->password);
                        p["name"] = Field(info->name);
                    });
}

int AnonymousJoinConfByVerifyLink(const KivAnonymousVerifyLinkConfInfo* info) {
    static const Entry e{"kivsdkagent::AnonymousJoinConfByVerifyLink", "AnonymousJoinConfByVerifyLink", 1035, true,
                         false, 1, "AnonymousJoinConfByVerifyLink paramter is null",
                         "agent AnonymousJoinConfByVerifyLink ends witn ret = %d"};
    return RunEntry(e, !info || info->siteUrl[0] == '\0' || info->random[0] == '\0',
                    KIV_REPORT_R(OnAnonymousJoinConfByVerifyLinkResult), [info](Json::Value& p) {
                        p["siteUrl"] = Field(info->siteUrl);
                        p["random"] = Field(info->random);
                        p["nickName"] = Field(info->nickName);
                        p["confIdPrefix"] = Field(info->confIdPrefix);
                        p["confId"] = Field(info->confId);
                        p["isOfflineJoin"] = info->isOfflineJoin;
                    });
}

int JoinConfByConfDetail(const KivJoinConfByConfDetailParam* param) {
    static const Entry e{"kivsdkagent::JoinConfByConfDetail", "JoinConfByConfDetail", 1041, true, false, 1,
                         "JoinConfByConfDetail data is NULL", "end..."};
    return RunEntry(e, !param || param->confId[0] == '\0', KIV_REPORT_R(OnJoinConfByConfDetailResult),
                    [param](Json::Value& p) {
                        p["confId"] = Field(param->confId);
                        p["password"] = Field(param->password);
                        p["accessCode"] = Field(param->accessCode);
                        p["confType"] = param->confType;
                        p["isStopConflictConf"] = param->isStopConflictConf;
                        p["supportTerminal"] = static_cast<unsigned>(param->supportTerminal);
                    });
}

int StartCtdCall(const KivCtdCallParam* param) {
    static const Entry e{"kivsdkagent::StartCtdCall", "StartCtdCall", 1038, true, true, 1,
                         "StartCtdCall paramter is NULL", "StartCtdCall end with ret = %d"};
    return RunEntry(e, !param, KIV_REPORT_R(OnStartCtdCallResult), [param](Json::Value& p) {
        p["applicationsAttribute"] = Field(param->applicationsAttribute);
        for (const auto& [key, who] : {std::pair{"caller", &param->caller}, std::pair{"callee", &param->callee}}) {
            Json::Value& o = p[key];
            o["number"] = Field(who->number);
            o["name"] = Field(who->name);
            o["aliasCN"] = Field(who->aliasCN);
            o["aliasEN"] = Field(who->aliasEN);
            o["extendedField"] = Field(who->extendedField);
            o["email"] = Field(who->email);
            o["sms"] = Field(who->sms);
            o["accountId"] = Field(who->accountId);
            o["userUuid"] = Field(who->userUuid);
        }
    });
}

int CreateConfForTandel(const KivTandelConfParam* param, const KivTandelAttendeeInfo* attendees, uint32_t count) {
    static const Entry e{"kivsdkagent::CreateConfForTandel", "CreateConfForTandel", 1042, true, false, 1,
                         "CreateConfForTandel paramter is NULL", "CreateConfForTandel end with ret = %d"};
    return RunEntry(e, !param || param->subject[0] == '\0', KIV_REPORT_R(OnCreateConfForTandelResult, nullptr),
                    [param, attendees, count](Json::Value& root) {
                        // Flags travel as their byte values, never as JSON booleans.
                        Json::Value& p = root["CreateConfForTandel"];
                        p["subject"] = Field(param->subject);
                        p["groupUri"] = Field(param->groupUri);
                        p["multiStreamFlag"] = static_cast<unsigned>(param->multiStreamFlag);
                        p["mediaType"] = param->mediaType;
                        p["language"] = param->language;
                        p["confEncryptMode"] = param->confEncryptMode;
                        p["userType"] = param->userType;
                        p["numOfAttendee"] = param->numOfAttendee;
                        p["noPassword"] = static_cast<unsigned>(param->noPassword);
                        p["recordType"] = param->recordType;
                        p["recordAuxStream"] = static_cast<unsigned>(param->recordAuxStream);
                        p["recordOperationMode"] = static_cast<unsigned>(param->recordOperationMode);
                        p["applicationsAttribute"] = Field(param->applicationsAttribute);
                        p["confResType"] = param->confResType;
                        Json::Value& ex = p["exConfigInfo"];
                        ex["supportTerminal"] = static_cast<unsigned>(param->supportTerminal);
                        ex["isSendNotify"] = static_cast<unsigned>(param->isSendNotify);
                        ex["isSendSms"] = static_cast<unsigned>(param->isSendSms);
                        ex["isGuestFreePwd"] = static_cast<unsigned>(param->isGuestFreePwd);
                        ex["callInRestriction"] = param->callInRestriction;
                        p["timeZone"] = Field(param->timeZone);
                        p["vmrFlag"] = static_cast<unsigned>(param->vmrFlag);
                        p["vmrId"] = Field(param->vmrId);
                        if (count == 0 || !attendees) return;
                        Json::Value& list = p["attendees"];
                        for (uint32_t i = 0; i < count; ++i) {
                            const KivTandelAttendeeInfo& a = attendees[i];
                            AGENT_LOG_FN(e.fn, kLogInfo, "CreateConfForTandel begin,name = %s, number =%s",
                                         Util::MaskString(Field(a.name), false, true).c_str(),
                                         Util::MaskString(Field(a.number), true, false).c_str());
                            Json::Value o;
                            o["number"] = Field(a.number);
                            o["name"] = Field(a.name);
                            o["userUuid"] = Field(a.userUuid);
                            o["accountId"] = Field(a.accountId);
                            o["role"] = a.role;
                            o["isMute"] = static_cast<unsigned>(a.isMute);
                            o["email"] = Field(a.email);
                            o["sms"] = Field(a.sms);
                            o["isHidePhone"] = static_cast<unsigned>(a.isHidePhone);
                            o["isAutoInvite"] = static_cast<unsigned>(a.isAutoInvite);
                            o["type"] = a.type;
                            list.append(o);
                        }
                    });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
