// Per-user changes of the video cells. The layout's watch logic that shows them is not part of this
// build, so the handlers keep what the rest of the UI reads: the per-user network quality, the
// local network warning and the host's stream-type report.

#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

void NativeSdkMsgHandler::HandleVideoNameChanged(VideoCellInfoNotifyType type, unsigned int userId) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId;
}

void NativeSdkMsgHandler::HandleVideoIsMuteChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                   unsigned int isMute, KIVSDK::tagAudioState audioState) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", isMute = " << isMute
             << ", audioState = " << audioState;
}

void NativeSdkMsgHandler::HandleVideoIsHandupChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                     unsigned int isHandup) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", isHandup = " << isHandup;
}

void NativeSdkMsgHandler::HandleVideoIsMaxSpeakerChanged(VideoCellInfoNotifyType type, unsigned int userId) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId;
}

void NativeSdkMsgHandler::HandleVideoIsLoadingChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                      unsigned int isLoading) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", isLoading = " << isLoading;
}

void NativeSdkMsgHandler::HandleVideoStreamTypeChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                       KIVSDK::StreamType streamType) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", streamType = " << streamType;
    // The host hears of it also when no layout shows the cell.
    if (m_nativeConfServiceCbk != nullptr) {
        tagKivVideoStreamTypeInfo info{};
        info.userId = userId;
        info.streamType = streamType;
        m_nativeConfServiceCbk->OnVideoStreamTypeChanged(info);
    }
}

void NativeSdkMsgHandler::HandleVideoNetQualityChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                       unsigned int quality) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", quality = " << quality;
    // The store ignores user id 0.
    ConfState::GetInstance()->SetMemberVideoNetQuality(static_cast<int32_t>(userId), static_cast<int32_t>(quality));
    if (type == VIDEO_CELL_INFO_LOCAL) {
        HandleLocalNetworkQuality(quality);
    }
}

void NativeSdkMsgHandler::HandleVideoPriorityChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                     unsigned int priority) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", priority = " << priority;
}

void NativeSdkMsgHandler::HandleVideoCallStatusChanged(VideoCellInfoNotifyType type, unsigned int userId,
                                                       KIVSDK::tagTelCallStatusType callStatus) {
    LOG_INFO << "notifyType = " << type << ", userId = " << userId << ", callStatus = " << callStatus;
}
