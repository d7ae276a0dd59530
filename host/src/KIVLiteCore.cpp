#include <cstdlib>
#include <sstream>
#include <thread>

#include "HostPorts.h"
#include "IUISdkLogin.h"
#include "KIVLite.h"
#include "WakeUpWindow.h"
#include "windows.h"
#include "logic/HostLog.h"
#include "logic/UISdk/UISdkCmdInterface.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "logic/UTEvent.h"
#include "logic/kivLiteUtil.h"

namespace kivlite {
namespace {

std::string ComputeAppDataDir() {
    char path[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK && path[0] != '\0') {
        return path;
    }
    // Without a user data folder the paths fall back to the temporary folder.
    return "/tmp";
}

const std::string kSep(1, kHostPathSeparator);

}  // namespace

std::atomic<bool> ExitRequested{false};

const std::string& AppDataDir() {
    static const std::string value = ComputeAppDataDir();
    return value;
}
const std::string& ProgramName() {
    static const std::string value = "KivSdk";
    return value;
}
const std::string& DefaultLogDir() {
    static const std::string value = AppDataDir() + kSep + ProgramName() + kSep + "log";
    return value;
}
const std::string& UserDataDir() {
    static const std::string value = AppDataDir() + kSep + ProgramName() + kSep + "UserData";
    return value;
}
const std::string& ModuleDir() {
    static const std::string value = PublicUtil::GetModuleDirectory();
    return value;
}
const std::string& LogFileName() {
    static const std::string value = "kivSdk.txt";
    return value;
}
const std::string& SdkVersion() {
    static const std::string value = "110.12.13";
    return value;
}
const std::string& PlatformName() {
    static const std::string value = "Windows";
    return value;
}
const std::string& AppNameSuffix() {
    static const std::string value = ":RudizuvUVURE";
    return value;
}

std::string JoinArguments(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        text += " ";
        text += argv[i];
    }
    return text;
}

bool IsUISdkModel(const std::string& commandText) { return commandText.find("model=UISdk") != std::string::npos; }

int LogLevelToPrintLevel(int level) {
    if (level == 1) return 1;
    if (level == 2) return 0;
    return 2;
}

CommandLine ParseCommandLine(const std::string& commandText) {
    CommandLine result;
    result.logDir = DefaultLogDir();
    static const std::string kLogPath = "logPath=";
    static const std::string kPid = "Pid=";
    static const std::string kLogLevel = "logLevel=";
    const size_t logPathPos = commandText.rfind(kLogPath);
    const size_t pidPos = commandText.rfind(kPid);
    const size_t logLevelPos = commandText.rfind(kLogLevel);
    if (logPathPos != std::string::npos && pidPos != std::string::npos && logLevelPos != std::string::npos) {
        const long dirStart = static_cast<long>(logPathPos + kLogPath.size());
        const long dirLen = static_cast<long>(pidPos) - 1 - dirStart;
        if (dirLen > 0) result.logDir = commandText.substr(static_cast<size_t>(dirStart), static_cast<size_t>(dirLen));
        const long pidStart = static_cast<long>(pidPos + kPid.size());
        const long pidLen = static_cast<long>(logLevelPos) - 1 - pidStart;
        if (pidLen > 0) {
            result.agentPid = commandText.substr(static_cast<size_t>(pidStart), static_cast<size_t>(pidLen));
            std::istringstream level(commandText.substr(logLevelPos + kLogLevel.size()));
            int value = 0;
            level >> value;  // a text that does not start with a number leaves 0
            result.logLevel = value;
        }
    }
    if (result.logDir.empty() || result.logDir.back() != kHostPathSeparator) result.logDir += kHostPathSeparator;
    return result;
}

void HeartThread() {
    int misses = 0;
    while (misses < 3) {
        host::SleepMs(5000);
        if (host::Channel().PeerAlive()) {
            misses = 0;
        } else {
            ++misses;
        }
    }
    HOST_LOG_INFO("HeartThread", "heart break");
    UISdkCmdInterface::exit(Json::Value(""));
}

void WakeUp() {
    HOST_LOG_INFO("WakeUp", "WakeUp begin");
    IUISdkLogin* login = host::UiLogin();
    const int ret = login != nullptr ? login->SwitchToForeground() : 1;
    if (ret != 0) {
        HOST_LOG_INFO("WakeUp", "WakeUp failed, ret=%d ", ret);
    } else {
        HOST_LOG_INFO("WakeUp", "WakeUp end.");
    }
}

void OnPowerBroadcast(uint32_t powerEvent) {
    constexpr uint32_t kResumeAutomatic = 18;
    if (powerEvent == kResumeAutomatic) WakeUp();
}

int RunHost(const std::string& commandText) {
    const CommandLine cmd = ParseCommandLine(commandText);
    PublicUtil::CreateDirectories(cmd.logDir);
    HostLog::Open(cmd.logDir, LogFileName(), LogLevelToPrintLevel(cmd.logLevel));
    HOST_LOG_INFO("wWinMain", "app start");
    // Without the UI library the host still answers the agent: every command that needs
    // the library reports its failure instead of leaving the agent waiting.
    if (const char* uiError = host::CurrentPorts().uiLoadError) {
        HOST_LOG_ERROR("wWinMain", "load UI library failed: %s", uiError);
    }
    const bool uiSdkModel = IsUISdkModel(commandText);
    if (uiSdkModel) {
        HOST_LOG_INFO("wWinMain", "it's UI SDK model, start UISdkMsgAgent, pId = %s", cmd.agentPid.c_str());
        UISdkMsgAgent::Start(cmd.agentPid);
    }
    std::thread(&PublicUtil::RefreshLocalIp).detach();
    HOST_LOG_INFO("wWinMain", "create local ip check thread success");
    std::thread(&HeartThread).detach();
    HOST_LOG_INFO("wWinMain", "create heart thread success");
    std::thread(&WakeUpDialogThread).detach();
    HOST_LOG_INFO("wWinMain", "create wake up thread success");
    while (!ExitRequested.load()) host::SleepMs(1000);
    HOST_LOG_INFO("wWinMain", "app exit now");
    if (uiSdkModel) UISdkMsgAgent::Stop();
    HOST_LOG_INFO("wWinMain", "exit exe");
    HostLog::Close();
    UTEvent::ReportCmdResult(1002, 0);
    return 0;
}

}  // namespace kivlite
