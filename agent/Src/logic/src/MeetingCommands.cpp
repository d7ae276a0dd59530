// Commands that create, join, change and leave meetings and calls.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

Json::Value MonitorJson(const KivMonitorShareInfo& m) {
    Json::Value v(Json::objectValue);
    v["monitor"] = m.monitor;
    v["monitorMode"] = m.monitorMode;
    v["monitorIndex"] = m.monitorIndex;
    return v;
}

// One attendee: CreateConf sends the invitation type, AddAttendee the account and user ids.
Json::Value AttendeeJson(const KivConfAttendee& a, bool forCreate) {
    Json::Value o(Json::objectValue);
    o["name"] = Field(a.name);
    o["aliasCN"] = Field(a.aliasCN);
    o["aliasEN"] = Field(a.aliasEN);
    o["extendedField"] = Field(a.extendedField);
    o["number"] = Field(a.number);
    o["thirdUserId"] = Field(a.thirdUserId);
    if (!forCreate) {
        o["accountId"] = Field(a.accountId);
        o["userUuid"] = Field(a.userUuid);
    }
    o["orgId"] = Field(a.orgId);
    o["type"] = a.type;
    if (forCreate) o["autoInviteType"] = a.autoInviteType;
    return o;
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int CreateConf(const KivCreateConfInfo* info, const KivConfAttendee* attendees, uint32_t count) {
    constexpr const char* fn = "kivsdkagent::CreateConf";
    try {
        if (const int rc = RunChecks(fn, 1008, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        const Report report = KIV_REPORT_NULL(OnCreateConfResult);
        if (!info || info->subject[0] == '\0') return ReportParamError(fn, "CreateConf necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo,
                     "CreateConf begin, subject length = %d, mediaType = %d, count = %d, allowRecord = %d, "
                     "isAutoRecord = %d, duration = %d, concurrentParticipants = %d",
                     static_cast<int>(Field(info->subject).size()), static_cast<int>(info->mediaType),
                     static_cast<int>(count), info->allowRecord ? 1 : 0, info->isAutoRecord ? 1 : 0, info->duration,
                     static_cast<int>(info->concurrentParticipants));
        Json::Value req = MakeRequest("CreateConf", 1008);
        Json::Value& p = req["param"];
        p["mediaType"] = info->mediaType;
        p["needPassword"] = static_cast<unsigned>(*reinterpret_cast<const unsigned char*>(&info->needPassword));
        p["subject"] = Field(info->subject);
        p["allowRecord"] = info->allowRecord;
        p["isAutoRecord"] = info->isAutoRecord;
        p["vmrId"] = Field(info->vmrId);
        p["callInRestrictionType"] = info->callInRestrictionType;
        p["support_terminal"] = info->support_terminal;
        p["vmrConfIdType"] = info->vmrConfIdType;
        p["guestPwd"] = Field(info->guestPwd);
        p["isOpenWaitingRoom"] = info->isOpenWaitingRoom;
        p["concurrentParticipants"] = info->concurrentParticipants;
        p["confResType"] = info->confResType;
        p["defaultSummaryState"] = info->defaultSummaryState;
        p["autoPublishSummary"] = info->autoPublishSummary;
        p["autoMuteMode"] = info->autoMuteMode;
        p["hardTerminalAutoMuteMode"] = info->hardTerminalAutoMuteMode;
        p["supportMultiShare"] = info->supportMultiShare;
        p["supportWatermark"] = info->supportWatermark;
        p["forbiddenScreenShots"] = info->forbiddenScreenShots;
        p["supportDataGuardAudio"] = info->supportDataGuardAudio;
        p["supportDataGuardVideo"] = info->supportDataGuardVideo;
        if (info->duration != 0) p["duration"] = info->duration;
        p["applicationsAttribute"] = Field(info->applicationsAttribute);
        if (info->customInfo[0] != '\0') p["customInfo"] = Field(info->customInfo);
        if (count > 0 && attendees) {
            Json::Value list(Json::arrayValue);
            for (uint32_t i = 0; i < count; ++i) {
                const KivConfAttendee& a = attendees[i];
                AGENT_LOG_FN(fn, kLogInfo,
                             "CreateConf begin,name = %s, aliasCN = %s, aliasEN = %s, extendedField = %d, number = %s, "
                             "thirdUserId = %s, orgId = %s, type = %d, autoInviteType = %d",
                             Util::MaskString(Field(a.name)).c_str(), Util::MaskString(Field(a.aliasCN)).c_str(),
                             Util::MaskString(Field(a.aliasEN)).c_str(), static_cast<int>(Field(a.extendedField).size()),
                             Util::MaskString(Field(a.number)).c_str(), Util::MaskString(Field(a.thirdUserId)).c_str(),
                             Util::MaskString(Field(a.orgId)).c_str(), a.type, static_cast<int>(a.autoInviteType));
                list.append(AttendeeJson(a, true));
            }
            p["attendees"] = list;
        }
        return SendCommand(fn, req, "CreateConf send msg failed", "CreateConfWithAttendee end...", report);
    } catch (...) {
        return 1;
    }
}

int JoinConfById(const KivJoinConfByIdInfo* info) {
    constexpr const char* fn = "kivsdkagent::JoinConfById";
    try {
        if (const int rc = RunChecks(fn, 1009, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        const Report report = KIV_REPORT(OnJoinConfByIdResult);
        if (!info || info->confId[0] == '\0')
            return ReportParamError(fn, "Join meeting by id necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "JoinConfById begin, confId = %s, name = %s", Field(info->confId).c_str(),
                     Util::MaskString(Field(info->name)).c_str());
        Json::Value req = MakeRequest("JoinConfById", 1009);
        req["opt"] = 0;
        Json::Value& p = req["param"];
        p["confId"] = Field(info->confId);
        p["password"] = Field(info->password);
        p["name"] = Field(info->name);
        p["isOpenSpk"] = !info->isCloseSpk;
        p["isStopConflictConf"] = info->isStopConflictConf;
        p["aliasCN"] = Field(info->aliasCN);
        p["aliasEN"] = Field(info->aliasEN);
        p["extendedField"] = Field(info->extendedField);
        p["corpTrustAppId"] = Field(info->corpTrustAppId);
        p["isCascadingMeeting"] = info->isCascadingMeeting;
        p["confPrefix"] = Field(info->confPrefix);
        return SendCommand(fn, req, "JoinConfById send msg failed", "JoinConfById by id end...", report);
    } catch (...) {
        return 1;
    }
}

int JoinConfByRandom(const KivJoinConfByRandomInfo* info) {
    constexpr const char* fn = "kivsdkagent::JoinConfByRandom";
    try {
        if (const int rc = RunChecks(fn, 1045, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        const Report report = KIV_REPORT(OnJoinConfByRandomResult);
        if (!info || info->confId[0] == '\0')
            return ReportParamError(fn, "Join meeting by id necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "JoinConfByRandom begin, confId = %s, name = %s, random length = %d",
                     Field(info->confId).c_str(), Util::MaskString(Field(info->name)).c_str(),
                     static_cast<int>(Field(info->random).size()));
        Json::Value req = MakeRequest("JoinConfByRandom", 1045);
        req["opt"] = 0;
        Json::Value& p = req["param"];
        p["confId"] = Field(info->confId);
        p["random"] = Field(info->random);
        p["name"] = Field(info->name);
        p["domain"] = Field(info->domain);
        p["isOpenSpk"] = !info->isCloseSpk;
        return SendCommand(fn, req, "JoinConfByRandom send msg failed", "JoinConfByRandom by random end...", report);
    } catch (...) {
        return 1;
    }
}

int AddAttendee(const KivConfAttendee* attendees, uint32_t count) {
    constexpr const char* fn = "kivsdkagent::AddAttendee";
    try {
        if (const int rc = RunChecks(fn, 1010, {Check::Sink, Check::Init})) return rc;
        const Report report = KIV_REPORT(OnAddAttendeeResult);
        if (!attendees || count == 0) return ReportParamError(fn, "Add participants necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo, "AddAttendee begin,count = %d", static_cast<int>(count));
        Json::Value list(Json::arrayValue);
        for (uint32_t i = 0; i < count; ++i) {
            const KivConfAttendee& a = attendees[i];
            AGENT_LOG_FN(fn, kLogInfo,
                         "AddAttendee begin,name = %s, number=%s, aliasCN=%s, aliasEN=%s, extendedField=%d, "
                         "thirdUserId=%s, accountId=%s, type=%d, orgId=%s",
                         Util::MaskString(Field(a.name)).c_str(), Util::MaskString(Field(a.number)).c_str(),
                         Util::MaskString(Field(a.aliasCN)).c_str(), Util::MaskString(Field(a.aliasEN)).c_str(),
                         static_cast<int>(Field(a.extendedField).size()), Util::MaskString(Field(a.thirdUserId)).c_str(),
                         Util::MaskString(Field(a.accountId)).c_str(), a.type, Util::MaskString(Field(a.orgId)).c_str());
            list.append(AttendeeJson(a, false));
        }
        Json::Value req = MakeRequest("AddAttendee", 1010);
        req["param"]["attendees"] = list;
        return SendCommand(fn, req, "AddAttendee send msg failed", "AddAttendee end...", report);
    } catch (...) {
        return 1;
    }
}

int LeaveConf() {
    return SimpleCommand("kivsdkagent::LeaveConf", 1011, "LeaveConf", {Check::Init, Check::Pending, Check::Sink},
                         KIV_REPORT(OnLeaveConfResult));
}

int EndConf() {
    return SimpleCommand("kivsdkagent::EndConf", 1012, "EndConf", {Check::Init, Check::Pending, Check::Sink},
                         KIV_REPORT(OnEndConfResult));
}

int StopShare() {
    return SimpleCommand("kivsdkagent::StopShare", 1014, "StopShare", {Check::Init, Check::Pending, Check::Sink},
                         KIV_REPORT(OnStopShareResult));
}

int StartShare(const KivStartShareInfo* info) {
    constexpr const char* fn = "kivsdkagent::StartShare";
    try {
        if (const int rc = RunChecks(fn, 1013, {Check::Init, Check::Pending, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnStartShareResult);
        if (!info) return ReportParamError(fn, "StartShare necessary data is NULL", report);
        AGENT_LOG_FN(fn, kLogInfo,
                     "StartShare begin, shareType = %d, appHandle=%d,             monitorShareInfo.monitor = %d, "
                     "monitorShareInfo.monitorMode = %d, monitorShareInfo.monitorIndex = %u,            "
                     "operatableUiMonitor.monitor = %d, operatableUiMonitor.monitorMode = %d, "
                     "operatableUiMonitor.monitorIndex = %u",
                     static_cast<int>(info->shareType), static_cast<int>(info->appShareInfo.appHandle),
                     static_cast<int>(info->monitorShareInfo.monitor), static_cast<int>(info->monitorShareInfo.monitorMode),
                     info->monitorShareInfo.monitorIndex, static_cast<int>(info->operatableUiMonitor.monitor),
                     static_cast<int>(info->operatableUiMonitor.monitorMode), info->operatableUiMonitor.monitorIndex);
        Json::Value req = MakeRequest("StartShare", 1013);
        Json::Value& p = req["param"];
        p["shareType"] = info->shareType;
        p["uiControlMonitor"] = MonitorJson(info->operatableUiMonitor);
        if (info->shareType == 0) p["monitorShareInfo"] = MonitorJson(info->monitorShareInfo);
        if (info->shareType == 1)
            p["appShareInfo"]["appHandle"] = static_cast<Json::UInt64>(info->appShareInfo.appHandle);
        return SendCommand(fn, req, "StartShare send msg failed", "StartShare end...", report);
    } catch (...) {
        return 1;
    }
}

int RenameSelf(const char* name) {
    constexpr const char* fn = "kivsdkagent::RenameSelf";
    try {
        if (const int rc = RunChecks(fn, 1015, {Check::Init, Check::Sink})) return rc;
        const Report report = KIV_REPORT(OnRenameSelfResult);
        if (!name || !*name) return ReportParamError(fn, "RenameSelf name is null", report);
        AGENT_LOG_FN(fn, kLogInfo, "RenameSelf begin,name = %s", Util::MaskString(name).c_str());
        Json::Value req = MakeRequest("RenameSelf", 1015);
        req["param"]["name"] = name;
        return SendCommand(fn, req, "RenameSelf send msg failed", "RenameSelf end...", report);
    } catch (...) {
        return 1;
    }
}

int StartCall(const KivStartCallInfo* info) {
    constexpr const char* fn = "kivsdkagent::StartCall";
    try {
        if (const int rc = RunChecks(fn, 1040, {Check::Init, Check::Pending, Check::Sink, Check::Join})) return rc;
        const Report report = KIV_REPORT(OnStartCallResult);
        if (!info || (info->calleeInfo.number[0] == '\0' && info->calleeInfo.thirdUserId[0] == '\0'))
            return ReportParamError(fn, "CallInfo necessary data is NULL", report);
        const KivCalleeInfo& c = info->calleeInfo;
        AGENT_LOG_FN(fn, kLogInfo,
                     "StartCall begin, name = %s, callee name = %s, callee number = %s, callee thirdUserId = %s, "
                     "callType = %d",
                     Util::MaskString(Field(info->callerName)).c_str(), Util::MaskString(Field(c.name)).c_str(),
                     Util::MaskString(Field(c.number)).c_str(), Util::MaskString(Field(c.thirdUserId)).c_str(),
                     info->callType);
        Json::Value req = MakeRequest("StartCall", 1040);
        Json::Value& p = req["param"];
        p["callerName"] = Field(info->callerName);
        p["calleeName"] = Field(c.name);
        p["calleeNumber"] = Field(c.number);
        p["calleeThirdUserId"] = Field(c.thirdUserId);
        p["callType"] = info->callType;
        return SendCommand(fn, req, "StartCall send msg failed", "StartCall end...", report);
    } catch (...) {
        return 1;
    }
}

static int AnswerResult(const char* fn, const char* name, int cmd, int32_t type, Report report) {
    AGENT_LOG_FN(fn, kLogInfo, "agent %s begin type = %d", name, type);
    if (const int rc = RunChecks(fn, cmd, {Check::Init, Check::Sink, Check::Pending})) return rc;
    Json::Value req = MakeRequest(name, cmd);
    req["param"]["type"] = type;
    SendCommand(fn, req, "send msg failed", "end...", report);
    AGENT_LOG_FN(fn, kLogInfo, "%s end with ret = %d", name, 0);
    return 0;
}

int SetCallIncomingAnswerResult(int32_t type) {
    return AnswerResult("kivsdkagent::SetCallIncomingAnswerResult", "SetCallIncomingAnswerResult", 1049, type,
                        KIV_REPORT(OnSetCallIncomingAnswerTypeResult));
}

int SetConfIncomingAnswerResult(int32_t type) {
    return AnswerResult("kivsdkagent::SetConfIncomingAnswerResult", "SetConfIncomingAnswerResult", 1050, type,
                        KIV_REPORT(OnSetConfIncomingAnswerTypeResult));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
