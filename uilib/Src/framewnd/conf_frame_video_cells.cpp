#include "Src/framewnd/conf_frame_work_wnd.h"
#include "windows.h"

namespace {
const wchar_t kCellClass[] = L"ConfVideoCellWnd";
}  // namespace

std::vector<VideoCellInfo> ConfFrameWorkWnd::CreateVideoCellWnd(const std::vector<int32_t>& kinds) {
    std::vector<VideoCellInfo> cells;
    if (!IsWindowLive()) {
        return cells;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kCellClass;
    RegisterClassExW(&wc);  // registered already by an earlier cell of this process
    for (int32_t kind : kinds) {
        HWND cell = CreateWindowExW(0, kCellClass, L"", WS_CHILD, 0, 0, 0, 0, m_hWnd, nullptr, nullptr, nullptr);
        if (cell != nullptr) {
            m_cells.push_back(cell);
            cells.push_back({cell, kind});
        }
    }
    return cells;
}

void ConfFrameWorkWnd::DestroyVideoCells() {
    for (HWND cell : m_cells) {
        if (IsWindow(cell)) {
            DestroyWindow(cell);
        }
    }
    m_cells.clear();
}
