// Slot order of the sinks: applications and the addon call the operations by position, so
// slot N of each interface must reach operation N. Each override records its own name; the
// expected names are the interface order as published.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kiv_sdk_agent.h"

namespace {

std::string g_reached;

class KivAgentCallbackProbe : public KivAgentCallback {
public:
    void OnInitResult(int /*code*/, const char* /*msg*/, const char* /*version*/) override { g_reached = "OnInitResult"; }
    void OnExitResult(int /*code*/, const char* /*msg*/) override { g_reached = "OnExitResult"; }
    void OnConfigResult(int /*code*/, const char* /*message*/) override { g_reached = "OnConfigResult"; }
    void OnCleanConfigResult(int /*code*/, const char* /*message*/) override { g_reached = "OnCleanConfigResult"; }
    void OnEnableFeature(int /*code*/, const char* /*message*/) override { g_reached = "OnEnableFeature"; }
    void OnSetLanguageResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetLanguageResult"; }
    void OnSetShareScreenPermissionResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetShareScreenPermissionResult"; }
    void OnRenameSelfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRenameSelfResult"; }
    void OnLoginResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) override { g_reached = "OnLoginResult"; }
    void OnLogoutResult(int /*code*/, const char* /*msg*/, const KivLogoutResult* /*result*/) override { g_reached = "OnLogoutResult"; }
    void OnCreateConfResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) override { g_reached = "OnCreateConfResult"; }
    void OnJoinConfByIdResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByIdResult"; }
    void OnJoinConfByRandomResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByRandomResult"; }
    void OnAddAttendeeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAddAttendeeResult"; }
    void OnLeaveConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnLeaveConfResult"; }
    void OnEndConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEndConfResult"; }
    void OnStartShareResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartShareResult"; }
    void OnStopShareResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStopShareResult"; }
    void OnBookConfResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) override { g_reached = "OnBookConfResult"; }
    void OnCancelConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnCancelConfResult"; }
    void OnEditConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEditConfResult"; }
    void OnVmrList(int /*code*/, const char* /*message*/, const KivVmrInfo* /*vmrs*/, int /*count*/) override { g_reached = "OnVmrList"; }
    void OnGetVmrListResult(int /*code*/, const char* /*message*/, const KivVmrListInfo* /*list*/) override { g_reached = "OnGetVmrListResult"; }
    void OnGetConfDetailResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) override { g_reached = "OnGetConfDetailResult"; }
    void OnChangeVmrInfo(int /*code*/, const char* /*message*/) override { g_reached = "OnChangeVmrInfo"; }
    void OnSetWaterMarkInjectInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetWaterMarkInjectInfoResult"; }
    void OnStartCallResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartCallResult"; }
    void OnStartP2pConfResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) override { g_reached = "OnStartP2pConfResult"; }
    void OnSetCallIncomingAnswerTypeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCallIncomingAnswerTypeResult"; }
    void OnSetConfIncomingAnswerTypeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetConfIncomingAnswerTypeResult"; }
    void OnSetUserSavePath(int /*code*/, const char* /*message*/) override { g_reached = "OnSetUserSavePath"; }
    void OnGetUserStateResult(int /*code*/, const char* /*message*/, int /*userState*/) override { g_reached = "OnGetUserStateResult"; }
    void OnSetShareStrategyResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetShareStrategyResult"; }
    void OnSetShareAudioResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetShareAudioResult"; }
    void OnAVDeviceCtrlResult(int /*code*/, const char* /*message*/, int /*value*/) override { g_reached = "OnAVDeviceCtrlResult"; }
    void OnGetAttendeeListResult(const KivAttendeeInfo* /*list*/, unsigned int /*count*/) override { g_reached = "OnGetAttendeeListResult"; }
    void OnGetAudienceListResult(const KivAttendeeInfo* /*list*/, unsigned int /*count*/) override { g_reached = "OnGetAudienceListResult"; }
    void OnSetAudioRawDataOutputConfigResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAudioRawDataOutputConfigResult"; }
    void OnUpdateCustomButtonInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnUpdateCustomButtonInfoResult"; }
    void OnBookCycleConfResult(int /*code*/, const char* /*message*/, const KivConfDetail* /*detail*/) override { g_reached = "OnBookCycleConfResult"; }
    void OnModifyCycleConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnModifyCycleConfResult"; }
    void OnModifySubCycleConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnModifySubCycleConfResult"; }
    void OnCancelCycleConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnCancelCycleConfResult"; }
    void OnCancelSubCycleConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnCancelSubCycleConfResult"; }
    void OnConfigSettingWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnConfigSettingWindowResult"; }
    void OnGetSSOAuthorizeUrlResult(int /*code*/, const char* /*msg*/, const char* /*url*/) override { g_reached = "OnGetSSOAuthorizeUrlResult"; }
    void OnLoginBySSOResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) override { g_reached = "OnLoginBySSOResult"; }
    void OnSetNetworkModeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetNetworkModeResult"; }
    void OnSetRawDataExternalConfigResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetRawDataExternalConfigResult"; }
    void OnShowSettingWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnShowSettingWindowResult"; }
    void OnDisableVoicePromptsResult(int /*code*/, const char* /*message*/) override { g_reached = "OnDisableVoicePromptsResult"; }
    void OnUploadSelfAvatarResult(int /*code*/, const char* /*message*/) override { g_reached = "OnUploadSelfAvatarResult"; }
    void OnAgreeVoiceprintStatementResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAgreeVoiceprintStatementResult"; }
    void OnConfigVoiceprintRecordWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnConfigVoiceprintRecordWindowResult"; }
    void OnShowVoiceprintRecordWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnShowVoiceprintRecordWindowResult"; }
    void OnGetUserSavePathResult(int /*code*/, const char* /*message*/, const KivUserSavePathInfo* /*info*/) override { g_reached = "OnGetUserSavePathResult"; }
    void OnDeleteSelfAvatarResult(int /*code*/, const char* /*message*/) override { g_reached = "OnDeleteSelfAvatarResult"; }
    void OnSetLogPathResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetLogPathResult"; }
    void OnGeneralWatchResult(int /*code*/, const char* /*message*/) override { g_reached = "OnGeneralWatchResult"; }
    void OnShowToastResult(int /*code*/, const char* /*message*/) override { g_reached = "OnShowToastResult"; }
    void OnGetMainWindowInfoResult(int /*code*/, const char* /*message*/, const KivMainWindowInfo* /*info*/) override { g_reached = "OnGetMainWindowInfoResult"; }
    void OnSetAnnotationWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAnnotationWindowResult"; }
    void OnStartAnnotationResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartAnnotationResult"; }
    void OnSaveAnnotationResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSaveAnnotationResult"; }
    void OnStopAnnotationResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStopAnnotationResult"; }
    void OnSetTransparentWndResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetTransparentWndResult"; }
    void OnSetServerAddressResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetServerAddressResult"; }
    void OnSetProxyInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetProxyInfoResult"; }
    void OnSetCAVerifyInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCAVerifyInfoResult"; }
    void OnSetCustomUITextResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCustomUITextResult"; }
    void OnSetCustomUIImageResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCustomUIImageResult"; }
    void OnSetAnswerTypeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAnswerTypeResult"; }
    void OnAcceptConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAcceptConfResult"; }
    void OnRejectConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRejectConfResult"; }
    void OnSetGlobalGuaranteedIpAddressesResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetGlobalGuaranteedIpAddressesResult"; }
    void OnGetSelfShareStateResult(int /*code*/, const char* /*message*/, const KivSelfShareStateInfo* /*info*/) override { g_reached = "OnGetSelfShareStateResult"; }
    void OnGetLoginStateResult(int /*code*/, const char* /*message*/, const KivLoginStateInfo* /*info*/) override { g_reached = "OnGetLoginStateResult"; }
    void OnSetAvatarStyleResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAvatarStyleResult"; }
    void OnGetLoginTokenResult(int /*code*/, const char* /*message*/, const KivLoginTokenInfo* /*info*/) override { g_reached = "OnGetLoginTokenResult"; }
    void OnOpenSubtitleResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) override { g_reached = "OnOpenSubtitleResult"; }
    void OnOpenWaitingRoomResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) override { g_reached = "OnOpenWaitingRoomResult"; }
    void OnOperateLocalRecordResult(int /*code*/, const char* /*message*/, int /*type*/) override { g_reached = "OnOperateLocalRecordResult"; }
    void OnOpenVirtualBackgroundSettingPageResult(int /*code*/, const char* /*message*/) override { g_reached = "OnOpenVirtualBackgroundSettingPageResult"; }
    void OnGetConfLocalRecordStatusResult(int /*code*/, const char* /*message*/, const KivLocalRecordStatusInfo* /*info*/) override { g_reached = "OnGetConfLocalRecordStatusResult"; }
    void OnGetSelfHasLocalRecordPermissionResult(int /*code*/, const char* /*message*/, const KivLocalRecordPermissionInfo* /*info*/) override { g_reached = "OnGetSelfHasLocalRecordPermissionResult"; }
    void OnRequestLocalRecordPermissionResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRequestLocalRecordPermissionResult"; }
    void OnApplyHostRoleResult(int /*code*/, const char* /*message*/) override { g_reached = "OnApplyHostRoleResult"; }
    void OnGetSubtitlePageOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) override { g_reached = "OnGetSubtitlePageOpenedResult"; }
    void OnGetWaitingRoomOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) override { g_reached = "OnGetWaitingRoomOpenedResult"; }
    void OnGetVirtualBackgroundSettingPageOpenedResult(int /*code*/, const char* /*message*/, bool /*isOpen*/) override { g_reached = "OnGetVirtualBackgroundSettingPageOpenedResult"; }
    void OnSubscribeSubtitleLanguageResult(int /*code*/, const char* /*message*/, int /*targetLanguageType*/) override { g_reached = "OnSubscribeSubtitleLanguageResult"; }
    void OnSubscribeSubtitleResult(int /*code*/, const char* /*message*/, bool /*isSubscribe*/) override { g_reached = "OnSubscribeSubtitleResult"; }
    void OnGetSubtitleSupportLanguageResult(int /*code*/, const char* /*message*/, const KivTargetLanguageTypeList* /*list*/) override { g_reached = "OnGetSubtitleSupportLanguageResult"; }
    void OnGetConfIsSupportSubtitleResult(int /*code*/, const char* /*message*/, bool /*isSupport*/) override { g_reached = "OnGetConfIsSupportSubtitleResult"; }
    void OnLoginByTokenResult(int /*code*/, const char* /*msg*/, const KivLoginResult* /*result*/) override { g_reached = "OnLoginByTokenResult"; }
    void OnEnablePairResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEnablePairResult"; }
    void OnJoinConfByLinkResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByLinkResult"; }
    void OnShowMeetingWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnShowMeetingWindowResult"; }
    void OnGetRenderWindowInfoListResult(int /*code*/, const char* /*message*/, const KivHwndListInfo* /*info*/) override { g_reached = "OnGetRenderWindowInfoListResult"; }
    void OnStartProjectionResult(int /*code*/, const char* /*message*/, const KivStartProjectionResult* /*result*/) override { g_reached = "OnStartProjectionResult"; }
    void OnSetVirtualBackgroundDefaultImagesResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetVirtualBackgroundDefaultImagesResult"; }
};

class KivAgentCallbackReservedProbe : public KivAgentCallbackReserved {
public:
    void OnSetContactInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetContactInfoResult"; }
    void OnPopupWindowResult(int /*code*/, const char* /*message*/) override { g_reached = "OnPopupWindowResult"; }
    void OnAnonymousJoinConfByVerifyLinkResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAnonymousJoinConfByVerifyLinkResult"; }
    void OnStartCtdCallResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartCtdCallResult"; }
    void OnJoinConfByAnonymousIdResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByAnonymousIdResult"; }
    void OnCheckSliderAndGetVerifyCodeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnCheckSliderAndGetVerifyCodeResult"; }
    void OnRequestVerifyCodeOrGetSliderResult(int /*code*/, const char* /*message*/, const KivSliderParam* /*param*/) override { g_reached = "OnRequestVerifyCodeOrGetSliderResult"; }
    void OnAnonymousJoinConfByVerifyCodeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAnonymousJoinConfByVerifyCodeResult"; }
    void OnRefreshSliderResult(int /*code*/, const char* /*message*/, const KivSliderParam* /*param*/) override { g_reached = "OnRefreshSliderResult"; }
    void OnSetAvatarResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAvatarResult"; }
    void OnRefreshMeetingTokenResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRefreshMeetingTokenResult"; }
    void OnJoinConfByConfDetailResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByConfDetailResult"; }
    void OnCreateConfForTandelResult(int /*code*/, const char* /*message*/, const KivConfInfo* /*info*/) override { g_reached = "OnCreateConfForTandelResult"; }
    void OnEnableCAVerificationResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEnableCAVerificationResult"; }
    void OnSetOtherNumberResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetOtherNumberResult"; }
    void OnGetConfPstnAccessNumberResult(int /*code*/, const char* /*message*/, const char* /*accessNumber*/) override { g_reached = "OnGetConfPstnAccessNumberResult"; }
    void OnClickAnnotationBtnResult(int /*code*/, const char* /*message*/) override { g_reached = "OnClickAnnotationBtnResult"; }
    void OnClickConfCtrlBtnResult(int /*code*/, const char* /*message*/, const KivConfCtrlInfo* /*info*/) override { g_reached = "OnClickConfCtrlBtnResult"; }
    void OnGetMicDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) override { g_reached = "OnGetMicDeviceInfoResult"; }
    void OnGetCameraDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) override { g_reached = "OnGetCameraDeviceInfoResult"; }
    void OnGetSpeakerDeviceInfoResult(int /*code*/, const char* /*message*/, const KivDeviceInfo* /*list*/, int /*count*/) override { g_reached = "OnGetSpeakerDeviceInfoResult"; }
    void OnSetDeviceIndexResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetDeviceIndexResult"; }
    void OnGetDeviceVolumeResult(int /*code*/, const char* /*message*/, int /*deviceType*/, int /*volume*/) override { g_reached = "OnGetDeviceVolumeResult"; }
    void OnSetDeviceVolumeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetDeviceVolumeResult"; }
    void OnStartPlayFileResult(int /*code*/, const char* /*message*/, int /*playHandle*/) override { g_reached = "OnStartPlayFileResult"; }
    void OnStopPlayFileResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStopPlayFileResult"; }
    void OnOperateAudioPreviewResult(int /*code*/, const char* /*message*/) override { g_reached = "OnOperateAudioPreviewResult"; }
    void OnSetAutoAcceptResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetAutoAcceptResult"; }
    void OnGetConfSettingsResult(int /*code*/, const char* /*message*/, int /*type*/, bool /*isOpen*/) override { g_reached = "OnGetConfSettingsResult"; }
    void OnSetConfSettingsResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetConfSettingsResult"; }
    void OnRemoveDeviceBindingResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRemoveDeviceBindingResult"; }
    void OnForceCancelConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnForceCancelConfResult"; }
    void OnJoinConfByNonceResult(int /*code*/, const char* /*message*/) override { g_reached = "OnJoinConfByNonceResult"; }
    void OnSetWinBoardAudioOptimizeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetWinBoardAudioOptimizeResult"; }
    void OnSetClientTypeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetClientTypeResult"; }
    void OnSetCfgClientTypeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCfgClientTypeResult"; }
    void OnExtendConfDurationResult(int /*code*/, const char* /*message*/) override { g_reached = "OnExtendConfDurationResult"; }
    void OnSetCpuThresholdResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCpuThresholdResult"; }
    void OnSetEnableCapabilityResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetEnableCapabilityResult"; }
    void OnConfigSmartRoomParamResult(int /*code*/, const char* /*message*/) override { g_reached = "OnConfigSmartRoomParamResult"; }
    void OnSetCtdCallNumberInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCtdCallNumberInfoResult"; }
    void OnGetCtdCallNumberInfoResult(int /*code*/, const char* /*message*/, const KivCtdCallNumberInfo* /*info*/) override { g_reached = "OnGetCtdCallNumberInfoResult"; }
    void OnSetDeviceConfigForConfIncomingResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetDeviceConfigForConfIncomingResult"; }
    void OnSetSignalProxyResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetSignalProxyResult"; }
    void OnQueryDocFileListResult(int /*code*/, const char* /*message*/, const KivDocFileInfo* /*list*/, int /*count*/) override { g_reached = "OnQueryDocFileListResult"; }
    void OnDeleteDocumentResult(int /*code*/, const char* /*message*/) override { g_reached = "OnDeleteDocumentResult"; }
    void OnApplyDocOperateRightResult(int /*code*/, const char* /*message*/, const KivApplyDocOperRightResult* /*result*/) override { g_reached = "OnApplyDocOperateRightResult"; }
    void OnCreateFolderResult(int /*code*/, const char* /*message*/, const char* /*fileGuid*/) override { g_reached = "OnCreateFolderResult"; }
    void OnEnableSaveTempRecordFileResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEnableSaveTempRecordFileResult"; }
    void OnGetDeviceResourceResult(int /*code*/, const char* /*message*/, const KivDeviceResource* /*resource*/) override { g_reached = "OnGetDeviceResourceResult"; }
    void OnQueryDocAccessUrlResult(int /*code*/, const char* /*message*/, const KivQueryDocAccessUrlResult* /*result*/) override { g_reached = "OnQueryDocAccessUrlResult"; }
    void OnSetCorpDepartmentInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetCorpDepartmentInfoResult"; }
    void OnUnInitResult(int /*code*/, const char* /*msg*/) override { g_reached = "OnUnInitResult"; }
    void OnConfigUTEventPublicParamResult(int /*code*/, const char* /*message*/) override { g_reached = "OnConfigUTEventPublicParamResult"; }
    void OnAddUserTrackResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAddUserTrackResult"; }
    void OnStartEventResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartEventResult"; }
    void OnFinishEventResult(int /*code*/, const char* /*message*/) override { g_reached = "OnFinishEventResult"; }
    void OnAnonymousJoinConfBySignatureResult(int /*code*/, const char* /*message*/) override { g_reached = "OnAnonymousJoinConfBySignatureResult"; }
    void OnOptimizeShareSmoothResult(int /*code*/, const char* /*message*/) override { g_reached = "OnOptimizeShareSmoothResult"; }
    void OnQueryNonceResult(int /*code*/, const char* /*message*/, const KivQueryNonceResult* /*result*/) override { g_reached = "OnQueryNonceResult"; }
    void OnBreakPairLinkResult(int /*code*/, const char* /*message*/) override { g_reached = "OnBreakPairLinkResult"; }
    void OnModifyPairLinkModeResult(int /*code*/, const char* /*message*/) override { g_reached = "OnModifyPairLinkModeResult"; }
    void OnSendCustomMsgToPairLinkResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSendCustomMsgToPairLinkResult"; }
    void OnSubmitNssSurveyResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSubmitNssSurveyResult"; }
    void OnGetConfLockedStateResult(int /*code*/, const char* /*message*/, int /*lockedState*/) override { g_reached = "OnGetConfLockedStateResult"; }
    void OnGetCpuPerformanceLevelResult(int /*code*/, const char* /*message*/, const KivCpuLevelResult* /*result*/) override { g_reached = "OnGetCpuPerformanceLevelResult"; }
    void OnRequestMediaSeparateLogResult(int /*code*/, const char* /*message*/) override { g_reached = "OnRequestMediaSeparateLogResult"; }
    void OnGetNoiseReduceSettingsResult(int /*code*/, const char* /*message*/, const KivNoiseReduceSettings* /*settings*/) override { g_reached = "OnGetNoiseReduceSettingsResult"; }
    void OnEndProjectionResult(int /*code*/, const char* /*message*/) override { g_reached = "OnEndProjectionResult"; }
    void OnSwitchProjectionToConfResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSwitchProjectionToConfResult"; }
    void OnGetKelvoInfoResult(int /*code*/, const char* /*message*/, const KivKelvoInfoResult* /*result*/) override { g_reached = "OnGetKelvoInfoResult"; }
    void OnGetProxyResult(int /*code*/, const char* /*message*/, const KivProxyInfo* /*info*/) override { g_reached = "OnGetProxyResult"; }
    void OnUpdateExternalInviteesListResult(int /*code*/, const char* /*message*/) override { g_reached = "OnUpdateExternalInviteesListResult"; }
    void OnQueryVersionInfoResult(int /*code*/, const char* /*message*/, const KivQueryVersionInfoResult* /*result*/) override { g_reached = "OnQueryVersionInfoResult"; }
    void OnLoginByThirdUserInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnLoginByThirdUserInfoResult"; }
    void OnStartPlayAudioFileResult(int /*code*/, const char* /*message*/) override { g_reached = "OnStartPlayAudioFileResult"; }
    void OnSetDeployInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetDeployInfoResult"; }
    void OnSwapScreenContentResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSwapScreenContentResult"; }
    void OnGetScreenContentSwapInfoResult(int /*code*/, const char* /*message*/, const KivScreenContentSwapInfo* /*info*/) override { g_reached = "OnGetScreenContentSwapInfoResult"; }
    void OnSetInnerHttpProxyInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetInnerHttpProxyInfoResult"; }
    void OnSetMeetingCustomInfoResult(int /*code*/, const char* /*message*/) override { g_reached = "OnSetMeetingCustomInfoResult"; }
    void OnGetJwtTokenResult(int /*code*/, const char* /*message*/, const KivJwtTokenInfo* /*info*/) override { g_reached = "OnGetJwtTokenResult"; }
};

class KivAgentNotifyProbe : public KivAgentNotify {
public:
    void OnSdkDisconnected() override { g_reached = "OnSdkDisconnected"; }
    void OnKickedOut() override { g_reached = "OnKickedOut"; }
    void OnCorpConfig(const KivCorpConfigInfo* /*info*/) override { g_reached = "OnCorpConfig"; }
    void OnUserCorpInfoNotify(int /*notifyType*/) override { g_reached = "OnUserCorpInfoNotify"; }
    void OnConfIncoming(const KivConfIncomingInfo* /*info*/) override { g_reached = "OnConfIncoming"; }
    void OnConfState(const KivConfStateInfo* /*info*/) override { g_reached = "OnConfState"; }
    void OnConfInfo(const KivConfInfo* /*info*/) override { g_reached = "OnConfInfo"; }
    void OnShareState(const KivShareStateInfo* /*info*/) override { g_reached = "OnShareState"; }
    void OnRecvShareState(const KivRecvShareStateInfo* /*info*/) override { g_reached = "OnRecvShareState"; }
    void OnClickInjectBtn(unsigned int /*btn*/, void* /*data*/, const char* /*id*/) override { g_reached = "OnClickInjectBtn"; }
    void OnP2PConfRecordNotify(const KivP2PConfRecordInfo*) override { g_reached = "OnP2PConfRecordNotify"; }
    void OnConfList(int /*updateType*/, const KivConfListItem* /*items*/, int /*count*/) override { g_reached = "OnConfList"; }
    void OnCallState(const KivCallStateInfo* /*info*/) override { g_reached = "OnCallState"; }
    void OnCallInfo(const KivCallInfo* /*info*/) override { g_reached = "OnCallInfo"; }
    void OnAuthenticateExpired(unsigned /*reason*/) override { g_reached = "OnAuthenticateExpired"; }
    void OnAVDeviceCtrlStateChange(unsigned int /*deviceType*/, bool /*isOpen*/) override { g_reached = "OnAVDeviceCtrlStateChange"; }
    void OnAudioFrameNotify(const KivAudioFrameData* /*frame*/) override { g_reached = "OnAudioFrameNotify"; }
    void OnConfIsShareLockedChanged(bool) override { g_reached = "OnConfIsShareLockedChanged"; }
    void OnRefreshPairCode(const KivPairCodeInfo* /*info*/) override { g_reached = "OnRefreshPairCode"; }
    void OnRemoteControlState(const KivRemoteControlStateInfo* /*info*/) override { g_reached = "OnRemoteControlState"; }
    void OnBeRemoteControledState(const KivRemoteControlStateInfo* /*info*/) override { g_reached = "OnBeRemoteControledState"; }
    void OnCallIncoming(const KivCallIncomingInfo* /*info*/) override { g_reached = "OnCallIncoming"; }
    void OnCallRecordInfo(const KivCallRecordInfo* /*info*/) override { g_reached = "OnCallRecordInfo"; }
    void OnShowExternalConfInfoWnd(int /*left*/, int /*top*/) override { g_reached = "OnShowExternalConfInfoWnd"; }
    void OnDestoryExternalConfInfoWnd() override { g_reached = "OnDestoryExternalConfInfoWnd"; }
    void OnQueryContactAvatar(const char* /*account*/, const char* /*thirdAccount*/, const char* /*sipNumber*/, char* /*avatarPath*/, int /*size*/) override { g_reached = "OnQueryContactAvatar"; }
    void OnRenderWindowInfoList(const KivHwndListInfo* /*info*/) override { g_reached = "OnRenderWindowInfoList"; }
    void OnConfEndedNotify(const KivConfEndInfo*) override { g_reached = "OnConfEndedNotify"; }
    void OnShowVoiceprintStatement(const KivShowVoiceprintStatementInfo*) override { g_reached = "OnShowVoiceprintStatement"; }
    void OnPoorNetworkQualityInfoNotify(const KivPoorNetWorkQualityInfo*) override { g_reached = "OnPoorNetworkQualityInfoNotify"; }
    void OnSpeakerListChanged(const KivSpeakerList*) override { g_reached = "OnSpeakerListChanged"; }
    void OnVideoStreamTypeChanged(const KivVideoStreamTypeInfo*) override { g_reached = "OnVideoStreamTypeChanged"; }
    void OnVideoAttendeeListChanged() override { g_reached = "OnVideoAttendeeListChanged"; }
    void OnShareVmrInfoNotify(const KivShareVmrInfo*) override { g_reached = "OnShareVmrInfoNotify"; }
    void OnAnnotationStateChanged(const KivAnnotationStateInfo*) override { g_reached = "OnAnnotationStateChanged"; }
    void OnMeetingInfoChanged(const KivMeetingInfo*) override { g_reached = "OnMeetingInfoChanged"; }
    void OnWaitingListChanged(const KivAttendeeListInfo*) override { g_reached = "OnWaitingListChanged"; }
    void OnUserSavePathChanged(const KivUserSavePathInfo*) override { g_reached = "OnUserSavePathChanged"; }
    void OnAddAttendeeNotify(const KivAddAttendeeResultList*) override { g_reached = "OnAddAttendeeNotify"; }
    void OnSelfLocalRecordStateNotify(const KivLocalRecordStateInfo*) override { g_reached = "OnSelfLocalRecordStateNotify"; }
    void OnDoubleClickParticipantListItemNotify(const KivParticipantItemInfo*) override { g_reached = "OnDoubleClickParticipantListItemNotify"; }
    void OnAttendeeListChanged(const KivAttendeeListInfo*) override { g_reached = "OnAttendeeListChanged"; }
    void OnRealTimeSubtitleInfoNotify(const KivRealTimeSubtitleInfo*) override { g_reached = "OnRealTimeSubtitleInfoNotify"; }
    void OnSubtitleRecordNotify(const KivSubtitleRecordInfo*) override { g_reached = "OnSubtitleRecordNotify"; }
    void OnSubtitleStateChanged(bool) override { g_reached = "OnSubtitleStateChanged"; }
    void OnWaitingRoomStateChanged(bool) override { g_reached = "OnWaitingRoomStateChanged"; }
    void OnStartLocalRecordOperationInterruptNotify(const KivInterruptInfo*) override { g_reached = "OnStartLocalRecordOperationInterruptNotify"; }
    void OnCreateConfFinishedNotify(int32_t /*ret*/, const char* /*reason*/, const KivCreateConfResult*) override { g_reached = "OnCreateConfFinishedNotify"; }
    void OnLoginStateChangeNotify(const KivLoginStateInfo*) override { g_reached = "OnLoginStateChangeNotify"; }
    void OnConfForbiddenScreenShotsEnableChanged(int32_t) override { g_reached = "OnConfForbiddenScreenShotsEnableChanged"; }
    void OnSelfAnnotationStateChanged(const KivAnnotationStateInfo*) override { g_reached = "OnSelfAnnotationStateChanged"; }
    void OnToolBarDidAppearNotify() override { g_reached = "OnToolBarDidAppearNotify"; }
    void OnToolBarDidDisappearNotify() override { g_reached = "OnToolBarDidDisappearNotify"; }
    void OnNetworkProxyErrorNotify() override { g_reached = "OnNetworkProxyErrorNotify"; }
};

class KivAgentNotifyReservedProbe : public KivAgentNotifyReserved {
public:
    void OnQueryOtherNumber(int /*value*/, const char* /*number*/, const char* /*name*/, bool /*isAnonymous*/) override { g_reached = "OnQueryOtherNumber"; }
    void OnQueryOtherNumberInfo(const KivQueryOtherNumberInfo* /*info*/) override { g_reached = "OnQueryOtherNumberInfo"; }
    void OnQueryAvatar(const char* /*number*/) override { g_reached = "OnQueryAvatar"; }
    void OnQueryAvatarInfo(const KivContactInfo* /*info*/) override { g_reached = "OnQueryAvatarInfo"; }
    void OnMeetingConfig(const char* /*text*/) override { g_reached = "OnMeetingConfig"; }
    void OnConfListForTandel(int /*updateType*/, const KivConfListItemForTandel* /*items*/, int /*count*/) override { g_reached = "OnConfListForTandel"; }
    void OnRefreshLoginResultInfo(const KivPrivateLoginStateInfo* /*info*/) override { g_reached = "OnRefreshLoginResultInfo"; }
    void OnRefreshLoginResult(const char* /*confToken*/, int /*isUsgEnable*/, int /*isCallEnable*/, bool /*basicCallAbility*/) override { g_reached = "OnRefreshLoginResult"; }
    void OnAnnotationStateUpdataNotify(int /*state*/) override { g_reached = "OnAnnotationStateUpdataNotify"; }
    void OnMicInputLevelChange(unsigned int /*level*/) override { g_reached = "OnMicInputLevelChange"; }
    void OnSpeakerOutputLevelChange(unsigned int /*level*/) override { g_reached = "OnSpeakerOutputLevelChange"; }
    void OnMicLevelChange(unsigned int /*level*/) override { g_reached = "OnMicLevelChange"; }
    void OnAttendeeCountChange(const KivAttendeeCountInfo* /*info*/) override { g_reached = "OnAttendeeCountChange"; }
    void OnJoinVmrConfConflictInfoNotify(const KivConfConflictInfo* /*info*/) override { g_reached = "OnJoinVmrConfConflictInfoNotify"; }
    void OnClickReservedInjectBtn(unsigned int /*btn*/, void* /*data*/, const char* /*id*/) override { g_reached = "OnClickReservedInjectBtn"; }
    void OnExtendConfNotify() override { g_reached = "OnExtendConfNotify"; }
    void OnApplicationNotify(const char* /*text*/) override { g_reached = "OnApplicationNotify"; }
    void OnQueryCorpDepartmentInfo(const KivQueryCorpDepartInfoParam* /*list*/, unsigned /*count*/) override { g_reached = "OnQueryCorpDepartmentInfo"; }
    void OnContactAvatarChanged(const KivContactAvatarInfo*) override { g_reached = "OnContactAvatarChanged"; }
    void OnServerDomainStrategyNotify(const KivServerDomainStrategy*) override { g_reached = "OnServerDomainStrategyNotify"; }
    void OnAudioQualityNotify(const KivAudioQualityInfo*) override { g_reached = "OnAudioQualityNotify"; }
    void OnProxyAccountInfoChanged(const KivProxyAccountInfo*) override { g_reached = "OnProxyAccountInfoChanged"; }
    void OnConfEventInfoNotify(const char* /*text*/) override { g_reached = "OnConfEventInfoNotify"; }
    void OnScanInfoForJoinConfNotify(const KivScanJoinConfResult*) override { g_reached = "OnScanInfoForJoinConfNotify"; }
    void OnAppCfgChanged(const char* /*text*/) override { g_reached = "OnAppCfgChanged"; }
    void OnPairVerifyCodeNotify(const KivPairVerifyCodeInfo*) override { g_reached = "OnPairVerifyCodeNotify"; }
    void OnPairLinkListNotify(const KivPairLinkListInfo*) override { g_reached = "OnPairLinkListNotify"; }
    void OnRecvMsgFromPairLinkNotify(const char* /*text*/) override { g_reached = "OnRecvMsgFromPairLinkNotify"; }
    void OnPairLinkSuccessNotify() override { g_reached = "OnPairLinkSuccessNotify"; }
    void OnRequestMediaSeparateLogNotify(const KivErrorResult*) override { g_reached = "OnRequestMediaSeparateLogNotify"; }
    void OnProxyInfoChange(const KivProxyInfo*) override { g_reached = "OnProxyInfoChange"; }
    void OnAbnormalLeaveMeetingNotify(const KivAbnormalLeaveMeetingInfo*) override { g_reached = "OnAbnormalLeaveMeetingNotify"; }
    void OnOperateExternalAttendeeNotify(const KivOperateExternalInviteeInfo*) override { g_reached = "OnOperateExternalAttendeeNotify"; }
    void OnComplainNotify(const KivComplainInfo*) override { g_reached = "OnComplainNotify"; }
    void OnCallAllExternalAttendeesNotify(const KivExternalCallAllInfo*) override { g_reached = "OnCallAllExternalAttendeesNotify"; }
    void OnMultiShareTypeChanged(int32_t) override { g_reached = "OnMultiShareTypeChanged"; }
    void OnShareAudioStateChanged(const KivShareAudioStateInfo*) override { g_reached = "OnShareAudioStateChanged"; }
    void OnQueryMainVideoViewInfoNotify(const KivQueryMainVideoViewInfoParam*) override { g_reached = "OnQueryMainVideoViewInfoNotify"; }
    void OnThreadBlockedNotify() override { g_reached = "OnThreadBlockedNotify"; }
    void OnPerfAlertNotify(const KivPerfAlertInfo*) override { g_reached = "OnPerfAlertNotify"; }
};

using AnySlot = void (*)(void* self, intptr_t, intptr_t, intptr_t, intptr_t);

// Calls the operation in slot `index` of `object`'s table with zero arguments.
void CallSlot(void* object, size_t index) {
    void** table = *static_cast<void***>(object);
    reinterpret_cast<AnySlot>(table[index])(object, 0, 0, 0, 0);
}

template <class Probe>
void CheckOrder(Probe& probe, void* asInterface, const std::vector<std::string>& names) {
    (void)probe;
    for (size_t i = 0; i < names.size(); ++i) {
        g_reached.clear();
        CallSlot(asInterface, i);
        EXPECT_EQ(g_reached, names[i]) << "slot " << i;
    }
}

const std::vector<std::string> kKivAgentCallbackOrder = {
    "OnInitResult", "OnExitResult", "OnConfigResult", "OnCleanConfigResult", "OnEnableFeature", "OnSetLanguageResult",
    "OnSetShareScreenPermissionResult", "OnRenameSelfResult", "OnLoginResult", "OnLogoutResult", "OnCreateConfResult",
    "OnJoinConfByIdResult", "OnJoinConfByRandomResult", "OnAddAttendeeResult", "OnLeaveConfResult", "OnEndConfResult",
    "OnStartShareResult", "OnStopShareResult", "OnBookConfResult", "OnCancelConfResult", "OnEditConfResult",
    "OnVmrList", "OnGetVmrListResult", "OnGetConfDetailResult", "OnChangeVmrInfo", "OnSetWaterMarkInjectInfoResult",
    "OnStartCallResult", "OnStartP2pConfResult", "OnSetCallIncomingAnswerTypeResult",
    "OnSetConfIncomingAnswerTypeResult", "OnSetUserSavePath", "OnGetUserStateResult", "OnSetShareStrategyResult",
    "OnSetShareAudioResult", "OnAVDeviceCtrlResult", "OnGetAttendeeListResult", "OnGetAudienceListResult",
    "OnSetAudioRawDataOutputConfigResult", "OnUpdateCustomButtonInfoResult", "OnBookCycleConfResult",
    "OnModifyCycleConfResult", "OnModifySubCycleConfResult", "OnCancelCycleConfResult", "OnCancelSubCycleConfResult",
    "OnConfigSettingWindowResult", "OnGetSSOAuthorizeUrlResult", "OnLoginBySSOResult", "OnSetNetworkModeResult",
    "OnSetRawDataExternalConfigResult", "OnShowSettingWindowResult", "OnDisableVoicePromptsResult",
    "OnUploadSelfAvatarResult", "OnAgreeVoiceprintStatementResult", "OnConfigVoiceprintRecordWindowResult",
    "OnShowVoiceprintRecordWindowResult", "OnGetUserSavePathResult", "OnDeleteSelfAvatarResult", "OnSetLogPathResult",
    "OnGeneralWatchResult", "OnShowToastResult", "OnGetMainWindowInfoResult", "OnSetAnnotationWindowResult",
    "OnStartAnnotationResult", "OnSaveAnnotationResult", "OnStopAnnotationResult", "OnSetTransparentWndResult",
    "OnSetServerAddressResult", "OnSetProxyInfoResult", "OnSetCAVerifyInfoResult", "OnSetCustomUITextResult",
    "OnSetCustomUIImageResult", "OnSetAnswerTypeResult", "OnAcceptConfResult", "OnRejectConfResult",
    "OnSetGlobalGuaranteedIpAddressesResult", "OnGetSelfShareStateResult", "OnGetLoginStateResult",
    "OnSetAvatarStyleResult", "OnGetLoginTokenResult", "OnOpenSubtitleResult", "OnOpenWaitingRoomResult",
    "OnOperateLocalRecordResult", "OnOpenVirtualBackgroundSettingPageResult", "OnGetConfLocalRecordStatusResult",
    "OnGetSelfHasLocalRecordPermissionResult", "OnRequestLocalRecordPermissionResult", "OnApplyHostRoleResult",
    "OnGetSubtitlePageOpenedResult", "OnGetWaitingRoomOpenedResult", "OnGetVirtualBackgroundSettingPageOpenedResult",
    "OnSubscribeSubtitleLanguageResult", "OnSubscribeSubtitleResult", "OnGetSubtitleSupportLanguageResult",
    "OnGetConfIsSupportSubtitleResult", "OnLoginByTokenResult", "OnEnablePairResult", "OnJoinConfByLinkResult",
    "OnShowMeetingWindowResult", "OnGetRenderWindowInfoListResult", "OnStartProjectionResult",
    "OnSetVirtualBackgroundDefaultImagesResult",
};

const std::vector<std::string> kKivAgentCallbackReservedOrder = {
    "OnSetContactInfoResult", "OnPopupWindowResult", "OnAnonymousJoinConfByVerifyLinkResult", "OnStartCtdCallResult",
    "OnJoinConfByAnonymousIdResult", "OnCheckSliderAndGetVerifyCodeResult", "OnRequestVerifyCodeOrGetSliderResult",
    "OnAnonymousJoinConfByVerifyCodeResult", "OnRefreshSliderResult", "OnSetAvatarResult",
    "OnRefreshMeetingTokenResult", "OnJoinConfByConfDetailResult", "OnCreateConfForTandelResult",
    "OnEnableCAVerificationResult", "OnSetOtherNumberResult", "OnGetConfPstnAccessNumberResult",
    "OnClickAnnotationBtnResult", "OnClickConfCtrlBtnResult", "OnGetMicDeviceInfoResult",
    "OnGetCameraDeviceInfoResult", "OnGetSpeakerDeviceInfoResult", "OnSetDeviceIndexResult",
    "OnGetDeviceVolumeResult", "OnSetDeviceVolumeResult", "OnStartPlayFileResult", "OnStopPlayFileResult",
    "OnOperateAudioPreviewResult", "OnSetAutoAcceptResult", "OnGetConfSettingsResult", "OnSetConfSettingsResult",
    "OnRemoveDeviceBindingResult", "OnForceCancelConfResult", "OnJoinConfByNonceResult",
    "OnSetWinBoardAudioOptimizeResult", "OnSetClientTypeResult", "OnSetCfgClientTypeResult",
    "OnExtendConfDurationResult", "OnSetCpuThresholdResult", "OnSetEnableCapabilityResult",
    "OnConfigSmartRoomParamResult", "OnSetCtdCallNumberInfoResult", "OnGetCtdCallNumberInfoResult",
    "OnSetDeviceConfigForConfIncomingResult", "OnSetSignalProxyResult", "OnQueryDocFileListResult",
    "OnDeleteDocumentResult", "OnApplyDocOperateRightResult", "OnCreateFolderResult",
    "OnEnableSaveTempRecordFileResult", "OnGetDeviceResourceResult", "OnQueryDocAccessUrlResult",
    "OnSetCorpDepartmentInfoResult", "OnUnInitResult", "OnConfigUTEventPublicParamResult", "OnAddUserTrackResult",
    "OnStartEventResult", "OnFinishEventResult", "OnAnonymousJoinConfBySignatureResult",
    "OnOptimizeShareSmoothResult", "OnQueryNonceResult", "OnBreakPairLinkResult", "OnModifyPairLinkModeResult",
    "OnSendCustomMsgToPairLinkResult", "OnSubmitNssSurveyResult", "OnGetConfLockedStateResult",
    "OnGetCpuPerformanceLevelResult", "OnRequestMediaSeparateLogResult", "OnGetNoiseReduceSettingsResult",
    "OnEndProjectionResult", "OnSwitchProjectionToConfResult", "OnGetKelvoInfoResult", "OnGetProxyResult",
    "OnUpdateExternalInviteesListResult", "OnQueryVersionInfoResult", "OnLoginByThirdUserInfoResult",
    "OnStartPlayAudioFileResult", "OnSetDeployInfoResult", "OnSwapScreenContentResult",
    "OnGetScreenContentSwapInfoResult", "OnSetInnerHttpProxyInfoResult", "OnSetMeetingCustomInfoResult",
    "OnGetJwtTokenResult",
};

const std::vector<std::string> kKivAgentNotifyOrder = {
    "OnSdkDisconnected", "OnKickedOut", "OnCorpConfig", "OnUserCorpInfoNotify", "OnConfIncoming", "OnConfState",
    "OnConfInfo", "OnShareState", "OnRecvShareState", "OnClickInjectBtn", "OnP2PConfRecordNotify", "OnConfList",
    "OnCallState", "OnCallInfo", "OnAuthenticateExpired", "OnAVDeviceCtrlStateChange", "OnAudioFrameNotify",
    "OnConfIsShareLockedChanged", "OnRefreshPairCode", "OnRemoteControlState", "OnBeRemoteControledState",
    "OnCallIncoming", "OnCallRecordInfo", "OnShowExternalConfInfoWnd", "OnDestoryExternalConfInfoWnd",
    "OnQueryContactAvatar", "OnRenderWindowInfoList", "OnConfEndedNotify", "OnShowVoiceprintStatement",
    "OnPoorNetworkQualityInfoNotify", "OnSpeakerListChanged", "OnVideoStreamTypeChanged",
    "OnVideoAttendeeListChanged", "OnShareVmrInfoNotify", "OnAnnotationStateChanged", "OnMeetingInfoChanged",
    "OnWaitingListChanged", "OnUserSavePathChanged", "OnAddAttendeeNotify", "OnSelfLocalRecordStateNotify",
    "OnDoubleClickParticipantListItemNotify", "OnAttendeeListChanged", "OnRealTimeSubtitleInfoNotify",
    "OnSubtitleRecordNotify", "OnSubtitleStateChanged", "OnWaitingRoomStateChanged",
    "OnStartLocalRecordOperationInterruptNotify", "OnCreateConfFinishedNotify", "OnLoginStateChangeNotify",
    "OnConfForbiddenScreenShotsEnableChanged", "OnSelfAnnotationStateChanged", "OnToolBarDidAppearNotify",
    "OnToolBarDidDisappearNotify", "OnNetworkProxyErrorNotify",
};

const std::vector<std::string> kKivAgentNotifyReservedOrder = {
    "OnQueryOtherNumber", "OnQueryOtherNumberInfo", "OnQueryAvatar", "OnQueryAvatarInfo", "OnMeetingConfig",
    "OnConfListForTandel", "OnRefreshLoginResultInfo", "OnRefreshLoginResult", "OnAnnotationStateUpdataNotify",
    "OnMicInputLevelChange", "OnSpeakerOutputLevelChange", "OnMicLevelChange", "OnAttendeeCountChange",
    "OnJoinVmrConfConflictInfoNotify", "OnClickReservedInjectBtn", "OnExtendConfNotify", "OnApplicationNotify",
    "OnQueryCorpDepartmentInfo", "OnContactAvatarChanged", "OnServerDomainStrategyNotify", "OnAudioQualityNotify",
    "OnProxyAccountInfoChanged", "OnConfEventInfoNotify", "OnScanInfoForJoinConfNotify", "OnAppCfgChanged",
    "OnPairVerifyCodeNotify", "OnPairLinkListNotify", "OnRecvMsgFromPairLinkNotify", "OnPairLinkSuccessNotify",
    "OnRequestMediaSeparateLogNotify", "OnProxyInfoChange", "OnAbnormalLeaveMeetingNotify",
    "OnOperateExternalAttendeeNotify", "OnComplainNotify", "OnCallAllExternalAttendeesNotify",
    "OnMultiShareTypeChanged", "OnShareAudioStateChanged", "OnQueryMainVideoViewInfoNotify", "OnThreadBlockedNotify",
    "OnPerfAlertNotify",
};

TEST(SinkSlots, EverySlotReachesItsOperation) {
    KivAgentCallbackProbe a;
    CheckOrder(a, static_cast<KivAgentCallback*>(&a), kKivAgentCallbackOrder);
    KivAgentCallbackReservedProbe b;
    CheckOrder(b, static_cast<KivAgentCallbackReserved*>(&b), kKivAgentCallbackReservedOrder);
    KivAgentNotifyProbe c;
    CheckOrder(c, static_cast<KivAgentNotify*>(&c), kKivAgentNotifyOrder);
    KivAgentNotifyReservedProbe d;
    CheckOrder(d, static_cast<KivAgentNotifyReserved*>(&d), kKivAgentNotifyReservedOrder);
}

TEST(SinkSlots, FirstOperationsAreAtTheStartOfTheTable) {
    // No destructor or other entry may come before the first operation.
    KivAgentCallbackProbe a;
    CallSlot(static_cast<KivAgentCallback*>(&a), 0);
    EXPECT_EQ(g_reached, "OnInitResult");
    KivAgentNotifyProbe n;
    CallSlot(static_cast<KivAgentNotify*>(&n), 0);
    EXPECT_EQ(g_reached, "OnSdkDisconnected");
}

}  // namespace
