#pragma once
// Sleeping on the win32 layer's replaceable clock, so that a virtual clock drives the
// host's timed loops.
#include "HostPorts.h"
#include "windows.h"

namespace kivlite {

class Win32Sleep : public host::SleepPort {
public:
    void SleepMs(uint32_t ms) override { ::Sleep(ms); }
};

}  // namespace kivlite
