// Conference information, tip flags, server type and the chat groups of the meeting.

#include <algorithm>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

void ConfState::SetConfInfo(const ConfInfo& info) {
    LOG_INFO << "m_confInfo.GetconfId()"
             << " = " << conf_state_mask::Long(m_confInfo.GetconfId()) << ", "
             << "confinfo.GetconfId()"
             << " = " << conf_state_mask::Long(info.GetconfId());
    m_confInfo = info;
    if (m_confInfo.confSubjectChanged) {
        PublishState(STATEID_CONF_SUBJECT_CHANGE);
    }
    if (m_confInfo.confIdChanged) {
        PublishState(STATEID_CONF_ID_CHANGE);
    }
    if (m_confInfo.guestJoinUriChanged) {
        PublishState(STATEID_GUEST_JOIN_URI_CHANGE);
    }
    if (m_confInfo.isChairmanChanged) {
        PublishState(STATEID_SELF_CHAIRMAN_CHANGE);
        // A new host sees the open rooms; the room list is refilled by the controller.
        const int breakoutState = GetBreakoutConfState();
        if (breakoutState == 2 || breakoutState == 3) {
            PublishState(STATEID_BREAKOUT_CONF_LIST_UPDATE);
        }
    }
    const std::pair<uint8_t, STATEID> rest[] = {
        {m_confInfo.isAudienceChanged, STATEID_SELF_AUDIENCE_CHANGE},
        {m_confInfo.interpreterStateChanged, STATEID_INTERPRETER_STATE_CHANGE},
        {m_confInfo.speakChannelChanged, STATEID_SPEAKCHANNEL_CHANGE},
        {m_confInfo.listenChannelChanged, STATEID_LISTEN_CHANNEL_CHANGE},
        {m_confInfo.firstLanguageChanged, STATEID_FIRST_LANGUAGE_CHANGE},
        {m_confInfo.secondLanguageChanged, STATEID_SECOND_LANGUAGE_CHANGE},
        {m_confInfo.chairmanPwdChanged, STATEID_CONF_PWD_CHANGE},
        {m_confInfo.clientRecModeChanged, STATEID_CLIENT_RECORD_MODE_CHANGE},
        {m_confInfo.interpretTypeChanged, STATEID_INTERPRET_TYPE_CHANGE},
    };
    for (const auto& [changed, id] : rest) {
        if (changed) {
            PublishState(id);
        }
    }
}

void ConfState::SetConfTipFlag(int32_t type, bool value) { m_confTipFlags[m_confInfo.realConfId][type] = value; }

bool ConfState::IsConfTipFlagSet(int32_t type) const {
    const auto conf = m_confTipFlags.find(m_confInfo.realConfId);
    if (conf == m_confTipFlags.end()) {
        return false;
    }
    const auto flag = conf->second.find(type);
    return flag != conf->second.end() && flag->second;
}

void ConfState::SetServerTimeDifference(int64_t difference) { m_serverTimeDifference = difference; }

void ConfState::SetConfServerType(int32_t confServerType) {
    LOG_INFO << "m_confServerType"
             << " = " << m_confServerType << ", "
             << "confServerType"
             << " = " << confServerType;
    const bool changed = m_confServerType != confServerType;
    m_confServerType = confServerType;
    PublishState(STATEID_CONF_SERVER_TYPE_CHANGE);
    if (changed) {
        NotifyChatGroup("", m_broadcastIMGroupId);
    }
}

void ConfState::SetConfIMType(int32_t confImType) {
    LOG_INFO << "m_confImType"
             << " = " << m_confImType << ", "
             << "confImType"
             << " = " << confImType;
    m_confImType = confImType;
    PublishState(STATEID_CONF_IM_TYPE_CHANGE);
}

void ConfState::SetConfBroadcastIMGroupId(const std::string& broadcastIMGroupId) {
    if (broadcastIMGroupId.empty()) {
        LOG_WARN << "broadcastIMGroupId is null";
        return;
    }
    const std::string old = m_broadcastIMGroupId;
    m_broadcastIMGroupId = broadcastIMGroupId;
    if (old == broadcastIMGroupId) {
        return;
    }
    PublishState(STATEID_BROADCAST_IM_GROUP_CHANGE);
    LOG_INFO << "oldBroadcastIMGroupId"
             << " = " << conf_state_mask::Long(old) << ", "
             << "broadcastIMGroupId"
             << " = " << conf_state_mask::Long(broadcastIMGroupId);
    NotifyChatGroup(old, broadcastIMGroupId);
}

void ConfState::SetConfBroadcastCIMGroupId(const std::string& broadcastCIMGroupId) {
    if (broadcastCIMGroupId.empty()) {
        LOG_WARN << "broadcastCIMGroupId is null";
        return;
    }
    const std::string old = m_broadcastCIMGroupId;
    m_broadcastCIMGroupId = broadcastCIMGroupId;
    if (old == broadcastCIMGroupId) {
        return;
    }
    PublishState(STATEID_BROADCAST_IM_GROUP_CHANGE);
    LOG_INFO << "oldBroadcastCIMGroupId"
             << " = " << conf_state_mask::Long(old) << ", "
             << "broadcastCIMGroupId"
             << " = " << conf_state_mask::Long(broadcastCIMGroupId);
    NotifyCIMGroup(old, broadcastCIMGroupId);
}

namespace {

// The conference's own chat groups: an empty id drops the group without a publication.
template <typename Notify, typename Publish>
void SetOwnGroup(std::string& stored, const std::string& groupId, Notify notify, Publish publish) {
    if (groupId.empty()) {
        notify(stored, "");
        stored.clear();
        return;
    }
    const bool changed = groupId != stored;
    if (changed) {
        notify(stored, groupId);
    }
    stored = groupId;
    if (changed) {
        publish();
    }
}

}  // namespace

void ConfState::SetConfChatGroupId(const std::string& groupId) {
    SetOwnGroup(
        m_confChatGroupId, groupId, [this](const std::string& o, const std::string& n) { NotifyChatGroup(o, n); },
        [this] { PublishState(STATEID_IM_GROUP_CHANGE); });
}

void ConfState::SetConfCIMGroupId(const std::string& groupId) {
    SetOwnGroup(
        m_confCIMGroupId, groupId, [this](const std::string& o, const std::string& n) { NotifyCIMGroup(o, n); },
        [this] { PublishState(STATEID_IM_GROUP_CHANGE); });
}

void ConfState::SetWaitingRoomChatGroupId(const std::string& groupId) {
    if (groupId == m_waitingRoomChatGroupId) {
        return;
    }
    const std::string old = m_waitingRoomChatGroupId;
    m_waitingRoomChatGroupId = groupId;
    PublishState(STATEID_WAITING_ROOM_INFO_UPDATE);
    NotifyChatGroup(old, groupId);
}

void ConfState::SetWaitingRoomCIMGroupId(const std::string& groupId) {
    if (groupId == m_waitingRoomCIMGroupId) {
        return;
    }
    const std::string old = m_waitingRoomCIMGroupId;
    m_waitingRoomCIMGroupId = groupId;
    PublishState(STATEID_WAITING_ROOM_INFO_UPDATE);
    NotifyCIMGroup(old, groupId);
}

void ConfState::SetWaitUrl(const std::string& url) {
    if (url == m_waitUrl) {
        return;
    }
    LOG_INFO << "start update ";
    m_waitUrl = url;
    PublishState(STATEID_WAIT_LOAD_HTML5_NOTIFY);
}

void ConfState::SetWaitingListUpdate() { PublishState(STATEID_WAITING_LIST_UPDATE); }
void ConfState::SetWaitingListCountUpdate() { PublishState(STATEID_WAITING_LIST_COUNT_CHANGE); }
void ConfState::SetChatTargetInWaitingRoom(int32_t value) { m_isWaitingRoomChatTarget = value; }

void ConfState::SetMeetingTimeInfo(const MeetingTimeInfo& info) {
    if (info.startTimeStamp <= 0 || m_isBreakoutSubConf) {
        // A breakout room keeps the main meeting's times.
        return;
    }
    m_meetingTimeInfo = info;
    const auto services = GetServices();
    if (services->getConfVmrMaxDuration && services->getConfVmrMaxDuration() != 0) {
        return;
    }
    const int64_t minutes = (info.endTimeStamp - info.startTimeStamp) / 60;
    const auto extendTime = static_cast<int32_t>(minutes - static_cast<int64_t>(info.scheduleDuration));
    const bool firstTrigger = extendTime > 0 && m_extendTime == 0;
    m_extendTime = extendTime;
    if (extendTime <= 0 || info.scheduleDuration == 0) {
        return;
    }
    if (!services->getEnableAutoExtendedTips || !services->getEnableAutoExtendedTips()) {
        return;
    }
    LOG_INFO << "extendTime"
             << " = " << extendTime << ", "
             << "firstTrigger"
             << " = " << firstTrigger;
    if (!firstTrigger) {
        // Extended before: the notice of the first extension is not repeated.
        SetConfTipFlag(12, true);
    }
    PublishState(STATEID_MEETING_TIME_INFO_CHANGE);
}

void ConfState::SetOtherNumberBySip(const std::string& sip,
                                    const std::vector<std::pair<std::string, int32_t>>& numbers) {
    if (sip.empty()) {
        return;
    }
    m_otherNumbersBySip[sip] = numbers;
    LOG_INFO << "save sip=" << conf_state_mask::Long(sip) << ", OtherNum size=" << numbers.size();
    const bool anyNumber = std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return !n.first.empty(); });
    if (anyNumber) {
        PublishState(STATEID_OTHER_NUMBER_BY_SIP_CHANGE);
    }
}

void ConfState::SetExternalNumbers(const std::string& numbers) {
    if (numbers.empty()) {
        return;
    }
    std::vector<std::pair<std::string, int32_t>> pairs;
    size_t start = 0;
    for (;;) {
        const size_t slash = numbers.find('/', start);
        pairs.emplace_back(numbers.substr(start, slash - start), 1);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    SetOtherNumberBySip(numbers, pairs);
}
