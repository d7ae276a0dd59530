#pragma once
// Tests that use the library's own UI thread (the process-wide NativeMainWndManager) start it
// through here; it is stopped once, after the last test, and never from a static destructor.

class UiLibraryTestEnvironment {
public:
    // Starts the process-wide UI thread and main window if they are not running yet.
    static void UseLibraryUiThread();
};
