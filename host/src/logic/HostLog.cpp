#include "HostLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "../HostPorts.h"

namespace HostLog {
namespace {

constexpr int kMaxSizeKb = 2048;
constexpr int kBackupCount = 1;
constexpr size_t kMaxLine = 4096;

std::atomic<int> g_handle{0};
// Open and Close run on the main thread or the pump thread; the lock keeps a close and
// a reopen from interleaving. Writers only read the atomic handle.
std::mutex g_openLock;

}  // namespace

void Open(const std::string& directory, const std::string& fileName, int printLevel) {
    std::lock_guard<std::mutex> lock(g_openLock);
    if (g_handle.load() != 0) return;
    host::LogBackend* backend = host::CurrentPorts().log;
    if (backend == nullptr) return;
    g_handle.store(backend->Start(directory + fileName, kMaxSizeKb, kBackupCount, printLevel));
}

void Close() {
    std::lock_guard<std::mutex> lock(g_openLock);
    const int handle = g_handle.exchange(0);
    if (handle == 0) return;
    if (host::LogBackend* backend = host::CurrentPorts().log) backend->Close(handle);
}

bool IsOpen() { return g_handle.load() != 0; }

void Write(const char* function, const char* file, int line, int level, const char* format, ...) {
    const int handle = g_handle.load();
    host::LogBackend* backend = host::CurrentPorts().log;
    if (handle == 0 || backend == nullptr || format == nullptr) return;
    char text[kMaxLine];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (n < 0) return;
    backend->Write(handle, level, function != nullptr ? function : "", file != nullptr ? file : "", line, text);
}

}  // namespace HostLog
