// Start and end of the agent's work with the host program.

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>

#include "../callback/CallbackManager.h"
#include "../callback/NotifyManager.h"
#include "AgentState.h"
#include "CommandFrame.h"
#include "Message.h"
#include "Util.h"
#include "kiv_sdk_agent.h"
#include "uisdk_protocol.h"
#include "win32_process.h"

namespace kivsdkagent {

// The base name of the host program, for its folder and file paths.
std::string GetHostProgramName();

namespace {

constexpr char kHostName[] = "KivSdk";

std::atomic<bool> g_enableRtc{false};

// The host started by the last successful creation; its handle (a pidfd underneath) is
// what ends it, never a bare process id that may have been reused.
std::mutex g_hostLock;
HANDLE g_hostProcess = nullptr;
DWORD g_hostPid = 0;

std::string WithSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
    return folder;
}

std::string BaseFolder() { return Util::GetAppDataPath() + "/" + GetHostProgramName() + "/"; }

void ReportInit(KivAgentCallback* cb, int code, const char* msg) {
    if (cb) cb->OnInitResult(code, msg, "");
}

}  // namespace

std::string GetHostProgramName() { return kHostName; }

std::string HostProgramPath(const std::string& exePath) {
    if (exePath.find(".exe") != std::string::npos) return exePath;
    const std::string name = GetHostProgramName();
    return exePath + name + "/" + name;
}

std::string HostCommandLine(const std::string& hostPath, const std::string& logPath, unsigned pid, int logLevel) {
    return "\"" + hostPath + "\" model=UISdk logPath=" + logPath + " Pid=" + std::to_string(pid) +
           " logLevel=" + std::to_string(logLevel);
}

unsigned RememberedHostPid() {
    std::lock_guard lk(g_hostLock);
    return g_hostPid;
}

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int Init(const KivInitInfo* info) {
    constexpr const char* fn = "kivsdkagent::Init";
    try {
        AgentState::GetInstance().SetInited(false);
        if (!info) return 1;
        const std::string givenLog = Field(info->logPath);
        const std::string logPath = WithSeparator(givenLog.empty() ? BaseFolder() + "log" : givenLog);
        const int printLevel = Util::ConvertLogLevel(info->logLevel);
        AgentState::GetInstance().SetLogLevel(printLevel);
        if (!Util::IsLogOpen()) {
            std::error_code ec;
            std::filesystem::create_directories(logPath, ec);
            Util::StartLog(logPath, "kivSdkAgent.txt", printLevel);
        }
        const std::string givenData = Field(info->userDataPath);
        const std::string userDataPath = WithSeparator(givenData.empty() ? BaseFolder() + "UserData" : givenData);
        AGENT_LOG_FN(fn, kLogInfo, "keep days: %d", static_cast<int>(info->logKeepDays));

        KivAgentCallback* cb = info->callback;
        if (!cb) {
            AGENT_LOG_FN(fn, kLogError, "Init error, callback object nullptr ");
            return 1;
        }
        const std::string exePath = Field(info->exePath);
        const std::string appId = Field(info->appId);
        if (!info->notify || exePath.empty() || appId.empty()) {
            AGENT_LOG_FN(fn, kLogError, "Init error, necessary data is nullptr or empty ");
            cb->OnInitResult(2, kParamError, "");
            return 0;
        }
        if (!CMessage::getPendingRequest(1001).isNull()) {
            AGENT_LOG_FN(fn, kLogError, "in process, cmd= %d", 1001);
            return 90002;
        }
        AGENT_LOG_FN(fn, kLogInfo, "Init begin, exePath = %s, appId length = %d, logPath = %s, userdatapath = %s",
                     Util::MaskUserPath(exePath).c_str(), static_cast<int>(appId.size()),
                     Util::MaskUserPath(logPath).c_str(), Util::MaskUserPath(userDataPath).c_str());
        {
            std::lock_guard lk(g_hostLock);
            if (g_hostProcess) {
                AGENT_LOG_FN(fn, kLogError, "Process exist, kill pid = %d", static_cast<int>(g_hostPid));
                Util::killMyProcess(g_hostProcess, 1);
                CloseHandle(g_hostProcess);  // the layer reaps the ended child
                g_hostProcess = nullptr;
            }
        }
        CMessage::stopProxy();

        const std::string hostPath = HostProgramPath(exePath);
        const std::string cmdLine = HostCommandLine(hostPath, logPath, GetCurrentProcessId(), info->logLevel);
        std::wstring wideCmd = Util::UTF8ToUnicode(cmdLine);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, wideCmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            AGENT_LOG_FN(fn, kLogError, "Init failed, Error = %d, runClientCmd = %s", static_cast<int>(GetLastError()),
                         Util::MaskUserPath(cmdLine).c_str());
            ReportInit(cb, 1, kCommonFailure);
            return 0;
        }
        {
            std::lock_guard lk(g_hostLock);
            g_hostProcess = pi.hProcess;
            g_hostPid = pi.dwProcessId;
        }
        if (pi.hThread) CloseHandle(pi.hThread);
        AGENT_LOG_FN(fn, kLogInfo, "Process created, pid = %d", static_cast<int>(pi.dwProcessId));
        // Only the host just started may talk to us.
        uisdk_protocol_set_peer_pid(pi.dwProcessId);

        if (CMessage::startProxy(info->notify, cb) != 0) {
            AGENT_LOG_FN(fn, kLogError, "Init failed, start proxy failed");
            ReportInit(cb, 1, kCommonFailure);
            return 0;
        }
        Json::Value req = MakeRequest("Init", 1001);
        Json::Value& p = req["param"];
        p["appId"] = appId;
        p["authType"] = info->authType;
        p["siteType"] = info->siteType;
        p["logPath"] = logPath;
        p["userDataPath"] = userDataPath;
        p["logKeepDays"] = info->logKeepDays;
        p["enableRtc"] = g_enableRtc.load();
        p["preferredCamera"] = Field(info->preferredCamera);
        p["isSupportMultiAppLogin"] = info->isSupportMultiAppLogin ? 1 : 0;
        p["workSpacePluginDownloadUrl"] = Field(info->workSpacePluginDownloadUrl);
        p["logLevel"] = info->logLevel;
        p["appVersion"] = Field(info->appVersion);
        p["disableImnbr"] = info->disableImnbr;
        const int ret = CMessage::dealSendMsg(req);
        if (ret == 0) {
            AGENT_LOG_FN(fn, kLogInfo, "Init success");
            return 0;
        }
        AGENT_LOG_FN(fn, kLogError, "Init send msg failed, ret=%d", ret);
        ReportInit(cb, 1, kCommonFailure);
        return 0;
    } catch (...) {
        AGENT_LOG_FN(fn, kLogError, "Init failed with an exception");
        return 1;
    }
}

int Exit() {
    constexpr const char* fn = "kivsdkagent::Exit";
    try {
        AgentState::GetInstance().SetInited(false);
        if (!CMessage::getPendingRequest(1002).isNull()) {
            AGENT_LOG_FN(fn, kLogError, "in process, cmd= %d", 1002);
            return 90002;
        }
        KivAgentCallback* cb = CallbackManager::GetCallbackObj();
        if (!cb) {
            AGENT_LOG_FN(fn, kLogError, "getCallbackObj is NULL");
            return 1;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        if (CMessage::dealSendMsgDirect(MakeRequest("exit", 1002)) != 0) AGENT_LOG_FN(fn, kLogError, "send msg failed");
        if (CMessage::stopProxy() != 0) AGENT_LOG_FN(fn, kLogError, "stopProxy failed");
        cb->OnExitResult(0, "");
        AGENT_LOG_FN(fn, kLogInfo, "end...");
        return 0;
    } catch (...) {
        return 1;
    }
}

int UnInit() {
    constexpr const char* fn = "kivsdkagent::UnInit";
    try {
        AgentState::GetInstance().SetInited(false);
        KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved();
        if (!cb) {
            AGENT_LOG_FN(fn, kLogError, "getCallbackObjReserved is NULL");
            return 1;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin...");
        Json::Value req = MakeRequest("UnInit", 1118);
        req["param"]["isExitThread"] = true;
        if (CMessage::dealSendMsgDirect(req) != 0) AGENT_LOG_FN(fn, kLogError, "send msg failed");
        CMessage::stopProxy();
        cb->OnUnInitResult(0, "");
        AGENT_LOG_FN(fn, kLogInfo, "end...");
        return 0;
    } catch (...) {
        return 1;
    }
}

void SetEnableRtc(bool enable) { g_enableRtc = enable; }

int SetCallbackAndNotifyObj(KivAgentCallbackReserved* callback, KivAgentNotifyReserved* notify) {
    constexpr const char* fn = "kivsdkagent::SetCallbackAndNotifyObj";
    AGENT_LOG_FN(fn, kLogInfo, "agent SetCallbackAndNotifyObj begin");
    if (!callback || !notify) {
        AGENT_LOG_FN(fn, kLogError, "SetCallbackAndNotifyObj paramter is NULL");
        return 2;
    }
    CallbackManager::SetCallbackReserved(callback);
    NotifyManager::SetNotifyReserved(notify);
    AGENT_LOG_FN(fn, kLogInfo, "SetCallbackAndNotifyObj end");
    return 0;
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
