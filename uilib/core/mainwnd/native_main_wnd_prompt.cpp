// Prompts of the plug-in channel: a toast over the meeting frame or a confirm box whose answer
// goes back to the plug-in host with the dialog's id.
#include <json/json.h>

#include <memory>
#include <string>

#include "Src/dialogs/msg_box.h"
#include "infra/config/error_tip_param.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int kNotifyPromptDialogResult = 128;

}  // namespace

LRESULT NativeMainWnd::OnShowPromptWindow(WPARAM record) {
    std::unique_ptr<NATIVE_S_PROMPT> posted(reinterpret_cast<NATIVE_S_PROMPT*>(record));
    if (!posted) {
        return 1;
    }
    NATIVE_S_PROMPT prompt = *posted;
    posted.reset();
    // The frame owns the prompt, whatever window the host named.
    prompt.hWnd = m_confFrameWorkWnd.GetHWND();
    const std::string text = !prompt.contentId.empty() ? LangManager::GetLangString(prompt.contentId) : prompt.content;
    if (!m_confFrameWorkWnd.IsWindowLive()) {
        LOG_ERR << "frameInterface is nullptr";
        return 1;
    }
    const bool isFloating = m_confFrameWorkWnd.GetMode() == ConfFrameWorkWnd::kModeFloating;
    LOG_INFO << "bIsFloatWnd = " << isFloating;
    if (prompt.dialogType != 0) {
        if (prompt.hWnd == nullptr || !IsWindow(prompt.hWnd)) {
            LOG_ERR << "stPrompt.hWnd is NULL or not a window";
            return 0;
        }
        ConfState* state = ConfState::GetInstance();
        if (state->GetIsWebinar() && state->GetConfInfo().isAudience != 0) {
            return 0;  // webinar audience members get no prompt toasts
        }
        ErrorTipParam tip(prompt.hWnd, "");
        tip.isToast = !isFloating;
        tip.literalText = text;
        tip.extraWideText = prompt.secondText;
        tip.delayTime = prompt.showTime;
        CTools::ShowToastWnd(tip);
        return 0;
    }
    auto box = std::make_unique<NATIVE_S_PROMPT>(prompt);
    if (PostMessageW(m_hWnd, WM_NATIVE_CONFIRM_BOX_DO_MODAL, reinterpret_cast<WPARAM>(box.get()), isFloating ? 1 : 0)) {
        box.release();  // the confirm-box handler owns it now
    } else {
        LOG_ERR << "post confirm box failed";
    }
    return 0;
}

LRESULT NativeMainWnd::OnConfirmBoxDoModal(WPARAM record, LPARAM isFloating) {
    LOG_INFO << "OnConfirmBoxDoModal start";
    std::unique_ptr<NATIVE_S_PROMPT> prompt(reinterpret_cast<NATIVE_S_PROMPT*>(record));
    if (!prompt) {
        LOG_ERR << "stPrompt is NULL";
        return 1;
    }
    MsgBoxParam param;
    // The box resolves a language key itself.
    param.message = UTF8ToWString(!prompt->contentId.empty() ? prompt->contentId : prompt->content);
    if (!prompt->confirmBtnText.empty()) {
        param.confirmKey = UTF8ToWString(prompt->confirmBtnText);
    }
    if (prompt->buttonCount == 1) {
        param.cancelKey.clear();
    }
    const bool isPromptWindow = prompt->hWnd != nullptr && IsWindow(prompt->hWnd);
    HWND owner = prompt->hWnd;
    if (!isPromptWindow || (isFloating != 0 && prompt->isForceOnNativeWnd != 1)) {
        owner = nullptr;  // the desktop
    }
    param.hWndParent = owner;
    LOG_INFO << "stPrompt.hWnd = " << static_cast<const void*>(prompt->hWnd) << ", isPromptWindow = " << isPromptWindow;
    const std::string dialogId = prompt->dialogId;
    auto notify = m_services.jsNotify;
    ShowMsgBox(param, ToWeakCallback([dialogId, notify](int id, const MsgBoxParam&) {
                   LOG_INFO << "retId = " << (id == kMsgBoxConfirm ? 1 : 0) << ", dlgId = " << dialogId;
                   if (!dialogId.empty() && notify) {
                       Json::Value params(Json::objectValue);
                       params["result"] = id == kMsgBoxConfirm;
                       params["dialogID"] = dialogId;
                       notify(kNotifyPromptDialogResult, params);
                   }
               }));
    prompt.reset();
    LOG_INFO << "OnConfirmBoxDoModal end";
    return 0;
}
