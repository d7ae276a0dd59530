#pragma once
// The share control bar of the own share: made when the own share starts, removed when it ends;
// its stop message ends the share as its stop button does. It also keeps the highlight frame
// that outlines a shared application window. It draws nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "windef.h"

namespace Json {
class Value;
}

struct NativeShareCtrlInfo;

// The highlight request (message 2034, sent; the sender keeps it).
struct HighlightSharedWndParam {
    uint32_t confHandle = 0;
    HWND window = nullptr;  // the window to outline
    int32_t isShow = 1;
    // Filled by the main window with the plug-in channel's notification (id, JSON parameters).
    std::function<void(int, const Json::Value&)> notify;
};

// The outline around a shared application window: a hidden tool window that follows
// the window on its 200 ms timer and hides once the window is gone.
class CAppSharedWindow {
public:
    static constexpr UINT_PTR kFollowTimer = 1001;
    static constexpr UINT kFollowPeriodMs = 200;

    CAppSharedWindow(HWND sharedWnd, std::function<void(int, const Json::Value&)> notify);
    ~CAppSharedWindow();
    CAppSharedWindow(const CAppSharedWindow&) = delete;
    CAppSharedWindow& operator=(const CAppSharedWindow&) = delete;

    HWND Create();
    HWND GetHWND() const { return m_hWnd; }
    HWND GetSharedWnd() const { return m_sharedWnd; }

private:
    HWND m_hWnd = nullptr;
    HWND m_sharedWnd = nullptr;
    std::function<void(int, const Json::Value&)> m_notify;
};

class ShareConfCtrlWnd {
public:
    // Posted to the bar: stop the share.
    static constexpr UINT kMsgStopShare = 2258;

    ShareConfCtrlWnd() = default;
    ~ShareConfCtrlWnd();
    ShareConfCtrlWnd(const ShareConfCtrlWnd&) = delete;
    ShareConfCtrlWnd& operator=(const ShareConfCtrlWnd&) = delete;

    // Makes the bar once from the share-control record; a bar that exists takes the record and
    // moves to the control-UI monitor. The bar's window, null when it cannot be made.
    HWND Create(const NativeShareCtrlInfo& info);
    HWND GetHWND() const { return m_hWnd; }
    bool IsWindow() const;
    void DestroyWnd();

    int32_t GetIsChairman() const { return m_isChairman; }
    int32_t GetMemCount() const { return m_memCount; }

    // Show flag clear: drops the highlight frame. Set: replaces it by a new frame around the
    // request's window, whose handle goes to `reply` (null first).
    void HighlightSharedWnd(const HighlightSharedWndParam& request, HWND* reply);
    HWND GetHighlightWnd() const;

    // The share-audio dialog of the bar; shown only while the bar exists.
    void ShowShareAudioDlg();
    bool IsShareAudioDlgShown() const { return m_shareAudioDlgShown; }

    // The state of the bar's annotation button: the own annotation state while the bar exists,
    // 0 without a bar.
    int32_t GetAnnoBtnState() const;

private:
    void Reposition();

    HWND m_hWnd = nullptr;
    int32_t m_isChairman = 0;
    int32_t m_memCount = 0;
    bool m_shareAudioDlgShown = false;
    std::unique_ptr<CAppSharedWindow> m_highlight;
};
