// Creating an instant meeting and joining by id or by random code.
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

int NoConf(int cmdId) {
    Reply(cmdId, 1, 1, 1);
    return 1;
}

}  // namespace

void UISdkCmdInterface::SetLoginConfig() { HandLoginNetInfo("UISdkCmdInterface::SetLoginConfig", false); }

int UISdkCmdInterface::SetLocalNetInfo() { return HandLoginNetInfo("UISdkCmdInterface::SetLocalNetInfo", true); }

int UISdkCmdInterface::createMeeting(const Json::Value& param) {
    return Guarded(1008, "UISdkCmdInterface::createMeeting", [&]() -> int {
        UTEvent::AddUTEventWithoutTime("CreateConfStart", 0, Json::Value());
        UTEvent::ReportCmd(1008);
        if (IsEmpty(param)) return RefuseEmpty(1008, "UISdkCmdInterface::createMeeting");
        if (!InterfaceUtil::CheckCreateConfParam(param)) return RefuseParam(1008, "UISdkCmdInterface::createMeeting");
        const int32_t mediaType = param["mediaType"].asInt();
        CMD_LOG_INFO("createMeeting",
                     "input from users, subject length = %d, mediaType = %d, allowRecord = %d, confResType = %d",
                     static_cast<int>(param["subject"].asString().size()), mediaType,
                     param["allowRecord"].asBool() ? 1 : 0, PublicUtil::GetJsonInt(param["confResType"], 0));
        if (mediaType != 0 && mediaType != 1) {
            CMD_LOG_INFO("createMeeting", "param mediaType error");
            Reply(1008, 2, 2, 2);
            return 2;
        }
        KIV_SDK_NAMESPACE::CreateConfParam record{};
        std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> attendees;
        InterfaceUtil::AssembCreateConfParam(param, record, mediaType, attendees);
        INativeConfService* conf = host::UiConf();
        if (conf == nullptr) return NoConf(1008);
        const int ret = conf->CreateInstantConf(&record);
        attendees.reset();
        record.attendees = nullptr;
        Wipe(&record, sizeof(record));
        if (ret != 0) {
            CMD_LOG_INFO("createMeeting", "failed, result=%d ", ret);
            ReplyRefused(1008, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::joinMeetingById(const Json::Value& param) {
    return Guarded(1009, "UISdkCmdInterface::joinMeetingById", [&]() -> int {
        Json::Value start;
        if (Has(param, "isCascadingMeeting", IsBool)) start["type"] = param["isCascadingMeeting"].asBool() ? "1" : "0";
        if (Has(param, "confId", IsString)) start["confId"] = param["confId"].asString();
        UTEvent::AddUTEventWithoutTime("JoinConfByIdStart", 0, start);
        UTEvent::ReportCmd(1009);
        if (IsEmpty(param)) return RefuseEmpty(1009, "UISdkCmdInterface::joinMeetingById");
        const char* texts[] = {"confId", "password", "name", "aliasCN", "aliasEN", "extendedField", "corpTrustAppId"};
        for (const char* key : texts) {
            if (!Has(param, key, IsString)) return RefuseParam(1009, "UISdkCmdInterface::joinMeetingById");
        }
        for (const char* key : {"isOpenSpk", "isStopConflictConf", "isCascadingMeeting"}) {
            if (!Has(param, key, IsBool)) return RefuseParam(1009, "UISdkCmdInterface::joinMeetingById");
        }
        if (!Has(param, "confPrefix", IsString)) return RefuseParam(1009, "UISdkCmdInterface::joinMeetingById");

        const std::string confId = param["confId"].asString();
        const std::string name = param["name"].asString();
        const std::string aliasCN = param["aliasCN"].asString();
        const std::string aliasEN = param["aliasEN"].asString();
        const std::string extendedField = param["extendedField"].asString();
        const std::string corpTrustAppId = param["corpTrustAppId"].asString();
        const bool isOpenSpk = param["isOpenSpk"].asBool();
        const bool isStopConflictConf = param["isStopConflictConf"].asBool();
        const bool isCascading = param["isCascadingMeeting"].asBool();
        const bool hasLogin = HostLoginState::Instance().IsLoggedIn();
        CMD_LOG_INFO("joinMeetingById",
                     "input from users, hasLogin = %d, param confId= %s, name = %s, aliasCN = %s, aliasEN = %s, "
                     "extendedField = %d, corpTrustAppId = %s, Spk = %d, isStopConflictConf = %d",
                     hasLogin ? 1 : 0, confId.c_str(), PublicUtil::MaskString(name, false, true).c_str(),
                     PublicUtil::MaskString(aliasCN, false, true).c_str(),
                     PublicUtil::MaskString(aliasEN, false, true).c_str(), static_cast<int>(extendedField.size()),
                     PublicUtil::MaskAccount(corpTrustAppId).c_str(), isOpenSpk ? 1 : 0, isStopConflictConf ? 1 : 0);
        INativeConfService* conf = host::UiConf();
        if (conf == nullptr) return NoConf(1009);
        int ret = 0;
        if (hasLogin) {
            KIV_SDK_NAMESPACE::JoinConfParam record{};
            int failures = Copy(record.confId, confId);
            failures += Copy(record.password, param["password"].asString());
            failures += Copy(record.name, name);
            failures += Copy(record.aliasCN, aliasCN);
            failures += Copy(record.aliasEN, aliasEN);
            failures += Copy(record.extendedField, extendedField);
            failures += Copy(record.corpTrustAppId, corpTrustAppId);
            failures += Copy(record.confPrefix, param["confPrefix"].asString());
            record.isStopConflictConf = isStopConflictConf ? 1 : 0;
            record.isCascadingMeeting = isCascading ? 1 : 0;
            if (failures != 0) CMD_LOG_ERROR("joinMeetingById", "strcpy fail, ret : %d", failures);
            ret = conf->JoinConf(&record, isOpenSpk ? 1 : 0);
            if (Wipe(&record, sizeof(record)) != 0) CMD_LOG_ERROR("joinMeetingById", "memset_s failed!");
        } else {
            if (isCascading) {
                CMD_LOG_WARN("joinMeetingById", "Anonymous is not supported.");
                Reply(1009, 2, 2, 2);
                return 2;
            }
            SetLoginConfig();
            KIV_SDK_NAMESPACE::AnonymousJoinConfParam record{};
            int failures = Copy(record.confId, confId);
            failures += Copy(record.name, name);
            failures += Copy(record.password, param["password"].asString());
            record.isOpenSpk = isOpenSpk ? 1 : 0;
            failures += Copy(record.aliasCN, aliasCN);
            failures += Copy(record.aliasEN, aliasEN);
            failures += Copy(record.extendedField, extendedField);
            failures += Copy(record.corpTrustAppId, corpTrustAppId);
            if (failures != 0) CMD_LOG_ERROR("joinMeetingById", "strcpy fail, ret : %d", failures);
            ret = conf->AnonymousJoinConf(&record);
            if (Wipe(&record, sizeof(record)) != 0) CMD_LOG_ERROR("joinMeetingById", "memset_s failed!");
        }
        if (ret != 0) {
            CMD_LOG_INFO("joinMeetingById", "failed, ret = %d", ret);
            ReplyRefused(1009, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::joinMeetingByRandom(const Json::Value& param) {
    return Guarded(1045, "UISdkCmdInterface::joinMeetingByRandom", [&]() -> int {
        UTEvent::AddUTEventWithoutTime("JoinConfByRandomStart", 0, Json::Value());
        UTEvent::ReportCmd(1045);
        if (IsEmpty(param)) return RefuseEmpty(1045, "UISdkCmdInterface::joinMeetingByRandom");
        for (const char* key : {"confId", "random", "name", "domain"}) {
            if (!Has(param, key, IsString)) return RefuseParam(1045, "UISdkCmdInterface::joinMeetingByRandom");
        }
        if (!Has(param, "isOpenSpk", IsBool)) return RefuseParam(1045, "UISdkCmdInterface::joinMeetingByRandom");
        const std::string confId = param["confId"].asString();
        const std::string name = param["name"].asString();
        const std::string domain = param["domain"].asString();
        const bool isOpenSpk = param["isOpenSpk"].asBool();
        const bool hasLogin = HostLoginState::Instance().IsLoggedIn();
        CMD_LOG_INFO("joinMeetingByRandom",
                     "input from users, hasLogin = %d, param confId= %s, name = %s, Spk = %d, domain = %s",
                     hasLogin ? 1 : 0, confId.c_str(), PublicUtil::MaskString(name, false, true).c_str(),
                     isOpenSpk ? 1 : 0, PublicUtil::MaskAddress(domain).c_str());
        SetLoginConfig();
        KIV_SDK_NAMESPACE::JoinConfByRandomParam record{};
        int failures = Copy(record.confId, confId);
        failures += Copy(record.name, name);
        failures += Copy(record.random, param["random"].asString());
        record.isOpenSpk = isOpenSpk ? 1 : 0;
        record.isLoginedJoin = hasLogin ? 1 : 0;
        record.isCamOn = param["isCamOn"].asBool() ? 1 : 0;
        record.isMicOn = param["isMicOn"].asBool() ? 1 : 0;
        failures += Copy(record.domain, domain);
        if (failures != 0) CMD_LOG_ERROR("joinMeetingByRandom", "secure function return error.");
        INativeConfService* conf = host::UiConf();
        if (conf == nullptr) return NoConf(1045);
        const int ret = conf->JoinConfByRandom(&record);
        if (ret != 0) {
            CMD_LOG_INFO("joinMeetingByRandom", "failed, ret = %d", ret);
            ReplyRefused(1045, ret);
        }
        return 0;
    });
}
