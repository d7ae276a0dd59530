#include "features/feature_item_projection_conf.h"

#include "infra/log/ui_logger.h"

namespace {
// The projection's own end reasons, which a participant outside the projection sees as the
// host ending the meeting.
constexpr int32_t kEndedByHost = 414100074;
constexpr int32_t kProjectionEndFirst = 414100080;
constexpr int32_t kProjectionEndLast = 414100085;
}  // namespace

FeatureItemProjectionConf& FeatureItemProjectionConf::GetInstance() {
    static FeatureItemProjectionConf item;
    return item;
}

void FeatureItemProjectionConf::SetProjectionRole(int32_t role) {
    m_projectionRole = role;
    LOG_INFO << "m_projectionRole"
             << " = " << m_projectionRole;
}

void FeatureItemProjectionConf::TransformProjectionConfEndedReason(int32_t& reason) const {
    if (m_projectionRole != kRoleNone) {
        return;
    }
    if (reason >= kProjectionEndFirst && reason <= kProjectionEndLast) {
        reason = kEndedByHost;
        LOG_INFO << "reason = " << reason;
    }
}

void FeatureItemProjectionConf::DealConfEnded(int32_t& reason) {
    TransformProjectionConfEndedReason(reason);
    ResetProjectionRole();
    m_sharingOwner = SharingOwnerInfo();
}
