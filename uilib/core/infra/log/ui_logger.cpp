#include "infra/log/ui_logger.h"

#include "win32_text.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

struct ModuleFile {
    int module;
    const char* name;
    int backups;
    bool fixedLevel;  // the invoke log always prints information lines
};

constexpr ModuleFile kModuleFiles[] = {
    {UILogger::kModuleMain, "kiv_doredazer.txt", 2, false},
    {UILogger::kModuleFrequent, "kiv_doredazer_frequent.txt", 3, false},
    {UILogger::kModuleInvoke, "ui_invoke.txt", 1, true},
};
constexpr int kMaxSizeKb = 2048;
constexpr size_t kPathBufferSize = 256;

std::string LinePrefix(int level) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "[%u-%02u-%02u %02u:%02u:%02u.%03u](%X)%s",
                  static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec), static_cast<unsigned>(ms),
                  static_cast<unsigned>(syscall(SYS_gettid)), UILogger::LevelTag(level));
    return prefix;
}

}  // namespace

std::string UiQualifiedName(const char* prettyFunction) {
    const std::string text = prettyFunction == nullptr ? std::string() : std::string(prettyFunction);
    // The name ends at the parameter list: the first '(' outside template brackets.
    int angle = 0;
    size_t end = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            ++angle;
        } else if (text[i] == '>') {
            --angle;
        } else if (text[i] == '(' && angle == 0) {
            if (text.compare(i, 13, "(anonymous na") == 0) {
                continue;
            }
            end = i;
            break;
        }
    }
    angle = 0;
    size_t begin = 0;
    for (size_t i = end; i > 0; --i) {
        const char c = text[i - 1];
        if (c == '>') {
            ++angle;
        } else if (c == '<') {
            --angle;
        } else if (c == ' ' && angle == 0) {
            begin = i;
            break;
        }
    }
    return text.substr(begin, end - begin);
}

// ---- LogStream ----

LogStream::LogStream(UILogger* logger, int level, int module, bool keyLog)
    : m_logger(logger), m_level(level), m_module(module), m_keyLog(keyLog) {}

LogStream::LogStream(LogStream&& other) noexcept
    : m_logger(other.m_logger),
      m_level(other.m_level),
      m_module(other.m_module),
      m_stream(std::move(other.m_stream)),
      m_keyLog(other.m_keyLog),
      m_appended(other.m_appended) {
    other.m_appended = false;
}

LogStream::~LogStream() {
    if (!m_appended || m_logger == nullptr) {
        return;
    }
    try {
        m_logger->WriteLine(m_level, m_stream.str(), m_keyLog, m_module);
    } catch (...) {
        // A log line must never take its caller down.
    }
}

bool LogStream::Accepting() const { return m_logger != nullptr && m_logger->IsModuleRegistered(m_module); }

template <typename T>
LogStream& LogStream::Append(const T& value) {
    if (Accepting()) {
        m_stream << value;
        m_appended = true;
    }
    return *this;
}

LogStream& LogStream::operator<<(const char* text) { return Append(text == nullptr ? "(null)" : text); }
LogStream& LogStream::operator<<(const std::string& text) { return Append(text); }
LogStream& LogStream::operator<<(const std::wstring& text) {
    if (Accepting()) {
        return Append(win32::WideToUtf8(text));
    }
    return *this;
}
LogStream& LogStream::operator<<(const wchar_t* text) {
    return *this << (text == nullptr ? std::wstring(L"(null)") : std::wstring(text));
}
LogStream& LogStream::operator<<(int value) { return Append(value); }
LogStream& LogStream::operator<<(unsigned int value) { return Append(value); }
LogStream& LogStream::operator<<(long value) { return Append(value); }
LogStream& LogStream::operator<<(unsigned long value) { return Append(value); }
LogStream& LogStream::operator<<(long long value) { return Append(value); }
LogStream& LogStream::operator<<(unsigned long long value) { return Append(value); }
LogStream& LogStream::operator<<(unsigned short value) { return Append(value); }
LogStream& LogStream::operator<<(float value) { return Append(value); }
LogStream& LogStream::operator<<(double value) { return Append(value); }
LogStream& LogStream::operator<<(bool value) { return Append(value ? 1 : 0); }
LogStream& LogStream::operator<<(const void* pointer) {
    if (Accepting()) {
        m_stream << std::hex << reinterpret_cast<uintptr_t>(pointer) << std::dec;
        m_appended = true;
    }
    return *this;
}
LogStream& LogStream::operator<<(const std::optional<int64_t>& value) {
    if (value.has_value()) {
        return Append(static_cast<long long>(*value));
    }
    return Append("empty");
}

// ---- UILogger ----

UILogger* UILogger::GetInstance() {
    static UILogger instance;
    return &instance;
}

const char* UILogger::LevelTag(int level) {
    switch (level) {
        case 0:
            return "[E]";
        case 1:
            return "[W]";
        case 2:
            return "[I]";
        case 4:
            return "[F]";
        default:
            return "[D]";
    }
}

std::string UILogger::RemoveMarkers(std::string text) {
    for (;;) {
        const size_t open = text.find("[[");
        const size_t close = text.find("]]");
        if (open == std::string::npos || close == std::string::npos) {
            return text;
        }
        // Remove the later one first so the earlier position stays valid.
        if (close > open) {
            text.erase(close, 2);
            text.erase(open, 2);
        } else {
            text.erase(open, 2);
            text.erase(close, 2);
        }
    }
}

std::string UILogger::LogPathOf(const std::string& directory, const std::string& fileName) {
    std::string dir = directory.empty() ? std::string("D:") : directory;
    // Directories reach us with a trailing separator of either kind; keep exactly one '/'.
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) {
        dir.pop_back();
    }
    return dir + "/" + fileName;
}

bool UILogger::IsModuleRegistered(int module) {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_modules.count(module) != 0;
}

void UILogger::SetBackend(std::shared_ptr<UILogBackend> backend) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    CloseLogFiles();
    for (auto& entry : m_modules) {
        entry.second = 0;
    }
    m_backend = std::move(backend);
}

void UILogger::ResetForTest() {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    CloseLogFiles();
    m_modules.clear();
    m_logDirectory.clear();
    m_keyLogSink = nullptr;
    m_keyLogEnabled = false;
}

void UILogger::SetLogPath(const std::string& directory, int level) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    CloseLogFiles();
    m_logDirectory = directory;
    OpenLogFiles(level);
}

void UILogger::CloseLogFiles() {
    if (!m_backend) {
        return;
    }
    for (const auto& entry : m_modules) {
        if (entry.second != 0) {
            m_backend->CloseLog(entry.second);
        }
    }
}

void UILogger::OpenLogFiles(int level) {
    for (const ModuleFile& file : kModuleFiles) {
        m_modules[file.module] = OpenLogFile(file.name, file.fixedLevel ? 2 : level, file.backups, kMaxSizeKb);
    }
}

uintptr_t UILogger::OpenLogFile(const std::string& fileName, int level, int backups, int maxSizeKb) {
    const std::string path = LogPathOf(m_logDirectory, fileName);
    if (path.size() >= kPathBufferSize || !m_backend) {
        return 0;
    }
    return m_backend->StartLog(path, maxSizeKb, backups, level);
}

void UILogger::SetKeyLogSink(std::function<void(const std::string&)> sink) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_keyLogSink = std::move(sink);
}

void UILogger::EnableKeyLog(bool on) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_keyLogEnabled = on;
}

void UILogger::OutputDirect(const std::string& text) {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    auto it = m_modules.find(kModuleMain);
    if (it == m_modules.end() || !m_backend || it->second == 0) {
        return;
    }
    m_backend->OutputDirect(it->second, text);
}

void UILogger::WriteLine(int level, const std::string& text, bool keyLog, int module) {
    const std::string line = LinePrefix(level) + RemoveMarkers(text);
    std::function<void(const std::string&)> sink;
    std::shared_ptr<UILogBackend> backend;
    uintptr_t handle = 0;
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        auto it = m_modules.find(module);
        if (it == m_modules.end()) {
            return;
        }
        handle = it->second;
        backend = m_backend;
        if (keyLog && m_keyLogEnabled) {
            sink = m_keyLogSink;
        }
    }
    for (size_t pos = 0; pos < line.size(); pos += kPieceSize) {
        const std::string piece = line.substr(pos, kPieceSize);
        if (backend && handle != 0) {
            backend->Output(handle, level, piece);
        }
        if (sink) {
            sink(piece);
        }
    }
}
