#pragma once
// Usage-tracking reports: every command opens a timed usage event when it arrives and
// closes it with the code of its reply; a few one-shot events come from the handlers.
#include <json/value.h>

#include <cstdint>
#include <string>

#include "IUISdkLogin.h"

class UTEvent {
public:
    static int ReportCmd(int cmdId);
    static int ReportCmdWithArgs(int cmdId, const Json::Value& params);
    static int AddUTEventWithArgs(int cmdId, int32_t errorCode, Json::Value& params);
    static int ReportCmdResult(int cmdId, int32_t errorCode);
    static int ReportConfCmdResult(int cmdId, int32_t errorCode, const std::string& confId);
    static int AddUTEventWithoutTime(const std::string& eventName, int32_t errorCode, const Json::Value& params);
    static int AddUTEventWithTime(int cmdId, int32_t errorCode, int64_t elapsedMs, int32_t type);
    static int AddUTEventCustom(int32_t eventId, const std::string& arg1, const std::string& arg2,
                                const std::string& arg3, const Json::Value& params);

    // The maximum interval that goes with the finish of a command's event.
    static int32_t MaxIntervalMs(int cmdId);
    // One-line JSON text as the usage records carry it.
    static std::string CompactJson(const Json::Value& value);
};
