#pragma once
// Records of the core meeting SDK in the form the UI library hands them to its host.
// They live in their own namespace: the core SDK's own headers declare records of the
// same names with the core SDK's layout, and the UI library, which sees both, copies
// from those into these. Text fields are NUL-terminated character arrays.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace KivHostSdk {

enum tagDeviceType : int32_t {
    DEVICE_TYPE_MIC = 0,
    DEVICE_TYPE_SPK = 1,
    DEVICE_TYPE_CAMERA = 2,
};

enum tagKickoutReason : int32_t {
    KICKOUT_REASON_OTHER_LOGIN = 0,
};

enum tagUserCorpInfoNotifyType : int32_t {
    USER_CORP_INFO_NOTIFY_NONE = 0,
};

// One invited participant (booking and detail results).
struct tagAttendeeBaseInfo {
    char number[128];
    char name[256];
    char email[96];
    char sms[128];
    char accountId[128];
    char userUuid[128];
    uint32_t isMute;
    int32_t role;
    int32_t type;
    char thirdUserId[128];
    uint32_t isSelf;
    uint32_t isAutoInvite;
    uint32_t isCollaborator;
    char aliasCN[256];
    char aliasEN[256];
    char orgId[64];
};

// One participant of the running meeting (attendee and waiting lists).
struct tagAttendeeInfo {
    char number[128];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char email[96];
    char sms[128];
    uint32_t isMute;
    uint32_t isAutoInvite;
    int32_t role;
    int32_t type;
    char thirdUserId[128];
    char userUuid[128];
    int32_t callStatus;
    uint32_t isAnonymous;
    char orgId[64];
    char accountId[128];
    uint32_t isSelf;
    uint32_t isCollaborator;
    uint32_t userId;
    uint32_t hasModifyCustomInfoInConfCapability;
};

struct tagCreateConfResult {
    char confId[16];
    char chairmanPwd[64];
    char guestPwd[64];
    char joinUrl[1024];
    int32_t selfConfRole;
    char subject[385];
    char startTime[64];
    char endTime[64];
    uint64_t startTimeStamp;
    uint64_t endTimeStamp;
    char scheduserName[256];
};

struct tagCycleParam {
    uint64_t startDate;
    uint64_t endDate;
    int32_t cycleType;
    uint32_t interval;
    char listPoints[512];
    uint32_t preRemindDays;
};

// One occurrence of a recurring meeting.
struct tagSubCycleConfParam {
    char subConfID[64];
    int32_t confMediaType;
    uint64_t startTime;
    uint64_t endTime;
    uint64_t startTimeStamp;
    uint64_t endTimeStamp;
    uint32_t isAutoRecord;
    uint32_t recordAuthType;
    int32_t callInRestriction;
    uint32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
};

struct tagConfExtendConfig {
    uint32_t maxBitrateValue;
    uint32_t enableDetectMaxBWE;
};

struct tagMeetingBaseInfo {
    char confId[16];
    char vmrConfId[16];
    char confSubject[385];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    int64_t serverCurrentTime;
    char timeZone[64];
    char hostPwd[64];
    char guestPwd[64];
    int32_t mediaType;
    char scheduserUuid[128];
    char scheduserName[256];
    char hostJoinUri[1024];
    char guestJoinUri[1024];
    char accessNumber[64];
    int32_t selfConfRole;
    uint32_t isWebinar;
    uint32_t isCreator;
    char audienceJoinUri[1024];
    char audiencePwd[64];
    int32_t confStateType;
    int32_t conferenceType;
    tagCycleParam cycleParam;
    uint32_t numOfSubConf;
    tagSubCycleConfParam* subConfParam;  // numOfSubConf entries; may be null
    char confUuid[128];
    uint32_t isExperienceConf;
    char appAttribute[2048];
    char openCustomPara[2048];
    char liveRoomAddress[1024];
    char breakoutID[64];
    uint32_t breakoutConfLimit;
    char recordLiveType[8];
    uint32_t isHighResolution;
    uint32_t isP2PConf;
    uint32_t isUseConfctrlTempToken;
    uint32_t concurrentParticipants;
    uint32_t isSupportE2E;
    uint32_t isChipEncryptCall;
    tagConfExtendConfig confExtendConfig;
    int32_t immediatelyConfStartMode;
    int32_t shareState;
    uint32_t enableCollaborate;
    uint32_t supportSummary;
    int32_t defaultSummaryState;
    uint32_t autoPublishSummary;
    uint32_t supportMultiShare;
    uint32_t corpEnableWatermark;
    uint32_t corpEnableForbidScreenShots;
};

// The meeting as the UI reports it while in a meeting.
struct tagMeetingInfo {
    tagMeetingBaseInfo baseInfo;
    char imGroupId[128];
    char orgId[64];
    int32_t recordMode;
    uint32_t isSupport90P;
    uint32_t supportBreakoutConf;
    uint32_t isBreakoutSubConf;
    uint32_t isCtd;
    int32_t imType;
    char cimGroupId[128];
    uint32_t isSupportCloudVirtualBackground;
    uint32_t supportGuestInviteAttendee;
    char customInfo[2048];
    uint32_t isInBreakoutRoom;
};

// One meeting as booked or as queried.
struct tagConfDetail {
    char confId[16];
    char vmrConfId[16];
    char confSubject[385];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    char timeZone[64];
    char chairmanPwd[64];
    char generalPwd[64];
    int32_t mediaType;
    char scheduserName[256];
    char chairJoinUri[1024];
    char guestJoinUri[1024];
    char accessNumber[64];
    int32_t selfConfRole;
    uint32_t isWebinar;
    int32_t confServerType;
    char audienceJoinUri[1024];
    char audiencePwd[64];
    uint32_t confStateType;
    int32_t conferenceType;
    uint64_t cycleStartDate;
    uint64_t cycleEndDate;
    uint64_t cycleStartTimeStamp;
    uint64_t cycleEndTimeStamp;
    int32_t cycleType;
    uint32_t cycleInterval;
    char cycleListPoints[512];
    uint32_t preRemindDays;
    uint32_t subConfSize;
    char appAttribute[2048];
    char customInfo[2048];
    uint32_t concurrentParticipants;
    uint32_t supportSummary;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    uint32_t supportMultiShare;
    uint32_t autoPublishSummary;
    uint32_t supportDataGuardAudio;
    uint32_t supportDataGuardVideo;
    char vmrId[128];
    uint32_t vmrFlag;
    int32_t vmrConfIdType;
    int32_t callInRestrictionType;
    uint32_t isAutoRecord;
    uint32_t isSendNotify;
    uint32_t isSendSms;
    uint32_t isSendCalendarNotify;
    uint32_t isGuestFreePwd;
    uint32_t isOpenWaitingRoom;
    uint32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
    uint32_t recordType;  // bit 0 live, bit 1 recording
};

// One virtual meeting room.
struct tagVmrInfo {
    char confId[16];
    char name[256];
    char vmrId[128];
    int32_t meetingIdType;
    char chairmanPwd[64];
    char guestPwd[64];
    uint32_t maxParties;
    uint32_t status;
    uint32_t duration;
    int32_t vmrType;
    uint64_t remainingHours;
    uint64_t expireDate;
    uint32_t allowGuestStartConf;
    int32_t confAllowJoinUser;
    uint32_t isOpenWaitingRoom;
    uint32_t isEnableShareVmr;
    int32_t corpType;
};

struct tagCallBasicMemberInfo {
    char number[128];
    char name[256];
    char email[96];
    char sms[128];
    char accountId[128];
    char thirdAccount[128];
    char uuid[128];
    char extendedField[2048];
    char orgId[64];
};

// A finished point-to-point call.
struct tagP2PConfRecordInfo {
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    uint32_t isCallOut;
    int32_t callType;
    uint32_t isCallEstablished;
    tagCallBasicMemberInfo callerInfo;
    tagCallBasicMemberInfo calleeInfo;
};

// One entry of the meeting list.
struct tagConfListItem {
    char confId[16];
    char vmrConfId[16];
    char confSubject[385];
    char timeZone[64];
    char chairmanPwd[64];
    char generalPwd[64];
    char scheduserName[256];
    char chairJoinUri[1024];
    char guestJoinUri[1024];
    char accessNumber[64];
    char audienceJoinUri[1024];
    char audiencePwd[64];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    int32_t mediaType;
    int32_t selfConfRole;
    uint32_t isWebinar;
    int32_t confServerType;
    int32_t confStateType;
    int32_t conferenceType;
};

struct tagGetSliderResultInfo {
    char shadowImageName[512];
    char sliderImageName[512];
    uint32_t pointY;
};

struct tagCallInComingInfo {
    int32_t callType;
    char displayName[256];
    char telNum[128];
};

struct tagMicDetailInfo {
    uint32_t deviceIndexId;
    uint32_t index;
    char name[256];
    uint32_t isInUse;
};

struct tagSpkDetailInfo {
    uint32_t deviceIndexId;
    uint32_t index;
    char name[256];
    uint32_t isInUse;
};

struct tagCameraDetailInfo {
    uint32_t deviceIndexId;
    uint32_t index;
    char name[256];
    uint32_t orient;
    uint32_t isInUse;
};

// Pairing code shown for projection.
struct tagProjectionCodeInfo {
    char pairCode[160];
    uint64_t validTime;
};

// Audio frame handed out synchronously on the audio thread.
struct tagAudioFrame {
    int32_t eFrameType;
    int32_t iSamples;
    int32_t iSamplesPerSec;
    int32_t iBytesPerSample;
    int32_t iChannels;
    void* pBuffer;  // may be null; never owned by the receiver
    uint32_t uiDataLen;
    uint32_t uiBufferLen;
};

// A join refused because another meeting of the same room runs.
struct tagJoinConfFailedInfo {
    char confId[16];
    char confPwd[64];
    char accessNumber[64];
    int32_t mediaType;
    int32_t confServerType;
    char conflictConfId[16];
    char conflictConfSubject[385];
    char conflictConfOwnerName[256];
    uint32_t isConflictConfOwner;
};

struct tagDocFileInfo {
    int64_t fileId;
    char fileGuid[128];
    char name[512];
    int64_t parentId;
};

struct tagApplyDocOperRightResult {
    char tempAccessUrl[1024];
};

struct tagAbnormalLeaveMeetingInfo {
    char confId[16];
    char confPwd[64];
};

struct tagRealTimeSubtitle {
    uint32_t userId;
    char originalMsg[2048];
    char translatedMsg[2048];
    uint32_t isFinal;
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    uint32_t isExistVoicePrint;
    uint32_t isRecognize;
    char speakerCN[256];
    char speakerEN[256];
    char userCN[256];
    char userEN[256];
    char tag[128];
    int32_t translateLanguage;
    int64_t beginTime;
    int64_t endTime;
    int64_t connectionTime;
};

struct tagSubtitleRecordInfo {
    tagRealTimeSubtitle realTimeSubtitleInfo;
    char msgId[128];
    int64_t timeStamp;
};

// ---- login records ----

struct tagLoginPrivateResultInfo {
    uint32_t reserved;
};

struct tagLoginPrivateStateInfo {
    int32_t loginState;  // 2 means logged in
    uint32_t isCallEnable;
    char usgToken[1024];
    char corpId[128];
    char uuid[128];
    int32_t confServerType;
    char thirdAccount[128];
    char account[128];
    uint32_t isUsgEnable;
    int32_t loginIntent;
    uint32_t basicCallAbility;
    char jwtToken[2048];
};

// One key/value item of the corporate common configuration (384 bytes).
struct tagCommonConfig {
    char key[128];
    char value[256];
};
static_assert(sizeof(tagCommonConfig) == 384, "common configuration item is 384 bytes");

// The UI library's list of common configuration items (copied from the core SDK's), in
// the core SDK's operation order: count, get item, append, clear.
class KivList {
public:
    virtual ~KivList() = default;
    virtual unsigned int GetSize() = 0;
    // Copies item `index` into `item` (a 384-byte buffer); false when index >= GetSize().
    virtual bool GetItem(unsigned int index, tagCommonConfig* item) = 0;
    virtual void PushBack(const tagCommonConfig& item) = 0;
    virtual void Clear() = 0;
};

struct tagCorpConfigParam {
    uint32_t hasRecordPerm;
    uint32_t enablePstn;
    uint32_t enableAiConfRecord;
    char sensitiveWord[1024];
    uint32_t isSMSEnable;
    uint32_t enableHighResolution;
    char pstnNumber[128];
    uint32_t supportWaitingRoom;
    KivList* commonConfigs;  // may be null
    uint32_t allowGuestStartConf;
    int32_t allowGuestStartConfTime;
    uint32_t enableShowAddressBookStructure;
    uint32_t supportMultiShare;
    uint32_t supportCollaborateCapability;
    uint32_t supportController;
    uint32_t enableProjection;
    uint32_t corpEnableSummary;
};

struct tagServerDomainStrategy {
    int32_t strategy;
};

struct tagDeviceResource {
    uint32_t concurrentIsValid;
    char concurrentExpireDate[64];
    uint32_t vmrIsValid;
    char vmrId[128];
    char vmrConfId[16];
    char vmrExpireDate[64];
    char vmrGuestPwd[64];
    int32_t maxParties;
    int32_t duration;
    int32_t vmrStatus;
    int32_t accessAccountStatus;
    char accessAccountExpireDate[64];
    uint32_t isResourceExpireNotify;
    uint32_t isEnableShareVmr;
    int32_t resourceStatus;
};

// Records the login callback accepts without the host reading them.
struct tagReqVerifyCodeResultInfo {
    uint32_t reserved;
};
struct tagRequestSliderInfoResult {
    uint32_t reserved;
};
struct tagCheckSliderResult {
    uint32_t reserved;
};
struct tagPreVerifyResult {
    uint32_t reserved;
};
struct tagCheckVerifyCodeResult {
    uint32_t reserved;
};
struct tagDownloadProgressInfo {
    uint32_t reserved;
};
struct tagDeviceInfo {
    uint32_t reserved;
};
struct tagRequestUploadInfoResult {
    uint32_t reserved;
};

// ---- records of the login interface's requests ----

struct tagLoginByAccountParam {
    char account[256];
    char password[256];
};
struct tagLoginByMiddleTokenParam {
    char middleToken[2048];
    char account[256];
};
struct tagLoginByAuthCodeParam {
    char authCode[512];
};
struct tagLoginByRegisterParam {
    char account[256];
    char password[256];
};
struct tagLoginByUsgTokenParam {
    char usgToken[2048];
};
struct tagLoginByVerifyCodeParam {
    char phoneNumber[128];
    char verifyCode[64];
    char country[64];
};
struct tagLoginByWechatParam {
    char authCode[512];
};
struct tagLoginBySSOParam {
    char ssoCode[2048];
    char domain[256];
    uint32_t isSignPrivacy;
    uint32_t isSignUserAgreement;
    uint32_t authServerType;
};
struct tagLoginByAppIdParam {
    char appId[256];
    char userId[256];
    char signature[2048];
    int64_t expireTime;
    char corpId[32];
    char nonce[128];
    char userName[256];
    char email[256];
    char phoneNumber[32];
    char deptCode[32];
};
struct tagProxyInfo {
    char proxyUri[256];
    uint32_t proxyPort;
    char account[256];
    char password[256];
};
struct tagServerInfo {
    char serverAddr[256];
    uint32_t serverPort;
};
struct tagRegisterVerifyInfo {
    char phoneNumber[128];
    char country[64];
};
struct tagRequestSliderInfo {
    char phoneNumber[128];
};
struct tagCheckSliderInfo {
    int32_t pointX;
    int32_t slideTime;
};
struct tagPreVerifyParam {
    char phoneNumber[128];
    char verifyCode[64];
};
struct tagUserRegParam {
    char phoneNumber[128];
    char password[256];
    char verifyCode[64];
};
struct tagReqVerifyCodeParam {
    char account[256];
};
struct tagCheckVerifyCodeParam {
    char account[256];
    char verifyCode[64];
};
struct tagResetPasswordParam {
    char account[256];
    char password[256];
    char verifyCode[64];
};
struct tagRegisterPwdParam {
    char password[256];
};
struct tagLoginDetectServer {
    char serverAddr[256];
    uint32_t serverPort;
};
struct tagDownloadUpgradeInfo {
    char versionPath[1024];
    char savePath[1024];
};
struct tagUploadInfo {
    char filePath[1024];
};
struct tagUtilsPublicParam {
    char appName[256];
    char appVersion[64];
    char platform[64];
    char sdkVersion[64];
    char deviceModel[128];
    char deviceBrand[128];
    char language[16];
};
struct tagUtilSpecialParam {
    char eventId[16];
    char arg1[256];
    char arg2[256];
    char arg3[256];
    char args[8192];
    int32_t maxIntervalMs;
};
struct tagUtilsCustomParam {
    uint32_t isUploadKeyLog;
    uint32_t reserved1;
    uint32_t reserved2;
};
struct tagNetworkModeParam {
    int32_t accessType;
    int32_t netConnectType;
};
struct tagSmartRoomParam {
    char macAddress[32];
};

}  // namespace KivHostSdk
