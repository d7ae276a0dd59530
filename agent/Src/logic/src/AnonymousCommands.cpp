// Entering a meeting without a signed-in account, with the phone-verification steps.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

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

}  // extern "C"
}  // namespace kivsdkagent
