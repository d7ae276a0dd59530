#pragma once
// Records of the own share's requests to the hidden main window: the host's start request (2219)
// and the data conference's status (2079).

#include <cstdint>
#include <string>

#include "include/KivUISdkRecords.h"

// The host's start-share request; the sender keeps it (a replayed request is the replay's copy).
struct StartShareParam {
    uint32_t appHandle = 0;  // the application window of share type 1
    int32_t shareType = 0;   // 0 a monitor, 1 an application window, 2 the whiteboard, 3 a camera
    KIV_SDK_NAMESPACE::MonitorParam uiControlMonitor{0, 0, 0};
    KIV_SDK_NAMESPACE::MonitorParam monitorShareInfo{0, 0, 0};
    char name[128] = {};  // the camera of share type 3
};

// A value of the data-conference status and whether the sender gave it.
template <class T>
struct DataConfStatusValue {
    T value{};
    uint8_t present = 0;
    void Set(const T& v) {
        value = v;
        present = 1;
    }
};

// The data conference's status (message 2079, sent; the sender keeps it). A sender sets the
// values it knows; the rest stays absent.
struct DataConfStatusInfo {
    DataConfStatusValue<int32_t> value1{-1, 0};
    DataConfStatusValue<int32_t> value2{-1, 0};
    DataConfStatusValue<int32_t> annoState;
    DataConfStatusValue<int32_t> value4;
    DataConfStatusValue<uint32_t> dataConfHandle;
    DataConfStatusValue<uint8_t> isSupportShareStrategy;
    DataConfStatusValue<uint8_t> flag;
    DataConfStatusValue<std::string> text;
    DataConfStatusValue<int32_t> shareUserId;  // absent: the current sharer
};
