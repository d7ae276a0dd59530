#pragma once
// Turns a log statement that fires many times a second into one summary line per 30 seconds.
// Counting runs on the AsyncManager worker thread; callers only format and post.

#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LogFilter {
public:
    static constexpr int64_t kWindowMs = 30000;
    static constexpr int64_t kSweepPeriodMs = 60000;
    static constexpr size_t kTextBuffer = 512;

    struct Entry {
        std::string key;
        std::string message;
        int64_t startTime = 0;
        int64_t lastTime = 0;
        int32_t count = 0;
    };

    static LogFilter* GetInstance();

    void PrintLog(const char* function, const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    void StartTimer();
    // The owner of the UI thread calls this before the process exits.
    void StopTimer();

    // Worker-thread side, reachable for the sweep timer and tests.
    void RecordLine(const std::string& key, const std::string& message);
    void Sweep();
    void PrintLogEvent(Entry& entry, bool isTimer);
    static std::string TimeStamp2TimeString(int64_t ms);

    // Milliseconds since 1970; replaceable so tests run in virtual time.
    void SetClock(std::function<int64_t()> clock);
    int64_t Now();
    // Forgets every entry; for tests.
    void ClearForTest();

    ~LogFilter();

private:
    LogFilter();
    void TimerThreadProc();

    std::map<std::string, Entry> m_entries;  // worker thread only

    std::mutex m_clockMutex;
    std::function<int64_t()> m_clock;

    std::mutex m_timerMutex;
    std::condition_variable m_timerCv;
    bool m_timerStop = false;
    std::thread m_timer;
};

// Logs through the filter with the caller's position.
#define LOG_FILTER(...) \
    LogFilter::GetInstance()->PrintLog(UiQualifiedName(__PRETTY_FUNCTION__).c_str(), __FILE__, __LINE__, __VA_ARGS__)
