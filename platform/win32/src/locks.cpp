// Critical sections, slim reader/writer locks, condition variables and Interlocked*.
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>

#include "win32_errors.h"
#include "win32_process.h"
#include "win32_sync.h"
#include "win32_time.h"

namespace {

struct CsImpl {
    std::mutex mu;
    std::atomic<DWORD> owner{0};
    LONG recursion = 0;  // touched only by the owner
};

CsImpl* Impl(LPCRITICAL_SECTION cs) { return static_cast<CsImpl*>(cs->impl); }

// The SRW lock and condition variable words are zero-initialised pointers with no
// clean-up call, so their state lives in the word itself: a reader count, or kWriter.
using Word = std::atomic_ref<PVOID>;
const PVOID kWriter = reinterpret_cast<PVOID>(UINTPTR_MAX);

PVOID Add(PVOID v, intptr_t d) { return reinterpret_cast<PVOID>(reinterpret_cast<uintptr_t>(v) + d); }

Word SrwWord(PSRWLOCK l) { return Word(l->Ptr); }
Word CvWord(PCONDITION_VARIABLE c) { return Word(c->Ptr); }

// Adds `d` to the word and returns the previous value.
PVOID FetchAdd(Word w, intptr_t d) {
    PVOID cur = w.load(std::memory_order_relaxed);
    while (!w.compare_exchange_weak(cur, Add(cur, d), std::memory_order_acq_rel)) {
    }
    return cur;
}

// One lock and condition for every sleeping condition variable; a sleeper waits for the
// variable's sequence word to change.
struct CvSleepers {
    std::mutex mu;
    std::condition_variable cv;
};
CvSleepers& Sleepers() {
    static CvSleepers sleepers;
    return sleepers;
}

void Wake(PCONDITION_VARIABLE c) {
    FetchAdd(CvWord(c), 1);
    auto& s = Sleepers();
    std::lock_guard<std::mutex> g(s.mu);
    s.cv.notify_all();
}

// Releases the caller's lock with `release`, waits for a wake or the time-out, and
// takes the lock again with `acquire`.
template <class Release, class Acquire>
BOOL SleepOn(PCONDITION_VARIABLE c, DWORD ms, Release release, Acquire acquire) {
    const uint64_t deadline = win32::DeadlineAfter(ms);
    auto& s = Sleepers();
    bool woken;
    {
        std::unique_lock<std::mutex> lock(s.mu);
        const PVOID seq = CvWord(c).load();
        release();
        woken = win32::WaitUntil(lock, s.cv, deadline, [&] { return CvWord(c).load() != seq; });
    }
    acquire();
    if (!woken) {
        SetLastError(ERROR_TIMEOUT);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    InitializeCriticalSectionAndSpinCount(lpCriticalSection, 0);
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION cs, DWORD dwSpinCount) {
    // The C structure owns the implementation until DeleteCriticalSection.
    cs->impl = std::make_unique<CsImpl>().release();
    cs->LockCount = -1;
    cs->RecursionCount = 0;
    cs->OwningThread = 0;
    cs->SpinCount = dwSpinCount;
    return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs) {
    CsImpl* impl = Impl(cs);
    const DWORD me = GetCurrentThreadId();
    if (impl->owner.load(std::memory_order_acquire) != me) {
        impl->mu.lock();
        impl->owner.store(me, std::memory_order_release);
    }
    ++impl->recursion;
    cs->RecursionCount = impl->recursion;
    cs->OwningThread = me;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs) {
    CsImpl* impl = Impl(cs);
    const DWORD me = GetCurrentThreadId();
    if (impl->owner.load(std::memory_order_acquire) != me) {
        if (!impl->mu.try_lock()) return FALSE;
        impl->owner.store(me, std::memory_order_release);
    }
    ++impl->recursion;
    cs->RecursionCount = impl->recursion;
    cs->OwningThread = me;
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs) {
    CsImpl* impl = Impl(cs);
    // Leaving a section the thread does not hold would corrupt it; ignore the call.
    if (impl->owner.load(std::memory_order_acquire) != GetCurrentThreadId() || impl->recursion == 0) return;
    cs->RecursionCount = --impl->recursion;
    if (impl->recursion == 0) {
        cs->OwningThread = 0;
        impl->owner.store(0, std::memory_order_release);
        impl->mu.unlock();
    }
}

void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
    std::unique_ptr<CsImpl> owned(Impl(cs));
    cs->impl = nullptr;
}

void InitializeSRWLock(PSRWLOCK SRWLock) { SRWLock->Ptr = nullptr; }

void AcquireSRWLockExclusive(PSRWLOCK l) {
    Word w = SrwWord(l);
    for (;;) {
        PVOID expected = nullptr;
        if (w.compare_exchange_weak(expected, kWriter, std::memory_order_acquire)) return;
        if (expected != nullptr) w.wait(expected);
    }
}

BOOLEAN TryAcquireSRWLockExclusive(PSRWLOCK l) {
    PVOID expected = nullptr;
    return SrwWord(l).compare_exchange_strong(expected, kWriter, std::memory_order_acquire) ? TRUE : FALSE;
}

void ReleaseSRWLockExclusive(PSRWLOCK l) {
    Word w = SrwWord(l);
    w.store(nullptr, std::memory_order_release);
    w.notify_all();
}

void AcquireSRWLockShared(PSRWLOCK l) {
    Word w = SrwWord(l);
    for (;;) {
        PVOID cur = w.load(std::memory_order_relaxed);
        if (cur == kWriter) {
            w.wait(cur);
            continue;
        }
        if (w.compare_exchange_weak(cur, Add(cur, 1), std::memory_order_acquire)) return;
    }
}

BOOLEAN TryAcquireSRWLockShared(PSRWLOCK l) {
    Word w = SrwWord(l);
    PVOID cur = w.load(std::memory_order_relaxed);
    while (cur != kWriter) {
        if (w.compare_exchange_weak(cur, Add(cur, 1), std::memory_order_acquire)) return TRUE;
    }
    return FALSE;
}

void ReleaseSRWLockShared(PSRWLOCK l) {
    Word w = SrwWord(l);
    if (FetchAdd(w, -1) == Add(nullptr, 1)) w.notify_all();
}

void InitializeConditionVariable(PCONDITION_VARIABLE ConditionVariable) { ConditionVariable->Ptr = nullptr; }

void WakeConditionVariable(PCONDITION_VARIABLE ConditionVariable) { Wake(ConditionVariable); }

void WakeAllConditionVariable(PCONDITION_VARIABLE ConditionVariable) { Wake(ConditionVariable); }

BOOL SleepConditionVariableCS(PCONDITION_VARIABLE c, PCRITICAL_SECTION cs, DWORD dwMilliseconds) {
    CsImpl* impl = Impl(cs);
    // Sleeping on a section the thread does not hold would release someone else's lock.
    if (impl->owner.load(std::memory_order_acquire) != GetCurrentThreadId()) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    LONG depth = 0;
    return SleepOn(
        c, dwMilliseconds,
        [&] {
            depth = impl->recursion;
            impl->recursion = 1;
            LeaveCriticalSection(cs);
        },
        [&] {
            EnterCriticalSection(cs);
            impl->recursion = depth;
            cs->RecursionCount = depth;
        });
}

BOOL SleepConditionVariableSRW(PCONDITION_VARIABLE c, PSRWLOCK l, DWORD dwMilliseconds, ULONG Flags) {
    const bool shared = (Flags & CONDITION_VARIABLE_LOCKMODE_SHARED) != 0;
    return SleepOn(
        c, dwMilliseconds, [&] { shared ? ReleaseSRWLockShared(l) : ReleaseSRWLockExclusive(l); },
        [&] { shared ? AcquireSRWLockShared(l) : AcquireSRWLockExclusive(l); });
}

// ---- Interlocked: full barriers

#define KIV_ATOMIC_OPS(T, Sfx)                                                                      \
    T InterlockedIncrement##Sfx(T volatile* a) { return __atomic_add_fetch(a, 1, __ATOMIC_SEQ_CST); } \
    T InterlockedDecrement##Sfx(T volatile* a) { return __atomic_sub_fetch(a, 1, __ATOMIC_SEQ_CST); } \
    T InterlockedExchange##Sfx(T volatile* t, T v) { return __atomic_exchange_n(t, v, __ATOMIC_SEQ_CST); } \
    T InterlockedExchangeAdd##Sfx(T volatile* a, T v) { return __atomic_fetch_add(a, v, __ATOMIC_SEQ_CST); } \
    T InterlockedCompareExchange##Sfx(T volatile* d, T x, T c) {                                    \
        __atomic_compare_exchange_n(d, &c, x, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);           \
        return c;                                                                                   \
    }

KIV_ATOMIC_OPS(LONG, )
KIV_ATOMIC_OPS(LONGLONG, 64)
#undef KIV_ATOMIC_OPS

PVOID InterlockedExchangePointer(PVOID volatile* Target, PVOID Value) {
    return __atomic_exchange_n(Target, Value, __ATOMIC_SEQ_CST);
}

PVOID InterlockedCompareExchangePointer(PVOID volatile* Destination, PVOID ExChange, PVOID Comperand) {
    __atomic_compare_exchange_n(Destination, &Comperand, ExChange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return Comperand;
}
