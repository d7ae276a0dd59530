#include "infra/async/async_manager.h"

#include "duilib/timer_manager.h"
#include "infra/log/ui_logger.h"
#include "win32_module.h"
#include "windows.h"

namespace {

const wchar_t kWindowClass[] = L"AsyncManagerWindow";
// lParam of a sent task: the caller keeps the copy, the window procedure only runs it.
constexpr LPARAM kBorrowedTask = 1;

void RunGuarded(const StdClosure& task) {
    try {
        task();
    } catch (const std::exception& e) {
        LOG_ERR << "task threw: " << e.what();
    } catch (...) {
        LOG_ERR << "task threw";
    }
}

}  // namespace

AsyncManager* AsyncManager::GetInstance() {
    static AsyncManager instance;
    return &instance;
}

AsyncManager::~AsyncManager() {
    // The UI thread is expected to have called UnInit after its loop; this only catches a missed call.
    UnInit();
}

bool AsyncManager::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_running;
}

void AsyncManager::SetTrackingSink(TrackingSink sink) {
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_trackingSink = std::move(sink);
}

void AsyncManager::Track(const std::string& module, const std::string& operation, const std::string& text,
                         const std::string& json) {
    TrackingSink sink;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        sink = m_trackingSink;
    }
    if (sink) {
        sink(module, operation, text, json);
    }
}

bool AsyncManager::Init() {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_running) {
        return true;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &AsyncManager::WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);  // an earlier Init of this process may have registered it
    m_window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    m_running = m_window != nullptr;
    return m_running;
}

void AsyncManager::UnInit() {
    std::thread taskThread;
    std::thread msgThread;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_running) {
            return;
        }
        if (m_window != nullptr) {
            DestroyWindow(m_window);
        }
        m_running = false;
        taskThread = std::move(m_taskThread);
        msgThread = std::move(m_msgThread);
    }
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_taskCv.notify_all();
    }
    if (taskThread.joinable()) {
        taskThread.join();
    }
    {
        // Tasks still queued are not run, not even by a later Init.
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_tasks.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_msgMutex);
        m_msgCv.notify_all();
    }
    if (msgThread.joinable()) {
        msgThread.join();
    }
    // Messages that will never be posted now give their payloads back.
    std::list<RetryEntry> dropped;
    {
        std::lock_guard<std::mutex> lock(m_msgMutex);
        dropped.swap(m_msgList);
    }
    for (const RetryEntry& entry : dropped) {
        if (entry.lParamCleanup && entry.lParam != 0) {
            entry.lParamCleanup(entry.lParam);
        }
        if (entry.wParamCleanup && entry.wParam != 0) {
            entry.wParamCleanup(entry.wParam);
        }
    }
}

LRESULT CALLBACK AsyncManager::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTaskMessage && wParam != 0) {
        if (lParam == kBorrowedTask) {
            RunGuarded(*reinterpret_cast<StdClosure*>(wParam));
        } else {
            std::unique_ptr<StdClosure> task(reinterpret_cast<StdClosure*>(wParam));
            RunGuarded(*task);
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool AsyncManager::CheckWindow(const char* operation) {
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        window = m_window;
    }
    if (IsWindow(window)) {
        return true;
    }
    LOG_ERR << "invaild window";
    Track("AsyncManager", operation, "invaild window", "null");
    return false;
}

BOOL AsyncManager::PostTask(const StdClosure& task) {
    if (!IsRunning() || !task) {
        return 0;
    }
    if (!CheckWindow("PostTask")) {
        return 0;
    }
    auto copy = std::make_unique<StdClosure>(task);
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        window = m_window;
    }
    const BOOL posted = PostMessageW(window, kTaskMessage, reinterpret_cast<WPARAM>(copy.get()), 0);
    if (posted) {
        copy.release();  // the window procedure owns it now
    }
    return posted;
}

void AsyncManager::SendTask(const StdClosure& task) {
    if (!IsRunning() || !task) {
        return;
    }
    if (!CheckWindow("SendTask")) {
        return;
    }
    StdClosure copy(task);
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        window = m_window;
    }
    SendMessageW(window, kTaskMessage, reinterpret_cast<WPARAM>(&copy), kBorrowedTask);
}

int AsyncManager::PostDelayedTask(const StdClosure& task, int delayMs) {
    if (!IsRunning() || !task) {
        return 0;
    }
    if (!CheckWindow("PostDelayedTask")) {
        return 0;
    }
    const int id = ++m_lastDelayedId;
    auto flag = std::make_unique<nbase::WeakCallbackFlag>();
    auto weak = flag->GetWeakFlag();
    m_delayedTasks[id] = std::move(flag);
    auto callback = [this, id, task] {
        m_delayedTasks.erase(id);
        task();
    };
    if (!ui::TimerManager::GetInstance()->AddCancelableTimer(weak, callback, static_cast<unsigned>(delayMs), 0)) {
        LOG_WARN << "AddCancelableTimer fail.";
        m_delayedTasks.erase(id);
        return -1;
    }
    return id;
}

BOOL AsyncManager::CancelDelayedTask(int id) {
    return PostTask([this, id] { m_delayedTasks.erase(id); });
}

void AsyncManager::PostRepeatedTask(const WeakClosure& task, int delayMs, int count) {
    PostDelayedTask(ToWeakCallback(StdClosure([this, task, delayMs, count] { RunRepeatedTask(task, delayMs, count); })),
                    delayMs);
}

void AsyncManager::RunRepeatedTask(const WeakClosure& task, int delayMs, int count) {
    if (task.Expired()) {
        return;
    }
    task();
    if (task.Expired()) {
        return;
    }
    if (count != -1) {
        --count;
    }
    if (count != 0) {
        PostRepeatedTask(task, delayMs, count);
    }
}

int AsyncManager::PostThreadTask(const StdClosure& task) {
    if (!task) {
        return 0;
    }
    std::unique_lock<std::mutex> taskLock(m_taskMutex);
    m_tasks.push_back(task);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_taskThread.joinable()) {
        taskLock.unlock();
        m_taskCv.notify_all();
    } else if (m_running) {
        m_taskThread = std::thread([this] { TaskThreadProc(); });
    }
    return 0;
}

void AsyncManager::TaskThreadProc() {
    std::unique_lock<std::mutex> lock(m_taskMutex);
    while (IsRunning()) {
        while (!m_tasks.empty() && IsRunning()) {
            StdClosure task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            RunGuarded(task);
            lock.lock();
        }
        m_taskCv.wait(lock, [this] { return !m_tasks.empty() || !IsRunning(); });
    }
}

void AsyncManager::MustPostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   std::function<void(WPARAM)> wParamCleanup,
                                   std::function<void(LPARAM)> lParamCleanup) {
    if (PostMessageW(window, message, wParam, lParam)) {
        return;
    }
    RetryEntry entry{window, message, wParam, lParam, std::move(lParamCleanup), std::move(wParamCleanup)};
    std::unique_lock<std::mutex> msgLock(m_msgMutex);
    m_msgList.push_back(std::move(entry));
    if (m_msgList.size() > kRetryWarnSize) {
        LOG_WARN << "m_msgList size is over 100";
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_msgThread.joinable()) {
        msgLock.unlock();
        m_msgCv.notify_all();
    } else if (m_running) {
        m_msgThread = std::thread([this] { MsgThreadProc(); });
    }
}

void AsyncManager::MsgThreadProc() {
    while (IsRunning()) {
        DealMsg();
        std::unique_lock<std::mutex> lock(m_msgMutex);
        m_msgCv.wait(lock, [this] { return !m_msgList.empty() || !IsRunning(); });
    }
}

size_t AsyncManager::RetryListSize() {
    std::lock_guard<std::mutex> lock(m_msgMutex);
    return m_msgList.size();
}

void AsyncManager::DealMsg() {
    for (;;) {
        RetryEntry entry;
        {
            std::lock_guard<std::mutex> lock(m_msgMutex);
            if (m_msgList.empty()) {
                return;
            }
            entry = m_msgList.front();
        }
        if (PostMessageW(entry.window, entry.message, entry.wParam, entry.lParam)) {
            std::lock_guard<std::mutex> lock(m_msgMutex);
            m_msgList.pop_front();
            continue;
        }
        const DWORD error = GetLastError();
        LOG_WARN << "PostMessage fail, error = " << error;
        Track("", "", "ut_event_common_mainwnd_postmesage_failed", "{\"errorCode\":\"" + std::to_string(error) + "\"}");
        if (error == ERROR_NOT_ENOUGH_QUOTA) {
            // Wait on the layer's clock, so a stop or a virtual clock ends the pause at once.
            std::unique_lock<std::mutex> lock(m_msgMutex);
            win32::WaitUntil(lock, m_msgCv, win32::DeadlineAfter(kRetryPauseMs), [this] { return !IsRunning(); });
            if (!IsRunning()) {
                return;
            }
            continue;
        }
        if (entry.lParamCleanup && entry.lParam != 0) {
            entry.lParamCleanup(entry.lParam);
        }
        if (entry.wParamCleanup && entry.wParam != 0) {
            entry.wParamCleanup(entry.wParam);
        }
        std::lock_guard<std::mutex> lock(m_msgMutex);
        m_msgList.pop_front();
    }
}
