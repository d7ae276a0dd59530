#pragma once
// The meeting frame as the rest of the library reaches it: the frame registers its interface
// while its window exists, and every other window asks these accessors, which answer null (or 0)
// while no frame is registered.

#include <cstdint>

#include "windef.h"

// The shared-content view of the frame, as the sharing handlers drive it.
class DVDataViewInterface {
public:
    virtual ~DVDataViewInterface() = default;
    // The annotation state of a share owner's content.
    virtual void SetAnnoState(int32_t userId, int32_t state) = 0;
    // The participant whose screen the user controls; 0 when none.
    virtual void SetRemoteControlUser(uint32_t userId) = 0;
    // Whether the view already follows the annotation of this share owner.
    virtual bool IsAnnoStateHandled(int32_t userId) const = 0;
};

// A frame that lays out the meeting's video area.
class IConfLayoutFrame {
public:
    virtual ~IConfLayoutFrame() = default;
    virtual HWND GetHwnd() const = 0;
};

class DVFrameworkInterface {
public:
    virtual ~DVFrameworkInterface() = default;
    virtual HWND GetHwnd() const = 0;
    // The frame when it is visible, else its small-window form (null without one).
    virtual HWND GetVisibleHwnd() const = 0;
    virtual HWND GetMaskHwnd() const = 0;
    virtual void* GetViewSwitchTarget() const = 0;
    virtual IConfLayoutFrame* GetLayoutFrame() const = 0;
    // The shared-content view while one exists, else null.
    virtual DVDataViewInterface* GetDataView() = 0;
};

// Null unregisters. Unregistering another frame than the registered one changes nothing.
void SetFrameWorkInterface(DVFrameworkInterface* frame);
void UnsetFrameWorkInterface(DVFrameworkInterface* frame);
DVFrameworkInterface* GetFrameWorkInterface();
// The layout frame of the mode without a main frame; null unless that mode registered one.
void SetStandaloneLayoutFrame(IConfLayoutFrame* frame);

HWND GetFrameWorkHwnd();
HWND GetFrameWorkVisibleHwnd();
HWND GetFrameWorkMaskHwnd();
void* GetFrameViewSwitchTarget();
IConfLayoutFrame* GetFrameLayoutFrame();
IConfLayoutFrame* GetConfLayoutFrame();
