#pragma once
// Hands work to the UI thread (as message 3045 to the message-only window "AsyncManagerWindow"),
// to the manager's worker thread, and retries window messages whose post failed.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "duilib/weak_callback.h"
#include "windef.h"

using StdClosure = std::function<void()>;
using WeakClosure = nbase::WeakCallback<StdClosure>;

class AsyncManager : public nbase::SupportWeakCallback {
public:
    static constexpr UINT kTaskMessage = 3045;
    static constexpr size_t kRetryWarnSize = 100;
    static constexpr DWORD kRetryPauseMs = 1000;

    // Records a user-tracking event: module, operation, text and JSON parameters.
    using TrackingSink =
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;

    static AsyncManager* GetInstance();

    bool Init();
    void UnInit();
    bool IsRunning() const;

    BOOL PostTask(const StdClosure& task);
    void SendTask(const StdClosure& task);
    int PostDelayedTask(const StdClosure& task, int delayMs);
    BOOL CancelDelayedTask(int id);
    void PostRepeatedTask(const WeakClosure& task, int delayMs, int count);
    int PostThreadTask(const StdClosure& task);
    void MustPostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         std::function<void(WPARAM)> wParamCleanup = nullptr,
                         std::function<void(LPARAM)> lParamCleanup = nullptr);
    void DealMsg();

    // Where "invaild window" and failed-post events are recorded (the controller installs it).
    void SetTrackingSink(TrackingSink sink);
    size_t RetryListSize();
    size_t DelayedTaskCount() const { return m_delayedTasks.size(); }

    ~AsyncManager() override;

private:
    struct RetryEntry {
        HWND window = nullptr;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        std::function<void(LPARAM)> lParamCleanup;
        std::function<void(WPARAM)> wParamCleanup;
    };

    AsyncManager() = default;
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void RunRepeatedTask(const WeakClosure& task, int delayMs, int count);
    void TaskThreadProc();
    void MsgThreadProc();
    bool CheckWindow(const char* operation);
    void Track(const std::string& module, const std::string& operation, const std::string& text,
               const std::string& json);

    mutable std::mutex m_stateMutex;  // running flag, window and the thread objects
    bool m_running = false;
    HWND m_window = nullptr;

    std::mutex m_taskMutex;
    std::condition_variable m_taskCv;
    std::list<StdClosure> m_tasks;
    std::thread m_taskThread;

    std::mutex m_msgMutex;
    std::condition_variable m_msgCv;
    std::list<RetryEntry> m_msgList;
    std::thread m_msgThread;

    // UI thread only.
    int m_lastDelayedId = 0;
    std::map<int, std::unique_ptr<nbase::WeakCallbackFlag>> m_delayedTasks;

    std::mutex m_sinkMutex;
    TrackingSink m_trackingSink;
};
