// Device switches, media files, video outputs and the settings that go straight to the core SDK.
#include <map>
#include <mutex>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

namespace {

constexpr int kErrMicNotInConf = 600000007;
constexpr int kErrMicAudienceNotAllowSpeak = 600000010;
constexpr int kErrCameraNotAllowOpen = 600000012;
constexpr int kFileTypeRing = 1;

std::mutex g_mutex;
std::map<int, unsigned int> g_playHandles;  // by file type, while a file plays
std::vector<NativeVideoWindow> g_videoWindows;
int32_t g_winBoardAudioOptimize = 0;
int32_t g_dataFrameWndShowMode = 0;

int Code(KIVSDK::tagSDKERR result) { return static_cast<int>(result); }

}  // namespace

int NativeController::SetMicSwitchCheck(bool isMute) {
    ConfState* state = ConfState::GetInstance();
    if (!state->IsInConf()) {
        LOG_WARN << "operate mic error not in conf.";
        return kErrMicNotInConf;
    }
    if (!isMute && !state->IsMicAvailable()) {
        LOG_WARN << "operate mic error audience not allow speak.";
        return kErrMicAudienceNotAllowSpeak;
    }
    return 0;
}

int NativeController::SetCameraSwitchCheck(bool isOpen, int32_t reason) {
    if (isOpen && ConfState::GetInstance()->IsInConf() &&
        CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetIsAllowOpenCamera) == 0) {
        LOG_WARN << "operate camera error not allow open., reason = " << reason;
        return kErrCameraNotAllowOpen;
    }
    return 0;
}

void NativeController::OnAVDeviceCtrlResult(int32_t code, int32_t deviceType) {
    if (INativeConfServiceCallback* cbk = GetNativeConfServiceCbk()) {
        cbk->OnAVDeviceCtrlResultNotify(static_cast<uint32_t>(code), "",
                                        static_cast<KivHostSdk::tagDeviceType>(deviceType));
    }
}

int NativeController::StartPlayFile(int loopCount, const std::string& path, int fileType) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (fileType != kFileTypeRing && g_playHandles.count(kFileTypeRing) != 0) {
            LOG_WARN << "ring is playing, fileType = " << fileType;
            return -1;
        }
    }
    unsigned int handle = 0;
    const int result =
        Code(CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, StartPlayFile, loopCount, path.c_str(), &handle));
    LOG_INFO << " ui2sdk StartPlayFile loopCount = " << loopCount << ", fileType = " << fileType
             << ", result = " << result;
    if (result == 0) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_playHandles[fileType] = handle;
    }
    return result;
}

int NativeController::StopPlayFile(int fileType) {
    unsigned int handle = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_playHandles.find(fileType);
        if (it != g_playHandles.end()) {
            handle = it->second;
            g_playHandles.erase(it);
        }
    }
    const int result = Code(CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, StopPlayFile, handle));
    LOG_INFO << " ui2sdk StopPlayFile fileType = " << fileType << ", result = " << result;
    return result;
}

int NativeController::SetVideoWindow(uint32_t count, const NativeVideoWindow* windows) {
    if (windows == nullptr && count != 0) {
        return 1;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_videoWindows.assign(windows, windows + count);
    return 0;
}

std::vector<NativeVideoWindow> NativeController::GetVideoWindows() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_videoWindows;
}

int NativeController::SetCpuThreshold(uint32_t above, uint32_t belowSlow, uint32_t belowQuick) {
    return Code(
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, SetCpuThreshold, above, belowSlow, belowQuick));
}

int NativeController::SetLocalLanguage(const std::string& langCode) {
    return Code(CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, SetLocalLanguage, langCode.c_str()));
}

int NativeController::SetUploadKeyLog(bool upload) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, SetUploadKeyLog, upload ? 1u : 0u));
}

int NativeController::ShareAudio(bool open) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetShareAudio, open ? 1u : 0u));
}

int NativeController::SetShareQualityStrategy(int isQualityFirst) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetShareQualityStrategy,
                              static_cast<unsigned int>(isQualityFirst)));
}

int NativeController::SetShareStrategy(int strategy) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetShareStrategy, strategy));
}

int NativeController::SetWinBoardAudioOptimize(int32_t value) {
    LOG_INFO << "winBoardAudioOptimize = " << value;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_winBoardAudioOptimize = value;
    return 0;
}

int32_t NativeController::GetWinBoardAudioOptimize() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_winBoardAudioOptimize;
}

void NativeController::OnCallInitFinish() { LOG_INFO << "core sdk init finish"; }

int NativeController::SetOtherinDataBase(const std::string& key, const std::string& value) {
    return SingleAddConfigCache(key, value);
}

int NativeController::SetUserSettingInfo(const KIVSDK::tagUserSettingInfo& info) {
    return Code(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, SetUserSettingInfo, &info));
}

void NativeController::SetDataFrameWndShowMode(int32_t mode) {
    LOG_INFO << "dataFrameWndShowMode = " << mode;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_dataFrameWndShowMode = mode;
}

int32_t NativeController::GetDataFrameWndShowMode() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_dataFrameWndShowMode;
}
