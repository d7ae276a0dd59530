// State queries and in-meeting controls answered on the main result sink.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

int Query(const char* fn, const char* name, int cmd, const Report& report) {
    return RunCommand(fn, name, cmd, Sink::Main, false, nullptr, report, nullptr);
}

// One value in "param" under `key`; a refused send echoes the value to the result operation.
template <class V>
int EchoCommand(const char* fn, const char* name, int cmd, const char* key, V value,
                void (KivAgentCallback::*op)(int, const char*, V)) {
    return RunCommand(
        fn, name, cmd, Sink::Main, false, nullptr,
        [value, op](int code, const char* msg) {
            if (KivAgentCallback* cb = CallbackManager::GetCallbackObj()) (cb->*op)(code, msg, value);
        },
        [key, value](Json::Value& p) { p[key] = value; });
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int GetSelfShareState() {
    return Query("kivsdkagent::GetSelfShareState", "GetSelfShareState", 1176, KIV_REPORT_NULL(OnGetSelfShareStateResult));
}
int GetLoginState() {
    return Query("kivsdkagent::GetLoginState", "GetLoginState", 1178, KIV_REPORT_NULL(OnGetLoginStateResult));
}
int GetLoginToken() {
    return Query("kivsdkagent::GetLoginToken", "GetLoginToken", 1183, KIV_REPORT_NULL(OnGetLoginTokenResult));
}
int GetConfLocalRecordStatus() {
    return Query("kivsdkagent::GetConfLocalRecordStatus", "GetConfLocalRecordStatus", 1190,
                 KIV_REPORT_NULL(OnGetConfLocalRecordStatusResult));
}
int GetSelfHasLocalRecordPermission() {
    return Query("kivsdkagent::GetSelfHasLocalRecordPermission", "GetSelfHasLocalRecordPermission", 1191,
                 KIV_REPORT_NULL(OnGetSelfHasLocalRecordPermissionResult));
}
int GetSubtitlePageOpened() {
    return Query("kivsdkagent::GetSubtitlePageOpened", "GetSubtitlePageOpened", 1194,
                 KIV_REPORT(OnGetSubtitlePageOpenedResult, false));
}
int GetWaitingRoomOpened() {
    return Query("kivsdkagent::GetWaitingRoomOpened", "GetWaitingRoomOpened", 1195,
                 KIV_REPORT(OnGetWaitingRoomOpenedResult, false));
}
int GetVirtualBackgroundSettingPageOpened() {
    return Query("kivsdkagent::GetVirtualBackgroundSettingPageOpened", "GetVirtualBackgroundSettingPageOpened", 1196,
                 KIV_REPORT(OnGetVirtualBackgroundSettingPageOpenedResult, false));
}

int StopAnnotation() {
    return Query("kivsdkagent::StopAnnotation", "StopAnnotation", 1160, KIV_REPORT(OnStopAnnotationResult));
}
int OpenVirtualBackgroundSettingPage() {
    return Query("kivsdkagent::OpenVirtualBackgroundSettingPage", "OpenVirtualBackgroundSettingPage", 1189,
                 KIV_REPORT(OnOpenVirtualBackgroundSettingPageResult));
}
int RequestLocalRecordPermission() {
    return Query("kivsdkagent::RequestLocalRecordPermission", "RequestLocalRecordPermission", 1192,
                 KIV_REPORT(OnRequestLocalRecordPermissionResult));
}

int OpenSubtitle(bool isOpen) {
    return EchoCommand("kivsdkagent::OpenSubtitle", "OpenSubtitle", 1184, "isOpen", isOpen,
                       &KivAgentCallback::OnOpenSubtitleResult);
}

int OpenWaitingRoom(bool isOpen) {
    return EchoCommand("kivsdkagent::OpenWaitingRoom", "OpenWaitingRoom", 1185, "isOpen", isOpen,
                       &KivAgentCallback::OnOpenWaitingRoomResult);
}

int OperateLocalRecord(int32_t type) {
    return EchoCommand("kivsdkagent::OperateLocalRecord", "OperateLocalRecord", 1186, "type", static_cast<int>(type),
                       &KivAgentCallback::OnOperateLocalRecordResult);
}

int ApplyHostRole(const char* password) {
    // A missing text is a missing argument, as for the commands that take a record.
    return RunCommand("kivsdkagent::ApplyHostRole", "ApplyHostRole", 1193, Sink::Main, true, password,
                      KIV_REPORT(OnApplyHostRoleResult), [password](Json::Value& p) { p["password"] = password; });
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
