#include "features/feature_item_watch_data_view.h"

#include <algorithm>
#include <vector>

#include "controller/sdk_call.h"
#include "handlers/msg_handler_core.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

using KIVSDK::KivNativeSDK;

namespace {
constexpr int32_t kOwnShare = -1;
}  // namespace

FeatureItemWatchDataView& FeatureItemWatchDataView::GetInstance() {
    static FeatureItemWatchDataView item;
    return item;
}

bool FeatureItemWatchDataView::IsShowDualScreen() const {
    if (msg_handler::GetFrameWorkHwnd() == nullptr) {
        LOG_ERR << "FrameworkInterface is nullptr";
        return false;
    }
    // The meeting frame of this build has no stream-watch policy, hence no second-screen layout.
    LOG_ERR << "SvcPolicy is nullptr";
    return false;
}

bool FeatureItemWatchDataView::IsUserSharing(int32_t userId) {
    const auto& sharers = ConfState::GetInstance()->GetSharingList();
    return std::any_of(sharers.begin(), sharers.end(),
                       [userId](const ConfState::DataShareInfo& owner) { return owner.shareUserId == userId; });
}

void FeatureItemWatchDataView::GetBroadcastAuxShareInfo(KIVSDK::tagBroadcastAuxPicInfo& info) {
    info = KIVSDK::tagBroadcastAuxPicInfo{};
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetBroadcastAuxPicInfo, &info);
}

int32_t FeatureItemWatchDataView::GetPreferredShareUserId() {
    KIVSDK::tagBroadcastAuxPicInfo broadcast{};
    GetBroadcastAuxShareInfo(broadcast);
    const auto broadcastUser = static_cast<int32_t>(broadcast.userId);
    ConfState* state = ConfState::GetInstance();
    if (broadcast.isBroadcastingAuxPic != 0 && broadcastUser != state->GetSelfUserId() &&
        IsUserSharing(broadcastUser)) {
        return broadcastUser;
    }
    return state->GetDefaultViewSharingOwnerInfo().shareUserId;
}

bool FeatureItemWatchDataView::IsSupportSelectSelfShare(bool wanted) const {
    ConfState* state = ConfState::GetInstance();
    // The frame's broadcast multi-view layout (9) would exclude it too; without a second screen
    // that question never arises.
    if (state->GetHasVideo() == 0 || !state->GetIsAllowMultiShare() || !IsShowDualScreen()) {
        return false;
    }
    return wanted;
}

int32_t FeatureItemWatchDataView::GetMainFrameSelectedUserId() {
    ConfState* state = ConfState::GetInstance();
    if (state->GetSharingList().empty()) {
        return 0;
    }
    if (m_mainFrameSelectedUserId == state->GetSelfUserId()) {
        return kOwnShare;
    }
    if (m_mainFrameSelectedUserId == kOwnShare && IsSupportSelectSelfShare(true)) {
        return kOwnShare;
    }
    const std::vector<ConfState::DataShareInfo> sharers = state->GetSharingList();
    if (!IsUserSharing(m_mainFrameSelectedUserId)) {
        m_mainFrameSelectedUserId = 0;
    }
    if (IsShowDualScreen()) {
        const int32_t dummy = GetDummyFrameSelectedUserId();
        if (m_mainFrameSelectedUserId != 0 && m_mainFrameSelectedUserId != dummy) {
            return m_mainFrameSelectedUserId;
        }
        for (const ConfState::DataShareInfo& owner : sharers) {
            if (owner.shareUserId != dummy) {
                return owner.shareUserId;
            }
        }
        return 0;
    }
    if (m_mainFrameSelectedUserId != 0 && !state->GetCustomMultiPicShareFlag()) {
        return m_mainFrameSelectedUserId;
    }
    const int32_t preferred = GetPreferredShareUserId();
    return preferred != 0 ? preferred : m_mainFrameSelectedUserId;
}

int32_t FeatureItemWatchDataView::GetDummyFrameSelectedUserId() {
    ConfState* state = ConfState::GetInstance();
    if (state->GetSharingList().empty() || !IsShowDualScreen()) {
        return 0;
    }
    if (!IsUserSharing(m_dummyFrameSelectedUserId)) {
        m_dummyFrameSelectedUserId = 0;
    }
    if (m_dummyFrameSelectedUserId != 0 && !state->GetCustomMultiPicShareFlag()) {
        return m_dummyFrameSelectedUserId;
    }
    const int32_t preferred = GetPreferredShareUserId();
    return preferred != 0 ? preferred : m_dummyFrameSelectedUserId;
}

void FeatureItemWatchDataView::SetMainFrameSelectedUserId(int32_t userId) {
    LOG_INFO << "userId"
             << " = " << userId;
    if (userId != m_mainFrameSelectedUserId) {
        m_mainFrameSelectedUserId = userId;
        ConfState::GetInstance()->PublishState(ConfState::STATEID_SELECTED_USER_CHANGE, 0);
    }
}

void FeatureItemWatchDataView::SetDummyFrameSelectedUserId(int32_t userId) {
    LOG_INFO << "userId"
             << " = " << userId;
    if (userId != m_dummyFrameSelectedUserId) {
        m_dummyFrameSelectedUserId = userId;
        ConfState::GetInstance()->PublishState(ConfState::STATEID_SELECTED_USER_CHANGE, 0);
    }
}

void FeatureItemWatchDataView::HandleReceiveRemoteControl(int32_t userId) {
    if (!ConfState::GetInstance()->IsMultiShareMode()) {
        return;
    }
    const int32_t mainFrameUserId = GetMainFrameSelectedUserId();
    const int32_t dummyFrameUserId = GetDummyFrameSelectedUserId();
    LOG_INFO << "mainFrameUserId"
             << " = " << mainFrameUserId << ", dummyFrameUserId"
             << " = " << dummyFrameUserId << ", userId"
             << " = " << userId;
    if ((mainFrameUserId != 0 && mainFrameUserId == userId) || (dummyFrameUserId != 0 && dummyFrameUserId == userId)) {
        return;
    }
    if (IsShowDualScreen()) {
        SetDummyFrameSelectedUserId(userId);
    } else {
        SetMainFrameSelectedUserId(userId);
    }
}
