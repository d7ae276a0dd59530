// Click-to-dial, other numbers, the PSTN access number and partner meetings.
#include <cstdlib>
#include <new>

#include "../../HostPorts.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../callback/loginEventCallback.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

constexpr int32_t kSignedIn = 2;
constexpr uint32_t kAppIdLogin = 1;
// Slots of 128 bytes each, so the count stays within 32-bit sizes.
constexpr Json::ArrayIndex kMaxOtherNumbers = 33554431;

INativeConfService* Conf() { return host::UiConf(); }

uint32_t UIntOrZero(const Json::Value& v) { return IsUInt(v) ? v.asUInt() : 0; }

bool AllStrings(const Json::Value& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!Has(object, key, IsString)) return false;
    }
    return true;
}

bool SignedIn(int cmdId) {
    if (HostLoginState::Instance().LastLoginState() == kSignedIn) return true;
    CMD_LOG_INFO("CtdCallNumberInfo", "AppInfo::loginstate error");
    Reply(cmdId, 90003, 90003, 90003);
    return false;
}

int FillCtdAttendee(const Json::Value& who, KIV_SDK_NAMESPACE::AttendeeBaseInfo& rec, int32_t role) {
    int failures = Copy(rec.number, who["number"].asString());
    failures += Copy(rec.name, who["name"].asString());
    failures += Copy(rec.aliasCN, PublicUtil::GetJsonString(who["aliasCN"]));
    failures += Copy(rec.aliasEN, PublicUtil::GetJsonString(who["aliasEN"]));
    failures += Copy(rec.extendedField, PublicUtil::GetJsonString(who["extendedField"]));
    failures += Copy(rec.email, who["email"].asString());
    failures += Copy(rec.sms, who["sms"].asString());
    failures += Copy(rec.accountId, who["accountId"].asString());
    failures += Copy(rec.userUuid, who["userUuid"].asString());
    rec.role = role;
    return failures;
}

// The leading decimal number of a text, as a 32-bit value.
int32_t DecimalText(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(v);
}

int32_t AssembAttendeeListForTandel(const Json::Value& list,
                                    std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>& attendees) {
    std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> records =
        NewRecords<KIV_SDK_NAMESPACE::AttendeeBaseInfo>(list.size());
    if (!records) {
        HOST_LOG_INFO("InterfaceUtil::AssembAttendeeListForTandel", "malloc error");
        return 0;
    }
    const bool appIdLogin = HostValues::Instance().LoginKind() == kAppIdLogin;
    int32_t count = 0;
    int failures = 0;
    for (const Json::Value& item : list) {
        if (!AllStrings(item, {"number", "name", "userUuid", "accountId", "email", "sms"})) {
            HOST_LOG_INFO("InterfaceUtil::AssembAttendeeListForTandel", "participant error, participant=%s",
                          item.toStyledString().c_str());
            continue;
        }
        KIV_SDK_NAMESPACE::AttendeeBaseInfo& rec = records[count];
        failures += Copy(rec.number, item["number"].asString());
        failures += Copy(rec.name, item["name"].asString());
        failures += Copy(rec.userUuid, item["userUuid"].asString());
        failures += Copy(rec.accountId, item["accountId"].asString());
        failures += Copy(rec.email, item["email"].asString());
        failures += Copy(rec.sms, item["sms"].asString());
        rec.role = static_cast<int32_t>(UIntOrZero(item["role"]));
        rec.isMute = static_cast<int32_t>(UIntOrZero(item["isMute"]));
        rec.type = static_cast<int32_t>(UIntOrZero(item["type"]));
        rec.isAutoInvite = static_cast<int32_t>(UIntOrZero(item["isAutoInvite"]));
        HOST_LOG_INFO("InterfaceUtil::AssembAttendeeListForTandel",
                      "input from users, name = %s, number = %s, isAutoInvite = %d",
                      PublicUtil::MaskString(item["name"].asString()).c_str(),
                      PublicUtil::MaskString(item["number"].asString()).c_str(), rec.isAutoInvite);
        if (appIdLogin) {
            const std::string userId = PublicUtil::GetJsonString(item["userId"]);
            failures += Copy(rec.thirdUserId, userId);
            HOST_LOG_INFO("InterfaceUtil::AssembAttendeeListForTandel", "userId = %s",
                          PublicUtil::MaskString(userId).c_str());
        }
        ++count;
    }
    if (failures != 0) {
        HOST_LOG_ERROR("InterfaceUtil::AssembAttendeeListForTandel", "secure function fail, ret : %d", failures);
    }
    if (count > 0) attendees = std::move(records);
    return count;
}

}  // namespace

int UISdkCmdInterface::startCtdConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::startCtdConf";
    return Guarded(1038, kFn, [&]() -> int {
        UTEvent::ReportCmd(1038);
        CMD_LOG_INFO("startCtdConf", "sdk startCtdConf begin");
        if (IsEmpty(param)) return RefuseEmpty(1038, kFn);
        const Json::Value& caller = param["caller"];
        const Json::Value& callee = param["callee"];
        if (!AllStrings(caller, {"number", "name", "email", "sms", "accountId", "userUuid"}) ||
            !AllStrings(callee, {"number", "name", "email", "sms", "accountId", "userUuid"})) {
            return RefuseParam(1038, kFn, "sdk startCtdConf param error");
        }
        KIV_SDK_NAMESPACE::BookConfParam record{};
        if (Has(param, "applicationsAttribute", IsString)) {
            const int ret = Copy(record.applicationsAttribute, param["applicationsAttribute"].asString());
            if (ret != 0) CMD_LOG_ERROR("startCtdConf", "strcpy_s error! ret: %d", ret);
        }
        std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> attendees(new (std::nothrow)
                                                                             KIV_SDK_NAMESPACE::AttendeeBaseInfo[2]());
        if (!attendees) {
            CMD_LOG_ERROR("startCtdConf", "new KIV_SDK_NAMESPACE::AttendeeBaseInfo error!");
            Reply(1038, 1, 1, 1);
            return 1;
        }
        int failures = FillCtdAttendee(caller, attendees[0], 1);
        if (failures != 0) CMD_LOG_ERROR("startCtdConf", "strcpy_s stAttendee 1 error");
        failures += FillCtdAttendee(callee, attendees[1], 0);
        if (failures != 0) CMD_LOG_ERROR("startCtdConf", "strcpy_s stAttendee 2 error");
        record.confCommonParam.numOfAttendee = 2;
        record.confCommonParam.attendees = attendees.get();
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->StartCtdCall(&record) : 1;
        record.confCommonParam.attendees = nullptr;
        attendees.reset();
        AnswerRefusal(1038, kFn, ret);
        return 0;
    });
}

int UISdkCmdInterface::setOtherNumberInfo(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::setOtherNumberInfo";
    return Guarded(1047, kFn, [&]() -> int {
        UTEvent::ReportCmd(1047);
        CMD_LOG_INFO("setOtherNumberInfo", "setOtherNumberInfo begin");
        if (IsEmpty(param)) return RefuseEmpty(1047, kFn);
        if (!Has(param, "sipNumber", IsString) || !Has(param, "numberCount", IsUInt)) {
            return RefuseParam(1047, kFn, "setOtherNumberInfo param error");
        }
        KIV_SDK_NAMESPACE::OtherNumberParam record{};
        int failures = Copy(record.sipNumber, param["sipNumber"].asString());
        record.hideType = PublicUtil::GetJsonInt(param["hideType"], 0);
        std::unique_ptr<char[][128]> numbers;
        int32_t count = 0;
        const Json::Value& other = param["otherNumbers"];
        if (other.isObject() && other["numberArray"].isArray()) {
            const Json::Value& list = other["numberArray"];
            if (!list.empty() && list.size() <= kMaxOtherNumbers) {
                numbers = NewRecords<char[128]>(list.size());
                if (!numbers) CMD_LOG_INFO("setOtherNumberInfo", "malloc error");
            }
            for (Json::ArrayIndex i = 0; numbers && i < list.size(); ++i) {
                const Json::Value& item = list[i];
                if (!Has(item, "number", IsString)) {
                    CMD_LOG_INFO("setOtherNumberInfo", "otherNumber error, otherNumber=%s",
                                 item.toStyledString().c_str());
                    continue;
                }
                failures += Copy(numbers[count], item["number"].asString());
                CMD_LOG_INFO("setOtherNumberInfo", "input from users, number = %s",
                             PublicUtil::MaskString(item["number"].asString()).c_str());
                ++count;
                if (failures != 0) CMD_LOG_ERROR("setOtherNumberInfo", "strcpy failed, ret : %d", failures);
            }
        }
        if (count > 0) {
            record.numbers = numbers.get();
            record.numberCount = count;
        }
        if (failures != 0) CMD_LOG_ERROR("setOtherNumberInfo", "secure function failed, ret : %d", failures);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetOtherNumber(&record) : 1;
        record.numbers = nullptr;
        numbers.reset();
        if (ret == 0) {
            UISdkResponse::sendCallback(1047, 0, "setOtherNumberInfo sucess", 0);
        } else {
            Reply(1047, 1, 1, ret);
        }
        CMD_LOG_INFO("setOtherNumberInfo", "setOtherNumberInfo ends withs result = %d", ret);
        return 0;
    });
}

int UISdkCmdInterface::SetCtdCallNumberInfo(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::SetCtdCallNumberInfo";
    return Guarded(1097, kFn, [&]() -> int {
        UTEvent::ReportCmd(1097);
        CMD_LOG_INFO("SetCtdCallNumberInfo", "input from users");
        if (IsEmpty(param)) return RefuseEmpty(1097, kFn);
        if (!Has(param, "country", IsString) || !Has(param, "callMode", IsInt) ||
            !Has(param, "callBackNumber", IsString)) {
            return RefuseParam(1097, kFn, "SetCtdCallNumberInfo param error");
        }
        if (!SignedIn(1097)) return 1;
        tagCtdCallNumberInfo record{};
        int failures = Copy(record.country, param["country"].asString());
        failures += Copy(record.callBackNumber, param["callBackNumber"].asString());
        record.callMode = PublicUtil::GetJsonInt(param["callMode"], 0);
        if (failures != 0) CMD_LOG_ERROR("SetCtdCallNumberInfo", "secure function fail, ret : %d", failures);
        if (INativeConfService* conf = Conf()) conf->SetCtdCallNumberInfo(&record);
        return 0;
    });
}

int UISdkCmdInterface::GetCtdCallNumberInfo(const Json::Value&) {
    return Guarded(1098, "UISdkCmdInterface::GetCtdCallNumberInfo", [&]() -> int {
        UTEvent::ReportCmd(1098);
        CMD_LOG_INFO("GetCtdCallNumberInfo", "input from users");
        if (!SignedIn(1098)) return 1;
        if (INativeConfService* conf = Conf()) conf->GetCtdCallNumberInfo();
        return 0;
    });
}

int UISdkCmdInterface::GetConfPstnAccessNumber(const Json::Value&) {
    return Guarded(1052, "UISdkCmdInterface::GetConfPstnAccessNumber", [&]() -> int {
        UTEvent::ReportCmd(1052);
        CMD_LOG_INFO("GetConfPstnAccessNumber", "sdk GetConfPstnAccessNumber begin");
        if (INativeConfService* conf = Conf()) conf->GetConfPstnAccessNumber();
        CMD_LOG_INFO("GetConfPstnAccessNumber", "sdk GetConfPstnAccessNumber ends");
        return 0;
    });
}

int UISdkCmdInterface::createMeetingForTandel(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::createMeetingForTandel";
    return Guarded(1042, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("CreateConfForTandelStart", 0, Json::Value());
        UTEvent::ReportCmd(1042);
        CMD_LOG_INFO("createMeetingForTandel", "createMeetingForTandel begin");
        if (IsEmpty(param)) return RefuseEmpty(1042, kFn);
        const Json::Value& in = param["CreateConfForTandel"];
        if (!Has(in, "subject", IsString) || !Has(in, "mediaType", IsInt) || !Has(in, "noPassword", IsInt) ||
            !Has(in, "recordType", IsInt)) {
            return RefuseParam(1042, kFn, "createMeetingForTandel param error");
        }
        const int32_t mediaType = in["mediaType"].asInt();
        if (mediaType != 0 && mediaType != 1) {
            CMD_LOG_INFO("createMeetingForTandel", "createMeetingForTandel param mediaType error");
            Reply(1042, 2, 2, 2);
            return 2;
        }
        KIV_SDK_NAMESPACE::CreateConfRequest record{};
        KIV_SDK_NAMESPACE::ConfCommonParam& common = record.confCommonParam;
        int failures = Copy(common.subject, in["subject"].asString());
        common.timezone = in["timeZone"].isString() ? DecimalText(in["timeZone"].asString()) : 0;
        if (IsUInt(in["vmrFlag"]) && in["vmrFlag"].asUInt() != 0 && in["vmrId"].isString()) {
            common.isVmr = 1;
            failures += Copy(common.vmrId, in["vmrId"].asString());
        }
        if (in["applicationsAttribute"].isString()) {
            failures += Copy(record.applicationsAttribute, in["applicationsAttribute"].asString());
        }
        PublicUtil::GetJsonStringToBuffer(record.customInfo, sizeof(record.customInfo), param["customInfo"]);
        if (failures != 0) CMD_LOG_ERROR("createMeetingForTandel", "strcpy fail, ret : %d", failures);
        common.confMediaType = mediaType;
        common.promptLanguage = static_cast<int32_t>(UIntOrZero(in["language"]));
        common.recordMode = static_cast<int32_t>(UIntOrZero(in["recordType"]));
        common.isAutoRecord = static_cast<int32_t>(UIntOrZero(in["recordOperationMode"]));
        common.needPassword = static_cast<int32_t>(UIntOrZero(in["noPassword"]));
        common.confResType = static_cast<int32_t>(UIntOrZero(in["confResType"]));
        std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> attendees;
        if (in["attendees"].isArray()) {
            const Json::Value& list = in["attendees"];
            CMD_LOG_INFO("createMeetingForTandel", "input from users, participantCount = %d",
                         static_cast<int>(list.size()));
            if (list.empty()) {
                CMD_LOG_INFO("createMeetingForTandel", "attendees is empty");
            } else {
                common.numOfAttendee = AssembAttendeeListForTandel(list, attendees);
                common.attendees = attendees.get();
            }
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->CreateInstantConfForTandel(&record) : 1;
        common.attendees = nullptr;
        attendees.reset();
        AnswerRefusal(1042, kFn, ret);
        CMD_LOG_INFO("createMeetingForTandel", "createMeetingForTandel ends withs result = %d", ret);
        return 0;
    });
}
