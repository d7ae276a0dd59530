#include <errno.h>
#include <unistd.h>

#include <unordered_map>

#include "kernel.h"
#include "win32_errors.h"
#include "win32_sync.h"
#include "win32_time.h"

namespace win32::detail {
namespace {

struct HandleTable {
    std::mutex mu;
    // Values grow and are never reused, so a stale handle never reaches a newer object.
    uintptr_t next = 0x1000;
    std::unordered_map<uintptr_t, std::shared_ptr<KernelObject>> objects;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Dispatcher& Dispatch() {
    static Dispatcher dispatcher;
    return dispatcher;
}

HANDLE InsertHandle(std::shared_ptr<KernelObject> object) {
    auto& t = Table();
    std::lock_guard<std::mutex> g(t.mu);
    uintptr_t value = t.next;
    t.next += 4;
    t.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE h) {
    auto& t = Table();
    std::lock_guard<std::mutex> g(t.mu);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(h));
    if (it == t.objects.end()) return nullptr;
    return it->second;
}

std::shared_ptr<KernelObject> LookupTyped(HANDLE h, ObjType type) {
    auto object = LookupHandle(h);
    if (!object || object->type != type) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return object;
}

bool RemoveHandle(HANDLE h) {
    std::shared_ptr<KernelObject> doomed;  // destroyed outside the table lock
    auto& t = Table();
    std::lock_guard<std::mutex> g(t.mu);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(h));
    if (it == t.objects.end()) return false;
    doomed = std::move(it->second);
    t.objects.erase(it);
    return true;
}

void EnsureCoreAlive() {
    Dispatch();
    Table();
    win32::BlockedWaiterCount();
}

uint64_t HundredNsPerClockTick() {
    const long hz = sysconf(_SC_CLK_TCK);
    return 10000000ull / static_cast<uint64_t>(hz > 0 ? hz : 100);
}

DWORD ErrorFromErrno(int err) {
    switch (err) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM: return ERROR_ACCESS_DENIED;
        case EBADF: return ERROR_INVALID_HANDLE;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case EEXIST: return ERROR_ALREADY_EXISTS;
        case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
        case EPIPE: return ERROR_BROKEN_PIPE;
        case EAGAIN:
        case EMFILE:
        case ENFILE: return ERROR_NO_SYSTEM_RESOURCES;
        default: return ERROR_INVALID_PARAMETER;
    }
}

}  // namespace win32::detail

BOOL CloseHandle(HANDLE hObject) {
    if (!win32::detail::RemoveHandle(hObject)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
