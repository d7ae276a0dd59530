#pragma once
// The steps every command function shares: checks in the function's own order, the request
// envelope, sending, and the immediate failure reports.

#include <json/json.h>

#include <functional>
#include <initializer_list>
#include <string>

class KivAgentCallback;

namespace kivsdkagent {

extern const char kCommonFailure[];  // "Common failure.:失败"
extern const char kParamError[];     // "Parameter error.:参数错误"
extern const char kNotSupported[];   // "Not supported in this release.:此版本不支持"

enum class Check { Init, Pending, Sink, Reserved, Join };

// An immediate report through the command's result operation; it finds its own sink and
// does nothing when that sink is missing.
using Report = std::function<void(int code, const char* msg)>;

// Runs the checks in the given order; 0 when all pass, else the code to return
// (90004, 90002 or 1).
int RunChecks(const char* fn, int cmd, std::initializer_list<Check> checks);

Json::Value MakeRequest(const char* description, int cmd);

// Logs `line` as an error and reports code 2 through `report`; returns 0.
int ReportParamError(const char* fn, const char* line, Report report);

// Hands the request to the message layer. A refused send is logged with `failLine`,
// reported with code 1 (when there is a report) and answered with `failReturn`; success
// logs `endLine` and returns 0.
int SendCommand(const char* fn, const Json::Value& request, const char* failLine, const char* endLine,
                Report report, int failReturn = 0);

// A command without arguments: begin line, checks, request without "param", send.
int SimpleCommand(const char* fn, int cmd, const char* description, std::initializer_list<Check> checks,
                  Report report);

// MainUnchecked: reports through the main sink without checking it first (it is always set
// once the agent is initialised).
enum class Sink { None, Main, Reserved, MainUnchecked };

// The frame of the later commands: initialised check, then the sink check; a missing
// record (when `needsRecord`) answers 2 without a report; begin "begin, cmd=%d"; "param"
// starts as null and `build` fills it; a refused send reports 1 (when there is a sink)
// and returns 1.
int RunCommand(const char* fn, const char* description, int cmd, Sink sink, bool needsRecord, const void* record,
               const Report& report, const std::function<void(Json::Value& param)>& build);

// How one of the later commands runs its frame.
struct CommandSpec {
    const char* fn;
    const char* description;
    int cmd;
    Sink sink = Sink::None;
    const char* nullText = nullptr;  // set: a null record answers 2 after logging this text
    bool direct = false;             // sent at once, no pending reply
    bool withParam = true;           // false: the request has no "param" member at all
    int failReturn = 1;              // returned after a refused send
    bool quietSinkCheck = false;     // a missing sink is logged as information
    const char* endText = "end...";
    bool pendingCheck = false;  // refuse while the same command awaits its reply (after the sink check)
    bool nullReport = false;    // a null record is also reported with 2 through `report`
    int nullReturn = 2;         // returned for a null record
    const char* beginText = nullptr;  // set: the begin line, in place of "begin, cmd=%d"
    bool spacedBegin = false;         // the begin line reads "begin, cmd = %d"
};
// Style A on the reserved sink: a refused send is reported and answered with 0.
inline CommandSpec ReservedReportSpec(const char* fn, const char* description, int cmd) {
    CommandSpec spec{fn, description, cmd, Sink::Reserved};
    spec.failReturn = 0;
    return spec;
}

int RunSpec(const CommandSpec& spec, const void* record, const Report& report,
            const std::function<void(Json::Value& param)>& build);

// Text of a fixed-size field, never read past the array.
template <size_t N>
std::string Field(const char (&text)[N]) {
    size_t n = 0;
    while (n < N && text[n] != '\0') ++n;
    return std::string(text, n);
}

}  // namespace kivsdkagent

// Reports through a result operation that takes the code and the message (and a null record).
#define KIV_REPORT(Op, ...)                                                                 \
    [](int code, const char* msg) {                                                          \
        if (KivAgentCallback* cb = CallbackManager::GetCallbackObj()) cb->Op(code, msg __VA_OPT__(, ) __VA_ARGS__); \
    }
#define KIV_REPORT_NULL(Op) KIV_REPORT(Op, nullptr)
// The same through the reserved result sink.
#define KIV_REPORT_R(Op, ...)                                                                          \
    [](int code, const char* msg) {                                                                   \
        if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved()) cb->Op(code, msg __VA_OPT__(, ) __VA_ARGS__); \
    }
