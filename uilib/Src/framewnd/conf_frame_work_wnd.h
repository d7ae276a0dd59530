#pragma once
// The meeting frame, as far as the hidden main window drives it: made for a start info before
// a meeting starts, asked to leave or end, and torn down with all its windows. It draws nothing.

#include <cstdint>
#include <vector>

#include "mainwnd/frame_start_info.h"
#include "windef.h"

// A video cell of the frame: its window and the window type the core SDK renders into.
struct VideoCellInfo {
    HWND hwnd = nullptr;
    int32_t winType = 0;
};

class ConfFrameWorkWnd {
public:
    ConfFrameWorkWnd() = default;
    ~ConfFrameWorkWnd();
    ConfFrameWorkWnd(const ConfFrameWorkWnd&) = delete;
    ConfFrameWorkWnd& operator=(const ConfFrameWorkWnd&) = delete;

    // Makes the frame's window for `info` unless it exists; the window handle, null on failure.
    HWND Create(const FrameStartInfo& info);
    HWND GetHWND() const { return m_hWnd; }
    bool IsWindowLive() const;
    const FrameStartInfo& GetStartInfo() const { return m_startInfo; }

    // Closes the frame and every window it owns.
    void DestroyAllWnd();
    // Leaves the meeting (or ends it for everybody) through the core SDK, then closes.
    void LeaveEndConf(bool isEnd, int reason);
    // Leaves the meeting or call, or ends it when none runs, and closes the frame.
    void ForceQuitConfAndCall(int isReconnect);

    // Video cells (conf_frame_video_cells.cpp): one per requested kind, each with a window of its
    // own inside the frame; empty without a frame window. DestroyVideoCells drops them all.
    std::vector<VideoCellInfo> CreateVideoCellWnd(const std::vector<int32_t>& kinds);
    void DestroyVideoCells();
    // The frame's window mode (4: the floating window).
    static constexpr int32_t kModeFloating = 4;
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }
    // Layout of the video area (the layout requests of the hidden main window).
    void SetLayOut(int32_t layout) { m_layout = layout; }
    int32_t GetLayOut() const { return m_layout; }
    void SetAvailableLayout(const std::vector<int32_t>& layouts) { m_availableLayouts = layouts; }
    const std::vector<int32_t>& GetAvailableLayout() const { return m_availableLayouts; }
    void ShowConfFrame() { m_shown = true; }
    bool IsShown() const { return m_shown; }

private:
    std::vector<HWND> m_cells;
    int32_t m_mode = 0;
    int32_t m_layout = 0;
    std::vector<int32_t> m_availableLayouts;
    bool m_shown = false;
    HWND m_hWnd = nullptr;
    FrameStartInfo m_startInfo;
};
