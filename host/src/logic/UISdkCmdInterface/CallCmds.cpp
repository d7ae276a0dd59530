// Two-party calls and point-to-point meetings.
#include "../../HostPorts.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

// Text read with the JSON library's text conversion (a number or flag gives its text).
std::string AsText(const Json::Value& v) { return v.isNull() ? std::string() : v.asString(); }

bool CallTypeValid(uint32_t callType) { return callType == 0 || callType == 1; }

}  // namespace

int UISdkCmdInterface::StartCall(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::StartCall";
    return Guarded(1040, kFn, [&]() -> int {
        UTEvent::ReportCmd(1040);
        if (IsEmpty(param)) return RefuseEmpty(1040, kFn);
        if (!Has(param, "callType", IsUInt)) return RefuseParam(1040, kFn, "param is error");
        const std::string calleeThirdUserId = AsText(param["calleeThirdUserId"]);
        const std::string calleeNumber = AsText(param["calleeNumber"]);
        const std::string calleeName = AsText(param["calleeName"]);
        const std::string callerName = AsText(param["callerName"]);
        const uint32_t callType = param["callType"].asUInt();
        CMD_LOG_INFO("StartCall",
                     "input from users, callType = %d, callerName = %s, calleeName = %s, calleeNumber = %s, "
                     "calleeThirdUserId = %s",
                     static_cast<int>(callType), PublicUtil::MaskString(callerName, false, true).c_str(),
                     PublicUtil::MaskString(calleeName, false, true).c_str(),
                     PublicUtil::MaskString(calleeNumber, true).c_str(),
                     PublicUtil::MaskString(calleeThirdUserId, true).c_str());
        KIV_SDK_NAMESPACE::P2PConfParam record{};
        if (!CallTypeValid(callType)) {
            CMD_LOG_INFO("StartCall", "param callType error");
            Reply(1040, 2, 2, 1);
            return 2;
        }
        record.callType = static_cast<int32_t>(callType);
        int failures = Copy(record.calleeName, calleeName);
        failures += Copy(record.calleeNumber, calleeNumber);
        failures += Copy(record.calleeThirdUserId, calleeThirdUserId);
        failures += Copy(record.calleeuuid, AsText(param["calleeUserUuid"]));
        failures += Copy(record.callerName, callerName);
        if (failures != 0) return RefuseParam(1040, kFn, "strcpy_s error");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->StartCall(&record) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("StartCall", "failed, ret = %d", ret);
            ReplyRefused(1040, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::StartP2pConf(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::StartP2pConf";
    return Guarded(1130, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("StartP2pConfStart", 0, Json::Value());
        UTEvent::ReportCmd(1130);
        if (IsEmpty(param)) return RefuseEmpty(1130, kFn);
        const bool keysValid = Has(param, "callType", IsUInt) && Has(param, "calleeType", IsUInt) &&
                               Has(param, "isGuestJoinConfWithoutPwd", IsBool) &&
                               Has(param, "callInRestriction", IsUInt) && Has(param, "callerName", IsString) &&
                               Has(param, "calleeName", IsString) && Has(param, "calleeNumber", IsString) &&
                               Has(param, "calleeThirdUserId", IsString) && Has(param, "calleeuuid", IsString) &&
                               Has(param, "calleeOrgId", IsString);
        if (!keysValid) return RefuseParam(1130, kFn, "param is error");
        const std::string calleeOrgId = param["calleeOrgId"].asString();
        const std::string calleeThirdUserId = param["calleeThirdUserId"].asString();
        const std::string calleeNumber = param["calleeNumber"].asString();
        const std::string calleeName = param["calleeName"].asString();
        const std::string callerName = param["callerName"].asString();
        CMD_LOG_INFO(
            "StartP2pConf",
            "StartP2pConf param callType = %d, callInRestriction = %d, calleeType = %d, callerName = %s, "
            "calleeName = %s, calleeNumber = %s, calleeThirdUserId = %s, calleeOrgId = %s",
            static_cast<int>(param["callType"].asUInt()), static_cast<int>(param["callInRestriction"].asUInt()),
            static_cast<int>(param["calleeType"].asUInt()), PublicUtil::MaskString(callerName, false, true).c_str(),
            PublicUtil::MaskString(calleeName, false, true).c_str(), PublicUtil::MaskString(calleeNumber, true).c_str(),
            PublicUtil::MaskString(calleeThirdUserId, true).c_str(), PublicUtil::MaskString(calleeOrgId).c_str());
        KIV_SDK_NAMESPACE::P2PConfParam record{};
        const uint32_t callType = param["callType"].asUInt();
        record.callType = static_cast<int32_t>(callType);
        record.isGuestJoinConfWithoutPwd = param["isGuestJoinConfWithoutPwd"].asBool() ? 1 : 0;
        record.callInRestriction = static_cast<int32_t>(param["callInRestriction"].asUInt());
        if (!CallTypeValid(callType)) {
            CMD_LOG_INFO("StartP2pConf", "param callType error");
            Reply(1130, 2, 2, 1);
            return 2;
        }
        record.calleeType = static_cast<int32_t>(param["calleeType"].asUInt());
        int failures = Copy(record.calleeName, calleeName);
        failures += Copy(record.calleeNumber, calleeNumber);
        failures += Copy(record.calleeAliasCN, AsText(param["calleeAliasCN"]));
        failures += Copy(record.calleeAliasEN, AsText(param["calleeAliasEN"]));
        failures += Copy(record.calleeExtendedField, AsText(param["calleeExtendedField"]));
        failures += Copy(record.calleeThirdUserId, calleeThirdUserId);
        failures += Copy(record.calleeuuid, param["calleeuuid"].asString());
        failures += Copy(record.calleeOrgId, calleeOrgId);
        failures += Copy(record.callerName, callerName);
        failures += Copy(record.callerAliasCN, AsText(param["callerAliasCN"]));
        failures += Copy(record.callerAliasEN, AsText(param["callerAliasEN"]));
        failures += Copy(record.callerExtendedField, AsText(param["callerExtendedField"]));
        failures +=
            PublicUtil::GetJsonStringToBuffer(record.customInfo, sizeof(record.customInfo), param["customInfo"]);
        if (failures != 0) return RefuseParam(1130, kFn, "strcpy_s error");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->StartP2pConf(&record) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("StartP2pConf", "failed, ret = %d", ret);
            ReplyRefused(1130, ret);
        }
        return 0;
    });
}
