// Internals of the logging library shared by the manager, the file object and the tests.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "LogUno.h"

namespace loguno {

constexpr int kPathChars = 260;       // path parts hold at most 259 characters
constexpr int kDefaultMaxSize = 5242880;
constexpr int kMaxMessage = 16124;    // longest formatted message accepted
constexpr int kLineSlack = 260;       // room for prefix and line end beside the message

// Millisecond clock of the writer; replaceable so that slow-write reports can be tested.
using MsClock = uint64_t (*)();
void SetClockForTest(MsClock clock);

// Error texts reach the process-wide track function; both return its result.
int ReportError(const char* text);
int ReportErrorFormat(const char* format, ...);

// Formats through the bounded formatter without the compiler's printf checks, which do not
// know its size prefixes.
int FormatText(char* dest, size_t destMax, const char* format, ...);

// The file object of one open log; used by the writer thread only.
class LogUnoImpl {
public:
    explicit LogUnoImpl(const char* logName);
    virtual ~LogUnoImpl();
    LogUnoImpl(const LogUnoImpl&) = delete;
    LogUnoImpl& operator=(const LogUnoImpl&) = delete;

    virtual void SetLogPath(const char* path);
    virtual void SetMaxSizeKB(int sizeKB);
    virtual void SetBackupCount(int count);

    void Write(const char* text, int length);
    void Close();
    void SetCompressFunc(LogCompressFunc compress) { m_compress = compress; }

    // Builds a whole line (prefix, message, CR LF) into buffer; its length, or 0.
    static int FormatLog(char* buffer, int size, const char* function, const char* file, int line, int level,
                         const char* format, va_list args);
    // The same with a message that is already formatted.
    static int FormatLogText(char* buffer, int size, const char* function, const char* file, int line, int level,
                             const char* message, int messageLength);

    const std::string& CurPath() const { return m_szCurPath; }
    const std::string& LogName() const { return m_szLogName; }
    bool HasFile() const { return m_file != nullptr; }

private:
    void ParseModuleName(const char* logName);
    void FirstWriteFile();
    void WriteLogToFile(FILE* file, const char* text, int length);
    void BackUpLogFileChecked();
    void CompressFile(const std::string& source, const std::string& archive, const std::string& sourceName);
    void ReopenAfterFailedRotation();

    bool m_firstWrite = true;
    std::string m_szLogName;
    std::string m_baseName;
    std::string m_szCurPath;
    FILE* m_file = nullptr;
    int32_t m_maxSize = kDefaultMaxSize;
    int32_t m_backupCount = 1;
    LogCompressFunc m_compress = nullptr;
    int32_t m_curSize = 0;
    uint32_t m_writeCounter = 0;
};

// Path helpers, exposed for tests. Directories use the backslash as separator, which the OS
// adapter accepts as one.
bool MakeDirs(const std::string& directory);
void SplitPath(const std::string& path, std::string& directory, std::string& fileName);
std::string ResolveRelativeDir(const std::string& directory, const std::string& currentDir);

}  // namespace loguno
