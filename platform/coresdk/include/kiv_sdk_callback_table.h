// Callback interfaces of the core meeting SDK, one X-macro list per interface, in slot order.
//
// Each entry is X(Interface, Operation, Body, (parameters), (argument names)); Body is PURE
// (no default body) or EMPTY (a default body that does nothing). The receivers of the UI
// library bind by position, so the order of the entries is the virtual-table order.
#pragma once

#define KIVSDK_CALLBACKS_IKivConfMgrResultCallback(X) \
    X(IKivConfMgrResultCallback, OnQueryVmrInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagVmrInfo* info, const tagVmrInfoList* info2), (result, reasonDesc, info, info2)) \
    X(IKivConfMgrResultCallback, OnQueryConfInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagConfDetail* info), (result, reasonDesc, info)) \
    X(IKivConfMgrResultCallback, OnCreateConfResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info), (result, reasonDesc, info)) \
    X(IKivConfMgrResultCallback, OnBookConfResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info), (result, reasonDesc, info)) \
    X(IKivConfMgrResultCallback, OnModifyConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnModifyVmrInfoResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnCancelConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnRejectConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnAcceptConfResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagAcceptConfResultInfo* info), (result, reasonDesc, info)) \
    X(IKivConfMgrResultCallback, OnJoinConfSuccess, PURE, (const tagJoinConfResultInfo* joinConfResult), (joinConfResult)) \
    X(IKivConfMgrResultCallback, OnJoinConfFailed, PURE, (tagSDKERR result, const char* reasonDesc, const tagJoinConfFailedInfo* failedInfo), (result, reasonDesc, failedInfo)) \
    X(IKivConfMgrResultCallback, OnBookCycleConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info), (result, reasonDesc, info)) \
    X(IKivConfMgrResultCallback, OnModifyCycleConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnModifySubCycleConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnCancelCycleConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnCancelSubCycleConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrResultCallback, OnStartProjectionSuccess, EMPTY, (const tagStartProjectionResult* info), (info)) \
    X(IKivConfMgrResultCallback, OnStartProjectionFailed, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagStartProjectionFailedInfo* info), (result, reasonDesc, info))

#define KIVSDK_CALLBACKS_IKivConfMgrNotifyCallback(X) \
    X(IKivConfMgrNotifyCallback, OnConfConnectedNotify, PURE, (const tagConfConnectedInfo* connectedInfo), (connectedInfo)) \
    X(IKivConfMgrNotifyCallback, OnConfEndedNotify, PURE, (tagSDKERR result, const char* reasonDesc, const tagConfEndInfo* confEndInfo), (result, reasonDesc, confEndInfo)) \
    X(IKivConfMgrNotifyCallback, OnConfIncomingNotify, PURE, (const tagConfIncomingInfo* info), (info)) \
    X(IKivConfMgrNotifyCallback, OnConfIncomingErrorNotify, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfMgrNotifyCallback, OnConfListInfoChanged, PURE, (const tagConfListInfo* confList), (confList)) \
    X(IKivConfMgrNotifyCallback, OnAnonyJoinConfLogoutNotify, PURE, (tagSDKERR result, int value), (result, value)) \
    X(IKivConfMgrNotifyCallback, OnStartReJoinConfNotify, PURE, (tagLeaveConfMode value), (value)) \
    X(IKivConfMgrNotifyCallback, OnReserved1, EMPTY, (int value), (value)) \
    X(IKivConfMgrNotifyCallback, OnReJoinConfSuccessNotify, PURE, (tagLeaveConfMode value), (value)) \
    X(IKivConfMgrNotifyCallback, OnNoStreamLeaveConfNotify, PURE, (), ()) \
    X(IKivConfMgrNotifyCallback, OnWaitingRoomInfoNotify, PURE, (const tagWaitingRoomInfo* info), (info)) \
    X(IKivConfMgrNotifyCallback, OnConfRecordInfoNotify, PURE, (const void* recordInfo), (recordInfo)) \
    X(IKivConfMgrNotifyCallback, OnWaitingRoomDynamicInfoNotify, PURE, (const tagWaitingRoomDynamicInfo* info), (info)) \
    X(IKivConfMgrNotifyCallback, OnWaitingRoomManagerListChangedNotify, EMPTY, (const tagWaitingRoomManagerList* info), (info)) \
    X(IKivConfMgrNotifyCallback, OnJoinBreakoutConfFailedNotify, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagJoinConfFailedInfo* info), (result, reasonDesc, info)) \
    X(IKivConfMgrNotifyCallback, OnWebsocketAuthFail, EMPTY, (), ()) \
    X(IKivConfMgrNotifyCallback, OnTmpUserInfoNotify, EMPTY, (const tagTmpUserInfo* info), (info)) \
    X(IKivConfMgrNotifyCallback, OnAuditTaskNotify, EMPTY, (const tagConfServiceAuditTaskResult* info), (info))

#define KIVSDK_CALLBACKS_IKivPrivateConfMgrResultCallback(X) \
    X(IKivPrivateConfMgrResultCallback, OnBookCtdConfResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnRequestVerifycodeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnRefreshSliderResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagGetSliderResultInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnJoinConfSuccess, PURE, (const tagJoinConfResultInfo* joinConfResult), (joinConfResult)) \
    X(IKivPrivateConfMgrResultCallback, OnJoinConfFailed, PURE, (tagSDKERR result, const char* reasonDesc, const tagJoinConfFailedInfo* failedInfo), (result, reasonDesc, failedInfo)) \
    X(IKivPrivateConfMgrResultCallback, OnCheckNeedSliderAuthResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagGetSliderResultInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnStartQrCodePairResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnStartQrCodePairForceResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnEndQrCodePairResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnJoinPairConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryHistoryConflistResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagHistoryConfList* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryHistoryConfAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagHistoryConfAttendeeResult* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryHistoryConfRecordFileResult, PURE, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryLocalHistoryConflistResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagHistoryConfList* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryBasicConfInfoResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagBasicConfInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryNonceByTypeResult, EMPTY, (tagSDKERR result, tagNonceType value, const char* reasonDesc, const char* text), (result, value, reasonDesc, text)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryDocFileListsResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagQueryFileListsResult* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnDeleteDocumentResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfMgrResultCallback, OnApplyDocOperateRightResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagApplyDocOperRightResult* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrResultCallback, OnCreateFolderResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateConfMgrResultCallback, OnQueryDocAccessUrlResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const char* text, const char* text2), (result, reasonDesc, text, text2))

#define KIVSDK_CALLBACKS_IKivPrivateConfMgrNotifyCallback(X) \
    X(IKivPrivateConfMgrNotifyCallback, OnJoinShareConfParamNotify, PURE, (const void* param), (param)) \
    X(IKivPrivateConfMgrNotifyCallback, OnPairUniversalInfoNotify, PURE, (const tagPairUniversalInfo* info), (info)) \
    X(IKivPrivateConfMgrNotifyCallback, OnDataConfLeaveNotify, EMPTY, (), ()) \
    X(IKivPrivateConfMgrNotifyCallback, OnDataConfJoinNotify, EMPTY, (), ()) \
    X(IKivPrivateConfMgrNotifyCallback, OnPairedOrCanceledNotify, PURE, (const tagPairEventInfo* info), (info)) \
    X(IKivPrivateConfMgrNotifyCallback, OnUploadKeyLogNotify, PURE, (const tagUploadKeyLogInfo* info), (info)) \
    X(IKivPrivateConfMgrNotifyCallback, OnAnonyJoinConfLogoutNotify, PURE, (tagSDKERR result, int value), (result, value)) \
    X(IKivPrivateConfMgrNotifyCallback, OnPairRequestNotify, PURE, (const tagPairReqInfo* info), (info)) \
    X(IKivPrivateConfMgrNotifyCallback, OnSiteInfoNotify, EMPTY, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateConfMgrNotifyCallback, OnMediaTransModeNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfMgrNotifyCallback, OnP2PConfRecordNotify, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagP2PConfRecordInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfMgrNotifyCallback, OnAbnormalLeaveMeetingNotify, EMPTY, (const tagAbnormalLeaveMeetingInfo* info), (info))

#define KIVSDK_CALLBACKS_IKivConfStateNotifyCallback(X) \
    X(IKivConfStateNotifyCallback, OnMeetingInfoChanged, PURE, (const tagMeetingInfo* meetingInfo), (meetingInfo)) \
    X(IKivConfStateNotifyCallback, OnSelfHandupChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfNameChanged, PURE, (const tagSelfName* selfName), (selfName)) \
    X(IKivConfStateNotifyCallback, OnSelfRoleChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfHasCloudRecordPermissionChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfHasCloudLivePermissionChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfHasLocalRecordPermissionChanged, PURE, (unsigned int hasPermission, unsigned int value), (hasPermission, value)) \
    X(IKivConfStateNotifyCallback, OnSelfLocalRecordStateChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfShareStateChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfIsInviteShareChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfShareModeChanged, PURE, (tagConfShareMode value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfAskHelpStatusChange, PURE, (AskHelpStateType value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfHasRetrieveHostPermissionChanged, PURE, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfModeTypeChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfHasHostChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnMultiShareTypeChanged, PURE, (tagMultiShareType value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfHostChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfBroadcastInfoChanged, PURE, (const tagBroadcastInfo* broadcastInfo), (broadcastInfo)) \
    X(IKivConfStateNotifyCallback, OnConfBroadcastAuxPicInfoChanged, PURE, (const tagBroadcastAuxPicInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnConfRollCallInfoChanged, PURE, (const tagRollCallInfo* rollCallInfo), (rollCallInfo)) \
    X(IKivConfStateNotifyCallback, OnConfIsAllMutedChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsSupportSubtitleChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsAllowUnmuteChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsLockedChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsShareLockedChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnChatPermissionChanged, PURE, (ChatPermission value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsPausedChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnReserved1, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfVmrMaxDurationChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfSupportCohostChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfAttendeeSizeChanged, PURE, (const tagConfAttendeeSizeInfo* sizeInfo), (sizeInfo)) \
    X(IKivConfStateNotifyCallback, OnConfHandupInfoChanged, PURE, (const tagHandupInfo* handupInfo), (handupInfo)) \
    X(IKivConfStateNotifyCallback, OnConfVideoResolutionChanged, EMPTY, (const tagVideoResolutionList* info), (info)) \
    X(IKivConfStateNotifyCallback, OnConfLocalRecordChanged, PURE, (const tagLocalRecordInfo* localRecordInfo), (localRecordInfo)) \
    X(IKivConfStateNotifyCallback, OnConfCloudRecordChanged, PURE, (const tagCloudRecordInfo* cloudRecordInfo), (cloudRecordInfo)) \
    X(IKivConfStateNotifyCallback, OnConfCloudRecordErrorNotify, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfStateNotifyCallback, OnParticipantReachMaxNumNotify, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfStateNotifyCallback, OnConfCloudLiveChanged, PURE, (tagCloudLiveStatus value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfLiveTypeChanged, PURE, (tagConfLiveType value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfNoStreamNotify, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnAttendeeListChanged, PURE, (const tagAttendeeList* attendeeList), (attendeeList)) \
    X(IKivConfStateNotifyCallback, OnVideoAttendeeListChanged, PURE, (const tagAttendeeList* attendeeList), (attendeeList)) \
    X(IKivConfStateNotifyCallback, OnSpeakerListChanged, PURE, (const tagSpeakerList* speakerList), (speakerList)) \
    X(IKivConfStateNotifyCallback, OnConfAllowJoinTypeChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfSupportInviteShareChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfForbiddenScreenShotsChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfForbiddenScreenShotsEnableChanged, PURE, (tagForbiddenScreenShotsEnableType value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfWaterMarkEnableChanged, PURE, (tagWaterMarkEnableType value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfDataGuardAudioEnableChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfDataGuardVideoEnableChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnLiveWebinarAudienceInfo, PURE, (const tagLiveWebinarInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnShareStateForLiveWebinarAudience, PURE, (const tagLiveWebinarShareInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnConfOnlyAllowOpenCameraChanged, PURE, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfEnableCancelShareChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnCustomMultiPictureInfoChanged, PURE, (const tagCustomMultiPictureInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnMainVideoUserIdChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnInviteOpenMicNotify, PURE, (unsigned int isOpen, int openType, unsigned int inviterUserId), (isOpen, openType, inviterUserId)) \
    X(IKivConfStateNotifyCallback, OnInvitedOpenMicAsChairNotify, EMPTY, (unsigned int value1, unsigned int value2), (value1, value2)) \
    X(IKivConfStateNotifyCallback, OnRefuseOpenMicNotify, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnInviteOpenCameraNotify, PURE, (unsigned int isOpen, unsigned int inviterUserId, int inviteReason), (isOpen, inviterUserId, inviteReason)) \
    X(IKivConfStateNotifyCallback, OnRefuseOpenCameraNotify, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnReserved2, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsAllowRenameChanged, PURE, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnReserved3, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnReserved4, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfSupportWaitingRoomChanged, PURE, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsOpenWaitingRoomChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnWaitingListChanged, EMPTY, (const tagAttendeeList* waitingList), (waitingList)) \
    X(IKivConfStateNotifyCallback, OnAudioQualityNotify, EMPTY, (const tagAudioQualityInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnAudioEchoDetectedNotify, EMPTY, (const tagAudioEchoDetectedInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnAudioBGMDetectResult, EMPTY, (), ()) \
    X(IKivConfStateNotifyCallback, OnAudioRecvShareSound, EMPTY, (const tagAudioShareAudioInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnSelfAllowSpeakChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfCanSwitchToAudienceChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfAudienceSizeChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfAudienceVideoLayoutChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsAllowAudienceJoinChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnAudienceListChanged, EMPTY, (const tagAttendeeList* audienceList), (audienceList)) \
    X(IKivConfStateNotifyCallback, OnAudienceInfoSizeChanged, EMPTY, (const tagShowAttendeeInfo* showAttendeeInfo), (showAttendeeInfo)) \
    X(IKivConfStateNotifyCallback, OnAudienceListLimitChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfSimuInterpretChanged, EMPTY, (const tagSimuInterpretInfo* simuInterpretInfo), (simuInterpretInfo)) \
    X(IKivConfStateNotifyCallback, OnVirtualHumanDriveStateChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsSimuInterpretOpenedChanged, EMPTY, (int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfInterpreterChanged, EMPTY, (const tagSelfInterpreterInfo* interpreterInfo), (interpreterInfo)) \
    X(IKivConfStateNotifyCallback, OnConfSupportSimuInterpretChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnEnableOriginVoiceChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnIsAllowOpenCameraChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSensitiveWordChanged, EMPTY, (const tagSensitiveWordList* list), (list)) \
    X(IKivConfStateNotifyCallback, OnSupportAnnotationPermissionChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnJoinStatusChanged, EMPTY, (tagJoinStatusType value), (value)) \
    X(IKivConfStateNotifyCallback, OnEnableRequestAnnotationNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnEnableAnnotatorDynamicBackgroundNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnGuestWaitingBeforeConfInfoChanged, EMPTY, (const tagGuestWaitingBeforeConfInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnAudienceWaitingInfoChanged, EMPTY, (const tagAudienceWaitingInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnBreakoutConfStateChanged, EMPTY, (BreakoutConfStatus value), (value)) \
    X(IKivConfStateNotifyCallback, OnOnlyOpenCameraShowStateChanged, EMPTY, (OnlyOpenCameraShowState value), (value)) \
    X(IKivConfStateNotifyCallback, OnServerMultiPicChanged, EMPTY, (const tagServerMultiPicInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnInterruptSharePermissionChanged, EMPTY, (tagInterruptSharePermission value), (value)) \
    X(IKivConfStateNotifyCallback, OnOperateNetworkErrNotify, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfStateNotifyCallback, OnTransferChairManNotify, EMPTY, (const tagTransferChairManResultInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnConfCtrlStateNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnViewShareStateChangedNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnForbiddenMobileViewShareStateChangedNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsSupportCloudVirtualBackgroundChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSummaryStateChangedNotify, EMPTY, (tagSummaryState value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsAutoMuteChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsHardTerminalAutoMuteChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsInviteMobileAutoMuteChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnSimultaneousInterpretationTypeChanged, EMPTY, (tagSimultaneousInterpretType value), (value)) \
    X(IKivConfStateNotifyCallback, OnSelfConstantInfoChanged, EMPTY, (const tagSelfConstantInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnConfIsIntelligentAssistantOpenedChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfIsSupportIntelligentAssistantChanged, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnIntelligentAssistantStateNotify, EMPTY, (tagIntelligentAssistantState value), (value)) \
    X(IKivConfStateNotifyCallback, OnIntelligentAssistantErrorNotify, EMPTY, (tagSDKERR result), (result)) \
    X(IKivConfStateNotifyCallback, OnQuestionAnswerModeChangedNotify, EMPTY, (tagQuestionAnswerMode value), (value)) \
    X(IKivConfStateNotifyCallback, OnSupportSecondaryDialingNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfStateNotifyCallback, OnConfSubtitleLanguageSrcChanged, EMPTY, (const tagConfSubtitleLanguageInfoList* list), (list)) \
    X(IKivConfStateNotifyCallback, OnConfSubtitleLanguageDstChanged, EMPTY, (const tagConfSubtitleLanguageInfoList* list), (list)) \
    X(IKivConfStateNotifyCallback, OnResourceUsageStateChanged, EMPTY, (const tagResourceUsageChangedInfo* info), (info)) \
    X(IKivConfStateNotifyCallback, OnReserved5, EMPTY, (int value), (value))

#define KIVSDK_CALLBACKS_IKivPrivateConfStateNotifyCallback(X) \
    X(IKivPrivateConfStateNotifyCallback, OnConfSupportAiRecordChanged, PURE, (int value), (value)) \
    X(IKivPrivateConfStateNotifyCallback, OnVoteInfoNotify, EMPTY, (const tagVoteInfo* info), (info)) \
    X(IKivPrivateConfStateNotifyCallback, OnAnnotationPermissionChanged, EMPTY, (AnnotationPermission permission, unsigned int isConfLevel), (permission, isConfLevel)) \
    X(IKivPrivateConfStateNotifyCallback, OnConfMediaFlowModeChanged, EMPTY, (tagConfMediaFlowMode value), (value)) \
    X(IKivPrivateConfStateNotifyCallback, OnConfSupportAudioTnrInMediaSeparateNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfStateNotifyCallback, OnConfEventInfoNotify, EMPTY, (const char* reasonDesc), (reasonDesc)) \
    X(IKivPrivateConfStateNotifyCallback, OnChipEncryptInconsistentNotify, EMPTY, (), ())

#define KIVSDK_CALLBACKS_IKivVideoInfoNotifyCallback(X) \
    X(IKivVideoInfoNotifyCallback, OnVideoNameChanged, PURE, (unsigned int userId, const char* name), (userId, name)) \
    X(IKivVideoInfoNotifyCallback, OnVideoIsMuteChanged, PURE, (unsigned int userId, unsigned int isMute, tagAudioState audioState), (userId, isMute, audioState)) \
    X(IKivVideoInfoNotifyCallback, OnVideoIsHandupChanged, PURE, (unsigned int userId, unsigned int isHandup), (userId, isHandup)) \
    X(IKivVideoInfoNotifyCallback, OnVideoIsMaxSpeakerChanged, PURE, (unsigned int userId), (userId)) \
    X(IKivVideoInfoNotifyCallback, OnVideoIsLoadingChanged, PURE, (unsigned int userId, unsigned int isLoading), (userId, isLoading)) \
    X(IKivVideoInfoNotifyCallback, OnVideoStreamTypeChanged, PURE, (unsigned int userId, StreamType streamType), (userId, streamType)) \
    X(IKivVideoInfoNotifyCallback, OnVideoNetQualityChanged, PURE, (unsigned int userId, unsigned int quality), (userId, quality)) \
    X(IKivVideoInfoNotifyCallback, OnVideoPriorityChanged, EMPTY, (unsigned int userId, unsigned int priority), (userId, priority)) \
    X(IKivVideoInfoNotifyCallback, OnVideoCallStatusChanged, EMPTY, (unsigned int userId, tagTelCallStatusType callStatus), (userId, callStatus))

#define KIVSDK_CALLBACKS_IKivConfCtrlResultCallback(X) \
    X(IKivConfCtrlResultCallback, OnSetAudienceVideoLayoutResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnHangupAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRemoveAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAddAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnLockConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnLockShareResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnLockShareExResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnInterpreterConfirmResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetLanguageChannelResult, PURE, (tagSDKERR result, const char* reasonDesc, tagSetLanguageChannelType value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnLocalRecordGrantAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagGrantAttendRecordResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnReserved1, EMPTY, (tagSDKERR result, const char* reasonDesc, int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnSwitchRoleByHostResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagSwitchRoleResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnOperateCloudRecordResult, PURE, (tagSDKERR result, const char* reasonDesc, tagCloudRecordType value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnOperateCloudLiveResult, PURE, (tagSDKERR result, const char* reasonDesc, tagCloudLiveType value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnBroadcastAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnBroadcastAuxPicResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnAllowAudienceJoinResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnAllowAudienceSpeakResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnMuteAllAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnRequestHostRoleResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnReleaseHostRoleResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnGrantHostRoleResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRetrieveHostRoleResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAttendeeHandsupResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnMuteAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnAllowAttendeeUnMuteResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnSetCohostRightResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagSetCohostResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnRenameResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAllowAttendeeRenameResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnPauseConfResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnInviteShareResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagInviteShareResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnAnswerInviteShareResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagInviteShareResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnAllowWaitingAttendeeEnterResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAllowAllWaitingAttendeeEnterResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnUpdateAllowJoinUserTypeResult, PURE, (tagSDKERR result, const char* reasonDesc, tagConfAllowJoinUserType value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnEndConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnOpenSubtitleResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnLeaveConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnReserved2, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnReserved3, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnReserved4, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnReserved5, EMPTY, (tagSDKERR result, const char* reasonDesc, int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnAllowAttendeeOpenCameraResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRemoveWaitingAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRemoveAllWaitingAttendeeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnMoveToWaitingRoomResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnOpenWaitingRoomResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnCreateBreakoutConfResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetBreakoutConfBasicSettingResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnControlBreakoutConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc, ControlBreakoutType value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnMoveAttendeeBeforeBreakoutConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAddBreakoutSubConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnModifyBreakoutSubConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnDeleteBreakoutSubConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnAskHelpResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagAskHelpResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnAnswerHelpResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagAnswerHelpResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnMoveAttendeeInBreakoutConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagMoveBreakoutConfAttendeeResult* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnSubscribeConfNotifysResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnJoinBreakoutConfSuccess, EMPTY, (const tagJoinConfResultInfo* info), (info)) \
    X(IKivConfCtrlResultCallback, OnRequestLocalRecordPermissionResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRequestStartCloudRecordResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnModifyInterruptSharePermissionResult, EMPTY, (tagSDKERR result, const char* reasonDesc, tagInterruptSharePermission value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnSendChatMessageResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagSendChatMessageResultInfo* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnQueryChatMessageResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagQueryChatMessageResultInfo* info), (result, reasonDesc, info)) \
    X(IKivConfCtrlResultCallback, OnSwitchProjectionToConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnEndProjectionConfResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetAutoMuteResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetForbiddenScreenShotsEnableResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetWaterMarkEnableResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetDataGuardAudioEnableResult, EMPTY, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnSetDataGuardVideoEnableResult, EMPTY, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlResultCallback, OnSetCustomInfoResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnInviteIntelligentAssistantResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnOperateIntelligentAssistantResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnRequestInviteIntelligentAssistantResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnSetQuestionAnswerModeResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlResultCallback, OnCallSecondaryDialingResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc))

#define KIVSDK_CALLBACKS_IKivConfCtrlNotifyCallback(X) \
    X(IKivConfCtrlNotifyCallback, OnSwitchRoleNotify, PURE, (const tagSwitchRoleInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnInviteShareNotify, PURE, (unsigned int isShare), (isShare)) \
    X(IKivConfCtrlNotifyCallback, OnAnswerShareNotify, PURE, (unsigned int userId, tagSDKERR result), (userId, result)) \
    X(IKivConfCtrlNotifyCallback, OnRecordWhenEndConfNotify, PURE, (const tagRecordNotifyWhenConfEndInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnRealTimeSubtitleInfoNotify, PURE, (const tagRealTimeSubtitle* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnSubtitleRecordNotify, PURE, (const tagSubtitleRecordInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnStopLocalRecordReasonNotify, PURE, (tagStopLocalRecordReason value), (value)) \
    X(IKivConfCtrlNotifyCallback, OnAddAttendeeNotify, PURE, (const tagAddAttendeeInfoList* list), (list)) \
    X(IKivConfCtrlNotifyCallback, OnSpecifiedAttendeeLeaveNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfCtrlNotifyCallback, OnSelfLocalRecordStateNotify, PURE, (const tagLocalRecordPathInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnRecvRequestAnnotationNotify, EMPTY, (), ()) \
    X(IKivConfCtrlNotifyCallback, OnBreakoutConfSettingNotify, EMPTY, (const tagBreakoutConfSetting* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAttendeeListSupportBreakoutConfNotify, EMPTY, (const tagBreakoutConfAttendeesList* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAttendeesListBeforeBreakoutConfNotify, EMPTY, (const tagBreakoutConfAttendeesList* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnSubConfListInBreakoutConfNotify, EMPTY, (const tagConfInfoInBreakoutConf* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnOnlineAttendeeListInBreakoutConfNotify, EMPTY, (const tagBreakoutConfAttendeesList* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnMoveAttendeeInBreakoutConfNotify, EMPTY, (const tagMoveBreakoutConfAttendeeInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAskHelpNotify, EMPTY, (const tagAskHelpParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAnswerHelpNotify, EMPTY, (const tagAnswerHelpParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnStopBreakoutConfNotify, EMPTY, (), ()) \
    X(IKivConfCtrlNotifyCallback, OnScanJoinConfNotify, EMPTY, (const tagScanJoinConfResultParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnBreakoutConfConnectedNotify, EMPTY, (const tagConfConnectedInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnLocalRecordPermissionRequestNotify, EMPTY, (const tagRecordRequestParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnStartCloudRecordRequestNotify, EMPTY, (const tagRecordRequestParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAnswerLocalRecordPermissionRequestNotify, EMPTY, (const tagAnswerParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAnswerStartCloudRecordRequestNotify, EMPTY, (const tagAnswerParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnWebsocketAuthFail, EMPTY, (), ()) \
    X(IKivConfCtrlNotifyCallback, OnRequestAnnotationResult, EMPTY, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivConfCtrlNotifyCallback, OnLocalRecordingError, EMPTY, (tagLocalRecordingErrorType value), (value)) \
    X(IKivConfCtrlNotifyCallback, OnAppDataMaxRecvBandWidthChange, EMPTY, (unsigned int value), (value)) \
    X(IKivConfCtrlNotifyCallback, OnChatMessageRefreshNotify, EMPTY, (const tagLatestChatMessageInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAppNotify, EMPTY, (const tagAppNotifyList* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnVirtualHumanDriveInfoNotify, EMPTY, (const tagVirtualHumanDriveInfoNotifyList* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnReQueryChatMessageNotify, EMPTY, (), ()) \
    X(IKivConfCtrlNotifyCallback, OnAllowWaitingAttendeeEnterNotify, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfCtrlNotifyCallback, OnMoveBreakoutConfAttendeeNotify, EMPTY, (const tagMoveBreakoutConfAttendeeNotifyInfo* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnInviteIntelligentAssistantRequestNotify, EMPTY, (const tagIntelligentAssistantRequestParam* info), (info)) \
    X(IKivConfCtrlNotifyCallback, OnAnswerInviteIntelligentAssistantRequestNotify, EMPTY, (const tagAnswerParam* info), (info))

#define KIVSDK_CALLBACKS_IKivPrivateConfCtrlResultCallback(X) \
    X(IKivPrivateConfCtrlResultCallback, OnReserved1, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfCtrlResultCallback, OnReserved2, EMPTY, (tagSDKERR result, const char* reasonDesc, int value), (result, reasonDesc, value)) \
    X(IKivPrivateConfCtrlResultCallback, OnSetChatPermissionResult, PURE, (tagSDKERR result, const char* reasonDesc, ChatPermission value), (result, reasonDesc, value)) \
    X(IKivPrivateConfCtrlResultCallback, OnSetExtendConfDurationResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateConfCtrlResultCallback, OnSetAnnotationPermissionResult, EMPTY, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value))

#define KIVSDK_CALLBACKS_IKivPrivateConfCtrlNotifyCallback(X) \
    X(IKivPrivateConfCtrlNotifyCallback, OnLocalRecordVideoFrameNotify, EMPTY, (const tagVideoFrameData* info), (info)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnLocalRecordAudioFrameNotify, EMPTY, (const tagAudioFrameData* info), (info)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnLocalRecordDataFrameNotify, EMPTY, (const tagVideoFrameData* info), (info)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnLocalRecordImageFrameNotify, EMPTY, (const tagVideoFrameData* info), (info)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnExtendConfNotify, EMPTY, (const tagConfEndNotifyInfo* info), (info)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnEndBreakoutConfNotify, EMPTY, (), ()) \
    X(IKivPrivateConfCtrlNotifyCallback, OnApplicationNotify, EMPTY, (const char* reasonDesc), (reasonDesc)) \
    X(IKivPrivateConfCtrlNotifyCallback, OnStartAudioMixResult, EMPTY, (tagSDKERR result, const char* reasonDesc, int value), (result, reasonDesc, value))

#define KIVSDK_CALLBACKS_IKivConfDeviceNotifyCallback(X) \
    X(IKivConfDeviceNotifyCallback, OnCameraStateChanged, PURE, (tagDeviceStatus value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnMicStateChanged, PURE, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnAudioStateChanged, PURE, (tagAudioState value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnSpeakStateChanged, PURE, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnCameraDevicesChanged, PURE, (const tagCameraDetailInfoList* list), (list)) \
    X(IKivConfDeviceNotifyCallback, OnMicDevicesChanged, PURE, (const tagMicDetailInfoList* list), (list)) \
    X(IKivConfDeviceNotifyCallback, OnMicDevicesAttributesChanged, PURE, (const tagMicDeviceInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnAlgoAbilityChanged, PURE, (tagAlgoAbility value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnSpeakerDevicesChanged, PURE, (const tagSpkDetailInfoList* list), (list)) \
    X(IKivConfDeviceNotifyCallback, OnSpeakerDevicesAttributesChanged, EMPTY, (const tagSpkDeviceInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnDevicesHowlStatusNotify, PURE, (tagHowlStatus value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnSysMicIsMutedNotify, PURE, (unsigned int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnSysSpkIsMutedNotify, PURE, (unsigned int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnMicInputLevelNotify, PURE, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnSpeakOutputLevelChangeNotify, PURE, (unsigned int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnVoiceDetectNotify, PURE, (), ()) \
    X(IKivConfDeviceNotifyCallback, OnAudioRouteChanged, PURE, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnPoorNetworkQualityNotify, PURE, (tagLowNetWorkType value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnPoorNetworkQualityInfoNotify, EMPTY, (const tagPoorNetWorkQualityInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnGetDataConfQosInfoNotify, EMPTY, (), ()) \
    X(IKivConfDeviceNotifyCallback, OnNetJitterTMMBRNotify, EMPTY, (tagTMMBRMsgType value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnReserved1, EMPTY, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnCameraStartErrorNotifyEx, EMPTY, (const tagCameraStartErrorInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnCameraStartResult, EMPTY, (tagCameraStartErrorType value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnAudioDeviceSysApiErrorNotify, EMPTY, (const tagAudioErrorNotifyInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnCPUUsageTooHighNotify, EMPTY, (tagCPUTooHighType value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnVirtualBackgroundErrorNotify, EMPTY, (tagBgTypeErr value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnCloudVirtualBackgroundErrorNotify, EMPTY, (const tagMediaCapControlResult* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnCloudAINoiseReductionNotify, EMPTY, (const tagMediaCapControlResult* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnCloudPNRNoiseReductionNotify, EMPTY, (const tagMediaCapControlResult* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnAudioFrameNotify, EMPTY, (const tagAudioFrameData* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnStopPlayAudioFileNotify, EMPTY, (int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnVoiceprintRecordNotify, EMPTY, (const tagVoiceprintRecordResult* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnPnrDetectSpeechDistortionNotify, EMPTY, (), ()) \
    X(IKivConfDeviceNotifyCallback, OnPnrDamageVqmNotify, EMPTY, (const char* reasonDesc), (reasonDesc)) \
    X(IKivConfDeviceNotifyCallback, OnDeviceVolumeChanged, EMPTY, (const tagDeviceVolumeInfo* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnRestoreSpkOpenNotify, EMPTY, (tagSDKERR result), (result)) \
    X(IKivConfDeviceNotifyCallback, OnRestoreMicOpenNotify, EMPTY, (tagSDKERR result), (result)) \
    X(IKivConfDeviceNotifyCallback, OnMicDevicesSizeQuickChange, EMPTY, (), ()) \
    X(IKivConfDeviceNotifyCallback, OnSpkDevicesSizeQuickChange, EMPTY, (), ()) \
    X(IKivConfDeviceNotifyCallback, OnAudioInterruptNotify, EMPTY, (const tagKivAudioInterruptSTRU* info), (info)) \
    X(IKivConfDeviceNotifyCallback, OnAudioStartPlayResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivConfDeviceNotifyCallback, OnCPUAutoControlNotify, EMPTY, (unsigned int value, tagCPUAutoCtrlResult value2), (value, value2)) \
    X(IKivConfDeviceNotifyCallback, OnSuperResolutionStateChangedNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnFirstVideoFrameNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivConfDeviceNotifyCallback, OnNetworkProxyErrorNotify, EMPTY, (), ())

#define KIVSDK_CALLBACKS_IKivPrivateConfDeviceNotifyCallback(X) \
    X(IKivPrivateConfDeviceNotifyCallback, OnVxWorkspacePluginVersionChanged, EMPTY, (const tagVxWorkspacePluginVersion* info), (info)) \
    X(IKivPrivateConfDeviceNotifyCallback, OnWinDesktopTypeChanged, EMPTY, (tagWinClientType value), (value))

#define KIVSDK_CALLBACKS_IKivConfShareResultCallback(X) \
    X(IKivConfShareResultCallback, OnStartShareScreenResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc))

#define KIVSDK_CALLBACKS_IKivConfShareNotifyCallback(X) \
    X(IKivConfShareNotifyCallback, OnShareConnectStatusChanged, EMPTY, (tagShareConnectStatus value), (value)) \
    X(IKivConfShareNotifyCallback, OnSharingStoppedNotify, EMPTY, (tagSharingStopReason value), (value)) \
    X(IKivConfShareNotifyCallback, OnWatchingShareTypeChanged, EMPTY, (tagShareType value), (value)) \
    X(IKivConfShareNotifyCallback, OnWatchingShareStatusChanged, EMPTY, (tagShareWatchingStatus value), (value)) \
    X(IKivConfShareNotifyCallback, OnSharingUserInfoChanged, EMPTY, (tagAttendeeInfo attendeeInfo), (attendeeInfo))

#define KIVSDK_CALLBACKS_IKivPrivateConfShareResultCallback(X) \
    X(IKivPrivateConfShareResultCallback, OnPrepareDataShareResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc))

#define KIVSDK_CALLBACKS_IKivPrivateConfShareNotifyCallback(X) \
    X(IKivPrivateConfShareNotifyCallback, OnShareStoppedNotify, PURE, (const tagStopShareInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnDataShareErrorNotify, PURE, (unsigned int value, tagSDKERR result), (value, result)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareAnnoStatusChange, PURE, (int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnAuxAnnoStatusChange, PURE, (unsigned int shareUserId, int isOpen), (shareUserId, isOpen)) \
    X(IKivPrivateConfShareNotifyCallback, OnDataSharingNotify, PURE, (const tagScreenShareInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnReceiveWhiteBoardNotify, PURE, (const tagWhiteBoardInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnAuxDataSharingNotify, PURE, (const tagScreenShareInfoList* shareList), (shareList)) \
    X(IKivPrivateConfShareNotifyCallback, OnStopWhiteBoardNotify, PURE, (int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnReserved1, EMPTY, (), ()) \
    X(IKivPrivateConfShareNotifyCallback, OnRecvDataShareFailedNotify, PURE, (), ()) \
    X(IKivPrivateConfShareNotifyCallback, OnShareRemoteControlStatusNotify, PURE, (const tagRemoteControlStatus* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareMemberNameChangeNotify, PURE, (const tagDataMemberInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnReserved2, EMPTY, (int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareConfAppSharingStateNotify, PURE, (int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnReserved3, EMPTY, (), ()) \
    X(IKivPrivateConfShareNotifyCallback, OnJoinConfShareNotify, PURE, (tagSDKERR result, int value, unsigned int confHandle, unsigned int isSupportShareStrategy, unsigned int isAux), (result, value, confHandle, isSupportShareStrategy, isAux)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareReconnectNotify, PURE, (tagShareReconnectState value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareCaptureStateNotify, EMPTY, (tagShareCaptureState value, unsigned int value2), (value, value2)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareCaptureUserSelectDisplayNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareProgramsNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnStartDataShareNotify, PURE, (tagSDKERR result, const char* reasonDesc, const tagScreenShareInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfShareNotifyCallback, OnStartWhiteBoardNotify, PURE, (tagSDKERR result, const char* reasonDesc, const tagWhiteBoardInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareMessageNotify, EMPTY, (tagDataConfNotifyMessageType value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnAnnoDynamicBackgroundNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareRenderScreenFailedNotify, EMPTY, (tagSDKERR result), (result)) \
    X(IKivPrivateConfShareNotifyCallback, OnStartAnnotationNotify, EMPTY, (tagStartAnnotationResult value, tagStartAnnotationResultRole value2), (value, value2)) \
    X(IKivPrivateConfShareNotifyCallback, OnAuxStartAnnotationNotify, EMPTY, (tagStartAnnotationResult value, unsigned int value2), (value, value2)) \
    X(IKivPrivateConfShareNotifyCallback, OnIndependentAnnoNotify, EMPTY, (tagIndependentAnnoStatus value, const tagIndependentAnnoInfo* info), (value, info)) \
    X(IKivPrivateConfShareNotifyCallback, OnScreenDataChangedNotify, EMPTY, (unsigned int value, unsigned int value2), (value, value2)) \
    X(IKivPrivateConfShareNotifyCallback, OnScreenSizeChangedNotify, EMPTY, (const tagSizeInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnAuxScreenSizeChangedNotify, EMPTY, (const tagAuxSizeInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnSharingCodecTypeNotify, EMPTY, (tagSharingCodecType value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareCaptureTypeChange, EMPTY, (tagShareCaptureType value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnDataShareLoadWindowNotify, EMPTY, (const tagScreenShareInfo* info), (info)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareCaptureTypeNeedSwitchNotify, EMPTY, (), ()) \
    X(IKivPrivateConfShareNotifyCallback, OnShareClearAndSmoothModeChangeNotify, EMPTY, (unsigned int value), (value)) \
    X(IKivPrivateConfShareNotifyCallback, OnShareAudioNotify, EMPTY, (tagSDKERR result, tagShareAudioState value), (result, value)) \
    X(IKivPrivateConfShareNotifyCallback, OnRecvKeyFrameNotify, EMPTY, (unsigned int value), (value))

#define KIVSDK_CALLBACKS_IKivLoginResultCallback(X) \
    X(IKivLoginResultCallback, OnLoginByAppIdResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagLoginByAppIdResultInfo* resultInfo), (result, reasonDesc, resultInfo)) \
    X(IKivLoginResultCallback, OnLogoutResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivLoginResultCallback, OnQueryNonceResult, PURE, (tagSDKERR result, const char* nonce, const char* text2, const char* text3), (result, nonce, text2, text3)) \
    X(IKivLoginResultCallback, OnQueryNonceInfoByTypeResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagQueryNonceInfoResult* nonceInfo), (result, reasonDesc, nonceInfo)) \
    X(IKivLoginResultCallback, OnQueryUserInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagUserInfoList* userInfoList), (result, reasonDesc, userInfoList)) \
    X(IKivLoginResultCallback, OnCancelDownloadUpgradeResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivLoginResultCallback, OnDownloadUpgradeFileResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivLoginResultCallback, OnFirewallDetectResult, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int value), (result, reasonDesc, value)) \
    X(IKivLoginResultCallback, OnQueryVersionInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagQueryVersionInfoResult* versionInfo), (result, reasonDesc, versionInfo)) \
    X(IKivLoginResultCallback, OnRequestUploadInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagRequestUploadInfoResult* uploadInfo), (result, reasonDesc, uploadInfo)) \
    X(IKivLoginResultCallback, OnGetDeviceInfoResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagDeviceInfo* deviceInfo), (result, reasonDesc, deviceInfo)) \
    X(IKivLoginResultCallback, OnCompressAndUploadFileResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc))

#define KIVSDK_CALLBACKS_IKivLoginNotifyCallback(X) \
    X(IKivLoginNotifyCallback, OnLoginStateInfoChanged, PURE, (const tagLoginStateInfo* stateInfo), (stateInfo)) \
    X(IKivLoginNotifyCallback, OnKickoutNotify, PURE, (tagKickoutReason reason, const char* description), (reason, description)) \
    X(IKivLoginNotifyCallback, OnUserCorpInfoNotify, PURE, (tagSDKERR result, tagUserCorpInfoNotifyType notifyType), (result, notifyType)) \
    X(IKivLoginNotifyCallback, OnLoginInvalidNotify, PURE, (tagSDKERR result, const char* text), (result, text)) \
    X(IKivLoginNotifyCallback, OnSupportWaitingRoomChanged, PURE, (unsigned int supportWaitingRoom), (supportWaitingRoom)) \
    X(IKivLoginNotifyCallback, OnUploadFileTransProgressNotify, PURE, (const tagUploadProgressInfo* progress), (progress)) \
    X(IKivLoginNotifyCallback, OnDownloadUpgradeFileProgressNotify, PURE, (tagSDKERR result, const tagDownloadProgressInfo* progress), (result, progress)) \
    X(IKivLoginNotifyCallback, OnStunNotify, PURE, (tagSDKERR result, unsigned int type), (result, type)) \
    X(IKivLoginNotifyCallback, OnNetDialTestProgressNotify, EMPTY, (tagSDKERR result, const tagNetDialProgressInfo* progress), (result, progress)) \
    X(IKivLoginNotifyCallback, OnDeprecatedSDKCheckNotify, EMPTY, (tagSDKERR result, const tagDeprecatedSDKCheckResult* checkResult), (result, checkResult))

#define KIVSDK_CALLBACKS_IKivPrivateLoginResultCallback(X) \
    X(IKivPrivateLoginResultCallback, OnLoginPrivateResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagLoginPrivateResultInfo* resultInfo), (result, reasonDesc, resultInfo)) \
    X(IKivPrivateLoginResultCallback, OnLoginBySSOSuccess, PURE, (const tagLoginPrivateResultInfo* resultInfo), (resultInfo)) \
    X(IKivPrivateLoginResultCallback, OnLoginBySSOFailed, PURE, (tagSDKERR result, const char* reasonDesc, const tagLoginPrivateResultInfo* resultInfo), (result, reasonDesc, resultInfo)) \
    X(IKivPrivateLoginResultCallback, OnSendReqVerifyCodeSuccess, PURE, (const tagReqVerifyCodeResultInfo* resultInfo), (resultInfo)) \
    X(IKivPrivateLoginResultCallback, OnSendReqVerifyCodeFailed, PURE, (tagSDKERR result, const char* reasonDesc, const tagReqVerifyCodeResultInfo* resultInfo), (result, reasonDesc, resultInfo)) \
    X(IKivPrivateLoginResultCallback, OnRequestSliderResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagRequestSliderInfoResult* sliderInfo), (result, reasonDesc, sliderInfo)) \
    X(IKivPrivateLoginResultCallback, OnCheckSliderResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagCheckSliderResult* checkResult), (result, reasonDesc, checkResult)) \
    X(IKivPrivateLoginResultCallback, OnResetPasswordResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnChangeUserConfigInfoResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnBindAccountByWeChatResult, PURE, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateLoginResultCallback, OnRegisterCorpResult, PURE, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateLoginResultCallback, OnCheckVerifyCodeResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagCheckVerifyCodeResult* checkResult), (result, reasonDesc, checkResult)) \
    X(IKivPrivateLoginResultCallback, OnUserRegisterResult, PURE, (tagSDKERR result, const char* reasonDesc, const char* token), (result, reasonDesc, token)) \
    X(IKivPrivateLoginResultCallback, OnUserRegisterPreVerifyResult, PURE, (tagSDKERR result, const char* reasonDesc, const tagPreVerifyResult* preVerifyResult), (result, reasonDesc, preVerifyResult)) \
    X(IKivPrivateLoginResultCallback, OnRegisterRequestVerifyCodeSuccess, PURE, (unsigned int expire), (expire)) \
    X(IKivPrivateLoginResultCallback, OnRegisterRequestVerifyCodeFailed, PURE, (tagSDKERR result, const char* reasonDesc, unsigned int expire), (result, reasonDesc, expire)) \
    X(IKivPrivateLoginResultCallback, OnChangeRegisterPwdResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnCancelCorpResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const char* text), (result, reasonDesc, text)) \
    X(IKivPrivateLoginResultCallback, OnRemoveDeviceBindingResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnGetSSOAuthorizeUrlResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const char* url), (result, reasonDesc, url)) \
    X(IKivPrivateLoginResultCallback, OnGetDeviceResourceResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagDeviceResource* deviceResource), (result, reasonDesc, deviceResource)) \
    X(IKivPrivateLoginResultCallback, OnQueryRegionControlInfoResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagRegionControlInfoResult* regionInfo), (result, reasonDesc, regionInfo)) \
    X(IKivPrivateLoginResultCallback, OnQueryRegionControlInfoExResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagRegionControlInfoResult* regionInfo), (result, reasonDesc, regionInfo)) \
    X(IKivPrivateLoginResultCallback, OnSubmitNssSurveyResult, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnQueryCaCertVersionResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagQueryCaVersionInfoResult* caVersionInfo), (result, reasonDesc, caVersionInfo)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult1, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult2, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult3, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult4, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult5, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult6, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult7, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult8, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult9, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult10, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult11, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult12, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult13, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult14, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult15, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult16, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult17, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult18, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult19, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult20, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateLoginResultCallback, OnReservedResult21, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc))

#define KIVSDK_CALLBACKS_IKivPrivateLoginNotifyCallback(X) \
    X(IKivPrivateLoginNotifyCallback, OnLoginPrivateStateInfoChanged, PURE, (const tagLoginPrivateStateInfo* stateInfo), (stateInfo)) \
    X(IKivPrivateLoginNotifyCallback, OnConfigInfoChanged, PURE, (const char* config), (config)) \
    X(IKivPrivateLoginNotifyCallback, OnAppConfigChanged, PURE, (const char* appConfig), (appConfig)) \
    X(IKivPrivateLoginNotifyCallback, OnUserConfigInfoChanged, PURE, (const tagUserConfigParam* userConfig), (userConfig)) \
    X(IKivPrivateLoginNotifyCallback, OnCorpConfigInfoChanged, PURE, (const tagCorpConfigParam* corpConfig), (corpConfig)) \
    X(IKivPrivateLoginNotifyCallback, OnServerDomainNameStrategyChanged, PURE, (const tagServerDomainStrategy* domainStrategy), (domainStrategy)) \
    X(IKivPrivateLoginNotifyCallback, OnUserVmrConfigInfoChanged, EMPTY, (const tagUserVmrConfigInfo* vmrConfig), (vmrConfig)) \
    X(IKivPrivateLoginNotifyCallback, OnConfNoticeNotify, EMPTY, (const tagLoginConfNoticeNotifyInfo* notice), (notice)) \
    X(IKivPrivateLoginNotifyCallback, OnRequestPairCodeNotify, EMPTY, (const tagProjectionCodeInfo* codeResult), (codeResult)) \
    X(IKivPrivateLoginNotifyCallback, OnCorpTypeInfoChanged, EMPTY, (tagLoginCorpType corpType), (corpType)) \
    X(IKivPrivateLoginNotifyCallback, OnShareVmrInfoNotify, EMPTY, (const tagShareVmrInfo* shareVmrInfo), (shareVmrInfo)) \
    X(IKivPrivateLoginNotifyCallback, OnRequestMediaSeparateLogNotify, EMPTY, (tagSDKERR result, const char* text), (result, text)) \
    X(IKivPrivateLoginNotifyCallback, OnCaVerifyExpired, EMPTY, (), ()) \
    X(IKivPrivateLoginNotifyCallback, OnReservedNotify1, EMPTY, (int value), (value)) \
    X(IKivPrivateLoginNotifyCallback, OnReservedNotify2, EMPTY, (int value), (value)) \
    X(IKivPrivateLoginNotifyCallback, OnReservedNotify3, EMPTY, (int value), (value))

#define KIVSDK_CALLBACKS_IKivPrivateUtilsResultCallback(X) \
    X(IKivPrivateUtilsResultCallback, OnNetDetectResult, PURE, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateUtilsResultCallback, OnGetProxyResult, PURE, (tagSDKERR result, const char* reasonDesc, const char* proxy), (result, reasonDesc, proxy)) \
    X(IKivPrivateUtilsResultCallback, OnUploadAuditFileResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagUploadAuditFileResult* info), (result, reasonDesc, info)) \
    X(IKivPrivateUtilsResultCallback, OnReportAuditTaskResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagReportAuditTaskInfo* info), (result, reasonDesc, info)) \
    X(IKivPrivateUtilsResultCallback, OnQueryAuditTaskResult, EMPTY, (tagSDKERR result, const char* reasonDesc, const tagAuditTaskResultList* info), (result, reasonDesc, info))

#define KIVSDK_CALLBACKS_IKivPrivateUtilsNotifyCallback(X) \
    X(IKivPrivateUtilsNotifyCallback, OnNetDetectInfoNotify, PURE, (const char* info), (info)) \
    X(IKivPrivateUtilsNotifyCallback, OnThreadBlockedNotify, EMPTY, (), ())

#define KIVSDK_CALLBACKS_IKivPrivateConfArAssistResultCallback(X) \
    X(IKivPrivateConfArAssistResultCallback, OnStartArAssistResult, PURE, (tagSDKERR result, int value), (result, value))

#define KIVSDK_CALLBACKS_IKivPrivateConfArAssistNotifyCallback(X) \
    X(IKivPrivateConfArAssistNotifyCallback, OnSelfArAssistStateChanged, PURE, (tagArAssistState state), (state)) \
    X(IKivPrivateConfArAssistNotifyCallback, OnConfArAssistStateChanged, PURE, (tagArAssistState state), (state))

#define KIVSDK_CALLBACKS_IKivConfUsgNotifyCallback(X) \
    X(IKivConfUsgNotifyCallback, OnRecvMsgFromControllerNotify, EMPTY, (const char* msg), (msg))

#define KIVSDK_CALLBACKS_IKivHTTPNotifyCallback(X) \
    X(IKivHTTPNotifyCallback, OnHttpResponseNotify, EMPTY, (tagSDKERR result, const char* response), (result, response)) \
    X(IKivHTTPNotifyCallback, OnHttpProgressNotify, EMPTY, (unsigned int current, unsigned int total), (current, total))

#define KIVSDK_CALLBACKS_IKivPrivateE2EENotifyCallback(X) \
    X(IKivPrivateE2EENotifyCallback, OnE2EEStateChanged, EMPTY, (unsigned int state), (state)) \
    X(IKivPrivateE2EENotifyCallback, OnE2EEKeyChanged, EMPTY, (const char* keyId), (keyId)) \
    X(IKivPrivateE2EENotifyCallback, OnE2EEErrorNotify, EMPTY, (tagSDKERR result, const char* reasonDesc), (result, reasonDesc)) \
    X(IKivPrivateE2EENotifyCallback, OnE2EEVerifyCodeChanged, EMPTY, (const char* verifyCode), (verifyCode))

#define KIVSDK_CALLBACKS_IKivPrivateJsonCallback(X) \
    X(IKivPrivateJsonCallback, OnJsonNotify, PURE, (const char* json), (json))

// Every interface that has callbacks, for code that walks all of them.
#define KIVSDK_CALLBACK_INTERFACES(X) \
    X(IKivConfMgrResultCallback) \
    X(IKivConfMgrNotifyCallback) \
    X(IKivPrivateConfMgrResultCallback) \
    X(IKivPrivateConfMgrNotifyCallback) \
    X(IKivConfStateNotifyCallback) \
    X(IKivPrivateConfStateNotifyCallback) \
    X(IKivVideoInfoNotifyCallback) \
    X(IKivConfCtrlResultCallback) \
    X(IKivConfCtrlNotifyCallback) \
    X(IKivPrivateConfCtrlResultCallback) \
    X(IKivPrivateConfCtrlNotifyCallback) \
    X(IKivConfDeviceNotifyCallback) \
    X(IKivPrivateConfDeviceNotifyCallback) \
    X(IKivConfShareResultCallback) \
    X(IKivConfShareNotifyCallback) \
    X(IKivPrivateConfShareResultCallback) \
    X(IKivPrivateConfShareNotifyCallback) \
    X(IKivLoginResultCallback) \
    X(IKivLoginNotifyCallback) \
    X(IKivPrivateLoginResultCallback) \
    X(IKivPrivateLoginNotifyCallback) \
    X(IKivPrivateUtilsResultCallback) \
    X(IKivPrivateUtilsNotifyCallback) \
    X(IKivPrivateConfArAssistResultCallback) \
    X(IKivPrivateConfArAssistNotifyCallback) \
    X(IKivConfUsgNotifyCallback) \
    X(IKivHTTPNotifyCallback) \
    X(IKivPrivateE2EENotifyCallback) \
    X(IKivPrivateJsonCallback)

// Interfaces that the SDK declares without callbacks (registration placeholders).
#define KIVSDK_EMPTY_CALLBACK_INTERFACES(X) \
    X(IKivConfDeviceResultCallback) \
    X(IKivConfUsgResultCallback) \
    X(IKivPrivateConfDeviceResultCallback)
