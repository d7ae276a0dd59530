#include "callbacks/conf_device_notify_callback.h"

#include <list>
#include <string>

#include "callbacks/receiver_util.h"
#include "controller/native_controller.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"

namespace KIVSDK {

namespace {

// No device notification is coalesced.
constexpr int kUncoalesced = 0;

// The SDK's list, or none, as a list of element copies.
template <typename Element, typename ListRecord>
bool CopyDeviceList(const ListRecord* list, std::list<Element>& out) noexcept {
    return list == nullptr || CopyItems(*list, out);
}

}  // namespace

// Posts the bound handler; the failure line is written in the receiver so that it carries its name.
#define KIV_DEVICE_POST_OR_LOG(failText, member, ...)                                                          \
    if (!PostBound(*this, kUncoalesced, kNoUserId, &NativeSdkMsgHandler::member __VA_OPT__(, ) __VA_ARGS__)) { \
        LOG_WARN << failText;                                                                                  \
    }
#define KIV_DEVICE_POST(member, ...) KIV_DEVICE_POST_OR_LOG("new UICallback error!", member, __VA_ARGS__)

void ConfDeviceNotifyCallback::OnCameraStateChanged(tagDeviceStatus value) {
    LOG_INFO << "recv nativesdk conf status = " << value;
    KIV_DEVICE_POST(HandleCameraStateChanged, value)
}

void ConfDeviceNotifyCallback::OnMicStateChanged(int value) {
    LOG_INFO << "recv nativesdk conf status = " << static_cast<unsigned int>(value);
    KIV_DEVICE_POST(HandleMicStateChanged, value != 0)
}

void ConfDeviceNotifyCallback::OnAudioStateChanged(tagAudioState value) {
    LOG_INFO << "recv nativesdk audio state = " << value;
    KIV_DEVICE_POST(HandleAudioStateChanged, value)
}

void ConfDeviceNotifyCallback::OnSpeakStateChanged(int value) {
    LOG_INFO << "recv nativesdk conf status = " << static_cast<unsigned int>(value);
    KIV_DEVICE_POST(HandleSpeakStateChanged, value != 0)
}

void ConfDeviceNotifyCallback::OnCameraDevicesChanged(const tagCameraDetailInfoList* list) {
    LOG_INFO << "recv nativesdk conf";
    std::list<tagCameraDetailInfo> cameras;
    if (!CopyDeviceList(list, cameras)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    KIV_DEVICE_POST(HandleCameraDevicesChanged, std::move(cameras))
}

void ConfDeviceNotifyCallback::OnMicDevicesChanged(const tagMicDetailInfoList* list) {
    LOG_INFO << "recv nativesdk conf";
    std::list<tagMicDetailInfo> mics;
    if (!CopyDeviceList(list, mics)) {
        LOG_WARN << "new UICallback error";
        return;
    }
    KIV_DEVICE_POST_OR_LOG("new UICallback error", HandleMicDevicesChanged, std::move(mics))
}

void ConfDeviceNotifyCallback::OnMicDevicesAttributesChanged(const tagMicDeviceInfo* /*info*/) {
    LOG_INFO << "recv nativesdk conf";
    KIV_DEVICE_POST_OR_LOG("new UICallback error", HandleMicDevicesAttributesChanged)
}

void ConfDeviceNotifyCallback::OnAlgoAbilityChanged(tagAlgoAbility value) {
    LOG_INFO << "algo ability = " << value;
    KIV_DEVICE_POST(HandleAlgoAbilityChanged, value)
}

void ConfDeviceNotifyCallback::OnSpeakerDevicesChanged(const tagSpkDetailInfoList* list) {
    LOG_INFO << "recv nativesdk conf";
    std::list<tagSpkDetailInfo> speakers;
    if (!CopyDeviceList(list, speakers)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    KIV_DEVICE_POST(HandleSpeakerDevicesChanged, std::move(speakers))
}

void ConfDeviceNotifyCallback::OnDevicesHowlStatusNotify(tagHowlStatus value) {
    LOG_INFO << "recv nativesdk conf howlstate = " << value;
    KIV_DEVICE_POST(HandleDevicesHowlStatus, value)
}

void ConfDeviceNotifyCallback::OnSysMicIsMutedNotify(unsigned int value) {
    LOG_INFO << "recv nativesdk conf isMute = " << value;
    KIV_DEVICE_POST(HandleIsSysMicMutedNotify, value)
}

void ConfDeviceNotifyCallback::OnSysSpkIsMutedNotify(unsigned int value) {
    LOG_INFO << "recv nativesdk conf isMute = " << value;
    KIV_DEVICE_POST(HandleSysSpkIsMutedNotify, value)
}

void ConfDeviceNotifyCallback::OnMicInputLevelNotify(int value) {
    LOG_INFO_M(UILogger::kModuleFrequent) << "recv nativesdk conf mic input level = " << value;
    KIV_DEVICE_POST(HandleMicInputLevelNotify, static_cast<unsigned int>(value))
}

void ConfDeviceNotifyCallback::OnSpeakOutputLevelChangeNotify(unsigned int value) {
    LOG_INFO_M(UILogger::kModuleFrequent) << "recv nativesdk conf level = " << value;
    KIV_DEVICE_POST(HandleSpeakOutputLevelChangeNotify, value)
}

void ConfDeviceNotifyCallback::OnVoiceDetectNotify() {
    LOG_INFO << "recv nativesdk conf";
    KIV_DEVICE_POST(HandleMuteMicVoiceDetect)
}

void ConfDeviceNotifyCallback::OnAudioRouteChanged(int value) {
    LOG_INFO << "recv nativesdk conf audioRouteType = " << value;
}

void ConfDeviceNotifyCallback::OnPoorNetworkQualityNotify(tagLowNetWorkType value) {
    LOG_INFO << "recv nativesdk conf lowNetWorkType = " << value;
    KIV_DEVICE_POST(HandleLocalNetwork, value)
}

void ConfDeviceNotifyCallback::OnPoorNetworkQualityInfoNotify(const tagPoorNetWorkQualityInfo* info) {
    if (info == nullptr) {
        LOG_WARN << "poorNetWorkInfo == nullptr";
        return;
    }
    LOG_INFO << "OnPoorNetworkQualityInfoNotify. userid: " << info->userId;
    KIV_DEVICE_POST(HandlePoorNetworkQualityInfoNotify, *info)
}

void ConfDeviceNotifyCallback::OnNetJitterTMMBRNotify(tagTMMBRMsgType value) {
    LOG_INFO << "recv nativesdk conf netJitterTMMBRMsgType = " << value;
    KIV_DEVICE_POST(HandleVideoBWSwitchCamera, value)
}

void ConfDeviceNotifyCallback::OnReserved1(int /*value*/) {}

void ConfDeviceNotifyCallback::OnCameraStartErrorNotifyEx(const tagCameraStartErrorInfo* info) {
    if (info == nullptr) {
        LOG_WARN << "invalid param";
        return;
    }
    LOG_INFO << "recv nativesdk conf cameraStartErrorType = " << info->cameraStartErrorType;
    KIV_DEVICE_POST(HandleCameraErrorNotifyEx, *info)
}

void ConfDeviceNotifyCallback::OnCameraStartResult(tagCameraStartErrorType value) {
    LOG_INFO << "recv nativesdk conf cameraStartErrorType = " << value;
    KIV_DEVICE_POST(HandleCameraStartResult, value)
}

void ConfDeviceNotifyCallback::OnAudioDeviceSysApiErrorNotify(const tagAudioErrorNotifyInfo* info) {
    if (info == nullptr) {
        LOG_ERR << "audioErrorNotifyInfo is nullptr";
        return;
    }
    LOG_INFO << "recv nativesdk conf audioErrorNotifyInfo.ErrCode: " << info->ErrCode << "; Device: " << info->device;
    KIV_DEVICE_POST(HandleAudioSysApiErrorNotify, *info)
}

void ConfDeviceNotifyCallback::OnCPUUsageTooHighNotify(tagCPUTooHighType value) {
    LOG_INFO << "recv nativesdk conf cpuTooHighType = " << value;
    KIV_DEVICE_POST(HandleHighCPUUsageNotify, value)
}

void ConfDeviceNotifyCallback::OnVirtualBackgroundErrorNotify(tagBgTypeErr value) {
    LOG_INFO << "recv virtual background result = " << value;
    KIV_DEVICE_POST(HandleVirtualBackgroundErrorNotify, value)
}

void ConfDeviceNotifyCallback::OnAudioFrameNotify(const tagAudioFrameData* info) {
    INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk();
    if (info == nullptr || host == nullptr) {
        return;
    }
    KivHostSdk::tagAudioFrame frame{};
    frame.eFrameType = info->eFrameType;
    frame.iSamples = info->iSamples;
    frame.iSamplesPerSec = info->iSamplesPerSec;
    frame.iBytesPerSample = info->iBytesPerSample;
    frame.iChannels = info->iChannels;
    frame.pBuffer = info->pBuffer;
    frame.uiDataLen = info->uiDataLen;
    frame.uiBufferLen = info->uiBufferLen;
    try {
        host->OnAudioFrameNotify(frame);
    } catch (...) {
        // Nothing may leave a receiver on the SDK's thread.
    }
}

void ConfDeviceNotifyCallback::OnStopPlayAudioFileNotify(int value) {
    LOG_INFO << "recv nativesdk conf OnStopPlayAudioFileNotify";
    KIV_DEVICE_POST(HandleStopPlayAudioFileNotify, value)
}

void ConfDeviceNotifyCallback::OnVoiceprintRecordNotify(const tagVoiceprintRecordResult* info) {
    LOG_INFO << "recv nativesdk conf OnVoiceprintRecordNotify";
    tagVoiceprintRecordResult result{};
    if (info != nullptr) {
        result = *info;
    }
    KIV_DEVICE_POST(HandleVoiceprintRecordNotify, result)
}

void ConfDeviceNotifyCallback::OnPnrDetectSpeechDistortionNotify() {
    LOG_INFO << "recv nativesdk conf OnPnrDetectSpeechDistortionNotify";
    KIV_DEVICE_POST(HandlePNRDetectSpeechDistortionNotify)
}

void ConfDeviceNotifyCallback::OnPnrDamageVqmNotify(const char* reasonDesc) {
    std::string info;
    try {
        info = CopyText(reasonDesc);
    } catch (...) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    KIV_DEVICE_POST(HandlePnrDamageVqmNotify, std::move(info))
}

void ConfDeviceNotifyCallback::OnDeviceVolumeChanged(const tagDeviceVolumeInfo* info) {
    if (info == nullptr) {
        LOG_WARN << "recv DeviceVolumeChanged nullptr";
        return;
    }
    LOG_INFO_M(UILogger::kModuleFrequent) << "recv DeviceVolumeChanged, iAudioDevice=" << info->iAudioDevice
                                          << ", muted=" << info->muted << ", volume=" << info->volume;
    KIV_DEVICE_POST(HandleDeviceVolumeChanged, *info)
}

void ConfDeviceNotifyCallback::OnRestoreSpkOpenNotify(tagSDKERR result) {
    LOG_INFO << "recv nativesdk restore spk open result = " << result;
    KIV_DEVICE_POST(HandleRestoreSpkOpenNotify, result)
}

void ConfDeviceNotifyCallback::OnRestoreMicOpenNotify(tagSDKERR result) {
    LOG_INFO << "recv nativesdk restore mic open result = " << result;
    KIV_DEVICE_POST(HandleRestoreMicOpenNotify, result)
}

void ConfDeviceNotifyCallback::OnMicDevicesSizeQuickChange() {
    LOG_INFO << "recv nativesdk mic device size quick change";
    KIV_DEVICE_POST(HandleMicDevicesSizeQuickChange)
}

void ConfDeviceNotifyCallback::OnAudioStartPlayResult(tagSDKERR result, const char* /*reasonDesc*/) {
    LOG_INFO << "recv nativesdk OnAudioStartPlayResult result = " << result;
    KIV_DEVICE_POST(HandleOnAudioStartPlayResult, result)
}

void ConfDeviceNotifyCallback::OnFirstVideoFrameNotify(unsigned int value) {
    LOG_INFO << "recv nativesdk OnFirstVideoFrameNotify isPreview = " << value;
    KIV_DEVICE_POST(HandleFirstVideoFrameNotify, value)
}

void ConfDeviceNotifyCallback::OnNetworkProxyErrorNotify() {
    LOG_INFO << "recv nativesdk OnNetworkProxyErrorNotify";
    KIV_DEVICE_POST(HandleNetworkProxyErrorNotify)
}

void ConfDeviceNotifyCallback::OnVxWorkspacePluginVersionChanged(const tagVxWorkspacePluginVersion* info) {
    if (info == nullptr) {
        LOG_WARN << "recv VxWorkspacePluginVersionChanged nullptr";
        return;
    }
    LOG_INFO << "recv VxWorkspacePluginVersionChanged";
    KIV_DEVICE_POST(HandleVxWorkspacePluginVersionChanged, *info)
}

#undef KIV_DEVICE_POST
#undef KIV_DEVICE_POST_OR_LOG

}  // namespace KIVSDK
