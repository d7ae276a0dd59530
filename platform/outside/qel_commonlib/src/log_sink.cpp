// Per-module log files.

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "dura_os_adapter.h"
#include "qel_commonlib.h"

namespace {

constexpr size_t kMaxMessage = size_t{64} * 1024;  // longer texts are cut
constexpr uint32_t kMaxBackups = 100;

struct Module {
    std::mutex lock;
    std::string path;
    FILE* file = nullptr;
    uint64_t limitBytes = 0;
    uint32_t count = 0;
    int32_t level = QEL_LOG_INFO;
    uint64_t written = 0;
    bool open = false;

    ~Module() { Close(); }

    void Close() {
        if (file != nullptr) {
            DURA_Fclose(file);
            file = nullptr;
        }
    }

    bool Open() {
        Close();
        file = DURA_Fopen(path.c_str(), "ab");
        if (file == nullptr) {
            return false;
        }
        DURA_Fseek(file, 0, SEEK_END);
        const int32_t pos = DURA_Ftell(file);
        written = pos > 0 ? static_cast<uint64_t>(pos) : 0;
        return true;
    }

    std::string Backup(uint32_t n) const { return path + "." + std::to_string(n); }

    // Moves the full file aside and starts a fresh one.
    bool Rotate() {
        Close();
        if (count == 0) {
            DURA_Remove(path.c_str());
        } else {
            DURA_Remove(Backup(count).c_str());
            for (uint32_t n = count; n > 1; --n) {
                DURA_Rename(Backup(n - 1).c_str(), Backup(n).c_str());
            }
            DURA_Rename(path.c_str(), Backup(1).c_str());
        }
        return Open();
    }

    int32_t Write(const std::string& line) {
        if (!open) {
            return QEL_LOG_NOT_OPEN;
        }
        if (limitBytes > 0 && written > 0 && written + line.size() > limitBytes && !Rotate()) {
            return QEL_LOG_IO_ERROR;
        }
        if (file == nullptr && !Open()) {
            return QEL_LOG_IO_ERROR;
        }
        const size_t put = std::fwrite(line.data(), 1, line.size(), file);
        written += put;
        if (put != line.size() || std::fflush(file) != 0) {
            return QEL_LOG_IO_ERROR;
        }
        return QEL_LOG_OK;
    }
};

class Registry {
public:
    std::shared_ptr<Module> Find(const std::string& name) {
        std::shared_lock<std::shared_mutex> guard(lock_);
        auto it = modules_.find(name);
        return it == modules_.end() ? nullptr : it->second;
    }

    std::shared_ptr<Module> FindOrAdd(const std::string& name) {
        std::unique_lock<std::shared_mutex> guard(lock_);
        auto& slot = modules_[name];
        if (!slot) {
            slot = std::make_shared<Module>();
        }
        return slot;
    }

    std::shared_ptr<Module> Remove(const std::string& name) {
        std::unique_lock<std::shared_mutex> guard(lock_);
        auto it = modules_.find(name);
        if (it == modules_.end()) {
            return nullptr;
        }
        auto module = it->second;
        modules_.erase(it);
        return module;
    }

private:
    std::shared_mutex lock_;
    std::map<std::string, std::shared_ptr<Module>> modules_;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool Empty(const char* text) { return text == nullptr || text[0] == '\0'; }

char LevelLetter(int32_t level) {
    switch (level) {
        case QEL_LOG_ERROR:
            return 'E';
        case QEL_LOG_WARNING:
            return 'W';
        case QEL_LOG_INFO:
            return 'I';
        default:
            return 'D';
    }
}

std::string Prefix(int32_t level, const char* function, const char* file, int32_t line) {
    struct timeval now {};
    ::gettimeofday(&now, nullptr);
    struct tm local {};
    const time_t seconds = now.tv_sec;
    ::localtime_r(&seconds, &local);
    char head[96];
    std::snprintf(head, sizeof(head), "%04d-%02d-%02d %02d:%02d:%02d.%03d [%c] [%ld] ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(now.tv_usec / 1000), LevelLetter(level), static_cast<long>(::syscall(SYS_gettid)));
    std::string prefix = head;
    prefix += function != nullptr ? function : "";
    prefix += " (";
    prefix += file != nullptr ? file : "";
    prefix += ":" + std::to_string(line) + ") ";
    return prefix;
}

std::string Format(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int wanted = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (wanted <= 0) {
        return std::string();
    }
    const size_t size = static_cast<size_t>(wanted) < kMaxMessage ? static_cast<size_t>(wanted) : kMaxMessage;
    std::string text(size + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size);
    return text;
}

}  // namespace

QEL_COMMON_EXPORT int32_t InitLog(const char* module, const char* path, uint32_t size, uint32_t count, int32_t level) {
    if (Empty(module) || Empty(path)) {
        return QEL_LOG_BAD_ARG;
    }
    try {
        auto m = TheRegistry().FindOrAdd(module);
        std::lock_guard<std::mutex> guard(m->lock);
        m->path = path;
        m->limitBytes = static_cast<uint64_t>(size) * 1024u;
        m->count = count < kMaxBackups ? count : kMaxBackups;
        m->level = level;
        m->open = true;
        return m->Open() ? QEL_LOG_OK : QEL_LOG_IO_ERROR;
    } catch (...) {
        return QEL_LOG_IO_ERROR;
    }
}

namespace {

// Runs a change on an open module under its lock; a module that is not open answers NOT_OPEN.
template <typename Change>
int32_t ChangeModule(const std::shared_ptr<Module>& m, Change&& change) {
    if (!m) {
        return QEL_LOG_NOT_OPEN;
    }
    std::lock_guard<std::mutex> guard(m->lock);
    return change(*m);
}

}  // namespace

QEL_COMMON_EXPORT int32_t UnInitLog(const char* module) {
    if (Empty(module)) {
        return QEL_LOG_BAD_ARG;
    }
    try {
        return ChangeModule(TheRegistry().Remove(module), [](Module& m) {
            m.open = false;
            m.Close();
            return QEL_LOG_OK;
        });
    } catch (...) {
        return QEL_LOG_IO_ERROR;
    }
}

QEL_COMMON_EXPORT int32_t UpdateLogPath(const char* module, const char* path) {
    if (Empty(module) || Empty(path)) {
        return QEL_LOG_BAD_ARG;
    }
    try {
        return ChangeModule(TheRegistry().Find(module), [path](Module& m) {
            m.path = path;
            return m.Open() ? QEL_LOG_OK : QEL_LOG_IO_ERROR;
        });
    } catch (...) {
        return QEL_LOG_IO_ERROR;
    }
}

QEL_COMMON_EXPORT int32_t UpdateLogLevel(const char* module, int32_t level) {
    if (Empty(module)) {
        return QEL_LOG_BAD_ARG;
    }
    try {
        return ChangeModule(TheRegistry().Find(module), [level](Module& m) {
            m.level = level;
            return QEL_LOG_OK;
        });
    } catch (...) {
        return QEL_LOG_IO_ERROR;
    }
}

namespace {

int32_t LogV(const char* module, int32_t level, const char* function, const char* file, int32_t line,
             const char* format, va_list args) {
    auto m = TheRegistry().Find(module);
    if (!m) {
        return QEL_LOG_NOT_OPEN;
    }
    {
        std::lock_guard<std::mutex> guard(m->lock);
        if (level > m->level) {
            return QEL_LOG_FILTERED;
        }
    }
    // Format outside the module's lock; write the finished line in one piece under it.
    std::string text = Prefix(level, function, file, line);
    text += Format(format, args);
    if (text.back() != '\n') {
        text.push_back('\n');
    }
    std::lock_guard<std::mutex> guard(m->lock);
    return m->Write(text);
}

}  // namespace

QEL_COMMON_EXPORT int32_t DoLog(const char* module, int32_t level, const void* /*reserved*/, const char* function,
                                const char* file, int32_t line, const char* format, ...) {
    if (Empty(module) || format == nullptr) {
        return QEL_LOG_BAD_ARG;
    }
    int32_t rc = QEL_LOG_IO_ERROR;
    va_list args;
    va_start(args, format);
    try {
        rc = LogV(module, level, function, file, line, format, args);
    } catch (...) {
        rc = QEL_LOG_IO_ERROR;
    }
    va_end(args);
    return rc;
}
