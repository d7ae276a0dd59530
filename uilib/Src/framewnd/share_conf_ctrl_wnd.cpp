#include "Src/framewnd/share_conf_ctrl_wnd.h"

#include <new>

#include "Src/dataconf/data_conf_sdk_mgr.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

const wchar_t kBarClass[] = L"ShareConfCtrlWnd";
const wchar_t kHighlightClass[] = L"CAppSharedWindow";
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 48;

LRESULT CALLBACK BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ShareConfCtrlWnd::kMsgStopShare) {
        // As the bar's stop button.
        LOG_INFO << "stop share";
        DataConfSdkMgr::StopDataShare();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK HighlightProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == CAppSharedWindow::kFollowTimer) {
        const auto shared = reinterpret_cast<HWND>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (shared == nullptr || !IsWindow(shared)) {
            ShowWindow(hwnd, SW_HIDE);
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterClassOnce(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);  // registered already by an earlier window of this process
}

}  // namespace

CAppSharedWindow::CAppSharedWindow(HWND sharedWnd, std::function<void(int, const Json::Value&)> notify)
    : m_sharedWnd(sharedWnd), m_notify(std::move(notify)) {}

CAppSharedWindow::~CAppSharedWindow() {
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        KillTimer(m_hWnd, kFollowTimer);
        DestroyWindow(m_hWnd);
    }
}

HWND CAppSharedWindow::Create() {
    RegisterClassOnce(kHighlightClass, &HighlightProc);
    m_hWnd = CreateWindowExW(WS_EX_TOOLWINDOW, kHighlightClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                             nullptr);
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_sharedWnd));
    ShowWindow(m_hWnd, SW_HIDE);
    SetTimer(m_hWnd, kFollowTimer, kFollowPeriodMs, nullptr);
    return m_hWnd;
}

ShareConfCtrlWnd::~ShareConfCtrlWnd() {
    m_highlight.reset();
    DestroyWnd();
}

bool ShareConfCtrlWnd::IsWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }

HWND ShareConfCtrlWnd::Create(const NativeShareCtrlInfo& info) {
    m_isChairman = info.isChairman;
    m_memCount = info.memCount;
    if (IsWindow()) {
        Reposition();
        return m_hWnd;
    }
    RegisterClassOnce(kBarClass, &BarProc);
    m_hWnd = CreateWindowExW(WS_EX_TOOLWINDOW, kBarClass, L"", WS_POPUP, 0, 0, kBarWidth, kBarHeight, nullptr, nullptr,
                             nullptr, nullptr);
    if (m_hWnd == nullptr) {
        LOG_ERR << "create share control bar failed";
        return nullptr;
    }
    m_shareAudioDlgShown = false;
    Reposition();
    return m_hWnd;
}

void ShareConfCtrlWnd::Reposition() {
    const MonitorInfoItem monitor =
        CTools::GetMonitorInfoV(CTools::GetControlUIMonitor(), CTools::GetPrimaryMonitorInfo());
    const RECT& work = monitor.workRect;
    const int left = work.left + (work.right - work.left - kBarWidth) / 2;
    SetWindowPos(m_hWnd, nullptr, left, work.top, kBarWidth, kBarHeight, SWP_NOACTIVATE);
}

void ShareConfCtrlWnd::DestroyWnd() {
    if (IsWindow()) {
        DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
    m_shareAudioDlgShown = false;
}

void ShareConfCtrlWnd::HighlightSharedWnd(const HighlightSharedWndParam& request, HWND* reply) {
    LOG_INFO << " start";
    if (reply != nullptr) {
        *reply = nullptr;
    }
    m_highlight.reset();
    if (request.isShow == 0) {
        return;
    }
    std::unique_ptr<CAppSharedWindow> frame(new (std::nothrow) CAppSharedWindow(request.window, request.notify));
    if (!frame || frame->Create() == nullptr) {
        LOG_ERR << "new CAppSharedWindow error";
        return;
    }
    if (reply != nullptr) {
        *reply = frame->GetHWND();
    }
    m_highlight = std::move(frame);
}

HWND ShareConfCtrlWnd::GetHighlightWnd() const { return m_highlight ? m_highlight->GetHWND() : nullptr; }

void ShareConfCtrlWnd::ShowShareAudioDlg() {
    if (!IsWindow()) {
        LOG_WARN << "no share control bar";
        return;
    }
    LOG_INFO << "show share audio dialog";
    m_shareAudioDlgShown = true;
}

int32_t ShareConfCtrlWnd::GetAnnoBtnState() const {
    if (!IsWindow()) {
        return 0;
    }
    ConfState* state = ConfState::GetInstance();
    return state->GetAnnoState(state->GetSelfUserId());
}
