#pragma once
// The hidden top-level window that exists only so that power broadcasts reach the host:
// a resume from suspend wakes the UI library.
#include "windows.h"

namespace kivlite {

// Body of the wake-up thread: creates the window and pumps its messages until WM_QUIT.
void WakeUpDialogThread();
LRESULT CALLBACK WakeUpDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window once the thread created it; null before.
HWND WakeUpWindow();

}  // namespace kivlite
