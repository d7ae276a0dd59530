// What the process-wide UI thread asks of the library's other units.
#include <memory>
#include <string>

#include <json/json.h>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "infra/errors/error_msg.h"
#include "include/INativeConfServiceCallback.h"
#include "uithread/native_main_wnd_manager.h"
#include "util/tools.h"
#include "win32_text.h"

NativeMainWndManagerHooks NativeMainWndManager::LibraryHooks() {
    NativeMainWndManagerHooks hooks;
    hooks.clickUtEvent = [](const std::wstring& window, const std::wstring& control) {
        NativeController::AutoUserWndClickUTCallback(win32::WideToUtf8(window), win32::WideToUtf8(control), "");
    };
    hooks.addUserClickUtEvent = [](const std::string& event, const std::string& windowKey) {
        NativeController::AddUserClickUtEvent(windowKey, event);
    };
    hooks.addThresholdUtEvent = [](int64_t spanMs, const std::string& type, const std::string& category) {
        NativeController::AddThresholdUtEvent(spanMs, type, category);
    };
    hooks.addActionCounterEvent = [](const std::string& event, const std::string& detail) {
        NativeController::AddActionCounterEvent(event, detail);
    };
    hooks.addCustomUtEvent = [](const std::string& event, const std::string& text1, const std::string& text2,
                                const std::string& json) {
        Json::Value args;
        std::string errors;
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (reader->parse(json.data(), json.data() + json.size(), &args, &errors)) {
            NativeController::AddCustomUtEventSameWithSdk(event, text1, text2, args);
        }
    };
    hooks.notifyLeaveOrEndConf = [](bool isEnd, bool isExit) {
        NativeController::NotifyNativeSdkLeaveOrEndConf(isEnd, isExit);
        return 0;
    };
    hooks.startShareResult = [](int result) {
        if (INativeConfServiceCallback* callback = NativeController::GetNativeConfServiceCbk()) {
            callback->OnStartShareResult(static_cast<uint32_t>(result), "");
        }
    };
    hooks.setSelfNameInConf = [](const std::string& name) { NativeController::SetSelfNameInConf(name); };
    return hooks;
}

void NativeMainWndManager::InstallErrorMsgHooks() {
    ErrorMsgHooks& hooks = ErrorMsg::GetInstance()->hooks();
    hooks.showToast = [](const ErrorTipParam& param) { CTools::ShowToastWnd(param); };
    hooks.showMsgBox = [](const ErrorMsgBox& box) {
        MsgBoxParam param;
        param.hWndParent = box.parent;
        param.message = box.text;
        param.titleKey = win32::Utf8ToWide(box.titleKey);
        param.confirmKey = win32::Utf8ToWide(box.confirmKey);
        param.cancelKey = win32::Utf8ToWide(box.cancelKey);
        ShowMsgBox(param, nullptr);
    };
    hooks.notifyList = [](const tagKivErrorMsgListInfo& list) { NativeController::NotifyErrorMsgListChange(list); };
    hooks.frameHwnd = [] { return msg_handler::GetFrameWorkHwnd(); };
    hooks.frameMaskHwnd = [] { return msg_handler::GetFrameWorkMaskHwnd(); };
}
