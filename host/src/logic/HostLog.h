#pragma once
// The host's only log: one file, opened by the entry point and reopened by the log-path
// command. Lines written while no log is open are dropped.
#include <string>

namespace HostLog {

enum Level { kError = 0, kWarning = 1, kInfo = 2 };

void Open(const std::string& directory, const std::string& fileName, int printLevel);
void Close();
bool IsOpen();
// Formats on the caller's thread. A text from outside the host must be passed as an
// argument of a "%s" format, never as the format.
void Write(const char* function, const char* file, int line, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

}  // namespace HostLog

#define HOST_LOG(level, function, ...) HostLog::Write(function, __FILE__, __LINE__, level, __VA_ARGS__)
#define HOST_LOG_INFO(function, ...) HOST_LOG(HostLog::kInfo, function, __VA_ARGS__)
#define HOST_LOG_WARN(function, ...) HOST_LOG(HostLog::kWarning, function, __VA_ARGS__)
#define HOST_LOG_ERROR(function, ...) HOST_LOG(HostLog::kError, function, __VA_ARGS__)
