#pragma once
// Changes of the meeting's and the user's own state, and the attendee, speaker, audience and waiting lists.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfStateNotifyCallback : public IKivConfStateNotifyCallbackReceiver, public IKivPrivateConfStateNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfStateNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfStateNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    void OnMeetingInfoChanged(const tagMeetingInfo* meetingInfo) override;
    void OnSelfHandupChanged(int value) override;
    void OnSelfNameChanged(const tagSelfName* selfName) override;
    void OnSelfRoleChanged(int value) override;
    void OnSelfHasCloudRecordPermissionChanged(int value) override;
    void OnSelfHasCloudLivePermissionChanged(int value) override;
    void OnSelfHasLocalRecordPermissionChanged(unsigned int hasPermission, unsigned int value) override;
    void OnSelfLocalRecordStateChanged(int value) override;
    void OnSelfShareStateChanged(int value) override;
    void OnSelfIsInviteShareChanged(int value) override;
    void OnSelfShareModeChanged(tagConfShareMode value) override;
    void OnSelfAskHelpStatusChange(AskHelpStateType value) override;
    void OnSelfHasRetrieveHostPermissionChanged(unsigned int value) override;
    void OnConfModeTypeChanged(int value) override;
    void OnConfHasHostChanged(int value) override;
    void OnMultiShareTypeChanged(tagMultiShareType value) override;
    void OnConfHostChanged(int value) override;
    void OnConfBroadcastInfoChanged(const tagBroadcastInfo* broadcastInfo) override;
    void OnConfBroadcastAuxPicInfoChanged(const tagBroadcastAuxPicInfo* info) override;
    void OnConfRollCallInfoChanged(const tagRollCallInfo* rollCallInfo) override;
    void OnConfIsAllMutedChanged(int value) override;
    void OnConfIsSupportSubtitleChanged(int value) override;
    void OnConfIsAllowUnmuteChanged(int value) override;
    void OnConfIsLockedChanged(int value) override;
    void OnConfIsShareLockedChanged(int value) override;
    void OnChatPermissionChanged(ChatPermission value) override;
    void OnConfIsPausedChanged(int value) override;
    void OnConfVmrMaxDurationChanged(int value) override;
    void OnConfSupportCohostChanged(int value) override;
    void OnConfAttendeeSizeChanged(const tagConfAttendeeSizeInfo* sizeInfo) override;
    void OnConfHandupInfoChanged(const tagHandupInfo* handupInfo) override;
    void OnConfLocalRecordChanged(const tagLocalRecordInfo* localRecordInfo) override;
    void OnConfCloudRecordChanged(const tagCloudRecordInfo* cloudRecordInfo) override;
    void OnConfCloudRecordErrorNotify(tagSDKERR result, const char* reasonDesc) override;
    void OnParticipantReachMaxNumNotify(tagSDKERR result, const char* reasonDesc) override;
    void OnConfCloudLiveChanged(tagCloudLiveStatus value) override;
    void OnConfLiveTypeChanged(tagConfLiveType value) override;
    void OnConfNoStreamNotify(int value) override;
    void OnAttendeeListChanged(const tagAttendeeList* attendeeList) override;
    void OnVideoAttendeeListChanged(const tagAttendeeList* attendeeList) override;
    void OnSpeakerListChanged(const tagSpeakerList* speakerList) override;
    void OnConfAllowJoinTypeChanged(int value) override;
    void OnConfSupportInviteShareChanged(int value) override;
    void OnConfForbiddenScreenShotsEnableChanged(tagForbiddenScreenShotsEnableType value) override;
    void OnConfWaterMarkEnableChanged(tagWaterMarkEnableType value) override;
    void OnLiveWebinarAudienceInfo(const tagLiveWebinarInfo* info) override;
    void OnShareStateForLiveWebinarAudience(const tagLiveWebinarShareInfo* info) override;
    void OnConfOnlyAllowOpenCameraChanged(unsigned int value) override;
    void OnCustomMultiPictureInfoChanged(const tagCustomMultiPictureInfo* info) override;
    void OnMainVideoUserIdChanged(int value) override;
    void OnInviteOpenMicNotify(unsigned int isOpen, int openType, unsigned int inviterUserId) override;
    void OnRefuseOpenMicNotify(int value) override;
    void OnInviteOpenCameraNotify(unsigned int isOpen, unsigned int inviterUserId, int inviteReason) override;
    void OnRefuseOpenCameraNotify(int value) override;
    void OnConfSupportWaitingRoomChanged(int value) override;
    void OnConfIsOpenWaitingRoomChanged(int value) override;
    void OnWaitingListChanged(const tagAttendeeList* waitingList) override;
    void OnAudioQualityNotify(const tagAudioQualityInfo* info) override;
    void OnAudioEchoDetectedNotify(const tagAudioEchoDetectedInfo* info) override;
    void OnAudioBGMDetectResult() override;
    void OnAudioRecvShareSound(const tagAudioShareAudioInfo* info) override;
    void OnSelfAllowSpeakChanged(int value) override;
    void OnSelfCanSwitchToAudienceChanged(int value) override;
    void OnConfAudienceSizeChanged(int value) override;
    void OnConfAudienceVideoLayoutChanged(int value) override;
    void OnConfIsAllowAudienceJoinChanged(int value) override;
    void OnAudienceListChanged(const tagAttendeeList* audienceList) override;
    void OnAudienceInfoSizeChanged(const tagShowAttendeeInfo* showAttendeeInfo) override;
    void OnAudienceListLimitChanged(unsigned int value) override;
    void OnConfSimuInterpretChanged(const tagSimuInterpretInfo* simuInterpretInfo) override;
    void OnVirtualHumanDriveStateChanged(unsigned int value) override;
    void OnConfIsSimuInterpretOpenedChanged(int value) override;
    void OnSelfInterpreterChanged(const tagSelfInterpreterInfo* interpreterInfo) override;
    void OnConfSupportSimuInterpretChanged(unsigned int value) override;
    void OnSensitiveWordChanged(const tagSensitiveWordList* list) override;
    void OnSupportAnnotationPermissionChanged(unsigned int value) override;
    void OnJoinStatusChanged(tagJoinStatusType value) override;
    void OnEnableRequestAnnotationNotify(unsigned int value) override;
    void OnEnableAnnotatorDynamicBackgroundNotify(unsigned int value) override;
    void OnGuestWaitingBeforeConfInfoChanged(const tagGuestWaitingBeforeConfInfo* info) override;
    void OnAudienceWaitingInfoChanged(const tagAudienceWaitingInfo* info) override;
    void OnBreakoutConfStateChanged(BreakoutConfStatus value) override;
    void OnServerMultiPicChanged(const tagServerMultiPicInfo* info) override;
    void OnInterruptSharePermissionChanged(tagInterruptSharePermission value) override;
    void OnOperateNetworkErrNotify(tagSDKERR result, const char* reasonDesc) override;
    void OnTransferChairManNotify(const tagTransferChairManResultInfo* info) override;
    void OnSummaryStateChangedNotify(tagSummaryState value) override;
    void OnSimultaneousInterpretationTypeChanged(tagSimultaneousInterpretType value) override;
    void OnSelfConstantInfoChanged(const tagSelfConstantInfo* info) override;
    void OnSupportSecondaryDialingNotify(unsigned int value) override;
    void OnConfSubtitleLanguageSrcChanged(const tagConfSubtitleLanguageInfoList* list) override;
    void OnConfSubtitleLanguageDstChanged(const tagConfSubtitleLanguageInfoList* list) override;
    void OnResourceUsageStateChanged(const tagResourceUsageChangedInfo* info) override;

    // Private conference-state notifications.
    void OnConfSupportAiRecordChanged(int value) override;
    void OnVoteInfoNotify(const tagVoteInfo* info) override;
    void OnAnnotationPermissionChanged(AnnotationPermission permission, unsigned int isConfLevel) override;
    void OnConfMediaFlowModeChanged(tagConfMediaFlowMode value) override;
    void OnConfSupportAudioTnrInMediaSeparateNotify(unsigned int value) override;
    void OnConfEventInfoNotify(const char* reasonDesc) override;
};

}  // namespace KIVSDK
