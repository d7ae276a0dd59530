// Attendee and audience list results: a list of C records and its length, no code.

#include <vector>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::BoolRule;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::Text;

namespace {

enum class ListKind { Attendees, Audience };

std::vector<KivAttendeeInfo> ReadAttendees(const char* fn, const Json::Value& data, ListKind kind) {
    std::vector<KivAttendeeInfo> list;
    const Json::ArrayIndex n = agentrec::CappedSize(fn, data);
    list.reserve(n);
    const bool loose = kind == ListKind::Audience;
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        const Json::Value& e = data[i];
        KivAttendeeInfo a{};
        auto alias = [&](const char* key) { return loose ? agentrec::LooseText(e, key) : Text(e, key); };
        const int sum = CopyText(a.number, Text(e, "number")) + CopyText(a.name, agentrec::LooseText(e, "name")) +
                        CopyText(a.aliasCN, alias("aliasCN")) + CopyText(a.aliasEN, alias("aliasEN")) +
                        CopyText(a.extendedField, alias("extendedField")) + CopyText(a.email, Text(e, "email")) +
                        CopyText(a.sms, Text(e, "sms")) + CopyText(a.thirdUserId, Text(e, "thirdUserId")) +
                        CopyText(a.userUuid, Text(e, "userUuid")) + CopyText(a.orgId, Text(e, "orgId")) +
                        CopyText(a.accountId, Text(e, "accountId"));
        if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        a.callStatus = IntRule(e, "callStatus");
        a.role = IntRule(e, "role");
        a.isMute = BoolRule(e, "isMute");
        a.isAnonymous = BoolRule(e, "isAnonymous");
        a.type = IntRule(e, "type");
        a.isAutoInvite = BoolRule(e, "isAutoInvite");
        if (kind == ListKind::Attendees) {
            a.isCollaborator = BoolRule(e, "isCollaborator");
            a.isSelf = BoolRule(e, "isSelf");
        }
        a.userId = agentrec::UIntRule(e, "userId");
        list.push_back(a);
    }
    return list;
}

}  // namespace

void CallbackManager::OnGetAttendeeListResult(Json::Value& result) {
    const auto list =
        ReadAttendees("CallbackManager::OnGetAttendeeListResult", agentrec::Member(result, "data"), ListKind::Attendees);
    if (auto* cb = GetCallbackObj())
        cb->OnGetAttendeeListResult(list.empty() ? nullptr : list.data(), static_cast<unsigned int>(list.size()));
}

void CallbackManager::OnGetAudienceListResult(Json::Value& result) {
    const auto list =
        ReadAttendees("CallbackManager::OnGetAudienceListResult", agentrec::Member(result, "data"), ListKind::Audience);
    if (auto* cb = GetCallbackObj())
        cb->OnGetAudienceListResult(list.empty() ? nullptr : list.data(), static_cast<unsigned int>(list.size()));
}

void CallbackManager::OnGetRenderWindowInfoListResult(Json::Value& result) {
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN("CallbackManager::OnGetRenderWindowInfoListResult", kLogInfo, "callback code = %d ", code);
    KivHwndListInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivHwndListInfo(agentrec::Member(result, "data"), &info, true);
    if (auto* cb = GetCallbackObj()) cb->OnGetRenderWindowInfoListResult(code, msg.c_str(), &info);
}
