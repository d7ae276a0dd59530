#pragma once
// The core SDK's records of the login, network and utility settings, as the hidden main window
// receives them (heap copies made by the posting side) and LoginService passes them on. Texts
// are zero-terminated UTF-8 in fixed fields.

#include <cstdint>

#include "include/KivUISdkRecords.h"  // tagKivVersionInfo, the version query

struct tagUtilsPublicParam {
    char appVersion[16];
    char deviceId[128];
    char computerBrand[64];
    char deviceModel[64];
    char cpuDesc[256];
    uint8_t reserved[32];
    char deviceIdPrefix[64];
    char uiLanguage[16];
};

struct tagUtilsCustomParam {
    char customParam[512];
};

struct tagUtilsSmartRoomParam {
    uint32_t values[8];
};
static_assert(sizeof(tagUtilsSmartRoomParam) == 32);

// The 256-byte part that the proxy setting reads, then the password.
struct tagProxyInfo {
    char server[128];
    char account[124];
    uint32_t port;
    char password[128];
};
static_assert(sizeof(tagProxyInfo) == 384);

struct tagServerInfo {
    char address[256];
    uint32_t port;
};
static_assert(sizeof(tagServerInfo) == 260);

struct tagVerifyParam {
    uint32_t verifyMode;
    char certPath[260];
};

struct tagAccessInfo {
    char address[64];
    char networkType[16];
};
static_assert(sizeof(tagAccessInfo) == 80);

struct tagNetworkModeInfo {
    uint32_t mode;
    char domain[260];
};
static_assert(sizeof(tagNetworkModeInfo) == 264);

struct tagCpuThresholdInfo {
    uint32_t above;
    uint32_t belowSlow;
    uint32_t belowQuick;
};
static_assert(sizeof(tagCpuThresholdInfo) == 12);

// Parameters of a tracking event: its JSON text.
struct tagUtilSpecialParam {
    char params[2048];
};

struct tagLoginDetectServer {
    char address[256];
    uint32_t port;
};

struct tagDownloadUpgradeInfo {
    char url[1024];
    char savePath[260];
};

struct tagUploadInfo {
    uint32_t uploadType;
    char fileName[260];
};
