// Booking and editing scheduled meetings and recurring series.
#include "../../HostPorts.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

constexpr uint32_t kAppIdLogin = 1;
constexpr int kRecordBit = 2;
constexpr int kLiveBit = 1;

using Attendees = std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>;

bool IsInt64(const Json::Value& v) { return v.isNumeric() && v.isInt64(); }

// Plain reads: the JSON library's own conversions.
bool PlainBool(const Json::Value& v) { return v.asBool(); }
std::string PlainText(const Json::Value& v) { return v.isNull() ? std::string() : v.asString(); }
// A kind the library cannot convert reads as 0 rather than refusing the whole booking.
uint32_t PlainUInt(const Json::Value& v) { return v.isConvertibleTo(Json::uintValue) ? v.asUInt() : 0; }
int64_t PlainInt64(const Json::Value& v) {
    if (v.isNull() || v.isBool() || v.isInt64()) return v.asInt64();
    constexpr double kLimit = 9223372036854775807.0;
    if (v.isDouble() && v.asDouble() > -kLimit && v.asDouble() < kLimit) return static_cast<int64_t>(v.asDouble());
    return 0;
}

bool KeysOfKinds(const Json::Value& p,
                 std::initializer_list<std::pair<const char*, bool (*)(const Json::Value&)>> keys) {
    for (const auto& [key, test] : keys) {
        if (!Has(p, key, test)) return false;
    }
    return true;
}

bool ValidSwitches(const Json::Value& p, bool withLive) {
    for (const char* key :
         {"isNeedConfPwd", "isAutoRecordOn", "isRecordOn", "isSmsOn", "isMailOn", "isEmailCalendarOn"}) {
        if (!Has(p, key, IsBool)) return false;
    }
    return !withLive || Has(p, "isLiveOn", IsBool);
}

void AssembConfCommonParam(const Json::Value& p, KIV_SDK_NAMESPACE::ConfCommonParam& c) {
    if (IsEmpty(p)) return;
    int failures = Copy(c.subject, PlainText(p["subject"]));
    c.confMediaType = p["confType"].asInt() == 0 ? 0 : 1;
    c.needPassword = PlainBool(p["isNeedConfPwd"]) ? 1 : 0;
    c.confAllowJoinUser = p["callInRestrictionType"].asInt();
    c.isSendSms = PlainBool(p["isSmsOn"]) ? 1 : 0;
    c.isSendEmail = PlainBool(p["isMailOn"]) ? 1 : 0;
    c.isAutoRecord = PlainBool(p["isAutoRecordOn"]) ? 1 : 0;
    c.recordMode = PlainBool(p["isRecordOn"]) || PlainBool(p["isAutoRecordOn"]) ? kRecordBit : 0;
    c.timezone = p["timeZone"].asInt();
    c.vmrConfIdType = p["vmrConfIdType"].asInt();
    if (Has(p, "concurrentParticipants", IsUInt)) {
        c.concurrentParticipants = static_cast<int32_t>(p["concurrentParticipants"].asUInt());
    }
    if (Has(p, "confResType", IsUInt)) c.confResType = static_cast<int32_t>(p["confResType"].asUInt());
    if (Has(p, "defaultSummaryState", IsUInt)) {
        c.defaultSummaryState = static_cast<int32_t>(p["defaultSummaryState"].asUInt());
    }
    if (p.isMember("autoPublishSummary")) c.autoPublishSummary = PlainBool(p["autoPublishSummary"]) ? 1 : 0;
    if (Has(p, "autoMuteMode", IsUInt)) c.autoMuteMode = static_cast<int32_t>(p["autoMuteMode"].asUInt());
    if (Has(p, "hardTerminalAutoMuteMode", IsUInt)) {
        c.hardTerminalAutoMuteMode = static_cast<int32_t>(p["hardTerminalAutoMuteMode"].asUInt());
    }
    c.supportMultiShare = PlainBool(p["supportMultiShare"]) ? 1 : 0;
    if (p.isMember("supportWatermark")) c.supportWatermark = PlainBool(p["supportWatermark"]) ? 1 : 0;
    failures += Copy(c.guestPwd, PlainText(p["guestPwd"]));
    c.isOpenWaitingRoom = PlainBool(p["isOpenWaitingRoom"]) ? 1 : 0;
    if (failures != 0) HOST_LOG_ERROR("InterfaceUtil::AssembConfCommonParam", "strcpy fail, ret : %d", failures);
}

void AssembVmrParam(const Json::Value& p, KIV_SDK_NAMESPACE::ConfCommonParam& c) {
    if (IsEmpty(p)) return;
    c.isVmr = PlainBool(p["vmrFlag"]) ? 1 : 0;
    const int ret = Copy(c.vmrId, PlainText(p["vmrId"]));
    if (ret != 0) HOST_LOG_ERROR("InterfaceUtil::AssembVmrParam", "strcpy fail, ret : %d", ret);
}

void AssembCommonAttendeeList(const Json::Value& p, KIV_SDK_NAMESPACE::ConfCommonParam& c, Attendees& owner) {
    if (!Has(p, "attendees", IsArray)) return;
    const Json::Value& list = p["attendees"];
    HOST_LOG_INFO("InterfaceUtil::AssembCommonAttendeeList", "input from users, participantCount = %d",
                  static_cast<int>(list.size()));
    if (list.empty()) return;
    Attendees records = NewRecords<KIV_SDK_NAMESPACE::AttendeeBaseInfo>(list.size());
    if (!records) {
        HOST_LOG_INFO("InterfaceUtil::AssembCommonAttendeeList", "malloc error");
        return;
    }
    const bool appIdLogin = HostValues::Instance().LoginKind() == kAppIdLogin;
    int32_t count = 0;
    for (const Json::Value& item : list) {
        if (!Has(item, "name", IsString) || !Has(item, "number", IsString) || !Has(item, "email", IsString) ||
            !Has(item, "sms", IsString)) {
            continue;
        }
        KIV_SDK_NAMESPACE::AttendeeBaseInfo& r = records[count];
        int failures = Copy(r.name, item["name"].asString());
        failures += Copy(r.aliasCN, PlainText(item["aliasCN"]));
        failures += Copy(r.aliasEN, PlainText(item["aliasEN"]));
        failures += Copy(r.extendedField, PlainText(item["extendedField"]));
        failures += Copy(r.number, item["number"].asString());
        failures += Copy(r.email, item["email"].asString());
        failures += Copy(r.sms, item["sms"].asString());
        failures += Copy(r.accountId, PlainText(item["accountId"]));
        failures += Copy(r.userUuid, PlainText(item["userUuid"]));
        if (appIdLogin && item["thirdUserId"].isString())
            failures += Copy(r.thirdUserId, item["thirdUserId"].asString());
        failures += Copy(r.orgId, PlainText(item["orgId"]));
        r.isAutoInvite = PlainBool(item["isAutoInvite"]) ? 1 : 0;
        r.isMute = PlainBool(item["isMute"]) ? 1 : 0;
        r.role = item["role"].asInt();
        r.type = item["type"].asInt();
        if (failures != 0) HOST_LOG_ERROR("InterfaceUtil::AssembCommonAttendeeList", "strcpy fail, ret : %d", failures);
        ++count;
    }
    if (count == 0) return;
    c.numOfAttendee = count;
    c.attendees = records.get();
    owner = std::move(records);
}

// The booking or editing record of the four commands; `edit` adds the live bit to the
// record type, `recurring` reads the guest-start rights leniently.
template <typename Record>
void FillBooking(const Json::Value& p, Record& book, bool edit, bool recurring, Attendees& owner) {
    book.startTime = PlainInt64(p["startTime"]);
    book.startTimeStamp = PlainInt64(p["startTimeStamp"]);
    book.confLen = p["duration"].asInt();
    book.isSendCalendarNotify = PlainBool(p["isEmailCalendarOn"]) ? 1 : 0;
    if (recurring) {
        book.allowGuestStartConf = PublicUtil::GetJsonBool(p["allowGuestStartConf"], false) ? 1 : 0;
        book.allowGuestStartConfTime = PublicUtil::GetJsonInt(p["allowGuestStartConfTime"], 0);
    } else {
        book.allowGuestStartConf = PlainBool(p["allowGuestStartConf"]) ? 1 : 0;
        book.allowGuestStartConfTime = static_cast<int32_t>(PlainUInt(p["allowGuestStartConfTime"]));
    }
    book.forbiddenScreenShots = PlainBool(p["forbiddenScreenShots"]) ? 1 : 0;
    if (!edit && !recurring && p["applicationsAttribute"].isString()) {
        const int ret = Copy(book.applicationsAttribute, p["applicationsAttribute"].asString());
        if (ret != 0) CMD_LOG_ERROR("BookConf", "strcpy_s error! ret: %d", ret);
    } else if (edit || recurring) {
        PublicUtil::GetJsonStringToBuffer(book.applicationsAttribute, sizeof(book.applicationsAttribute),
                                          p["applicationsAttribute"]);
    }
    PublicUtil::GetJsonStringToBuffer(book.customInfo, sizeof(book.customInfo), p["customInfo"]);
    KIV_SDK_NAMESPACE::ConfCommonParam& c = book.confCommonParam;
    AssembConfCommonParam(p, c);
    if (edit && PlainBool(p["isLiveOn"])) c.recordMode |= kLiveBit;
    c.supportDataGuardAudio = PublicUtil::GetJsonBool(p["supportDataGuardAudio"], false) ? 1 : 0;
    c.supportDataGuardVideo = PublicUtil::GetJsonBool(p["supportDataGuardVideo"], false) ? 1 : 0;
    AssembCommonAttendeeList(p, c, owner);
    AssembVmrParam(p, c);
}

void FillCycle(const Json::Value& p, KIV_SDK_NAMESPACE::CycleConfParam& cycle) {
    const Json::Value& in = p["cycleParam"];
    if (!in.isObject()) return;
    cycle.startDate = static_cast<uint64_t>(PublicUtil::GetJsonInt64(in["startDate"], 0));
    cycle.endDate = static_cast<uint64_t>(PublicUtil::GetJsonInt64(in["endDate"], 0));
    cycle.startTimeStamp = PublicUtil::GetJsonInt64(in["startTimeStamp"], 0);
    cycle.endTimeStamp = PublicUtil::GetJsonInt64(in["endTimeStamp"], 0);
    cycle.cycleType = PublicUtil::GetJsonInt(in["cycleType"], 0);
    cycle.interval = static_cast<uint32_t>(PublicUtil::GetJsonInt(in["interval"], 0));
    cycle.preRemindDays = static_cast<uint32_t>(PublicUtil::GetJsonInt(in["preRemindDays"], 0));
    PublicUtil::CopyText(cycle.listPoints, sizeof(cycle.listPoints),
                         PublicUtil::GetJsonString(in["listPoints"]).c_str());
}

int ExcludeSelf(const Json::Value& p) {
    return p["attendeesExcludeSelf"].isBool() && p["attendeesExcludeSelf"].asBool() ? 1 : 0;
}

void AnswerBooking(int cmdId, const char* function, int ret) {
    if (ret == 0) return;
    HOST_LOG_INFO(function, "failed, ret=%d ", ret);
    ReplyRefused(cmdId, ret);
}

void LogEntry(const char* function, const Json::Value& p) {
    HOST_LOG_INFO(function, "input from users, subject length = %d, confType = %d, isNeedConfPwd = %d",
                  static_cast<int>(p["subject"].asString().size()), p["confType"].asInt(),
                  p["isNeedConfPwd"].asBool() ? 1 : 0);
}

}  // namespace

int UISdkCmdInterface::BookConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::BookConf";
    return Guarded(1024, kFn, [&]() -> int {
        UTEvent::ReportCmd(1024);
        if (IsEmpty(param)) return RefuseEmpty(1024, kFn);
        const bool valid = KeysOfKinds(param, {{"subject", IsString},
                                               {"confType", IsInt},
                                               {"startTime", IsInt64},
                                               {"duration", IsInt},
                                               {"timeZone", IsInt},
                                               {"vmrFlag", IsBool},
                                               {"vmrId", IsString},
                                               {"callInRestrictionType", IsInt}}) &&
                           ValidSwitches(param, false);
        if (!valid) return RefuseParam(1024, kFn);
        LogEntry(kFn, param);
        KIV_SDK_NAMESPACE::BookConfParam record{};
        Attendees attendees;
        FillBooking(param, record, false, false, attendees);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->BookConf(&record, ExcludeSelf(param)) : 1;
        record.confCommonParam.attendees = nullptr;
        attendees.reset();
        Wipe(&record, sizeof(record));
        AnswerBooking(1024, kFn, ret);
        return 0;
    });
}

int UISdkCmdInterface::EditConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::EditConf";
    return Guarded(1026, kFn, [&]() -> int {
        UTEvent::ReportCmd(1026);
        if (IsEmpty(param)) return RefuseEmpty(1026, kFn);
        const bool valid = KeysOfKinds(param, {{"subject", IsString},
                                               {"confId", IsString},
                                               {"confType", IsInt},
                                               {"startTime", IsInt64},
                                               {"duration", IsInt},
                                               {"timeZone", IsInt},
                                               {"vmrFlag", IsBool},
                                               {"vmrId", IsString},
                                               {"forbiddenScreenShots", IsBool},
                                               {"callInRestrictionType", IsInt}}) &&
                           ValidSwitches(param, true);
        if (!valid) return RefuseParam(1026, kFn);
        LogEntry(kFn, param);
        KIV_SDK_NAMESPACE::EditConfParam record{};
        const int ret0 = Copy(record.confId, PlainText(param["confId"]));
        if (ret0 != 0) CMD_LOG_ERROR("EditConf", "strcpy_s error");
        Attendees attendees;
        FillBooking(param, record, true, false, attendees);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->EditConf(&record, ExcludeSelf(param)) : 1;
        record.confCommonParam.attendees = nullptr;
        attendees.reset();
        Wipe(&record, sizeof(record));
        AnswerBooking(1026, kFn, ret);
        return 0;
    });
}

int UISdkCmdInterface::BookCycleConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::BookCycleConf";
    return Guarded(1082, kFn, [&]() -> int {
        UTEvent::ReportCmd(1082);
        CMD_LOG_INFO("BookCycleConf", "input from users");
        if (IsEmpty(param)) return RefuseEmpty(1082, kFn);
        KIV_SDK_NAMESPACE::BookCycleConfParam record{};
        Attendees attendees;
        FillBooking(param, record.book, false, true, attendees);
        FillCycle(param, record.cycleParam);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->BookCycleConf(&record, ExcludeSelf(param)) : 1;
        record.book.confCommonParam.attendees = nullptr;
        attendees.reset();
        const int wiped = Wipe(&record, sizeof(record));
        if (wiped != 0) CMD_LOG_ERROR("BookCycleConf", "memset_s failed! ret: %d", wiped);
        AnswerBooking(1082, kFn, ret);
        return 0;
    });
}

int UISdkCmdInterface::ModifyCycleConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::ModifyCycleConf";
    return Guarded(1083, kFn, [&]() -> int {
        UTEvent::ReportCmd(1083);
        CMD_LOG_INFO("ModifyCycleConf", "input from users");
        if (IsEmpty(param)) return RefuseEmpty(1083, kFn);
        KIV_SDK_NAMESPACE::ModifyCycleConfParam record{};
        const int ret0 = Copy(record.edit.confId, PlainText(param["confId"]));
        if (ret0 != 0) CMD_LOG_ERROR("ModifyCycleConf", "strcpy_s error");
        Attendees attendees;
        FillBooking(param, record.edit, true, true, attendees);
        FillCycle(param, record.cycleParam);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->ModifyCycleConf(&record) : 1;
        record.edit.confCommonParam.attendees = nullptr;
        attendees.reset();
        // The guest password travels in this record too.
        Wipe(&record, sizeof(record));
        AnswerBooking(1083, kFn, ret);
        return 0;
    });
}
