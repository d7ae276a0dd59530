// Dispatch of the settings, tracking, device and forwarding requests, the small forwarders and
// the user-information response.
#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Src/dialogs/network_check_wnd.h"
#include "Src/framewnd/share_conf_ctrl_wnd.h"
#include "Src/dialogs/voiceprint_wnd.h"
#include "controller/native_controller.h"
#include "features/feature_item_audio_voiceprint.h"
#include "infra/lang/lang_manager.h"
#include "infra/config/app_config.h"
#include "infra/config/custom_texts.h"
#include "infra/log/ui_logger.h"
#include "login/login_service.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "win32_text.h"
#include "wingdi.h"

namespace {

int CALLBACK AddTrueTypeFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM list) {
    if ((fontType & TRUETYPE_FONTTYPE) != 0) {
        reinterpret_cast<std::list<std::string>*>(list)->push_back(LangManager::WideCharTo(font->lfFaceName, CP_UTF8));
    }
    return 1;
}

// Fills the sender's list with the TrueType families in enumeration order.
void GetSystemFonts(WPARAM list) {
    if (list == 0) {
        return;
    }
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesW(dc, nullptr, AddTrueTypeFamily, static_cast<LPARAM>(list));
    ReleaseDC(nullptr, dc);
}

}  // namespace

bool NativeMainWnd::HandleRequestMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        // settings
        case WM_NATIVE_CONFIG_PUBLIC_PARAM:
            result = OnConfigPublicParam(wParam);
            return true;
        case WM_NATIVE_CONFIG_CUSTOM_PARAM:
            result = OnConfigCustomParam(wParam);
            return true;
        case WM_NATIVE_CONFIG_SMART_ROOM_PARAM:
            result = OnConfigSmartRoomParam(wParam);
            return true;
        case WM_NATIVE_SET_PROXY:
            result = OnSetProxy(wParam, lParam);
            return true;
        case WM_NATIVE_SET_SERVER_INFO:
            result = OnSetServerInfo(wParam);
            return true;
        case WM_NATIVE_SET_CERTIFICATE_VERIFY:
            result = OnSetCertificateVerify(wParam);
            return true;
        case WM_NATIVE_SET_LOCAL_IP:
            result = OnSetLocalIp(wParam);
            return true;
        case WM_NATIVE_SET_NETWORK_MODE:
            result = OnSetNetworkMode(wParam);
            return true;
        case WM_NATIVE_SET_CPU_THRESHOLD:
            result = OnSetCpuThreshold(wParam);
            return true;
        case WM_NATIVE_CHANGE_LANG_CODE:
            result = OnChangeLangCode(wParam);
            return true;
        case WM_NATIVE_INIT_CONF_LOGIC:
            result = OnInitConfLogic(wParam);
            return true;
        case WM_NATIVE_INIT_FINISH:
            NativeController::OnCallInitFinish();
            result = 0;
            return true;
        case WM_NATIVE_SET_UPLOAD_KEY_LOG:
            result = NativeController::SetUploadKeyLog(wParam != 0);
            return true;
        case WM_NATIVE_SET_SHARE_AUDIO:
            NativeController::ShareAudio(wParam != 0);
            result = 0;
            return true;
        case WM_NATIVE_SET_SHARE_STRATEGY:
            result = OnSetShareStrategy(wParam);
            return true;
        case WM_NATIVE_SET_WINBOARD_AUDIO_OPTIMIZE:
            result = NativeController::SetWinBoardAudioOptimize(static_cast<int32_t>(wParam));
            return true;
        case WM_NATIVE_SET_WATERMARK_INJECT_INFO:
            result = OnSetWaterMarkInjectInfo();
            return true;
        case WM_NATIVE_RESPONSE:
            result = OnResponse(wParam);
            return true;
        // tracking, version, upload
        case WM_NATIVE_START_EVENT:
            result = OnStartEvent(wParam);
            return true;
        case WM_NATIVE_FINISH_EVENT:
            result = OnFinishEvent(wParam, lParam);
            return true;
        case WM_NATIVE_ADD_USER_TRACK:
            result = OnAddUserTrack(wParam);
            return true;
        case WM_NATIVE_REPORT_USER_SETTING:
            result = OnReportUserSetting(wParam);
            return true;
        case WM_NATIVE_FIREWALL_DETECT:
            result = OnFirewallDetect(wParam, lParam);
            return true;
        case WM_NATIVE_QUERY_VERSION_INFO:
            result = OnQueryVersionInfo(wParam);
            return true;
        case WM_NATIVE_DOWNLOAD_UPGRADE_FILE:
            result = OnDownloadUpgradeFile(wParam);
            return true;
        case WM_NATIVE_REQUEST_UPLOAD_INFO:
            result = OnRequestUploadInfo(wParam);
            return true;
        case WM_NATIVE_GET_DEVICE_INFO:
            result = LoginService::GetDeviceInfo();
            return true;
        case WM_NATIVE_REFRESH_ACCESS_TOKEN:
            result = LoginService::RefreshAccessToken();
            return true;
        case WM_NATIVE_GET_DEPART_INFO:
            result = OnGetDepartInfo(wParam, lParam);
            return true;
        case WM_NATIVE_REFRESH_SLIDER:
            result = NativeController::RefreshSlider();
            return true;
        case WM_NATIVE_FEEDBACK_RESULT:
            result = OnFeedbackResult(wParam, lParam);
            return true;
        case WM_NATIVE_SEND_INCOMING_TYPE:
            result = OnSendIncomingType(wParam, lParam);
            return true;
        case WM_NATIVE_SET_DATA_FRAME_WND_SHOW_MODE: {
            // The host's default window mode: 1 maximised, 2 full size, else normal.
            const int32_t mode = CConfig::GetUISdkConfig().defaultWindowMode;
            NativeController::SetDataFrameWndShowMode(mode == 1 ? 3 : (mode == 2 ? 1 : 0));
            result = 0;
            return true;
        }
        // devices and media
        case WM_NATIVE_GET_MIC_DEVICE:
            result = OnGetMicDevice(wParam);
            return true;
        case WM_NATIVE_GET_SPK_DEVICE:
            result = OnGetSpkDevice(wParam);
            return true;
        case WM_NATIVE_GET_CAMERA_DEVICE:
            result = OnGetCameraDevice(wParam);
            return true;
        case WM_NATIVE_GET_DEVICE_VOLUME:
            result = OnGetDeviceVolume(wParam);
            return true;
        case WM_NATIVE_SET_DEVICE_VOLUME:
            result = OnSetDeviceVolume(wParam, lParam);
            return true;
        case WM_NATIVE_SET_DEVICE_INDEX:
            result = NativeController::ChooseDeviceIndex(static_cast<int32_t>(wParam), static_cast<uint32_t>(lParam));
            return true;
        case WM_NATIVE_AV_DEVICE_CTRL:
            result = OnAVDeviceCtrl(wParam, lParam);
            return true;
        case WM_NATIVE_OPERATE_AUDIO_PREVIEW:
            result = OnOperateAudioPreview(wParam);
            return true;
        case WM_NATIVE_START_PLAY_FILE:
            result = OnStartPlayFile(wParam, lParam);
            return true;
        case WM_NATIVE_STOP_PLAY_FILE:
            AppConfig::SetPlayFileRunning(false);
            result = NativeController::StopPlayFile(2);
            return true;
        case WM_NATIVE_SET_AUDIO_RAW_DATA_OUTPUT_CONFIG:
            result = OnSetAudioRawDataOutputConfig(wParam);
            return true;
        case WM_NATIVE_CREATE_VIDEO_FRAME:
            result = OnCreateVideoFrame(wParam);
            return true;
        // prompts
        case WM_NATIVE_SHOW_PROMPT_WINDOW:
            result = OnShowPromptWindow(wParam);
            return true;
        case WM_NATIVE_CONFIRM_BOX_DO_MODAL:
            result = OnConfirmBoxDoModal(wParam, lParam);
            return true;
        // sharing, layout and remote control
        case WM_NATIVE_STOP_SHARE:
            result = OnStopShare();
            return true;
        case WM_NATIVE_SET_IS_SHARE_APP:
            LOG_INFO << " isShareApp = " << wParam;
            ConfState::GetInstance()->SetIsShareApp(wParam != 0);
            result = 0;
            return true;
        case WM_NATIVE_SHOW_DATA_CONTROL:
            result = OnShowDataControl(wParam, lParam);
            return true;
        case WM_NATIVE_SET_DATA_CONF_ANNO:
            LOG_INFO << "OnSetDataConfAnno result is: " << wParam;
            result = 0;
            return true;
        case WM_NATIVE_SET_LAYOUT:
            result = OnSetLayout(lParam);
            return true;
        case WM_NATIVE_SET_AVAILABLE_LAYOUT: {
            if (const auto* layouts = reinterpret_cast<const std::vector<int32_t>*>(wParam)) {
                m_confFrameWorkWnd.SetAvailableLayout(*layouts);
            }
            result = 0;
            return true;
        }
        case WM_NATIVE_SHOW_CONF_FRAME:
            if (m_confFrameWorkWnd.IsWindowLive()) {
                m_confFrameWorkWnd.ShowConfFrame();
            } else {
                LOG_ERR << "!m_confFrameWorkWnd.IsWindow(): hwnd="
                        << static_cast<const void*>(m_confFrameWorkWnd.GetHWND());
            }
            result = 0;
            return true;
        case WM_NATIVE_REMOTE_CONTROL_STATUS_CHANGE:
            result = OnRemoteControlStatusChange(wParam);
            return true;
        case WM_NATIVE_SHOW_NETWORK_CHECK_WND:
            LOG_INFO << "NativeMainWnd::OnShowNetWorkCheckWnd ENTER";
            CNetWorkCheckWnd::GetInstance()->ShowNetWorkCheckWnd(nullptr);  // over the desktop
            result = 0;
            return true;
        case WM_NATIVE_GET_ANNO_BTN_STATE:
            result = m_dataControlWnd->GetAnnoBtnState();
            return true;
        // voiceprint prompts
        case WM_NATIVE_SHOW_VOICEPRINT_RECORD:
            CVoiceprintWnd::GetInstance()->ShowVoiceprintWnd(wParam != 0, false);
            result = 0;
            return true;
        case WM_NATIVE_SHOW_DISAGREE_VOICEPRINT_CONFIRM:
            OnShowDisagreeVoiceprintStatementConfirm();
            result = 0;
            return true;
        case WM_NATIVE_VOICEPRINT_MIC_CHANGED:
            OnVoiceprintMicChanged(wParam);
            result = 0;
            return true;
        case WM_NATIVE_PNR_DETECT_SPEECH_DISTORTION:
            OnPNRDetectSpeechDistortion();
            result = 0;
            return true;
        case WM_NATIVE_VOICEPRINT_AUDIO_MODE_CHANGED:
            ShowVoiceprintToast(LangManager::WideCharTo(
                FeatureItemContainer::GetInstance()->GetAudioVoiceprint().GetUnavailableTip(), 65001));
            result = 0;
            return true;
        case WM_NATIVE_VOICEPRINT_MODEL_CHANGED:
            ShowVoiceprintToast("VOICEPRINT_AIMODEL_UPGRADE");
            result = 0;
            return true;
        // meeting cancel and the virtual meeting room
        case WM_NATIVE_CK_DEL_CONF_REQ:
            result = OnCkDelConfReq(wParam, lParam);
            return true;
        case WM_NATIVE_CK_GET_VMR_LIST:
            result = OnCkGetVmrList();
            return true;
        case WM_NATIVE_CHANGE_VMR_INFO:
            result = OnChangeVmrInfo(wParam);
            return true;
        // small forwarders
        case WM_NATIVE_GET_SYSTEM_FONTS:
            GetSystemFonts(wParam);
            result = 0;
            return true;
        case WM_NATIVE_GET_SSO_AUTHORIZE_URL: {
            std::unique_ptr<std::string> domain(reinterpret_cast<std::string*>(wParam));
            if (domain) {
                LoginService::GetSSOAuthorizeUrl(*domain);
            }
            result = 0;
            return true;
        }
        case WM_NATIVE_GET_COUNTRY_OR_REGION_DATA:
            LoginService::GetWindowsCountryOrRegionData();
            result = 0;
            return true;
        case WM_NATIVE_SWITCH_TO_FOREGROUND:
            result = LoginService::SwitchToForeground();
            return true;
        // ==== [startshare] ====
        case WM_NATIVE_START_SHARE:
            result = OnStartShare(wParam, lParam);
            return true;
        case WM_NATIVE_HIGHLIGHT_SHARED_WND:
            result = OnHighlightSharedWnd(wParam, lParam);
            return true;
        case WM_NATIVE_SET_DATA_CONF_STATUS:
            result = OnSetDataConfStatus(wParam);
            return true;
        case WM_NATIVE_SHOW_SHARE_AUDIO_DLG:
            result = OnShowShareAudioDlg();
            return true;
        case WM_NATIVE_CREATE_DATA_VIEW:
            result = OnCreateDataView(wParam);
            return true;
        case WM_NATIVE_CLOSE_DATA_VIEW:
            result = OnCloseDataView();
            return true;
        // ==== [startshare] end ====
        // ==== [confend] ====
        case WM_NATIVE_CALL_ENDED_NOTIFY:
            result = OnCallEndedNotify(wParam);
            return true;
        case WM_NATIVE_GET_SBC_URL:
            result = OnGetSbcUrl();
            return true;
        // ==== [confend] end ====
        // ==== [invite] ====
        case WM_NATIVE_ADD_ATTENDEE:
            result = OnAddAttendee(wParam, lParam);
            return true;
        // ==== [invite] end ====
        // ==== [hostcfg] ====
        case WM_NATIVE_SET_PARAMS:
            result = OnSetParams(wParam);
            return true;
        case WM_NATIVE_SET_CUSTOM_MENU_PARAM:
            result = OnSetCustomMenuParam(wParam);
            return true;
        // ==== [hostcfg] end ====
        // ==== [pairavatar] ====
        case WM_NATIVE_ENABLE_PAIR:
            result = OnEnablePair(wParam);
            return true;
        case WM_NATIVE_SET_AVATAR:
            result = OnSetExternalAvatarPath(wParam);
            return true;
        // ==== [pairavatar] end ====
        default:
            return false;
    }
}

LRESULT NativeMainWnd::OnResponse(WPARAM record) {
    const auto* res = reinterpret_cast<const NativeUserInfoResponse*>(record);
    if (res == nullptr) {
        LOG_ERR << "res is nullptr.";
        return 0;
    }
    ConfState* state = ConfState::GetInstance();
    if (res->hasUserInfo != 0) {
        LOG_INFO << "set conf user info";
        ConfState::ConfUserInfo info;
        info.requester = res->notifyHwnd;
        info.items = res->items;
        std::copy(std::begin(res->values), std::end(res->values), std::begin(info.numbers));
        state->SetConfUserInfo(info);
    }
    if (res->hasOtherNumbers != 0 && !res->sipNumber.empty()) {
        std::vector<std::pair<std::string, int32_t>> numbers;
        numbers.reserve(res->otherNumbers.size());
        for (const std::string& number : res->otherNumbers) {
            numbers.emplace_back(number, res->hideType);
        }
        state->SetOtherNumberBySip(res->sipNumber, numbers);
    }
    return 0;
}
