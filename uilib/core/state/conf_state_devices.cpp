// The own microphone, camera and audio devices, and the webinar audience.

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

namespace {

int AllowUnmute(const ConfStateServices& services) {
    return services.getIsAllowUnmute ? services.getIsAllowUnmute() : 1;
}

int32_t WatchStatus(bool allowJoin, bool paused) {
    if (!allowJoin) {
        return 0;
    }
    return paused ? 2 : 1;
}

}  // namespace

void ConfState::SetMicOn(uint32_t on) {
    const auto services = GetServices();
    LOG_INFO << "set mic on:" << on << "m_bSupportAS:" << m_bSupportAS << "m_bIsAllowUnmute:" << AllowUnmute(*services)
             << "m_bMicOn: " << m_bMicOn;
    const int32_t value = static_cast<int32_t>(on);
    if (m_bSupportAS != 0 && AllowUnmute(*services) == 0) {
        // Without self-unmute the button must be put back even when nothing changed.
        LOG_INFO << "m_bMicOn"
                 << " = " << m_bMicOn << ", "
                 << "bOn"
                 << " = " << value;
        m_bMicOn = value;
        PublishState(STATEID_MIC_STATE_CHANGE);
        return;
    }
    StoreOnChange(m_bMicOn, value, STATEID_MIC_STATE_CHANGE);
}

void ConfState::SetIsSupportAS(int32_t value) { m_bSupportAS = value; }

void ConfState::SetCameraOn(int32_t cameraStatus) {
    LOG_INFO << "set cameraStatus:" << cameraStatus;
    LOG_INFO << "m_cameraStatus"
             << " = " << m_cameraStatus << ", "
             << "cameraStatus"
             << " = " << cameraStatus;
    m_cameraStatus = cameraStatus;
    PublishState(STATEID_CAMERA_STATE_CHANGE);
}

void ConfState::SetAudioSysErr(int32_t devType, int32_t err) {
    switch (devType) {
        case 0:
            m_MicErr = err;
            LOG_INFO << "devType"
                     << " = " << 0 << ", "
                     << "m_MicErr"
                     << " = " << m_MicErr;
            PublishState(STATEID_MIC_DEVICE_ERROR_CHANGE);
            break;
        case 1:
            m_SpkErr = err;
            LOG_INFO << "devType"
                     << " = " << 1 << ", "
                     << "m_SpkErr"
                     << " = " << m_SpkErr;
            PublishState(STATEID_SPEAKER_DEVICE_ERROR_CHANGE);
            break;
        case 2:
            SetCameraDeviceErr(m_cameraDevice.deviceId, err);
            break;
        default:
            break;
    }
}

void ConfState::SetAudioSysMicMute(int32_t devType, int32_t isMute) {
    if (devType != 0) {
        return;
    }
    LOG_INFO << "devType"
             << " = " << 0 << ", "
             << "isMute"
             << " = " << isMute;
    PublishState(STATEID_MIC_DEVICE_ERROR_CHANGE);
}

void ConfState::SetAudioHasNoDeviceErr(int32_t devType) {
    switch (devType) {
        case 0:
            PublishState(STATEID_MIC_DEVICE_ERROR_CHANGE);
            break;
        case 1:
            PublishState(STATEID_SPEAKER_DEVICE_ERROR_CHANGE);
            break;
        case 2:
            PublishState(STATEID_CAMERA_DEVICE_ERROR_CHANGE);
            break;
        default:
            break;
    }
}

void ConfState::SetCameraDevice(const CameraDevice& device) { m_cameraDevice = device; }

void ConfState::SetCameraDeviceErr(const std::string& deviceId, int32_t err) {
    auto entry = m_cameraDeviceErrMap.insert_or_assign(deviceId, err).first;
    // The map entry's key outlives the message: entries are never removed by the setters.
    PublishState(STATEID_CAMERA_DEVICE_ERROR_CHANGE, reinterpret_cast<intptr_t>(&entry->first));
}

int32_t ConfState::GetCameraDeviceErr(const std::string& deviceId) const {
    const auto it = m_cameraDeviceErrMap.find(deviceId);
    return it == m_cameraDeviceErrMap.end() ? 0 : it->second;
}

void ConfState::SetClickMicBtn(bool value) { PublishState(STATEID_CLICK_MIC_BTN, value ? 1 : 0); }
void ConfState::SetClickSpeakerBtn(bool value) { PublishState(STATEID_CLICK_SPEAKER_BTN, value ? 1 : 0); }
void ConfState::SetClickCameraBtn(bool value) { PublishState(STATEID_CLICK_CAMERA_BTN, value ? 1 : 0); }

void ConfState::SetMicBtnDis(int32_t value) {
    LOG_INFO << "set mic disable :" << value;
    m_micBtnDisabled = value;
}

void ConfState::SetMicOffByHowling() {
    LOG_INFO << "set mic off by howling";
    m_isHowlingTipEnabled = false;
    PublishState(STATEID_MIC_OFF_BY_HOWLING);
}

void ConfState::SetMusicMode(bool value) {
    m_musicMode = value;
    PublishState(STATEID_MUSIC_MODE_CHANGE);
}

void ConfState::SetSpeakingState(int32_t value) { StoreOnChange(m_speakingState, value, STATEID_SPEAKER_STATE_CHANGE); }

void ConfState::SetIsCameraClosedByLowBW(bool value) { m_isCameraClosedByLowBW = value; }

void ConfState::SetIsShareAudio(int32_t bShareAudio) {
    LOG_INFO << "m_bShareAudio"
             << " = " << m_bShareAudio << ", "
             << "bShareAudio"
             << " = " << bShareAudio;
    StoreOnChange(m_bShareAudio, bShareAudio, STATEID_SHARE_AUDIO_CHANGE);
}

// ---- Webinar and audience ----

void ConfState::SetAudienceWatchStatus(bool isAllowJoin, bool isPaused) {
    const int32_t status = WatchStatus(isAllowJoin, isPaused);
    if (status != m_audienceWatchStatus) {
        PublishState(STATEID_CONF_PAUSE_STATE_CHANGE);
    }
    m_audienceWatchStatus = status;
}

void ConfState::SetLiveAudienceWatchStatus(bool isAllowAudienceJoinConf, bool isPause) {
    const int32_t status = WatchStatus(isAllowAudienceJoinConf, isPause);
    if (status != m_liveWatchStatus) {
        PublishState(STATEID_LIVE_AUDIENCE_WATCH_STATUS_CHANGE);
    }
    LOG_INFO << "isAllowAudienceJoinConf"
             << " = " << isAllowAudienceJoinConf << ", "
             << "isPause"
             << " = " << isPause << ", "
             << "newLiveWatchStatus"
             << " = " << status;
    m_liveWatchStatus = status;
}

void ConfState::SetLiveWebinarInfo(const LiveWebinarAudienceInfo& info) {
    LOG_INFO << "isLiveAudience: " << info.isLiveAudience << ", videoUrl: " << info.videoUrl
             << ", auxUrl: " << info.auxUrl << ", token: " << conf_state_mask::Token(info.token);
    if (m_liveWebinarInfo.isLiveAudience && info.isLiveAudience == 0) {
        m_webinarIsDownGrade = true;
    }
    LOG_INFO << "preIsLiveAudience"
             << " = " << m_liveWebinarInfo.isLiveAudience << ", "
             << "curIsLiveAudience"
             << " = " << info.isLiveAudience << ", "
             << "m_webinarIsDownGrade"
             << " = " << m_webinarIsDownGrade;
    m_liveWebinarInfo.isValid = true;
    m_liveWebinarInfo.isLiveAudience = info.isLiveAudience != 0;
    m_liveWebinarInfo.videoUrl = info.videoUrl;
    m_liveWebinarInfo.auxUrl = info.auxUrl;
    m_liveWebinarInfo.token = info.token;
}

void ConfState::SetLiveWebinarShareInfo(const LiveWebinarShareInfo& info) {
    LOG_INFO << "isInSharing: " << info.isInSharing << ", shareName: " << conf_state_mask::Short(info.shareName)
             << ", shareUserId: " << info.shareUserId;
    if (info.isInSharing != m_liveWebinarShareInfo.isInSharing ||
        info.shareUserId != m_liveWebinarShareInfo.shareUserId) {
        PublishState(STATEID_LIVE_WEBINAR_SHARE_INFO_CHANGE);
    }
    m_liveWebinarShareInfo = info;
}

void ConfState::SetLiveAudienceIsInConf(bool inConf) {
    LOG_INFO << "m_liveAudienceIsInConf"
             << " = " << m_liveAudienceIsInConf << ", "
             << "inConf"
             << " = " << inConf;
    m_liveAudienceIsInConf = inConf;
}

void ConfState::SetLiveWebinarIsPaused(bool isPause) {
    LOG_INFO << "m_liveWebinarIsPaused"
             << " = " << m_liveWebinarIsPaused << ", "
             << "isPause"
             << " = " << isPause;
    m_liveWebinarIsPaused = isPause;
}

void ConfState::SetWebinarIsDownGrade(bool isDownGrade) {
    LOG_INFO << "m_webinarIsDownGrade"
             << " = " << m_webinarIsDownGrade << ", "
             << "isDownGrade"
             << " = " << isDownGrade;
    m_webinarIsDownGrade = isDownGrade;
}

void ConfState::SetIsActiveWebinar(bool value) {
    m_isActiveWebinar = value;
    PublishState(STATEID_WEBINAR_ACTIVATION_CHANGE);
}

void ConfState::SetActualAudienceSize(int32_t size) {
    m_actualAudienceSize = size;
    PublishState(STATEID_ACTUAL_AUDIENCE_SIZE_CHANGE);
}

void ConfState::SetIsShowAudienceSize(bool value) {
    m_isShowAudienceSize = value;
    PublishState(STATEID_AUDIENCE_SIZE_SHOW_MODE_CHANGE);
}

void ConfState::SetMultipliedAudienceSize(int32_t size) { m_multipliedAudienceSize = size; }

// ---- Proxy settings ----

namespace {

std::string PortOrEmpty(const std::string& port) { return port == "0" ? std::string() : port; }

bool FieldsDiffer(const ConfState::ProxyInfo& a, const ConfState::ProxyInfo& b) {
    return a.policy != b.policy || a.address != b.address || PortOrEmpty(a.port) != PortOrEmpty(b.port) ||
           a.account != b.account || a.passwordCipherText != b.passwordCipherText;
}

}  // namespace

void ConfState::SetProxyInfo(const ProxyInfo& info, bool notify) {
    LOG_INFO << "policy = " << info.policy << ", address = " << conf_state_mask::Address(info.address)
             << ", port = " << info.port << ", account = " << conf_state_mask::Short(info.account)
             << ", pw empty = " << info.passwordCipherText.empty()
             << ", server = " << conf_state_mask::Address(info.serverAddress);
    if (&info != &m_proxyInfo) {
        m_proxyInfo.defaultSrvAddress = info.defaultSrvAddress;
        m_proxyInfo.sbcAddress = info.sbcAddress;
        m_proxyInfo.serverAddress = info.serverAddress;
        m_proxyInfo.serverPort = info.serverPort;
    }
    const auto services = GetServices();
    const bool changed = services->isProxyInfoChanged ? services->isProxyInfoChanged(m_proxyInfo, info)
                                                      : FieldsDiffer(m_proxyInfo, info);
    if (changed) {
        LOG_INFO << "save proxyInfo";
        // Copy first: `info` may be the stored record itself.
        const ProxyInfo next = info;
        int failures = 0;
        auto write = [&](const char* key, const std::string& value) {
            if (services->setDatabase && services->setDatabase(key, value) != 0) {
                ++failures;
            }
        };
        m_proxyInfo.account = next.account;
        write("ProxyUserName", m_proxyInfo.account);
        m_proxyInfo.passwordCipherText = next.passwordCipherText;
        m_proxyInfo.passwordIv = next.passwordIv;
        m_proxyInfo.passwordKey = next.passwordKey;
        write("ProxyCipherText", m_proxyInfo.passwordCipherText);
        write("ProxyKey", m_proxyInfo.passwordKey);
        write("ProxyIV", m_proxyInfo.passwordIv);
        m_proxyInfo.address = next.address;
        write("ProxyAddress", m_proxyInfo.address);
        m_proxyInfo.port = PortOrEmpty(next.port);
        write("ProxyPort", m_proxyInfo.port);
        m_proxyInfo.policy = next.policy;
        if (services->setDatabaseInt && services->setDatabaseInt("ProxyConfigPolicy", m_proxyInfo.policy) != 0) {
            ++failures;
        }
        if (failures != 0) {
            LOG_ERR << "SaveProxyAccountDb failed";
        }
    }
    if ((notify || changed) && services->notifyOnProxyInfoChange) {
        services->notifyOnProxyInfoChange(m_proxyInfo);
    }
}
