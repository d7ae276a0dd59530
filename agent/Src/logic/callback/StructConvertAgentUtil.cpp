#include "StructConvertAgentUtil.h"

#include <new>

#include "../src/Util.h"
#include "RecordFill.h"

namespace kivsdkagent {

namespace {

constexpr char kFile[] = "kivsdkagent::StructConvertAgentUtil::";

void LogCopySum(const char* conversion, int sum) {
    if (sum == 0) return;
    const std::string fn = std::string(kFile) + conversion;
    AGENT_LOG_FN(fn.c_str(), kLogError, "strcpy_s fail, ret : %d", sum);
}

// Allocates and zero-fills `n` elements without throwing; null (with `failText` logged)
// when the memory is not there. The array crosses the C record as a raw pointer.
template <class T>
std::unique_ptr<T[]> NewList(const char* conversion, size_t n, const char* failText) {
    std::unique_ptr<T[]> items(new (std::nothrow) T[n]());
    if (!items) {
        const std::string fn = std::string(kFile) + conversion;
        AGENT_LOG_FN(fn.c_str(), kLogError, "%s", failText);
    }
    return items;
}

// Fills a list from a JSON array: the count and the array pointer, or 0 and null.
template <class T, class Conv>
void ConvertList(const char* conversion, const Json::Value& array, uint32_t& count, T*& items, Conv conv) {
    if (!array.isArray()) return;
    auto list = NewList<T>(conversion, array.size(), "new error");
    if (!list) return;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) conv(array[i], &list[i]);
    count = array.size();
    items = list.release();
}

}  // namespace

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
    LogCopySum("ConvertJsonToKivAttendeeInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo(const Json::Value& json, KivAttendeeListInfo* info) {
    if (!info) return;
    const char* fn = "kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo";
    const Json::Value& list = agentrec::Member(json, "attendees");
    if (!list.isArray()) {
        AGENT_LOG_FN(fn, kLogError, "attendees is not array");
        return;
    }
    ConvertList("ConvertJsonToKivAttendeeListInfo", list, info->attendeesSize, info->attendees,
                ConvertJsonToKivAttendeeInfo);
}

void StructConvertAgentUtil::ConvertJsonToKivAddAttendeeResult(const Json::Value& json, KivAddAttendeeResult* info) {
    if (!info) return;
    int sum = CopyText(info->number, Text(json, "number")) + CopyText(info->thirdUserId, Text(json, "thirdUserId"));
    const Json::Value& code = agentrec::Member(json, "resultCode");
    info->resultCode = code.isInt() ? code.asInt() : (code.isBool() ? (code.asBool() ? 1 : 0) : 0);
    sum += CopyText(info->extendedField, Text(json, "extendedField")) + CopyText(info->orgId, Text(json, "orgId"));
    LogCopySum("ConvertJsonToKivAddAttendeeResult", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivAddAttendeeResultList(const Json::Value& json,
                                                                   KivAddAttendeeResultList* info) {
    if (!info) return;
    ConvertList("ConvertJsonToKivAddAttendeeResultList", agentrec::Member(json, "addAttendeeResults"), info->count,
                info->addAttendeeResults, ConvertJsonToKivAddAttendeeResult);
}

void StructConvertAgentUtil::ConvertJsonToKivConfSpeaker(const Json::Value& json, KivConfSpeaker* info) {
    if (!info) return;
    info->userId = UIntRule(json, "userId");
    LogCopySum("ConvertJsonToKivConfSpeaker", CopyText(info->name, Text(json, "name")));
}

void StructConvertAgentUtil::ConvertJsonToKivSpeakerList(const Json::Value& json, KivSpeakerList* info) {
    if (!info) return;
    ConvertList("ConvertJsonToKivSpeakerList", agentrec::Member(json, "speakerList"), info->speakerNum,
                info->speakerList, ConvertJsonToKivConfSpeaker);
}

void StructConvertAgentUtil::ConvertJsonToKivParticipantItemInfo(const Json::Value& json,
                                                                 KivParticipantItemInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->number, Text(json, "number")) + CopyText(info->nickName, Text(json, "nickName")) +
                    CopyText(info->thirdUserId, Text(json, "thirdUserId")) +
                    CopyText(info->accountId, Text(json, "accountId")) +
                    CopyText(info->extendedField, Text(json, "extendedField")) +
                    CopyText(info->orgId, Text(json, "orgId"));
    LogCopySum("ConvertJsonToKivParticipantItemInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivExternalInvitee(const Json::Value& json, KivExternalInvitee* info) {
    if (!info) return;
    const int sum = CopyText(info->name, Text(json, "name")) + CopyText(info->aliasCN, Text(json, "aliasCN")) +
                    CopyText(info->aliasEN, Text(json, "aliasEN")) +
                    CopyText(info->extendedField, Text(json, "extendedField")) +
                    CopyText(info->acountId, Text(json, "acountId")) + CopyText(info->number, Text(json, "number")) +
                    CopyText(info->userUuid, Text(json, "userUuid")) + CopyText(info->orgId, Text(json, "orgId"));
    info->clientDeviceType = IntRule(json, "clientDeviceType");
    info->attendeeType = IntRule(json, "attendeeType");
    info->state = IntRule(json, "state");
    LogCopySum("ConvertJsonToKivExternalInvitee", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivOperateExternalInviteeInfo(const Json::Value& json,
                                                                        KivOperateExternalInviteeInfo* info) {
    if (!info) return;
    info->type = IntRule(json, "type");
    ConvertJsonToKivExternalInvitee(agentrec::Member(json, "invitee"), &info->invitee);
}

void StructConvertAgentUtil::ConvertJsonToKivExternalCallAllInfo(const Json::Value& json,
                                                                 KivExternalCallAllInfo* info) {
    if (!info) return;
    const std::string fn = std::string(kFile) + "ConvertJsonToKivExternalCallAllInfo";
    const uint32_t count = UIntRule(json, "count");
    if (count == 0) {
        AGENT_LOG_FN(fn.c_str(), kLogInfo, "Empty data");
        return;
    }
    const Json::Value& list = agentrec::Member(json, "invitee");
    if (!list.isArray()) {
        AGENT_LOG_FN(fn.c_str(), kLogWarn, "Invalid inParam");
        return;
    }
    // The count comes apart from the array and may exceed it (the rest are empty entries),
    // but a count far beyond any meeting's size must not size the allocation.
    constexpr uint32_t kMaxPaddedCount = 10000;
    if (count > list.size() && count > kMaxPaddedCount) {
        AGENT_LOG_FN(fn.c_str(), kLogWarn, "Invalid inParam");
        return;
    }
    auto items = NewList<KivExternalInvitee>("ConvertJsonToKivExternalCallAllInfo", count, "alloc memory fail.");
    if (!items) return;
    static const Json::Value kNull;
    for (uint32_t i = 0; i < count; ++i) {
        const Json::Value& e = i < list.size() ? list[static_cast<Json::ArrayIndex>(i)] : kNull;
        CopyText(items[i].name, Text(e, "name"));
        CopyText(items[i].number, Text(e, "number"));
        CopyText(items[i].userUuid, Text(e, "userUuid"));
        CopyText(items[i].orgId, Text(e, "orgId"));
        items[i].clientDeviceType = IntRule(e, "clientDeviceType");
    }
    info->count = count;
    info->invitee = items.release();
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
