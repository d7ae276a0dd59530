#include "MeetingConvert.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "../src/Util.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"

using agentrec::BoolRule;
using agentrec::CopySecret;
using agentrec::CopyText;
using agentrec::Int64Or0;
using agentrec::IntRule;
using agentrec::Text;
using agentrec::UIntRule;
using kivsdkagent::kLogError;
using kivsdkagent::kLogInfo;
using kivsdkagent::kLogWarn;

namespace agentmeeting {

int FillConfListItem(const Json::Value& c, KivConfListItem& item, ConfListSource source) {
    const bool event = source == ConfListSource::ListEvent || source == ConfListSource::TandelEvent;
    const bool tandel = source == ConfListSource::TandelEvent;
    int sum = CopyText(item.confId, Text(c, "conf_id")) + CopyText(item.confSubject, Text(c, "conf_subject")) +
              CopyText(item.accessNumber, Text(c, "access_number")) + CopySecret(item.chairmanPwd, c, "chairman_pwd") +
              CopySecret(item.generalPwd, c, "general_pwd");
    if (!tandel) sum += CopySecret(item.audiencePwd, c, event ? "audience_pwd" : "audiencePwd");
    item.startTime = IntRule(c, "start_time");
    item.endTime = IntRule(c, "end_time");
    // The detail reply sends its stamps as 32-bit numbers; the others as 64-bit ones.
    if (source == ConfListSource::DetailReply) {
        item.startTimeStamp = IntRule(c, "startTimeStamp");
        item.endTimeStamp = IntRule(c, "endTimeStamp");
    } else {
        item.startTimeStamp = Int64Or0(c, "startTimeStamp");
        item.endTimeStamp = Int64Or0(c, "endTimeStamp");
    }
    sum += CopyText(item.timeZone, Text(c, "time_zone"));
    item.mediaType = IntRule(c, "media_type");
    sum += CopyText(item.scheduserName, Text(c, "scheduser_name")) +
           CopyText(item.vmrConferenceId, Text(c, "vmr_conferenceid"));
    item.supportTerminal = IntRule(c, "support_terminal") != 0;
    if (!tandel) {
        sum += CopyText(item.chairJoinUri, Text(c, event ? "chair_join_uri" : "chairJoinUri")) +
               CopyText(item.guestJoinUri, Text(c, event ? "guest_join_uri" : "guestJoinUri")) +
               CopyText(item.audienceJoinUri, Text(c, event ? "audience_join_Uri" : "audienceJoinUri"));
        item.confStateType = IntRule(c, "confStateType");
        item.isWebinar = BoolRule(c, "isWebinar");
    }
    if (source == ConfListSource::DetailReply || source == ConfListSource::ListEvent)
        item.selfConfRole = IntRule(c, "selfConfRole");
    item.conferenceType = IntRule(c, "conferenceType");
    if (!event) sum += CopyText(item.customInfo, Text(c, "customInfo"));
    return sum;
}

int FillCycleConfParam(const Json::Value& cycle, KivCycleConfParam& param, bool withStamps) {
    param.startDate = Int64Or0(cycle, "startDate");
    param.endDate = Int64Or0(cycle, "endDate");
    if (withStamps) {
        param.startTimeStamp = Int64Or0(cycle, "startTimeStamp");
        param.endTimeStamp = Int64Or0(cycle, "endTimeStamp");
    }
    // The host sends the kind as a 64-bit number; only its low 32 bits mean anything.
    param.cycleType = static_cast<int32_t>(static_cast<uint64_t>(Int64Or0(cycle, "cycleType")) & 0xFFFFFFFFu);
    param.interval = static_cast<uint32_t>(IntRule(cycle, "interval"));
    const int ret = CopyText(param.listPoints, Text(cycle, "listPoints"));
    param.preRemindDays = static_cast<uint32_t>(IntRule(cycle, "preRemindDays"));
    return ret;
}

int FillSubCycleConfParam(const Json::Value& sub, KivSubCycleConfParam& param) {
    const int ret = CopyText(param.subConfID, Text(sub, "subConfID"));
    param.confMediaType = IntRule(sub, "confMediaType");
    param.startTime = Int64Or0(sub, "startTime");
    param.endTime = Int64Or0(sub, "endTime");
    param.startTimeStamp = Int64Or0(sub, "startTimeStamp");
    param.endTimeStamp = Int64Or0(sub, "endTimeStamp");
    param.isAutoRecord = BoolRule(sub, "isAutoRecord");
    param.recordAuthType = IntRule(sub, "recordAuthType");
    param.callInRestriction = IntRule(sub, "callInRestriction");
    param.allowGuestStartConf = BoolRule(sub, "allowGuestStartConf");
    param.allowGuestStartConfTime = IntRule(sub, "allowGuestStartConfTime");
    return ret;
}

std::unique_ptr<KivSubCycleConfParam[]> ReadSubConfs(const char* fn, const Json::Value& list, int32_t& count) {
    const Json::ArrayIndex present = list.isArray() ? list.size() : 0;
    // Entries past the array are padding with defaults; a count far beyond it must not
    // size the allocation.
    if (count < 0 || (static_cast<Json::ArrayIndex>(count) > present &&
                      static_cast<Json::ArrayIndex>(count) > agentrec::kMaxListEntries)) {
        if (count != 0) AGENT_LOG_FN(fn, kLogWarn, "subConfSize %d refused", count);
        count = 0;
    }
    if (count == 0) return nullptr;
    auto subs = agentrec::NewArray<KivSubCycleConfParam>(static_cast<size_t>(count));
    if (!subs) {
        AGENT_LOG_FN(fn, kLogError, "new error");
        count = 0;
        return nullptr;
    }
    static const Json::Value kNull;
    for (int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<Json::ArrayIndex>(i);
        if (FillSubCycleConfParam(index < present ? list[index] : kNull, subs[i]) != 0)
            AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
    }
    return subs;
}

void WipeConfListItems(KivConfListItem* items, size_t count) {
    if (items) agentrec::Wipe(items, count * sizeof(KivConfListItem));
}

}  // namespace agentmeeting

namespace kivsdkagent {

namespace {

std::string Fn(const char* conversion) { return std::string("kivsdkagent::StructConvertAgentUtil::") + conversion; }

// Seconds of a local date and time written "YYYY-MM-DD HH:MM" (any one separator), taken as
// standard time; a field that is missing or no number reads 0.
int64_t StringToTime(const std::string& text) {
    std::tm tm{};
    if (!text.empty()) {
        auto field = [&](size_t pos, size_t len) {
            if (pos >= text.size()) return 0;
            return std::atoi(text.substr(pos, len).c_str());
        };
        tm.tm_year = field(0, 4) - 1900;
        tm.tm_mon = field(5, 2) - 1;
        tm.tm_mday = field(8, 2);
        tm.tm_hour = field(11, 2);
        tm.tm_min = field(14, 2);
    }
    tm.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace

void StructConvertAgentUtil::ConvertJsonToKivCycleConfParam(const Json::Value& json, KivCycleConfParam* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivCycleConfParam").c_str(),
                         agentmeeting::FillCycleConfParam(json, *info, false));
}

void StructConvertAgentUtil::ConvertJsonToKivSubCycleConfParam(const Json::Value& json, KivSubCycleConfParam* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivSubCycleConfParam").c_str(),
                         agentmeeting::FillSubCycleConfParam(json, *info));
}

void StructConvertAgentUtil::ConvertJsonToKivConfExtendConfig(const Json::Value& json, KivConfExtendConfig* info) {
    if (!info) return;
    info->maxBitrateValue = UIntRule(json, "maxBitrateValue");
    info->enableDetectMaxBWE = BoolRule(json, "enableDetectMaxBWE");
}

void StructConvertAgentUtil::ConvertJsonToKivConfBaseInfo(const Json::Value& json, KivConfBaseInfo* info) {
    if (!info) return;
    const std::string fn = Fn("ConvertJsonToKivConfBaseInfo");
    int sum = CopyText(info->confId, Text(json, "confId")) + CopyText(info->vmrConfId, Text(json, "vmrConfId")) +
              CopyText(info->confSubject, Text(json, "confSubject"));
    info->startTime = Int64Or0(json, "startTime");
    info->endTime = Int64Or0(json, "endTime");
    info->startTimeStamp = Int64Or0(json, "startTimeStamp");
    info->endTimeStamp = Int64Or0(json, "endTimeStamp");
    info->serverCurrentTime = Int64Or0(json, "serverCurrentTime");
    sum += CopyText(info->timeZone, Text(json, "timeZone")) + CopySecret(info->hostPwd, json, "hostPwd") +
           CopySecret(info->guestPwd, json, "guestPwd");
    info->mediaType = IntRule(json, "mediaType");
    sum += CopyText(info->scheduserUuid, Text(json, "scheduserUuid")) +
           CopyText(info->scheduserName, Text(json, "scheduserName")) +
           CopyText(info->hostJoinUri, Text(json, "hostJoinUri")) +
           CopyText(info->guestJoinUri, Text(json, "guestJoinUri")) +
           CopyText(info->accessNumber, Text(json, "accessNumber"));
    info->selfConfRole = IntRule(json, "selfConfRole");
    info->isWebinar = BoolRule(json, "isWebinar");
    info->isCreator = BoolRule(json, "isCreator");
    sum += CopyText(info->audienceJoinUri, Text(json, "audienceJoinUri")) +
           CopySecret(info->audiencePwd, json, "audiencePwd");
    info->confStateType = IntRule(json, "confStateType");
    info->conferenceType = IntRule(json, "conferenceType");
    ConvertJsonToKivCycleConfParam(agentrec::Member(json, "cycleParam"), &info->cycleParam);
    const Json::Value& subs = agentrec::Member(json, "subConfParam");
    if (subs.isArray()) {
        const Json::ArrayIndex n = agentrec::CappedSize(fn.c_str(), subs);
        auto list = agentrec::NewArray<KivSubCycleConfParam>(n);
        if (list) {
            for (Json::ArrayIndex i = 0; i < n; ++i) ConvertJsonToKivSubCycleConfParam(subs[i], &list[i]);
            info->subConfParamLen = n;
            info->subConfParam = list.release();
        } else {
            AGENT_LOG_FN(fn.c_str(), kLogError, "new error");
        }
    }
    sum += CopyText(info->confUuid, Text(json, "confUuid"));
    info->isExperienceConf = BoolRule(json, "isExperienceConf");
    sum += CopyText(info->appAttribute, Text(json, "appAttribute")) +
           CopyText(info->openCustomPara, Text(json, "openCustomPara")) +
           CopyText(info->liveRoomAddress, Text(json, "liveRoomAddress")) +
           CopyText(info->breakoutID, Text(json, "breakoutID"));
    info->breakoutConfLimit = UIntRule(json, "breakoutConfLimit");
    sum += CopyText(info->recordLiveType, Text(json, "recordLiveType"));
    info->isHighResolution = BoolRule(json, "isHighResolution");
    info->isP2PConf = BoolRule(json, "isP2PConf");
    info->isUseConfctrlTempToken = BoolRule(json, "isUseConfctrlTempToken");
    info->concurrentParticipants = UIntRule(json, "concurrentParticipants");
    info->isSupportE2E = BoolRule(json, "isSupportE2E");
    info->isChipEncryptCall = BoolRule(json, "isChipEncryptCall");
    ConvertJsonToKivConfExtendConfig(agentrec::Member(json, "confExtendConfig"), &info->confExtendConfig);
    info->immediatelyConfStartMode = IntRule(json, "immediatelyConfStartMode");
    info->shareState = IntRule(json, "shareState");
    info->enableCollaborate = BoolRule(json, "enableCollaborate");
    info->supportSummary = BoolRule(json, "supportSummary");
    info->defaultSummaryState = IntRule(json, "defaultSummaryState");
    info->supportMultiShare = BoolRule(json, "supportMultiShare");
    info->corpEnableWatermark = BoolRule(json, "corpEnableWatermark");
    info->corpEnableForbidScreenShots = BoolRule(json, "corpEnableForbidScreenShots");
    info->autoPublishSummary = BoolRule(json, "autoPublishSummary");
    agentrec::LogCopySum(fn.c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivMeetingInfo(const Json::Value& json, KivMeetingInfo* info) {
    if (!info) return;
    ConvertJsonToKivConfBaseInfo(agentrec::Member(json, "baseInfo"), &info->baseInfo);
    int sum = CopyText(info->imGroupId, Text(json, "imGroupId")) + CopyText(info->orgId, Text(json, "orgId"));
    info->recordMode = IntRule(json, "recordMode");
    info->isSupport90P = BoolRule(json, "isSupport90P");
    info->supportBreakoutConf = BoolRule(json, "supportBreakoutConf");
    info->isBreakoutSubConf = BoolRule(json, "isBreakoutSubConf");
    info->isCtd = BoolRule(json, "isCtd");
    info->imType = IntRule(json, "imType");
    sum += CopyText(info->cimGroupId, Text(json, "cimGroupId"));
    info->isSupportCloudVirtualBackground = BoolRule(json, "isSupportCloudVirtualBackground");
    info->supportGuestInviteAttendee = BoolRule(json, "supportGuestInviteAttendee");
    agentrec::LogCopySum(Fn("ConvertJsonToKivMeetingInfo").c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivCreateConfResult(const Json::Value& json, KivCreateConfResult* info) {
    if (!info) return;
    int sum = CopyText(info->url, Text(json, "url")) + CopyText(info->confId, Text(json, "confId"));
    info->confRole = IntRule(json, "confRole");
    sum += CopySecret(info->hostPwd, json, "hostPwd") + CopySecret(info->guestPwd, json, "guestPwd") +
           CopyText(info->subject, Text(json, "subject"));
    info->startTime = StringToTime(agentrec::LooseText(json, "startTime"));
    info->endTime = StringToTime(agentrec::LooseText(json, "endTime"));
    info->startTimeStamp = Int64Or0(json, "startTimeStamp");
    info->endTimeStamp = Int64Or0(json, "endTimeStamp");
    sum += CopyText(info->schedulerName, Text(json, "schedulerName"));
    agentrec::LogCopySum(Fn("ConvertJsonToKivCreateConfResult").c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivConfEndInfo(const Json::Value& json, KivConfEndInfo* info) {
    if (!info) return;
    info->reason = IntRule(json, "reason");
    info->originalReason = agentrec::LooseUInt(json, "originalReason");
    info->isP2PConf = BoolRule(json, "isP2PConf");
    agentrec::LogCopySum(Fn("ConvertJsonToKivConfEndInfo").c_str(), CopyText(info->confId, Text(json, "confId")));
}

}  // namespace kivsdkagent
