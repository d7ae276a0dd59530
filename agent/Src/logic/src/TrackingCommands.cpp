// Usage-tracking events and the meeting survey, answered on the reserved sink.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

void PutTrack(Json::Value& p, const KivUserTrackParam& t) {
    p["eventId"] = Field(t.eventId);
    p["arg1"] = Field(t.arg1);
    p["arg2"] = Field(t.arg2);
    p["arg3"] = Field(t.arg3);
    p["args"] = Field(t.args);
    p["maxIntervalMs"] = t.maxIntervalMs;
}

CommandSpec TrackSpec(const char* fn, const char* description, int cmd, const char* endText = "end...") {
    CommandSpec spec{fn, description, cmd, Sink::Reserved, "necessary data is NULL"};
    spec.endText = endText;
    return spec;
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int AddUserTrack(const KivUserTrackParam* param) {
    return RunSpec(TrackSpec("kivsdkagent::AddUserTrack", "AddUserTrack", 1120), param,
                   KIV_REPORT_R(OnAddUserTrackResult), [param](Json::Value& p) { PutTrack(p, *param); });
}

int StartEvent(const KivEventKeyInfo* key) {
    return RunSpec(TrackSpec("kivsdkagent::StartEvent", "StartEvent", 1121), key, KIV_REPORT_R(OnStartEventResult),
                   [key](Json::Value& p) { p["eventName"] = Field(key->eventName); });
}

int FinishEvent(const KivEventKeyInfo* key, const KivUserTrackParam* param) {
    // Both records are required.
    const void* both = key && param ? key : nullptr;
    return RunSpec(TrackSpec("kivsdkagent::FinishEvent", "FinishEvent", 1122), both, KIV_REPORT_R(OnFinishEventResult),
                   [key, param](Json::Value& p) {
                       p["eventName"] = Field(key->eventName);
                       PutTrack(p, *param);
                   });
}

int SubmitNssSurvey(const KivNssSurveyInfo* info) {
    return RunSpec(TrackSpec("kivsdkagent::SubmitNssSurvey", "SubmitNssSurvey", 1142, "end"), info,
                   KIV_REPORT_R(OnSubmitNssSurveyResult),
                   BuildUnder("info", info, CommandParamBuilders::ConvertKivNssSurveyInfoToJson));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
