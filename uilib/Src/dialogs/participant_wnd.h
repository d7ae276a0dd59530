#pragma once
// The participant panel, as far as inviting attendees and the event handlers open it: one panel
// for the process whose window (a window of the platform layer that knows whether it is shown)
// is created attached to the meeting frame's overlay or standing alone, and the list container
// inside it, which knows which of its lists it shows. It draws nothing.

#include <cstdint>
#include <memory>

#include "duilib/weak_callback.h"
#include "windef.h"

class ParticipantContainer {
public:
    // The lists the container switches between.
    static constexpr int32_t kListInConf = 0;
    static constexpr int32_t kListWaiting = 1;
    static constexpr int32_t kListNotInConf = 2;

    // Selects the list of invitees not yet in the meeting and keeps it selected while it is
    // empty; nothing in a breakout room or while the host hides that list.
    void ShowNotInConf();
    int32_t GetListType() const { return m_listType; }
    bool IsNotInConfRequested() const { return m_notInConfRequested; }

private:
    int32_t m_listType = kListInConf;
    bool m_notInConfRequested = false;
};

// Everything but CreateWnd runs on the UI thread.
class ParticipantWnd : public nbase::SupportWeakCallback {
public:
    static ParticipantWnd* GetInstance();

    // Posts the creation to the UI thread; it runs only while the panel object lives.
    void CreateWnd(HWND hWndParent, bool isIndependent);
    // Creates the window unless it exists in that form (a form change makes it anew) and shows
    // it; nothing for an audience member or without the frame's overlay window.
    void CreateWndImpl(HWND hWndParent, bool isIndependent);
    // Destroys the window and forgets a not-joined request.
    void DestroyWnd();
    // Shows the not-joined list now, or as soon as the container exists.
    void ShowNotInConf();

    bool IsWindow() const;
    bool IsWindowVisible() const;
    // True without a window.
    bool IsIndependent() const { return !m_isAttached; }
    HWND GetHWND() const { return m_hWnd; }
    // The window the panel was created for: the overlay, or the desktop for a panel that stands
    // alone while the user shares.
    HWND GetParentHwnd() const { return m_parent; }
    // Null while there is no window.
    const ParticipantContainer* GetContainer() const { return m_container.get(); }

private:
    ParticipantWnd();
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateWindowIfAbsent(HWND parent);
    void InitWindow();
    void OnFinalMessage();

    HWND m_hWnd = nullptr;
    HWND m_parent = nullptr;
    bool m_isAttached = false;
    bool m_notInConfRequested = false;
    std::unique_ptr<ParticipantContainer> m_container;
};
