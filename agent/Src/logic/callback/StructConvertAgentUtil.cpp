#include "StructConvertAgentUtil.h"

#include <algorithm>
#include <cstring>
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
    const Json::ArrayIndex n = agentrec::CappedSize((std::string(kFile) + conversion).c_str(), array);
    auto list = NewList<T>(conversion, n, "new error");
    if (!list) return;
    for (Json::ArrayIndex i = 0; i < n; ++i) conv(array[i], &list[i]);
    count = n;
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
    info->resultCode = agentrec::LooseInt(json, "resultCode");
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
    if (count > list.size() && count > agentrec::kMaxListEntries) {
        AGENT_LOG_FN(fn.c_str(), kLogWarn, "Invalid inParam");
        return;
    }
    // A count within the array is still cut like any list from the host.
    const uint32_t n = std::min<uint32_t>(count, agentrec::kMaxListEntries);
    if (n < count) AGENT_LOG_FN(fn.c_str(), kLogWarn, "list of %u entries cut to %u", count, n);
    auto items = NewList<KivExternalInvitee>("ConvertJsonToKivExternalCallAllInfo", n, "alloc memory fail.");
    if (!items) return;
    static const Json::Value kNull;
    for (uint32_t i = 0; i < n; ++i) {
        const Json::Value& e = i < list.size() ? list[static_cast<Json::ArrayIndex>(i)] : kNull;
        CopyText(items[i].name, Text(e, "name"));
        CopyText(items[i].number, Text(e, "number"));
        CopyText(items[i].userUuid, Text(e, "userUuid"));
        CopyText(items[i].orgId, Text(e, "orgId"));
        items[i].clientDeviceType = IntRule(e, "clientDeviceType");
    }
    info->count = n;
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

namespace kivsdkagent {

using agentrec::Int64Or0;
using agentrec::LooseInt;
using agentrec::LooseText;
using agentrec::Member;

void StructConvertAgentUtil::ConvertJsonToKivCallMemberInfo(const Json::Value& json, KivCallMemberInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->number, LooseText(json, "number")) + CopyText(info->name, LooseText(json, "name")) +
                    CopyText(info->uuid, LooseText(json, "uuid")) +
                    CopyText(info->thirdAccount, LooseText(json, "thirdAccount")) +
                    CopyText(info->extendedField, LooseText(json, "extendedField")) +
                    CopyText(info->orgId, LooseText(json, "orgId"));
    // Lengths only: the texts are personal data.
    AGENT_LOG_FN("kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivCallMemberInfo", kLogInfo,
                 "ConvertJsonToKivCallMemberInfo,number = %d,nickName = %d,thirdUserId = %d,extendedField = %d,"
                 "userUuid = %d",
                 static_cast<int>(std::strlen(info->number)), static_cast<int>(std::strlen(info->name)),
                 static_cast<int>(std::strlen(info->thirdAccount)), static_cast<int>(std::strlen(info->extendedField)),
                 static_cast<int>(std::strlen(info->uuid)));
    LogCopySum("ConvertJsonToKivCallMemberInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivP2PConfRecordInfo(const Json::Value& json, KivP2PConfRecordInfo* info) {
    if (!info) return;
    info->startTime = LooseInt(json, "startTime");
    info->endTime = LooseInt(json, "endTime");
    info->isCallOut = LooseInt(json, "isCallOut") != 0;
    info->callType = LooseInt(json, "callType");
    info->isCallEstablished = LooseInt(json, "isCallEstablished") != 0;
    info->result = LooseInt(json, "result");
    LogCopySum("ConvertJsonToKivP2PConfRecordInfo", CopyText(info->reasonDesc, LooseText(json, "reasonDesc")));
    AGENT_LOG_FN("kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivP2PConfRecordInfo", kLogInfo,
                 "ConvertJsonToKivP2PConfRecordInfo,startTime = %llu,endTime = %llu,isCallOut = %d,callType = %d,"
                 "isCallEstablished = %d,result = %d,reasonDesc = %s",
                 static_cast<unsigned long long>(static_cast<int64_t>(info->startTime)),
                 static_cast<unsigned long long>(static_cast<int64_t>(info->endTime)), info->isCallOut ? 1 : 0,
                 info->callType, info->isCallEstablished ? 1 : 0, info->result, info->reasonDesc);
    ConvertJsonToKivCallMemberInfo(Member(json, "callerInfo"), &info->callerInfo);
    ConvertJsonToKivCallMemberInfo(Member(json, "calleeInfo"), &info->calleeInfo);
}

void StructConvertAgentUtil::ConvertJsonToKivContactAvatarInfo(const Json::Value& json, KivContactAvatarInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->number, Text(json, "number")) +
                    CopyText(info->thirdUserId, Text(json, "thirdUserId")) +
                    CopyText(info->userUuid, Text(json, "userUuid")) +
                    CopyText(info->avatarPath, Text(json, "avatarPath"));
    LogCopySum("ConvertJsonToKivContactAvatarInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivProxyAccountInfo(const Json::Value& json, KivProxyAccountInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->account, Text(json, "account")) +
                    agentrec::CopySecret(info->password, sizeof info->password, json, "password");
    LogCopySum("ConvertJsonToKivProxyAccountInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivScanJoinConfResult(const Json::Value& json, KivScanJoinConfResult* info) {
    if (!info) return;
    const int sum = CopyText(info->signature, Text(json, "signature")) + CopyText(info->confId, Text(json, "confId")) +
                    agentrec::CopySecret(info->password, sizeof info->password, json, "password");
    LogCopySum("ConvertJsonToKivScanJoinConfResult", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivPairVerifyCodeInfo(const Json::Value& json, KivPairVerifyCodeInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->verifyCode, Text(json, "verifyCode"));
    info->expireTime = IntRule(json, "expireTime");
    info->displayState = IntRule(json, "displayState");
    LogCopySum("ConvertJsonToKivPairVerifyCodeInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivPairLinkInfo(const Json::Value& json, KivPairLinkInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->userId, Text(json, "userId")) + CopyText(info->userAgent, Text(json, "userAgent")) +
                    CopyText(info->deviceId, Text(json, "deviceId")) +
                    CopyText(info->deviceName, Text(json, "deviceName")) +
                    CopyText(info->userName, Text(json, "userName"));
    info->pairMode = IntRule(json, "pairMode");
    info->isOffline = BoolRule(json, "isOffline");
    LogCopySum("ConvertJsonToKivPairLinkInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivPairLinkListInfo(const Json::Value& json, KivPairLinkListInfo* info) {
    if (!info) return;
    ConvertList("ConvertJsonToKivPairLinkListInfo", Member(json, "pairLinks"), info->pairLinkSize, info->pairLinks,
                ConvertJsonToKivPairLinkInfo);
}

void StructConvertAgentUtil::ConvertJsonToKivErrorResult(const Json::Value& json, KivErrorResult* info) {
    if (!info) return;
    info->result = IntRule(json, "result");
    LogCopySum("ConvertJsonToKivErrorResult", CopyText(info->reasonDesc, Text(json, "reasonDesc")));
}

void StructConvertAgentUtil::ConvertJsonToKivAbnormalLeaveMeetingInfo(const Json::Value& json,
                                                                      KivAbnormalLeaveMeetingInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->confId, Text(json, "confId")) +
                    agentrec::CopySecret(info->confPwd, sizeof info->confPwd, json, "confPwd");
    LogCopySum("ConvertJsonToKivAbnormalLeaveMeetingInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivComplainInfo(const Json::Value& json, KivComplainInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->deviceId, Text(json, "deviceId")) + CopyText(info->confId, Text(json, "confId")) +
                    CopyText(info->confSubject, Text(json, "confSubject")) +
                    CopyText(info->userUuid, Text(json, "userUuid")) +
                    CopyText(info->userName, Text(json, "userName"));
    info->centerX = IntRule(json, "centerX");
    info->centerY = IntRule(json, "centerY");
    info->isAIGC = BoolRule(json, "isAIGC");
    LogCopySum("ConvertJsonToKivComplainInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivQueryMainVideoViewInfoParam(const Json::Value& json,
                                                                         KivQueryMainVideoViewInfoParam* info) {
    if (!info) return;
    const int sum = CopyText(info->number, Text(json, "number")) +
                    CopyText(info->thirdUserId, Text(json, "thirdUserId")) +
                    CopyText(info->userUuid, Text(json, "userUuid")) +
                    CopyText(info->extendedField, Text(json, "extendedField")) +
                    CopyText(info->realNameAccount, Text(json, "realNameAccount"));
    LogCopySum("ConvertJsonToKivQueryMainVideoViewInfoParam", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivRealTimeSubtitleInfo(const Json::Value& json,
                                                                  KivRealTimeSubtitleInfo* info) {
    if (!info) return;
    info->userId = UIntRule(json, "userId");
    int sum = CopyText(info->originalMsg, Text(json, "originalMsg")) +
              CopyText(info->translatedMsg, Text(json, "translatedMsg"));
    info->isFinal = BoolRule(json, "isFinal");
    sum += CopyText(info->name, Text(json, "name")) + CopyText(info->aliasCN, Text(json, "aliasCN")) +
           CopyText(info->aliasEN, Text(json, "aliasEN"));
    info->isExistVoicePrint = BoolRule(json, "isExistVoicePrint");
    info->isRecognize = BoolRule(json, "isRecognize");
    sum += CopyText(info->speakerCN, Text(json, "speakerCN")) + CopyText(info->speakerEN, Text(json, "speakerEN")) +
           CopyText(info->userCN, Text(json, "userCN")) + CopyText(info->userEN, Text(json, "userEN")) +
           CopyText(info->tag, Text(json, "tag"));
    info->translateLanguage = IntRule(json, "translateLanguage");
    info->beginTime = Int64Or0(json, "beginTime");
    info->endTime = Int64Or0(json, "endTime");
    info->connectionTime = Int64Or0(json, "connectionTime");
    LogCopySum("ConvertJsonToKivRealTimeSubtitleInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivSubtitleRecordInfo(const Json::Value& json, KivSubtitleRecordInfo* info) {
    if (!info) return;
    ConvertJsonToKivRealTimeSubtitleInfo(Member(json, "realTimeSubtitleInfo"), &info->realTimeSubtitleInfo);
    const int sum = CopyText(info->msgId, Text(json, "msgId"));
    info->timeStamp = Int64Or0(json, "timeStamp");
    LogCopySum("ConvertJsonToKivSubtitleRecordInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivNetworkStatus(const Json::Value& json, KivNetworkStatus* info) {
    if (!info) return;
    info->packetLoss = UIntRule(json, "packetLoss");
    info->delay = UIntRule(json, "delay");
    info->jitter = UIntRule(json, "jitter");
    info->status = IntRule(json, "status");
}

void StructConvertAgentUtil::ConvertJsonToKivPoorNetWorkQualityInfo(const Json::Value& json,
                                                                    KivPoorNetWorkQualityInfo* info) {
    if (!info) return;
    const int sum = CopyText(info->nickName, Text(json, "nickName")) + CopyText(info->number, Text(json, "number")) +
                    CopyText(info->thirdUserId, Text(json, "thirdUserId")) +
                    CopyText(info->accountId, Text(json, "accountId")) + CopyText(info->orgId, Text(json, "orgId"));
    info->isLocal = BoolRule(json, "isLocal");
    ConvertJsonToKivNetworkStatus(Member(json, "audioStatus"), &info->audioStatus);
    ConvertJsonToKivNetworkStatus(Member(json, "videoStatus"), &info->videoStatus);
    ConvertJsonToKivNetworkStatus(Member(json, "shareStatus"), &info->shareStatus);
    LogCopySum("ConvertJsonToKivPoorNetWorkQualityInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivAudioQualityInfo(const Json::Value& json, KivAudioQualityInfo* info) {
    if (!info) return;
    info->sendQuality = IntRule(json, "sendQuality");
    info->recvQuality = IntRule(json, "recvQuality");
}

void StructConvertAgentUtil::ConvertJsonToKivVideoStreamTypeInfo(const Json::Value& json,
                                                                 KivVideoStreamTypeInfo* info) {
    if (!info) return;
    info->userId = UIntRule(json, "userId");
    info->streamType = IntRule(json, "streamType");
}

void StructConvertAgentUtil::ConvertJsonToKivAnnotationStateInfo(const Json::Value& json,
                                                                 KivAnnotationStateInfo* info) {
    if (info) info->annotationState = IntRule(json, "annotationState");
}

void StructConvertAgentUtil::ConvertJsonToKivShareVmrInfo(const Json::Value& json, KivShareVmrInfo* info) {
    if (info) info->isEnableShareVmr = BoolRule(json, "isEnableShareVmr");
}

void StructConvertAgentUtil::ConvertJsonToKivLocalRecordStateInfo(const Json::Value& json,
                                                                  KivLocalRecordStateInfo* info) {
    if (!info) return;
    info->status = IntRule(json, "status");
    const int sum = CopyText(info->localRecordPath, Text(json, "localRecordPath"));
    info->startTime = Int64Or0(json, "startTime");
    LogCopySum("ConvertJsonToKivLocalRecordStateInfo", sum);
}

void StructConvertAgentUtil::ConvertJsonToKivShareAudioStateInfo(const Json::Value& json,
                                                                 KivShareAudioStateInfo* info) {
    if (info) info->isOpen = BoolRule(json, "isOpen");
}

void StructConvertAgentUtil::ConvertJsonToKivInterruptInfo(const Json::Value& json, KivInterruptInfo* info) {
    if (info) info->type = IntRule(json, "type");
}

void StructConvertAgentUtil::ConvertJsonToKivPerfAlertInfo(const Json::Value& json, KivPerfAlertInfo* info) {
    if (!info) return;
    info->type = IntRule(json, "type");
    info->hasAlert = BoolRule(json, "hasAlert");
}

}  // namespace kivsdkagent
