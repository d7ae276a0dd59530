#pragma once
// Crash collection: on a fatal signal or an uncaught C++ exception, writes a dump and a
// stack text into a per-crash folder under the log directory.

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include <ucontext.h>

// What a crash or snapshot hands to the writers: the code (0 when there is no exception
// record), the fault address and the registers.
struct CrashContext {
    bool hasRecord = false;
    uint32_t code = 0;
    int signal = 0;
    uintptr_t faultAddress = 0;
    const ucontext_t* context = nullptr;
    // Return addresses already walked on the thread the context belongs to; null: walk here.
    void* const* frames = nullptr;
    int frameCount = 0;
};

struct ThreadContextRequest {
    uint32_t threadId = 0;
    std::wstring path;
    uint32_t flags = 0;  // bit 0: dump to `path`; bit 1: stack text to `path` + ".exc"
};

class ExceptionHandler {
public:
    static constexpr uint32_t kCppExceptionCode = 0xE06D7363;
    static constexpr uint32_t kFlagDump = 1;
    static constexpr uint32_t kFlagStack = 2;

    static ExceptionHandler* GetInstance();

    void Init(const std::wstring& logDirectory);
    void Uninstall();
    void InitEhid();
    void SetFilePath(const std::wstring& logDirectory);
    // Captures the registers and call stack of a thread of this process (the caller included);
    // another thread is interrupted briefly by a signal and answers from its handler.
    void SaveThreadContext(const ThreadContextRequest& request);

    // The product version that names the dump file; empty when unknown.
    void SetVersionSource(std::function<std::string()> source);

    // Windows-style exception code of a fatal signal.
    static uint32_t CodeOfSignal(int signal);

    bool IsEnabled() const { return m_isEnable.load(); }
    std::string ehid() const;
    std::string filePrefix() const;

    // Entry points of the installed handlers.
    static void SignalHandler(int signal, siginfo_t* info, void* context);
    static void TerminateProc();
    static void ExitProc();
    static void SnapshotHandler(int signal, siginfo_t* info, void* context);

private:
    ExceptionHandler() = default;
    ~ExceptionHandler();

    void HandleCrash(const CrashContext& crash, uint32_t threadId);
    bool SaveCrashDump(const CrashContext& crash, uint32_t threadId);
    bool SaveCrashStack(const CrashContext& crash, uint32_t threadId);
    bool WriteDump(const char* file, const CrashContext& crash, uint32_t threadId);
    bool WriteStack(const char* file, const CrashContext& crash, uint32_t threadId);
    void PrepareSystemInfo();

    mutable std::mutex m_mutex;
    std::atomic<bool> m_isEnable{false};
    std::atomic<bool> m_installed{false};
    std::atomic<bool> m_quiet{false};
    std::atomic<bool> m_crashing{false};
    std::string m_ehid;
    std::string m_filePrefix;
    std::string m_version;
    std::function<std::string()> m_versionSource;
};
