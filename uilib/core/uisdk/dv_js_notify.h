#pragma once
// The notifications the UI library sends a plug-in host over the plug-in message channel: each
// is a numeric id and a JSON parameter, wrapped into the channel's envelope.
//
// Two process-wide slots hold notify functions: the registered one (set by the channel's service
// when it starts) and the active one (copied from the registered one while the hidden main window
// is created). Every builder sends through the active slot; while it is empty nothing is sent.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <json/json.h>

namespace KIVSDK {
struct tagJoinConfFailedInfo;
}
struct tagCallEndInfo;

using DVJsNotifyFunc = void (*)(int32_t notifyId, const Json::Value& param);

// The channel's notify function: wraps the parameter into the envelope and queues its text for
// the host. Never fails towards its caller.
void NotifyUICallback(int32_t notifyId, const Json::Value& param);
// The id's name in the notification table, "" for ids 0 and 100, "unkown notify" for the rest.
std::string GetNotifyName(int32_t notifyId);
// The envelope's styled text, a line feed at its end.
std::string BuildNotifyEnvelope(int32_t notifyId, const Json::Value& param);

namespace dv_js_notify {
// The registered notify function (the channel's service registers NotifyUICallback).
void RegisterNotifyFunction(DVJsNotifyFunc func);
DVJsNotifyFunc GetRegisteredNotifyFunction();
// Copies the registered function into the active slot; the hidden main window does it once it
// exists. A function registered later does not become active until the next window.
void ActivateRegisteredNotifyFunction();
DVJsNotifyFunc GetActiveNotifyFunction();
void SetActiveNotifyFunction(DVJsNotifyFunc func);

// Where NotifyUICallback queues the envelope's bytes: the channel's export queue while its
// service runs; empty otherwise, and the notification is dropped with a log line.
using ExportSink = std::function<void(const char* data, size_t size)>;
void SetExportSink(ExportSink sink);

// Sends a notification whose parameter was built elsewhere; nothing while no function is active.
void Send(int32_t notifyId, const Json::Value& param);
}  // namespace dv_js_notify

namespace DVJsNotify {
constexpr int32_t kNotifyQueryUserInfo = 113;
constexpr int32_t kNotifyCallEnded = 143;
constexpr int32_t kNotifyIsInConf = 146;
constexpr int32_t kNotifyGetSbcUrl = 178;
constexpr int32_t kNotifyVmrConflict = 180;

void NotifyQueryUserInfo(uint32_t hwnd);
void NotifyCallEndedNotify(const tagCallEndInfo& info);
void NotifyIsInConf(bool inConf, uint32_t endReason, uint32_t confHandle, const std::string& confSubject,
                    const std::string& confId, const std::string& realConfId, const std::string& chairName);
void NotifyGetSbcUrl(const std::string& sbcUrl);
void NotifyVmrConflict(int32_t result, const KIVSDK::tagJoinConfFailedInfo& info);
}  // namespace DVJsNotify
