#pragma once
// The meeting-management results of the core SDK copied into the host's records of the same
// names. Texts are cut to the host's field and always terminated.

#include <list>
#include <vector>

#include "include/KivSdkRecords.h"
#include "handlers/state_host_records.h"
#include "kiv_sdk.h"

namespace mgrresult {

using state_handlers::CopyTextField;

inline KivHostSdk::tagCreateConfResult ToHostCreated(const KIVSDK::tagCreateConfResult& in) {
    KivHostSdk::tagCreateConfResult out{};
    CopyTextField(out.confId, in.confId);
    CopyTextField(out.subject, in.subject);
    out.startTimeStamp = static_cast<uint64_t>(in.startTime);
    out.endTimeStamp = static_cast<uint64_t>(in.endTime);
    return out;
}

// A meeting of the conference list, as the list notification and the list query report it.
inline KivHostSdk::tagConfListItem ToHostConfListItem(const KIVSDK::tagConfListItem& in) {
    KivHostSdk::tagConfListItem out{};
    CopyTextField(out.confId, in.confId);
    CopyTextField(out.confSubject, in.subject);
    out.startTime = in.startTime;
    out.endTime = in.endTime;
    out.mediaType = static_cast<int32_t>(in.mediaType);
    out.confStateType = static_cast<int32_t>(in.confState);
    return out;
}

inline KivHostSdk::tagAttendeeBaseInfo ToHostAttendee(const KIVSDK::tagAttendeeBaseInfo& in) {
    KivHostSdk::tagAttendeeBaseInfo out{};
    CopyTextField(out.number, in.number);
    CopyTextField(out.name, in.name);
    CopyTextField(out.email, in.email);
    CopyTextField(out.sms, in.sms);
    CopyTextField(out.accountId, in.accountId);
    CopyTextField(out.userUuid, in.userUuid);
    out.isMute = in.isMute;
    out.role = in.role;
    out.type = in.type;
    CopyTextField(out.thirdUserId, in.thirdUserId);
    out.isSelf = in.isSelf;
    out.isAutoInvite = in.isAutoInvite;
    out.isCollaborator = in.isCollaborator;
    CopyTextField(out.aliasCN, in.aliasCN);
    CopyTextField(out.aliasEN, in.aliasEN);
    CopyTextField(out.orgId, in.orgId);
    return out;
}

inline std::list<KivHostSdk::tagAttendeeBaseInfo> ToHostAttendees(const std::list<KIVSDK::tagAttendeeBaseInfo>& in) {
    std::list<KivHostSdk::tagAttendeeBaseInfo> out;
    for (const KIVSDK::tagAttendeeBaseInfo& attendee : in) {
        out.push_back(ToHostAttendee(attendee));
    }
    return out;
}

inline KivHostSdk::tagConfDetail ToHostDetail(const KIVSDK::tagConfDetail& in) {
    KivHostSdk::tagConfDetail out{};
    CopyTextField(out.confId, in.confId);
    CopyTextField(out.vmrConfId, in.vmrConfId);
    CopyTextField(out.confSubject, in.confSubject);
    out.startTime = in.startTime;
    out.endTime = in.endTime;
    out.startTimeStamp = in.startTimeStamp;
    out.endTimeStamp = in.endTimeStamp;
    CopyTextField(out.timeZone, in.timeZone);
    CopyTextField(out.chairmanPwd, in.chairmanPwd);
    CopyTextField(out.generalPwd, in.generalPwd);
    out.mediaType = in.mediaType;
    CopyTextField(out.scheduserName, in.scheduserName);
    CopyTextField(out.chairJoinUri, in.chairJoinUri);
    CopyTextField(out.guestJoinUri, in.guestJoinUri);
    CopyTextField(out.accessNumber, in.accessNumber);
    out.selfConfRole = in.selfConfRole;
    out.isWebinar = in.isWebinar;
    out.confServerType = in.confServerType;
    out.subConfSize = in.numOfSubConf;
    return out;
}

inline std::vector<KivHostSdk::tagSubCycleConfParam> ToHostSubConfs(
    const std::vector<KIVSDK::tagSubCycleConfParam>& in) {
    std::vector<KivHostSdk::tagSubCycleConfParam> out;
    out.reserve(in.size());
    for (const KIVSDK::tagSubCycleConfParam& sub : in) {
        KivHostSdk::tagSubCycleConfParam host{};
        CopyTextField(host.subConfID, sub.subConfID);
        host.confMediaType = sub.confMediaType;
        host.startTime = sub.startTime;
        host.endTime = sub.endTime;
        host.startTimeStamp = sub.startTimeStamp;
        host.endTimeStamp = sub.endTimeStamp;
        host.isAutoRecord = sub.isAutoRecord;
        host.recordAuthType = sub.recordAuthType;
        host.callInRestriction = sub.callInRestriction;
        host.allowGuestStartConf = sub.allowGuestStartConf;
        host.allowGuestStartConfTime = sub.allowGuestStartConfTime;
        out.push_back(host);
    }
    return out;
}

inline KivHostSdk::tagVmrInfo ToHostVmr(const KIVSDK::tagVmrInfo& in) {
    KivHostSdk::tagVmrInfo out{};
    CopyTextField(out.confId, in.confId);
    CopyTextField(out.name, in.name);
    CopyTextField(out.vmrId, in.vmrId);
    out.meetingIdType = in.meetingIdType;
    CopyTextField(out.chairmanPwd, in.chairmanPwd);
    CopyTextField(out.guestPwd, in.guestPwd);
    out.maxParties = in.maxParties;
    out.status = in.status;
    out.duration = in.duration;
    out.vmrType = in.vmrType;
    out.remainingHours = in.remainingHours;
    out.expireDate = in.expireDate;
    out.allowGuestStartConf = in.allowGuestStartConf;
    out.confAllowJoinUser = in.confAllowJoinUser;
    out.isOpenWaitingRoom = in.isOpenWaitingRoom;
    out.isEnableShareVmr = in.isEnableShareVmr;
    out.corpType = in.corpType;
    return out;
}

inline KivHostSdk::tagJoinConfFailedInfo ToHostJoinFailed(const KIVSDK::tagJoinConfFailedInfo& in) {
    KivHostSdk::tagJoinConfFailedInfo out{};
    CopyTextField(out.confId, in.confId);
    CopyTextField(out.confPwd, in.confPwd);
    CopyTextField(out.accessNumber, in.accessNumber);
    out.mediaType = in.mediaType;
    out.confServerType = in.confServerType;
    CopyTextField(out.conflictConfId, in.conflictConfId);
    CopyTextField(out.conflictConfSubject, in.conflictConfSubject);
    CopyTextField(out.conflictConfOwnerName, in.conflictConfOwnerName);
    out.isConflictConfOwner = in.isConflictConfOwner;
    return out;
}

inline KivHostSdk::tagGetSliderResultInfo ToHostSlider(const KIVSDK::tagGetSliderResultInfo& in) {
    KivHostSdk::tagGetSliderResultInfo out{};
    CopyTextField(out.shadowImageName, in.shadowImageName);
    CopyTextField(out.sliderImageName, in.sliderImageName);
    out.pointY = in.pointY;
    return out;
}

inline KivHostSdk::tagDocFileInfo ToHostDocFile(const KIVSDK::tagDocFileInfo& in) {
    KivHostSdk::tagDocFileInfo out{};
    out.fileId = in.fileId;
    CopyTextField(out.fileGuid, in.fileGuid);
    CopyTextField(out.name, in.name);
    out.parentId = in.parentId;
    return out;
}

inline KivHostSdk::tagApplyDocOperRightResult ToHostDocRight(const KIVSDK::tagApplyDocOperRightResult& in) {
    KivHostSdk::tagApplyDocOperRightResult out{};
    CopyTextField(out.tempAccessUrl, in.tempAccessUrl);
    return out;
}

}  // namespace mgrresult
