#pragma once
// The view information of one shared content: built by the sharing handlers for every share that
// starts arriving, kept as the current share by CTools, read by the shared-content windows.

#include <cstdint>
#include <string>

struct DataConfViewInfo {
    static constexpr int32_t kComponentScreen = 2;
    static constexpr int32_t kComponentWhiteBoard = 512;

    int32_t shareOwnerDeviceType = 0;
    std::string shareOwnerUri;
    int32_t shareOwnerUserId = 0;
    uint32_t confHandle = 0;
    std::string confID;
    std::string confSubject;
    int32_t memCount = 0;
    int32_t originWidth = 0;
    int32_t originHeight = 0;
    bool isChairman = false;
    std::string langCode = "2052";
    bool isAppShare = false;
    int32_t userId = 0;
    std::string text;
    int32_t componentId = kComponentScreen;
    int32_t annoStatus = 0;
    bool isAnnoForbidden = false;
    bool isControlForbidden = false;
    int32_t shareType = 0;
};
