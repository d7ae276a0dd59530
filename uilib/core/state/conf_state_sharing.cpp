// Sharing owners, annotation, speakers and the watched user.

#include <algorithm>
#include <cstring>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

namespace {

// Bounded copy: a text that does not fit leaves the field empty and reports failure.
bool CopyShareText(char (&field)[ConfState::kShareTextSize], const std::string& text) {
    if (text.size() >= ConfState::kShareTextSize || text.find('\0') != std::string::npos) {
        field[0] = '\0';
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

void ConfState::SetAnnoState(int32_t state, int32_t shareOwnerUserId) {
    if (m_isCollaborateEnabled) {
        const auto it = m_annoStateMap.find(shareOwnerUserId);
        if (it != m_annoStateMap.end() && it->second == state) {
            return;
        }
        m_annoStateMap[shareOwnerUserId] = state;
        LOG_INFO << "state"
                 << " = " << state << ", "
                 << "shareOwnerUserId"
                 << " = " << shareOwnerUserId << ", "
                 << "m_annoStateMap.size()"
                 << " = " << m_annoStateMap.size();
    } else {
        m_annoStateMap.clear();
        m_annoStateMap[shareOwnerUserId] = state;
        LOG_INFO << "state"
                 << " = " << state << ", "
                 << "shareOwnerUserId"
                 << " = " << shareOwnerUserId;
    }
    PublishState(STATEID_ANNO_STATE_CHANGE);
}

void ConfState::SetHasAnnoToolShareOwnerUserId(int32_t shareOwnerUserId) {
    LOG_INFO << "shareOwnerUserId"
             << " = " << shareOwnerUserId;
    m_annoToolShareOwnerUserIds.insert(shareOwnerUserId);
}

void ConfState::SetDataAnnoState(int32_t value) {
    m_confInfo.SetdataAnnoState(value);
    if (m_confInfo.dataAnnoStateChanged) {
        PublishState(STATEID_ANNO_STATE_ITEM_CHANGE);
    }
}

void ConfState::SetControlingByUserId(int32_t userId) {
    LOG_INFO << "m_controlingByUserId"
             << " = " << m_controlingByUserId << ", "
             << "userId"
             << " = " << userId;
    m_controlingByUserId = userId;
}

void ConfState::SetControlingShareOwnerUserId(int32_t userId) {
    const bool wasSet = m_controlingShareOwnerUserId != 0;
    m_controlingShareOwnerUserId = userId;
    if (wasSet != (userId != 0)) {
        PublishState(STATEID_CONTROLING_SHARE_OWNER_CHANGE);
    }
}

void ConfState::SetDataSharingOwnerList(const std::vector<DataShareInfo>& list) {
    if (&list != &m_dataSharingList) {
        m_dataSharingList = list;
    }
    LOG_INFO << "m_dataSharingList.size()"
             << " = " << m_dataSharingList.size();
    SetSharingOwnerList();
}

void ConfState::SetWhiteBoardSharingOwnerList(const std::vector<WhiteBoardShareInfo>& list) {
    if (&list != &m_whiteBoardSharingList) {
        m_whiteBoardSharingList = list;
    }
    LOG_INFO << "m_whiteBoardSharingList.size()"
             << " = " << m_whiteBoardSharingList.size();
    SetSharingOwnerList();
}

void ConfState::SetSharingOwnerList() {
    const size_t oldCount = m_sharingList.size();
    std::vector<DataShareInfo> merged = m_dataSharingList;
    for (const WhiteBoardShareInfo& board : m_whiteBoardSharingList) {
        DataShareInfo record;
        record.shareUserId = board.shareUserId;
        record.firstOrder = board.firstOrder;
        record.secondOrder = board.secondOrder;
        const bool nameCopied = CopyShareText(record.ownerName, board.ownerName);
        const bool accountCopied = CopyShareText(record.ownerAccount, board.ownerAccount);
        if (!nameCopied || !accountCopied) {
            LOG_ERR << "strcpy_s error";
        }
        merged.push_back(record);
    }
    const int32_t selfId = m_selfConstantInfo.userId;
    const auto self = std::find_if(merged.begin(), merged.end(),
                                   [selfId](const DataShareInfo& r) { return r.shareUserId == selfId; });
    if (self != merged.end()) {
        merged.erase(self);
    }
    std::stable_sort(merged.begin(), merged.end(), [](const DataShareInfo& a, const DataShareInfo& b) {
        if (a.secondOrder != b.secondOrder) {
            return a.secondOrder < b.secondOrder;
        }
        return a.firstOrder < b.firstOrder;
    });
    m_sharingList = std::move(merged);
    const size_t currentCount = m_sharingList.size();
    LOG_INFO << "oldCount"
             << " = " << oldCount << ", "
             << "currentCount"
             << " = " << currentCount;
    SetIsRecvDataSharing(currentCount != 0);
    PublishState(STATEID_ATTENDEELIST_UPDATE);
    PublishState(STATEID_SHARING_OWNER_LIST_CHANGE, oldCount < currentCount ? 1 : 0);
}

void ConfState::SetIsRecvDataSharing(bool isRecv) {
    LOG_INFO << "m_isRecvDataSharing"
             << " = " << m_isRecvDataSharing << ", "
             << "isRecv"
             << " = " << isRecv;
    StoreOnChange(m_isRecvDataSharing, isRecv, STATEID_RECV_DATA_SHARING_CHANGE);
}

void ConfState::SetIsSendData(bool isSend) {
    LOG_INFO << "m_bIsSendData"
             << " = " << m_bIsSendData << ", "
             << "isSend"
             << " = " << isSend;
    const auto services = GetServices();
    if (isSend && services->updateSelfDefinedFrameRate) {
        services->updateSelfDefinedFrameRate();
    }
    StoreOnChange(m_bIsSendData, isSend, STATEID_SEND_DATA_CHANGE);
    if (services->updateAnnoCursorCaptureStatus) {
        services->updateAnnoCursorCaptureStatus(0);
    }
}

void ConfState::SetStartSharingState(int32_t isPrepareSharing, int32_t oldShareType) {
    LOG_INFO << "isPrepareSharing: " << isPrepareSharing << "; oldShareType: " << oldShareType;
    m_startSharingState[0] = isPrepareSharing;
    m_startSharingState[1] = oldShareType;
}

void ConfState::SetDataConfHandle(uint32_t handle) {
    LOG_INFO << "m_dataConfHandle = " << m_dataConfHandle << ", handle = " << handle;
    StoreOnChange(m_dataConfHandle, handle, STATEID_ANNO_STATE_ITEM_CHANGE);
}

void ConfState::SetShareSelectHwnd(HWND hWnd) {
    LOG_INFO << "hWnd: " << static_cast<const void*>(hWnd);
    m_shareSelectHwnd = hWnd;
}

void ConfState::SetShareAudioRecvState(int32_t a, int32_t b) {
    if (m_shareAudioRecvState[0] == a && m_shareAudioRecvState[1] == b) {
        return;
    }
    m_shareAudioRecvState[0] = a;
    m_shareAudioRecvState[1] = b;
    PublishState(STATEID_RECV_SHARE_SOUND_CHANGE);
}

void ConfState::ShareInfoChanged() { PublishState(STATEID_DATA_SHARING_UPDATE); }

void ConfState::SetShareWatchList(const std::vector<uint32_t>& userIds) {
    std::map<int32_t, int32_t> watched;
    for (uint32_t id : userIds) {
        const auto userId = static_cast<int32_t>(id);
        const auto old = m_shareKeyFrameMap.find(userId);
        watched[userId] = (old != m_shareKeyFrameMap.end() && old->second != 0) ? old->second : 0;
    }
    m_shareKeyFrameMap = std::move(watched);
}

void ConfState::SetShareKeyFrameReceived(int32_t userId) {
    m_shareKeyFrameMap[userId] = 1;
    PublishState(STATEID_RECV_KEY_FRAME, userId);
}

void ConfState::SetMaxSpeakerUserId(int32_t userId) {
    StoreOnChange(m_maxSpeakerUserId, userId, STATEID_MAX_SPEAKER_CHANGE);
}

void ConfState::SetSpeakersInfo(const std::vector<SpeakerInfo>& speakers) {
    std::string names;
    for (const SpeakerInfo& speaker : speakers) {
        const std::string& name = speaker.GetLocalName();
        names += conf_state_mask::Short(name) + ",";
    }
    const bool same = std::equal(speakers.begin(), speakers.end(), m_speakers.begin(), m_speakers.end(),
                                 [](const SpeakerInfo& a, const SpeakerInfo& b) { return a.userId == b.userId; });
    if (same) {
        return;
    }
    LOG_INFO << "newSpeaker"
             << " = " << names;
    m_speakers = speakers;
    PublishState(STATEID_SPEAKERS_UPDATE);
    const auto services = GetServices();
    if (services->notifySpeakerListChanged) {
        std::vector<std::pair<int32_t, std::string>> list;
        list.reserve(m_speakers.size());
        for (const SpeakerInfo& speaker : m_speakers) {
            list.emplace_back(speaker.userId, speaker.names[0]);
        }
        services->notifySpeakerListChanged(list);
    }
}

void ConfState::SetWatchingUserId(int32_t watchUserId, bool clearSaveWatchingInfo) {
    if (watchUserId == 0 && clearSaveWatchingInfo) {
        PublishState(STATEID_WATCHING_USER_ID_CHANGE, 0);
    }
    const auto services = GetServices();
    const int members = services->getVideoMemCount ? services->getVideoMemCount() : 0;
    if (members < 2 && watchUserId > 0) {
        LOG_INFO << "can't watch video under 2 members.";
        return;
    }
    LOG_INFO << "m_watchingUserId"
             << " = " << m_watchingUserId << ", "
             << "watchUserId"
             << " = " << watchUserId << ", "
             << "clearSaveWatchingInfo"
             << " = " << clearSaveWatchingInfo;
    if (m_watchingUserId == 0 && watchUserId == 0) {
        return;
    }
    LOG_INFO << "m_watchingUserId"
             << " = " << m_watchingUserId << ", "
             << "watchUserId"
             << " = " << watchUserId;
    m_watchingUserId = watchUserId;
    PublishState(STATEID_WATCHING_USER_CHANGE);
}
