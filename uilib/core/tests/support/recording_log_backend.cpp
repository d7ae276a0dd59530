#include "recording_log_backend.h"

uintptr_t RecordingLogBackend::StartLog(const std::string& path, int maxSizeKb, int backups, int printLevel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const uintptr_t handle = m_next++;
    File file;
    file.path = path;
    file.maxSizeKb = maxSizeKb;
    file.backups = backups;
    file.printLevel = printLevel;
    m_files[handle] = file;
    return handle;
}

void RecordingLogBackend::Output(uintptr_t handle, int level, const std::string& piece) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_files.find(handle);
    if (it == m_files.end() || !it->second.open || level > it->second.printLevel) {
        return;
    }
    it->second.lines.push_back(piece);
}

void RecordingLogBackend::OutputDirect(uintptr_t handle, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_files.find(handle);
    if (it != m_files.end() && it->second.open) {
        it->second.lines.push_back(text);
    }
}

void RecordingLogBackend::CloseLog(uintptr_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_files.find(handle);
    if (it != m_files.end()) {
        it->second.open = false;
    }
}

std::vector<std::string> RecordingLogBackend::Lines(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> lines;
    for (auto it = m_files.rbegin(); it != m_files.rend(); ++it) {
        const std::string& p = it->second.path;
        if (p.size() >= fileName.size() && p.compare(p.size() - fileName.size(), fileName.size(), fileName) == 0) {
            return it->second.lines;
        }
    }
    return lines;
}

std::vector<RecordingLogBackend::File> RecordingLogBackend::Files() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<File> files;
    for (const auto& entry : m_files) {
        files.push_back(entry.second);
    }
    return files;
}

std::vector<std::string> RecordingLogBackend::Find(const std::string& needle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> found;
    for (const auto& entry : m_files) {
        for (const auto& line : entry.second.lines) {
            if (line.find(needle) != std::string::npos) {
                found.push_back(line);
            }
        }
    }
    return found;
}

ScopedRecordingLog::ScopedRecordingLog(int level, const std::string& dir)
    : m_backend(std::make_shared<RecordingLogBackend>()) {
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(m_backend);
    UILogger::GetInstance()->SetLogPath(dir, level);
}

ScopedRecordingLog::~ScopedRecordingLog() {
    UILogger::GetInstance()->ResetForTest();
    UILogger::GetInstance()->SetBackend(UILogger::DefaultBackend());
}
