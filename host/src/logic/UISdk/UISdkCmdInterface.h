#pragma once
// The command handlers bound in the dispatch table: one static function per command.
// Each takes the request's "param" object (or null), sends its own reply where the
// command has one, and returns 0 when handled, 1 when the parameter was rejected.
#include <json/value.h>

#include <cstdint>
#include <memory>
#include <string>

#include "KivUISdkRecords.h"

class UISdkCmdInterface {
public:
    // Steps shared by several handlers.
    static std::string ConfServPath();
    static void InitServerAddress(const std::string& path);
    static void SetDomainRules(const std::string& path);
    static void SetDefaultDomain(const std::string& path);
    static void SetSupportServers(const std::string& path);
    static void SetNewGuideServers(const std::string& path);
    static void SetLoginConfig();
    static int SetLocalNetInfo();
    static void InitUTEventParam();

    static int init(const Json::Value& param);
    static int exit(const Json::Value& param);
    static int config(const Json::Value& param);
    static int login(const Json::Value& param);
    static int logout(const Json::Value& param);
    static int setProxyInfo(const Json::Value& param);
    static int setLanguageCode(const Json::Value& param);
    static int createMeeting(const Json::Value& param);
    static int joinMeetingById(const Json::Value& param);
    static int addParticipants(const Json::Value& param);
    static int leaveMeeting(const Json::Value& param);
    static int endConf(const Json::Value& param);
    static int startShare(const Json::Value& param);
    static int stopShare(const Json::Value& param);
    static int SetDisplayName(const Json::Value& param);
    static int enablePair(const Json::Value& param);
    static int cleanConfig(const Json::Value& param);
    static int setServerAddress(const Json::Value& param);
    static int loginByToken(const Json::Value& param);
    static int joinConfByLink(const Json::Value& param);
    static int setTransparentWnd(const Json::Value& param);
    static int enableFeature(const Json::Value& param);
    static int BookConf(const Json::Value& param);
    static int CancelConf(const Json::Value& param);
    static int EditConf(const Json::Value& param);
    static int GetVmrList(const Json::Value& param);
    static int GetConfDetail(const Json::Value& param);
    static int ChangeVmrInfo(const Json::Value& param);
    static int setContactInfo(const Json::Value& param);
    static int anonymousJoinConfById(const Json::Value& param);
    static int checkSliderAndGetVerifyCode(const Json::Value& param);
    static int requestVerifyCodeOrGetSlider(const Json::Value& param);
    static int anonymousJoinConfByVerifyCode(const Json::Value& param);
    static int joinConfByVerifyLink(const Json::Value& param);
    static int refreshSlider(const Json::Value& param);
    static int popupWindow(const Json::Value& param);
    static int startCtdConf(const Json::Value& param);
    static int SetAvatar(const Json::Value& param);
    static int StartCall(const Json::Value& param);
    static int JoinConfByConfDetail(const Json::Value& param);
    static int createMeetingForTandel(const Json::Value& param);
    static int EnableCAVerification(const Json::Value& param);
    static int SetWaterMarkInjectInfo(const Json::Value& param);
    static int joinMeetingByRandom(const Json::Value& param);
    static int RefreshMeetingToken(const Json::Value& param);
    static int setOtherNumberInfo(const Json::Value& param);
    static int UploadAvatar(const Json::Value& param);
    static int SetCallIncomingAnswerResult(const Json::Value& param);
    static int SetConfIncomingAnswerResult(const Json::Value& param);
    static int SetUserSavePath(const Json::Value& param);
    static int GetConfPstnAccessNumber(const Json::Value& param);
    static int GetUserState(const Json::Value& param);
    static int ClickAVDeviceCtrl(const Json::Value& param);
    static int CilckAnnotionBtn(const Json::Value& param);
    static int ClickConfCtrlBtn(const Json::Value& param);
    static int ShowMeetingWindow(const Json::Value& param);
    static int SetShareStrategy(const Json::Value& param);
    static int SetShareAudio(const Json::Value& param);
    static int GetDeviceInfo(const Json::Value& param);
    static int SetDeviceIndex(const Json::Value& param);
    static int GetDeviceVolume(const Json::Value& param);
    static int SetDeviceVolume(const Json::Value& param);
    static int StartPlayFile(const Json::Value& param);
    static int StopPlayFile(const Json::Value& param);
    static int OperateAudioPreview(const Json::Value& param);
    static int SetAutoAccept(const Json::Value& param);
    static int GetConfSettings(const Json::Value& param);
    static int SetConfSettings(const Json::Value& param);
    static int RemoveDeviceBinding(const Json::Value& param);
    static int GetAttendeeList(const Json::Value& param);
    static int GetAudienceList(const Json::Value& param);
    static int GetRenderWindowInfoList(const Json::Value& param);
    static int SetAudioRawDataOutputConfig(const Json::Value& param);
    static int ForceCancelConf(const Json::Value& param);
    static int JoinMeetingByNonce(const Json::Value& param);
    static int UpdateCustomButtonInfo(const Json::Value& param);
    static int GetSSOAuthorizeUrl(const Json::Value& param);
    static int LoginSSO(const Json::Value& param);
    static int SetWinBoardAudioOptimize(const Json::Value& param);
    static int SetClientType(const Json::Value& param);
    static int BookCycleConf(const Json::Value& param);
    static int ModifyCycleConf(const Json::Value& param);
    static int ModifySubCycleConf(const Json::Value& param);
    static int CancelCycleConf(const Json::Value& param);
    static int CancelSubCycleConf(const Json::Value& param);
    static int ConfigSettingWindow(const Json::Value& param);
    static int ShowSettingWindow(const Json::Value& param);
    static int ExtendConfDuration(const Json::Value& param);
    static int SetNetworkMode(const Json::Value& param);
    static int DestroyWnd(const Json::Value& param);
    static int SetCpuThreshold(const Json::Value& param);
    static int SetEnableCapability(const Json::Value& param);
    static int ConfigSmartRoomParam(const Json::Value& param);
    static int SetRawDataExternalConfig(const Json::Value& param);
    static int SetIsReasonIncludeCode(const Json::Value& param);
    static int SetCtdCallNumberInfo(const Json::Value& param);
    static int GetCtdCallNumberInfo(const Json::Value& param);
    static int SetAnswerType(const Json::Value& param);
    static int SetDeviceConfigForConfIncoming(const Json::Value& param);
    static int SetSignalProxy(const Json::Value& param);
    static int SetCfgClientType(const Json::Value& param);
    static int QueryDocFileLists(const Json::Value& param);
    static int DeleteDocument(const Json::Value& param);
    static int ApplyDocOperateRight(const Json::Value& param);
    static int CreateFolder(const Json::Value& param);
    static int EnableSaveTempRecordFile(const Json::Value& param);
    static int SetClientMode(const Json::Value& param);
    static int DisableVoicePrompts(const Json::Value& param);
    static int GetDeviceResource(const Json::Value& param);
    static int ConfigDefaultShareFrameRate(const Json::Value& param);
    static int QueryDocAccessUrl(const Json::Value& param);
    static int EnableCrashCollection(const Json::Value& param);
    static int SetShareScreenPermission(const Json::Value& param);
    static int SetCorpDepartmentInfo(const Json::Value& param);
    static int QueryContactAvatar(const Json::Value& param);
    static int UploadSelfAvatar(const Json::Value& param);
    static int UnInit(const Json::Value& param);
    static int ConfigUTEventPublicParam(const Json::Value& param);
    static int AddUserTrack(const Json::Value& param);
    static int StartEvent(const Json::Value& param);
    static int FinishEvent(const Json::Value& param);
    static int AnonymousJoinConfBySignature(const Json::Value& param);
    static int CustomizeConfig(const Json::Value& param);
    static int AgreeVoiceprintStatement(const Json::Value& param);
    static int OptimizeShareSmooth(const Json::Value& param);
    static int ConfigVoiceprintRecordWindow(const Json::Value& param);
    static int ShowVoiceprintRecordWindow(const Json::Value& param);
    static int GetUserSavePath(const Json::Value& param);
    static int StartP2pConf(const Json::Value& param);
    static int ApplyVastorJsonConfigFromDB(const Json::Value& param);
    static int DeleteSelfAvatar(const Json::Value& param);
    static int QueryNonce(const Json::Value& param);
    static int SetLogPath(const Json::Value& param);
    static int GeneralWatch(const Json::Value& param);
    static int SetAnnotationWindow(const Json::Value& param);
    static int StartAnnotation(const Json::Value& param);
    static int SaveAnnotation(const Json::Value& param);
    static int BreakPairLink(const Json::Value& param);
    static int ModifyPairLinkMode(const Json::Value& param);
    static int SendCustomMsgToPairLink(const Json::Value& param);
    static int SubmitNssSurvey(const Json::Value& param);
    static int StopRefreshPairVerifyCode(const Json::Value& param);
    static int SetVirtualBackgroundDefaultImages(const Json::Value& param);
    static int GetConfLockedState(const Json::Value& param);
    static int GetCpuPerformanceLevel(const Json::Value& param);
    static int GetErrorMessage(const Json::Value& param);
    static int ShowToast(const Json::Value& param);
    static int GetMainWindowInfo(const Json::Value& param);
    static int RequestMediaSeparateLog(const Json::Value& param);
    static int SetCustomPath(const Json::Value& param);
    static int SetGuaranteedIpAddresses(const Json::Value& param);
    static int GetNoiseReduceSettings(const Json::Value& param);
    static int SetNoiseReduceSettings(const Json::Value& param);
    static int StartProjection(const Json::Value& param);
    static int EndProjection(const Json::Value& param);
    static int SwitchProjectionToConf(const Json::Value& param);
    static int GetKelvoInfo(const Json::Value& param);
    static int StopAnnotation(const Json::Value& param);
    static int GetProxy(const Json::Value& param);
    static int UpdateExternalInviteesList(const Json::Value& param);
    static int QueryVersionInfo(const Json::Value& param);
    static int AutoOptimizeExperience(const Json::Value& param);
    static int LoginByThirdUserInfo(const Json::Value& param);
    static int SetCAVerifyInfo(const Json::Value& param);
    static int SetCustomUIText(const Json::Value& param);
    static int SetAutoHideToolBar(const Json::Value& param);
    static int SetCustomUIImage(const Json::Value& param);
    static int StartPlayAudioFile(const Json::Value& param);
    static int StopPlayAudioFile(const Json::Value& param);
    static int AcceptConf(const Json::Value& param);
    static int RejectConf(const Json::Value& param);
    static int ClearStartShareState(const Json::Value& param);
    static int SetGlobalGuaranteedIpAddresses(const Json::Value& param);
    static int GetSelfShareState(const Json::Value& param);
    static int SetDeployInfo(const Json::Value& param);
    static int GetLoginState(const Json::Value& param);
    static int SetAvatarStyle(const Json::Value& param);
    static int SwapScreenContent(const Json::Value& param);
    static int GetScreenContentSwapInfo(const Json::Value& param);
    static int SetInnerHttpProxyInfo(const Json::Value& param);
    static int GetLoginToken(const Json::Value& param);
    static int OpenSubtitle(const Json::Value& param);
    static int OpenWaitingRoom(const Json::Value& param);
    static int OperateLocalRecord(const Json::Value& param);
    static int ClearLocalRecordOperateState(const Json::Value& param);
    static int SetMeetingCustomInfo(const Json::Value& param);
    static int OpenVirtualBackgroundSettingPage(const Json::Value& param);
    static int GetConfLocalRecordStatus(const Json::Value& param);
    static int GetSelfHasLocalRecordPermission(const Json::Value& param);
    static int RequestLocalRecordPermission(const Json::Value& param);
    static int ApplyHostRole(const Json::Value& param);
    static int GetSubtitlePageOpened(const Json::Value& param);
    static int GetWaitingRoomOpened(const Json::Value& param);
    static int GetVirtualBackgroundSettingPageOpened(const Json::Value& param);
    static int GetJwtToken(const Json::Value& param);
    static int SubscribeSubtitleLanguage(const Json::Value& param);
    static int SubscribeSubtitle(const Json::Value& param);
    static int GetSubtitleSupportLanguage(const Json::Value& param);
    static int SetPrivacyUrl(const Json::Value& param);
    static int ShowConfToolbar(const Json::Value& param);
    static int GetConfIsSupportSubtitle(const Json::Value& param);
    static int SetMainVideoViewInfo(const Json::Value& param);
};

// Ends the process 5000 ms after it is started, unless it has ended before; and the
// conversions of command parameters into the UI library's records.
class InterfaceUtil {
public:
    static void ExitThread();

    static uint32_t ConvertLogLevel(uint32_t level);
    static bool CheckCreateConfParam(const Json::Value& param);
    // Fills `record`; the attendee array it points at is owned by `attendees`.
    static void AssembCreateConfParam(const Json::Value& param, KIV_SDK_NAMESPACE::CreateConfParam& record,
                                      int32_t mediaType,
                                      std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>& attendees);
    // Builds the valid attendees of `list` in order; returns their count (0 leaves
    // `attendees` empty).
    static int32_t AssembAttendeeList(const Json::Value& list,
                                      std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]>& attendees);
};
