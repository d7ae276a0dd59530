#include "infra/config/frame_accessors.h"

#include <atomic>

namespace {

std::atomic<DVFrameworkInterface*> g_frame{nullptr};
std::atomic<IConfLayoutFrame*> g_standaloneLayoutFrame{nullptr};

}  // namespace

void SetFrameWorkInterface(DVFrameworkInterface* frame) { g_frame.store(frame); }

void UnsetFrameWorkInterface(DVFrameworkInterface* frame) {
    DVFrameworkInterface* expected = frame;
    g_frame.compare_exchange_strong(expected, nullptr);
}

DVFrameworkInterface* GetFrameWorkInterface() { return g_frame.load(); }

void SetStandaloneLayoutFrame(IConfLayoutFrame* frame) { g_standaloneLayoutFrame.store(frame); }

HWND GetFrameWorkHwnd() {
    DVFrameworkInterface* frame = g_frame.load();
    return frame != nullptr ? frame->GetHwnd() : nullptr;
}

HWND GetFrameWorkVisibleHwnd() {
    DVFrameworkInterface* frame = g_frame.load();
    return frame != nullptr ? frame->GetVisibleHwnd() : nullptr;
}

HWND GetFrameWorkMaskHwnd() {
    DVFrameworkInterface* frame = g_frame.load();
    return frame != nullptr ? frame->GetMaskHwnd() : nullptr;
}

void* GetFrameViewSwitchTarget() {
    DVFrameworkInterface* frame = g_frame.load();
    return frame != nullptr ? frame->GetViewSwitchTarget() : nullptr;
}

IConfLayoutFrame* GetFrameLayoutFrame() {
    DVFrameworkInterface* frame = g_frame.load();
    return frame != nullptr ? frame->GetLayoutFrame() : nullptr;
}

IConfLayoutFrame* GetConfLayoutFrame() {
    IConfLayoutFrame* layout = GetFrameLayoutFrame();
    return layout != nullptr ? layout : g_standaloneLayoutFrame.load();
}
