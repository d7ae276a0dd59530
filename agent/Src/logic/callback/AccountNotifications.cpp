// Account, enterprise and contact events, and the host's questions about contacts.

#include <string>
#include <vector>

#include "../src/Message.h"
#include "../src/Util.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::BoolRule;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::LooseText;
using agentrec::Member;
using agentrec::Text;

namespace {

// An unsigned 64-bit reading that takes a boolean as 0 or 1 and drops what has no such value.
uint64_t UInt64Loose(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isUInt64()) return v.asUInt64();
    if (v.isDouble() && v.asDouble() >= 0.0 && v.asDouble() < 18446744073709551616.0)
        return static_cast<uint64_t>(v.asDouble());
    return 0;
}

bool LoggedFlag(const char* fn, const Json::Value& param, const char* key, const char* format) {
    const bool value = BoolRule(param, key);
    AGENT_LOG_FN(fn, kLogInfo, format, value ? 1 : 0);
    return value;
}

}  // namespace

void NotifyManager::OnRefreshPairCode(Json::Value& param) {
    const char* fn = "NotifyManager::OnRefreshPairCode";
    KivPairCodeInfo info{};
    const int code = CopyText(info.pairCode, LooseText(param, "pairCode"));
    info.validTime = UInt64Loose(param, "validTime");
    AGENT_LOG_FN(fn, kLogInfo, "start");
    if (code != 0) AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", code);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnRefreshPairCode(&info);
}

void NotifyManager::OnCorpConfig(Json::Value& param) {
    const char* fn = "NotifyManager::OnCorpConfig";
    KivCorpConfigInfo info{};
    info.enablePstn = LoggedFlag(fn, param, "enablePstn", "notify, enablePstn = %d");
    info.isSMSEnable = LoggedFlag(fn, param, "isSMSEnable", "notify, smsEnbale = %d");
    info.hasRecordPerm = LoggedFlag(fn, param, "hasRecordPerm", "notify, recordPermission = %d");
    info.enableHighResolution = LoggedFlag(fn, param, "enableHighResolution", "notify, 1080p corpHighResolution = %d");
    const std::string pstn = LooseText(param, "pstnNumber");
    const int code = CopyText(info.pstnNumber, pstn);
    AGENT_LOG_FN(fn, kLogInfo, "notify, pstnNumber = %s", Util::MaskString(pstn, false, false).c_str());
    info.allowGuestStartConf = LoggedFlag(fn, param, "allowGuestStartConf", "notify, allowGuestStartConf = %d");
    info.allowGuestStartConfTime = IntRule(param, "allowGuestStartConfTime");
    AGENT_LOG_FN(fn, kLogInfo, "notify, allowGuestStartConfTime = %d", info.allowGuestStartConfTime);
    info.enableShowAddressBookStructure =
        LoggedFlag(fn, param, "enableShowAddressBookStructure", "notify, enableShowAddressBookStructure = %d");
    info.enableRoomsLocalRecord =
        LoggedFlag(fn, param, "enableRoomsLocalRecord", "notify, enableRoomsLocalRecord = %d");
    info.supportController = LoggedFlag(fn, param, "supportController", "notify, supportController = %d");
    info.enableProjection = LoggedFlag(fn, param, "enableProjection", "notify, enableProjection = %d");
    info.corpEnableSummary = LoggedFlag(fn, param, "corpEnableSummary", "notify, corpEnableSummary = %d");
    info.supportMultiShare = LoggedFlag(fn, param, "supportMultiShare", "notify, supportMultiShare = %d");
    info.supportCollaborateCapability =
        LoggedFlag(fn, param, "supportCollaborateCapability", "notify, supportCollaborateCapability = %d");
    if (code != 0) AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", code);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCorpConfig(&info);
}

void NotifyManager::OnUserCorpInfoNotify(Json::Value& param) {
    const int type = IntRule(param, "userCorpInfoNotifyType");
    AGENT_LOG_FN("NotifyManager::OnUserCorpInfoNotify", kLogInfo, "OnUserCorpInfoNotify, notifyType = %d", type);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnUserCorpInfoNotify(type);
}

void NotifyManager::OnQueryOtherNumber(Json::Value& param) {
    const char* fn = "NotifyManager::OnQueryOtherNumber";
    AGENT_LOG_FN(fn, kLogInfo, "OnQueryOtherNumber");
    const std::string number = LooseText(param, "number");
    const std::string name = LooseText(param, "name");
    const std::string extended = LooseText(param, "extendedField");
    const bool isAnonymous = BoolRule(param, "isAnonymous");
    KivQueryOtherNumberInfo info{};
    if (CopyText(info.number, number) + CopyText(info.extendedField, extended) != 0)
        AGENT_LOG_FN(fn, kLogError, "strcpy_s error!");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    sink->OnQueryOtherNumber(0, number.c_str(), name.c_str(), isAnonymous);
    sink->OnQueryOtherNumberInfo(&info);
}

void NotifyManager::OnQueryAvatar(Json::Value& param) {
    const char* fn = "NotifyManager::OnQueryAvatar";
    AGENT_LOG_FN(fn, kLogInfo, "OnQueryAvatar");
    const std::string number = LooseText(param, "number");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    sink->OnQueryAvatar(number.c_str());
    KivContactInfo info{};
    const int sum = CopyText(info.account, LooseText(param, "account")) +
                    CopyText(info.thirdAccount, LooseText(param, "thirdAccount")) + CopyText(info.number, number) +
                    CopyText(info.userUuid, LooseText(param, "userUuid")) +
                    CopyText(info.extendedField, LooseText(param, "extendedField")) +
                    CopyText(info.realNameAccount, LooseText(param, "realNameAccount")) +
                    CopyText(info.orgId, LooseText(param, "orgId"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "strcpy_s error!");
    sink->OnQueryAvatarInfo(&info);
}

void NotifyManager::OnQueryCorpDepartmentInfo(Json::Value& param) {
    const char* fn = "NotifyManager::OnQueryCorpDepartmentInfo";
    AGENT_LOG_FN(fn, kLogInfo, "OnQueryCorpDepartmentInfo");
    std::vector<KivQueryCorpDepartInfoParam> entries;
    const Json::Value& list = Member(param, "queryList");
    const Json::ArrayIndex n = agentrec::CappedSize(fn, list);
    entries.reserve(n);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        KivQueryCorpDepartInfoParam entry{};
        if (CopyText(entry.account, Text(list[i], "account")) + CopyText(entry.number, Text(list[i], "number")) != 0)
            AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        entries.push_back(entry);
    }
    if (KivAgentNotifyReserved* sink = GetNotifyReserved())
        sink->OnQueryCorpDepartmentInfo(entries.empty() ? nullptr : entries.data(),
                                        static_cast<unsigned>(entries.size()));
    else
        AGENT_LOG_FN(fn, kLogError, "notifyApiObjReserved is NULL");
    if (!entries.empty()) agentrec::Wipe(entries.data(), entries.size() * sizeof(entries[0]));
    AGENT_LOG_FN(fn, kLogInfo, "OnQueryCorpDepartmentInfo end");
}

void NotifyManager::OnRefreshLoginResult(Json::Value& param) {
    const char* fn = "NotifyManager::OnRefreshLoginResult";
    AGENT_LOG_FN(fn, kLogInfo, "OnRefreshLoginResult");
    std::string token = Text(param, "confToken");
    const std::string uuid = Text(param, "uuid");
    const Json::Value& basic = Member(param, "basicCallAbility");
    KivPrivateLoginStateInfo info{};
    info.isUsgEnable = IntRule(param, "isUsgEnable");
    info.isCallEnable = IntRule(param, "isCallEnable");
    info.basicCallAbility = basic.isInt() ? basic.asInt() != 0 : true;
    if (CopyText(info.uuid, uuid) + CopyText(info.confToken, token) != 0)
        AGENT_LOG_FN(fn, kLogError, "strcpy_s error!");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) {
        sink->OnRefreshLoginResult(token.c_str(), info.isUsgEnable, info.isCallEnable, info.basicCallAbility);
        sink->OnRefreshLoginResultInfo(&info);
    }
    agentrec::Wipe(token.data(), token.size());
    agentrec::Wipe(&info, sizeof info);
}

void NotifyManager::OnShowExternalConfInfoWnd(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnShowExternalConfInfoWnd", kLogInfo, "OnShowExternalConfInfoWnd");
    if (KivAgentNotify* sink = GetNotifyObj())
        sink->OnShowExternalConfInfoWnd(IntRule(param, "left"), IntRule(param, "top"));
}

void NotifyManager::OnDestoryExternalConfInfoWnd(Json::Value& /*param*/) {
    AGENT_LOG_FN("NotifyManager::OnDestoryExternalConfInfoWnd", kLogInfo, "OnDestroyExternalConfInfoWnd");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnDestoryExternalConfInfoWnd();
}

void NotifyManager::OnQueryContactAvatar(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnQueryContactAvatar", kLogInfo, "OnQueryContactAvatar");
    KivAgentNotify* sink = GetNotifyObj();
    if (!sink) return;
    const std::string account = Text(param, "account");
    const std::string thirdAccount = Text(param, "thirdAccount");
    const std::string sipNumber = Text(param, "sipNumber");
    char path[512] = {};
    sink->OnQueryContactAvatar(account.c_str(), thirdAccount.c_str(), sipNumber.c_str(), path,
                               static_cast<int>(sizeof path));
    // An application that filled all 512 bytes left no terminator: read no further.
    path[sizeof path - 1] = '\0';
    OnUpdateExternalContactAvatar(sipNumber, path);
}

void NotifyManager::OnUpdateExternalContactAvatar(const std::string& number, const char* avatarPath) {
    const char* fn = "NotifyManager::OnUpdateExternalContactAvatar";
    const std::string path = avatarPath ? avatarPath : "";
    if (path.empty()) AGENT_LOG_FN(fn, kLogError, "avatarPath or account is empty,errorCode = %d", 2);
    AGENT_LOG_FN(fn, kLogInfo, "UpdateExternalContactAvatar begin, Path = %s",
                 Util::MaskString(path, false, false).c_str());
    Json::Value request;
    request["description"] = "SetAvatar";
    request["cmd"] = 1039;
    request["param"]["number"] = number;
    request["param"]["avatarPath"] = path;
    if (CMessage::dealSendMsg(request) != 0)
        AGENT_LOG_FN(fn, kLogError, "UpdateExternalContactAvatar send msg failed,errorCode = %d", 1);
}

void NotifyManager::OnAuthenticateExpired(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnAuthenticateExpired", kLogInfo, "OnAuthenticateExpired");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnAuthenticateExpired(agentrec::UIntRule(param, "reason"));
}
