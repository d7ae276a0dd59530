// Field tables of the core SDK's records. Each KIVSDK_RECORD_<name>(F) lists the fields in
// layout order as F(KIND, ...):
//   TEXT(name, bytes)   NUL-terminated UTF-8 text of fixed capacity
//   SECRET(name, bytes) a text that never reaches a journal or log in the clear
//   U32(name) I32(name) U64(name) I64(name)
//   U32A(name, count)   array of unsigned 32-bit values
//   PAD(name, bytes)    bytes the SDK keeps for itself
//   PTR(name, type)     a pointer the SDK does not follow for the caller
//   REC(name, type)     a record of its own table, embedded
// The same tables produce the structs, the journal's printers and the scenario's readers.
#pragma once

#define KIVSDK_RECORD_tagAttendeeInfo(F) \
    F(TEXT, number, 128) \
    F(TEXT, name, 256) \
    F(TEXT, email, 96) \
    F(TEXT, sms, 128) \
    F(TEXT, accountId, 128) \
    F(TEXT, userUuid, 128) \
    F(U32, isMute) \
    F(U32, role) \
    F(U32, type) \
    F(TEXT, thirdUserId, 128) \
    F(U32, isSelf) \
    F(U32, isAutoInvite) \
    F(U32, isCollaborator) \
    F(TEXT, userAgent, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(TEXT, extraText2, 256) \
    F(TEXT, extendedField, 2052) \
    F(U32, extraValue6) \
    F(TEXT, orgId, 64) \
    F(U32, userId) \
    F(U32, handState) \
    F(U32, callStatus) \
    F(U32, isAnonymous) \
    F(U32, terminalType) \
    F(PAD, reserved1, 260) \
    F(U32, extraValue2) \
    F(U32, extraValue3) \
    F(U32, callFailedReason) \
    F(PAD, reserved2, 4) \
    F(U32, isBroadcast) \
    F(U32, isBroadcastShare) \
    F(U32, isSharing) \
    F(U32, isInvitedShare) \
    F(U32, cameraState) \
    F(U32, extraValue4) \
    F(U32, interpreterState) \
    F(PAD, reserved3, 24) \
    F(U32, speakChannel) \
    F(PAD, reserved4, 8) \
    F(U32, extraValue1) \
    F(U32, extraFlag1) \
    F(U32, videoState) \
    F(U32, localRecordRight) \
    F(U32, localRecordState) \
    F(U32, isAllowSpeak) \
    F(U32, isRollCalled) \
    F(U32, supportInviteOpenMic) \
    F(U32, supportInviteOpenCamera) \
    F(U32, supportInviteShare) \
    F(U32, extraFlag3) \
    F(U32, extraFlag2) \
    F(U32, supportPrivateChat) \
    F(PAD, reserved5, 4) \
    F(U32, extraFlag4) \
    F(PAD, reserved6, 4) \
    F(U32, supportCimChat) \
    F(PAD, reserved7, 4) \
    F(U32, extraValue5) \
    F(PAD, reserved8, 4) \
    F(U32, viewPriority) \
    F(PAD, reserved9, 8) \
    F(U32, projectionType) \
    F(PAD, reserved10, 4) \
    F(U32, aiAttendeeType) \
    F(U32, isRinging) \
    F(U32, isSimultaneousCall) \
    F(U32, hasModifyCustomInfoInConfCapability) \
    F(U32, extraFlag5)

#define KIVSDK_RECORD_tagAppInfoParamPrivate(F) \
    F(PAD, reserved1, 1028) \
    F(TEXT, callRingPath, 512) \
    F(PAD, reserved2, 512) \
    F(TEXT, appId, 128) \
    F(TEXT, deviceId, 128) \
    F(TEXT, appVersion, 128) \
    F(I32, clientType) \
    F(PAD, reserved3, 456) \
    F(I32, deviceLevel) \
    F(TEXT, segmentModelPath, 512) \
    F(TEXT, segmentModelCpuPath, 512) \
    F(TEXT, segmentWorkerPath, 512) \
    F(TEXT, segmentCoordinatePath, 512) \
    F(TEXT, rtcResourcePath, 512) \
    F(PAD, reserved4, 512) \
    F(U32, logKeepDays) \
    F(TEXT, clientName, 256) \
    F(PAD, reserved5, 1024) \
    F(I32, serverMultiPicType) \
    F(PAD, reserved6, 4) \
    F(I64, buildTime) \
    F(TEXT, extraResourcePath, 512) \
    F(U32, reserved) \
    F(U32, disableIm)

#define KIVSDK_RECORD_tagJoinConfByIdParam(F) \
    F(TEXT, confId, 16) \
    F(TEXT, nickName, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(U32, isOpenCam) \
    F(U32, isOpenMic) \
    F(U32, isOpenSpk) \
    F(TEXT, corpTrustAppId, 512) \
    F(TEXT, extendedField, 2048) \
    F(PAD, reserved1, 8) \
    F(U32, isCascadingMeeting) \
    F(PAD, reserved2, 4) \
    F(SECRET, confPassword, 64) \
    F(PAD, reserved3, 132) \
    F(U32, projectionRole)

#define KIVSDK_RECORD_tagCreateConfInfo(F) \
    F(PAD, reserved1, 2048) \
    F(U32, confLen) \
    F(U32, vmrFlag) \
    F(TEXT, vmrId, 128) \
    F(U32, vmrIdType) \
    F(U32, mediaType) \
    F(TEXT, subject, 385) \
    F(PAD, reserved2, 3) \
    F(U32, numOfAttendee) \
    F(PTR, attendees, const tagAttendeeBaseInfo*) \
    F(U32, timeZone) \
    F(U32, language) \
    F(U32, recordType) \
    F(U32, isAutoRecord) \
    F(PAD, reserved3, 64) \
    F(U32, callInRestriction) \
    F(U32, isSendSms) \
    F(U32, isSendEmail) \
    F(PAD, reserved4, 8) \
    F(U32, concurrentParticipants) \
    F(PAD, reserved5, 4) \
    F(U32, confResType) \
    F(U32, supportSummary) \
    F(U32, defaultSummaryState) \
    F(PAD, reserved6, 8) \
    F(U32, supportMultiShare) \
    F(U32, supportWaterMark) \
    F(U32, autoPublishSummary) \
    F(U32, supportDataGuardAudio) \
    F(U32, supportDataGuardVideo) \
    F(U32, isMicOpen) \
    F(U32, isSpkOpen) \
    F(U32, isCamOpen) \
    F(PAD, reserved7, 2052) \
    F(U32, forbiddenScreenShots) \
    F(PAD, reserved8, 136)

#define KIVSDK_RECORD_tagUtilsConfigCache(F) F(U32, type) F(TEXT, key, 1024) F(TEXT, value, 2048)

#define KIVSDK_RECORD_tagMicDetailInfo(F)                                                                  \
    F(U32, deviceId) F(U32, index) F(TEXT, deviceName, 256) F(TEXT, deviceGuid, 1024) F(U32, isUsing)      \
        F(U32, reserved1) F(U32, pyxDeviceType) F(TEXT, szContainedID, 1024) F(U32, locationInfo)
#define KIVSDK_RECORD_tagSpkDetailInfo(F) KIVSDK_RECORD_tagMicDetailInfo(F)
#define KIVSDK_RECORD_tagCameraDetailInfo(F)                                                               \
    F(U32, deviceId) F(U32, index) F(TEXT, deviceName, 256) F(U32, cameraOrient) F(U32, isUsing)           \
        F(U32, reserved1) F(TEXT, cameraUniqueId, 1024) F(U32, reserved2)

#define KIVSDK_RECORD_tagLogParam(F) F(U32, level) F(TEXT, path, 512) F(U32, maxFileSizeKb) F(U32, fileCount)

#define KIVSDK_RECORD_tagConfConnectedInfo(F)                                                              \
    F(TEXT, confId, 16) F(TEXT, vmrConfId, 16) F(TEXT, subject, 388) F(U32, confServerType) F(U32, mediaType)
#define KIVSDK_RECORD_tagJoinConfResultInfo(F)                                                             \
    F(TEXT, confId, 16) F(TEXT, subject, 388) F(U32, mediaType) F(U32, joinStatus) F(U32, selfUserId)     \
        F(U32, role) F(U32, isP2P) F(REC, meetingInfo, tagMeetingInfo)
#define KIVSDK_RECORD_tagJoinConfFailedInfo(F)                                                             \
    F(TEXT, confId, 16) F(U32, failedType) F(U32, isBreakoutConf) F(SECRET, confPwd, 64)                  \
        F(TEXT, accessNumber, 64) F(I32, mediaType) F(I32, confServerType) F(TEXT, conflictConfId, 16)    \
            F(TEXT, conflictConfSubject, 388) F(TEXT, conflictConfOwnerName, 256) F(U32, isConflictConfOwner) \
                F(U32, isOpenCam) F(U32, isOpenMic)
// The end of a meeting: who closed it, and for a room that holds another meeting the data of the
// conflict (as the join-failure record carries it).
#define KIVSDK_RECORD_tagConfEndInfo(F)                                                                    \
    F(TEXT, confId, 16) F(U32, endReason) F(U32, isBreakoutConf) F(TEXT, reason, 256) F(U32, isCloseByOther) \
        F(TEXT, otherHost, 256) F(SECRET, confPwd, 64) F(TEXT, accessNumber, 64) F(I32, mediaType)          \
            F(U32, isOpenCam) F(U32, isOpenMic) F(I32, confServerType) F(TEXT, conflictConfId, 16)          \
                F(TEXT, conflictConfSubject, 388) F(TEXT, conflictConfOwnerName, 256)                       \
                    F(U32, isConflictConfOwner) F(U32, isP2PConf)
#define KIVSDK_RECORD_tagCreateConfResult(F)                                                               \
    F(TEXT, confId, 16) F(TEXT, vmrConfId, 16) F(TEXT, subject, 388) F(U32, mediaType) F(I64, startTime)  \
        F(I64, endTime) F(TEXT, accessNumber, 64)
#define KIVSDK_RECORD_tagMeetingInfo(F)                                                                    \
    F(TEXT, confId, 16) F(TEXT, subject, 388) F(U32, mediaType) F(U32, isCtd) F(TEXT, orgId, 64)          \
        F(U32, hostUserId) F(U32, selfUserId) F(I64, startTime) F(TEXT, chairmanName, 256)         \
        F(I64, endTime) F(U32, createMode) F(U32, isP2P) F(U32, multiShareMode) F(U32, isCreator)       \
        F(U32, supportBreakoutConf) F(U32, supportWatchFuzzResolution) F(U32, isGuestInviteAttendee)    \
        F(U32, defaultViewLatestShare) F(U32, forbiddenOpenCamera) F(TEXT, cloudLiveUrl, 512)          \
        F(U32, maxSubBreakoutConfNum) F(U32, initMediaValue) F(U64, serverCurrentTime)                  \
        F(TEXT, vmrConferenceId, 16) F(I64, startTimeStamp) F(I64, endTimeStamp) F(TEXT, timeZone, 64)      \
        F(TEXT, scheduserName, 256) F(SECRET, chairmanPwd, 64) F(SECRET, generalPwd, 64)                     \
        F(TEXT, hostJoinUri, 1024) F(TEXT, guestJoinUri, 256) F(TEXT, accessNumber, 64)                     \
        F(TEXT, audienceJoinUri, 1024) F(SECRET, audiencePwd, 64) F(I32, selfConfRole) F(U32, isWebinar)    \
        F(I32, confServerType) F(I32, confStateType) F(TEXT, breakoutId, 64) F(U32, corpEnableWatermark)    \
        F(U32, corpEnableForbidScreenShots) F(U32, isHighResolution) F(U32, isBreakoutSubConf)              \
        F(U32, enableCollaborate) F(U32, supportSummary) F(I32, defaultSummaryState)                        \
        F(U32, autoPublishSummary) F(U32, supportWaterMark) F(U32, scheduleDuration) F(I32, recordMode)     \
        F(TEXT, imGroupId, 128) F(TEXT, cimGroupId, 128) F(I32, imType) F(U32, supportAudienceSubtitle)     \
        F(U32, supportGallery) F(U32, isUseConfctrlTempToken) F(U32, supportTelAudio)
#define KIVSDK_RECORD_tagSelfName(F) F(TEXT, name, 256) F(TEXT, aliasCN, 256) F(TEXT, aliasEN, 256)
#define KIVSDK_RECORD_tagConfAttendeeSizeInfo(F) F(U32, attendeeSize) F(U32, onlineSize)
#define KIVSDK_RECORD_tagShowAttendeeInfo(F) F(U64, attendeeNumber) F(U32, isShow)
#define KIVSDK_RECORD_tagAudioQualityInfo(F) F(I32, sendQuality) F(I32, recvQuality)
#define KIVSDK_RECORD_tagAudioEchoDetectedInfo(F) F(I32, isEchoDetected) F(U32, userId)
#define KIVSDK_RECORD_tagAudioShareAudioInfo(F) F(U32, userId) F(U32, isShareAudio)
#define KIVSDK_RECORD_tagResourceUsageChangedInfo(F) F(I32, type) F(I32, alert)
#define KIVSDK_RECORD_tagStopShareInfo(F) F(U32, isSender) F(I32, stopReason)
#define KIVSDK_RECORD_tagSizeInfo(F) F(I32, width) F(I32, height)
#define KIVSDK_RECORD_tagAuxSizeInfo(F) F(I32, width) F(I32, height) F(U32, userId)
#define KIVSDK_RECORD_tagIndependentAnnoInfo(F) F(U32, errorCode) F(U32, userId)
#define KIVSDK_RECORD_tagBroadcastAuxPicInfo(F) F(U32, userId) F(TEXT, name, 256) F(U32, isBroadcastingAuxPic)
#define KIVSDK_RECORD_tagRollCallInfo(F) F(U32, isRollCalling) F(U32, userId)
#define KIVSDK_RECORD_tagDataMemberInfo(F)                                                                 \
    F(U32, dataUserId) F(U32, userId) F(U32, memberType) F(TEXT, name, 256) F(TEXT, aliasName, 256)       \
        F(U32, reserved1) F(U32, isUnderRemoteControl) F(U32, reserved2)
#define KIVSDK_RECORD_tagConfListItem(F)                                                                   \
    F(TEXT, confId, 16) F(TEXT, subject, 388) F(U32, mediaType) F(I64, startTime) F(I64, endTime)         \
        F(U32, confState) F(U32, subCycleConfCount) F(PTR, subCycleConfs, struct tagSubCycleConfParam*)        \
        F(PAD, reserved1, 6344)
// An attendee endpoint of the breakout feature is the pair (number, userAgent).
#define KIVSDK_RECORD_tagBreakoutConfAttendeeInfo(F) \
    F(TEXT, number, 128) \
    F(TEXT, userAgent, 256) \
    F(TEXT, userUuid, 64) \
    F(TEXT, name, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(TEXT, subConfId, 16) \
    F(TEXT, subConfName, 256) \
    F(I32, askHelpState) \
    F(I32, isAnonymous) \
    F(TEXT, orgId, 32) \
    F(I32, isJoinedSubConf) \
    F(PAD, reserved1, 8) \
    F(TEXT, extraText2, 256) \
    F(TEXT, extendedField, 2048)
#define KIVSDK_RECORD_tagBreakoutSubConfInfo(F) F(TEXT, breakoutId, 16) F(TEXT, breakoutName, 256) F(TEXT, extraText, 208)
#define KIVSDK_RECORD_tagAudioStatsInfo(F) F(U32, userId) F(U32A, values, 140)
#define KIVSDK_RECORD_tagVideoStatsInfo(F) F(U32, userId) F(U32A, values, 280)
#define KIVSDK_RECORD_tagDataConfStatsInfo(F) F(U32, userId) F(U32A, values, 205)
#define KIVSDK_RECORD_tagSpeakerInfo(F) F(U32, userId) F(U32, speakingVolume) F(TEXT, name, 256)
// One shared screen, document or application; the owner texts are the sharer's name and number.
#define KIVSDK_RECORD_tagScreenShareInfo(F)                                                                \
    F(U32, confHandle) F(U32, userId) F(U32, isAppShare) F(U32, isControlForbidden) F(U32, isAnnoForbidden) \
        F(U32, isSupportShareStrategy) F(TEXT, shareInfo, 256) F(TEXT, ownerName, 256)                     \
        F(TEXT, ownerUri, 128) F(I32, ownerDeviceType) F(U32, ownerUserId) F(I32, originWidth)             \
        F(I32, originHeight) F(I32, annoStatus) F(U64, appShareWnd) F(U32, shareType)
// A shared whiteboard.
#define KIVSDK_RECORD_tagWhiteBoardInfo(F)                                                                 \
    F(U32, confHandle) F(U32, userId) F(U32, componentId) F(U32, pageValue) F(TEXT, ownerName, 256)       \
        F(TEXT, ownerUri, 128) F(U32, ownerUserId) F(I32, ownerDeviceType)
// A remote-control event of the share: 0 granted, 1 ended, 2 rejected, 3 requested.
#define KIVSDK_RECORD_tagRemoteControlStatus(F) \
    F(I32, msgType) F(TEXT, number, 128) F(TEXT, name, 260) F(U32, isSelf) F(U32, userId)
#define KIVSDK_RECORD_tagAuditTaskResult(F) F(U32, type) F(TEXT, fileId, 64) F(I32, result) F(I32, operation)
#define KIVSDK_RECORD_tagUploadAuditFileResult(F) F(U32, type) F(I32, uploadResult) F(TEXT, fileId, 64) F(TEXT, itemId, 64)
#define KIVSDK_RECORD_tagReportAuditTaskInfo(F) F(U32, type) F(U32, reserved1) F(TEXT, fileId, 64)
#define KIVSDK_RECORD_tagBreakoutConfInfo(F)                                                               \
    F(I64, startTime) F(I64, duration) F(I64, remainStartTime) F(TEXT, confId, 32)                        \
        F(SECRET, chairmanPwd, 64) F(SECRET, guestPwd, 64) F(TEXT, subject, 388)
#define KIVSDK_RECORD_tagLoginByAccountParam(F)                                                            \
    F(TEXT, account, 256) F(SECRET, password, 256) F(TEXT, serverAddress, 256) F(U32, serverPort)
#define KIVSDK_RECORD_tagLoginPrivateResultInfo(F)                                                         \
    F(U32, userId) F(TEXT, userUuid, 128) F(TEXT, account, 256) F(TEXT, displayName, 256)                 \
        F(TEXT, corpId, 64) F(TEXT, thirdUserInfoKey, 256)
#define KIVSDK_RECORD_tagLoginStateInfo(F) F(I32, loginState) F(TEXT, userUuid, 128) F(TEXT, account, 256)

// Lists passed by the SDK: a count, then a pointer to that many elements.
#define KIVSDK_LIST_RECORDS(X)                                                                             \
    X(tagAttendeeList, tagAttendeeInfo)                                                                   \
    X(tagSpeakerList, tagSpeakerInfo)                                                                     \
    X(tagConfListInfo, tagConfListItem)                                                                   \
    X(tagScreenShareInfoList, tagScreenShareInfo)                                                         \
    X(tagCameraDetailInfoList, tagCameraDetailInfo)                                                       \
    X(tagMicDetailInfoList, tagMicDetailInfo)                                                             \
    X(tagSpkDetailInfoList, tagSpkDetailInfo)                                                             \
    X(tagBreakoutConfAttendeesList, tagBreakoutConfAttendeeInfo)

// Records with a field table, as X(struct tag, plain name).
#define KIVSDK_FIELD_RECORDS(X)                                                                            \
    X(tagAttendeeInfo, AttendeeInfo)                                                                      \
    X(tagAppInfoParamPrivate, AppInfoParamPrivate)                                                        \
    X(tagJoinConfByIdParam, JoinConfByIdParam)                                                            \
    X(tagCreateConfInfo, CreateConfInfo)                                                                  \
    X(tagUtilsConfigCache, UtilsConfigCache)                                                              \
    X(tagMicDetailInfo, MicDetailInfo)                                                                    \
    X(tagSpkDetailInfo, SpkDetailInfo)                                                                    \
    X(tagCameraDetailInfo, CameraDetailInfo)                                                              \
    X(tagLogParam, LogParam)                                                                              \
    X(tagMeetingInfo, MeetingInfo)                                                                        \
    X(tagConfConnectedInfo, ConfConnectedInfo)                                                            \
    X(tagJoinConfResultInfo, JoinConfResultInfo)                                                          \
    X(tagJoinConfFailedInfo, JoinConfFailedInfo)                                                          \
    X(tagConfEndInfo, ConfEndInfo)                                                                        \
    X(tagCreateConfResult, CreateConfResult)                                                              \
    X(tagSelfName, SelfName)                                                                              \
    X(tagConfAttendeeSizeInfo, ConfAttendeeSizeInfo)                                                      \
    X(tagShowAttendeeInfo, ShowAttendeeInfo)                                                              \
    X(tagAudioQualityInfo, AudioQualityInfo)                                                              \
    X(tagAudioEchoDetectedInfo, AudioEchoDetectedInfo)                                                    \
    X(tagAudioShareAudioInfo, AudioShareAudioInfo)                                                        \
    X(tagResourceUsageChangedInfo, ResourceUsageChangedInfo)                                              \
    X(tagStopShareInfo, StopShareInfo)                                                                    \
    X(tagSizeInfo, SizeInfo)                                                                              \
    X(tagAuxSizeInfo, AuxSizeInfo)                                                                        \
    X(tagIndependentAnnoInfo, IndependentAnnoInfo)                                                        \
    X(tagBroadcastAuxPicInfo, BroadcastAuxPicInfo)                                                        \
    X(tagRollCallInfo, RollCallInfo)                                                                      \
    X(tagDataMemberInfo, DataMemberInfo)                                                                  \
    X(tagConfListItem, ConfListItem)                                                                      \
    X(tagBreakoutConfAttendeeInfo, BreakoutConfAttendeeInfo)                                              \
    X(tagBreakoutSubConfInfo, BreakoutSubConfInfo)                                                        \
    X(tagAudioStatsInfo, AudioStatsInfo)                                                                  \
    X(tagVideoStatsInfo, VideoStatsInfo)                                                                  \
    X(tagDataConfStatsInfo, DataConfStatsInfo)                                                            \
    X(tagSpeakerInfo, SpeakerInfo)                                                                        \
    X(tagScreenShareInfo, ScreenShareInfo)                                                                \
    X(tagWhiteBoardInfo, WhiteBoardInfo)                                                                  \
    X(tagRemoteControlStatus, RemoteControlStatus)                                                        \
    X(tagAuditTaskResult, AuditTaskResult)                                                                \
    X(tagUploadAuditFileResult, UploadAuditFileResult)                                                    \
    X(tagReportAuditTaskInfo, ReportAuditTaskInfo)                                                        \
    X(tagLoginByAccountParam, LoginByAccountParam)                                                        \
    X(tagLoginPrivateResultInfo, LoginPrivateResultInfo)                                                  \
    X(tagLoginStateInfo, LoginStateInfo) \
    X(tagBreakoutConfInfo, BreakoutConfInfo)
// Records of the core SDK that carry no layout the callers rely on beyond their existence:
// each holds a small block of 32-bit values that scenarios may fill by index.
#define KIVSDK_OPAQUE_RECORDS(X) \
    X(tagNetworkModeParam) \
    X(tagServerAddressParam) \
    X(tagProxyParam) \
    X(tagClientTypeParam) \
    X(tagTlsVerifyParam) \
    X(tagAcceptConfResultInfo) \
    X(tagAudienceWaitingInfo) \
    X(tagBasicConfInfo) \
    X(tagBroadcastInfo) \
    X(tagChatMessageInfo) \
    X(tagCheckSliderResult) \
    X(tagCheckVerifyCodeResult) \
    X(tagCloudRecordInfo) \
    X(tagConfSubtitleLanguageInfo) \
    X(tagDeprecatedSDKCheckResult) \
    X(tagDeviceInfo) \
    X(tagDeviceResource) \
    X(tagDownloadProgressInfo) \
    X(tagGuestWaitingBeforeConfInfo) \
    X(tagHandupInfo) \
    X(tagIntelligentAssistantRequestParam) \
    X(tagKivAudioInterruptSTRU) \
    X(tagLiveWebinarInfo) \
    X(tagLiveWebinarShareInfo) \
    X(tagLocalRecordInfo) \
    X(tagLoginByAppIdResultInfo) \
    X(tagLoginConfNoticeNotifyInfo) \
    X(tagLoginPrivateStateInfo) \
    X(tagMediaCapControlResult) \
    X(tagMicDeviceInfo) \
    X(tagMoveBreakoutConfAttendeeResult) \
    X(tagNetDialProgressInfo) \
    X(tagPairEventInfo) \
    X(tagPairReqInfo) \
    X(tagPairUniversalInfo) \
    X(tagPreVerifyResult) \
    X(tagProjectionCodeInfo) \
    X(tagQueryCaVersionInfoResult) \
    X(tagQueryNonceInfoResult) \
    X(tagRecordNotifyWhenConfEndInfo) \
    X(tagRegionControlInfoResult) \
    X(tagReqVerifyCodeResultInfo) \
    X(tagRequestSliderInfoResult) \
    X(tagRequestUploadInfoResult) \
    X(tagSelfConstantInfo) \
    X(tagSelfInterpreterInfo) \
    X(tagSendChatMessageResultInfo) \
    X(tagServerDomainStrategy) \
    X(tagServerMultiPicInfo) \
    X(tagShareVmrInfo) \
    X(tagSimuInterpretInfo) \
    X(tagSpkDeviceInfo) \
    X(tagStartProjectionFailedInfo) \
    X(tagStartProjectionResult) \
    X(tagSwitchRoleInfo) \
    X(tagTmpUserInfo) \
    X(tagTransferChairManResultInfo) \
    X(tagUploadKeyLogInfo) \
    X(tagUploadProgressInfo) \
    X(tagUserConfigParam) \
    X(tagUserInfo) \
    X(tagUserVmrConfigInfo) \
    X(tagVideoFrameData) \
    X(tagVideoResolutionList) \
    X(tagVoiceprintRecordResult) \
    X(tagVoteInfo) \
    X(tagVxWorkspacePluginVersion)

#define KIVSDK_MORE_LIST_RECORDS(X) \
    X(tagAddAttendeeInfoList, tagAddAttendeeInfo) \
    X(tagVmrInfoList, tagVmrInfo) \
    X(tagWaitingRoomManagerList, tagWaitingRoomManagerInfo) \
    X(tagAppNotifyList, tagAppNotifyInfo) \
    X(tagVirtualHumanDriveInfoNotifyList, tagVirtualHumanDriveInfo) \
    X(tagConfSubtitleLanguageInfoList, tagConfSubtitleLanguageInfo) \
    X(tagSensitiveWordList, tagSensitiveWordInfo) \
    X(tagUserInfoList, tagUserInfo)

// Records added with the operations that take them.
#define KIVSDK_RECORD_tagUserSettingInfo(F)                                                                \
    F(U32, hasDualMonitorParam) F(U32, enableDualMonitor) F(U32, monitorNumber)                           \
        F(U32, hasDeviceHowlingDetection) F(U32, enableDeviceHowlingDetection)
#define KIVSDK_RECORD_tagCpuAndMemoryParam(F) F(U32, physicalCores) F(U32, logicalProcessors) F(U32, clockMhz) F(TEXT, cpuName, 256)
// userId with all 32 bits set renames oneself.
#define KIVSDK_RECORD_tagRenameParam(F) F(U32, userId) F(I32, renameType) F(TEXT, name, 256)
// The other ways into a meeting.
#define KIVSDK_RECORD_tagJoinConfByLinkParam(F) \
    F(TEXT, confId, 16) \
    F(TEXT, nickName, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(U32, isCamOn) \
    F(U32, isMicOn) \
    F(U32, isSpkOn) \
    F(PAD, reserved1, 512) \
    F(TEXT, extendedField, 2048) \
    F(PAD, reserved2, 16) \
    F(TEXT, siteUrl, 256) \
    F(U32, confServerPort) \
    F(PAD, reserved3, 256) \
    F(SECRET, random, 260) \
    F(TEXT, confIdPrefix, 40)

#define KIVSDK_RECORD_tagJoinConfByRandomParam(F) \
    F(PAD, reserved1, 16) \
    F(TEXT, nickName, 256) \
    F(PAD, reserved2, 512) \
    F(U32, isCamOn) \
    F(U32, isMicOn) \
    F(PAD, reserved3, 2580) \
    F(TEXT, siteUrl, 256) \
    F(U32, confServerPort) \
    F(PAD, reserved4, 4) \
    F(SECRET, confPwdMapVal, 388)

#define KIVSDK_RECORD_tagJoinConfByNonceParam(F) \
    F(TEXT, confId, 16) \
    F(TEXT, nickName, 256) \
    F(PAD, reserved1, 512) \
    F(U32, isCamOn) \
    F(U32, isMicOn) \
    F(PAD, reserved2, 2780) \
    F(SECRET, nonce, 132)

#define KIVSDK_RECORD_tagEnterConfParam(F) \
    F(TEXT, confId, 16) \
    F(PAD, reserved1, 768) \
    F(U32, isOpenCam) \
    F(U32, isOpenMic) \
    F(PAD, reserved2, 2708) \
    F(U32, isVideoConf) \
    F(U32, stopConflictConf) \
    F(PAD, reserved3, 4) \
    F(U32, inviteMode)

// Records that end in (or hold) a list object of the caller's kind, with their elements.
#define KIVSDK_RECORD_tagCommonConfig(F) F(TEXT, key, 128) F(TEXT, value, 256)
#define KIVSDK_RECORD_tagCorpConfigParam(F)                                                                \
    F(U32, hasRecordPerm) F(U32, enablePstn) F(U32, enableAiConfRecord) F(TEXT, sensitiveWord, 1024)     \
        F(U32, isSMSEnable) F(U32, enableHighResolution) F(TEXT, pstnNumber, 128) F(U32, supportWaitingRoom) \
            F(PTR, configs, KivList<tagCommonConfig>*) F(U32, allowGuestStartConf)                          \
                F(I32, allowGuestStartConfTime) F(U32, enableShowAddressBookStructure) F(U32, supportMultiShare) \
                    F(U32, supportCollaborateCapability) F(U32, supportController) F(U32, enableProjection)     \
                        F(U32, corpEnableSummary) F(I32, userType) F(U32, enableShiMoDocsApplication)
// One picture of a custom multi-picture: its number, 1-based grid place and spans, content, user.
#define KIVSDK_RECORD_tagCustomMultiPicItemInfo(F)                                                         \
    F(I32, picIndex) F(I32, column) F(I32, row) F(U32, columnSpan) F(U32, rowSpan) F(U32, isSharing)     \
        F(U32, userId)
#define KIVSDK_RECORD_tagCustomMultiPictureInfo(F)                                                         \
    F(U32, multiPicMode) F(U32, rows) F(U32, columns) F(U32, picCount) F(I32, speakerPicIndex) F(I32, type) \
        F(U32, reserved) F(PTR, list, KivList<tagCustomMultiPicItemInfo>*)
#define KIVSDK_RECORD_tagOrgNameInfo(F) F(TEXT, name, 512)
#define KIVSDK_RECORD_tagQueryVersionInfoResult(F)                                                         \
    F(TEXT, userAccount, 256) F(TEXT, softwareType, 256) F(TEXT, upgradingVersion, 128)                  \
        F(TEXT, versionPath, 256) F(TEXT, versionDescription, 2048) F(U32, isForceUpgrade)                \
            F(U32, isConsistent) F(TEXT, redirectUrl, 256) F(TEXT, serviceDomain, 256)                    \
                F(TEXT, serviceIpList, 256) F(TEXT, versionDescriptionEn, 2048) F(TEXT, minUpgradeVersion, 512) \
                    F(TEXT, minPlatformVersion, 512) F(U32, isTrialVersion) F(U32, orgNameLen)            \
                        F(PTR, orgNameList, KivList<tagOrgNameInfo>*)

#define KIVSDK_MORE_FIELD_RECORDS(X)                                                                       \
    X(tagUserSettingInfo, UserSettingInfo) X(tagCpuAndMemoryParam, CpuAndMemoryParam) X(tagRenameParam, RenameParam) \
    X(tagJoinConfByLinkParam, JoinConfByLinkParam) X(tagJoinConfByRandomParam, JoinConfByRandomParam)                \
    X(tagJoinConfByNonceParam, JoinConfByNonceParam) X(tagEnterConfParam, EnterConfParam)                            \
    X(tagCommonConfig, CommonConfig) X(tagCorpConfigParam, CorpConfigParam)                                          \
    X(tagCustomMultiPicItemInfo, CustomMultiPicItemInfo) X(tagCustomMultiPictureInfo, CustomMultiPictureInfo)        \
    X(tagOrgNameInfo, OrgNameInfo) X(tagQueryVersionInfoResult, QueryVersionInfoResult)

// Answering an incoming meeting or call.
#define KIVSDK_RECORD_tagAcceptConfParam(F) \
    F(PAD, reserved1, 784) \
    F(U32, isOpenCam) \
    F(U32, isOpenMic) \
    F(U32, isOpenSpk) \
    F(PAD, reserved2, 2576) \
    F(U32, confHandle) \
    F(U32, isVideoConf) \
    F(PAD, reserved3, 4)

// Joining without signing in, by meeting id or by the random code of a link.
#define KIVSDK_RECORD_tagAnonymousJoinConfParam(F) \
    F(TEXT, confId, 16) \
    F(TEXT, nickName, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(U32, isCamOn) \
    F(U32, isOpenMic) \
    F(U32, isOpenSpk) \
    F(TEXT, corpTrustAppId, 512) \
    F(TEXT, extendedField, 2048) \
    F(PAD, reserved1, 16) \
    F(SECRET, confPassword, 64) \
    F(PAD, reserved2, 4) \
    F(SECRET, confRandom, 128) \
    F(TEXT, authAppId, 64) \
    F(TEXT, authUserId, 256) \
    F(TEXT, authCorpId, 64) \
    F(I64, authExpireTime) \
    F(SECRET, authNonce, 128) \
    F(SECRET, authSignature, 256) \
    F(PAD, reserved3, 8) \
    F(U32, isAnonymousById) \
    F(PAD, reserved4, 4)

// One usage-tracking event; args holds a one-line JSON object.
#define KIVSDK_RECORD_tagUserTrackParam(F) \
    F(TEXT, eventId, 16) F(TEXT, arg1, 256) F(TEXT, arg2, 256) F(TEXT, arg3, 256) F(TEXT, args, 8192) F(I32, maxIntervalMs)

// Breakout rooms: asking the host for help, the host's answer (4 accept, 3 reject), entering a room.
#define KIVSDK_RECORD_tagAskHelpParam(F) \
    F(U32, isAskHelp) F(TEXT, breakoutId, 16) F(TEXT, breakoutName, 192) F(TEXT, breakoutNameLang0, 192) \
        F(TEXT, breakoutNameLang1, 192) F(TEXT, askerName, 192) F(TEXT, askerNumber, 128) F(TEXT, askerUserAgent, 256)
#define KIVSDK_RECORD_tagAnswerHelpParam(F) F(I32, answer) F(TEXT, breakoutId, 16)
#define KIVSDK_RECORD_tagJoinBreakoutConfParam(F) \
    F(TEXT, breakoutId, 16) F(U32, isCameraOn) F(I32, micState) F(I32, speakerState)

// Asking for the right to operate a shared document.
#define KIVSDK_RECORD_tagApplyDocOperRightParam(F) F(U32, appType) F(TEXT, confId, 16) F(I32, requesterIdentity)

// Booking a meeting. The attendee array stays the caller's.
#define KIVSDK_FIELDS_BOOKING(F) F(TEXT, applicationsAttribute, 2048) KIVSDK_FIELDS_BOOKING_MEETING(F)
// An edit carries the meeting's id between the application data and these.
#define KIVSDK_FIELDS_BOOKING_MEETING(F) \
    F(I64, startTime) \
    F(I64, startTimeStamp) \
    F(U32, confLen) \
    F(U32, vmrFlag) \
    F(TEXT, vmrId, 128) \
    F(I32, vmrIdType) \
    F(I32, mediaType) \
    F(TEXT, subject, 385) \
    F(PAD, reserved1, 3) \
    F(U32, numOfAttendee) \
    F(PTR, attendees, const tagAttendeeBaseInfo*) \
    F(I32, timeZone) \
    F(I32, language) \
    F(I32, recordType) \
    F(U32, isAutoRecord) \
    F(U32, needPassword) \
    F(SECRET, guestPassword, 64) \
    F(I32, callInRestriction) \
    F(U32, isSendSms) \
    F(U32, isSendEmail) \
    F(U32, isOpenWaitingRoom) \
    F(PAD, reserved2, 4) \
    F(U32, concurrentParticipants) \
    F(PAD, reserved3, 4) \
    F(I32, confResType) \
    F(U32, supportSummary) \
    F(I32, defaultSummaryState) \
    F(I32, autoMuteMode) \
    F(I32, hardTerminalAutoMuteMode) \
    F(U32, supportMultiShare) \
    F(U32, supportWaterMark) \
    F(U32, autoPublishSummary) \
    F(U32, supportDataGuardAudio) \
    F(U32, supportDataGuardVideo) \
    F(U32, isSendCalendarNotify) \
    F(U32, isDefaultApp) \
    F(U32, allowGuestStartConf) \
    F(I32, allowGuestStartConfTime) \
    F(TEXT, customInfo, 2048) \
    F(U32, forbiddenScreenShots)
#define KIVSDK_RECORD_tagBookConfParam(F) KIVSDK_FIELDS_BOOKING(F)
#define KIVSDK_RECORD_tagCycleParam(F) \
    F(U64, startDate) \
    F(U64, endDate) \
    F(I64, startTimeStamp) \
    F(I64, endTimeStamp) \
    F(I32, cycleType) \
    F(U32, interval) \
    F(TEXT, listPoints, 128) \
    F(U32, preRemindDays) \
    F(PAD, reserved1, 4)
// A recurring meeting: the booking's fields, then the recurrence.
#define KIVSDK_RECORD_tagCycleConfParam(F) KIVSDK_FIELDS_BOOKING(F) F(REC, cycleParam, tagCycleParam)
#define KIVSDK_RECORD_tagCancelCycleConfParam(F) F(TEXT, confId, 16) F(U32, endOnlineConf)
#define KIVSDK_RECORD_tagCancelSubCycleConfParam(F) F(TEXT, confId, 16) F(TEXT, subConfId, 64) F(U32, endOnlineConf)
#define KIVSDK_RECORD_tagCancelConfParam(F) F(TEXT, confId, 16) F(U32, isForceCancel)
// A change of the user's virtual meeting room.
#define KIVSDK_RECORD_tagModifyVmrParam(F) \
    F(TEXT, vmrId, 128) \
    F(TEXT, vmrName, 256) \
    F(SECRET, chairPwd, 64) \
    F(SECRET, guestPwd, 64) \
    F(U32, allowGuestStartConf) \
    F(I32, confAllowJoinUser) \
    F(U32, isOpenWaitingRoom)
// Editing a booked meeting, a recurring series, or one occurrence of a series.
#define KIVSDK_RECORD_tagModifyConfInfo(F) \
    F(TEXT, applicationsAttribute, 2048) F(TEXT, confId, 16) KIVSDK_FIELDS_BOOKING_MEETING(F)
#define KIVSDK_RECORD_tagModifyCycleConfParam(F) \
    F(TEXT, applicationsAttribute, 2048) F(TEXT, confId, 16) KIVSDK_FIELDS_BOOKING_MEETING(F) \
    F(REC, cycleParam, tagCycleParam)
#define KIVSDK_RECORD_tagModifySubCycleConfParam(F) \
    F(TEXT, confId, 16) \
    F(TEXT, subConfID, 256) \
    F(I32, confMediaType) \
    F(PAD, reserved1, 4) \
    F(I64, startTime) \
    F(I64, startTimeStamp) \
    F(I32, confLen) \
    F(U32, isAutoRecord) \
    F(I32, recordAuthType) \
    F(I32, callInRestriction) \
    F(U32, allowGuestStartConf) \
    F(I32, allowGuestStartConfTime)

// Results of conference-control requests.
#define KIVSDK_RECORD_tagInviteShareResult(F) F(U32, userId) F(U32, inviteShareType)
#define KIVSDK_RECORD_tagSetCohostResult(F) F(U32, isSetCoHost) F(U32, userId)
#define KIVSDK_RECORD_tagSwitchRoleResult(F) F(U32, userId) F(U32, destRole)
#define KIVSDK_RECORD_tagGrantAttendRecordResult(F) F(U32, userId) F(U32, isAllowed)
#define KIVSDK_RECORD_tagAskHelpResult(F) F(TEXT, subConfId, 16) F(I32, askHelpType)
#define KIVSDK_RECORD_tagAnswerHelpResult(F) F(I32, answerHelpType) F(TEXT, subConfId, 16)
// The messages of a chat query: messageCount records at messageList.
#define KIVSDK_RECORD_tagQueryChatMessageResultInfo(F) \
    F(TEXT, groupId, 128) \
    F(U32, messageCount) \
    F(PTR, messageList, const tagChatMessageInfo*) \
    F(U64, msgIdPart1) \
    F(U64, msgIdPart2)

#define KIVSDK_CONF_FIELD_RECORDS(X) \
    X(tagInviteShareResult, InviteShareResult) \
    X(tagSetCohostResult, SetCohostResult) \
    X(tagSwitchRoleResult, SwitchRoleResult) \
    X(tagGrantAttendRecordResult, GrantAttendRecordResult) \
    X(tagAskHelpResult, AskHelpResult) \
    X(tagAnswerHelpResult, AnswerHelpResult) \
    X(tagQueryChatMessageResultInfo, QueryChatMessageResultInfo) \
    X(tagAcceptConfParam, AcceptConfParam) \
    X(tagAnonymousJoinConfParam, AnonymousJoinConfParam) \
    X(tagUserTrackParam, UserTrackParam) \
    X(tagAskHelpParam, AskHelpParam) \
    X(tagAnswerHelpParam, AnswerHelpParam) \
    X(tagJoinBreakoutConfParam, JoinBreakoutConfParam) \
    X(tagApplyDocOperRightParam, ApplyDocOperRightParam) \
    X(tagBookConfParam, BookConfParam) \
    X(tagCycleParam, CycleParam) \
    X(tagCycleConfParam, CycleConfParam) \
    X(tagCancelCycleConfParam, CancelCycleConfParam) \
    X(tagCancelSubCycleConfParam, CancelSubCycleConfParam) \
    X(tagCancelConfParam, CancelConfParam) \
    X(tagModifyVmrParam, ModifyVmrParam) \
    X(tagModifyConfInfo, ModifyConfInfo) \
    X(tagModifyCycleConfParam, ModifyCycleConfParam) \
    X(tagModifySubCycleConfParam, ModifySubCycleConfParam) \
    KIVSDK_CTRL_NOTIFY_RECORDS(X) \
    KIVSDK_MGR_NOTIFY_RECORDS(X) \
    KIVSDK_DEVICE_NOTIFY_RECORDS(X) \
    KIVSDK_STATE_NOTIFY_RECORDS(X)

// Conference-control notifications.
#define KIVSDK_RECORD_tagRecordRequestParam(F) F(U32, userId)
#define KIVSDK_RECORD_tagAnswerParam(F) F(U32, userId) F(I32, answerType)
#define KIVSDK_RECORD_tagLocalRecordPathInfo(F) F(U32, state) F(TEXT, path, 1024)
#define KIVSDK_RECORD_tagConfEndNotifyInfo(F) F(I32, code) F(PAD, reserved1, 4) F(I64, finalEndTime) F(I64, serverTime)
#define KIVSDK_RECORD_tagScanJoinConfResultParam(F) F(TEXT, signature, 256) F(TEXT, confId, 16) F(SECRET, password, 64)
#define KIVSDK_RECORD_tagMoveBreakoutConfAttendeeInfo(F) \
    F(I32, moveType) F(TEXT, targetBreakoutId, 16) F(TEXT, targetBreakoutName, 256)
#define KIVSDK_RECORD_tagMoveBreakoutConfAttendeeNotifyInfo(F) F(I32, result) F(TEXT, name, 256) F(TEXT, breakoutName, 256)
#define KIVSDK_RECORD_tagConfInfoInBreakoutConf(F) \
    F(U32, size) F(TEXT, broadcastIMGroupId, 128) F(TEXT, broadcastCIMGroupId, 128) F(I32, confIMType)
// The room array stays the SDK's; values are the room settings (free choice, countdown, ...).
#define KIVSDK_RECORD_tagBreakoutConfSetting(F) \
    F(U32, breakoutSubConfsCount) F(PTR, breakoutSubConfs, const tagBreakoutSubConfInfo*) F(U32A, values, 16)
#define KIVSDK_RECORD_tagAppNotifyInfo(F) F(TEXT, notifyId, 128) F(PAD, reserved1, 1024)
// A chat group's refresh: messageCount records at messageList.
#define KIVSDK_RECORD_tagLatestChatMessageInfo(F) \
    F(TEXT, groupId, 128) F(U32, value1) F(U32, value2) F(U32, messageCount) F(PTR, messageList, const tagChatMessageInfo*)

#define KIVSDK_RECORD_tagVirtualHumanDriveInfo(F) F(TEXT, drivenAccount, 256) F(U32, interpretUserId) F(I32, state)
// One subtitle line; the host receives the same fields.
#define KIVSDK_RECORD_tagRealTimeSubtitle(F) \
    F(U32, userId) \
    F(TEXT, originalMsg, 2048) \
    F(TEXT, translatedMsg, 2048) \
    F(U32, isFinal) \
    F(TEXT, name, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(U32, isExistVoicePrint) \
    F(U32, isRecognize) \
    F(TEXT, speakerCN, 256) \
    F(TEXT, speakerEN, 256) \
    F(TEXT, userCN, 256) \
    F(TEXT, userEN, 256) \
    F(TEXT, tag, 128) \
    F(I32, translateLanguage) \
    F(I64, beginTime) \
    F(I64, endTime) \
    F(I64, connectionTime)
#define KIVSDK_RECORD_tagSubtitleRecordInfo(F) \
    F(REC, realTimeSubtitleInfo, tagRealTimeSubtitle) F(TEXT, msgId, 128) F(I64, timeStamp)

// One invited attendee's outcome.
#define KIVSDK_RECORD_tagAddAttendeeInfo(F) \
    F(TEXT, number, 128) F(TEXT, thirdUserId, 128) F(I32, resultCode) F(TEXT, extendedField, 2048) F(TEXT, orgId, 64)

#define KIVSDK_CTRL_NOTIFY_RECORDS(X) \
    X(tagAddAttendeeInfo, AddAttendeeInfo) \
    X(tagVirtualHumanDriveInfo, VirtualHumanDriveInfo) \
    X(tagRealTimeSubtitle, RealTimeSubtitle) \
    X(tagSubtitleRecordInfo, SubtitleRecordInfo) \
    X(tagRecordRequestParam, RecordRequestParam) \
    X(tagAnswerParam, AnswerParam) \
    X(tagLocalRecordPathInfo, LocalRecordPathInfo) \
    X(tagConfEndNotifyInfo, ConfEndNotifyInfo) \
    X(tagScanJoinConfResultParam, ScanJoinConfResultParam) \
    X(tagMoveBreakoutConfAttendeeInfo, MoveBreakoutConfAttendeeInfo) \
    X(tagMoveBreakoutConfAttendeeNotifyInfo, MoveBreakoutConfAttendeeNotifyInfo) \
    X(tagConfInfoInBreakoutConf, ConfInfoInBreakoutConf) \
    X(tagBreakoutConfSetting, BreakoutConfSetting) \
    X(tagAppNotifyInfo, AppNotifyInfo) \
    X(tagLatestChatMessageInfo, LatestChatMessageInfo)

// Meeting-management notifications: an incoming meeting or call, the waiting room and its
// managers, and a content-audit result.
#define KIVSDK_RECORD_tagConfIncomingInfo(F) \
    F(U32, confHandle) \
    F(U32, confMediaType) \
    F(TEXT, subject, 388) \
    F(TEXT, confId, 64) \
    F(U32, confServerType) \
    F(U32, isP2P) \
    F(U32, p2pMediaType) \
    F(TEXT, vmrConfId, 64) \
    F(I32, mediaValue) \
    F(TEXT, thirdUserId, 128) \
    F(TEXT, invitorName, 256) \
    F(TEXT, invitorAliasCN, 256) \
    F(TEXT, invitorAliasEN, 256) \
    F(TEXT, invitorExtendedField, 2048) \
    F(TEXT, invitorOrgId, 64) \
    F(TEXT, schedulerName, 256) \
    F(TEXT, schedulerAliasCN, 256) \
    F(TEXT, schedulerAliasEN, 256) \
    F(TEXT, schedulerExtendedField, 2048)
#define KIVSDK_RECORD_tagWaitingRoomInfo(F) \
    F(TEXT, confId, 16) \
    F(TEXT, confSubject, 388) \
    F(TEXT, orgID, 64) \
    F(TEXT, waitingRoomIMGroupId, 64) \
    F(TEXT, cimGroupId, 64) \
    F(U32, imType)
#define KIVSDK_RECORD_tagWaitingRoomDynamicInfo(F) \
    F(TEXT, waitingRoomIMGroupId, 64) F(TEXT, cimGroupId, 64) F(U32, imType)
#define KIVSDK_RECORD_tagWaitingRoomManagerInfo(F) \
    F(TEXT, number, 128) \
    F(TEXT, name, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(TEXT, userUuid, 128) \
    F(TEXT, accountId, 128) \
    F(U32, role) \
    F(U32, userId) \
    F(U32, isSelf) \
    F(U32, isAnonymous) \
    F(U32, isMute)
#define KIVSDK_RECORD_tagConfServiceAuditTaskResult(F) KIVSDK_RECORD_tagAuditTaskResult(F)
// A meeting left abnormally, with the password to return to it.
#define KIVSDK_RECORD_tagAbnormalLeaveMeetingInfo(F) F(TEXT, confId, 16) F(SECRET, confPwd, 64)
// A finished point-to-point call; the two parties' records follow the numbers.
#define KIVSDK_RECORD_tagP2PConfRecordInfo(F) \
    F(I64, startTime) \
    F(I64, endTime) \
    F(I64, startTimeStamp) \
    F(I64, endTimeStamp) \
    F(U32, isCallOut) \
    F(I32, callType) \
    F(U32, isCallEstablished) \
    F(PAD, reserved1, 1028)

#define KIVSDK_MGR_NOTIFY_RECORDS(X) \
    X(tagConfIncomingInfo, ConfIncomingInfo) \
    X(tagWaitingRoomInfo, WaitingRoomInfo) \
    X(tagWaitingRoomDynamicInfo, WaitingRoomDynamicInfo) \
    X(tagWaitingRoomManagerInfo, WaitingRoomManagerInfo) \
    X(tagConfServiceAuditTaskResult, ConfServiceAuditTaskResult) \
    X(tagAbnormalLeaveMeetingInfo, AbnormalLeaveMeetingInfo) \
    X(tagP2PConfRecordInfo, P2PConfRecordInfo)

// Results of the meeting-management queries. ITEMS(name, element, countField) is an array of
// `countField` elements that the SDK owns; the receivers copy it element by element.
// 4,160 bytes, arrays of it contiguous. thirdUserId is the attendee's account in an outside
// system, which thirdAccountStatus 1 says the number is; orgId is the enterprise.
#define KIVSDK_RECORD_tagAttendeeBaseInfo(F) \
    F(TEXT, number, 128) \
    F(TEXT, name, 256) \
    F(TEXT, email, 96) \
    F(TEXT, sms, 128) \
    F(TEXT, accountId, 128) \
    F(TEXT, userUuid, 128) \
    F(U32, isMute) \
    F(I32, role) \
    F(I32, type) \
    F(TEXT, thirdUserId, 128) \
    F(U32, isSelf) \
    F(U32, isAutoInvite) \
    F(U32, isCollaborator) \
    F(PAD, reserved1, 256) \
    F(TEXT, aliasCN, 256) \
    F(TEXT, aliasEN, 256) \
    F(PAD, reserved2, 256) \
    F(TEXT, extendedField, 2048) \
    F(I32, mediaType) \
    F(I32, thirdAccountStatus) \
    F(TEXT, orgId, 64)
// The attendees called into the running meeting.
#define KIVSDK_RECORD_tagAddAttendeeParam(F) \
    F(U32, numOfAttendee) F(ITEMS, attendees, tagAttendeeBaseInfo, numOfAttendee)
// subConfID's 129 bytes and the alignment after it put startTime at byte 136.
#define KIVSDK_RECORD_tagSubCycleConfParam(F) \
    F(TEXT, subConfID, 129) \
    F(I32, confMediaType) \
    F(U64, startTime) \
    F(U64, endTime) \
    F(U64, startTimeStamp) \
    F(U64, endTimeStamp) \
    F(U32, isAutoRecord) \
    F(U32, recordAuthType) \
    F(I32, callInRestriction) \
    F(U32, allowGuestStartConf) \
    F(I32, allowGuestStartConfTime)
// 6,976 bytes; isCycleConf is non-zero for a recurring meeting.
#define KIVSDK_RECORD_tagConfDetail(F) \
    F(TEXT, confId, 16) \
    F(TEXT, vmrConfId, 16) \
    F(TEXT, confSubject, 388) \
    F(I64, startTime) \
    F(I64, endTime) \
    F(I64, startTimeStamp) \
    F(I64, endTimeStamp) \
    F(TEXT, timeZone, 64) \
    F(SECRET, chairmanPwd, 64) \
    F(SECRET, generalPwd, 64) \
    F(I32, mediaType) \
    F(TEXT, scheduserName, 256) \
    F(TEXT, chairJoinUri, 1024) \
    F(TEXT, guestJoinUri, 1024) \
    F(TEXT, accessNumber, 64) \
    F(I32, selfConfRole) \
    F(U32, isWebinar) \
    F(I32, confServerType) \
    F(U32, isCycleConf) \
    F(U32, numOfAttendee) \
    F(ITEMS, attendees, tagAttendeeBaseInfo, numOfAttendee) \
    F(U32, numOfSubConf) \
    F(ITEMS, subConfParam, tagSubCycleConfParam, numOfSubConf) \
    F(PAD, reserved1, 3912)
#define KIVSDK_RECORD_tagVmrInfo(F) \
    F(TEXT, confId, 16) \
    F(TEXT, name, 256) \
    F(TEXT, vmrId, 128) \
    F(I32, meetingIdType) \
    F(SECRET, chairmanPwd, 64) \
    F(SECRET, guestPwd, 64) \
    F(U32, maxParties) \
    F(U32, status) \
    F(U32, duration) \
    F(I32, vmrType) \
    F(U64, remainingHours) \
    F(U64, expireDate) \
    F(U32, allowGuestStartConf) \
    F(I32, confAllowJoinUser) \
    F(U32, isOpenWaitingRoom) \
    F(U32, isEnableShareVmr) \
    F(I32, corpType)
#define KIVSDK_RECORD_tagHistoryConfInfo(F) \
    F(TEXT, confId, 16) \
    F(TEXT, confUuid, 128) \
    F(TEXT, subject, 388) \
    F(I64, startTime) \
    F(I64, endTime) \
    F(I32, mediaType) \
    F(TEXT, scheduserName, 256) \
    F(U32, hasRecordFile)
// The array comes before its count here.
#define KIVSDK_RECORD_tagHistoryConfList(F) F(ITEMS, confList, tagHistoryConfInfo, count) F(U32, count)
#define KIVSDK_RECORD_tagHistoryConfAttendeeResult(F) \
    F(TEXT, appAttribute, 2048) F(U32, count) F(ITEMS, attendees, tagAttendeeBaseInfo, count)
// 528 bytes.
#define KIVSDK_RECORD_tagDocFileInfo(F) F(I64, fileId) F(TEXT, fileGuid, 128) F(TEXT, name, 384) F(I64, parentId)
#define KIVSDK_RECORD_tagGetSliderResultInfo(F) \
    F(TEXT, shadowImageName, 512) F(TEXT, sliderImageName, 512) F(U32, pointY)
#define KIVSDK_RECORD_tagApplyDocOperRightResult(F) F(TEXT, tempAccessUrl, 1024)

// A paired device as the pair-link service reports its bind list (1544 bytes each).
#define KIVSDK_RECORD_tagLinkBindInfo(F) \
    F(TEXT, userId, 256) F(TEXT, userAgent, 256) F(TEXT, deviceId, 1024) F(I32, pairMode) F(U32, reserved)
#define KIVSDK_RECORD_tagLinkBindInfoList(F) F(U32, count) F(ITEMS, bindInfos, tagLinkBindInfo, count)

// Element records before the records that hold arrays of them.
#define KIVSDK_RESULT_FIELD_RECORDS(X) \
    X(tagAttendeeBaseInfo, AttendeeBaseInfo) \
    X(tagAddAttendeeParam, AddAttendeeParam) \
    X(tagSubCycleConfParam, SubCycleConfParam) \
    X(tagConfDetail, ConfDetail) \
    X(tagVmrInfo, VmrInfo) \
    X(tagHistoryConfInfo, HistoryConfInfo) \
    X(tagHistoryConfList, HistoryConfList) \
    X(tagHistoryConfAttendeeResult, HistoryConfAttendeeResult) \
    X(tagDocFileInfo, DocFileInfo) \
    X(tagGetSliderResultInfo, GetSliderResultInfo) \
    X(tagApplyDocOperRightResult, ApplyDocOperRightResult) \
    X(tagLinkBindInfo, LinkBindInfo) \
    X(tagLinkBindInfoList, LinkBindInfoList)

// Device notifications. Each network status is packetLoss, delay, jitter and a signed status.
#define KIVSDK_RECORD_tagCameraStartErrorInfo(F) F(I32, cameraStartErrorType) F(TEXT, deviceName, 256)
#define KIVSDK_RECORD_tagAudioErrorNotifyInfo(F) F(I32, ErrCode) F(I32, device)
#define KIVSDK_RECORD_tagDeviceVolumeInfo(F) F(I32, iAudioDevice) F(U32, volume) F(U32, muted)
// A raw audio frame; the samples stay the SDK's and are valid only during its call.
#define KIVSDK_RECORD_tagAudioFrameData(F)                                                                 \
    F(I32, eFrameType) F(I32, iSamples) F(I32, iSamplesPerSec) F(I32, iBytesPerSample) F(I32, iChannels)  \
        F(PTR, pBuffer, void*) F(U32, uiDataLen) F(U32, uiBufferLen)
#define KIVSDK_RECORD_tagPoorNetWorkQualityInfo(F)                                                         \
    F(U32, userId) F(TEXT, nickName, 256) F(TEXT, number, 128) F(TEXT, thirdUserId, 128)                  \
        F(TEXT, accountId, 128) F(TEXT, orgId, 64) F(U32, isLocal) F(U32A, audioStatus, 4)                 \
            F(U32A, videoStatus, 4) F(U32A, shareStatus, 4)

#define KIVSDK_DEVICE_NOTIFY_RECORDS(X)                  \
    X(tagCameraStartErrorInfo, CameraStartErrorInfo)     \
    X(tagAudioErrorNotifyInfo, AudioErrorNotifyInfo)     \
    X(tagDeviceVolumeInfo, DeviceVolumeInfo)             \
    X(tagPoorNetWorkQualityInfo, PoorNetWorkQualityInfo) \
    X(tagAudioFrameData, AudioFrameData)

// Conference-state notifications: one entry of the chat's sensitive-word list (its word data).
#define KIVSDK_RECORD_tagSensitiveWordInfo(F) F(TEXT, wordData, 4096)
#define KIVSDK_STATE_NOTIFY_RECORDS(X) X(tagSensitiveWordInfo, SensitiveWordInfo)
