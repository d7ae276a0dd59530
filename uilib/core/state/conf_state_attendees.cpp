// Participants: the cached attendee lists, external invitees, the private-chat target and the
// finders over them.

#include <algorithm>
#include <string>

#include "controller/native_controller.h"
#include "infra/lang/pinyin.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

namespace {

PARTICIPANT_INFO FirstIn(std::initializer_list<const std::vector<PARTICIPANT_INFO>*> lists,
                         const ConfState::ParticipantPredicate& pred) {
    for (const auto* list : lists) {
        auto found = std::find_if(list->begin(), list->end(), pred);
        if (found != list->end()) {
            return *found;
        }
    }
    return PARTICIPANT_INFO();
}

// The number finders skip invitees from outside the meeting.
ConfState::ParticipantPredicate ByNumber(const std::string& number) {
    return [number](const PARTICIPANT_INFO& info) { return info.number == number && !info.isExternal; };
}

}  // namespace

void ConfState::UpdateAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& records) {
    m_attendeeList.clear();
    NativeController::DealAttendeeList(records, m_attendeeList);
    CountOrdinaryAttendees();
    PublishState(STATEID_ATTENDEELIST_UPDATE, 0);
}

void ConfState::RefreshAttendeeList() {
    m_attendeeList.clear();
    NativeController::GetAttendeeList(m_attendeeList);
    CountOrdinaryAttendees();
    PublishState(STATEID_ATTENDEELIST_UPDATE, 0);
}

void ConfState::SetAttendeeList() { RefreshAttendeeList(); }

void ConfState::SetGrantChairmanAttendeeList() { NativeController::GetAttendeeList(m_grantChairmanAttendeeList); }

int32_t ConfState::ConvertExternalSecondState(int32_t state) {
    switch (state) {
        case 1:
            return 6;
        case 2:
            return 9;
        case 3:
            return 10;
        case 6:
            return 13;
        case 8:
            return 2;
        default:
            return 0;
    }
}

void ConfState::UpdateExternalAttendeeList(const std::vector<ExternalAttendeeInfo>& list) {
    for (const ExternalAttendeeInfo& entry : list) {
        PARTICIPANT_INFO info;
        info.name = entry.name;
        info.aliasCN = entry.aliasCN;
        info.aliasEN = entry.aliasEN;
        info.number = entry.number;
        info.clientDeviceType = entry.clientDeviceType;
        info.state = ConvertExternalState(entry.state);
        info.secondState = ConvertExternalSecondState(entry.state);
        info.isExternal = true;
        info.nameFullPinyin = ToHalfWidth(UTF8ToGBK(entry.name), "");
        LOG_INFO << "iter->number"
                 << " = " << conf_state_mask::Long(entry.number) << ", "
                 << "iter->clientDeviceType"
                 << " = " << entry.clientDeviceType << ", "
                 << "iter->state"
                 << " = " << entry.state;
        SetExternalNumbers(entry.number);
        const std::string key = entry.name + "_" + std::to_string(entry.clientDeviceType);
        if (entry.state == 7) {
            m_externalAttendeeMap.erase(key);
        } else {
            m_externalAttendeeMap[key] = std::move(info);
        }
    }
    LOG_INFO << "m_externalAttendeeMap.size()"
             << " = " << m_externalAttendeeMap.size();
    PublishState(STATEID_ATTENDEELIST_UPDATE);
}

void ConfState::SetShareProjectionAttendee(const SharingOwnerInfo& info) {
    if (&info != &m_shareProjectionAttendee) {
        m_shareProjectionAttendee = info;
    }
    PublishState(STATEID_DATA_SHARING_UPDATE);
}

void ConfState::SetPrivateChatTarget(int32_t userId) {
    LOG_INFO << "target: " << userId;
    m_isWaitingRoomChatTarget = 0;
    const auto id = static_cast<uint32_t>(userId);
    if (id != m_privateChatTarget.userId) {
        PublishState(STATEID_PRIVATE_CHAT_TARGET_CHANGE);
    }
    PARTICIPANT_INFO target;
    NativeController::GetAttendeeInfoByUserId(id, target);
    if (target.name.empty()) {
        target.userId = id;
    }
    m_privateChatTarget = std::move(target);
}

void ConfState::SetWaitingRoomPrivateChatTarget(const PARTICIPANT_INFO& attendee) {
    LOG_INFO << "target: " << attendee.userId;
    m_isWaitingRoomChatTarget = 1;
    const auto same = [&attendee](const PARTICIPANT_INFO& info) {
        return info.userId == attendee.userId && info.dataUserId == attendee.dataUserId && info.name == attendee.name;
    };
    if (!same(m_privateChatTarget)) {
        PublishState(STATEID_PRIVATE_CHAT_TARGET_CHANGE);
    }
    PARTICIPANT_INFO target = FindWaitingRoomChatTarget(same);
    if (target.name.empty()) {
        target.userId = attendee.userId;
    }
    m_privateChatTarget = std::move(target);
}

PARTICIPANT_INFO ConfState::GetAIAssistantAttendee() const {
    return FirstIn({&m_attendeeList}, [](const PARTICIPANT_INFO& info) { return info.aiAttendeeType == 1; });
}

uint32_t ConfState::GetAIAssistantUserId() const { return GetAIAssistantAttendee().userId; }

void ConfState::CountOrdinaryAttendees() {
    m_ordinaryAttendeeCount = static_cast<int32_t>(std::count_if(
        m_attendeeList.begin(), m_attendeeList.end(),
        [](const PARTICIPANT_INFO& info) { return AttendeeInfo::GetSpecialType(info) == 0; }));
}

bool ConfState::IsPlainAttendee(uint32_t userId) const {
    auto found = std::find_if(m_attendeeList.begin(), m_attendeeList.end(),
                              [userId](const PARTICIPANT_INFO& info) { return info.userId == userId; });
    return found != m_attendeeList.end() && AttendeeInfo::GetSpecialType(*found) == 0;
}

PARTICIPANT_INFO ConfState::FindParticipant(const ParticipantPredicate& pred) const {
    return FirstIn({&m_attendeeList, &m_waitingList, &m_audienceList}, pred);
}

PARTICIPANT_INFO ConfState::FindWaitingAttendee(const ParticipantPredicate& pred) const {
    return FirstIn({&m_waitingList}, pred);
}

PARTICIPANT_INFO ConfState::FindWaitingRoomManager(const ParticipantPredicate& pred) const {
    return FirstIn({&m_waitingRoomMemberList}, pred);
}

PARTICIPANT_INFO ConfState::FindWaitingRoomChatTarget(const ParticipantPredicate& pred) const {
    return FirstIn({&m_waitingList, &m_waitingRoomMemberList}, pred);
}

void ConfState::GetParticipantNameByNumber(std::string& name, const std::string& number,
                                           const std::string& defaultText) const {
    const PARTICIPANT_INFO found = FindParticipant(ByNumber(number));
    name = AttendeeInfo::GetLocalName(found);
    if (name.empty() && &name != &defaultText) {
        name = defaultText;
    }
}

void ConfState::GetRemoteControllerInfo(PARTICIPANT_INFO& info) const {
    info = FindParticipant(ByNumber(m_remoteControllerNumber));
}

void ConfState::SetArAssistAttendee(const PARTICIPANT_INFO& attendee) {
    const int32_t id = static_cast<int32_t>(attendee.userId);
    if (id == 0 && m_watchingUserId != static_cast<int32_t>(m_arAssistAttendee.userId)) {
        m_arAssistAttendee = attendee;
        return;
    }
    SetWatchingUserId(id, true);
    m_arAssistAttendee = attendee;
}
