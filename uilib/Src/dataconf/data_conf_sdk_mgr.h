#pragma once
// The data-share wrapper over the core SDK's sharing interface: the own share's start and stop,
// and the remote-control answers.

#include <cstdint>
#include <string>

#include "windef.h"

class DataConfSdkMgr {
public:
    // Share types.
    static constexpr int32_t kShareMonitor = 0;
    static constexpr int32_t kShareApp = 1;
    static constexpr int32_t kShareWhiteBoard = 2;
    static constexpr int32_t kShareCamera = 3;
    // Refusals before the core SDK is asked.
    static constexpr int kErrNotInConf = 430400008;
    static constexpr int kErrNotInDataConf = 430400016;
    static constexpr int kErrAudience = 430400017;
    static constexpr int kErrShareLocked = 430400015;

    // `index` is the monitor index, or the camera index for a camera; `text` names the camera.
    static int StartShare(int32_t shareType, HWND window, int32_t index, const std::string& text);
    // -1 for an unknown type or an application share without a window.
    static int StartShareImpl(int32_t shareType, HWND window, int32_t index);
    static int StartDataShare(HWND window, int32_t monitorIndex, int32_t shareAudio, bool shareStrategy);
    static int StartCameraShare(int32_t cameraIndex, int32_t shareAudio, bool shareStrategy);
    static int StartDataWBShare(int32_t value, int32_t shareAudio, bool shareStrategy);
    static void DestroyDataShareAnnotationToolbar();
    static int StopDataShare();
    static int GrantRemoteControlRightToAttendee(uint32_t userId, uint32_t isGrant);
    static int RejectRemoteControl(uint32_t userId);
};
