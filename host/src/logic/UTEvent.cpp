#include "UTEvent.h"

#include <json/writer.h>

#include <map>
#include <memory>
#include <mutex>

#include "../HostPorts.h"
#include "HostLog.h"
#include "UISdk/UISdkMsgAgent.h"
#include "kivLiteUtil.h"

namespace {

constexpr const char* kEventIdOpenApi = "1";
constexpr const char* kEventTypeOpenApi = "ut_event_open_api";

std::mutex g_argsLock;
std::map<int, std::string> g_cmdArgs;

bool IsUsageCommand(int id) { return id == 1120 || id == 1121 || id == 1122; }

std::string CmdName(int id) { return UISdkMsgAgent::CmdName(static_cast<uint32_t>(id)); }

std::unique_ptr<UTEventInfo> NewRecord() {
    auto record = std::make_unique<UTEventInfo>();
    *record = UTEventInfo{};
    return record;
}

std::string TakeRememberedArgs(int id, bool& found) {
    std::lock_guard<std::mutex> lock(g_argsLock);
    auto it = g_cmdArgs.find(id);
    found = it != g_cmdArgs.end();
    if (!found) return {};
    std::string text = std::move(it->second);
    g_cmdArgs.erase(it);
    return text;
}

}  // namespace

std::string UTEvent::CompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

int32_t UTEvent::MaxIntervalMs(int cmdId) {
    switch (cmdId) {
        case 1001:
        case 1004:
        case 1009:
        case 1019:
        case 1020:
        case 1031:
        case 1032:
        case 1033:
        case 1034:
        case 1035:
        case 1041:
        case 1045:
        case 1076:
        case 1079:
        case 1123:
            return 120000;
        case 1052:
            return 5000;
        default:
            return 20000;
    }
}

int UTEvent::ReportCmd(int cmdId) {
    if (IsUsageCommand(cmdId) || cmdId == 1001) return 0;
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return 1;
    return login->StartEvent(CmdName(cmdId));
}

int UTEvent::ReportCmdWithArgs(int cmdId, const Json::Value& params) {
    {
        std::lock_guard<std::mutex> lock(g_argsLock);
        g_cmdArgs[cmdId] = CompactJson(params);
    }
    return ReportCmd(cmdId);
}

int UTEvent::AddUTEventWithArgs(int cmdId, int32_t errorCode, Json::Value& params) {
    static const char* kFunction = "UTEvent::AddUTEventWithArgs";
    const std::string name = CmdName(cmdId);
    auto record = NewRecord();
    int ret = PublicUtil::CopyText(record->eventId, sizeof(record->eventId), kEventIdOpenApi);
    if (ret != 0) HOST_LOG_ERROR(kFunction, "secure func return err : %d", ret);
    ret = PublicUtil::CopyText(record->arg1, sizeof(record->arg1), kEventTypeOpenApi);
    if (ret != 0) HOST_LOG_ERROR(kFunction, "secure func return err : %d", ret);
    ret = PublicUtil::CopyText(record->arg2, sizeof(record->arg2), name.c_str());
    if (ret != 0) HOST_LOG_ERROR(kFunction, "secure func return err : %d", ret);
    params["errorCode"] = errorCode;
    bool remembered = false;
    std::string args = TakeRememberedArgs(cmdId, remembered);
    if (remembered) params["param1"] = args;
    ret = PublicUtil::CopyText(record->args, sizeof(record->args), CompactJson(params).c_str());
    if (ret != 0) HOST_LOG_ERROR(kFunction, "secure func return err : %d", ret);
    record->maxIntervalMs = MaxIntervalMs(cmdId);
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return 1;
    return login->FinishEvent(name, *record);
}

int UTEvent::ReportCmdResult(int cmdId, int32_t errorCode) {
    if (IsUsageCommand(cmdId) || cmdId == 1001 || cmdId == 1053 || cmdId == 1159) return 0;
    Json::Value params;
    return AddUTEventWithArgs(cmdId, errorCode, params);
}

int UTEvent::ReportConfCmdResult(int cmdId, int32_t errorCode, const std::string& confId) {
    if (IsUsageCommand(cmdId)) return 0;
    Json::Value params;
    params["confId"] = confId;
    return AddUTEventWithArgs(cmdId, errorCode, params);
}

int UTEvent::AddUTEventWithoutTime(const std::string& eventName, int32_t errorCode, const Json::Value& params) {
    static const char* kFunction = "UTEvent::AddUTEventWithoutTime";
    auto record = NewRecord();
    Json::Value args = params;
    args["errorCode"] = errorCode;
    const std::string texts[] = {kEventIdOpenApi, kEventTypeOpenApi, eventName, CompactJson(args)};
    char* fields[] = {record->eventId, record->arg1, record->arg2, record->args};
    const size_t sizes[] = {sizeof(record->eventId), sizeof(record->arg1), sizeof(record->arg2), sizeof(record->args)};
    for (size_t i = 0; i < 4; ++i) {
        const int ret = PublicUtil::CopyText(fields[i], sizes[i], texts[i].c_str());
        if (ret != 0) HOST_LOG_ERROR(kFunction, "secure func return err : %d", ret);
    }
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return 1;
    return login->AddUserTrack(*record);
}

int UTEvent::AddUTEventWithTime(int cmdId, int32_t errorCode, int64_t elapsedMs, int32_t type) {
    auto record = NewRecord();
    Json::Value args;
    args["errorCode"] = errorCode;
    if (type != -1) args["type"] = std::to_string(type);
    int sum = 0;
    sum += PublicUtil::CopyText(record->eventId, sizeof(record->eventId), kEventIdOpenApi);
    sum += PublicUtil::CopyText(record->arg1, sizeof(record->arg1), kEventTypeOpenApi);
    sum += PublicUtil::CopyText(record->arg2, sizeof(record->arg2), CmdName(cmdId).c_str());
    sum += PublicUtil::CopyText(record->arg3, sizeof(record->arg3), std::to_string(elapsedMs).c_str());
    sum += PublicUtil::CopyText(record->args, sizeof(record->args), CompactJson(args).c_str());
    if (sum != 0) HOST_LOG_ERROR("UTEvent::AddUTEventWithTime", "secure func return err : %d", sum);
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return 1;
    return login->AddUserTrack(*record);
}

int UTEvent::AddUTEventCustom(int32_t eventId, const std::string& arg1, const std::string& arg2,
                              const std::string& arg3, const Json::Value& params) {
    auto record = NewRecord();
    int sum = 0;
    sum += PublicUtil::CopyText(record->eventId, sizeof(record->eventId), std::to_string(eventId).c_str());
    sum += PublicUtil::CopyText(record->arg1, sizeof(record->arg1), arg1.c_str());
    sum += PublicUtil::CopyText(record->arg2, sizeof(record->arg2), arg2.c_str());
    sum += PublicUtil::CopyText(record->arg3, sizeof(record->arg3), arg3.c_str());
    sum += PublicUtil::CopyText(record->args, sizeof(record->args), CompactJson(params).c_str());
    if (sum != 0) HOST_LOG_ERROR("UTEvent::AddUTEventCustom", "secure func return err : %d", sum);
    IUISdkLogin* login = host::UiLogin();
    if (login == nullptr) return 1;
    return login->AddUserTrack(*record);
}
