#pragma once
// NativeSdkMsgHandler: the one UI-thread object that applies the core SDK's events to the meeting
// state, the windows and the host. The receivers in callbacks/ bind its members with copies of
// each event's data; every member runs on the UI thread, one at a time.
//
// The members are grouped by the receiver that binds them. Each group keeps to its own block.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "duilib/weak_callback.h"
#include "kiv_sdk.h"

class INativeConfServiceCallback;
struct tagCallEndInfo;

class NativeSdkMsgHandler : public nbase::SupportWeakCallback {
public:
    NativeSdkMsgHandler() = default;
    NativeSdkMsgHandler(const NativeSdkMsgHandler&) = delete;
    NativeSdkMsgHandler& operator=(const NativeSdkMsgHandler&) = delete;

    void ReleaseWeakFlag() { ResetWeakFlag(); }

    // ==== [core] object, result conventions, host callback, small helpers ====
    // The host's meeting-service callback (the dispatch thread's object) or null; set only by
    // NativeController::SetNativeConfServiceCbk. Telling the host means calling it when not null.
    // The toast, result and box conventions are in handlers/msg_handler_core.h.
    void SetNativeConfServiceCbk(INativeConfServiceCallback* callback);
    INativeConfServiceCallback* GetNativeConfServiceCbk() const { return m_nativeConfServiceCbk; }

    // Asks the plug-in host for the own department once, and tells the host the own account.
    void UpdateSelfDepartmentInfo();
    // Opens the participant panel beside the frame unless the host hid it or it is open.
    void ShowParticipantWndIfHidden();
    // A one-button notice over the meeting frame; the identity text (else the content key) keeps
    // a second one from opening.
    void ShowNoticeMsgBox(const std::wstring& contentKey, const std::wstring& identityText, int32_t displayKind);
    // In collaboration mode, tells the host whether a share is received and whose.
    void NotifyMultiShareRecvState();
    // Whether the current layout lets the local poor-network tip show.
    bool IsLocalNetworkTipAllowed();
    // The device-error boxes for a missing microphone, then a missing loudspeaker.
    void ShowNoDeviceErrorDialogs();
    // ==== [core] end ====

    // ==== [mgrnotify] meeting-management notifications ====
    // A meeting's life: connected, ended, an incoming meeting or call and its error
    // (mgrnotify_lifecycle.cpp).
    void HandleConfConnectedNotify(KIVSDK::tagConfConnectedInfo& info);
    void HandleConfEnded(KIVSDK::tagSDKERR result, const std::string& reasonDesc, KIVSDK::tagConfEndInfo& info);
    void HandleConfIncoming(KIVSDK::tagConfIncomingInfo& info);
    void HandleConfIncomingErrorNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // A two-party call ended: the hidden main window gets a copy of the record (message 2380).
    void HandleCallEnded(const tagCallEndInfo& info);
    // Role 1: the error of an incoming meeting. Only the no-stream results reach the plug-in host.
    void HandleJoinConfByIdNotifyResult(int32_t result, int32_t role);
    // The scheduled meetings; every item's sub-cycle array is released and the item zeroed.
    void HandleConfListChange(std::list<KIVSDK::tagConfListItem>& confList);
    // Rejoin and abnormal leave (mgrnotify_rejoin.cpp). Reason 24 is a media rejoin.
    void HandleStartReJoinConfNotify(KIVSDK::tagLeaveConfMode reJoinConfReason);
    void HandleReJoinConfSuccessNotify(KIVSDK::tagLeaveConfMode reJoinConfReason);
    void ClearConfInfoInterpreterFlag();
    void ClearAttendeeListDataInMediaRejoin(int32_t reason);
    void HandleOnAbnormalLeaveMeetingNotify(KIVSDK::tagAbnormalLeaveMeetingInfo& info);
    // The waiting room as the waiting user sees it (mgrnotify_waiting.cpp).
    void HandleWaitingRoomInfoUpdate(KIVSDK::tagWaitingRoomInfo& info);
    void HandleUpdateWaitingRoomInfo(const KIVSDK::tagWaitingRoomDynamicInfo& info);
    void HandleWaitingRoomManagerListChange(const std::list<KIVSDK::tagWaitingRoomManagerInfo>& managerList);
    void OnJoinBreakoutConfFailedNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // Pair link, data conference, site information, key log and P2P recording
    // (mgrnotify_forward.cpp).
    void HandlePairUniversalInfoNotify(const KIVSDK::tagPairUniversalInfo& info);
    void HandlePairedOrCanceledNotify(const KIVSDK::tagPairEventInfo& info);
    void HandlePairRequestNotify(const KIVSDK::tagPairReqInfo& info);
    void HandleDataConfLeaveNotify();
    void HandleDataConfJoinNotify();
    void HandleUploadKeyLogNotify(const KIVSDK::tagUploadKeyLogInfo& info);
    void HandleSiteInfoNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc, const std::string& siteInfo);
    void HandleP2PConfRecordNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                   KIVSDK::tagP2PConfRecordInfo& info);
    // ==== [mgrnotify] end ====

    // ==== [mgrresult] meeting-management results ====
    // Creating, joining and answering.
    void HandleCreateConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                const KIVSDK::tagCreateConfResult& created);
    void HandleJoinConfSuccess(const KIVSDK::tagJoinConfResultInfo& info);
    void HandleJoinConfFail(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                            const KIVSDK::tagJoinConfFailedInfo& info);
    // The server's clock minus ours, in milliseconds, kept in ConfState.
    void SetServerTimeDifference(uint64_t serverCurrentTime);
    void HandleAcceptConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, uint32_t value);
    void HandleRejectConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // Booking: a successful booking is reported once its details have arrived.
    void HandleBookConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                              const KIVSDK::tagCreateConfResult& created, bool flag);
    void HandleBookCtdConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                 const KIVSDK::tagCreateConfResult& created);
    void HandleBookCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                   const KIVSDK::tagCreateConfResult& created);
    void HandleGetConfInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                 const std::list<KIVSDK::tagAttendeeBaseInfo>& attendees,
                                 const KIVSDK::tagConfDetail& detail,
                                 const std::vector<KIVSDK::tagSubCycleConfParam>& subConfs);
    void HandleModifyConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleModifyCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleModifySubCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // Cancelling.
    void HandleDelConfResult(KIVSDK::tagSDKERR result);
    void HandleCancelConfResult(KIVSDK::tagSDKERR result);
    void HandleCancelCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleCancelSubCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // Virtual meeting rooms.
    void HandleGetVmrListResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                const KIVSDK::tagVmrInfo& vmrInfo, const std::list<KIVSDK::tagVmrInfo>& vmrList);
    void HandleChangeVmrInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    // Verification and projection.
    void HandleCheckSliderAndRequestVerifyCode(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleRequestVerifyCodeOrGetSlider(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool hasSlider,
                                            const KIVSDK::tagGetSliderResultInfo& info);
    void HandleStartProjectionSuccess(const KIVSDK::tagStartProjectionResult& info);
    void HandleStartProjectionFailed(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                     const KIVSDK::tagStartProjectionFailedInfo& info);
    // History meetings, the nonce and the data conference's documents.
    void HandleQueryHistoryConfList(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                    const std::list<KIVSDK::tagHistoryConfInfo>& list);
    void HandleQueryLocalHistoryConfList(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                         const std::list<KIVSDK::tagHistoryConfInfo>& list);
    void HandleQueryHistoryConfAttendeeInfo(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                            const std::list<KIVSDK::tagAttendeeBaseInfo>& list,
                                            const std::string& appAttribute);
    void HandleQueryHistoryConfRecordFile(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                          const std::string& path);
    void HandleQueryNonceByTypeResult(KIVSDK::tagSDKERR result, KIVSDK::tagNonceType nonceType,
                                      const std::string& reasonDesc, const std::string& nonce);
    void HandleQueryDocFileListsResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                       const std::list<KIVSDK::tagDocFileInfo>& list);
    void HandleDeleteDocumentResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleApplyDocOperateRightResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                          const KIVSDK::tagApplyDocOperRightResult& info);
    void HandleCreateFolderResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                  const std::string& fileGuid);
    void HandleQueryDocAccessUrlResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                       const std::string& accessUrl, const std::string& fileGuid);
    // ==== [mgrresult] end ====

    // ==== [state] meeting and own state, lists and counts ====
    // Meeting information: from the notification (fromNotify) and from the join result.
    void HandleUpdateConfInfo(const KIVSDK::tagMeetingInfo& info, bool fromNotify);
    void HandleSelfHandupChanged(int isHandup);
    void HandleSelfNameChanged(const KIVSDK::tagSelfName& selfName);
    void OnSelfRoleChanged(int confRole);
    // The UI's own role state, fed by the meeting information.
    void HandleSelfRoleChanged(int confRole);
    void HandleNotifyRecordPermission(int hasPermission);
    void HandleSelfHasLocalRecordPermissionChanged(unsigned int hasRecordPermission, unsigned int isHostRightChange);
    void HandleSelfShareStateChanged(int isShare);
    void HandleSelfIsInviteShareChanged(int isInviteShare);
    void HandleSelfShareModeChanged(int shareMode);
    void HandleSelfAskHelpStatusChanged(int askHelpType);
    void HandleSelfHasRetrieveHostPermissionChanged(unsigned int hasPermission);
    void HandleConfModeTypeChanged(int confModeType);
    void HandleConfHasHostChanged(int hasHost);
    void HandleMultiShareTypeChanged(int multiShareType);
    void HandleConfHostChanged(int hostUserId);
    void HandleBroadcastAttendeeInfoChanged(const KIVSDK::tagBroadcastInfo& info);
    void HandleBroadcastAuxPicInfoChanged(const KIVSDK::tagBroadcastAuxPicInfo& info);
    void HandleConfRollCallInfoChanged(const KIVSDK::tagRollCallInfo& info);
    void HandleConfIsAllMutedChange(int isAllMuted);
    void HandleConfIsSupportSubtitleChanged(int isSupport);
    void HandleConfIsAllowUnmuteChanged(int allowUnmute);
    void HandleConfIsLockedChanged(int isLocked);
    void HandleConfIsShareLockedChanged(int isShareLocked);
    void HandleChatPermissionChanged(int permission);
    void HandleConfIsPausedChanged(int isPaused);
    void HandConfVmrMaxDurationChanged(int maxDuration);
    void HandleConfSupportCohostChanged(int supportCohost);
    void HandleConfAttendeeSizeChanged(const KIVSDK::tagConfAttendeeSizeInfo& sizeInfo);
    void HandleConfHandupInfoChanged(const KIVSDK::tagHandupInfo& handupInfo);
    void HandleConfLocalRecordChanged(const KIVSDK::tagLocalRecordInfo& info);
    void HandleNotifyRecordStatus(const KIVSDK::tagCloudRecordInfo& info);
    void HandleConfCloudRecordErrorNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleConfParticipantReachMaxNumNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleCloudLiveStatus(int cloudLiveStatus);
    void HandleConfLiveType(int confLiveType);
    void HandleConfNoStream(int noStreamSeconds);
    void HandleUpdateAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& list);
    void HandleVideoAttendeeListChanged();
    void HandleUpdateSpeakerList(const std::list<KIVSDK::tagSpeakerInfo>& list);
    void HandleConfAllowJoinTypeChanged(int allowJoinType);
    void HandleConfForbiddenScreenShotsEnableChanged(int type);
    void HandleConfWaterMarkEnableChanged(int type);
    void HandleLiveWebinarAudienceInfo(const KIVSDK::tagLiveWebinarInfo& info);
    void HandleShareStateForLiveWebinarAudience(const KIVSDK::tagLiveWebinarShareInfo& info);
    void HandleInviteOpenMic(unsigned int isOpen, int openType, unsigned int inviterUserId);
    void HandleRefuseOpenMic(int userId);
    void HandleInviteOpenCamera(unsigned int isOpen, unsigned int inviterUserId, int inviteReason);
    void HandleRefuseOpenCameraNotify(int userId);
    void HandleConfSupportWaitingRoomChanged(int supportWaitingRoom);
    void HandleConfIsOpenWaitingRoomChanged(int isOpen);
    void HandleUpdateWaitingList(const std::list<KIVSDK::tagAttendeeInfo>& list);
    void OnAudioQualityNotify(const KIVSDK::tagAudioQualityInfo& info);
    void HandleAudioEchoDetectedNotify(int isEchoDetected);
    void HandleBGMDetectResult();
    void HandleRecvShareSound(const KIVSDK::tagAudioShareAudioInfo& info);
    void HandleSelfAllowSpeakChanged(int isAllowSpeak);
    void HandleSelfCanSwitchToAudienceChanged(int canSwitchAudience);
    void HandleConfAudienceSizeChanged(int audienceSize);
    void HandleConfAudienceVideoLayoutChanged(int layoutType);
    void HandleConfIsAllowAudienceJoinChanged(int isAllowJoin);
    void HandleUpdateAudienceList(const std::list<KIVSDK::tagAttendeeInfo>& list);
    void HandleWebinarAttendeesNumberNotify(const KIVSDK::tagShowAttendeeInfo& info);
    void HandleAudienceListLimitChanged(unsigned int audienceListLimit);
    void HandleConfSimuInterpretChanged(const KIVSDK::tagSimuInterpretInfo& info);
    void HandleVirtualHumanDriveStateChanged(unsigned int isDrive);
    void HandleConfIsSimuInterpretOpenedChange(int isOpened);
    void HandleSelfInterpreChanged(const KIVSDK::tagSelfInterpreterInfo& info);
    void HandleConfSupportSimuInterpretChanged(unsigned int isSupport);
    void HandleUpdateSensitiveWordList(const std::list<KIVSDK::tagSensitiveWordInfo>& list);
    void HandleSupportAnnotationPermissionChanged(unsigned int isSupport);
    void HandleJoinStatusChanged(int joinStatus);
    void HandleEnableRequestAnnotationNotify(unsigned int enable);
    void HandleEnableAnnotatorDynamicBackgroundNotify(unsigned int enable);
    void HandleGuestWaitingBeforeConfInfoChanged(const KIVSDK::tagGuestWaitingBeforeConfInfo& info);
    void HandleAudienceWaitingInfoChanged(const KIVSDK::tagAudienceWaitingInfo& info);
    void HandleBreakoutConfStateChanged(int breakoutConfStatus);
    void HandleServerMultiPicChanged(const KIVSDK::tagServerMultiPicInfo& info);
    void HandleInterruptSharePermissionChanged(int permission);
    void HandleOperateNetworkErrNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleTransferChairManNotify(const KIVSDK::tagTransferChairManResultInfo& info);
    void HandleSummaryStateChangedNotify(int state);
    void HandleSimultaneousInterpretationTypeChanged(int type);
    void HandleSelfConstantInfoChanged(const KIVSDK::tagSelfConstantInfo& info);
    void HandleSupportSecondaryDialingNotify(unsigned int isSupport);
    void HandleConfSubtitleLanguageSrcChanged(const std::list<KIVSDK::tagConfSubtitleLanguageInfo>& list);
    void HandleConfSubtitleLanguageDstChanged(const std::list<KIVSDK::tagConfSubtitleLanguageInfo>& list);
    void HandleResourceUsageStateChanged(const KIVSDK::tagResourceUsageChangedInfo& info);
    void HandleVoteInfo(const KIVSDK::tagVoteInfo& info);
    void HandleLabelPermissionChanged(int permission, unsigned int isConfLevel);
    void HandleConfMediaFlowModeChanged(int mode);
    void HandleConfSupportAudioTnrInMediaSeparateNotify(unsigned int isSupport);
    void HandleConfEventInfoNotify(const std::string& eventInfo);
    // ==== [state] end ====

    // ==== [ctrlres] conference-control results ====
    // Attendee control.
    void HandleAddAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleDelAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleHandUpAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleAllowAttendeeOpenCameraResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleAllowAttendeeRenameResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isAllow);
    void HandleAllowOrBanLiftMuteResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, int state);
    void HandleHandsUpOrDownResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool handState);
    void HandleBroadcastResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, unsigned int isBroadcast);
    void HandleBroadcastShareResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                    unsigned int isBroadcastShare);
    // Auto-mute, screenshot protection, watermark and audio data guard share this one.
    void HandleCommonConfCtrlResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleMuteAttendeeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, unsigned int isMute);
    void HandleRenameResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);

    // Meeting settings.
    void HandleLockConferenceResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleLockShareResult(KIVSDK::tagSDKERR result, bool isLock, const std::string& reasonDesc);
    void HandleMuteConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isMute);
    void HandleConfPauseResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isPause);
    void HandleChatPermissionResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                    KIVSDK::ChatPermission permission);
    void HandleExtendConfDurationResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleModifyEnterConfScopeResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                          KIVSDK::tagConfAllowJoinUserType type);
    void HandleModifyInterruptSharePermissionResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                    KIVSDK::tagInterruptSharePermission permission);
    void HandleSetAudienceLayoutResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleSetLanguageChannelResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                        KIVSDK::tagSetLanguageChannelType type);
    void HandleSetCustomInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleSetAnnotationPermissionResult(KIVSDK::tagSDKERR result, unsigned int isConfLevel);
    void HandleSetDataGuardVideoEnableResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isEnable);
    void HandleSubtitlesSwitchState(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isOpen);
    void HandInterpreterConfirmResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);

    // Roles.
    void HandleReqChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleReleaseChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleTransferChairmanResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleRetrieveHostRoleResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleSetCoHostResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                               const KIVSDK::tagSetCohostResult& info);
    void HandleSwitchRoleResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                const KIVSDK::tagSwitchRoleResult& info);

    // Sharing invitations and projection.
    void HandleInviteShareResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                 const KIVSDK::tagInviteShareResult& info);
    void HandleInviteShareAnswerResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                       const KIVSDK::tagInviteShareResult& info);
    void HandleSwitchProjectionToConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleEndProjectionConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);

    // Waiting room and audience.
    void HandleAllowWaitingEnterResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isAdmitAll);
    void HandleRemoveWaitingResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isRemoveAll);
    void HandleMoveToWaitingRoomResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleOpenWaitingRoomResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isOpen);
    void HandleAllowAudienceSpeakResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isAllow);
    void HandleAudienceJoinConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc, bool isAllow);

    // Breakout rooms.
    void HandleCreateBreakoutConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleSetBreakoutConfBasicSettingResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleControlBreakoutConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                         KIVSDK::ControlBreakoutType type);
    void HandleAskHelpResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                             const KIVSDK::tagAskHelpResult& askResult);
    void HandleAnswerHelpResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                const KIVSDK::tagAnswerHelpResult& answerResult);
    void HandleJoinBreakoutConfSuccess(const KIVSDK::tagJoinConfResultInfo& info);

    // Recording and live streaming.
    void HandleOperateCloudRecordResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                        KIVSDK::tagCloudRecordType type);
    void HandleNotifyOperateRecordError(KIVSDK::tagSDKERR result, int isStop);
    void HandleOperateCloudLiveResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                      KIVSDK::tagCloudLiveType liveType);
    void HandleOperationAttendeeLocalRecordRightResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                       const KIVSDK::tagGrantAttendRecordResult& info);
    void HandleRequestLocalRecordPermissionResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleRequestStartCloudRecordResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc);

    // Chat; the query's record is defined with its receiver (callbacks/conf_ctrl_result_callback.h).
    void HandleSendChatMessageResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                     const KIVSDK::tagSendChatMessageResultInfo& info);
    void HandleQueryChatMessageResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                      const struct tagKivQueryChatMessageResultInfo& info);
    // ==== [ctrlres] end ====

    // ==== [ctrlntf] conference-control notifications ====
    // A chat group's refresh as the chat code reads it: with a non-zero count and no messages it
    // queries the core SDK itself.
    struct tagKivLatestChatMessageInfo {
        std::string groupId;
        uint32_t value1 = 0;
        uint32_t value2 = 0;
        uint32_t messageCount = 0;
        std::list<KIVSDK::tagChatMessageInfo> messageList;
    };

    void HandleStartSwitchRoleNotify(const KIVSDK::tagSwitchRoleInfo& info);
    void HandleInviteShareNotify(bool isShare);
    void HandleInviteShareAnswerNotify(unsigned int userId, int32_t result) const;
    void HandleNotifyRecordOnEndConf(const KIVSDK::tagRecordNotifyWhenConfEndInfo& info);
    void HandleRealTimeSubtitleInfoNotify(const KIVSDK::tagRealTimeSubtitle& info);
    void HandleSubtitleRecordNotify(const KIVSDK::tagSubtitleRecordInfo& info);
    void HandleStopLocalRecordReasonNotify(KIVSDK::tagStopLocalRecordReason reason);
    void HandleAddAttendeeNotify(const std::list<KIVSDK::tagAddAttendeeInfo>& resultList);
    void HandleSelfLocalRecordStateNotify(const KIVSDK::tagLocalRecordPathInfo& info);
    void HandleRecvRequestAnnotationNotify();
    void HandleUpdateBreakoutConfList(unsigned int breakoutSubConfsCount);
    void HandleAllBreakoutAttendeesChange(unsigned int count);
    void HandleDynamicBreakoutSubConfChange(const KIVSDK::tagConfInfoInBreakoutConf& info);
    void HandleDynamicBreakoutConfAttendeesChange(unsigned int count);
    void HandleMoveBreakoutConfAttendee(const KIVSDK::tagMoveBreakoutConfAttendeeInfo& info);
    void HandleAskHelp(const KIVSDK::tagAskHelpParam& param);
    void HandleAnswerHelp(const KIVSDK::tagAnswerHelpParam& param);
    void HandleStopBreakoutConf();
    void HandleScanJoinConfNotify(const KIVSDK::tagScanJoinConfResultParam& param);
    void HandleBreakoutConfConnectedNotify(const KIVSDK::tagConfConnectedInfo& info);
    void HandleLocalRecordPermissionRequestNotify(const KIVSDK::tagRecordRequestParam& param);
    void HandleStartCloudRecordRequestNotify(const KIVSDK::tagRecordRequestParam& param);
    void HandleAnswerLocalRecordPermissionRequestNotify(const KIVSDK::tagAnswerParam& param);
    void HandleAnswerStartCloudRecordRequestNotify(const KIVSDK::tagAnswerParam& param);
    // Bound by this receiver and by the meeting-management notification receiver alike.
    void OnWebsocketAuthFail();
    void HandleLocalRecordingError(KIVSDK::tagLocalRecordingErrorType error);
    void HandleChatMessageRefreshNotify(const tagKivLatestChatMessageInfo& info);
    void HandleAppNotify(const std::list<KIVSDK::tagAppNotifyInfo>& list);
    void HandleUpdateVirtualHumanDriveList(const std::list<KIVSDK::tagVirtualHumanDriveInfo>& list);
    void HandleReQueryChatMessageNotify();
    void HandleAllowWaitingAttendeeEnterNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc);
    void HandleMoveBreakoutConfAttendeeNotify(const KIVSDK::tagMoveBreakoutConfAttendeeNotifyInfo& info);
    void HandleExtendConfNotify(const KIVSDK::tagConfEndNotifyInfo& info);
    void HandleApplicationNotify(const std::string& text);
    // The failure of one invited attendee, and of admitting a waiting attendee.
    void HandleAddAttendeeFailResult(int32_t result);
    void HandleAllowWaitingAttendeeFailResult(int32_t result);
    // Whole minutes until the meeting's end on the server's clock; half a minute counts as one.
    static int64_t RemainingMinutes(int64_t finalEndTimeMs, int64_t serverTimeMs);
    // ==== [ctrlntf] end ====

    // ==== [device] devices, media and video cells ====
    // Which video-information receiver reported a cell change.
    enum VideoCellInfoNotifyType : int32_t {
        VIDEO_CELL_INFO_LOCAL = 0,
        VIDEO_CELL_INFO_NORMAL = 1,
        VIDEO_CELL_INFO_SPECIAL = 2,
    };

    // Cameras.
    void HandleCameraDevicesChanged(const std::list<KIVSDK::tagCameraDetailInfo>& cameraDeviceList);
    void HandleCameraStateChanged(KIVSDK::tagDeviceStatus status);
    void HandleCameraErrorNotifyEx(const KIVSDK::tagCameraStartErrorInfo& info);
    void HandleCameraStartResult(KIVSDK::tagCameraStartErrorType type) const;
    void HandleFirstVideoFrameNotify(unsigned int isPreview);
    void HandleAlgoAbilityChanged(KIVSDK::tagAlgoAbility ability);
    void HandleVideoBWSwitchCamera(KIVSDK::tagTMMBRMsgType type);
    void HandleVirtualBackgroundErrorNotify(KIVSDK::tagBgTypeErr err);
    void HandleHighCPUUsageNotify(KIVSDK::tagCPUTooHighType type);
    void HandleVxWorkspacePluginVersionChanged(const KIVSDK::tagVxWorkspacePluginVersion& version);

    // Microphones and loudspeakers.
    void HandleMicDevicesChanged(const std::list<KIVSDK::tagMicDetailInfo>& micDeviceList);
    void HandleSpeakerDevicesChanged(const std::list<KIVSDK::tagSpkDetailInfo>& speakerDeviceList);
    void HandleMicDevicesAttributesChanged();
    void HandleMicDevicesSizeQuickChange();
    void HandleMicStateChanged(bool isOpen);
    void HandleSpeakStateChanged(bool isOpen);
    void HandleAudioStateChanged(KIVSDK::tagAudioState state);
    void HandleIsSysMicMutedNotify(unsigned int isMute);
    void HandleSysSpkIsMutedNotify(unsigned int isMute);
    void HandleMicInputLevelNotify(unsigned int level);
    void HandleSpeakOutputLevelChangeNotify(unsigned int level);
    void HandleDeviceVolumeChanged(const KIVSDK::tagDeviceVolumeInfo& info);
    void HandleRestoreMicOpenNotify(KIVSDK::tagSDKERR result);
    void HandleRestoreSpkOpenNotify(KIVSDK::tagSDKERR result);
    void HandleAudioSysApiErrorNotify(const KIVSDK::tagAudioErrorNotifyInfo& info);
    void HandleDevicesHowlStatus(KIVSDK::tagHowlStatus status);
    void HandleMuteMicVoiceDetect();
    void HandlePNRDetectSpeechDistortionNotify();
    void HandlePnrDamageVqmNotify(const std::string& info);
    void HandleVoiceprintRecordNotify(const KIVSDK::tagVoiceprintRecordResult& result);
    void HandleStopPlayAudioFileNotify(int result);
    void HandleOnAudioStartPlayResult(KIVSDK::tagSDKERR result);

    // Network.
    void HandleLocalNetwork(KIVSDK::tagLowNetWorkType type);
    void HandleLocalNetworkQuality(unsigned int level);
    void HandlePoorNetworkQualityInfoNotify(const KIVSDK::tagPoorNetWorkQualityInfo& info);
    void HandleNetworkProxyErrorNotify();

    // Video cells: the watch logic of the layout takes them when one exists.
    void HandleVideoNameChanged(VideoCellInfoNotifyType type, unsigned int userId);
    void HandleVideoIsMuteChanged(VideoCellInfoNotifyType type, unsigned int userId, unsigned int isMute,
                                  KIVSDK::tagAudioState audioState);
    void HandleVideoIsHandupChanged(VideoCellInfoNotifyType type, unsigned int userId, unsigned int isHandup);
    void HandleVideoIsMaxSpeakerChanged(VideoCellInfoNotifyType type, unsigned int userId);
    void HandleVideoIsLoadingChanged(VideoCellInfoNotifyType type, unsigned int userId, unsigned int isLoading);
    void HandleVideoStreamTypeChanged(VideoCellInfoNotifyType type, unsigned int userId, KIVSDK::StreamType streamType);
    void HandleVideoNetQualityChanged(VideoCellInfoNotifyType type, unsigned int userId, unsigned int quality);
    void HandleVideoPriorityChanged(VideoCellInfoNotifyType type, unsigned int userId, unsigned int priority);
    void HandleVideoCallStatusChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                      KIVSDK::tagTelCallStatusType callStatus);
    // ==== [device] end ====

    // ==== [share] sharing, annotation, utilities and AR assist ====
    // Bound by the sharing receivers.
    void HandleShareStoppedNotify(const KIVSDK::tagStopShareInfo& info);
    void HandleDataShareErrorNotify(unsigned int isSender, KIVSDK::tagSDKERR errorCode);
    void HandleDataConfAnnoStatus(int isOpen);
    void HandleAuxAnnoStatusChange(unsigned int shareUserId, int isOpen);
    void HandleDataSharingNotify(const KIVSDK::tagScreenShareInfo& share);
    void HandleReceiveWhiteBoardNotify(const KIVSDK::tagWhiteBoardInfo& info);
    void HandleDataShareNotify(const std::list<KIVSDK::tagScreenShareInfo>& list);
    void HandleStopWhiteBoardNotify(unsigned int isSelf);
    void HandleRecvDataShareFailedNotify() const;
    void HandleRemoteControlStatusNotify(const KIVSDK::tagRemoteControlStatus& status);
    void HandleShareMemberNameChangeNotify(const KIVSDK::tagDataMemberInfo& member);
    void HandleAppSharingState(int overlapWnd);
    void HandleDataConfJoinResult(KIVSDK::tagSDKERR result, unsigned int confHandle, unsigned int isSupportShareStrategy,
                                  unsigned int isCollaborate);
    void HandleShareReconnectResult(KIVSDK::tagShareReconnectState state) const;
    void HandleStartDataShareResult(KIVSDK::tagSDKERR result, const KIVSDK::tagScreenShareInfo& info);
    void HandleStartWhiteBoardResult(KIVSDK::tagSDKERR result, const KIVSDK::tagWhiteBoardInfo& info);
    void HandleDataShareMessage(KIVSDK::tagDataConfNotifyMessageType type);
    void HandleDataConfAnnoAbility(unsigned int ability);
    void HandleShareRenderFailed(KIVSDK::tagSDKERR renderError);
    void HandleStartAnnotationNotify(KIVSDK::tagStartAnnotationResult result, KIVSDK::tagStartAnnotationResultRole role);
    void HandleAuxStartAnnotationNotify(KIVSDK::tagStartAnnotationResult result, unsigned int userId);
    void HandleIndependentAnnoNotify(KIVSDK::tagIndependentAnnoStatus status, const KIVSDK::tagIndependentAnnoInfo& info);
    void HandleScreenSizeChangedNotify(int width, int height);
    void HandleAuxScreenSizeChangedNotify(const KIVSDK::tagAuxSizeInfo& size);
    void HandleShareCaptureTypeChangeNotify(KIVSDK::tagShareCaptureType capType);
    void HandleShareCaptureTypeNeedSwitchNotify();
    void HandleShareClearAndSmoothModeChangeNotify(unsigned int isClearAndSmoothMode);
    void HandleShareAudioNotify(KIVSDK::tagSDKERR result, KIVSDK::tagShareAudioState state);
    void HandleRecvKeyFrameNotify(unsigned int userId);
    // Bound by the AR-assist receiver.
    void OnArAssistStateChanged(KIVSDK::tagArAssistState state);

    // Helpers of the sharing handlers.
    void HandleAuxDataSharingListNotify(const std::list<KIVSDK::tagScreenShareInfo>& list);
    void HandleDataStartShareFail(KIVSDK::tagSDKERR result);
    void HandleStartAnnotationResult(KIVSDK::tagStartAnnotationResult result, KIVSDK::tagStartAnnotationResultRole role,
                                     unsigned int shareOwnerUserId);
    void ShowStopShareReasonTip(const KIVSDK::tagStopShareInfo& info);
    // False only while the own share is being replaced by a new one of the same type.
    bool IsSendSharingStopNotifyToThird() const;
    void ResetControlingShareOwner(const std::list<KIVSDK::tagScreenShareInfo>& list);
    void AnswerShareCaptureTypeSwitch(int answer);
    void StopShareOnOutOfMemory();
    void ShowDualMonitorRemovedToast();
    // ==== [share] end ====

private:
    // ==== [core] members ====
    // HWND__* is the platform's window handle (HWND). A kept box handle may name a window that
    // closed by itself: test it with msg_handler::IsBoxOpen before use.
    INativeConfServiceCallback* m_nativeConfServiceCbk = nullptr;
    HWND__* m_hwndInviteShareDialog = nullptr;
    HWND__* m_hwndInviteOpenMicDialog = nullptr;
    HWND__* m_hwndInviteOpenCameraDialog = nullptr;
    HWND__* m_hwndAskHelp = nullptr;
    HWND__* m_hwndInviteDialog = nullptr;
    HWND__* m_hwndAnswerHelp = nullptr;
    HWND__* m_hwndBreakoutCountdownDialog = nullptr;
    HWND__* m_hwndStopBreakoutConfDialog = nullptr;
    HWND__* m_hwndShareNoPermissionDialog = nullptr;
    HWND__* m_hwndShareCaptureFailedDialog = nullptr;
    HWND__* m_hwndShareStoppedTipDialog = nullptr;
    HWND__* m_hwndCameraErrorInSharingDialog = nullptr;
    uint32_t m_inviteUnmuteUserId = 0;
    int32_t m_prevInviteOpenMicType = 0;
    // m_pendingBookConfId lives with the meeting-management results that use it.
    // ==== [core] members end ====

    // ==== [mgrnotify] members ====
    // ==== [mgrnotify] members end ====

    // ==== [mgrresult] members ====
    // The booked meeting whose details were asked for and whose booking waits for them.
    std::string m_pendingBookConfId;
    // ==== [mgrresult] members end ====

    // ==== [state] members ====
    // The conference mode type last reported (2: roll call).
    int m_confModeType = 0;
    // ==== [state] members end ====

    // ==== [ctrlres] members ====
    // ==== [ctrlres] members end ====

    // ==== [ctrlntf] members ====
    // The participant whose help request the host's box shows (number and user agent), so that
    // only that participant's withdrawal closes it.
    std::string m_askHelpNumber;
    std::string m_askHelpUserAgent;
    // ==== [ctrlntf] members end ====

    // ==== [device] members ====
    // ==== [device] members end ====

    // ==== [share] members ====
    // Window handles of the open capture-method box and stop-reason box; null when none.
    struct HWND__* m_shareCaptureFailedBoxHwnd = nullptr;
    struct HWND__* m_stopShareTipBoxHwnd = nullptr;
    // ==== [share] members end ====
};
