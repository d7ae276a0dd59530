// Input time, display affinity and power/device notification registrations for the UI library.

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "win32_errors.h"
#include "win32_time.h"
#include "win32_ui.h"
#include "winuser.h"

namespace {

struct Registration {
    HWND window;
    bool power;
};

struct UiState {
    std::mutex mutex;
    std::optional<DWORD> lastInput;
    std::map<HWND, DWORD> affinity;
    std::map<uintptr_t, Registration> registrations;
    uintptr_t next = 1;
};

UiState& State() {
    static UiState state;
    return state;
}

void* Register(HANDLE recipient, bool power) {
    HWND window = static_cast<HWND>(recipient);
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const uintptr_t id = s.next++;
    s.registrations[id] = Registration{window, power};
    return reinterpret_cast<void*>(id);
}

BOOL Unregister(void* handle, bool power) {
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.registrations.find(reinterpret_cast<uintptr_t>(handle));
    if (it == s.registrations.end() || it->second.power != power) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    s.registrations.erase(it);
    return TRUE;
}

std::vector<HWND> Recipients(bool power) {
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<HWND> windows;
    for (const auto& entry : s.registrations) {
        if (entry.second.power == power) {
            windows.push_back(entry.second.window);
        }
    }
    return windows;
}

}  // namespace

BOOL GetLastInputInfo(PLASTINPUTINFO plii) {
    if (plii == nullptr || plii->cbSize != sizeof(LASTINPUTINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    plii->dwTime = s.lastInput.value_or(GetTickCount());
    return TRUE;
}

BOOL SetWindowDisplayAffinity(HWND hWnd, DWORD dwAffinity) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.affinity[hWnd] = dwAffinity;
    return TRUE;
}

BOOL GetWindowDisplayAffinity(HWND hWnd, DWORD* pdwAffinity) {
    if (!IsWindow(hWnd) || pdwAffinity == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.affinity.find(hWnd);
    *pdwAffinity = it == s.affinity.end() ? WDA_NONE : it->second;
    return TRUE;
}

HPOWERNOTIFY RegisterPowerSettingNotification(HANDLE hRecipient, LPCGUID PowerSettingGuid, DWORD Flags) {
    if (PowerSettingGuid == nullptr || Flags != DEVICE_NOTIFY_WINDOW_HANDLE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Register(hRecipient, true);
}

BOOL UnregisterPowerSettingNotification(HPOWERNOTIFY Handle) { return Unregister(Handle, true); }

HDEVNOTIFY RegisterDeviceNotificationW(HANDLE hRecipient, LPVOID NotificationFilter, DWORD Flags) {
    if (NotificationFilter == nullptr || Flags != DEVICE_NOTIFY_WINDOW_HANDLE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Register(hRecipient, false);
}

BOOL UnregisterDeviceNotification(HDEVNOTIFY Handle) { return Unregister(Handle, false); }

namespace win32 {

void SetLastInputTick(DWORD tick) {
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lastInput = tick;
}

void ClearLastInputTick() {
    UiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lastInput.reset();
}

std::vector<HWND> PowerSettingRecipients() { return Recipients(true); }
std::vector<HWND> DeviceNotificationRecipients() { return Recipients(false); }

void InjectSystemEvent(const std::vector<HWND>& windows, UINT message, WPARAM wParam, LPARAM lParam) {
    for (HWND window : windows) {
        PostMessageW(window, message, wParam, lParam);
    }
}

}  // namespace win32
