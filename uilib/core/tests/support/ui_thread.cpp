#include "ui_thread.h"

#include <future>

#include "infra/async/async_manager.h"
#include "win32_time.h"
#include "windows.h"

TestUiThread::TestUiThread() {
    std::promise<bool> ready;
    auto started = ready.get_future();
    m_thread = std::thread([this, &ready] {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // make this thread's queue
        m_id = GetCurrentThreadId();
        ready.set_value(AsyncManager::GetInstance()->Init());
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            DispatchMessageW(&msg);
        }
        AsyncManager::GetInstance()->UnInit();
    });
    m_started = started.get();
}

TestUiThread::~TestUiThread() {
    PostThreadMessageW(m_id, WM_QUIT, 0, 0);
    m_thread.join();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool AdvanceUntil(win32::VirtualClock& clock, const std::function<bool()>& done, uint64_t stepMs) {
    return WaitFor([&] {
        if (done()) {
            return true;
        }
        clock.AdvanceMs(stepMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    });
}
