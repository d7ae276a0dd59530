#pragma once
// The host program's start-up: command line, process-wide values, the watchdog, the
// wake-up after a resume and the idle main loop.
#include <atomic>
#include <cstdint>
#include <string>

namespace kivlite {

// Process-wide values, made before the entry point runs.
const std::string& AppDataDir();
const std::string& ProgramName();
const std::string& DefaultLogDir();
const std::string& UserDataDir();
const std::string& ModuleDir();
const std::string& LogFileName();
const std::string& SdkVersion();
const std::string& PlatformName();
const std::string& AppNameSuffix();
extern std::atomic<bool> ExitRequested;

struct CommandLine {
    std::string logDir;
    std::string agentPid;
    int32_t logLevel = 0;
};

// Parses the command text (" model=UISdk logPath=... Pid=... logLevel=...").
CommandLine ParseCommandLine(const std::string& commandText);
// Joins the program's argument words back into its command text: one blank before each.
std::string JoinArguments(int argc, const char* const* argv);
bool IsUISdkModel(const std::string& commandText);
int LogLevelToPrintLevel(int level);

// The watchdog: returns once the agent's channel window has been missing on three
// consecutive 5000 ms checks, after running the exit command.
void HeartThread();
// The reaction to a power broadcast; a resume (18) wakes the UI library.
void OnPowerBroadcast(uint32_t powerEvent);
void WakeUp();

// The whole program: start-up, idle loop and stop sequence. Returns the exit code.
int RunHost(const std::string& commandText);

}  // namespace kivlite
