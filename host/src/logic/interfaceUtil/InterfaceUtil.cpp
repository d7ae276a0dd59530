// Conversions of meeting-creation parameters into the UI library's records.
#include <cstring>
#include <new>

#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdkCmdInterface/CmdFrame.h"
#include "../UISdkCmdInterface/HostValues.h"

using namespace cmdframe;

namespace {

constexpr uint32_t kAppIdLogin = 1;
constexpr int32_t kExternalType = 5;
constexpr int32_t kNoAutoInvite = 2;
constexpr uint32_t kDefaultMuteMode = 1;

#define UTIL_LOG_INFO(fn, ...) HOST_LOG_INFO("InterfaceUtil::" fn, __VA_ARGS__)
#define UTIL_LOG_ERROR(fn, ...) HOST_LOG_ERROR("InterfaceUtil::" fn, __VA_ARGS__)

uint32_t UIntOr(const Json::Value& param, const char* key, uint32_t fallback) {
    return Has(param, key, IsUInt) ? param[key].asUInt() : fallback;
}

int32_t FlagIfPresent(const Json::Value& param, const char* key) {
    return param.isMember(key) && param[key].asBool() ? 1 : 0;
}

}  // namespace

bool InterfaceUtil::CheckCreateConfParam(const Json::Value& param) {
    return Has(param, "subject", IsString) && Has(param, "mediaType", IsInt) && Has(param, "needPassword", IsInt) &&
           Has(param, "allowRecord", IsBool) && Has(param, "isAutoRecord", IsBool) && Has(param, "vmrId", IsString) &&
           Has(param, "callInRestrictionType", IsInt);
}

int32_t InterfaceUtil::AssembAttendeeList(const Json::Value& list,
                                          std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>& attendees) {
    attendees.reset();
    if (!list.isArray() || list.empty()) return 0;
    std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> records =
        NewRecords<KIV_SDK_NAMESPACE::AttendeeBaseInfo>(list.size());
    if (!records) {
        UTIL_LOG_ERROR("AssembAttendeeList", "new KIV_SDK_NAMESPACE::AttendeeBaseInfo error!");
        return 0;
    }
    const bool appIdLogin = HostValues::Instance().LoginKind() == kAppIdLogin;
    int32_t count = 0;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& item = list[i];
        if (!Has(item, "name", IsString) || !Has(item, "number", IsString) || !Has(item, "thirdUserId", IsString)) {
            UTIL_LOG_INFO("AssembAttendeeList", "participant error, participant=%s", item.toStyledString().c_str());
            continue;
        }
        KIV_SDK_NAMESPACE::AttendeeBaseInfo& rec = records[count];
        const std::string name = item["name"].asString();
        const std::string number = item["number"].asString();
        const std::pair<char*, size_t> fields[] = {
            {rec.name, sizeof(rec.name)},       {rec.aliasCN, sizeof(rec.aliasCN)},
            {rec.aliasEN, sizeof(rec.aliasEN)}, {rec.extendedField, sizeof(rec.extendedField)},
            {rec.number, sizeof(rec.number)},   {rec.orgId, sizeof(rec.orgId)},
        };
        const std::string texts[] = {
            name,   item["aliasCN"].asString(), item["aliasEN"].asString(), item["extendedField"].asString(),
            number, item["orgId"].asString()};
        for (size_t f = 0; f < std::size(fields); ++f) {
            const int ret = PublicUtil::CopyText(fields[f].first, fields[f].second, texts[f].c_str());
            if (ret != 0) UTIL_LOG_ERROR("AssembAttendeeList", "strcpy fail, ret : %d", ret);
        }
        UTIL_LOG_INFO("AssembAttendeeList", "input from users name = %s, number = %s",
                      PublicUtil::MaskString(name, false, true).c_str(), PublicUtil::MaskString(number, true).c_str());
        if (appIdLogin) {
            const std::string thirdUserId = item["thirdUserId"].asString();
            const int ret = Copy(rec.thirdUserId, thirdUserId);
            if (ret != 0) UTIL_LOG_ERROR("AssembAttendeeList", "strcpy fail, ret : %d", ret);
            UTIL_LOG_INFO("AssembAttendeeList", "thirdUserId = %s", PublicUtil::MaskString(thirdUserId).c_str());
        }
        rec.isAutoInvite = item["autoInviteType"].asInt() == kNoAutoInvite ? 0 : 1;
        rec.type = item["type"].asInt() == kExternalType ? kExternalType : 0;
        ++count;
    }
    if (count > 0) attendees = std::move(records);
    return count;
}

void InterfaceUtil::AssembCreateConfParam(const Json::Value& param, KIV_SDK_NAMESPACE::CreateConfParam& record,
                                          int32_t mediaType,
                                          std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>& attendees) {
    std::memset(&record, 0, sizeof(record));
    int failures = Copy(record.subject, param["subject"].asString());
    record.mediaType = mediaType;
    record.needPassword = param["needPassword"].asInt() != 0 ? 0 : 1;
    record.isAutoRecord = param["isAutoRecord"].asBool() ? 1 : 0;
    record.allowRecord = param["isAutoRecord"].asBool() || param["allowRecord"].asBool() ? 1 : 0;
    record.callInRestrictionType = param["callInRestrictionType"].asInt();
    failures += Copy(record.vmrId, param["vmrId"].asString());
    // Terminal support is forced on while the signed-in state has not reported it, and
    // the host's login state keeps no such report.
    const bool terminalSupportReported = false;
    record.supportTerminal = param["support_terminal"].asBool() || !terminalSupportReported ? 1 : 0;
    record.vmrConfIdType = param["vmrConfIdType"].asInt();
    failures += Copy(record.guestPwd, param["guestPwd"].asString());
    record.isOpenWaitingRoom = param["isOpenWaitingRoom"].asBool() ? 1 : 0;
    if (Has(param, "applicationsAttribute", IsString)) {
        failures += Copy(record.applicationsAttribute, param["applicationsAttribute"].asString());
    }
    failures += PublicUtil::GetJsonStringToBuffer(record.customInfo, sizeof(record.customInfo), param["customInfo"]);
    if (failures != 0) UTIL_LOG_ERROR("AssembCreateConfParam", "strcpy_s fail, ret : %d", failures);
    record.duration = Has(param, "duration", IsInt) ? param["duration"].asInt() : 0;
    record.concurrentParticipants = static_cast<int32_t>(UIntOr(param, "concurrentParticipants", 0));
    if (Has(param, "attendees", IsArray)) {
        UTIL_LOG_INFO("AssembCreateConfParam", "input from users, participantCount = %d",
                      static_cast<int>(param["attendees"].size()));
        if (!param["attendees"].empty()) {
            record.attendeeCount = AssembAttendeeList(param["attendees"], attendees);
            record.attendees = attendees.get();
        }
    }
    record.confResType = static_cast<int32_t>(UIntOr(param, "confResType", 0));
    record.defaultSummaryState = static_cast<int32_t>(UIntOr(param, "defaultSummaryState", 0));
    record.autoPublishSummary = FlagIfPresent(param, "autoPublishSummary");
    record.autoMuteMode = static_cast<int32_t>(UIntOr(param, "autoMuteMode", kDefaultMuteMode));
    record.hardTerminalAutoMuteMode = static_cast<int32_t>(UIntOr(param, "hardTerminalAutoMuteMode", kDefaultMuteMode));
    record.supportMultiShare = param["supportMultiShare"].asBool() ? 1 : 0;
    record.supportWatermark = FlagIfPresent(param, "supportWatermark");
    record.forbiddenScreenShots = FlagIfPresent(param, "forbiddenScreenShots");
    record.supportDataGuardAudio = FlagIfPresent(param, "supportDataGuardAudio");
    record.supportDataGuardVideo = FlagIfPresent(param, "supportDataGuardVideo");
}
