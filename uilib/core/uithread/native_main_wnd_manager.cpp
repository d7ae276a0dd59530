#include "uithread/native_main_wnd_manager.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "infra/async/async_manager.h"
#include "infra/crash/exception_handler.h"
#include "infra/config/app_config.h"
#include "infra/log/log_filter.h"
#include "infra/log/ui_logger.h"
#include "win32_sync.h"
#include "win32_time.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

constexpr WPARAM kVkSpace = 0x20;
// The system's default double-click time; the layer has no user setting for it.
constexpr DWORD kDoubleClickTimeMs = 500;
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;
constexpr int32_t kStateSpaceKeyHold = 184;
constexpr int32_t kStateDoubleSpaceClick = 186;

int64_t WallClockMs() { return static_cast<int64_t>(win32::GetClock().WallNs() / 1000000u); }

// Wakes the watchdog's pause when the UI thread is stopped.
std::mutex g_watchdogMutex;
std::condition_variable g_watchdogCv;

}  // namespace

NativeMainWndManager* NativeMainWndManager::GetInstance() {
    // Built in place and never destroyed: the UI thread may outlive static destruction, and
    // nothing may be stopped from a static destructor.
    alignas(NativeMainWndManager) static unsigned char storage[sizeof(NativeMainWndManager)];
    static NativeMainWndManager* const instance = [] {
        auto* manager = ::new (static_cast<void*>(storage)) NativeMainWndManager(LibraryHooks());
        manager->Start();
        return manager;
    }();
    return instance;
}

NativeMainWndManager::NativeMainWndManager(NativeMainWndManagerHooks hooks) : m_hooks(std::move(hooks)) {
    // The flag exists before any host thread binds a task to it.
    GetWeakFlag();
}

NativeMainWndManager::~NativeMainWndManager() {
    // Tasks still queued for this manager do nothing from here on.
    ResetWeakFlag();
    Stop();
}

bool NativeMainWndManager::Start() {
    std::unique_lock<std::mutex> lock(m_lifeMutex);
    if (m_uiThread.joinable() || m_stopRequested.load()) {
        return IsMainWndLive();
    }
    m_startupEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(m_startupEvent);
    m_startTimeMs = WallClockMs();
    try {
        m_uiThread = std::thread([this] { WndThreadFunc(); });
    } catch (const std::system_error& e) {
        LOG_ERR << "UI thread not started: " << e.what();
        return false;
    }
    const HANDLE startup = m_startupEvent;
    lock.unlock();
    const bool created = WaitForSingleObject(startup, kStartupWaitMs) == WAIT_OBJECT_0;
    if (!created) {
        LOG_ERR << "main window not created in " << kStartupWaitMs << " ms";
    }
    return created && IsMainWndLive();
}

void NativeMainWndManager::Stop() {
    if (m_uiThreadId.load() == GetCurrentThreadId() && !m_exited.load()) {
        LOG_ERR << "stop refused on the UI thread itself";
        return;
    }
    std::lock_guard<std::mutex> lock(m_lifeMutex);
    m_stopRequested = true;
    if (m_uiThread.joinable()) {
        // The thread names itself once its queue exists; a quit posted before would be lost.
        while (m_uiThreadId.load() == 0 && !m_exited.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!m_exited.load()) {
            PostThreadMessageW(m_uiThreadId.load(), WM_QUIT, 0, 0);
        }
        m_uiThread.join();
        // Its sweep timer must not outlive the UI thread at shutdown.
        LogFilter::GetInstance()->StopTimer();
    }
    { std::lock_guard<std::mutex> wake(g_watchdogMutex); }
    g_watchdogCv.notify_all();
    if (m_watchdog.joinable()) {
        m_watchdog.join();
    }
    if (m_startupEvent != nullptr) {
        CloseHandle(m_startupEvent);
        m_startupEvent = nullptr;
    }
}

bool NativeMainWndManager::IsMainWndLive() const {
    const HWND hwnd = mainHWND_.load();
    return hwnd != nullptr && IsWindow(hwnd);
}

HWND NativeMainWndManager::LiveMainWnd() const {
    const HWND hwnd = mainHWND_.load();
    return hwnd != nullptr && IsWindow(hwnd) ? hwnd : nullptr;
}

bool NativeMainWndManager::IsRetiredMainWnd(HWND hwnd) const {
    return std::find(m_retiredMainWnds.begin(), m_retiredMainWnds.end(), hwnd) != m_retiredMainWnds.end();
}

void NativeMainWndManager::DrainDeadWindow(HWND hwnd) {
    if (hwnd == nullptr) {
        return;
    }
    if (!IsRetiredMainWnd(hwnd)) {
        m_retiredMainWnds.push_back(hwnd);
    }
    MSG msg;
    while (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Kept for the loop that asked for it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (ReleasePayload(msg.message, msg.wParam, msg.lParam)) {
            m_releasedPayloads.fetch_add(1);
        }
    }
}

bool NativeMainWndManager::PostOwned(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PostMessageW(hwnd, message, wParam, lParam)) {
        return true;
    }
    ReleaseDropped(message, wParam, lParam);
    return false;
}

LRESULT NativeMainWndManager::SendOwned(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) {
        return SendMessageW(hwnd, message, wParam, lParam);
    }
    SetLastError(ERROR_SUCCESS);
    const LRESULT result = SendMessageW(hwnd, message, wParam, lParam);
    if (result == 0 && GetLastError() == ERROR_INVALID_WINDOW_HANDLE) {
        ReleaseDropped(message, wParam, lParam);
    }
    return result;
}

void NativeMainWndManager::ReleaseDropped(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ReleasePayload(message, wParam, lParam)) {
        m_releasedPayloads.fetch_add(1);
    }
}

void NativeMainWndManager::PostWeakTask(std::function<void()> task) {
    AsyncManager::GetInstance()->PostTask(ToWeakCallback(std::move(task)));
}

void NativeMainWndManager::WndThreadFunc() {
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here on
    m_uiThreadId = GetCurrentThreadId();
    StartToolkit();
    if (!AsyncManager::GetInstance()->Init()) {
        LOG_ERR << "AsyncManager init failed";
    }
    InstallErrorMsgHooks();
    InstallLibraryWiring();

    std::unique_ptr<NativeMainWnd> wnd;
    std::function<void(HWND)> storeMainWindow;
    try {
        NativeMainWndServices services = NativeMainWnd::LibraryServices();
        auto storeLibrary = std::move(services.storeMainWindow);
        // The handle is stored before the waiting caller is released.
        storeMainWindow = storeLibrary;
        services.storeMainWindow = [this, storeLibrary](HWND hwnd) {
            mainHWND_ = hwnd;
            if (storeLibrary) {
                storeLibrary(hwnd);
            }
        };
        services.signalCreated = [this] { SetEvent(m_startupEvent); };
        services.startTimeMs = [this] { return m_startTimeMs.load(); };
        services.reportCreateTime = [this](int64_t spent) { m_createTimeSpent = spent; };
        if (m_hooks.adjustServices) {
            m_hooks.adjustServices(services);
        }
        m_publishState = services.publishState;
        wnd = std::make_unique<NativeMainWnd>(std::move(services));
    } catch (const std::exception& e) {
        LOG_ERR << "NativeMainWndManager::WndThreadFunc " << e.what();
    }

    if (wnd) {
        m_running.exchange(1);
        try {
            m_watchdog = std::thread([this, w = wnd.get(), id = m_uiThreadId.load()] { CheckStuttering(w, id); });
        } catch (const std::system_error& e) {
            LOG_ERR << "stuttering check not started: " << e.what();
        }
        while (!m_stopRequested.load()) {
            if (wnd->Create() == nullptr) {
                LOG_ERR << "main window not created";
                break;
            }
            RunMessageLoop(wnd.get());
            if (m_stopRequested.load()) {
                break;
            }
            if (m_hooks.winUIAddUtEvent) {
                m_hooks.winUIAddUtEvent("ut_event_common_mainwnd_domodal_failed");
            }
            LOG_ERR << "NativeMainWndManager: Ut:ut_event_common_mainwnd_domodal_failed";
            // A quit left the old window alive; requests must not reach it.
            const HWND old = wnd->hwnd();
            DestroyWindow(old);
            DrainDeadWindow(old);
        }
        const HWND hwnd = mainHWND_.exchange(nullptr);
        if (storeMainWindow) {
            storeMainWindow(nullptr);
        }
        if (hwnd != nullptr && IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
        DrainDeadWindow(hwnd);
    }
    m_running.exchange(0);
    AsyncManager::GetInstance()->UnInit();
    ui::GlobalManager::Shutdown();
    wnd.reset();
    m_exited = true;
    SetEvent(m_startupEvent);  // a thread that ends without a window releases the caller too
}

void NativeMainWndManager::RunMessageLoop([[maybe_unused]] NativeMainWnd* wnd) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        m_stutteringCount.exchange(0);
        if (msg.hwnd != nullptr &&
            (IsRetiredMainWnd(msg.hwnd) || (msg.hwnd == mainHWND_.load() && !IsWindow(msg.hwnd)))) {
            // Posted just before its window went away: nobody will handle it.
            if (ReleasePayload(msg.message, msg.wParam, msg.lParam)) {
                m_releasedPayloads.fetch_add(1);
            }
            continue;
        }
        if (msg.message == WM_KEYDOWN && CheckTurnPage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            continue;
        }
        HandleSpaceKey(msg);
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void NativeMainWndManager::HandleSpaceKey(const MSG& msg) {
    if (msg.wParam != kVkSpace) {
        return;
    }
    auto publish = [this](int32_t id, intptr_t value) {
        if (m_publishState) {
            m_publishState(id, value);
        }
    };
    if (msg.message == WM_KEYDOWN) {
        if ((msg.lParam & kRepeatBit) != 0) {
            if (!m_spaceHeld) {
                m_spaceHeld = true;
                publish(kStateSpaceKeyHold, 1);
                m_spacePending = false;
            }
            return;
        }
        const DWORD now = GetTickCount();
        if (m_spacePending && now - m_spacePressTick < kDoubleClickTimeMs) {
            LOG_INFO << "double space click";
            publish(kStateDoubleSpaceClick, 0);
            m_spacePending = false;
        } else {
            m_spacePending = true;
            m_spacePressTick = now;
        }
    } else if (msg.message == WM_KEYUP) {
        publish(kStateSpaceKeyHold, 0);
        m_spaceHeld = false;
    }
}

void NativeMainWndManager::CheckStuttering(NativeMainWnd* wnd, DWORD uiThreadId) {
    LOG_INFO << "start stuttering check";
    bool wasStalled = false;
    while (m_running.load() != 0 && wnd != nullptr && !m_stopRequested.load()) {
        wasStalled = StutterCycle(m_stutteringCount.fetch_add(1) + 1, wasStalled, uiThreadId);
        m_watchdogCycles.fetch_add(1);
        std::unique_lock<std::mutex> lock(g_watchdogMutex);
        win32::WaitUntil(lock, g_watchdogCv, win32::DeadlineAfter(kWatchdogPeriodMs),
                         [this] { return m_stopRequested.load(); });
    }
}

bool NativeMainWndManager::StutterCycle(int32_t counter, bool wasStalled, DWORD uiThreadId) {
    const int32_t limit = AppConfig::GetMaxStutterTime() / static_cast<int32_t>(kWatchdogPeriodMs);
    const bool stalled = counter > limit;
    if (stalled && !wasStalled) {
        WriteStutterReport(uiThreadId);
    }
    return stalled;
}

std::string NativeMainWndManager::StutterReportName(DWORD uiThreadId, const struct tm& local) {
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "@%y%m%d.%H%M%S.dmp", &local);
    return std::to_string(uiThreadId) + stamp;
}

void NativeMainWndManager::WriteStutterReport(DWORD uiThreadId) {
    const std::string logPath = m_hooks.logPath ? m_hooks.logPath() : std::string();
    if (logPath.empty()) {
        LOG_WARN << "no log path, stuttering report skipped";
    } else {
        const std::string folder = logPath + kStutterFolder + "/";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            LOG_ERR << "create stuttering folder fail: " << ec.message();
        }
        SYSTEMTIME now{};
        GetLocalTime(&now);
        struct tm local {};
        local.tm_year = now.wYear - 1900;
        local.tm_mon = now.wMonth - 1;
        local.tm_mday = now.wDay;
        local.tm_hour = now.wHour;
        local.tm_min = now.wMinute;
        local.tm_sec = now.wSecond;
        const std::string path = folder + StutterReportName(uiThreadId, local);
        if (m_hooks.saveThreadContext) {
            m_hooks.saveThreadContext(uiThreadId, path);
        } else {
            ThreadContextRequest request;
            request.threadId = uiThreadId;
            request.path = std::filesystem::path(path).wstring();
            request.flags = ExceptionHandler::kFlagStack;
            ExceptionHandler::GetInstance()->SaveThreadContext(request);
        }
        DeleteEarlyFile(folder, ".dmp", kReportsKept);
        DeleteEarlyFile(folder, ".exc", kReportsKept);
    }
    if (m_hooks.addActionCounterUtEvent) {
        m_hooks.addActionCounterUtEvent("event_uistuttering", std::to_string(uiThreadId));
    }
    m_stutterReports.fetch_add(1);
}

void NativeMainWndManager::DeleteEarlyFile(const std::string& folder, const std::string& extension, size_t keep) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == extension) {
            files.emplace_back(entry.last_write_time(ec), entry.path());
        }
    }
    if (files.size() <= keep) {
        return;
    }
    // Newest first; equal times fall back to the name, which carries the stall time.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    for (size_t i = keep; i < files.size(); ++i) {
        std::filesystem::remove(files[i].second, ec);
    }
}

void NativeMainWndManager::MustPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return;
    }
    AsyncManager::GetInstance()->MustPostMessage(mainHWND_.load(), message, wParam, lParam);
}

void NativeMainWndManager::InitTimer(bool isStartTimer, int timeInterval) {
    MustPostToMainWnd(WM_NATIVE_INIT_TIMER, isStartTimer ? 1 : 0, static_cast<LPARAM>(timeInterval));
}

void NativeMainWndManager::DestroyAll() {
    if (IsMainWndLive()) {
        AsyncManager::GetInstance()->MustPostMessage(mainHWND_.load(), WM_NATIVE_DESTROY_ALL, 0, 0);
    }
}

int NativeMainWndManager::ShareAudio(bool share) {
    if (!IsMainWndLive()) {
        return 1;
    }
    PostToMainWnd(WM_NATIVE_SET_SHARE_AUDIO, share ? 1 : 0, 0, true);
    return 0;
}

int NativeMainWndManager::SetShareStrategy(int strategy) {
    if (!IsMainWndLive()) {
        return 1;
    }
    PostToMainWnd(WM_NATIVE_SET_SHARE_STRATEGY, static_cast<WPARAM>(strategy), 0, true);
    return 0;
}

void NativeMainWndManager::HighlightSharedWnd(WPARAM params, LPARAM window) {
    if (IsMainWndLive()) {
        SendMessageW(mainHWND_.load(), WM_NATIVE_HIGHLIGHT_SHARED_WND, params, window);
    }
}

void NativeMainWndManager::GetSystemFonts(void* collection) {
    if (IsMainWndLive()) {
        SendMessageW(mainHWND_.load(), WM_NATIVE_GET_SYSTEM_FONTS, reinterpret_cast<WPARAM>(collection), 0);
    }
}

void NativeMainWndManager::GetTransparentWnd(WPARAM sharedWindow, LPARAM list) {
    if (IsMainWndLive()) {
        SendMessageW(mainHWND_.load(), WM_NATIVE_GET_TRANSPARENT_WND, sharedWindow, list);
    }
}

bool NativeMainWndManager::PostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam, bool quiet) {
    if (!IsMainWndLive()) {
        if (!quiet) {
            LOG_ERR << "mainHWND_ is invalid window";
        }
        return false;
    }
    return PostMessageW(mainHWND_.load(), message, wParam, lParam) != FALSE;
}

int NativeMainWndManager::ClickAVDeviceCtrl(int deviceType, bool open) {
    return PostToMainWnd(WM_NATIVE_AV_DEVICE_CTRL, static_cast<WPARAM>(deviceType), open ? 1 : 0, true) ? 0 : 1;
}

int NativeMainWndManager::OperateAudioPreview(int stop) {
    PostToMainWnd(WM_NATIVE_OPERATE_AUDIO_PREVIEW, static_cast<WPARAM>(stop), 0, false);
    return 0;
}

int NativeMainWndManager::ClickAnnotationBtn() { return PostToMainWnd(WM_NATIVE_CK_STOP_SHARE, 0, 0, true) ? 0 : 1; }

void NativeMainWndManager::SetIsShareApp(bool isShareApp) {
    LOG_INFO << "start" << isShareApp;
    MustPostToMainWnd(WM_NATIVE_SET_IS_SHARE_APP, isShareApp ? 1 : 0, 0);
}

void NativeMainWndManager::SetIsLockMeeting(bool isLock) {
    LOG_INFO << "start" << isLock;
    MustPostToMainWnd(WM_NATIVE_SET_IS_LOCK_MEETING, isLock ? 1 : 0, 0);
}

int NativeMainWndManager::SetWaterMarkInjectInfo() {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return 1;
    }
    LOG_INFO << "start";
    PostToMainWnd(WM_NATIVE_SET_WATERMARK_INJECT_INFO, 0, 0, false);
    return 0;
}

void NativeMainWndManager::GetConfList() { PostToMainWnd(WM_NATIVE_CK_GET_CONF_LIST, 0, 0, true); }

void NativeMainWndManager::GetVmrList() { PostToMainWnd(WM_NATIVE_CK_GET_VMR_LIST, 0, 0, true); }

void NativeMainWndManager::GetRenderWindowInfoList() {
    PostToMainWnd(WM_NATIVE_GET_RENDER_WINDOW_INFO_LIST, 0, 0, true);
}

int NativeMainWndManager::CkConfStopPlayFile(int playHandle) {
    if (!IsMainWndLive()) {
        return 0;  // silently: nothing to stop without the window
    }
    LOG_INFO << "playHandle"
             << " = " << playHandle;
    PostToMainWnd(WM_NATIVE_STOP_PLAY_FILE, static_cast<WPARAM>(playHandle), 0, false);
    return 0;
}

int NativeMainWndManager::UpdateUserBaseDpi() {
    return PostToMainWnd(WM_NATIVE_UPDATE_USER_BASE_DPI, 0, 0, true) ? 0 : 1;
}
