// Sharing handlers: own share results, shares of others starting and stopping, whiteboards and
// the data conference's state.

#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "handlers/share_handler_util.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/async/async_manager.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "win32_time.h"
#include "windows.h"

using KIVSDK::tagScreenShareInfo;
using KIVSDK::tagSDKERR;
using KIVSDK::tagStopShareInfo;
using KIVSDK::tagWhiteBoardInfo;

namespace {

constexpr int32_t kNoShareType = 4;
constexpr UINT kMsgStopShare = 2220;
constexpr UINT kMsgRemoteControlStatusChange = 2193;
constexpr tagSDKERR kErrStopShareByDisconnectScreen = 411000110;
constexpr int32_t kReconnectTipIntervalSeconds = 120;

// The host's record of the own share: state, texts and the share source of the current share.
tagKivShareStateInfo OwnShareState(uint32_t state, const std::string& name, const std::string& number,
                                   int32_t stopShareReason) {
    tagKivShareStateInfo info{};
    info.state = state;
    info.name = name;
    info.number = number;
    share_handler::FillShareSource(info);
    info.stopShareReason = stopShareReason;
    return info;
}

ConfState::DataShareInfo ToOwnerRecord(const tagScreenShareInfo& share) {
    ConfState::DataShareInfo owner;
    owner.shareUserId = static_cast<int32_t>(share.ownerUserId);
    owner.firstOrder = static_cast<int32_t>(share.userId);
    share_handler::CopyField(owner.ownerName, share.ownerName);
    share_handler::CopyField(owner.ownerAccount, share.ownerUri);
    return owner;
}

ConfState::WhiteBoardShareInfo ToOwnerRecord(const tagWhiteBoardInfo& board) {
    ConfState::WhiteBoardShareInfo owner;
    owner.ownerName = share_handler::FieldText(board.ownerName);
    owner.ownerAccount = share_handler::FieldText(board.ownerUri);
    owner.shareUserId = static_cast<int32_t>(board.ownerUserId);
    owner.firstOrder = static_cast<int32_t>(board.userId);
    return owner;
}

// The view information of a received screen or document share.
std::unique_ptr<DataConfViewInfo> MakeViewInfo(const tagScreenShareInfo& share) {
    std::unique_ptr<DataConfViewInfo> view(new (std::nothrow) DataConfViewInfo);
    if (!view) {
        return view;
    }
    ConfState* state = ConfState::GetInstance();
    const DataConfViewInfo fallback = state->GetCurDefaultSharingOwner();
    view->shareOwnerDeviceType = static_cast<int32_t>(share.ownerDeviceType);
    view->shareOwnerUri = share_handler::FieldText(share.ownerUri);
    view->shareOwnerUserId = static_cast<int32_t>(share.ownerUserId);
    view->confHandle = share.confHandle;
    view->confID = state->GetconfId();
    view->confSubject = state->GetConfInfo().confSubject;
    view->memCount = static_cast<int32_t>(state->GetAttendeeList().size());
    view->originWidth =
        static_cast<int32_t>(share.originWidth) > 0 ? static_cast<int32_t>(share.originWidth) : fallback.originWidth;
    view->originHeight =
        static_cast<int32_t>(share.originHeight) > 0 ? static_cast<int32_t>(share.originHeight) : fallback.originHeight;
    view->isChairman = state->IsChairMan();
    view->isAppShare = share.isAppShare != 0;
    view->userId = static_cast<int32_t>(share.userId);
    view->componentId = DataConfViewInfo::kComponentScreen;
    view->annoStatus = static_cast<int32_t>(share.annoStatus);
    view->isAnnoForbidden = share.isAnnoForbidden != 0;
    view->isControlForbidden = share.isControlForbidden != 0;
    view->shareType = static_cast<int32_t>(share.shareType);
    return view;
}

// The view information of a received whiteboard.
std::unique_ptr<DataConfViewInfo> MakeViewInfo(const tagWhiteBoardInfo& board) {
    std::unique_ptr<DataConfViewInfo> view(new (std::nothrow) DataConfViewInfo);
    if (!view) {
        return view;
    }
    ConfState* state = ConfState::GetInstance();
    view->confID = state->GetconfId();
    view->componentId = DataConfViewInfo::kComponentWhiteBoard;
    view->isChairman = state->IsChairMan();
    view->memCount = static_cast<int32_t>(state->GetAttendeeList().size());
    view->confHandle = board.confHandle;
    view->shareOwnerUri = share_handler::FieldText(board.ownerUri);
    view->shareOwnerUserId = static_cast<int32_t>(board.ownerUserId);
    view->shareOwnerDeviceType = static_cast<int32_t>(board.ownerDeviceType);
    view->userId = static_cast<int32_t>(board.userId);
    view->shareType = 2;
    return view;
}

// The "is sharing" toast for a share that starts arriving: the sharer's name and the sharing text.
void ShowSharingToast() {
    const ConfState::DataShareInfo owner = ConfState::GetInstance()->GetDefaultViewSharingOwnerInfo();
    std::string name = share_handler::FieldText(owner.ownerName);
    if (name.empty()) {
        name = LangManager::GetLangString("DEVICE");
    }
    const std::string sharing = LangManager::GetLangString("LANG_NATIVE_SHARING");
    ErrorTipParam param = msg_handler::MakeToastParam("");
    param.literalText = LangManager::s_langCode == "2052" ? name + sharing : name + "'s " + sharing;
    msg_handler::ShowToast(param);
}

bool IsWebinarAudience() { return ConfState::GetInstance()->GetConfInfo().isAudience != 0; }

}  // namespace

// ---- The own share ----

namespace {

// The start result of an own share or whiteboard: the host hears the result first; a success
// shows the share control and reports the share, after `onStarted` (the share kind's own steps).
template <typename Record, typename OnStarted>
void ApplyStartShareResult(NativeSdkMsgHandler& handler, tagSDKERR result, const Record& info, OnStarted&& onStarted) {
    if (INativeConfServiceCallback* host = handler.GetNativeConfServiceCbk()) {
        host->OnStartShareResult(static_cast<uint32_t>(result), "");
    }
    ConfState* state = ConfState::GetInstance();
    state->SetStartSharingState(0, kNoShareType);
    HWND mainWnd = share_handler::MainWnd();
    if (mainWnd == nullptr) {
        return;
    }
    if (result != 0) {
        handler.HandleDataStartShareFail(result);
        return;
    }
    if (state->GetSelfIsInvitedShare()) {
        NativeController::AddUserClickUtEvent("MainWindow: ConfFrameWork", "Button: Btn Accept Share");
        NativeController::AnswerInviteShare(true, 0);
    }
    LOG_INFO << " show screenshare control";
    share_handler::ShowDataControl(mainWnd);
    onStarted();
    if (INativeConfServiceCallback* host = handler.GetNativeConfServiceCbk()) {
        host->OnShareStateNotify(
            OwnShareState(1, share_handler::FieldText(info.ownerName), share_handler::FieldText(info.ownerUri), 0));
    }
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
}

}  // namespace

void NativeSdkMsgHandler::HandleStartDataShareResult(tagSDKERR result, const tagScreenShareInfo& info) {
    LOG_INFO << "result = " << result;
    ApplyStartShareResult(*this, result, info, [&info] {
        LOG_INFO << "isSupportShareStrategy = " << info.isSupportShareStrategy << ", isAppShare = " << info.isAppShare
                 << ", shareType = " << info.shareType;
        ConfState::GetInstance()->SetIsSupportShareStrategy(static_cast<int32_t>(info.isSupportShareStrategy));
    });
}

void NativeSdkMsgHandler::HandleStartWhiteBoardResult(tagSDKERR result, const tagWhiteBoardInfo& info) {
    LOG_INFO << "start";
    ApplyStartShareResult(*this, result, info, [] {});
}

void NativeSdkMsgHandler::HandleDataStartShareFail(tagSDKERR result) {
    NativeController::AnswerInviteShare(true, result);
    LOG_INFO << "result"
             << " = " << result;
    const bool collaborate = ConfState::GetInstance()->GetIsCollaborateEnabled();
    const char* key = msg_handler::ChooseResultKey(result, {{kSdkErrTimeout, "LANG_NATIVE_START_SHARE_TIMEOUT"},
                                                            {430400015, "SHARE_FAILED"},
                                                            {920000001, "CAMERA_STARTUP_ERROR"},
                                                            {920000002, "CAMERA_STARTUP_ERROR"},
                                                            {920000003, "CAMERA_STARTUP_ERROR"},
                                                            {934000021, "SHARE_USER_EXCEEDS_MAX"}});
    if (collaborate && key == nullptr) {
        key = result == 990000060 ? "WHITEBOARD_ERROR_OTHERS_ARE_MARKING" : "SHARE_FAILED";
    }
    if (key == nullptr) {
        return;
    }
    msg_handler::ShowToast(key);
    Json::Value params(Json::objectValue);
    params["status"] = 1;
    params["dataConfStateType"] = 4;
    params["errorCode"] = result;
    params["type"] = 4;
    params["errorMsg"] = "start share fail";
    NativeController::AddCustomUtEvent("ut_event_common_data_conf_state", "", "", params);
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnConfEventInfoNotify(R"({"event":"share_screen","status":"start_fail"})");
    }
}

bool NativeSdkMsgHandler::IsSendSharingStopNotifyToThird() const {
    int32_t isPrepareSharing = 0;
    int32_t oldShareType = kNoShareType;
    ConfState::GetInstance()->GetStartSharingState(isPrepareSharing, oldShareType);
    const int32_t curShareType = share_handler::CurrentShareType();
    LOG_INFO << "isPrepareSharing: " << isPrepareSharing << "; oldShareType: " << oldShareType
             << "; curShareType: " << curShareType;
    return !(isPrepareSharing != 0 && oldShareType != kNoShareType && oldShareType == curShareType);
}

void NativeSdkMsgHandler::ShowStopShareReasonTip(const tagStopShareInfo& info) {
    if (info.isSender == 0 || msg_handler::IsBoxOpen(m_stopShareTipBoxHwnd)) {
        return;
    }
    const wchar_t* content = nullptr;
    if (info.stopReason == 2) {
        content = L"SCREEN_LOCK_STOP_SHARE";
    } else if (info.stopReason == 3) {
        content = L"NATIVE_NO_CAMERA_THEN_TIPS";
    } else {
        return;
    }
    MsgBoxParam param;
    param.titleKey = L"TIPS_CONFIRM_DLG_TITLE";
    param.message = content;
    param.confirmKey = L"LANG_NATIVE_OK_CONTENT";
    param.cancelKey.clear();
    param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
    param.hWndOwner = GetDesktopWindow();
    // Kept above the shared content without taking the focus.
    param.topmost = true;
    msg_handler::ShowAsyncBox(m_stopShareTipBoxHwnd, param, nullptr);
}

void NativeSdkMsgHandler::HandleShareStoppedNotify(const tagStopShareInfo& info) {
    LOG_INFO << "isSender = " << info.isSender << ", stopShareReason = " << info.stopReason;
    HWND mainWnd = share_handler::MainWnd();
    if (mainWnd == nullptr) {
        return;
    }
    ShowStopShareReasonTip(info);
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsCollaborateEnabled()) {
        state->ClearAnnoState();
    }
    // The host decision reads the replacement state, so it is taken before the reset below.
    const bool tellHostStopped = info.isSender != 0 && IsSendSharingStopNotifyToThird();
    state->SetStartSharingState(0, kNoShareType);
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
    if (info.isSender != 0) {
        NativeController::AddActionCounterEvent("share_stopped", "");
        HWND oomBox = state->GetShareMsgBox();
        if (oomBox != nullptr) {
            SendCloseWndMsg(oomBox);
            state->SetShareMsgBox(nullptr);
        }
        LOG_INFO << " close screenshare control";
        // The share source is read before the control is hidden, which ends the own share.
        const tagKivShareStateInfo stopped = OwnShareState(0, "", "", info.stopReason);
        SendMessageW(mainWnd, WM_NATIVE_SHOW_DATA_CONTROL, 0, 0);
        INativeConfServiceCallback* host = GetNativeConfServiceCbk();
        if (host != nullptr && tellHostStopped) {
            host->OnShareStateNotify(stopped);
        }
        return;
    }
    share_handler::SendCloseDataView(mainWnd);
    share_handler::NotifyRecvStopped(*this);
}

void NativeSdkMsgHandler::HandleStopWhiteBoardNotify(unsigned int isSelf) {
    LOG_INFO << "HandleStopWhiteBoardNotify start";
    ConfState* state = ConfState::GetInstance();
    const bool collaborate = state->GetIsCollaborateEnabled();
    if (collaborate && isSelf == 0) {
        state->SetWhiteBoardSharingOwnerList({});
    }
    HWND mainWnd = share_handler::MainWnd();
    if (mainWnd == nullptr) {
        return;
    }
    const bool tellHostStopped = isSelf != 0 && IsSendSharingStopNotifyToThird();
    const tagKivShareStateInfo stopped = OwnShareState(0, "", "", 0);
    if (!(collaborate && isSelf == 0)) {
        SendMessageW(mainWnd, WM_NATIVE_SHOW_DATA_CONTROL, 0, 0);
    }
    if (isSelf == 0) {
        share_handler::SendCloseDataView(mainWnd);
    }
    if (GetNativeConfServiceCbk() != nullptr) {
        if (isSelf == 0) {
            share_handler::NotifyRecvStopped(*this);
            state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
            return;
        }
        if (tellHostStopped) {
            GetNativeConfServiceCbk()->OnShareStateNotify(stopped);
        }
        state->SetStartSharingState(0, kNoShareType);
    }
    if (isSelf != 0) {
        NativeController::AddActionCounterEvent("white_board_share_stopped", "");
    }
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
}

// ---- Shares of others ----

void NativeSdkMsgHandler::HandleDataSharingNotify(const tagScreenShareInfo& share) {
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsCollaborateEnabled()) {
        LOG_INFO << "IsCollaborateEnabled, return";
        return;
    }
    state->SetStartSharingState(0, kNoShareType);
    if (share_handler::MainWnd() == nullptr) {
        return;
    }
    const bool wasReceiving = state->GetIsRecvDataSharing();
    LOG_INFO << " show screenshare recv"
             << ", confID = " << state->GetconfId()
             << ", confSubject = " << CTools::SafePrint(state->GetConfInfo().confSubject)
             << ", isAppShare = " << share.isAppShare << ", confHandle = " << share.confHandle
             << ", userId = " << share.userId << ", shareOwnerDeviceType = " << share.ownerDeviceType
             << ", shareOwnerUri = " << CTools::SafePrint(share_handler::FieldText(share.ownerUri))
             << ", isControlForbidden = " << share.isControlForbidden << ", isAnnoForbidden = " << share.isAnnoForbidden
             << ", originWidth = " << share.originWidth << ", originHeight = " << share.originHeight
             << ", annoStatus = " << share.annoStatus << ", shareUserId = " << share.ownerUserId
             << ", shareType = " << share.shareType;
    if (std::unique_ptr<DataConfViewInfo> view = MakeViewInfo(share)) {
        share_handler::SendCreateDataView(share_handler::MainWnd(), std::move(view));
    }
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnRecvShareStateNotify(1, share_handler::FieldText(share.shareInfo),
                                     share_handler::FieldText(share.ownerUri));
    }
    if (!IsWebinarAudience() && !wasReceiving) {
        ShowSharingToast();
    }
}

void NativeSdkMsgHandler::HandleDataShareNotify(const std::list<tagScreenShareInfo>& list) {
    const int32_t self = ConfState::GetInstance()->GetSelfUserId();
    const bool noOtherSharer =
        list.empty() || (list.size() == 1 && static_cast<int32_t>(list.front().ownerUserId) == self);
    LOG_INFO << "size = " << list.size() << ", noOtherSharer = " << noOtherSharer;
    if (noOtherSharer) {
        std::vector<ConfState::DataShareInfo> owners;
        for (const tagScreenShareInfo& share : list) {
            owners.push_back(ToOwnerRecord(share));
        }
        ConfState::GetInstance()->SetDataSharingOwnerList(owners);
        HandleShareStoppedNotify(tagStopShareInfo{});
    } else {
        HandleAuxDataSharingListNotify(list);
    }
    ResetControlingShareOwner(list);
}

void NativeSdkMsgHandler::HandleAuxDataSharingListNotify(const std::list<tagScreenShareInfo>& list) {
    ConfState* state = ConfState::GetInstance();
    std::vector<ConfState::DataShareInfo> owners;
    for (const tagScreenShareInfo& share : list) {
        owners.push_back(ToOwnerRecord(share));
    }
    state->SetDataSharingOwnerList(owners);
    state->SetStartSharingState(0, kNoShareType);
    if (share_handler::MainWnd() == nullptr) {
        return;
    }
    LOG_INFO << " show screenshare recv"
             << ", confID = " << state->GetconfId()
             << ", confSubject = " << CTools::SafePrint(state->GetConfInfo().confSubject) << ", langCode = 2052";
    for (const tagScreenShareInfo& share : list) {
        LOG_INFO << " show screenshare recv"
                 << ", isAppShare = " << share.isAppShare << ", confHandle = " << share.confHandle
                 << ", userId = " << share.userId << ", shareOwnerDeviceType = " << share.ownerDeviceType
                 << ", shareOwnerUri = " << CTools::SafePrint(share_handler::FieldText(share.ownerUri))
                 << ", shareOwnerUserId = " << share.ownerUserId << ", annoStatus = " << share.annoStatus;
        NotifyMultiShareRecvState();
    }
    // The data view opens without a new current share.
    share_handler::SendCreateDataView(share_handler::MainWnd(), nullptr);
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
}

void NativeSdkMsgHandler::ResetControlingShareOwner(const std::list<tagScreenShareInfo>& list) {
    const int32_t controlling = ConfState::GetInstance()->GetControlingByUserId();
    if (controlling == 0) {
        return;
    }
    for (const tagScreenShareInfo& share : list) {
        if (static_cast<int32_t>(share.ownerUserId) == controlling) {
            return;
        }
    }
    // The layout modes hold the controlling share owner; without them there is nothing to reset.
    LOG_INFO << "controlling share owner " << controlling << " no longer shares";
}

void NativeSdkMsgHandler::HandleReceiveWhiteBoardNotify(const tagWhiteBoardInfo& info) {
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsCollaborateEnabled()) {
        state->SetWhiteBoardSharingOwnerList({ToOwnerRecord(info)});
        NotifyMultiShareRecvState();
        state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
        return;
    }
    if (share_handler::MainWnd() == nullptr) {
        return;
    }
    const bool wasReceiving = state->GetIsRecvDataSharing();
    LOG_INFO << "confHandle = " << info.confHandle << ", param.shareOwnerUserId = " << info.ownerUserId
             << ", param.userId = " << info.userId << ", param.componentId = " << info.componentId
             << ", shareOwnerDeviceType = " << info.ownerDeviceType;
    if (std::unique_ptr<DataConfViewInfo> view = MakeViewInfo(info)) {
        share_handler::SendCreateDataView(share_handler::MainWnd(), std::move(view));
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnRecvShareStateNotify(1, share_handler::FieldText(info.ownerName),
                                     share_handler::FieldText(info.ownerUri));
    }
    state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
    if (!IsWebinarAudience() && !wasReceiving) {
        ShowSharingToast();
    }
}

void NativeSdkMsgHandler::HandleShareMemberNameChangeNotify(const KIVSDK::tagDataMemberInfo& member) {
    LOG_INFO << " start";
    if (share_handler::MainWnd() == nullptr) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsRecvDataSharing() &&
        static_cast<int32_t>(member.userId) == state->GetDefaultViewSharingOwnerInfo().shareUserId) {
        state->PublishState(ConfState::STATEID_DATA_SHARING_UPDATE);
    }
}

void NativeSdkMsgHandler::HandleRemoteControlStatusNotify(const KIVSDK::tagRemoteControlStatus& status) {
    LOG_INFO << "start";
    HWND mainWnd = share_handler::MainWnd();
    if (mainWnd == nullptr) {
        return;
    }
    ConfState::GetInstance()->RefreshAttendeeList();
    RemoteControlStatusInfo info;
    info.msgType = status.msgType;
    info.isSelf = static_cast<int32_t>(status.isSelf);
    info.userId = status.userId;
    info.number = share_handler::FieldText(status.number);
    info.name = share_handler::FieldText(status.name);
    SendMessageW(mainWnd, kMsgRemoteControlStatusChange, reinterpret_cast<WPARAM>(&info), 0);
}

// ---- The data conference ----

void NativeSdkMsgHandler::HandleRecvDataShareFailedNotify() const {
    ConfState* state = ConfState::GetInstance();
    if (IsWebinarAudience() && state->GetIsWebinar() && state->GetWatchStatusAbnormal()) {
        return;
    }
    Json::Value params(Json::objectValue);
    params["status"] = 1;
    params["dataConfStateType"] = 3;
    params["errorCode"] = kSdkErrTimeout;
    params["type"] = 3;
    params["errorMsg"] = "recv share , time out";
    NativeController::AddCustomUtEvent("ut_event_common_data_conf_state", "", "", params);
    msg_handler::ShowToast("LANG_NATIVE_RECV_SHARE_TIMEOUT");
}

void NativeSdkMsgHandler::HandleShareReconnectResult(KIVSDK::tagShareReconnectState reconnectState) const {
    LOG_INFO << "start state:" << reconnectState;
    ConfState* state = ConfState::GetInstance();
    state->SetIsReconnecting(true);
    if (reconnectState == 0) {
        const auto now = static_cast<int64_t>(win32::GetClock().WallNs() / 1000000000ull);
        const int64_t last = state->GetDataConfReconnectTime();
        LOG_INFO << ", currentTimestamp = " << now << ", lastTimestamp = " << last;
        if (std::llabs(now - last) > kReconnectTipIntervalSeconds) {
            state->SetDataConfReconnectTime(static_cast<int32_t>(now));
            if (!state->GetIsSendData()) {
                msg_handler::ShowToast("RECONNECTING_TIP");
            }
        }
        return;
    }
    if (reconnectState == 2) {
        HWND mainWnd = share_handler::MainWnd();
        if (mainWnd == nullptr) {
            return;
        }
        if (state->GetIsRecvDataSharing()) {
            LOG_INFO << " close screenshare recv";
            share_handler::SendCloseDataView(mainWnd);
            msg_handler::ShowToast("LANG_NATIVE_DATA_CONF_LEAVE_TIP");
        } else if (state->GetIsSendData()) {
            LOG_INFO << " close screenshare send";
            NativeController::AddActionCounterEvent("stop_share_reconneced_failed", "");
            SendMessageW(mainWnd, kMsgStopShare, 0, 0);
            MsgBoxParam param;
            param.boxKind = 1;
            param.message = L"LANG_NATIVE_DATA_CONF_LEAVE_TIP";
            param.cancelKey.clear();
            param.hWndParent = msg_handler::GetFrameWorkHwnd();
            param.hWndOwner = GetDesktopWindow();
            ShowMsgBox(param, nullptr);
        }
        return;
    }
    state->SetIsReconnecting(false);
}

void NativeSdkMsgHandler::HandleDataConfJoinResult(tagSDKERR result, unsigned int confHandle,
                                                   unsigned int isSupportShareStrategy, unsigned int isCollaborate) {
    LOG_INFO << "start";
    LOG_INFO << "dataParam.dataConfHandle"
             << " = " << confHandle << ", "
             << "isSupportShareStrategy"
             << " = " << isSupportShareStrategy;
    if (result == 0) {
        ConfState::GetInstance()->SetIsCollaborateEnabled(isCollaborate != 0);
    }
    DataConfStatusInfo info;
    info.dataConfHandle.Set(confHandle);
    info.isSupportShareStrategy.Set(static_cast<uint8_t>(isSupportShareStrategy != 0 ? 1 : 0));
    share_handler::SendDataConfStatus(info);
}

void NativeSdkMsgHandler::HandleDataShareErrorNotify(unsigned int isSender, tagSDKERR errorCode) {
    if (isSender == 0 || errorCode != kErrStopShareByDisconnectScreen) {
        return;
    }
    MsgBoxParam param;
    param.titleKey = L"LANG_NATIVE_CONFIRM_TITLE_ONE";
    param.message = L"SHARE_STOPPED_AS_DISCONNECT_SCREEN";
    param.confirmKey = L"BTN_CANCLE_I_SEE";
    param.cancelKey.clear();
    param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
    param.hWndOwner = msg_handler::GetMsgBoxParentHwnd();
    ShowMsgBox(param, [](int, const MsgBoxParam&) {});
    if (HWND mainWnd = share_handler::MainWnd()) {
        SendMessageW(mainWnd, kMsgStopShare, 0, 0);
    }
}

void NativeSdkMsgHandler::HandleDataShareMessage(KIVSDK::tagDataConfNotifyMessageType type) {
    LOG_INFO << "start " << type;
    ConfState* state = ConfState::GetInstance();
    if (type == 1) {
        if (!state->GetIsSendData()) {
            msg_handler::ShowToast("INSUFFICIENT_MEMORY");
            return;
        }
        MsgBoxParam param;
        param.message = L"INSUFFICIENT_MEMORY";
        param.confirmKey = L"LANG_NATIVE_OK_CONTENT";
        param.cancelKey.clear();
        param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
        param.hWndOwner = msg_handler::GetMsgBoxParentHwnd();
        state->SetShareMsgBox(
            ShowMsgBox(param, ToWeakCallback([this](int, const MsgBoxParam&) { StopShareOnOutOfMemory(); })));
        return;
    }
    if (type == 2) {
        NativeController::AddActionCounterEvent("stop_share_monitor_removed", "");
        AsyncManager::GetInstance()->PostDelayedTask(ToWeakCallback([this] { ShowDualMonitorRemovedToast(); }), 1000);
    }
}

void NativeSdkMsgHandler::StopShareOnOutOfMemory() {
    ConfState* state = ConfState::GetInstance();
    state->SetShareMsgBox(nullptr);
    if (!state->GetIsSendData()) {
        return;
    }
    if (HWND mainWnd = share_handler::MainWnd()) {
        SendMessageW(mainWnd, kMsgStopShare, 0, 0);
    }
    NativeController::AddActionCounterEvent("stop_share_oom", "");
}

void NativeSdkMsgHandler::ShowDualMonitorRemovedToast() { msg_handler::ShowToast("DUAL_MONITOR_REMOVED"); }

void NativeSdkMsgHandler::HandleAppSharingState(int overlapWnd) {
    LOG_INFO << "overlapWnd"
             << " = " << overlapWnd;
    // The application-share window is the share's own; without it the toast has no owner and is
    // not shown.
    ErrorTipParam param(nullptr, "LANG_NATIVE_APPSHARE_OVERLAP");
    param.isToast = false;
    param.extraValue2 = 1;
    msg_handler::ShowToast(param);
}
