#pragma once
// The UI library's logger: three log files, one line format, safe from every thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <sstream>
#include <string>

// Where finished pieces of lines go: the log library in the product, a recorder in tests.
class UILogBackend {
public:
    virtual ~UILogBackend() = default;
    // Opens a file; 0 when refused. Lines above `printLevel` are dropped by the backend.
    virtual uintptr_t StartLog(const std::string& path, int maxSizeKb, int backups, int printLevel) = 0;
    // One file line; the backend ends it with CR LF.
    virtual void Output(uintptr_t handle, int level, const std::string& piece) = 0;
    virtual void OutputDirect(uintptr_t handle, const std::string& text) = 0;
    virtual void CloseLog(uintptr_t handle) = 0;
};

class UILogger;

class LogStream {
public:
    LogStream(UILogger* logger, int level, int module, bool keyLog = false);
    LogStream(LogStream&& other) noexcept;
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    LogStream& operator=(LogStream&&) = delete;
    ~LogStream();

    LogStream& operator<<(const char* text);
    LogStream& operator<<(const std::string& text);
    LogStream& operator<<(const std::wstring& text);
    LogStream& operator<<(const wchar_t* text);
    LogStream& operator<<(int value);
    LogStream& operator<<(unsigned int value);
    LogStream& operator<<(long value);
    LogStream& operator<<(unsigned long value);
    LogStream& operator<<(long long value);
    LogStream& operator<<(unsigned long long value);
    LogStream& operator<<(unsigned short value);
    LogStream& operator<<(float value);
    LogStream& operator<<(double value);
    LogStream& operator<<(bool value);
    LogStream& operator<<(const void* pointer);
    LogStream& operator<<(const std::optional<int64_t>& value);

private:
    bool Accepting() const;
    template <typename T>
    LogStream& Append(const T& value);

    UILogger* m_logger;
    int m_level;
    int m_module;
    std::ostringstream m_stream;
    bool m_keyLog;
    bool m_appended = false;
};

class UILogger {
public:
    static constexpr int kModuleMain = 0;
    static constexpr int kModuleFrequent = 1;
    static constexpr int kModuleInvoke = 2;
    static constexpr size_t kPieceSize = 3000;

    static UILogger* GetInstance();

    LogStream Error(int module = kModuleMain) { return LogStream(this, 0, module); }
    LogStream Warning(int module = kModuleMain) { return LogStream(this, 1, module); }
    LogStream Info(int module = kModuleMain) { return LogStream(this, 2, module); }
    LogStream Debug(int module = kModuleMain) { return LogStream(this, 3, module); }
    LogStream KeyInfo(int module = kModuleMain) { return LogStream(this, 2, module, true); }

    bool IsModuleRegistered(int module);
    void SetLogPath(const std::string& directory, int level);
    void SetKeyLogSink(std::function<void(const std::string&)> sink);
    void EnableKeyLog(bool on);
    void OutputDirect(const std::string& text);
    void WriteLine(int level, const std::string& text, bool keyLog, int module);

    // The file sink (LogUno unless replaced); without one every line is dropped. Replaces the
    // files already open.
    void SetBackend(std::shared_ptr<UILogBackend> backend);
    static std::shared_ptr<UILogBackend> DefaultBackend();
    // Forgets the files and the directory; for tests that need a logger as first used.
    void ResetForTest();

    static const char* LevelTag(int level);
    static std::string RemoveMarkers(std::string text);
    static std::string LogPathOf(const std::string& directory, const std::string& fileName);

private:
    UILogger() : m_backend(DefaultBackend()) {}
    void CloseLogFiles();
    void OpenLogFiles(int level);
    uintptr_t OpenLogFile(const std::string& fileName, int level, int backups, int maxSizeKb);

    std::shared_mutex m_mutex;
    std::map<int, uintptr_t> m_modules;
    std::function<void(const std::string&)> m_keyLogSink;
    bool m_keyLogEnabled = false;
    std::string m_logDirectory;
    std::shared_ptr<UILogBackend> m_backend;
};

// "Class::Method" out of the compiler's full signature of the enclosing function.
std::string UiQualifiedName(const char* prettyFunction);

#define UI_LOG_AT(method, module)                                                                         \
    for (bool uiLogOn_ = UILogger::GetInstance()->IsModuleRegistered(module); uiLogOn_; uiLogOn_ = false) \
    UILogger::GetInstance()->method(module) << "{" << UiQualifiedName(__PRETTY_FUNCTION__) << "[" << __LINE__ << "]} "

#define LOG_ERR UI_LOG_AT(Error, UILogger::kModuleMain)
#define LOG_WARN UI_LOG_AT(Warning, UILogger::kModuleMain)
#define LOG_INFO UI_LOG_AT(Info, UILogger::kModuleMain)
#define LOG_DEBUG UI_LOG_AT(Debug, UILogger::kModuleMain)
#define LOG_KEYINFO UI_LOG_AT(KeyInfo, UILogger::kModuleMain)
#define LOG_ERR_M(module) UI_LOG_AT(Error, module)
#define LOG_WARN_M(module) UI_LOG_AT(Warning, module)
#define LOG_INFO_M(module) UI_LOG_AT(Info, module)
