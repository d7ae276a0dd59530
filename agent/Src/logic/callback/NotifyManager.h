#pragma once
// Routes each host notification ("nty" id, "param") to its handler, which calls the
// application's notify sink. Runs on the channel's pump thread.

#include <json/json.h>

class KivAgentNotify;
class KivAgentNotifyReserved;

class NotifyManager {
public:
    using Handler = void (*)(Json::Value& param);

    // Installs the notify sink and fills the handler table; null changes nothing.
    static void Setup(KivAgentNotify* notify);
    static void Dispatch(unsigned int nty, Json::Value& param);
    static KivAgentNotify* GetNotifyObj();
    static void SetNotifyReserved(KivAgentNotifyReserved* notify);
    static KivAgentNotifyReserved* GetNotifyReserved();
    static void Register(unsigned int nty, Handler handler);

    static void OnSdkDisconnected(Json::Value& param);
    static void OnKickedOut(Json::Value& param);
    static void OnConfInfo(Json::Value& param);
    static void OnConfState(Json::Value& param);
    static void OnConfIncoming(Json::Value& param);
    static void OnJoinVmrConfConflictInfoNotify(Json::Value& param);
    static void OnWaitingListChanged(Json::Value& param);
    static void OnAttendeeListChanged(Json::Value& param);

    // True when the meeting-information event carries every member it must have, typed.
    static bool CheckConfInfoParam(const Json::Value& param);
};
