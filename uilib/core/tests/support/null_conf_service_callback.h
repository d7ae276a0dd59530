#pragma once
// A host meeting-service callback that ignores everything; tests override what they watch.

#include "include/INativeConfServiceCallback.h"

class NullConfServiceCallback : public INativeConfServiceCallback {
public:
    void OnClickInjectBtn(tagToolsInjectBtn, void*, const std::string&) override {}
    void OnClickReservedInjectBtn(tagReservedInjectBtn, void*, const std::string&) override {}
    void OnCreateConfResult(uint32_t, const std::string&, const KivHostSdk::tagCreateConfResult&) override {}
    void OnConfEndedNotify(uint32_t, tagKivUISdkConfEndInfo&) override {}
    void OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo&, const tagKivConfAdditionsInfo&) override {}
    void OnJoinConfResult(const std::string&, uint32_t, const std::string&, uint32_t) override {}
    void OnStartShareResult(uint32_t, const std::string&) override {}
    void OnStopShareResult(uint32_t, const std::string&) override {}
    void OnSetTransparentWndResult(uint32_t, const std::string&) override {}
    void OnMonitorShareRemoteControlNotify(uint32_t, const std::string&, const tagKivRemoteControlStatus&) override {}
    void OnAddAttendeeResult(uint32_t, const std::string&) override {}
    void OnLeaveConferenceResult(uint32_t, uint32_t, uint32_t, const std::string&, uint32_t) override {}
    void OnBookConfResult(uint32_t, const std::string&, const std::list<KivHostSdk::tagAttendeeBaseInfo>&,
                          const KivHostSdk::tagConfDetail&) override {}
    void OnCancelConfResult(uint32_t, const std::string&) override {}
    void OnEditConfResult(uint32_t, const std::string&) override {}
    void OnVmrListResult(uint32_t, const std::string&, const KivHostSdk::tagVmrInfo&,
                         const std::list<KivHostSdk::tagVmrInfo>&) override {}
    void OnConfDetailResult(uint32_t, const std::string&, const std::list<KivHostSdk::tagAttendeeBaseInfo>&,
                            const KivHostSdk::tagConfDetail&, std::vector<KivHostSdk::tagSubCycleConfParam>&) override {
    }
    void OnChangeVmrInfoResult(uint32_t, const std::string&) override {}
    void OnSetWaterMarkInjectInfoResult(uint32_t, const std::string&) override {}
    void OnJoinConfByRandomResult(uint32_t, const std::string&) override {}
    void OnShareStateNotify(const tagKivShareStateInfo&) override {}
    void OnRecvShareStateNotify(uint32_t, const std::string&, const std::string&) override {}
    void OnRemoteControlStateNotify(uint32_t, const std::string&, const std::string&) override {}
    void OnBeRemoteControledStateNotify(uint32_t, const std::string&, const std::string&) override {}
    void OnConfIncoming(const tagConfIncomingInfo&) override {}
    void OnP2PConfRecordNotify(tagSDKERR, const std::string&, KivHostSdk::tagP2PConfRecordInfo&) override {}
    void OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>&) override {}
    void OnRequestVerifyCodeOrGetSliderResult(uint32_t, const std::string&, bool,
                                              const KivHostSdk::tagGetSliderResultInfo&) override {}
    void OnCheckSliderAndGetVerifyCodeResult(uint32_t, const std::string&) override {}
    void OnQueryOtherNumberNotify(const tagKivQueryOtherNumberInfo&) override {}
    void OnQueryAvatarNotify(const tagContactInfo&) override {}
    void OnQueryCorpDepartmentInfoNotify(const std::list<std::pair<std::string, std::string>>&) override {}
    void OnCallStateNotify(tagKivCallState, const tagCallRecordInfo&) override {}
    void OnCallInfoNotify(const tagCallRecordInfo&) override {}
    void OnCallRecordInfoNotify(const tagCallRecordInfo&) override {}
    void OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>&) override {}
    void OnCallIncomingNotify(const KivHostSdk::tagCallInComingInfo&) override {}
    void OnStartCallResult(uint32_t, const std::string&) override {}
    void OnShowExternalConfInfoWndNotify(int32_t, int32_t) override {}
    void OnDestroyExternalConfInfoWndNotify() override {}
    void OnUploadAvatarResult(uint32_t, const std::string&) override {}
    void OnQueryContactAvatarNotify(const std::string&, const std::string&, const std::string&) override {}
    void OnSetIncomingAnswerResultNotify(uint32_t, tagKIVIncomingType) override {}
    void OnGetConfPstnAccessNumberResultNotify(uint32_t, const std::string&, const std::string&) override {}
    void OnAVDeviceCtrlResultNotify(uint32_t, const std::string&, KivHostSdk::tagDeviceType) override {}
    void OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType, bool) override {}
    void OnCilckAnnotionBtnResultNotify(uint32_t, const std::string&) override {}
    void OnClickConfCtrlBtnResult(uint32_t, const std::string&, const tagKivConfCtrlInfo&) override {}
    void OnAnnotationStateUpdataNotify(uint32_t) override {}
    void OnSetShareStrategyResult(uint32_t, const std::string&) override {}
    void OnSetShareAudioResult(uint32_t, const std::string&) override {}
    void OnMicDeviceInfoNotify(const std::list<KivHostSdk::tagMicDetailInfo>&) override {}
    void OnCameraDeviceInfoNotify(const std::list<KivHostSdk::tagCameraDetailInfo>&) override {}
    void OnSpeakerDeviceInfoNotify(const std::list<KivHostSdk::tagSpkDetailInfo>&) override {}
    void OnGetDeviceVolumeResultNotify(uint32_t, KivHostSdk::tagDeviceType, uint32_t) override {}
    void OnStartPlayFileResultNotify(uint32_t, int32_t) override {}
    void OnMicInputLevelChangeNotify(uint32_t) override {}
    void OnSpeakerOutputLevelChangeNotify(uint32_t) override {}
    void OnDarevoPairCodeChange(const KivHostSdk::tagProjectionCodeInfo&) override {}
    void OnGetConfSettingsResultNotify(uint32_t, tagConfSettings, bool) override {}
    void OnMicLevelChange(uint32_t) override {}
    void OnAttendeeCountChange(const tagAttendeeCountInfo&) override {}
    void OnGetRenderWindowInfoListResult(uint32_t, const std::string&, const tagKivHwndInfo&) override {}
    void OnRenderWindowInfoList(const tagKivHwndInfo&) override {}
    void OnAudioFrameNotify(const KivHostSdk::tagAudioFrame&) override {}
    void OnSetWinBoardAudioOptimizeResult(uint32_t, const std::string&) override {}
    void OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo&) override {}
    void OnUpdateCustomButtonInfoResult(uint32_t, const std::string&) override {}
    void OnSetClientTypeResult(uint32_t, const std::string&) override {}
    void OnBookCycleConfResult(uint32_t, const std::string&, const std::list<KivHostSdk::tagAttendeeBaseInfo>&,
                               const KivHostSdk::tagConfDetail&,
                               std::vector<KivHostSdk::tagSubCycleConfParam>&) override {}
    void OnModifyCycleConfResult(uint32_t, const std::string&) override {}
    void OnModifySubCycleConfResult(uint32_t, const std::string&) override {}
    void OnCancelCycleConfResult(uint32_t, const std::string&) override {}
    void OnCancelSubCycleConfResult(uint32_t, const std::string&) override {}
    void OnExtendConfDurationResult(uint32_t, const std::string&) override {}
    void OnExtendConfNotify() override {}
    void OnSetCtdCallNumberInfoResult(uint32_t, const std::string&) override {}
    void OnGetCtdCallNumberInfoResult(uint32_t, const std::string&, tagCtdCallNumberInfo&) override {}
    void OnSetAnswerTypeResult(uint32_t, const std::string&) override {}
    void OnSetDeviceConfigForConfIncomingResult(uint32_t, const std::string&) override {}
    void OnQueryDocFileListsResult(uint32_t, const std::string&,
                                   const std::list<KivHostSdk::tagDocFileInfo>&) override {}
    void OnDeleteDocumentResult(uint32_t, const std::string&) override {}
    void OnApplyDocOperateRightResult(uint32_t, const std::string&,
                                      const KivHostSdk::tagApplyDocOperRightResult&) override {}
    void OnCreateFolderResult(uint32_t, const std::string&, const std::string&) override {}
    void OnApplicationNotify(const std::string&) override {}
    void OnQueryDocAccessUrlResult(uint32_t, const std::string&, const std::string&, const std::string&) override {}
    void OnContactAvatarChanged(const tagKivContactAvatarInfo&) override {}
    void OnUploadSelfAvatarResult(uint32_t, const std::string&) override {}
    void OnConfIsShareLockedChanged(uint32_t) override {}
    void OnAudioQualityNotify(const tagAudioQualityInfo&) override {}
    void OnProxyAccountInfoChanged(const tagKivProxyAccountInfo&) override {}
    void OnShowVoiceprintStatement(tagKivVoiceprintStatementEntry) override {}
    void OnOptimizeShareSmoothResult(uint32_t, const std::string&) override {}
    void OnClearCallbackAndNotifyResult(uint32_t, const std::string&) override {}
    void OnConfigVoiceprintRecordWindowResult(uint32_t, const std::string&) override {}
    void OnShowVoiceprintRecordWindowResult(uint32_t, const std::string&) override {}
    void OnPoorNetworkQualityInfoNotify(const tagKivPoorNetWorkQualityInfo&) override {}
    void OnGetUserSavePathResult(uint32_t, const std::string&, const tagKivUserSavePathInfo&) override {}
    void OnConfEventInfoNotify(const std::string&) override {}
    void OnScanInfoForJoinConfNotify(const tagKivScanJoinConfResult&) override {}
    void OnAppCfgChanged(const std::string&) override {}
    void OnDeleteSelfAvatarResult(uint32_t, const std::string&) override {}
    void OnSetLogPathResult(uint32_t, const std::string&) override {}
    void OnGeneralWatchResult(uint32_t, const std::string&) override {}
    void OnVideoStreamTypeChanged(const tagKivVideoStreamTypeInfo&) override {}
    void OnSpeakerListChanged(const tagKivSpeakerList&) override {}
    void OnSetAnnotationWindowResult(uint32_t, const std::string&) override {}
    void OnStartAnnotationResult(uint32_t, const std::string&) override {}
    void OnBreakPairLinkResult(uint32_t, const std::string&) override {}
    void OnModifyPairLinkModeResult(uint32_t, const std::string&) override {}
    void OnSendCustomMsgToPairLinkResult(uint32_t, const std::string&) override {}
    void OnPairVerifyCodeNotify(const tagKivPairVerifyCodeInfo&) override {}
    void OnPairLinkListNotify(const tagKivPairLinkListInfo&) override {}
    void OnRecvMsgFromPairLinkNotify(const std::string&) override {}
    void OnVideoAttendeeListChanged() override {}
    void OnAnnotationStateChanged(const tagKivAnnotationStateInfo&) override {}
    void OnSaveAnnotationResult(uint32_t, const std::string&) override {}
    void OnPairLinkSuccessNotify() override {}
    void OnSetVirtualBackgroundDefaultImagesResult(uint32_t, const std::string&) override {}
    void OnGetConfLockedStateResult(uint32_t, const std::string&, tagKivLockedState) override {}
    void OnGetCpuPerformanceLevelResult(uint32_t, const std::string&, const tagKivCpuLevelResult&) override {}
    void OnErrorMsgListChange(const tagKivErrorMsgListInfo&) override {}
    void OnShowToastResult(uint32_t, const std::string&) override {}
    void OnGetMainWindowInfoResult(uint32_t, const std::string&, const tagKivMainWindowInfo&) override {}
    void OnShareVmrInfoNotify(const tagKivShareVmrInfo&) override {}
    void OnRequestMediaSeparateLogNotify(const tagKivErrorResult&) override {}
    void OnRequestMediaSeparateLogResult(uint32_t, const std::string&) override {}
    void OnSetConfSettingsResult(uint32_t, const std::string&) override {}
    void OnGetNoiseReduceSettingsResult(uint32_t, const std::string&, const tagKivNoiseReduceSettings&) override {}
    void OnStartProjectionResult(uint32_t, const std::string&, const tagKivStartProjectionResult&) override {}
    void OnEndProjectionResult(uint32_t, const std::string&) override {}
    void OnSwitchProjectionToConfResult(uint32_t, const std::string&) override {}
    void OnGetKelvoInfoResult(uint32_t, const std::string&, const tagKivKelvoInfoResult&) override {}
    void OnStopAnnotationResult(uint32_t, const std::string&) override {}
    void OnGetProxyResult(uint32_t, const std::string&, const tagKivProxyInfo&) override {}
    void OnProxyInfoChange(const tagKivProxyInfo&) override {}
    void OnAbnormalLeaveMeetingNotify(const KivHostSdk::tagAbnormalLeaveMeetingInfo&) override {}
    void OnUpdateExternalInviteesListResult(uint32_t, const std::string&) override {}
    void OnOperateExternalAttendeeNotify(const tagKivOperateExternalInviteeInfo&) override {}
    void OnComplainNotify(const tagKivComplainInfo&) override {}
    void OnLoginByThirdUserInfoResult(uint32_t, const std::string&) override {}
    void OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo&) override {}
    void OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>&) override {}
    void OnSetCAVerifyInfoResult(uint32_t, const std::string&) override {}
    void OnUserSavePathChanged(const tagKivUserSavePathInfo&) override {}
    void OnCallAllExternalAttendeesNotify(const tagKivCallAllExternalAttendeesInfo&) override {}
    void OnAddAttendeeNotify(const tagKivAddAttendeeResultList&) override {}
    void OnSetCustomUITextResult(uint32_t, const std::string&) override {}
    void OnSetCustomUIImageResult(uint32_t, const std::string&) override {}
    void OnStartPlayAudioFileResult(uint32_t, const std::string&) override {}
    void OnAcceptConfResult(uint32_t, const std::string&) override {}
    void OnRejectConfResult(uint32_t, const std::string&) override {}
    void OnSelfLocalRecordStateNotify(const tagKivLocalRecordStateInfo&) override {}
    void OnMultiShareTypeChanged(tagKivAllowMultiShareType) override {}
    void OnDoubleClickParticipantListItemNotify(const tagKivParticipantItemInfo&) override {}
    void OnSetGlobalGuaranteedIpAddressesResult(uint32_t, const std::string&) override {}
    void OnGetSelfShareStateResult(uint32_t, const std::string&, const tagKivSelfShareStateInfo&) override {}
    void OnSetDeployInfoResult(uint32_t, const std::string&) override {}
    void OnSetAvatarStyleResult(uint32_t, const std::string&) override {}
    void OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>&) override {}
    void OnShareAudioStateChanged(const tagKivShareAudioStateInfo&) override {}
    void OnSwapScreenContentResult(uint32_t, const std::string&) override {}
    void OnGetScreenContentSwapInfoResult(uint32_t, const std::string&, const tagKivScreenContentSwapInfo&) override {}
    void OnSetInnerHttpProxyInfoResult(uint32_t, const std::string&) override {}
    void OnOpenSubtitleResult(uint32_t, const std::string&, uint32_t) override {}
    void OnOpenWaitingRoomResult(uint32_t, const std::string&, uint32_t) override {}
    void OnOperateLocalRecordResult(uint32_t, const std::string&, tagKivLocalRecordOperateType) override {}
    void OnSetMeetingCustomInfoResult(uint32_t, const std::string&) override {}
    void OnOpenVirtualBackgroundSettingPageResult(uint32_t, const std::string&) override {}
    void OnGetConfLocalRecordStatusResult(uint32_t, const std::string&, const tagKivLocalRecordStatusInfo&) override {}
    void OnGetSelfHasLocalRecordPermissionResult(uint32_t, const std::string&,
                                                 const tagKivLocalRecordPermissionInfo&) override {}
    void OnRequestLocalRecordPermissionResult(uint32_t, const std::string&) override {}
    void OnApplyHostRoleResult(uint32_t, const std::string&) override {}
    void OnGetSubtitlePageOpenedResult(uint32_t, const std::string&, uint32_t) override {}
    void OnGetWaitingRoomOpenedResult(uint32_t, const std::string&, uint32_t) override {}
    void OnGetVirtualBackgroundSettingPageOpenedResult(uint32_t, const std::string&, uint32_t) override {}
    void OnSubscribeSubtitleLanguageResult(uint32_t, const std::string&, const tagKivTargetLanguageType&) override {}
    void OnSubscribeSubtitleResult(uint32_t, const std::string&, uint32_t) override {}
    void OnGetSubtitleSupportLanguageResult(uint32_t, const std::string&,
                                            const tagKivTargetLanguageTypeList&) override {}
    void OnRealTimeSubtitleInfoNotify(const KivHostSdk::tagRealTimeSubtitle&) override {}
    void OnSubtitleRecordNotify(const KivHostSdk::tagSubtitleRecordInfo&) override {}
    void OnSubtitleStateChanged(uint32_t) override {}
    void OnWaitingRoomStateChanged(uint32_t) override {}
    void OnStartLocalRecordOperationInterruptNotify(const tagKivInterruptInfo&) override {}
    void OnCreateConfFinishedNotify(uint32_t, const std::string&, const KivHostSdk::tagCreateConfResult&) override {}
    void OnConfForbiddenScreenShotsEnableChanged(tagKivForbiddenScreenShotsEnableType) override {}
    void OnThreadBlockedNotify() override {}
    void OnSelfAnnotationStateChanged(const tagKivAnnotationStateInfo&) override {}
    void OnToolBarDidAppearNotify() override {}
    void OnToolBarDidDisappearNotify() override {}
    void OnNetworkProxyErrorNotify() override {}
    void OnGetConfIsSupportSubtitleResult(uint32_t, const std::string&, uint32_t) override {}
    void OnQueryMainVideoViewInfoNotify(const tagKivQueryMainVideoViewInfoParam&) override {}
    void OnPerfAlertNotify(const tagKivPerfAlertInfo&) override {}
};
