#pragma once
// NativeController: the UI library's static facade over the core meeting SDK. Its few pieces of
// state live in one process-wide instance; every operation runs on the UI thread unless its
// comment says otherwise.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <json/json.h>
#include <string>
#include <type_traits>
#include <vector>

#include "controller/callback_handlers.h"
#include "controller/sdk_callbacks.h"
#include "infra/log/ui_logger.h"
#include "include/KivUISdkRecords.h"
#include "kiv_sdk.h"
#include "state/participant_info.h"
#include "windef.h"

class INativeConfServiceCallback;

// The incoming meeting or call waiting for an answer.
struct ConfIncomingCall {
    tagConfIncomingInfo info{};  // what the host is told; confHandle 0 while no call waits
    int32_t mediaValue = 0;      // from the core SDK's notification, handed on into the initial media state
};

// Private message that tells the hidden main window the core SDK is set up.
constexpr UINT WM_CONF_SDK_INITED = 2365;

// Device kinds as the controller and the core SDK number them.
constexpr int kDeviceKindMic = 0;
constexpr int kDeviceKindSpeaker = 1;
constexpr int kDeviceKindCamera = 2;

// chooseType of a sorted device record.
constexpr int32_t kChooseRecommended = 0;
constexpr int32_t kChooseNormal = 1;
constexpr int32_t kChooseNotRecommended = 2;

// The container id of endpoints built into the computer; it never pairs two endpoints.
constexpr const char* kBuiltInContainerId = "00000000-0000-0000-ffff-ffffffff";

// A window bound as a video output of the core SDK.
struct NativeVideoWindow {
    int32_t winType = 0;
    HWND hwnd = nullptr;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
};

struct SortedMicDevice {
    uint32_t deviceId = 0;
    uint32_t index = 0;
    char deviceName[256] = {};
    uint32_t isUsing = 0;
    uint32_t reserved1 = 0;
    int32_t chooseType = kChooseNormal;
    uint32_t pyxDeviceType = 0;
    std::string szContainedID;
    uint32_t locationInfo = 0;
};

struct SortedSpkDevice {
    uint32_t deviceId = 0;
    uint32_t index = 0;
    char deviceName[256] = {};
    uint32_t isUsing = 0;
    int32_t chooseType = kChooseNormal;
    uint32_t pyxDeviceType = 0;
    std::string szContainedID;
    uint32_t locationInfo = 0;
};

struct SortedCameraDevice {
    uint32_t deviceId = 0;
    uint32_t index = 0;
    char deviceName[256] = {};
    uint32_t isUsing = 0;
    int32_t chooseType = kChooseNormal;
    std::string szContainedID;
    uint32_t locationInfo = 0;
};

class NativeController {
public:
    // The preferred camera models, "|"-separated.
    using PreferredCameraSource = std::function<std::string()>;

    static constexpr const char* kDefaultPreferredCamera =
        "logitech webcam c93|hd pro webcam c920|ptz pro 2|srg-120du|logitech meetup|logitech brio";

    NativeController(const NativeController&) = delete;
    NativeController& operator=(const NativeController&) = delete;
    ~NativeController();

    static NativeController* GetInstance();

    // ---- Set-up of the core SDK and its callback objects ----
    // InitPrivate, then the login and utility callbacks, then the conference callbacks, then
    // message 2365 to the hidden main window. Returns InitPrivate's result.
    static int InitConfSdkParam(KIVSDK::tagAppInfoParamPrivate* appInfo);
    static void SetLoginAndUtilsCallback();
    static void SetConfCallback();
    static void SetMainHwnd(HWND hwnd);
    static HWND GetMainHwnd();

    // ---- Configuration cache ----
    static int QuerySingleConfigCacheByKey(const std::string& key, std::string& value);
    // Leaves `value` unchanged when the cache cannot be read.
    static int QueryOtherInDataBase(const std::string& key, std::string& value);
    static int SingleAddConfigCache(const std::string& key, const std::string& value);

    // ---- Device lists and the choice rules ----
    static int GetMicDevice(std::vector<KIVSDK::tagMicDetailInfo>& list);
    static int GetSpkDevice(std::vector<KIVSDK::tagSpkDetailInfo>& list);
    static int GetCameraDevice(std::vector<KIVSDK::tagCameraDetailInfo>& list);
    static int GetSortMicDevice(std::vector<SortedMicDevice>& list);
    static int GetSortSpkDevice(std::vector<SortedSpkDevice>& list);
    static int GetSortCameraDevice(std::vector<SortedCameraDevice>& list);

    // Keyword lists of the application configuration: kind 0..2, flag 1 recommended, 0 not.
    static std::vector<std::string> GetRecommendDevice(int kind, int flag);
    static void SetPreferredCameraSource(PreferredCameraSource source);
    static std::string GetPreferredCamera();

    // Case-folded (A-Z) containment; an empty keyword is found in every name.
    static bool ContainsKeyword(const std::string& name, const std::string& keyword);
    static bool IsFindKeyword(const std::vector<std::string>& keywords, const std::string& name);
    static int32_t GetDeviceChooseType(int kind, const std::string& name);
    static bool IsBuiltInContainerId(const std::string& id) { return id == kBuiltInContainerId; }

    // The device in use first, then recommended, normal, not recommended; stable.
    template <class Sorted>
    static bool SortedDeviceLess(const Sorted& a, const Sorted& b) {
        if (a.isUsing != b.isUsing) {
            return a.isUsing > b.isUsing;
        }
        return a.chooseType < b.chooseType;
    }

    template <class T>
    static bool CheckUsingDevice(const std::vector<T>& list, int32_t& index, std::string& name, int kind);
    template <class Sorted>
    static void ChooseRecommendDevice(const std::vector<Sorted>& list, int32_t& index, std::string& name, int kind);
    template <class T>
    static void ChooseLastNormalDevice(const std::vector<T>& list, int32_t& index, std::string& name, int kind);
    template <class Target, class Other>
    static bool IsFindBelongToSameDevice(const Target& target, const std::vector<Other>& list, int32_t& index,
                                         std::string& name);
    template <class T>
    static bool FindHandsFreeDevice(const std::vector<T>& list, int32_t& index, std::string& name);

    // ---- Device switching ----
    static int ModifyDeviceIndex(int kind, uint32_t index);
    // Switches to the listed device whose deviceId is `value` and whose name holds `name`.
    static int ModifyDevice(int kind, const std::string& name, int32_t value, bool save);
    static void ChooseBetterCamera(const std::vector<KIVSDK::tagCameraDetailInfo>& list, int32_t& value,
                                   std::string& name);
    static int32_t ChooseDeviceIndex(int32_t kind, uint32_t index);
    static void ChooseMicAndSpeakerBelongToSameDevice(const std::string& micName, int32_t micValue,
                                                      const std::string& spkName, int32_t spkValue);

    // ---- In-meeting control ----
    static void AllowWaitingEnter(uint32_t userId, bool allow);
    static int AttendeeHandsup(uint32_t userId, uint32_t handUp);
    static int AttendeeRename(const char* name, int32_t renameType);
    static int AttendeeOthersRename(uint32_t userId, const char* name, int32_t renameType);
    static void AnswerInviteShare(bool accept, int32_t reason);
    static int MuteAttendee(uint32_t userId, bool mute);
    static int RemoveAttendee(uint32_t userId);
    static void AllowAllWaitingEnter();
    static int AllowAttendeeRename(bool allow);
    static int AllowAudienceSpeak(uint32_t userId, uint32_t allow);
    static int BroadcastAttendee(uint32_t userId, uint32_t broadcast);
    static int BroadcastShare(uint32_t userId, uint32_t broadcast);
    static void AddBreakoutSubConf(const char* subConfName);
    static void JoinBreakoutSubConf(const std::string& breakoutId);
    // Breakout help: withdraw or ask (ask true), and the host's answer.
    static void AskHelp(const std::string& breakoutId, bool ask);
    // The ask-for-help button: withdraws a pending request at once, else asks in a box first.
    static void AskHelp();
    static void AnswerHelp(const std::string& breakoutId, bool accept);
    static void ApplyDocOperateRight(const KIVSDK::tagApplyDocOperRightParam* param);
    static int CancelPair(uint64_t pairId, int32_t reason);
    // The window of the open ask-for-help box (UI thread only; null when none is open).
    static HWND m_askHelpCheckDialogHwnd;

    // ---- Answering and joining without signing in (native_controller_answer.cpp) ----
    // The call waiting for an answer; read and written whole.
    static ConfIncomingCall GetConfIncomingCall();
    static void SetConfIncomingCall(const ConfIncomingCall& call);
    static void ResetConfIncomingCall();
    static int AcceptConf();
    static int RejectConf();
    static void AnonymousJoinConf(KIVSDK::tagAnonymousJoinConfParam* param);
    static int CheckAnonymousJoinConf(KIVSDK::tagAnonymousJoinConfParam* param);
    static int AnonymouseJoinConfByVerifyCode(const std::string& verifyCode, int32_t autoRegMode);
    static int CheckSliderAndRequestVerifyCode(int32_t pointX, int32_t slideTime);

    // ---- Booking and cancelling (native_controller_booking.cpp) ----
    // Failures are reported to the host; a null booking record gives -1.
    static int BookConf(const KIVSDK::BookConfParam* param);
    static int BookCtdConf(const KIVSDK::BookConfParam* param);
    static int BookCycleConf(const KIVSDK::CycleConfParam* param);
    static int CancelCycleConf(const KIVSDK::CancelCycleConfParam* param);
    static int CancelSubCycleConf(const KIVSDK::CancelSubCycleConfParam* param);

    // ---- Meeting edits, history and small queries (native_controller_queries.cpp) ----
    // A failure known at once is reported to the host (a null edit record as -1).
    static int ModifyConf(const KIVSDK::tagModifyConfInfo* record);
    static int ModifyCycleConf(const KIVSDK::tagModifyCycleConfParam* record);
    static int ModifySubCycleConf(const KIVSDK::tagModifySubCycleConfParam* record);
    static int QueryHistoryConfAttendee(const std::string& confUuid);
    static int QueryHistoryConfList(uint64_t beginTime, uint64_t endTime);
    static int QueryLocalHistoryConflist(uint64_t beginTime, uint64_t endTime);
    // The saved device id of the type ("0" microphone, "1" loudspeaker, "2" camera), in decimal;
    // `text` is left as it was when nothing usable is stored.
    static int QueryDataBase(int deviceType, std::string& text);
    static int RequestVerifyCodeOrGetSlider(const std::string& phoneNumber, const std::string& countryCode);
    // The core SDK's conference list, reported to the host twice (both list reports), also empty.
    static void GetConfListInfo();

    // ---- Usage tracking (usage_tracking.cpp) ----
    // The record writers: the SDK's result, or 411000002 when a text does not fit its field.
    static int AddActionCounterUtEvent(const std::string& action, const std::string& text, const Json::Value& args);
    static int AddCustomUtEvent(const std::string& key, const std::string& text1, const std::string& text2,
                                const Json::Value& args);
    static int AddCustomUtEventSameWithSdk(const std::string& key, const std::string& text1,
                                           const std::string& text2, const Json::Value& args);
    static int AddUserClickUtEvent(const std::string& category, const std::string& name, const Json::Value& args);
    static int AddUserClickUtEvent(const std::string& category, const std::string& name);
    // The object plus the common arguments.
    static int AddUserClickUtEventWithArgs(const std::string& category, const std::string& name, Json::Value args);
    static int AddActionCounterEvent(const std::string& action, const std::string& text);
    static int AddDisplayUtEvent(const std::string& text1, const std::string& text2, const Json::Value& args);
    static int AddAudioSystemErrUtEvent(uint32_t errorCode, uint32_t deviceKind);
    static int AddLeaveConfFailUtEvent(int32_t code, int32_t value);
    static int AddThresholdUtEvent(int64_t count, const std::string& type, const std::string& text);
    // Records the power status when forced or when the AC line or the battery flag changed; 0
    // when nothing was recorded.
    static int AddSystemPowerStatusUTEvent(bool force);
    // A repeated mode is not recorded again.
    static void OnPowerModeChange(int mode);
    static int SystemPowerStatusUtEvent();
    // Throws std::invalid_argument ("args's type must be Object") for anything but an object or null.
    static Json::Value AddCommonUtArgs(const Json::Value& args);
    static int32_t GetUtRole();
    // The UI toolkit's click tracking; runs on the toolkit's thread.
    static void AutoUserWndClickUTCallback(const std::string& category, const std::string& name,
                                           const std::string& argsText);

    // ---- Attendee lists and lookups (native_controller_attendees.cpp) ----
    // The core SDK's attendees converted; hung-up ones only when "IsShowHangupAttendee" allows.
    // 0, 411000001 for an empty list, 411000012 when no list could be made.
    static int GetAllAttendeeList(std::vector<PARTICIPANT_INFO>& list);
    // Empties `list` first; the rebuild also hands the sharer and counts to the store.
    static int GetAttendeeList(std::vector<PARTICIPANT_INFO>& list);
    static int GetAttendeeListMemInfo(std::vector<PARTICIPANT_INFO>& list);
    static void DealAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& records,
                                 std::vector<PARTICIPANT_INFO>& list);
    static void TransformAttendeeInfo(PARTICIPANT_INFO& info, const KIVSDK::tagAttendeeInfo& record);
    static bool IsShowHangupAttendee();
    // Converts the core SDK's answer even when it knows no such user (every text then empty).
    static void GetAttendeeInfoByUserId(uint32_t userId, PARTICIPANT_INFO& info);
    static void GetSelfAttendeeInfo(KIVSDK::tagAttendeeInfo& record);
    // Lookups in the store's lists; a default-constructed record when nothing matches.
    static PARTICIPANT_INFO GetAttendeeByUserId(uint32_t userId);
    static PARTICIPANT_INFO GetAudienceByUserId(uint32_t userId);
    static PARTICIPANT_INFO GetWaitingAttendeeByUserId(uint32_t userId);
    static PARTICIPANT_INFO GetParticipantInfoByNumber(const std::string& number);
    static PARTICIPANT_INFO GetSharingAttendee();
    static void GetDataConfMembers(KIVSDK::KivList<KIVSDK::tagDataMemberInfo>* list);
    static void GetAttendeeInfoFromDataMember(PARTICIPANT_INFO& info, const KIVSDK::tagDataMemberInfo& member);

    // ---- Host callback, creating, joining, leaving and ending meetings ----
    // The host's meeting-service callback (the dispatch thread's object), null when none.
    static void SetNativeConfServiceCbk(INativeConfServiceCallback* callback);
    static INativeConfServiceCallback* GetNativeConfServiceCbk();
    static bool GetIsInConf();
    // The remembered in-meeting name, else the login name.
    static std::string GetDisplayName();
    // Failures are reported to the host by the operation, except for JoinConfByConfId, whose
    // callers report them.
    static int CreateConf(KIVSDK::tagCreateConfInfo* confInfo);
    static int JoinConfByConfId(KIVSDK::tagJoinConfByIdParam* joinParam);
    static void JoinConfByLink(KIVSDK::tagJoinConfByLinkParam* joinParam);
    static void JoinConfByRandom(KIVSDK::tagJoinConfByRandomParam* joinParam);
    static void NonceJoinConfByLink(KIVSDK::tagJoinConfByNonceParam* joinParam);
    static int OneKeyJoinConf(KIVSDK::tagEnterConfParam* enterParam);
    static void OpenSystemMic(bool open);
    static void SetSelfNameInConf(const std::string& name);
    static int LeaveConf();
    static int EndConf(bool notify);
    static void NotifyNativeSdkLeaveOrEndConf(bool isEnd, bool isExit);
    static void NotifyUILeaveConferenceResult(int code, bool isEnd, int reason, const std::string& confId);
    static void NotifyLeaveConfResult(int code, bool isEnd, int reason, const std::string& confId) {
        NotifyUILeaveConferenceResult(code, isEnd, reason, confId);
    }
    static void NotifyConfEndedToHost(int code, bool isP2PConf, const std::string& confId);
    // The error texts and tip forms of the current language, to the host (nothing without a callback).
    static void NotifyErrorMsgListChange(const tagKivErrorMsgListInfo& info);
    // Accepts (true) or declines the incoming meeting.
    static void HandleIncomingConfAnswer(bool accept);

    // ---- Host callback, device switches, media files and settings (native_controller_media.cpp) ----
    // Whether the microphone may be switched: 0, or 600000007 outside a meeting, 600000010 for an
    // audience member who may not speak.
    static int SetMicSwitchCheck(bool isMute);
    // Whether the camera may be switched: 0, or 600000012 when opening is not allowed.
    static int SetCameraSwitchCheck(bool isOpen, int32_t reason);
    static void OnAVDeviceCtrlResult(int32_t code, int32_t deviceType);
    // File type 1 is the ring, 2 a host's file; a host's file is refused with -1 while the ring
    // plays.
    static int StartPlayFile(int loopCount, const std::string& path, int fileType);
    static int StopPlayFile(int fileType);
    // Binds the windows as video outputs; the core SDK takes no such call yet, so the binding is
    // kept and logged.
    static int SetVideoWindow(uint32_t count, const NativeVideoWindow* windows);
    static std::vector<NativeVideoWindow> GetVideoWindows();
    static int SetCpuThreshold(uint32_t above, uint32_t belowSlow, uint32_t belowQuick);
    static int SetLocalLanguage(const std::string& langCode);
    static int SetUploadKeyLog(bool upload);
    static int ShareAudio(bool open);
    static int SetShareQualityStrategy(int isQualityFirst);
    static int SetShareStrategy(int strategy);
    static int SetWinBoardAudioOptimize(int32_t value);
    static int32_t GetWinBoardAudioOptimize();
    static void OnCallInitFinish();
    static int SetOtherinDataBase(const std::string& key, const std::string& value);
    static int SetUserSettingInfo(const KIVSDK::tagUserSettingInfo& info);
    static int RefreshSlider();
    // Show mode of the shared-content window: 0 normal, 1 full size, 3 maximised.
    static void SetDataFrameWndShowMode(int32_t mode);
    static int32_t GetDataFrameWndShowMode();

    // ---- Windows of the controller's open boxes (UI thread only; null when none is open) ----
    static HWND m_muteInterpreterDialogHwnd;
    static uint32_t m_muteInterpreterUserId;
    static HWND m_removeAttendeeDialogHwnd;

    // ---- The instance's callback objects (null until registered) ----
    KIVSDK::ConfMgrResultCallback* m_confMgrResult = nullptr;
    KIVSDK::ConfMgrNotifyCallback* m_confMgrNotify = nullptr;
    KIVSDK::ConfStateNotifyCallback* m_confStateNotify = nullptr;
    KIVSDK::ConfCtrlResultCallback* m_confCtrlResult = nullptr;
    KIVSDK::ConfCtrlNotifyCallback* m_confCtrlNotify = nullptr;
    KIVSDK::ConfDeviceNotifyCallback* m_confDeviceNotify = nullptr;
    KIVSDK::LocalVideoInfoNotifyCallback* m_localVideoNotify = nullptr;
    KIVSDK::SpecialVideoInfoNotifyCallback* m_specialVideoNotify = nullptr;
    KIVSDK::NormalVideoInfoNotifyCallback* m_normalVideoNotify = nullptr;
    KIVSDK::ConfShareResultCallback* m_confShareResult = nullptr;
    KIVSDK::ConfShareNotifyCallback* m_confShareNotify = nullptr;
    KIVSDK::ConfArAssistResultCallback* m_confArAssistResult = nullptr;
    KIVSDK::ConfArAssistNotifyCallback* m_confArAssistNotify = nullptr;
    NativeSdkMsgHandler m_sdkMsgHandler;
    KIVSDK::LoginResultCallback* m_loginResult = nullptr;
    KIVSDK::LoginNotifyCallback* m_loginNotify = nullptr;
    KIVSDK::UtilsResultCallback* m_utilsResult = nullptr;
    KIVSDK::UtilsNotifyCallback* m_utilsNotify = nullptr;
    LoginCallbackImpl m_loginCallbackImpl;
    KIVSDK::PairNotifyCallback* m_pairNotify = nullptr;
    PairCallbackImpl m_pairCallbackImpl;

    // ==== [startshare] ====
    // Whether the data conference is joined (the core SDK's answer).
    static bool IsInDataConf();
    // True while the meeting frame exists, more than one monitor is attached and
    // "IsDualScreenShare" is "1".
    static bool GetIsDualScreenShare();
    // The library's windows that stay out of the share: marked for an application share of
    // `sharedWnd`, and unmarked before another starts. Nothing for a null or closed window.
    static void ClearTransparentWndWhenAppShare(HWND sharedWnd);
    static void SetTransparentWndWhenAppShare(HWND sharedWnd);
    // ==== [startshare] end ====
    // ==== [confend] ====
    // Asks the core SDK for the gateway address and hands it to the plug-in host (178); 0.
    static int GetSbcUrl();
    // Stops the incoming ring only; another file goes on.
    static int StopRing();
    // The meeting's chat is forgotten.
    static void NotifyConfEndedToChat();
    static void NotifyJoinVmrConfConflictInfo(const KIVSDK::tagJoinConfFailedInfo& info);
    // ==== [confend] end ====
    // ==== [invite] ====
    // Calls the attendees into the running meeting, in list order. A refusal of the core SDK is
    // returned and told to the host at once; 1 when the request could not be built.
    static int ConfAddMember(const std::list<KIVSDK::tagAttendeeBaseInfo>& attendees);
    // Lets the failure box of the next invitation show although one was shown before.
    static void ResetAddAttendeeFailMsgBox();
    // The key of the box that tells of a failed invitation.
    static constexpr const wchar_t* kAddAttendeeFailBoxKey = L"AddAttendeeFail";
    // ==== [invite] end ====
    // ==== [hostcfg] ====
    // ==== [hostcfg] end ====
    // ==== [pairavatar] ====
    // The core SDK's pair server of the pairing code, for at most `maxNum` devices, and its end.
    static int InitPairServer(int32_t maxNum, int32_t second);
    static int UnInitPairServer();
    // Tells the host, when it set its callback, the paired devices or a changed avatar record of
    // the meeting store (key: the number or the external user id it is stored under).
    static void PairLinkListNotifyToHost(const tagKivPairLinkListInfo& info);
    static void ReportContactAvatarChanged(const std::string& key);
    // ==== [pairavatar] end ====

private:
    NativeController() = default;

    static std::atomic<HWND> s_mainHwnd;
    static std::atomic<INativeConfServiceCallback*> s_confServiceCbk;
};

// ---- Device choice rules ----

namespace native_controller_detail {
// A device name read no further than its field, terminated or not.
template <size_t N>
std::string NameOf(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
const char* FavoriteKey(int kind);
// Log masks (bytes, the first-character form keeps a whole UTF-8 character): the first character and "***"; and the
// long-text form (one character "***", two to five the first and "***", longer the first three, "***" and the last
// two).
std::string MaskFirst(const std::string& text);
std::string MaskLong(const std::string& text);
// The default form: one character "***", two to five the first and "***", longer the first,
// "***" and the last.
std::string MaskDefault(const std::string& text);
// The middle third replaced by "***".
std::string MaskMiddle(const std::string& text);
void LogFavorite(int kind, const std::string& value);
std::vector<std::string> SplitFavorite(const std::string& value);
}  // namespace native_controller_detail

template <class T>
bool NativeController::CheckUsingDevice(const std::vector<T>& list, int32_t& index, std::string& name, int kind) {
    int32_t soughtIndex = index;
    std::string soughtName = name;
    name.clear();
    index = -1;
    if (soughtIndex < 0) {
        const char* key = native_controller_detail::FavoriteKey(kind);
        if (key == nullptr) {
            return false;
        }
        std::string favorite;
        QueryOtherInDataBase(key, favorite);
        native_controller_detail::LogFavorite(kind, favorite);
        if (favorite.empty()) {
            return false;
        }
        std::vector<std::string> pieces = native_controller_detail::SplitFavorite(favorite);
        if (pieces.size() > 1) {
            soughtIndex = std::atoi(pieces[0].c_str());
            soughtName = pieces[1];
        }
        static const std::string kDefault = "default:";
        if (soughtName.compare(0, kDefault.size(), kDefault) == 0) {
            soughtName = kDefault;
        }
    }
    for (const T& entry : list) {
        if (static_cast<int32_t>(entry.index) == soughtIndex &&
            ContainsKeyword(native_controller_detail::NameOf(entry.deviceName), soughtName)) {
            index = static_cast<int32_t>(entry.index);
            name = native_controller_detail::NameOf(entry.deviceName);
            LOG_INFO << "find in UserFavoriteDevice1 index = " << index << ", deviceName = " << name;
            break;
        }
    }
    if (name.empty()) {
        for (const T& entry : list) {
            if (ContainsKeyword(native_controller_detail::NameOf(entry.deviceName), soughtName)) {
                index = static_cast<int32_t>(entry.index);
                name = native_controller_detail::NameOf(entry.deviceName);
                LOG_INFO << "find in UserFavoriteDevice2 index = " << index << ", deviceName = " << name;
                break;
            }
        }
    }
    return !name.empty();
}

template <class Sorted>
void NativeController::ChooseRecommendDevice(const std::vector<Sorted>& list, int32_t& index, std::string& name,
                                             int kind) {
    const std::vector<std::string> keywords = GetRecommendDevice(kind, 1);
    if (keywords.empty()) {
        LOG_INFO << "no recommend device, deviceType = " << kind;
        return;
    }
    std::vector<SortedSpkDevice> speakers;
    std::vector<SortedMicDevice> mics;
    GetSortSpkDevice(speakers);
    GetSortMicDevice(mics);
    for (const Sorted& entry : list) {
        if (!IsFindKeyword(keywords, native_controller_detail::NameOf(entry.deviceName))) {
            continue;
        }
        if (kind == kDeviceKindCamera) {
            name = native_controller_detail::NameOf(entry.deviceName);
            index = static_cast<int32_t>(entry.deviceId);
            LOG_INFO << "find in recommend device, deviceType = " << kind << ", index = " << entry.index
                     << ", deviceName = " << name;
            return;
        }
        if constexpr (!std::is_same_v<Sorted, SortedCameraDevice>) {
            int32_t partnerIndex = -1;
            std::string partnerName;
            const bool paired = kind == kDeviceKindMic
                                    ? IsFindBelongToSameDevice(entry, speakers, partnerIndex, partnerName)
                                    : IsFindBelongToSameDevice(entry, mics, partnerIndex, partnerName);
            if (!paired) {
                continue;
            }
            name = native_controller_detail::NameOf(entry.deviceName);
            index = static_cast<int32_t>(entry.deviceId);
            LOG_INFO << "find in recommend device, deviceType = " << kind << ", index = " << entry.index
                     << ", deviceName = " << name << ", szContainedID = " << entry.szContainedID
                     << ", locationInfo = " << entry.locationInfo;
            if (kind == kDeviceKindMic) {
                ChooseMicAndSpeakerBelongToSameDevice(name, index, partnerName, partnerIndex);
            } else {
                ChooseMicAndSpeakerBelongToSameDevice(partnerName, partnerIndex, name, index);
            }
            return;
        }
    }
}

template <class T>
void NativeController::ChooseLastNormalDevice(const std::vector<T>& list, int32_t& index, std::string& name, int kind) {
    const std::vector<std::string> recommended = GetRecommendDevice(kind, 1);
    const std::vector<std::string> notRecommended = GetRecommendDevice(kind, 0);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (IsFindKeyword(recommended, native_controller_detail::NameOf(it->deviceName)) ||
            IsFindKeyword(notRecommended, native_controller_detail::NameOf(it->deviceName))) {
            continue;
        }
        name = native_controller_detail::NameOf(it->deviceName);
        index = static_cast<int32_t>(it->deviceId);
        LOG_INFO << "find in normal device, deviceType = " << kind << ", index = " << it->index
                 << ", deviceName = " << name;
        return;
    }
}

template <class Target, class Other>
bool NativeController::IsFindBelongToSameDevice(const Target& target, const std::vector<Other>& list, int32_t& index,
                                                std::string& name) {
    const bool usable = (!target.szContainedID.empty() && !IsBuiltInContainerId(target.szContainedID)) ||
                        (target.locationInfo != 0 && target.pyxDeviceType != 0);
    if (!usable) {
        LOG_INFO << "not find, invalid param"
                 << ", szContainedID = " << target.szContainedID << ", locationInfo = " << target.locationInfo
                 << ", deviceName = " << native_controller_detail::NameOf(target.deviceName);
        return false;
    }
    for (const Other& entry : list) {
        const bool sameContainer = !entry.szContainedID.empty() && !IsBuiltInContainerId(entry.szContainedID) &&
                                   entry.szContainedID == target.szContainedID;
        const bool sameLocation =
            entry.locationInfo != 0 && entry.pyxDeviceType != 0 && entry.locationInfo == target.locationInfo;
        if (sameContainer || sameLocation) {
            index = static_cast<int32_t>(entry.index);
            name = native_controller_detail::NameOf(entry.deviceName);
            LOG_INFO << "find, deviceName: " << name << ", deviceIndex = " << index
                     << ", targetDeviceName = " << native_controller_detail::NameOf(target.deviceName)
                     << ", targetDeviceIndex = " << target.index;
            return true;
        }
    }
    return false;
}

template <class T>
bool NativeController::FindHandsFreeDevice(const std::vector<T>& list, int32_t& index, std::string& name) {
    auto found = std::find_if(list.begin(), list.end(), [](const T& e) {
        return native_controller_detail::NameOf(e.deviceName).find("Hands-Free") != std::string::npos;
    });
    if (found == list.end()) {
        found = std::find_if(list.begin(), list.end(), [](const T& e) { return e.pyxDeviceType == 3; });
    }
    if (found == list.end()) {
        return false;
    }
    index = static_cast<int32_t>(found->index);
    name = native_controller_detail::NameOf(found->deviceName);
    return true;
}
