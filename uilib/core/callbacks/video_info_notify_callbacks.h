#pragma once
// Per-user changes of the local, normal and special video cells.

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

// The nine cell changes, received alike by the three kinds of cells.
#define KIV_VIDEO_INFO_RECEIVERS_DECL                                                                       \
    void OnVideoNameChanged(unsigned int userId, const char* name) override;                                \
    void OnVideoIsMuteChanged(unsigned int userId, unsigned int isMute, tagAudioState audioState) override; \
    void OnVideoIsHandupChanged(unsigned int userId, unsigned int isHandup) override;                       \
    void OnVideoIsMaxSpeakerChanged(unsigned int userId) override;                                          \
    void OnVideoIsLoadingChanged(unsigned int userId, unsigned int isLoading) override;                     \
    void OnVideoStreamTypeChanged(unsigned int userId, StreamType streamType) override;                     \
    void OnVideoNetQualityChanged(unsigned int userId, unsigned int quality) override;                      \
    void OnVideoPriorityChanged(unsigned int userId, unsigned int priority) override;                       \
    void OnVideoCallStatusChanged(unsigned int userId, tagTelCallStatusType callStatus) override;

class LocalVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit LocalVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~LocalVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    KIV_VIDEO_INFO_RECEIVERS_DECL
};

class NormalVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit NormalVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~NormalVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    KIV_VIDEO_INFO_RECEIVERS_DECL
};

class SpecialVideoInfoNotifyCallback : public IKivVideoInfoNotifyCallbackReceiver, public SendToUI {
public:
    explicit SpecialVideoInfoNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~SpecialVideoInfoNotifyCallback() override = default;

    // Receivers (core SDK's threads).
    KIV_VIDEO_INFO_RECEIVERS_DECL
};

#undef KIV_VIDEO_INFO_RECEIVERS_DECL

}  // namespace KIVSDK
