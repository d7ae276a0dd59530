#pragma once
// The meeting state store: what the meeting windows show about the current meeting, and the
// window-message fan-out that tells subscribed windows of each change.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Src/dataconf/data_conf_view_info.h"
#include "include/KivUISdkRecords.h"
#include "infra/lang/language_descriptor.h"
#include "kiv_sdk.h"
#include "mainwnd/startshare_records.h"
#include "state/participant_info.h"
#include "windows.h"

// Posted (or sent) to a subscribed window: wParam the state id, lParam the publication's value.
#define WM_CONFSTATE_CHANGED (WM_USER + 1042)

// What the store needs from the controller and the core SDK. The controller installs these once
// it is up; until then each one behaves as documented on its member.
namespace conf_state_records {
struct ProxyInfo;
struct BreakoutConfInfo;
struct CustomMultiPictureInfo;
}  // namespace conf_state_records
// The host's custom menu entry (include/KivUISdkRecords.h).
struct CustomMenuButton;

struct ConfStateServices {
    // Usage-tracking event (event id, two texts, JSON object). Unset: nothing is recorded.
    std::function<void(const std::string& eventId, const std::string& text1, const std::string& text2,
                       const std::string& json)>
        addCustomUtEvent;
    // Core SDK password protection: fill `out` (of `size` bytes) with a NUL-terminated text.
    // Unset: a process-local AES key protects the passwords held in memory.
    std::function<void(const char* clear, char* out, size_t size)> encryptThenBase64Encode;
    std::function<void(const char* encoded, char* out, size_t size)> base64DecodeThenDecrypt;
    // Core SDK breakout-room state (0 none, 2 running, 3 ending). Unset: 0.
    std::function<int()> getBreakoutConfState;
    // Hand a changed chat group to the chat manager (old id, new id). Unset: nothing.
    std::function<void(const std::string& oldId, const std::string& newId)> notifyChatGroupChanged;
    std::function<void(const std::string& oldId, const std::string& newId)> notifyCIMGroupChanged;
    // Screen-capture exclusion of the UI windows after a capture-type change. Unset: nothing.
    std::function<void(int captureType)> setWindowDisplayAffinityOnCapTypeChange;
    // Whether the local user is in a meeting. Unset: false.
    std::function<bool()> getIsInConf;
    // Core SDK: whether attendees may unmute themselves. Unset: 1.
    std::function<int()> getIsAllowUnmute;
    // Core SDK: members with video in the meeting. Unset: 0.
    std::function<int()> getVideoMemCount;
    // Controller duties when the own share starts or stops. Unset: nothing.
    std::function<void()> updateSelfDefinedFrameRate;
    std::function<void(int)> updateAnnoCursorCaptureStatus;
    // Core SDK: whether the own user may speak (audience). Unset: true.
    std::function<bool()> getSelfAllowSpeak;
    // Core SDK: the own role (1 host, 2 audience, 3 co-host). Unset: 0.
    std::function<int()> getSelfRole;
    // Core SDK: whether the meeting has a host. Unset: 0.
    std::function<unsigned int()> getConfHasHost;
    // Core SDK: breakout support of the meeting, the first int of the breakout settings (1: rooms
    // chosen freely) and the breakout id of the own breakout record. Unset: 0, 0, empty.
    std::function<int()> getConfIsSupportBreakoutConf;
    std::function<int()> getBreakoutFreeChoice;
    std::function<std::string()> getSelfBreakoutId;
    // Flag `index` (from 1) of the client capabilities last given to the core SDK. Unset: 0.
    std::function<int(int index)> getClientCapability;
    // Core SDK: the meeting room's fixed maximum duration, 0 for none. Unset: 0.
    std::function<int()> getConfVmrMaxDuration;
    // Login state: whether extended-meeting tips are wanted. Unset: false.
    std::function<bool()> getEnableAutoExtendedTips;
    // Core SDK: switch the original sound of the microphone; returns its result. Unset: nothing.
    std::function<int(bool)> setActiveOriginSound;
    // Drop the cached avatar images of a key, and tell the host an avatar changed. Unset: nothing.
    std::function<void(const std::string& key)> dropAvatarCache;
    std::function<void(const std::string& key)> reportContactAvatarChanged;
    // Tell the host the caption window opened or closed. Unset: nothing.
    std::function<void(bool)> notifySubtitleStateChanged;
    // Choose the AI assistant's model (the feature item). Unset: nothing.
    std::function<void(int)> setAIModel;
    // The proxy item: whether settings differ (policy, address, port, account, password), and
    // applying them. Unset: fields compared as stored; nothing applied.
    std::function<bool(const conf_state_records::ProxyInfo& stored, const conf_state_records::ProxyInfo& next)>
        isProxyInfoChanged;
    std::function<void(const conf_state_records::ProxyInfo&)> notifyOnProxyInfoChange;
    // Config-cache writes; 0 on success. Unset: nothing is written.
    std::function<int(const std::string& key, const std::string& value)> setDatabase;
    std::function<int(const std::string& key, int value)> setDatabaseInt;
    // The configured default of sharing the computer's sound. Unset: false.
    std::function<bool()> getDefaultShareAudio;
    // Feature items: the microphone without a device, swapped content, the dual screen and the
    // users selected in the dummy and the main frame. Unset: false, false, false, 0, 0.
    std::function<bool()> getMicHasNoDeviceErr;
    std::function<bool()> getSwapContent;
    std::function<bool()> isShowDualScreen;
    std::function<int32_t()> getDummyFrameSelectedUserId;
    std::function<int32_t()> getMainFrameSelectedUserId;
    // Configuration "inviteOpenCamera" and "forceCloseCamera" set to 1, and the host's hidden
    // toolbar microphone. Unset: false.
    std::function<bool()> isInviteOpenCameraEnabled;
    std::function<bool()> isForceCloseCameraEnabled;
    std::function<bool()> isToolBarMicHidden;
    // The meeting's feature items back to their start (AI assistant, second-dialling button, CPU
    // and memory alerts) when a meeting ends. Unset: nothing.
    std::function<void()> resetMeetingFeatureItems;
    // Controller: sharing on two screens. Unset: false.
    std::function<bool()> getIsDualScreenShare;
    // Chat: the CIM group id the own chat identity is compared with. Unset: empty.
    std::function<std::string()> getCimGroupId;
    // Core SDK: the custom multi-picture. Unset: no picture.
    std::function<conf_state_records::CustomMultiPictureInfo()> getCustomMultiPictureInfo;
    // Login state: the server's address, its domain address ("0.0.0.0" for none) and port, and
    // the address with the configured default domain's suffix. Unset: none, unchanged.
    std::function<std::string()> getLoginServerAddress;
    std::function<std::string()> getLoginServerDomainAddress;
    std::function<int()> getLoginServerPort;
    std::function<std::string(const std::string&)> editDomainInUrl;
    // Core SDK: the duration in minutes of the breakout settings. Unset: 0.
    std::function<int64_t()> getBreakoutConfDuration;
    // The current breakout room. Unset: asked of the core SDK.
    std::function<conf_state_records::BreakoutConfInfo()> getBreakoutConfInfo;
    // Tools: whether the client serves the international site, and the display mode of ids and
    // passwords (2: shown unchanged, else in groups of three). Unset: false, 0.
    std::function<bool()> getIsInternational;
    std::function<int()> getConfIdDisplayMode;
    // Configured dial-in numbers: the enterprise number, "outgoingShowNumber" and
    // "outgoingShowNumberCNAndEN". Unset: none configured.
    std::function<std::string()> getCorpShowNumber;
    std::function<std::string()> getOutgoingShowNumber;
    std::function<std::string()> getOutgoingShowNumberCnAndEn;
    // Host notice of the current speakers (user id, first name variant). Unset: nothing.
    std::function<void(const std::vector<std::pair<int32_t, std::string>>&)> notifySpeakerListChanged;
};

// Records the store keeps; reached as ConfState::ConfInfo and so on.
namespace conf_state_records {

// The conference information: each value paired with a change flag, so that a writer can fill
// a copy and have exactly the changed values announced by SetConfInfo.
class ConfInfo {
public:
#define CONFINFO_TEXT(name)                                          \
public:                                                              \
    std::string Get##name() const { return name; }                   \
    void Set##name(const std::string& value) {                       \
        name##Changed = static_cast<uint8_t>(value != name ? 1 : 0); \
        name = value;                                                \
    }                                                                \
    std::string name;                                                \
    uint8_t name##Changed = 0;
#define CONFINFO_INT(name, init)                                     \
public:                                                              \
    int32_t Get##name() const { return name; }                       \
    void Set##name(int32_t value) {                                  \
        name##Changed = static_cast<uint8_t>(value != name ? 1 : 0); \
        name = value;                                                \
    }                                                                \
    int32_t name = init;                                             \
    uint8_t name##Changed = 0;
#define CONFINFO_PWD(name)                                                       \
public:                                                                          \
    std::string Get##name() const { return DecodePwd(name); }                    \
    void Set##name(const char* clear) { EncodePwd(clear, name, name##Changed); } \
    std::string name;                                                            \
    uint8_t name##Changed = 0;
#define CONFINFO_FIELDS(TEXT, INT, PWD) \
    TEXT(confSubject)                   \
    TEXT(scheduserName)                 \
    TEXT(groupId)                       \
    TEXT(confId)                        \
    TEXT(realConfId)                    \
    TEXT(guestJoinUri)                  \
    TEXT(audienceJoinUri)               \
    INT(isChairman, 0)                  \
    INT(isAudience, 0)                  \
    INT(intField1, 0)                   \
    TEXT(textField1)                    \
    INT(attendeeListFlag, 0)            \
    INT(intField3, 0)                   \
    TEXT(orgId)                         \
    INT(dataAnnoState, 0)               \
    INT(intField5, 0)                   \
    INT(interpreterState, 0)            \
    INT(speakChannel, 1)                \
    INT(listenChannel, 1)               \
    INT(firstLanguage, 2)               \
    INT(secondLanguage, 3)              \
    INT(clientRecMode, 3)               \
    INT(interpretType, 0)               \
    TEXT(breakoutId)                    \
    PWD(chairmanPwd)                    \
    PWD(guestPwd)                       \
    PWD(audiencePwd)
    CONFINFO_FIELDS(CONFINFO_TEXT, CONFINFO_INT, CONFINFO_PWD)

public:
    void ClearChangeFlags();

    // Encrypts `clear` into `encoded`; `changed` tells whether the stored form differs.
    // A null password changes nothing.
    static void EncodePwd(const char* clear, std::string& encoded, uint8_t& changed);
    // The clear password of an encoded value, at most 63 bytes.
    static std::string DecodePwd(const std::string& encoded);
    // Size of the encoding buffer for a clear text of `clearLength` bytes.
    static size_t EncodedBufferSize(size_t clearLength);
};

struct ConfUserInfo {
    HWND requester = nullptr;
    std::vector<std::pair<std::string, int32_t>> items;
    int32_t numbers[5] = {0, 0, 0, 0, 0};
};

// One interpretation channel as the core SDK reports it; the store compares the last two.
struct SimuInterpretChannel {
    SimuInterpretChannel() = default;
    SimuInterpretChannel(std::string name, int32_t language, int32_t channel, std::string secondName = std::string())
        : name(std::move(name)), language(language), channel(channel), secondName(std::move(secondName)) {}
    std::string name;
    int32_t language = 0;
    int32_t channel = 0;
    std::string secondName;
};

struct SelfInfoForWaterMark {
    std::string texts[4];
};

// A data share as the core SDK reports it; the windows show the merged list.
inline constexpr size_t kShareTextSize = 256;
struct DataShareInfo {
    int32_t shareUserId = 0;
    int32_t firstOrder = 0;
    int32_t secondOrder = 0;
    char ownerName[kShareTextSize] = {};
    char ownerAccount[kShareTextSize] = {};
};
// A whiteboard share: the same values in the core SDK's other layout.
struct WhiteBoardShareInfo {
    std::string ownerName;
    std::string ownerAccount;
    int32_t shareUserId = 0;
    int32_t firstOrder = 0;
    int32_t secondOrder = 0;
};

// One current speaker: three name variants, a fourth text and the user id.
struct SpeakerInfo {
    std::string names[3];
    std::string text;
    int32_t userId = 0;
    const std::string& GetLocalName() const { return names[0]; }
};

// The local user's constant information; the first field is the own user id.
struct SelfConstantInfo {
    int32_t userId = 0;
    std::string text;
};

// The selected camera as the core SDK describes it; the store uses its device id.
struct CameraDevice {
    std::string deviceId;
    std::string name;
};

// Live-webinar information as the core SDK reports it.
struct LiveWebinarAudienceInfo {
    int32_t isLiveAudience = 0;
    std::string videoUrl;
    std::string auxUrl;
    std::string token;
};
struct LiveWebinarInfo {
    bool isValid = false;
    bool isLiveAudience = false;
    std::string videoUrl;
    std::string auxUrl;
    std::string token;
};
struct LiveWebinarShareInfo {
    int32_t isInSharing = 0;
    int32_t shareUserId = 0;
    std::string shareName;
};

// A chat message as the chat manager holds it: two texts and three numbers.
struct ChatMessageInfo {
    std::wstring text1;
    std::wstring text2;
    int32_t number1 = 0;
    int32_t number2 = 0;
    int32_t number3 = 0;
};

// An avatar: downloaded path, external path, four more texts, the time the path was stored
// (milliseconds since 1970) and a number.
struct AvatarInfo {
    std::string path;
    std::string externalPath;
    std::string texts[4];
    int64_t timeMs = 0;
    int32_t number = 0;
};

// Proxy settings of the client. The password is carried only in the proxy item's encrypted form.
struct ProxyInfo {
    std::string port = "443";
    std::string address;
    std::string account;
    std::string passwordCipherText;
    std::string passwordIv;
    std::string passwordKey;
    std::string serverAddress;
    std::string serverPort;
    std::string defaultSrvAddress;
    std::string sbcAddress;
    int32_t policy = 1;
};

// Times of the meeting as the core SDK reports them (seconds; duration in minutes).
struct MeetingTimeInfo {
    int64_t startTimeStamp = 0;
    int64_t endTimeStamp = 0;
    int64_t serverCurrentTime = 0;
    uint32_t scheduleDuration = 0;
};

struct ServerMultiPicInfo {
    std::string confID;
    int32_t serverMultiPicState = 0;
    std::string participantID;
    int32_t vasType = 0;
    int32_t shareType = 0;
};

// An invitee from outside the meeting as the host describes it.
struct ExternalAttendeeInfo {
    std::string name;  // identifies the entry together with the device type
    std::string aliasCN;
    std::string aliasEN;
    std::string number;
    int32_t clientDeviceType = 0;
    int32_t state = 0;
};

// The current breakout room as the core SDK describes it.
struct BreakoutConfInfo {
    int64_t startTime = 0;        // seconds
    int64_t duration = 0;         // minutes
    int64_t remainStartTime = 0;  // seconds; start of the remaining-time count
    std::string confId;
    std::string chairmanPwd;
    std::string guestPwd;
    std::string subject;
};

// The custom multi-picture as the core SDK fills it: count, mode, title and, per picture, its
// share marker and flag.
struct CustomMultiPictureInfo {
    int32_t count = 0;
    int32_t mode = 0;
    std::string title;
    std::vector<std::pair<int32_t, int32_t>> pictures;
};

// Everything a meeting leaves behind in the store; Clear returns it to these defaults.
struct ConfStateFields {
    // Own devices and the network signal.
    int32_t m_hasVideo = 1;
    int32_t m_bMicOn = 1;
    int32_t m_micBtnDisabled = 0;
    int32_t m_micLevel = 0;
    int32_t m_cameraStatus = 1;
    int32_t m_signalLevel = 5;
    std::map<int32_t, int32_t> m_memberVideoNetQuality;
    int32_t m_bSupportAS = 1;
    int32_t m_viewOption = 1;

    // Watched users, invitation, chat.
    int32_t m_isP2PConnected = 0;
    int32_t m_firstMarkedUserId = 0;
    int32_t m_secondMarkedUserId = 0;
    int32_t m_inviteState = 0;
    int32_t m_isMemberAddEnabled = 0;
    int32_t m_chatState = 0;

    // IM groups.
    std::string m_confChatGroupId;
    std::string m_broadcastIMGroupId;
    std::string m_waitingRoomChatGroupId;
    std::string m_confCIMGroupId;
    std::string m_broadcastCIMGroupId;
    std::string m_waitingRoomCIMGroupId;

    // User and frame.
    ConfUserInfo m_confUserInfo;
    int32_t m_frameWndInPrimary = 1;

    ConfInfo m_confInfo;

    // Recording and sharing.
    int32_t m_hasRecordPermission = 0;
    int32_t m_isFreeUser = 0;
    int32_t m_cloudRecordState = 0;
    int32_t m_localRecordMode = 0;
    int32_t m_selfLocalRecordState = 0;
    int32_t m_selfLocalRecordInfo = 1;
    int32_t m_localRecordLayoutMode = 0;
    int32_t m_hasDeleteMember = 1;
    int32_t m_isDataView = 0;
    int32_t m_hasSharePermission = 1;
    int32_t m_shareQuality = 0;
    int32_t m_enableSwitchFlag = 0;
    int32_t m_dataConfReconnectTime = 0;
    int32_t m_controlingShareOwnerUserId = 0;
    int32_t m_controlingByUserId = 0;
    std::set<int32_t> m_annoToolShareOwnerUserIds;
    bool m_bIsSendData = false;
    bool m_isRecvDataSharing = false;
    int32_t m_shareAudioRecvState[2] = {0, 0};
    std::vector<SpeakerInfo> m_speakers;
    std::vector<DataShareInfo> m_dataSharingList;
    std::vector<WhiteBoardShareInfo> m_whiteBoardSharingList;
    std::vector<DataShareInfo> m_sharingList;
    std::map<int32_t, int32_t> m_shareKeyFrameMap;
    std::map<int32_t, int32_t> m_annoStateMap;
    bool m_isCollaborateEnabled = false;
    SelfConstantInfo m_selfConstantInfo;
    int32_t m_watchingUserId = 0;
    int32_t m_maxSpeakerUserId = 0;
    int32_t m_startSharingState[2] = {0, 4};
    HWND m_shareSelectHwnd = nullptr;
    HWND m_shareMsgBox = nullptr;
    bool m_shouldHandleSharingCount = true;
    bool m_isDataControlingShowToolBar = false;
    bool m_isShowSmallWnd = true;
    bool m_isShowToolDocker = true;
    std::string m_qrcode;
    std::string m_audienceQrcode;
    std::string m_audioConfTip;
    bool m_isShareQualityFirst = true;
    int32_t m_handupCount = 0;
    int32_t m_handupCount2 = 0;
    int32_t m_busyFlag = 0;
    // The data conference's handle, and a start-share request that waits for it.
    uint32_t m_dataConfHandle = 0;
    StartShareParam m_parkedStartShare;
    uint8_t m_isParkedStartShare = 0;

    // Attendee lists, directory data, devices.
    bool m_isFirstAttendeeListUpdate = true;
    bool m_isFirstAudienceListUpdate = true;
    int32_t m_isShareLocked = 0;
    bool m_isShareApp = true;
    std::map<std::string, std::string> m_departInfoMap;
    bool m_isLockMeeting = false;
    bool m_isCtd = false;
    bool m_isCtdConf = false;
    // The sharing runs as several auxiliary streams (from the share-join result).
    bool m_isMultiShareMode = false;
    // The current call or meeting as the host's call reports carry it.
    tagCallRecordInfo m_callRecordInfo{};
    bool m_isSmallContainerCollapsed = false;
    int32_t m_micInputLevel = 0;
    int32_t m_Spklevel = 0;
    int32_t m_SpkErr = 0;
    int32_t m_MicErr = 0;
    int32_t m_speakingState = 1;
    bool m_isCameraClosedByLowBW = false;
    int32_t m_bShareAudio = 0;
    CameraDevice m_cameraDevice;
    std::map<std::string, int32_t> m_cameraDeviceErrMap;
    std::string m_selfAccountPrefix;
    bool m_isReconnecting = false;
    int32_t m_confServerType = 0;
    int32_t m_enterpriseType = 0;
    std::vector<SimuInterpretChannel> m_simuInterpretChannels;
    bool m_isShowTransCaption = false;
    bool m_isUiSdkScribeSubtitleNotify = false;
    std::string m_waitUrl;
    SelfInfoForWaterMark m_selfInfoForWaterMark;
    std::map<std::string, std::map<int32_t, bool>> m_confTipFlags;

    // Roles and account texts.
    bool m_isCoHost = false;
    bool m_isSupportLocalRecord = false;
    ProxyInfo m_proxyInfo;
    bool m_isSubtitleOpen = false;
    bool m_isSubtitleSwitchOn = false;
    bool m_isSupportAudienceSubtitles = true;
    bool m_isSupportAudioTnr = false;
    bool m_isSupportBreakoutConf = false;
    int32_t m_isSupportExtendOption = 0;
    int32_t m_isSupportMeeting = 1;
    bool m_isSupportScreenShotcutForbidden = false;
    int32_t m_bSupportShareStrategy = 0;
    int32_t m_isSvcConf = 0;
    int32_t m_bToastShareAudio = 0;
    bool m_isConfSupportAIAssistant = false;
    int32_t m_iChatMsgCount = 0;
    int32_t m_iChatMsgCountCopy = 0;
    int32_t m_MemberOrChatWndMode = 0;
    bool m_isAnnotatorDynamicBackgroundEnabled = false;
    bool m_isOriginVoiceOn = false;
    std::vector<HWND> m_transparentHwnds;
    // The host's custom menu entries, replaced whole.
    std::shared_ptr<const std::vector<CustomMenuButton>> m_customMenuParams;
    std::map<std::string, AvatarInfo> m_avatarMap;
    int32_t m_annoRenderWnd = 0;
    int32_t m_shareRenderFailCount = 0;
    bool m_isFirstTimeCompare = true;
    struct {
        int32_t shareType = 0;
        intptr_t id = 0;
        uint32_t number = 0;
        std::string name;
    } m_currentShareCamera;
    bool m_isWebinar = false;
    MeetingTimeInfo m_meetingTimeInfo;
    int32_t m_extendTime = 0;
    std::map<std::string, std::vector<std::pair<std::string, int32_t>>> m_otherNumbersBySip;
    int32_t m_venueCtrlTipCount = 0;
    uint64_t m_venueCtrlTipTimeMs = 0;
    bool m_isInWaitingRoom = false;
    bool m_isHostEnteringBreakout = false;
    int32_t m_voteInfo[66] = {};
    bool m_isSupportAnnotationPermission = false;
    std::map<std::string, std::string> m_subtitleTextMap;
    std::string m_selfLoginText;
    std::string m_selfAccount;
    bool m_isAudienceSpeaking = false;
    int32_t m_audienceWatchStatus = 0;
    int32_t m_liveWatchStatus = 0;
    bool m_liveWebinarIsPaused = true;
    bool m_liveAudienceIsInConf = false;
    bool m_isHowlingTipEnabled = true;
    bool m_musicMode = false;
    bool m_isActiveWebinar = false;
    int32_t m_actualAudienceSize = 0;
    bool m_isShowAudienceSize = false;
    int32_t m_multipliedAudienceSize = 0;
    std::string m_authNonce;
    bool m_hasStartedLocalRecord = false;
    bool m_isShowTopToolDocker = true;
    int32_t m_oldSelfRole = 0;
    bool m_isGrantChairmanScene = false;
    bool m_isShowingAudienceList = false;
    bool m_firstUseTipShown[2] = {false, false};
    bool m_enableE2EEncrypt = false;
    bool m_hasShownNotSeparateTips = false;
    ServerMultiPicInfo m_serverMultiPicInfo;
    bool m_isSettingSideBarShown = false;
    bool m_enableRequestAnnotation = false;
    int64_t m_serverTimeDifference = 0;
    bool m_isBreakoutSubConf = false;
    int32_t m_askHelpCount = 0;
    int32_t m_askHelpStatus = 0;
    uint8_t m_breakoutJoinState = 0;
    int32_t m_breakoutBookkeeping[2] = {0, 0};
    int32_t m_isWaitingRoomChatTarget = 0;
    std::map<int32_t, bool> m_noRecvRequests;
    int64_t m_localRecordTime = 0;
    bool m_isEditingInputBar = false;
    bool m_isRemoteControling = false;
    bool m_isBeRemoteControled = false;
    uint32_t m_messageDisplayTime = 8;
    int32_t m_recvMaxResolution = 0;
    int32_t m_sendMaxResolution = 0;
    bool m_isHighResolutionMode = false;
    bool m_isWatch1080p = false;
    bool m_isRecv1080p = false;
    bool m_isConfConnected = false;
    bool m_showAudioQualityTip = true;
    bool m_showAudioQualityTip2 = true;
    bool m_isP2PMode = false;
    bool m_selfIsAnonymous = false;

    // Media, layout, webinar and AI.
    int32_t m_serverCodecType = 0;
    int32_t m_confMediaFlowMode = 0;
    bool m_isUseConfctrlTempToken = false;
    bool m_isInIndependentAnno = false;
    int32_t m_confImType = 0;
    int32_t m_markedAttendeeCount = 0;
    int32_t m_plainAttendeeCount = 0;
    int32_t m_audienceListCount = 0;
    int32_t m_sideBySideMode = 0;
    int32_t m_shareCaptureType = 4;
    std::string m_remoteControllerNumber;
    bool m_isAIInterpret = false;
    bool m_userSelectleftRightLayout = false;
    bool m_isAutoHideToolbar = true;
    bool m_isVirtualHumanDrive = false;
    bool m_hasAppliedSummaryDefault = false;
    bool m_isOverlapShareScreen = false;
    bool m_webinarIsDownGrade = false;
    LiveWebinarInfo m_liveWebinarInfo;
    LiveWebinarShareInfo m_liveWebinarShareInfo;
    bool m_isWaterMarkOn = false;
    bool m_isScreenShotcutForbidden = false;
    HWND m_hwndCompositeRendering = nullptr;
    bool m_isUsedP2PMiniView = false;
    KIVSDK::tagAttendeeBaseInfo m_p2pPeerAttendee{};
    bool m_isSupportSecondDialing = false;
    std::vector<std::string> m_subtitleLanguageSrc;
    std::vector<std::string> m_subtitleLanguageDst;
    std::map<std::string, std::string> m_mainVideoViewInfo;
    bool m_isAutoHideConfName = false;

    // Participants.
    std::vector<PARTICIPANT_INFO> m_attendeeList;
    std::vector<PARTICIPANT_INFO> m_audienceList;
    std::vector<PARTICIPANT_INFO> m_waitingList;
    std::vector<PARTICIPANT_INFO> m_waitingRoomMemberList;
    std::vector<PARTICIPANT_INFO> m_dataViewAttendeeList;
    std::vector<PARTICIPANT_INFO> m_grantChairmanAttendeeList;
    std::map<std::string, PARTICIPANT_INFO> m_externalAttendeeMap;
    PARTICIPANT_INFO m_selectedAttendee;
    PARTICIPANT_INFO m_privateChatTarget = NoPrivateChatTarget();
    SharingOwnerInfo m_shareProjectionAttendee;
    int32_t m_ordinaryAttendeeCount = 0;
    bool m_isConfCrossDay = false;
    PARTICIPANT_INFO m_arAssistAttendee;

    static PARTICIPANT_INFO NoPrivateChatTarget() {
        PARTICIPANT_INFO none;
        none.userId = kNoPrivateChatTarget;
        return none;
    }
};

}  // namespace conf_state_records

class ConfState : private conf_state_records::ConfStateFields {
public:
    enum STATEID : int32_t {
        STATEID_MIC_STATE_CHANGE = 0,
        STATEID_CAMERA_STATE_CHANGE = 1,
        STATEID_SIGNAL_LEVEL_CHANGE = 2,
        STATEID_CONF_SUBJECT_CHANGE = 3,
        STATEID_CONF_ID_CHANGE = 4,
        STATEID_VIDEO_MEMBER_COUNT_CHANGE = 5,
        STATEID_P2P_CONNECTED_CHANGE = 6,
        STATEID_SELF_CHAIRMAN_CHANGE = 7,
        STATEID_WATCHING_USER_CHANGE = 8,
        STATEID_JOIN_STATUS_CHANGE = 9,
        STATEID_INVITE_STATE_CHANGE = 10,
        STATEID_ADD_PEOPLE_ENABLE_CHANGE = 11,
        STATEID_HOST_RESPONSE = 15,
        STATEID_ATTENDEE_COUNT_CHANGE = 16,
        STATEID_HOST_UI_OPTION_17_CHANGE = 17,
        STATEID_GUEST_JOIN_URI_CHANGE = 18,
        STATEID_SELF_AUDIENCE_CHANGE = 19,
        STATEID_RECORD_PERMISSION_CHANGE = 21,
        STATEID_RECORD_STATUS_CHANGE = 22,
        STATEID_HOST_UI_OPTION_23_CHANGE = 23,
        STATEID_SPEAKER_STATE_CHANGE = 24,
        STATEID_SVC_CONF_CHANGE = 25,
        STATEID_HOST_UI_OPTION_26_CHANGE = 26,
        STATEID_CHAT_MESSAGE_UPDATE = 27,
        STATEID_HOST_UI_OPTION_28_CHANGE = 28,
        STATEID_HOST_UI_OPTION_29_CHANGE = 29,
        STATEID_TOOL_DOCKER_SHOW_CHANGE = 31,
        STATEID_AUDIO_CONF_TIP_CHANGE = 32,
        STATEID_HAS_VIDEO_CHANGE = 33,
        STATEID_ATTENDEELIST_UPDATE = 35,
        STATEID_CONF_HAS_HOST_CHANGE = 36,
        STATEID_SELF_HANDUP_CHANGE = 37,
        STATEID_SPEAKERS_UPDATE = 38,
        STATEID_SEND_DATA_CHANGE = 39,
        STATEID_DATA_SHARING_UPDATE = 41,
        STATEID_CONF_LOCK_CHANGE = 42,
        STATEID_SHARE_LOCK_CHANGE = 43,
        STATEID_AVATAR_UPDATE = 44,
        STATEID_DEPARTMENT_INFO_CHANGE = 45,
        STATEID_MIC_LEVEL_CHANGE = 46,
        STATEID_MIC_INPUT_LEVEL_CHANGE = 47,
        STATEID_SPEAKER_OUTPUT_LEVEL_CHANGE = 48,
        STATEID_MIC_DEVICE_ERROR_CHANGE = 49,
        STATEID_SPEAKER_DEVICE_ERROR_CHANGE = 50,
        STATEID_ANNO_STATE_ITEM_CHANGE = 51,
        STATEID_ANNO_STATE_CHANGE = 52,
        STATEID_CHAT_WND_STATE_CHANGE = 53,
        STATEID_CHAT_PERMISSION_CHANGE = 54,
        STATEID_SET_CHAT_MSG_COUNT = 58,
        STATEID_NEW_CHAT_MSG = 59,
        STATEID_CHAT_NOTIFY_MODE_CHANGE = 60,
        STATEID_MEMBER_OR_CHAT_WND_MODE_CHANGE = 61,
        STATEID_IM_GROUP_CHANGE = 62,
        STATEID_AUDIENCE_LIST_UPDATE = 63,
        STATEID_SUBTITLE_TEXT_UPDATE = 64,
        STATEID_CAPTION_STATE_CHANGE = 65,
        STATEID_TRANS_CAPTION_SHOW_CHANGE = 66,
        STATEID_INTERPRETER_STATE_CHANGE = 68,
        STATEID_SIMU_INTERPRET_OPEN_CHANGE = 69,
        STATEID_SUPPORT_SIMU_INTERPRET_CHANGE = 70,
        STATEID_REGION_CONTROL_INFO_UPDATE = 71,
        STATEID_FIRST_LANGUAGE_CHANGE = 72,
        STATEID_SECOND_LANGUAGE_CHANGE = 73,
        STATEID_SPEAKCHANNEL_CHANGE = 74,
        STATEID_LISTEN_CHANNEL_CHANGE = 75,
        STATEID_SIMU_INTERPRET_CHANGE = 76,
        STATEID_WAIT_LOAD_HTML5_NOTIFY = 77,
        STATEID_INTERPRETER_CONFIRM_RESULT = 78,
        STATEID_CONF_PWD_CHANGE = 79,
        STATEID_SUBTITLE_SWITCH_CHANGE = 80,
        STATEID_SUPPORT_SUBTITLE_CHANGE = 81,
        STATEID_SELF_ALLOW_SPEAK_CHANGE = 82,
        STATEID_CONF_SERVER_TYPE_CHANGE = 83,
        STATEID_SELF_COHOST_CHANGE = 84,
        STATEID_SELF_LOCAL_RECORD_STATE_CHANGE = 85,
        STATEID_LOCAL_RECORD_PERMISSION_CHANGE = 86,
        STATEID_CLIENT_RECORD_MODE_CHANGE = 87,
        STATEID_SUPPORT_LOCAL_RECORD_CHANGE = 88,
        STATEID_LOCAL_RECORD_STATE_CHANGE = 89,
        STATEID_CAMERA_DEVICE_ERROR_CHANGE = 90,
        STATEID_AUDIENCE_SIZE_SHOW_MODE_CHANGE = 91,
        STATEID_ACTUAL_AUDIENCE_SIZE_CHANGE = 92,
        STATEID_WAITING_LIST_UPDATE = 93,
        STATEID_WAITING_LIST_COUNT_CHANGE = 94,
        STATEID_WAITING_ROOM_CHANGE = 95,
        STATEID_HIDE_ATTENDEE_INFO_CHANGE = 96,
        STATEID_ATTENDEE_SIZE_CHANGE = 97,
        STATEID_UI_FLAG_98_CHANGE = 98,
        STATEID_ATTENDEE_SIZE_CHANGE_EX = 99,
        STATEID_TOP_TOOL_DOCKER_SHOW_CHANGE = 100,
        STATEID_CONF_PAUSE_STATE_CHANGE = 101,
        STATEID_AUDIENCE_SPEAKING = 102,
        STATEID_SELF_SHARE_STATE_CHANGE = 103,
        STATEID_SELF_SHARE_MODE_CHANGE = 104,
        STATEID_SELF_INVITE_SHARE_CHANGE = 105,
        STATEID_RECV_DATA_SHARING_CHANGE = 106,
        STATEID_CONTROLING_SHARE_OWNER_CHANGE = 107,
        STATEID_DATA_CONTROLLING_TOOLBAR_STATE_CHANGED = 108,
        STATEID_WEBINAR_ACTIVATION_CHANGE = 109,
        STATEID_HIDE_NOVIDEO_VIEW_STATUS_CHANGE = 110,
        STATEID_VIDEO_SMART_SORTING_STATUS_CHANGE = 111,
        STATEID_VIRTUAL_BG_APPLY = 112,
        STATEID_VIRTUAL_BG_DELETE = 113,
        STATEID_VIRTUAL_BG_LIST_UPDATE = 114,
        STATEID_VIRTUAL_BG_ERROR_NOTIFY = 115,
        STATEID_DUAL_SCREEN_CHANGE = 116,
        STATEID_LAYOUT_MODE_CHANGE = 117,
        STATEID_SHARE_RECONNECT_CHANGE = 118,
        STATEID_CLICK_MIC_BTN = 119,
        STATEID_CLICK_SPEAKER_BTN = 120,
        STATEID_CLICK_CAMERA_BTN = 121,
        STATEID_SWITCH_VIDEO_LAYOUT_MODE = 122,
        STATEID_VIDEO_MIRROR_CHANGE = 123,
        STATEID_UPDATE_CUSTOM_BUTTON_POS1 = 124,
        STATEID_UPDATE_CUSTOM_BUTTON_POS2 = 125,
        STATEID_SUBTITLE_RECORD_UPDATE = 126,
        STATEID_GALLERY_MAX_NUMBER_CHANGE = 127,
        STATEID_GRANT_CHAIRMAN_RESULT = 128,
        STATEID_VOTE_STATE_CHANGE = 129,
        STATEID_VIDEO_BEAUTY_CHANGE = 130,
        STATEID_DEVICE_LIST_CHANGE = 131,
        STATEID_MIC_DEVICE_ATTRIBUTES_CHANGE = 132,
        STATEID_LOCAL_RECORD_PATH_CHANGE = 133,
        STATEID_SUBTITLE_FONT_CHANGE = 134,
        STATEID_LOGOUT = 135,
        STATEID_MONITOR_CHANGE = 136,
        STATEID_FRAME_DESTROY = 137,
        STATEID_PRIVATE_CHAT_TARGET_CHANGE = 138,
        STATEID_HOWL_INHIBITION_CHANGE = 139,
        STATEID_NOISE_REDUCE_CHANGE = 140,
        STATEID_MIC_OFF_BY_HOWLING = 141,
        STATEID_CUSTOM_HOTKEYS_CHANGE = 142,
        STATEID_SETTING_NAVIGATE = 143,
        STATEID_GUEST_WAITING_INFO_CHANGE = 144,
        STATEID_CONFIG_CUSTOM_BUTTON_POS1 = 145,
        STATEID_CONFIG_CUSTOM_BUTTON_POS2 = 146,
        STATEID_FEATURE_CONFIG_CHANGE = 147,
        STATEID_UI_FLAG_148_CHANGE = 148,
        STATEID_1080P_CHANGE = 149,
        STATEID_PRIVACY_TIP_CLOSED = 150,
        STATEID_SETTING_SIDEBAR_CHANGE = 151,
        STATEID_ENTERPRISE_TYPE = 152,
        STATEID_VMR_MAX_DURATION_CHANGE = 153,
        STATEID_MAIN_WND_TASK_154 = 154,
        STATEID_CLOUD_LIVE_STATUS_CHANGE = 155,
        STATEID_BREAKOUT_BUTTON_CLICK = 156,
        STATEID_BREAKOUT_CONF_LIST_UPDATE = 157,
        STATEID_ALL_BREAKOUT_ATTENDEES_CHANGE = 158,
        STATEID_BREAKOUT_CONF_STATE_CHANGE = 159,
        STATEID_CONF_BASE_FLAG_CHANGE = 160,
        STATEID_IN_BREAKOUT_CONF_CHANGE = 161,
        STATEID_ASK_HELP_COUNT_CHANGE = 162,
        STATEID_BREAKOUT_JOIN_STATE_CHANGE = 163,
        STATEID_SELF_ASK_HELP_STATUS_CHANGE = 164,
        STATEID_UI_FLAG_165_CHANGE = 165,
        STATEID_UI_FLAG_166_CHANGE = 166,
        STATEID_BROADCAST_IM_GROUP_CHANGE = 167,
        STATEID_MUSIC_MODE_CHANGE = 168,
        STATEID_ORIGIN_VOICE_CHANGE = 169,
        STATEID_ALWAYS_SHOW_TOOLBAR_STATUS_CHANGE = 170,
        STATEID_AUTH_NONCE_CHANGE = 171,
        STATEID_REGION_CONTROL_172 = 172,
        STATEID_NONCE_INFO_RESULT = 173,
        STATEID_REGION_CONTROL_174 = 174,
        STATEID_JOIN_OR_CREATE_CONF = 175,
        STATEID_DESTROY_ALL_WND = 177,
        STATEID_WAITING_ROOM_INFO_UPDATE = 178,
        STATEID_WAITING_ROOM_MANAGER_CHANGE = 179,
        STATEID_BREAKOUT_CLEAR = 180,
        STATEID_RETRIEVE_HOST_PERMISSION_CHANGE = 181,
        STATEID_LOCAL_RECORD_TIME_CHANGE = 182,
        STATEID_RECORD_BTN_CLICK = 183,
        STATEID_SPACE_KEY_HOLD = 184,
        STATEID_HOLD_SPACE_UNMUTE_CHANGE = 185,
        STATEID_DOUBLE_SPACE_CLICK = 186,
        STATEID_ALLOW_UNMUTE_CHANGE = 187,
        STATEID_INPUT_BAR_MESSAGE = 188,
        STATEID_SIMULTANEOUS_RINGING_CHANGE = 189,
        STATEID_SIMULTANEOUS_RINGING_RESULT = 190,
        STATEID_REMOTE_CONTROLING_CHANGE = 191,
        STATEID_REMOTE_CONTROLED_CHANGE = 192,
        STATEID_PAGE_MONITOR_CHANGE = 193,
        STATEID_AUDIENCE_LIST_LIMIT_CHANGE = 194,
        STATEID_RECV_MAX_RESOLUTION_CHANGE = 195,
        STATEID_SEND_MAX_RESOLUTION_CHANGE = 196,
        STATEID_HIGH_RESOLUTION_MODE_CHANGED = 197,
        STATEID_CONF_CONNECTED_CHANGE = 198,
        STATEID_WATCHING_USER_ID_CHANGE = 199,
        STATEID_VOICEPRINT_STATE_CHANGE = 200,
        STATEID_VOICEPRINT_VALUE_CHANGE = 201,
        STATEID_VOICEPRINT_ENABLE_CHANGE = 202,
        STATEID_VOICEPRINT_ERROR_CHANGE = 203,
        STATEID_SETTING_PAGE_CHANGE = 204,
        STATEID_MEDIA_FLOW_MODE_CHANGE = 205,
        STATEID_ATTENDEE_FLAG_206_CHANGE = 206,
        STATEID_ATTENDEE_FLAG_207_CHANGE = 207,
        STATEID_SHARE_AUDIO_CHANGE = 208,
        STATEID_RECV_SHARE_SOUND_CHANGE = 209,
        STATEID_ANNO_TOOL_CLOSE = 210,
        STATEID_USERCLICK_SWAP_CONTENT = 211,
        STATEID_SWITCH_BTN_CLICK = 212,
        STATEID_CONF_VIEW_STATE_CHANGE = 213,
        STATEID_PLAY_FILE_STOP = 214,
        STATEID_AUDIO_MODE_CHANGE = 215,
        STATEID_STOP_LOCAL_RECORD_REASON = 216,
        STATEID_SCREEN_SHOTCUT_FORBIDDEN_CHANGE = 217,
        STATEID_SELF_NAME_CHANGE = 218,
        STATEID_AUTO_CONNECT_AUDIO_STATE = 219,
        STATEID_AUTO_CONNECT_AUDIO_CHANGE = 220,
        STATEID_SHOW_SELECT_AUDIO_WND = 221,
        STATEID_P2P_MODE_222_CHANGE = 222,
        STATEID_VOICEPRINT_INPUT_METHOD_DISABLE = 223,
        STATEID_VOICEPRINT_RECORD_RESULT = 224,
        STATEID_P2P_CONF_MODE_TASK = 225,
        STATEID_CORP_CONFIG_CHANGE = 226,
        STATEID_WORKSPACE_PLUGIN_VERSION_CHANGE = 227,
        STATEID_SHOULD_SHOW_WND_COUNT_CHANGE = 228,
        STATEID_ENHANCE_GALLERY_CHANGE = 229,
        STATEID_AUDIENCE_SIZE_CHANGE = 230,
        STATEID_LOG_PATH_CHANGE = 231,
        STATEID_CORP_CONFIG_232_CHANGE = 232,
        STATEID_DEVICE_VOLUME_CHANGE = 233,
        STATEID_DEVICE_VOLUME_234_CHANGE = 234,
        STATEID_DEPRECATED_SDK_NOTIFY = 235,
        STATEID_CONF_IM_TYPE_CHANGE = 236,
        STATEID_CONF_BASE_INFO_UPDATE = 237,
        STATEID_AUDIO_TNR_SUPPORT_CHANGE = 239,
        STATEID_AGC_LEVEL_CHANGE = 240,
        STATEID_SWITCH_MODE_BUTTON = 241,
        STATEID_ALL_MUTED_CHANGE = 242,
        STATEID_SHARE_FILTER_TYPE_CHANGE = 243,
        STATEID_AI_INTERPRET_CONFIRM = 244,
        STATEID_VIRTUAL_HUMAN_LIST_UPDATE = 246,
        STATEID_SPEAKING_LANGUAGE_CHANGE = 247,
        STATEID_CLEAR_AND_SMOOTH_MODE_CHANGE = 248,
        STATEID_SELECTED_USER_CHANGE = 249,
        STATEID_MULTI_SHARE_TYPE_CHANGE = 250,
        STATEID_SWAP_SCREEN_CONTENT = 251,
        STATEID_AUX_START_ANNOTATION = 252,
        STATEID_DISPLAY_BILINGUAL_CHANGE = 253,
        STATEID_ATTENDEE_LIST_254 = 254,
        STATEID_SUBTITLE_LANGUAGE_CHANGE = 255,
        STATEID_DUMMY_FRAME_CLOSE = 256,
        STATEID_TOOLBAR_RECORD_BTN_CHANGE = 257,
        STATEID_CUSTOM_UI_TEXT_CHANGE = 258,
        STATEID_CUSTOM_UI_IMAGE_CHANGE = 259,
        STATEID_AUTO_FLIP_CHANGE = 260,
        STATEID_SHARE_CAPTURE_TYPE_CHANGE = 261,
        STATEID_SHARING_OWNER_LIST_CHANGE = 262,
        STATEID_WATER_MARK_263 = 263,
        STATEID_OTHER_NUMBER_BY_SIP_CHANGE = 264,
        STATEID_VIRTUAL_HUMAN_DRIVE_CHANGE = 265,
        STATEID_INTERPRET_TYPE_CHANGE = 266,
        STATEID_CONTENT_AUDIT_CHANGE = 267,
        STATEID_GENERAL_WATCH_SENT = 268,
        STATEID_LIVE_WEBINAR_SHARE_INFO_CHANGE = 269,
        STATEID_LIVE_AUDIENCE_WATCH_STATUS_CHANGE = 270,
        STATEID_WEB_LIVE_VIDEO_START = 271,
        STATEID_LIVE_WEBINAR_STATE_CHANGE = 272,
        STATEID_WEB_LIVE_LAYOUT_CHANGE = 273,
        STATEID_WATER_MARK_CHANGE = 274,
        STATEID_MEETING_TIME_INFO_CHANGE = 275,
        STATEID_RECV_KEY_FRAME = 276,
        STATEID_SUPPORT_SCREEN_SHOTCUT_FORBIDDEN_CHANGE = 277,
        STATEID_RAVON_MEETING_SPECIAL_CHANGE = 278,
        STATEID_ATTENDEE_FLAG_279_CHANGE = 279,
        STATEID_AUDIENCE_FLAG_280_CHANGE = 280,
        STATEID_AI_ASSISTANT_OPENED_CHANGE = 282,
        STATEID_AI_ASSISTANT_SUPPORT_CHANGE = 283,
        STATEID_AI_ASSISTANT_STATE_CHANGE = 284,
        STATEID_AI_ASSISTANT_ANSWER_MODE_CHANGE = 285,
        STATEID_SECOND_DIALING_SUPPORT_CHANGE = 286,
        STATEID_SECOND_DIALING_BUTTON = 287,
        STATEID_RECORD_PATH_SELECT = 288,
        STATEID_MAX_SPEAKER_BORDER_CHANGE = 289,
        STATEID_MAX_SPEAKER_CHANGE = 290,
        STATEID_FIRST_VIDEO_FRAME = 291,
        STATEID_SYS_SPEAKER_MUTE_CHANGE = 292,
        STATEID_SYS_MIC_MUTE_CHANGE = 293,
        STATEID_SUBTITLE_LANGUAGE_SRC_CHANGE = 294,
        STATEID_SUBTITLE_LANGUAGE_DST_CHANGE = 295,
        STATEID_CONF_LIVE_TYPE_CHANGE = 298,
        STATEID_MAIN_VIDEO_VIEW_INFO_CHANGE = 299,
        STATEID_START_SHARE = 300,
    };

    using ConfInfo = conf_state_records::ConfInfo;
    using ConfUserInfo = conf_state_records::ConfUserInfo;
    using SimuInterpretChannel = conf_state_records::SimuInterpretChannel;
    using SelfInfoForWaterMark = conf_state_records::SelfInfoForWaterMark;
    using DataShareInfo = conf_state_records::DataShareInfo;
    using WhiteBoardShareInfo = conf_state_records::WhiteBoardShareInfo;
    using SpeakerInfo = conf_state_records::SpeakerInfo;
    using SelfConstantInfo = conf_state_records::SelfConstantInfo;
    using CameraDevice = conf_state_records::CameraDevice;
    using LiveWebinarAudienceInfo = conf_state_records::LiveWebinarAudienceInfo;
    using LiveWebinarInfo = conf_state_records::LiveWebinarInfo;
    using LiveWebinarShareInfo = conf_state_records::LiveWebinarShareInfo;
    using ServerMultiPicInfo = conf_state_records::ServerMultiPicInfo;
    using MeetingTimeInfo = conf_state_records::MeetingTimeInfo;
    using ProxyInfo = conf_state_records::ProxyInfo;
    using ChatMessageInfo = conf_state_records::ChatMessageInfo;
    using AvatarInfo = conf_state_records::AvatarInfo;
    using ExternalAttendeeInfo = conf_state_records::ExternalAttendeeInfo;
    using BreakoutConfInfo = conf_state_records::BreakoutConfInfo;
    using CustomMultiPictureInfo = conf_state_records::CustomMultiPictureInfo;
    static constexpr size_t kShareTextSize = conf_state_records::kShareTextSize;

    // The process's store, created on first use; null only when creating it failed.
    static ConfState* GetInstance();

    // A store of its own, with the defaults of a fresh meeting; the process uses GetInstance.
    ConfState();
    virtual ~ConfState();
    ConfState(const ConfState&) = delete;
    ConfState& operator=(const ConfState&) = delete;

    void SetServices(ConfStateServices services);
    // A snapshot that stays valid while a later SetServices replaces it.
    std::shared_ptr<const ConfStateServices> GetServices() const;

    // Subscriptions and publication. Safe to call from any thread.
    void Subscribe(HWND hWnd, const std::vector<int32_t>& stateIds);
    void UnSubscribe(HWND hWnd);
    void PublishState(STATEID id, intptr_t value = 0);
    void PublishStateTo(HWND hWnd, STATEID id, intptr_t value = 0);
    void PublishStateSync(STATEID id, void* value, const std::function<void(void*)>& release);
    // The ids a window is subscribed to, ascending; empty when it has no entry.
    std::vector<int32_t> GetSubscribedIds(HWND hWnd) const;
    bool HasSubscriber(HWND hWnd) const;

    // Publishers with a fixed id.
    void PublishWebinarAttendeeCountChanged();
    void PublishJoinOrCreateConf(intptr_t kind);
    void PublishBreakoutConfStateChanged();
    void PublishChatNotifyModeChanged();
    void PublishChatPermissionChanged();
    void PublishCloudLiveStatusChanged();
    void PublishConfLiveTypeChanged();
    void PublishConfLockChanged();
    void PublishFrameDestroyed();
    void PublishMicDeviceAttributesChanged(intptr_t value);
    void PublishDeviceChanged(intptr_t value);
    void PublishMonitorChanged();
    void PublishGalleryMaxNumberChanged(int32_t oldNumber, int32_t newNumber);
    void PublishGuestWaitingInfoChanged();
    void PublishConfHasHostChanged();
    void PublishWorkspacePluginVersionChanged();
    void PublishHideNoVideoViewChanged();
    void PublishCustomHotkeysChanged();
    void PublishHowlInhibitionChanged();
    void PublishLocalRecordPathChanged();
    void PublishLogout();
    void PublishVmrMaxDurationChanged();
    void PublishNoiseReduceChanged();
    void PublishAttendeeSizeChanged();
    void PublishMainWndTask154();
    void PublishSelfAllowSpeakChanged();
    void PublishSelfHandupChanged();
    void PublishLocalRecordPermissionChanged(intptr_t value);
    void PublishSelfInviteShareChanged();
    void PublishSelfShareModeChanged();
    void PublishSelfShareStateChanged();
    void PublishSettingNavigate();
    void PublishJoinBreakoutConf(intptr_t value);
    void PublishWebLiveVideoStart(intptr_t value);
    void PublishSimuInterpretOpenChanged();
    void PublishSubtitleFontChanged();
    void PublishSupportSubtitleChanged();
    void PublishDualScreenChanged();
    void PublishWebLiveLayoutChanged(intptr_t value);
    void PublishLayoutModeChanged(intptr_t value);
    void PublishAlwaysShowToolbarChanged();
    void PublishVideoBeautyChanged();
    void PublishVideoMirrorChanged(intptr_t value);
    void PublishVideoSmartSortingChanged();
    void PublishVirtualBgApplied();
    void PublishVirtualBgDeleted();
    void PublishVirtualBgError(intptr_t value);
    void PublishLiveWebinarStateChanged();
    void PublishPrivacyTipClosed();
    void PublishAllBreakoutAttendeesChanged();
    void PublishShareCaptureTypeChanged(int32_t captureType);
    void UpdateCustomUIImage();
    void UpdateCustomUIText();
    void UpdateToolBarRecordBtn();
    void SetInviteState(int32_t value);

    // Setters (UI thread).
    void SetAskHelpCount(int32_t count);
    void SetAttendeeListFlag(int32_t value);
    void SetAudienceListCount(int32_t count);
    void SetAudienceListUpdate();
    void SetAudienceQrcode(const std::string& text);
    void SetAudienceSpeaking(bool isSpeaking);
    void SetAudioConfTip(const std::string& tip);
    void SetAuthNonce(const std::string& nonce, bool notify);
    void SetAutoHideToolBar(bool isAutoHide);
    void SetBusyFlag(int32_t value);
    void SetChatState(int32_t state);
    void SetClickAnnoBtn();
    void SetCloudRecordState(int32_t status);
    void SetCompositeRenderingWindow(HWND value);
    void SetConfMediaFlowMode(int32_t mode);
    void SetConfUserInfo(const ConfUserInfo& info);
    void SetDataConfReconnectTime(int32_t time);
    void SetDepartInfo(const std::string& name, const std::string& departmentId);
    void SetEnableE2EEncrypt(bool enable);
    void SetEnableRequestAnnotation(bool value);
    void SetEnableSwitchFlag(int32_t value);
    void SetEnterpriseType(int32_t type);
    void SetFirstMarkedUserId(int32_t userId);
    void SetFirstUseTipShown(int32_t index, bool value);
    void SetFrameWndInPrimary(int32_t value);
    void SetFreeUser(int32_t value);
    void SetGrantChairmanResult(int32_t result);
    void SetHandupCount(int32_t value);
    void SetHandupCount2(int32_t value);
    void SetHasAppliedSummaryDefault(bool value);
    void SetHasDeleteMember(int32_t value);
    void SetHasRecordPermission(int32_t value);
    void SetHasSharePermission(int32_t value);
    void SetHasShownNotSeparateTips(bool value);
    void SetHasStartedLocalRecord(bool value);
    void SetHasVideo(int32_t hasVideo);
    void SetInitRectChanged();
    void SetInterpreterConfirmResult();
    void SetIsAIInterpret(bool isAIInterpret);
    void SetIsAutoHideConfName(bool value);
    void SetIsBeRemoteControled(int32_t isBeRemoteControled);
    void SetIsBreakoutSubConf(bool value);
    void SetIsCoHost(bool value);
    void SetIsConfConnected(bool isConnected);
    void SetIsCtd(bool isCtd);
    void SetIsCtdConf(bool isCtdConf);
    bool GetIsCtd() const { return m_isCtd; }
    void SetIsMultiShareMode(bool isMultiShareMode);
    bool IsMultiShareMode() const { return m_isMultiShareMode; }
    tagCallRecordInfo GetCallRecordInfo() const { return m_callRecordInfo; }
    void SetCallRecordInfo(const tagCallRecordInfo& record) { m_callRecordInfo = record; }
    void SetIsDataControlingShowToolBar(bool value);
    void SetIsDataView(int32_t value);
    void SetIsEditingInputBar(bool value);
    void SetIsFirstAttendeeListUpdate(bool value);
    void SetIsFirstAudienceListUpdate(bool isFirst);
    void SetIsGrantChairmanScene(bool isGrantChairman);
    void SetIsHighResolutionMode(bool isHighResolution);
    void SetIsInIndependentAnno(bool isInAnno);
    void SetIsLockMeeting(bool value);
    void SetIsOverlapShareScreen(bool isOverlap);
    void SetIsP2PConnected(bool value);
    void SetIsP2PMode(bool value);
    void SetIsReconnecting(bool value);
    void SetIsRecv1080p(bool isRecv);
    void SetIsRemoteControling(bool value);
    void SetIsScreenShotcutForbidden(bool isForbidden);
    void SetIsShareApp(bool value);
    void SetIsShareQualityFirst(bool isShareQualityFirst);
    void SetIsShowSmallWnd(bool value);
    void SetIsShowToolDocker(bool isShow, bool notify);
    void SetIsShowTopToolDocker(bool isShow);
    void SetIsShowTransCaption(bool value);
    void SetIsSubtitleOpen(bool value);
    void SetIsSubtitleSwitchOn(bool value);
    void SetIsSupportAudienceSubtitles(bool isSupport);
    void SetIsSupportAudioTnrInMediaSeparate(int32_t supportTnr);
    void SetIsSupportBreakoutConf(bool value);
    void SetIsSupportExtendOption(int32_t value);
    void SetIsSupportMeeting(int32_t value);
    void SetIsSupportScreenShotcutForbidden(bool isSupport);
    void SetIsSupportShareStrategy(int32_t bSupport);
    void SetIsSvcConf(int32_t value);
    void SetIsToastShareAudio(int32_t bToastShareAudio);
    void SetConfSupportAIAssistant(bool isSupport);
    void SetIsUiSdkSubscribeSubtitleNotify(bool isScribed);
    void SetIsUseConfctrlTempToken(bool isUseTempToken);
    void SetIsUsedP2PMiniView(bool isUsed);
    // The other party of the two-party call being started.
    void SetP2PPeerAttendee(const KIVSDK::tagAttendeeBaseInfo& peer) { m_p2pPeerAttendee = peer; }
    const KIVSDK::tagAttendeeBaseInfo& GetP2PPeerAttendee() const { return m_p2pPeerAttendee; }
    void SetIsVirtualHumanDrive(bool value);
    void SetIsWatch1080p(bool isWatch1080p);
    void SetIsWaterMarkOn(bool isOn);
    void SetLocalRecordLayout(int32_t layoutMode);
    void SetLocalRecordMode(int32_t value);
    void SetLocalRecordTime(int64_t value);
    void SetLockShare(int32_t value);
    void SetMainVideoViewInfo(const std::string& value, const std::string& key);
    void SetMarkedAttendeeCount(int32_t count);
    void SetMemberAddEnabled(int32_t value);
    void SetMemberVideoNetQuality(int32_t userId, int32_t quality);
    void SetMessageDisplayTime(uint32_t seconds);
    void SetMicInputLevel(int32_t value);
    void SetMicLevel(int32_t value);
    void SetMsgBoxDone();
    void SetMsgBoxDone2();
    void SetNoRecvRequest(int32_t type, bool value);
    void SetOldSelfRole(int32_t selfRole);
    void SetPlainAttendeeCount(int32_t count);
    void SetQrcode(const std::string& text);
    void SetRecvMaxResolution(int32_t resolution);
    void SetRemoteControllerNumber(const std::string& number);
    void SetSecondMarkedUserId(int32_t userId);
    void SetSelfAccount(const std::string& text);
    void SetSelfAccountPrefix(const std::string& text);
    void SetSelfAskHelpStatus(int32_t askHelpType);
    void SetSelfInfoForWaterMark(const SelfInfoForWaterMark& info);
    void SetSelfLocalRecordInfo(int32_t value);
    void SetSelfLocalRecordState(int32_t localRecordState);
    void SetSelfLoginText(const std::string& text);
    void SetSendMaxResolution(int32_t resolution);
    void SetServerCodecType(int32_t serverCodecType);
    void SetServerMultiPicInfo(const ServerMultiPicInfo& info);
    void SetSettingSideBarShown();
    void SetShareQuality(int32_t value);
    void SetShowAudienceList(bool show);
    void SetShowAudioQualityTip(bool value);
    void SetShowAudioQualityTip2(bool value);
    void SetSideBySideMode(int32_t mode);
    void SetSignalLevel(int32_t value);
    void SetSimuInterpretInfo(const std::vector<SimuInterpretChannel>& channels);
    void SetSmallContainerCollapsed(bool isCollapsed);
    void SetSpeakerOutputLevel(int32_t value);
    void SetSubtitleLanguageDst(const std::vector<std::string>& dstList);
    void SetSubtitleLanguageSrc(const std::vector<std::string>& srcList);
    void SetSupportSecondDialing(bool isSupport);
    void SetUpdateCustomButton(int32_t buttonPos, int32_t index);
    void SetUserSelectleftRightLayout(bool isSelect);
    void SetVideoMemberCountChanged();
    void SetViewOption(int32_t value);

    // Lists, avatars, chat messages and small operations.
    void ChatUnReadNotify(int32_t count);
    void UpdateMessage(const ChatMessageInfo* msgInfo);
    void NewChatMsgNotify(int64_t msgId);
    void MemberOrChatWndModeChange();
    void ConfigCustomButton(int32_t buttonPos);
    void EnableAnnotatorDynamicBackground(bool enable);
    void EnableOriginVoice(bool enable);
    void AddTransparentHWND(HWND hWnd);
    void EraseHasAnnoToolShareOwnerUserId(int32_t shareOwnerUserId);
    void SetAvatarInfo(const std::string& key, const AvatarInfo& info);
    void SetExternalAvatarInfo(const std::string& key, const AvatarInfo& info);
    void UpdateAvatarInfo(const std::string& key, const AvatarInfo& info);
    void UpdateExternalAvatarInfo(const std::string& key, const AvatarInfo& info);
    void StoreAvatarInfo(const std::string& key, const AvatarInfo& info) { m_avatarMap[key] = info; }
    void SetSupportAnnotationPermission(bool value) { m_isSupportAnnotationPermission = value; }
    void SetAnnoRenderWnd(int32_t value) { m_annoRenderWnd = value; }
    void SetCurrentShareCamera(int32_t shareType, intptr_t id, uint32_t number, const std::string& name);
    void SetCustomMenuParam(const std::vector<CustomMenuButton>& params);
    // A copy of the host's custom menu entries, in the host's order.
    std::vector<CustomMenuButton> GetCustomMenuParam() const;
    void ClearShareCountTipFlag() { m_shouldHandleSharingCount = false; }
    int32_t IncShareRenderFailCount() { return ++m_shareRenderFailCount; }
    bool IsChangeOrFirstTime(int32_t a, int32_t b);
    // The UI's attendee state of an external invitee's state.
    static int32_t ConvertExternalState(int32_t state);

    // Lookups in held maps and lists.
    int32_t GetAnnoState(int32_t shareOwnerUserId) const;
    AvatarInfo GetAvatarInfo(const std::string& account, const std::string& number) const;
    bool GetAudioSysErr(int32_t devType, int32_t& err) const;
    int32_t GetMemberVideoNetQuality(int32_t userId) const;
    bool IsNoRecvRequest(int32_t key) const;
    bool IsShareKeyFrameReceived(int32_t shareId) const;
    bool GetOtherNumbersBySip(const std::string& sip, std::vector<std::pair<std::string, int32_t>>& numbers) const;
    bool HasInterpretChannel(int32_t channel) const;
    static bool HasNonEmptyNumber(const std::vector<std::pair<std::string, int32_t>>& numbers);
    bool IsBroadcastGroupId(const std::string& groupId) const;
    bool IsConfChatGroupId(const std::string& groupId) const;
    // The own share: type, id, number and name; type 4 and nothing else while not sending.
    void GetCurSharingSelfInfo(int32_t& shareType, intptr_t& id, uint32_t& number, std::string& name) const;
    bool GetIsRecvShareSound() const { return m_shareAudioRecvState[0] != 0 && m_shareAudioRecvState[1] != 0; }
    int32_t GetSelfUserId() const { return m_selfConstantInfo.userId; }
    int32_t GetSpkLevel() const;
    int32_t GetChatMsgCount() const { return m_iChatMsgCount; }
    int32_t GetMemberOrChatWndMode() const { return m_MemberOrChatWndMode; }
    bool IsOriginVoiceEnabled() const { return m_isOriginVoiceOn; }
    bool GetIsAnnotatorDynamicBackground() const { return m_isAnnotatorDynamicBackgroundEnabled; }
    const std::vector<HWND>& GetTransparentHwnds() const { return m_transparentHwnds; }

    // Own devices.
    void SetMicOn(uint32_t on);
    void SetIsSupportAS(int32_t value);
    void SetCameraOn(int32_t cameraStatus);
    void SetAudioSysErr(int32_t devType, int32_t err);
    void SetAudioSysMicMute(int32_t devType, int32_t isMute);
    void SetAudioHasNoDeviceErr(int32_t devType);
    void SetCameraDevice(const CameraDevice& device);
    void SetCameraDeviceErr(const std::string& deviceId, int32_t err);
    void SetClickMicBtn(bool value);
    void SetClickSpeakerBtn(bool value);
    void SetClickCameraBtn(bool value);
    void SetMicBtnDis(int32_t value);
    void SetMicOffByHowling();
    void SetMusicMode(bool value);
    void SetSpeakingState(int32_t value);
    void SetIsCameraClosedByLowBW(bool value);
    void SetIsShareAudio(int32_t bShareAudio);

    // Sharing owners, annotation, speakers and the watched user.
    void SetAnnoState(int32_t state, int32_t shareOwnerUserId);
    void SetHasAnnoToolShareOwnerUserId(int32_t shareOwnerUserId);
    void SetDataAnnoState(int32_t value);
    void SetControlingByUserId(int32_t userId);
    void SetControlingShareOwnerUserId(int32_t userId);
    void SetIsCollaborateEnabled(bool value) { m_isCollaborateEnabled = value; }
    bool GetIsCollaborateEnabled() const { return m_isCollaborateEnabled; }
    void SetDataSharingOwnerList(const std::vector<DataShareInfo>& list);
    void SetWhiteBoardSharingOwnerList(const std::vector<WhiteBoardShareInfo>& list);
    void SetSharingOwnerList();
    void SetIsRecvDataSharing(bool isRecv);
    void SetIsSendData(bool isSend);
    void SetStartSharingState(int32_t isPrepareSharing, int32_t oldShareType);
    // A start-share request that came before the data conference was ready; replayed once.
    void SetParkedStartShare(const StartShareParam& param) {
        m_parkedStartShare = param;
        m_isParkedStartShare = 1;
    }
    bool HasParkedStartShare() const { return m_isParkedStartShare != 0; }
    const StartShareParam& GetParkedStartShare() const { return m_parkedStartShare; }
    void ClearParkedStartShareFlag() { m_isParkedStartShare = 0; }
    // Publishes state 51 when the handle changes.
    void SetDataConfHandle(uint32_t handle);
    uint32_t GetDataConfHandle() const { return m_dataConfHandle; }
    int32_t GetBusyFlag() const { return m_busyFlag; }
    int32_t GetIsShareLocked() const { return m_isShareLocked; }
    bool GetIsShareQualityFirst() const { return m_isShareQualityFirst; }
    int32_t GetIsSupportShareStrategy() const { return m_bSupportShareStrategy; }
    bool GetRemoteAnnoEnabled() const { return m_enableRequestAnnotation; }
    // The view information of no share.
    DataConfViewInfo GetCurDefaultSharingOwner() const { return DataConfViewInfo(); }
    void SetShareSelectHwnd(HWND hWnd);
    void SetShareAudioRecvState(int32_t a, int32_t b);
    void SetShareMsgBox(HWND hWnd) { m_shareMsgBox = hWnd; }
    void ShareInfoChanged();
    bool ShouldHandleSharingCount() const { return m_shouldHandleSharingCount; }
    void SetSelfConstantInfo(const SelfConstantInfo& info) { m_selfConstantInfo = info; }
    void SetShareWatchList(const std::vector<uint32_t>& userIds);
    void SetShareKeyFrameReceived(int32_t userId);
    void SetMaxSpeakerUserId(int32_t userId);
    void SetSpeakersInfo(const std::vector<SpeakerInfo>& speakers);
    void SetWatchingUserId(int32_t watchUserId, bool clearSaveWatchingInfo);

    // Webinar and audience.
    void SetAudienceWatchStatus(bool isAllowJoin, bool isPaused);
    void SetLiveAudienceWatchStatus(bool isAllowAudienceJoinConf, bool isPause);
    void SetLiveWebinarInfo(const LiveWebinarAudienceInfo& info);
    void SetLiveWebinarShareInfo(const LiveWebinarShareInfo& info);
    void SetLiveAudienceIsInConf(bool inConf);
    void SetLiveWebinarIsPaused(bool isPause);
    void SetWebinarIsDownGrade(bool isDownGrade);
    void SetIsActiveWebinar(bool value);
    void SetActualAudienceSize(int32_t size);
    void SetIsShowAudienceSize(bool value);
    void SetMultipliedAudienceSize(int32_t size);
    void SetProxyInfo(const ProxyInfo& info, bool notify);
    const ProxyInfo& GetProxyInfo() const { return m_proxyInfo; }

    // Resets at the end of a meeting and on moves between rooms.
    void Clear();
    void ClearForBreakoutConf();
    void ClearForWaitingRoom();
    void ClearAnnoState() { m_annoStateMap.clear(); }
    void ClearConfTipFlags() { m_confTipFlags.clear(); }
    void ClearSubtitleTexts() { m_subtitleTextMap.clear(); }
    void SetIsInWaitingRoom(bool value);
    void SetIsSupportLocalRecord(bool value);

    // Conference information and chat groups.
    void SetConfInfo(const ConfInfo& info);
    void SetConfTipFlag(int32_t type, bool value);
    void SetConfServerType(int32_t confServerType);
    void SetConfIMType(int32_t confImType);
    void SetConfBroadcastIMGroupId(const std::string& broadcastIMGroupId);
    void SetConfBroadcastCIMGroupId(const std::string& broadcastCIMGroupId);
    void SetConfChatGroupId(const std::string& groupId);
    void SetConfCIMGroupId(const std::string& groupId);
    void SetWaitingRoomChatGroupId(const std::string& groupId);
    void SetWaitingRoomCIMGroupId(const std::string& groupId);
    void SetWaitUrl(const std::string& url);
    void SetWaitingListUpdate();
    void SetWaitingListCountUpdate();
    void SetChatTargetInWaitingRoom(int32_t value);
    void SetServerTimeDifference(int64_t difference);
    void SetMeetingTimeInfo(const MeetingTimeInfo& info);
    void SetOtherNumberBySip(const std::string& sip, const std::vector<std::pair<std::string, int32_t>>& numbers);
    void SetExternalNumbers(const std::string& numbers);
    // Set from the conference base information.
    void SetIsWebinar(bool value) { m_isWebinar = value; }

    // Participants: the cached lists, handed out for reading and filling in place.
    std::vector<PARTICIPANT_INFO>& GetAttendeeList() { return m_attendeeList; }
    std::vector<PARTICIPANT_INFO>& GetAudienceList() { return m_audienceList; }
    std::vector<PARTICIPANT_INFO>& GetWaitingAttendeeList() { return m_waitingList; }
    std::vector<PARTICIPANT_INFO>& GetWaitingRoomManagerList() { return m_waitingRoomMemberList; }
    std::vector<PARTICIPANT_INFO>& GetGrantChairmanAttendeeList() { return m_grantChairmanAttendeeList; }
    std::vector<PARTICIPANT_INFO>& GetDataViewAttendeeList() { return m_dataViewAttendeeList; }
    std::map<std::string, PARTICIPANT_INFO>& GetExternalAttendeeList() { return m_externalAttendeeMap; }
    const PARTICIPANT_INFO& GetPrivateChatTarget() const { return m_privateChatTarget; }
    const PARTICIPANT_INFO& GetSelectedAttendee() const { return m_selectedAttendee; }
    const SharingOwnerInfo& GetShareProjectionAttendee() const { return m_shareProjectionAttendee; }
    // The core SDK's attendee-list event: the list rebuilt from its records, recounted, announced.
    void UpdateAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& records);
    // The list asked of the core SDK again, recounted and announced.
    void RefreshAttendeeList();
    void SetAttendeeList();
    void SetGrantChairmanAttendeeList();
    void ClearGrantChairmanAttendeeList() { m_grantChairmanAttendeeList.clear(); }
    void UpdateExternalAttendeeList(const std::vector<ExternalAttendeeInfo>& list);
    // The UI's attendee states of an external invitee's state, in the second numbering.
    static int32_t ConvertExternalSecondState(int32_t state);
    void SetShareProjectionAttendee(const SharingOwnerInfo& info);
    void SetSelectedAttendee(const PARTICIPANT_INFO& info) { m_selectedAttendee = info; }
    void SetPrivateChatTarget(int32_t userId);
    void SetWaitingRoomPrivateChatTarget(const PARTICIPANT_INFO& attendee);
    PARTICIPANT_INFO GetAIAssistantAttendee() const;
    uint32_t GetAIAssistantUserId() const;
    void CountOrdinaryAttendees();
    int32_t GetParticipantCount() const { return m_ordinaryAttendeeCount; }
    bool GetHasOtherParticipant() const { return m_ordinaryAttendeeCount >= 2; }
    int32_t GetMarkedAttendeeCount() const { return m_markedAttendeeCount; }
    int32_t GetPlainAttendeeCount() const { return m_plainAttendeeCount; }
    int32_t GetFirstMarkedUserId() const { return m_firstMarkedUserId; }
    int32_t GetSecondMarkedUserId() const { return m_secondMarkedUserId; }
    bool IsPlainAttendee(uint32_t userId) const;
    using ParticipantPredicate = std::function<bool(const PARTICIPANT_INFO&)>;
    PARTICIPANT_INFO FindParticipant(const ParticipantPredicate& pred) const;
    PARTICIPANT_INFO FindWaitingAttendee(const ParticipantPredicate& pred) const;
    PARTICIPANT_INFO FindWaitingRoomManager(const ParticipantPredicate& pred) const;
    PARTICIPANT_INFO FindWaitingRoomChatTarget(const ParticipantPredicate& pred) const;
    // The name (in the UI language) of the participant with this number; `defaultText` when none.
    void GetParticipantNameByNumber(std::string& name, const std::string& number, const std::string& defaultText) const;
    void GetRemoteControllerInfo(PARTICIPANT_INFO& info) const;

    // Live answers of the core SDK (timed calls; nothing is stored).
    bool GetAllowAudienceJoinConf() const;
    int32_t GetAudienceCount() const;
    int32_t GetAudienceLayoutType() const;
    void GetAudioSysMicMute(int32_t devType, int32_t& isMute) const;
    int32_t GetCameraPermission() const;
    int32_t GetChatPermission() const;
    bool GetConfIsAllowRename() const;
    bool GetConfIsPause() const;
    int32_t GetConfModeType() const;
    int32_t GetHandState() const;
    int32_t GetHasChairman() const;
    bool GetIsAllMute() const;
    bool GetIsAllowOpenCamera() const;
    int32_t GetIsAllowUnmute() const;
    bool GetIsOpenWaitingRoom() const;
    bool GetIsSelfHasLocalRecordPriviledge() const;
    bool GetIsSupportCoHost() const;
    bool GetIsSupportInviteShare() const;
    bool GetIsSupportWaitingRoom() const;
    int32_t GetLockState() const;
    int32_t GetRangeJoinConf() const;
    bool GetSelfAllowSpeak() const;
    bool GetSelfHandup() const;
    bool GetSelfHasRetrieveHostPermission() const;
    bool GetSelfHasRoleSwitch() const;
    bool GetSelfIsInvitedShare() const;
    std::string GetSelfName() const;
    int32_t GetSelfRole() const;
    int32_t GetSelfShareMode() const;
    bool GetSelfShareState() const;
    bool GetSimuInterpretState() const;
    int32_t GetVideoMemCount() const;
    bool IsArAssisting() const;
    int32_t GetCloudLiveState() const;
    int32_t GetConfLiveState() const;
    bool HasLivePermission() const;
    bool GetIsLiveAudience() const { return m_liveWebinarInfo.isValid && m_liveWebinarInfo.isLiveAudience; }
    int32_t GetChatUserType() const { return GetIsLiveAudience() ? 2 : (m_confInfo.isAudience != 0 ? 1 : 0); }
    // From the meeting information.
    int64_t GetStartTime() const;
    int64_t GetEndTime() const;
    int32_t GetConfCreateMode() const;
    bool IsProjectionConf() const { return GetConfCreateMode() == 4; }
    int32_t GetConfIsSupportBreakoutConf() const;
    int32_t GetConfIsSupportWatchFuzzResolution() const;
    bool GetIsAllowMultiShare() const;
    bool GetIsP2pConf() const;
    bool IsCreator() const;
    bool IsSupportGuestInviteAttendee() const;
    bool IsForbidOpenCamera() const;
    std::string GetCloudLiveUrl() const;
    int32_t GetMaxSubBreakoutConfNum() const;
    DataShareInfo GetDefaultViewSharingOwnerInfo() const;
    bool HasManageRight() const;
    // Milliseconds left in the breakout rooms.
    int32_t GetBreakoutConfRemainTime() const;
    int32_t GetSelfInterpreterState() const;
    bool GetConfIsSupportSubtitle() const;
    int32_t GetJoinStatus() const;
    CustomMultiPictureInfo GetCustomMultiPictureInfo() const;
    // Visibility and permission rules.
    bool GetConfIsInBreakoutConf() const { return m_isBreakoutSubConf; }
    bool GetIsInAudienceWaiting() const;
    bool IsNeedHandupToUnmute() const;
    bool IsMicDeviceError() const;
    bool IsSendAndRecvShare() const;
    bool IsShowWaitingRoomChatTarget() const;
    bool IsVasMultiPic() const;
    bool GetIsMainFrameLocalShare() const;
    bool IsToolBarMicShown() const;
    bool IsSupportSubtitle() const;
    bool IsEnabledInviteOpenCamera() const;
    bool IsEnabledInviteOpenMic() const;
    bool IsEnabledForceCloseCamera() const;
    bool IsAllowSpaceKeyUnmute() const;
    bool IsDataControllingInDummyFrame() const;
    bool IsShowShareInMultiPicture() const;
    bool GetCustomMultiPicShareFlag() const;
    const std::string& GetSelfConstantInfoText() const { return m_selfConstantInfo.text; }
    // Whether a chat message may go out under the own identity.
    bool CheckSelfChatIdentity() const;
    // `base` with its core-SDK entries answered by the core SDK (the process's store uses them);
    // the other entries stay as given.
    static ConfStateServices CoreSdkServices(ConfStateServices base = {});

    // Texts of the meeting.
    void AppendURL2Link(std::string& text, bool forAudience);
    void AppendConfIdInfo(std::string& text, bool forAudience);
    void AppendMobileLink(std::string& text);
    void GetConfLinkText(std::string& text, bool forAudience);
    std::string GetCurConfId() const;
    std::string GetChairmanPwd() const;
    std::string GetGuestPwd() const;
    std::string GetAudiencePwd() const { return m_confInfo.GetaudiencePwd(); }
    void GetDialNumbers(std::string& first, std::string& second) const;
    std::string GetDialCnNumber() const;
    std::string GetDialCnAndEnNumber() const;
    // The built-in dial-in numbers shown when none is configured.
    void SetDefaultDialNumbers(const std::string& first, const std::string& second);
    static std::wstring GetAttendeeStateText(int32_t state);
    // A conference id or password as shown: groups of three unless the display mode is 2.
    std::string FormatConfId(const std::string& text) const;
    // The current breakout room (the service when one is installed, else the core SDK).
    BreakoutConfInfo GetBreakoutConfInfo() const;
    KIVSDK::tagBreakoutConfSetting GetBreakoutConfSetting() const;
    // The own breakout record: its room in subConfId ("0" for none) and subConfName.
    PARTICIPANT_INFO GetSelfBreakoutConfInfo() const;
    // Milliseconds of the meeting so far, by the server's clock.
    int64_t GetMeetingTimeDiff() const;
    bool GetIsConfCrossDay() const { return m_isConfCrossDay; }
    // The start's date ("2026-03-03" and the weekday's name) and the times ("09:05-10:00").
    std::wstring GetConfDate() const;
    std::string GetConfTime();
    static std::wstring GetWeekDayName(int weekday);
    std::string GetConfWaterMarkText() const;
    void GetConfServerAddr(std::string& address, std::string& port) const;
    std::string GetLoginServerAddr() const;
    // A copy whose server address carries the configured default domain.
    void GetProxyInfo(ProxyInfo& info) const;
    bool GetBreakoutConfUsed() const;
    // The interpretation channel's language: built in for 1 to 16, else the conference's own.
    void GetLanguageList(LanguageDescriptor& descriptor, int32_t channel);
    std::vector<LanguageDescriptor> GetSortedLanguageList();
    void SetArAssistAttendee(const PARTICIPANT_INFO& attendee);
    const PARTICIPANT_INFO& GetArAssistAttendee() const { return m_arAssistAttendee; }

    // Rules over stored fields.
    bool IsServerMultiPicOn() const { return m_serverMultiPicInfo.serverMultiPicState == 1; }
    bool IsShowTitleInMultiPic() const {
        return m_serverMultiPicInfo.serverMultiPicState == 1 && !m_serverMultiPicInfo.participantID.empty();
    }
    bool IsControlingShareOwner(int32_t userId) const { return userId != 0 && userId == m_controlingShareOwnerUserId; }
    bool IsSelfAIInterpreter() const { return m_confInfo.interpreterState != 0 && m_confInfo.interpretType == 1; }
    bool GetWatchStatusAbnormal() const { return m_audienceWatchStatus != 1; }
    bool IsSessionAudioUsable() const;
    bool IsInConf() const;
    bool IsOutOfConf() const { return !IsInConf(); }
    bool IsShowPreviewWnd() const;
    bool IsMicAvailable() const;
    bool GetIsMicForbidden() const;
    // Roles and breakout rooms, from the core SDK's live answers.
    int GetAuthority() const;
    bool IsChairMan() const;
    bool IsChairmanOrCohost() const { return GetAuthority() > 1; }
    int GetBreakoutConfState() const;
    bool GetIsBreakoutConfStarted() const { return GetBreakoutConfState() == 2; }
    bool GetIsBreakoutConfRunning() const;
    bool GetIsBreakoutConfIdle() const;
    bool IsInvitedToBreakoutConf();
    bool IsShowAskHelpButton();
    bool IsShowBreakoutConfButton();
    bool IsShowBreakoutConfButtonInSubConf() { return IsShowBreakoutConfButton() && m_isBreakoutSubConf; }
    bool IsShowBreakoutConfButtonInMainConf() { return IsShowBreakoutConfButton() && !m_isBreakoutSubConf; }
    // The venue-control failure tip: at most three per meeting, a minute apart.
    bool IsNeedShowVenueCtrlFailTip();

    // Getters of stored fields.
    const ConfInfo& GetConfInfo() const { return m_confInfo; }
    const std::string& GetconfId() const { return m_confInfo.confId; }
    int32_t GetInviteState() const { return m_inviteState; }
    int32_t GetHasVideo() const { return m_hasVideo; }
    int32_t GetMicLevel() const { return m_micLevel; }
    int32_t GetSignalLevel() const { return m_signalLevel; }
    int32_t GetAskHelpCount() const { return m_askHelpCount; }
    int32_t GetAudienceListCount() const { return m_audienceListCount; }
    bool GetIsAudienceSpeaking() const { return m_isAudienceSpeaking; }
    const std::string& GetAudioConfTip() const { return m_audioConfTip; }
    const std::string& GetAuthNonce() const { return m_authNonce; }
    int32_t GetChatState() const { return m_chatState; }
    int32_t GetCloudRecordState() const { return m_cloudRecordState; }
    HWND GetCompositeRenderingWindow() const { return m_hwndCompositeRendering; }
    const ConfUserInfo& GetConfUserInfo() const { return m_confUserInfo; }
    const std::map<std::string, std::string>& GetDepartInfoMap() const { return m_departInfoMap; }
    int32_t GetEnterpriseType() const { return m_enterpriseType; }
    int32_t GetConfServerType() const { return m_confServerType; }
    int32_t GetConfIMType() const { return m_confImType; }
    bool GetFirstUseTipShown(int32_t index) const { return m_firstUseTipShown[index == 1 ? 1 : 0]; }
    bool GetIsBreakoutSubConf() const { return m_isBreakoutSubConf; }
    bool GetIsCoHost() const { return m_isCoHost; }
    int32_t GetOldSelfRole() const { return m_oldSelfRole; }
    bool GetIsFirstAttendeeListUpdate() const { return m_isFirstAttendeeListUpdate; }
    bool GetIsFirstAudienceListUpdate() const { return m_isFirstAudienceListUpdate; }
    HWND GetShareSelectHwnd() const { return m_shareSelectHwnd; }
    bool GetLiveWebinarIsPaused() const { return m_liveWebinarIsPaused; }
    bool GetIsInWaitingRoom() const { return m_isInWaitingRoom; }
    bool GetIsSubtitleOpen() const { return m_isSubtitleOpen; }
    bool GetIsUiSdkSubscribeSubtitleNotify() const { return m_isUiSdkScribeSubtitleNotify; }
    bool GetIsSupportAudioTnr() const { return m_isSupportAudioTnr; }
    bool GetIsConfSupportAIAssistant() const { return m_isConfSupportAIAssistant; }
    bool GetIsSupportLocalRecord() const { return m_isSupportLocalRecord; }
    int32_t GetSpeakingState() const { return m_speakingState; }
    int32_t GetShareAudio() const { return m_bShareAudio; }
    int32_t GetLocalRecordMode() const { return m_localRecordMode; }
    int32_t GetHasRecordPermission() const { return m_hasRecordPermission; }
    bool GetIsConfConnected() const { return m_isConfConnected; }
    bool GetIsDataControlingShowToolBar() const { return m_isDataControlingShowToolBar; }
    bool GetIsShowToolDocker() const { return m_isShowToolDocker; }
    bool GetIsShowTopToolDocker() const { return m_isShowTopToolDocker; }
    bool GetIsBeRemoteControled() const { return m_isBeRemoteControled; }
    bool GetIsP2PConnected() const { return m_isP2PConnected != 0; }
    bool GetIsP2PMode() const { return m_isP2PMode; }
    bool GetIsHighResolutionMode() const { return m_isHighResolutionMode; }
    int64_t GetLocalRecordTime() const { return m_localRecordTime; }
    const std::map<std::string, std::string>& GetMainVideoViewInfo() const { return m_mainVideoViewInfo; }
    const std::map<int32_t, int32_t>& GetMemberVideoNetQuality() const { return m_memberVideoNetQuality; }
    uint32_t GetMessageDisplayTime() const { return m_messageDisplayTime; }
    int32_t GetMicInputLevel() const { return m_micInputLevel; }
    const std::string& GetRemoteControllerNumber() const { return m_remoteControllerNumber; }
    int32_t GetSelfLocalRecordState() const { return m_selfLocalRecordState; }
    bool GetIsSettingSideBarShown() const { return m_isSettingSideBarShown; }
    int32_t GetSideBySideMode() const { return m_sideBySideMode; }
    const std::vector<SimuInterpretChannel>& GetSimuInterpretChannels() const { return m_simuInterpretChannels; }
    int32_t GetShareCaptureType() const { return m_shareCaptureType; }
    uint8_t GetBreakoutJoinState() const { return m_breakoutJoinState; }
    const std::string& GetConfBroadcastIMGroupId() const { return m_broadcastIMGroupId; }
    const std::string& GetConfBroadcastCIMGroupId() const { return m_broadcastCIMGroupId; }
    const std::string& GetConfChatGroupId() const { return m_confChatGroupId; }
    const std::string& GetConfCIMGroupId() const { return m_confCIMGroupId; }
    const std::string& GetWaitingRoomChatGroupId() const { return m_waitingRoomChatGroupId; }
    const std::string& GetWaitingRoomCIMGroupId() const { return m_waitingRoomCIMGroupId; }
    const std::string& GetWaitUrl() const { return m_waitUrl; }
    int32_t GetIsWaitingRoomChatTarget() const { return m_isWaitingRoomChatTarget; }
    int64_t GetServerTimeDifference() const { return m_serverTimeDifference; }
    // Whether a one-time tip was shown in the current meeting (keyed by the core SDK's meeting id).
    bool IsConfTipFlagSet(int32_t type) const;
    bool GetSelfIsAnonymous() const { return m_selfIsAnonymous; }
    bool GetIsWebinar() const { return m_isWebinar; }
    const MeetingTimeInfo& GetMeetingTimeInfo() const { return m_meetingTimeInfo; }
    int32_t GetExtendTime() const { return m_extendTime; }
    const std::map<std::string, std::vector<std::pair<std::string, int32_t>>>& GetOtherNumbersBySip() const {
        return m_otherNumbersBySip;
    }
    int32_t GetMicOn() const { return m_bMicOn; }
    int32_t GetCameraStatus() const { return m_cameraStatus; }
    // The camera in use as SetCameraDevice stored it.
    const CameraDevice& GetCameraDevice() const { return m_cameraDevice; }
    bool GetIsCameraClosedByLowBW() const { return m_isCameraClosedByLowBW; }
    int32_t GetMicErr() const { return m_MicErr; }
    int32_t GetSpkErr() const { return m_SpkErr; }
    int32_t GetMicBtnDisabled() const { return m_micBtnDisabled; }
    bool GetIsHowlingTipEnabled() const { return m_isHowlingTipEnabled; }
    // The last error of a camera; 0 for a camera without one.
    int32_t GetCameraDeviceErr(const std::string& deviceId) const;
    int32_t GetAudienceWatchStatus() const { return m_audienceWatchStatus; }
    int32_t GetLiveWatchStatus() const { return m_liveWatchStatus; }
    const LiveWebinarInfo& GetLiveWebinarInfo() const { return m_liveWebinarInfo; }
    const LiveWebinarShareInfo& GetLiveWebinarShareInfo() const { return m_liveWebinarShareInfo; }
    bool GetWebinarIsDownGrade() const { return m_webinarIsDownGrade; }
    int32_t GetActualAudienceSize() const { return m_actualAudienceSize; }
    int32_t GetMultipliedAudienceSize() const { return m_multipliedAudienceSize; }
    // The own user's anonymity as the login state reports it; read by SetMessageDisplayTime.
    void SetSelfIsAnonymous(bool value) { m_selfIsAnonymous = value; }
    const std::vector<DataShareInfo>& GetSharingList() const { return m_sharingList; }
    bool GetIsRecvDataSharing() const;
    bool GetIsSendData() const { return m_bIsSendData; }
    void GetStartSharingState(int32_t& isPrepareSharing, int32_t& oldShareType) const {
        isPrepareSharing = m_startSharingState[0];
        oldShareType = m_startSharingState[1];
    }
    HWND GetShareMsgBox() const { return m_shareMsgBox; }
    // Seconds (wall clock) of the last reconnecting tip of the data conference; 0 when none.
    int32_t GetDataConfReconnectTime() const { return m_dataConfReconnectTime; }
    int32_t GetControlingByUserId() const { return m_controlingByUserId; }
    const std::map<int32_t, int32_t>& GetAnnoStateMap() const { return m_annoStateMap; }
    bool HasAnnoToolShareOwner(int32_t userId) const { return m_annoToolShareOwnerUserIds.count(userId) != 0; }
    const std::map<int32_t, int32_t>& GetShareKeyFrameMap() const { return m_shareKeyFrameMap; }
    const std::vector<SpeakerInfo>& GetSpeakers() const { return m_speakers; }
    int32_t GetWatchingUserId() const { return m_watchingUserId; }
    int32_t GetMaxSpeakerUserId() const { return m_maxSpeakerUserId; }

private:
    // The setter family: store, publish when the value changed (or on every call).
    template <typename T, typename U>
    bool StoreOnChange(T& field, const U& value, STATEID id) {
        if (field == static_cast<T>(value)) {
            return false;
        }
        field = static_cast<T>(value);
        PublishState(id, 0);
        return true;
    }
    void ReportNotWindow(HWND hWnd);
    void NotifyChatGroup(const std::string& oldId, const std::string& newId);
    void NotifyCIMGroup(const std::string& oldId, const std::string& newId);

    mutable std::mutex m_subscribersMutex;
    std::map<uintptr_t, std::vector<int32_t>> m_subscribers;
    mutable std::mutex m_servicesMutex;
    std::shared_ptr<const ConfStateServices> m_services = std::make_shared<const ConfStateServices>();
    bool BreakoutSupported(const ConfStateServices& services) const;
    // Last answers of three rules, kept only to log their changes.
    bool m_lastIsInvited = false;
    bool m_lastIsShowHelp = false;
    bool m_lastIsShowBreakoutButton = false;
    // Interpretation channels by id; filled with the built-in ones on first use, kept for good.
    std::map<int32_t, LanguageDescriptor> m_interpretChannels;
    // Client settings: the built-in dial-in numbers.
    std::string m_defaultDialNumbers[2] = {"000-00000000", "000-00000000"};

public:
    // Marks that a request leaves for the result handler to read (and mostly clear); none
    // publishes.
    bool GetIsLockMeeting() const { return m_isLockMeeting; }
    bool GetIsGrantChairmanScene() const { return m_isGrantChairmanScene; }
    const std::string& GetSelfAccount() const { return m_selfAccount; }
    // The mute that the double press of the space key asked for.
    void SetIsSpaceKeyMute(bool value) { m_isSpaceKeyMute = value; }
    bool GetIsSpaceKeyMute() const { return m_isSpaceKeyMute; }
    // The host application asked for the host role, so the UI keeps quiet about the result.
    void SetIsReqChairmanFromHost(bool value) { m_isReqChairmanFromHost = value; }
    bool GetIsReqChairmanFromHost() const { return m_isReqChairmanFromHost; }
    // The host application switched the subtitles, so the UI keeps quiet about a failure.
    void SetIsSubtitleReqFromHost(bool value) { m_isSubtitleReqFromHost = value; }
    bool GetIsSubtitleReqFromHost() const { return m_isSubtitleReqFromHost; }
    void SetIsSubtitleUsed(bool value) { m_isSubtitleUsed = value; }
    bool GetIsSubtitleUsed() const { return m_isSubtitleUsed; }
    // A start or stop of the cloud recording waits for the core SDK.
    void SetIsCloudRecordOperating(bool value) { m_isCloudRecordOperating = value; }
    bool GetIsCloudRecordOperating() const { return m_isCloudRecordOperating; }
    // The next successful opening of the waiting room shows no tip.
    void SetSuppressOpenWaitingRoomTip(bool value) { m_suppressOpenWaitingRoomTip = value; }
    bool GetSuppressOpenWaitingRoomTip() const { return m_suppressOpenWaitingRoomTip; }
    // The asker of breakout help waits for the host to enter the room.
    void SetWaitingHostForHelp(bool value) { m_waitingHostForHelp = value; }
    bool GetWaitingHostForHelp() const { return m_waitingHostForHelp; }

private:
    bool m_isSpaceKeyMute = false;
    bool m_isReqChairmanFromHost = false;
    bool m_isSubtitleReqFromHost = false;
    bool m_isSubtitleUsed = false;
    bool m_isCloudRecordOperating = false;
    bool m_suppressOpenWaitingRoomTip = false;
    bool m_waitingHostForHelp = false;
};
