#pragma once
#include "win32_time.h"

// Installs a virtual clock for the life of a test and restores the system clock after.
class VirtualClockScope {
public:
    explicit VirtualClockScope(uint64_t startMs = 1000000, uint64_t wallStartMs = 1767225600000ull)
        : clock_(startMs, wallStartMs) {
        win32::SetClock(&clock_);
    }
    ~VirtualClockScope() { win32::SetClock(nullptr); }
    win32::VirtualClock& clock() { return clock_; }

private:
    win32::VirtualClock clock_;
};
