#pragma once
// Private core of the layer: the handle table and the dispatcher lock that guards the
// state of every waitable object.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include <vector>

#include "windef.h"
#include "win32_process.h"

namespace win32::detail {

enum class ObjType { Event, Mutex, Semaphore, Thread, Process, FileMapping, Pipe, RegistryKey, Snapshot };

class KernelObject {
public:
    explicit KernelObject(ObjType t) : type(t) {}
    virtual ~KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;

    const ObjType type;

    virtual bool Waitable() const { return true; }
    // Both run with the dispatcher lock held. Acquire consumes the signal (auto-reset
    // event, semaphore unit, mutex ownership) and reports an abandoned mutex.
    virtual bool Signaled(DWORD tid) const = 0;
    virtual bool Acquire(DWORD tid) { (void)tid; return false; }
    // A wait starts and ends (dispatcher lock held). The token it gets back is passed to
    // the *Since calls, so an object can tell waits that began before an event of its own
    // (a pulse) from later ones.
    virtual uint64_t BeginWait() { return 0; }
    virtual void EndWait() {}
    virtual bool SignaledSince(DWORD tid, uint64_t token) const {
        (void)token;
        return Signaled(tid);
    }
    virtual bool AcquireSince(DWORD tid, uint64_t token) {
        (void)token;
        return Acquire(tid);
    }
    // A wait-all that did not complete gives back what Signaled reserved.
    virtual void Unreserve() {}
    // State changed by other processes raises no notification: waits must poll.
    virtual bool NeedsPolling() const { return false; }
};

struct Dispatcher {
    std::mutex mu;
    std::condition_variable cv;
};
// Guards the signal state of all waitable objects; notify cv after any change.
Dispatcher& Dispatch();

HANDLE InsertHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupHandle(HANDLE h);
// The object behind `h` if it has type `t`; otherwise null with ERROR_INVALID_HANDLE.
std::shared_ptr<KernelObject> LookupTyped(HANDLE h, ObjType t);
bool RemoveHandle(HANDLE h);

template <class T>
std::shared_ptr<T> Lookup(HANDLE h, ObjType t) {
    return std::static_pointer_cast<T>(LookupTyped(h, t));
}

// Constructs the layer's shared tables now. A long-lived object that calls this first in
// its constructor is destroyed before them at exit, so its thread can use them to the end.
void EnsureCoreAlive();

// Writes a 64-bit count of 100 ns units into a FILETIME (null is ignored).
inline void StoreFileTime(FILETIME* ft, uint64_t value) {
    if (!ft) return;
    ft->dwLowDateTime = static_cast<DWORD>(value);
    ft->dwHighDateTime = static_cast<DWORD>(value >> 32);
}

// 100 ns units per clock tick of /proc's time fields.
uint64_t HundredNsPerClockTick();

// A child process to start: argument words as given, no shell in between.
struct SpawnRequest {
    std::string program;
    std::vector<std::string> argv;
    bool inheritEnv = true;
    std::vector<std::string> env;  // used when inheritEnv is false
    std::string cwd;               // empty: the caller's
    bool search = false;           // look the program up in PATH
    bool newGroup = false;
    const STARTUPINFOW* startup = nullptr;  // standard handles with STARTF_USESTDHANDLES
};
BOOL Spawn(const SpawnRequest& request, LPPROCESS_INFORMATION out);

// Last error from an errno value.
DWORD ErrorFromErrno(int err);

}  // namespace win32::detail
