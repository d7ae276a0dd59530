// Monitors and DPI from a table, for window placement and scaling decisions.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "win32_errors.h"
#include "win32_ui.h"
#include "winuser.h"

namespace {

struct MonitorState {
    std::mutex mutex;
    std::vector<win32::MonitorEntry> monitors;
    UINT systemDpi = 96;
};

MonitorState& State() {
    static MonitorState state;
    return state;
}

std::vector<win32::MonitorEntry> DefaultMonitors() {
    return {win32::MonitorEntry{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 96}};
}

std::vector<win32::MonitorEntry> Snapshot() {
    MonitorState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.monitors.empty() ? DefaultMonitors() : s.monitors;
}

HMONITOR HandleOf(size_t index) { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index + 1)); }

bool IndexOf(HMONITOR monitor, size_t count, size_t& index) {
    const auto value = reinterpret_cast<uintptr_t>(monitor);
    if (value == 0 || value > count) {
        return false;
    }
    index = value - 1;
    return true;
}

int64_t Overlap(const RECT& a, const RECT& b) {
    const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
    const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

int64_t Distance(const RECT& window, const RECT& monitor) {
    const int64_t cx = (static_cast<int64_t>(window.left) + window.right) / 2;
    const int64_t cy = (static_cast<int64_t>(window.top) + window.bottom) / 2;
    const int64_t dx = cx < monitor.left ? monitor.left - cx : (cx > monitor.right ? cx - monitor.right : 0);
    const int64_t dy = cy < monitor.top ? monitor.top - cy : (cy > monitor.bottom ? cy - monitor.bottom : 0);
    return dx * dx + dy * dy;
}

size_t PrimaryIndex(const std::vector<win32::MonitorEntry>& monitors) {
    for (size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].primary) {
            return i;
        }
    }
    return 0;
}

}  // namespace

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
    const auto monitors = Snapshot();
    RECT rect{};
    if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &rect)) {
        return dwFlags == MONITOR_DEFAULTTONULL ? nullptr : HandleOf(PrimaryIndex(monitors));
    }
    int64_t best = 0;
    size_t bestIndex = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const int64_t area = Overlap(rect, monitors[i].monitor);
        if (area > best) {
            best = area;
            bestIndex = i;
        }
    }
    if (best > 0) {
        return HandleOf(bestIndex);
    }
    if (dwFlags == MONITOR_DEFAULTTONULL) {
        return nullptr;
    }
    if (dwFlags == MONITOR_DEFAULTTOPRIMARY) {
        return HandleOf(PrimaryIndex(monitors));
    }
    size_t nearest = 0;
    for (size_t i = 1; i < monitors.size(); ++i) {
        if (Distance(rect, monitors[i].monitor) < Distance(rect, monitors[nearest].monitor)) {
            nearest = i;
        }
    }
    return HandleOf(nearest);
}

BOOL GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    const auto monitors = Snapshot();
    size_t index = 0;
    if (lpmi == nullptr || lpmi->cbSize < sizeof(MONITORINFO) || !IndexOf(hMonitor, monitors.size(), index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    lpmi->rcMonitor = monitors[index].monitor;
    lpmi->rcWork = monitors[index].work;
    lpmi->dwFlags = monitors[index].primary ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC, const RECT* lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData) {
    if (lpfnEnum == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto monitors = Snapshot();
    for (size_t i = 0; i < monitors.size(); ++i) {
        RECT rect = monitors[i].monitor;
        if (lprcClip != nullptr && Overlap(rect, *lprcClip) == 0) {
            continue;
        }
        if (!lpfnEnum(HandleOf(i), nullptr, &rect, dwData)) {
            break;
        }
    }
    return TRUE;
}

UINT GetDpiForSystem(void) {
    MonitorState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.systemDpi;
}

UINT GetDpiForWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) {
        return 0;
    }
    const auto monitors = Snapshot();
    size_t index = 0;
    if (!IndexOf(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), monitors.size(), index)) {
        return GetDpiForSystem();
    }
    return monitors[index].dpi;
}

namespace win32 {

void SetMonitors(const std::vector<MonitorEntry>& monitors) {
    MonitorState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.monitors = monitors;
}

void SetSystemDpi(UINT dpi) {
    MonitorState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.systemDpi = dpi == 0 ? 96 : dpi;
}

}  // namespace win32
