#pragma once
// Message-only windows that record the state notifications they receive, for
// the store's tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "state/conf_state.h"
#include "windows.h"

namespace confstate_test {

struct Received {
    HWND hwnd;
    int32_t id;
    intptr_t value;
};

// Every notification received by a recording window, in order.
std::vector<Received>& Log();

namespace detail {

inline void (*g_hook)(const Received&) = nullptr;

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONFSTATE_CHANGED) {
        const Received entry{hwnd, static_cast<int32_t>(wParam), static_cast<intptr_t>(lParam)};
        Log().push_back(entry);
        if (g_hook != nullptr) {
            g_hook(entry);
        }
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

inline const char* ClassName() {
    static const char* name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "ConfStateRecorder";
        RegisterClassExA(&wc);
        return "ConfStateRecorder";
    }();
    return name;
}

}  // namespace detail

inline std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
}

inline void SetOnReceive(void (*hook)(const Received&)) { detail::g_hook = hook; }

inline HWND MakeRecordingWindow() {
    return CreateWindowExA(0, detail::ClassName(), nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

// Ids in the log (optionally only for one window).
inline std::vector<int32_t> Ids(HWND only = nullptr) {
    std::vector<int32_t> ids;
    for (const Received& entry : Log()) {
        if (only == nullptr || entry.hwnd == only) {
            ids.push_back(entry.id);
        }
    }
    return ids;
}

// A store of its own and recording windows that are destroyed after the test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        SetOnReceive(nullptr);
        store = std::make_unique<ConfState>();
    }
    void TearDown() override {
        for (HWND hwnd : windows) {
            if (IsWindow(hwnd)) {
                DestroyWindow(hwnd);
            }
        }
        Pump();
        SetOnReceive(nullptr);
    }
    HWND Window(const std::vector<int32_t>& ids) {
        HWND hwnd = MakeRecordingWindow();
        EXPECT_NE(hwnd, nullptr);
        windows.push_back(hwnd);
        store->Subscribe(hwnd, ids);
        return hwnd;
    }
    // A window subscribed to every state id.
    HWND WindowForAllIds() {
        std::vector<int32_t> all(301);
        std::iota(all.begin(), all.end(), 0);
        return Window(all);
    }
    // (id, value) of everything received once the queue is drained; the log starts afresh.
    std::vector<std::pair<int32_t, intptr_t>> Got() {
        Pump();
        std::vector<std::pair<int32_t, intptr_t>> got;
        for (const Received& r : Log()) got.emplace_back(r.id, r.value);
        Log().clear();
        return got;
    }
    // Ids received after the queue is drained.
    std::vector<int32_t> Delivered(HWND only = nullptr) {
        Pump();
        return Ids(only);
    }

    std::unique_ptr<ConfState> store;
    std::vector<HWND> windows;
};

// A call on the store and the (id, value) pairs it must deliver, in order.
struct CallCase {
    const char* name;
    std::function<void(ConfState&)> call;
    std::vector<std::pair<int32_t, intptr_t>> expected;
};

inline std::string CallCaseName(const ::testing::TestParamInfo<CallCase>& info) { return info.param.name; }

}  // namespace confstate_test
