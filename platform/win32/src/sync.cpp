#include <errno.h>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "kernel.h"
#include "shared_name.h"
#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sync.h"
#include "win32_text.h"
#include "win32_time.h"

using namespace win32::detail;

namespace {

class EventObj : public KernelObject {
public:
    EventObj(bool manual, bool initial) : KernelObject(ObjType::Event), manual_(manual), set_(initial) {}
    bool Signaled(DWORD) const override { return set_; }
    bool Acquire(DWORD) override {
        if (!manual_) set_ = false;
        return false;
    }
    uint64_t BeginWait() override {
        ++waiting_;
        return pulses_;
    }
    void EndWait() override { --waiting_; }
    // A pulse releases the waits that began before it: all of them for a manual-reset
    // event, one for an auto-reset event.
    bool SignaledSince(DWORD, uint64_t token) const override {
        return set_ || (token != pulses_ && (manual_ || pulseWakes_ > 0));
    }
    bool AcquireSince(DWORD tid, uint64_t token) override {
        if (set_) return Acquire(tid);
        if (token != pulses_ && !manual_ && pulseWakes_ > 0) --pulseWakes_;
        return false;
    }
    void Set(bool on) { set_ = on; }
    void Pulse() {
        set_ = false;
        if (waiting_ == 0) return;
        ++pulses_;
        pulseWakes_ = manual_ ? 0 : 1;
    }

private:
    const bool manual_;
    // Guarded by the dispatcher lock.
    bool set_;
    size_t waiting_ = 0;
    uint64_t pulses_ = 0;
    unsigned pulseWakes_ = 0;
};

class SemaphoreObj : public KernelObject {
public:
    SemaphoreObj(LONG initial, LONG maximum) : KernelObject(ObjType::Semaphore), count_(initial), max_(maximum) {}
    bool Signaled(DWORD) const override { return count_ > 0; }
    bool Acquire(DWORD) override {
        --count_;
        return false;
    }
    // Dispatcher lock held.
    bool Release(LONG n, LONG* previous) {
        if (n <= 0 || n > max_ - count_) return false;
        if (previous) *previous = count_;
        count_ += n;
        return true;
    }

private:
    LONG count_;
    const LONG max_;
};

class MutexObj;
void RememberOwned(const std::shared_ptr<MutexObj>& m);

class MutexObj : public KernelObject, public std::enable_shared_from_this<MutexObj> {
public:
    MutexObj() : KernelObject(ObjType::Mutex) {}
    bool Signaled(DWORD tid) const override {
        if (owner_ == tid) return true;
        if (owner_ != 0) return false;
        // Free in this process; a named one must also be free in every other process.
        if (shared && !crossHeld_) crossHeld_ = shared->TryLockOwnership();
        return !shared || crossHeld_;
    }
    bool Acquire(DWORD tid) override {
        if (owner_ != tid) {
            owner_ = tid;
            RememberOwned(shared_from_this());
        }
        ++recursion_;
        bool abandoned = abandoned_;
        abandoned_ = false;
        return abandoned;
    }
    void Unreserve() override {
        if (owner_ == 0) GiveBackCross();
    }
    bool NeedsPolling() const override { return shared != nullptr; }
    bool Release(DWORD tid) {
        if (owner_ != tid || recursion_ == 0) return false;
        if (--recursion_ == 0) {
            owner_ = 0;
            GiveBackCross();
        }
        return true;
    }
    // The owning thread ended without releasing.
    void Abandon(DWORD tid) {
        if (owner_ != tid) return;
        owner_ = 0;
        recursion_ = 0;
        abandoned_ = true;
        GiveBackCross();
    }
    // Keeps the name visible to other processes while any handle is open.
    std::unique_ptr<win32::detail::SharedName> shared;

private:
    void GiveBackCross() {
        if (shared && crossHeld_) shared->UnlockOwnership();
        crossHeld_ = false;
    }
    // All guarded by the dispatcher lock.
    DWORD owner_ = 0;
    DWORD recursion_ = 0;
    bool abandoned_ = false;
    mutable bool crossHeld_ = false;
};

// Mutexes the thread owns, so that its end abandons them as on Windows.
struct OwnedMutexes {
    std::vector<std::weak_ptr<MutexObj>> list;
    ~OwnedMutexes() {
        DWORD tid = GetCurrentThreadId();
        std::lock_guard<std::mutex> g(Dispatch().mu);
        for (auto& weak : list) {
            if (auto m = weak.lock()) m->Abandon(tid);
        }
        Dispatch().cv.notify_all();
    }
};
thread_local OwnedMutexes t_owned;

void RememberOwned(const std::shared_ptr<MutexObj>& m) {
    auto& list = t_owned.list;
    std::erase_if(list, [](const std::weak_ptr<MutexObj>& w) { return w.expired(); });
    list.push_back(m);
}

class ThreadObj : public KernelObject {
public:
    ThreadObj() : KernelObject(ObjType::Thread) {}
    bool Signaled(DWORD) const override { return done; }
    // All guarded by the dispatcher lock.
    bool started = false;
    bool suspended = false;
    bool done = false;
    DWORD tid = 0;
    DWORD exitCode = STILL_ACTIVE;
    int priority = THREAD_PRIORITY_NORMAL;
};

// Priorities asked for threads the layer did not start (the calling thread's pseudo handle).
thread_local int t_ownPriority = THREAD_PRIORITY_NORMAL;

bool ValidPriority(int p) {
    return p == THREAD_PRIORITY_IDLE || p == THREAD_PRIORITY_TIME_CRITICAL ||
           (p >= THREAD_PRIORITY_LOWEST && p <= THREAD_PRIORITY_HIGHEST);
}

// The thread id behind a handle (the pseudo handle is the caller), or 0.
DWORD TidOf(HANDLE h, std::shared_ptr<ThreadObj>* object) {
    if (h == reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2))) return GetCurrentThreadId();
    auto t = Lookup<ThreadObj>(h, ObjType::Thread);
    if (!t) return 0;
    std::lock_guard<std::mutex> g(Dispatch().mu);
    if (t->done) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (object) *object = t;
    return t->tid;
}

// Objects named within this process (events, semaphores, mutexes share one namespace).
struct NameSpace {
    std::mutex mu;
    std::map<std::string, std::weak_ptr<KernelObject>> objects;
};
NameSpace& Names() {
    static NameSpace names;
    return names;
}

std::string NameOf(LPCWSTR w) { return w ? win32::WideToUtf8(w) : std::string(); }
std::string NameOf(LPCSTR a) { return a ? std::string(a) : std::string(); }

// Returns the existing object of that name (ERROR_ALREADY_EXISTS), a new one from `make`,
// or null with ERROR_INVALID_HANDLE when the name belongs to another kind of object.
template <class Make>
HANDLE CreateNamed(const std::string& name, ObjType type, Make make) {
    if (name.empty()) {
        auto object = make();
        if (!object) return nullptr;
        SetLastError(ERROR_SUCCESS);
        return InsertHandle(std::move(object));
    }
    auto& ns = Names();
    std::lock_guard<std::mutex> g(ns.mu);
    auto it = ns.objects.find(name);
    if (it != ns.objects.end()) {
        if (auto existing = it->second.lock()) {
            if (existing->type != type) {
                SetLastError(ERROR_INVALID_HANDLE);
                return nullptr;
            }
            HANDLE h = InsertHandle(existing);
            SetLastError(ERROR_ALREADY_EXISTS);
            return h;
        }
    }
    DWORD error = ERROR_SUCCESS;
    auto object = make(&error);
    if (!object) return nullptr;
    std::erase_if(ns.objects, [](const auto& entry) { return entry.second.expired(); });
    ns.objects[name] = object;
    HANDLE h = InsertHandle(std::move(object));
    SetLastError(error);
    return h;
}

HANDLE OpenNamed(const std::string& name, ObjType type) {
    auto& ns = Names();
    std::lock_guard<std::mutex> g(ns.mu);
    auto it = ns.objects.find(name);
    std::shared_ptr<KernelObject> existing = it == ns.objects.end() ? nullptr : it->second.lock();
    if (!existing) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (existing->type != type) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return InsertHandle(existing);
}

HANDLE NewEvent(BOOL manual, BOOL initial, const std::string& name) {
    return CreateNamed(name, ObjType::Event, [&](DWORD* = nullptr) {
        return std::static_pointer_cast<KernelObject>(std::make_shared<EventObj>(manual != FALSE, initial != FALSE));
    });
}

HANDLE NewSemaphore(LONG initial, LONG maximum, const std::string& name) {
    if (maximum <= 0 || initial < 0 || initial > maximum) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateNamed(name, ObjType::Semaphore, [&](DWORD* = nullptr) {
        return std::static_pointer_cast<KernelObject>(std::make_shared<SemaphoreObj>(initial, maximum));
    });
}

HANDLE NewMutex(BOOL initialOwner, const std::string& name) {
    HANDLE h = CreateNamed(name, ObjType::Mutex, [&](DWORD* error = nullptr) -> std::shared_ptr<KernelObject> {
        auto m = std::make_shared<MutexObj>();
        if (!name.empty()) {
            bool existed = false;
            DWORD err = ERROR_SUCCESS;
            m->shared = SharedName::Open("mutex", name, true, 0, &existed, &err);
            if (!m->shared) {
                SetLastError(err);
                return nullptr;
            }
            if (existed && error) *error = ERROR_ALREADY_EXISTS;
        }
        return m;
    });
    if (h && initialOwner && GetLastError() != ERROR_ALREADY_EXISTS) {
        DWORD saved = GetLastError();
        WaitForSingleObject(h, INFINITE);
        SetLastError(saved);
    }
    return h;
}

DWORD WaitObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD ms) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<KernelObject>> objects;
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto object = LookupHandle(handles[i]);
        if (!object || !object->Waitable()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        if (waitAll) {
            for (auto& other : objects) {
                if (other == object) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
            }
        }
        objects.push_back(std::move(object));
    }
    const DWORD tid = GetCurrentThreadId();
    const uint64_t deadline = win32::DeadlineAfter(ms);
    DWORD result = WAIT_TIMEOUT;
    auto& d = Dispatch();
    std::unique_lock<std::mutex> lock(d.mu);
    // How often a wait re-checks objects that other processes change.
    constexpr uint64_t kCrossProcessPollMs = 10;
    uint64_t poll = 0;
    for (auto& o : objects) {
        if (o->NeedsPolling()) poll = kCrossProcessPollMs;
    }
    std::vector<uint64_t> tokens;
    for (auto& o : objects) tokens.push_back(o->BeginWait());
    auto ready = [&] {
        if (waitAll) {
            for (DWORD i = 0; i < count; ++i) {
                if (!objects[i]->SignaledSince(tid, tokens[i])) {
                    for (auto& r : objects) r->Unreserve();
                    return false;
                }
            }
            bool abandoned = false;
            for (DWORD i = 0; i < count; ++i) abandoned = objects[i]->AcquireSince(tid, tokens[i]) || abandoned;
            result = abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
            return true;
        }
        for (DWORD i = 0; i < count; ++i) {
            if (objects[i]->SignaledSince(tid, tokens[i])) {
                result = (objects[i]->AcquireSince(tid, tokens[i]) ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
                return true;
            }
        }
        return false;
    };
    win32::WaitUntilPolling(lock, d.cv, deadline, ready, poll);
    for (auto& o : objects) o->EndWait();
    return result;
}

}  // namespace

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    return WaitObjects(1, &hHandle, false, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds) {
    return WaitObjects(nCount, lpHandles, bWaitAll != FALSE, dwMilliseconds);
}

// ---- threads

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                    DWORD dwCreationFlags, LPDWORD lpThreadId) {
    if (!lpStartAddress) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object = std::make_shared<ThreadObj>();
    object->suspended = (dwCreationFlags & CREATE_SUSPENDED) != 0;
    auto& d = Dispatch();
    try {
        std::thread([object, lpStartAddress, lpParameter] {
            auto& disp = Dispatch();
            {
                std::unique_lock<std::mutex> lock(disp.mu);
                object->tid = GetCurrentThreadId();
                object->started = true;
                disp.cv.notify_all();
                disp.cv.wait(lock, [&] { return !object->suspended; });
            }
            DWORD code = 0;
            try {
                code = lpStartAddress(lpParameter);
            } catch (...) {
                code = ERROR_INVALID_FUNCTION;  // an exception must not cross the thread entry
            }
            std::lock_guard<std::mutex> g(disp.mu);
            object->exitCode = code;
            object->done = true;
            disp.cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    DWORD tid = 0;
    {
        std::unique_lock<std::mutex> lock(d.mu);
        d.cv.wait(lock, [&] { return object->started; });
        tid = object->tid;
    }
    if (lpThreadId) *lpThreadId = tid;
    return InsertHandle(object);
}

uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(WINAPI* start_address)(void*), void* arglist,
                         unsigned initflag, unsigned* thrdaddr) {
    DWORD tid = 0;
    // Both entry types return a 32-bit code from one pointer argument.
    HANDLE h = CreateThread(static_cast<LPSECURITY_ATTRIBUTES>(security), stack_size,
                            reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(start_address)),
                            arglist, initflag, &tid);
    if (h && thrdaddr) *thrdaddr = tid;
    return reinterpret_cast<uintptr_t>(h);
}

DWORD ResumeThread(HANDLE hThread) {
    auto t = Lookup<ThreadObj>(hThread, ObjType::Thread);
    if (!t) return static_cast<DWORD>(-1);
    auto& d = Dispatch();
    std::lock_guard<std::mutex> g(d.mu);
    DWORD previous = t->suspended ? 1 : 0;
    t->suspended = false;
    d.cv.notify_all();
    return previous;
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
    auto t = Lookup<ThreadObj>(hThread, ObjType::Thread);
    if (!t || !lpExitCode) {
        if (t) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(Dispatch().mu);
    *lpExitCode = t->exitCode;
    return TRUE;
}

DWORD GetThreadId(HANDLE Thread) {
    if (Thread == GetCurrentThread()) return GetCurrentThreadId();
    auto t = Lookup<ThreadObj>(Thread, ObjType::Thread);
    if (!t) return 0;
    std::lock_guard<std::mutex> g(Dispatch().mu);
    return t->tid;
}

BOOL TerminateThread(HANDLE, DWORD) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

HANDLE GetCurrentThread(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2)); }

BOOL SwitchToThread(void) { return sched_yield() == 0 ? TRUE : FALSE; }

// ---- events, mutexes, semaphores

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
    return NewEvent(bManualReset, bInitialState, NameOf(lpName));
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName) {
    return NewEvent(bManualReset, bInitialState, NameOf(lpName));
}

static BOOL SetEventState(HANDLE hEvent, bool on) {
    auto e = Lookup<EventObj>(hEvent, ObjType::Event);
    if (!e) return FALSE;
    auto& d = Dispatch();
    std::lock_guard<std::mutex> g(d.mu);
    e->Set(on);
    if (on) d.cv.notify_all();
    return TRUE;
}

BOOL SetEvent(HANDLE hEvent) { return SetEventState(hEvent, true); }

BOOL PulseEvent(HANDLE hEvent) {
    auto e = Lookup<EventObj>(hEvent, ObjType::Event);
    if (!e) return FALSE;
    auto& d = Dispatch();
    std::lock_guard<std::mutex> g(d.mu);
    e->Pulse();
    d.cv.notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent) { return SetEventState(hEvent, false); }

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCSTR lpName) {
    return NewMutex(bInitialOwner, NameOf(lpName));
}

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCWSTR lpName) {
    return NewMutex(bInitialOwner, NameOf(lpName));
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR lpName) {
    std::string name = NameOf(lpName);
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (HANDLE h = OpenNamed(name, ObjType::Mutex)) return h;
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return nullptr;
    // Held by another process only: join it.
    bool existed = false;
    DWORD err = ERROR_SUCCESS;
    auto probe = SharedName::Open("mutex", name, false, 0, &existed, &err);
    if (!probe) {
        SetLastError(err);
        return nullptr;
    }
    // Keep the presence just taken, so the mutex cannot vanish between the look-up and here.
    HANDLE h = CreateNamed(name, ObjType::Mutex, [&](DWORD* = nullptr) -> std::shared_ptr<KernelObject> {
        auto m = std::make_shared<MutexObj>();
        m->shared = std::move(probe);
        return m;
    });
    if (h) SetLastError(ERROR_SUCCESS);
    return h;
}

BOOL ReleaseMutex(HANDLE hMutex) {
    auto m = Lookup<MutexObj>(hMutex, ObjType::Mutex);
    if (!m) return FALSE;
    auto& d = Dispatch();
    std::lock_guard<std::mutex> g(d.mu);
    if (!m->Release(GetCurrentThreadId())) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    d.cv.notify_all();
    return TRUE;
}

HANDLE CreateSemaphoreA(LPSECURITY_ATTRIBUTES, LONG lInitialCount, LONG lMaximumCount, LPCSTR lpName) {
    return NewSemaphore(lInitialCount, lMaximumCount, NameOf(lpName));
}

HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES, LONG lInitialCount, LONG lMaximumCount, LPCWSTR lpName) {
    return NewSemaphore(lInitialCount, lMaximumCount, NameOf(lpName));
}

BOOL ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LONG* lpPreviousCount) {
    auto s = Lookup<SemaphoreObj>(hSemaphore, ObjType::Semaphore);
    if (!s) return FALSE;
    auto& d = Dispatch();
    std::lock_guard<std::mutex> g(d.mu);
    if (!s->Release(lReleaseCount, lpPreviousCount)) {
        SetLastError(lReleaseCount <= 0 ? ERROR_INVALID_PARAMETER : ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    d.cv.notify_all();
    return TRUE;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority) {
    if (!ValidPriority(nPriority)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<ThreadObj> t;
    const DWORD tid = TidOf(hThread, &t);
    if (!tid) return FALSE;
    // Windows levels to nice values: idle 19, lowest 10, below normal 5, ... critical -20.
    const int nice = nPriority == THREAD_PRIORITY_IDLE            ? 19
                     : nPriority == THREAD_PRIORITY_TIME_CRITICAL ? -20
                                                                   : -5 * nPriority;
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);  // refused raises are not an error here
    if (t) {
        std::lock_guard<std::mutex> g(Dispatch().mu);
        t->priority = nPriority;
    } else {
        t_ownPriority = nPriority;
    }
    return TRUE;
}

int GetThreadPriority(HANDLE hThread) {
    std::shared_ptr<ThreadObj> t;
    if (!TidOf(hThread, &t)) return THREAD_PRIORITY_ERROR_RETURN;
    if (!t) return t_ownPriority;
    std::lock_guard<std::mutex> g(Dispatch().mu);
    return t->priority;
}

DWORD_PTR SetThreadAffinityMask(HANDLE hThread, DWORD_PTR dwThreadAffinityMask) {
    const DWORD tid = TidOf(hThread, nullptr);
    if (!tid || dwThreadAffinityMask == 0) {
        if (tid) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    cpu_set_t old, wanted;
    CPU_ZERO(&wanted);
    if (sched_getaffinity(static_cast<pid_t>(tid), sizeof old, &old) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return 0;
    }
    for (unsigned i = 0; i < sizeof(DWORD_PTR) * 8; ++i) {
        if (dwThreadAffinityMask & (DWORD_PTR{1} << i)) CPU_SET(i, &wanted);
    }
    if (sched_setaffinity(static_cast<pid_t>(tid), sizeof wanted, &wanted) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD_PTR previous = 0;
    for (unsigned i = 0; i < sizeof(DWORD_PTR) * 8; ++i) {
        if (CPU_ISSET(i, &old)) previous |= DWORD_PTR{1} << i;
    }
    return previous;
}
