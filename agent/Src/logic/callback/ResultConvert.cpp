// Host replies into the C records of the query results. The caller zero-fills the record;
// the version and language lists leave an array that the caller releases with ReleaseList.

#include <string>

#include "../src/Util.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"

namespace kivsdkagent {

namespace {

using agentrec::BoolRule;
using agentrec::CopySecret;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::Text;

std::string Fn(const char* conversion) { return std::string("kivsdkagent::StructConvertAgentUtil::") + conversion; }

}  // namespace

void StructConvertAgentUtil::ConvertJsonToKivUserSavePathInfo(const Json::Value& json, KivUserSavePathInfo* info) {
    if (!info) return;
    info->pathType = IntRule(json, "pathType");
    agentrec::LogCopySum(Fn("ConvertJsonToKivUserSavePathInfo").c_str(), CopyText(info->path, Text(json, "path")));
}

void StructConvertAgentUtil::ConvertJsonToKivQueryNonceResult(const Json::Value& json, KivQueryNonceResult* info) {
    if (!info) return;
    const int sum = CopySecret(info->nonce, json, "nonce") + CopyText(info->url, Text(json, "url"));
    agentrec::LogCopySum(Fn("ConvertJsonToKivQueryNonceResult").c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivConfCtrlInfo(const Json::Value& json, KivConfCtrlInfo* info) {
    if (!info) return;
    info->confCtrlType = IntRule(json, "confCtrlType");
    info->isOpen = BoolRule(json, "isOpen");
}

void StructConvertAgentUtil::ConvertJsonToKivCpuLevelResult(const Json::Value& json, KivCpuLevelResult* info) {
    if (info) info->cpuLevel = IntRule(json, "cpuLevel");
}

void StructConvertAgentUtil::ConvertJsonToKivMainWindowInfo(const Json::Value& json, KivMainWindowInfo* info) {
    if (!info) return;
    info->x = IntRule(json, "x");
    info->y = IntRule(json, "y");
    info->width = IntRule(json, "width");
    info->height = IntRule(json, "height");
    info->handle = IntRule(json, "handle");  // sign-extended
}

void StructConvertAgentUtil::ConvertJsonToKivNoiseReduceSettings(const Json::Value& json,
                                                                 KivNoiseReduceSettings* info) {
    if (info) info->level = IntRule(json, "level");
}

void StructConvertAgentUtil::ConvertJsonToKivStartProjectionResult(const Json::Value& json,
                                                                   KivStartProjectionResult* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivStartProjectionResult").c_str(),
                         CopyText(info->randomNumber, Text(json, "randomNumber")));
}

void StructConvertAgentUtil::ConvertJsonToKivKelvoInfoResult(const Json::Value& json, KivKelvoInfoResult* info) {
    if (info) info->isKelvoExternalAccess = BoolRule(json, "isKelvoExternalAccess");
}

void StructConvertAgentUtil::ConvertJsonToKivProxyInfo(const Json::Value& json, KivProxyInfo* info) {
    if (!info) return;
    info->proxyConfigPolicy = IntRule(json, "proxyConfigPolicy");
    int sum = CopyText(info->server, Text(json, "server"));
    info->port = static_cast<uint16_t>(agentrec::UIntRule(json, "port") & 0xFFFFu);
    sum += CopyText(info->account, Text(json, "account"));
    sum += CopySecret(info->password, json, "password");
    agentrec::LogCopySum(Fn("ConvertJsonToKivProxyInfo").c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivOrgNameInfo(const Json::Value& json, KivOrgNameInfo* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivOrgNameInfo").c_str(), CopyText(info->name, Text(json, "name")));
}

void StructConvertAgentUtil::ConvertJsonToKivQueryVersionInfoResult(const Json::Value& json,
                                                                    KivQueryVersionInfoResult* info) {
    if (!info) return;
    const std::string fn = Fn("ConvertJsonToKivQueryVersionInfoResult");
    int sum = CopyText(info->userAccount, Text(json, "userAccount")) +
              CopyText(info->softwareType, Text(json, "softwareType")) +
              CopyText(info->upgradingVersion, Text(json, "upgradingVersion")) +
              CopyText(info->versionPath, Text(json, "versionPath")) +
              CopyText(info->versionDescription, Text(json, "versionDescription"));
    info->isForceUpgrade = BoolRule(json, "isForceUpgrade");
    info->isConsistent = BoolRule(json, "isConsistent");
    sum += CopyText(info->redirectUrl, Text(json, "redirectUrl")) +
           CopyText(info->serviceDomain, Text(json, "serviceDomain")) +
           CopyText(info->serviceIpList, Text(json, "serviceIpList")) +
           CopyText(info->versionDescriptionEn, Text(json, "versionDescriptionEn")) +
           CopyText(info->minUpgradeVersion, Text(json, "minUpgradeVersion")) +
           CopyText(info->minPlatformVersion, Text(json, "minPlatformVersion"));
    info->isTrialVersion = BoolRule(json, "isTrialVersion");
    const Json::Value& list = agentrec::Member(json, "orgNameList");
    if (list.isArray()) {
        const Json::ArrayIndex n = agentrec::CappedSize(fn.c_str(), list);
        // An empty list still gets its (empty) array, as the host's empty list is no absent one.
        auto names = agentrec::NewArray<KivOrgNameInfo>(n);
        if (!names) {
            AGENT_LOG_FN(fn.c_str(), kLogError, "new error");
            return;
        }
        for (Json::ArrayIndex i = 0; i < n; ++i) sum += CopyText(names[i].name, Text(list[i], "name"));
        info->orgNameLen = n;
        info->orgNameList = names.release();
    }
    agentrec::LogCopySum(fn.c_str(), sum);
}

void StructConvertAgentUtil::ConvertJsonToKivSelfShareStateInfo(const Json::Value& json, KivSelfShareStateInfo* info) {
    if (info) info->state = IntRule(json, "state");
}

void StructConvertAgentUtil::ConvertJsonToKivLoginStateInfo(const Json::Value& json, KivLoginStateInfo* info) {
    if (info) info->loginState = IntRule(json, "loginState");
}

void StructConvertAgentUtil::ConvertJsonToKivScreenContentSwapInfo(const Json::Value& json,
                                                                   KivScreenContentSwapInfo* info) {
    if (info) info->isSwapped = BoolRule(json, "isSwapped");
}

void StructConvertAgentUtil::ConvertJsonToKivLoginTokenInfo(const Json::Value& json, KivLoginTokenInfo* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivLoginTokenInfo").c_str(),
                         CopySecret(info->loginToken, json, "loginToken"));
}

void StructConvertAgentUtil::ConvertJsonToKivLocalRecordStatusInfo(const Json::Value& json,
                                                                   KivLocalRecordStatusInfo* info) {
    if (info) info->state = IntRule(json, "state");
}

void StructConvertAgentUtil::ConvertJsonToKivLocalRecordPermissionInfo(const Json::Value& json,
                                                                       KivLocalRecordPermissionInfo* info) {
    if (info) info->hasPermission = BoolRule(json, "hasPermission");
}

void StructConvertAgentUtil::ConvertJsonToKivJwtTokenInfo(const Json::Value& json, KivJwtTokenInfo* info) {
    if (!info) return;
    agentrec::LogCopySum(Fn("ConvertJsonToKivJwtTokenInfo").c_str(), CopySecret(info->jwtToken, json, "jwtToken"));
}

void StructConvertAgentUtil::ConvertJsonToKivTargetLanguageType(const Json::Value& json, int32_t* type) {
    if (type) *type = IntRule(json, "targetLanguageType");
}

void StructConvertAgentUtil::ConvertJsonToKivTargetLanguageTypeList(const Json::Value& json,
                                                                    KivTargetLanguageTypeList* info) {
    if (!info) return;
    const std::string fn = Fn("ConvertJsonToKivTargetLanguageTypeList");
    const Json::Value& list = agentrec::Member(json, "targetLanguageTypes");
    if (!list.isArray() || list.empty()) {
        AGENT_LOG_FN(fn.c_str(), kLogInfo, "targetLanguageTypeArray is not arrary or targetLanguageArray is empty");
        return;
    }
    const Json::ArrayIndex n = agentrec::CappedSize(fn.c_str(), list);
    auto types = agentrec::NewArray<int32_t>(n);
    if (!types) {
        AGENT_LOG_FN(fn.c_str(), kLogError, "new error");
        return;
    }
    for (Json::ArrayIndex i = 0; i < n; ++i) ConvertJsonToKivTargetLanguageType(list[i], &types[i]);
    info->targetLanguageTypeLen = n;
    info->targetLanguageTypes = types.release();
}

}  // namespace kivsdkagent
