#pragma once
// Results of conference-control requests.

#include <cstdint>
#include <list>
#include <string>

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

// A chat query's answer, copied out of the core SDK's record: the messages are the SDK's own
// records, in the SDK's order; messageCount stays what the SDK said even when it gave no array.
struct tagKivQueryChatMessageResultInfo {
    std::string groupId;
    uint32_t messageCount = 0;
    std::list<KIVSDK::tagChatMessageInfo> messageList;
    uint64_t msgIdPart1 = 0;
    uint64_t msgIdPart2 = 0;
};

namespace KIVSDK {

class ConfCtrlResultCallback : public IKivConfCtrlResultCallbackReceiver,
                               public IKivPrivateConfCtrlResultCallbackReceiver,
                               public SendToUI {
public:
    explicit ConfCtrlResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfCtrlResultCallback() override = default;

    // More messages than one query page can hold are not copied.
    static constexpr uint32_t kMaxQueriedChatMessages = 10000;
    // The SDK's record as the chat handler reads it; null gives an empty record.
    static tagKivQueryChatMessageResultInfo CopyQueryChatMessageResult(const tagQueryChatMessageResultInfo* info);

    // Receivers (core SDK's threads).
    void OnSetAudienceVideoLayoutResult(tagSDKERR result, const char* reasonDesc) override;
    void OnHangupAttendeeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRemoveAttendeeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAddAttendeeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnLockConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnLockShareResult(tagSDKERR result, const char* reasonDesc, unsigned int isLock) override;
    void OnLockShareExResult(tagSDKERR result, const char* reasonDesc, unsigned int isLock) override;
    void OnInterpreterConfirmResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetLanguageChannelResult(tagSDKERR result, const char* reasonDesc, tagSetLanguageChannelType type) override;
    void OnLocalRecordGrantAttendeeResult(tagSDKERR result, const char* reasonDesc,
                                          const tagGrantAttendRecordResult* grantAttendRecordResult) override;
    void OnReserved1(tagSDKERR result, const char* reasonDesc, int value) override;
    void OnSwitchRoleByHostResult(tagSDKERR result, const char* reasonDesc,
                                  const tagSwitchRoleResult* switchRoleResult) override;
    void OnOperateCloudRecordResult(tagSDKERR result, const char* reasonDesc, tagCloudRecordType type) override;
    void OnOperateCloudLiveResult(tagSDKERR result, const char* reasonDesc, tagCloudLiveType liveType) override;
    void OnBroadcastAttendeeResult(tagSDKERR result, const char* reasonDesc, unsigned int isBroadcast) override;
    void OnBroadcastAuxPicResult(tagSDKERR result, const char* reasonDesc, unsigned int isBroadcast) override;
    void OnAllowAudienceJoinResult(tagSDKERR result, const char* reasonDesc, unsigned int isAllow) override;
    void OnAllowAudienceSpeakResult(tagSDKERR result, const char* reasonDesc, unsigned int isAllow) override;
    void OnMuteAllAttendeeResult(tagSDKERR result, const char* reasonDesc, unsigned int isMute) override;
    void OnRequestHostRoleResult(tagSDKERR result, const char* reasonDesc) override;
    void OnReleaseHostRoleResult(tagSDKERR result, const char* reasonDesc) override;
    void OnGrantHostRoleResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRetrieveHostRoleResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAttendeeHandsupResult(tagSDKERR result, const char* reasonDesc, unsigned int isHandsup) override;
    void OnMuteAttendeeResult(tagSDKERR result, const char* reasonDesc, unsigned int isMute) override;
    void OnAllowAttendeeUnMuteResult(tagSDKERR result, const char* reasonDesc, unsigned int isAllow) override;
    void OnSetCohostRightResult(tagSDKERR result, const char* reasonDesc, const tagSetCohostResult* info) override;
    void OnRenameResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAllowAttendeeRenameResult(tagSDKERR result, const char* reasonDesc, unsigned int isAllow) override;
    void OnPauseConfResult(tagSDKERR result, const char* reasonDesc, unsigned int isPause) override;
    void OnInviteShareResult(tagSDKERR result, const char* reasonDesc, const tagInviteShareResult* info) override;
    void OnAnswerInviteShareResult(tagSDKERR result, const char* reasonDesc, const tagInviteShareResult* info) override;
    void OnAllowWaitingAttendeeEnterResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAllowAllWaitingAttendeeEnterResult(tagSDKERR result, const char* reasonDesc) override;
    void OnUpdateAllowJoinUserTypeResult(tagSDKERR result, const char* reasonDesc,
                                         tagConfAllowJoinUserType type) override;
    void OnEndConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnOpenSubtitleResult(tagSDKERR result, const char* reasonDesc, unsigned int isOpen) override;
    void OnLeaveConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnReserved2(tagSDKERR result, const char* reasonDesc) override;
    void OnReserved3(tagSDKERR result, const char* reasonDesc) override;
    void OnReserved4(tagSDKERR result, const char* reasonDesc) override;
    void OnReserved5(tagSDKERR result, const char* reasonDesc, int value) override;
    void OnAllowAttendeeOpenCameraResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRemoveWaitingAttendeeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRemoveAllWaitingAttendeeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnMoveToWaitingRoomResult(tagSDKERR result, const char* reasonDesc) override;
    void OnOpenWaitingRoomResult(tagSDKERR result, const char* reasonDesc, unsigned int isOpen) override;
    void OnCreateBreakoutConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetBreakoutConfBasicSettingResult(tagSDKERR result, const char* reasonDesc) override;
    void OnControlBreakoutConfResult(tagSDKERR result, const char* reasonDesc, ControlBreakoutType type) override;
    void OnMoveAttendeeBeforeBreakoutConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAddBreakoutSubConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnModifyBreakoutSubConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnDeleteBreakoutSubConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAskHelpResult(tagSDKERR result, const char* reasonDesc, const tagAskHelpResult* info) override;
    void OnAnswerHelpResult(tagSDKERR result, const char* reasonDesc, const tagAnswerHelpResult* info) override;
    void OnMoveAttendeeInBreakoutConfResult(tagSDKERR result, const char* reasonDesc,
                                            const tagMoveBreakoutConfAttendeeResult* info) override;
    void OnSubscribeConfNotifysResult(tagSDKERR result, const char* reasonDesc) override;
    void OnJoinBreakoutConfSuccess(const tagJoinConfResultInfo* info) override;
    void OnRequestLocalRecordPermissionResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRequestStartCloudRecordResult(tagSDKERR result, const char* reasonDesc) override;
    void OnModifyInterruptSharePermissionResult(tagSDKERR result, const char* reasonDesc,
                                                tagInterruptSharePermission permission) override;
    void OnSendChatMessageResult(tagSDKERR result, const char* reasonDesc,
                                 const tagSendChatMessageResultInfo* info) override;
    void OnQueryChatMessageResult(tagSDKERR result, const char* reasonDesc,
                                  const tagQueryChatMessageResultInfo* info) override;
    void OnSwitchProjectionToConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnEndProjectionConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetAutoMuteResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetForbiddenScreenShotsEnableResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetWaterMarkEnableResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetDataGuardAudioEnableResult(tagSDKERR result, const char* reasonDesc, unsigned int isEnable) override;
    void OnSetDataGuardVideoEnableResult(tagSDKERR result, const char* reasonDesc, unsigned int isEnable) override;
    void OnSetCustomInfoResult(tagSDKERR result, const char* reasonDesc) override;
    void OnInviteIntelligentAssistantResult(tagSDKERR result, const char* reasonDesc) override;
    void OnOperateIntelligentAssistantResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRequestInviteIntelligentAssistantResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetQuestionAnswerModeResult(tagSDKERR result, const char* reasonDesc) override;

    // The private interface; its first two operations share their names with the public
    // interface's reserved ones and differ only in the arguments.
    void OnReserved1(tagSDKERR result, const char* reasonDesc) override;
    void OnReserved2(tagSDKERR result, const char* reasonDesc, int value) override;
    void OnSetChatPermissionResult(tagSDKERR result, const char* reasonDesc, ChatPermission permission) override;
    void OnSetExtendConfDurationResult(tagSDKERR result, const char* reasonDesc) override;
    void OnSetAnnotationPermissionResult(tagSDKERR result, const char* reasonDesc, unsigned int isConfLevel) override;
};

}  // namespace KIVSDK
