#pragma once
// The network-check window, as far as the hidden main window opens it. It draws nothing.

#include "windef.h"

class CNetWorkCheckWnd {
public:
    static CNetWorkCheckWnd* GetInstance();
    // Shows the window over `owner` (null: the desktop).
    void ShowNetWorkCheckWnd(HWND owner);
    bool IsShown() const { return m_shown; }
    void ResetForTest() { m_shown = false; }

private:
    CNetWorkCheckWnd() = default;
    bool m_shown = false;
};
