#include "MessageTask.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kServerBase[] = "KivProxyUISdkServerWnd";
constexpr char kClientBase[] = "KivProxyUISdkClientWnd";
constexpr char kPiecePrefix[] = "%pre_kivsdk%";
constexpr size_t kPrefixLen = sizeof(kPiecePrefix) - 1;
constexpr char kEndFlag[] = "%end_flag%";
constexpr size_t kEndFlagLen = sizeof(kEndFlag) - 1;
constexpr char kDisconnected[] = "KIV_NOTIFY_ID_SDK_DISCONNECTED";
constexpr UINT kSendTimeoutMs = 3000;

std::atomic<uisdk_protocol_log_cb> g_logCb{nullptr};

struct TaskSingleton {
    std::mutex mu;
    std::shared_ptr<CMessageTask> task;
};
TaskSingleton& Singleton() { return ProcessGlobal<TaskSingleton>(); }

void VLog(const char* format, va_list ap) {
    uisdk_protocol_log_cb cb = g_logCb.load();
    if (!cb) return;
    char line[1024];
    if (std::vsnprintf(line, sizeof line, format, ap) < 0) {
        cb("vsprintf_s failed.");
        return;
    }
    cb(line);
}

bool EndsWithFlag(const std::string& s) {
    return s.size() >= kEndFlagLen && s.compare(s.size() - kEndFlagLen, kEndFlagLen, kEndFlag) == 0;
}

// The suffix as a process id; 0 when it is not one.
DWORD SuffixPid(const std::string& suffix) {
    if (suffix.empty() || suffix.size() > 10) return 0;
    char* end = nullptr;
    unsigned long v = std::strtoul(suffix.c_str(), &end, 10);
    return *end == '\0' && v <= 0x7FFFFFFF ? static_cast<DWORD>(v) : 0;
}

}  // namespace

void SetChannelLogCallback(uisdk_protocol_log_cb cb) { g_logCb = cb; }

void ChannelLog(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    VLog(format, ap);
    va_end(ap);
}

int32_t ChannelClockMs() {
    static const LONGLONG perMs = [] {
        LARGE_INTEGER f{};
        return QueryPerformanceFrequency(&f) && f.QuadPart >= 1000 ? f.QuadPart / 1000 : 0;
    }();
    LARGE_INTEGER c{};
    if (perMs == 0 || !QueryPerformanceCounter(&c)) return static_cast<int32_t>(GetTickCount());
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(c.QuadPart / perMs)));
}

// ---- singleton ----

std::shared_ptr<CMessageTask> CMessageTask::Init(uisdk_protocol_recv_cb recv, uisdk_protocol_log_cb log,
                                                 const char* suffix, int64_t expectedPeer) {
    auto& single = Singleton();
    std::lock_guard lk(single.mu);
    if (single.task) return single.task;
    if (!recv || !log) return nullptr;
    SetChannelLogCallback(log);
    auto task = std::make_shared<CMessageTask>(suffix ? suffix : "");
    task->m_recv = recv;
    if (expectedPeer >= 0) task->m_peerPid = static_cast<DWORD>(expectedPeer);
    CMessageTask* raw = task.get();
    task->m_thread = std::thread([raw] { MsgThreadProc(raw); });
    single.task = task;
    ChannelLog("CMessageTask::Init successs");
    return task;
}

std::shared_ptr<CMessageTask> CMessageTask::Instance() {
    auto& single = Singleton();
    std::lock_guard lk(single.mu);
    return single.task;
}

bool CMessageTask::Delete() {
    std::shared_ptr<CMessageTask> task = Instance();
    if (!task) return true;
    task->LogPrintf("CMessageTask::Delete start");
    task->DestoryMsgWind();
    {
        // The window thread must be gone before the endpoint may be freed.
        std::unique_lock lk(task->m_exitLock);
        if (!win32::WaitUntil(lk, task->m_exitCv, win32::DeadlineAfter(kStopWaitMs),
                              [&] { return task->m_threadDone; })) {
            task->LogPrintf("CMessageTask::Delete window thread did not end");
            return false;
        }
    }
    task->m_thread.join();
    auto& single = Singleton();
    std::lock_guard lk(single.mu);
    if (single.task == task) single.task.reset();
    return true;
}

CMessageTask::CMessageTask(const std::string& suffix) : m_suffix(suffix) {
    const DWORD suffixPid = SuffixPid(suffix);
    const bool agentSide = suffixPid != 0 && suffixPid == GetCurrentProcessId();
    m_ownName = std::string(agentSide ? kServerBase : kClientBase) + suffix;
    m_peerName = std::string(agentSide ? kClientBase : kServerBase) + suffix;
    // The host knows its agent from the suffix; the agent learns the host's id later.
    if (!agentSide) m_peerPid = suffixPid;
}

CMessageTask::~CMessageTask() {
    if (m_thread.joinable()) m_thread.detach();  // only reached when Delete timed out at exit
}

// ---- window thread ----

void CMessageTask::MsgThreadProc(CMessageTask* self) {
    MSG probe;
    PeekMessageA(&probe, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before anyone can post to it
    self->m_threadId = GetCurrentThreadId();
    while (!self->m_stop) self->CreateWndAndMsg();
    self->LogPrintf("CMessageTask::MsgThreadProc end");
    std::lock_guard lk(self->m_exitLock);
    self->m_threadDone = true;
    self->m_exitCv.notify_all();
}

void CMessageTask::CreateWndAndMsg() {
    CreateMsgWind();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        LogPrintf("CMessageTask::CreateWndAndMsg wnd = %d, message = %d",
                  static_cast<int>(reinterpret_cast<intptr_t>(msg.hwnd)), static_cast<int>(msg.message));
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    LogPrintf("CMessageTask::CreateWndAndMsg end");
}

int CMessageTask::CreateMsgWind() {
    HWND existing = m_hSendWnd.load();
    if (existing && IsWindow(existing)) {
        LogPrintf("CMessageTask::CreateMsgWind hSendWindow is exist");
        return 0;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &CMessageTask::WndProc;
    wc.lpszClassName = m_ownName.c_str();
    if (!RegisterClassExA(&wc))
        LogPrintf("CMessageTask::CreateMsgWind RegisterClassEx err=%d", static_cast<int>(GetLastError()));
    // WM_NCCREATE binds the window to this endpoint before anyone can find it.
    HWND h = CreateWindowExA(0, m_ownName.c_str(), m_ownName.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                             CW_USEDEFAULT, 0, HWND_MESSAGE, nullptr, nullptr, this);
    if (!h) {
        LogPrintf("CMessageTask::CreateMsgWind creatWind err=%d", static_cast<int>(GetLastError()));
        return -1;
    }
    LogPrintf("CMessageTask::CreateMsgWind creatWind success, m_hSendWnd = %d, suffix=%s",
              static_cast<int>(reinterpret_cast<intptr_t>(h)), m_suffix.c_str());
    return 0;
}

void CMessageTask::DestoryMsgWind() {
    m_stop = true;
    HWND h = m_hSendWnd.load();
    if (h) {
        BOOL ret = PostMessageA(h, WM_CLOSE, 0, 0);
        LogPrintf("CMessageTask::DestoryMsgWind ret=%d", ret);
    }
    // Also ends a loop that has no window (its creation failed).
    if (DWORD tid = m_threadId.load()) PostThreadMessageA(tid, WM_QUIT, 0, 0);
}

LRESULT CALLBACK CMessageTask::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<CMessageTask*>(reinterpret_cast<const CREATESTRUCTA*>(lp)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_hSendWnd = hwnd;
    }
    auto* task = reinterpret_cast<CMessageTask*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_DESTROY) {
        if (task) task->LogPrintf("CMessageTask::WndProc window was destroyed");
        PostQuitMessage(0);
    } else if (msg == WM_COPYDATA && lp && task) {
        const DWORD sender = GetCopyDataSenderProcessId();
        const DWORD expected = task->m_peerPid.load();
        if (expected == 0 || sender != expected)
            task->LogPrintf("CMessageTask::WndProc drop data from pid %u", static_cast<unsigned>(sender));
        else
            task->OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lp));
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void CMessageTask::OnCopyData(const COPYDATASTRUCT& cds) {
    if (!cds.lpData || cds.cbData == 0) return;
    // Zero-terminated text, never read past the block.
    const char* p = static_cast<const char*>(cds.lpData);
    std::string text(p, strnlen(p, cds.cbData));
    if (cds.dwData == 0) {
        if (!text.empty()) PushReceived(std::move(text));
        return;
    }
    if (text.size() < kPrefixLen + 1 || text.compare(0, kPrefixLen, kPiecePrefix) != 0) return;
    PushRevSegMessage(text.substr(kPrefixLen), static_cast<int32_t>(static_cast<uint32_t>(cds.dwData)));
}

void CMessageTask::PushRevSegMessage(const std::string& payload, int32_t sno) {
    if (payload.empty()) return;
    const int32_t now = ChannelClockMs();
    std::lock_guard lk(m_segLock);
    auto it = m_segments.find(sno);
    const bool last = payload.size() > kEndFlagLen && EndsWithFlag(payload);
    if (!last) {
        if (it != m_segments.end()) {
            if (it->second.text.size() + payload.size() > kMaxEntryBytes) {
                LogPrintf("CMessageTask::PushRevSegMessage too long, drop sno: %d", sno);
                m_segments.erase(it);
                return;
            }
            it->second.text += payload;
            it->second.touched = now;
            return;
        }
        // Pieces of abandoned messages do not stay forever.
        for (auto e = m_segments.begin(); e != m_segments.end();) {
            if (static_cast<uint32_t>(now) - static_cast<uint32_t>(e->second.touched) >
                static_cast<uint32_t>(kEntryMaxAgeMs)) {
                LogPrintf("CMessageTask::PushRevSegMessage expired, drop sno: %d", e->first);
                e = m_segments.erase(e);
            } else {
                ++e;
            }
        }
        if (m_segments.size() >= kMaxEntries) {
            auto oldest = m_segments.begin();
            for (auto e = m_segments.begin(); e != m_segments.end(); ++e)
                if (static_cast<int32_t>(static_cast<uint32_t>(e->second.touched) -
                                         static_cast<uint32_t>(oldest->second.touched)) < 0)
                    oldest = e;
            LogPrintf("CMessageTask::PushRevSegMessage too many, drop sno: %d", oldest->first);
            m_segments.erase(oldest);
        }
        m_segments[sno] = Entry{payload, now};
        LogPrintf("CMessageTask::PushRevSegMessage sno: %d", sno);
        return;
    }
    LogPrintf("CMessageTask::PushRevSegMessage end, sno: %d", sno);
    if (it == m_segments.end()) {
        LogPrintf("CMessageTask::PushRevSegMessage no entry, drop sno: %d", sno);
        return;
    }
    std::string message = std::move(it->second.text);
    m_segments.erase(it);
    if (message.size() + payload.size() - kEndFlagLen > kMaxEntryBytes) {
        LogPrintf("CMessageTask::PushRevSegMessage too long, drop sno: %d", sno);
        return;
    }
    message.append(payload, 0, payload.size() - kEndFlagLen);
    PushReceived(std::move(message));
}

size_t CMessageTask::PendingEntries() {
    std::lock_guard lk(m_segLock);
    return m_segments.size();
}

void CMessageTask::PushReceived(std::string text) {
    std::lock_guard lk(m_recvLock);
    m_recvQueue.push_back(std::move(text));
}

// ---- sending ----

HWND CMessageTask::FindPeer() {
    std::lock_guard lk(m_peerLock);
    if (m_hRecvWnd && IsWindow(m_hRecvWnd)) return m_hRecvWnd;
    m_hRecvWnd = FindWindowA(m_peerName.c_str(), m_peerName.c_str());
    return m_hRecvWnd;
}

int32_t CMessageTask::NextSequence() {
    uint32_t cur = m_sequence.load();
    uint32_t next;
    do {
        next = FollowingSequence(cur);
    } while (!m_sequence.compare_exchange_weak(cur, next));
    return static_cast<int32_t>(next);
}

std::deque<std::string> CMessageTask::SplitPayloads(const std::string& text) {
    std::deque<std::string> out;
    size_t off = 0;
    while (text.size() - off > kPiecePayload) {
        size_t cut = kPiecePayload;
        // A piece that ended in the marker would be taken for the last one.
        if (text.compare(off + cut - kEndFlagLen, kEndFlagLen, kEndFlag) == 0) --cut;
        out.push_back(text.substr(off, cut));
        off += cut;
    }
    out.push_back(text.substr(off) + kEndFlag);
    return out;
}

bool CMessageTask::SendOne(HWND peer, ULONG_PTR dwData, const std::string& data) {
    COPYDATASTRUCT cds{dwData, static_cast<DWORD>(data.size() + 1), const_cast<char*>(data.c_str())};
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(peer, WM_COPYDATA, reinterpret_cast<WPARAM>(m_hSendWnd.load()),
                               reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK | SMTO_ABORTIFHUNG, kSendTimeoutMs,
                               &result) != 0;
}

int CMessageTask::SendData(const std::string& text) {
    PrintMsg(text);
    if (text.empty()) return 0;
    HWND peer = FindPeer();
    if (text.size() < kWholeLimit) {
        if (!SendOne(peer, 0, text)) {
            LogPrintf("CMessageTask::SendData SendMessageTimeout failed, ret = %d", static_cast<int>(GetLastError()));
            return -1;
        }
        LogPrintf("CMessageTask::SendData end");
        return 0;
    }
    const int32_t sno = NextSequence();
    LogPrintf("CMessageTask::SendData sno: %d", sno);
    int result = 0;
    const auto dwData = static_cast<ULONG_PTR>(static_cast<intptr_t>(sno));
    for (const std::string& payload : SplitPayloads(text)) {
        if (!SendOne(peer, dwData, kPiecePrefix + payload)) {
            LogPrintf("CMessageTask::SendData split message SendMessageTimeout failed, ret = %d",
                      static_cast<int>(GetLastError()));
            result = -1;
            break;
        }
    }
    LogPrintf("CMessageTask::SendData end, sno: %d", sno);
    return result;
}

int CMessageTask::Send(const std::string& text) {
    if (text.empty()) {
        LogPrintf("CMessageTask::Send failed, data is empty");
        return -1;
    }
    std::lock_guard lk(m_sendLock);
    m_sendQueue.push_back(text);
    return 0;
}

int CMessageTask::SendCmdData(const std::string& text) {
    HWND own = m_hSendWnd.load();
    if (!own || !IsWindow(own)) {
        LogPrintf("CMessageTask::SendCmdData send window is not exist");
        return -1;
    }
    if (!FindPeer()) {
        LogPrintf("CMessageTask::SendCmdData failed, receive window is not exist");
        return -1;
    }
    return SendData(text);
}

// ---- pump steps ----

void CMessageTask::SendPendingMessage() {
    HWND own = m_hSendWnd.load();
    if (!own || !IsWindow(own)) {
        LogPrintf("CMessageTask::SendData send wnd not exist");
        return;
    }
    if (FindPeer()) {
        m_missedTicks = 0;
        std::string text;
        {
            std::lock_guard lk(m_sendLock);
            if (!m_sendQueue.empty()) {
                text = std::move(m_sendQueue.front());
                m_sendQueue.pop_front();
            }
        }
        SendData(text);
        return;
    }
    if (++m_missedTicks >= kDisconnectTicks) {
        m_missedTicks = 0;
        m_recv(kDisconnected);
    }
}

void CMessageTask::DispatchReceivedMessage() {
    std::string text;
    {
        std::lock_guard lk(m_recvLock);
        if (!m_recvQueue.empty()) {
            text = std::move(m_recvQueue.front());
            m_recvQueue.pop_front();
        }
    }
    if (!text.empty() && text.size() < kWholeLimit) PrintMsg(text);
    m_recv(text.c_str());
}

void CMessageTask::PrintMsg(const std::string& text) {
    struct Key {
        const char* quoted;
        const char* name;
        char delimiter;
    };
    static const Key keys[] = {{"\"cmd\"", "cmd", ','},
                               {"\"description\"", "description", ','},
                               {"\"nty\"", "nty", ','},
                               {"\"rps\"", "rps", '\n'}};
    for (const Key& k : keys) {
        size_t pos = text.find(k.quoted);
        if (pos == std::string::npos) continue;
        size_t end = text.find(k.delimiter, pos);
        std::string fragment = end == std::string::npos ? std::string() : text.substr(pos, end - pos);
        ChannelLog("CMessageTask::PrintMsg data %s = %s", k.name, fragment.c_str());
    }
}

void CMessageTask::LogPrintf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    VLog(format, ap);
    va_end(ap);
}
