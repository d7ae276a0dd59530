// Booking, detail, series and meeting-room results: conference records with their
// attendees, occurrences and rooms, cleared after the call because they hold passwords.

#include <memory>
#include <vector>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "MeetingConvert.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentmeeting::ConfListSource;
using agentrec::BoolRule;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::Member;
using agentrec::Text;

namespace {

using DetailOp = void (KivAgentCallback::*)(int, const char*, const KivConfDetail*);

std::vector<KivAttendeeInfo> ReadDetailAttendees(const char* fn, const Json::Value& list, bool withAliases) {
    std::vector<KivAttendeeInfo> attendees;
    const Json::ArrayIndex n = agentrec::CappedSize(fn, list);
    attendees.reserve(n);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        const Json::Value& e = list[i];
        KivAttendeeInfo a{};
        int sum = CopyText(a.number, Text(e, "number")) + CopyText(a.name, Text(e, "name"));
        if (withAliases) sum += CopyText(a.aliasCN, Text(e, "aliasCN")) + CopyText(a.aliasEN, Text(e, "aliasEN"));
        sum += CopyText(a.email, Text(e, "email")) + CopyText(a.sms, Text(e, "sms")) +
               CopyText(a.thirdUserId, Text(e, "thirdUserId")) + CopyText(a.userUuid, Text(e, "userUuid")) +
               CopyText(a.orgId, Text(e, "orgId")) + CopyText(a.accountId, Text(e, "accountId"));
        if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        a.isMute = BoolRule(e, "is_mute");
        a.isAutoInvite = BoolRule(e, "is_auto_invite");
        a.role = IntRule(e, "role");
        a.type = IntRule(e, "type");
        a.isSelf = BoolRule(e, "isSelf");
        a.isCollaborator = BoolRule(e, "isCollaborator");
        attendees.push_back(a);
    }
    return attendees;
}

void ConfDetailResult(const char* fn, const char* opening, Json::Value& result, ConfListSource source, DetailOp op) {
    AGENT_LOG_FN(fn, kLogInfo, "%s", opening);
    const bool detail = source == ConfListSource::DetailReply;
    const bool series = detail || source == ConfListSource::CycleReply;
    KivConfDetail rec{};
    std::vector<KivAttendeeInfo> attendees;
    std::unique_ptr<KivSubCycleConfParam[]> subs;
    const Json::Value& g = Member(Member(result, "data"), "get_conf_info_result");
    // A "get_conf_info_result" of another kind than an object is read like a missing one.
    if (g.isObject()) {
        const Json::Value& c = Member(g, "conf_list_info");
        KivConfListItem& item = rec.confListInfo;
        int sum = agentmeeting::FillConfListItem(c, item, source);
        if (source == ConfListSource::BookReply) AGENT_LOG_FN(fn, kLogInfo, "confid: %s", item.confId);
        sum += CopyText(rec.vmrId, Text(c, "vmr_id")) + CopyText(rec.appAttribute, Text(c, "appAttribute"));
        if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        rec.vmrFlag = BoolRule(c, "vmr_flag");
        rec.isRecord = BoolRule(c, "is_record");
        if (detail) rec.isLive = BoolRule(c, "is_live");
        rec.isAutoRecord = BoolRule(c, "is_auto_record");
        rec.isGuestFreePwd = BoolRule(c, "is_guest_free_pwd");
        rec.isSendNotify = BoolRule(c, "is_send_notify");
        rec.isSendSms = BoolRule(c, "is_send_sms");
        rec.isSendCalendarNotify = BoolRule(c, "is_send_calendar_notify");
        rec.callInRestrictionType = IntRule(c, "call_in_restriction_type");
        rec.isOpenWaitingRoom = BoolRule(c, "isOpenWaitingRoom");
        if (series) rec.vmrConfIdType = IntRule(c, "vmrConfIdType");
        rec.allowGuestStartConf = BoolRule(c, "allowGuestStartConf");
        rec.allowGuestStartConfTime = IntRule(c, "allowGuestStartConfTime");
        if (detail) rec.concurrentParticipants = IntRule(c, "concurrentParticipants");
        rec.autoMuteMode = IntRule(c, "autoMuteMode");
        rec.hardTerminalAutoMuteMode = IntRule(c, "hardTerminalAutoMuteMode");
        rec.supportMultiShare = BoolRule(c, "supportMultiShare");
        rec.supportWatermark = BoolRule(c, "supportWatermark");
        if (detail) rec.autoPublishSummary = BoolRule(c, "autoPublishSummary");
        rec.supportDataGuardAudio = BoolRule(c, "supportDataGuardAudio");
        rec.supportDataGuardVideo = BoolRule(c, "supportDataGuardVideo");
        attendees = ReadDetailAttendees(fn, Member(g, "attendee"), detail);
        if (series) {
            if (agentmeeting::FillCycleConfParam(Member(c, "cycleParam"), item.cycleParam, detail) != 0)
                AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
            int32_t count = IntRule(c, "subConfSize");
            subs = agentmeeting::ReadSubConfs(fn, Member(c, "subConfParam"), count);
            item.subConfSize = count;
            item.subConfParam = subs.get();
        }
    }
    rec.attendees = attendees.empty() ? nullptr : attendees.data();
    rec.attendeeCount = static_cast<int32_t>(attendees.size());
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    if (auto* cb = CallbackManager::GetCallbackObj()) (cb->*op)(code, msg.c_str(), &rec);
    agentrec::Wipe(&rec, sizeof rec);
}

// "vmr_status" reads true for any value that is no number, boolean or null.
bool VmrStatus(const Json::Value& v) {
    const Json::Value& s = Member(v, "vmr_status");
    if (s.isNull()) return false;
    if (s.isBool() || s.isNumeric()) return BoolRule(v, "vmr_status");
    return true;
}

void ReadVmr(const char* fn, const Json::Value& v, KivVmrInfo& vmr) {
    vmr = KivVmrInfo{};
    const int sum = CopyText(vmr.confId, Text(v, "conf_id")) +
                    agentrec::CopySecret(vmr.chairmanPwd, v, "chairman_pwd") +
                    agentrec::CopySecret(vmr.guestPwd, v, "guest_pwd") + CopyText(vmr.vmrId, Text(v, "vmr_id")) +
                    CopyText(vmr.name, Text(v, "name"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
    vmr.meetingIdType = IntRule(v, "meeting_id_type");
    vmr.maxParties = IntRule(v, "max_parties");
    vmr.vmrStatus = VmrStatus(v);
    vmr.remainingHours = agentrec::UInt64Rule(v, "remaining_hours");
    vmr.expireDate = agentrec::UInt64Rule(v, "expire_date");
    vmr.vmrType = IntRule(v, "vmr_type");
    vmr.duration = IntRule(v, "duration");
    vmr.allowGuestStartConf = BoolRule(v, "allow_guest_start_conf");
    vmr.confAllowJoinUser = IntRule(v, "conf_allow_join_user");
    vmr.isOpenWaitingRoom = BoolRule(v, "is_open_waiting_room");
}

using CycleOp = void (KivAgentCallback::*)(int, const char*);

// The series changes answer with their code in "data"."result", never in "code".
void CycleChangeResult(const char* fn, Json::Value& result, CycleOp op) {
    AGENT_LOG_FN(fn, kLogInfo, "callback result param = %s", result.toStyledString().c_str());
    const int code = IntRule(Member(result, "data"), "result");
    int ignored = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, ignored, msg);
    if (auto* cb = CallbackManager::GetCallbackObj()) (cb->*op)(code, msg.c_str());
}

}  // namespace

void CallbackManager::OnBookConfResult(Json::Value& result) {
    ConfDetailResult("CallbackManager::OnBookConfResult", "OnBookConfResult begin", result, ConfListSource::BookReply,
                     &KivAgentCallback::OnBookConfResult);
}

void CallbackManager::OnConfDetail(Json::Value& result) {
    ConfDetailResult("CallbackManager::OnConfDetail", "agent OnConfDetail begin", result, ConfListSource::DetailReply,
                     &KivAgentCallback::OnGetConfDetailResult);
}

void CallbackManager::OnBookCycleConfResult(Json::Value& result) {
    ConfDetailResult("CallbackManager::OnBookCycleConfResult", "agent BookCycleConfResult begin", result,
                     ConfListSource::CycleReply, &KivAgentCallback::OnBookCycleConfResult);
}

void CallbackManager::OnVmrList(Json::Value& result) {
    const char* fn = "CallbackManager::OnVmrList";
    std::vector<KivVmrInfo> vmrs;
    KivVmrListInfo list{};
    const Json::Value& v = Member(Member(result, "data"), "vmr_info");
    if (v.isObject()) {
        KivVmrInfo work{};
        ReadVmr(fn, v, work);
        vmrs.push_back(work);
        const Json::Value& spec = Member(v, "spec_vmr_info");
        const Json::ArrayIndex n = agentrec::CappedSize(fn, spec);
        vmrs.reserve(n + 1);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            ReadVmr(fn, spec[i], work);
            vmrs.push_back(work);
        }
        agentrec::Wipe(&work, sizeof work);
        list.vmrCount = static_cast<int32_t>(vmrs.size());
        list.vmrs = vmrs.data();
        list.isEnableShareVmr = BoolRule(v, "is_enable_share_vmr");
        list.corpType = IntRule(v, "corp_type");
    }
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    if (auto* cb = GetCallbackObj()) {
        cb->OnVmrList(code, msg.c_str(), vmrs.empty() ? nullptr : vmrs.data(), static_cast<int>(vmrs.size()));
        cb->OnGetVmrListResult(code, msg.c_str(), &list);
    }
    if (!vmrs.empty()) agentrec::Wipe(vmrs.data(), vmrs.size() * sizeof(KivVmrInfo));
}

void CallbackManager::OnModifyCycleConfResult(Json::Value& result) {
    CycleChangeResult("CallbackManager::OnModifyCycleConfResult", result, &KivAgentCallback::OnModifyCycleConfResult);
}

void CallbackManager::OnModifySubCycleConfResult(Json::Value& result) {
    CycleChangeResult("CallbackManager::OnModifySubCycleConfResult", result,
                      &KivAgentCallback::OnModifySubCycleConfResult);
}

void CallbackManager::OnCancelCycleConfResult(Json::Value& result) {
    CycleChangeResult("CallbackManager::OnCancelCycleConfResult", result, &KivAgentCallback::OnCancelCycleConfResult);
}

void CallbackManager::OnCancelSubCycleConfResult(Json::Value& result) {
    CycleChangeResult("CallbackManager::OnCancelSubCycleConfResult", result,
                      &KivAgentCallback::OnCancelSubCycleConfResult);
}
