// Decisions the windows ask for, made from the stored fields and a few live answers.

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "win32_time.h"

bool ConfState::IsInConf() const {
    const ConfStateServices services = GetServices();
    return services.getIsInConf && services.getIsInConf();
}

bool ConfState::IsSessionAudioUsable() const { return IsInConf() ? m_confServerType != 5 : m_enterpriseType != 5; }

bool ConfState::IsShowPreviewWnd() const {
    const bool cameraUsable =
        m_cameraStatus != 2 && GetCameraDeviceErr(m_cameraDevice.deviceId) == 0 && m_confServerType != 0;
    const bool p2pPreview = m_isP2PConnected != 0 && m_cameraStatus == 1;
    const bool show = (IsInConf() && cameraUsable) || p2pPreview;
    LOG_INFO << "isShowPreviewWnd"
             << " = " << show;
    return show;
}

namespace {

bool SelfAllowSpeak(const ConfStateServices& services) {
    return !services.getSelfAllowSpeak || services.getSelfAllowSpeak();
}

}  // namespace

bool ConfState::IsMicAvailable() const {
    const bool isAudience = m_confInfo.isAudience != 0;
    if (isAudience && !SelfAllowSpeak(GetServices())) {
        return false;
    }
    if (isAudience && m_audienceWatchStatus != 1) {
        return false;
    }
    if (IsInConf()) {
        return true;
    }
    return m_isP2PConnected != 0;
}

bool ConfState::GetIsMicForbidden() const {
    const bool isAudience = m_confInfo.isAudience != 0;
    if (isAudience && !SelfAllowSpeak(GetServices())) {
        return true;
    }
    return isAudience && m_isWebinar && m_audienceWatchStatus != 1;
}

bool ConfState::IsNeedShowVenueCtrlFailTip() {
    constexpr int32_t kMaxTips = 3;
    constexpr uint64_t kQuietMs = 59999;
    if (m_venueCtrlTipCount >= kMaxTips) {
        return false;
    }
    const uint64_t now = GetTickCount64();
    if (m_venueCtrlTipTimeMs != 0 && now - m_venueCtrlTipTimeMs <= kQuietMs) {
        return false;
    }
    ++m_venueCtrlTipCount;
    m_venueCtrlTipTimeMs = now;
    return true;
}
