// Camera, microphone, loudspeaker and network events on the UI thread.

#include <json/json.h>
#include <strings.h>

#include <cstring>
#include <string>

#include "controller/native_controller.h"
#include "handlers/ctrlntf_util.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "Src/dialogs/voiceprint_wnd.h"
#include "windows.h"

namespace {

// Audio-system errors of the core SDK: one is worth a tip, two are noise.
constexpr int32_t kAudioErrShown = 8230;
constexpr int32_t kAudioErrIgnoredA = 8209;
constexpr int32_t kAudioErrIgnoredB = 8216;
// The per-conference one-time tip of the audio-system error.
constexpr int32_t kTipFlagAudioSystemError = 13;

constexpr int32_t kAudioDeviceMic = 0;
constexpr int32_t kAudioDeviceSpeaker = 1;

// Bandwidth notices of the core SDK.
constexpr int32_t kBandwidthTooLow = 1;
constexpr int32_t kBandwidthEnough = 2;

// Quality levels below this are poor.
constexpr unsigned int kPoorNetworkLevel = 2;
constexpr int32_t kPerfAlertNetwork = 2;

template <size_t N>
std::string TextField(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

std::string CompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

tagKivNetWorkQualityStatus ToHostStatus(const uint32_t (&values)[4]) {
    tagKivNetWorkQualityStatus status{};
    status.packetLoss = values[0];
    status.delay = values[1];
    status.jitter = values[2];
    status.status = static_cast<int32_t>(values[3]);
    return status;
}

}  // namespace

// ---- Cameras ----

void NativeSdkMsgHandler::HandleCameraDevicesChanged(const std::list<KIVSDK::tagCameraDetailInfo>& cameraDeviceList) {
    LOG_INFO << "start, cameraDeviceList len = " << cameraDeviceList.size();
    ConfState::GetInstance()->PublishDeviceChanged(kDeviceKindCamera);
}

void NativeSdkMsgHandler::HandleCameraStateChanged(KIVSDK::tagDeviceStatus status) {
    LOG_INFO << "status = " << status;
    ConfState::GetInstance()->SetCameraOn(status);
    // An invitation to open the camera no longer applies.
    msg_handler::CloseAsyncBox(m_hwndInviteOpenCameraDialog);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnAVDeviceCtrlStateChangedNotify(KivHostSdk::DEVICE_TYPE_CAMERA, status == 1);
    }
}

void NativeSdkMsgHandler::HandleCameraErrorNotifyEx(const KIVSDK::tagCameraStartErrorInfo& info) {
    const std::string deviceName = TextField(info.deviceName);
    LOG_INFO << "cameraStartErrorType = " << info.cameraStartErrorType;
    ConfState* state = ConfState::GetInstance();
    if (info.cameraStartErrorType == 0) {
        state->SetCameraDeviceErr(deviceName, 0);
        return;
    }
    const bool isCameraInUse = strcasecmp(state->GetCameraDevice().name.c_str(), deviceName.c_str()) == 0;
    if (isCameraInUse && state->GetCameraStatus() == 1) {
        state->SetCameraOn(0);
    }
    int32_t code = 0;
    bool toast = false;
    switch (info.cameraStartErrorType) {
        case 1:
            code = 8233;
            toast = true;
            break;
        case 2:
            code = 8231;
            break;
        case 3:
            code = 8234;
            break;
        case 4:
            code = 8235;
            toast = true;
            break;
        default:
            return;
    }
    state->SetCameraDeviceErr(deviceName, code);
    if (toast && isCameraInUse) {
        msg_handler::ShowToast("LANG_NATIVE_CAMERA_STARTUP_EXCEPTION");
    }
}

void NativeSdkMsgHandler::HandleCameraStartResult(KIVSDK::tagCameraStartErrorType type) const {
    LOG_INFO << "type = " << type;
}

void NativeSdkMsgHandler::HandleFirstVideoFrameNotify(unsigned int isPreview) {
    LOG_INFO << "isPreview = " << isPreview;
    ConfState::GetInstance()->PublishState(ConfState::STATEID_FIRST_VIDEO_FRAME, isPreview);
}

void NativeSdkMsgHandler::HandleAlgoAbilityChanged(KIVSDK::tagAlgoAbility ability) {
    LOG_INFO << "ability = " << ability;
}

void NativeSdkMsgHandler::HandleVideoBWSwitchCamera(KIVSDK::tagTMMBRMsgType type) {
    LOG_INFO << "type = " << type;
    ConfState* state = ConfState::GetInstance();
    const bool cameraOn = state->GetCameraStatus() == 1;
    const char* key = nullptr;
    if (type == kBandwidthTooLow) {
        if (cameraOn) {
            CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, OpenCamera, 0u);
            key = "LOW_BW_AND_CLOSE_CAMERA";
            state->SetIsCameraClosedByLowBW(true);
            NativeController::AddActionCounterEvent("close_camera_tmmbr", "");
        }
    } else if (type == kBandwidthEnough) {
        // Only a camera that the low bandwidth closed is opened again.
        if (!cameraOn && state->GetIsCameraClosedByLowBW()) {
            CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, OpenCamera, 1u);
            key = "LOW_BW_END_OPEN_CAMERA";
            state->SetIsCameraClosedByLowBW(false);
        } else {
            LOG_INFO << "camera has been opened or active closed";
        }
    }
    if (key != nullptr && msg_handler::GetFrameWorkHwnd() != nullptr) {
        msg_handler::ShowToast(key);
    } else {
        LOG_ERR << "m_confFrameWnd is not a window or not need toast";
    }
}

void NativeSdkMsgHandler::HandleVirtualBackgroundErrorNotify(KIVSDK::tagBgTypeErr err) { LOG_INFO << "err = " << err; }

void NativeSdkMsgHandler::HandleHighCPUUsageNotify(KIVSDK::tagCPUTooHighType type) {
    LOG_INFO << "type = " << type;
    if (type == 0) {
        msg_handler::ShowToast("CPU_ADAPTIVE_CLOSE_CAMERA");
    }
}

void NativeSdkMsgHandler::HandleVxWorkspacePluginVersionChanged(
    const KIVSDK::tagVxWorkspacePluginVersion& /*version*/) {
    LOG_INFO << "start";
    ConfState::GetInstance()->PublishWorkspacePluginVersionChanged();
}

// ---- Microphones and loudspeakers ----

void NativeSdkMsgHandler::HandleMicDevicesChanged(const std::list<KIVSDK::tagMicDetailInfo>& micDeviceList) {
    LOG_INFO << "start, micDeviceList len = " << micDeviceList.size();
    ConfState::GetInstance()->PublishDeviceChanged(kDeviceKindMic);
}

void NativeSdkMsgHandler::HandleSpeakerDevicesChanged(const std::list<KIVSDK::tagSpkDetailInfo>& speakerDeviceList) {
    LOG_INFO << "start, speakerDeviceList len = " << speakerDeviceList.size();
    ConfState::GetInstance()->PublishDeviceChanged(kDeviceKindSpeaker);
}

void NativeSdkMsgHandler::HandleMicDevicesAttributesChanged() {
    LOG_INFO << "start";
    ConfState::GetInstance()->PublishState(ConfState::STATEID_MIC_DEVICE_ATTRIBUTES_CHANGE);
}

void NativeSdkMsgHandler::HandleMicDevicesSizeQuickChange() {
    LOG_INFO << "start";
    ShowMsgBox(
        ctrlntf::FrameBox(L"SHORTCUT_PROMPT", L"AUDIO_DEVICE_FREQUENT_CHANGE", L"LANG_NATIVE_OK_CONTENT", L"", 1),
        nullptr);
}

void NativeSdkMsgHandler::HandleMicStateChanged(bool isOpen) {
    LOG_INFO << "isOpen = " << isOpen;
    if (isOpen) {
        msg_handler::CloseAsyncBox(m_hwndInviteOpenMicDialog);
    }
    ConfState::GetInstance()->SetMicOn(isOpen ? 1 : 0);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnAVDeviceCtrlStateChangedNotify(KivHostSdk::DEVICE_TYPE_MIC, isOpen);
    }
}

void NativeSdkMsgHandler::HandleSpeakStateChanged(bool isOpen) {
    LOG_INFO << "isOpen = " << isOpen;
    ConfState::GetInstance()->SetSpeakingState(isOpen ? 1 : 0);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnAVDeviceCtrlStateChangedNotify(KivHostSdk::DEVICE_TYPE_SPK, isOpen);
    }
}

void NativeSdkMsgHandler::HandleAudioStateChanged(KIVSDK::tagAudioState state) { LOG_INFO << "state = " << state; }

void NativeSdkMsgHandler::HandleIsSysMicMutedNotify(unsigned int isMute) {
    LOG_INFO << "isMute = " << isMute;
    ConfState* state = ConfState::GetInstance();
    state->SetAudioSysMicMute(kAudioDeviceMic, static_cast<int32_t>(isMute));
    if (isMute != 0) {
        state->PublishState(ConfState::STATEID_SYS_MIC_MUTE_CHANGE);
    }
    Json::Value args(Json::objectValue);
    args["status"] = isMute != 0 ? 1 : 0;
    NativeController::AddDisplayUtEvent("SysMicMute", "", args);
}

void NativeSdkMsgHandler::HandleSysSpkIsMutedNotify(unsigned int isMute) {
    LOG_INFO << "isMute = " << isMute;
    Json::Value args(Json::objectValue);
    args["status"] = isMute != 0 ? 1 : 0;
    NativeController::AddDisplayUtEvent("SysSpkMute", "", args);
}

void NativeSdkMsgHandler::HandleMicInputLevelNotify(unsigned int level) {
    ConfState* state = ConfState::GetInstance();
    state->SetMicLevel(static_cast<int32_t>(level));
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnMicLevelChange(level);
    }
    state->SetMicInputLevel(static_cast<int32_t>(level));
}

void NativeSdkMsgHandler::HandleSpeakOutputLevelChangeNotify(unsigned int level) {
    ConfState::GetInstance()->SetSpeakerOutputLevel(static_cast<int32_t>(level));
}

void NativeSdkMsgHandler::HandleDeviceVolumeChanged(const KIVSDK::tagDeviceVolumeInfo& info) {
    const intptr_t shownVolume = info.muted != 0 ? 0 : static_cast<intptr_t>(info.volume);
    if (info.iAudioDevice == kAudioDeviceSpeaker) {
        ConfState::GetInstance()->PublishState(ConfState::STATEID_DEVICE_VOLUME_234_CHANGE, shownVolume);
    } else if (info.iAudioDevice == kAudioDeviceMic) {
        ConfState::GetInstance()->PublishState(ConfState::STATEID_DEVICE_VOLUME_CHANGE, shownVolume);
    }
}

void NativeSdkMsgHandler::HandleRestoreMicOpenNotify(KIVSDK::tagSDKERR result) {
    LOG_INFO << "result = " << result;
    if (result != 0) {
        // The control bar acts as if its button had been pressed.
        ConfState::GetInstance()->SetClickMicBtn(true);
    }
}

void NativeSdkMsgHandler::HandleRestoreSpkOpenNotify(KIVSDK::tagSDKERR result) {
    LOG_INFO << "result = " << result;
    if (result != 0) {
        ConfState::GetInstance()->SetClickSpeakerBtn(true);
    }
}

void NativeSdkMsgHandler::HandleAudioSysApiErrorNotify(const KIVSDK::tagAudioErrorNotifyInfo& info) {
    LOG_INFO << "ErrCode = " << info.ErrCode << ", device = " << info.device;
    NativeController::AddAudioSystemErrUtEvent(static_cast<uint32_t>(info.ErrCode), static_cast<uint32_t>(info.device));
    if (info.ErrCode == kAudioErrIgnoredA || info.ErrCode == kAudioErrIgnoredB) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if (info.ErrCode == kAudioErrShown) {
        // Shown at most once per conference.
        if (state->IsInConf() && !state->IsConfTipFlagSet(kTipFlagAudioSystemError)) {
            msg_handler::ShowToast("AUDIO_SYSTEM_ERROR");
            state->SetConfTipFlag(kTipFlagAudioSystemError, true);
        }
        return;
    }
    state->SetAudioSysErr(info.device, info.ErrCode);
}

void NativeSdkMsgHandler::HandleDevicesHowlStatus(KIVSDK::tagHowlStatus status) {
    LOG_INFO << "status"
             << " = " << status;
    if (m_nativeConfServiceCbk != nullptr) {
        Json::Value event(Json::objectValue);
        event["event"] = "howl_detected";
        event["status"] = status;
        m_nativeConfServiceCbk->OnConfEventInfoNotify(CompactJson(event));
    }
}

void NativeSdkMsgHandler::HandleMuteMicVoiceDetect() {
    if (CVoiceprintWnd::GetInstance()->IsShowing()) {
        LOG_INFO << "voiceprint recording";
        return;
    }
    msg_handler::ShowToast("LANG_NATIVE_MUTE_MIC_VOICE_DETECT");
}

void NativeSdkMsgHandler::HandlePNRDetectSpeechDistortionNotify() {
    const HWND mainHwnd = NativeController::GetMainHwnd();
    if (mainHwnd == nullptr || !IsWindow(mainHwnd)) {
        LOG_ERR << "mainHwnd is NULL";
        return;
    }
    PostMessage(mainHwnd, WM_NATIVE_PNR_DETECT_SPEECH_DISTORTION, 0, 0);
}

void NativeSdkMsgHandler::HandlePnrDamageVqmNotify(const std::string& info) {
    if (info.empty()) {
        return;
    }
    Json::Value args(Json::objectValue);
    args["info"] = info;
    NativeController::AddCustomUtEvent("ut_event_prn_damage_detect_vqm", "", "", args);
}

void NativeSdkMsgHandler::HandleVoiceprintRecordNotify(const KIVSDK::tagVoiceprintRecordResult& /*result*/) {
    LOG_INFO << "start";
}

void NativeSdkMsgHandler::HandleStopPlayAudioFileNotify(int result) {
    LOG_INFO << "result"
             << " = " << result;
}

void NativeSdkMsgHandler::HandleOnAudioStartPlayResult(KIVSDK::tagSDKERR result) {
    LOG_INFO << "result = " << result;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnStartPlayAudioFileResult(static_cast<uint32_t>(result), "");
    }
}

// ---- Network ----

void NativeSdkMsgHandler::HandleLocalNetwork(KIVSDK::tagLowNetWorkType /*type*/) {
    LOG_INFO << "start";
    if (!ConfState::GetInstance()->GetIsSendData() && !IsLocalNetworkTipAllowed()) {
        msg_handler::ShowToast("LANG_NATIVE_NETWORK_CONNECT_UNSTABLE");
    }
}

void NativeSdkMsgHandler::HandleLocalNetworkQuality(unsigned int level) {
    ConfState* state = ConfState::GetInstance();
    state->SetSignalLevel(static_cast<int32_t>(level));
    const bool poor = level < kPoorNetworkLevel;
    if (poor) {
        ErrorTipParam param = msg_handler::MakeToastParam("LOCAL_POOR_NETWORK");
        param.delayTime = 10000;
        msg_handler::ShowToast(param);
    }
    if (m_nativeConfServiceCbk != nullptr) {
        tagKivPerfAlertInfo alert{};
        alert.type = kPerfAlertNetwork;
        alert.hasAlert = poor;
        m_nativeConfServiceCbk->OnPerfAlertNotify(alert);
    }
    Json::Value args(Json::objectValue);
    args["level"] = level;
    args["confId"] = state->GetCurConfId();
    NativeController::AddCustomUtEvent("ut_event_common_poor_network_quality", "", "", args);
}

void NativeSdkMsgHandler::HandlePoorNetworkQualityInfoNotify(const KIVSDK::tagPoorNetWorkQualityInfo& info) {
    LOG_INFO << "userId = " << info.userId;
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    tagKivPoorNetWorkQualityInfo hostInfo{};
    hostInfo.nickName = TextField(info.nickName);
    hostInfo.number = TextField(info.number);
    hostInfo.thirdUserId = TextField(info.thirdUserId);
    hostInfo.accountId = TextField(info.accountId);
    hostInfo.orgId = TextField(info.orgId);
    hostInfo.isLocal = info.isLocal != 0;
    hostInfo.audioStatus = ToHostStatus(info.audioStatus);
    hostInfo.videoStatus = ToHostStatus(info.videoStatus);
    hostInfo.shareStatus = ToHostStatus(info.shareStatus);
    m_nativeConfServiceCbk->OnPoorNetworkQualityInfoNotify(hostInfo);
}

void NativeSdkMsgHandler::HandleNetworkProxyErrorNotify() {
    LOG_INFO << "start";
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnNetworkProxyErrorNotify();
    }
}
