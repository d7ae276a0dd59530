// The own share's start, the highlight of a shared window, the data conference's status, the
// share-audio dialog and the data view of received shares.

#include <memory>
#include <string>
#include <vector>

#include "Src/dataconf/data_conf_sdk_mgr.h"
#include "Src/framewnd/share_conf_ctrl_wnd.h"
#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/async/async_manager.h"
#include "infra/config/frame_accessors.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "mainwnd/startshare_records.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int32_t kNoShareType = 4;
constexpr int kAnnoRefreshDelayMs = 300;

// The index of the camera that the request names (by name or by its identifying text), or -1.
int32_t FindCameraIndex(const std::vector<KIVSDK::tagCameraDetailInfo>& cameras, const std::string& name) {
    for (const auto& camera : cameras) {
        if (!name.empty() && (native_controller_detail::NameOf(camera.deviceName) == name ||
                              native_controller_detail::NameOf(camera.cameraUniqueId) == name)) {
            return static_cast<int32_t>(camera.index);
        }
    }
    return -1;
}

}  // namespace

ShareConfCtrlWnd* NativeMainWnd::NewDataControlWnd() { return new ShareConfCtrlWnd(); }

void NativeMainWnd::DeleteDataControlWnd(ShareConfCtrlWnd* wnd) { delete wnd; }

LRESULT NativeMainWnd::OnStartShare(WPARAM request, LPARAM isOwnedCopy) {
    const auto* param = reinterpret_cast<const StartShareParam*>(request);
    // Only the replay hands its copy over; the host's sender keeps its record.
    native_main_wnd_detail::Request<StartShareParam> owned(isOwnedCopy != 0 ? const_cast<StartShareParam*>(param)
                                                                            : nullptr);
    if (param == nullptr) {
        LOG_ERR << "shareParam is nullptr";
        return 1;
    }
    ConfState* state = ConfState::GetInstance();
    int32_t isPrepareSharing = 0;
    int32_t oldShareType = kNoShareType;
    state->GetStartSharingState(isPrepareSharing, oldShareType);
    if (isPrepareSharing != 0) {
        LOG_ERR << "has dataconf is preparing, return fail";
        return 1;
    }
    isPrepareSharing = 1;
    oldShareType = kNoShareType;
    if (state->GetIsSendData()) {
        intptr_t id = 0;
        uint32_t number = 0;
        std::string name;
        state->GetCurSharingSelfInfo(oldShareType, id, number, name);
    }
    LOG_INFO << "startState.isPrepareSharing = " << isPrepareSharing << ", startState.oldShareType = " << oldShareType;
    state->SetStartSharingState(isPrepareSharing, oldShareType);
    CTools::SetControlUIMonitor(param->uiControlMonitor);
    int result = 0;
    if (param->shareType == DataConfSdkMgr::kShareCamera) {
        const std::string cameraName = native_controller_detail::NameOf(param->name);
        std::vector<KIVSDK::tagCameraDetailInfo> cameras;
        NativeController::GetCameraDevice(cameras);
        const int32_t index = FindCameraIndex(cameras, cameraName);
        if (index == -1) {
            LOG_ERR << "camera not found";
            state->SetStartSharingState(0, kNoShareType);
            return kErrNoVideoDevice;
        }
        result = DataConfSdkMgr::StartShare(DataConfSdkMgr::kShareCamera, nullptr, index, cameraName);
    } else {
        const MonitorInfoItem monitor =
            CTools::GetMonitorInfoV(param->monitorShareInfo, CTools::GetPrimaryMonitorInfo());
        const auto window = reinterpret_cast<HWND>(static_cast<uintptr_t>(param->appHandle));
        result = DataConfSdkMgr::StartShare(param->shareType, window, monitor.index, "");
    }
    if (result != 0) {
        LOG_ERR << "start share fail, result = " << result;
        state->SetStartSharingState(0, kNoShareType);
    }
    return result;
}

LRESULT NativeMainWnd::OnHighlightSharedWnd(WPARAM request, LPARAM reply) {
    auto* param = reinterpret_cast<HighlightSharedWndParam*>(request);
    auto* highlightWnd = reinterpret_cast<HWND*>(reply);
    if (param == nullptr || highlightWnd == nullptr) {
        LOG_ERR << "pHighlightParam or pHighlightHwnd = NULL";
        return 0;
    }
    param->notify = m_services.jsNotify;
    m_dataControlWnd->HighlightSharedWnd(*param, highlightWnd);
    return 0;
}

LRESULT NativeMainWnd::OnSetDataConfStatus(WPARAM record) {
    const auto* info = reinterpret_cast<const DataConfStatusInfo*>(record);
    if (info == nullptr) {
        LOG_ERR << "dataParam is nullptr";
        return 1;
    }
    ConfState* state = ConfState::GetInstance();
    const int32_t userId =
        info->shareUserId.present != 0 ? info->shareUserId.value : state->GetDefaultViewSharingOwnerInfo().shareUserId;
    if (info->annoState.present != 0) {
        const int32_t annoState = info->annoState.value;
        LOG_INFO << "annoState = " << annoState << ", userId = " << userId;
        if (DVFrameworkInterface* frame = GetFrameWorkInterface()) {
            if (DVDataViewInterface* view = frame->GetDataView()) {
                view->SetAnnoState(userId, annoState);
            }
        }
        state->SetAnnoState(annoState, userId);
        if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
            cbk->OnAnnotationStateUpdataNotify(static_cast<uint32_t>(annoState));
        }
    }
    if (info->dataConfHandle.present != 0) {
        DataConfViewInfo owner = state->GetCurDefaultSharingOwner();
        owner.confHandle = info->dataConfHandle.value;
        CTools::SetCurrentConfInfo(owner);
        state->SetDataConfHandle(info->dataConfHandle.value);
    }
    if (info->isSupportShareStrategy.present != 0) {
        state->SetIsSupportShareStrategy(info->isSupportShareStrategy.value);
    }
    if (state->GetBusyFlag() != 0) {
        if (m_confFrameWorkWnd.IsWindowLive()) {
            PostMessageW(m_confFrameWorkWnd.GetHWND(), kFrameStartPendingShare, 0, 0);
        }
        state->SetBusyFlag(0);
    }
    if (state->HasParkedStartShare()) {
        // Replayed once: the pending flag goes even when the request cannot be posted.
        state->ClearParkedStartShareFlag();
        if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
            std::unique_ptr<StartShareParam> copy(new (std::nothrow) StartShareParam(state->GetParkedStartShare()));
            if (copy && PostMessageW(m_hWnd, WM_NATIVE_START_SHARE, reinterpret_cast<WPARAM>(copy.get()), 1)) {
                copy.release();
            }
        }
    }
    HandleAnnoStateRefresh(userId, info->annoState.present != 0 && info->annoState.value != 0);
    return 0;
}

void NativeMainWnd::HandleAnnoStateRefresh(int32_t userId, bool isAnnoOn) {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetRemoteAnnoEnabled() || !isAnnoOn) {
        return;
    }
    if (!state->GetIsSendData() || userId != state->GetSelfUserId()) {
        return;
    }
    if (!state->GetIsCollaborateEnabled()) {
        DVFrameworkInterface* frame = GetFrameWorkInterface();
        DVDataViewInterface* view = frame != nullptr ? frame->GetDataView() : nullptr;
        if (view != nullptr && view->IsAnnoStateHandled(userId)) {
            return;
        }
    }
    AsyncManager::GetInstance()->PostDelayedTask(
        [] { ConfState::GetInstance()->PublishState(ConfState::STATEID_MAIN_WND_TASK_154, 0); }, kAnnoRefreshDelayMs);
}

LRESULT NativeMainWnd::OnShowShareAudioDlg() {
    m_dataControlWnd->ShowShareAudioDlg();
    return 0;
}

LRESULT NativeMainWnd::OnCreateDataView(WPARAM record) {
    auto info = native_main_wnd_detail::TakeRequest<DataConfViewInfo>(static_cast<uintptr_t>(record));
    ConfState::GetInstance()->SetIsRecvDataSharing(true);
    if (info) {
        CTools::SetCurrentConfInfo(*info);
    }
    m_confFrameWorkWnd.CreateDataView();
    return 0;
}

LRESULT NativeMainWnd::OnCloseDataView() {
    ConfState* state = ConfState::GetInstance();
    const bool stillReceiving = state->GetIsCollaborateEnabled() && !state->GetSharingList().empty();
    state->SetIsRecvDataSharing(stillReceiving);
    m_confFrameWorkWnd.DestroyDataView();
    return 0;
}
