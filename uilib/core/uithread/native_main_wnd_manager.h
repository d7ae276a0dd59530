#pragma once
// The UI thread: started on first use, it owns the hidden main window and every window of the
// library; host threads reach it only through the requests of this manager.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "duilib/global_manager.h"
#include "duilib/weak_callback.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "uithread/native_request_records.h"
#include "windef.h"
#include "winuser.h"

// What the UI thread and its watchdog ask of other units. An empty entry falls back to the
// library's own answer (or to nothing where the library has none).
struct NativeMainWndManagerHooks {
    // Called on the UI thread with the window's services before the window is created.
    std::function<void(NativeMainWndServices&)> adjustServices;
    // The log folder, ending with a separator; the stall reports go below it.
    std::function<std::string()> logPath;
    // Writes the UI thread's stack report to `path` + ".exc".
    std::function<void(uint32_t threadId, const std::string& path)> saveThreadContext;
    // Action-counter event "event_uistuttering" with the UI thread id.
    std::function<void(const std::string& event, const std::string& threadId)> addActionCounterUtEvent;
    // Usage-tracking event written when the main window's loop ends.
    std::function<void(const std::string& event)> winUIAddUtEvent;

    // ---- Toolkit start-up ----
    // The folder of the library's own module file; the resource folder lies below it.
    std::function<std::wstring()> moduleFolder;
    // The control factory: the toolkit's creation function and the registration of the
    // library's own controls.
    ui::CreateControlCallback createControl;
    std::function<void()> registerControls;
    // Every click the toolkit reports (window, control) becomes a user-click event.
    ui::ClickUTCallback clickUtEvent;

    // ---- Neighbours of the start-up operations and the requests ----
    // The gallery view mode of the meeting frame and the user controlling this client (0: none).
    std::function<int()> viewMode;
    std::function<int32_t()> controllingUserId;
    // The meeting frame window, or null.
    std::function<HWND()> frameWorkHwnd;
    // User-click event with the window key.
    std::function<void(const std::string& event, const std::string& windowKey)> addUserClickUtEvent;
    // Time-span event (milliseconds, type, category); only spans of kThresholdEventMs and more.
    std::function<void(int64_t spanMs, const std::string& type, const std::string& category)> addThresholdUtEvent;
    std::function<void(const std::string& event, const std::string& detail)> addActionCounterEvent;
    // The meeting-log event: event id, two texts and the JSON object.
    std::function<void(const std::string& event, const std::string&, const std::string&, const std::string& json)>
        addCustomUtEvent;
    // Tells the core SDK to leave (or end) the meeting; returns its result.
    std::function<int(bool isEnd, bool isExit)> notifyLeaveOrEndConf;
    // The UI SDK runs without its main meeting frame.
    std::function<bool()> withoutMainFrame;
    // The host's start-share result for a refused start.
    std::function<void(int result)> startShareResult;
    // The proxy-configuration item applies proxy information by its policy.
    std::function<void(const ConfState::ProxyInfo&)> applyProxyConfig;
    // Client type: login service, controller and the host's result.
    std::function<void(int clientType)> setClientType;
    std::function<void(const std::string& name)> setSelfNameInConf;
    std::function<void(int show)> showOrHideFrameWnd;
    // The main window runs under the plug-in message interface.
    std::function<bool()> isPluginMode;
};

class NativeMainWndManager : public nbase::SupportWeakCallback {
public:
    static constexpr DWORD kStartupWaitMs = 10000;
    static constexpr DWORD kWatchdogPeriodMs = 100;
    static constexpr int kReportsKept = 5;
    static constexpr const char* kStutterFolder = "stuttering";

    // The process-wide manager; the first call starts the UI thread and waits (at most
    // kStartupWaitMs) for its main window. Safe to call from several threads at once.
    static NativeMainWndManager* GetInstance();

    explicit NativeMainWndManager(NativeMainWndManagerHooks hooks = {});
    // The entries the library's own units answer; the process-wide manager runs with these.
    static NativeMainWndManagerHooks LibraryHooks();
    // Shows the error tips of ErrorMsg with the library's toast and message box, and hands its list
    // to the host.
    static void InstallErrorMsgHooks();
    // Connects the controller and the meeting store to the library's boxes, toasts, frame, feature
    // items and configuration cache.
    static void InstallLibraryWiring();
    // Cancels the tasks bound to this manager, then stops the UI thread when it still runs.
    ~NativeMainWndManager() override;
    NativeMainWndManager(const NativeMainWndManager&) = delete;
    NativeMainWndManager& operator=(const NativeMainWndManager&) = delete;

    // Starts the UI thread and waits for its main window; false when the window did not come
    // in time (requests then find no live window). A second call does nothing.
    bool Start();
    // Ends the UI thread for good: its loop stops, the main window is destroyed, AsyncManager
    // is shut down on that thread, the thread and the watchdog are joined, and LogFilter's
    // timer is stopped. Not for static
    // destructors: the owner calls it at shutdown.
    void Stop();

    HWND MainHwnd() const { return mainHWND_.load(); }
    DWORD UiThreadId() const { return m_uiThreadId.load(); }
    bool IsUiThreadRunning() const { return m_running.load() != 0; }
    int64_t StartTimeMs() const { return m_startTimeMs.load(); }
    int64_t CreateMainWndTimeSpent() const { return m_createTimeSpent.load(); }
    // Watchdog cycles run so far and stack reports written.
    uint64_t WatchdogCycles() const { return m_watchdogCycles.load(); }
    uint64_t StutterReports() const { return m_stutterReports.load(); }

    // ---- Start-up operations of the host ----
    void InitWinUI(const NativeInitWinUIParam* initParam);
    // Stores the application id and terminal version, then sends the record to the window.
    int InitConfLogic(const KIVSDK::tagAppInfoParamPrivate* param);
    int DestroyWnd();
    void ReportCreateMainWndTimeSpent();
    void InitTimeSpentUserTrack();
    // Values InitWinUI stored.
    std::string LogPath() const;
    int LogLevel() const { return m_logLevel.load(); }
    std::string AppName() const;
    std::string PreferredCamera() const;
    int64_t LoadResourceTimeSpent() const { return m_loadResourceTimeSpent.load(); }
    // The terminal version of the service's request headers.
    static std::string TerminalVersion();
    // Host log level to the library's: 0 -> 2, 1 -> 1, 2 -> 0, anything else -> 2.
    static int ConvertLogLevel(int hostLevel);
    // The folder the toolkit's resources were looked for in (ends with a separator).
    std::wstring ResourceFolder() const;
    // Page Up and Page Down turn the gallery page; true when the key was taken.
    bool CheckTurnPage(const MSG& msg);

    // Requests of the start-up and the plug-in channel.
    void InitTimer(bool isStartTimer, int timeInterval);
    void PostResponse(const NativeUserInfoResponse* response);
    int CreateVideoFrame(const NATIVE_S_INITINFO* initInfo, int value);
    void DestroyAll();
    int ShareAudio(bool share);
    int SetShareStrategy(int strategy);
    void HighlightSharedWnd(WPARAM params, LPARAM window);
    void GetSystemFonts(void* collection);
    void GetTransparentWnd(WPARAM sharedWindow, LPARAM list);

    // Device, sharing, query and window requests. Those with a result answer 0 once the
    // request is handed to the UI thread and 1 when the main window is not live.
    int ClickAVDeviceCtrl(int deviceType, bool open);
    int OperateAudioPreview(int stop);
    int ClickAnnotationBtn();
    void SetIsShareApp(bool isShareApp);
    void SetIsLockMeeting(bool isLock);
    int SetWaterMarkInjectInfo();
    void GetConfList();
    void GetVmrList();
    void GetRenderWindowInfoList();
    int CkConfStopPlayFile(int playHandle);
    int UpdateUserBaseDpi();
    int CkConfSetDeviceIndex(const int* deviceType, const int* deviceIndex);
    int CkConfSetDeviceVolume(const int* deviceType, int volume);
    int GetDeviceVolume(const int* deviceType, int* volume);
    // The caller's list (filled only in plug-in mode) of the core SDK's device records.
    void GetMicDevice(std::vector<KIVSDK::tagMicDetailInfo>* list, int* result);
    void GetSpeakerDevice(std::vector<KIVSDK::tagSpkDetailInfo>* list, int* result);
    void GetCameraDevice(std::vector<KIVSDK::tagCameraDetailInfo>* list, int* result);
    int CkConfStartPlayFile(int loopCount, const std::string& filePath, int* result);
    // Sent on the UI thread with the caller's share record, which the handler reads.
    int StartShare(const void* shareParam);
    void StopShare();
    int SetSelfNameInConf(const std::string& name);
    void GetConfInfo(const std::string& confId);
    int QueryHistoryConfList(const HistoryConfQueryParam* param);
    int QueryLocalHistoryConfList(const HistoryConfQueryParam* param);
    int QueryHistoryConfAttendee(const std::string& confUuid);
    int QueryHistoryConfRecordFile(const std::string& confUuid);
    void UninitVideoFrame(void* frame);
    void SetLayout(WPARAM first, LPARAM second);
    // The meeting-log forwarder handed to the logger: one event per written piece.
    void ForwardMeetingLog(const std::string& piece);

    // ---- Join, create, book and cancel ----
    int JoinConfById(const JoinConfByIdInfo* info);
    int JoinConfByLink(const tagConfJoinByLinkParam* param);
    int JoinConfByRandom(const tagConfJoinByRandomParam* param);
    int JoinNonceConfByLink(const tagNonceJoinConfParam* param);
    int AnonymousJoinConf(const tagAnonymousJoinConfParam* param);
    int CheckAnonymousJoinConf(const tagAnonymousJoinConfParam* param);
    int AnonymouseJoinConfByVerifyCode(const std::string& verifyCode, int autoRegMode);
    int OneKeyJoinConf(const OneKeyJoinConfInfo* info);
    int CreateConference(const ConfWindowOption* option, const CreateConfInfo* info);
    void CkStartP2pConf(const CreateConfInfo* info, int* result);
    // Hands the caller's heap array (made with new[]) to the handler.
    int AddAttendee(AttendeeBaseInfo* attendees, int count);
    int QuitConfAndCall();
    int SetLeaveOrEndConf(uint16_t isEnd, bool isExit);
    int BookConf(const BookConfParam* param);
    int BookCtdConf(const BookConfParam* param);
    int BookCycleConf(const CycleConfParam* param);
    int ModifyConf(const EditConfParam* param);
    int ModifyCycleConf(const ModifyCycleConfParam* param);
    int CancelCycleConf(const CancelCycleConfParam* param);
    int CancelSubCycleConf(const CancelSubCycleConfParam* param);
    int ModifySubCycleConf(const ModifySubCycleConfParam* param);
    int ChangeVmrInfo(const ChangeVmrInfoParam* param);
    void CancelConf(const std::string& confId, bool flag);

    // ---- Login and account ----
    int LoginByAccount(const KivHostSdk::tagLoginByAccountParam* param);
    int LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam* param);
    int LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam* param);
    int LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam* param);
    int LoginByRegister(const KivHostSdk::tagLoginByRegisterParam* param);
    int LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam* param);
    int LoginByWechat(const KivHostSdk::tagLoginByWechatParam* param);
    int LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam* param);
    int LoginBySSO(const KivHostSdk::tagLoginBySSOParam* param);
    int LoginByNonce(const tagLoginByNonceParam* param);
    int RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo* param);
    int RequestSlider(const KivHostSdk::tagRequestSliderInfo* param);
    int CheckSlider(const KivHostSdk::tagCheckSliderInfo* param);
    int UserRegisterPreVerify(const KivHostSdk::tagPreVerifyParam* param);
    int UserRegister(const KivHostSdk::tagUserRegParam* param);
    int PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam* param);
    int PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam* param);
    int ResetPassword(const KivHostSdk::tagResetPasswordParam* param);
    int ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam* param);
    int Logout();
    int QueryNonce();
    int RefreshAccessToken();
    int SwitchToForeground();
    int GetSbcUrl();
    int RefreshSlider();
    int GetSSOAuthorizeUrl(const std::string& domain);
    int CheckSliderAndRequestVerifyCode(int pointX, int slideTime);
    int RequestVerifyCodeOrGetSlider(const char* first, const char* second);
    void SetUISdkLoginCallback(IUISdkLoginCallback* callback);

    // ---- Server, network and client settings ----
    int SetServerInfo(const tagServerInfo* param);
    int SetProxy(int policy, const tagProxyInfo* param);
    int SetCertificateVerify(const tagVerifyParam* param);
    int SetNetworkMode(const tagNetworkModeInfo* param);
    void ConfigCustomParam(const tagUtilsCustomParam* param);
    void ConfigPublicParam(const tagUtilsPublicParam* param);
    int ConfigSmartRoomParam(const tagUtilsSmartRoomParam* param);
    int SetCpuThreshold(const tagCpuThresholdInfo* param);
    void ChangeLanguage(int type, const char* code);
    int SetUploadKeyLog(bool isOpen);
    int SetAudioRawDataOutputConfig(int value);
    int SetWinBoardAudioOptimize(int value);
    int SendIncomingType(int first, int second);
    int SetDefaultWindowMode();
    // False once the window is valid, true when it is not.
    bool SetLocalIp(std::string address);
    int SetNativeConfServiceCbk(INativeConfServiceCallback* callback);
    int SetProxyInfo(const ConfState::ProxyInfo& info);
    int SetAvatar(const NativeAvatarInfo& avatar);
    int SetClientType(int clientType);
    void SetDisplayNameInConf(const std::string& name);
    // The plug-in channel's UI configuration set and custom menu entries: a heap copy posted to
    // the main window (2042, 2148), which frees it.
    void SetParams(const NATIVE_S_PARAMS* params);
    void SetCustomMenuParam(const std::vector<CustomMenuButton>& params);

    // ---- Upgrade, device, diagnostics, voiceprint and windows ----
    int DownloadUpgradeFile(const tagDownloadUpgradeInfo* param);
    int QueryVersionInfo(const tagKivVersionInfo* param);
    int VerifyFileIntegrity(const std::string& first, const std::string& second);
    int RequestUploadInfo(const tagUploadInfo* param);
    int FirewallDetect(int value, const tagLoginDetectServer* param);
    void GetDepartInfo(std::string first, std::string second);
    int StartEvent(const std::string& eventId);
    int FinishEvent(const std::string& eventId, const tagUtilSpecialParam* param);
    int AddUserTrack(const tagUtilSpecialParam* param);
    int CancelDownloadUpgrade();
    int GetDeviceInfo();
    void GetWindowsCountryOrRegionData();
    int RemoveDeviceBinding();
    int EnablePair(bool isEnable);
    int NotifyVoiceprintAudioModeChanged();
    int NotifyVoiceprintMicChanged(int value);
    int NotifyVoiceprintModelChanged();
    int ShowVoiceprintRecord(int show);
    int ShowDisagreeVoiceprintStatementConfirm();
    int OpenMeetingSetUI(int page, bool flag);
    void ShowNetWorkCheckWnd();
    int ShowConfFrame();
    int QueryOtherInDB(const std::string& key, bool* value);
    int QueryOtherInDB(const std::string& id, std::string* value);
    int QueryDeviceInDB(const DeviceQueryParam* query, std::string* value);
    void SetAvailableLayout(int value, const std::vector<int>* layouts);
    int ReportUserSetting(const NativeUserSettingReport* setting);
    void ShowOrHideFrameWnd(int show);
    // A copy of the plug-in channel's prompt; nothing, and no line, without a live window.
    void ShowPromptWindow(const NATIVE_S_PROMPT* prompt);

    // Frees the heap copy a request put into a message that will never be handled (its window
    // is gone). False for ids without a heap copy; null parameters are ignored.
    static bool ReleasePayload(UINT message, WPARAM wParam, LPARAM lParam);
    // Payloads freed because their window was gone.
    uint64_t ReleasedPayloads() const { return m_releasedPayloads.load(); }

    // UI thread internals, reachable for tests.
    void WndThreadFunc();
    void RunMessageLoop(NativeMainWnd* wnd);
    // Space held and double space: published as meeting states before the key is dispatched.
    void HandleSpaceKey(const MSG& msg);
    void CheckStuttering(NativeMainWnd* wnd, DWORD uiThreadId);
    // One watchdog cycle with the stall counter's new value; returns whether it is stalled.
    // `wasStalled` is the previous cycle's answer; a report is written on the rising edge.
    bool StutterCycle(int32_t counter, bool wasStalled, DWORD uiThreadId);
    // Report file name for a stall at the given local time.
    static std::string StutterReportName(DWORD uiThreadId, const struct tm& local);
    // Deletes the oldest files matching the extension beyond the newest `keep`.
    static void DeleteEarlyFile(const std::string& folder, const std::string& extension, size_t keep);

    static constexpr int64_t kThresholdEventMs = 50;
    static constexpr UINT kFramePageMessage = 2152;

private:
    // The main window when it is live, else null.
    HWND LiveMainWnd() const;
    // Posts a heap copy; the copy is freed at once when the post fails. True when posted.
    bool PostOwned(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Sends a heap copy and waits; frees it when the window was gone before it took it.
    LRESULT SendOwned(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A release action of AsyncManager for a message it gave up.
    void ReleaseDropped(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs `task` on the UI thread while this manager lives.
    void PostWeakTask(std::function<void()> task);
    // A task that sends `message` from the UI thread with a pointer to its own copy of `record`.
    template <class Record>
    void PostSendTask(HWND hwnd, UINT message, const Record& record, LPARAM lParam);
    // Window test (error line, 1), then a posted heap copy in wParam; 0 once the window is valid.
    template <class Record>
    int PostRecordCopy(UINT message, const Record* param, LPARAM lParam);
    template <class Record>
    int MustPostBooking(UINT message, const Record* param, const char* allocWarning, bool logStart);
    template <class Record>
    int MustPostLogin(LoginAuthType type, const Record* param);
    bool IsPluginMode() const;
    void ReportThreshold(int64_t spanMs, const std::string& type, const std::string& category);
    void QueryDeviceList(UINT message, void* list, int* result);
    int PostHistoryQuery(UINT message, const HistoryConfQueryParam* param);
    int PostUuidQuery(UINT message, const std::string& confUuid);
    // Posts a message without payload: 0 once the window is valid, 1 otherwise.
    int PostValue(UINT message, WPARAM wParam, LPARAM lParam, bool quiet);
    // The toolkit set-up of the UI thread, before its windows exist.
    void StartToolkit();
    // Frees what is still queued for a main window that is gone.
    void DrainDeadWindow(HWND hwnd);
    bool IsRetiredMainWnd(HWND hwnd) const;
    bool IsMainWndLive() const;
    // Posts to a live main window; false (and the error line unless `quiet`) otherwise.
    bool PostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam, bool quiet);
    // AsyncManager's retried post to a live main window; the error line otherwise.
    void MustPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam);
    void WriteStutterReport(DWORD uiThreadId);

    NativeMainWndManagerHooks m_hooks;
    std::atomic<HWND> mainHWND_{nullptr};
    std::atomic<uint8_t> m_running{0};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_exited{false};
    // Watchdog cycles since the UI thread last took a message from its queue.
    std::atomic<int32_t> m_stutteringCount{0};
    std::atomic<DWORD> m_uiThreadId{0};
    std::atomic<int64_t> m_startTimeMs{0};
    std::atomic<int64_t> m_createTimeSpent{0};
    std::atomic<uint64_t> m_watchdogCycles{0};
    std::atomic<uint64_t> m_stutterReports{0};

    std::atomic<uint64_t> m_releasedPayloads{0};
    std::atomic<int> m_logLevel{0};
    std::atomic<int64_t> m_loadResourceTimeSpent{0};
    mutable std::mutex m_valuesMutex;  // the texts InitWinUI stores
    std::string m_logPath;
    std::string m_appName;
    std::string m_preferredCamera;
    std::wstring m_resourceFolder;

    // UI thread only.
    std::vector<HWND> m_retiredMainWnds;
    std::function<void(int32_t, intptr_t)> m_publishState;
    bool m_spaceHeld = false;
    bool m_spacePending = false;
    DWORD m_spacePressTick = 0;

    std::mutex m_lifeMutex;  // Start/Stop and the thread objects
    HANDLE m_startupEvent = nullptr;
    std::thread m_uiThread;
    std::thread m_watchdog;
};
