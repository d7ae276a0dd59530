#include "Src/framewnd/conf_frame_work_wnd.h"

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "windows.h"

namespace {
const wchar_t kFrameClass[] = L"ConfFrameWorkWnd";

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

ConfFrameWorkWnd::~ConfFrameWorkWnd() {
    DestroyAllWnd();
    UnsetFrameWorkInterface(this);
}

bool ConfFrameWorkWnd::IsWindowLive() const { return m_hWnd != nullptr && IsWindow(m_hWnd); }

HWND ConfFrameWorkWnd::Create(const FrameStartInfo& info) {
    if (IsWindowLive()) {
        return m_hWnd;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &FrameProc;
    wc.lpszClassName = kFrameClass;
    RegisterClassExW(&wc);  // registered already by an earlier frame of this process
    m_hWnd = CreateWindowExW(0, kFrameClass, L"", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             nullptr, nullptr, nullptr, nullptr);
    if (m_hWnd == nullptr) {
        LOG_ERR << "create frame window failed";
        return nullptr;
    }
    m_startInfo = info;
    SetFrameWorkInterface(this);
    LOG_INFO << "isConf = " << static_cast<int>(info.isConf) << ", isVideo = " << static_cast<int>(info.isVideo)
             << ", isP2PConf = " << static_cast<int>(info.isP2PConf) << ", cellKind = " << info.cellKind;
    return m_hWnd;
}

void ConfFrameWorkWnd::DestroyAllWnd() {
    UnsetFrameWorkInterface(this);
    m_dataView.reset();
    DestroyVideoCells();
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

void ConfFrameWorkWnd::LeaveEndConf(bool isEnd, int reason) {
    LOG_INFO << "isEnd = " << isEnd << ", reason = " << reason;
    if (isEnd) {
        NativeController::EndConf(false);
    } else {
        NativeController::LeaveConf();
    }
    DestroyAllWnd();
}

void ConfFrameWorkWnd::ForceQuitConfAndCall(int isReconnect) {
    LOG_INFO << "isReconnect = " << isReconnect;
    if (ConfState::GetInstance()->IsInConf()) {
        NativeController::LeaveConf();
    } else {
        NativeController::EndConf(false);
    }
    DestroyAllWnd();
}
