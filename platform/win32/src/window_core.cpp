// Window table, classes, per-thread queues, sent/posted messages and timers.

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "win32_errors.h"
#include "win32_process.h"
#include "win32_text.h"
#include "win32_time.h"
#include "window_internal.h"

namespace win32::wnd {

int64_t RealNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Narrow(const wchar_t* s) { return s ? win32::WideToUtf8(s) : std::string(); }

namespace {

int64_t ClockMs() { return static_cast<int64_t>(win32::NowMs()); }

constexpr size_t kPostQuota = 10000;
constexpr int64_t kHungAfterMs = 5000;
constexpr uint32_t kFirstHandle = 0x10000;  // above HWND_BROADCAST and small sentinels
constexpr uint32_t kLastHandle = 0x7FFFFFFF;
constexpr uint32_t kDesktopHandle = 0x0010;  // below kFirstHandle, never handed out

struct Queue;

struct Window {
    uint32_t id = 0;
    DWORD tid = 0;
    std::shared_ptr<Queue> queue;
    std::string cls;
    std::string title;
    WNDPROC proc = nullptr;
    uint32_t parent = 0;
    bool messageOnly = false;
    bool visible = false;
    RECT rect{};
    bool destroying = false;
    bool published = false;
    HINSTANCE instance = nullptr;
    LONG_PTR userdata = 0;
    LONG_PTR style = 0;
    LONG_PTR exstyle = 0;
    LONG_PTR ctrlId = 0;
    std::vector<uint8_t> extra;
};

struct ClassInfo {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int cbWndExtra = 0;
};

struct SentMessage {
    uint32_t hwnd = 0;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    DWORD senderPid = 0;
    std::vector<uint8_t> data;  // owned block of a transfer from another process
    COPYDATASTRUCT cds{};
    std::function<void(TransferStatus, LRESULT)> complete;
};

struct Timer {
    uint32_t hwnd = 0;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    int64_t due = 0;
};

struct Queue {
    DWORD tid = 0;
    std::mutex mu;
    std::condition_variable cv;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    std::vector<Timer> timers;
    bool quit = false;
    int quitCode = 0;
    bool alive = true;
    bool waiting = false;
    int64_t lastCheck = ClockMs();
    uint64_t seq = 0;  // bumped by everything that may end a wait on cv
    void Signal() {
        ++seq;
        cv.notify_all();
    }
};

struct Registry {
    std::mutex mu;
    std::map<uint32_t, std::shared_ptr<Window>> windows;
    std::map<DWORD, std::shared_ptr<Queue>> queues;
    std::vector<ClassInfo> classes;
    ATOM nextAtom = 0xC000;
    uint32_t nextHandle = kFirstHandle;
    std::map<uint32_t, ForeignWindow> foreign;
    std::map<std::pair<DWORD, uint32_t>, uint32_t> foreignByRemote;
    UINT_PTR nextThreadTimer = 1;
};

Registry& Reg() {
    static Immortal<Registry> reg;
    return reg.get();
}

thread_local DWORD t_copyDataSender = 0;
thread_local int t_inSend = 0;

uint32_t H(HWND h) {
    auto v = reinterpret_cast<uintptr_t>(h);
    return v > kLastHandle ? 0 : static_cast<uint32_t>(v);
}
HWND ToHwnd(uint32_t id) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(id)); }

void ThreadExit(const std::shared_ptr<Queue>& q);

struct ThreadQueueHolder {
    std::shared_ptr<Queue> q;
    ~ThreadQueueHolder() {
        if (q) ThreadExit(q);
    }
};
thread_local ThreadQueueHolder t_queue;

std::shared_ptr<Queue> MyQueue() {
    if (!t_queue.q) {
        auto q = std::make_shared<Queue>();
        q->tid = GetCurrentThreadId();
        auto& reg = Reg();
        std::lock_guard lk(reg.mu);
        reg.queues[q->tid] = q;
        t_queue.q = q;
    }
    return t_queue.q;
}

// Caller holds reg.mu. 0 when the 31-bit space is used up.
uint32_t AllocHandle(Registry& reg) {
    if (reg.nextHandle > kLastHandle || reg.nextHandle < kFirstHandle) return 0;
    uint32_t id = reg.nextHandle++;
    if (id == 0xFFFF) id = reg.nextHandle++;
    return id;
}

std::shared_ptr<Window> FindLocal(uint32_t id) {
    if (!id) return nullptr;
    auto& reg = Reg();
    std::lock_guard lk(reg.mu);
    auto it = reg.windows.find(id);
    return it == reg.windows.end() ? nullptr : it->second;
}

bool FindForeign(uint32_t id, ForeignWindow* out) {
    if (!id) return false;
    auto& reg = Reg();
    std::lock_guard lk(reg.mu);
    auto it = reg.foreign.find(id);
    if (it == reg.foreign.end()) return false;
    *out = it->second;
    return true;
}

uint32_t ProxyFor(const ForeignWindow& fw) {
    auto& reg = Reg();
    std::lock_guard lk(reg.mu);
    auto key = std::make_pair(fw.pid, fw.hwnd);
    auto it = reg.foreignByRemote.find(key);
    if (it != reg.foreignByRemote.end()) {
        auto& known = reg.foreign[it->second];
        if (!fw.cls.empty() || !fw.title.empty()) known = fw;
        return it->second;
    }
    uint32_t id = AllocHandle(reg);
    if (!id) return 0;
    reg.foreign[id] = fw;
    reg.foreignByRemote[key] = id;
    return id;
}

LRESULT CallProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (!proc) return 0;
    try {
        return proc(h, msg, wp, lp);
    } catch (...) {
        // A faulty window procedure must not take the dispatcher down.
        return 0;
    }
}

WNDPROC ProcOf(uint32_t id) {
    auto w = FindLocal(id);
    if (!w) return nullptr;
    std::lock_guard lk(Reg().mu);
    return w->proc;
}

void HandleSent(const std::shared_ptr<SentMessage>& sm) {
    auto w = FindLocal(sm->hwnd);
    if (!w) {
        sm->complete(TransferStatus::NoWindow, 0);
        return;
    }
    LPARAM lp = sm->lp;
    if (!sm->data.empty() || sm->msg == WM_COPYDATA) {
        if (sm->lp == 0) lp = reinterpret_cast<LPARAM>(&sm->cds);
    }
    const DWORD prevSender = t_copyDataSender;
    t_copyDataSender = sm->msg == WM_COPYDATA ? sm->senderPid : 0;
    ++t_inSend;
    LRESULT r = CallProc(ProcOf(sm->hwnd), ToHwnd(sm->hwnd), sm->msg, sm->wp, lp);
    --t_inSend;
    t_copyDataSender = prevSender;
    sm->complete(TransferStatus::Delivered, r);
}

// Runs every sent message waiting for the calling thread.
void ProcessSent(const std::shared_ptr<Queue>& q) {
    for (;;) {
        std::shared_ptr<SentMessage> sm;
        {
            std::lock_guard lk(q->mu);
            if (q->sent.empty()) return;
            sm = std::move(q->sent.front());
            q->sent.pop_front();
        }
        HandleSent(sm);
    }
}

bool IsHung(Queue& q) {  // caller holds q.mu
    return !q.waiting && ClockMs() - q.lastCheck > kHungAfterMs;
}

// Queues a sent message on the owner's queue; false when the queue is gone.
bool EnqueueSent(const std::shared_ptr<Queue>& q, std::shared_ptr<SentMessage> sm, UINT flags) {
    {
        std::lock_guard lk(q->mu);
        if (!q->alive) return false;
        if (!(flags & SMTO_ABORTIFHUNG) || !IsHung(*q)) {
            q->sent.push_back(std::move(sm));
            q->Signal();
            return true;
        }
    }
    sm->complete(TransferStatus::Hung, 0);
    return true;
}

void ThreadExit(const std::shared_ptr<Queue>& q) {
    std::vector<uint32_t> unpublish;
    auto& reg = Reg();
    {
        std::lock_guard lk(reg.mu);
        for (auto it = reg.windows.begin(); it != reg.windows.end();) {
            if (it->second->queue == q) {
                if (it->second->published) unpublish.push_back(it->first);
                it = reg.windows.erase(it);
            } else {
                ++it;
            }
        }
        reg.queues.erase(q->tid);
    }
    for (uint32_t id : unpublish) Unpublish(id);
    std::deque<std::shared_ptr<SentMessage>> pending;
    {
        std::lock_guard lk(q->mu);
        q->alive = false;
        pending.swap(q->sent);
        q->posted.clear();
        q->timers.clear();
    }
    for (auto& sm : pending) sm->complete(TransferStatus::NoWindow, 0);
}

struct SendState {
    bool done = false;
    TransferStatus status = TransferStatus::Failed;
    LRESULT result = 0;
};

LRESULT SendCore(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT timeout, bool timed, bool* ok);

LRESULT Broadcast(UINT msg, WPARAM wp, LPARAM lp, bool post) {
    std::vector<uint32_t> targets;
    {
        auto& reg = Reg();
        std::lock_guard lk(reg.mu);
        for (auto& [id, w] : reg.windows)
            if (!w->parent && !w->messageOnly) targets.push_back(id);
    }
    for (uint32_t id : targets) {
        if (post) {
            PostMessageA(ToHwnd(id), msg, wp, lp);
        } else {
            bool ok = false;
            SendCore(ToHwnd(id), msg, wp, lp, SMTO_NORMAL, 0, false, &ok);
        }
    }
    return post ? TRUE : 0;
}

LRESULT SendCore(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT timeout, bool timed, bool* ok) {
    *ok = false;
    if (hwnd == HWND_BROADCAST) {
        *ok = true;
        return Broadcast(msg, wp, lp, false);
    }
    const uint32_t id = H(hwnd);
    auto w = FindLocal(id);
    if (!w) {
        ForeignWindow fw;
        if (!FindForeign(id, &fw)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if (msg != WM_COPYDATA) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (!cds || (cds->cbData && !cds->lpData) || cds->cbData > kMaxCopyDataBytes) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        LRESULT r = 0;
        switch (SendForeignCopyData(fw, H(reinterpret_cast<HWND>(wp)), *cds, flags, timed ? timeout : INFINITE, &r)) {
            case TransferStatus::Delivered:
                *ok = true;
                return r;
            case TransferStatus::TimedOut:
            case TransferStatus::Hung:
                SetLastError(ERROR_TIMEOUT);
                return 0;
            case TransferStatus::NoWindow:
            case TransferStatus::Failed:
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return 0;
        }
        return 0;
    }
    if (w->tid == GetCurrentThreadId()) {
        const DWORD prevSender = t_copyDataSender;
        t_copyDataSender = msg == WM_COPYDATA ? GetCurrentProcessId() : 0;
        LRESULT r = CallProc(ProcOf(id), hwnd, msg, wp, lp);
        t_copyDataSender = prevSender;
        *ok = true;
        return r;
    }

    auto me = MyQueue();
    auto state = std::make_shared<SendState>();
    auto sm = std::make_shared<SentMessage>();
    sm->hwnd = id;
    sm->msg = msg;
    sm->wp = wp;
    sm->lp = lp;
    sm->senderPid = GetCurrentProcessId();
    std::weak_ptr<Queue> weakMe = me;
    sm->complete = [state, weakMe](TransferStatus st, LRESULT r) {
        auto q = weakMe.lock();
        if (!q) return;
        std::lock_guard lk(q->mu);
        state->done = true;
        state->status = st;
        state->result = r;
        q->Signal();
    };
    if (!EnqueueSent(w->queue, sm, flags)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const uint64_t deadline = timed ? win32::DeadlineAfter(timeout) : win32::kNoDeadline;
    const bool serve = !(flags & SMTO_BLOCK);
    std::unique_lock lk(me->mu);
    for (;;) {
        win32::WaitUntil(lk, me->cv, deadline, [&] { return state->done || (serve && !me->sent.empty()); });
        if (state->done || !serve || me->sent.empty()) break;
        lk.unlock();
        ProcessSent(me);
        lk.lock();
    }
    if (!state->done || state->status == TransferStatus::Hung) {
        SetLastError(ERROR_TIMEOUT);
        return 0;
    }
    if (state->status != TransferStatus::Delivered) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    *ok = true;
    return state->result;
}

bool MatchesFilter(const MSG& m, HWND filter, UINT lo, UINT hi) {
    if (m.message == WM_QUIT) return true;
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) {
        if (m.hwnd) return false;
    } else if (filter && m.hwnd != filter) {
        return false;
    }
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

// GetMessage and PeekMessage. Returns false only for PeekMessage with nothing ready.
bool FetchMessage(MSG* out, HWND filter, UINT lo, UINT hi, UINT remove, bool wait) {
    auto q = MyQueue();
    for (;;) {
        ProcessSent(q);
        std::unique_lock lk(q->mu);
        q->lastCheck = ClockMs();
        if (!q->sent.empty()) continue;
        for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
            if (!MatchesFilter(*it, filter, lo, hi)) continue;
            *out = *it;
            if (remove & PM_REMOVE) q->posted.erase(it);
            return true;
        }
        if (q->quit) {
            *out = MSG{};
            out->message = WM_QUIT;
            out->wParam = static_cast<WPARAM>(q->quitCode);
            out->time = static_cast<DWORD>(ClockMs());
            if (remove & PM_REMOVE) q->quit = false;
            return true;
        }
        const int64_t now = ClockMs();
        Timer* due = nullptr;
        int64_t nextDue = std::numeric_limits<int64_t>::max();
        for (auto& t : q->timers) {
            MSG probe{};
            probe.hwnd = ToHwnd(t.hwnd);
            probe.message = WM_TIMER;
            if (!MatchesFilter(probe, filter, lo, hi)) continue;
            if (t.due <= now && (!due || t.due < due->due)) due = &t;
            nextDue = std::min(nextDue, t.due);
        }
        if (due) {
            *out = MSG{};
            out->hwnd = ToHwnd(due->hwnd);
            out->message = WM_TIMER;
            out->wParam = due->id;
            out->lParam = reinterpret_cast<LPARAM>(due->proc);
            out->time = static_cast<DWORD>(now);
            if (remove & PM_REMOVE) due->due = now + due->elapse;
            return true;
        }
        if (!wait) return false;
        q->waiting = true;
        const uint64_t seen = q->seq;
        const uint64_t deadline =
            nextDue == std::numeric_limits<int64_t>::max() ? win32::kNoDeadline : static_cast<uint64_t>(nextDue);
        win32::WaitUntil(lk, q->cv, deadline, [&] { return q->seq != seen; });
        q->waiting = false;
    }
}

// Appends a posted message within the queue's quota; `goneError` when the queue has ended.
BOOL PostToQueue(Queue& q, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DWORD goneError) {
    std::lock_guard lk(q.mu);
    if (!q.alive) {
        SetLastError(goneError);
        return FALSE;
    }
    if (q.posted.size() >= kPostQuota) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = static_cast<DWORD>(ClockMs());
    q.posted.push_back(m);
    q.Signal();
    return TRUE;
}

BOOL PostCore(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (hwnd == HWND_BROADCAST) return static_cast<BOOL>(Broadcast(msg, wp, lp, true));
    std::shared_ptr<Queue> q;
    if (!hwnd) {
        q = MyQueue();
    } else {
        auto w = FindLocal(H(hwnd));
        if (!w) {
            ForeignWindow fw;
            SetLastError(FindForeign(H(hwnd), &fw) ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        q = w->queue;
    }
    return PostToQueue(*q, hwnd, msg, wp, lp, ERROR_INVALID_WINDOW_HANDLE);
}

const ClassInfo* FindClassLocked(Registry& reg, const std::string& name, ATOM atom) {
    for (auto& c : reg.classes)
        if ((atom && c.atom == atom) || (!atom && c.name == name)) return &c;
    return nullptr;
}

ATOM RegisterClassCore(const std::string& name, UINT style, WNDPROC proc, int cbWndExtra) {
    if (name.empty() || !proc || cbWndExtra < 0 || cbWndExtra > 4096) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& reg = Reg();
    std::lock_guard lk(reg.mu);
    if (FindClassLocked(reg, name, 0)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    if (reg.nextAtom == 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    ClassInfo c;
    c.name = name;
    c.atom = reg.nextAtom++;
    c.style = style;
    c.proc = proc;
    c.cbWndExtra = cbWndExtra;
    reg.classes.push_back(c);
    return c.atom;
}

BOOL UnregisterClassCore(const std::string& name, ATOM atom) {
    auto& reg = Reg();
    std::lock_guard lk(reg.mu);
    for (auto it = reg.classes.begin(); it != reg.classes.end(); ++it) {
        if ((atom && it->atom == atom) || (!atom && it->name == name)) {
            for (auto& [id, w] : reg.windows)
                if (w->cls == it->name) {
                    SetLastError(ERROR_ACCESS_DENIED);
                    return FALSE;
                }
            reg.classes.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

ATOM AtomOf(const void* p) {
    auto v = reinterpret_cast<uintptr_t>(p);
    return v != 0 && v < 0x10000 ? static_cast<ATOM>(v) : 0;
}

template <class CS, class Ch>
HWND CreateCore(DWORD exStyle, const Ch* className, const Ch* windowName, DWORD style, int x, int y, int cx, int cy,
                HWND parent, HMENU menu, HINSTANCE inst, LPVOID param, const std::string& cls,
                const std::string& title) {
    ATOM atom = AtomOf(className);
    auto& reg = Reg();
    auto w = std::make_shared<Window>();
    {
        std::lock_guard lk(reg.mu);
        const ClassInfo* ci = FindClassLocked(reg, cls, atom);
        if (!ci) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        w->cls = ci->name;
        w->proc = ci->proc;
        w->extra.assign(static_cast<size_t>(ci->cbWndExtra), 0);
    }
    if (parent == HWND_MESSAGE) {
        w->messageOnly = true;
    } else if (parent) {
        if (!FindLocal(H(parent))) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        w->parent = H(parent);
    }
    w->title = title;
    w->tid = GetCurrentThreadId();
    w->queue = MyQueue();
    w->style = static_cast<LONG>(style);
    w->exstyle = static_cast<LONG>(exStyle);
    w->instance = inst;
    w->visible = (style & WS_VISIBLE) != 0;
    const int left = x == CW_USEDEFAULT ? 0 : x, top = y == CW_USEDEFAULT ? 0 : y;
    w->rect = RECT{left, top, left + (cx == CW_USEDEFAULT ? 0 : cx), top + (cy == CW_USEDEFAULT ? 0 : cy)};
    w->ctrlId = reinterpret_cast<LONG_PTR>(menu);
    {
        std::lock_guard lk(reg.mu);
        w->id = AllocHandle(reg);
        if (!w->id) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        reg.windows[w->id] = w;
    }
    HWND h = ToHwnd(w->id);
    CS cs{};
    cs.lpCreateParams = param;
    cs.hInstance = inst;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!CallProc(w->proc, h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        std::lock_guard lk(reg.mu);
        reg.windows.erase(w->id);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (CallProc(ProcOf(w->id), h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (!FindLocal(w->id)) return nullptr;  // destroyed during creation
    if (!w->parent && !w->messageOnly) StartPowerWatch();
    if (!w->cls.empty() && !w->title.empty() && Publish(w->id, w->tid, w->messageOnly, w->cls, w->title)) {
        std::lock_guard lk(reg.mu);
        w->published = true;
    }
    return h;
}

bool NameMatches(const std::string& have, const std::string* want) { return !want || have == *want; }

HWND FindCore(HWND parent, HWND after, const std::string* cls, ATOM clsAtom, const std::string* title) {
    std::string atomName;
    auto& reg = Reg();
    if (clsAtom) {
        std::lock_guard lk(reg.mu);
        const ClassInfo* ci = FindClassLocked(reg, "", clsAtom);
        if (!ci) return nullptr;
        atomName = ci->name;
        cls = &atomName;
    }
    const bool messageOnlyScope = parent == HWND_MESSAGE;
    const uint32_t parentId = messageOnlyScope ? 0 : H(parent);
    const uint32_t afterId = H(after);
    bool passed = afterId == 0;
    {
        std::lock_guard lk(reg.mu);
        for (auto& [id, w] : reg.windows) {
            if (!passed) {
                passed = id == afterId;
                continue;
            }
            if (w->destroying) continue;
            if (messageOnlyScope ? !w->messageOnly : w->parent != parentId) continue;
            if (NameMatches(w->cls, cls) && NameMatches(w->title, title)) return ToHwnd(id);
        }
    }
    if (parentId) return nullptr;  // children live only in this process
    std::vector<uint32_t> candidates;
    for (auto& fw : ScanForeignWindows()) {
        if (messageOnlyScope && !fw.messageOnly) continue;
        if (!NameMatches(fw.cls, cls) || !NameMatches(fw.title, title)) continue;
        if (uint32_t proxy = ProxyFor(fw)) candidates.push_back(proxy);
    }
    std::sort(candidates.begin(), candidates.end());
    for (uint32_t id : candidates) {
        if (!passed) {
            passed = id == afterId;
            continue;
        }
        return ToHwnd(id);
    }
    return nullptr;
}

HWND FindNarrow(HWND parent, HWND after, LPCSTR cls, LPCSTR title) {
    std::string c, t;
    ATOM atom = AtomOf(cls);
    if (cls && !atom) c = cls;
    if (title) t = title;
    return FindCore(parent, after, cls && !atom ? &c : nullptr, atom, title ? &t : nullptr);
}

HWND FindWide(HWND parent, HWND after, LPCWSTR cls, LPCWSTR title) {
    std::string c, t;
    ATOM atom = AtomOf(cls);
    if (cls && !atom) c = Narrow(cls);
    if (title) t = Narrow(title);
    return FindCore(parent, after, cls && !atom ? &c : nullptr, atom, title ? &t : nullptr);
}

LONG_PTR* LongSlot(Window& w, int index) {
    switch (index) {
        case GWLP_USERDATA:
            return &w.userdata;
        case GWL_STYLE:
            return &w.style;
        case GWL_EXSTYLE:
            return &w.exstyle;
        case GWLP_ID:
            return &w.ctrlId;
        default:
            return nullptr;
    }
}

LONG_PTR GetLongCore(HWND hwnd, int index) {
    auto w = FindLocal(H(hwnd));
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::lock_guard lk(Reg().mu);
    if (index == GWLP_WNDPROC) return reinterpret_cast<LONG_PTR>(w->proc);
    if (index == GWLP_HINSTANCE) return reinterpret_cast<LONG_PTR>(w->instance);
    if (index == GWLP_HWNDPARENT) return static_cast<LONG_PTR>(w->parent);
    if (LONG_PTR* slot = LongSlot(*w, index)) return *slot;
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

LONG_PTR SetLongCore(HWND hwnd, int index, LONG_PTR value) {
    auto w = FindLocal(H(hwnd));
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::lock_guard lk(Reg().mu);
    LONG_PTR old = 0;
    if (index == GWLP_WNDPROC) {
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
    } else if (index == GWLP_HINSTANCE) {
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
    } else if (LONG_PTR* slot = LongSlot(*w, index)) {
        old = *slot;
        *slot = value;
    } else if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return old;
}

// Calls `fn` for each live top-level window that `pick` accepts, until it returns FALSE.
// FALSE when it did, or when nothing was picked and `falseWhenNone`.
template <class Pick>
BOOL EnumerateTopLevel(Pick pick, WNDENUMPROC fn, LPARAM lp, bool falseWhenNone) {
    if (!fn) return FALSE;
    std::vector<uint32_t> ids;
    {
        auto& reg = Reg();
        std::lock_guard lk(reg.mu);
        for (auto& [id, w] : reg.windows)
            if (!w->parent && !w->messageOnly && !w->destroying && pick(*w)) ids.push_back(id);
    }
    if (ids.empty() && falseWhenNone) return FALSE;
    for (uint32_t id : ids) {
        if (!FindLocal(id)) continue;
        bool more = true;
        try {
            more = fn(ToHwnd(id), lp) != FALSE;
        } catch (...) {
            more = false;
        }
        if (!more) return FALSE;
    }
    return TRUE;
}

}  // namespace

void ProcessPendingSent() { ProcessSent(MyQueue()); }

void DeliverForeignCopyData(uint32_t hwnd, DWORD senderPid, uint32_t senderHwnd, ULONG_PTR dwData,
                            std::vector<uint8_t> data, UINT flags,
                            std::function<void(TransferStatus, LRESULT)> complete) {
    auto w = FindLocal(hwnd);
    if (!w) {
        complete(TransferStatus::NoWindow, 0);
        return;
    }
    auto sm = std::make_shared<SentMessage>();
    sm->hwnd = hwnd;
    sm->msg = WM_COPYDATA;
    if (senderHwnd) {
        ForeignWindow fw;
        fw.pid = senderPid;
        fw.hwnd = senderHwnd;
        sm->wp = static_cast<WPARAM>(ProxyFor(fw));
    }
    sm->senderPid = senderPid;
    sm->data = std::move(data);
    sm->cds.dwData = dwData;
    sm->cds.cbData = static_cast<DWORD>(sm->data.size());
    sm->cds.lpData = sm->data.empty() ? nullptr : sm->data.data();
    sm->complete = std::move(complete);
    if (!EnqueueSent(w->queue, sm, flags)) sm->complete(TransferStatus::NoWindow, 0);
}

}  // namespace win32::wnd

using namespace win32::wnd;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || AtomOf(wc->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterClassCore(wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->cbWndExtra);
}

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
    if (!wc || !wc->lpszClassName || AtomOf(wc->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterClassCore(Narrow(wc->lpszClassName), wc->style, wc->lpfnWndProc, wc->cbWndExtra);
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
    ATOM atom = AtomOf(name);
    return UnregisterClassCore(name && !atom ? name : "", atom);
}

BOOL UnregisterClassW(LPCWSTR name, HINSTANCE) {
    ATOM atom = AtomOf(name);
    return UnregisterClassCore(name && !atom ? Narrow(name) : "", atom);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                     HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
    std::string cls = className && !AtomOf(className) ? className : "";
    return CreateCore<CREATESTRUCTA>(exStyle, className, windowName, style, x, y, cx, cy, parent, menu, inst, param,
                                     cls, windowName ? windowName : "");
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int cx, int cy,
                     HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
    std::string cls = className && !AtomOf(className) ? Narrow(className) : "";
    return CreateCore<CREATESTRUCTW>(exStyle, className, windowName, style, x, y, cx, cy, parent, menu, inst, param,
                                     cls, Narrow(windowName));
}

BOOL DestroyWindow(HWND hwnd) {
    const uint32_t id = H(hwnd);
    auto w = FindLocal(id);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (w->tid != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::vector<uint32_t> children;
    auto& reg = Reg();
    bool published;
    {
        std::lock_guard lk(reg.mu);
        if (w->destroying) return TRUE;
        w->destroying = true;
        published = w->published;
        w->published = false;
        for (auto& [cid, c] : reg.windows)
            if (c->parent == id) children.push_back(cid);
    }
    // Peers must see the window gone before its last messages run.
    if (published) Unpublish(id);
    for (uint32_t c : children) DestroyWindow(ToHwnd(c));
    CallProc(ProcOf(id), hwnd, WM_DESTROY, 0, 0);
    CallProc(ProcOf(id), hwnd, WM_NCDESTROY, 0, 0);
    {
        std::lock_guard lk(reg.mu);
        reg.windows.erase(id);
    }
    {
        std::lock_guard lk(w->queue->mu);
        auto& t = w->queue->timers;
        t.erase(std::remove_if(t.begin(), t.end(), [id](const Timer& x) { return x.hwnd == id; }), t.end());
    }
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    const uint32_t id = H(hwnd);
    if (id == kDesktopHandle || FindLocal(id)) return TRUE;
    ForeignWindow fw;
    return FindForeign(id, &fw) && ForeignWindowAlive(fw) ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD pid) {
    const uint32_t id = H(hwnd);
    if (auto w = FindLocal(id)) {
        if (pid) *pid = GetCurrentProcessId();
        return w->tid;
    }
    ForeignWindow fw;
    if (FindForeign(id, &fw) && ForeignWindowAlive(fw)) {
        if (pid) *pid = fw.pid;
        return fw.tid ? fw.tid : fw.pid;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return GetLongCore(hwnd, index); }
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) { return GetLongCore(hwnd, index); }
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR v) { return SetLongCore(hwnd, index, v); }
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR v) { return SetLongCore(hwnd, index, v); }

BOOL ShowWindow(HWND hwnd, int cmd) {
    auto w = FindLocal(H(hwnd));
    if (!w) return FALSE;
    std::lock_guard lk(Reg().mu);
    const BOOL was = w->visible ? TRUE : FALSE;
    w->visible = cmd != SW_HIDE;
    return was;
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    auto w = FindLocal(H(hwnd));
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::lock_guard lk(Reg().mu);
    RECT& r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + cx;
        r.bottom = r.top + cy;
    }
    if (flags & SWP_HIDEWINDOW) w->visible = false;
    if (flags & SWP_SHOWWINDOW) w->visible = true;
    return TRUE;
}

HWND GetDesktopWindow() { return ToHwnd(kDesktopHandle); }

BOOL BringWindowToTop(HWND hwnd) {
    if (!FindLocal(H(hwnd))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
    auto w = FindLocal(H(hwnd));
    if (!w) return FALSE;
    std::lock_guard lk(Reg().mu);
    return w->visible ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) { return FindLocal(H(hwnd)) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
    auto w = FindLocal(H(hwnd));
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return w->parent ? ToHwnd(w->parent) : nullptr;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    auto w = FindLocal(H(hwnd));
    if (!w || !rect) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::lock_guard lk(Reg().mu);
    *rect = w->rect;
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    RECT r;
    if (!GetWindowRect(hwnd, &r)) return FALSE;
    *rect = RECT{0, 0, r.right - r.left, r.bottom - r.top};
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC fn, LPARAM lp) {
    return EnumerateTopLevel([](const Window&) { return true; }, fn, lp, false);
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    const uint32_t id = H(hwnd);
    auto w = FindLocal(id);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    bool wasPublished;
    std::string title;
    {
        std::lock_guard lk(Reg().mu);
        w->title = text ? text : "";
        title = w->title;
        wasPublished = w->published;
        w->published = false;
    }
    // Other processes find the window under its new name.
    if (wasPublished) Unpublish(id);
    if (!title.empty() && Publish(id, w->tid, w->messageOnly, w->cls, title)) {
        std::lock_guard lk(Reg().mu);
        w->published = true;
    }
    return TRUE;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) { return SetWindowTextA(hwnd, Narrow(text).c_str()); }

namespace {

// Copies `text` into a caller's buffer of `size` units, cut to fit; the copied length.
int CopyOut(const std::string& text, LPSTR buf, int size) {
    if (!buf || size <= 0) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

int CopyOut(const std::string& text, LPWSTR buf, int size) {
    if (!buf || size <= 0) return 0;
    const std::wstring wide = win32::Utf8ToWide(text);
    const size_t n = std::min(wide.size(), static_cast<size_t>(size - 1));
    std::wmemcpy(buf, wide.data(), n);
    buf[n] = L'\0';
    return static_cast<int>(n);
}

template <class Ch>
int TextOf(HWND hwnd, Ch* buf, int size, bool className) {
    auto w = FindLocal(H(hwnd));
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        if (buf && size > 0) buf[0] = 0;
        return 0;
    }
    std::string text;
    {
        std::lock_guard lk(Reg().mu);
        text = className ? w->cls : w->title;
    }
    return CopyOut(text, buf, size);
}

}  // namespace

int GetWindowTextA(HWND hwnd, LPSTR buf, int size) { return TextOf(hwnd, buf, size, false); }
int GetWindowTextW(HWND hwnd, LPWSTR buf, int size) { return TextOf(hwnd, buf, size, false); }
int GetClassNameA(HWND hwnd, LPSTR buf, int size) { return TextOf(hwnd, buf, size, true); }
int GetClassNameW(HWND hwnd, LPWSTR buf, int size) { return TextOf(hwnd, buf, size, true); }

int GetWindowTextLengthA(HWND hwnd) {
    auto w = FindLocal(H(hwnd));
    if (!w) return 0;
    std::lock_guard lk(Reg().mu);
    return static_cast<int>(w->title.size());
}

BOOL EnumThreadWindows(DWORD tid, WNDENUMPROC fn, LPARAM lp) {
    return EnumerateTopLevel([tid](const Window& w) { return w.tid == tid; }, fn, lp, true);
}

HWND FindWindowA(LPCSTR cls, LPCSTR title) { return FindNarrow(nullptr, nullptr, cls, title); }
HWND FindWindowW(LPCWSTR cls, LPCWSTR title) { return FindWide(nullptr, nullptr, cls, title); }
HWND FindWindowExA(HWND parent, HWND after, LPCSTR cls, LPCSTR title) { return FindNarrow(parent, after, cls, title); }
HWND FindWindowExW(HWND parent, HWND after, LPCWSTR cls, LPCWSTR title) {
    return FindWide(parent, after, cls, title);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_NCCREATE:
            return TRUE;
        default:
            return 0;
    }
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return CallProc(proc, hwnd, msg, wp, lp);
}
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return CallProc(proc, hwnd, msg, wp, lp);
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT lo, UINT hi) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !FindLocal(H(hwnd))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    FetchMessage(msg, hwnd, lo, hi, PM_REMOVE, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT lo, UINT hi) { return GetMessageA(msg, hwnd, lo, hi); }

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT lo, UINT hi, UINT remove) {
    if (!msg) return FALSE;
    return FetchMessage(msg, hwnd, lo, hi, remove, false) ? TRUE : FALSE;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT lo, UINT hi, UINT remove) {
    return PeekMessageA(msg, hwnd, lo, hi, remove);
}

BOOL TranslateMessage(const MSG* msg) {
    // No keyboard here: there is never a character message to generate.
    return msg && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        try {
            proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(ClockMs()));
        } catch (...) {
        }
        return 0;
    }
    if (!msg->hwnd) return 0;
    const uint32_t id = H(msg->hwnd);
    auto w = FindLocal(id);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return CallProc(ProcOf(id), msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DispatchMessageW(const MSG* msg) { return DispatchMessageA(msg); }

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return PostCore(hwnd, msg, wp, lp); }
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return PostCore(hwnd, msg, wp, lp); }

BOOL PostThreadMessageA(DWORD tid, UINT msg, WPARAM wp, LPARAM lp) {
    std::shared_ptr<Queue> q;
    {
        auto& reg = Reg();
        std::lock_guard lk(reg.mu);
        auto it = reg.queues.find(tid);
        if (it != reg.queues.end()) q = it->second;
    }
    if (!q) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostToQueue(*q, nullptr, msg, wp, lp, ERROR_INVALID_THREAD_ID);
}

BOOL PostThreadMessageW(DWORD tid, UINT msg, WPARAM wp, LPARAM lp) { return PostThreadMessageA(tid, msg, wp, lp); }

void PostQuitMessage(int code) {
    auto q = MyQueue();
    std::lock_guard lk(q->mu);
    q->quit = true;
    q->quitCode = code;
    q->Signal();
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    bool ok = false;
    return SendCore(hwnd, msg, wp, lp, SMTO_NORMAL, 0, false, &ok);
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(hwnd, msg, wp, lp); }

LRESULT SendMessageTimeoutA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT timeout,
                            PDWORD_PTR result) {
    bool ok = false;
    LRESULT r = SendCore(hwnd, msg, wp, lp, flags, timeout, true, &ok);
    if (!ok) return 0;
    if (result) *result = static_cast<DWORD_PTR>(r);
    return 1;
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT timeout,
                            PDWORD_PTR result) {
    return SendMessageTimeoutA(hwnd, msg, wp, lp, flags, timeout, result);
}

BOOL InSendMessage(void) { return t_inSend > 0 ? TRUE : FALSE; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    std::shared_ptr<Queue> q;
    uint32_t wid = 0;
    if (hwnd) {
        wid = H(hwnd);
        auto w = FindLocal(wid);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if (w->tid != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        q = w->queue;
    } else {
        q = MyQueue();
    }
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    UINT_PTR threadTimerId = 0;
    if (!wid) {
        std::lock_guard rk(Reg().mu);
        threadTimerId = Reg().nextThreadTimer++;
    }
    std::lock_guard lk(q->mu);
    auto it = std::find_if(q->timers.begin(), q->timers.end(),
                           [&](const Timer& t) { return t.hwnd == wid && (wid || id) && t.id == id; });
    if (it == q->timers.end()) {
        Timer t;
        t.hwnd = wid;
        t.id = wid ? id : threadTimerId;
        q->timers.push_back(t);
        it = q->timers.end() - 1;
    }
    it->elapse = elapse;
    it->proc = proc;
    it->due = ClockMs() + elapse;
    q->Signal();
    return wid ? (id ? id : 1) : it->id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    std::shared_ptr<Queue> q;
    const uint32_t wid = H(hwnd);
    if (hwnd) {
        auto w = FindLocal(wid);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        q = w->queue;
    } else {
        q = MyQueue();
    }
    std::lock_guard lk(q->mu);
    auto it = std::find_if(q->timers.begin(), q->timers.end(),
                           [&](const Timer& t) { return t.hwnd == wid && t.id == id; });
    if (it == q->timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    q->timers.erase(it);
    return TRUE;
}

DWORD GetCopyDataSenderProcessId(void) { return t_copyDataSender; }
