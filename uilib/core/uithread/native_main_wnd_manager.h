#pragma once
// The UI thread: started on first use, it owns the hidden main window and every window of the
// library; host threads reach it only through the requests of this manager.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "duilib/weak_callback.h"
#include "mainwnd/native_main_wnd.h"
#include "windef.h"
#include "winuser.h"

// What the UI thread and its watchdog ask of other units. An empty entry falls back to the
// library's own answer (or to nothing where the library has none).
struct NativeMainWndManagerHooks {
    // Called on the UI thread with the window's services before the window is created.
    std::function<void(NativeMainWndServices&)> adjustServices;
    // The log folder, ending with a separator; the stall reports go below it.
    std::function<std::string()> logPath;
    // Writes the UI thread's stack report to `path` + ".exc".
    std::function<void(uint32_t threadId, const std::string& path)> saveThreadContext;
    // Action-counter event "event_uistuttering" with the UI thread id.
    std::function<void(const std::string& event, const std::string& threadId)> addActionCounterUtEvent;
    // Usage-tracking event written when the main window's loop ends.
    std::function<void(const std::string& event)> winUIAddUtEvent;
};

class NativeMainWndManager : public nbase::SupportWeakCallback {
public:
    static constexpr DWORD kStartupWaitMs = 10000;
    static constexpr DWORD kWatchdogPeriodMs = 100;
    static constexpr int kReportsKept = 5;
    static constexpr const char* kStutterFolder = "stuttering";

    // The process-wide manager; the first call starts the UI thread and waits (at most
    // kStartupWaitMs) for its main window. Safe to call from several threads at once.
    static NativeMainWndManager* GetInstance();

    explicit NativeMainWndManager(NativeMainWndManagerHooks hooks = {});
    // Stops the UI thread when it still runs.
    ~NativeMainWndManager() override;
    NativeMainWndManager(const NativeMainWndManager&) = delete;
    NativeMainWndManager& operator=(const NativeMainWndManager&) = delete;

    // Starts the UI thread and waits for its main window; false when the window did not come
    // in time (requests then find no live window). A second call does nothing.
    bool Start();
    // Ends the UI thread for good: its loop stops, the main window is destroyed, AsyncManager
    // is shut down on that thread, the thread and the watchdog are joined, and LogFilter's
    // timer is stopped. Not for static
    // destructors: the owner calls it at shutdown.
    void Stop();

    HWND MainHwnd() const { return mainHWND_.load(); }
    DWORD UiThreadId() const { return m_uiThreadId.load(); }
    bool IsUiThreadRunning() const { return m_running.load() != 0; }
    int64_t StartTimeMs() const { return m_startTimeMs.load(); }
    int64_t CreateMainWndTimeSpent() const { return m_createTimeSpent.load(); }
    // Watchdog cycles run so far and stack reports written.
    uint64_t WatchdogCycles() const { return m_watchdogCycles.load(); }
    uint64_t StutterReports() const { return m_stutterReports.load(); }

    // Requests of the start-up and the plug-in channel.
    void InitTimer(bool isStartTimer, int timeInterval);
    void DestroyAll();
    int ShareAudio(bool share);
    int SetShareStrategy(int strategy);
    void HighlightSharedWnd(WPARAM params, LPARAM window);
    void GetSystemFonts(void* collection);
    void GetTransparentWnd(WPARAM sharedWindow, LPARAM list);

    // Device, sharing, query and window requests. Those with a result answer 0 once the
    // request is handed to the UI thread and 1 when the main window is not live.
    int ClickAVDeviceCtrl(int deviceType, bool open);
    int OperateAudioPreview(int stop);
    int ClickAnnotationBtn();
    void SetIsShareApp(bool isShareApp);
    void SetIsLockMeeting(bool isLock);
    int SetWaterMarkInjectInfo();
    void GetConfList();
    void GetVmrList();
    void GetRenderWindowInfoList();
    int CkConfStopPlayFile(int playHandle);
    int UpdateUserBaseDpi();

    // UI thread internals, reachable for tests.
    void WndThreadFunc();
    void RunMessageLoop(NativeMainWnd* wnd);
    // Space held and double space: published as meeting states before the key is dispatched.
    void HandleSpaceKey(const MSG& msg);
    void CheckStuttering(NativeMainWnd* wnd, DWORD uiThreadId);
    // One watchdog cycle with the stall counter's new value; returns whether it is stalled.
    // `wasStalled` is the previous cycle's answer; a report is written on the rising edge.
    bool StutterCycle(int32_t counter, bool wasStalled, DWORD uiThreadId);
    // Report file name for a stall at the given local time.
    static std::string StutterReportName(DWORD uiThreadId, const struct tm& local);
    // Deletes the oldest files matching the extension beyond the newest `keep`.
    static void DeleteEarlyFile(const std::string& folder, const std::string& extension, size_t keep);

private:
    bool IsMainWndLive() const;
    // Posts to a live main window; false (and the error line unless `quiet`) otherwise.
    bool PostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam, bool quiet);
    // AsyncManager's retried post to a live main window; the error line otherwise.
    void MustPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam);
    void WriteStutterReport(DWORD uiThreadId);

    NativeMainWndManagerHooks m_hooks;
    std::atomic<HWND> mainHWND_{nullptr};
    std::atomic<uint8_t> m_running{0};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_exited{false};
    // Watchdog cycles since the UI thread last took a message from its queue.
    std::atomic<int32_t> m_stutteringCount{0};
    std::atomic<DWORD> m_uiThreadId{0};
    std::atomic<int64_t> m_startTimeMs{0};
    std::atomic<int64_t> m_createTimeSpent{0};
    std::atomic<uint64_t> m_watchdogCycles{0};
    std::atomic<uint64_t> m_stutterReports{0};

    // UI thread only.
    std::function<void(int32_t, intptr_t)> m_publishState;
    bool m_spaceHeld = false;
    bool m_spacePending = false;
    DWORD m_spacePressTick = 0;

    std::mutex m_lifeMutex;  // Start/Stop and the thread objects
    HANDLE m_startupEvent = nullptr;
    std::thread m_uiThread;
    std::thread m_watchdog;
};
