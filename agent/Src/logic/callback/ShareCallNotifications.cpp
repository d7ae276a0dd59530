// Sharing and remote-control states, and the two-party call events.

#include <cstring>
#include <string>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::CopyText;
using agentrec::LooseText;
using agentrec::Member;

namespace {

std::string AsUtf8(std::string text) {
    if (!IsUtf8Text(text)) text = AnsiToUTF8(text);
    return text;
}

// How a handler reports a text that did not fit: per copy in one of two wordings, or as a
// sum that the caller logs.
enum class CopyFailLog { Strcpy, Secure, Sum };

void LogCopyFail(const char* fn, CopyFailLog how, int code) {
    if (code == 0) return;
    if (how == CopyFailLog::Strcpy) AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", code);
    if (how == CopyFailLog::Secure) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", code);
}

// State, name and number, common to the share and remote-control records. Name and number
// reach the log only masked. Returns the sum of the two copy codes.
template <class Record>
int FillStateNameNumber(const char* fn, const Json::Value& param, Record& rec, CopyFailLog failLog) {
    rec.state = agentrec::UIntRule(param, "state");
    AGENT_LOG_FN(fn, kLogInfo, "notify,state = %d", static_cast<int>(rec.state));
    const std::string name = LooseText(param, "name");
    AGENT_LOG_FN(fn, kLogInfo, "notify,name = %s", Util::MaskString(name, false, true).c_str());
    const int nameCode = CopyText(rec.name, AsUtf8(name));
    LogCopyFail(fn, failLog, nameCode);
    const std::string number = LooseText(param, "number");
    AGENT_LOG_FN(fn, kLogInfo, "notify,number = %s", Util::MaskString(number, true, false).c_str());
    const int numberCode = CopyText(rec.number, AsUtf8(number));
    LogCopyFail(fn, failLog, numberCode);
    return nameCode + numberCode;
}

// The members a call-information object must carry, each with its type.
bool HasCallInfoMembers(const Json::Value& info, bool withTimeStamps) {
    if (!Member(info, "callType").isInt()) return false;
    for (const char* key : {"peerNum", "peerName", "startTime", "endTime"})
        if (!Member(info, key).isString()) return false;
    if (withTimeStamps)
        for (const char* key : {"startTimeStamp", "endTimeStamp"})
            if (!Member(info, key).isInt64()) return false;
    return Member(info, "isCallOut").isInt() && Member(info, "callId").isInt();
}

void FillCallInfo(const char* fn, const Json::Value& json, KivCallInfo& info) {
    info.callType = Member(json, "callType").asInt();
    const int sum = CopyText(info.peerNum, agentrec::Text(json, "peerNum")) +
                    CopyText(info.peerName, agentrec::Text(json, "peerName")) +
                    CopyText(info.startTime, agentrec::Text(json, "startTime")) +
                    CopyText(info.endTime, agentrec::Text(json, "endTime"));
    if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "strcpy_s error!");
    info.isCallOut = Member(json, "isCallOut").asInt() != 0;
    info.callId = Member(json, "callId").asInt();
}

}  // namespace

void NotifyManager::OnShareState(Json::Value& param) {
    const char* fn = "NotifyManager::OnShareState";
    KivShareStateInfo info{};
    FillStateNameNumber(fn, param, info, CopyFailLog::Strcpy);
    info.stopShareReason = agentrec::UIntRule(param, "stopShareReason");
    const Json::Value& monitor = Member(param, "monitor");
    if (monitor.isUInt()) {
        info.monitor = monitor.asUInt();
        AGENT_LOG_FN(fn, kLogInfo, "notify,monitor = %d", static_cast<int>(info.monitor));
    }
    const Json::Value& shareType = Member(param, "shareType");
    if (shareType.isUInt()) {
        info.shareType = shareType.asUInt();
        AGENT_LOG_FN(fn, kLogInfo, "notify,shareType = %d", static_cast<int>(info.shareType));
    }
    const Json::Value& hwnd = Member(param, "shareHwnd");
    if (hwnd.isInt() && hwnd.asInt() >= 0) {
        info.shareHwnd = static_cast<uint64_t>(hwnd.asInt());
        AGENT_LOG_FN(fn, kLogInfo, "notify,appHandle = %d", hwnd.asInt());
    }
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnShareState(&info);
}

void NotifyManager::OnRecvShareState(Json::Value& param) {
    const char* fn = "NotifyManager::OnRecvShareState";
    AGENT_LOG_FN(fn, kLogInfo, "notify,state = %d, name = %s, num = %s", agentrec::IntRule(param, "state"),
                 Util::MaskString(LooseText(param, "name"), false, false).c_str(),
                 Util::MaskString(LooseText(param, "number"), true, false).c_str());
    KivRecvShareStateInfo info{};
    FillStateNameNumber(fn, param, info, CopyFailLog::Strcpy);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnRecvShareState(&info);
}

void NotifyManager::OnRemoteControlState(Json::Value& param) {
    KivRemoteControlStateInfo info{};
    FillStateNameNumber("NotifyManager::OnRemoteControlState", param, info, CopyFailLog::Secure);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnRemoteControlState(&info);
}

void NotifyManager::OnBeRemoteControledState(Json::Value& param) {
    const char* fn = "NotifyManager::OnBeRemoteControledState";
    KivRemoteControlStateInfo info{};
    const int sum = FillStateNameNumber(fn, param, info, CopyFailLog::Sum);
    if (sum != 0) AGENT_LOG_FN(fn, kLogError, "strcpy fail, ret : %d", sum);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnBeRemoteControledState(&info);
}

bool NotifyManager::CheckCallRecordInfoParam(const Json::Value& param) {
    return HasCallInfoMembers(Member(param, "info"), false);
}

void NotifyManager::OnCallState(Json::Value& param) {
    KivCallStateInfo info{};
    if (Member(param, "state").isInt() && Member(param, "callId").isInt()) {
        // A negative value has no unsigned reading: it arrives as 0.
        info.state = agentrec::UIntRule(param, "state");
        info.callId = agentrec::UIntRule(param, "callId");
        AGENT_LOG_FN("NotifyManager::OnCallState", kLogInfo, "notify,state = %d", static_cast<int>(info.state));
    }
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCallState(&info);
}

void NotifyManager::OnCallInfo(Json::Value& param) {
    const char* fn = "NotifyManager::OnCallInfo";
    KivCallInfo info{};
    if (HasCallInfoMembers(param, true)) FillCallInfo(fn, param, info);
    // The log shows the peer masked; the record keeps the texts as received.
    if (param.isObject()) {
        Json::Value shown = param;
        if (shown.isMember("peerNum")) shown["peerNum"] = Util::MaskString(LooseText(param, "peerNum"), true, false);
        if (shown.isMember("peerName")) shown["peerName"] = Util::MaskString(LooseText(param, "peerName"), false, true);
        AGENT_LOG_FN(fn, kLogInfo, "OnCallInfo = %s", shown.toStyledString().c_str());
    }
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCallInfo(&info);
}

void NotifyManager::OnCallRecordInfo(Json::Value& param) {
    KivCallRecordInfo record{};
    const Json::Value& reason = Member(param, "reason");
    if (reason.isInt()) record.reason = reason.asInt();
    const Json::Value& info = Member(param, "info");
    if (info.isObject() && CheckCallRecordInfoParam(param))
        FillCallInfo("NotifyManager::OnCallRecordInfo", info, record.info);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCallRecordInfo(&record);
}

void NotifyManager::OnCallIncoming(Json::Value& param) {
    const char* fn = "NotifyManager::OnCallIncoming";
    AGENT_LOG_FN(fn, kLogInfo, "OnCallIncoming");
    const std::string displayName = LooseText(param, "displayName");
    const std::string telNum = LooseText(param, "telNum");
    KivCallIncomingInfo info{};
    info.callId = agentrec::UIntRule(param, "callId");
    info.callType = agentrec::UIntRule(param, "callType");
    const int sum = CopyText(info.displayName, displayName) + CopyText(info.telNum, telNum);
    if (sum != 0) {
        AGENT_LOG_FN(fn, kLogError, "strcpy_s error!");
        return;
    }
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCallIncoming(&info);
}
