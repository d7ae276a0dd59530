#pragma once
// The host's end of the agent channel: the command table, the receive path that turns a
// request text into one handler call, and the two send operations.
#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>

using CmdHandler = int (*)(const Json::Value& param);

class UISdkMsgAgent {
public:
    static int Start(const std::string& agentPid);
    static int Stop();
    static int Response(const std::string& text);
    static int Notify(const std::string& text);

    static void logOutput(const char* text);
    static void OnRecvMsg(const char* text);

    // On success `cmdId` holds the request's command id.
    static bool IsValidCmd(const Json::Value& request, uint32_t& cmdId);
    static CmdHandler FindHandler(uint32_t cmdId);

    // Fills the handler table; Start does it, tests may call it alone.
    static void RegisterHandlers();
    static size_t RegistrationCount();
    static const std::map<uint32_t, std::string>& CmdNameMap();
    static std::string CmdName(uint32_t cmdId);
};
