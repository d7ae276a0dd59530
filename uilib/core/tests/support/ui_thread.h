#pragma once
// A UI thread for tests: starts AsyncManager, pumps messages until stopped, then stops it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "windef.h"

namespace win32 {
class VirtualClock;
}

class TestUiThread {
public:
    TestUiThread();
    ~TestUiThread();
    TestUiThread(const TestUiThread&) = delete;
    TestUiThread& operator=(const TestUiThread&) = delete;

    DWORD id() const { return m_id; }
    bool started() const { return m_started; }

private:
    std::thread m_thread;
    std::atomic<DWORD> m_id{0};
    bool m_started = false;
};

// Waits in real time (at most `limit`) for `done`; the code under test runs on other threads.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Advances `clock` by `stepMs` at a time until `done` holds (at most ten seconds of real time).
bool AdvanceUntil(win32::VirtualClock& clock, const std::function<bool()>& done, uint64_t stepMs);
