#include "infra/log/log_filter.h"

#include <chrono>
#include <ctime>

#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"

LogFilter* LogFilter::GetInstance() {
    static LogFilter instance;
    return &instance;
}

LogFilter::LogFilter() { StartTimer(); }

LogFilter::~LogFilter() { StopTimer(); }

void LogFilter::SetClock(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> lock(m_clockMutex);
    m_clock = std::move(clock);
}

int64_t LogFilter::Now() {
    std::function<int64_t()> clock;
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        clock = m_clock;
    }
    if (clock) {
        return clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LogFilter::ClearForTest() { m_entries.clear(); }

void LogFilter::PrintLog(const char* function, const char* file, int line, const char* format, ...) {
    const std::string fn = function != nullptr ? function : "";
    const std::string key = std::string(file != nullptr ? file : "") + "_" + fn + "_" + std::to_string(line);
    char buffer[kTextBuffer] = {0};
    va_list args;
    va_start(args, format);
    const int ret = vsnprintf_s(buffer, sizeof buffer, sizeof buffer - 1, format, args);
    va_end(args);
    if (ret < 0) {
        LOG_WARN << "vsnprintf_s fail, ret:" << ret;
    }
    std::string message = "{" + fn + "[" + std::to_string(line) + "]}" + buffer;
    AsyncManager::GetInstance()->PostThreadTask([this, key, message] { RecordLine(key, message); });
}

void LogFilter::RecordLine(const std::string& key, const std::string& message) {
    const int64_t now = Now();
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        m_entries.emplace(key, Entry{key, message, now, now, 1});
        return;
    }
    Entry& entry = it->second;
    entry.lastTime = now;
    if (entry.count == 0) {
        entry.startTime = now;
        entry.count = 1;
    } else if (now - entry.startTime < kWindowMs) {
        ++entry.count;
    } else {
        PrintLogEvent(entry, false);
    }
}

void LogFilter::Sweep() {
    const int64_t now = Now();
    for (auto& [key, entry] : m_entries) {
        if (entry.count != 0 && now - entry.startTime >= kWindowMs) {
            PrintLogEvent(entry, true);
        }
    }
}

void LogFilter::PrintLogEvent(Entry& entry, bool isTimer) {
    LOG_INFO << "[Filter] " << entry.message << " [Start Time = " << TimeStamp2TimeString(entry.startTime)
             << ", Last Time = " << TimeStamp2TimeString(entry.lastTime) << ", count = " << entry.count
             << ", interval = " << 30 << "s"
             << ", isTimer = " << isTimer << "]";
    entry.count = 0;
}

std::string LogFilter::TimeStamp2TimeString(int64_t ms) {
    if (ms < 0) {
        LOG_WARN << "invalid timeStamp";
        return std::string();
    }
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    char text[32];
    if (localtime_r(&seconds, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
        return std::to_string(ms);
    }
    return text;
}

void LogFilter::StartTimer() {
    LOG_INFO << "start";
    StopTimer();
    std::lock_guard<std::mutex> lock(m_timerMutex);
    m_timerStop = false;
    try {
        m_timer = std::thread([this] { TimerThreadProc(); });
    } catch (const std::system_error&) {
        LOG_ERR << "DURA_CreateRelTimer fail";
    }
}

void LogFilter::StopTimer() {
    std::thread timer;
    {
        std::lock_guard<std::mutex> lock(m_timerMutex);
        m_timerStop = true;
        timer = std::move(m_timer);
        m_timerCv.notify_all();
    }
    if (timer.joinable()) {
        timer.join();
    }
}

void LogFilter::TimerThreadProc() {
    // Plain waits on the steady clock: this thread may still be parked here while the process
    // exits, so it must not depend on other libraries' objects. Tests drive Sweep directly.
    std::unique_lock<std::mutex> lock(m_timerMutex);
    for (;;) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSweepPeriodMs);
        if (m_timerCv.wait_until(lock, deadline, [this] { return m_timerStop; })) {
            return;
        }
        lock.unlock();
        AsyncManager::GetInstance()->PostThreadTask([this] { Sweep(); });
        lock.lock();
    }
}
