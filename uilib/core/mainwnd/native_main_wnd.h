#pragma once
// The hidden window of the UI thread: every request and copied core-SDK callback reaches the
// UI thread as one of its private messages.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "duilib/weak_callback.h"
#include "windef.h"

// Private message ids handled in this unit.
enum NativeMainWndMessage : UINT {
    WM_NATIVE_UNINIT_VIDEO_FRAME = 2025,
    WM_NATIVE_DESTROY_ALL = 2075,
    WM_NATIVE_INIT_TIMER = 2099,
    WM_NATIVE_RUN_CALLBACK = 2156,
    WM_NATIVE_QUERY_OTHER_IN_DB = 2229,
    WM_NATIVE_SET_CONF_SERVICE_CBK = 2211,
    WM_NATIVE_SET_UISDK_CBK = 2359,
    WM_NATIVE_STOP_PROXY_TIMER = 2383,
    WM_NATIVE_START_PROXY_TIMER = 2384,
};

struct NativeMonitorInfo {
    bool primary = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const NativeMonitorInfo&) const = default;
};

// What the window asks of the rest of the library. Each neighbour fills its own entry when it
// starts; an empty entry is skipped.
struct NativeMainWndServices {
    // Stores the handle as the manager's and the controller's main window.
    std::function<void(HWND)> storeMainWindow;
    // Releases the manager's wait for the window (after the handle is stored).
    std::function<void()> signalCreated;
    std::function<int64_t()> startTimeMs;  // the manager's start, for the creation time span
    std::function<void(int64_t)> reportCreateTime;
    std::function<int()> monitorCount;
    std::function<void()> subscribeStates;
    std::function<void()> registerPowerMode;  // runs on the AsyncManager worker thread
    std::function<void()> unregisterPowerMode;
    std::function<void(void*)> setConfServiceCallback;  // NotifyThread and the controller
    std::function<void(void*)> setLoginCallback;        // NotifyThread and the login receivers
    std::function<void(bool)> notifyUserNotActive;
    std::function<std::string()> logPath;  // ends with a separator
    std::function<void()> destroyAll;      // meeting state and data view
    std::function<void()> uninitVideoFrame;
    std::function<void(uint32_t)> storePowerEvent;
    std::function<void(uint32_t)> setDeviceSleepState;
    std::function<void()> recordPowerStatus;
    // The meeting frame window, or null; it leaves the meeting on 2378.
    std::function<HWND()> frameWindow;
    // Lid-close actions from the power policy (mains, battery) and whether on mains power.
    std::function<void(uint32_t&, uint32_t&, bool&)> lidCloseActions;
    std::function<void(bool)> updateProxy;
    // Monitors in enumeration order (CTools), for display-change comparisons.
    std::function<std::vector<NativeMonitorInfo>()> monitors;
    std::function<std::string(const std::string&)> queryConfigCache;
    std::function<void(const std::string&, const std::string&)> setConfigCache;
    std::function<bool()> alwaysDualScreen;
    std::function<void(int32_t, intptr_t)> publishState;
    std::function<void(int)> setDpiDisplayUtEvent;
    std::function<void()> updateUserBaseDpi;
    std::function<void()> updateDisplayAffinity;
    std::function<void(const std::string&, int, const std::string&)> addActionCounterUtEvent;
    std::function<std::string()> confId;
    std::function<bool(bool&)> isCompositionEnabled;  // false when the query fails
};

class NativeMainWnd : public nbase::SupportWeakCallback {
public:
    static constexpr UINT_PTR kTimerIdle = 1;
    static constexpr UINT_PTR kTimerProxy = 2;
    static constexpr UINT_PTR kTimerHeartbeat = 3;
    static constexpr UINT kIdlePeriodMs = 500;
    static constexpr UINT kProxyPeriodMs = 2000;
    static constexpr UINT kHeartbeatPeriodMs = 100;
    static constexpr int kMaxIdleNotices = 4;
    static constexpr UINT kFrameForceQuit = 2378;
    static constexpr UINT kFrameCheckDualScreen = 2224;
    static constexpr int32_t kStateMonitorChanged = 136;

    explicit NativeMainWnd(NativeMainWndServices services = {});
    // The entries that units of this library already answer (controller, meeting state);
    // the UI thread's owner adds its own before creating the window.
    static NativeMainWndServices LibraryServices();
    ~NativeMainWnd() override;
    NativeMainWnd(const NativeMainWnd&) = delete;
    NativeMainWnd& operator=(const NativeMainWnd&) = delete;

    // Creates the hidden window on the calling (UI) thread; null on failure.
    HWND Create();
    HWND hwnd() const { return m_hWnd; }

    // Called by the stall watchdog; returns the counter after adding 1.
    int32_t AddStutteringCount() { return m_stutteringCount.fetch_add(1) + 1; }
    int IdleNoticeCount() const { return m_notActiveCount; }

    // The fallback language key of a code that ends or refuses a meeting, or empty.
    std::string EndReasonKey(int32_t code) const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    LRESULT OnCreate();
    LRESULT OnClose();
    LRESULT OnDestroy();
    LRESULT OnEndSession(UINT message);
    LRESULT OnPowerBroadcast(WPARAM event, LPARAM setting);
    void OnTimer(UINT_PTR id);
    LRESULT OnDeviceChange(WPARAM event, LPARAM header);
    void OnDisplayChange();
    LRESULT OnDwmCompositionChanged();

public:
    void CheckMonitorChange(bool force);
    bool IsMonitorChangeProcessed() const { return m_monitorChangeProcessed; }

private:
    void CheckUserIdle();
    LRESULT OnInitTimer(WPARAM start, LPARAM threshold);
    LRESULT OnRunCallback(WPARAM callback);
    LRESULT OnSetNativeConfServiceCbk(WPARAM callback);
    LRESULT OnSetUiSdkCbk(WPARAM callback);

    NativeMainWndServices m_services;
    HWND m_hWnd = nullptr;
    std::atomic<int32_t> m_stutteringCount{0};
    std::map<int32_t, std::string> m_endReasonKeys;
    void* m_lidNotify = nullptr;
    void* m_monitorNotify = nullptr;
    int64_t m_idleThresholdMs = 0;
    int m_notActiveCount = 0;
    int m_monitorCount = 0;
    bool m_monitorChangeProcessed = true;
    // The monitor list as last enumerated, to tell a display change that altered it.
    std::vector<NativeMonitorInfo> m_lastMonitors;
};
