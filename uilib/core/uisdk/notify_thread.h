#pragma once
// NotifyThread: the one way every result and event of the UI library reaches the host. It
// implements both host callback interfaces; each operation copies its arguments into a task for
// the host's object and returns; one worker thread runs the tasks in call order, for both
// interfaces together. Only OnAudioFrameNotify is called at once, on the caller's thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "include/INativeConfServiceCallback.h"
#include "include/IUISdkLoginCallback.h"

// One queued host call, holding the host pointer and copies of the arguments.
using NotifyTask = std::function<void()>;

// Unbounded first-in-first-out queue of tasks; it owns the tasks it holds.
class NotifyTaskQueue {
public:
    void Push(std::unique_ptr<NotifyTask> task);
    // The oldest task, waiting while the queue is empty; null once the queue is closed.
    std::unique_ptr<NotifyTask> Pop();
    // A closed queue still takes tasks but wakes and refuses its consumer.
    void Close();
    void Open();
    size_t Size() const;

private:
    mutable std::mutex m_mutex;
    std::list<std::unique_ptr<NotifyTask>> m_tasks;
    std::condition_variable m_cv;
    bool m_closed = false;
};

class NotifyThread : public INativeConfServiceCallback, public IUISdkLoginCallback {
public:
    // The process's instance; its worker starts with it.
    static NotifyThread* GetInstance();

    // Tests make instances of their own; the library uses GetInstance only.
    NotifyThread();
    ~NotifyThread() override;
    NotifyThread(const NotifyThread&) = delete;
    NotifyThread& operator=(const NotifyThread&) = delete;

    // Ends the worker once the call it runs has returned (the library is unloading, or a test is
    // done); queued calls stay queued. False when called on the worker itself, which cannot wait
    // for itself.
    bool Stop();
    // Starts the worker again after Stop.
    void Start();
    bool IsRunning() const;
    size_t PendingCount() const { return taskQueue_.Size(); }

    // The host's objects, written by the UI thread's hand-over; not owned. Calls queued before a
    // change still go to the object they were made for.
    void SetNativeCbk(INativeConfServiceCallback* callback) { nativeCbk_.store(callback); }
    INativeConfServiceCallback* GetNativeCbk() const { return nativeCbk_.load(); }
    void SetUiSdkCbk(IUISdkLoginCallback* callback) { uiSdkCbk_.store(callback); }
    IUISdkLoginCallback* GetUiSdkCbk() const { return uiSdkCbk_.load(); }

    // ---- INativeConfServiceCallback ----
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
    // ---- IUISdkLoginCallback ----
    void LoginPrivateResult(uint32_t result, const std::string& reason,
                            const KivHostSdk::tagLoginPrivateResultInfo& info) override;
    void LogoutResult(uint32_t result, const std::string& reason) override;
    void LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo& info) override;
    void LoginErrorNotify(uint32_t result, const std::string& reason) override;
    void KickoutNotify(KivHostSdk::tagKickoutReason reason, const std::string& msg) override;
    void ConfigInfoChanged(const std::string& config) override;
    void CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& config) override;
    void UserCorpInfoNotify(uint32_t result, KivHostSdk::tagUserCorpInfoNotifyType type) override;
    void ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy& strategy) override;
    void RegisterRequestVerifyCodeSuccess(uint32_t value) override;
    void RegisterRequestVerifyCodeFailed(uint32_t result, const std::string& reason, uint32_t value) override;
    void RequestSliderResult(uint32_t result, const std::string& reason,
                             const KivHostSdk::tagRequestSliderInfoResult& info, const std::string& text1,
                             const std::string& text2) override;
    void CheckSliderResult(uint32_t result, const std::string& reason,
                           const KivHostSdk::tagCheckSliderResult& info) override;
    void UserRegisterPreVerifyResult(uint32_t result, const std::string& reason,
                                     const KivHostSdk::tagPreVerifyResult& info) override;
    void UserRegisterResult(uint32_t result, const std::string& reason, const std::string& text) override;
    void PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo& info) override;
    void PwdSendReqVerifyCodeFailed(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagReqVerifyCodeResultInfo& info) override;
    void PwdCheckVerifyCodeResult(uint32_t result, const std::string& reason,
                                  const KivHostSdk::tagCheckVerifyCodeResult& info) override;
    void ResetPasswordResult(uint32_t result, const std::string& reason) override;
    void QueryNonceResult(uint32_t result, const std::string& reason, const std::string& nonce,
                          const std::string& url) override;
    void ChangeRegisterPwdResult(uint32_t result, const std::string& reason) override;
    void FirewallDetectResult(uint32_t result, const std::string& reason, uint32_t value) override;
    void QueryVersionInfoResult(uint32_t result, const std::string& reason,
                                const tagKivQueryVersionInfoResult& info) override;
    void DownloadUpgradeFileResult(uint32_t result, const std::string& reason) override;
    void DownloadUpgradeFileProgressNotify(uint32_t value, const KivHostSdk::tagDownloadProgressInfo& info) override;
    void CancelDownloadUpgradeResult(uint32_t result, const std::string& reason) override;
    void GetDeviceInfoResult(uint32_t result, const std::string& reason,
                             const KivHostSdk::tagDeviceInfo& info) override;
    void RequestUploadInfoResult(uint32_t result, const std::string& reason,
                                 const KivHostSdk::tagRequestUploadInfoResult& info) override;
    void StunNotify(uint32_t value1, uint32_t value2) override;
    void RemoveDeviceBindingResult(uint32_t result, const std::string& reason) override;
    void OnGetSSOAuthorizeUrlResult(uint32_t result, const std::string& reason, const std::string& url) override;
    void OnGetDeviceResourceResult(uint32_t result, const std::string& reason,
                                   const KivHostSdk::tagDeviceResource& resource) override;
    void OnSubmitNssSurveyResult(uint32_t result, const std::string& reason) override;

private:
    template <class Iface, class... Params, class... Args>
    void Queue(Iface* host, void (Iface::*op)(Params...), Args&&... args);
    void QueueTask(NotifyTask call);
    void WorkerLoop();

    NotifyTaskQueue taskQueue_;
    std::atomic<INativeConfServiceCallback*> nativeCbk_{nullptr};
    std::atomic<IUISdkLoginCallback*> uiSdkCbk_{nullptr};
    mutable std::mutex m_lifeMutex;  // the worker thread object
    std::thread m_worker;
};
