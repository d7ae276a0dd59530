#pragma once
// The core SDK's records copied into the host's records of the same names.

#include <algorithm>
#include <cstring>

#include "include/KivSdkRecords.h"
#include "kiv_sdk.h"

namespace state_handlers {

// Copies a text field into one of another size, cut to fit and always terminated.
template <size_t D, size_t S>
void CopyTextField(char (&dst)[D], const char (&src)[S]) {
    const size_t length = std::min(D - 1, strnlen(src, S));
    memcpy(dst, src, length);
    dst[length] = '\0';
}

inline KivHostSdk::tagAttendeeInfo ToHostAttendee(const KIVSDK::tagAttendeeInfo& in) {
    KivHostSdk::tagAttendeeInfo out{};
    CopyTextField(out.number, in.number);
    CopyTextField(out.name, in.name);
    CopyTextField(out.aliasCN, in.aliasCN);
    CopyTextField(out.aliasEN, in.aliasEN);
    CopyTextField(out.extendedField, in.extendedField);
    CopyTextField(out.email, in.email);
    CopyTextField(out.sms, in.sms);
    out.isMute = in.isMute;
    out.isAutoInvite = in.isAutoInvite;
    out.role = static_cast<int32_t>(in.role);
    out.type = static_cast<int32_t>(in.type);
    CopyTextField(out.thirdUserId, in.thirdUserId);
    CopyTextField(out.userUuid, in.userUuid);
    out.callStatus = static_cast<int32_t>(in.callStatus);
    out.isAnonymous = in.isAnonymous;
    CopyTextField(out.orgId, in.orgId);
    CopyTextField(out.accountId, in.accountId);
    out.isSelf = in.isSelf;
    out.isCollaborator = in.isCollaborator;
    out.userId = in.userId;
    return out;
}

}  // namespace state_handlers
