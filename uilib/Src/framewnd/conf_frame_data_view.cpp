#include <algorithm>

#include "Src/framewnd/conf_frame_work_wnd.h"
#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

void ConfFrameDataView::SetAnnoState(int32_t userId, int32_t state) {
    const auto it = std::find_if(m_annoStates.begin(), m_annoStates.end(),
                                 [userId](const auto& entry) { return entry.first == userId; });
    if (it != m_annoStates.end()) {
        it->second = state;
    } else {
        m_annoStates.emplace_back(userId, state);
    }
}

bool ConfFrameDataView::IsAnnoStateHandled(int32_t userId) const {
    return std::any_of(m_annoStates.begin(), m_annoStates.end(),
                       [userId](const auto& entry) { return entry.first == userId && entry.second != 0; });
}

int32_t ConfFrameDataView::GetAnnoState(int32_t userId) const {
    for (const auto& [owner, state] : m_annoStates) {
        if (owner == userId) {
            return state;
        }
    }
    return 0;
}

void ConfFrameWorkWnd::CreateDataView() {
    if (!IsWindowLive()) {
        LOG_ERR << "window is invalid";
        return;
    }
    LOG_INFO << "start";
    if (m_dataView) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    const int32_t watching = state->GetWatchingUserId();
    if (watching != 0) {
        PARTICIPANT_INFO attendee;
        NativeController::GetAttendeeInfoByUserId(static_cast<uint32_t>(watching), attendee);
        m_saveWatchingUserId = watching;
        m_watchingParticipantId = attendee.userUuid;
        LOG_INFO << "m_saveWatchingUserId = " << m_saveWatchingUserId
                 << ", m_watchingParticipantId = " << m_watchingParticipantId;
        state->SetWatchingUserId(0, false);
    }
    m_dataView = std::make_unique<ConfFrameDataView>();
}

void ConfFrameWorkWnd::DestroyDataView() {
    if (!IsWindowLive()) {
        LOG_ERR << "window is invalid";
        return;
    }
    LOG_INFO << "start";
    if (!m_dataView) {
        return;
    }
    m_dataView.reset();
    if (m_saveWatchingUserId != 0) {
        PARTICIPANT_INFO attendee;
        NativeController::GetAttendeeInfoByUserId(static_cast<uint32_t>(m_saveWatchingUserId), attendee);
        // The watch comes back only while the same participant is still there.
        if (!attendee.userUuid.empty() && attendee.userUuid == m_watchingParticipantId) {
            ConfState::GetInstance()->SetWatchingUserId(m_saveWatchingUserId, true);
        }
    }
    m_saveWatchingUserId = 0;
    m_watchingParticipantId.clear();
}
