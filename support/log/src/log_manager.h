// The process-wide manager behind the flat exports.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "log_internal.h"

namespace loguno {

class ILogTask;

class LogManager {
public:
    LogManager();
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    int Start(const _LogStartInfo* info, LogCompressFunc compress);
    int Close(int handle);
    int Outputf(int handle, int level, const char* function, const char* file, int line, const char* format,
                va_list args);
    int OutputDirect(int handle, const char* text);
    int SetPrintLevel(int handle, int level);
    void SetLogPath(int handle, const char* path);
    void SetMaxSizeKB(int handle, int sizeKB);
    intptr_t SetTrack(LogTrackFunc track);

    int DoErrorMsg(const char* text);
    int DoErrorMsgFormat(const char* format, ...);
    int DoErrorMsgFormatV(const char* format, va_list args);

    // Process exit: the writer gets a bounded time to finish; it is never waited for longer.
    void ShutdownAtExit();

private:
    int GetOrCreateHandle(const char* name, int printLevel);
    int PushTask(std::unique_ptr<ILogTask> task);
    int QueueLine(int handle, std::unique_ptr<char[]> text, int length);
    void PushUpdate(int handle, int kind, const char* path, int sizeKB);
    size_t QueuedTasks();
    bool StartWriter();  // with m_lifecycle held
    void StopWriter();   // with m_lifecycle held
    void WriterLoop();
    void Execute(ILogTask& task);

    // Serialises starting and stopping the writer; taken before the table lock, never together
    // with the queue lock by callers' threads.
    std::mutex m_lifecycle;
    std::thread m_writer;
    std::atomic<bool> m_writerRunning{false};

    std::deque<std::unique_ptr<ILogTask>> m_queue;
    size_t m_count = 0;
    std::mutex m_queueLock;
    std::condition_variable m_signal;
    bool m_stop = false;           // guarded by m_queueLock
    bool m_writerStarted = false;  // guarded by m_queueLock
    bool m_writerExited = false;   // guarded by m_queueLock

    std::map<std::string, int> m_names;
    int m_nextHandle = 1;
    std::map<int, int> m_levels;
    std::mutex m_tableLock;

    std::map<int, std::unique_ptr<LogUnoImpl>> m_files;  // writer thread only

    std::atomic<LogTrackFunc> m_track{nullptr};
};

LogManager& Manager();

}  // namespace loguno
