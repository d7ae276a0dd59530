#pragma once
// The agent library's application interface: records, the result and notification sinks
// (their slot order is binding: applications and the addon call them by position) and
// the flat C functions. Texts are NUL-terminated UTF-8 in fixed arrays whose length counts
// the terminator; flags are one byte.
//
// Result codes: 0 success, 1 common failure (also: no result sink), 2 parameter error,
// 90001 reply time-out, 90002 the command (or another meeting entry) still in process,
// 90004 not initialised, 90005 not supported in this release.

#include <stdint.h>

#define KIV_AGENT_API extern "C" __attribute__((visibility("default")))

// Result records filled from the host's replies and notifications.
struct KivAbnormalLeaveMeetingInfo;
struct KivAddAttendeeResultList;
struct KivAnnotationStateInfo;
struct KivApplyDocOperRightResult;
struct KivAudioQualityInfo;
struct KivCallIncomingInfo;
struct KivCallInfo;
struct KivCallRecordInfo;
struct KivCallStateInfo;
struct KivComplainInfo;
struct KivConfDetail;
struct KivConfEndInfo;
struct KivConfListItem;
struct KivConfListItemForTandel;
struct KivContactAvatarInfo;
struct KivContactInfo;
struct KivCorpConfigInfo;
struct KivCpuLevelResult;
struct KivCreateConfResult;
struct KivCtdCallNumberInfo;
struct KivDeviceResource;
struct KivDocFileInfo;
struct KivErrorResult;
struct KivExternalCallAllInfo;
struct KivInterruptInfo;
struct KivJwtTokenInfo;
struct KivKelvoInfoResult;
struct KivLocalRecordPermissionInfo;
struct KivLocalRecordStateInfo;
struct KivLocalRecordStatusInfo;
struct KivLoginStateInfo;
struct KivLoginTokenInfo;
struct KivMainWindowInfo;
struct KivMeetingInfo;
struct KivNoiseReduceSettings;
struct KivOperateExternalInviteeInfo;
struct KivP2PConfRecordInfo;
struct KivPairCodeInfo;
struct KivPairLinkListInfo;
struct KivPairVerifyCodeInfo;
struct KivParticipantItemInfo;
struct KivPerfAlertInfo;
struct KivPoorNetWorkQualityInfo;
struct KivPrivateLoginStateInfo;
struct KivProxyAccountInfo;
struct KivProxyInfo;
struct KivQueryCorpDepartInfoParam;
struct KivQueryDocAccessUrlResult;
struct KivQueryMainVideoViewInfoParam;
struct KivQueryNonceResult;
struct KivQueryOtherNumberInfo;
struct KivQueryVersionInfoResult;
struct KivRealTimeSubtitleInfo;
struct KivRecvShareStateInfo;
struct KivRemoteControlStateInfo;
struct KivScanJoinConfResult;
struct KivScreenContentSwapInfo;
struct KivSelfShareStateInfo;
struct KivShareAudioStateInfo;
struct KivShareStateInfo;
struct KivShareVmrInfo;
struct KivSpeakerList;
struct KivStartProjectionResult;
struct KivSubtitleRecordInfo;
struct KivTargetLanguageTypeList;
struct KivVideoStreamTypeInfo;
struct KivVmrInfo;
struct KivVmrListInfo;

struct KivLoginResult {
    char uuid[256];
    char account[128];
    char thirdAccount[128];
    bool basicCallAbility;
    char corpId[64];
};

struct KivLogoutResult {
    char uuid[256];
    char account[128];
    char thirdAccount[128];
};

struct KivConfInfo {
    char url[256];
    char confId[16];
    uint32_t confRole;
    char chairmanPwd[64];
    char generalPwd[64];
    char subject[385];
    char startTime[32];
    char endTime[32];
    uint64_t startTimeStamp;
    uint64_t endTimeStamp;
    char scheduserName[256];
    char customInfo[64];
    bool isWebinar;
    bool isOtherCorpConf;
    bool isCreator;
    bool isInBreakoutSubConf;
};

struct KivServerDomainStrategy {
    int32_t domainStrategy;
};

// entry: 1 when the statement is to be shown on entry, else 0.
struct KivShowVoiceprintStatementInfo {
    int32_t entry;
};

struct KivAttendeeCountInfo {
    uint32_t count;
    uint32_t type;
};

// Describes one audio frame; the samples themselves never cross the channel.
struct KivAudioFrameData {
    int32_t eFrameType;
    int32_t iSamples;
    int32_t iSamplesPerSec;
    int32_t iBytesPerSample;
    int32_t iChannels;
    void* pBuffer;
    uint32_t uiDataLen;
    uint32_t uiBufferLen;
};

struct KivHwndInfo {
    int64_t renderHandle;
    int32_t hwndType;
    bool isBigView;
};

// hwndListLength never exceeds the 128 entries of hwndInfoList.
struct KivHwndListInfo {
    KivHwndInfo hwndInfoList[128];
    int32_t hwndListLength;
};

struct KivSelfShareStateInfo {
    int32_t state;
};

struct KivLoginStateInfo {
    int32_t loginState;
};

struct KivLocalRecordStatusInfo {
    int32_t state;
};

struct KivLocalRecordPermissionInfo {
    bool hasPermission;
};

struct KivScreenContentSwapInfo {
    bool isSwapped;
};

struct KivCpuLevelResult {
    int32_t cpuLevel;
};

struct KivNoiseReduceSettings {
    int32_t level;
};

struct KivKelvoInfoResult {
    bool isKelvoExternalAccess;
};

struct KivLoginTokenInfo {
    char loginToken[256];
};

struct KivJwtTokenInfo {
    char jwtToken[2048];
};

struct KivConfStateInfo {
    uint32_t state;
    uint32_t reason;
    int32_t reserved;  // never written: always 0
};

struct KivConfIncomingInfo {
    uint32_t state;
    int32_t isVideo;
    bool isP2PConf;
    char confId[16];
    char vmrConfId[128];
    char thirdUserId[129];
    char invitorName[256];
    char invitorAliasCN[256];
    char invitorAliasEN[256];
    char invitorExtendedField[2048];
    char invitorOrgId[32];
    char schedulerName[256];
    char schedulerAliasCN[256];
    char schedulerAliasEN[256];
    char schedulerExtendedField[2048];
};

struct KivConfConflictInfo {
    char conflictConfId[16];
    char conflictConfSubject[385];
    char conflictConfOwnerName[128];
    bool isConflictConfOwner;
    char confId[16];
    char confPwd[64];
    char accessNumber[64];
    int32_t mediaType;
    bool supportTerminal;
};

struct KivAttendeeInfo {
    char number[128];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char email[256];
    char sms[128];
    bool isMute;
    bool isAutoInvite;
    int32_t role;
    int32_t type;
    char thirdUserId[129];
    char userUuid[128];
    int32_t callStatus;
    bool isAnonymous;
    char orgId[32];
    char accountId[129];
    bool isSelf;
    bool isCollaborator;
    uint32_t userId;
    bool hasModifyCustomInfoInConfCapability;
};

// The array belongs to the agent and lives only during the sink call.
struct KivAttendeeListInfo {
    uint32_t attendeesSize;
    KivAttendeeInfo* attendees;
};

// A slider check: the reply fills the images and the piece's height; the application
// answers with where and how fast the piece was moved.
struct KivSliderParam {
    char shadowImageName[512];
    char sliderImageName[512];
    uint32_t pointY;
    uint32_t pointX;
    int64_t slideTime;
};

// A meeting control-bar button: 0 participants, 1 lock; the target state.
struct KivConfCtrlInfo {
    int32_t confCtrlType;
    bool isOpen;
};
typedef KivConfCtrlInfo KivConfCtrlBtnInfo;

struct KivDeviceInfo {
    int32_t index;
    char name[256];
    int32_t cameraOrient;
    int32_t deviceIndexId;
    bool isUsing;
};

struct KivUserSavePathInfo {
    int32_t pathType;
    char path[512];
};

// Verification, call-number, document and device-resource results.
struct KivCtdCallNumberInfo {
    char country[256];
    int32_t callMode;
    char callBackNumber[128];
};

struct KivDocFileInfo {
    int64_t fileId;
    char fileGuid[256];
    char name[256];
    int64_t parentId;
};

struct KivApplyDocOperRightResult {
    char tempAccessUrl[256];
};

struct KivQueryDocAccessUrlResult {
    char docAccessUrl[256];
    char folderGuid[256];
};

struct KivConcurrentResource {
    bool isValid;
    char expireDate[64];
};

struct KivVmrResource {
    bool isValid;
    char vmrId[128];
    char vmrConfId[128];
    char expireDate[64];
    char guestPwd[64];
    uint32_t maxParties;
    uint32_t duration;
    uint32_t status;
};

struct KivAccessAccountResource {
    uint32_t status;
    char expireDate[64];
};

struct KivDeviceResource {
    KivConcurrentResource concurrentResource;
    KivVmrResource vmrResource;
    KivAccessAccountResource accessAccountResource;
    bool isResourceExpireNotify;
    uint32_t resourceStatus;
    bool isEnableShareVmr;
};

// Meetings: the recurrence of a series, one occurrence of it, a list entry, the details
// with settings and attendees, and the meeting rooms. Arrays belong to the agent and
// live only during the sink call.
struct KivCycleConfParam {
    int64_t startDate;
    int64_t endDate;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    int32_t cycleType;
    uint32_t interval;
    char listPoints[128];
    uint32_t preRemindDays;
};

struct KivSubCycleConfParam {
    char subConfID[129];
    int32_t confMediaType;
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    bool isAutoRecord;
    int32_t recordAuthType;
    int32_t callInRestriction;
    bool allowGuestStartConf;
    int32_t allowGuestStartConfTime;
};

struct KivConfListItem {
    char confId[16];
    char confSubject[385];
    char accessNumber[128];
    char chairmanPwd[192];
    char generalPwd[192];
    char audiencePwd[64];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    char timeZone[32];
    int32_t mediaType;
    char scheduserName[256];
    char vmrConferenceId[128];
    bool supportTerminal;
    char chairJoinUri[256];
    char guestJoinUri[256];
    char audienceJoinUri[256];
    int32_t confStateType;
    bool isWebinar;
    int32_t selfConfRole;
    int32_t conferenceType;
    KivCycleConfParam cycleParam;
    int32_t subConfSize;
    KivSubCycleConfParam* subConfParam;
    char customInfo[64];
};

struct KivConfDetail {
    KivConfListItem confListInfo;
    char vmrId[128];
    bool vmrFlag;
    bool isRecord;
    bool isLive;
    bool isAutoRecord;
    bool isGuestFreePwd;
    bool isSendNotify;
    bool isSendSms;
    bool isSendCalendarNotify;
    int32_t callInRestrictionType;
    KivAttendeeInfo* attendees;
    int32_t attendeeCount;
    bool isOpenWaitingRoom;
    int32_t vmrConfIdType;
    bool allowGuestStartConf;
    bool forbiddenScreenShots;
    int32_t allowGuestStartConfTime;
    char appAttribute[2048];
    int32_t concurrentParticipants;
    int32_t defaultSummaryState;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    bool supportMultiShare;
    bool supportWatermark;
    bool autoPublishSummary;
    bool supportDataGuardAudio;
    bool supportDataGuardVideo;
};

struct KivVmrInfo {
    char confId[16];
    char vmrId[128];
    char chairmanPwd[192];
    char guestPwd[192];
    int32_t meetingIdType;
    int32_t maxParties;
    bool vmrStatus;
    char name[385];
    uint64_t remainingHours;
    uint64_t expireDate;
    int32_t vmrType;
    int32_t duration;
    bool allowGuestStartConf;
    int32_t confAllowJoinUser;
    bool isOpenWaitingRoom;
};

struct KivVmrListInfo {
    int32_t vmrCount;
    KivVmrInfo* vmrs;
    bool isEnableShareVmr;
    int32_t corpType;
};

// The meeting description of the meeting-information change, the created meeting and the
// ended meeting.
struct KivConfExtendConfig {
    uint32_t maxBitrateValue;
    bool enableDetectMaxBWE;
};

struct KivConfBaseInfo {
    char confId[16];
    char vmrConfId[16];
    char confSubject[385];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    int64_t serverCurrentTime;
    char timeZone[32];
    char hostPwd[64];
    char guestPwd[64];
    int32_t mediaType;
    char scheduserUuid[129];
    char scheduserName[256];
    char hostJoinUri[256];
    char guestJoinUri[256];
    char accessNumber[64];
    int32_t selfConfRole;
    bool isWebinar;
    bool isCreator;
    char audienceJoinUri[256];
    char audiencePwd[64];
    int32_t confStateType;
    int32_t conferenceType;
    KivCycleConfParam cycleParam;
    uint32_t subConfParamLen;
    KivSubCycleConfParam* subConfParam;
    char confUuid[129];
    bool isExperienceConf;
    char appAttribute[2048];
    char openCustomPara[2048];
    char liveRoomAddress[256];
    char breakoutID[16];
    uint32_t breakoutConfLimit;
    char recordLiveType[10];
    bool isHighResolution;
    bool isP2PConf;
    bool isUseConfctrlTempToken;
    uint32_t concurrentParticipants;
    bool isSupportE2E;
    bool isChipEncryptCall;
    KivConfExtendConfig confExtendConfig;
    int32_t immediatelyConfStartMode;
    int32_t shareState;
    bool enableCollaborate;
    bool supportSummary;
    int32_t defaultSummaryState;
    bool supportMultiShare;
    bool corpEnableWatermark;
    bool corpEnableForbidScreenShots;
    bool autoPublishSummary;
};

struct KivMeetingInfo {
    KivConfBaseInfo baseInfo;
    char imGroupId[128];
    char orgId[32];
    int32_t recordMode;
    bool isSupport90P;
    bool supportBreakoutConf;
    bool isBreakoutSubConf;
    bool isCtd;
    int32_t imType;
    char cimGroupId[188];
    bool isSupportCloudVirtualBackground;
    bool supportGuestInviteAttendee;
};

// startTime and endTime are seconds of the local time written in the event.
struct KivCreateConfResult {
    char confId[16];
    char vmrConfId[16];
    char hostPwd[64];
    char guestPwd[64];
    int32_t mediaType;
    char url[256];
    int32_t confRole;
    char subject[385];
    int64_t startTime;
    int64_t endTime;
    int64_t startTimeStamp;
    int64_t endTimeStamp;
    char schedulerName[256];
    char customInfo[64];
};

struct KivConfEndInfo {
    int32_t reason;
    uint32_t originalReason;
    bool isP2PConf;
    char confId[16];
};

// Query results.
struct KivQueryNonceResult {
    char nonce[1024];
    char url[256];
};

// handle: the host's signed 32-bit window handle, sign-extended.
struct KivMainWindowInfo {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int64_t handle;
};

struct KivStartProjectionResult {
    char randomNumber[128];
};

struct KivOrgNameInfo {
    char name[512];
};

struct KivQueryVersionInfoResult {
    char userAccount[256];
    char softwareType[256];
    char upgradingVersion[128];
    char versionPath[256];
    char versionDescription[2048];
    bool isForceUpgrade;
    bool isConsistent;
    char redirectUrl[256];
    char serviceDomain[256];
    char serviceIpList[256];
    char versionDescriptionEn[2048];
    char minUpgradeVersion[512];
    char minPlatformVersion[512];
    bool isTrialVersion;
    uint32_t orgNameLen;
    KivOrgNameInfo* orgNameList;
};

// Values of KivTargetLanguageType, as the host numbers them.
struct KivTargetLanguageTypeList {
    uint32_t targetLanguageTypeLen;
    int32_t* targetLanguageTypes;
};

class KivAgentCallback {
protected:
    // Not virtual: slot 0 is the first operation. The agent never deletes a sink.
    ~KivAgentCallback() = default;

public:
    virtual void OnInitResult(int /*code*/, const char* /*msg*/, const char* /*version*/) {}  // 0
    virtual void OnExitResult(int /*code*/, const char* /*msg*/) {}  // 1
    virtual void OnConfigResult(int /*code*/, const char* /*message*/) {}  // 2
    virtual void OnCleanConfigResult(int /*code*/, const char* /*message*/) {}  // 3
    virtual void OnEnableFeature(int /*code*/, const char* /*message*/) {}  // 4
    virtual void OnSetLanguageResult(int /*code*/, const char* /*message*/) {}  // 5
    virtual void OnSetShareScreenPermissionResult(int /*code*/, const char* /*message*/) {}  // 6
    virtual void OnRenameSelfResult(int /*code*/, const char* /*message*/) {}  // 7
    virtual void OnLoginResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) {}  // 8
    virtual void OnLogoutResult(int /*code*/, const char* /*msg*/, const KivLogoutResult* /*result*/) {}  // 9
    virtual void OnCreateConfResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) {}  // 10
    virtual void OnJoinConfByIdResult(int /*code*/, const char* /*message*/) {}  // 11
    virtual void OnJoinConfByRandomResult(int /*code*/, const char* /*message*/) {}  // 12
    virtual void OnAddAttendeeResult(int /*code*/, const char* /*message*/) {}  // 13
    virtual void OnLeaveConfResult(int /*code*/, const char* /*message*/) {}  // 14
    virtual void OnEndConfResult(int /*code*/, const char* /*message*/) {}  // 15
    virtual void OnStartShareResult(int /*code*/, const char* /*message*/) {}  // 16
    virtual void OnStopShareResult(int /*code*/, const char* /*message*/) {}  // 17
    virtual void OnBookConfResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) {}  // 18
    virtual void OnCancelConfResult(int /*code*/, const char* /*message*/) {}  // 19
    virtual void OnEditConfResult(int /*code*/, const char* /*message*/) {}  // 20
    virtual void OnVmrList(int /*code*/, const char* /*message*/, const KivVmrInfo* /*vmrs*/, int /*count*/) {}  // 21
    virtual void OnGetVmrListResult(int /*code*/, const char* /*message*/, const KivVmrListInfo* /*list*/) {}  // 22
    virtual void OnGetConfDetailResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) {}  // 23
    virtual void OnChangeVmrInfo(int /*code*/, const char* /*message*/) {}  // 24
    virtual void OnSetWaterMarkInjectInfoResult(int /*code*/, const char* /*message*/) {}  // 25
    virtual void OnStartCallResult(int /*code*/, const char* /*message*/) {}  // 26
    virtual void OnStartP2pConfResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) {}  // 27
    virtual void OnSetCallIncomingAnswerTypeResult(int /*code*/, const char* /*message*/) {}  // 28
    virtual void OnSetConfIncomingAnswerTypeResult(int /*code*/, const char* /*message*/) {}  // 29
    virtual void OnSetUserSavePath(int /*code*/, const char* /*message*/) {}  // 30
    virtual void OnGetUserStateResult(int /*code*/, const char* /*message*/, int /*userState*/) {}  // 31
    virtual void OnSetShareStrategyResult(int /*code*/, const char* /*message*/) {}  // 32
    virtual void OnSetShareAudioResult(int /*code*/, const char* /*message*/) {}  // 33
    virtual void OnAVDeviceCtrlResult(int /*code*/, const char* /*message*/, int /*value*/) {}  // 34
    virtual void OnGetAttendeeListResult(const KivAttendeeInfo* /*list*/, unsigned int /*count*/) {}  // 35
    virtual void OnGetAudienceListResult(const KivAttendeeInfo* /*list*/, unsigned int /*count*/) {}  // 36
    virtual void OnSetAudioRawDataOutputConfigResult(int /*code*/, const char* /*message*/) {}  // 37
    virtual void OnUpdateCustomButtonInfoResult(int /*code*/, const char* /*message*/) {}  // 38
    virtual void OnBookCycleConfResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) {}  // 39
    virtual void OnModifyCycleConfResult(int /*code*/, const char* /*message*/) {}  // 40
    virtual void OnModifySubCycleConfResult(int /*code*/, const char* /*message*/) {}  // 41
    virtual void OnCancelCycleConfResult(int /*code*/, const char* /*message*/) {}  // 42
    virtual void OnCancelSubCycleConfResult(int /*code*/, const char* /*message*/) {}  // 43
    virtual void OnConfigSettingWindowResult(int /*code*/, const char* /*message*/) {}  // 44
    virtual void OnGetSSOAuthorizeUrlResult(int /*code*/, const char* /*msg*/, const char* /*url*/) {}  // 45
    virtual void OnLoginBySSOResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) {}  // 46
    virtual void OnSetNetworkModeResult(int /*code*/, const char* /*message*/) {}  // 47
    virtual void OnSetRawDataExternalConfigResult(int /*code*/, const char* /*message*/) {}  // 48
    virtual void OnShowSettingWindowResult(int /*code*/, const char* /*message*/) {}  // 49
    virtual void OnDisableVoicePromptsResult(int /*code*/, const char* /*message*/) {}  // 50
    virtual void OnUploadSelfAvatarResult(int /*code*/, const char* /*message*/) {}  // 51
    virtual void OnAgreeVoiceprintStatementResult(int /*code*/, const char* /*message*/) {}  // 52
    virtual void OnConfigVoiceprintRecordWindowResult(int /*code*/, const char* /*message*/) {}  // 53
    virtual void OnShowVoiceprintRecordWindowResult(int /*code*/, const char* /*message*/) {}  // 54
    virtual void OnGetUserSavePathResult(int /*code*/, const char* /*message*/, const KivUserSavePathInfo* /*info*/) {}  // 55
    virtual void OnDeleteSelfAvatarResult(int /*code*/, const char* /*message*/) {}  // 56
    virtual void OnSetLogPathResult(int /*code*/, const char* /*message*/) {}  // 57
    virtual void OnGeneralWatchResult(int /*code*/, const char* /*message*/) {}  // 58
    virtual void OnShowToastResult(int /*code*/, const char* /*message*/) {}  // 59
    virtual void OnGetMainWindowInfoResult(int /*code*/, const char* /*message*/, const KivMainWindowInfo* /*info*/) {}  // 60
    virtual void OnSetAnnotationWindowResult(int /*code*/, const char* /*message*/) {}  // 61
    virtual void OnStartAnnotationResult(int /*code*/, const char* /*message*/) {}  // 62
    virtual void OnSaveAnnotationResult(int /*code*/, const char* /*message*/) {}  // 63
    virtual void OnStopAnnotationResult(int /*code*/, const char* /*message*/) {}  // 64
    virtual void OnSetTransparentWndResult(int /*code*/, const char* /*message*/) {}  // 65
    virtual void OnSetServerAddressResult(int /*code*/, const char* /*message*/) {}  // 66
    virtual void OnSetProxyInfoResult(int /*code*/, const char* /*message*/) {}  // 67
    virtual void OnSetCAVerifyInfoResult(int /*code*/, const char* /*message*/) {}  // 68
    virtual void OnSetCustomUITextResult(int /*code*/, const char* /*message*/) {}  // 69
    virtual void OnSetCustomUIImageResult(int /*code*/, const char* /*message*/) {}  // 70
    virtual void OnSetAnswerTypeResult(int /*code*/, const char* /*message*/) {}  // 71
    virtual void OnAcceptConfResult(int /*code*/, const char* /*message*/) {}  // 72
    virtual void OnRejectConfResult(int /*code*/, const char* /*message*/) {}  // 73
    virtual void OnSetGlobalGuaranteedIpAddressesResult(int /*code*/, const char* /*message*/) {}  // 74
    virtual void OnGetSelfShareStateResult(int /*code*/, const char* /*message*/, const KivSelfShareStateInfo* /*info*/) {}  // 75
    virtual void OnGetLoginStateResult(int /*code*/, const char* /*message*/, const KivLoginStateInfo* /*info*/) {}  // 76
    virtual void OnSetAvatarStyleResult(int /*code*/, const char* /*message*/) {}  // 77
    virtual void OnGetLoginTokenResult(int /*code*/, const char* /*message*/, const KivLoginTokenInfo* /*info*/) {}  // 78
    virtual void OnOpenSubtitleResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) {}  // 79
    virtual void OnOpenWaitingRoomResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) {}  // 80
    virtual void OnOperateLocalRecordResult(int /*code*/, const char* /*message*/, int /*type*/) {}  // 81
    virtual void OnOpenVirtualBackgroundSettingPageResult(int /*code*/, const char* /*message*/) {}  // 82
    virtual void OnGetConfLocalRecordStatusResult(int /*code*/, const char* /*message*/, const KivLocalRecordStatusInfo* /*info*/) {}  // 83
    virtual void OnGetSelfHasLocalRecordPermissionResult(int /*code*/, const char* /*message*/, const KivLocalRecordPermissionInfo* /*info*/) {}  // 84
    virtual void OnRequestLocalRecordPermissionResult(int /*code*/, const char* /*message*/) {}  // 85
    virtual void OnApplyHostRoleResult(int /*code*/, const char* /*message*/) {}  // 86
    virtual void OnGetSubtitlePageOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) {}  // 87
    virtual void OnGetWaitingRoomOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) {}  // 88
    virtual void OnGetVirtualBackgroundSettingPageOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) {}  // 89
    virtual void OnSubscribeSubtitleLanguageResult(int /*code*/, const char* /*message*/, int /*targetLanguageType*/) {}  // 90
    virtual void OnSubscribeSubtitleResult(int /*code*/, const char* /*message*/, bool /*isSubscribe*/) {}  // 91
    virtual void OnGetSubtitleSupportLanguageResult(int /*code*/, const char* /*message*/, const KivTargetLanguageTypeList* /*list*/) {}  // 92
    virtual void OnGetConfIsSupportSubtitleResult(int /*code*/, const char* /*message*/, bool /*isSupport*/) {}  // 93
    virtual void OnLoginByTokenResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) {}  // 94
    virtual void OnEnablePairResult(int /*code*/, const char* /*message*/) {}  // 95
    virtual void OnJoinConfByLinkResult(int /*code*/, const char* /*message*/) {}  // 96
    virtual void OnShowMeetingWindowResult(int /*code*/, const char* /*message*/) {}  // 97
    virtual void OnGetRenderWindowInfoListResult(int /*code*/, const char* /*message*/, const KivHwndListInfo* /*info*/) {}  // 98
    virtual void OnStartProjectionResult(int /*code*/, const char* /*message*/, const KivStartProjectionResult* /*result*/) {}  // 99
    virtual void OnSetVirtualBackgroundDefaultImagesResult(int /*code*/, const char* /*message*/) {}  // 100
};

class KivAgentCallbackReserved {
protected:
    // Not virtual: slot 0 is the first operation. The agent never deletes a sink.
    ~KivAgentCallbackReserved() = default;

public:
    virtual void OnSetContactInfoResult(int /*code*/, const char* /*message*/) {}  // 0
    virtual void OnPopupWindowResult(int /*code*/, const char* /*message*/) {}  // 1
    virtual void OnAnonymousJoinConfByVerifyLinkResult(int /*code*/, const char* /*message*/) {}  // 2
    virtual void OnStartCtdCallResult(int /*code*/, const char* /*message*/) {}  // 3
    virtual void OnJoinConfByAnonymousIdResult(int /*code*/, const char* /*message*/) {}  // 4
    virtual void OnCheckSliderAndGetVerifyCodeResult(int /*code*/, const char* /*message*/) {}  // 5
    virtual void OnRequestVerifyCodeOrGetSliderResult(int /*code*/, const char* /*message*/, const KivSliderParam* /*param*/) {}  // 6
    virtual void OnAnonymousJoinConfByVerifyCodeResult(int /*code*/, const char* /*message*/) {}  // 7
    virtual void OnRefreshSliderResult(int /*code*/, const char* /*message*/, const KivSliderParam* /*param*/) {}  // 8
    virtual void OnSetAvatarResult(int /*code*/, const char* /*message*/) {}  // 9
    virtual void OnRefreshMeetingTokenResult(int /*code*/, const char* /*message*/) {}  // 10
    virtual void OnJoinConfByConfDetailResult(int /*code*/, const char* /*message*/) {}  // 11
    virtual void OnCreateConfForTandelResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) {}  // 12
    virtual void OnEnableCAVerificationResult(int /*code*/, const char* /*message*/) {}  // 13
    virtual void OnSetOtherNumberResult(int /*code*/, const char* /*message*/) {}  // 14
    virtual void OnGetConfPstnAccessNumberResult(int /*code*/, const char* /*message*/, const char* /*accessNumber*/) {}  // 15
    virtual void OnClickAnnotationBtnResult(int /*code*/, const char* /*message*/) {}  // 16
    virtual void OnClickConfCtrlBtnResult(int /*code*/, const char* /*message*/, const KivConfCtrlInfo* /*info*/) {}  // 17
    virtual void OnGetMicDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) {}  // 18
    virtual void OnGetCameraDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) {}  // 19
    virtual void OnGetSpeakerDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) {}  // 20
    virtual void OnSetDeviceIndexResult(int /*code*/, const char* /*message*/) {}  // 21
    virtual void OnGetDeviceVolumeResult(int /*code*/, const char* /*message*/, int /*deviceType*/, int /*volume*/) {}  // 22
    virtual void OnSetDeviceVolumeResult(int /*code*/, const char* /*message*/) {}  // 23
    virtual void OnStartPlayFileResult(int /*code*/, const char* /*message*/, int /*playHandle*/) {}  // 24
    virtual void OnStopPlayFileResult(int /*code*/, const char* /*message*/) {}  // 25
    virtual void OnOperateAudioPreviewResult(int /*code*/, const char* /*message*/) {}  // 26
    virtual void OnSetAutoAcceptResult(int /*code*/, const char* /*message*/) {}  // 27
    virtual void OnGetConfSettingsResult(int /*code*/, const char* /*message*/, int /*type*/, bool /*isOpen*/) {}  // 28
    virtual void OnSetConfSettingsResult(int /*code*/, const char* /*message*/) {}  // 29
    virtual void OnRemoveDeviceBindingResult(int /*code*/, const char* /*message*/) {}  // 30
    virtual void OnForceCancelConfResult(int /*code*/, const char* /*message*/) {}  // 31
    virtual void OnJoinConfByNonceResult(int /*code*/, const char* /*message*/) {}  // 32
    virtual void OnSetWinBoardAudioOptimizeResult(int /*code*/, const char* /*message*/) {}  // 33
    virtual void OnSetClientTypeResult(int /*code*/, const char* /*message*/) {}  // 34
    virtual void OnSetCfgClientTypeResult(int /*code*/, const char* /*message*/) {}  // 35
    virtual void OnExtendConfDurationResult(int /*code*/, const char* /*message*/) {}  // 36
    virtual void OnSetCpuThresholdResult(int /*code*/, const char* /*message*/) {}  // 37
    virtual void OnSetEnableCapabilityResult(int /*code*/, const char* /*message*/) {}  // 38
    virtual void OnConfigSmartRoomParamResult(int /*code*/, const char* /*message*/) {}  // 39
    virtual void OnSetCtdCallNumberInfoResult(int /*code*/, const char* /*message*/) {}  // 40
    virtual void OnGetCtdCallNumberInfoResult(int /*code*/, const char* /*message*/, const KivCtdCallNumberInfo* /*info*/) {}  // 41
    virtual void OnSetDeviceConfigForConfIncomingResult(int /*code*/, const char* /*message*/) {}  // 42
    virtual void OnSetSignalProxyResult(int /*code*/, const char* /*message*/) {}  // 43
    virtual void OnQueryDocFileListResult(int /*code*/, const char* /*message*/, const KivDocFileInfo* /*list*/, int /*count*/) {}  // 44
    virtual void OnDeleteDocumentResult(int /*code*/, const char* /*message*/) {}  // 45
    virtual void OnApplyDocOperateRightResult(int /*code*/, const char* /*message*/, const KivApplyDocOperRightResult* /*result*/) {}  // 46
    virtual void OnCreateFolderResult(int /*code*/, const char* /*message*/, const char* /*fileGuid*/) {}  // 47
    virtual void OnEnableSaveTempRecordFileResult(int /*code*/, const char* /*message*/) {}  // 48
    virtual void OnGetDeviceResourceResult(int /*code*/, const char* /*message*/, const KivDeviceResource* /*resource*/) {}  // 49
    virtual void OnQueryDocAccessUrlResult(int /*code*/, const char* /*message*/, const KivQueryDocAccessUrlResult* /*result*/) {}  // 50
    virtual void OnSetCorpDepartmentInfoResult(int /*code*/, const char* /*message*/) {}  // 51
    virtual void OnUnInitResult(int /*code*/, const char* /*msg*/) {}  // 52
    virtual void OnConfigUTEventPublicParamResult(int /*code*/, const char* /*message*/) {}  // 53
    virtual void OnAddUserTrackResult(int /*code*/, const char* /*message*/) {}  // 54
    virtual void OnStartEventResult(int /*code*/, const char* /*message*/) {}  // 55
    virtual void OnFinishEventResult(int /*code*/, const char* /*message*/) {}  // 56
    virtual void OnAnonymousJoinConfBySignatureResult(int /*code*/, const char* /*message*/) {}  // 57
    virtual void OnOptimizeShareSmoothResult(int /*code*/, const char* /*message*/) {}  // 58
    virtual void OnQueryNonceResult(int /*code*/, const char* /*message*/, const KivQueryNonceResult* /*result*/) {}  // 59
    virtual void OnBreakPairLinkResult(int /*code*/, const char* /*message*/) {}  // 60
    virtual void OnModifyPairLinkModeResult(int /*code*/, const char* /*message*/) {}  // 61
    virtual void OnSendCustomMsgToPairLinkResult(int /*code*/, const char* /*message*/) {}  // 62
    virtual void OnSubmitNssSurveyResult(int /*code*/, const char* /*message*/) {}  // 63
    virtual void OnGetConfLockedStateResult(int /*code*/, const char* /*message*/, int /*lockedState*/) {}  // 64
    virtual void OnGetCpuPerformanceLevelResult(int /*code*/, const char* /*message*/, const KivCpuLevelResult* /*result*/) {}  // 65
    virtual void OnRequestMediaSeparateLogResult(int /*code*/, const char* /*message*/) {}  // 66
    virtual void OnGetNoiseReduceSettingsResult(int /*code*/, const char* /*message*/, const KivNoiseReduceSettings* /*settings*/) {}  // 67
    virtual void OnEndProjectionResult(int /*code*/, const char* /*message*/) {}  // 68
    virtual void OnSwitchProjectionToConfResult(int /*code*/, const char* /*message*/) {}  // 69
    virtual void OnGetKelvoInfoResult(int /*code*/, const char* /*message*/, const KivKelvoInfoResult* /*result*/) {}  // 70
    virtual void OnGetProxyResult(int /*code*/, const char* /*message*/, const KivProxyInfo* /*info*/) {}  // 71
    virtual void OnUpdateExternalInviteesListResult(int /*code*/, const char* /*message*/) {}  // 72
    virtual void OnQueryVersionInfoResult(int /*code*/, const char* /*message*/, const KivQueryVersionInfoResult* /*result*/) {}  // 73
    virtual void OnLoginByThirdUserInfoResult(int /*code*/, const char* /*message*/) {}  // 74
    virtual void OnStartPlayAudioFileResult(int /*code*/, const char* /*message*/) {}  // 75
    virtual void OnSetDeployInfoResult(int /*code*/, const char* /*message*/) {}  // 76
    virtual void OnSwapScreenContentResult(int /*code*/, const char* /*message*/) {}  // 77
    virtual void OnGetScreenContentSwapInfoResult(int /*code*/, const char* /*message*/, const KivScreenContentSwapInfo* /*info*/) {}  // 78
    virtual void OnSetInnerHttpProxyInfoResult(int /*code*/, const char* /*message*/) {}  // 79
    virtual void OnSetMeetingCustomInfoResult(int /*code*/, const char* /*message*/) {}  // 80
    virtual void OnGetJwtTokenResult(int /*code*/, const char* /*message*/, const KivJwtTokenInfo* /*info*/) {}  // 81
};

// Notification records: filled from the host's events, valid only during the sink call.

// One entry of the tandem conference list: its join links follow the list item, whose own
// join-link fields stay empty.
struct KivConfListItemForTandel {
    KivConfListItem confListItem;
    char chairJoinUri[256];
    char guestJoinUri[256];
    char audienceJoinUri[256];
};

struct KivShareStateInfo {
    uint32_t state;
    char name[256];
    char number[128];
    uint32_t monitor;
    uint32_t shareType;
    uint64_t shareHwnd;
    uint32_t stopShareReason;
};

struct KivRecvShareStateInfo {
    uint32_t state;
    char name[256];
    char number[128];
};

struct KivRemoteControlStateInfo {
    uint32_t state;
    char name[256];
    char number[128];
};

// Payloads of OnClickInjectBtn / OnClickReservedInjectBtn, chosen by the button id.
struct KivInjectBtnPosInfo {
    int32_t left;
    int32_t top;
    uint32_t width;
    uint32_t height;
    int64_t windowHandle;
};

struct KivInjectInviteInfo {
    bool isInviteWndOnTop;
    int64_t windowHandle;
};

struct KivConfAttendee;
// The array belongs to the agent and lives only during the sink call.
struct KivCallAllBtnInfo {
    KivConfAttendee* attendees;
    uint32_t count;
    int64_t windowHandle;
};

struct KivCTDBtnInjectInfo {
    bool isOpen;
    char defaultNumber[128];
    char customNumber[128];
    char callbackNumber[128];
};

struct KivCustomInputInjectInfo {
    char value[256];
};

struct KivCallStateInfo {
    uint32_t state;
    uint32_t callId;
};

struct KivCallInfo {
    int32_t callType;
    char peerNum[128];
    char peerName[256];
    char startTime[32];
    char endTime[32];
    bool isCallOut;
    int32_t callId;
};

struct KivCallRecordInfo {
    KivCallInfo info;
    int32_t reason;
};

struct KivCallIncomingInfo {
    uint32_t callType;
    char telNum[128];
    char displayName[256];
    uint32_t callId;
};

struct KivPairCodeInfo {
    char pairCode[128];
    uint64_t validTime;
};

struct KivCorpConfigInfo {
    bool enablePstn;
    bool isSMSEnable;
    bool hasRecordPerm;
    bool enableHighResolution;
    char pstnNumber[128];
    bool allowGuestStartConf;
    int32_t allowGuestStartConfTime;
    bool enableShowAddressBookStructure;
    bool enableRoomsLocalRecord;
    bool supportController;
    bool enableProjection;
    bool corpEnableSummary;
    bool reservedFlag;  // never set
    bool supportMultiShare;
    bool supportCollaborateCapability;
    bool enableSelfCascadingMeeting;  // never set by the host's event
    bool enableCrossCorpCascading;    // never set by the host's event
};

struct KivQueryOtherNumberInfo {
    char number[128];
    char extendedField[2048];
};

struct KivContactInfo {
    char account[129];
    char thirdAccount[129];
    char number[128];
    char userUuid[256];
    char extendedField[2048];
    char realNameAccount[256];
    char orgId[32];
};

struct KivQueryCorpDepartInfoParam {
    char account[256];
    char number[128];
};

// Holds a meeting token: wiped by the agent after the call.
struct KivPrivateLoginStateInfo {
    char uuid[256];
    char confToken[256];
    int32_t isUsgEnable;
    int32_t isCallEnable;
    bool basicCallAbility;
};

struct KivCallMemberInfo {
    char number[128];
    char name[256];
    char uuid[129];
    char thirdAccount[129];
    char extendedField[2048];
    char orgId[32];
};

struct KivP2PConfRecordInfo {
    KivCallMemberInfo callerInfo;
    KivCallMemberInfo calleeInfo;
    int32_t startTime;
    int32_t endTime;
    int64_t startTimeStamp;  // not carried by the event: 0
    int64_t endTimeStamp;    // not carried by the event: 0
    bool isCallOut;
    int32_t callType;
    int32_t result;
    char reasonDesc[256];
    bool isCallEstablished;
};

struct KivContactAvatarInfo {
    char number[128];
    char thirdUserId[129];
    char userUuid[256];
    char avatarPath[512];
};

// Holds a password: wiped by the agent after the call.
struct KivProxyAccountInfo {
    char account[256];
    char password[192];
};

struct KivScanJoinConfResult {
    char signature[256];
    char confId[16];
    char password[64];
};

struct KivPairVerifyCodeInfo {
    char verifyCode[256];
    int32_t expireTime;
    int32_t displayState;
};

struct KivPairLinkInfo {
    char userId[129];
    char userAgent[256];
    char deviceId[256];
    char deviceName[256];
    char userName[256];
    int32_t pairMode;
    bool isOffline;
};

// The array belongs to the agent and lives only during the sink call.
struct KivPairLinkListInfo {
    uint32_t pairLinkSize;
    KivPairLinkInfo* pairLinks;
};

struct KivErrorResult {
    int32_t result;
    char reasonDesc[256];
};

struct KivAbnormalLeaveMeetingInfo {
    char confId[16];
    char confPwd[192];
};

struct KivComplainInfo {
    char deviceId[128];
    char confId[16];
    char confSubject[385];
    char userUuid[256];
    char userName[256];
    int32_t centerX;
    int32_t centerY;
    bool isAIGC;
};

struct KivQueryMainVideoViewInfoParam {
    char number[128];
    char thirdUserId[129];
    char userUuid[256];
    char extendedField[2048];
    char realNameAccount[256];
};

struct KivRealTimeSubtitleInfo {
    uint32_t userId;
    char originalMsg[2048];
    char translatedMsg[2048];
    bool isFinal;
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    bool isExistVoicePrint;
    bool isRecognize;
    char speakerCN[256];
    char speakerEN[256];
    char userCN[256];
    char userEN[256];
    char tag[256];
    int32_t translateLanguage;
    int64_t beginTime;
    int64_t endTime;
    int64_t connectionTime;
};

struct KivSubtitleRecordInfo {
    KivRealTimeSubtitleInfo realTimeSubtitleInfo;
    char msgId[64];
    int64_t timeStamp;
};

struct KivNetworkStatus {
    uint32_t packetLoss;
    uint32_t delay;
    uint32_t jitter;
    int32_t status;
};

struct KivPoorNetWorkQualityInfo {
    char nickName[256];
    char number[128];
    char thirdUserId[129];
    char accountId[129];
    char orgId[32];
    bool isLocal;
    KivNetworkStatus audioStatus;
    KivNetworkStatus videoStatus;
    KivNetworkStatus shareStatus;
};

struct KivAudioQualityInfo {
    int32_t sendQuality;
    int32_t recvQuality;
};

struct KivVideoStreamTypeInfo {
    uint32_t userId;
    int32_t streamType;
};

struct KivAnnotationStateInfo {
    int32_t annotationState;
};

struct KivShareVmrInfo {
    bool isEnableShareVmr;
};

struct KivShareAudioStateInfo {
    bool isOpen;
};

struct KivInterruptInfo {
    int32_t type;
};

struct KivPerfAlertInfo {
    int32_t type;
    bool hasAlert;
};

struct KivLocalRecordStateInfo {
    int32_t status;
    char localRecordPath[512];
    int64_t startTime;
};

class KivAgentNotify {
protected:
    // Not virtual: slot 0 is the first operation. The agent never deletes a sink.
    ~KivAgentNotify() = default;

public:
    virtual void OnSdkDisconnected() {}  // 0
    virtual void OnKickedOut() {}  // 1
    virtual void OnCorpConfig(const KivCorpConfigInfo* /*info*/) {}  // 2
    virtual void OnUserCorpInfoNotify(int /*notifyType*/) {}  // 3
    virtual void OnConfIncoming(const KivConfIncomingInfo* /*info*/) {}  // 4
    virtual void OnConfState(const KivConfStateInfo* /*info*/) {}  // 5
    virtual void OnConfInfo(const KivConfInfo* /*info*/) {}  // 6
    virtual void OnShareState(const KivShareStateInfo* /*info*/) {}  // 7
    virtual void OnRecvShareState(const KivRecvShareStateInfo* /*info*/) {}  // 8
    virtual void OnClickInjectBtn(unsigned int /*btn*/, void* /*data*/, const char* /*id*/) {}  // 9
    virtual void OnP2PConfRecordNotify(const KivP2PConfRecordInfo*) {}  // 10
    virtual void OnConfList(int /*updateType*/, const KivConfListItem* /*items*/, int /*count*/) {}  // 11
    virtual void OnCallState(const KivCallStateInfo* /*info*/) {}  // 12
    virtual void OnCallInfo(const KivCallInfo* /*info*/) {}  // 13
    virtual void OnAuthenticateExpired(unsigned /*reason*/) {}  // 14
    virtual void OnAVDeviceCtrlStateChange(unsigned int /*deviceType*/, bool /*isOpen*/) {}  // 15
    virtual void OnAudioFrameNotify(const KivAudioFrameData* /*frame*/) {}  // 16
    virtual void OnConfIsShareLockedChanged(bool) {}  // 17
    virtual void OnRefreshPairCode(const KivPairCodeInfo* /*info*/) {}  // 18
    virtual void OnRemoteControlState(const KivRemoteControlStateInfo* /*info*/) {}  // 19
    virtual void OnBeRemoteControledState(const KivRemoteControlStateInfo* /*info*/) {}  // 20
    virtual void OnCallIncoming(const KivCallIncomingInfo* /*info*/) {}  // 21
    virtual void OnCallRecordInfo(const KivCallRecordInfo* /*info*/) {}  // 22
    virtual void OnShowExternalConfInfoWnd(int /*left*/, int /*top*/) {}  // 23
    virtual void OnDestoryExternalConfInfoWnd() {}  // 24
    virtual void OnQueryContactAvatar(const char* /*account*/, const char* /*thirdAccount*/, const char* /*sipNumber*/, char* /*avatarPath*/, int /*size*/) {}  // 25
    virtual void OnRenderWindowInfoList(const KivHwndListInfo* /*info*/) {}  // 26
    virtual void OnConfEndedNotify(const KivConfEndInfo*) {}  // 27
    virtual void OnShowVoiceprintStatement(const KivShowVoiceprintStatementInfo*) {}  // 28
    virtual void OnPoorNetworkQualityInfoNotify(const KivPoorNetWorkQualityInfo*) {}  // 29
    virtual void OnSpeakerListChanged(const KivSpeakerList*) {}  // 30
    virtual void OnVideoStreamTypeChanged(const KivVideoStreamTypeInfo*) {}  // 31
    virtual void OnVideoAttendeeListChanged() {}  // 32
    virtual void OnShareVmrInfoNotify(const KivShareVmrInfo*) {}  // 33
    virtual void OnAnnotationStateChanged(const KivAnnotationStateInfo*) {}  // 34
    virtual void OnMeetingInfoChanged(const KivMeetingInfo*) {}  // 35
    virtual void OnWaitingListChanged(const KivAttendeeListInfo*) {}  // 36
    virtual void OnUserSavePathChanged(const KivUserSavePathInfo*) {}  // 37
    virtual void OnAddAttendeeNotify(const KivAddAttendeeResultList*) {}  // 38
    virtual void OnSelfLocalRecordStateNotify(const KivLocalRecordStateInfo*) {}  // 39
    virtual void OnDoubleClickParticipantListItemNotify(const KivParticipantItemInfo*) {}  // 40
    virtual void OnAttendeeListChanged(const KivAttendeeListInfo*) {}  // 41
    virtual void OnRealTimeSubtitleInfoNotify(const KivRealTimeSubtitleInfo*) {}  // 42
    virtual void OnSubtitleRecordNotify(const KivSubtitleRecordInfo*) {}  // 43
    virtual void OnSubtitleStateChanged(bool) {}  // 44
    virtual void OnWaitingRoomStateChanged(bool) {}  // 45
    virtual void OnStartLocalRecordOperationInterruptNotify(const KivInterruptInfo*) {}  // 46
    virtual void OnCreateConfFinishedNotify(int32_t /*ret*/, const char* /*reason*/, const KivCreateConfResult*) {}  // 47
    virtual void OnLoginStateChangeNotify(const KivLoginStateInfo*) {}  // 48
    virtual void OnConfForbiddenScreenShotsEnableChanged(int32_t) {}  // 49
    virtual void OnSelfAnnotationStateChanged(const KivAnnotationStateInfo*) {}  // 50
    virtual void OnToolBarDidAppearNotify() {}  // 51
    virtual void OnToolBarDidDisappearNotify() {}  // 52
    virtual void OnNetworkProxyErrorNotify() {}  // 53
};

class KivAgentNotifyReserved {
protected:
    // Not virtual: slot 0 is the first operation. The agent never deletes a sink.
    ~KivAgentNotifyReserved() = default;

public:
    virtual void OnQueryOtherNumber(int /*value*/, const char* /*number*/, const char* /*name*/, bool /*isAnonymous*/) {}  // 0
    virtual void OnQueryOtherNumberInfo(const KivQueryOtherNumberInfo* /*info*/) {}  // 1
    virtual void OnQueryAvatar(const char* /*number*/) {}  // 2
    virtual void OnQueryAvatarInfo(const KivContactInfo* /*info*/) {}  // 3
    virtual void OnMeetingConfig(const char* /*text*/) {}  // 4
    virtual void OnConfListForTandel(int /*updateType*/, const KivConfListItemForTandel* /*items*/, int /*count*/) {}  // 5
    virtual void OnRefreshLoginResultInfo(const KivPrivateLoginStateInfo* /*info*/) {}  // 6
    virtual void OnRefreshLoginResult(const char* /*confToken*/, int /*isUsgEnable*/, int /*isCallEnable*/, bool /*basicCallAbility*/) {}  // 7
    virtual void OnAnnotationStateUpdataNotify(int /*state*/) {}  // 8
    virtual void OnMicInputLevelChange(unsigned int /*level*/) {}  // 9
    virtual void OnSpeakerOutputLevelChange(unsigned int /*level*/) {}  // 10
    virtual void OnMicLevelChange(unsigned int /*level*/) {}  // 11
    virtual void OnAttendeeCountChange(const KivAttendeeCountInfo* /*info*/) {}  // 12
    virtual void OnJoinVmrConfConflictInfoNotify(const KivConfConflictInfo* /*info*/) {}  // 13
    virtual void OnClickReservedInjectBtn(unsigned int /*btn*/, void* /*data*/, const char* /*id*/) {}  // 14
    virtual void OnExtendConfNotify() {}  // 15
    virtual void OnApplicationNotify(const char* /*text*/) {}  // 16
    virtual void OnQueryCorpDepartmentInfo(const KivQueryCorpDepartInfoParam* /*list*/, unsigned /*count*/) {}  // 17
    virtual void OnContactAvatarChanged(const KivContactAvatarInfo*) {}  // 18
    virtual void OnServerDomainStrategyNotify(const KivServerDomainStrategy*) {}  // 19
    virtual void OnAudioQualityNotify(const KivAudioQualityInfo*) {}  // 20
    virtual void OnProxyAccountInfoChanged(const KivProxyAccountInfo*) {}  // 21
    virtual void OnConfEventInfoNotify(const char* /*text*/) {}  // 22
    virtual void OnScanInfoForJoinConfNotify(const KivScanJoinConfResult*) {}  // 23
    virtual void OnAppCfgChanged(const char* /*text*/) {}  // 24
    virtual void OnPairVerifyCodeNotify(const KivPairVerifyCodeInfo*) {}  // 25
    virtual void OnPairLinkListNotify(const KivPairLinkListInfo*) {}  // 26
    virtual void OnRecvMsgFromPairLinkNotify(const char* /*text*/) {}  // 27
    virtual void OnPairLinkSuccessNotify() {}  // 28
    virtual void OnRequestMediaSeparateLogNotify(const KivErrorResult*) {}  // 29
    virtual void OnProxyInfoChange(const KivProxyInfo*) {}  // 30
    virtual void OnAbnormalLeaveMeetingNotify(const KivAbnormalLeaveMeetingInfo*) {}  // 31
    virtual void OnOperateExternalAttendeeNotify(const KivOperateExternalInviteeInfo*) {}  // 32
    virtual void OnComplainNotify(const KivComplainInfo*) {}  // 33
    virtual void OnCallAllExternalAttendeesNotify(const KivExternalCallAllInfo*) {}  // 34
    virtual void OnMultiShareTypeChanged(int32_t) {}  // 35
    virtual void OnShareAudioStateChanged(const KivShareAudioStateInfo*) {}  // 36
    virtual void OnQueryMainVideoViewInfoNotify(const KivQueryMainVideoViewInfoParam*) {}  // 37
    virtual void OnThreadBlockedNotify() {}  // 38
    virtual void OnPerfAlertNotify(const KivPerfAlertInfo*) {}  // 39
};

// ---- records of the C functions ----

struct KivInitInfo {
    KivAgentNotify* notify;
    KivAgentCallback* callback;
    char exePath[512];
    char logPath[512];
    char userDataPath[512];
    char appId[68];
    uint32_t authType;
    uint32_t siteType;
    uint32_t logKeepDays;
    char preferredCamera[256];
    bool isSupportMultiAppLogin;
    char workSpacePluginDownloadUrl[259];
    int32_t logLevel;
    char appVersion[32];
    bool disableImnbr;
};

struct KivAccountAuthInfo {
    char account[128];
    char password[192];
};

struct KivAppIdAuthInfo {
    char corpId[64];
    char thirdUserId[129];
    char userName[256];
    char signature[256];
    char nonce[65];
    int64_t expireTime;
    char email[256];
    char phoneNumber[128];
    char deptCode[32];
};

struct KivLoginInfo {
    uint32_t authType;  // 0 account and password, 1 app-id authentication
    KivAccountAuthInfo accountAuthInfo;
    KivAppIdAuthInfo appIdAuthInfo;
};

struct KivWaterMarkInfo {
    char content[64];
    uint32_t color;
};

struct KivCreateConfInfo {
    char subject[385];
    uint32_t mediaType;
    bool needPassword;
    bool isAutoRecord;
    bool allowRecord;
    int32_t callInRestrictionType;
    char vmrId[128];
    bool support_terminal;
    uint32_t vmrConfIdType;
    char guestPwd[64];
    bool isOpenWaitingRoom;
    int32_t duration;
    uint32_t concurrentParticipants;
    char applicationsAttribute[2048];
    char customInfo[64];
    uint32_t confResType;
    uint32_t defaultSummaryState;
    uint32_t autoMuteMode;
    uint32_t hardTerminalAutoMuteMode;
    bool supportMultiShare;
    bool supportWatermark;
    bool forbiddenScreenShots;
    bool autoPublishSummary;
    bool supportDataGuardAudio;
    bool supportDataGuardVideo;
};

struct KivConfAttendee {
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char number[128];
    char thirdUserId[129];
    char accountId[129];
    char userUuid[129];
    int32_t type;
    int32_t left;  // left .. height and windowHandle: where an injected button was clicked
    int32_t top;
    uint32_t width;
    uint32_t height;
    char orgId[32];
    uint32_t autoInviteType;
    int64_t windowHandle;
};

struct KivJoinConfByIdInfo {
    char confId[16];
    char password[64];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char corpTrustAppId[512];
    bool isCloseSpk;
    bool isStopConflictConf;
    bool isCascadingMeeting;
    char confPrefix[32];
};

struct KivJoinConfByRandomInfo {
    char confId[16];
    char name[256];
    char random[128];
    char domain[256];
    bool isCloseSpk;
};

struct KivMonitorShareInfo {
    uint32_t monitor;
    uint32_t monitorMode;
    uint32_t monitorIndex;
};

struct KivAppShareInfo {
    uint64_t appHandle;
};

struct KivStartShareInfo {
    uint32_t shareType;  // 0 monitor, 1 application window
    KivMonitorShareInfo monitorShareInfo;
    KivAppShareInfo appShareInfo;
    KivMonitorShareInfo operatableUiMonitor;
};

struct KivCalleeInfo {
    char name[256];
    char number[128];
    char thirdUserId[129];
    char accountId[129];
};

struct KivStartCallInfo {
    char callerName[256];
    KivCalleeInfo calleeInfo;
    int32_t callType;
};


// An invitee of a booking; the same layout as the attendee record of the results, whose
// result-only fields the booking commands neither read nor send.
typedef KivAttendeeInfo KivAttendeeBaseInfo;

// The meeting part of a booking. BookCycleConf carries it by value followed by the
// recurrence, so it ends with the last setting.
struct KivBookConfParam {
    char subject[385];
    int64_t startTime;
    int64_t startTimeStamp;
    int32_t duration;
    int32_t confType;
    bool isNeedConfPwd;
    bool isAutoRecordOn;
    bool isRecordOn;
    int32_t timeZone;
    bool vmrFlag;
    char vmrId[128];
    int32_t callInRestrictionType;
    bool isSmsOn;
    bool isMailOn;
    bool isEmailCalendarOn;
    const KivAttendeeBaseInfo* attendees;
    uint32_t attendeeCount;
    bool supportTerminal;
    int32_t vmrConfIdType;
    char guestPwd[64];
    bool isOpenWaitingRoom;
    bool allowGuestStartConf;
    bool forbiddenScreenShots;
    uint32_t allowGuestStartConfTime;
    char applicationsAttribute[2048];
    uint32_t concurrentParticipants;
    char customInfo[64];
    int32_t confResType;
    uint32_t defaultSummaryState;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    bool supportMultiShare;
    bool supportWatermark;
    bool autoPublishSummary;
    bool attendeesExcludeSelf;
    bool supportDataGuardAudio;
    bool supportDataGuardVideo;
};

struct KivEditConfParam {
    char confId[16];
    char subject[385];
    int64_t startTime;
    int64_t startTimeStamp;
    int32_t duration;
    bool vmrFlag;
    char vmrId[128];
    int32_t confType;
    bool isNeedConfPwd;
    int32_t timeZone;
    int32_t callInRestrictionType;
    bool isAutoRecordOn;
    bool isRecordOn;
    bool isLiveOn;
    bool isSmsOn;
    bool isMailOn;
    bool isEmailCalendarOn;
    const KivAttendeeBaseInfo* attendees;
    uint32_t attendeeCount;
    bool supportTerminal;
    int32_t vmrConfIdType;
    bool isOpenWaitingRoom;
    bool allowGuestStartConf;
    bool forbiddenScreenShots;
    uint32_t allowGuestStartConfTime;
    char applicationsAttribute[2048];
    uint32_t concurrentParticipants;
    char customInfo[64];
    int32_t defaultSummaryState;
    int32_t autoMuteMode;
    int32_t hardTerminalAutoMuteMode;
    bool supportMultiShare;
    bool supportWatermark;
    bool autoPublishSummary;
    bool attendeesExcludeSelf;
    bool supportDataGuardAudio;
    bool supportDataGuardVideo;
};

struct KivChangeVmrInfoParam {
    char vmrId[128];
    char vmrName[385];
    char guestPwd[192];
    char chairPwd[192];
    bool allowGuestStartConf;
    int32_t confAllowJoinUser;
    bool isOpenWaitingRoom;
};

struct KivSettingWindowConfig {
    bool normalTab_isHide;
    bool callOrConfArea_isHide;
    bool chatNotifyArea_isHide;
    bool subtitleArea_isHide;
    bool shareArea_isHide;
    bool videoTab_isHide;
    bool cameraArea_isHide;
    bool videoViewArea_isHide;
    bool audioTab_isHide;
    bool micArea_isHide;
    bool spkArea_isHide;
    bool advancedArea_isHide;
    bool screenTab_isHide;
    bool dualScreenArea_isHide;
    bool displayTopologyArea_isHide;
    bool swapContentArea_isHide;
    bool subtitleTab_isHide;
    bool subtitleSettingArea_isHide;
    bool subtitleTranslateArea_isHide;
    bool recordTab_isHide;
    bool localRecordArea_isHide;
    bool virtualBackgroudTab_isHide;
    bool virtualBackgroudArea_isHide;
    bool hotkeyTab_isHide;
    bool hotkeyArea_isHide;
    bool qualityTab_isHide;
    bool qualityArea_isHide;
};

struct KivServerInfo {
    char serverAddr[256];
    uint16_t serverPort;
};

struct KivProxyInfo {
    int32_t proxyConfigPolicy;
    char server[256];
    uint16_t port;
    char account[256];
    char password[192];
};

struct KivAccountAndTokenAuthInfo {
    char account[256];
    char token[256];
};

struct KivJoinConfByLinkInfo {
    char siteUrl[256];
    char random[64];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    bool isCloseSpk;
    char idPrefix[32];
    char confId[16];
    bool isOfflineJoin;
};

struct KivExternalInvitee {
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char acountId[128];
    char number[128];
    char userUuid[256];
    char orgId[32];
    int32_t clientDeviceType;
    int32_t attendeeType;
    int32_t state;
};

struct KivExternalInviteesInfo {
    const KivExternalInvitee* inviteesList;
    uint32_t inviteesLength;
};

struct KivOperateExternalInviteeInfo {
    int32_t type;
    KivExternalInvitee invitee;
};

// The array comes first in this list; it belongs to the agent during the call.
struct KivExternalCallAllInfo {
    KivExternalInvitee* invitee;
    uint32_t count;
};

struct KivAddAttendeeResult {
    char number[128];
    char thirdUserId[129];
    int32_t resultCode;
    char extendedField[2048];
    char orgId[32];
};

struct KivAddAttendeeResultList {
    uint32_t count;
    KivAddAttendeeResult* addAttendeeResults;
};

struct KivParticipantItemInfo {
    char number[128];
    char nickName[256];
    char thirdUserId[129];
    char accountId[129];
    char extendedField[2048];
    char orgId[32];
};

struct KivConfSpeaker {
    uint32_t userId;
    char name[256];
};

struct KivSpeakerList {
    uint32_t speakerNum;
    KivConfSpeaker* speakerList;
};

struct KivVersionInfo {
    uint32_t serverPort;
    char serverUrl[256];
    char userAccount[256];
    char softwareType[256];
    char currentVersion[128];
    uint32_t lastestLoginedType;
};

struct KivAutoOptimizeExperienceInfo {
    int32_t type;
};

struct KivThirdUserInfo {
    char thirdUserInfoKey[64];
};

struct KivStartPlayAudioFileParam {
    uint32_t loopTimes;
    char filePath[512];
};

struct KivDeployInfo {
    char serverAddr[256];
    int32_t serverPort;
    int32_t deployType;
};

struct KivInnerHttpProxyInfo {
    char server[256];
    uint16_t port;
    char account[256];
    char password[192];
};

struct KivMeetingCustomInfo {
    char customInfo[2048];
};

struct KivPrivacyInfo {
    char url[256];
};

struct KivShowConfToolbarOption {
    bool show;
};

struct KivMainVideoViewInfo {
    char number[128];
    char firstLevelText[256];
    char firstLevelTextCN[256];
    char firstLevelTextEN[256];
    char secondLevelText[512];
    char secondLevelTextCN[512];
    char secondLevelTextEN[512];
};

struct KivAnonymousIdConfInfo {
    char confId[16];
    char password[64];
    char name[256];
};

struct KivRequestVerifyCodeOrGetSliderInfo {
    char phoneNumber[128];
    char countryCode[16];
};

struct KivAnonymousJoinConfByVerifyCodeInfo {
    char verifyCode[256];
    uint32_t autoRegMode;
};

struct KivAnonymousVerifyLinkConfInfo {
    char siteUrl[256];
    char random[128];
    char nickName[256];
    char confIdPrefix[32];
    char confId[16];
    bool isOfflineJoin;
};

struct KivJoinConfByConfDetailParam {
    char confId[16];
    char password[64];
    char accessCode[64];
    int32_t confType;
    bool isStopConflictConf;
    uint8_t supportTerminal;
};

struct KivCpuThresholdInfo {
    uint32_t above;
    uint32_t belowSlow;
    uint32_t belowQuick;
};

struct KivUTEventPublicParam {
    char version[16];
    char appId[65];
    char osName[16];
    char tenantId[256];
    char channelId[128];
};

struct KivJoinConfByNonceInfo {
    char nonce[1024];
    char confId[16];
    char password[64];
    char name[256];
};

struct KivExtendConfDurationInfo {
    uint32_t duration;
};

struct KivP2pCallerInfo {
    char nickName[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
};

struct KivP2pCalleeInfo {
    char nickName[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char number[128];
    char thirdUserId[129];
    char uuid[129];
    int32_t attendeeType;
    char orgId[32];
};

struct KivStartP2pConfInfo {
    KivP2pCallerInfo callerInfo;
    KivP2pCalleeInfo calleeInfo;
    int32_t mediaType;
    bool isGuestJoinConfWithoutPwd;
    int32_t callInRestriction;
    char customInfo[64];
};

struct KivToastInfo {
    char content[128];
    int32_t duration;
};

struct KivAnnoWndInfo {
    uint64_t renderHandle;
};

struct KivAnnotationSaveConfigInfo {
    char path[512];
};

struct KivCtdConfAttendeeInfo {
    char number[128];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    char email[256];
    char sms[128];
    char accountId[128];
    char userUuid[256];
};

struct KivCtdCallParam {
    KivCtdConfAttendeeInfo caller;
    KivCtdConfAttendeeInfo callee;
    char applicationsAttribute[2048];
};

struct KivTandelConfParam {
    char subject[385];
    char groupUri[128];
    uint8_t multiStreamFlag;
    uint32_t mediaType;
    uint32_t language;
    uint32_t confEncryptMode;
    uint32_t userType;
    uint32_t numOfAttendee;
    uint8_t reserved1[8];
    char timeZone[32];
    uint8_t noPassword;
    uint32_t reserved2;
    uint32_t recordType;
    uint8_t recordAuxStream;
    uint8_t recordOperationMode;
    uint8_t vmrFlag;
    char vmrId[129];
    uint8_t isGuestFreePwd;
    uint8_t isSendNotify;
    uint8_t isSendSms;
    uint8_t reserved3;
    uint8_t supportTerminal;
    uint32_t callInRestriction;
    uint8_t reserved4[28];
    char applicationsAttribute[2048];
    uint8_t reserved5[64];
    uint32_t confResType;
};

struct KivTandelAttendeeInfo {
    char number[128];
    char name[256];
    char email[256];
    char sms[128];
    char accountId[128];
    char userUuid[256];
    uint8_t isMute;
    uint8_t isAutoInvite;
    uint32_t role;
    uint32_t type;
    uint8_t reserved[256];
    uint8_t isHidePhone;
};

struct KivWndPadding {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct KivWatchWndInfo {
    int32_t userId;
    uint64_t renderHandle;
    int32_t wndType;
    KivWndPadding padding;
};

struct KivWatchListInfo {
    uint32_t watchListSize;
    const KivWatchWndInfo* watchList;
};

struct KivCustomButtonInfo {
    int32_t buttonPos;
    char buttonKey[256];
    char buttonTitle[256];
    char buttonImg[512];
};

struct KivShowSettingWindowInfo {
    bool isShow;
    int32_t defaultPage;
};

struct KivVoicePromptsInfo {
    bool isDisableMutePrompt;
};

struct KivSelfAvatarInfo {
    char path[512];
};

struct KivVoiceprintRecordReadingText {
    char content[256];
    char title[32];
    int32_t language;
};

struct KivVoiceprintRecordWindowConfig {
    const KivVoiceprintRecordReadingText* readingTextList;
    uint32_t readingTextListLength;
};

struct KivLogPathInfo {
    char path[512];
};

struct KivNumber {
    char number[128];
};

struct KivOtherNumberInfo {
    const KivNumber* otherNumbers;
    uint32_t numberCount;
    char sipNumber[128];
    int32_t hideType;
};

struct KivAppAuthInfo {
    char corpId[64];
    char userId[129];
    char signature[256];
    char nonce[65];
    int64_t expireTime;
};

struct KivAnonymousSignatureConfInfo {
    char confId[16];
    char password[64];
    char confRandom[128];
    char name[256];
    char aliasCN[256];
    char aliasEN[256];
    char extendedField[2048];
    bool isCloseSpk;
    KivAppAuthInfo appAuthInfo;
};

struct KivRecordingConfirmOption {
    int32_t action;
    int32_t timeout;
};

struct KivMsgboxDiminishOption {
    int32_t type;
    int32_t timeout;
};

struct KivToastOption {
    bool isHide;
};

struct KivFloatSmallWndOption {
    bool isDefaultCollapsed;
};

struct KivCustomizeConfig {
    uint32_t mask;
    KivRecordingConfirmOption recordingConfirm;
    KivMsgboxDiminishOption msgboxDiminish;
    KivToastOption toastOption;
    KivFloatSmallWndOption floatSmallWnd;
};

struct KivShareSmoothConfig {
    uint32_t threadNum;
    int32_t customThreadType;
};

struct KivUserTrackParam {
    char eventId[16];
    char arg1[256];
    char arg2[256];
    char arg3[256];
    char args[8192];
    uint32_t maxIntervalMs;
};

struct KivEventKeyInfo {
    char eventName[256];
};

struct KivNssSurveyInfo {
    char confId[16];
    char subName[128];
    char subRemark[256];
};

// ---- arguments of the later commands ----

// Recurring meetings: the meeting part followed by the recurrence of the series.
struct KivBookCycleConfParam {
    KivBookConfParam bookConfParam;
    KivCycleConfParam cycleParam;
};

struct KivModifyCycleConfParam {
    KivEditConfParam editConfParam;
    KivCycleConfParam cycleParam;
};

struct KivModifySubCycleConfParam {
    char confId[16];
    char subConfID[256];
    int32_t confMediaType;
    int64_t startTime;
    int64_t startTimeStamp;
    uint32_t confLen;
    bool isAutoRecord;
    int32_t recordAuthType;
    int32_t callInRestriction;
    bool allowGuestStartConf;
    uint32_t allowGuestStartConfTime;
};

struct KivCancelCycleConfParam {
    char confId[16];
    bool endOnlineConf;  // also end a meeting of the series that is in progress
};

struct KivCancelSubCycleConfParam {
    char confId[16];
    char subConfID[256];
    bool endOnlineConf;
};

struct KivSSOAuthInfo {
    char code[1024];
    char domain[1024];
    int32_t authServerType;
};

struct KivNetworkModeInfo {
    int32_t accessType;
    int32_t netConnectType;
};

// An external library that encrypts and decrypts raw media end to end. The names are
// spelled as the host reads them.
struct KivRawDataExternalConfig {
    bool enableE2EE;
    char libraryPath[512];
    char audioEncrtptFuncName[128];
    char audioDecrtptFuncName[128];
    char videoEncrtptFuncName[128];
    char videoDecrtptFuncName[128];
};

// Interface customisation. Arrays are the caller's and read only during the call.
struct KivSceneTextInfo {
    int32_t languageType;
    char languageCode[16];
    char customText[512];
};

struct KivCustomSceneTextInfo {
    int32_t scene;
    uint32_t sceneTextListSize;
    const KivSceneTextInfo* sceneTextList;
};

struct KivCustomSceneTextInfoList {
    uint32_t customSceneTextInfoListSize;
    const KivCustomSceneTextInfo* customSceneTextInfoList;
};

struct KivCustomSceneImageInfo {
    int32_t scene;
    char imagePath[512];
    uint32_t width;
    uint32_t height;
};

struct KivCustomSceneImageInfoList {
    uint32_t customSceneImageInfoListSize;
    const KivCustomSceneImageInfo* customSceneImageInfoList;
};

struct KivAvatarStyle {
    char backgroundColor[64];  // RGBA colour text
    char textColor[64];
    char phoneIconPath[512];
    char boardIconPath[512];
    int32_t nameShowType;
    int32_t avatarShape;
};

struct KivAutoHideToolBarParam {
    bool isAutoHide;
};

struct KivVirtualBackgroundImageInfo {
    char imagePath[512];
};

struct KivVirtualBackgroundInfo {
    int32_t mode;
    const KivVirtualBackgroundImageInfo* imageList;
    uint32_t imageLength;
};

// Connection settings, projection and incoming meetings.
struct KivCAVerifyInfo {
    int32_t verifyMode;
    char certPath[512];
};

struct KivGuaranteedIpAddress {
    char domain[256];
    char guaranteedIps[512];
};

struct KivGuaranteedIpAddressesParam {
    uint32_t addressListSize;
    const KivGuaranteedIpAddress* addressList;
};

struct KivStartProjectionParam {
    char pairCode[128];
    char randomNumber[128];
    char verifyCode[32];
};

struct KivAcceptConfParam {
    bool isAudioAccept;
};

// How incoming meetings are answered: one int32 code.
struct KivInComingAnswerTypeInfo {
    int32_t type;
};
typedef KivInComingAnswerTypeInfo KivAnswerType;

struct KivSetContactInfo {
    char deptName[256];
    char deptL1Name[256];
    char number[128];
};

struct KivAvatarInfo {
    char number[128];
    char thirdUserId[129];
    char avatarPath[512];
};

// Meeting documents.
struct KivQueryDocFileListParam {
    int32_t serverType;
    char folder[256];
    uint32_t limit;
    int64_t lastTimeStamp;
    int32_t queryDocType;
};

struct KivDeleteDocParam {
    int32_t serverType;
    char docGuid[256];
};

struct KivApplyDocOperateRightParam {
    uint32_t appType;
    char confId[16];
    int32_t requesterIdentity;
};

struct KivCreateFolderParam {
    char confId[16];
    int32_t permissionType;
    char name[256];
};

struct KivQueryDocAccessUrlParam {
    char confId[16];
    bool isCollaborator;
    char folderGuid[256];
    int32_t permissionType;
    uint32_t appType;
};

struct KivDeviceConfigForConfIncoming {
    bool isMicOn;
    bool isCameraOn;
};

struct KivSmartRoomParam {
    char macAddr[32];
};

// One department of the corporate directory; its user numbers are the caller's array.
struct KivCorpDepartmentInfo {
    uint32_t userNumberCount;
    const KivNumber* userNumber;
    int32_t hideType;
    char departmentInfo[512];
    char bindNumber[128];
    char email[256];
    char name[256];
    char mobile[128];
};

struct KivQueryContactAvatarParam {
    char number[128];
    char userUuid[256];
};

struct KivEndProjectionParam {
    int32_t mode;
};

struct KivCustomPathInfo {
    int32_t customPathType;
    char path[512];
};

// Answers of the agent itself from the service's error table.
struct KivRemoteErrorInfo {
    int32_t errorShowType;
    char errorMessage[512];
};

struct KivErrorMessageInfo {
    char errorMessage[512];
};

// ---- C functions ----

KIV_AGENT_API int Init(const KivInitInfo* info);
KIV_AGENT_API int Exit();
KIV_AGENT_API int UnInit();
KIV_AGENT_API void SetEnableRtc(bool enable);
KIV_AGENT_API int SetCallbackAndNotifyObj(KivAgentCallbackReserved* callback, KivAgentNotifyReserved* notify);

KIV_AGENT_API int Config(const char* configJson);
KIV_AGENT_API int CleanConfig();
KIV_AGENT_API int EnableFeature(int32_t type, bool isEnable);
KIV_AGENT_API int SetLanguage(int32_t language);
KIV_AGENT_API int SetLanguageWithCode(int32_t language, const char* languageCode);
KIV_AGENT_API int SetShareScreenPermission(bool permission);
KIV_AGENT_API int SetWaterMark(const KivWaterMarkInfo* info);
KIV_AGENT_API int SetUserSavePath(int32_t type, const char* path);
KIV_AGENT_API int GetUserState();
KIV_AGENT_API int SetShareStrategy(int32_t type);
KIV_AGENT_API int SetShareAudio(bool isEnable);
KIV_AGENT_API int Login(const KivLoginInfo* info);
KIV_AGENT_API int Logout();

KIV_AGENT_API int CreateConf(const KivCreateConfInfo* info, const KivConfAttendee* attendees, uint32_t count);
KIV_AGENT_API int JoinConfById(const KivJoinConfByIdInfo* info);
KIV_AGENT_API int JoinConfByRandom(const KivJoinConfByRandomInfo* info);
KIV_AGENT_API int AddAttendee(const KivConfAttendee* attendees, uint32_t count);
KIV_AGENT_API int LeaveConf();
KIV_AGENT_API int EndConf();
KIV_AGENT_API int StartShare(const KivStartShareInfo* info);
KIV_AGENT_API int StopShare();
KIV_AGENT_API int RenameSelf(const char* name);
KIV_AGENT_API int StartCall(const KivStartCallInfo* info);
KIV_AGENT_API int SetCallIncomingAnswerResult(int32_t type);
KIV_AGENT_API int SetConfIncomingAnswerResult(int32_t type);

KIV_AGENT_API int BookConf(const KivBookConfParam* param);
KIV_AGENT_API int EditConf(const KivEditConfParam* param);
KIV_AGENT_API int EidtConf(const KivEditConfParam* param);
KIV_AGENT_API int CancelConf(const char* confId);
KIV_AGENT_API int GetConfDetail(const char* confId);
KIV_AGENT_API int GetVmrList();
KIV_AGENT_API int ChangeVmrInfo(const KivChangeVmrInfoParam* param);

KIV_AGENT_API int ConfigSettingWindow(const KivSettingWindowConfig* config);
KIV_AGENT_API int SetTransparentWnd(const uint64_t* handles, uint32_t count);
KIV_AGENT_API int SetServerAddress(const KivServerInfo* serverInfo);
KIV_AGENT_API int SetProxyInfo(const KivProxyInfo* proxyInfo);
KIV_AGENT_API int LoginByToken(const KivAccountAndTokenAuthInfo* authInfo);
KIV_AGENT_API int EnablePair(bool isEnable);
KIV_AGENT_API int JoinConfByLink(const KivJoinConfByLinkInfo* linkInfo);
KIV_AGENT_API int ShowMeetingWindow();
KIV_AGENT_API int AVDeviceCtrl(int32_t deviceType, bool isOpen);

KIV_AGENT_API int GetProxy();
KIV_AGENT_API int UpdateExternalInviteesList(const KivExternalInviteesInfo* info);
KIV_AGENT_API int QueryVersionInfo(const KivVersionInfo* info);
KIV_AGENT_API int AutoOptimizeExperience(const KivAutoOptimizeExperienceInfo* info);
KIV_AGENT_API int LoginByThirdUserInfo(const KivThirdUserInfo* info);
KIV_AGENT_API int StartPlayAudioFile(const KivStartPlayAudioFileParam* param);
KIV_AGENT_API int StopPlayAudioFile();
KIV_AGENT_API int SetDeployInfo(const KivDeployInfo* info);
KIV_AGENT_API int SwapScreenContent();
KIV_AGENT_API int GetScreenContentSwapInfo();
// The proxy account and password travel in the protected form, as with SetProxyInfo.
KIV_AGENT_API int SetInnerHttpProxyInfo(const KivInnerHttpProxyInfo* info);
KIV_AGENT_API int SetMeetingCustomInfo(const KivMeetingCustomInfo* info);
KIV_AGENT_API int GetJwtToken();
KIV_AGENT_API int SetPrivacyUrl(const KivPrivacyInfo* info);
KIV_AGENT_API int ShowConfToolbar(const KivShowConfToolbarOption* option);
KIV_AGENT_API int SetMainVideoViewInfo(const KivMainVideoViewInfo* info);

KIV_AGENT_API int GetSelfShareState();
KIV_AGENT_API int GetLoginState();
KIV_AGENT_API int GetLoginToken();
KIV_AGENT_API int GetConfLocalRecordStatus();
KIV_AGENT_API int GetSelfHasLocalRecordPermission();
KIV_AGENT_API int GetSubtitlePageOpened();
KIV_AGENT_API int GetWaitingRoomOpened();
KIV_AGENT_API int GetVirtualBackgroundSettingPageOpened();
KIV_AGENT_API int StopAnnotation();
KIV_AGENT_API int OpenSubtitle(bool isOpen);
KIV_AGENT_API int OpenWaitingRoom(bool isOpen);
KIV_AGENT_API int OpenVirtualBackgroundSettingPage();
// type: the local-recording operation code the host understands.
KIV_AGENT_API int OperateLocalRecord(int32_t type);
KIV_AGENT_API int RequestLocalRecordPermission();
KIV_AGENT_API int ApplyHostRole(const char* password);

KIV_AGENT_API int RequestVerifyCodeOrGetSlider(const KivRequestVerifyCodeOrGetSliderInfo* info);
KIV_AGENT_API int CheckSliderAndGetVerifyCode(const KivSliderParam* param);
KIV_AGENT_API int RefreshSlider();
KIV_AGENT_API int AnonymouseJoinConfByVerifyCode(const KivAnonymousJoinConfByVerifyCodeInfo* info);
KIV_AGENT_API int AnonymousJoinConfById(const KivAnonymousIdConfInfo* info);
KIV_AGENT_API int AnonymousJoinConfByVerifyLink(const KivAnonymousVerifyLinkConfInfo* info);
KIV_AGENT_API int JoinConfByConfDetail(const KivJoinConfByConfDetailParam* param);

KIV_AGENT_API int SetCpuThreshold(const KivCpuThresholdInfo* info);
KIV_AGENT_API int SetEnableCapability(int32_t type, bool isEnable);
KIV_AGENT_API int SetIsReasonIncludeCode(bool isInclude);
KIV_AGENT_API int SetSignalProxy(const char* domain);
KIV_AGENT_API int EnableSaveTempRecordFile(bool isEnable);
KIV_AGENT_API int SetClientMode(int32_t clientMode);
KIV_AGENT_API int ConfigDefaultShareFrameRate(bool enabled, int32_t frameRateType);
KIV_AGENT_API int EnableCrashCollection();
KIV_AGENT_API int ConfigUTEventPublicParam(const KivUTEventPublicParam* param);
// Not supported in this release: 90005, nothing is sent.
KIV_AGENT_API int GetDataConfState(void* state);

// deviceType: 0 microphone, 1 speaker, 2 camera.
KIV_AGENT_API int GetDeviceInfo(int32_t deviceType);
KIV_AGENT_API int SetDeviceIndex(int32_t deviceType, const char* deviceName, uint32_t deviceIndex);
KIV_AGENT_API int GetDeviceVolume(int32_t deviceType);
KIV_AGENT_API int SetDeviceVolume(int32_t deviceType, uint32_t volume);
KIV_AGENT_API int StartPlayFile(uint32_t loopTime, const char* filePath);
KIV_AGENT_API int StopPlayFile(int32_t playHandle);
KIV_AGENT_API int OperateAudioPreview(bool isStop);
KIV_AGENT_API int SetWinBoardAudioOptimize(bool isEnable);

KIV_AGENT_API int ClickAnnotationBtn();
KIV_AGENT_API int ClickConfCtrlBtn(const KivConfCtrlBtnInfo* info);
KIV_AGENT_API int SetAutoAccept(bool isOpen);
KIV_AGENT_API int GetConfSettings(int32_t type);
KIV_AGENT_API int SetConfSettings(int32_t type, bool isOpen);
KIV_AGENT_API int ForceCancelConf(const char* confId);
KIV_AGENT_API int JoinConfByNonce(const KivJoinConfByNonceInfo* info);
KIV_AGENT_API int ExtendConfDuration(const KivExtendConfDurationInfo* info);

KIV_AGENT_API int StartP2pConf(const KivStartP2pConfInfo* info);
KIV_AGENT_API int ShowToast(const KivToastInfo* info);
KIV_AGENT_API int SetAnnotationWindow(const KivAnnoWndInfo* info);
KIV_AGENT_API int StartAnnotation(const KivAnnoWndInfo* info);
KIV_AGENT_API int SaveAnnotation(const KivAnnotationSaveConfigInfo* info);

KIV_AGENT_API int StartCtdCall(const KivCtdCallParam* param);
KIV_AGENT_API int CreateConfForTandel(const KivTandelConfParam* param, const KivTandelAttendeeInfo* attendees,
                                      uint32_t count);

KIV_AGENT_API int GetAttendeeList();
KIV_AGENT_API int GetAudienceList();
KIV_AGENT_API int GetRenderWindowInfoList();
KIV_AGENT_API int GetMainWindowInfo();
KIV_AGENT_API int GeneralWatch(const KivWatchListInfo* info);
KIV_AGENT_API int UpdateCustomButtonInfo(const KivCustomButtonInfo* info);

KIV_AGENT_API int ShowSettingWindow(const KivShowSettingWindowInfo* info);
KIV_AGENT_API int DisableVoicePrompts(const KivVoicePromptsInfo* info);
KIV_AGENT_API int UploadSelfAvatar(const KivSelfAvatarInfo* info);
KIV_AGENT_API int DeleteSelfAvatar();
KIV_AGENT_API int AgreeVoiceprintStatement(bool isAgreed);
KIV_AGENT_API int ConfigVoiceprintRecordWindow(const KivVoiceprintRecordWindowConfig* config);
KIV_AGENT_API int ShowVoiceprintRecordWindow(bool isShow);
KIV_AGENT_API int GetUserSavePath(int32_t pathType);
// Moves the agent's own log at once and asks the host to move its log.
KIV_AGENT_API int SetLogPath(const KivLogPathInfo* info);

KIV_AGENT_API int EnableCAVerification(bool isVerify);
KIV_AGENT_API int SetOtherNumber(const KivOtherNumberInfo* info);
KIV_AGENT_API int GetConfPstnAccessNumber();
KIV_AGENT_API int RemoveDeviceBinding();
KIV_AGENT_API int SetClientType(int32_t clientType);
KIV_AGENT_API int SetCfgClientType(const char* cfgClientType);

KIV_AGENT_API int AnonymousJoinConfBySignature(const KivAnonymousSignatureConfInfo* info);
KIV_AGENT_API int QueryNonce();
KIV_AGENT_API int CustomizeConfig(const KivCustomizeConfig* config);
KIV_AGENT_API int OptimizeShareSmooth(const KivShareSmoothConfig* config);
KIV_AGENT_API int ApplyVastorJsonConfigFromDB();

KIV_AGENT_API int AddUserTrack(const KivUserTrackParam* param);
KIV_AGENT_API int StartEvent(const KivEventKeyInfo* key);
KIV_AGENT_API int FinishEvent(const KivEventKeyInfo* key, const KivUserTrackParam* param);
KIV_AGENT_API int SubmitNssSurvey(const KivNssSurveyInfo* info);

// Recurring meetings; results on the main sink.
KIV_AGENT_API int BookCycleConf(const KivBookCycleConfParam* param);
KIV_AGENT_API int ModifyCycleConf(const KivModifyCycleConfParam* param);
KIV_AGENT_API int ModifySubCycleConf(const KivModifySubCycleConfParam* param);
KIV_AGENT_API int CancelCycleConf(const KivCancelCycleConfParam* param);
KIV_AGENT_API int CancelSubCycleConf(const KivCancelSubCycleConfParam* param);

KIV_AGENT_API int GetSSOAuthorizeUrl(const char* domain);
KIV_AGENT_API int LoginBySSO(const KivSSOAuthInfo* authInfo);
KIV_AGENT_API int SetNetworkMode(const KivNetworkModeInfo* info);
// The current user's proxy text, read locally: 0 (empty when disabled or too long for
// `size`), 1 when the settings cannot be read, 2 without a buffer.
KIV_AGENT_API int GetSystemProxy(char* proxy, int32_t size);
KIV_AGENT_API int SetGuaranteedIpAddresses(const char* addresses);
// Not supported in this release: reports and returns 90005, nothing is sent.
KIV_AGENT_API int SetAudioRawDataOutputConfig(bool isOpen);
// Accepted before Init has been answered.
KIV_AGENT_API int SetRawDataExternalConfig(const KivRawDataExternalConfig* config);

KIV_AGENT_API int SetCustomUIText(const KivCustomSceneTextInfoList* info);
KIV_AGENT_API int SetCustomUIImage(const KivCustomSceneImageInfoList* info);
KIV_AGENT_API int SetAvatarStyle(const KivAvatarStyle* style);
KIV_AGENT_API int SetAutoHideToolBar(const KivAutoHideToolBarParam* param);
KIV_AGENT_API int SetVirtualBackgroundDefaultImages(const KivVirtualBackgroundInfo* info);

KIV_AGENT_API int SetCAVerifyInfo(const KivCAVerifyInfo* info);
KIV_AGENT_API int SetGlobalGuaranteedIpAddresses(const KivGuaranteedIpAddressesParam* param);
KIV_AGENT_API int StartProjection(const KivStartProjectionParam* param);
KIV_AGENT_API int SetAnswerType(const KivAnswerType* type);
KIV_AGENT_API int AcceptConf(const KivAcceptConfParam* param);
KIV_AGENT_API int RejectConf();

KIV_AGENT_API int SubscribeSubtitleLanguage(int32_t targetLanguageType);
KIV_AGENT_API int SubscribeSubtitle(bool isSubscribe);
KIV_AGENT_API int GetSubtitleSupportLanguage();
KIV_AGENT_API int GetConfIsSupportSubtitle();
KIV_AGENT_API int SetContactInfo(const KivSetContactInfo* info);
KIV_AGENT_API int PopupWindow(uint32_t popupWndType, bool isShow);
KIV_AGENT_API int SetAvatar(const KivAvatarInfo* info);
KIV_AGENT_API int RefreshMeetingToken();

KIV_AGENT_API int QueryDocFileList(const KivQueryDocFileListParam* param);
KIV_AGENT_API int DeleteDoc(const KivDeleteDocParam* param);
KIV_AGENT_API int ApplyDocOperateRight(const KivApplyDocOperateRightParam* param);
KIV_AGENT_API int CreateFolder(const KivCreateFolderParam* param);
KIV_AGENT_API int QueryDocAccessUrl(const KivQueryDocAccessUrlParam* param);

KIV_AGENT_API int ConfigSmartRoomParam(const KivSmartRoomParam* param);
KIV_AGENT_API int SetCtdCallNumberInfo(const KivCtdCallNumberInfo* info);
KIV_AGENT_API int GetCtdCallNumberInfo();
KIV_AGENT_API int SetDeviceConfigForConfIncoming(const KivDeviceConfigForConfIncoming* config);
KIV_AGENT_API int GetDeviceResource();

// An empty list (null or count 0) is a call that does nothing and returns 0.
KIV_AGENT_API int SetCorpDepartmentInfo(const KivCorpDepartmentInfo* list, uint32_t count);
// No result operation: only the return code answers.
KIV_AGENT_API int QueryContactAvatar(const KivQueryContactAvatarParam* param);

KIV_AGENT_API int BreakPairLink(const KivPairLinkInfo* info);
KIV_AGENT_API int ModifyPairLinkMode(const KivPairLinkInfo* info);
KIV_AGENT_API int SendCustomMsgToPairLink(const char* customMsg);
KIV_AGENT_API int StopRefreshPairVerifyCode();
KIV_AGENT_API int EndProjection(const KivEndProjectionParam* param);
KIV_AGENT_API int SwitchProjectionToConf();

KIV_AGENT_API int GetConfLockedState();
KIV_AGENT_API int GetCpuPerformanceLevel();
KIV_AGENT_API int RequestMediaSeparateLog();
KIV_AGENT_API int SetCustomPath(const KivCustomPathInfo* info);
KIV_AGENT_API int GetNoiseReduceSettings();
KIV_AGENT_API int SetNoiseReduceSettings(const KivNoiseReduceSettings* settings);
KIV_AGENT_API int GetKelvoInfo();
// Answered at once from the service's error table the host last sent: 0 with the text
// (and show type), 1 when the table has none for the code or it does not fit.
KIV_AGENT_API int GetRemoteErrorInfo(int32_t errorCode, KivRemoteErrorInfo* info);
KIV_AGENT_API int GetErrorMessage(int32_t errorCode, KivErrorMessageInfo* info);
