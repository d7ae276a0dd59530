#include "StructConvertAgentUtil.h"

#include <new>

#include "../src/Util.h"
#include "RecordFill.h"

namespace kivsdkagent {

using agentrec::BoolRule;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::Text;
using agentrec::UIntRule;

void StructConvertAgentUtil::ConvertJsonToKivAttendeeInfo(const Json::Value& json, KivAttendeeInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->number, Text(json, "number")) + CopyText(info->name, Text(json, "name")) +
                    CopyText(info->aliasCN, Text(json, "aliasCN")) + CopyText(info->aliasEN, Text(json, "aliasEN")) +
                    CopyText(info->extendedField, Text(json, "extendedField")) +
                    CopyText(info->email, Text(json, "email")) + CopyText(info->sms, Text(json, "sms")) +
                    CopyText(info->thirdUserId, Text(json, "thirdUserId")) +
                    CopyText(info->userUuid, Text(json, "userUuid")) + CopyText(info->orgId, Text(json, "orgId")) +
                    CopyText(info->accountId, Text(json, "accountId"));
    info->isMute = BoolRule(json, "isMute");
    info->isAutoInvite = BoolRule(json, "isAutoInvite");
    info->role = IntRule(json, "role");
    info->type = IntRule(json, "type");
    info->isAnonymous = BoolRule(json, "isAnonymous");
    info->callStatus = IntRule(json, "callStatus");
    info->isCollaborator = BoolRule(json, "isCollaborator");
    info->isSelf = BoolRule(json, "isSelf");
    info->userId = UIntRule(json, "userId");
    info->hasModifyCustomInfoInConfCapability = BoolRule(json, "hasModifyCustomInfoInConfCapability");
    if (sum != 0)
        AGENT_LOG_FN("kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivAttendeeInfo", kLogError,
                     "strcpy_s fail, ret : %d", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo(const Json::Value& json, KivAttendeeListInfo* info) {
    if (!info) return;
    const char* fn = "kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo";
    const Json::Value& list = agentrec::Member(json, "attendees");
    if (!list.isArray()) {
        AGENT_LOG_FN(fn, kLogError, "attendees is not array");
        return;
    }
    const Json::ArrayIndex n = list.size();
    // The record is the C boundary: the array leaves here as a raw pointer, and the
    // handler takes it back with ReleaseList.
    std::unique_ptr<KivAttendeeInfo[]> items(new (std::nothrow) KivAttendeeInfo[n]());
    if (!items) {
        AGENT_LOG_FN(fn, kLogError, "new error");
        return;
    }
    for (Json::ArrayIndex i = 0; i < n; ++i) ConvertJsonToKivAttendeeInfo(list[i], &items[i]);
    info->attendeesSize = n;
    info->attendees = items.release();
}

void StructConvertAgentUtil::ConvertJsonToKivHwndListInfo(const Json::Value& json, KivHwndListInfo* info,
                                                          bool readBigView) {
    if (!info) return;
    constexpr int32_t kCapacity = static_cast<int32_t>(sizeof info->hwndInfoList / sizeof info->hwndInfoList[0]);
    const int32_t length = IntRule(json, "hwndListLength");
    const Json::Value& list = agentrec::Member(json, "hwndInfoList");
    const int32_t filled = length < 0 ? 0 : (length > kCapacity ? kCapacity : length);
    if (length > kCapacity)
        AGENT_LOG_FN("kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivHwndListInfo", kLogWarn,
                     "hwndListLength %d cut to %d", length, kCapacity);
    for (int32_t i = 0; i < filled; ++i) {
        static const Json::Value kNull;
        const Json::Value& e = list.isArray() && static_cast<Json::ArrayIndex>(i) < list.size()
                                   ? list[static_cast<Json::ArrayIndex>(i)]
                                   : kNull;
        info->hwndInfoList[i].hwndType = IntRule(e, "hwndType");
        info->hwndInfoList[i].renderHandle = IntRule(e, "renderHandle");
        if (readBigView) info->hwndInfoList[i].isBigView = BoolRule(e, "isBigView");
    }
    info->hwndListLength = length < 0 ? length : filled;
}

}  // namespace kivsdkagent
