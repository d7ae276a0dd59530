#pragma once
// DPI handling of the toolkit: whether windows follow the DPI of the monitor they are on.

#include <atomic>

namespace ui {

class DpiManager {
public:
    static DpiManager* GetInstance();

    // Per-monitor adaptation: windows rescale when they move to a monitor of another DPI.
    void SetAdaptDpiPm(bool adapt) { m_adaptPm = adapt; }
    bool IsAdaptDpiPm() const { return m_adaptPm.load(); }

private:
    std::atomic<bool> m_adaptPm{false};
};

}  // namespace ui
