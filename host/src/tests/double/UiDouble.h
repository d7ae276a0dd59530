#pragma once
// Recording doubles of the UI library's three host interfaces. Every call is journaled
// with its arguments; results are scripted per operation (0 unless set); the callback
// objects the host registers are kept so that a test can raise callbacks on them.
#include <json/value.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NativeSdk.h"

namespace kivtest {

struct UiCall {
    std::string iface;
    std::string op;
    Json::Value args;  // array, one element per argument
};

class UiJournal {
public:
    void Record(const char* iface, const char* op, Json::Value args);
    std::vector<UiCall> Calls() const;
    std::vector<UiCall> CallsOf(const std::string& op) const;
    size_t Count(const std::string& op) const;
    void Clear();
    void SetResult(const std::string& op, int result);
    int ResultOf(const std::string& op) const;

private:
    mutable std::mutex lock_;
    std::vector<UiCall> calls_;
    std::map<std::string, int> results_;
};

class DoubleNativeConfService : public INativeConfService {
public:
    explicit DoubleNativeConfService(UiJournal& journal) : journal_(journal) {}
    int SetNativeConfServiceCallback(INativeConfServiceCallback* callback) override;
    void InitWinUI(const KIV_SDK_NAMESPACE::InitWinUIParam* param) override;
    int InitConfLogic(const KIV_SDK_NAMESPACE::InitConfLogicParam* param) override;
    int ReleaseConfLogic() override;
    int CreateInstantConf(const KIV_SDK_NAMESPACE::CreateConfParam* param) override;
    int JoinConf(const KIV_SDK_NAMESPACE::JoinConfParam* param, int isOpenSpk) override;
    int AnonymousJoinConf(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) override;
    int JoinConfByLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) override;
    int AddParticipants(const KIV_SDK_NAMESPACE::AttendeeBaseInfo* attendees, unsigned int count) override;
    int LeaveConference(int isEndConf, int isExit) override;
    int StartShare(const KIV_SDK_NAMESPACE::ShareParam* param) override;
    int StopShare() override;
    int ChangeShareHWND(KivWndHandle shareHwnd) override;
    int GetAppVersion(char* buffer, int length) override;
    int FeedBack() override;
    int StarteShareScreenCast() override;
    int StopShareScreenCast() override;
    int NotifyAnnoInfoSave(int value) override;
    int SetLanguage(int languageType, const char* languageCode) override;
    int SetDisplayNameInConf(const char* name) override;
    int SetShareScreenPermission(int isAllowed) override;
    int ShowOrHideFrameWnd(bool show) override;
    int CleanUISdkConfigInfo() override;
    int SetTransparentWnd(const KivWndHandle* handles, int count) override;
    int EnableFeature(int featureType, bool isEnable) override;
    int EnableCapability(int capabilityType, bool isEnable) override;
    int BookConf(const KIV_SDK_NAMESPACE::BookConfParam* param, int excludeSelf) override;
    void CancelConf(const char* confId, int isForce) override;
    int EditConf(const KIV_SDK_NAMESPACE::EditConfParam* param, int excludeSelf) override;
    void GetConfList() override;
    void GetVmrList() override;
    void GetConfDetail(const char* confId) override;
    int ChangeVmrInfo(const KIV_SDK_NAMESPACE::ChangeVmrInfoParam* param) override;
    int SetContactInfo(const KIV_SDK_NAMESPACE::ContactInfoParam* param) override;
    int JoinConfByVerifyLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) override;
    int PopupWindow(int windowType, bool isShow) override;
    int ShowSettingWindow(const KIV_SDK_NAMESPACE::SettingWindowRequest* request) override;
    int StartCtdCall(const KIV_SDK_NAMESPACE::BookConfParam* param) override;
    int AnonymousJoinConfById(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) override;
    int CheckSliderAndGetVerifyCode(int pointX, int slideTime) override;
    int RequestVerifyCodeOrGetSlider(const char* phoneNumber, const char* country) override;
    int AnonymousJoinConfByVerifyCode(const char* verifyCode, int autoRegMode) override;
    int RefreshSliderNew() override;
    int SetAvatar(const KIV_SDK_NAMESPACE::AvatarParam* param) override;
    int StartCall(const KIV_SDK_NAMESPACE::P2PConfParam* param) override;
    int StartP2pConf(const KIV_SDK_NAMESPACE::P2PConfParam* param) override;
    int JoinConfByConfDetail(const KIV_SDK_NAMESPACE::JoinConfByConfDetailParam* param) override;
    int CreateInstantConfForTandel(const KIV_SDK_NAMESPACE::CreateConfRequest* param) override;
    int SetWaterMarkInjectInfo(const KIV_SDK_NAMESPACE::WaterMarkInjectInfo* param) override;
    void SetProxyInfo(const KIV_SDK_NAMESPACE::ProxyInfoParam* param) override;
    void SetLoginServerAddress(const KIV_SDK_NAMESPACE::LoginServerParam* param) override;
    int JoinConfByRandom(const KIV_SDK_NAMESPACE::JoinConfByRandomParam* param) override;
    void SetIsInternational(int isInternational) override;
    int SetOtherNumber(const KIV_SDK_NAMESPACE::OtherNumberParam* param) override;
    int UploadAvatar(const char* path) override;
    int SetIncomingAnswerResult(int answerType, int answer) override;
    int SetSavePath(int pathType, const char* path) override;
    int GetConfPstnAccessNumber() override;
    int EnablePair(bool isEnable) override;
    int IsInConf(bool* isInConf) override;
    int IsInCall(bool* isInCall) override;
    int CilckAVDeviceCtrl(int deviceType, bool isOpen) override;
    int CilckAnnotionBtn() override;
    int ClickConfCtrlBtn(const tagKivConfCtrlInfo* info) override;
    int ShowMeetingWindow() override;
    int SdkSetShareStrategy(int strategyType) override;
    int SdkConfigDefaultShareFrameRate(bool enabled, int frameRateType) override;
    int SdkSetShareAudio(int enable) override;
    int GetMediaDevice(int deviceType) override;
    int SetMediaDevice(int deviceType, const char* deviceName, int deviceIndex) override;
    int GetDeviceVolume(int deviceType) override;
    int SetDeviceVolume(const KIV_SDK_NAMESPACE::DeviceVolumeParam* param) override;
    int StartPlayFile(int loopTime, const char* filePath) override;
    int StopPlayFile(int playHandle) override;
    int OperateAudioPreview(bool isStop) override;
    int SetAutoAccept(bool isOpen) override;
    int GetConfSettings(int settingType) override;
    int SetConfSettings(int settingType, bool value) override;
    int GetAttendeeList(Json::Value* attendees) override;
    int GetAudienceList(Json::Value* audience) override;
    int GetRenderWindowInfoList() override;
    int SetAudioRawDataOutputConfig(bool isOpen) override;
    int JoinConfByNonce(const KIV_SDK_NAMESPACE::JoinConfByNonceParam* param) override;
    int SetWinBoardAudioOptimize(bool isEnable) override;
    int SetClientType(int clientType) override;
    int SetCfgClientType(const char* cfgClientType) override;
    int BookCycleConf(const KIV_SDK_NAMESPACE::BookCycleConfParam* param, int excludeSelf) override;
    int ModifyCycleConf(const KIV_SDK_NAMESPACE::ModifyCycleConfParam* param) override;
    int ModifySubCycleConf(const KIV_SDK_NAMESPACE::ModifySubCycleConfParam* param) override;
    int CancelCycleConf(const KIV_SDK_NAMESPACE::CancelCycleConfParam* param) override;
    int CancelSubCycleConf(const KIV_SDK_NAMESPACE::CancelSubCycleConfParam* param) override;
    void ReportInitTimeSpent() override;
    int ExtendConfDuration(int duration) override;
    int DestroyWnd() override;
    int SetCpuThreshold(const KIV_SDK_NAMESPACE::CpuThresholdParam* param) override;
    int SetRawDataExternalConfig(const KIV_SDK_NAMESPACE::RawDataExternalConfig* param) override;
    int SetIsReasonIncludeCode(bool isInclude) override;
    int SetCtdCallNumberInfo(const tagCtdCallNumberInfo* info) override;
    int GetCtdCallNumberInfo() override;
    int SetAnswerType(const int* answerType) override;
    int SetDeviceConfigForConfIncoming(const KIV_SDK_NAMESPACE::ConfIncomingDeviceConfig* config) override;
    int QueryDocFileLists(const KIV_SDK_NAMESPACE::DocFileListQuery* query) override;
    int DeleteDocument(const KIV_SDK_NAMESPACE::DocDeleteParam* param) override;
    int ApplyDocOperateRight(const KIV_SDK_NAMESPACE::DocOperateRightParam* param) override;
    int CreateFolder(const KIV_SDK_NAMESPACE::CreateFolderParam* param) override;
    int EnableSaveTempRecordFile(bool isEnable) override;
    void DisableVoicePrompts(const int* disableMutePrompt) override;
    void SetDomains(const std::list<std::string>& domains) override;
    void SetDefaultDomain(const char* domain) override;
    void SetSupportServers(const char* servers) override;
    void SetNewGuideServers(const char* servers) override;
    int QueryDocAccessUrl(const KIV_SDK_NAMESPACE::DocAccessUrlParam* param) override;
    int GetDataConfState(int* state) override;
    int EnableCrashCollection() override;
    int SetCorpDepartmentInfo(const KIV_SDK_NAMESPACE::CorpDepartmentInfo* infos, unsigned int count) override;
    int QueryContactAvatar(const KIV_SDK_NAMESPACE::ContactAvatarParam* param) override;
    int UploadSelfAvatar(const char* path) override;
    void CustomizeConfig(const KIV_SDK_NAMESPACE::CustomizeConfigInfo* config) override;
    int AgreeVoiceprintStatement(int isAgreed) override;
    int OptimizeShareSmooth(const KIV_SDK_NAMESPACE::ShareSmoothParam* param) override;
    void ClearCallbackAndNotify() override;
    int ConfigVoiceprintRecordWindow(const KIV_SDK_NAMESPACE::VoiceprintStatementList* config) override;
    int ShowVoiceprintRecordWindow(int isShow) override;
    int GetUserSavePath(int pathType) override;
    void ApplyVastorJsonConfigFromDB() override;
    int DeleteSelfAvatar() override;
    int SetLogPath(const char* logPath) override;
    int GeneralWatch(const KIV_SDK_NAMESPACE::WatchList* watchList) override;
    int SetAnnotationWindow(const KivWndHandle* handle) override;
    int StartAnnotation(const KivWndHandle* handle) override;
    int SaveAnnotation(const char* path) override;
    int BreakPairLink(const tagKivPairLinkInfo* pairLink) override;
    int ModifyPairLinkMode(const tagKivPairLinkInfo* pairLink) override;
    int SendCustomMsgToPairLink(const char* msg) override;
    int StopRefreshPairVerifyCode() override;
    int GetPowerBroadcastType() override;
    int SetVirtualBackgroundDefaultImages(const KIV_SDK_NAMESPACE::VirtualBackgroundImageList* images) override;
    int GetConfLockedState() override;
    int GetCpuPerformanceLevel() override;
    int ShowToast(const KIV_SDK_NAMESPACE::ToastInfo* toast) override;
    int GetMainWindowInfo() override;
    int RequestMediaSeparateLog() override;
    void SetCustomPath(const KIV_SDK_NAMESPACE::CustomPathInfo* path) override;
    void SetGuaranteedIpAddresses(const char* addresses) override;
    int GetNoiseReduceSettings() override;
    void SetNoiseReduceSettings(const tagKivNoiseReduceSettings* settings) override;
    int StartProjection(const KIV_SDK_NAMESPACE::StartProjectionParam* param) override;
    int EndProjection(const int* mode) override;
    int SwitchProjectionToConf() override;
    int GetKelvoInfo() override;
    int StopAnnotation() override;
    int GetProxy() override;
    int UpdateExternalInviteesList(const KIV_SDK_NAMESPACE::ExternalInviteeList* list) override;
    void AutoOptimizeExperience(const int* integratorType) override;
    void LoginByThirdUserInfo(const char* thirdUserInfoKey) override;
    int SetCAVerifyInfo(const KIV_SDK_NAMESPACE::CAVerifyInfo* info) override;
    int SetCustomUIText(const KIV_SDK_NAMESPACE::CustomUITextInfo* info) override;
    int SetCustomUIImage(const KIV_SDK_NAMESPACE::CustomUIImageInfo* info) override;
    void SetAutoHideToolBar(const bool* isAutoHide) override;
    int StartPlayAudioFile(const KIV_SDK_NAMESPACE::PlayAudioFileParam* param) override;
    void StopPlayAudioFile() override;
    int AcceptConf(const KIV_SDK_NAMESPACE::AcceptConfParam* param) override;
    int RejectConf() override;
    int ClearStartShareState() override;
    int SetGlobalGuaranteedIpAddresses(const KIV_SDK_NAMESPACE::GuaranteedIpAddressList* list) override;
    int GetSelfShareState() override;
    int SetDeployInfo(const KIV_SDK_NAMESPACE::DeployInfo* info) override;
    int SetAvatarStyle(const KIV_SDK_NAMESPACE::AvatarStyle* style) override;
    int SwapScreenContent() override;
    int GetScreenContentSwapInfo() override;
    int SetInnerHttpProxyInfo(const KIV_SDK_NAMESPACE::InnerHttpProxyInfo* info) override;
    int OpenSubtitle(int isOpen) override;
    int OpenWaitingRoom(int isOpen) override;
    int OperateLocalRecord(int operateType) override;
    int ClearLocalRecordOperateState() override;
    int SetMeetingCustomInfo(const char* customInfo) override;
    int OpenVirtualBackgroundSettingPage() override;
    int GetConfLocalRecordStatus() override;
    int GetSelfHasLocalRecordPermission() override;
    int RequestLocalRecordPermission() override;
    int ApplyHostRole(const char* password) override;
    int GetSubtitlePageOpened() override;
    int GetWaitingRoomOpened() override;
    int GetVirtualBackgroundSettingPageOpened() override;
    int SubscribeSubtitleLanguage(int targetLanguageType) override;
    int SubscribeSubtitle(int isSubscribe) override;
    int GetSubtitleSupportLanguage() override;
    void SetPrivacyUrl(const char* url) override;
    void ShowConfToolbar(const bool* show) override;
    int GetConfIsSupportSubtitle() override;
    void SetMainVideoViewInfo(const KIV_SDK_NAMESPACE::MainVideoViewInfo* info) override;
    INativeConfServiceCallback* callback() const { return callback_; }

private:
    UiJournal& journal_;
    INativeConfServiceCallback* callback_ = nullptr;
};

class DoubleUISdkLogin : public IUISdkLogin {
public:
    explicit DoubleUISdkLogin(UiJournal& journal) : journal_(journal) {}
    void SetUISdkLoginCallback(IUISdkLoginCallback* callback) override;
    int LoginByAccount(const KivHostSdk::tagLoginByAccountParam& param) override;
    int LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam& param) override;
    int LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam& param) override;
    int LoginByRegister(const KivHostSdk::tagLoginByRegisterParam& param) override;
    int LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam& param) override;
    int LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam& param) override;
    int LoginByWechat(const KivHostSdk::tagLoginByWechatParam& param) override;
    int LoginBySSO(const KivHostSdk::tagLoginBySSOParam& param) override;
    int LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam& param) override;
    int SetProxy(int proxyConfigPolicy, const KivHostSdk::tagProxyInfo& proxy) override;
    int SetServerAddress(const KivHostSdk::tagServerInfo& server) override;
    int SetLocalIp(const char* localIps) override;
    int RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo& param) override;
    int RequestSlider(const KivHostSdk::tagRequestSliderInfo& param) override;
    int CheckSlider(const KivHostSdk::tagCheckSliderInfo& param) override;
    int UserRegisterPreVerify(const KivHostSdk::tagPreVerifyParam& param) override;
    int UserRegister(const KivHostSdk::tagUserRegParam& param) override;
    int PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam& param) override;
    int PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam& param) override;
    int ResetPassword(const KivHostSdk::tagResetPasswordParam& param) override;
    int SwitchToForeground() override;
    int Logout() override;
    int QueryNonce() override;
    int ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam& param) override;
    int RefreshAccessToken() override;
    int CancelDownloadUpgrade() override;
    int FirewallDetect(int type, const KivHostSdk::tagLoginDetectServer& servers) override;
    int QueryVersionInfo(const tagKivVersionInfo& info) override;
    int DownloadUpgradeFile(const KivHostSdk::tagDownloadUpgradeInfo& info) override;
    int RequestUploadInfo(const KivHostSdk::tagUploadInfo& info) override;
    int GetDeviceInfo() override;
    void GetGpuInfo(std::vector<std::string>& gpuNames, std::map<std::string, std::string>& drivers) override;
    void ConfigPublicParam(const KivHostSdk::tagUtilsPublicParam& param) override;
    int AddUserTrack(const KivHostSdk::tagUtilSpecialParam& info) override;
    int StartEvent(const std::string& eventName) override;
    int FinishEvent(const std::string& eventName, const KivHostSdk::tagUtilSpecialParam& info) override;
    void ConfigCustomParam(const KivHostSdk::tagUtilsCustomParam& param) override;
    void GetWindowsCountryOrRegionData() override;
    int RemoveDeviceBinding() override;
    int GetSSOAuthorizeUrl(const std::string& domain) override;
    int SetNetworkMode(const KivHostSdk::tagNetworkModeParam& param) override;
    int ConfigSmartRoomParam(const KivHostSdk::tagSmartRoomParam& param) override;
    int SetSignalProxy(const std::string& domain) override;
    int GetDeviceResource() override;
    int SubmitNssSurvey(const tagKivNssSurveyInfo& survey) override;
    IUISdkLoginCallback* callback() const { return callback_; }

private:
    UiJournal& journal_;
    IUISdkLoginCallback* callback_ = nullptr;
};

class DoubleUISdkConfigs : public IUISdkConfigs {
public:
    explicit DoubleUISdkConfigs(UiJournal& journal) : journal_(journal) {}
    void SetAppName(const char* name) override;
    void SetHideBorder(unsigned int flag) override;
    void SetInitRect(int left, int top, unsigned int width, unsigned int height, unsigned int isPrimary) override;
    void SetDefaultViewMode(unsigned int mode) override;
    void SetDefaultBigViewMode(unsigned int mode) override;
    void SetToolBarDataToolHideMode(unsigned int mode) override;
    void SetIsHideShareToolbar(bool isHide) override;
    void SetToolBarMicBtn(const ButtonConfig* button) override;
    void SetToolBarSpkBtn(const ButtonConfig* button) override;
    void SetToolBarVideoBtn(const ButtonConfig* button) override;
    void SetToolBarShareBtn(const ButtonConfig* button) override;
    void SetToolBarInviteBtn(const ButtonConfig* button) override;
    void SetToolBarConfAssistantBtn(const ButtonConfig* button) override;
    void SetToolBarInviteShareBtn(const ButtonConfig* button) override;
    void SetToolBarLeaveBtn(const ButtonConfig* button) override;
    void SetToolBarCallOtherNumBtn(const ButtonConfig* button) override;
    void SetToolBarAttendeeBtn(const ButtonConfig* button) override;
    void SetToolBarChatBtn(const ButtonConfig* button) override;
    void SetToolBarAnnotationBtn(const ButtonConfig* button) override;
    void SetToolBarStopShareBtn(const ButtonConfig* button) override;
    void SetToolBarDualScreenBtn(const ButtonConfig* button) override;
    void SetToolBarRemoteControlBtn(const ButtonConfig* button) override;
    void SetToolBarVoteBtn(const ButtonConfig* button) override;
    void SetToolBarFeedbackBtn(const ButtonConfig* button) override;
    void SetToolBarHandsUpBtn(const ButtonConfig* button) override;
    void SetToolBarChangeChairmanAuthBtn(const ButtonConfig* button) override;
    void SetToolBarRenameBtn(const ButtonConfig* button) override;
    void SetToolBarRecordBtn(const ButtonConfig* button) override;
    void SetTitleBarIsHide(unsigned int flag) override;
    void SetHoverBarIsHide(unsigned int flag) override;
    void SetHoverBarFullScreenBtn(const ButtonConfig* button) override;
    void SetHoverBarViewModeBtn(const ButtonConfig* button) override;
    void SetConfDetailCopyConfInfoBtn(const ButtonConfig* button) override;
    void SetConfDetailCopyAudienceConfInfoBtn(const ButtonConfig* button) override;
    void SetLinkPrefix(const char* prefix) override;
    void SetToolBarLockBtn(const ButtonConfig* button) override;
    void SetUserCustomMenu(const CustomMenuInfo* menuInfo) override;
    void SetParticipantMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) override;
    void SetParticipantMoreMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) override;
    void SetToolBarExportBtn(const ButtonConfig* button) override;
    void SetTitleBarConfDetail(const ConfDetailConfig& config) override;
    void SetIsUseExternalConfInfoWnd(unsigned int flag) override;
    void SetIsUseExternalAddressBook(unsigned int flag) override;
    void SetIsUploadKeyLog(unsigned int flag) override;
    void SetIsUsePrivareShowTempRecordFileEntrance(unsigned int flag) override;
    void SetCloseSideWindow(unsigned int flag) override;
    void SetHideIncomingWindow(int type, unsigned int isHide) override;
    void SetUnmuteJoinConf(unsigned int flag) override;
    void SetDefaultWindowMode(unsigned int mode) override;
    void SetFlowControlInitShowPos(unsigned int pos) override;
    void SetToolBarAttendeeAccessControlBtn(const ButtonConfig* button) override;
    void SetToolBarLockShareBtn(const ButtonConfig* button) override;
    void SetToolBarSubtitleBtn(const ButtonConfig* button) override;
    void SetToolBarSecurityBtn(const ButtonConfig* button) override;
    void SetComponentsEnlargeTimes(int enlargeTimes) override;
    void SetSwitchModeButtonShowPos(int pos) override;
    void SetToolBarInviteOrCancelShareBtn(const ButtonConfig* button) override;
    void SetToolBarHideNoVideoViewBtn(const ButtonConfig* button) override;
    void SetToolBarVideoSmartSortingBtn(const ButtonConfig* button) override;
    void SetToolBarVirtualBackgroundBtn(const ButtonConfig* button) override;
    void SetToolBarNetworkDetectionBtn(const ButtonConfig* button) override;
    void SetToolBarMuteAllBtn(const ButtonConfig* button) override;
    void SetToolBarAllowUnmuteBtn(const ButtonConfig* button) override;
    void DisableInviteShare(unsigned int flag) override;
    void DisableInviteUnmute(unsigned int flag) override;
    void DisableInviteOpenCamera(unsigned int flag) override;
    void SetThirdPartAppHandle(KivWndHandle appHandle) override;
    void SetDefaultWindowMonitor(unsigned int monitor) override;
    void UpdateCustomButtonInfo(const CustomButtonUpdateInfo* info) override;
    void SetIsExportMemberIncludeDept(unsigned int flag) override;
    void SetIsHideGrantChairmanAndLeaveConf(unsigned int flag) override;
    void SetIsAlwaysDualScreen(unsigned int flag) override;
    void SetIsAlwaysCenterByDesktopWindow(unsigned int flag) override;
    void ConfigSettingWindow(const SettingWindowConfig& config) override;
    void SetLoginSettingsInfo(const std::list<SettingItemInfo>& items) override;
    void SetPluginSettingsInfo(const std::list<SettingItemInfo>& items) override;
    void SetOtherSettingsInfo(const std::list<SettingItemInfo>& items) override;
    void SetCTDInfo(const CTDInfo& info) override;
    void SetAutoAnswerInfo(unsigned int flag) override;
    void SetSimultaneousRingingInfo(unsigned int flag) override;
    void SetLanguageSettingBtn(const ButtonConfig* button) override;
    void SetCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys, bool isOpenHotkeyCheck) override;
    void SetIsSupportWatchFuzzResolution(unsigned int flag) override;
    void SetToolBarAutoAnswerBtn(const ButtonConfig& button) override;
    void SetToolBarHighResolutionBtn(const ButtonConfig& button) override;
    void SetToolBarForceHDBtn(const ButtonConfig& button) override;
    void SetToolBarAutoMicVolumeBtn(const ButtonConfig& button) override;
    void SetToolBarConfControlAssistant(const ButtonConfig& button) override;
    void SetToolBarViewingAnnoBtn(const ButtonConfig& button) override;
    void RefreshCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys) override;
    void SetHideInviteBubbleTips(unsigned int flag) override;
    void SetHideCloudRecordEndTips(unsigned int flag) override;
    void SetToolBarShareStrategyBtn(const ButtonConfig& button) override;
    void SetToolBarShareHideVideoBtn(const ButtonConfig& button) override;
    void SetToolBarShareAudioBtn(const ButtonConfig& button) override;
    void SetMoveAllToWaitingRoomBtn(const ButtonConfig& button) override;
    void SetToolBarParticipantDetailBtn(const ButtonConfig& button) override;
    void SetAlwaysShowFloatModeSizeTipBubble(unsigned int flag) override;
    void SetIsShowProxySetting(unsigned int flag) override;
    void SetClientMode(int mode) override;
    void SetStatusBarRecordBtn(const ButtonConfig& button) override;
    void SetAnnotationMonitor(int monitor) override;
    void SetToolBarInterpretSetting(const ButtonConfig& button) override;
    void SetIsHideDialInfo(unsigned int flag) override;
    void SetToolBarSaveAnnoBtn(const ButtonConfig& button) override;
    void SetToolBarExitAnnoBtn(const ButtonConfig& button) override;
    void SetToolBarCallAllBtn(const ButtonConfig& button) override;
    void SetToolBarRecallBtn(const ButtonConfig& button) override;
    void SetToolBarCloudRecordStateBtn(const ButtonConfig& button) override;
    void SetIsSupportMultiSpeakerMode(unsigned int flag) override;

private:
    UiJournal& journal_;
};

// The three doubles sharing one journal, ready to install as the host's UI port.
class UiDoubles {
public:
    UiDoubles() : conf(journal), login(journal), configs(journal) {}
    UiJournal journal;
    DoubleNativeConfService conf;
    DoubleUISdkLogin login;
    DoubleUISdkConfigs configs;
};

}  // namespace kivtest
