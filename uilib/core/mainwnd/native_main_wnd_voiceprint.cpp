// Voiceprint and personal noise-reduction prompts: toasts and dialogs about a changed microphone,
// audio mode or voiceprint model, the statement withdrawal and speech distortion.
#include <json/json.h>

#include <string>

#include "Src/dialogs/msg_box.h"
#include "Src/dialogs/voiceprint_wnd.h"
#include "controller/native_controller.h"
#include "features/feature_item_audio_voiceprint.h"
#include "infra/config/error_tip_param.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int kVoiceprintWndClosedByChange = 2;
constexpr int32_t kStateVoiceprintMicConfirmed = 201;

FeatureItemAudioVoiceprint& Voiceprint() { return FeatureItemContainer::GetInstance()->GetAudioVoiceprint(); }

// Whether the dialog of `handle` is still open (then a second one is not shown).
bool StillOpen(HWND handle, const char* name) {
    if (handle != nullptr && IsWindow(handle)) {
        LOG_INFO << name << " window already exists";
        return true;
    }
    return false;
}

void CloseBox(HWND& box) {
    if (box != nullptr && IsWindow(box)) {
        SendCloseWndMsg(box);
    }
    box = nullptr;
}

}  // namespace

HWND NativeMainWnd::VoiceprintOwnerWindow() {
    // The settings window is not built yet; the meeting frame stands in for its overlay.
    return m_confFrameWorkWnd.IsWindowLive() ? m_confFrameWorkWnd.GetHWND() : nullptr;
}

void NativeMainWnd::ShowVoiceprintToast(const std::string& key) {
    CTools::ShowToastWnd(ErrorTipParam(VoiceprintOwnerWindow(), key));
}

void NativeMainWnd::OnShowDisagreeVoiceprintStatementConfirm() {
    MsgBoxParam param;
    param.hWndParent = VoiceprintOwnerWindow();
    param.hWndOwner = m_confFrameWorkWnd.IsWindowLive() ? m_confFrameWorkWnd.GetHWND() : nullptr;
    param.titleKey = L"LANG_NATIVE_CONFIRM_TITLE_ONE";
    param.message = L"VOICEPRINT_STATEMENT_DISAGREE_TIPS1";
    ShowMsgBox(param, ToWeakCallback([](int id, const MsgBoxParam&) {
                   LOG_INFO << "userClick: disagree to delete voiceprint, retId=" << id;
                   if (id == kMsgBoxConfirm) {
                       Voiceprint().DisagreeStatement();
                   }
                   Json::Value args(Json::objectValue);
                   args["status"] = id == kMsgBoxConfirm;
                   NativeController::AddUserClickUtEvent("MainWindow: DeviceListWnd",
                                                         "Button: disagree statement confirm", args);
               }));
}

void NativeMainWnd::ShowPNRNewMicNeedReRecordDialog() {
    if (StillOpen(m_newMicNeedReRecordHandle, "m_newMicNeedReRecordHandle")) {
        return;
    }
    MsgBoxParam param;
    param.hWndParent = VoiceprintOwnerWindow();
    param.titleKey = L"LANG_NATIVE_CONFIRM_TITLE_ONE";
    param.message = L"VOICEPRINT_NEW_DEVICE";
    m_newMicNeedReRecordHandle = ShowMsgBox(param, ToWeakCallback([this](int id, const MsgBoxParam&) {
                                                m_newMicNeedReRecordHandle = nullptr;
                                                LOG_INFO << "userClick: new mic need record, id=" << id;
                                                if (id == kMsgBoxConfirm) {
                                                    Voiceprint().ResetRecordState();
                                                    if (Voiceprint().IsPnrActive()) {
                                                        Voiceprint().SetValue(1);
                                                    } else {
                                                        CVoiceprintWnd::GetInstance()->ShowVoiceprintWnd(true, false);
                                                    }
                                                }
                                                NativeController::AddUserClickUtEvent(
                                                    "MainWindow: PNRNewMicNeedReRecordDialog",
                                                    id == kMsgBoxConfirm ? "Button: ReRecord" : "Button: Cancel");
                                            }));
}

void NativeMainWnd::ShowPNRNewMicNeedConfirmDialog(bool isUsbDevice) {
    if (StillOpen(m_newMicNeedConfirmHandle, "m_newMicNeedConfirmHandle")) {
        return;
    }
    MsgBoxParam param;
    param.hWndParent = VoiceprintOwnerWindow();
    param.titleKey = L"VOICEPRINT_DEVICE_UNRECOGNIZE";
    param.confirmKey = L"VOICEPRINT_DEVICE_UNRECOGNIZE_UNCHANGE";
    param.cancelKey = L"VOICEPRINT_CHANGED_AND_RERECORD";
    param.message = isUsbDevice ? L"VOICEPRINT_DEVICE_GUID_CHANGE_TIP" : L"VOICEPRINT_DEVICE_UNRECOGNIZE_DESC";
    param.checkBoxKey = L"DO_NOT_SHOW_AGAIN";
    param.topmost = true;
    m_newMicNeedConfirmHandle = ShowMsgBox(
        param, ToWeakCallback([this, isUsbDevice](int id, const MsgBoxParam& answered) {
            m_newMicNeedConfirmHandle = nullptr;
            LOG_INFO << "userClick: new mic need confirm, id=" << id << ", ischecked=" << answered.isChecked
                     << ", isUsbDevice=" << isUsbDevice;
            FeatureItemAudioVoiceprint& item = Voiceprint();
            if (id == kMsgBoxCancel) {
                item.SetValue(0);
                item.ResetRecordState();
                item.StartReRecord();
            } else {
                if (isUsbDevice) {
                    item.ConfirmItSameUsbMic();
                    item.SetValue(1);
                } else {
                    item.SetConfirmed(true);
                    item.SetValue(1);
                    item.Set3Point5MicConfirmHide(answered.isChecked);
                }
                ConfState* state = ConfState::GetInstance();
                if (state->IsOriginVoiceEnabled()) {
                    ErrorTipParam tip(m_confFrameWorkWnd.GetHWND(), "ORIGINAL_VOICE_PNR_OFF_TIPS");
                    tip.isToast = !state->GetIsSendData();
                    CTools::ShowToastWnd(tip);
                }
            }
            ConfState::GetInstance()->PublishState(static_cast<ConfState::STATEID>(kStateVoiceprintMicConfirmed), 0);
        }));
}

void NativeMainWnd::OnVoiceprintMicChanged(WPARAM kind) {
    CVoiceprintWnd* window = CVoiceprintWnd::GetInstance();
    if (window->IsShowing()) {
        window->CloseWithResult(kVoiceprintWndClosedByChange);
        if (Voiceprint().IsRecording()) {
            Voiceprint().StopRecord();
        }
    }
    // Closed from here, the dialogs give no answer.
    CloseBox(m_newMicNeedReRecordHandle);
    CloseBox(m_newMicNeedConfirmHandle);
    switch (kind) {
        case 1:
        case 5:
            ShowVoiceprintToast(LangManager::WideCharTo(Voiceprint().GetUnavailableTip(), 65001));
            break;
        case 2:
        case 3:
        case 4:
            ShowPNRNewMicNeedReRecordDialog();
            break;
        case 6:
            ShowVoiceprintToast("VOICEPRINT_DEVICE_CHANGE");
            break;
        case 8:
            ShowPNRNewMicNeedConfirmDialog(false);
            break;
        case 9:
            ShowPNRNewMicNeedConfirmDialog(true);
            break;
        default:
            break;
    }
}

void NativeMainWnd::OnPNRDetectSpeechDistortion() {
    const bool inConf = ConfState::GetInstance()->IsInConf();
    LOG_INFO << "isInConf = " << inConf;
    if (!inConf) {
        LOG_INFO << "is not in conf";
        return;
    }
    Json::Value args(Json::objectValue);
    args["status"] = Voiceprint().IsPnrActive();
    NativeController::AddUserClickUtEvent("MainWindow: PNRDetectSpeechDistortionDialog", "", args);
}
