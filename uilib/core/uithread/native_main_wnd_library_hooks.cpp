// What the process-wide UI thread, the controller and the meeting store ask of the library's
// other units, answered by the running library (tests install their own).
#include <memory>
#include <string>
#include <utility>

#include <json/json.h>

#include "Src/dialogs/msg_box.h"
#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "features/feature_item_audio_voiceprint.h"
#include "handlers/msg_handler_core.h"
#include "infra/errors/error_msg.h"
#include "infra/lang/lang_manager.h"
#include "state/conf_state.h"
#include "include/INativeConfServiceCallback.h"
#include "uithread/native_main_wnd_manager.h"
#include "util/tools.h"
#include "win32_text.h"

namespace {

// A usage event whose arguments arrive as JSON text; text that is not JSON records nothing.
void AddCustomUtEventFromJson(const std::string& event, const std::string& text1, const std::string& text2,
                              const std::string& json) {
    Json::Value args;
    std::string errors;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (reader->parse(json.data(), json.data() + json.size(), &args, &errors)) {
        NativeController::AddCustomUtEventSameWithSdk(event, text1, text2, args);
    }
}

// A message box of language keys (an empty cancel key: one button) and a ready message text.
MsgBoxParam KeyedBoxParam(HWND parent, const std::string& titleKey, std::wstring message,
                          const std::string& confirmKey, const std::string& cancelKey) {
    MsgBoxParam param;
    param.hWndParent = parent;
    param.titleKey = win32::Utf8ToWide(titleKey);
    param.message = std::move(message);
    param.confirmKey = win32::Utf8ToWide(confirmKey);
    param.cancelKey = win32::Utf8ToWide(cancelKey);
    return param;
}

HWND ShowControllerBox(const ControllerMsgBox& box) {
    MsgBoxParam param = KeyedBoxParam(box.owner, box.titleKey,
                                      win32::Utf8ToWide(LangManager::GetLangString(box.contentKey)),
                                      box.confirmKey, box.cancelKey);
    param.hWndOwner = box.owner;
    if (box.onState) {
        for (int32_t state : box.closingStates) {
            param.stateHandlers[state] = box.onState;
        }
    }
    auto onResult = box.onResult;
    return ShowMsgBox(param, [onResult](int button, const MsgBoxParam&) {
        if (onResult) {
            onResult(button);
        }
    });
}

}  // namespace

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
    hooks.addCustomUtEvent = AddCustomUtEventFromJson;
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
        ShowMsgBox(KeyedBoxParam(box.parent, box.titleKey, box.text, box.confirmKey, box.cancelKey), nullptr);
    };
    hooks.notifyList = [](const tagKivErrorMsgListInfo& list) { NativeController::NotifyErrorMsgListChange(list); };
    hooks.frameHwnd = [] { return msg_handler::GetFrameWorkHwnd(); };
    hooks.frameMaskHwnd = [] { return msg_handler::GetFrameWorkMaskHwnd(); };
}

void NativeMainWndManager::InstallLibraryWiring() {
    NativeControllerHooks hooks;
    hooks.setProjectionRole = [](int32_t role) {
        FeatureItemContainer::GetInstance()->GetProjectionConf().SetProjectionRole(role);
    };
    hooks.showMsgBox = ShowControllerBox;
    hooks.closeWindow = [](HWND window) { SendCloseWndMsg(window); };
    hooks.frameOverlayWindow = [] { return msg_handler::GetFrameWorkMaskHwnd(); };
    hooks.frameWindow = [] { return msg_handler::GetFrameWorkHwnd(); };
    hooks.showToast = [](const ErrorTipParam& param) { CTools::ShowToastWnd(param); };
    controller_hooks::Set(std::move(hooks));

    ConfState* store = ConfState::GetInstance();
    ConfStateServices services = *store->GetServices();
    services.addCustomUtEvent = AddCustomUtEventFromJson;
    services.setDatabase = [](const std::string& key, const std::string& value) {
        return NativeController::SetOtherinDataBase(key, value);
    };
    services.setDatabaseInt = [](const std::string& key, int value) {
        return NativeController::SetOtherinDataBase(key, std::to_string(value));
    };
    services.reportContactAvatarChanged = [](const std::string& key) {
        NativeController::ReportContactAvatarChanged(key);
    };
    services.getIsDualScreenShare = [] { return NativeController::GetIsDualScreenShare(); };
    store->SetServices(std::move(services));
}
