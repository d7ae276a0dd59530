// Device and media requests of the hidden main window, and the local preview of a starting call.
#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/app_config.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int kErrMicNotInConf = 600000007;
constexpr int kErrMicAudienceNotAllowSpeak = 600000010;
constexpr int kErrCameraNotAllowOpen = 600000012;
constexpr int kFileTypeHost = 2;
constexpr int kNotifyQueryUserInfo = 113;
constexpr int kNotifyMonitorNumber = 131;
const char kSpeakerRefused[] =
    "is not in conf or call, or not support speaker.:不在会议或者呼叫中，或者不允许操作扬声器";

template <class T, class Query>
void QueryDeviceList(WPARAM list, const char* name, Query query) {
    std::vector<T> local;
    auto* target = list != 0 ? reinterpret_cast<std::vector<T>*>(list) : &local;
    query(*target);
    LOG_INFO << name << ", deviceNum = " << target->size();
}

}  // namespace

LRESULT NativeMainWnd::OnGetMicDevice(WPARAM list) {
    QueryDeviceList<KIVSDK::tagMicDetailInfo>(list, "GetMicDevice ",
                                              [](auto& l) { NativeController::GetMicDevice(l); });
    return 0;
}

LRESULT NativeMainWnd::OnGetSpkDevice(WPARAM list) {
    QueryDeviceList<KIVSDK::tagSpkDetailInfo>(list, "GetSpkDevice ",
                                              [](auto& l) { NativeController::GetSpkDevice(l); });
    return 0;
}

LRESULT NativeMainWnd::OnGetCameraDevice(WPARAM list) {
    QueryDeviceList<KIVSDK::tagCameraDetailInfo>(list, "GetCameraDevice ",
                                                 [](auto& l) { NativeController::GetCameraDevice(l); });
    return 0;
}

LRESULT NativeMainWnd::OnGetDeviceVolume(WPARAM type) {
    const auto deviceType = static_cast<KIVSDK::tagDeviceType>(type);
    unsigned int volume = 0;
    const auto result = static_cast<int>(
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, GetDeviceVolume, deviceType, &volume));
    LOG_INFO << " ui2sdk GetDeviceMgrApi()->GetDeviceVolume "
             << ", deviceType = " << static_cast<int>(deviceType) << ", volume = " << volume << ", result = " << result;
    if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
        cbk->OnGetDeviceVolumeResultNotify(static_cast<uint32_t>(result),
                                           static_cast<KivHostSdk::tagDeviceType>(deviceType), volume);
    }
    return static_cast<LRESULT>(volume);
}

LRESULT NativeMainWnd::OnSetDeviceVolume(WPARAM type, LPARAM volume) {
    const auto deviceType = static_cast<KIVSDK::tagDeviceType>(type);
    const auto value = static_cast<unsigned int>(volume);
    const auto result = static_cast<int>(
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, SetDeviceVolume, deviceType, value));
    LOG_INFO << " ui2sdk GetDeviceMgrApi()->SetDeviceVolume "
             << ", deviceType = " << static_cast<int>(deviceType) << ", volume = " << value << ", result = " << result;
    return result;
}

LRESULT NativeMainWnd::OnAVDeviceCtrl(WPARAM type, LPARAM on) {
    const auto deviceType = static_cast<int32_t>(type);
    const bool isOn = on != 0;
    ConfState* state = ConfState::GetInstance();
    LOG_INFO << "deviceType = " << deviceType << ", isOn = " << isOn;
    switch (deviceType) {
        case kDeviceKindMic: {
            const int result = NativeController::SetMicSwitchCheck(!isOn);
            if (result == kErrMicNotInConf || result == kErrMicAudienceNotAllowSpeak) {
                NativeController::OnAVDeviceCtrlResult(result, kDeviceKindMic);
            } else {
                state->SetClickMicBtn(isOn);
            }
            break;
        }
        case kDeviceKindSpeaker: {
            // An audience member still waiting to be admitted is in the waiting room as well.
            const bool allowed = state->IsInConf() && !state->GetIsInWaitingRoom();
            if (allowed) {
                state->SetClickSpeakerBtn(isOn);
            } else if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
                cbk->OnAVDeviceCtrlResultNotify(1, kSpeakerRefused, KivHostSdk::DEVICE_TYPE_SPK);
            }
            break;
        }
        case kDeviceKindCamera: {
            const int result = NativeController::SetCameraSwitchCheck(isOn, 0);
            if (result == kErrCameraNotAllowOpen) {
                NativeController::OnAVDeviceCtrlResult(result, kDeviceKindCamera);
            } else {
                state->SetClickCameraBtn(isOn);
            }
            break;
        }
        default:
            LOG_ERR << "invalid deviceType";
            break;
    }
    return 0;
}

LRESULT NativeMainWnd::OnOperateAudioPreview(WPARAM stop) {
    const bool isStop = stop != 0;
    LOG_INFO << "lParam = " << stop;
    int result = 0;
    if (isStop) {
        AppConfig::SetAudioPreviewRunning(false);
        result = static_cast<int>(
            CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, StopAudioPreview, m_audioPreviewHandle));
    } else {
        AppConfig::SetAudioPreviewRunning(true);
        result = static_cast<int>(
            CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, OpenAudioPreview, m_audioPreviewHandle));
    }
    LOG_INFO << " ui2sdk OperateAudioPreview "
             << ", isStop = " << isStop << ", result = " << result;
    return result;
}

LRESULT NativeMainWnd::OnStartPlayFile(WPARAM path, LPARAM loopCount) {
    std::unique_ptr<std::string> file(reinterpret_cast<std::string*>(path));
    INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk();
    if (!file) {
        LOG_ERR << "filePath is nullptr";
        if (cbk != nullptr) {
            cbk->OnStartPlayFileResultNotify(static_cast<uint32_t>(-1), 0);
        }
        return -1;
    }
    AppConfig::SetPlayFileRunning(true);
    const int result = NativeController::StartPlayFile(static_cast<int>(loopCount), *file, kFileTypeHost);
    file.reset();
    if (cbk != nullptr) {
        cbk->OnStartPlayFileResultNotify(static_cast<uint32_t>(result), 0);
    }
    return 2;
}

LRESULT NativeMainWnd::OnSetAudioRawDataOutputConfig(WPARAM open) {
    const auto isOpen = static_cast<unsigned int>(open);
    const int result = UI2SDK_CALL(kiv_media_set_audio_rawdata_output_config, isOpen);
    LOG_INFO << "NativeMainWnd::OnSetAudioRawDataOutputConfig"
             << " ui2sdk SetAudioRawDataOutputConfig"
             << ", isOpen = " << isOpen << ", result = " << result;
    return result;
}

LRESULT NativeMainWnd::OnCreateVideoFrame(WPARAM record) {
    LOG_INFO << "start SetFrameworkInterface";
    // The record only says that the frame is wanted; nothing in it is read.
    std::unique_ptr<FrameStartInfo> request(reinterpret_cast<FrameStartInfo*>(record));
    if (m_services.jsNotify) {
        Json::Value query(Json::objectValue);
        query["hwnd"] = 0;
        m_services.jsNotify(kNotifyQueryUserInfo, query);
        Json::Value monitors(Json::objectValue);
        monitors["monitor_num"] = CTools::GetMonitorCount();
        m_services.jsNotify(kNotifyMonitorNumber, monitors);
    }
    LOG_INFO << "end";
    return 0;
}

void NativeMainWnd::CreatePreviewWnd(const FrameStartInfo& info) {
    if (!m_confFrameWorkWnd.IsWindowLive()) {
        m_confFrameWorkWnd.Create(info);
    }
    if (info.isVideo == 0 || (info.isConf != 0 && info.isP2PConf == 0)) {
        return;
    }
    const std::vector<VideoCellInfo> cells = m_confFrameWorkWnd.CreateVideoCellWnd({info.cellKind});
    if (cells.empty()) {
        LOG_ERR << " lstcell is empty";
        return;
    }
    const NativeVideoWindow window{cells.front().winType, cells.front().hwnd, 0, 0};
    const int ret = NativeController::SetVideoWindow(1, &window);
    LOG_INFO << " ui2sdk GetPrivateDeviceMgrApi()->SetVideoWindow "
             << ", count = " << 1 << ", hwnd = " << static_cast<const void*>(window.hwnd)
             << ", winType = " << window.winType << ", ret = " << ret;
}

void NativeMainWnd::LoadJoinDeviceState(JoinDeviceState& state) {
    std::string mic;
    std::string cam;
    NativeController::QueryOtherInDataBase("isOpenMic", mic);
    NativeController::QueryOtherInDataBase("isOpenCam", cam);
    state.isMicOn = mic.empty() || std::atoi(mic.c_str()) != 0 ? 1 : 0;
    state.isSpkOn = 1;
    state.isCamOn = !cam.empty() && std::atoi(cam.c_str()) != 0 ? 1 : 0;
}
