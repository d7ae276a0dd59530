#pragma once
// The agent's log front, masking of texts for log lines, folders and process helpers.

#include <cstdarg>
#include <string>

#include "windows.h"

namespace Util {

// Opens the agent log (folder + file name, 2048 KB, one backup) unless one is open.
void StartLog(const std::string& folder, const std::string& fileName, int printLevel);
void CloseLog();
bool IsLogOpen();
void WriteLog(const char* function, const char* file, int line, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void WriteLogV(const char* function, const char* file, int line, int level, const char* format, va_list args);

// Print level of the agent log for Init's logLevel: 1 -> 1, 2 -> 0, otherwise 2.
int ConvertLogLevel(int level);

std::string MaskString(const std::string& text, bool keepThree = false, bool headOnly = false);
std::string MaskAccount(const std::string& text);
std::string MaskUserPath(const std::string& path);
std::string MaskByLength(const std::string& text);
std::string MaskDomain(const std::string& text);
// IPv4 keeps its outer numbers, IPv6 its part up to the last ":"; other texts are masked
// as a domain (domainRule) or by length.
std::string MaskAddress(const std::string& text, bool domainRule = false);

std::wstring UTF8ToUnicode(const std::string& text);
std::string UnicodeToUTF8(const std::wstring& text);

// The user's roaming application-data folder, "D:" when the system cannot give it.
std::string GetAppDataPath();

// Ends a process through its own handle, so a reused process id is never hit.
void killMyProcess(HANDLE process, int exitCode);

}  // namespace Util

#define AGENT_LOG(level, ...) Util::WriteLog(__func__, __FILE__, __LINE__, level, __VA_ARGS__)
#define AGENT_LOG_FN(fn, level, ...) Util::WriteLog(fn, __FILE__, __LINE__, level, __VA_ARGS__)

namespace kivsdkagent {
constexpr int kLogError = 0;
constexpr int kLogWarn = 1;
constexpr int kLogInfo = 2;
}  // namespace kivsdkagent
