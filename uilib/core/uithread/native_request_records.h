#pragma once
// Records that the host's requests hand to NativeMainWndManager. The request methods copy them
// before they return; the posted copy belongs to the message from then on. Where the core SDK
// takes the record as it is, its own type is used.

#include <cstdint>
#include <string>
#include <vector>

#include "include/KivSdkRecords.h"
#include "include/KivUISdkRecords.h"
#include "kiv_sdk.h"
#include "mainwnd/frame_start_info.h"

using JoinConfByIdInfo = KIVSDK::tagJoinConfByIdParam;
using tagConfJoinByLinkParam = KIVSDK::tagJoinConfByLinkParam;
using tagConfJoinByRandomParam = KIVSDK::tagJoinConfByRandomParam;
using tagNonceJoinConfParam = KIVSDK::tagJoinConfByNonceParam;
using OneKeyJoinConfInfo = KIVSDK::tagEnterConfParam;
using CreateConfInfo = KIVSDK::tagCreateConfInfo;
using AttendeeBaseInfo = KIVSDK::tagAttendeeBaseInfo;
// How the meeting window of a created meeting starts.
using ConfWindowOption = FrameStartInfo;
using NATIVE_S_INITINFO = FrameStartInfo;
using UserSettingInfo = KIVSDK::tagUserSettingInfo;

// Settings and utility records of the login service; copied whole, never read here.
struct tagProxyInfo;
struct tagServerInfo;
struct tagVerifyParam;
struct tagNetworkModeInfo;
struct tagUtilsPublicParam;
struct tagUtilsCustomParam;
struct tagUtilsSmartRoomParam;
struct tagCpuThresholdInfo;
struct tagUtilSpecialParam;
struct tagLoginDetectServer;
struct tagDownloadUpgradeInfo;
struct tagUploadInfo;
class INativeConfServiceCallback;
class IUISdkLoginCallback;

// Joining without signing in, booking and cancelling travel in the core SDK's own records.
using tagAnonymousJoinConfParam = KIVSDK::tagAnonymousJoinConfParam;
using BookConfParam = KIVSDK::BookConfParam;
// A recurring booking: the booking's fields first, then the recurrence.
using CycleConfParam = KIVSDK::CycleConfParam;
using CancelCycleConfParam = KIVSDK::CancelCycleConfParam;
using CancelSubCycleConfParam = KIVSDK::CancelSubCycleConfParam;
// Edits: the booking's fields with the meeting's id; a series also carries its recurrence.
using EditConfParam = KIVSDK::ModifyConfInfo;
using ModifyCycleConfParam = KIVSDK::ModifyCycleConfParam;
using ModifySubCycleConfParam = KIVSDK::ModifySubCycleConfParam;
using ChangeVmrInfoParam = KivSdkUi::ChangeVmrInfoParam;
using NativeAvatarInfo = KivSdkUi::AvatarParam;

struct HistoryConfQueryParam {
    int64_t beginTime;
    int64_t endTime;
};

// The device query of message 2227: the device type comes first.
struct DeviceQueryParam {
    int32_t deviceType;
};

// The host's start record of InitWinUI.
struct NativeInitWinUIParam {
    char logPath[512];
    char appName[256];
    int32_t langCode;
    char userDataPath[512];
    char preferredCamera[256];
    char sdkVersion[16];
    char langResourcePath[512];
    char further[256];
    int32_t logLevel;
};

// The texts of the host's meeting-logic start record that InitConfLogic takes itself; the
// window's handler reads the rest.
struct NativeInitConfLogicParam {
    char appId[128];
    char terminalVersion[128];
    char terminalPlatform[192];
};

// Login routines of message 2324, carried in its wParam.
enum LoginAuthType : int32_t {
    LOGIN_AUTH_ACCOUNT = 0,
    LOGIN_AUTH_MIDDLE_TOKEN = 1,
    LOGIN_AUTH_APP_ID_PRIVATE = 2,
    LOGIN_AUTH_AUTH_CODE = 3,
    LOGIN_AUTH_REGISTER = 4,
    LOGIN_AUTH_VERIFY_CODE = 5,
    LOGIN_AUTH_WECHAT = 6,
    LOGIN_AUTH_USG_TOKEN = 7,
    LOGIN_AUTH_SSO = 8,
    LOGIN_AUTH_NONCE = 9,
};

struct tagLoginByNonceParam {
    char nonce[2048];
};
