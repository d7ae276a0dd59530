// What the process-wide UI thread asks of the library's other units.
#include <memory>
#include <string>

#include <json/json.h>

#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "uithread/native_main_wnd_manager.h"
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
