#pragma once
// The meeting frame, as far as the hidden main window drives it: made for a start info before
// a meeting starts, asked to leave or end, and torn down with all its windows. It draws nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infra/config/frame_accessors.h"
#include "mainwnd/frame_start_info.h"
#include "windef.h"

// A video cell of the frame: its window and the window type the core SDK renders into.
struct VideoCellInfo {
    HWND hwnd = nullptr;
    int32_t winType = 0;
};

// The frame's shared-content view: it follows the annotation state of each share owner and
// the participant whose screen the user controls.
class ConfFrameDataView : public DVDataViewInterface {
public:
    void SetAnnoState(int32_t userId, int32_t state) override;
    void SetRemoteControlUser(uint32_t userId) override { m_remoteControlUser = userId; }
    bool IsAnnoStateHandled(int32_t userId) const override;
    int32_t GetAnnoState(int32_t userId) const;
    uint32_t GetRemoteControlUser() const { return m_remoteControlUser; }

private:
    std::vector<std::pair<int32_t, int32_t>> m_annoStates;  // share owner, state
    uint32_t m_remoteControlUser = 0;
};

// Registered as the process-wide frame interface while its window exists.
class ConfFrameWorkWnd : public DVFrameworkInterface {
public:
    ConfFrameWorkWnd() = default;
    ~ConfFrameWorkWnd() override;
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

    // The frame interface. The frame has no overlay window of its own: it stands for it.
    HWND GetHwnd() const override { return IsWindowLive() ? m_hWnd : nullptr; }
    HWND GetVisibleHwnd() const override { return GetHwnd(); }
    HWND GetMaskHwnd() const override { return GetHwnd(); }
    void* GetViewSwitchTarget() const override { return nullptr; }
    IConfLayoutFrame* GetLayoutFrame() const override { return nullptr; }
    DVDataViewInterface* GetDataView() override { return m_dataView.get(); }

    // The shared-content view (conf_frame_data_view.cpp): made when shared content starts to
    // arrive, dropped when it stops; the watched participant is set aside meanwhile and comes
    // back only while the same participant is still there.
    void CreateDataView();
    void DestroyDataView();
    bool HasDataView() const { return m_dataView != nullptr; }
    int32_t GetSavedWatchingUserId() const { return m_saveWatchingUserId; }

private:
    std::unique_ptr<ConfFrameDataView> m_dataView;
    int32_t m_saveWatchingUserId = 0;
    std::string m_watchingParticipantId;

    std::vector<HWND> m_cells;
    int32_t m_mode = 0;
    int32_t m_layout = 0;
    std::vector<int32_t> m_availableLayouts;
    bool m_shown = false;
    HWND m_hWnd = nullptr;
    FrameStartInfo m_startInfo;
};
