#include "callbacks/conf_share_callbacks.h"

#include <list>

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"

namespace KIVSDK {

using Handler = NativeSdkMsgHandler;

// No sharing notification is coalesced. The warning is written in the receiver so that it
// carries the receiver's own tag.
#define SHARE_POST_OR_WARN(failText, ...)                          \
    if (!PostBound(*this, 0, kNoUserId, __VA_ARGS__)) {            \
        LOG_WARN << failText;                                      \
    }
#define SHARE_POST(...) SHARE_POST_OR_WARN("new UICallback error!", __VA_ARGS__)

// ---- IKivConfShareNotifyCallback: logged only ----

void ConfShareNotifyCallback::OnSharingStoppedNotify(tagSharingStopReason reason) {
    LOG_INFO << "recv nativesdk conf OnSharingStoppedNotify reason = " << reason;
}

void ConfShareNotifyCallback::OnWatchingShareTypeChanged(tagShareType shareType) {
    LOG_INFO << "recv nativesdk conf OnWatchingShareTypeChanged shareType = " << shareType;
}

void ConfShareNotifyCallback::OnWatchingShareStatusChanged(tagShareWatchingStatus status) {
    LOG_INFO << "recv nativesdk conf OnWatchingShareStatusChanged status = " << status;
}

void ConfShareNotifyCallback::OnSharingUserInfoChanged(tagAttendeeInfo) {
    LOG_INFO << "recv nativesdk conf OnSharingUserInfoChanged";
}

// ---- IKivPrivateConfShareNotifyCallback ----

void ConfShareNotifyCallback::OnShareStoppedNotify(const tagStopShareInfo* info) {
    if (info == nullptr) {
        LOG_ERR << "stopShareInfo is nullptr";
        return;
    }
    LOG_INFO << "recv nativesdk conf OnShareStoppedNotify, isSender = " << info->isSender
             << " , stopShareReason = " << info->stopReason;
    SHARE_POST(&Handler::HandleShareStoppedNotify, *info);
}

void ConfShareNotifyCallback::OnDataShareErrorNotify(unsigned int isSender, tagSDKERR errorCode) {
    LOG_INFO << "recv nativesdk. isSender: " << isSender << "; errorCode: " << errorCode;
    SHARE_POST(&Handler::HandleDataShareErrorNotify, isSender, errorCode);
}

void ConfShareNotifyCallback::OnShareAnnoStatusChange(int isOpen) {
    LOG_INFO << "recv nativesdk conf OnShareAnnoStatusChange";
    SHARE_POST(&Handler::HandleDataConfAnnoStatus, isOpen);
}

void ConfShareNotifyCallback::OnAuxAnnoStatusChange(unsigned int shareUserId, int isOpen) {
    LOG_INFO << "recv nativesdk conf OnAuxAnnoStatusChange";
    SHARE_POST(&Handler::HandleAuxAnnoStatusChange, shareUserId, isOpen);
}

void ConfShareNotifyCallback::OnDataSharingNotify(const tagScreenShareInfo* info) {
    LOG_INFO << "recv nativesdk conf OnDataSharingNotify";
    if (info == nullptr) {
        LOG_ERR << "sharingInfo is nullptr";
        return;
    }
    SHARE_POST(&Handler::HandleDataSharingNotify, *info);
}

void ConfShareNotifyCallback::OnReceiveWhiteBoardNotify(const tagWhiteBoardInfo* info) {
    LOG_INFO << "recv nativesdk conf OnReceiveWhiteBoardNotify";
    if (info == nullptr) {
        LOG_ERR << "wbInfo is nullptr";
        return;
    }
    SHARE_POST(&Handler::HandleReceiveWhiteBoardNotify, *info);
}

void ConfShareNotifyCallback::OnAuxDataSharingNotify(const tagScreenShareInfoList* shareList) {
    if (shareList == nullptr) {
        LOG_ERR << "sharingInfoList is nullptr";
        return;
    }
    std::list<tagScreenShareInfo> shares;
    if (!CopyItems(*shareList, shares)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    LOG_INFO << "size = " << shares.size();
    SHARE_POST(&Handler::HandleDataShareNotify, std::move(shares));
}

void ConfShareNotifyCallback::OnStopWhiteBoardNotify(int isSelf) {
    LOG_INFO << "recv nativesdk conf OnStopWhiteBoardNotify";
    SHARE_POST(&Handler::HandleStopWhiteBoardNotify, static_cast<unsigned int>(isSelf));
}

void ConfShareNotifyCallback::OnRecvDataShareFailedNotify() {
    LOG_KEYINFO << "recv nativesdk conf OnRecvDataShareFailedNotify";
    SHARE_POST(&Handler::HandleRecvDataShareFailedNotify);
}

void ConfShareNotifyCallback::OnShareRemoteControlStatusNotify(const tagRemoteControlStatus* info) {
    LOG_INFO << "recv nativesdk conf OnShareRemoteControlStatusNotify";
    if (info == nullptr) {
        LOG_ERR << "remoteStatus is nullptr";
        return;
    }
    SHARE_POST(&Handler::HandleRemoteControlStatusNotify, *info);
}

void ConfShareNotifyCallback::OnShareMemberNameChangeNotify(const tagDataMemberInfo* info) {
    LOG_INFO << "recv nativesdk conf OnShareMemberNameChangeNotify";
    if (info == nullptr) {
        LOG_ERR << "dataMemberInfo is nullptr";
        return;
    }
    SHARE_POST(&Handler::HandleShareMemberNameChangeNotify, *info);
}

void ConfShareNotifyCallback::OnShareConfAppSharingStateNotify(int overlapWnd) {
    LOG_INFO << "recv nativesdk conf OnShareConfAppSharingStateNotify";
    SHARE_POST(&Handler::HandleAppSharingState, overlapWnd);
}

void ConfShareNotifyCallback::OnJoinConfShareNotify(tagSDKERR result, int, unsigned int confHandle,
                                                    unsigned int isSupportShareStrategy, unsigned int isAux) {
    LOG_KEYINFO << "recv nativesdk conf OnJoinConfShareNotify result = " << result << ", confHandle = " << confHandle
                << ", isAux = " << isAux;
    SHARE_POST(&Handler::HandleDataConfJoinResult, result, confHandle, isSupportShareStrategy, isAux);
}

void ConfShareNotifyCallback::OnShareReconnectNotify(tagShareReconnectState state) {
    LOG_KEYINFO << "recv nativesdk conf OnShareReconnectResult result = " << state;
    SHARE_POST(&Handler::HandleShareReconnectResult, state);
}

void ConfShareNotifyCallback::OnStartDataShareNotify(tagSDKERR result, const char*, const tagScreenShareInfo* info) {
    LOG_INFO << "recv nativesdk conf OnJoinConfShareResult result = " << result;
    SHARE_POST(&Handler::HandleStartDataShareResult, result, CopyRecord(info));
}

void ConfShareNotifyCallback::OnStartWhiteBoardNotify(tagSDKERR result, const char*, const tagWhiteBoardInfo* info) {
    LOG_INFO << "recv nativesdk conf OnStartWhiteBoardResult result = " << result;
    SHARE_POST(&Handler::HandleStartWhiteBoardResult, result, CopyRecord(info));
}

void ConfShareNotifyCallback::OnShareMessageNotify(tagDataConfNotifyMessageType messageType) {
    LOG_INFO << "recv nativesdk conf OnShareMessageNotify messageType: " << messageType;
    SHARE_POST(&Handler::HandleDataShareMessage, messageType);
}

void ConfShareNotifyCallback::OnAnnoDynamicBackgroundNotify(unsigned int ability) {
    LOG_INFO << "annoDynamicBackGroundAbility = " << ability;
    SHARE_POST_OR_WARN("OnAnnoDynamicBackgroundNotify UICallback error!", &Handler::HandleDataConfAnnoAbility, ability);
}

void ConfShareNotifyCallback::OnShareRenderScreenFailedNotify(tagSDKERR renderError) {
    LOG_INFO << "renderError" << renderError;
    SHARE_POST_OR_WARN("new UICallback error", &Handler::HandleShareRenderFailed, renderError);
}

void ConfShareNotifyCallback::OnStartAnnotationNotify(tagStartAnnotationResult result,
                                                      tagStartAnnotationResultRole role) {
    LOG_INFO << "recv nativesdk conf OnStartAnnotationNotify result: " << result << "  role: " << role;
    SHARE_POST(&Handler::HandleStartAnnotationNotify, result, role);
}

void ConfShareNotifyCallback::OnAuxStartAnnotationNotify(tagStartAnnotationResult result, unsigned int userId) {
    LOG_INFO << "recv nativesdk conf OnAuxStartAnnotationNotify result: " << result << "  userId: " << userId;
    SHARE_POST(&Handler::HandleAuxStartAnnotationNotify, result, userId);
}

void ConfShareNotifyCallback::OnIndependentAnnoNotify(tagIndependentAnnoStatus status,
                                                      const tagIndependentAnnoInfo* info) {
    const tagIndependentAnnoInfo copy = CopyRecord(info);
    LOG_INFO << "recv nativesdk conf OnStartAnnotationNotify status: " << status << ", errorCode = " << copy.errorCode
             << ", userId = " << copy.userId;
    SHARE_POST(&Handler::HandleIndependentAnnoNotify, status, copy);
}

void ConfShareNotifyCallback::OnScreenSizeChangedNotify(const tagSizeInfo* info) {
    if (info == nullptr) {
        LOG_ERR << "recv nativesdk conf OnScreenSizeChangedNotify: sizeInfo is nullptr";
        return;
    }
    LOG_INFO << "recv nativesdk conf OnScreenSizeChangedNotify, width: " << info->width << "; height: " << info->height;
    SHARE_POST(&Handler::HandleScreenSizeChangedNotify, info->width, info->height);
}

void ConfShareNotifyCallback::OnAuxScreenSizeChangedNotify(const tagAuxSizeInfo* info) {
    if (info == nullptr) {
        LOG_ERR << "sizeInfo is nullptr";
        return;
    }
    LOG_INFO << "width: " << info->width << "; height: " << info->height << "; shareUserId: " << info->userId;
    SHARE_POST(&Handler::HandleAuxScreenSizeChangedNotify, *info);
}

void ConfShareNotifyCallback::OnShareCaptureTypeChange(tagShareCaptureType capType) {
    LOG_INFO << "recv nativesdk conf OnShareCaptureTypeChange, capType = " << capType;
    SHARE_POST(&Handler::HandleShareCaptureTypeChangeNotify, capType);
}

void ConfShareNotifyCallback::OnShareCaptureTypeNeedSwitchNotify() {
    LOG_INFO << "recv nativesdk conf OnShareCaptureTypeNeedSwitchNotify";
    SHARE_POST(&Handler::HandleShareCaptureTypeNeedSwitchNotify);
}

void ConfShareNotifyCallback::OnShareClearAndSmoothModeChangeNotify(unsigned int isClearAndSmoothMode) {
    LOG_INFO << "recv nativesdk conf OnShareClearAndSmoothModeChangeNotify, isClearAndSmoothMode: "
             << isClearAndSmoothMode;
    SHARE_POST(&Handler::HandleShareClearAndSmoothModeChangeNotify, isClearAndSmoothMode);
}

void ConfShareNotifyCallback::OnShareAudioNotify(tagSDKERR result, tagShareAudioState state) {
    LOG_INFO << "result"
             << " = " << result << ", "
             << "shareAudioState"
             << " = " << state;
    SHARE_POST(&Handler::HandleShareAudioNotify, result, state);
}

void ConfShareNotifyCallback::OnRecvKeyFrameNotify(unsigned int userId) {
    LOG_INFO << "recv nativesdk conf OnRecvKeyFrameNotify userId: " << userId;
    SHARE_POST(&Handler::HandleRecvKeyFrameNotify, userId);
}

#undef SHARE_POST
#undef SHARE_POST_OR_WARN

}  // namespace KIVSDK
