#pragma once
// Everything the host tells the agent leaves through these: replies answer one command,
// events report something. Also the result-code conventions the callers share.
#include <json/value.h>

#include <string>

class UISdkResponse {
public:
    static int sendCallback(int cmdId, int code, const std::string& msg, int receivedCode);
    static int sendCallback(int cmdId, int code, const std::string& msg, const Json::Value& data, int receivedCode);
    static int sendCallback(const std::string& confId, int cmdId, int code, const std::string& msg, int receivedCode);
    static int sendCallback(const std::string& confId, int cmdId, int code, const std::string& msg,
                            const Json::Value& data, int receivedCode);
    static int sendNotify(int notifyId, const Json::Value& param);
};

int ConvertErrorCode(int code);
std::string BuildResultMsg(int code);
std::string BuildJoinConfResultMsg(int code, const std::string& text);
int ConvertConfEndReason(int code);
void SetReasonIncludeCode(bool on);
bool GetReasonIncludeCode();
