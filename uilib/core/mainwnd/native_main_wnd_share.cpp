// Sharing, layout and remote-control requests of the hidden main window.
#include <json/json.h>

#include <memory>
#include <string>

#include "Src/dataconf/data_conf_sdk_mgr.h"
#include "Src/dialogs/msg_box.h"
#include "Src/framewnd/share_conf_ctrl_wnd.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "features/feature_item_audio_voiceprint.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/app_config.h"
#include "infra/config/error_tip_param.h"
#include "infra/config/frame_accessors.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int kNotifyQueryUserInfo = 113;
constexpr int32_t kConfTipAutoAcceptRemoteControl = 7;
constexpr const char* kRemoteControlScene = "RequestRemoteCotnrolConfirm";

// The language text of `key` with its first "{0}" replaced by `name`.
std::string TextWithName(const std::string& key, const std::string& name) {
    std::string text = LangManager::GetLangString(key);
    const size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, name);
    }
    return text;
}

// Places the window at the top of the Z-order without moving or sizing it (HWND_TOP is null).
void RaiseToTop(HWND window) { SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// The frame's shared-content view follows the participant whose screen the user controls.
void TellDataViewControlledUser(uint32_t userId) {
    if (DVFrameworkInterface* frame = GetFrameWorkInterface()) {
        if (DVDataViewInterface* view = frame->GetDataView()) {
            view->SetRemoteControlUser(userId);
        }
    }
}

Json::Value RemoteControlClickArgs() {
    ConfState* state = ConfState::GetInstance();
    Json::Value args(Json::objectValue);
    args["on_off"] = state->GetAnnoState(state->GetSelfUserId());
    args["status"] = 1;
    return args;
}

}  // namespace

LRESULT NativeMainWnd::OnStopShare() {
    LOG_INFO << "m_dataControlWnd.GetHWND() = " << static_cast<const void*>(m_dataControlWnd->GetHWND());
    if (m_dataControlWnd->IsWindow()) {
        // The bar stops the share as its stop button does.
        PostMessageW(m_dataControlWnd->GetHWND(), ShareConfCtrlWnd::kMsgStopShare, 0, 0);
        return 0;
    }
    DataConfSdkMgr::StopDataShare();
    if (NativeController::GetIsDualScreenShare() && m_confFrameWorkWnd.IsWindowLive()) {
        PostMessageW(m_confFrameWorkWnd.GetHWND(), kFrameDualMonitorModeChanged, 1, 0);
    }
    return 0;
}

LRESULT NativeMainWnd::OnShowDataControl(WPARAM show, LPARAM record) {
    std::unique_ptr<NativeShareCtrlInfo> info(reinterpret_cast<NativeShareCtrlInfo*>(record));
    ConfState* state = ConfState::GetInstance();
    if (show == 0) {
        state->SetIsSendData(false);
        m_dataControlWnd->DestroyWnd();
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StopBGMDetect);
        if (m_remoteControlRequestBox != nullptr) {
            // Closed from here, the box answers nothing: no grant and no reject.
            SendCloseWndMsg(m_remoteControlRequestBox);
            m_remoteControlRequestBox = nullptr;
        }
        return 0;
    }
    LOG_INFO << "isShow = " << show;
    // A received share goes on beside the own one only in multi-share mode.
    state->SetIsRecvDataSharing(state->GetIsCollaborateEnabled() && !state->GetSharingList().empty());
    if (m_services.jsNotify) {
        Json::Value query(Json::objectValue);
        query["hwnd"] = 0;
        m_services.jsNotify(kNotifyQueryUserInfo, query);
    }
    const NativeShareCtrlInfo shown = info ? *info : NativeShareCtrlInfo{};
    LOG_INFO << "isChairman: " << shown.isChairman << "; memCount: " << shown.memCount;
    m_dataControlWnd->Create(shown);
    const auto services = state->GetServices();
    const bool defaultShareAudio = services->getDefaultShareAudio && services->getDefaultShareAudio();
    if (state->GetShareAudio() != 0) {
        if (!defaultShareAudio && !state->GetIsAllowMultiShare()) {
            ErrorTipParam tip(m_confFrameWorkWnd.GetHWND(), "CONF_HAS_SHARE_AUDIO");
            CTools::ShowToastWnd(tip);
        }
        return 0;
    }
    const int sensitivity = AppConfig::GetBGMDetectSensitivity();
    if (sensitivity < 0) {
        LOG_ERR << "SetBGMDetectSensitivity fail: param not be minus!";
        return 0;
    }
    LOG_INFO << "SetBGMDetectSensitivity level:" << sensitivity;
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetBGMDetectSensitivity, sensitivity);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StartBGMDetect);
    return 0;
}

LRESULT NativeMainWnd::OnSetLayout(LPARAM layout) {
    LOG_INFO << "layout = " << layout;
    m_confFrameWorkWnd.SetLayOut(static_cast<int32_t>(layout));
    if (m_confFrameWorkWnd.IsWindowLive()) {
        RaiseToTop(m_confFrameWorkWnd.GetHWND());
    }
    return 0;
}

LRESULT NativeMainWnd::OnRemoteControlStatusChange(WPARAM record) {
    const auto* info = reinterpret_cast<const RemoteControlStatusInfo*>(record);
    if (info == nullptr) {
        LOG_ERR << "statusInfo is nullptr";
        return 0;
    }
    const std::string& name = info->name;
    LOG_INFO << "msgType: " << info->msgType << "; isSelf: " << info->isSelf << "; name: " << CTools::SafePrint(name);
    ConfState* state = ConfState::GetInstance();
    INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk();
    std::string toastKey;
    bool withName = true;
    int beingControlled = -1;  // report to give: 1 on, 0 off
    int controlling = -1;
    switch (info->msgType) {
        case 0:
            if (info->isSelf == 0) {
                state->SetControlingByUserId(static_cast<int32_t>(info->userId));
                toastKey = "LANG_NATIVE_SHARING_NOTIFY_GET_REMOTECONTROL";
                beingControlled = 1;
            } else {
                FeatureItemContainer::GetInstance()->GetWatchDataView().HandleReceiveRemoteControl(
                    static_cast<int32_t>(info->userId));
                TellDataViewControlledUser(info->userId);
                state->SetIsBeRemoteControled(0);
                toastKey = "LANG_NATIVE_SHARING_ACCEPT_REMOTECONTROL";
                controlling = 1;
            }
            break;
        case 1:
            if (info->isSelf == 0) {
                state->SetControlingByUserId(0);
                toastKey = "LANG_NATIVE_SHARING_NOTIFY_DEL_REMOTECONTROL";
                beingControlled = 0;
            } else {
                TellDataViewControlledUser(0);
                toastKey = "LANG_NATIVE_SHARING_REJECT_REMOTECONTROL";
                withName = false;
                controlling = 0;
            }
            break;
        case 2:
            toastKey = "SHARING_BE_REJECT_REMOTECONTROL";
            withName = false;
            break;
        case 3:
            OnRemoteControlReq(info);
            return 0;
        default:
            return 0;
    }
    ErrorTipParam tip(m_confFrameWorkWnd.GetHWND(), "");
    tip.isToast = true;
    tip.coverLast = 1;
    tip.extraValue2 = 1;
    tip.literalText = withName ? TextWithName(toastKey, name) : LangManager::GetLangString(toastKey);
    tip.extraText = toastKey;
    CTools::ShowToastWnd(tip);
    if (beingControlled >= 0) {
        state->SetIsBeRemoteControled(beingControlled);
        state->SetRemoteControllerNumber(info->number);
        if (cbk != nullptr) {
            cbk->OnBeRemoteControledStateNotify(static_cast<uint32_t>(beingControlled), name, info->number);
        }
    }
    if (controlling >= 0) {
        state->SetIsRemoteControling(controlling != 0);
        if (cbk != nullptr) {
            cbk->OnRemoteControlStateNotify(static_cast<uint32_t>(controlling), name, info->number);
        }
    }
    return 0;
}

void NativeMainWnd::OnRemoteControlReq(const RemoteControlStatusInfo* statusInfo) {
    if (statusInfo == nullptr) {
        LOG_ERR << "statusInfo is nullptr";
        return;
    }
    const uint32_t userId = statusInfo->userId;
    ConfState* state = ConfState::GetInstance();
    if (AppConfig::IsSupportAutoAcceptRemoteControl() && state->IsConfTipFlagSet(kConfTipAutoAcceptRemoteControl)) {
        NativeController::AddUserClickUtEvent(kRemoteControlScene, "Button: AutoAccept", RemoteControlClickArgs());
        DataConfSdkMgr::GrantRemoteControlRightToAttendee(userId, 1);
        return;
    }
    if (m_remoteControlRequestBox != nullptr && IsWindow(m_remoteControlRequestBox)) {
        LOG_INFO << "exists: " << static_cast<const void*>(m_remoteControlRequestBox) << ", auto reject";
        RaiseToTop(m_remoteControlRequestBox);
        DataConfSdkMgr::RejectRemoteControl(userId);
        return;
    }
    const std::string text =
        statusInfo->name + LangManager::GetLangString("LANG_NATIVE_SHAREING_REQUEST_REMOTECONTROL");
    MsgBoxParam param;
    param.boxKind = 1;
    param.hWndParent = m_confFrameWorkWnd.GetHWND();
    param.hWndOwner = m_confFrameWorkWnd.GetHWND();
    param.style = 2;
    param.titleKey = L"LANG_NATIVE_CONFIRM_TITLE_ONE";
    param.message = UTF8ToWString(text);
    param.confirmKey = L"LANG_NATIVE_AGREE";
    param.cancelKey = L"LANG_NATIVE_REJECT";
    m_remoteControlRequestBox = ShowMsgBox(
        param, ToWeakCallback([this, userId](int id, const MsgBoxParam&) {
            std::string label;
            if (id == kMsgBoxConfirm) {
                label = "Button: OK";
                DataConfSdkMgr::GrantRemoteControlRightToAttendee(userId, 1);
            } else {
                label = id == kMsgBoxCancel ? "Button: Cancel" : id == kMsgBoxTimeout ? "Timeout" : "Button: Close";
                DataConfSdkMgr::RejectRemoteControl(userId);
            }
            NativeController::AddUserClickUtEvent(kRemoteControlScene, label, RemoteControlClickArgs());
            m_remoteControlRequestBox = nullptr;
        }));
}
