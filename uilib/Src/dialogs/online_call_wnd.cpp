#include "Src/dialogs/online_call_wnd.h"

#include "infra/log/ui_logger.h"
#include "windows.h"

namespace {
constexpr wchar_t kClassName[] = L"OnLineCallWnd";
constexpr DWORD kStyle = 0x86800000;  // popup, border, clip children and siblings
constexpr DWORD kExStyle = 0x88;      // tool window, topmost
constexpr int kWidth = 300;
constexpr int kHeight = 148;
}  // namespace

OnLineCallWnd* OnLineCallWnd::GetInstance() {
    static OnLineCallWnd wnd;
    return &wnd;
}

void OnLineCallWnd::CreateWnd() {
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        return;
    }
    LOG_INFO << "OnLineCallWnd show";
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);  // registered already by an earlier prompt of this process
    m_hWnd = CreateWindowExW(kExStyle, kClassName, kClassName, kStyle, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                             nullptr);
}

void OnLineCallWnd::DestroyWnd() {
    if (m_hWnd == nullptr || !IsWindow(m_hWnd)) {
        LOG_WARN << "invalid Window, please check!";
        return;
    }
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}
