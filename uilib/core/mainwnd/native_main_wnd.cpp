#include "mainwnd/native_main_wnd.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include <json/json.h>

#include "duilib/timer_manager.h"
#include "controller/native_controller.h"
#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "uisdk/dv_js_notify.h"
#include "uisdk/notify_thread.h"
#include "win32_time.h"
#include "win32_ui.h"
#include "windows.h"

#ifndef WS_EX_NOACTIVATE
#define WS_EX_NOACTIVATE 0x08000000L
#endif

namespace {

const wchar_t kWindowClass[] = L"NativeMainWnd";

int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A lid-close power action puts the machine to sleep unless it does nothing, ejects or only
// turns the display off.
bool ActionSleeps(uint32_t action) { return action != 0 && action != 7 && action != 8; }

template <typename F, typename... Args>
void Call(const F& f, Args&&... args) {
    if (f) {
        f(std::forward<Args>(args)...);
    }
}

}  // namespace

NativeMainWnd::NativeMainWnd(NativeMainWndServices services) : m_services(std::move(services)) {
    if (!m_services.frameWindow) {
        m_services.frameWindow = [this] { return m_confFrameWorkWnd.GetHWND(); };
    }
    m_endReasonKeys = {
        {414100041, "SESSION_TIMER_TIMEOUT"},
        {111072050, "LANG_NATIVE_MEETING_LOCKED"},
        {111081007, "LANG_NATIVE_MEETING_LOCKED"},
        {414100042, "NOSTREAM_HANGUP"},
        {414100043, "CHAIR_HANGUP"},
        {910000009, "CHAIR_HANGUP"},
        {414100044, "END_CONFERENCE"},
        {115022001, "CORP_CONFERENCE_RESOURCE_HAS_BEEN_RUN_OUT"},
        {111071058, "CRET_VMR_GUESTS_ARE_NOT_ALLOWED_TO_ENTER"},
        {111071004, "CRET_VMR_GUESTS_ARE_NOT_ALLOWED_TO_ENTER"},
    };
}

NativeMainWnd::~NativeMainWnd() {
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    }
}

NativeMainWndServices NativeMainWnd::LibraryServices() {
    NativeMainWndServices services;
    services.storeMainWindow = [](HWND hwnd) {
        NativeController::SetMainHwnd(hwnd);
        if (hwnd != nullptr) {
            // The plug-in channel's notify function, registered when its service started, becomes
            // the one the notifications go through.
            dv_js_notify::ActivateRegisteredNotifyFunction();
        }
    };
    services.jsNotify = [](int id, const Json::Value& param) { dv_js_notify::Send(id, param); };
    services.queryConfigCache = [](const std::string& key) {
        std::string value;
        NativeController::QuerySingleConfigCacheByKey(key, value);
        return value;
    };
    services.publishState = [](int32_t id, intptr_t value) {
        ConfState::GetInstance()->PublishState(static_cast<ConfState::STATEID>(id), value);
    };
    services.recordPowerStatus = [] { NativeController::AddSystemPowerStatusUTEvent(false); };
    // The host's objects go to the dispatch thread first, so nothing holds the dispatch thread
    // before it can reach the host.
    services.setConfServiceCallback = [](void* callback) {
        auto* host = static_cast<INativeConfServiceCallback*>(callback);
        NotifyThread* notify = NotifyThread::GetInstance();
        notify->SetNativeCbk(host);
        NativeController::SetNativeConfServiceCbk(host != nullptr ? notify : nullptr);
    };
    services.setLoginCallback = [](void* callback) {
        auto* host = static_cast<IUISdkLoginCallback*>(callback);
        NotifyThread* notify = NotifyThread::GetInstance();
        notify->SetUiSdkCbk(host);
        NativeController::GetInstance()->m_loginCallbackImpl.SetUISdkCallback(host != nullptr ? notify : nullptr);
    };
    return services;
}

std::string NativeMainWnd::EndReasonKey(int32_t code) const {
    auto it = m_endReasonKeys.find(code);
    return it == m_endReasonKeys.end() ? std::string() : it->second;
}

HWND NativeMainWnd::Create() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = &NativeMainWnd::WndProc;
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);  // already registered by an earlier window of this process
    return CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kWindowClass, L"", WS_POPUP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, this);
}

LRESULT CALLBACK NativeMainWnd::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE || message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (create != nullptr && create->lpCreateParams != nullptr && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == 0) {
            auto* self = static_cast<NativeMainWnd*>(create->lpCreateParams);
            self->m_hWnd = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    }
    auto* self = reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    bool handled = true;
    LRESULT result = 0;
    try {
        result = self->HandleMessage(message, wParam, lParam, handled);
    } catch (const std::exception& e) {
        LOG_ERR << "message " << message << " threw: " << e.what();
    } catch (...) {
        LOG_ERR << "message " << message << " threw";
    }
    return handled ? result : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT NativeMainWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_CLOSE:
            return OnClose();
        case WM_DESTROY:
            return OnDestroy();
        case WM_QUERYENDSESSION:
            return OnEndSession(message);
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                LOG_INFO << "OnSysCommand SC_MINIMIZE:";
                ShowWindow(m_hWnd, SW_MINIMIZE);
            }
            handled = false;  // the default procedure runs too
            return 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_POWERBROADCAST:
            return OnPowerBroadcast(wParam, lParam);
        case WM_DEVICECHANGE:
            return OnDeviceChange(wParam, lParam);
        case WM_DISPLAYCHANGE:
            OnDisplayChange();
            return 0;
        case WM_DPICHANGED:
            Call(m_services.updateUserBaseDpi);
            Call(m_services.setDpiDisplayUtEvent, 0);
            return 0;
        case WM_DWMCOMPOSITIONCHANGED:
            return OnDwmCompositionChanged();
        case WM_NATIVE_UNINIT_VIDEO_FRAME:
            m_confFrameWorkWnd.DestroyAllWnd();
            Call(m_services.uninitVideoFrame);
            return 1;
        // Starting, running and ending meetings.
        case WM_NATIVE_LEAVE_MEETING:
        case WM_NATIVE_CREATE_CONFERENCE:
        case WM_NATIVE_CK_START_P2P_CONF:
        case WM_NATIVE_JOIN_CONF_BY_ID:
        case WM_NATIVE_ONE_KEY_JOIN_CONF:
        case WM_NATIVE_JOIN_CONF_BY_LINK:
        case kMsgCreateFrameWnd:
        case WM_NATIVE_CLOSE_CONF_AND_CALL:
        case kMsgConfEndedNotify:
        case WM_NATIVE_SET_SELF_NAME_IN_CONF:
        case WM_NATIVE_SET_IS_LOCK_MEETING:
        case WM_NATIVE_JOIN_CONF_BY_RANDOM:
        case WM_NATIVE_JOIN_NONCE_CONF_BY_LINK:
        case kMsgAnswerIncomingConf:
        case WM_NATIVE_ANONYMOUS_JOIN_CONF:
        case WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF:
        case WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE:
        case WM_NATIVE_CHECK_SLIDER_AND_REQUEST_VERIFY_CODE:
        case WM_NATIVE_CK_STOP_SHARE:
        case WM_NATIVE_CK_GET_CONF_INFO:
        case WM_CONFSTATE_CHANGED:
            return HandleConfMessage(message, wParam, lParam);
        // Booking and cancelling meetings.
        case WM_NATIVE_BOOK_CONF:
        case WM_NATIVE_BOOK_CTD_CONF:
        case WM_NATIVE_BOOK_CYCLE_CONF:
        case WM_NATIVE_CANCEL_CYCLE_CONF:
        case WM_NATIVE_CANCEL_SUB_CYCLE_CONF:
        case WM_NATIVE_MODIFY_CONF:
        case WM_NATIVE_MODIFY_CYCLE_CONF:
        case WM_NATIVE_MODIFY_SUB_CYCLE_CONF:
        case WM_NATIVE_CK_GET_CONF_LIST:
        case WM_NATIVE_QUERY_HISTORY_CONF_LIST:
        case WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST:
        case WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE:
        case WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE:
        case WM_NATIVE_QUERY_DEVICE_IN_DB:
        case WM_NATIVE_QUERY_OTHER_IN_DB_LIST:
        case WM_NATIVE_REQUEST_VERIFY_CODE_OR_GET_SLIDER:
            return HandleManageMessage(message, wParam, lParam);
        // Sign-in and account requests.
        case WM_NATIVE_LOGIN:
        case WM_NATIVE_LOGOUT:
        case WM_NATIVE_QUERY_NONCE:
        case WM_NATIVE_CANCEL_DOWNLOAD_UPGRADE:
        case WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE:
        case WM_NATIVE_REQUEST_SLIDER:
        case WM_NATIVE_CHECK_SLIDER:
        case WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE:
        case WM_NATIVE_PWD_CHECK_VERIFY_CODE:
        case WM_NATIVE_RESET_PASSWORD:
        case WM_NATIVE_CHANGE_REGISTER_PWD:
        case WM_NATIVE_REMOVE_DEVICE_BINDING:
            return HandleLoginMessage(message, wParam, lParam);
        case WM_NATIVE_DESTROY_ALL:
            LOG_INFO << "destroy all start!";
            Call(m_services.destroyAll);
            LOG_INFO << "destroy all end!";
            return 0;
        case WM_NATIVE_INIT_TIMER:
            return OnInitTimer(wParam, lParam);
        case WM_NATIVE_RUN_CALLBACK:
            return OnRunCallback(wParam);
        case WM_NATIVE_QUERY_OTHER_IN_DB: {
            const auto* key = reinterpret_cast<const std::string*>(wParam);
            auto* value = reinterpret_cast<std::string*>(lParam);
            return key == nullptr || value == nullptr ? 0 : NativeController::QueryOtherInDataBase(*key, *value);
        }
        case WM_NATIVE_SET_CONF_SERVICE_CBK:
            return OnSetNativeConfServiceCbk(wParam);
        case WM_NATIVE_SET_UISDK_CBK:
            return OnSetUiSdkCbk(wParam);
        case WM_NATIVE_STOP_PROXY_TIMER:
            KillTimer(m_hWnd, kTimerProxy);
            return 0;
        case WM_NATIVE_START_PROXY_TIMER:
            SetTimer(m_hWnd, kTimerProxy, kProxyPeriodMs, nullptr);
            return 0;
        default: {
            // Settings, tracking, device and forwarding requests.
            LRESULT result = 0;
            if (HandleRequestMessage(message, wParam, lParam, result)) {
                return result;
            }
            handled = false;
            return 0;
        }
    }
}

LRESULT NativeMainWnd::OnCreate() {
    SetTimer(m_hWnd, kTimerHeartbeat, kHeartbeatPeriodMs, nullptr);
    ShowWindow(m_hWnd, SW_HIDE);
    if (m_services.startTimeMs) {
        Call(m_services.reportCreateTime, WallClockMs() - m_services.startTimeMs());
    }
    // The handle is stored before the manager is released, so no request finds it missing.
    Call(m_services.storeMainWindow, m_hWnd);
    Call(m_services.signalCreated);
    m_monitorCount = m_services.monitorCount ? m_services.monitorCount() : 0;
    if (m_services.monitors) {
        m_lastMonitors = m_services.monitors();
    }
    m_lidNotify = RegisterPowerSettingNotification(m_hWnd, &GUID_LIDSWITCH_STATE_CHANGE, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (m_lidNotify == nullptr) {
        LOG_WARN << "RegisterPowerSettingNotification fail: " << GetLastError();
    }
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = 32;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = GUID_DEVINTERFACE_MONITOR;
    m_monitorNotify = RegisterDeviceNotificationW(m_hWnd, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (m_monitorNotify == nullptr) {
        LOG_WARN << "RegisterDeviceNotification fail: " << GetLastError();
    }
    Call(m_services.subscribeStates);
    if (m_services.registerPowerMode) {
        AsyncManager::GetInstance()->PostThreadTask(m_services.registerPowerMode);
    }
    return 0;
}

LRESULT NativeMainWnd::OnClose() {
    LOG_ERR << "NativeMainWnd::OnClose m_hWnd = " << static_cast<const void*>(m_hWnd)
            << ", IsWindow = " << IsWindow(m_hWnd);
    DestroyWindow(m_hWnd);
    return 1;
}

LRESULT NativeMainWnd::OnDestroy() {
    if (m_lidNotify != nullptr) {
        UnregisterPowerSettingNotification(m_lidNotify);
        m_lidNotify = nullptr;
    }
    if (m_monitorNotify != nullptr) {
        UnregisterDeviceNotification(m_monitorNotify);
        m_monitorNotify = nullptr;
    }
    Call(m_services.unregisterPowerMode);
    LOG_ERR << "NativeMainWnd::OnDestroy m_hWnd = " << static_cast<const void*>(m_hWnd)
            << ", IsWindow = " << IsWindow(m_hWnd);
    return 1;
}

LRESULT NativeMainWnd::OnEndSession(UINT message) {
    LOG_INFO << "system logout or power off start uMsg = " << message;
    const std::string path = (m_services.logPath ? m_services.logPath() : std::string()) + "poweroffmark.txt";
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fputs("poweroffmark = 1\r\n", file);
        std::fclose(file);
    }
    LOG_INFO << "system logout or power off end uMsg = " << message;
    return 1;
}

LRESULT NativeMainWnd::OnPowerBroadcast(WPARAM event, LPARAM setting) {
    const auto code = static_cast<uint32_t>(event);
    LOG_KEYINFO << "WM_POWERBROADCAST, w: " << code;
    Call(m_services.storePowerEvent, code);
    if (code == PBT_APMPOWERSTATUSCHANGE) {
        Call(m_services.recordPowerStatus);
        return 1;
    }
    Call(m_services.setDeviceSleepState, code);
    bool suspend = code == PBT_APMSUSPEND;
    bool lidOpened = false;
    const auto* record = reinterpret_cast<const POWERBROADCAST_SETTING*>(setting);
    if (code == PBT_POWERSETTINGCHANGE && record != nullptr &&
        std::memcmp(&record->PowerSetting, &GUID_LIDSWITCH_STATE_CHANGE, sizeof(GUID)) == 0 &&
        record->DataLength >= sizeof(uint32_t)) {
        uint32_t value = 0;
        std::memcpy(&value, record->Data, sizeof value);
        if (value == 1) {
            lidOpened = true;
        } else if (value == 0) {
            uint32_t acAction = 0;
            uint32_t dcAction = 0;
            bool onMains = true;
            Call(m_services.lidCloseActions, acAction, dcAction, onMains);
            LOG_INFO << "LidCloseAc.Action: " << acAction;
            suspend = ActionSleeps(acAction);
            if (!onMains) {
                LOG_INFO << "LidCloseDc.Action: " << dcAction;
                suspend = ActionSleeps(dcAction);
            }
        }
    }
    if (suspend) {
        HWND frame = m_services.frameWindow ? m_services.frameWindow() : nullptr;
        if (frame != nullptr && IsWindow(frame)) {
            LOG_KEYINFO << " powerbroadcast suspend, close FrameworkHwnd";
            PostMessageW(frame, kFrameForceQuit, 0, 0);
        }
        ui::TimerManager::GetInstance()->StopAll();
    } else if (code == PBT_APMRESUMEAUTOMATIC || lidOpened) {
        ui::TimerManager::GetInstance()->Start();
    }
    return 1;
}

void NativeMainWnd::OnTimer(UINT_PTR id) {
    switch (id) {
        case kTimerIdle:
            CheckUserIdle();
            break;
        case kTimerProxy:
            Call(m_services.updateProxy, false);
            break;
        case kTimerHeartbeat:
            m_stutteringCount.exchange(0);
            break;
        default:
            break;
    }
}

void NativeMainWnd::CheckUserIdle() {
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info)) {
        LOG_ERR << "GetLastInputInfo failed!";
        return;
    }
    const uint64_t idle = GetTickCount64() - info.dwTime;
    if (idle >= static_cast<uint64_t>(m_idleThresholdMs)) {
        if (m_notActiveCount < kMaxIdleNotices) {
            Call(m_services.notifyUserNotActive, true);
            ++m_notActiveCount;
        }
    } else if (m_notActiveCount > 0) {
        Call(m_services.notifyUserNotActive, false);
        --m_notActiveCount;
    }
}

LRESULT NativeMainWnd::OnInitTimer(WPARAM start, LPARAM threshold) {
    m_idleThresholdMs = static_cast<int64_t>(threshold);
    if (start != 0) {
        SetTimer(m_hWnd, kTimerIdle, kIdlePeriodMs, nullptr);
    } else {
        KillTimer(m_hWnd, kTimerIdle);
    }
    m_notActiveCount = 0;
    return 1;
}

LRESULT NativeMainWnd::OnRunCallback(WPARAM callback) {
    if (callback == 0) {
        return 1;
    }
    std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(callback));
    if (*task) {
        (*task)();
    }
    return 0;
}

LRESULT NativeMainWnd::OnSetNativeConfServiceCbk(WPARAM callback) {
    LOG_INFO << "nativeCbk"
             << " = " << reinterpret_cast<const void*>(callback);
    Call(m_services.setConfServiceCallback, reinterpret_cast<void*>(callback));
    return 0;
}

LRESULT NativeMainWnd::OnSetUiSdkCbk(WPARAM callback) {
    LOG_INFO << "uiSdkCbk"
             << " = " << reinterpret_cast<const void*>(callback);
    Call(m_services.setLoginCallback, reinterpret_cast<void*>(callback));
    return 0;
}

namespace {
std::string Hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
}

std::string GuidText(const GUID& g) {
    char text[48];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                  g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}
}  // namespace

LRESULT NativeMainWnd::OnDeviceChange(WPARAM event, LPARAM header) {
    std::string text = "nEventType 0x" + Hex(event) + "; dwData: " + Hex(static_cast<uint64_t>(header));
    const auto* hdr = reinterpret_cast<const DEV_BROADCAST_HDR*>(header);
    if ((event == DBT_DEVICEARRIVAL || event == DBT_DEVICEREMOVECOMPLETE) && hdr != nullptr) {
        text += "; dbch_devicetype: " + Hex(hdr->dbch_devicetype);
        if (hdr->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
            const auto* iface = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
            text += "; GUID_DEVINTERFACE_MONITOR: " + GuidText(iface->dbcc_classguid);
            if (std::memcmp(&iface->dbcc_classguid, &GUID_DEVINTERFACE_MONITOR, sizeof(GUID)) == 0) {
                m_monitorChangeProcessed = false;
            }
        }
    }
    LOG_INFO << text << "; isMonitorChangeProcessed: " << m_monitorChangeProcessed;
    if (event == DBT_DEVNODES_CHANGED && !m_monitorChangeProcessed) {
        m_monitorChangeProcessed = true;
        CheckMonitorChange(true);
    }
    return 0;
}

void NativeMainWnd::OnDisplayChange() {
    const std::vector<NativeMonitorInfo> before = m_lastMonitors;
    CheckMonitorChange(false);
    m_lastMonitors = m_services.monitors ? m_services.monitors() : std::vector<NativeMonitorInfo>();
    if (before != m_lastMonitors) {
        Call(m_services.setDpiDisplayUtEvent, 1);
    }
}

void NativeMainWnd::CheckMonitorChange(bool force) {
    const int count = m_services.monitorCount ? m_services.monitorCount() : 0;
    if (count == m_monitorCount && !force) {
        return;
    }
    bool dualScreen = m_services.queryConfigCache && m_services.queryConfigCache("IsDualScreenShare") == "1";
    if (m_services.alwaysDualScreen && m_services.alwaysDualScreen() && count > 1) {
        if (!dualScreen) {
            Call(m_services.setConfigCache, std::string("IsDualScreenShare"), std::string("1"));
        }
        dualScreen = true;
    }
    HWND frame = m_services.frameWindow ? m_services.frameWindow() : nullptr;
    if (dualScreen && frame != nullptr && IsWindow(frame)) {
        LOG_INFO << "isUserOpenDualScreen = " << dualScreen << ", oldMonitorNum = " << m_monitorCount
                 << ", CurrentMonitorNum = " << count;
        SendMessageW(frame, kFrameCheckDualScreen, 1, 0);
    }
    m_monitorCount = count;
    Call(m_services.publishState, kStateMonitorChanged, 0);
}

LRESULT NativeMainWnd::OnDwmCompositionChanged() {
    bool enabled = true;
    const bool ok = m_services.isCompositionEnabled ? m_services.isCompositionEnabled(enabled) : true;
    Json::Value params(Json::objectValue);
    params["status"] = enabled ? "1" : "0";
    params["confId"] = m_services.confId ? m_services.confId() : std::string();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    Call(m_services.addActionCounterUtEvent, std::string("OnDwmCompositionChanged"), ok ? 0 : -1,
         Json::writeString(writer, params));
    Call(m_services.updateDisplayAffinity);
    return 0;
}
