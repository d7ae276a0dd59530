#pragma once
// The incoming-call prompt, as far as the ends of meetings and calls close it: one window object
// for the process, whose native window exists only while a prompt is shown. It draws nothing.
// UI thread only.

#include "windef.h"

class OnLineCallWnd {
public:
    static OnLineCallWnd* GetInstance();

    // Opens the prompt's window (popup, topmost tool window) unless one exists.
    void CreateWnd();
    // Destroys the prompt's window; without one only a warning is logged.
    void DestroyWnd();
    HWND GetHWND() const { return m_hWnd; }

private:
    OnLineCallWnd() = default;
    HWND m_hWnd = nullptr;
};
