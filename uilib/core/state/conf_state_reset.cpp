// Resets of the meeting state: at the end of a meeting and on moves between rooms.

#include <algorithm>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

void ConfState::Clear() {
    LOG_INFO << "clear conf state";
    ConfStateFields& fields = *this;
    // What outlives a meeting: settings of the client and the account, not of the meeting.
    ConfStateFields kept;
    kept.m_frameWndInPrimary = m_frameWndInPrimary;
    kept.m_confUserInfo = m_confUserInfo;
    kept.m_selfAccountPrefix = m_selfAccountPrefix;
    kept.m_enterpriseType = m_enterpriseType;
    kept.m_waitUrl = m_waitUrl;
    kept.m_selfLoginText = m_selfLoginText;
    kept.m_selfAccount = m_selfAccount;
    kept.m_multipliedAudienceSize = m_multipliedAudienceSize;
    kept.m_isAutoHideConfName = m_isAutoHideConfName;
    kept.m_authNonce = m_authNonce;
    kept.m_serverTimeDifference = m_serverTimeDifference;
    kept.m_messageDisplayTime = m_messageDisplayTime;
    kept.m_serverCodecType = m_serverCodecType;
    kept.m_confMediaFlowMode = m_confMediaFlowMode;
    kept.m_webinarIsDownGrade = m_webinarIsDownGrade;
    kept.m_shareKeyFrameMap = m_shareKeyFrameMap;
    kept.m_confTipFlags = m_confTipFlags;  // per meeting id; emptied at log-out
    kept.m_selfIsAnonymous = m_selfIsAnonymous;
    kept.m_proxyInfo = m_proxyInfo;
    kept.m_customMenuParams = m_customMenuParams;
    kept.m_isConfConnected = m_isConfConnected;  // announced below through its setter
    const HWND shareMsgBox = m_shareMsgBox;
    const HWND shareSelect = m_shareSelectHwnd;
    fields = std::move(kept);
    // The request marks belong to the meeting as well.
    m_isSpaceKeyMute = false;
    m_isReqChairmanFromHost = false;
    m_isSubtitleReqFromHost = false;
    m_isSubtitleUsed = false;
    m_isCloudRecordOperating = false;
    m_suppressOpenWaitingRoomTip = false;
    m_waitingHostForHelp = false;

    const auto services = GetServices();
    m_bShareAudio = (services->getDefaultShareAudio && services->getDefaultShareAudio()) ? 1 : 0;
    m_confInfo.SetaudienceJoinUri("");
    m_confInfo.SetguestJoinUri("");

    if (shareMsgBox != nullptr && IsWindow(shareMsgBox)) {
        SendMessageW(shareMsgBox, WM_CLOSE, 0, 0);
    }
    if (shareSelect != nullptr && IsWindow(shareSelect)) {
        DestroyWindow(shareSelect);
    }
    // Both handles stay cleared: a later Clear must not act on a window that reuses a handle.
    SetIsConfConnected(false);
    if (services->resetMeetingFeatureItems) {
        services->resetMeetingFeatureItems();
    }
}

void ConfState::ClearForBreakoutConf() {
    LOG_INFO << "clear ConfState when join breakout conf or return main conf";
    m_isHostEnteringBreakout = false;
    std::fill(std::begin(m_voteInfo), std::end(m_voteInfo), 0);
    SetSelfAskHelpStatus(0);
    SetHasRecordPermission(0);
    SetCloudRecordState(0);
    SetLocalRecordMode(0);
    PublishState(STATEID_CLOUD_LIVE_STATUS_CHANGE);
    SetLockShare(0);
    m_handupCount = 0;
    m_handupCount2 = 0;
    SetIsSupportLocalRecord(false);
    m_subtitleTextMap.clear();
    m_isSupportAnnotationPermission = false;
    m_annoStateMap.clear();
    SetShareProjectionAttendee(SharingOwnerInfo());
    SetIsReconnecting(false);
    m_dataConfReconnectTime = 0;
    SetIsBreakoutSubConf(false);
    m_isFirstAttendeeListUpdate = true;
    m_dataViewAttendeeList.clear();
    SetDataSharingOwnerList({});
    SetWhiteBoardSharingOwnerList({});
    m_isVirtualHumanDrive = false;
    PublishState(STATEID_BREAKOUT_CLEAR);
}

void ConfState::ClearForWaitingRoom() {
    m_localRecordMode = 0;
    m_cloudRecordState = 0;
    m_confChatGroupId.clear();
    m_broadcastIMGroupId.clear();
    m_confCIMGroupId.clear();
    m_broadcastCIMGroupId.clear();
    SetDataSharingOwnerList({});
    SetWhiteBoardSharingOwnerList({});
    m_annoStateMap.clear();
    m_confInfo.SetinterpreterState(0);
}

void ConfState::SetIsInWaitingRoom(bool value) {
    StoreOnChange(m_isInWaitingRoom, value, STATEID_WAITING_ROOM_CHANGE);
    if (value) {
        ClearForWaitingRoom();
        return;
    }
    if (!m_waitingRoomChatGroupId.empty()) {
        NotifyChatGroup(m_waitingRoomChatGroupId, "");
        m_waitingRoomChatGroupId.clear();
    }
    m_waitingRoomMemberList.clear();
}
