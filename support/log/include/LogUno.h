// The logging library: logs are started by path, written by integer handle and closed again.
// Lines are formatted on the caller's thread and written by one writer thread per process.
#pragma once

#include <stdarg.h>
#include <stdint.h>

#define LOGUNO_EXPORT __attribute__((visibility("default")))

// Print levels; a line is written when its level is not above the log's print level.
#define LOGUNO_LEVEL_ERROR 0
#define LOGUNO_LEVEL_WARNING 1
#define LOGUNO_LEVEL_INFO 2
#define LOGUNO_LEVEL_DEBUG 3

#ifdef __cplusplus
extern "C" {
#endif

// Starts a log. maxSizeKB 0 means 5120 KB; a negative backupCount means 1.
typedef struct _LogStartInfo {
    const char* logPath;
    int32_t maxSizeKB;
    int32_t backupCount;
    int32_t printLevel;
} _LogStartInfo;

// Compresses srcPath into archivePath; fileName is the bare name of the file before it was
// moved. Returns nonzero on success. Runs on the writer thread.
typedef int (*LogCompressFunc)(const char* srcPath, const char* archivePath, const char* fileName);

// Receives the library's error texts ("full", "no more buff", ...).
typedef int (*LogTrackFunc)(const char* text);

LOGUNO_EXPORT int LogUno_StartLog(const _LogStartInfo* info);
LOGUNO_EXPORT int LogUno_StartLogWithCompress(const _LogStartInfo* info, LogCompressFunc compress);
LOGUNO_EXPORT int LogUno_CloseLog(int handle);
LOGUNO_EXPORT int LogUno_Outputf(int handle, const char* module, int level, const char* function, const char* file,
                                 int line, const char* format, va_list args);
LOGUNO_EXPORT int LogUno_OutputDirect(int handle, const char* text);
LOGUNO_EXPORT void LogUno_SetLogPath(int handle, const char* path);
LOGUNO_EXPORT void LogUno_SetMaxSizeKB(int handle, int sizeKB);
LOGUNO_EXPORT int LogUno_SetPrintLevel(int handle, int level);
LOGUNO_EXPORT intptr_t LogUno_SetTrackCallBack(LogTrackFunc track);

// The library's own log: it records nothing, its file is only created.
LOGUNO_EXPORT void LogUnoLog_SetFilePath(const char* directory);
LOGUNO_EXPORT void LogUnoLog_Write(const char* function, int line, const char* module, const char* text);
LOGUNO_EXPORT void LogUnoLog_Write_EX(const char* function, int line, const char* module, const char* format, ...);
LOGUNO_EXPORT void LogUnoLog_WriteSystemLog(const char* text);

// The local time as "YYYYMMDD hh:mm:ss.mmm"; the text belongs to the calling thread and stays
// valid until that thread calls again.
LOGUNO_EXPORT const char* GetCurTime(void);

#ifdef __cplusplus
}  // extern "C"

// Declarations for callers compiled against the class interface; in this library no logger
// object can be obtained and nothing is written through it.
class LOGUNO_EXPORT LogUno {
public:
    LogUno();
    LogUno(const LogUno& other);
    LogUno& operator=(const LogUno& other);

    virtual void Reserved0() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual ~LogUno();
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    virtual void Reserved10() = 0;
    virtual void Reserved11() = 0;
    virtual void Reserved12() = 0;
    virtual void Reserved13() = 0;
    virtual void Reserved14() = 0;
    virtual void Reserved15() = 0;
};

struct LOGUNO_EXPORT _LogBasicInfo {
    const char* format = nullptr;
    const char* tag = nullptr;
    const char* file = nullptr;
    int32_t line = 0;
    uint32_t level = 0;

    _LogBasicInfo() = default;
    _LogBasicInfo(const _LogBasicInfo&) = default;
    _LogBasicInfo& operator=(const _LogBasicInfo& other);
    _LogBasicInfo& operator=(_LogBasicInfo&& other);
};

struct LOGUNO_EXPORT _basicInfo {
    int32_t line;
    int32_t level;
    const char* function;
    const char* file;
    const char* module;
    const char* user;

    _basicInfo();
    _basicInfo(const _basicInfo&) = default;
    _basicInfo& operator=(const _basicInfo& other);
    _basicInfo& operator=(_basicInfo&& other);
};

typedef void (*LogUnoOutputFunc)(unsigned level, const char* tag, const char* format, ...);

class LOGUNO_EXPORT FunctionTrace {
public:
    FunctionTrace(LogUno*& logger, const char* function, const char* file, const char* module, int line,
                  LogUnoOutputFunc output, int mode, const char* user);
    FunctionTrace(const FunctionTrace& other);
    FunctionTrace& operator=(const FunctionTrace& other);
    virtual ~FunctionTrace();

private:
    LogUno** m_logger;
    _basicInfo m_info;
    LogUnoOutputFunc m_output;
    int32_t m_mode;
};

LOGUNO_EXPORT LogUno* LogUno_Open(const char* name);
LOGUNO_EXPORT void LogUno_Close(LogUno*& logger);
LOGUNO_EXPORT void LogUno_Close(const char* name);
LOGUNO_EXPORT void WriteLog(LogUnoOutputFunc output, _LogBasicInfo& info, ...);

#endif  // __cplusplus
