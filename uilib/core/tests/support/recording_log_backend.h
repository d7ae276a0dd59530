#pragma once
// A log backend that keeps every line in memory, with the file's print level applied.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "infra/log/ui_logger.h"

class RecordingLogBackend : public UILogBackend {
public:
    struct File {
        std::string path;
        int maxSizeKb = 0;
        int backups = 0;
        int printLevel = 0;
        bool open = true;
        std::vector<std::string> lines;
    };

    uintptr_t StartLog(const std::string& path, int maxSizeKb, int backups, int printLevel) override;
    void Output(uintptr_t handle, int level, const std::string& piece) override;
    void OutputDirect(uintptr_t handle, const std::string& text) override;
    void CloseLog(uintptr_t handle) override;

    // Lines of the file whose path ends with `fileName`, of the newest handle for it.
    std::vector<std::string> Lines(const std::string& fileName);
    std::vector<File> Files();
    // Lines of every file holding `needle`.
    std::vector<std::string> Find(const std::string& needle);

private:
    std::mutex m_mutex;
    std::map<uintptr_t, File> m_files;
    uintptr_t m_next = 1;
};

// Installs a fresh recording backend and opens the three logs under `dir` at `level`;
// restores a logger without files on destruction.
class ScopedRecordingLog {
public:
    explicit ScopedRecordingLog(int level = 3, const std::string& dir = "/logs/");
    ~ScopedRecordingLog();
    RecordingLogBackend& backend() { return *m_backend; }

private:
    std::shared_ptr<RecordingLogBackend> m_backend;
};
