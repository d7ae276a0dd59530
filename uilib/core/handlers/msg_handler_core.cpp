#include "handlers/msg_handler_core.h"

#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/async/async_manager.h"
#include "infra/config/frame_accessors.h"
#include "infra/errors/error_msg.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "win32_ui.h"
#include "windows.h"

namespace msg_handler {

ConfFrameWorkWnd* GetConfFrameWorkWnd() {
    const HWND main = NativeController::GetMainHwnd();
    if (main == nullptr || !IsWindow(main)) {
        return nullptr;
    }
    auto* wnd = reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(main, GWLP_USERDATA));
    return wnd != nullptr ? &wnd->GetConfFrameWorkWnd() : nullptr;
}

HWND GetFrameWorkHwnd() {
    const HWND frame = ::GetFrameWorkHwnd();
    return frame != nullptr && IsWindow(frame) ? frame : nullptr;
}

HWND GetFrameWorkMaskHwnd() {
    const HWND mask = ::GetFrameWorkMaskHwnd();
    return mask != nullptr && IsWindow(mask) ? mask : nullptr;
}

HWND GetMsgBoxParentHwnd() {
    const HWND frame = GetFrameWorkHwnd();
    return frame != nullptr ? frame : GetDesktopWindow();
}

ErrorTipParam MakeToastParam(const std::string& key) { return ErrorTipParam(GetFrameWorkHwnd(), key); }

void ShowToast(const ErrorTipParam& param) { CTools::ShowToastWnd(param); }

void ShowToast(const std::string& key) { ShowToast(MakeToastParam(key)); }

bool TryShowErrorTip(int32_t result) { return ErrorMsg::GetInstance()->TryShowTipInFrame(result); }

bool TryShowErrorTip(int32_t result, const ErrorTipParam& param) {
    return ErrorMsg::GetInstance()->TryShowTip(result, param);
}

const char* ChooseResultKey(int32_t result, std::initializer_list<ResultTipEntry> table, const char* defaultKey) {
    if (result == 0) {
        return nullptr;
    }
    for (const ResultTipEntry& entry : table) {
        if (entry.code == result) {
            return entry.key;
        }
    }
    return defaultKey;
}

const char* ShowResultTip(int32_t result, std::initializer_list<ResultTipEntry> table, const char* defaultKey) {
    if (TryShowErrorTip(result)) {
        return nullptr;
    }
    const char* key = ChooseResultKey(result, table, defaultKey);
    if (key != nullptr) {
        ShowToast(key);
    }
    return key;
}

bool IsBoxOpen(HWND hwnd) { return hwnd != nullptr && IsWindow(hwnd); }

void CloseAsyncBox(HWND& member, const char* memberName) {
    if (!IsBoxOpen(member)) {
        member = nullptr;
        return;
    }
    if (memberName != nullptr) {
        LOG_INFO << "EndAsynMsgBox " << memberName;
    }
    SendCloseWndMsg(member);
    member = nullptr;
}

HWND ShowAsyncBox(HWND& member, const MsgBoxParam& param, MsgBoxAnswer answer) {
    member = ShowMsgBox(param, std::move(answer));
    return member;
}

HWND ShowNoticeBox(const std::wstring& contentKey, int32_t displayKind, const std::wstring& key,
                   int32_t reshowSeconds) {
    MsgBoxParam param;
    param.key = key;
    param.reshowInterval = reshowSeconds;
    param.hWndParent = GetFrameWorkHwnd();
    param.hWndOwner = GetMsgBoxParentHwnd();
    param.boxKind = displayKind;
    param.titleKey = L"SHORTCUT_PROMPT";
    param.message = contentKey;
    param.confirmKey = L"BTN_CANCLE_I_SEE";
    param.cancelKey.clear();
    return ShowMsgBox(param, nullptr);
}

}  // namespace msg_handler

void NativeSdkMsgHandler::SetNativeConfServiceCbk(INativeConfServiceCallback* callback) {
    m_nativeConfServiceCbk = callback;
}
