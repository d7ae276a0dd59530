#pragma once
// The host's meeting-service callback sink: turns every callback of the UI library into
// replies and events for the agent.
#include <json/value.h>

#include <cstdint>
#include <string>

#include "INativeConfServiceCallback.h"

class WinUIEventCallback : public INativeConfServiceCallback {
public:
    static WinUIEventCallback& Instance();

    void OnClickInjectBtn(tagToolsInjectBtn btn, void* data, const std::string& menuKey) override;
    void OnClickReservedInjectBtn(tagReservedInjectBtn btn, void* data, const std::string& menuKey) override;
    void OnCreateConfResult(uint32_t result, const std::string& reason,
                            const KivHostSdk::tagCreateConfResult& info) override;
    void OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) override;
    void OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo& info,
                               const tagKivConfAdditionsInfo& additions) override;
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                          uint32_t isP2PConf) override;
    void OnStartShareResult(uint32_t result, const std::string& reason) override;
    void OnStopShareResult(uint32_t result, const std::string& reason) override;
    void OnSetTransparentWndResult(uint32_t result, const std::string& reason) override;
    void OnMonitorShareRemoteControlNotify(uint32_t result, const std::string& reason,
                                           const tagKivRemoteControlStatus& status) override;
    void OnAddAttendeeResult(uint32_t result, const std::string& reason) override;
    void OnLeaveConferenceResult(uint32_t result, uint32_t isEndConf, uint32_t leaveReason, const std::string& confId,
                                 uint32_t isP2PConf) override;
    void OnBookConfResult(uint32_t result, const std::string& reason,
                          const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                          const KivHostSdk::tagConfDetail& detail) override;
    void OnCancelConfResult(uint32_t result, const std::string& reason) override;
    void OnEditConfResult(uint32_t result, const std::string& reason) override;
    void OnVmrListResult(uint32_t result, const std::string& reason, const KivHostSdk::tagVmrInfo& selfVmr,
                         const std::list<KivHostSdk::tagVmrInfo>& vmrList) override;
    void OnConfDetailResult(uint32_t result, const std::string& reason,
                            const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                            const KivHostSdk::tagConfDetail& detail,
                            std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) override;
    void OnChangeVmrInfoResult(uint32_t result, const std::string& reason) override;
    void OnSetWaterMarkInjectInfoResult(uint32_t result, const std::string& reason) override;
    void OnJoinConfByRandomResult(uint32_t result, const std::string& reason) override;
    void OnShareStateNotify(const tagKivShareStateInfo& info) override;
    void OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) override;
    void OnRemoteControlStateNotify(uint32_t state, const std::string& name, const std::string& number) override;
    void OnBeRemoteControledStateNotify(uint32_t state, const std::string& name, const std::string& number) override;
    void OnConfIncoming(const tagConfIncomingInfo& info) override;
    void OnP2PConfRecordNotify(tagSDKERR result, const std::string& reason,
                               KivHostSdk::tagP2PConfRecordInfo& info) override;
    void OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) override;
    void OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason, bool needSlider,
                                              const KivHostSdk::tagGetSliderResultInfo& info) override;
    void OnCheckSliderAndGetVerifyCodeResult(uint32_t result, const std::string& reason) override;
    void OnQueryOtherNumberNotify(const tagKivQueryOtherNumberInfo& info) override;
    void OnQueryAvatarNotify(const tagContactInfo& contact) override;
    void OnQueryCorpDepartmentInfoNotify(const std::list<std::pair<std::string, std::string>>& accounts) override;
    void OnCallStateNotify(tagKivCallState state, const tagCallRecordInfo& record) override;
    void OnCallInfoNotify(const tagCallRecordInfo& record) override;
    void OnCallRecordInfoNotify(const tagCallRecordInfo& record) override;
    void OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) override;
    void OnCallIncomingNotify(const KivHostSdk::tagCallInComingInfo& info) override;
    void OnStartCallResult(uint32_t result, const std::string& reason) override;
    void OnShowExternalConfInfoWndNotify(int32_t left, int32_t top) override;
    void OnDestroyExternalConfInfoWndNotify() override;
    void OnUploadAvatarResult(uint32_t result, const std::string& reason) override;
    void OnQueryContactAvatarNotify(const std::string& account, const std::string& thirdAccount,
                                    const std::string& sipNumber) override;
    void OnSetIncomingAnswerResultNotify(uint32_t result, tagKIVIncomingType type) override;
    void OnGetConfPstnAccessNumberResultNotify(uint32_t result, const std::string& reason,
                                               const std::string& accessNumber) override;
    void OnAVDeviceCtrlResultNotify(uint32_t result, const std::string& reason,
                                    KivHostSdk::tagDeviceType deviceType) override;
    void OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType deviceType, bool isOpen) override;
    void OnCilckAnnotionBtnResultNotify(uint32_t result, const std::string& reason) override;
    void OnClickConfCtrlBtnResult(uint32_t result, const std::string& reason, const tagKivConfCtrlInfo& info) override;
    void OnAnnotationStateUpdataNotify(uint32_t state) override;
    void OnSetShareStrategyResult(uint32_t result, const std::string& reason) override;
    void OnSetShareAudioResult(uint32_t result, const std::string& reason) override;
    void OnMicDeviceInfoNotify(const std::list<KivHostSdk::tagMicDetailInfo>& mics) override;
    void OnCameraDeviceInfoNotify(const std::list<KivHostSdk::tagCameraDetailInfo>& cameras) override;
    void OnSpeakerDeviceInfoNotify(const std::list<KivHostSdk::tagSpkDetailInfo>& speakers) override;
    void OnGetDeviceVolumeResultNotify(uint32_t result, KivHostSdk::tagDeviceType deviceType, uint32_t volume) override;
    void OnStartPlayFileResultNotify(uint32_t result, int32_t playHandle) override;
    void OnMicInputLevelChangeNotify(uint32_t level) override;
    void OnSpeakerOutputLevelChangeNotify(uint32_t level) override;
    void OnDarevoPairCodeChange(const KivHostSdk::tagProjectionCodeInfo& info) override;
    void OnGetConfSettingsResultNotify(uint32_t result, tagConfSettings setting, bool isOpen) override;
    void OnMicLevelChange(uint32_t level) override;
    void OnAttendeeCountChange(const tagAttendeeCountInfo& info) override;
    void OnGetRenderWindowInfoListResult(uint32_t result, const std::string& reason,
                                         const tagKivHwndInfo& info) override;
    void OnRenderWindowInfoList(const tagKivHwndInfo& info) override;
    void OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) override;
    void OnSetWinBoardAudioOptimizeResult(uint32_t result, const std::string& reason) override;
    void OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) override;
    void OnUpdateCustomButtonInfoResult(uint32_t result, const std::string& reason) override;
    void OnSetClientTypeResult(uint32_t result, const std::string& reason) override;
    void OnBookCycleConfResult(uint32_t result, const std::string& reason,
                               const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                               const KivHostSdk::tagConfDetail& detail,
                               std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) override;
    void OnModifyCycleConfResult(uint32_t result, const std::string& reason) override;
    void OnModifySubCycleConfResult(uint32_t result, const std::string& reason) override;
    void OnCancelCycleConfResult(uint32_t result, const std::string& reason) override;
    void OnCancelSubCycleConfResult(uint32_t result, const std::string& reason) override;
    void OnExtendConfDurationResult(uint32_t result, const std::string& reason) override;
    void OnExtendConfNotify() override;
    void OnSetCtdCallNumberInfoResult(uint32_t result, const std::string& reason) override;
    void OnGetCtdCallNumberInfoResult(uint32_t result, const std::string& reason, tagCtdCallNumberInfo& info) override;
    void OnSetAnswerTypeResult(uint32_t result, const std::string& reason) override;
    void OnSetDeviceConfigForConfIncomingResult(uint32_t result, const std::string& reason) override;
    void OnQueryDocFileListsResult(uint32_t result, const std::string& reason,
                                   const std::list<KivHostSdk::tagDocFileInfo>& files) override;
    void OnDeleteDocumentResult(uint32_t result, const std::string& reason) override;
    void OnApplyDocOperateRightResult(uint32_t result, const std::string& reason,
                                      const KivHostSdk::tagApplyDocOperRightResult& info) override;
    void OnCreateFolderResult(uint32_t result, const std::string& reason, const std::string& folderGuid) override;
    void OnApplicationNotify(const std::string& notification) override;
    void OnQueryDocAccessUrlResult(uint32_t result, const std::string& reason, const std::string& accessUrl,
                                   const std::string& folderGuid) override;
    void OnContactAvatarChanged(const tagKivContactAvatarInfo& info) override;
    void OnUploadSelfAvatarResult(uint32_t result, const std::string& reason) override;
    void OnConfIsShareLockedChanged(uint32_t isLocked) override;
    void OnAudioQualityNotify(const tagAudioQualityInfo& info) override;
    void OnProxyAccountInfoChanged(const tagKivProxyAccountInfo& info) override;
    void OnShowVoiceprintStatement(tagKivVoiceprintStatementEntry entry) override;
    void OnOptimizeShareSmoothResult(uint32_t result, const std::string& reason) override;
    void OnClearCallbackAndNotifyResult(uint32_t result, const std::string& reason) override;
    void OnConfigVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) override;
    void OnShowVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) override;
    void OnPoorNetworkQualityInfoNotify(const tagKivPoorNetWorkQualityInfo& info) override;
    void OnGetUserSavePathResult(uint32_t result, const std::string& reason,
                                 const tagKivUserSavePathInfo& info) override;
    void OnConfEventInfoNotify(const std::string& info) override;
    void OnScanInfoForJoinConfNotify(const tagKivScanJoinConfResult& info) override;
    void OnAppCfgChanged(const std::string& config) override;
    void OnDeleteSelfAvatarResult(uint32_t result, const std::string& reason) override;
    void OnSetLogPathResult(uint32_t result, const std::string& reason) override;
    void OnGeneralWatchResult(uint32_t result, const std::string& reason) override;
    void OnVideoStreamTypeChanged(const tagKivVideoStreamTypeInfo& info) override;
    void OnSpeakerListChanged(const tagKivSpeakerList& list) override;
    void OnSetAnnotationWindowResult(uint32_t result, const std::string& reason) override;
    void OnStartAnnotationResult(uint32_t result, const std::string& reason) override;
    void OnBreakPairLinkResult(uint32_t result, const std::string& reason) override;
    void OnModifyPairLinkModeResult(uint32_t result, const std::string& reason) override;
    void OnSendCustomMsgToPairLinkResult(uint32_t result, const std::string& reason) override;
    void OnPairVerifyCodeNotify(const tagKivPairVerifyCodeInfo& info) override;
    void OnPairLinkListNotify(const tagKivPairLinkListInfo& info) override;
    void OnRecvMsgFromPairLinkNotify(const std::string& msg) override;
    void OnVideoAttendeeListChanged() override;
    void OnAnnotationStateChanged(const tagKivAnnotationStateInfo& info) override;
    void OnSaveAnnotationResult(uint32_t result, const std::string& reason) override;
    void OnPairLinkSuccessNotify() override;
    void OnSetVirtualBackgroundDefaultImagesResult(uint32_t result, const std::string& reason) override;
    void OnGetConfLockedStateResult(uint32_t result, const std::string& reason, tagKivLockedState state) override;
    void OnGetCpuPerformanceLevelResult(uint32_t result, const std::string& reason,
                                        const tagKivCpuLevelResult& info) override;
    void OnErrorMsgListChange(const tagKivErrorMsgListInfo& info) override;
    void OnShowToastResult(uint32_t result, const std::string& reason) override;
    void OnGetMainWindowInfoResult(uint32_t result, const std::string& reason,
                                   const tagKivMainWindowInfo& info) override;
    void OnShareVmrInfoNotify(const tagKivShareVmrInfo& info) override;
    void OnRequestMediaSeparateLogNotify(const tagKivErrorResult& info) override;
    void OnRequestMediaSeparateLogResult(uint32_t result, const std::string& reason) override;
    void OnSetConfSettingsResult(uint32_t result, const std::string& reason) override;
    void OnGetNoiseReduceSettingsResult(uint32_t result, const std::string& reason,
                                        const tagKivNoiseReduceSettings& info) override;
    void OnStartProjectionResult(uint32_t result, const std::string& reason,
                                 const tagKivStartProjectionResult& info) override;
    void OnEndProjectionResult(uint32_t result, const std::string& reason) override;
    void OnSwitchProjectionToConfResult(uint32_t result, const std::string& reason) override;
    void OnGetKelvoInfoResult(uint32_t result, const std::string& reason, const tagKivKelvoInfoResult& info) override;
    void OnStopAnnotationResult(uint32_t result, const std::string& reason) override;
    void OnGetProxyResult(uint32_t result, const std::string& reason, const tagKivProxyInfo& info) override;
    void OnProxyInfoChange(const tagKivProxyInfo& info) override;
    void OnAbnormalLeaveMeetingNotify(const KivHostSdk::tagAbnormalLeaveMeetingInfo& info) override;
    void OnUpdateExternalInviteesListResult(uint32_t result, const std::string& reason) override;
    void OnOperateExternalAttendeeNotify(const tagKivOperateExternalInviteeInfo& info) override;
    void OnComplainNotify(const tagKivComplainInfo& info) override;
    void OnLoginByThirdUserInfoResult(uint32_t result, const std::string& reason) override;
    void OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo& info) override;
    void OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>& waitingList) override;
    void OnSetCAVerifyInfoResult(uint32_t result, const std::string& reason) override;
    void OnUserSavePathChanged(const tagKivUserSavePathInfo& info) override;
    void OnCallAllExternalAttendeesNotify(const tagKivCallAllExternalAttendeesInfo& info) override;
    void OnAddAttendeeNotify(const tagKivAddAttendeeResultList& info) override;
    void OnSetCustomUITextResult(uint32_t result, const std::string& reason) override;
    void OnSetCustomUIImageResult(uint32_t result, const std::string& reason) override;
    void OnStartPlayAudioFileResult(uint32_t result, const std::string& reason) override;
    void OnAcceptConfResult(uint32_t result, const std::string& reason) override;
    void OnRejectConfResult(uint32_t result, const std::string& reason) override;
    void OnSelfLocalRecordStateNotify(const tagKivLocalRecordStateInfo& info) override;
    void OnMultiShareTypeChanged(tagKivAllowMultiShareType type) override;
    void OnDoubleClickParticipantListItemNotify(const tagKivParticipantItemInfo& info) override;
    void OnSetGlobalGuaranteedIpAddressesResult(uint32_t result, const std::string& reason) override;
    void OnGetSelfShareStateResult(uint32_t result, const std::string& reason,
                                   const tagKivSelfShareStateInfo& info) override;
    void OnSetDeployInfoResult(uint32_t result, const std::string& reason) override;
    void OnSetAvatarStyleResult(uint32_t result, const std::string& reason) override;
    void OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>& attendees) override;
    void OnShareAudioStateChanged(const tagKivShareAudioStateInfo& info) override;
    void OnSwapScreenContentResult(uint32_t result, const std::string& reason) override;
    void OnGetScreenContentSwapInfoResult(uint32_t result, const std::string& reason,
                                          const tagKivScreenContentSwapInfo& info) override;
    void OnSetInnerHttpProxyInfoResult(uint32_t result, const std::string& reason) override;
    void OnOpenSubtitleResult(uint32_t result, const std::string& reason, uint32_t isOpen) override;
    void OnOpenWaitingRoomResult(uint32_t result, const std::string& reason, uint32_t isOpen) override;
    void OnOperateLocalRecordResult(uint32_t result, const std::string& reason,
                                    tagKivLocalRecordOperateType type) override;
    void OnSetMeetingCustomInfoResult(uint32_t result, const std::string& reason) override;
    void OnOpenVirtualBackgroundSettingPageResult(uint32_t result, const std::string& reason) override;
    void OnGetConfLocalRecordStatusResult(uint32_t result, const std::string& reason,
                                          const tagKivLocalRecordStatusInfo& info) override;
    void OnGetSelfHasLocalRecordPermissionResult(uint32_t result, const std::string& reason,
                                                 const tagKivLocalRecordPermissionInfo& info) override;
    void OnRequestLocalRecordPermissionResult(uint32_t result, const std::string& reason) override;
    void OnApplyHostRoleResult(uint32_t result, const std::string& reason) override;
    void OnGetSubtitlePageOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) override;
    void OnGetWaitingRoomOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) override;
    void OnGetVirtualBackgroundSettingPageOpenedResult(uint32_t result, const std::string& reason,
                                                       uint32_t isOpened) override;
    void OnSubscribeSubtitleLanguageResult(uint32_t result, const std::string& reason,
                                           const tagKivTargetLanguageType& language) override;
    void OnSubscribeSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSubscribed) override;
    void OnGetSubtitleSupportLanguageResult(uint32_t result, const std::string& reason,
                                            const tagKivTargetLanguageTypeList& list) override;
    void OnRealTimeSubtitleInfoNotify(const KivHostSdk::tagRealTimeSubtitle& info) override;
    void OnSubtitleRecordNotify(const KivHostSdk::tagSubtitleRecordInfo& info) override;
    void OnSubtitleStateChanged(uint32_t isOpen) override;
    void OnWaitingRoomStateChanged(uint32_t isOpen) override;
    void OnStartLocalRecordOperationInterruptNotify(const tagKivInterruptInfo& info) override;
    void OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagCreateConfResult& info) override;
    void OnConfForbiddenScreenShotsEnableChanged(tagKivForbiddenScreenShotsEnableType type) override;
    void OnThreadBlockedNotify() override;
    void OnSelfAnnotationStateChanged(const tagKivAnnotationStateInfo& info) override;
    void OnToolBarDidAppearNotify() override;
    void OnToolBarDidDisappearNotify() override;
    void OnNetworkProxyErrorNotify() override;
    void OnGetConfIsSupportSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSupport) override;
    void OnQueryMainVideoViewInfoNotify(const tagKivQueryMainVideoViewInfoParam& info) override;
    void OnPerfAlertNotify(const tagKivPerfAlertInfo& info) override;

    // Event builders shared by several slots.
    void sendCallState(int32_t state, int32_t reason, uint32_t callId);
    void sendMeetingState(int32_t state, int32_t reason, uint32_t isP2PConf);
    void sendShareState(const tagKivShareStateInfo& info);
    void sendRecvShareState(int32_t state, const std::string& name, const std::string& number);
    void sendRemoteControlState(int32_t state, const std::string& name, const std::string& number);
    void sendBeRemoteControledState(int32_t state, const std::string& name, const std::string& number);
    static uint32_t convertEndCallReasonCode(const tagCallRecordInfo* record);
    void sendJoinConfCallbacks(const std::string& confId, int code, const std::string& msg, int receivedCode);

    // Meeting state kept between slots 3, 4, 6 and 12 (all on the dispatch thread).
    int isInConf() const { return isInConf_; }
    void ResetMeetingStateForTest();

private:
    int isInConf_ = 0;
    Json::Value createConfResultData_;
};
