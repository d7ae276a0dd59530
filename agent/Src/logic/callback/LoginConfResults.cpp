// Result handlers of start-up, log-in and meeting creation, with their C records.

#include <cstring>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "ConfInfoFill.h"
#include "RecordFill.h"
#include <tuple>
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::CopyText;
using agentrec::Member;
using agentrec::Text;

namespace {

// The steps shared by the account log-in and the single sign-on log-in.
bool ReadLogin(const char* fn, Json::Value& result, int& code, std::string& msg, KivLoginResult& rec,
               bool reportSum) {
    AGENT_LOG_FN(fn, kLogInfo, "start");
    int32_t c = 0;
    if (!agentrec::Int32Member(result, "code", c)) {
        AGENT_LOG_FN(fn, kLogError, "code is not int");
        return false;
    }
    code = c;
    msg = Text(result, "msg");
    const Json::Value& data = Member(result, "data");
    const int sum = CopyText(rec.uuid, Text(data, "uuid")) + CopyText(rec.account, Text(data, "account")) +
                    CopyText(rec.thirdAccount, Text(data, "thirdAccount"));
    int32_t ability = 0;
    rec.basicCallAbility = agentrec::Int32Member(data, "basicCallAbility", ability) && ability != 0;
    if (sum != 0) {
        if (reportSum) AGENT_LOG_FN(fn, kLogError, "memcpy_s error! ret: %d", sum);
        else AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
        return false;
    }
    return true;
}

void AccountLogin(const char* fn, Json::Value& result, bool reportSum,
                  void (KivAgentCallback::*op)(int, const char*, const KivLoginResult*)) {
    int code = 0;
    std::string msg;
    KivLoginResult rec{};
    if (!ReadLogin(fn, result, code, msg, rec, reportSum)) return;
    msg = ToUtf8Text(msg);
    if (auto* cb = CallbackManager::GetCallbackObj()) (cb->*op)(code, msg.c_str(), &rec);
}

bool CheckText(const Json::Value& data, const char* key) { return Member(data, key).isString(); }

}  // namespace

int FillConfInfo(const char* fn, const Json::Value& data, KivConfInfo& info, ConfVariant variant) {
    int sum = 0;
    const std::string url = Text(data, "url");
    AGENT_LOG_FN(fn, kLogInfo, "notify,url length = %d", static_cast<int>(url.size()));
    sum += CopyText(info.url, ToUtf8Text(url));
    const std::string confId = Text(data, "confId");
    sum += CopyText(info.confId, confId);
    AGENT_LOG_FN(fn, kLogInfo, "notify,url confId = %s", confId.c_str());
    agentrec::UInt32Member(data, "confRole", info.confRole);
    AGENT_LOG_FN(fn, kLogInfo, "notify,role = %d", static_cast<int>(info.confRole));
    for (auto [key, field, line] :
         {std::tuple<const char*, char*, const char*>{"chairmanPwd", info.chairmanPwd, "notify,chairmanPaNull = %d"},
          std::tuple<const char*, char*, const char*>{"generalPwd", info.generalPwd, "notify, generalPaNull = %d"}}) {
        std::string pwd = Text(data, key);
        // Only whether a password is present may reach the log.
        if (variant == ConfVariant::Event) AGENT_LOG_FN(fn, kLogInfo, line, pwd.empty() ? 1 : 0);
        pwd = ToUtf8Text(std::move(pwd));
        sum += CopyText(field, sizeof info.chairmanPwd, pwd);
        agentrec::Wipe(pwd.data(), pwd.size());
    }
    const std::string subject = Text(data, "subject");
    AGENT_LOG_FN(fn, kLogInfo, "notify,subject length = %d", static_cast<int>(subject.size()));
    sum += CopyText(info.subject, ToUtf8Text(subject));
    const std::string start = Text(data, "startTime");
    AGENT_LOG_FN(fn, kLogInfo, "notify,starTime: %s", start.c_str());
    sum += CopyText(info.startTime, start);
    const std::string end = Text(data, "endTime");
    AGENT_LOG_FN(fn, kLogInfo, "notify,endTime: %s", end.c_str());
    sum += CopyText(info.endTime, end);
    if (variant == ConfVariant::Main) {
        const int64_t s = agentrec::Int64Or0(data, "startTimeStamp");
        AGENT_LOG_FN(fn, kLogInfo, "notify,startTimeStamp: %lld", static_cast<long long>(s));
        info.startTimeStamp = static_cast<uint64_t>(s);
        const int64_t e = agentrec::Int64Or0(data, "endTimeStamp");
        AGENT_LOG_FN(fn, kLogInfo, "notify,endTimeStamp: %lld", static_cast<long long>(e));
        info.endTimeStamp = static_cast<uint64_t>(e);
    } else if (variant == ConfVariant::Event) {
        info.startTimeStamp = agentrec::Member(data, "startTimeStamp").asUInt64();
        info.endTimeStamp = agentrec::Member(data, "endTimeStamp").asUInt64();
    }
    sum += CopyText(info.scheduserName, Text(data, "scheduserName"));
    if (variant == ConfVariant::Event) sum += CopyText(info.customInfo, Text(data, "customInfo"));
    return sum;
}

namespace {

using ConfSinkCall = void (*)(int code, const char* msg, const KivConfInfo* info);

void ConfResult(const char* fn, Json::Value& result, ConfVariant variant, ConfSinkCall call) {
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d, msg = %s", code, Text(result, "msg").c_str());
    KivConfInfo info{};
    const Json::Value& data = Member(result, "data");
    if (CallbackManager::CheckConfInfoData(data)) {
        const int sum = FillConfInfo(fn, data, info, variant);
        if (sum != 0) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", sum);
    }
    call(code, msg.c_str(), &info);
    agentrec::Wipe(&info, sizeof info);
}

}  // namespace

bool CallbackManager::CheckConfInfoData(const Json::Value& data) {
    if (!data.isObject()) return false;
    for (const char* key : {"url", "confId"})
        if (!CheckText(data, key)) return false;
    if (!Member(data, "confRole").isUInt()) return false;
    for (const char* key : {"chairmanPwd", "generalPwd", "subject", "startTime", "endTime", "scheduserName"})
        if (!CheckText(data, key)) return false;
    return true;
}

void CallbackManager::OnLoginResult(Json::Value& result) {
    AccountLogin("CallbackManager::OnLoginResult", result, true, &KivAgentCallback::OnLoginResult);
}

void CallbackManager::OnLoginBySSOResult(Json::Value& result) {
    AccountLogin("CallbackManager::OnLoginBySSOResult", result, false, &KivAgentCallback::OnLoginBySSOResult);
}

void CallbackManager::OnLogoutResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnLogoutResult";
    AGENT_LOG_FN(fn, kLogInfo, "start");
    int32_t code = 0;
    if (!agentrec::Int32Member(result, "code", code)) {
        AGENT_LOG_FN(fn, kLogError, "code is not int");
        return;
    }
    std::string msg = Text(result, "msg");
    const Json::Value& data = Member(result, "data");
    KivLogoutResult rec{};
    const int sum = CopyText(rec.uuid, Text(data, "uuid")) + CopyText(rec.account, Text(data, "account")) +
                    CopyText(rec.thirdAccount, Text(data, "thirdAccount"));
    if (sum != 0) {
        AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
        return;
    }
    msg = ToUtf8Text(msg);
    if (auto* cb = GetCallbackObj()) cb->OnLogoutResult(code, msg.c_str(), &rec);
}

void CallbackManager::OnLoginByTokenResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnLoginByTokenResult";
    AGENT_LOG_FN(fn, kLogInfo, "callback result param = %s", result.toStyledString().c_str());
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    const Json::Value& data = Member(result, "data");
    KivLoginResult rec{};
    const int sum = CopyText(rec.uuid, Text(data, "uuid")) + CopyText(rec.account, Text(data, "account")) +
                    CopyText(rec.thirdAccount, Text(data, "thirdAccount")) +
                    CopyText(rec.corpId, Text(data, "corpId"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogError, "memcpy_s error!, ret: %d", sum);
    if (auto* cb = GetCallbackObj()) cb->OnLoginByTokenResult(code, msg.c_str(), &rec);
}

void CallbackManager::OnGetSSOAuthorizeUrlResult(Json::Value& result) {
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    std::string address;
    if (result.isMember("data")) address = Text(result["data"], "url");
    address = ToUtf8Text(address);
    // Only the masked address may reach the log.
    if (!result["data"].isObject()) result["data"] = Json::Value(Json::objectValue);
    result["data"]["url"] = Util::MaskString(address, false, false);
    AGENT_LOG_FN("CallbackManager::OnGetSSOAuthorizeUrlResult", kLogInfo, "callback result param = %s",
                 result.toStyledString().c_str());
    if (auto* cb = GetCallbackObj()) cb->OnGetSSOAuthorizeUrlResult(code, msg.c_str(), address.c_str());
}

void CallbackManager::OnUnInitResult(Json::Value& result) {
    AGENT_LOG_FN("CallbackManager::OnUnInitResult", kLogInfo, "callback result param = %s",
                 result.toStyledString().c_str());
    int32_t code = 0;
    agentrec::Int32Member(result, "code", code);
    AGENT_LOG_FN("CallbackManager::OnUnInitResult", kLogInfo, "ret = %d", code);
}

void CallbackManager::OnCreateConfResult(Json::Value& result) {
    ConfResult("CallbackManager::OnCreateConfResult", result, ConfVariant::Main,
               [](int code, const char* msg, const KivConfInfo* info) {
                   if (auto* cb = GetCallbackObj()) cb->OnCreateConfResult(code, msg, info);
               });
}

void CallbackManager::OnStartP2pConfResult(Json::Value& result) {
    ConfResult("CallbackManager::OnStartP2pConfResult", result, ConfVariant::Main,
               [](int code, const char* msg, const KivConfInfo* info) {
                   if (auto* cb = GetCallbackObj()) cb->OnStartP2pConfResult(code, msg, info);
               });
}

void CallbackManager::OnCreateConfForTandelResult(Json::Value& result) {
    ConfResult("CallbackManager::OnCreateConfForTandelResult", result, ConfVariant::Tandel,
               [](int code, const char* msg, const KivConfInfo* info) {
                   if (auto* cb = GetCallbackReserved()) cb->OnCreateConfForTandelResult(code, msg, info);
                   else AGENT_LOG_FN("CallbackManager::OnCreateConfForTandelResult", kLogError,
                                     "cbkApiObjReserved is NULL");
               });
    AGENT_LOG_FN("CallbackManager::OnCreateConfForTandelResult", kLogInfo, "OnCreateConfForTandelResult end");
}
