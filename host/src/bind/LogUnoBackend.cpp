#include "LogUnoBackend.h"

#include <cstdarg>

#include "LogUno.h"

namespace kivlite {
namespace {

int OutputText(int handle, int level, const char* function, const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int ret = LogUno_Outputf(handle, "", level, function, file, line, format, args);
    va_end(args);
    return ret;
}

}  // namespace

int LogUnoBackend::Start(const std::string& path, int maxSizeKb, int backupCount, int printLevel) {
    _LogStartInfo info{path.c_str(), maxSizeKb, backupCount, printLevel};
    return LogUno_StartLogWithCompress(&info, nullptr);
}

void LogUnoBackend::Write(int handle, int level, const char* function, const char* file, int line, const char* text) {
    // The line is already formatted; it travels as one argument, never as a format.
    OutputText(handle, level, function, file, line, "%s", text);
}

void LogUnoBackend::Close(int handle) { LogUno_CloseLog(handle); }

}  // namespace kivlite
