#pragma once
// Camera, microphone, loudspeaker, network and audio-processing notifications.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfDeviceNotifyCallback : public IKivConfDeviceNotifyCallbackReceiver,
                                 public IKivPrivateConfDeviceNotifyCallbackReceiver,
                                 public SendToUI {
public:
    explicit ConfDeviceNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfDeviceNotifyCallback() override = default;

    // Receivers (core SDK's threads). Every device notification is posted uncoalesced.
    void OnCameraStateChanged(tagDeviceStatus value) override;
    void OnMicStateChanged(int value) override;
    void OnAudioStateChanged(tagAudioState value) override;
    void OnSpeakStateChanged(int value) override;
    void OnCameraDevicesChanged(const tagCameraDetailInfoList* list) override;
    void OnMicDevicesChanged(const tagMicDetailInfoList* list) override;
    void OnMicDevicesAttributesChanged(const tagMicDeviceInfo* info) override;
    void OnAlgoAbilityChanged(tagAlgoAbility value) override;
    void OnSpeakerDevicesChanged(const tagSpkDetailInfoList* list) override;
    void OnDevicesHowlStatusNotify(tagHowlStatus value) override;
    void OnSysMicIsMutedNotify(unsigned int value) override;
    void OnSysSpkIsMutedNotify(unsigned int value) override;
    void OnMicInputLevelNotify(int value) override;
    void OnSpeakOutputLevelChangeNotify(unsigned int value) override;
    void OnVoiceDetectNotify() override;
    void OnAudioRouteChanged(int value) override;
    void OnPoorNetworkQualityNotify(tagLowNetWorkType value) override;
    void OnPoorNetworkQualityInfoNotify(const tagPoorNetWorkQualityInfo* info) override;
    void OnNetJitterTMMBRNotify(tagTMMBRMsgType value) override;
    void OnReserved1(int value) override;
    void OnCameraStartErrorNotifyEx(const tagCameraStartErrorInfo* info) override;
    void OnCameraStartResult(tagCameraStartErrorType value) override;
    void OnAudioDeviceSysApiErrorNotify(const tagAudioErrorNotifyInfo* info) override;
    void OnCPUUsageTooHighNotify(tagCPUTooHighType value) override;
    void OnVirtualBackgroundErrorNotify(tagBgTypeErr value) override;
    // Handed to the host at once on the SDK's thread: the frame is valid only during the call.
    void OnAudioFrameNotify(const tagAudioFrameData* info) override;
    void OnStopPlayAudioFileNotify(int value) override;
    void OnVoiceprintRecordNotify(const tagVoiceprintRecordResult* info) override;
    void OnPnrDetectSpeechDistortionNotify() override;
    void OnPnrDamageVqmNotify(const char* reasonDesc) override;
    void OnDeviceVolumeChanged(const tagDeviceVolumeInfo* info) override;
    void OnRestoreSpkOpenNotify(tagSDKERR result) override;
    void OnRestoreMicOpenNotify(tagSDKERR result) override;
    void OnMicDevicesSizeQuickChange() override;
    void OnAudioStartPlayResult(tagSDKERR result, const char* reasonDesc) override;
    void OnFirstVideoFrameNotify(unsigned int value) override;
    void OnNetworkProxyErrorNotify() override;
    void OnVxWorkspacePluginVersionChanged(const tagVxWorkspacePluginVersion* info) override;
};

}  // namespace KIVSDK
