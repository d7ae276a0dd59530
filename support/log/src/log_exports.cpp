// The exported functions: the flat interface, the own-log functions and the class interface.
#include <cstdio>
#include <mutex>
#include <string>

#include "dura_os_adapter.h"
#include "log_manager.h"

using loguno::Manager;

namespace {

// Guarded entry: no exception leaves the library.
template <typename F>
auto Guard(F&& f, decltype(f()) failure) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        return failure;
    }
}

struct OwnLog {
    std::mutex lock;
    std::string path;
    FILE* file = nullptr;
};

OwnLog& Own() {
    static OwnLog own;
    return own;
}

}  // namespace

extern "C" {

int LogUno_StartLog(const _LogStartInfo* info) { return LogUno_StartLogWithCompress(info, nullptr); }

int LogUno_StartLogWithCompress(const _LogStartInfo* info, LogCompressFunc compress) {
    return Guard([&] { return Manager().Start(info, compress); }, 0);
}

int LogUno_CloseLog(int handle) {
    return Guard([&] { return Manager().Close(handle); }, 0);
}

int LogUno_Outputf(int handle, const char* module, int level, const char* function, const char* file, int line,
                   const char* format, va_list args) {
    (void)module;
    return Guard([&] { return Manager().Outputf(handle, level, function, file, line, format, args); }, 0);
}

int LogUno_OutputDirect(int handle, const char* text) {
    return Guard([&] { return Manager().OutputDirect(handle, text); }, 0);
}

void LogUno_SetLogPath(int handle, const char* path) {
    Guard([&] { Manager().SetLogPath(handle, path); return 0; }, 0);
}

void LogUno_SetMaxSizeKB(int handle, int sizeKB) {
    Guard([&] { Manager().SetMaxSizeKB(handle, sizeKB); return 0; }, 0);
}

int LogUno_SetPrintLevel(int handle, int level) {
    return Guard([&] { return Manager().SetPrintLevel(handle, level); }, 0);
}

intptr_t LogUno_SetTrackCallBack(LogTrackFunc track) {
    return Guard([&] { return Manager().SetTrack(track); }, reinterpret_cast<intptr_t>(track));
}

void LogUnoLog_SetFilePath(const char* directory) {
    Guard(
        [&] {
            OwnLog& own = Own();
            std::lock_guard<std::mutex> lk(own.lock);
            if (!own.path.empty() && own.file == nullptr) own.file = DURA_Fopen(own.path.c_str(), "ab");
            if (directory == nullptr || directory[0] == '\0') return 0;
            const std::string path = std::string(directory) + "qel_logUnoLog" + ".txt";
            if (own.file != nullptr) {
                DURA_Fflush(own.file);
                DURA_Fclose(own.file);
                own.file = DURA_Fopen(path.c_str(), "ab");
            }
            own.path = path;
            return 0;
        },
        0);
}

void LogUnoLog_Write(const char*, int, const char*, const char*) {}

void LogUnoLog_Write_EX(const char*, int, const char*, const char*, ...) {}

void LogUnoLog_WriteSystemLog(const char*) {}

}  // extern "C"

LogUno::LogUno() = default;
LogUno::LogUno(const LogUno&) = default;
LogUno& LogUno::operator=(const LogUno&) { return *this; }
LogUno::~LogUno() = default;

_LogBasicInfo& _LogBasicInfo::operator=(const _LogBasicInfo& other) {
    format = other.format;
    tag = other.tag;
    file = other.file;
    line = other.line;
    level = other.level;
    return *this;
}

_LogBasicInfo& _LogBasicInfo::operator=(_LogBasicInfo&& other) { return *this = static_cast<const _LogBasicInfo&>(other); }

_basicInfo::_basicInfo() : line(0), level(2), function(""), file(""), module(""), user("") {}

_basicInfo& _basicInfo::operator=(const _basicInfo& other) {
    line = other.line;
    level = other.level;
    function = other.function;
    file = other.file;
    module = other.module;
    user = other.user;
    return *this;
}

_basicInfo& _basicInfo::operator=(_basicInfo&& other) { return *this = static_cast<const _basicInfo&>(other); }

FunctionTrace::FunctionTrace(LogUno*& logger, const char*, const char*, const char*, int, LogUnoOutputFunc, int,
                             const char*)
    : m_logger(&logger), m_info(), m_output(nullptr), m_mode(0) {}

FunctionTrace::FunctionTrace(const FunctionTrace& other) = default;

FunctionTrace& FunctionTrace::operator=(const FunctionTrace& other) {
    m_logger = other.m_logger;
    m_info = other.m_info;
    m_output = other.m_output;
    m_mode = other.m_mode;
    return *this;
}

FunctionTrace::~FunctionTrace() = default;

LogUno* LogUno_Open(const char*) { return nullptr; }

void LogUno_Close(LogUno*&) {}

void LogUno_Close(const char*) {}

void WriteLog(LogUnoOutputFunc, _LogBasicInfo&, ...) {}
