// Settings window, voice prompts, avatar, voiceprint, save and log folders.

#include <filesystem>

#include "../callback/CallbackManager.h"
#include "AgentState.h"
#include "CommandFrame.h"
#include "ParamBuilders.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int ShowSettingWindow(const KivShowSettingWindowInfo* info) {
    constexpr const char* fn = "kivsdkagent::ShowSettingWindow";
    if (const int rc = RunChecks(fn, 1088, {Check::Init, Check::Sink, Check::Pending})) return rc;
    const Report report = KIV_REPORT(OnShowSettingWindowResult);
    if (!info) return ReportParamError(fn, "ShowSettingWindow data is NULL", report);
    AGENT_LOG_FN(fn, kLogInfo, "begin");
    Json::Value req = MakeRequest("ShowSettingWindow", 1088);
    req["param"]["isShow"] = info->isShow;
    req["param"]["defaultPage"] = info->defaultPage;
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int DisableVoicePrompts(const KivVoicePromptsInfo* info) {
    constexpr const char* fn = "kivsdkagent::DisableVoicePrompts";
    if (const int rc = RunChecks(fn, 1109, {Check::Init})) return rc;
    if (!CallbackManager::GetCallbackObj()) {
        AGENT_LOG_FN(fn, kLogInfo, "getCallbackObj is NULL");
        return 1;
    }
    if (const int rc = RunChecks(fn, 1109, {Check::Pending})) return rc;
    const Report report = KIV_REPORT(OnDisableVoicePromptsResult);
    if (!info) return ReportParamError(fn, "voicePromptsInfo is NULL", report);
    AGENT_LOG_FN(fn, kLogInfo, "begin");
    Json::Value req = MakeRequest("DisableVoicePrompts", 1109);
    req["param"]["isDisableMutePrompt"] = info->isDisableMutePrompt;
    return SendCommand(fn, req, "send msg failed", "end...", report);
}

int UploadSelfAvatar(const KivSelfAvatarInfo* info) {
    constexpr const char* fn = "kivsdkagent::UploadSelfAvatar";
    if (const int rc = RunChecks(fn, 1117, {Check::Init, Check::Pending})) return rc;
    if (info && info->path[0] == '\0') {
        if (const int rc = RunChecks(fn, 1117, {Check::Sink})) return rc;
        AGENT_LOG_FN(fn, kLogError, "path is empty");
        return 2;
    }
    return RunCommand(fn, "UploadSelfAvatar", 1117, Sink::Main, true, info, KIV_REPORT(OnUploadSelfAvatarResult),
                      BuildUnder("selfAvatarInfo", info, CommandParamBuilders::ConvertKivSelfAvatarInfoToJson));
}

int DeleteSelfAvatar() {
    constexpr const char* fn = "kivsdkagent::DeleteSelfAvatar";
    if (const int rc = RunChecks(fn, 1132, {Check::Init, Check::Pending})) return rc;
    return RunCommand(fn, "DeleteSelfAvatar", 1132, Sink::Main, false, nullptr, KIV_REPORT(OnDeleteSelfAvatarResult),
                      nullptr);
}

int AgreeVoiceprintStatement(bool isAgreed) {
    return RunCommand("kivsdkagent::AgreeVoiceprintStatement", "AgreeVoiceprintStatement", 1125, Sink::Main, false,
                      nullptr, KIV_REPORT(OnAgreeVoiceprintStatementResult),
                      [=](Json::Value& p) { p["isAgreed"] = isAgreed; });
}

int ConfigVoiceprintRecordWindow(const KivVoiceprintRecordWindowConfig* config) {
    return RunCommand("kivsdkagent::ConfigVoiceprintRecordWindow", "ConfigVoiceprintRecordWindow", 1127, Sink::Main,
                      true, config, KIV_REPORT(OnConfigVoiceprintRecordWindowResult),
                      BuildUnder("configInfo", config,
                                 CommandParamBuilders::ConvertKivVoiceprintRecordWindowConfigToJson));
}

int ShowVoiceprintRecordWindow(bool isShow) {
    return RunCommand("kivsdkagent::ShowVoiceprintRecordWindow", "ShowVoiceprintRecordWindow", 1128, Sink::Main, false,
                      nullptr, KIV_REPORT(OnShowVoiceprintRecordWindowResult),
                      [=](Json::Value& p) { p["isShow"] = isShow; });
}

int GetUserSavePath(int32_t pathType) {
    return RunCommand("kivsdkagent::GetUserSavePath", "GetUserSavePath", 1129, Sink::Main, false, nullptr,
                      KIV_REPORT_NULL(OnGetUserSavePathResult), [=](Json::Value& p) { p["pathType"] = pathType; });
}

int SetLogPath(const KivLogPathInfo* info) {
    constexpr const char* fn = "kivsdkagent::SetLogPath";
    try {
        if (const int rc = RunChecks(fn, 1134, {Check::Init, Check::Sink})) return rc;
        if (!info) {
            AGENT_LOG_FN(fn, kLogError, "necessary data is NULL");
            return 2;
        }
        const std::string given = Field(info->path);
        if (given.empty()) {
            AGENT_LOG_FN(fn, kLogError, "logPath is empty");
            return 2;
        }
        std::string folder = given;
        if (folder.back() != '/') folder += '/';
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec && !std::filesystem::is_directory(folder)) {
            AGENT_LOG_FN(fn, kLogError, "create directory recursively failed");
            return 2;
        }
        Util::CloseLog();
        Util::StartLog(folder, "kivSdkAgent.txt", AgentState::GetInstance().GetLogLevel());
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd=%d", 1134);
        Json::Value req = MakeRequest("SetLogPath", 1134);
        CommandParamBuilders::ConvertKivLogPathInfoToJson(*info, req["param"]["logPathInfo"]);
        return SendCommand(fn, req, "send msg failed", "end", KIV_REPORT(OnSetLogPathResult), 1);
    } catch (...) {
        return 1;
    }
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
