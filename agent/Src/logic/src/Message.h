#pragma once
// The agent's side of the request/reply protocol with the host: pending replies and their
// time-outs, validation of what the host sends, hand-over to the dispatchers.

#include <json/json.h>

#include <cstdint>

class KivAgentNotify;
class KivAgentCallback;

class CMessage {
public:
    static int startProxy(KivAgentNotify* notify, KivAgentCallback* callback);
    static int stopProxy();
    static int dealSendMsg(const Json::Value& request);
    static int dealSendMsgDirect(const Json::Value& request);
    static void dealRecvMsg(const char* text);
    static void logOutput(const char* text);

    // The newest pending request with this "cmd"; JSON null when there is none.
    static Json::Value getPendingRequest(int cmd);
    static bool hasPendingJoinRequest(int cmd);
    static void pushRspMessage(const Json::Value& request);
    static void popRspMessage(int cmd);
    static int getTimeoutCmd();
    static void checkTimeout();

    static bool checkMessageData(const Json::Value& request);
    static bool checkResponseData(const Json::Value& reply);
    static bool checkNotifyData(const Json::Value& notify);
    static void receiveResponse(const Json::Value& reply);
    static void receiveNotify(const Json::Value& notify);

    static bool IsJoinCmd(int cmd);
    static int32_t TimeoutOf(int cmd);
    static bool HostAnswered();
    // True on the channel's pump thread while it delivers a text.
    static bool OnPumpThread();
    static size_t PendingCount();
    // Waits for a channel stop that was handed off from the pump thread (no-op on it).
    static void JoinDeferredStop();

    static constexpr int kNoTimeout = 1000;
};
