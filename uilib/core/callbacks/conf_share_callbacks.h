#pragma once
// Sharing, whiteboard and annotation results and notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfShareResultCallback : public IKivConfShareResultCallbackReceiver, public IKivPrivateConfShareResultCallbackReceiver, public SendToUI {
public:
    explicit ConfShareResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfShareResultCallback() override = default;

    // Its results (own screen share, data-share preparation) are not carried to the UI thread.
};

class ConfShareNotifyCallback : public IKivConfShareNotifyCallbackReceiver, public IKivPrivateConfShareNotifyCallbackReceiver, public SendToUI {
public:
    explicit ConfShareNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfShareNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    void OnSharingStoppedNotify(tagSharingStopReason reason) override;
    void OnWatchingShareTypeChanged(tagShareType shareType) override;
    void OnWatchingShareStatusChanged(tagShareWatchingStatus status) override;
    void OnSharingUserInfoChanged(tagAttendeeInfo attendeeInfo) override;

    void OnShareStoppedNotify(const tagStopShareInfo* info) override;
    void OnDataShareErrorNotify(unsigned int isSender, tagSDKERR errorCode) override;
    void OnShareAnnoStatusChange(int isOpen) override;
    void OnAuxAnnoStatusChange(unsigned int shareUserId, int isOpen) override;
    void OnDataSharingNotify(const tagScreenShareInfo* info) override;
    void OnReceiveWhiteBoardNotify(const tagWhiteBoardInfo* info) override;
    void OnAuxDataSharingNotify(const tagScreenShareInfoList* shareList) override;
    void OnStopWhiteBoardNotify(int isSelf) override;
    void OnReserved1() override {}
    void OnRecvDataShareFailedNotify() override;
    void OnShareRemoteControlStatusNotify(const tagRemoteControlStatus* info) override;
    void OnShareMemberNameChangeNotify(const tagDataMemberInfo* info) override;
    void OnReserved2(int) override {}
    void OnShareConfAppSharingStateNotify(int overlapWnd) override;
    void OnReserved3() override {}
    void OnJoinConfShareNotify(tagSDKERR result, int value, unsigned int confHandle, unsigned int isSupportShareStrategy,
                               unsigned int isAux) override;
    void OnShareReconnectNotify(tagShareReconnectState state) override;
    void OnStartDataShareNotify(tagSDKERR result, const char* reasonDesc, const tagScreenShareInfo* info) override;
    void OnStartWhiteBoardNotify(tagSDKERR result, const char* reasonDesc, const tagWhiteBoardInfo* info) override;
    void OnShareMessageNotify(tagDataConfNotifyMessageType messageType) override;
    void OnAnnoDynamicBackgroundNotify(unsigned int ability) override;
    void OnShareRenderScreenFailedNotify(tagSDKERR renderError) override;
    void OnStartAnnotationNotify(tagStartAnnotationResult result, tagStartAnnotationResultRole role) override;
    void OnAuxStartAnnotationNotify(tagStartAnnotationResult result, unsigned int userId) override;
    void OnIndependentAnnoNotify(tagIndependentAnnoStatus status, const tagIndependentAnnoInfo* info) override;
    void OnScreenSizeChangedNotify(const tagSizeInfo* info) override;
    void OnAuxScreenSizeChangedNotify(const tagAuxSizeInfo* info) override;
    void OnShareCaptureTypeChange(tagShareCaptureType capType) override;
    void OnShareCaptureTypeNeedSwitchNotify() override;
    void OnShareClearAndSmoothModeChangeNotify(unsigned int isClearAndSmoothMode) override;
    void OnShareAudioNotify(tagSDKERR result, tagShareAudioState state) override;
    void OnRecvKeyFrameNotify(unsigned int userId) override;
};

}  // namespace KIVSDK
