#include "duilib/timer_manager.h"

#include "win32_time.h"
#include "windows.h"

namespace ui {

namespace {
const wchar_t kWindowClass[] = L"DuiTimerManagerWindow";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kArmMessage = WM_APP + 0x7A1;
}  // namespace

void TimerManager::EnsureWindow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_window != nullptr && IsWindow(m_window)) {
        return;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &TimerManager::WndProc;
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);
    m_window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    m_windowThread = GetCurrentThreadId();
}

void TimerManager::Arm() {
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        window = m_window;
    }
    if (window == nullptr) {
        return;
    }
    const int64_t delay = NextDelay();
    if (delay < 0) {
        KillTimer(window, kTimerId);
        return;
    }
    SetTimer(window, kTimerId, static_cast<UINT>(delay > USER_TIMER_MAXIMUM ? USER_TIMER_MAXIMUM : delay), nullptr);
}

LRESULT CALLBACK TimerManager::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_TIMER && wParam == kTimerId) || message == kArmMessage) {
        TimerManager* self = GetInstance();
        if (message == WM_TIMER) {
            self->RunDueTimers();
        }
        self->Arm();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TimerManager* TimerManager::GetInstance() {
    static TimerManager instance;
    return &instance;
}

int64_t TimerManager::Now() {
    TimerClock clock;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        clock = m_clock;
    }
    return clock ? clock() : static_cast<int64_t>(win32::NowMs());
}

bool TimerManager::AddCancelableTimer(const std::weak_ptr<nbase::WeakFlag>& flag, const TimerCallback& callback,
                                      unsigned int elapseMs, int repeatTime) {
    if (!callback || flag.expired() || repeatTime < kForever) {
        return false;
    }
    const int64_t now = Now();
    std::function<void()> wakeup;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped) {
            return false;
        }
        Timer timer{flag, callback, elapseMs, repeatTime == 0 ? 1 : repeatTime};
        m_timers.emplace(std::make_pair(now + elapseMs, m_sequence++), std::move(timer));
        wakeup = m_wakeup;
    }
    if (wakeup) {
        wakeup();
    }
    EnsureWindow();
    HWND window = nullptr;
    uint32_t windowThread = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        window = m_window;
        windowThread = m_windowThread;
    }
    if (windowThread == GetCurrentThreadId()) {
        Arm();
    } else if (window != nullptr) {
        PostMessageW(window, kArmMessage, 0, 0);
    }
    return true;
}

void TimerManager::StopAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_timers.clear();
}

void TimerManager::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = false;
}

int TimerManager::RunDueTimers() {
    const int64_t now = Now();
    int ran = 0;
    for (;;) {
        Timer timer;
        int64_t due = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_timers.begin();
            if (it == m_timers.end() || it->first.first > now) {
                break;
            }
            due = it->first.first;
            timer = std::move(it->second);
            m_timers.erase(it);
        }
        auto alive = timer.flag.lock();
        if (!alive) {
            continue;
        }
        timer.callback();
        ++ran;
        if (timer.remaining != kForever && --timer.remaining <= 0) {
            continue;
        }
        if (timer.flag.expired()) {
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopped) {
            // A zero period would spin inside this call; the next round waits for the next call.
            const int64_t next = due + timer.elapseMs;
            m_timers.emplace(std::make_pair(next <= now ? now + 1 : next, m_sequence++), std::move(timer));
        }
    }
    return ran;
}

int64_t TimerManager::NextDelay() {
    const int64_t now = Now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_timers.empty()) {
        return -1;
    }
    const int64_t due = m_timers.begin()->first.first;
    return due <= now ? 0 : due - now;
}

size_t TimerManager::PendingCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timers.size();
}

void TimerManager::SetClock(TimerClock clock) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void TimerManager::SetWakeup(std::function<void()> wakeup) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeup = std::move(wakeup);
}

void TimerManager::Reset() {
    std::multimap<std::pair<int64_t, uint64_t>, Timer> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_timers);
        m_stopped = false;
        m_clock = nullptr;
        m_wakeup = nullptr;
        if (m_window != nullptr && m_windowThread == GetCurrentThreadId()) {
            DestroyWindow(m_window);
        }
        m_window = nullptr;
        m_windowThread = 0;
    }
}

}  // namespace ui
