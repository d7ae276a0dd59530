// Decisions the windows ask for, made from the stored fields and a few live answers.

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"
#include "win32_time.h"

bool ConfState::IsInConf() const {
    const auto services = GetServices();
    return services->getIsInConf && services->getIsInConf();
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
    if (isAudience && !SelfAllowSpeak(*GetServices())) {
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
    if (isAudience && !SelfAllowSpeak(*GetServices())) {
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

// ---- Roles and breakout rooms ----

int ConfState::GetAuthority() const {
    const auto services = GetServices();
    switch (services->getSelfRole ? services->getSelfRole() : 0) {
        case 1:
            return 3;
        case 3:
            return 2;
        case 2:
            return 0;
        default:
            return 1;
    }
}

bool ConfState::IsChairMan() const {
    const auto services = GetServices();
    return services->getSelfRole && services->getSelfRole() == 1;
}

int ConfState::GetBreakoutConfState() const {
    const auto services = GetServices();
    return services->getBreakoutConfState ? services->getBreakoutConfState() : 0;
}

bool ConfState::GetIsBreakoutConfRunning() const {
    const int state = GetBreakoutConfState();
    return state == 2 || state == 3;
}

bool ConfState::GetIsBreakoutConfIdle() const {
    const int state = GetBreakoutConfState();
    return state == 0 || state == 1;
}

bool ConfState::BreakoutSupported(const ConfStateServices& services) const {
    constexpr int kBreakoutCapability = 12;
    const bool meetingSupports = services.getConfIsSupportBreakoutConf && services.getConfIsSupportBreakoutConf() != 0;
    // The capability record is read only when the meeting supports rooms at all.
    return meetingSupports && services.getClientCapability && services.getClientCapability(kBreakoutCapability) != 0;
}

bool ConfState::IsInvitedToBreakoutConf() {
    const auto services = GetServices();
    const std::string breakoutId = services->getSelfBreakoutId ? services->getSelfBreakoutId() : std::string();
    const bool invited = !m_isBreakoutSubConf && !breakoutId.empty() && breakoutId != "0";
    if (invited != m_lastIsInvited) {
        LOG_INFO << "breakoutId"
                 << " = " << breakoutId << ", "
                 << "isInSubConf"
                 << " = " << m_isBreakoutSubConf;
        m_lastIsInvited = invited;
    }
    return invited;
}

bool ConfState::IsShowAskHelpButton() {
    const auto services = GetServices();
    const bool isNotChairman = !IsChairMan();
    const bool isInSubConf = m_isBreakoutSubConf;
    const bool isBreakoutConfStart = GetBreakoutConfState() == 2;
    const bool isSupport = BreakoutSupported(*services);
    const bool show = isNotChairman && isInSubConf && isBreakoutConfStart && isSupport;
    if (show != m_lastIsShowHelp) {
        const bool hasChairman = services->getConfHasHost && services->getConfHasHost() != 0;
        LOG_INFO << "isNotChairman"
                 << " = " << isNotChairman << ", "
                 << "isInSubConf"
                 << " = " << isInSubConf << ", "
                 << "isBreakoutConfStart"
                 << " = " << isBreakoutConfStart << ", "
                 << "isSupport"
                 << " = " << isSupport << ", "
                 << "isShowHelp"
                 << " = " << show << ", "
                 << "hasChairman"
                 << " = " << hasChairman;
        m_lastIsShowHelp = show;
    }
    return show;
}

bool ConfState::IsShowBreakoutConfButton() {
    const auto services = GetServices();
    const bool isHostShow = IsChairMan();
    const int state = GetBreakoutConfState();
    const bool running = state == 2 || state == 3;
    const bool isBreakoutConfStart = GetBreakoutConfState() == 2;
    const bool isAllowFreeAccess =
        (services->getBreakoutFreeChoice && services->getBreakoutFreeChoice() == 1) || m_isCoHost;
    const bool isInvited = IsInvitedToBreakoutConf();
    const bool attendee = !IsChairMan() && ((running && isAllowFreeAccess) || (isBreakoutConfStart && isInvited));
    const bool isInSubConf = m_isBreakoutSubConf;
    const bool isShowHelp = isInSubConf && !isAllowFreeAccess;
    const bool isAttendeeShow = attendee && !isShowHelp;
    const bool isSupport = BreakoutSupported(*services);
    const bool show = (isHostShow || isAttendeeShow) && isSupport;
    if (show != m_lastIsShowBreakoutButton) {
        LOG_INFO << "isHostShow = " << isHostShow << ", isBreakoutConfStart = " << isBreakoutConfStart
                 << ", isAllowFreeAccess = " << isAllowFreeAccess << ", isAttendeeShow = " << isAttendeeShow
                 << ", isSupport = " << isSupport << ", isInSubConf = " << isInSubConf << ", isInvited = " << isInvited
                 << ", isShowHelp = " << isShowHelp;
        m_lastIsShowBreakoutButton = show;
    }
    return show;
}
