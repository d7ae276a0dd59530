#pragma once
// The hidden window of the UI thread: every request and copied core-SDK callback reaches the
// UI thread as one of its private messages.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Src/framewnd/conf_frame_work_wnd.h"
#include "duilib/weak_callback.h"
#include "kiv_sdk.h"
#include "mainwnd/frame_start_info.h"
#include "mainwnd/request_owner.h"
#include "windef.h"

namespace Json {
class Value;
}

// Private message ids handled in this unit.
enum NativeMainWndMessage : UINT {
    WM_NATIVE_UNINIT_VIDEO_FRAME = 2025,
    WM_NATIVE_DESTROY_ALL = 2075,
    WM_NATIVE_INIT_TIMER = 2099,
    WM_NATIVE_RUN_CALLBACK = 2156,
    WM_NATIVE_QUERY_OTHER_IN_DB = 2229,
    WM_NATIVE_SET_CONF_SERVICE_CBK = 2211,
    WM_NATIVE_SET_UISDK_CBK = 2359,
    WM_NATIVE_STOP_PROXY_TIMER = 2383,
    WM_NATIVE_START_PROXY_TIMER = 2384,
};

// Requests of the settings, tracking, device and forwarding handler groups.
enum NativeMainWndRequest : UINT {
    WM_NATIVE_CREATE_VIDEO_FRAME = 2024,
    WM_NATIVE_RESPONSE = 2043,
    WM_NATIVE_CHANGE_LANG_CODE = 2044,
    WM_NATIVE_SET_DEVICE_INDEX = 2112,
    WM_NATIVE_SET_DEVICE_VOLUME = 2113,
    WM_NATIVE_GET_DEVICE_VOLUME = 2114,
    WM_NATIVE_START_PLAY_FILE = 2115,
    WM_NATIVE_STOP_PLAY_FILE = 2116,
    WM_NATIVE_OPERATE_AUDIO_PREVIEW = 2117,
    WM_NATIVE_REPORT_USER_SETTING = 2121,
    WM_NATIVE_INIT_CONF_LOGIC = 2212,
    WM_NATIVE_FEEDBACK_RESULT = 2231,
    WM_NATIVE_GET_DEPART_INFO = 2233,
    WM_NATIVE_REFRESH_SLIDER = 2248,
    WM_NATIVE_SET_WATERMARK_INJECT_INFO = 2255,
    WM_NATIVE_SET_UPLOAD_KEY_LOG = 2296,
    WM_NATIVE_GET_MIC_DEVICE = 2297,
    WM_NATIVE_GET_SPK_DEVICE = 2298,
    WM_NATIVE_GET_CAMERA_DEVICE = 2299,
    WM_NATIVE_SET_SHARE_STRATEGY = 2310,
    WM_NATIVE_SET_SHARE_AUDIO = 2311,
    WM_NATIVE_AV_DEVICE_CTRL = 2313,
    WM_NATIVE_SET_PROXY = 2325,
    WM_NATIVE_SET_SERVER_INFO = 2326,
    WM_NATIVE_SET_CERTIFICATE_VERIFY = 2327,
    WM_NATIVE_SET_LOCAL_IP = 2328,
    WM_NATIVE_SWITCH_TO_FOREGROUND = 2337,
    WM_NATIVE_REFRESH_ACCESS_TOKEN = 2341,
    WM_NATIVE_FIREWALL_DETECT = 2343,
    WM_NATIVE_QUERY_VERSION_INFO = 2344,
    WM_NATIVE_DOWNLOAD_UPGRADE_FILE = 2345,
    WM_NATIVE_REQUEST_UPLOAD_INFO = 2346,
    WM_NATIVE_GET_DEVICE_INFO = 2347,
    WM_NATIVE_CONFIG_PUBLIC_PARAM = 2348,
    WM_NATIVE_ADD_USER_TRACK = 2349,
    WM_NATIVE_START_EVENT = 2350,
    WM_NATIVE_FINISH_EVENT = 2351,
    WM_NATIVE_CONFIG_CUSTOM_PARAM = 2352,
    WM_NATIVE_GET_COUNTRY_OR_REGION_DATA = 2353,
    WM_NATIVE_GET_SSO_AUTHORIZE_URL = 2364,
    WM_NATIVE_INIT_FINISH = 2365,
    WM_NATIVE_SET_AUDIO_RAW_DATA_OUTPUT_CONFIG = 2367,
    WM_NATIVE_SET_WINBOARD_AUDIO_OPTIMIZE = 2369,
    WM_NATIVE_SET_CPU_THRESHOLD = 2376,
    WM_NATIVE_SET_NETWORK_MODE = 2377,
    WM_NATIVE_CONFIG_SMART_ROOM_PARAM = 2379,
    WM_NATIVE_SHOW_PROMPT_WINDOW = 2073,
    WM_NATIVE_CONFIRM_BOX_DO_MODAL = 2205,
    WM_NATIVE_PNR_DETECT_SPEECH_DISTORTION = 2389,
    WM_NATIVE_GET_ANNO_BTN_STATE = 2398,
    WM_NATIVE_SHOW_DATA_CONTROL = 2052,
    WM_NATIVE_SET_DATA_CONF_ANNO = 2080,
    WM_NATIVE_REMOTE_CONTROL_STATUS_CHANGE = 2193,
    WM_NATIVE_CREATE_DATA_VIEW = 2026,
    WM_NATIVE_CLOSE_DATA_VIEW = 2033,
    WM_NATIVE_SET_PARAMS = 2042,
    WM_NATIVE_SET_DATA_CONF_STATUS = 2079,
    WM_NATIVE_SET_CUSTOM_MENU_PARAM = 2148,
    WM_NATIVE_CALL_ENDED_NOTIFY = 2380,
    WM_NATIVE_SHOW_SHARE_AUDIO_DLG = 2390,
};

// A change of remote control (message 2193, sent; the sender keeps it). msgType 0 control
// given, 1 taken back, 2 refused, 3 requested; isSelf non-zero when the user controls.
struct RemoteControlStatusInfo {
    int32_t msgType = 0;
    int32_t isSelf = 0;
    uint32_t userId = 0;
    std::string number;
    std::string name;
};

// The share control bar's information of message 2052 (posted; the handler frees it).
struct NativeShareCtrlInfo {
    int32_t isChairman = 0;
    int32_t memCount = 0;
};

// A prompt of the plug-in channel (message 2073): a toast over the meeting frame, or a confirm
// box whose answer goes back with the dialog's id. The record owns its texts.
struct NATIVE_S_PROMPT {
    HWND hWnd = nullptr;
    std::string title;
    std::string contentId;  // language key, used before the content
    std::string content;
    int32_t dialogType = 0;  // non-zero: toast
    int32_t isForceOnNativeWnd = 0;
    std::string confirmBtnText;
    std::string dialogId;  // empty: the answer is not sent
    int32_t buttonCount = 2;
    int32_t showTime = 4000;
    std::wstring secondText;
};

// The user-information response of message 2043 (sent; the sender keeps it).
struct NativeUserInfoResponse {
    uint32_t frameHwnd = 0;
    int32_t hasUserInfo = 0;
    HWND notifyHwnd = nullptr;
    std::vector<std::pair<std::string, int32_t>> items;
    int32_t values[5] = {0, 0, 0, 0, 0};  // the last is the hand state
    int32_t hasOtherNumbers = 0;
    int32_t reserved = 0;
    int32_t hideType = 0;
    std::string sipNumber;
    std::vector<std::string> otherNumbers;
};

// The language request of message 2044.
struct NativeLangRequest {
    int32_t type = 0;
    std::string code;
};

// The user's reported settings of message 2121 (sent; the sender keeps it).
struct NativeUserSettingReport {
    int32_t hasDualScreen = 0;
    uint8_t dualScreen = 0;
    int32_t hasAutoAccept = 0;
    uint8_t autoAccept = 0;
    int32_t hasHowlingDetection = 0;
    uint8_t howlingDetection = 0;
    int32_t hasCreateChat = 0;
    uint8_t createChat = 0;
};

// The microphone, speaker and camera state a join starts with.
struct JoinDeviceState {
    int32_t isMicOn = 0;
    int32_t isSpkOn = 0;
    int32_t isCamOn = 0;
};

// Private message ids that NativeMainWndManager's requests post or send to this window.
enum NativeMainWndRequestMessage : UINT {
    WM_NATIVE_HIGHLIGHT_SHARED_WND = 2034,
    WM_NATIVE_SET_AVAILABLE_LAYOUT = 2039,
    WM_NATIVE_SET_LAYOUT = 2041,
    WM_NATIVE_LEAVE_MEETING = 2068,
    WM_NATIVE_GET_TRANSPARENT_WND = 2074,
    WM_NATIVE_GET_SYSTEM_FONTS = 2082,
    WM_NATIVE_CREATE_CONFERENCE = 2102,
    WM_NATIVE_BOOK_CONF = 2103,
    WM_NATIVE_JOIN_CONF_BY_ID = 2104,
    WM_NATIVE_ONE_KEY_JOIN_CONF = 2105,
    WM_NATIVE_ADD_ATTENDEE = 2110,
    WM_NATIVE_CHANGE_VMR_INFO = 2120,
    WM_NATIVE_ANONYMOUS_JOIN_CONF = 2122,
    WM_NATIVE_JOIN_CONF_BY_LINK = 2123,
    WM_NATIVE_CK_GET_VMR_LIST = 2158,
    WM_NATIVE_CK_GET_CONF_INFO = 2160,
    WM_NATIVE_CK_DEL_CONF_REQ = 2162,
    WM_NATIVE_CK_GET_CONF_LIST = 2163,
    WM_NATIVE_CLOSE_CONF_AND_CALL = 2200,
    WM_NATIVE_SET_SELF_NAME_IN_CONF = 2204,
    WM_NATIVE_MODIFY_CONF = 2210,
    WM_NATIVE_START_SHARE = 2219,
    WM_NATIVE_STOP_SHARE = 2220,
    WM_NATIVE_QUERY_DEVICE_IN_DB = 2227,
    WM_NATIVE_SET_IS_SHARE_APP = 2234,
    WM_NATIVE_SET_AVATAR = 2235,
    WM_NATIVE_SET_IS_LOCK_MEETING = 2237,
    WM_NATIVE_SHOW_NETWORK_CHECK_WND = 2238,
    WM_NATIVE_BOOK_CTD_CONF = 2240,
    WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF = 2241,
    WM_NATIVE_CHECK_SLIDER_AND_REQUEST_VERIFY_CODE = 2242,
    WM_NATIVE_REQUEST_VERIFY_CODE_OR_GET_SLIDER = 2243,
    WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE = 2244,
    WM_NATIVE_OPEN_MEETING_SET_UI = 2254,
    WM_NATIVE_JOIN_CONF_BY_RANDOM = 2256,
    WM_NATIVE_GET_SBC_URL = 2261,
    WM_NATIVE_QUERY_HISTORY_CONF_LIST = 2266,
    WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE = 2267,
    WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE = 2268,
    WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST = 2273,
    WM_NATIVE_QUERY_OTHER_IN_DB_LIST = 2275,
    WM_NATIVE_SHOW_CONF_FRAME = 2287,
    WM_NATIVE_SEND_INCOMING_TYPE = 2288,
    WM_NATIVE_ENABLE_PAIR = 2295,
    WM_NATIVE_UPDATE_USER_BASE_DPI = 2303,
    WM_NATIVE_SET_DATA_FRAME_WND_SHOW_MODE = 2312,
    WM_NATIVE_CK_STOP_SHARE = 2319,
    WM_NATIVE_LOGIN = 2324,
    WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE = 2329,
    WM_NATIVE_REQUEST_SLIDER = 2330,
    WM_NATIVE_CHECK_SLIDER = 2331,
    WM_NATIVE_USER_REGISTER_PRE_VERIFY = 2332,
    WM_NATIVE_USER_REGISTER = 2333,
    WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE = 2334,
    WM_NATIVE_PWD_CHECK_VERIFY_CODE = 2335,
    WM_NATIVE_RESET_PASSWORD = 2336,
    WM_NATIVE_LOGOUT = 2338,
    WM_NATIVE_QUERY_NONCE = 2339,
    WM_NATIVE_CHANGE_REGISTER_PWD = 2340,
    WM_NATIVE_CANCEL_DOWNLOAD_UPGRADE = 2342,
    WM_NATIVE_VERIFY_FILE_INTEGRITY = 2358,
    WM_NATIVE_REMOVE_DEVICE_BINDING = 2362,
    WM_NATIVE_JOIN_NONCE_CONF_BY_LINK = 2363,
    WM_NATIVE_GET_RENDER_WINDOW_INFO_LIST = 2366,
    WM_NATIVE_BOOK_CYCLE_CONF = 2370,
    WM_NATIVE_MODIFY_CYCLE_CONF = 2371,
    WM_NATIVE_MODIFY_SUB_CYCLE_CONF = 2372,
    WM_NATIVE_CANCEL_CYCLE_CONF = 2373,
    WM_NATIVE_CANCEL_SUB_CYCLE_CONF = 2374,
    WM_NATIVE_SHOW_VOICEPRINT_RECORD = 2385,
    WM_NATIVE_SHOW_DISAGREE_VOICEPRINT_CONFIRM = 2387,
    WM_NATIVE_VOICEPRINT_MIC_CHANGED = 2388,
    WM_NATIVE_VOICEPRINT_AUDIO_MODE_CHANGED = 2391,
    WM_NATIVE_VOICEPRINT_MODEL_CHANGED = 2392,
    WM_NATIVE_CK_START_P2P_CONF = 2395,
};

struct NativeMonitorInfo {
    bool primary = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const NativeMonitorInfo&) const = default;
};

// What the window asks of the rest of the library. Each neighbour fills its own entry when it
// starts; an empty entry is skipped.
struct NativeMainWndServices {
    // Stores the handle as the manager's and the controller's main window.
    std::function<void(HWND)> storeMainWindow;
    // Releases the manager's wait for the window (after the handle is stored).
    std::function<void()> signalCreated;
    std::function<int64_t()> startTimeMs;  // the manager's start, for the creation time span
    std::function<void(int64_t)> reportCreateTime;
    std::function<int()> monitorCount;
    std::function<void()> subscribeStates;
    std::function<void()> registerPowerMode;  // runs on the AsyncManager worker thread
    std::function<void()> unregisterPowerMode;
    std::function<void(void*)> setConfServiceCallback;  // NotifyThread and the controller
    std::function<void(void*)> setLoginCallback;        // NotifyThread and the login receivers
    std::function<void(bool)> notifyUserNotActive;
    std::function<std::string()> logPath;  // ends with a separator
    std::function<void()> destroyAll;      // meeting state and data view
    std::function<void()> uninitVideoFrame;
    std::function<void(uint32_t)> storePowerEvent;
    std::function<void(uint32_t)> setDeviceSleepState;
    std::function<void()> recordPowerStatus;
    // The meeting frame window, or null; it leaves the meeting on 2378.
    std::function<HWND()> frameWindow;
    // Lid-close actions from the power policy (mains, battery) and whether on mains power.
    std::function<void(uint32_t&, uint32_t&, bool&)> lidCloseActions;
    std::function<void(bool)> updateProxy;
    // Monitors in enumeration order (CTools), for display-change comparisons.
    std::function<std::vector<NativeMonitorInfo>()> monitors;
    std::function<std::string(const std::string&)> queryConfigCache;
    std::function<void(const std::string&, const std::string&)> setConfigCache;
    std::function<bool()> alwaysDualScreen;
    std::function<void(int32_t, intptr_t)> publishState;
    std::function<void(int)> setDpiDisplayUtEvent;
    std::function<void()> updateUserBaseDpi;
    std::function<void()> updateDisplayAffinity;
    std::function<void(const std::string&, int, const std::string&)> addActionCounterUtEvent;
    std::function<std::string()> confId;
    std::function<bool(bool&)> isCompositionEnabled;  // false when the query fails
    // The plug-in channel's notification (DVJsNotify): notification id and JSON parameters.
    std::function<void(int, const Json::Value&)> jsNotify;
};

class NativeMainWnd : public nbase::SupportWeakCallback {
public:
    static constexpr UINT_PTR kTimerIdle = 1;
    static constexpr UINT_PTR kTimerProxy = 2;
    static constexpr UINT_PTR kTimerHeartbeat = 3;
    static constexpr UINT kIdlePeriodMs = 500;
    static constexpr UINT kProxyPeriodMs = 2000;
    static constexpr UINT kHeartbeatPeriodMs = 100;
    static constexpr int kMaxIdleNotices = 4;
    static constexpr UINT kFrameForceQuit = 2378;
    static constexpr UINT kFrameCheckDualScreen = 2224;
    static constexpr int32_t kStateMonitorChanged = 136;

    explicit NativeMainWnd(NativeMainWndServices services = {});
    // The entries that units of this library already answer (controller, meeting state);
    // the UI thread's owner adds its own before creating the window.
    static NativeMainWndServices LibraryServices();
    ~NativeMainWnd() override;
    NativeMainWnd(const NativeMainWnd&) = delete;
    NativeMainWnd& operator=(const NativeMainWnd&) = delete;

    // Creates the hidden window on the calling (UI) thread; null on failure.
    HWND Create();
    HWND hwnd() const { return m_hWnd; }

    // Called by the stall watchdog; returns the counter after adding 1.
    int32_t AddStutteringCount() { return m_stutteringCount.fetch_add(1) + 1; }
    int IdleNoticeCount() const { return m_notActiveCount; }

    // The fallback language key of a code that ends or refuses a meeting, or empty.
    std::string EndReasonKey(int32_t code) const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    LRESULT OnCreate();
    LRESULT OnClose();
    LRESULT OnDestroy();
    LRESULT OnEndSession(UINT message);
    LRESULT OnPowerBroadcast(WPARAM event, LPARAM setting);
    void OnTimer(UINT_PTR id);
    LRESULT OnDeviceChange(WPARAM event, LPARAM header);
    void OnDisplayChange();
    LRESULT OnDwmCompositionChanged();

public:
    void CheckMonitorChange(bool force);
    bool IsMonitorChangeProcessed() const { return m_monitorChangeProcessed; }

    // ---- Starting, running and ending meetings ----
    // Posted requests carry a heap copy made with new (a create request's attendee array with
    // new[]); the handler owns it and frees it on every path. 2105 is sent with the sender's record.
    static constexpr UINT kMsgCreateFrameWnd = 2184;
    static constexpr UINT kMsgConfEndedNotify = 2206;
    static constexpr UINT kMsgAnswerIncomingConf = 2208;
    static constexpr int32_t kErrAlreadyInConf = 430400009;
    static constexpr int32_t kErrCommonFailure = 411000001;

    // 0 when a join may go on; else 430400009, reported to the host once. Replaces the flags
    // with the stored choices and fills an empty nickname (of `nickNameSize` bytes).
    int ProcessJoinConfInfo(uint32_t& isOpenMic, uint32_t& isOpenCam, char* nickName, size_t nickNameSize);
    // Makes the meeting frame for the start info unless its window exists.
    void CreatePreviewWnd(const FrameStartInfo& info);
    ConfFrameWorkWnd& GetConfFrameWorkWnd() { return m_confFrameWorkWnd; }
    // The conference-ended prompt: a one-button box with the text (of the language key, when one
    // names it); the button runs `onButton`. Returns the box's window. Unset: no box is shown and
    // the clean-up runs at once.
    using ConfEndedPromptShower =
        std::function<HWND(const std::string& key, const std::string& text, std::function<void()> onButton)>;
    void SetConfEndedPromptShower(ConfEndedPromptShower shower) { m_showConfEndedPrompt = std::move(shower); }
    // The common clean-up of a meeting's end (2206 message data: the core SDK's end record).
    void HandleConfEndedNotify(int32_t code, std::shared_ptr<KIVSDK::tagConfEndInfo> info);

private:
    LRESULT HandleConfMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnJoinConfById(LPARAM request);
    LRESULT OnJoinConfByLink(WPARAM request);
    LRESULT OnJoinConfByRandom(WPARAM request);
    LRESULT OnJoinNonceConfByLink(WPARAM request);
    LRESULT OnAnonymousJoinConf(WPARAM request);
    LRESULT OnCheckAnonymousJoinConf(WPARAM request);
    // The pending join, the refusal step and the core SDK's copy of the request (null: refused).
    native_main_wnd_detail::SecretRequest<KIVSDK::tagAnonymousJoinConfParam> PrepareAnonymousJoin(
        KIVSDK::tagAnonymousJoinConfParam& request);
    LRESULT OnOneKeyJoinConf(WPARAM request);
    LRESULT OnCreateConference(WPARAM startInfo, LPARAM request);
    LRESULT OnCkStartP2pConf(WPARAM request);
    LRESULT OnModifyConf(WPARAM request);
    LRESULT OnModifyCycleConf(WPARAM request);
    LRESULT OnQueryHistoryConfList(UINT message, WPARAM request);
    LRESULT OnQueryHistoryConfByUuid(UINT message, WPARAM request);
    LRESULT OnCreateFrameWnd();
    LRESULT OnLeaveMeeting(WPARAM isEnd);
    LRESULT OnCloseConfAndCall();
    LRESULT OnSetIsLockMeeting(WPARAM isLock);
    LRESULT OnSetSelfNameInConf(WPARAM name);
    LRESULT OnConfEndedNotify(WPARAM code, LPARAM info);
    // Sign-in and account requests (native_main_wnd_login.cpp).
    LRESULT HandleLoginMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLogin(WPARAM authType, LPARAM request);
    void AuthByAccountPrivate(LPARAM request);
    void AuthByMiddleTokenPrivate(LPARAM request);
    void AuthByAppidPrivate(LPARAM request);
    void AuthByAuthcodePrivate(LPARAM request);
    void AuthByRegisterTokenPrivate(LPARAM request);
    void AuthByVerifyCodePrivate(LPARAM request);
    void AuthByWechatPrivate(LPARAM request);
    void AuthByUsgTokenPrivate(LPARAM request);
    void AuthBySSOPrivate(LPARAM request);
    void AuthByNoncePrivate(LPARAM request);
    LRESULT OnRemoveDeviceBinding();
    LRESULT OnClickAnnotationBtn();
    LRESULT OnConfStateChange(WPARAM stateId, LPARAM value);
    LRESULT OnCkGetConfInfo(WPARAM confId);
    // Meeting cancel and the virtual meeting room (native_main_wnd_vmr.cpp).
    LRESULT OnCkDelConfReq(WPARAM confId, LPARAM isForce);
    LRESULT OnCkGetVmrList();
    LRESULT OnChangeVmrInfo(WPARAM request);
    // Booking and cancelling meetings (native_main_wnd_manage.cpp).
    LRESULT HandleManageMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnBookConf(WPARAM request);
    LRESULT OnBookCtdConf(WPARAM request);
    LRESULT OnBookCycleConf(WPARAM request);
    ConfFrameWorkWnd m_confFrameWorkWnd;
    HWND m_confEndedPromptBox = nullptr;
    ConfEndedPromptShower m_showConfEndedPrompt;

private:
    void CheckUserIdle();
    LRESULT OnInitTimer(WPARAM start, LPARAM threshold);
    LRESULT OnRunCallback(WPARAM callback);
    LRESULT OnSetNativeConfServiceCbk(WPARAM callback);
    LRESULT OnSetUiSdkCbk(WPARAM callback);

    // ---- Settings, tracking, device and forwarding requests (native_main_wnd_<group>.cpp) ----
public:
    static void LoadJoinDeviceState(JoinDeviceState& state);
    // Network-type name of an address as the core SDK's access list carries it.
    static std::string GetNetworkTypeName(const std::string& address);
    // The service's domain: a system proxy whose server contains it is the service's own.
    static void SetServiceDomain(const std::string& domain);
    // The VPN access handling of the last address list (message 2328).
    bool IsVpnPresent() const { return m_vpnPresent; }
    bool IsServiceProxy() const { return m_serviceProxy; }
    // Whether the control bar's More menu offers the create-chat entry (message 2121).
    static bool IsCreateChatMenuEnabled();

private:
    bool HandleRequestMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT OnResponse(WPARAM record);
    // settings
    LRESULT OnConfigPublicParam(WPARAM record);
    LRESULT OnConfigCustomParam(WPARAM record);
    LRESULT OnConfigSmartRoomParam(WPARAM record);
    LRESULT OnSetProxy(WPARAM policy, LPARAM record);
    LRESULT OnSetServerInfo(WPARAM record);
    LRESULT OnSetCertificateVerify(WPARAM record);
    LRESULT OnSetLocalIp(WPARAM text);
    void UpdateVpnAccess(const std::vector<std::pair<std::string, std::string>>& pairs, bool vpnPresent,
                         bool serviceProxy);
    LRESULT OnSetNetworkMode(WPARAM record);
    LRESULT OnSetCpuThreshold(WPARAM record);
    LRESULT OnChangeLangCode(WPARAM record);
    static void NotifyErrorMsgList();
    LRESULT OnInitConfLogic(WPARAM record);
    LRESULT OnSetShareStrategy(WPARAM strategy);
    LRESULT OnSetWaterMarkInjectInfo();
    // tracking
    LRESULT OnStartEvent(WPARAM text);
    LRESULT OnFinishEvent(WPARAM text, LPARAM record);
    LRESULT OnAddUserTrack(WPARAM record);
    LRESULT OnReportUserSetting(WPARAM record);
    LRESULT OnFirewallDetect(WPARAM record, LPARAM value);
    LRESULT OnQueryVersionInfo(WPARAM record);
    LRESULT OnDownloadUpgradeFile(WPARAM record);
    LRESULT OnRequestUploadInfo(WPARAM record);
    LRESULT OnGetDepartInfo(WPARAM id, LPARAM name);
    LRESULT OnFeedbackResult(WPARAM code, LPARAM isFeedback);
    LRESULT OnSendIncomingType(WPARAM type, LPARAM mode);
    // devices
    LRESULT OnGetMicDevice(WPARAM list);
    LRESULT OnGetSpkDevice(WPARAM list);
    LRESULT OnGetCameraDevice(WPARAM list);
    LRESULT OnGetDeviceVolume(WPARAM type);
    LRESULT OnSetDeviceVolume(WPARAM type, LPARAM volume);
    LRESULT OnAVDeviceCtrl(WPARAM type, LPARAM on);
    LRESULT OnOperateAudioPreview(WPARAM stop);
    LRESULT OnStartPlayFile(WPARAM path, LPARAM loopCount);
    LRESULT OnSetAudioRawDataOutputConfig(WPARAM open);
    LRESULT OnCreateVideoFrame(WPARAM record);
    // prompts
    LRESULT OnShowPromptWindow(WPARAM record);
    LRESULT OnConfirmBoxDoModal(WPARAM record, LPARAM isFloating);
    // sharing, layout and remote control
    LRESULT OnStopShare();
    LRESULT OnShowDataControl(WPARAM show, LPARAM record);
    LRESULT OnSetLayout(LPARAM layout);
    LRESULT OnRemoteControlStatusChange(WPARAM record);
    void OnRemoteControlReq(const RemoteControlStatusInfo* statusInfo);

public:
    HWND GetRemoteControlRequestBox() const { return m_remoteControlRequestBox; }

private:
    HWND m_remoteControlRequestBox = nullptr;
    // voiceprint prompts
    void OnShowDisagreeVoiceprintStatementConfirm();
    void OnVoiceprintMicChanged(WPARAM kind);
    void OnPNRDetectSpeechDistortion();
    HWND VoiceprintOwnerWindow();
    void ShowVoiceprintToast(const std::string& key);

public:
    // The voiceprint microphone dialogs; each refuses a second box while its own is open.
    void ShowPNRNewMicNeedReRecordDialog();
    void ShowPNRNewMicNeedConfirmDialog(bool isUsbDevice);
    HWND GetNewMicNeedReRecordHandle() const { return m_newMicNeedReRecordHandle; }
    HWND GetNewMicNeedConfirmHandle() const { return m_newMicNeedConfirmHandle; }

private:
    HWND m_newMicNeedReRecordHandle = nullptr;
    HWND m_newMicNeedConfirmHandle = nullptr;

    uint32_t m_audioPreviewHandle = 0;
    bool m_vpnPresent = false;
    bool m_serviceProxy = false;

    NativeMainWndServices m_services;
    HWND m_hWnd = nullptr;
    std::atomic<int32_t> m_stutteringCount{0};
    std::map<int32_t, std::string> m_endReasonKeys;
    void* m_lidNotify = nullptr;
    void* m_monitorNotify = nullptr;
    int64_t m_idleThresholdMs = 0;
    int m_notActiveCount = 0;
    int m_monitorCount = 0;
    bool m_monitorChangeProcessed = true;
    // The monitor list as last enumerated, to tell a display change that altered it.
    std::vector<NativeMonitorInfo> m_lastMonitors;
    // ==== [startshare] own share start, share control bar, data view and data-conference status ====
public:
    static constexpr int32_t kErrNoVideoDevice = 413000073;
    static constexpr UINT kFrameDualMonitorModeChanged = 2153;
    static constexpr UINT kFrameStartPendingShare = 2197;
    // The share control bar (Src/framewnd/share_conf_ctrl_wnd.h); it exists with the window object.
    class ShareConfCtrlWnd& GetDataControlWnd() { return *m_dataControlWnd; }
    // The annotation follow-up of the data-conference status: the own share's annotation is
    // refreshed 300 ms later unless the frame's view follows it already.
    void HandleAnnoStateRefresh(int32_t userId, bool isAnnoOn);

private:
    // lParam non-zero: the request is the replay's heap copy, freed here.
    LRESULT OnStartShare(WPARAM request, LPARAM isOwnedCopy);
    LRESULT OnHighlightSharedWnd(WPARAM request, LPARAM reply);
    LRESULT OnSetDataConfStatus(WPARAM record);
    LRESULT OnShowShareAudioDlg();
    LRESULT OnCreateDataView(WPARAM record);
    LRESULT OnCloseDataView();
    static ShareConfCtrlWnd* NewDataControlWnd();
    static void DeleteDataControlWnd(ShareConfCtrlWnd* wnd);
    std::unique_ptr<ShareConfCtrlWnd, void (*)(ShareConfCtrlWnd*)> m_dataControlWnd{NewDataControlWnd(),
                                                                                   &DeleteDataControlWnd};
    // ==== [startshare] end ====

    // ==== [confend] call end and the meeting-end clean-up ====
public:
    HWND GetConfEndedPromptBox() const { return m_confEndedPromptBox; }

private:
    // 2380: the end of a two-party call (wParam a heap tagCallEndInfo, owned here).
    LRESULT OnCallEndedNotify(WPARAM info);
    // 2261: the gateway address for the plug-in host.
    LRESULT OnGetSbcUrl();
    // The common one-button box of a meeting's end over the meeting frame's overlay window.
    HWND ShowConfEndedPrompt(const std::string& key, const std::string& text, std::function<void()> onButton);
    // ==== [confend] end ====

    // ==== [invite] inviting attendees ====
    // 2110: the host's array (new[]) of `count` attendees, freed here on every path.
    LRESULT OnAddAttendee(WPARAM attendees, LPARAM count);
    // ==== [invite] end ====

    // ==== [hostcfg] UI configuration set, custom menu and host meeting options ====
public:
    // The host's meeting options, each applied only when its set field is not 0; SetConfState
    // applies the first eight and ends with SetConfStateExtend. A null record is ignored.
    void SetConfState(const struct NATIVE_S_PARAMS* cfg);
    void SetConfStateExtend(const struct NATIVE_S_PARAMS* cfg);

private:
    // 2042: wParam the heap configuration set; 2148: wParam the heap vector of menu entries.
    LRESULT OnSetParams(WPARAM record);
    LRESULT OnSetCustomMenuParam(WPARAM list);
    // ==== [hostcfg] end ====

    // ==== [pairavatar] pairing, external avatars ====
private:
    // 2295: pairing on (the pairing code's pair server and the pair-link service) or off.
    LRESULT OnEnablePair(WPARAM isEnable);
    // 2235: the integrator's picture of a participant (record borrowed from the sender).
    LRESULT OnSetExternalAvatarPath(WPARAM record);
    // ==== [pairavatar] end ====
};
