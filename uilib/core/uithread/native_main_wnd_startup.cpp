// The UI thread's toolkit set-up and the start-up operations the host calls: InitWinUI,
// InitConfLogic, the create-or-join time-out and the start-up time reports.
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

#include <json/json.h>

#include "controller/native_controller.h"
#include "duilib/dpi_manager.h"
#include "duilib/global_manager.h"
#include "infra/async/async_manager.h"
#include "infra/config/app_config.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "uithread/request_copies.h"
#include "win32_module.h"
#include "win32_text.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

constexpr const wchar_t* kResourceSubFolder = L"sdkResources/native/";
constexpr const wchar_t* kSkinPackage = L"default.skin";
constexpr const wchar_t* kDefaultTheme = L"default";
constexpr const wchar_t* kLanguageFolder = L"lang/zh_CN";
constexpr int kToolkitLogLevel = 1;
constexpr intptr_t kDpiAwarenessPerMonitorV2 = -4;
constexpr intptr_t kDpiAwarenessPerMonitor = -3;
constexpr WPARAM kVkPrior = 0x21;
constexpr WPARAM kVkNext = 0x22;
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;

std::mutex g_terminalMutex;
std::string g_terminalVersion;

// Text of a fixed field, never read past its end.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The folder of the file this library was loaded from, ending with a separator.
std::wstring LibraryFolder() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&LibraryFolder), &module)) {
        return std::wstring();
    }
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return std::wstring();
    }
    std::wstring folder(path, length);
    const size_t slash = folder.find_last_of(L"/\\");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

// Asks for per-monitor DPI awareness on this thread when the system offers it.
void SetThreadDpiAwareness() {
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (user32 == nullptr) {
        return;
    }
    using SetContext = intptr_t (*)(intptr_t);
    // The generic function type keeps the cast free of a mismatch warning.
    const auto proc = reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetThreadDpiAwarenessContext"));
    if (auto set = reinterpret_cast<SetContext>(proc)) {
        if (set(kDpiAwarenessPerMonitorV2) == 0) {
            set(kDpiAwarenessPerMonitor);
        }
    }
    FreeLibrary(user32);
}

// The path for the log: the user's folder name below the home folder is masked.
std::string SafePrintPath(const std::string& path) {
    static const std::string kHome = "/home/";
    if (path.compare(0, kHome.size(), kHome) != 0) {
        return path;
    }
    const size_t end = path.find('/', kHome.size());
    return kHome + "***" + (end == std::string::npos ? std::string() : path.substr(end));
}

bool FileExists(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(win32::WideToUtf8(path), ec);
}

}  // namespace

void NativeMainWndManager::StartToolkit() {
    SetThreadDpiAwareness();
    ui::GlobalManager::SetLogger(
        [](const std::string& text) { UILogger::GetInstance()->OutputDirect("[duilib]" + text); }, kToolkitLogLevel);

    const std::wstring root = m_hooks.moduleFolder ? m_hooks.moduleFolder() : LibraryFolder();
    const std::wstring folder = root + kResourceSubFolder;
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        m_resourceFolder = folder;
    }
    const std::wstring package = folder + kSkinPackage;
    if (FileExists(package) && ui::GlobalManager::OpenResZip(package, "", true)) {
        ui::GlobalManager::Startup(L"", m_hooks.createControl, true, L"", kLanguageFolder);
    } else {
        ui::GlobalManager::Startup(folder, m_hooks.createControl, true, kDefaultTheme, kLanguageFolder);
    }
    ui::GlobalManager::SetClickUTCallback(m_hooks.clickUtEvent);
    ui::DpiManager::GetInstance()->SetAdaptDpiPm(true);
    if (m_hooks.registerControls) {
        m_hooks.registerControls();
    }
}

std::wstring NativeMainWndManager::ResourceFolder() const {
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_resourceFolder;
}

int NativeMainWndManager::ConvertLogLevel(int hostLevel) {
    switch (hostLevel) {
        case 0:
            return 2;
        case 1:
            return 1;
        case 2:
            return 0;
        default:
            return 2;
    }
}

void NativeMainWndManager::InitWinUI(const NativeInitWinUIParam* initParam) {
    if (initParam == nullptr) {
        LOG_ERR << "initParam is nullptr";
        return;
    }
    std::string logPath = FieldText(initParam->logPath);
    if (logPath.empty() || (logPath.back() != '/' && logPath.back() != '\\')) {
        logPath += '/';
    }
    const std::string appName = FieldText(initParam->appName);
    const std::string camera = FieldText(initParam->preferredCamera);
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        m_logPath = logPath;
        m_appName = appName;
        m_preferredCamera = camera;
    }
    // The meeting state belongs to the UI thread.
    PostWeakTask([] { ConfState::GetInstance()->PublishState(ConfState::STATEID_LOG_PATH_CHANGE); });
    m_logLevel = initParam->logLevel;
    UILogger::GetInstance()->SetLogPath(logPath, ConvertLogLevel(initParam->logLevel));

    NativeController::SetPreferredCameraSource([camera] { return camera; });
    AppConfig::SetUserDataPath(FieldText(initParam->userDataPath));
    AppConfig::SetSdkVersion(FieldText(initParam->sdkVersion));

    LOG_INFO << " logpath : " << SafePrintPath(logPath);
    LOG_INFO << " nativewnd plugin builded in " << __DATE__ << ", " << __TIME__;
    LOG_INFO << "build at version: " << AppConfig::GetSdkVersion();
    LOG_INFO << " langCode : " << initParam->langCode << ", IsNotifyCallbackNull = " << (IsPluginMode() ? 0 : 1)
             << " preferredCamera : " << camera << " inner UISDK Version: " << AppConfig::GetSdkVersion();

    const auto before = std::chrono::steady_clock::now();
    LangManager::LoadResource(initParam->langCode, FieldText(initParam->langResourcePath));
    const auto spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count();
    m_loadResourceTimeSpent = static_cast<int64_t>(spent);
    LOG_INFO << "load resource success, time spent = " << static_cast<long long>(spent);

    UILogger::GetInstance()->SetKeyLogSink(
        ToWeakCallback([this](const std::string& piece) { ForwardMeetingLog(piece); }));
}

std::string NativeMainWndManager::LogPath() const {
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_logPath;
}

std::string NativeMainWndManager::AppName() const {
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_appName;
}

std::string NativeMainWndManager::PreferredCamera() const {
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_preferredCamera;
}

void NativeMainWndManager::ForwardMeetingLog(const std::string& piece) {
    if (!m_hooks.addCustomUtEvent) {
        return;
    }
    Json::Value object;
    object["platform"] = 1;
    object["content"] = piece;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    m_hooks.addCustomUtEvent("ut_event_meeting_log", "", "", Json::writeString(writer, object));
}

int NativeMainWndManager::InitConfLogic(const KIVSDK::tagAppInfoParamPrivate* param) {
    if (param == nullptr) {
        return 2;
    }
    AppConfig::SetAppId(FieldText(param->appId));
    {
        std::lock_guard<std::mutex> lock(g_terminalMutex);
        g_terminalVersion = FieldText(param->appVersion);
    }
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    return static_cast<int>(SendMessageW(hwnd, WM_NATIVE_INIT_CONF_LOGIC, reinterpret_cast<WPARAM>(param), 0));
}

std::string NativeMainWndManager::TerminalVersion() {
    std::lock_guard<std::mutex> lock(g_terminalMutex);
    return g_terminalVersion;
}

int NativeMainWndManager::DestroyWnd() {
    LOG_INFO << "create or join conf is timeout.";
    if (const HWND hwnd = LiveMainWnd()) {
        PostMessageW(hwnd, WM_NATIVE_LEAVE_MEETING, 0, 0);
    }
    if (m_hooks.notifyLeaveOrEndConf) {
        m_hooks.notifyLeaveOrEndConf(false, false);
    }
    if (m_hooks.addActionCounterEvent) {
        m_hooks.addActionCounterEvent("leave_conf_interface_timeout", "");
    }
    return 0;
}

void NativeMainWndManager::ReportThreshold(int64_t spanMs, const std::string& type, const std::string& category) {
    if (spanMs >= kThresholdEventMs && m_hooks.addThresholdUtEvent) {
        m_hooks.addThresholdUtEvent(spanMs, type, category);
    }
}

void NativeMainWndManager::ReportCreateMainWndTimeSpent() {
    ReportThreshold(m_createTimeSpent.load(), "CreateMainWndTimeSpent", "join_conf_time_span");
    InitTimeSpentUserTrack();
}

void NativeMainWndManager::InitTimeSpentUserTrack() {
    const int64_t spent = m_loadResourceTimeSpent.load();
    LOG_INFO << "timeSpent"
             << " = " << static_cast<long long>(spent);
    ReportThreshold(spent, "LoadResource", "init_time_span");
}

bool NativeMainWndManager::CheckTurnPage(const MSG& msg) {
    if (msg.wParam != kVkPrior && msg.wParam != kVkNext) {
        return false;
    }
    if ((msg.lParam & kRepeatBit) != 0) {
        return false;
    }
    const int mode = m_hooks.viewMode ? m_hooks.viewMode() : 0;
    if (mode != 1 && mode != 11) {
        return false;
    }
    if (m_hooks.controllingUserId && m_hooks.controllingUserId() != 0) {
        return false;
    }
    const bool next = msg.wParam == kVkNext;
    if (next) {
        LOG_INFO << "userClick: Go to the zizIvor next page.";
    } else {
        LOG_INFO << "userClick: Go to the zizIvor previous page.";
    }
    if (m_hooks.addUserClickUtEvent) {
        m_hooks.addUserClickUtEvent(next ? "Gallery PageDown" : "Gallery PageUp", "MainWindow: ConfFrameWork");
    }
    const HWND frame = m_hooks.frameWorkHwnd ? m_hooks.frameWorkHwnd() : nullptr;
    if (frame != nullptr && IsWindow(frame)) {
        SendMessageW(frame, kFramePageMessage, next ? 1 : 0, 0);
    }
    return true;
}
