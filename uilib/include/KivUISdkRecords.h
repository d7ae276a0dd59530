#pragma once
// Records and enumerations of the UI library's host interfaces (meeting service, login,
// customisation and the two callback interfaces). Window handles travel as 32-bit numbers.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "KivSdkRecords.h"

#ifndef KIV_SDK_NAMESPACE
#define KIV_SDK_NAMESPACE KivSdkUi
#endif

// A window handle as the host interfaces carry it.
typedef uint32_t KivWndHandle;

// ---- enumerations passed by value ----

enum tagToolsInjectBtn : int32_t {
    TOOLS_INJECT_BTN_INVITE = 0,
    TOOLS_INJECT_BTN_CALL_OTHER_NUMBER = 1,
    TOOLS_INJECT_BTN_CUSTOM_MENU = 6,
    TOOLS_INJECT_BTN_ADD_PARTICIPANT = 10,
    TOOLS_INJECT_BTN_CALL_ALL = 12,
    TOOLS_INJECT_BTN_RECALL = 13,
};

enum tagReservedInjectBtn : int32_t {
    RESERVED_INJECT_BTN_CUSTOM_CHECKBOX = 0,
    RESERVED_INJECT_BTN_CTD = 1,
    RESERVED_INJECT_BTN_LANGUAGE = 2,
    RESERVED_INJECT_BTN_CUSTOM_INPUT = 3,
};

enum tagSDKERR : uint32_t { SDKERR_SUCCESS = 0 };
enum tagKivCallState : uint32_t { KIV_CALL_STATE_IDLE = 0 };
enum tagKIVIncomingType : int32_t { KIV_INCOMING_CALL = 0, KIV_INCOMING_CONF = 1 };
enum tagConfSettings : int32_t { CONF_SETTINGS_NONE = 0 };
enum tagKivVoiceprintStatementEntry : int32_t { KIV_VOICEPRINT_STATEMENT_NONE = 0 };
enum tagKivLockedState : int32_t { KIV_LOCKED_STATE_UNLOCKED = 0 };
enum tagKivAllowMultiShareType : int32_t { KIV_MULTI_SHARE_NONE = 0 };
enum tagKivLocalRecordOperateType : int32_t { KIV_LOCAL_RECORD_OPERATE_NONE = 0 };
enum tagKivForbiddenScreenShotsEnableType : int32_t { KIV_FORBIDDEN_SCREENSHOTS_NONE = 0 };

// ---- records of the meeting-service callbacks ----

struct tagKivUISdkConfEndInfo {
    uint8_t isP2PConf;
    std::string confId;
};

struct tagKivConfAdditionsInfo {
    uint32_t isOtherCorpConf;
};

struct tagKivRemoteControlStatus {
    int32_t type;
    char number[128];
    char name[256];
    uint32_t state;
    uint32_t isSelf;
};

struct tagKivShareStateInfo {
    uint32_t state;
    std::string name;
    std::string number;
    int32_t shareType;
    KivWndHandle shareHwnd;
    int32_t monitorType;
    uint32_t monitorIndex;
    int32_t stopShareReason;
};

struct tagConfIncomingInfo {
    int32_t state;
    bool isVideo;
    char confId[16];
    bool isP2PConf;
    std::string thirdUserId;
    std::string invitorName;
    std::string invitorAliasCN;
    std::string invitorAliasEN;
    std::string invitorExtendedField;
    std::string invitorOrgId;
    std::string schedulerName;
    std::string schedulerAliasCN;
    std::string schedulerAliasEN;
    std::string schedulerExtendedField;
    uint32_t confHandle;  // 0 while no call waits
    int32_t isAudioAccept;
    int32_t confMediaType;  // 1 video
};

struct tagKivQueryOtherNumberInfo {
    std::string number;
    std::string extendedField;
    std::string name;
    bool isAnonymous;
};

struct tagContactInfo {
    std::string account;
    std::string thirdAccount;
    std::string number;
    std::string userUuid;
    std::string extendedField;
    std::string realNameAccount;
    std::string orgId;
};

struct tagCallRecordInfo {
    uint32_t callType;
    uint32_t callId;
    char peerNumber[128];
    char peerName[512];
    std::string startTime;
    uint32_t isCallOut;
    uint32_t reason;
    uint32_t isCallSuccess;
    uint32_t isSelfHangUp;
};

struct tagAttendeeCountInfo {
    uint32_t count;
    int32_t type;
};

struct tagKivHwndEntry {
    uint32_t renderHandle;
    int32_t hwndType;
    bool isBigView;
};

struct tagKivHwndInfo {
    tagKivHwndEntry hwndInfoList[128];
    int32_t hwndListLength;  // valid entries, at most 128
};

struct tagCtdCallNumberInfo {
    char country[256];
    int32_t callMode;  // 1 call-back, otherwise direct VoIP
    char callBackNumber[128];
};
static_assert(sizeof(tagCtdCallNumberInfo) == 388, "click-to-dial number record is 388 bytes");

struct tagKivContactAvatarInfo {
    std::string number;
    std::string thirdUserId;
    std::string userUuid;
    std::string avatarPath;
};

struct tagAudioQualityInfo {
    int32_t sendQuality;
    int32_t recvQuality;
};

struct tagKivProxyAccountInfo {
    char account[256];
    char password[256];
};

struct tagKivNetWorkQualityStatus {
    uint32_t packetLoss;
    uint32_t delay;
    uint32_t jitter;
    int32_t status;
};

struct tagKivPoorNetWorkQualityInfo {
    std::string nickName;
    std::string number;
    std::string thirdUserId;
    std::string accountId;
    std::string orgId;
    bool isLocal;
    tagKivNetWorkQualityStatus audioStatus;
    tagKivNetWorkQualityStatus videoStatus;
    tagKivNetWorkQualityStatus shareStatus;
};

struct tagKivUserSavePathInfo {
    int32_t pathType;
    std::string path;
};

struct tagKivScanJoinConfResult {
    std::string signature;
    std::string confId;
    std::string password;
};

struct tagKivVideoStreamTypeInfo {
    uint32_t userId;
    int32_t streamType;
};

struct tagKivSpeakerInfo {
    uint32_t userId;
    std::string name;
};

struct tagKivSpeakerList {
    std::list<tagKivSpeakerInfo> speakerList;
};

struct tagKivPairVerifyCodeInfo {
    std::string verifyCode;
    int32_t expireTime;
    int32_t displayState;
};

struct tagKivPairLinkInfo {
    std::string userId;
    std::string userAgent;
    std::string deviceId;
    std::string deviceName;
    std::string userName;
    int32_t pairMode;
    bool isOffline;
};

struct tagKivPairLinkListInfo {
    std::list<tagKivPairLinkInfo> pairLinks;
};

struct tagKivAnnotationStateInfo {
    int32_t annotationState;
};

struct tagKivCpuLevelResult {
    int32_t cpuLevel;
};

struct tagKivErrorMsgListInfo {
    std::map<int32_t, std::string> errorMsgList;
    std::map<int32_t, int32_t> errorTipStyleList;
};

struct tagKivMainWindowInfo {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    KivWndHandle handle;
};

struct tagKivShareVmrInfo {
    bool isEnableShareVmr;
};

struct tagKivErrorResult {
    int32_t result;
    std::string reasonDesc;
};

struct tagKivNoiseReduceSettings {
    int32_t level;
};

struct tagKivStartProjectionResult {
    std::string randomNumber;
};

struct tagKivKelvoInfoResult {
    bool isKelvoExternalAccess;
};

struct tagKivProxyInfo {
    int32_t proxyConfigPolicy;
    std::string server;
    int32_t port;
    std::string account;
    std::string password;
};

struct tagKivExternalInviteeInfo {
    std::string name;
    std::string aliasCN;
    std::string aliasEN;
    std::string extendedField;
    std::string acountId;
    std::string number;
    std::string userUuid;
    std::string orgId;
    int32_t clientDeviceType;
    int32_t attendeeType;
    int32_t state;
};

struct tagKivOperateExternalInviteeInfo {
    int32_t type;
    tagKivExternalInviteeInfo invitee;
};

struct tagKivComplainInfo {
    std::string deviceId;
    std::string confId;
    std::string confSubject;
    std::string userUuid;
    std::string userName;
    int32_t centerX;
    int32_t centerY;
    bool isAIGC;
};

struct tagKivCallAllExternalAttendeesInfo {
    std::list<tagKivExternalInviteeInfo> invitees;
    uint32_t count;
};

struct tagKivAddAttendeeResult {
    std::string number;
    std::string thirdUserId;
    int32_t resultCode;
    std::string extendedField;
    std::string orgId;
};

struct tagKivAddAttendeeResultList {
    std::list<tagKivAddAttendeeResult> addAttendeeResults;
};

struct tagKivLocalRecordStateInfo {
    int32_t status;
    std::string localRecordPath;
    int64_t startTime;
};

struct tagKivParticipantItemInfo {
    std::string number;
    std::string nickName;
    std::string thirdUserId;
    std::string accountId;
    std::string extendedField;
    std::string orgId;
};

struct tagKivSelfShareStateInfo {
    int32_t state;
};

struct tagKivShareAudioStateInfo {
    bool isOpen;
};

struct tagKivScreenContentSwapInfo {
    bool isSwapped;
};

struct tagKivLocalRecordStatusInfo {
    int32_t state;
};

struct tagKivLocalRecordPermissionInfo {
    bool hasPermission;
};

struct tagKivTargetLanguageType {
    int32_t targetLanguageType;
};

struct tagKivTargetLanguageTypeList {
    uint32_t targetLanguageTypeSize;
    std::list<int32_t> targetLanguageTypes;
};

struct tagKivInterruptInfo {
    int32_t type;
};

struct tagKivQueryMainVideoViewInfoParam {
    std::string number;
    std::string thirdUserId;
    std::string userUuid;
    std::string extendedField;
    std::string realNameAccount;
};

struct tagKivPerfAlertInfo {
    int32_t type;
    bool hasAlert;
};

struct tagKivConfCtrlInfo {
    int32_t confCtrlType;
    bool isOpen;
};

// ---- injected-button records (heap copies owned by the host once delivered) ----

struct tagAddParticipantParam {
    char number[128];
    char name[256];
    char extendedField[2048];
    char thirdUserId[128];
    char accountId[128];
    char orgId[64];
    int32_t left;
    int32_t top;
    uint32_t width;
    uint32_t height;
    KivWndHandle windowHandle;
};

struct tagBtnInjectInfo {
    int32_t left;
    int32_t top;
    uint32_t width;
    uint32_t height;
    KivWndHandle windowHandle;
};

struct tagCustomBtnInjectInfo {
    int32_t left;
    int32_t top;
    uint32_t width;
    uint32_t height;
    KivWndHandle windowHandle;
};

struct tagInviteBtnInjectInfo {
    uint8_t isInviteWndOnTop;
    KivWndHandle windowHandle;
};

struct tagCallAllAttendeeEntry {
    std::string number;
    std::string name;
    std::string thirdAccount;
    std::string orgId;
};

struct tagCallAllBtnInjectInfo {
    std::list<tagCallAllAttendeeEntry> attendeeList;
    KivWndHandle windowHandle;
};

struct tagParticipantItemBtnInjectInfo {
    char number[128];
    char name[256];
    char accountId[128];
    char thirdAccount[128];
    char extendedField[2048];
    char orgId[64];
    KivWndHandle windowHandle;
};

struct tagCustomCheckBoxInjectInfo {
    uint8_t isChecked;
};

struct CTDInfo {
    bool isOpen;
    std::string defaultNumber;
    std::string customNumber;
    std::string callbackNumber;
};

struct LanguageInfo {
    uint32_t language;
};

struct tagCustomInputInjectInfo {
    std::string value;
};

// ---- login interface records ----

struct tagKivVersionInfo {
    std::string serverUrl;
    uint32_t serverPort;
    std::string userAccount;
    std::string softwareType;
    std::string currentVersion;
    uint32_t lastestLoginedType;
};

struct tagKivQueryVersionInfoResult {
    std::string userAccount;
    std::string softwareType;
    std::string upgradingVersion;
    std::string versionPath;
    std::string versionDescription;
    bool isForceUpgrade;
    bool isConsistent;
    std::string redirectUrl;
    std::string serviceDomain;
    std::string serviceIpList;
    std::string versionDescriptionEn;
    std::string minUpgradeVersion;
    std::string minPlatformVersion;
    bool isTrialVersion;
    std::list<std::string> orgNameList;
};

struct tagKivNssSurveyInfo {
    std::string confId;
    std::string subName;
    std::string subRemark;
};

// ---- meeting-service operation records ----

namespace KIV_SDK_NAMESPACE {

// One invited participant; arrays of it are contiguous.
struct AttendeeBaseInfo {
    char number[128];
    char name[256];
    char email[96];
    char sms[128];
    char accountId[128];
    char userUuid[128];
    int32_t isMute;
    int32_t role;
    int32_t type;
    char thirdUserId[128];
    char reserved0[4];
    int32_t isAutoInvite;
    char reserved1[260];
    char aliasCN[256];
    char aliasEN[256];
    char reserved2[256];
    char extendedField[2048];
    int32_t mediaType;
    int32_t reserved;
    char orgId[64];
};
static_assert(sizeof(AttendeeBaseInfo) == 4160, "attendee record is 4160 bytes");

// Settings common to creating, booking and editing a meeting.
struct ConfCommonParam {
    int32_t isVmr;
    char vmrId[128];
    int32_t vmrConfIdType;
    int32_t confMediaType;
    char subject[385];
    int32_t numOfAttendee;
    AttendeeBaseInfo* attendees;
    int32_t timezone;
    int32_t promptLanguage;
    int32_t recordMode;
    int32_t isAutoRecord;
    int32_t needPassword;
    char guestPwd[64];
    int32_t confAllowJoinUser;
    int32_t isSendSms;
    int32_t isSendEmail;
    int32_t isOpenWaitingRoom;
    int32_t reserved1;
    int32_t concurrentParticipants;
    int32_t reserved2;
    int32_t confResType;
    int32_t supportSummary;
    int32_t defaultSummaryState;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    int32_t supportMultiShare;
    int32_t supportWatermark;
    int32_t autoPublishSummary;
    int32_t supportDataGuardAudio;
    int32_t supportDataGuardVideo;
};

// Argument of CreateInstantConf.
struct CreateConfParam {
    int32_t mediaType;
    char subject[385];
    int32_t attendeeCount;
    AttendeeBaseInfo* attendees;
    int32_t needPassword;
    int32_t isAutoRecord;
    int32_t allowRecord;
    int32_t callInRestrictionType;
    char vmrId[128];
    int32_t vmrConfIdType;
    int32_t supportTerminal;
    char guestPwd[64];
    int32_t isOpenWaitingRoom;
    int32_t duration;
    char applicationsAttribute[2048];
    char customInfo[2048];
    int32_t concurrentParticipants;
    int32_t confResType;
    int32_t defaultSummaryState;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    int32_t supportMultiShare;
    int32_t supportWatermark;
    int32_t forbiddenScreenShots;
    int32_t autoPublishSummary;
    int32_t supportDataGuardAudio;
    int32_t supportDataGuardVideo;
};

struct DeviceSwitchParam {
    int32_t isMicOn;
    int32_t isSpkOn;
    int32_t isCamOn;
};

// The create request as the UI thread takes it (also the argument of CreateInstantConfForTandel).
struct CreateConfRequest {
    char applicationsAttribute[2048];
    int32_t confLen;
    ConfCommonParam confCommonParam;
    DeviceSwitchParam device;
    char customInfo[2048];
    int32_t createType;
    int32_t forbiddenScreenShots;
};

// Argument of JoinConf.
struct JoinConfParam {
    char confId[16];
    char password[64];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char corpTrustAppId[512];
    int32_t isStopConflictConf;
    int32_t isCascadingMeeting;
    char confPrefix[32];
};
static_assert(sizeof(JoinConfParam) == 3448, "join-by-id record is 3448 bytes");

// Authentication of an integrating application's guest, inside the guest-join record.
struct AppAuthInfo {
    char appId[64];
    char userId[256];
    char corpId[64];
    int64_t expireTime;
    char nonce[128];
    char signature[256];
};
static_assert(sizeof(AppAuthInfo) == 776, "application authentication is 776 bytes");

// Argument of AnonymousJoinConf and AnonymousJoinConfById.
struct AnonymousJoinConfParam {
    char confId[16];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    int32_t isCamOn;
    int32_t isMicOn;
    int32_t isOpenSpk;
    char corpTrustAppId[512];
    char extendedField[2048];
    char reserved1[16];
    char password[64];
    char reserved2[4];
    char confRandom[128];
    AppAuthInfo authInfo;
    char reserved3[8];
    int32_t isAnonymousById;
    char reserved4[4];
};
static_assert(sizeof(AnonymousJoinConfParam) == 4360, "anonymous-join record is 4360 bytes");

// Argument of JoinConfByLink and JoinConfByVerifyLink.
struct JoinConfByLinkParam {
    char confId[16];
    char siteUrl[776];
    int32_t isOpenSpk;
    char reserved1[2576];
    char nickName[256];
    char reserved2[516];
    int32_t isVerifyLink;
    char reserved3[40];
};
static_assert(sizeof(JoinConfByLinkParam) == 4188, "link record is 4188 bytes");

// Argument of JoinConfByRandom.
struct JoinConfByRandomParam {
    char confId[16];
    char name[256];
    char reserved0[512];
    int32_t isCamOn;
    int32_t isMicOn;
    int32_t isOpenSpk;
    char reserved1[2840];
    char random[128];
    int32_t isLoginedJoin;
    char domain[256];
};
static_assert(sizeof(JoinConfByRandomParam) == 4024, "random-join record is 4024 bytes");

// Argument of JoinConfByNonce.
struct JoinConfByNonceParam {
    char confId[16];
    char name[256];
    char password[64];
    char reserved0[456];
    int32_t isOpenSpk;
    char nonce[2048];
    char reserved1[856];
    int32_t joinType;
};
static_assert(sizeof(JoinConfByNonceParam) == 3704, "nonce record is 3704 bytes");

// Argument of JoinConfByConfDetail.
struct JoinConfByConfDetailParam {
    char confId[16];
    char password[64];
    char accessCode[64];
    int32_t confType;
    int32_t supportTerminal;
    int32_t isStopConflictConf;
    char reserved[3360];
};
static_assert(sizeof(JoinConfByConfDetailParam) == 3516, "meeting-details record is 3516 bytes");

// Argument of BookConf and StartCtdCall. Start time, stamp and length come first; the
// notification and guest-start switches and the custom data follow the common settings.
struct BookConfParam {
    char applicationsAttribute[2048];
    int64_t startTime;
    int64_t startTimeStamp;
    int32_t confLen;
    ConfCommonParam confCommonParam;
    int32_t isSendCalendarNotify;
    int32_t isDefaultApp;
    int32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
    char customInfo[2048];
    int32_t forbiddenScreenShots;
};

struct CycleConfParam {
    uint64_t startDate;
    uint64_t endDate;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    int32_t cycleType;
    uint32_t interval;
    char listPoints[128];
    uint32_t preRemindDays;
    int32_t reserved;
};
static_assert(sizeof(CycleConfParam) == 176, "recurrence record is 176 bytes");

// Argument of BookCycleConf: the booking record followed by the recurrence.
struct BookCycleConfParam {
    BookConfParam book;
    CycleConfParam cycleParam;
};

// Argument of EditConf: the booking layout with the meeting's id after the application data.
struct EditConfParam {
    char applicationsAttribute[2048];
    char confId[16];
    int64_t startTime;
    int64_t startTimeStamp;
    int32_t confLen;
    ConfCommonParam confCommonParam;
    int32_t isSendCalendarNotify;
    int32_t isDefaultApp;
    int32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
    char customInfo[2048];
    int32_t forbiddenScreenShots;
};

// Argument of StartP2pConf and StartCall.
struct P2PConfParam {
    char callerNumber[128];
    char callerName[256];
    char reserved0[257];
    char callerThirdUserId[129];
    char callerUuid[129];
    char callerAliasCN[256];
    char callerAliasEN[256];
    char callerExtendedField[2048];
    char reserved1[1];
    int32_t callerType;
    char callerOrgId[32];
    char calleeNumber[128];
    char calleeName[256];
    char reserved2[257];
    char calleeThirdUserId[129];
    char calleeuuid[129];
    char calleeAliasCN[256];
    char calleeAliasEN[256];
    char calleeExtendedField[2048];
    char reserved3[1];
    int32_t calleeType;
    char calleeOrgId[32];
    int32_t callType;  // 1 video
    int32_t reserved4[2];
    int32_t isGuestJoinConfWithoutPwd;
    int32_t callInRestriction;
    char customInfo[2048];
};
static_assert(sizeof(P2PConfParam) == 9060, "two-party call record is 9060 bytes");

struct MonitorParam {
    int32_t monitorMode;
    int32_t monitorType;
    int32_t monitorIndex;
};

// Argument of StartShare.
struct ShareParam {
    KivWndHandle shareHwnd;
    int32_t shareType;
    MonitorParam uiControlMonitor;
    MonitorParam shareMonitor;
};
static_assert(sizeof(ShareParam) == 32, "share request is 32 bytes");

// Argument of SetContactInfo.
struct ContactInfoParam {
    char deptName[256];
    char deptL1Name[256];
    char sipNumber[256];
};

// Argument of SetAvatar.
struct AvatarParam {
    std::string number;
    std::string thirdUserId;
    std::string avatarPath;
};

// Argument of SetOtherNumber.
struct OtherNumberParam {
    char (*numbers)[128];
    int32_t numberCount;
    char sipNumber[256];
    int32_t hideType;
};

// One element of SetCorpDepartmentInfo's array.
struct CorpDepartmentInfo {
    int32_t numberType;
    std::vector<std::string> otherNumbers;
    char deptName[512];
    char sipNumber[128];
    char deptText2[96];
    char deptText4[256];
    char deptText1[128];
};

// Argument of QueryContactAvatar.
struct ContactAvatarParam {
    std::string userUuid;
    std::string number;
};

// Argument of UpdateExternalInviteesList.
struct ExternalInviteeList {
    std::list<tagKivExternalInviteeInfo> inviteesList;
    uint32_t inviteesLength;
};

// Argument of SetWaterMarkInjectInfo.
struct WaterMarkInjectInfo {
    char content[128];
    int32_t color;
};

// Argument of SetDeviceVolume.
struct DeviceVolumeParam {
    int32_t deviceType;
    int32_t volume;
};

// Argument of SetRawDataExternalConfig.
struct RawDataExternalConfig {
    uint32_t isEnable;
    char key[256];  // path of the application's encryption library
    char audioEncrtptFuncName[128];
    char audioDecrtptFuncName[128];
    char videoEncrtptFuncName[128];
    char videoDecrtptFuncName[128];
};

// Argument of SetDeviceConfigForConfIncoming.
struct ConfIncomingDeviceConfig {
    int32_t isMicOn;
    int32_t isCameraOn;
};

// Argument of ChangeVmrInfo.
struct ChangeVmrInfoParam {
    char vmrId[128];
    char vmrName[256];
    char chairPwd[64];
    char guestPwd[64];
    uint32_t allowGuestStartConf;
    int32_t confAllowJoinUser;
    uint32_t isOpenWaitingRoom;
};

// Argument of ShowSettingWindow.
struct SettingWindowRequest {
    bool isShow;
    int32_t defaultPage;
};

// Argument of SetProxyInfo.
struct ProxyInfoParam {
    char account[256];
    char password[128];
    char server[256];
    int32_t port;
};
static_assert(sizeof(ProxyInfoParam) == 644, "proxy record is 644 bytes");

// Argument of SetLoginServerAddress.
struct LoginServerParam {
    char serverAddr[256];
    uint32_t serverPort;
};

// Argument of the start-up operations InitWinUI and InitConfLogic.
struct InitWinUIParam {
    std::string url;
    std::string logPath;
    std::string buildInfo;
    std::string resourcePath;
    std::string preferredCamera;
    uint32_t logLevel;  // the host's level, unconverted
};

struct InitConfLogicParam {
    std::string appId;
    std::string appVersion;
    std::string userDataPath;
    std::string logPath;
    std::string resourcePath;
    int32_t language;
    int32_t logLevel;  // already in the library's scale
    int32_t isSupportMultiAppLogin;
    uint32_t logKeepDays;
    int32_t enableRtc;
    int32_t disableImnbr;
};

// ---- records filled from the host's commands ----

struct RecordingConfirmOption {
    int32_t action;
    int32_t timeout;
};
struct MsgboxDiminishOption {
    int32_t type;
    int32_t timeout;
};
struct ToastOption {
    bool isHide;
};
struct FloatSmallWndOption {
    bool isDefaultCollapsed;
};
struct InteractionConfig {
    uint64_t mask;
    RecordingConfirmOption recordingConfirm;
    MsgboxDiminishOption msgboxDiminish;
    ToastOption toastOption;
    FloatSmallWndOption floatSmallWnd;
};
struct CustomizeConfigInfo {
    InteractionConfig interaction;
};

struct CustomSceneText {
    int32_t languageType;
    std::string languageCode;
    std::string customText;
};
struct CustomUITextInfo {
    std::map<int32_t, std::list<CustomSceneText>> sceneTexts;
};

struct CustomSceneImageInfo {
    int32_t scene;
    std::string imagePath;
    uint32_t width;
    uint32_t height;
};
struct CustomUIImageInfo {
    uint32_t customSceneImageInfoListSize;
    std::list<CustomSceneImageInfo> customSceneImageInfoList;
};

struct AvatarStyle {
    std::string backgroundColor;
    std::string textColor;
    std::string phoneIconPath;
    std::string boardIconPath;
    int32_t nameShowType;
    int32_t avatarShape;
};

struct MainVideoViewInfo {
    std::string number;
    std::string firstLevelText;
    std::string firstLevelTextCN;
    std::string firstLevelTextEN;
    std::string secondLevelText;
    std::string secondLevelTextCN;
    std::string secondLevelTextEN;
};

struct VoiceprintStatement {
    std::string title;
    std::string content;
    int32_t language;
};
struct VoiceprintStatementList {
    std::list<VoiceprintStatement> readingTextList;
};

struct VirtualBackgroundImageList {
    int32_t mode;
    std::list<std::string> imageList;
};

// Toast text and its duration in seconds.
struct ToastInfo {
    std::string content;
    int32_t duration;
};

struct ThreadInfo {
    uint32_t threadNum;
    int32_t customThreadType;
};
struct ShareSmoothParam {
    ThreadInfo threadInfo;
};

struct DeployInfo {
    char serverAddr[256];
    int32_t serverPort;
    int32_t deployType;
};

struct InnerHttpProxyInfo {
    std::string server;
    uint32_t port;
    std::string account;
    std::string password;
};

struct GuaranteedIpAddress {
    std::string domain;
    std::string guaranteedIps;
};
struct GuaranteedIpAddressList {
    uint32_t addressListSize;
    std::list<GuaranteedIpAddress> addressList;
};

struct CAVerifyInfo {
    int32_t verifyMode;
    std::string certPath;
};

struct CustomPathInfo {
    int32_t customPathType;
    std::string path;
};

struct Padding {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
struct WatchItem {
    int32_t userId;
    KivWndHandle renderHandle;
    int32_t wndType;
    Padding padding;
};
struct WatchList {
    std::list<WatchItem> watchList;
};

struct AnnotationWindow {
    KivWndHandle renderHandle;
};

struct StartProjectionParam {
    std::string pairCode;
    std::string randomNumber;
    std::string verifyCode;
};

struct EndProjectionParam {
    int32_t mode;
};

struct PlayAudioFileParam {
    uint32_t loopTimes;
    std::string filePath;
};

struct AcceptConfParam {
    bool isAudioAccept;
};

// Argument of ModifyCycleConf: the edited recurring meeting and its new recurrence.
struct ModifyCycleConfParam {
    EditConfParam edit;
    CycleConfParam cycleParam;
};

// Argument of ModifySubCycleConf.
struct ModifySubCycleConfParam {
    char confId[16];
    char subConfId[64];
    int64_t startTime;
    int32_t duration;
    int32_t isAutoRecord;
    int32_t callInRestriction;
    int32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
};

// Argument of CancelCycleConf.
struct CancelCycleConfParam {
    char confId[16];
    int32_t endOnlineConf;
};

// Argument of CancelSubCycleConf.
struct CancelSubCycleConfParam {
    char confId[16];
    char subConfId[64];
    int32_t endOnlineConf;
};

// Argument of SetCpuThreshold.
struct CpuThresholdParam {
    int32_t above;
    int32_t belowSlow;
    int32_t belowQuick;
};

// Arguments of the document operations.
struct DocFileListQuery {
    int32_t serverType;
    int64_t lastTimeStamp;
    int32_t limit;
    int32_t queryDocType;
    std::string folder;
};
struct DocDeleteParam {
    int32_t serverType;
    std::string docGuid;
};
struct DocOperateRightParam {
    int32_t appType;
    std::string requesterIdentity;
    std::string confId;
};
struct CreateFolderParam {
    int32_t permissionType;
    std::string confId;
    std::string name;
};
struct DocAccessUrlParam {
    std::string confId;
    uint32_t isCollaborator;
    std::string folderGuid;
    int32_t permissionType;
    int32_t appType;
};

}  // namespace KIV_SDK_NAMESPACE

// ---- customisation interface records ----

struct ButtonConfig {
    uint32_t isHide;
    uint32_t isCustomizedClick;
    uint32_t hideSubMenu;
    char dialogPos[128];
    char buttonImg[512];
};
static_assert(sizeof(ButtonConfig) == 652, "button record is 652 bytes");

struct ConfDetailConfig {
    uint32_t isHide;
    ButtonConfig copyConfInfoBtn;
    ButtonConfig copyAudienceConfInfoBtn;
};

struct CustomMenuButton {
    int32_t type;
    std::string id;
    std::string title;
    std::string buttonImg;
    std::vector<CustomMenuButton> subMenu;
    uint32_t isFromToolbar;
    uint32_t reserved;
};

struct CustomMenuItemInfo {
    char id[128];
    char title[256];
    char buttonImg[512];
    int32_t buttonPos;
    std::vector<CustomMenuButton> subMenu;
};

struct CustomMenuInfo {
    uint32_t numOfCustomMenu;
    CustomMenuItemInfo* customMenuItems;
};

struct CustomButtonUpdateInfo {
    int32_t buttonPos;
    char buttonKey[256];
    char buttonTitle[256];
    char buttonImg[512];
};
static_assert(sizeof(CustomButtonUpdateInfo) == 1028, "custom button update is 1028 bytes");

struct SettingWindowConfig {
    uint8_t normalTab_isHide;
    uint8_t callOrConfArea_isHide;
    uint8_t chatNotifyArea_isHide;
    uint8_t shareArea_isHide;
    uint8_t videoTab_isHide;
    uint8_t cameraArea_isHide;
    uint8_t videoViewArea_isHide;
    uint8_t audioTab_isHide;
    uint8_t micArea_isHide;
    uint8_t spkArea_isHide;
    uint8_t advancedArea_isHide;
    uint8_t screenTab_isHide;
    uint8_t dualScreenArea_isHide;
    uint8_t displayTopologyArea_isHide;
    uint8_t swapContentArea_isHide;
    uint8_t subtitleTab_isHide;
    uint8_t subtitleSettingArea_isHide;
    uint8_t translateSettingArea_isHide;
    uint8_t recordTab_isHide;
    uint8_t localRecordArea_isHide;
    uint8_t virtualBackgroudTab_isHide;
    uint8_t virtualBackgroudArea_isHide;
    uint8_t hotkeyTab_isHide;
    uint8_t hotkeyArea_isHide;
    uint8_t networkTab_isHide;
    uint8_t networkArea_isHide;
    uint32_t qualityTab_isHide;
    uint32_t qualityArea_isHide;
};
static_assert(sizeof(SettingWindowConfig) == 36, "settings-window record is 36 bytes");

struct SettingItemInfo {
    std::string key;
    uint32_t isChecked;
    std::string titleTextId;
    uint32_t isShowTips;
    std::string tipsTextId;
};

struct CustomHotkeyInfo {
    std::string key;
    std::string titleTextId;
    std::string value;
    std::string defaultValue;
    bool isDisable;
    bool isConflict;
};

// ---- plug-in channel records ----

// The UI configuration set of the plug-in channel's "qel_native_set_params": each option is a
// set field and a value; the UI thread applies an option only when its set field is not 0.
// Options in record order; the last four are not filled by that command.
struct NATIVE_S_PARAMS {
    struct Signal {
        int32_t isSet = 0;
        int32_t level = 0;
    } stSignal;
    struct MemberListOff {
        int32_t isSet = 0;
        int32_t bOff = 0;
    } stMemberListOffState;
    struct CloseMeetAddPeople {
        int32_t isSet = 0;
        int32_t bClose = 0;
    } stCloseMeetAddPeopleState;
    struct FreeUser {
        int32_t isSet = 0;
        int32_t isFree = 0;
    } stFreeUser;
    struct UseMeeting {
        int32_t isSet = 0;
        bool useMeeting = false;
    } stUseMeeting;
    struct RecordPriviledge {
        int32_t isSet = 0;
        bool isHave = false;
    } stRecordPriviledge;
    struct SvcConf {
        int32_t isSet = 0;
        bool isSvcConf = false;
    } stSvcConf;
    struct CloudRecord {
        int32_t isSet = 0;
        int32_t state = 0;
    } stCloudRecord;
    struct SharePriviledge {
        int32_t isSet = 0;
        int32_t isHave = 0;
    } stSharePriviledge;
    struct DeleteMember {
        int32_t isSet = 0;
        int32_t bHas = 0;
    } stDeleteMember;
    struct ShareQuality {
        int32_t isSet = 0;
        int32_t quality = 0;
    } stShareQuality;
    struct SupportAS {
        int32_t isSet = 0;
        int32_t isSupport = 0;
    } stSupportAS;
    struct VmrRight {
        int32_t isSet = 0;
        bool bRight = false;
    } stVmrRight;
    struct SupportChat {
        int32_t isSet = 0;
        bool isSupport = false;
    } stSupportChat;
    struct AudioConfTip {
        int32_t isSet = 0;
    } stAudioConfTip;
    std::string audioConfTip;
    struct DualScreen {
        int32_t isSet = 0;
        int32_t isEnable = 0;
    } stDualScreen;
    struct ShowAudioSetting {
        int32_t isSet = 0;
        bool isShow = false;
    } stShowAudioSetting;
    struct SvcAttendeePriority {
        int32_t isSet = 0;
        int32_t priority = 0;
    } stSvcAttendeePriority;
    struct ResetInviteState {
        int32_t isSet = 0;
    } stResetInviteState;
    struct SwitchEnable {
        int32_t isSet = 0;
        int32_t flag = 0;
    } stSwitchEnable;
    struct ViewOption {
        int32_t isSet = 0;
        int32_t option = 0;
    } stViewOption;
    struct SupportExtendOption {
        int32_t isSet = 0;
        int32_t isSupport = 0;
    } stSupportExtendOption;
};
