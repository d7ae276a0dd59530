// Meeting-level events and the attendee lists, turned into the notify sink's records.

#include <cstring>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "ConfInfoFill.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::BoolRule;
using agentrec::CopyText;
using agentrec::Member;
using agentrec::Text;

bool NotifyManager::CheckConfInfoParam(const Json::Value& param) {
    if (!param.isObject()) return false;
    for (const char* key : {"url", "confId"})
        if (!Member(param, key).isString()) return false;
    if (!Member(param, "confRole").isUInt()) return false;
    for (const char* key : {"chairmanPwd", "generalPwd", "subject", "startTime", "endTime"})
        if (!Member(param, key).isString()) return false;
    for (const char* key : {"startTimeStamp", "endTimeStamp"})
        if (!Member(param, key).isUInt64()) return false;
    return Member(param, "scheduserName").isString();
}

void NotifyManager::OnKickedOut(Json::Value& /*param*/) {
    AGENT_LOG_FN("NotifyManager::OnKickedOut", kLogInfo, "notify");
    if (KivAgentNotify* n = GetNotifyObj()) n->OnKickedOut();
}

void NotifyManager::OnConfInfo(Json::Value& param) {
    const char* fn = "NotifyManager::OnConfInfo";
    KivConfInfo info{};
    if (!CheckConfInfoParam(param)) return;
    const int sum = FillConfInfo(fn, param, info, ConfVariant::Event);
    if (sum != 0) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", sum);
    info.isWebinar = BoolRule(param, "isWebinar");
    info.isOtherCorpConf = BoolRule(param, "isOtherCorpConf");
    AGENT_LOG_FN(fn, kLogInfo, "notify, isOtherCorpConf : %d", info.isOtherCorpConf ? 1 : 0);
    info.isCreator = BoolRule(param, "isCreator");
    info.isInBreakoutSubConf = BoolRule(param, "isInBreakoutSubConf");
    if (KivAgentNotify* n = GetNotifyObj()) n->OnConfInfo(&info);
    agentrec::Wipe(&info, sizeof info);
}

void NotifyManager::OnConfState(Json::Value& param) {
    KivConfStateInfo info{};
    info.state = agentrec::UIntRule(param, "state");
    info.reason = agentrec::UIntRule(param, "reason");
    AGENT_LOG_FN("NotifyManager::OnConfState", kLogInfo, "notify,state = %d,reason = %d", static_cast<int>(info.state),
                 static_cast<int>(info.reason));
    if (KivAgentNotify* n = GetNotifyObj()) n->OnConfState(&info);
}

void NotifyManager::OnConfIncoming(Json::Value& param) {
    const char* fn = "NotifyManager::OnConfIncoming";
    AGENT_LOG_FN(fn, kLogInfo, "OnConfIncoming");
    KivConfIncomingInfo info{};
    info.isVideo = BoolRule(param, "isVideo") ? 1 : 0;
    info.state = agentrec::UIntRule(param, "state");
    info.isP2PConf = BoolRule(param, "isP2PConf");
    const int sum = CopyText(info.confId, Text(param, "confId")) +
                    CopyText(info.thirdUserId, Text(param, "thirdUserId")) +
                    CopyText(info.invitorName, Text(param, "invitorName")) +
                    CopyText(info.invitorAliasCN, Text(param, "invitorAliasCN")) +
                    CopyText(info.invitorAliasEN, Text(param, "invitorAliasEN")) +
                    CopyText(info.invitorExtendedField, Text(param, "invitorExtendedField")) +
                    CopyText(info.invitorOrgId, Text(param, "invitorOrgId")) +
                    CopyText(info.schedulerName, Text(param, "schedulerName")) +
                    CopyText(info.schedulerAliasCN, Text(param, "schedulerAliasCN")) +
                    CopyText(info.schedulerAliasEN, Text(param, "schedulerAliasEN")) +
                    CopyText(info.schedulerExtendedField, Text(param, "schedulerExtendedField"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
    if (KivAgentNotify* n = GetNotifyObj()) n->OnConfIncoming(&info);
}

void NotifyManager::OnJoinVmrConfConflictInfoNotify(Json::Value& param) {
    const char* fn = "NotifyManager::OnJoinVmrConfConflictInfoNotify";
    AGENT_LOG_FN(fn, kLogInfo, "OnJoinVmrConfConflictInfoNotify");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    KivConfConflictInfo info{};
    const int sum = CopyText(info.conflictConfId, Text(param, "conflictConfId")) +
                    CopyText(info.conflictConfOwnerName, Text(param, "conflictConfOwnerName")) +
                    CopyText(info.conflictConfSubject, Text(param, "conflictConfSubject")) +
                    CopyText(info.confId, Text(param, "confId")) + CopyText(info.confPwd, Text(param, "confPwd")) +
                    CopyText(info.accessNumber, Text(param, "accessNumber"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", sum);
    info.isConflictConfOwner = BoolRule(param, "isConflictConfOwner");
    info.mediaType = agentrec::IntRule(param, "mediaType");
    info.supportTerminal = BoolRule(param, "supportTerminal");
    sink->OnJoinVmrConfConflictInfoNotify(&info);
    agentrec::Wipe(&info, sizeof info);
}

void NotifyManager::OnWaitingListChanged(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnWaitingListChanged", kLogInfo, "OnWaitingListChanged");
    KivAttendeeListInfo list{};
    StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo(param, &list);
    const auto owner = ReleaseList(list);
    if (KivAgentNotify* n = GetNotifyObj()) n->OnWaitingListChanged(&list);
}

void NotifyManager::OnAttendeeListChanged(Json::Value& param) {
    KivAttendeeListInfo list{};
    StructConvertAgentUtil::ConvertJsonToKivAttendeeListInfo(Member(param, "attendeeList"), &list);
    const auto owner = ReleaseList(list);
    if (KivAgentNotify* n = GetNotifyObj()) n->OnAttendeeListChanged(&list);
}

void NotifyManager::OnSpeakerListChanged(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnSpeakerListChanged", kLogInfo, "OnSpeakerListChanged");
    KivSpeakerList list{};
    StructConvertAgentUtil::ConvertJsonToKivSpeakerList(Member(param, "speakerList"), &list);
    const auto owner = ReleaseList(list);
    if (KivAgentNotify* n = GetNotifyObj()) n->OnSpeakerListChanged(&list);
}

void NotifyManager::OnAddAttendeeNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnAddAttendeeNotify", kLogInfo, "OnAddAttendeeNotify");
    KivAddAttendeeResultList list{};
    StructConvertAgentUtil::ConvertJsonToKivAddAttendeeResultList(Member(param, "addAttendeeResultList"), &list);
    const auto owner = ReleaseList(list);
    if (KivAgentNotify* n = GetNotifyObj()) n->OnAddAttendeeNotify(&list);
}

void NotifyManager::OnDoubleClickParticipantListItemNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnDoubleClickParticipantListItemNotify", kLogInfo,
                 "OnDoubleClickParticipantListItemNotify");
    KivParticipantItemInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivParticipantItemInfo(Member(param, "participantInfo"), &info);
    if (KivAgentNotify* n = GetNotifyObj()) n->OnDoubleClickParticipantListItemNotify(&info);
}

void NotifyManager::OnOperateExternalAttendeeNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnOperateExternalAttendeeNotify", kLogInfo, "OnOperateExternalAttendeeNotify");
    KivOperateExternalInviteeInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivOperateExternalInviteeInfo(Member(param, "operateInfo"), &info);
    if (KivAgentNotifyReserved* n = GetNotifyReserved()) n->OnOperateExternalAttendeeNotify(&info);
}

void NotifyManager::OnCallAllExternalAttendeesNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnCallAllExternalAttendeesNotify", kLogInfo, "OnCallAllExternalAttendeesNotify");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    KivExternalCallAllInfo list{};
    StructConvertAgentUtil::ConvertJsonToKivExternalCallAllInfo(Member(param, "operateInfo"), &list);
    const auto owner = ReleaseList(list);
    sink->OnCallAllExternalAttendeesNotify(&list);
}
