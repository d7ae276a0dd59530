// The process-wide log manager: handles, print levels, the task queue and the writer thread.
#include "log_manager.h"

#include <chrono>
#include <cstring>
#include <new>

#include "safebnd.h"

namespace loguno {

namespace {

constexpr size_t kQueueLimit = 40000;
constexpr size_t kLargeBatch = 5000;
constexpr size_t kNameLimit = 1000;
constexpr size_t kNameWarning = 50;
constexpr int kErrorTextSize = 256;
// How long process exit waits for the writer to finish what is queued.
constexpr auto kExitWait = std::chrono::seconds(3);

class LogNoncopyable {
protected:
    LogNoncopyable() = default;
    ~LogNoncopyable() = default;

public:
    LogNoncopyable(const LogNoncopyable&) = delete;
    LogNoncopyable& operator=(const LogNoncopyable&) = delete;
};

}  // namespace

class ILogTask : private LogNoncopyable {
public:
    virtual ~ILogTask() = default;
    virtual int Type() const = 0;
};

namespace {

enum TaskType { kOpen = 0, kClose = 1, kUpdate = 2, kLog = 3 };

struct LogOpenTask final : ILogTask {
    std::string name;
    int maxSizeKB = 0;
    int backupCount = 0;
    int handle = 0;
    LogCompressFunc compress = nullptr;
    int Type() const override { return kOpen; }
};

struct LogCloseTask final : ILogTask {
    int handle = 0;
    int Type() const override { return kClose; }
};

struct LogUpdateTask final : ILogTask {
    int kind = 0;  // 0 file path, 1 rotation size
    std::string path;
    int maxSizeKB = 0;
    int handle = 0;
    int Type() const override { return kUpdate; }
};

struct LogLogTask final : ILogTask {
    std::unique_ptr<char[]> text;
    int length = 0;
    int handle = 0;
    int Type() const override { return kLog; }
};

// Holds the manager for the life of the process; at exit the writer gets a bounded time to
// finish and is left running (not joined) when it does not.
struct ManagerHolder {
    std::shared_ptr<LogManager> manager = std::make_shared<LogManager>();
    ~ManagerHolder() { manager->ShutdownAtExit(); }
};

ManagerHolder& Holder() {
    static ManagerHolder holder;
    return holder;
}

}  // namespace

LogManager& Manager() { return *Holder().manager; }

LogManager::LogManager() = default;

LogManager::~LogManager() = default;

int LogManager::DoErrorMsg(const char* text) {
    LogTrackFunc track = m_track.load();
    return track != nullptr ? track(text) : 0;
}

int LogManager::DoErrorMsgFormatV(const char* format, va_list args) {
    char text[kErrorTextSize];
    va_list ap;
    va_copy(ap, args);
    const int r = vsnprintf_s(text, sizeof(text), sizeof(text) - 1, format, ap);
    va_end(ap);
    if (r < 0) return r;
    return DoErrorMsg(text);
}

int LogManager::DoErrorMsgFormat(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int r = DoErrorMsgFormatV(format, ap);
    va_end(ap);
    return r;
}

intptr_t LogManager::SetTrack(LogTrackFunc track) {
    m_track.store(track);
    return reinterpret_cast<intptr_t>(track);
}

bool LogManager::StartWriter() {
    if (m_writerRunning.load()) return true;
    {
        std::lock_guard<std::mutex> lk(m_queueLock);
        m_stop = false;
        m_writerStarted = false;
        m_writerExited = false;
    }
    try {
        std::shared_ptr<LogManager> self = Holder().manager;
        m_writer = std::thread([self] { self->WriterLoop(); });
    } catch (...) {
        return false;
    }
    std::unique_lock<std::mutex> lk(m_queueLock);
    m_signal.wait(lk, [this] { return m_writerStarted; });
    m_writerRunning.store(true);
    return true;
}

void LogManager::StopWriter() {
    if (!m_writerRunning.load() || std::this_thread::get_id() == m_writer.get_id()) return;
    {
        std::lock_guard<std::mutex> lk(m_queueLock);
        m_stop = true;
    }
    m_signal.notify_all();
    m_writer.join();
    m_writerRunning.store(false);
}

void LogManager::ShutdownAtExit() {
    std::unique_lock<std::mutex> life(m_lifecycle, std::try_to_lock);
    if (!life.owns_lock() || !m_writerRunning.load()) return;
    if (std::this_thread::get_id() == m_writer.get_id()) return;
    bool exited;
    {
        std::unique_lock<std::mutex> lk(m_queueLock);
        m_stop = true;
        m_signal.notify_all();
        exited = m_signal.wait_for(lk, kExitWait, [this] { return m_writerExited; });
    }
    if (exited) {
        m_writer.join();  // the loop has ended; this only collects the thread
    } else {
        m_writer.detach();  // it keeps its own reference to the manager
    }
    m_writerRunning.store(false);
}

int LogManager::GetOrCreateHandle(const char* name, int printLevel) {
    if (name == nullptr || name[0] == '\0') return 0;
    std::lock_guard<std::mutex> life(m_lifecycle);
    int handle = 0;
    bool warn = false;
    {
        std::lock_guard<std::mutex> lk(m_tableLock);
        auto it = m_names.find(name);
        if (it != m_names.end()) return it->second;
        if (m_names.size() >= kNameLimit) return 0;
        warn = m_names.size() >= kNameWarning;
        try {
            handle = m_nextHandle;
            m_names.emplace(name, handle);
            m_levels[handle] = printLevel;
            ++m_nextHandle;
        } catch (...) {
            m_names.erase(name);
            return 0;
        }
    }
    if (warn) DoErrorMsg("no more log index");
    if (!StartWriter()) {
        std::lock_guard<std::mutex> lk(m_tableLock);
        m_names.erase(name);
        m_levels.erase(handle);
        return 0;
    }
    return handle;
}

int LogManager::PushTask(std::unique_ptr<ILogTask> task) {
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> lk(m_queueLock);
        wasEmpty = m_queue.empty();
        try {
            m_queue.push_back(std::move(task));
        } catch (...) {
            return -1;
        }
        ++m_count;
    }
    // The writer waits only on an empty queue, so only the first task of a batch wakes it.
    if (wasEmpty) m_signal.notify_all();
    return 0;
}

size_t LogManager::QueuedTasks() {
    std::lock_guard<std::mutex> lk(m_queueLock);
    return m_count;
}

int LogManager::Start(const _LogStartInfo* info, LogCompressFunc compress) {
    if (info == nullptr || info->logPath == nullptr) return 0;
    const int handle = GetOrCreateHandle(info->logPath, info->printLevel);
    if (handle == 0) return 0;
    auto task = std::unique_ptr<LogOpenTask>(new (std::nothrow) LogOpenTask);
    if (!task) return 0;
    try {
        task->name = info->logPath;
    } catch (...) {
        return 0;
    }
    task->maxSizeKB = info->maxSizeKB;
    task->backupCount = info->backupCount;
    task->handle = handle;
    task->compress = compress;
    if (PushTask(std::move(task)) != 0) return 0;
    return handle;
}

int LogManager::Close(int handle) {
    if (handle == 0) return 0;
    std::lock_guard<std::mutex> life(m_lifecycle);
    bool none = false;
    {
        std::lock_guard<std::mutex> lk(m_tableLock);
        for (auto it = m_names.begin(); it != m_names.end(); ++it) {
            if (it->second == handle) {
                m_names.erase(it);
                break;
            }
        }
        m_levels.erase(handle);
        none = m_names.empty();
    }
    auto task = std::unique_ptr<LogCloseTask>(new (std::nothrow) LogCloseTask);
    if (task) {
        task->handle = handle;
        PushTask(std::move(task));
    }
    // With no log left the writer finishes the queue and ends; the next start brings it back.
    if (none) StopWriter();
    return 0;
}

int LogManager::QueueLine(int handle, std::unique_ptr<char[]> text, int length) {
    auto task = std::unique_ptr<LogLogTask>(new (std::nothrow) LogLogTask);
    if (!task) return DoErrorMsg("no more buff");
    task->text = std::move(text);
    task->length = length;
    task->handle = handle;
    // Without a writer no log is open, so the writer would drop the line anyway.
    if (!m_writerRunning.load()) return 0;
    if (PushTask(std::move(task)) != 0) return DoErrorMsg("no more buff");
    return 0;
}

int LogManager::Outputf(int handle, int level, const char* function, const char* file, int line,
                        const char* format, va_list args) {
    if (handle == 0) return 0;
    {
        std::lock_guard<std::mutex> lk(m_tableLock);
        auto it = m_levels.find(handle);
        if (it == m_levels.end() || level > it->second) return 0;
    }
    if (QueuedTasks() >= kQueueLimit) return DoErrorMsg("full");
    const char* fn = function != nullptr ? function : "";
    char message[kMaxMessage + 2];
    int n = -1;
    if (format != nullptr) {
        va_list ap;
        va_copy(ap, args);
        n = vsnprintf_s(message, sizeof(message), kMaxMessage + 1, format, ap);
        va_end(ap);
    }
    if (n < 0 || n > kMaxMessage) return DoErrorMsgFormat("too much size func:%s", fn);
    const int size = n + kLineSlack;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(size)]());
    if (!buffer) return DoErrorMsg("no more buff");
    const int length = LogUnoImpl::FormatLogText(buffer.get(), size, function, file, line, level, message, n);
    if (length <= 0 || length >= size) return DoErrorMsgFormat("FormatLog fail func:%s", fn);
    return QueueLine(handle, std::move(buffer), length);
}

int LogManager::OutputDirect(int handle, const char* text) {
    if (handle == 0) return 0;
    if (QueuedTasks() >= kQueueLimit) return DoErrorMsg("full");
    const size_t length = text != nullptr ? strlen(text) : 0;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 1]);
    if (!buffer) return DoErrorMsg("no more buff");
    if (strcpy_s(buffer.get(), length + 1, text) != 0) return DoErrorMsg("secure error");
    return QueueLine(handle, std::move(buffer), static_cast<int>(length));
}

int LogManager::SetPrintLevel(int handle, int level) {
    if (handle == 0) return 0;
    std::lock_guard<std::mutex> lk(m_tableLock);
    try {
        m_levels[handle] = level;
    } catch (...) {
    }
    return 0;
}

void LogManager::PushUpdate(int handle, int kind, const char* path, int sizeKB) {
    if (handle == 0) return;
    auto task = std::unique_ptr<LogUpdateTask>(new (std::nothrow) LogUpdateTask);
    if (!task) return;
    try {
        task->path = path != nullptr ? path : "";
    } catch (...) {
        return;
    }
    task->kind = kind;
    task->maxSizeKB = sizeKB;
    task->handle = handle;
    if (!m_writerRunning.load()) return;
    PushTask(std::move(task));
}

void LogManager::SetLogPath(int handle, const char* path) { PushUpdate(handle, 0, path, 0); }

void LogManager::SetMaxSizeKB(int handle, int sizeKB) { PushUpdate(handle, 1, nullptr, sizeKB); }

void LogManager::Execute(ILogTask& task) {
    switch (task.Type()) {
        case kOpen: {
            auto& t = static_cast<LogOpenTask&>(task);
            if (m_files.count(t.handle) != 0) break;
            std::unique_ptr<LogUnoImpl> impl(new (std::nothrow) LogUnoImpl(t.name.c_str()));
            if (!impl) break;
            if (t.maxSizeKB != 0) impl->SetMaxSizeKB(t.maxSizeKB);
            if (t.backupCount >= 0) impl->SetBackupCount(t.backupCount);
            impl->SetCompressFunc(t.compress);
            m_files[t.handle] = std::move(impl);
            break;
        }
        case kClose: {
            auto it = m_files.find(static_cast<LogCloseTask&>(task).handle);
            if (it == m_files.end()) break;
            it->second->Close();
            m_files.erase(it);
            break;
        }
        case kUpdate: {
            auto& t = static_cast<LogUpdateTask&>(task);
            auto it = m_files.find(t.handle);
            if (it == m_files.end()) break;
            if (t.kind == 0) {
                it->second->SetLogPath(t.path.c_str());
            } else {
                it->second->SetMaxSizeKB(t.maxSizeKB);
            }
            break;
        }
        case kLog: {
            auto& t = static_cast<LogLogTask&>(task);
            auto it = m_files.find(t.handle);
            if (it != m_files.end()) it->second->Write(t.text.get(), t.length);
            break;
        }
        default:
            break;
    }
}

void LogManager::WriterLoop() {
    {
        std::lock_guard<std::mutex> lk(m_queueLock);
        m_writerStarted = true;
    }
    m_signal.notify_all();
    for (;;) {
        std::deque<std::unique_ptr<ILogTask>> batch;
        bool stop;
        {
            std::unique_lock<std::mutex> lk(m_queueLock);
            m_signal.wait(lk, [this] { return !m_queue.empty() || m_stop; });
            batch.swap(m_queue);
            m_count = 0;
            stop = m_stop;
        }
        if (batch.size() > kLargeBatch) DoErrorMsgFormat("handle large task %d", static_cast<int>(batch.size()));
        for (auto& task : batch) {
            try {
                Execute(*task);
            } catch (...) {
                // A task that cannot be carried out is dropped; the writer goes on.
            }
            task.reset();
        }
        if (stop) break;
    }
    {
        std::lock_guard<std::mutex> lk(m_queueLock);
        m_writerExited = true;
    }
    m_signal.notify_all();
}

int ReportError(const char* text) { return Manager().DoErrorMsg(text); }

int ReportErrorFormat(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int r = Manager().DoErrorMsgFormatV(format, ap);
    va_end(ap);
    return r;
}

}  // namespace loguno
