#include "Src/dialogs/network_check_wnd.h"

#include "infra/log/ui_logger.h"

CNetWorkCheckWnd* CNetWorkCheckWnd::GetInstance() {
    static CNetWorkCheckWnd window;
    return &window;
}

void CNetWorkCheckWnd::ShowNetWorkCheckWnd(HWND owner) {
    LOG_INFO << "owner = " << static_cast<const void*>(owner);
    m_shown = true;
}
