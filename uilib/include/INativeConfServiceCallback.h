#pragma once
// The meeting-service callback interface: declared and called by the UI library,
// implemented by its host. Callers bind by position, so the order below is fixed.
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "KivUISdkRecords.h"

class INativeConfServiceCallback {
public:
    virtual ~INativeConfServiceCallback() = default;  // slot 0

    // The data pointer of slots 1 and 2 is a heap copy that the host owns and releases.
    virtual void OnClickInjectBtn(tagToolsInjectBtn btn, void* data, const std::string& menuKey) = 0;  // 1
    virtual void OnClickReservedInjectBtn(tagReservedInjectBtn btn, void* data, const std::string& menuKey) = 0;
    virtual void OnCreateConfResult(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagCreateConfResult& info) = 0;
    virtual void OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) = 0;
    virtual void OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo& info,
                                       const tagKivConfAdditionsInfo& additions) = 0;
    virtual void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                                  uint32_t isP2PConf) = 0;
    virtual void OnStartShareResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnStopShareResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetTransparentWndResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnMonitorShareRemoteControlNotify(uint32_t result, const std::string& reason,
                                                   const tagKivRemoteControlStatus& status) = 0;  // 10
    virtual void OnAddAttendeeResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnLeaveConferenceResult(uint32_t result, uint32_t isEndConf, uint32_t leaveReason,
                                         const std::string& confId, uint32_t isP2PConf) = 0;
    virtual void OnBookConfResult(uint32_t result, const std::string& reason,
                                  const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                  const KivHostSdk::tagConfDetail& detail) = 0;
    virtual void OnCancelConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnEditConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnVmrListResult(uint32_t result, const std::string& reason, const KivHostSdk::tagVmrInfo& selfVmr,
                                 const std::list<KivHostSdk::tagVmrInfo>& vmrList) = 0;
    virtual void OnConfDetailResult(uint32_t result, const std::string& reason,
                                    const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                    const KivHostSdk::tagConfDetail& detail,
                                    std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) = 0;
    virtual void OnChangeVmrInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetWaterMarkInjectInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnJoinConfByRandomResult(uint32_t result, const std::string& reason) = 0;  // 20
    virtual void OnShareStateNotify(const tagKivShareStateInfo& info) = 0;
    virtual void OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) = 0;
    virtual void OnRemoteControlStateNotify(uint32_t state, const std::string& name, const std::string& number) = 0;
    virtual void OnBeRemoteControledStateNotify(uint32_t state, const std::string& name, const std::string& number) = 0;
    virtual void OnConfIncoming(const tagConfIncomingInfo& info) = 0;
    virtual void OnP2PConfRecordNotify(tagSDKERR result, const std::string& reason,
                                       KivHostSdk::tagP2PConfRecordInfo& info) = 0;
    virtual void OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) = 0;
    virtual void OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason, bool needSlider,
                                                      const KivHostSdk::tagGetSliderResultInfo& info) = 0;
    virtual void OnCheckSliderAndGetVerifyCodeResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnQueryOtherNumberNotify(const tagKivQueryOtherNumberInfo& info) = 0;  // 30
    virtual void OnQueryAvatarNotify(const tagContactInfo& contact) = 0;
    virtual void OnQueryCorpDepartmentInfoNotify(const std::list<std::pair<std::string, std::string>>& accounts) = 0;
    virtual void OnCallStateNotify(tagKivCallState state, const tagCallRecordInfo& record) = 0;
    virtual void OnCallInfoNotify(const tagCallRecordInfo& record) = 0;
    virtual void OnCallRecordInfoNotify(const tagCallRecordInfo& record) = 0;
    virtual void OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) = 0;
    virtual void OnCallIncomingNotify(const KivHostSdk::tagCallInComingInfo& info) = 0;
    virtual void OnStartCallResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnShowExternalConfInfoWndNotify(int32_t left, int32_t top) = 0;
    virtual void OnDestroyExternalConfInfoWndNotify() = 0;  // 40
    virtual void OnUploadAvatarResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnQueryContactAvatarNotify(const std::string& account, const std::string& thirdAccount,
                                            const std::string& sipNumber) = 0;
    virtual void OnSetIncomingAnswerResultNotify(uint32_t result, tagKIVIncomingType type) = 0;
    virtual void OnGetConfPstnAccessNumberResultNotify(uint32_t result, const std::string& reason,
                                                       const std::string& accessNumber) = 0;
    virtual void OnAVDeviceCtrlResultNotify(uint32_t result, const std::string& reason,
                                            KivHostSdk::tagDeviceType deviceType) = 0;
    virtual void OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType deviceType, bool isOpen) = 0;
    virtual void OnCilckAnnotionBtnResultNotify(uint32_t result, const std::string& reason) = 0;
    virtual void OnClickConfCtrlBtnResult(uint32_t result, const std::string& reason,
                                          const tagKivConfCtrlInfo& info) = 0;
    virtual void OnAnnotationStateUpdataNotify(uint32_t state) = 0;
    virtual void OnSetShareStrategyResult(uint32_t result, const std::string& reason) = 0;  // 50
    virtual void OnSetShareAudioResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnMicDeviceInfoNotify(const std::list<KivHostSdk::tagMicDetailInfo>& mics) = 0;
    virtual void OnCameraDeviceInfoNotify(const std::list<KivHostSdk::tagCameraDetailInfo>& cameras) = 0;
    virtual void OnSpeakerDeviceInfoNotify(const std::list<KivHostSdk::tagSpkDetailInfo>& speakers) = 0;
    virtual void OnGetDeviceVolumeResultNotify(uint32_t result, KivHostSdk::tagDeviceType deviceType,
                                               uint32_t volume) = 0;
    virtual void OnStartPlayFileResultNotify(uint32_t result, int32_t playHandle) = 0;
    virtual void OnMicInputLevelChangeNotify(uint32_t level) = 0;
    virtual void OnSpeakerOutputLevelChangeNotify(uint32_t level) = 0;
    virtual void OnDarevoPairCodeChange(const KivHostSdk::tagProjectionCodeInfo& info) = 0;
    virtual void OnGetConfSettingsResultNotify(uint32_t result, tagConfSettings setting, bool isOpen) = 0;  // 60
    virtual void OnMicLevelChange(uint32_t level) = 0;
    virtual void OnAttendeeCountChange(const tagAttendeeCountInfo& info) = 0;
    virtual void OnGetRenderWindowInfoListResult(uint32_t result, const std::string& reason,
                                                 const tagKivHwndInfo& info) = 0;
    virtual void OnRenderWindowInfoList(const tagKivHwndInfo& info) = 0;
    // Called synchronously on the audio thread, not through the dispatch queue.
    virtual void OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) = 0;
    virtual void OnSetWinBoardAudioOptimizeResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) = 0;
    virtual void OnUpdateCustomButtonInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetClientTypeResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnBookCycleConfResult(uint32_t result, const std::string& reason,
                                       const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                       const KivHostSdk::tagConfDetail& detail,
                                       std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) = 0;  // 70
    virtual void OnModifyCycleConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnModifySubCycleConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnCancelCycleConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnCancelSubCycleConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnExtendConfDurationResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnExtendConfNotify() = 0;
    virtual void OnSetCtdCallNumberInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetCtdCallNumberInfoResult(uint32_t result, const std::string& reason,
                                              tagCtdCallNumberInfo& info) = 0;
    virtual void OnSetAnswerTypeResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetDeviceConfigForConfIncomingResult(uint32_t result, const std::string& reason) = 0;  // 80
    virtual void OnQueryDocFileListsResult(uint32_t result, const std::string& reason,
                                           const std::list<KivHostSdk::tagDocFileInfo>& files) = 0;
    virtual void OnDeleteDocumentResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnApplyDocOperateRightResult(uint32_t result, const std::string& reason,
                                              const KivHostSdk::tagApplyDocOperRightResult& info) = 0;
    virtual void OnCreateFolderResult(uint32_t result, const std::string& reason, const std::string& folderGuid) = 0;
    virtual void OnApplicationNotify(const std::string& notification) = 0;
    virtual void OnQueryDocAccessUrlResult(uint32_t result, const std::string& reason, const std::string& accessUrl,
                                           const std::string& folderGuid) = 0;
    virtual void OnContactAvatarChanged(const tagKivContactAvatarInfo& info) = 0;
    virtual void OnUploadSelfAvatarResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnConfIsShareLockedChanged(uint32_t isLocked) = 0;
    virtual void OnAudioQualityNotify(const tagAudioQualityInfo& info) = 0;  // 90
    virtual void OnProxyAccountInfoChanged(const tagKivProxyAccountInfo& info) = 0;
    virtual void OnShowVoiceprintStatement(tagKivVoiceprintStatementEntry entry) = 0;
    virtual void OnOptimizeShareSmoothResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnClearCallbackAndNotifyResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnConfigVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnShowVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnPoorNetworkQualityInfoNotify(const tagKivPoorNetWorkQualityInfo& info) = 0;
    virtual void OnGetUserSavePathResult(uint32_t result, const std::string& reason,
                                         const tagKivUserSavePathInfo& info) = 0;
    virtual void OnConfEventInfoNotify(const std::string& info) = 0;
    virtual void OnScanInfoForJoinConfNotify(const tagKivScanJoinConfResult& info) = 0;  // 100
    virtual void OnAppCfgChanged(const std::string& config) = 0;
    virtual void OnDeleteSelfAvatarResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetLogPathResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGeneralWatchResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnVideoStreamTypeChanged(const tagKivVideoStreamTypeInfo& info) = 0;
    virtual void OnSpeakerListChanged(const tagKivSpeakerList& list) = 0;
    virtual void OnSetAnnotationWindowResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnStartAnnotationResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnBreakPairLinkResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnModifyPairLinkModeResult(uint32_t result, const std::string& reason) = 0;  // 110
    virtual void OnSendCustomMsgToPairLinkResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnPairVerifyCodeNotify(const tagKivPairVerifyCodeInfo& info) = 0;
    virtual void OnPairLinkListNotify(const tagKivPairLinkListInfo& info) = 0;
    virtual void OnRecvMsgFromPairLinkNotify(const std::string& msg) = 0;
    virtual void OnVideoAttendeeListChanged() = 0;
    virtual void OnAnnotationStateChanged(const tagKivAnnotationStateInfo& info) = 0;
    virtual void OnSaveAnnotationResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnPairLinkSuccessNotify() = 0;
    virtual void OnSetVirtualBackgroundDefaultImagesResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetConfLockedStateResult(uint32_t result, const std::string& reason,
                                            tagKivLockedState state) = 0;  // 120
    virtual void OnGetCpuPerformanceLevelResult(uint32_t result, const std::string& reason,
                                                const tagKivCpuLevelResult& info) = 0;
    virtual void OnErrorMsgListChange(const tagKivErrorMsgListInfo& info) = 0;
    virtual void OnShowToastResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetMainWindowInfoResult(uint32_t result, const std::string& reason,
                                           const tagKivMainWindowInfo& info) = 0;
    virtual void OnShareVmrInfoNotify(const tagKivShareVmrInfo& info) = 0;
    virtual void OnRequestMediaSeparateLogNotify(const tagKivErrorResult& info) = 0;
    virtual void OnRequestMediaSeparateLogResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetConfSettingsResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetNoiseReduceSettingsResult(uint32_t result, const std::string& reason,
                                                const tagKivNoiseReduceSettings& info) = 0;
    virtual void OnStartProjectionResult(uint32_t result, const std::string& reason,
                                         const tagKivStartProjectionResult& info) = 0;  // 130
    virtual void OnEndProjectionResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSwitchProjectionToConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetKelvoInfoResult(uint32_t result, const std::string& reason,
                                      const tagKivKelvoInfoResult& info) = 0;
    virtual void OnStopAnnotationResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetProxyResult(uint32_t result, const std::string& reason, const tagKivProxyInfo& info) = 0;
    virtual void OnProxyInfoChange(const tagKivProxyInfo& info) = 0;
    virtual void OnAbnormalLeaveMeetingNotify(const KivHostSdk::tagAbnormalLeaveMeetingInfo& info) = 0;
    virtual void OnUpdateExternalInviteesListResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnOperateExternalAttendeeNotify(const tagKivOperateExternalInviteeInfo& info) = 0;
    virtual void OnComplainNotify(const tagKivComplainInfo& info) = 0;  // 140
    virtual void OnLoginByThirdUserInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo& info) = 0;
    virtual void OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>& waitingList) = 0;
    virtual void OnSetCAVerifyInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnUserSavePathChanged(const tagKivUserSavePathInfo& info) = 0;
    virtual void OnCallAllExternalAttendeesNotify(const tagKivCallAllExternalAttendeesInfo& info) = 0;
    virtual void OnAddAttendeeNotify(const tagKivAddAttendeeResultList& info) = 0;
    virtual void OnSetCustomUITextResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetCustomUIImageResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnStartPlayAudioFileResult(uint32_t result, const std::string& reason) = 0;  // 150
    virtual void OnAcceptConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnRejectConfResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSelfLocalRecordStateNotify(const tagKivLocalRecordStateInfo& info) = 0;
    virtual void OnMultiShareTypeChanged(tagKivAllowMultiShareType type) = 0;
    virtual void OnDoubleClickParticipantListItemNotify(const tagKivParticipantItemInfo& info) = 0;
    virtual void OnSetGlobalGuaranteedIpAddressesResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetSelfShareStateResult(uint32_t result, const std::string& reason,
                                           const tagKivSelfShareStateInfo& info) = 0;
    virtual void OnSetDeployInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnSetAvatarStyleResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>& attendees) = 0;  // 160
    virtual void OnShareAudioStateChanged(const tagKivShareAudioStateInfo& info) = 0;
    virtual void OnSwapScreenContentResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetScreenContentSwapInfoResult(uint32_t result, const std::string& reason,
                                                  const tagKivScreenContentSwapInfo& info) = 0;
    virtual void OnSetInnerHttpProxyInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnOpenSubtitleResult(uint32_t result, const std::string& reason, uint32_t isOpen) = 0;
    virtual void OnOpenWaitingRoomResult(uint32_t result, const std::string& reason, uint32_t isOpen) = 0;
    virtual void OnOperateLocalRecordResult(uint32_t result, const std::string& reason,
                                            tagKivLocalRecordOperateType type) = 0;
    virtual void OnSetMeetingCustomInfoResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnOpenVirtualBackgroundSettingPageResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetConfLocalRecordStatusResult(uint32_t result, const std::string& reason,
                                                  const tagKivLocalRecordStatusInfo& info) = 0;  // 170
    virtual void OnGetSelfHasLocalRecordPermissionResult(uint32_t result, const std::string& reason,
                                                         const tagKivLocalRecordPermissionInfo& info) = 0;
    virtual void OnRequestLocalRecordPermissionResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnApplyHostRoleResult(uint32_t result, const std::string& reason) = 0;
    virtual void OnGetSubtitlePageOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) = 0;
    virtual void OnGetWaitingRoomOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) = 0;
    virtual void OnGetVirtualBackgroundSettingPageOpenedResult(uint32_t result, const std::string& reason,
                                                               uint32_t isOpened) = 0;
    virtual void OnSubscribeSubtitleLanguageResult(uint32_t result, const std::string& reason,
                                                   const tagKivTargetLanguageType& language) = 0;
    virtual void OnSubscribeSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSubscribed) = 0;
    virtual void OnGetSubtitleSupportLanguageResult(uint32_t result, const std::string& reason,
                                                    const tagKivTargetLanguageTypeList& list) = 0;
    virtual void OnRealTimeSubtitleInfoNotify(const KivHostSdk::tagRealTimeSubtitle& info) = 0;  // 180
    virtual void OnSubtitleRecordNotify(const KivHostSdk::tagSubtitleRecordInfo& info) = 0;
    virtual void OnSubtitleStateChanged(uint32_t isOpen) = 0;
    virtual void OnWaitingRoomStateChanged(uint32_t isOpen) = 0;
    virtual void OnStartLocalRecordOperationInterruptNotify(const tagKivInterruptInfo& info) = 0;
    virtual void OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                            const KivHostSdk::tagCreateConfResult& info) = 0;
    virtual void OnConfForbiddenScreenShotsEnableChanged(tagKivForbiddenScreenShotsEnableType type) = 0;
    virtual void OnThreadBlockedNotify() = 0;
    virtual void OnSelfAnnotationStateChanged(const tagKivAnnotationStateInfo& info) = 0;
    virtual void OnToolBarDidAppearNotify() = 0;
    virtual void OnToolBarDidDisappearNotify() = 0;  // 190
    virtual void OnNetworkProxyErrorNotify() = 0;
    virtual void OnGetConfIsSupportSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSupport) = 0;
    virtual void OnQueryMainVideoViewInfoNotify(const tagKivQueryMainVideoViewInfoParam& info) = 0;
    virtual void OnPerfAlertNotify(const tagKivPerfAlertInfo& info) = 0;  // 194
};
