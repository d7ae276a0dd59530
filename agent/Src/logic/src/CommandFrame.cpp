#include "CommandFrame.h"

#include "../callback/CallbackManager.h"
#include "AgentState.h"
#include "Message.h"
#include "Util.h"

namespace kivsdkagent {

const char kCommonFailure[] = "Common failure.:\xe5\xa4\xb1\xe8\xb4\xa5";
const char kParamError[] = "Parameter error.:\xe5\x8f\x82\xe6\x95\xb0\xe9\x94\x99\xe8\xaf\xaf";
const char kNotSupported[] =
    "Not supported in this release.:\xe6\xad\xa4\xe7\x89\x88\xe6\x9c\xac\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8c\x81";

int RunChecks(const char* fn, int cmd, std::initializer_list<Check> checks) {
    for (Check c : checks) {
        switch (c) {
            case Check::Init:
                if (!AgentState::GetInstance().IsInited()) {
                    AGENT_LOG_FN(fn, kLogError, "Not initialized or initialization is not complete.");
                    return 90004;
                }
                break;
            case Check::Pending:
                if (!CMessage::getPendingRequest(cmd).isNull()) {
                    AGENT_LOG_FN(fn, kLogError, "in process, cmd= %d", cmd);
                    return 90002;
                }
                break;
            case Check::Sink:
                if (!CallbackManager::GetCallbackObj()) {
                    AGENT_LOG_FN(fn, kLogError, "getCallbackObj is NULL");
                    return 1;
                }
                break;
            case Check::Reserved:
                if (!CallbackManager::GetCallbackReserved()) {
                    AGENT_LOG_FN(fn, kLogError, "getCallbackObjReserved is NULL");
                    return 1;
                }
                break;
            case Check::Join:
                if (CMessage::hasPendingJoinRequest(cmd)) {
                    AGENT_LOG_FN(fn, kLogError, "other join conf cmd in process");
                    return 90002;
                }
                break;
        }
    }
    return 0;
}

Json::Value MakeRequest(const char* description, int cmd) {
    Json::Value r(Json::objectValue);
    r["description"] = description;
    r["cmd"] = cmd;
    return r;
}

int ReportParamError(const char* fn, const char* line, Report report) {
    AGENT_LOG_FN(fn, kLogError, "%s", line);
    if (report) report(2, kParamError);
    return 0;
}

int SendCommand(const char* fn, const Json::Value& request, const char* failLine, const char* endLine,
                Report report, int failReturn) {
    if (CMessage::dealSendMsg(request) != 0) {
        AGENT_LOG_FN(fn, kLogError, "%s", failLine);
        if (report) report(1, kCommonFailure);
        return failReturn;
    }
    AGENT_LOG_FN(fn, kLogInfo, "%s", endLine);
    return 0;
}

int SimpleCommand(const char* fn, int cmd, const char* description, std::initializer_list<Check> checks,
                  Report report) {
    AGENT_LOG_FN(fn, kLogInfo, "begin...");
    if (const int rc = RunChecks(fn, cmd, checks)) return rc;
    return SendCommand(fn, MakeRequest(description, cmd), "send msg failed", "end...", report);
}

int RunSpec(const CommandSpec& spec, const void* record, const Report& report,
            const std::function<void(Json::Value& param)>& build) {
    const char* fn = spec.fn;
    try {
        if (const int rc = RunChecks(fn, spec.cmd, {Check::Init})) return rc;
        if (spec.sink == Sink::Main) {
            if (const int rc = RunChecks(fn, spec.cmd, {Check::Sink})) return rc;
        } else if (spec.sink == Sink::Reserved && !CallbackManager::GetCallbackReserved()) {
            AGENT_LOG_FN(fn, spec.quietSinkCheck ? kLogInfo : kLogError, "getCallbackObjReserved is NULL");
            return 1;
        }
        if (spec.pendingCheck) {
            if (const int rc = RunChecks(fn, spec.cmd, {Check::Pending})) return rc;
        }
        if (spec.nullText && !record) {
            AGENT_LOG_FN(fn, kLogError, "%s", spec.nullText);
            if (spec.nullReport && report) report(2, kParamError);
            return spec.nullReturn;
        }
        if (spec.beginText) AGENT_LOG_FN(fn, kLogInfo, "%s", spec.beginText);
        else if (spec.spacedBegin) AGENT_LOG_FN(fn, kLogInfo, "begin, cmd = %d", spec.cmd);
        else AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", spec.cmd);
        Json::Value req = MakeRequest(spec.description, spec.cmd);
        if (spec.withParam) {
            req["param"] = Json::Value(Json::nullValue);
            if (build) build(req["param"]);
        }
        const int sent = spec.direct ? CMessage::dealSendMsgDirect(req) : CMessage::dealSendMsg(req);
        if (sent != 0) {
            AGENT_LOG_FN(fn, kLogError, "send msg failed");
            if (report && spec.sink != Sink::None) report(1, kCommonFailure);
            return spec.failReturn;
        }
        AGENT_LOG_FN(fn, kLogInfo, "%s", spec.endText);
        return 0;
    } catch (...) {
        return 1;
    }
}

int RunCommand(const char* fn, const char* description, int cmd, Sink sink, bool needsRecord, const void* record,
               const Report& report, const std::function<void(Json::Value& param)>& build) {
    CommandSpec spec{fn, description, cmd, sink};
    spec.nullText = needsRecord ? "necessary data is NULL" : nullptr;
    spec.endText = "end";
    return RunSpec(spec, record, report, build);
}

}  // namespace kivsdkagent
