#pragma once
// The projection-meeting item, as far as the end of a meeting uses it: the local projection role
// and the projection-specific end reasons that a user without a role sees as an ordinary end.
// UI thread only.

#include <cstdint>

#include "state/participant_info.h"

class FeatureItemProjectionConf {
public:
    static constexpr int32_t kRoleNone = 0;
    static constexpr int32_t kRoleSender = 1;
    static constexpr int32_t kRoleReceiver = 2;

    // The one item of the process (the feature-item container's).
    static FeatureItemProjectionConf& GetInstance();

    void SetProjectionRole(int32_t role);
    void ResetProjectionRole() { SetProjectionRole(kRoleNone); }
    int32_t GetProjectionRole() const { return m_projectionRole; }
    bool IsSender() const { return m_projectionRole == kRoleSender; }
    bool IsReceiver() const { return m_projectionRole == kRoleReceiver; }
    void SetSharingOwnerInfo(const SharingOwnerInfo& info) { m_sharingOwner = info; }
    const SharingOwnerInfo& GetSharingOwnerInfo() const { return m_sharingOwner; }

    // The meeting ended: rewrites the reason for a user without a role, then forgets the role and
    // the last share owner.
    void DealConfEnded(int32_t& reason);

private:
    FeatureItemProjectionConf() = default;
    void TransformProjectionConfEndedReason(int32_t& reason) const;

    int32_t m_projectionRole = kRoleNone;
    SharingOwnerInfo m_sharingOwner;
};
