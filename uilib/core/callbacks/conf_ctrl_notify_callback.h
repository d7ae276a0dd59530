#pragma once
// Conference-control notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfCtrlNotifyCallback : public IKivConfCtrlNotifyCallbackReceiver,
                               public IKivPrivateConfCtrlNotifyCallbackReceiver,
                               public SendToUI {
public:
    explicit ConfCtrlNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfCtrlNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    void OnSwitchRoleNotify(const tagSwitchRoleInfo* switchRoleInfo) override;
    void OnInviteShareNotify(unsigned int isShare) override;
    void OnAnswerShareNotify(unsigned int userId, tagSDKERR result) override;
    void OnRecordWhenEndConfNotify(const tagRecordNotifyWhenConfEndInfo* recordInfo) override;
    void OnRealTimeSubtitleInfoNotify(const tagRealTimeSubtitle* realTimeSubtitle) override;
    void OnSubtitleRecordNotify(const tagSubtitleRecordInfo* subtitleInfo) override;
    void OnStopLocalRecordReasonNotify(tagStopLocalRecordReason reason) override;
    void OnAddAttendeeNotify(const tagAddAttendeeInfoList* resultList) override;
    void OnSelfLocalRecordStateNotify(const tagLocalRecordPathInfo* pathInfo) override;
    void OnRecvRequestAnnotationNotify() override;
    void OnBreakoutConfSettingNotify(const tagBreakoutConfSetting* breakoutInfo) override;
    void OnAttendeeListSupportBreakoutConfNotify(
        const tagBreakoutConfAttendeesList* breakoutConfAttendeesList) override;
    void OnSubConfListInBreakoutConfNotify(const tagConfInfoInBreakoutConf* breakoutSubConfList) override;
    void OnOnlineAttendeeListInBreakoutConfNotify(
        const tagBreakoutConfAttendeesList* dynamicBreakoutConfAttendeesList) override;
    void OnMoveAttendeeInBreakoutConfNotify(
        const tagMoveBreakoutConfAttendeeInfo* moveBreakoutConfAttendeeInfo) override;
    void OnAskHelpNotify(const tagAskHelpParam* askHelpParam) override;
    void OnAnswerHelpNotify(const tagAnswerHelpParam* answerHelpParam) override;
    void OnStopBreakoutConfNotify() override;
    void OnScanJoinConfNotify(const tagScanJoinConfResultParam* scanJoinConfResultParam) override;
    void OnBreakoutConfConnectedNotify(const tagConfConnectedInfo* info) override;
    void OnLocalRecordPermissionRequestNotify(const tagRecordRequestParam* param) override;
    void OnStartCloudRecordRequestNotify(const tagRecordRequestParam* param) override;
    void OnAnswerLocalRecordPermissionRequestNotify(const tagAnswerParam* param) override;
    void OnAnswerStartCloudRecordRequestNotify(const tagAnswerParam* param) override;
    void OnWebsocketAuthFail() override;
    void OnLocalRecordingError(tagLocalRecordingErrorType error) override;
    void OnChatMessageRefreshNotify(const tagLatestChatMessageInfo* info) override;
    void OnAppNotify(const tagAppNotifyList* list) override;
    void OnVirtualHumanDriveInfoNotify(const tagVirtualHumanDriveInfoNotifyList* list) override;
    void OnReQueryChatMessageNotify() override;
    void OnAllowWaitingAttendeeEnterNotify(tagSDKERR result, const char* reasonDesc) override;
    void OnMoveBreakoutConfAttendeeNotify(
        const tagMoveBreakoutConfAttendeeNotifyInfo* moveBreakoutConfAttendeeNotifyInfo) override;
    // Taken and dropped: the UI does not offer the assistant invitation.
    void OnInviteIntelligentAssistantRequestNotify(const tagIntelligentAssistantRequestParam*) override {}
    void OnAnswerInviteIntelligentAssistantRequestNotify(const tagAnswerParam*) override {}

    // Private interface.
    void OnExtendConfNotify(const tagConfEndNotifyInfo* confEndNotifyInfo) override;
    void OnApplicationNotify(const char* text) override;
};

}  // namespace KIVSDK
