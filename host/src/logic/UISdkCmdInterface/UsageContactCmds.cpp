// Usage tracking and its public parameters; contacts, avatars and organisation.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "../../HostPorts.h"
#include "../../KIVLite.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

constexpr const char* kProductName = "KivSdk";
constexpr const char* kAppIdSuffix = ":RudizuvUVURE";

INativeConfService* Conf() { return host::UiConf(); }

// The public parameters every usage record carries, before the application's own.
int FillDefaultPublicParam(KivHostSdk::tagUtilsPublicParam& record) {
    std::memset(&record, 0, sizeof(record));
    std::string appId = HostValues::Instance().AppId();
    if (appId != kProductName) appId += kAppIdSuffix;
    int failures = Copy(record.appName, appId);
    failures += Copy(record.appVersion, HostValues::Instance().AppVersion());
    failures += Copy(record.platform, kivlite::PlatformName());
    failures += Copy(record.sdkVersion, kivlite::SdkVersion());
    failures += Copy(record.language, "zh-CN");
    if (failures != 0) CMD_LOG_ERROR("GetDefaultUTEventParam", "secure func return err : %d", failures);
    return failures;
}

bool IsUserTrackValid(const Json::Value& param) {
    for (const char* key : {"eventId", "arg1", "arg2", "arg3", "args"}) {
        if (!Has(param, key, IsString)) return false;
    }
    return Has(param, "maxIntervalMs", IsUInt);
}

void FillUserTrack(const Json::Value& param, KivHostSdk::tagUtilSpecialParam& record) {
    int failures = Copy(record.eventId, param["eventId"].asString());
    failures += Copy(record.arg1, param["arg1"].asString());
    failures += Copy(record.arg2, param["arg2"].asString());
    failures += Copy(record.arg3, param["arg3"].asString());
    failures += Copy(record.args, param["args"].asString());
    record.maxIntervalMs = static_cast<int32_t>(param["maxIntervalMs"].asUInt());
    if (failures != 0) CMD_LOG_ERROR("FillUserTrack", "strcpy_s error");
}

void AnswerUsage(int cmdId, const char* function, int ret) {
    if (AnswerRefusal(cmdId, function, ret) != 0) return;
    ReplyOk(cmdId);
    HOST_LOG_INFO(function, "end");
}

}  // namespace

void UISdkCmdInterface::InitUTEventParam() {
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return;
    KivHostSdk::tagUtilsCustomParam custom{};
    custom.isUploadKeyLog = 1;
    login->ConfigCustomParam(custom);
    CMD_LOG_INFO("InitUTEventParam", "ConfigPublicParam successs");
    KivHostSdk::tagUtilsPublicParam record{};
    FillDefaultPublicParam(record);
    login->ConfigPublicParam(record);
}

int UISdkCmdInterface::ConfigUTEventPublicParam(const Json::Value& param) {
    return Guarded(1119, "UISdkCmdInterface::ConfigUTEventPublicParam", [&]() -> int {
        UTEvent::ReportCmd(1119);
        if (IsEmpty(param)) return RefuseEmpty(1119, "UISdkCmdInterface::ConfigUTEventPublicParam");
        CMD_LOG_INFO("ConfigUTEventPublicParam", "input from users");
        KivHostSdk::tagUtilsPublicParam record{};
        FillDefaultPublicParam(record);
        int failures = 0;
        auto take = [&](const char* key, auto& field) {
            const Json::Value& v = param[key];
            if (v.isString() && !v.asString().empty()) failures += Copy(field, v.asString().c_str());
        };
        take("appId", record.appName);
        take("osName", record.platform);
        take("version", record.appVersion);
        // Channel and tenant have no place in the library's record; they are held to
        // the widths the agent documents all the same.
        Fit(PublicUtil::GetJsonString(param["channelId"]), 64, failures);
        Fit(PublicUtil::GetJsonString(param["tenantId"]), 64, failures);
        if (failures != 0) CMD_LOG_ERROR("ConfigUTEventPublicParam", "strcpy_s error");
        if (IUISdkLogin* login = host::UiLogin()) login->ConfigPublicParam(record);
        ReplyOk(1119);
        CMD_LOG_INFO("ConfigUTEventPublicParam", "end");
        return 0;
    });
}

int UISdkCmdInterface::AddUserTrack(const Json::Value& param) {
    return Guarded(1120, "UISdkCmdInterface::AddUserTrack", [&]() -> int {
        if (IsEmpty(param)) return RefuseEmpty(1120, "UISdkCmdInterface::AddUserTrack");
        CMD_LOG_INFO("AddUserTrack", "input from users");
        if (!IsUserTrackValid(param)) {
            return RefuseParam(1120, "UISdkCmdInterface::AddUserTrack", "AddUserTrack param error");
        }
        KivHostSdk::tagUtilSpecialParam record{};
        FillUserTrack(param, record);
        IUISdkLogin* login = host::UiLogin();
        AnswerUsage(1120, "UISdkCmdInterface::AddUserTrack", login != nullptr ? login->AddUserTrack(record) : 1);
        return 0;
    });
}

int UISdkCmdInterface::StartEvent(const Json::Value& param) {
    return Guarded(1121, "UISdkCmdInterface::StartEvent", [&]() -> int {
        if (IsEmpty(param)) return RefuseEmpty(1121, "UISdkCmdInterface::StartEvent");
        CMD_LOG_INFO("StartEvent", "input from users");
        if (!Has(param, "eventName", IsString)) {
            return RefuseParam(1121, "UISdkCmdInterface::StartEvent", "StartEvent param error");
        }
        IUISdkLogin* login = host::UiLogin();
        AnswerUsage(1121, "UISdkCmdInterface::StartEvent",
                    login != nullptr ? login->StartEvent(param["eventName"].asString()) : 1);
        return 0;
    });
}

int UISdkCmdInterface::FinishEvent(const Json::Value& param) {
    return Guarded(1122, "UISdkCmdInterface::FinishEvent", [&]() -> int {
        if (IsEmpty(param)) return RefuseEmpty(1122, "UISdkCmdInterface::FinishEvent");
        CMD_LOG_INFO("FinishEvent", "input from users");
        if (!Has(param, "eventName", IsString) || !IsUserTrackValid(param)) {
            return RefuseParam(1122, "UISdkCmdInterface::FinishEvent", "FinishEvent param error");
        }
        KivHostSdk::tagUtilSpecialParam record{};
        FillUserTrack(param, record);
        IUISdkLogin* login = host::UiLogin();
        AnswerUsage(1122, "UISdkCmdInterface::FinishEvent",
                    login != nullptr ? login->FinishEvent(param["eventName"].asString(), record) : 1);
        return 0;
    });
}

int UISdkCmdInterface::setContactInfo(const Json::Value& param) {
    return Guarded(1030, "UISdkCmdInterface::setContactInfo", [&]() -> int {
        UTEvent::ReportCmd(1030);
        CMD_LOG_INFO("setContactInfo", "sdk setContactInfo begin");
        if (IsEmpty(param)) return RefuseEmpty(1030, "UISdkCmdInterface::setContactInfo");
        KIV_SDK_NAMESPACE::ContactInfoParam record{};
        int failures = PublicUtil::GetJsonStringToBuffer(record.deptName, sizeof(record.deptName), param["deptName"]);
        failures +=
            PublicUtil::GetJsonStringToBuffer(record.deptL1Name, sizeof(record.deptL1Name), param["deptL1Name"]);
        failures += PublicUtil::GetJsonStringToBuffer(record.sipNumber, sizeof(record.sipNumber), param["number"]);
        if (failures != 0) CMD_LOG_ERROR("setContactInfo", "strcpy_s fail, ret : %d", failures);
        if (INativeConfService* conf = Conf()) conf->SetContactInfo(&record);
        UISdkResponse::sendCallback(1030, 0, "setContactInfo sucess", 0);
        CMD_LOG_INFO("setContactInfo", "sdk setContactInfo ends");
        return 0;
    });
}

int UISdkCmdInterface::SetAvatar(const Json::Value& param) {
    return Guarded(1039, "UISdkCmdInterface::SetAvatar", [&]() -> int {
        UTEvent::ReportCmd(1039);
        if (IsEmpty(param)) return RefuseEmpty(1039, "UISdkCmdInterface::SetAvatar");
        if (!Has(param, "number", IsString) || !Has(param, "thirdUserId", IsString) ||
            !Has(param, "avatarPath", IsString)) {
            return RefuseParam(1039, "UISdkCmdInterface::SetAvatar", "param is error");
        }
        CMD_LOG_INFO("SetAvatar", "input from users");
        KIV_SDK_NAMESPACE::AvatarParam record;
        record.number = param["number"].asString();
        record.thirdUserId = param["thirdUserId"].asString();
        record.avatarPath = param["avatarPath"].asString();
        if (INativeConfService* conf = Conf()) conf->SetAvatar(&record);
        ReplyOk(1039);
        return 0;
    });
}

int UISdkCmdInterface::UploadAvatar(const Json::Value& param) {
    return Guarded(1048, "UISdkCmdInterface::UploadAvatar", [&]() -> int {
        UTEvent::ReportCmd(1048);
        CMD_LOG_INFO("UploadAvatar", "UploadAvatar begin");
        if (IsEmpty(param)) return RefuseEmpty(1048, "UISdkCmdInterface::UploadAvatar");
        if (!Has(param, "avatarPath", IsString)) {
            return RefuseParam(1048, "UISdkCmdInterface::UploadAvatar", "UploadAvatar param error");
        }
        if (INativeConfService* conf = Conf()) conf->UploadAvatar(param["avatarPath"].asCString());
        ReplyOk(1048);
        CMD_LOG_INFO("UploadAvatar", "UploadAvatar end.");
        return 0;
    });
}

int UISdkCmdInterface::QueryContactAvatar(const Json::Value& param) {
    return Guarded(1116, "UISdkCmdInterface::QueryContactAvatar", [&]() -> int {
        UTEvent::ReportCmd(1116);
        if (IsEmpty(param)) return RefuseEmpty(1116, "UISdkCmdInterface::QueryContactAvatar");
        CMD_LOG_INFO("QueryContactAvatar", "input from users");
        KIV_SDK_NAMESPACE::ContactAvatarParam record;
        StructConvertLiteUtil::ConvertJsonToKivContactAvatarParam(param["avatarParam"], record);
        if (INativeConfService* conf = Conf()) conf->QueryContactAvatar(&record);
        return 0;
    });
}

int UISdkCmdInterface::UploadSelfAvatar(const Json::Value& param) {
    return CallAndAnswerWithParam(1117, "UISdkCmdInterface::UploadSelfAvatar", param, [&](INativeConfService& c) {
        const std::string path = StructConvertLiteUtil::ConvertJsonToKivAvatarPath(param["selfAvatarInfo"]);
        return c.UploadSelfAvatar(path.c_str());
    });
}

int UISdkCmdInterface::DeleteSelfAvatar(const Json::Value&) {
    return CallAndAnswer(1132, "UISdkCmdInterface::DeleteSelfAvatar",
                         [](INativeConfService& c) { return c.DeleteSelfAvatar(); });
}

int UISdkCmdInterface::SetAvatarStyle(const Json::Value& param) {
    return CallAndAnswerWithParam(1179, "UISdkCmdInterface::SetAvatarStyle", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::AvatarStyle record{};
        StructConvertLiteUtil::ConvertJsonToKivAvatarStyle(param["avatarStyle"], record);
        return c.SetAvatarStyle(&record);
    });
}

int UISdkCmdInterface::SetCorpDepartmentInfo(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::SetCorpDepartmentInfo";
    return Guarded(1115, kFn, [&]() -> int {
        UTEvent::ReportCmd(1115);
        if (IsEmpty(param)) return RefuseEmpty(1115, kFn);
        CMD_LOG_INFO("SetCorpDepartmentInfo", "start");
        if (!Has(param, "corpDepartInfoList", IsArray) || param["corpDepartInfoList"].empty()) {
            return RefuseParam(1115, kFn, "param is error");
        }
        const Json::Value& list = param["corpDepartInfoList"];
        CMD_LOG_INFO("SetCorpDepartmentInfo", "input from users, corpDepartInfoCount = %d",
                     static_cast<int>(list.size()));
        std::vector<KIV_SDK_NAMESPACE::CorpDepartmentInfo> entries;
        try {
            if (list.size() > kMaxListRecords) throw std::bad_alloc();
            entries.resize(list.size());
        } catch (const std::bad_alloc&) {
            CMD_LOG_ERROR("SetCorpDepartmentInfo", "new corpDepartInfoCount error");
            return 1;
        }
        int failures = 0;
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& item = list[i];
            KIV_SDK_NAMESPACE::CorpDepartmentInfo& entry = entries[i];
            if (Has(item, "departmentInfo", IsString) && Has(item, "bindNumber", IsString) &&
                Has(item, "email", IsString) && Has(item, "name", IsString) && Has(item, "mobile", IsString) &&
                Has(item, "hideType", IsInt)) {
                entry.numberType = item["hideType"].asInt();
                failures += Copy(entry.deptName, item["departmentInfo"].asString());
                failures += Copy(entry.sipNumber, item["bindNumber"].asString());
                failures += Copy(entry.deptText2, item["email"].asString());
                failures += Copy(entry.deptText4, item["name"].asString());
                failures += Copy(entry.deptText1, item["mobile"].asString());
                if (failures != 0) CMD_LOG_ERROR("SetCorpDepartmentInfo", "strcpy fail, ret : %d", failures);
            }
            if (Has(item, "userNumberCount", IsInt)) {
                const int n = item["userNumberCount"].asInt();
                if (n < 1) {
                    CMD_LOG_INFO("SetCorpDepartmentInfo", "userNumber is empty");
                } else {
                    // The count comes from the peer: only numbers actually present are taken.
                    const Json::Value& numbers = item["userNumber"];
                    const Json::ArrayIndex present = numbers.isArray() ? numbers.size() : 0;
                    const Json::ArrayIndex take = std::min<Json::ArrayIndex>(present, static_cast<Json::ArrayIndex>(n));
                    if (take < static_cast<Json::ArrayIndex>(n)) {
                        CMD_LOG_WARN("SetCorpDepartmentInfo", "userNumberCount %d above the %u numbers given", n,
                                     static_cast<unsigned>(present));
                    }
                    entry.otherNumbers.reserve(take);
                    for (Json::ArrayIndex j = 0; j < take; ++j) {
                        entry.otherNumbers.push_back(PublicUtil::GetJsonString(numbers[j]));
                    }
                }
            }
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr
                            ? conf->SetCorpDepartmentInfo(entries.data(), static_cast<unsigned int>(entries.size()))
                            : 1;
        entries.clear();
        if (ret != 0) {
            CMD_LOG_INFO("SetCorpDepartmentInfo", "failed, result = %d", ret);
            ReplyRefused(1115, ret);
        } else {
            ReplyOk(1115);
        }
        CMD_LOG_INFO("SetCorpDepartmentInfo", "end");
        return 0;
    });
}
