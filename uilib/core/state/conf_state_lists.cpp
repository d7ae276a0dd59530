// Lists, avatars, chat messages and lookups in what the store holds.

#include <algorithm>
#include <memory>
#include <new>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "win32_time.h"

void ConfState::ChatUnReadNotify(int32_t count) {
    m_iChatMsgCount = count;
    LOG_INFO << "m_iChatMsgCount"
             << " = " << count;
    m_iChatMsgCountCopy = count;
    PublishState(STATEID_SET_CHAT_MSG_COUNT, count);
}

void ConfState::UpdateMessage(const ChatMessageInfo* msgInfo) {
    if (msgInfo == nullptr) {
        LOG_ERR << "msgInfo is nullptr";
        return;
    }
    std::unique_ptr<ChatMessageInfo> copy;
    try {
        copy = std::make_unique<ChatMessageInfo>(*msgInfo);
    } catch (const std::bad_alloc&) {
        LOG_ERR << "msgInfo is nullptr";
        return;
    }
    // The copy lives until every subscriber has handled the message.
    PublishStateSync(STATEID_CHAT_MESSAGE_UPDATE, copy.release(),
                     [](void* value) { std::unique_ptr<ChatMessageInfo> owned(static_cast<ChatMessageInfo*>(value)); });
}

void ConfState::NewChatMsgNotify(int64_t msgId) {
    std::unique_ptr<int64_t> copy(new (std::nothrow) int64_t(msgId));
    if (!copy) {
        LOG_ERR << "new INT64 error!";
        return;
    }
    LOG_INFO << "msgid"
             << " = " << static_cast<long long>(msgId);
    PublishStateSync(STATEID_NEW_CHAT_MSG, copy.release(),
                     [](void* value) { std::unique_ptr<int64_t> owned(static_cast<int64_t*>(value)); });
}

void ConfState::MemberOrChatWndModeChange() {
    LOG_INFO << "MemberOrChatWndModeChange";
    LOG_INFO << "m_MemberOrChatWndMode"
             << " = " << m_MemberOrChatWndMode << ", "
             << "0"
             << " = " << 0;
    m_MemberOrChatWndMode = 0;
    PublishState(STATEID_MEMBER_OR_CHAT_WND_MODE_CHANGE);
}

void ConfState::ConfigCustomButton(int32_t buttonPos) {
    LOG_INFO << "buttonPos"
             << " = " << buttonPos;
    if (buttonPos == 1) {
        PublishState(STATEID_CONFIG_CUSTOM_BUTTON_POS1);
    } else if (buttonPos == 2) {
        PublishState(STATEID_CONFIG_CUSTOM_BUTTON_POS2);
    }
}

void ConfState::EnableAnnotatorDynamicBackground(bool enable) {
    LOG_INFO << "m_isAnnotatorDynamicBackgroundEnabled"
             << " = " << m_isAnnotatorDynamicBackgroundEnabled << ", "
             << "enable"
             << " = " << enable;
    m_isAnnotatorDynamicBackgroundEnabled = enable;
}

void ConfState::EnableOriginVoice(bool enable) {
    StoreOnChange(m_isOriginVoiceOn, enable, STATEID_ORIGIN_VOICE_CHANGE);
    const auto services = GetServices();
    if (services->setActiveOriginSound) {
        const int ret = services->setActiveOriginSound(enable);
        LOG_INFO << "GetPrivateDeviceMgrApi()->SetActiveOriginSound(" << enable << "), ret = " << ret;
    }
}

void ConfState::AddTransparentHWND(HWND hWnd) {
    if (hWnd == nullptr || !IsWindow(hWnd)) {
        LOG_ERR << "transparentHWND is NULL or not a window, transparentHWND= " << static_cast<const void*>(hWnd);
        return;
    }
    if (std::find(m_transparentHwnds.begin(), m_transparentHwnds.end(), hWnd) == m_transparentHwnds.end()) {
        m_transparentHwnds.push_back(hWnd);
    }
}

void ConfState::EraseHasAnnoToolShareOwnerUserId(int32_t shareOwnerUserId) {
    LOG_INFO << "shareOwnerUserId"
             << " = " << shareOwnerUserId;
    m_annoToolShareOwnerUserIds.erase(shareOwnerUserId);
}

namespace {

int64_t WallMs() { return static_cast<int64_t>(win32::GetClock().WallNs() / 1000000u); }

}  // namespace

void ConfState::SetAvatarInfo(const std::string& key, const AvatarInfo& info) {
    AvatarInfo stored = info;
    if (!stored.path.empty()) {
        stored.timeMs = WallMs();
    }
    m_avatarMap[key] = stored;
    const auto services = GetServices();
    if (services->dropAvatarCache) {
        services->dropAvatarCache(key);
    }
}

void ConfState::SetExternalAvatarInfo(const std::string& key, const AvatarInfo& info) {
    AvatarInfo stored = info;
    if (!stored.externalPath.empty()) {
        stored.timeMs = WallMs();
    }
    m_avatarMap[key] = stored;
    const auto services = GetServices();
    if (services->dropAvatarCache) {
        services->dropAvatarCache(key);
    }
}

void ConfState::UpdateAvatarInfo(const std::string& key, const AvatarInfo& info) {
    SetAvatarInfo(key, info);
    PublishState(STATEID_AVATAR_UPDATE);
    const auto services = GetServices();
    if (services->reportContactAvatarChanged) {
        services->reportContactAvatarChanged(key);
    }
}

void ConfState::UpdateExternalAvatarInfo(const std::string& key, const AvatarInfo& info) {
    SetExternalAvatarInfo(key, info);
    PublishState(STATEID_AVATAR_UPDATE);
    const auto services = GetServices();
    if (services->reportContactAvatarChanged) {
        services->reportContactAvatarChanged(key);
    }
}

void ConfState::SetCurrentShareCamera(int32_t shareType, intptr_t id, uint32_t number, const std::string& name) {
    m_currentShareCamera.shareType = shareType;
    m_currentShareCamera.id = id;
    m_currentShareCamera.number = number;
    m_currentShareCamera.name = name;
}

bool ConfState::IsChangeOrFirstTime(int32_t a, int32_t b) {
    if (a == b && !m_isFirstTimeCompare) {
        return false;
    }
    m_isFirstTimeCompare = false;
    return true;
}

int32_t ConfState::ConvertExternalState(int32_t state) {
    switch (state) {
        case 1:
            return 6;
        case 2:
            return 5;
        case 3:
            return 7;
        case 4:
            return 2;
        case 5:
            return 0;
        case 6:
            return 8;
        case 8:
            return 3;
        default:
            return 1;
    }
}

// ---- Lookups ----

int32_t ConfState::GetAnnoState(int32_t shareOwnerUserId) const {
    if (m_isCollaborateEnabled) {
        const auto it = m_annoStateMap.find(shareOwnerUserId);
        return it == m_annoStateMap.end() ? 0 : it->second;
    }
    return m_annoStateMap.empty() ? 0 : m_annoStateMap.begin()->second;
}

ConfState::AvatarInfo ConfState::GetAvatarInfo(const std::string& account, const std::string& number) const {
    if (!account.empty()) {
        const auto it = m_avatarMap.find(account);
        if (it != m_avatarMap.end()) {
            return it->second;
        }
    }
    const auto it = m_avatarMap.find(number);
    return it == m_avatarMap.end() ? AvatarInfo{} : it->second;
}

bool ConfState::GetAudioSysErr(int32_t devType, int32_t& err) const {
    switch (devType) {
        case 0:
            err = m_MicErr;
            return true;
        case 1:
            err = m_SpkErr;
            return true;
        case 2:
            err = GetCameraDeviceErr(m_cameraDevice.deviceId);
            return true;
        default:
            return false;
    }
}

int32_t ConfState::GetMemberVideoNetQuality(int32_t userId) const {
    constexpr int32_t kUnknownQuality = 5;
    if (userId == 0) {
        return kUnknownQuality;
    }
    const auto it = m_memberVideoNetQuality.find(userId);
    return it == m_memberVideoNetQuality.end() ? kUnknownQuality : it->second;
}

bool ConfState::IsNoRecvRequest(int32_t key) const {
    const auto it = m_noRecvRequests.find(key);
    return it != m_noRecvRequests.end() && it->second;
}

bool ConfState::IsShareKeyFrameReceived(int32_t shareId) const {
    const auto it = m_shareKeyFrameMap.find(shareId);
    return it != m_shareKeyFrameMap.end() && (it->second & 0xFF) != 0;
}

bool ConfState::GetOtherNumbersBySip(const std::string& sip,
                                     std::vector<std::pair<std::string, int32_t>>& numbers) const {
    const auto it = m_otherNumbersBySip.find(sip);
    if (it == m_otherNumbersBySip.end()) {
        return false;
    }
    numbers = it->second;
    return true;
}

bool ConfState::HasInterpretChannel(int32_t channel) const {
    return std::any_of(m_simuInterpretChannels.begin(), m_simuInterpretChannels.end(),
                       [channel](const SimuInterpretChannel& c) { return c.channel == channel; });
}

bool ConfState::HasNonEmptyNumber(const std::vector<std::pair<std::string, int32_t>>& numbers) {
    return std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return !n.first.empty(); });
}

bool ConfState::IsBroadcastGroupId(const std::string& groupId) const {
    return !groupId.empty() && groupId == (m_confImType == 1 ? m_broadcastCIMGroupId : m_broadcastIMGroupId);
}

bool ConfState::IsConfChatGroupId(const std::string& groupId) const {
    // With CIM chat the meeting's own group is its CIM group, never the waiting room's.
    return !groupId.empty() && groupId == (m_confImType == 1 ? m_confCIMGroupId : m_confChatGroupId);
}

bool ConfState::GetIsRecvDataSharing() const {
    if (!m_isCollaborateEnabled) {
        return m_isRecvDataSharing;
    }
    const int32_t self = GetSelfUserId();
    return std::any_of(m_sharingList.begin(), m_sharingList.end(),
                       [self](const DataShareInfo& r) { return r.shareUserId != self; });
}

void ConfState::GetCurSharingSelfInfo(int32_t& shareType, intptr_t& id, uint32_t& number, std::string& name) const {
    if (m_bIsSendData) {
        shareType = m_currentShareCamera.shareType;
        id = m_currentShareCamera.id;
        number = m_currentShareCamera.number;
        name = m_currentShareCamera.name;
        return;
    }
    shareType = 4;
    id = 0;
    number = 0;
    name.clear();
}

int32_t ConfState::GetSpkLevel() const {
    LOG_INFO << "m_Spklevel"
             << " = " << m_Spklevel;
    return m_Spklevel;
}
