#pragma once
// The data-share wrapper over the core SDK's sharing interface, as far as the hidden main
// window's sharing and remote-control handlers use it.

#include <cstdint>

class DataConfSdkMgr {
public:
    static int StopDataShare();
    static int GrantRemoteControlRightToAttendee(uint32_t userId, uint32_t isGrant);
    static int RejectRemoteControl(uint32_t userId);
};
