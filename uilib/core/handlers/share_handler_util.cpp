#include "handlers/share_handler_util.h"

#include <memory>
#include <new>
#include <string>

#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "uithread/native_main_wnd_manager.h"
#include "util/tools.h"
#include "windows.h"

namespace share_handler {

namespace {

constexpr int32_t kNoShareType = 4;

}  // namespace

HWND MainWnd() {
    HWND mainWnd = NativeMainWndManager::GetInstance()->MainHwnd();
    return IsWindow(mainWnd) ? mainWnd : nullptr;
}

int32_t CurrentShareType() {
    int32_t shareType = kNoShareType;
    intptr_t id = 0;
    uint32_t number = 0;
    std::string name;
    ConfState::GetInstance()->GetCurSharingSelfInfo(shareType, id, number, name);
    return (shareType >= 0 && shareType <= 2) ? shareType : kNoShareType;
}

void FillShareSource(tagKivShareStateInfo& info) {
    int32_t shareType = kNoShareType;
    intptr_t id = 0;
    uint32_t monitorIndex = 0;
    std::string name;
    ConfState::GetInstance()->GetCurSharingSelfInfo(shareType, id, monitorIndex, name);
    info.shareType = (shareType >= 0 && shareType <= 2) ? shareType : kNoShareType;
    info.shareHwnd = static_cast<KivWndHandle>(id);
    info.monitorIndex = monitorIndex;
    if (monitorIndex < static_cast<uint32_t>(CTools::GetMonitorCount())) {
        info.monitorType = monitorIndex == 0 ? 1 : 2;
    }
}

void ShowDataControl(HWND mainWnd) {
    std::unique_ptr<NativeShareCtrlInfo> info(new (std::nothrow) NativeShareCtrlInfo);
    if (!info) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    info->isChairman = state->IsChairMan() ? 1 : 0;
    info->memCount = static_cast<int32_t>(state->GetAttendeeList().size());
    // The window's handler takes the record over.
    SendMessageW(mainWnd, WM_NATIVE_SHOW_DATA_CONTROL, 1, reinterpret_cast<LPARAM>(info.release()));
}

void SendDataConfStatus(const DataConfStatusInfo& info) {
    if (HWND mainWnd = MainWnd()) {
        SendMessageW(mainWnd, WM_NATIVE_SET_DATA_CONF_STATUS, reinterpret_cast<WPARAM>(&info), 0);
    }
}

void SendCreateDataView(HWND mainWnd, std::unique_ptr<DataConfViewInfo> info) {
    // The window's handler takes the record over.
    SendMessageW(mainWnd, WM_NATIVE_CREATE_DATA_VIEW, reinterpret_cast<WPARAM>(info.release()), 0);
}

void SendCloseDataView(HWND mainWnd) { SendMessageW(mainWnd, WM_NATIVE_CLOSE_DATA_VIEW, 0, 0); }

void NotifyRecvStopped(NativeSdkMsgHandler& handler) {
    INativeConfServiceCallback* host = handler.GetNativeConfServiceCbk();
    if (host == nullptr) {
        return;
    }
    if (ConfState::GetInstance()->GetIsCollaborateEnabled()) {
        handler.NotifyMultiShareRecvState();
    } else {
        host->OnRecvShareStateNotify(0, "", "");
    }
}

}  // namespace share_handler
