// Commands that book, edit and cancel meetings and series of meetings and manage the user's virtual
// meeting rooms.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

// How an attendee line masks its values: the single bookings mask every value as an id;
// the recurring ones mask aliases as names and the number as a number, and the name as a
// name (BookCycleConf) or as an id (ModifyCycleConf).
enum class AttendeeMask { Ids, CycleBook, CycleModify };

// "attendees": absent for a null array, null for an empty one, else one object a record.
void PutAttendees(const char* fn, const char* tag, Json::Value& param, const KivAttendeeBaseInfo* list, uint32_t count,
                  AttendeeMask mask = AttendeeMask::Ids) {
    if (!list) return;
    const bool cycle = mask != AttendeeMask::Ids;
    Json::Value& out = param["attendees"];
    for (uint32_t i = 0; i < count; ++i) {
        const KivAttendeeBaseInfo& a = list[i];
        AGENT_LOG_FN(fn, kLogInfo,
                     "%s attendee, name = %s, aliasCN = %s, aliasEN = %s, extendedField = %d, number =%s, "
                     "thirdUserId =%s, orgId = %s",
                     tag, Util::MaskString(Field(a.name), false, mask == AttendeeMask::CycleBook).c_str(),
                     Util::MaskString(Field(a.aliasCN), false, cycle).c_str(),
                     Util::MaskString(Field(a.aliasEN), false, cycle).c_str(),
                     static_cast<int>(Field(a.extendedField).size()),
                     Util::MaskString(Field(a.number), cycle, false).c_str(),
                     Util::MaskString(Field(a.thirdUserId)).c_str(), Util::MaskString(Field(a.orgId)).c_str());
        Json::Value& o = out[i];
        o["name"] = Field(a.name);
        o["aliasCN"] = Field(a.aliasCN);
        o["aliasEN"] = Field(a.aliasEN);
        o["extendedField"] = Field(a.extendedField);
        o["number"] = Field(a.number);
        o["email"] = Field(a.email);
        o["sms"] = Field(a.sms);
        o["role"] = a.role;
        o["isMute"] = a.isMute;
        o["isAutoInvite"] = a.isAutoInvite;
        o["thirdUserId"] = Field(a.thirdUserId);
        o["accountId"] = Field(a.accountId);
        o["userUuid"] = Field(a.userUuid);
        o["orgId"] = Field(a.orgId);
        o["type"] = static_cast<uint32_t>(a.type);
    }
}

// The settings that booking and editing share; each value keeps its record's type.
template <class Param>
void PutConfSettings(Json::Value& p, const Param& c) {
    p["subject"] = Field(c.subject);
    p["startTime"] = static_cast<Json::Int64>(c.startTime);
    p["startTimeStamp"] = static_cast<Json::Int64>(c.startTimeStamp);
    p["duration"] = c.duration;
    p["confType"] = c.confType;
    p["isNeedConfPwd"] = c.isNeedConfPwd;
    p["isRecordOn"] = c.isRecordOn;
    p["isAutoRecordOn"] = c.isAutoRecordOn;
    p["timeZone"] = c.timeZone;
    p["vmrFlag"] = c.vmrFlag;
    p["vmrId"] = Field(c.vmrId);
    p["callInRestrictionType"] = c.callInRestrictionType;
    p["isSmsOn"] = c.isSmsOn;
    p["isMailOn"] = c.isMailOn;
    p["isEmailCalendarOn"] = c.isEmailCalendarOn;
    p["support_terminal"] = c.supportTerminal;
    p["vmrConfIdType"] = static_cast<uint32_t>(c.vmrConfIdType);
    p["isOpenWaitingRoom"] = c.isOpenWaitingRoom;
    p["allowGuestStartConf"] = c.allowGuestStartConf;
    p["allowGuestStartConfTime"] = c.allowGuestStartConfTime;
    p["applicationsAttribute"] = Field(c.applicationsAttribute);
    p["forbiddenScreenShots"] = c.forbiddenScreenShots;
    p["concurrentParticipants"] = c.concurrentParticipants;
    p["defaultSummaryState"] = c.defaultSummaryState;
    p["autoPublishSummary"] = c.autoPublishSummary;
    p["autoMuteMode"] = c.autoMuteMode;
    p["hardTerminalAutoMuteMode"] = c.hardTerminalAutoMuteMode;
    p["supportMultiShare"] = c.supportMultiShare;
    p["supportWatermark"] = c.supportWatermark;
    p["attendeesExcludeSelf"] = c.attendeesExcludeSelf;
    p["supportDataGuardAudio"] = c.supportDataGuardAudio;
    p["supportDataGuardVideo"] = c.supportDataGuardVideo;
    if (c.customInfo[0] != '\0') p["customInfo"] = Field(c.customInfo);
}

// A command whose only parameter is the meeting id.
int ConfIdCommand(const char* fn, const char* name, int cmd, const char* confId, Report report) {
    AGENT_LOG_FN(fn, kLogInfo, "%s begin...", name);
    if (const int rc = RunChecks(fn, cmd, {Check::Init, Check::Pending, Check::Sink})) return rc;
    Json::Value req = MakeRequest(name, cmd);
    req["param"]["confId"] = confId ? confId : "";
    const std::string fail = std::string(name) + " send msg failed";
    const std::string end = std::string(name) + " end...";
    return SendCommand(fn, req, fail.c_str(), end.c_str(), report);
}

void PutCycle(Json::Value& p, const KivCycleConfParam& c) {
    Json::Value& o = p["cycleParam"];
    o["startDate"] = static_cast<Json::Int64>(c.startDate);
    o["endDate"] = static_cast<Json::Int64>(c.endDate);
    o["startTimeStamp"] = static_cast<Json::Int64>(c.startTimeStamp);
    o["endTimeStamp"] = static_cast<Json::Int64>(c.endTimeStamp);
    o["cycleType"] = c.cycleType;
    o["interval"] = c.interval;
    o["listPoints"] = Field(c.listPoints);
    o["preRemindDays"] = c.preRemindDays;
}

// The frame of the recurring-meeting commands: same-command check, a null record reported
// with 2, a refused send with 1, both answered with 0. The main sink is set whenever the
// agent is initialised.
CommandSpec CycleSpec(const char* fn, const char* description, int cmd, const char* nullText) {
    CommandSpec spec{fn, description, cmd, Sink::MainUnchecked, nullText};
    spec.pendingCheck = true;
    spec.nullReport = true;
    spec.nullReturn = 0;
    spec.failReturn = 0;
    spec.beginText = "begin";
    spec.endText = "end...";
    return spec;
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int BookConf(const KivBookConfParam* c) {
    constexpr const char* fn = "kivsdkagent::BookConf";
    try {
        if (const int rc = RunChecks(fn, 1024, {Check::Init, Check::Pending, Check::Sink})) return rc;
        const Report report = KIV_REPORT_NULL(OnBookConfResult);
        if (!c) return ReportParamError(fn, "BookConf necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "BookConf begin...");
        Json::Value req = MakeRequest("BookConf", 1024);
        Json::Value& p = req["param"];
        PutConfSettings(p, *c);
        p["guestPwd"] = Field(c->guestPwd);
        p["confResType"] = c->confResType;
        PutAttendees(fn, "BookConf", p, c->attendees, c->attendeeCount);
        return SendCommand(fn, req, "BookConf send msg failed", "BookConf end...", report);
    } catch (...) {
        return 1;
    }
}

int EditConf(const KivEditConfParam* c) {
    constexpr const char* fn = "kivsdkagent::EditConf";
    try {
        if (const int rc = RunChecks(fn, 1026, {Check::Init, Check::Pending, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnEditConfResult);
        if (!c) return ReportParamError(fn, "EidtConf necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "EidtConf begin...");
        Json::Value req = MakeRequest("EidtConf", 1026);
        Json::Value& p = req["param"];
        p["confId"] = Field(c->confId);
        PutConfSettings(p, *c);
        p["isLiveOn"] = c->isLiveOn;
        PutAttendees(fn, "EidtConf", p, c->attendees, c->attendeeCount);
        return SendCommand(fn, req, "EidtConf send msg failed", "EidtConf end...", report);
    } catch (...) {
        return 1;
    }
}

int EidtConf(const KivEditConfParam* param) { return EditConf(param); }

int CancelConf(const char* confId) {
    return ConfIdCommand("kivsdkagent::CancelConf", "CancelConf", 1025, confId, KIV_REPORT(OnCancelConfResult));
}

int GetConfDetail(const char* confId) {
    return ConfIdCommand("kivsdkagent::GetConfDetail", "GetConfDetail", 1028, confId,
                         KIV_REPORT_NULL(OnGetConfDetailResult));
}

int GetVmrList() {
    constexpr const char* fn = "kivsdkagent::GetVmrList";
    AGENT_LOG_FN(fn, kLogInfo, "GetVmrList begin...");
    if (const int rc = RunChecks(fn, 1027, {Check::Init, Check::Pending, Check::Sink})) return rc;
    return SendCommand(fn, MakeRequest("GetVmrList", 1027), "GetVmrList send msg failed", "GetVmrList end...",
                       KIV_REPORT(OnVmrList, nullptr, 0));
}

int ChangeVmrInfo(const KivChangeVmrInfoParam* c) {
    constexpr const char* fn = "kivsdkagent::ChangeVmrInfo";
    try {
        AGENT_LOG_FN(fn, kLogInfo, "ChangeVmrInfo begin...");
        if (const int rc = RunChecks(fn, 1029, {Check::Init, Check::Pending, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnChangeVmrInfo);
        if (!c || c->vmrId[0] == '\0') return ReportParamError(fn, "ChangeVmrInfo necessary data is NULL", report);
        Json::Value req = MakeRequest("ChangeVmrInfo", 1029);
        Json::Value& p = req["param"];
        p["vmrId"] = Field(c->vmrId);
        p["vmrName"] = Field(c->vmrName);
        p["chairPwd"] = Field(c->chairPwd);
        p["guestPwd"] = Field(c->guestPwd);
        p["allowGuestStartConf"] = c->allowGuestStartConf;
        p["confAllowJoinUser"] = c->confAllowJoinUser;
        p["isOpenWaitingRoom"] = c->isOpenWaitingRoom;
        return SendCommand(fn, req, "ChangeVmrInfo send msg failed", "ChangeVmrInfo end...", report);
    } catch (...) {
        return 1;
    }
}

int BookCycleConf(const KivBookCycleConfParam* param) {
    CommandSpec spec = CycleSpec("kivsdkagent::BookCycleConf", "BookCycleConf", 1082, "book cycle conf data is NULL");
    spec.beginText = "BookConf begin...";
    const Report report = [](int code, const char* msg) {
        const KivConfDetail empty{};
        if (KivAgentCallback* cb = CallbackManager::GetCallbackObj()) cb->OnBookCycleConfResult(code, msg, &empty);
    };
    return RunSpec(spec, param, report, [param](Json::Value& p) {
        const KivBookConfParam& c = param->bookConfParam;
        PutConfSettings(p, c);
        p["guestPwd"] = Field(c.guestPwd);
        p["confResType"] = c.confResType;
        // The summary settings are not part of a series.
        p.removeMember("defaultSummaryState");
        p.removeMember("autoPublishSummary");
        PutAttendees("kivsdkagent::BookCycleConf", "BookCycleConf", p, c.attendees, c.attendeeCount,
                     AttendeeMask::CycleBook);
        PutCycle(p, param->cycleParam);
    });
}

int ModifyCycleConf(const KivModifyCycleConfParam* param) {
    const CommandSpec spec =
        CycleSpec("kivsdkagent::ModifyCycleConf", "ModifyCycleConf", 1083, "editCycleConf data is NULL");
    return RunSpec(spec, param, KIV_REPORT(OnModifyCycleConfResult), [param](Json::Value& p) {
        const KivEditConfParam& c = param->editConfParam;
        p["confId"] = Field(c.confId);
        PutConfSettings(p, c);
        p["isLiveOn"] = c.isLiveOn;
        p.removeMember("defaultSummaryState");
        p.removeMember("autoPublishSummary");
        p.removeMember("attendeesExcludeSelf");
        PutAttendees("kivsdkagent::ModifyCycleConf", "ModifyCycleConf", p, c.attendees, c.attendeeCount,
                     AttendeeMask::CycleModify);
        PutCycle(p, param->cycleParam);
    });
}

int ModifySubCycleConf(const KivModifySubCycleConfParam* param) {
    const CommandSpec spec =
        CycleSpec("kivsdkagent::ModifySubCycleConf", "ModifySubCycleConf", 1084, "ModifySubCycleConf data is NULL");
    return RunSpec(spec, param, KIV_REPORT(OnModifySubCycleConfResult), [param](Json::Value& p) {
        p["confId"] = Field(param->confId);
        p["subConfID"] = Field(param->subConfID);
        p["confMediaType"] = param->confMediaType;
        p["startTime"] = static_cast<Json::Int64>(param->startTime);
        p["startTimeStamp"] = static_cast<Json::Int64>(param->startTimeStamp);
        p["confLen"] = param->confLen;
        p["isAutoRecord"] = param->isAutoRecord;
        p["recordAuthType"] = static_cast<uint32_t>(param->recordAuthType);
        p["callInRestriction"] = param->callInRestriction;
        p["allowGuestStartConf"] = param->allowGuestStartConf;
        p["allowGuestStartConfTime"] = param->allowGuestStartConfTime;
    });
}

int CancelCycleConf(const KivCancelCycleConfParam* param) {
    const CommandSpec spec =
        CycleSpec("kivsdkagent::CancelCycleConf", "CancelCycleConf", 1085, "CancelCycleConf data is NULL");
    return RunSpec(spec, param, KIV_REPORT(OnCancelCycleConfResult), [param](Json::Value& p) {
        p["confId"] = Field(param->confId);
        p["endOnlineConf"] = param->endOnlineConf;
    });
}

int CancelSubCycleConf(const KivCancelSubCycleConfParam* param) {
    const CommandSpec spec =
        CycleSpec("kivsdkagent::CancelSubCycleConf", "CancelSubCycleConf", 1086, "CancelSubCycleConf data is NULL");
    return RunSpec(spec, param, KIV_REPORT(OnCancelSubCycleConfResult), [param](Json::Value& p) {
        p["confId"] = Field(param->confId);
        p["subConfID"] = Field(param->subConfID);
        p["endOnlineConf"] = param->endOnlineConf;
    });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
