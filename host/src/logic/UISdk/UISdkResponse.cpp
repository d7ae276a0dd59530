#include "UISdkResponse.h"

#include <atomic>
#include <map>
#include <set>

#include "../HostLog.h"
#include "../UTEvent.h"
#include "UISdkMsgAgent.h"

namespace {

std::atomic<bool> g_reasonIncludeCode{false};

const std::set<int> kSuppressedNotifyIds = {32, 53};

const std::map<int, std::string> kHostErrorTextMap = {
    {0, "Success.:成功"},
    {1, "Common failure.:失败"},
    {2, "Parameter error.:参数错误"},
    {90001, "Wait callback timeout.:等待回调超时"},
    {90002, "In process.:接口正在处理中"},
    {90003, "Valid when not login.:未登录，接口调用非法"},
    {90004, "Not initialized or initialization is not complete.:未初始化或初始化尚未完成"},
    {90005, "Not supported in this release.:此版本不支持"},
    {90012, "Operation interrupt.:操作中断"},
};

const std::map<int, std::string> kSdkErrorTextMap = {
    {430400008, "Not in conference or in call.:不在会议或呼叫中"},
    {430400009, "Already exist conf or call.:已存在一路会议或呼叫"},
    {430400016, "Not in data conference.:不在数据会议中"},
    {430400015, "Share is locked.:共享被锁定"},
    {430100008, "Operation interrupt.:操作中断"},
    {413000106, "Not mcu call and conf.:不支持MCU呼叫和会议能力"},
    {412100043, "Not logged in, not available.:此业务未登录不可用"},
};

const std::map<int, std::string> kJoinConfErrorTextMap = {
    {111070009, "Meeting password cannot be left blank.:会议密码不能为空"},
    {111070010, "Insufficient permissions to view this meeting.: 权限不足,无法查看会议"},
};

const std::map<int, int> kSdkErrorCodeMap = {
    {412200002, 2},         {206010000, 10006},     {206030015, 10007}, {412100010, 10007}, {412100015, 10009},
    {206010030, 10010},     {206010057, 10011},     {206010031, 10012}, {206010007, 10013}, {111070009, 20001},
    {111072065, 20001},     {111081006, 20001},     {111072050, 20002}, {111081007, 20002}, {111071004, 20004},
    {111071058, 20004},     {430400015, 20005},     {430400016, 20006}, {111071073, 20007}, {111071074, 20007},
    {111071075, 20008},     {430400008, 20010},     {430400009, 20011}, {111071052, 20012}, {111071053, 20012},
    {111071072, 20013},     {111072006, 20013},     {201080006, 20014}, {111071059, 20015}, {111076003, 20015},
    {111100012, 20016},     {111071025, 20017},     {111100006, 20017}, {430100008, 90012}, {111071005, 111071106},
    {111072512, 111072112}, {111081003, 115022001},
};

const std::map<int, int> kConfEndReasonMap = {
    {414100045, 0}, {414100048, 0}, {414100049, 0}, {510000487, 0},  {414100044, 1},  {414100043, 2},  {910000009, 2},
    {414100041, 3}, {414100042, 4}, {115022001, 5}, {111071073, 6},  {111071074, 6},  {111071075, 7},  {111072050, 8},
    {111081007, 8}, {111071004, 9}, {111071058, 9}, {111071005, 10}, {111071106, 10}, {111076003, 12},
};

Json::Value BuildReply(int cmdId, int code, const std::string& msg) {
    Json::Value reply;
    reply["rps"] = cmdId;
    reply["result"]["code"] = code;
    reply["result"]["msg"] = msg;
    return reply;
}

}  // namespace

int ConvertErrorCode(int code) {
    auto it = kSdkErrorCodeMap.find(code);
    return it == kSdkErrorCodeMap.end() ? code : it->second;
}

int ConvertConfEndReason(int code) {
    auto it = kConfEndReasonMap.find(code);
    return it == kConfEndReasonMap.end() ? code : it->second;
}

std::string BuildResultMsg(int code) {
    std::string text;
    if (auto it = kSdkErrorTextMap.find(code); it != kSdkErrorTextMap.end()) {
        text = it->second;
    } else if (auto host = kHostErrorTextMap.find(code); host != kHostErrorTextMap.end()) {
        text = host->second;
    } else {
        text = kHostErrorTextMap.at(1);
    }
    if (g_reasonIncludeCode.load()) text += "[ORGError:" + std::to_string(code) + ":ORGError]";
    return text;
}

std::string BuildJoinConfResultMsg(int code, const std::string& text) {
    if (g_reasonIncludeCode.load()) return text;
    auto it = kJoinConfErrorTextMap.find(code);
    return it == kJoinConfErrorTextMap.end() ? text : it->second;
}

void SetReasonIncludeCode(bool on) { g_reasonIncludeCode.store(on); }

bool GetReasonIncludeCode() { return g_reasonIncludeCode.load(); }

int UISdkResponse::sendCallback(int cmdId, int code, const std::string& msg, int receivedCode) {
    UISdkMsgAgent::Response(BuildReply(cmdId, code, msg).toStyledString());
    HOST_LOG_INFO("UISdkResponse::sendCallback", "cmd = %d, result = %d", cmdId, code);
    UTEvent::ReportCmdResult(cmdId, receivedCode);
    return 0;
}

int UISdkResponse::sendCallback(int cmdId, int code, const std::string& msg, const Json::Value& data,
                                int receivedCode) {
    Json::Value reply = BuildReply(cmdId, code, msg);
    reply["result"]["data"] = data;
    UISdkMsgAgent::Response(reply.toStyledString());
    UTEvent::ReportCmdResult(cmdId, receivedCode);
    return 0;
}

int UISdkResponse::sendCallback(const std::string& confId, int cmdId, int code, const std::string& msg,
                                int receivedCode) {
    UISdkMsgAgent::Response(BuildReply(cmdId, code, msg).toStyledString());
    HOST_LOG_INFO("UISdkResponse::sendCallback", "cmd = %d, result = %d", cmdId, code);
    UTEvent::ReportConfCmdResult(cmdId, receivedCode, confId);
    return 0;
}

int UISdkResponse::sendCallback(const std::string& confId, int cmdId, int code, const std::string& msg,
                                const Json::Value& data, int receivedCode) {
    Json::Value reply = BuildReply(cmdId, code, msg);
    reply["result"]["data"] = data;
    UISdkMsgAgent::Response(reply.toStyledString());
    UTEvent::ReportConfCmdResult(cmdId, receivedCode, confId);
    return 0;
}

int UISdkResponse::sendNotify(int notifyId, const Json::Value& param) {
    if (kSuppressedNotifyIds.count(notifyId) != 0) return 0;
    Json::Value event;
    event["nty"] = notifyId;
    event["param"] = param;
    UISdkMsgAgent::Notify(event.toStyledString());
    HOST_LOG_INFO("UISdkResponse::sendNotify", "nty = %d", notifyId);
    return 0;
}
