#include "Src/dataconf/data_conf_sdk_mgr.h"

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/frame_accessors.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

// Whether the meeting frame lies on the primary monitor.
int32_t FrameOnPrimary() {
    const HWND frame = GetFrameWorkHwnd();
    if (frame == nullptr || !IsWindow(frame)) {
        return 0;
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(frame, MONITOR_DEFAULTTONEAREST), &info);
    return info.dwFlags == MONITORINFOF_PRIMARY ? 1 : 0;
}

// No interruption permission is kept: only a host or co-host may take over another's share.
bool CanInterruptShare(const ConfState& state) { return state.GetAuthority() >= 2; }

}  // namespace

int DataConfSdkMgr::StartShare(int32_t shareType, HWND window, int32_t index, const std::string& text) {
    ConfState* state = ConfState::GetInstance();
    if (!state->IsInConf()) {
        LOG_ERR << "not in conf";
        return kErrNotInConf;
    }
    if (!NativeController::IsInDataConf()) {
        LOG_ERR << "not in data conf";
        return kErrNotInDataConf;
    }
    if (state->GetConfInfo().isAudience != 0) {
        LOG_ERR << "audience not support share";
        return kErrAudience;
    }
    const bool multiShare = state->GetIsCollaborateEnabled() && state->GetIsAllowMultiShare();
    if (!state->GetSelfIsInvitedShare() && !state->GetSelfShareState() && !multiShare) {
        if (state->GetIsShareLocked() == 1 && state->GetAuthority() < 2) {
            LOG_INFO << "Share locked and not chairman";
            return kErrShareLocked;
        }
        if (state->GetIsRecvDataSharing() && !CanInterruptShare(*state)) {
            LOG_INFO << "share can't be interrupted";
            return kErrShareLocked;
        }
    }
    LOG_INFO << "StartShare type=" << shareType << ", shareHwnd = " << static_cast<const void*>(window);
    state->SetCurrentShareCamera(shareType, reinterpret_cast<intptr_t>(window), static_cast<uint32_t>(index), text);
    return StartShareImpl(shareType, window, index);
}

int DataConfSdkMgr::StartShareImpl(int32_t shareType, HWND window, int32_t index) {
    ConfState* state = ConfState::GetInstance();
    const int32_t monitorIndex = shareType == kShareCamera ? 0 : index;
    const std::vector<MonitorInfoItem> monitors = CTools::GetAllMonitorInfo();
    // An index beyond the list falls back to the primary monitor.
    const MonitorInfoItem primary = CTools::GetPrimaryMonitorInfo();
    const MonitorInfoItem monitor = monitorIndex >= 0 && static_cast<size_t>(monitorIndex) < monitors.size()
                                        ? monitors[static_cast<size_t>(monitorIndex)]
                                        : primary;
    if (!state->GetIsSendData()) {
        state->SetFrameWndInPrimary(FrameOnPrimary());
    }
    const int32_t audio = state->GetShareAudio();
    const bool strategy = state->GetIsShareQualityFirst();
    int result = -1;
    switch (shareType) {
        case kShareMonitor:
            CTools::SetCurrentShareMonitor(monitor.isPrimary != 0, monitor.index);
            result = StartDataShare(nullptr, monitor.index, audio, strategy);
            break;
        case kShareApp:
            if (window != nullptr && IsWindow(window)) {
                DestroyDataShareAnnotationToolbar();
                const MonitorInfoItem holder = CTools::GetMonitorInfoByHwnd(window);
                CTools::SetCurrentShareMonitor(holder.isPrimary != 0, holder.index);
                result = StartDataShare(window, holder.index, audio, strategy);
            } else {
                LOG_ERR << "app share wnd is invalid";
            }
            break;
        case kShareWhiteBoard:
            CTools::SetCurrentShareMonitor(primary.isPrimary != 0, primary.index);
            result = StartDataWBShare(1, audio, strategy);
            break;
        case kShareCamera:
            result = StartCameraShare(index, audio, strategy);
            break;
        default:
            LOG_ERR << "share type is invalid";
            break;
    }
    state->SetIsReconnecting(false);
    return result;
}

int DataConfSdkMgr::StartDataShare(HWND window, int32_t monitorIndex, int32_t shareAudio, bool shareStrategy) {
    NativeController::ClearTransparentWndWhenAppShare(window);
    NativeController::SetTransparentWndWhenAppShare(window);
    const int result =
        static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StartMultiScreenShare, window,
                                       static_cast<unsigned int>(monitorIndex), shareAudio, shareStrategy ? 1u : 0u));
    LOG_INFO << " ui2sdk "
             << "StartMultiScreenShare "
             << ", shareHwnd = " << static_cast<const void*>(window) << ", monitorIndex = " << monitorIndex
             << ", shareAudio = " << shareAudio << ", shareStrategy = " << shareStrategy << ", ret = " << result;
    return result;
}

int DataConfSdkMgr::StartCameraShare(int32_t cameraIndex, int32_t shareAudio, bool shareStrategy) {
    const int result =
        static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StartCameraShare,
                                       static_cast<unsigned int>(cameraIndex), shareAudio, shareStrategy ? 1u : 0u));
    LOG_INFO << " ui2sdk "
             << "StartCameraShare "
             << ", cameraIndex = " << cameraIndex << ", shareAudio = " << shareAudio
             << ", shareStrategy = " << shareStrategy << ", ret = " << result;
    return result;
}

int DataConfSdkMgr::StartDataWBShare(int32_t value, int32_t shareAudio, bool shareStrategy) {
    LOG_INFO << " ui2sdk "
             << "StartDataWhiteBoard";
    return static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StartWhiteBoard, 0u, 0u, value,
                                          shareAudio, shareStrategy ? 1u : 0u));
}

void DataConfSdkMgr::DestroyDataShareAnnotationToolbar() {
    if (ConfState::GetInstance()->GetIsSendData()) {
        LOG_INFO << "close annotation toolbar";
    }
}

int DataConfSdkMgr::StopDataShare() {
    const int result = static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StopDataShare));
    LOG_INFO << " ui2sdk StopDataShare ret:" << result;
    if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
        cbk->OnStopShareResult(static_cast<uint32_t>(result), "");
    }
    return result;
}

int DataConfSdkMgr::GrantRemoteControlRightToAttendee(uint32_t userId, uint32_t isGrant) {
    const int result = static_cast<int>(
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, GrantRemoteControl, userId, isGrant));
    LOG_INFO << " ui2sdk GrantRemoteControl userId = " << userId << ", isGrant = " << isGrant
             << ", result = " << result;
    return result;
}

int DataConfSdkMgr::RejectRemoteControl(uint32_t userId) {
    const int result =
        static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, RejectRemoteControl, userId));
    LOG_INFO << " ui2sdk RejectRemoteControl userId = " << userId << ", result = " << result;
    return result;
}
