// The meeting's information record: the host's view, the UI's own copy in the meeting state.

#include <memory>
#include <string>

#include "include/INativeConfServiceCallback.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "handlers/state_host_records.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "util/tools.h"

namespace {

using native_controller_detail::NameOf;

ConfState& Store() { return *ConfState::GetInstance(); }

// The host's copy of the meeting information; the ids and subject are those of the meeting the
// user is in.
KivHostSdk::tagMeetingInfo ToHostMeetingInfo(const KIVSDK::tagMeetingInfo& in) {
    KivHostSdk::tagMeetingInfo out{};
    KivHostSdk::tagMeetingBaseInfo& base = out.baseInfo;
    state_handlers::CopyTextField(base.confId, in.confId);
    state_handlers::CopyTextField(base.vmrConfId, in.vmrConferenceId);
    state_handlers::CopyTextField(base.confSubject, in.subject);
    base.startTime = in.startTime;
    base.endTime = in.endTime;
    base.startTimeStamp = in.startTimeStamp;
    base.endTimeStamp = in.endTimeStamp;
    base.serverCurrentTime = static_cast<int64_t>(in.serverCurrentTime);
    state_handlers::CopyTextField(base.timeZone, in.timeZone);
    state_handlers::CopyTextField(base.hostPwd, in.chairmanPwd);
    state_handlers::CopyTextField(base.guestPwd, in.generalPwd);
    base.mediaType = static_cast<int32_t>(in.mediaType);
    state_handlers::CopyTextField(base.scheduserName, in.scheduserName);
    state_handlers::CopyTextField(base.hostJoinUri, in.hostJoinUri);
    state_handlers::CopyTextField(base.guestJoinUri, in.guestJoinUri);
    state_handlers::CopyTextField(base.accessNumber, in.accessNumber);
    base.selfConfRole = in.selfConfRole;
    base.isWebinar = in.isWebinar;
    base.isCreator = in.isCreator;
    state_handlers::CopyTextField(base.audienceJoinUri, in.audienceJoinUri);
    state_handlers::CopyTextField(base.audiencePwd, in.audiencePwd);
    base.confStateType = in.confStateType;
    state_handlers::CopyTextField(base.breakoutID, in.breakoutId);
    base.isHighResolution = in.isHighResolution;
    base.isUseConfctrlTempToken = in.isUseConfctrlTempToken;
    base.enableCollaborate = in.enableCollaborate;
    base.supportSummary = in.supportSummary;
    base.defaultSummaryState = in.defaultSummaryState;
    base.autoPublishSummary = in.autoPublishSummary;
    base.corpEnableWatermark = in.corpEnableWatermark;
    base.corpEnableForbidScreenShots = in.corpEnableForbidScreenShots;
    state_handlers::CopyTextField(out.imGroupId, in.imGroupId);
    state_handlers::CopyTextField(out.orgId, in.orgId);
    out.recordMode = in.recordMode;
    out.supportBreakoutConf = in.supportBreakoutConf;
    out.isBreakoutSubConf = in.isBreakoutSubConf;
    out.isCtd = in.isCtd;
    out.imType = in.imType;
    state_handlers::CopyTextField(out.cimGroupId, in.cimGroupId);
    return out;
}

// The own organisation, as the core SDK's own attendee record gives it.
std::string SelfOrgId() {
    auto self = std::make_unique<KIVSDK::tagAttendeeInfo>();
    NativeController::GetSelfAttendeeInfo(*self);
    return NameOf(self->orgId);
}

template <typename Record>
void Wipe(Record& record) {
    if (memset_s(&record, sizeof(record), 0, sizeof(record)) != 0) {
        LOG_ERR << "memset_s failed!";
    }
}

// The host always sees the main meeting, also from inside a breakout room.
void TransConfInfoForMainConf(KivHostSdk::tagMeetingInfo& info) {
    ConfState& store = Store();
    if (!store.GetConfIsInBreakoutConf()) {
        return;
    }
    const ConfState::BreakoutConfInfo main = store.GetBreakoutConfInfo();
    KivHostSdk::tagMeetingBaseInfo& base = info.baseInfo;
    const bool copied = strcpy_s(base.confId, sizeof(base.confId), main.confId.c_str()) == 0 &&
                        strcpy_s(base.confSubject, sizeof(base.confSubject), main.subject.c_str()) == 0 &&
                        strcpy_s(base.hostPwd, sizeof(base.hostPwd), main.chairmanPwd.c_str()) == 0 &&
                        strcpy_s(base.guestPwd, sizeof(base.guestPwd), main.guestPwd.c_str()) == 0;
    if (!copied) {
        LOG_ERR << "secure function return error.";
    }
}

// A meeting-room meeting is known to the host by the room's id.
void TransConfInfoForConfId(KivHostSdk::tagMeetingInfo& info) {
    KivHostSdk::tagMeetingBaseInfo& base = info.baseInfo;
    if (base.vmrConfId[0] == '\0') {
        return;
    }
    if (strcpy_s(base.confId, sizeof(base.confId), NameOf(base.vmrConfId).c_str()) != 0) {
        LOG_ERR << "secure function return error.";
    }
}

// The UI's own copy of the meeting information, and the own role that comes with it.
void HandleUpdateConfBaseInfo(NativeSdkMsgHandler& handler, const KIVSDK::tagMeetingInfo& info,
                              ConfState::ConfInfo& confInfo, bool fromNotify) {
    const std::string subject = NameOf(info.subject);
    LOG_INFO << "confSubject[len:" << subject.size() << "]" << CTools::SafePrint(subject)
             << "; orgId: " << CTools::SafePrint(NameOf(info.orgId))
             << "; confId: " << CTools::SafePrint(NameOf(info.confId))
             << "; scheduserName: " << CTools::SafePrint(NameOf(info.scheduserName))
             << "; guestJoinUri: " << CTools::SafePrint(NameOf(info.guestJoinUri))
             << "; breakoutID: " << NameOf(info.breakoutId) << ", corpEnableWatermark = " << info.corpEnableWatermark
             << ", corpEnableForbidScreenShots = " << info.corpEnableForbidScreenShots;
    ConfState& store = Store();
    if (!subject.empty()) {
        confInfo.SetconfSubject(subject);
    }
    confInfo.SetscheduserName(NameOf(info.scheduserName));
    confInfo.SetrealConfId(NameOf(info.confId));
    if (info.isBreakoutSubConf != 0) {
        confInfo.SetrealConfId(store.GetBreakoutConfInfo().confId);
    }
    const std::string vmrConfId = NameOf(info.vmrConferenceId);
    confInfo.SetconfId(vmrConfId.empty() ? NameOf(info.confId) : vmrConfId);
    const std::string orgId = NameOf(info.orgId);
    if (!orgId.empty()) {
        confInfo.SetorgId(orgId);
    }
    confInfo.SetguestJoinUri(NameOf(info.guestJoinUri));
    confInfo.SetaudienceJoinUri(NameOf(info.audienceJoinUri));
    confInfo.SetchairmanPwd(NameOf(info.chairmanPwd).c_str());
    confInfo.SetguestPwd(NameOf(info.generalPwd).c_str());
    confInfo.SetaudiencePwd(NameOf(info.audiencePwd).c_str());
    confInfo.SetisChairman(info.selfConfRole == 1 ? 1 : 0);
    confInfo.SetisAudience(info.selfConfRole == 2 ? 1 : 0);
    confInfo.SetbreakoutId(NameOf(info.breakoutId));
    store.SetConfInfo(confInfo);

    ConfState::MeetingTimeInfo times;
    times.startTimeStamp = info.startTimeStamp;
    times.endTimeStamp = info.endTimeStamp;
    times.serverCurrentTime = static_cast<int64_t>(info.serverCurrentTime);
    times.scheduleDuration = info.scheduleDuration;
    store.SetMeetingTimeInfo(times);
    store.SetAudioConfTip(subject);
    store.SetConfServerType(info.confServerType);
    if (fromNotify) {
        store.SetConfChatGroupId(NameOf(info.imGroupId));
        store.SetConfIMType(info.imType);
        store.SetConfCIMGroupId(NameOf(info.cimGroupId));
    }
    store.SetIsWebinar(info.isWebinar != 0);
    store.SetIsSupportBreakoutConf(info.supportBreakoutConf != 0);
    store.SetIsBreakoutSubConf(info.isBreakoutSubConf != 0);
    store.SetIsHighResolutionMode(info.isHighResolution != 0);
    store.SetIsCtdConf(info.isCtd != 0);
    store.SetIsSupportAudienceSubtitles(info.supportAudienceSubtitle != 0);
    store.SetIsSupportScreenShotcutForbidden(info.corpEnableForbidScreenShots != 0);

    handler.UpdateSelfDepartmentInfo();
    handler.HandleSelfRoleChanged(info.selfConfRole);
    store.PublishState(ConfState::STATEID_CONF_BASE_INFO_UPDATE, 0);
    store.SetIsUseConfctrlTempToken(info.isUseConfctrlTempToken != 0);
}

}  // namespace

void NativeSdkMsgHandler::HandleUpdateConfInfo(const KIVSDK::tagMeetingInfo& info, bool fromNotify) {
    if (!IsWindow(msg_handler::GetFrameWorkHwnd())) {
        LOG_INFO << "no meeting frame, fromNotify = " << fromNotify;
        return;
    }
    LOG_INFO << "sdk2ui, imGroupId = " << CTools::SafePrint(NameOf(info.imGroupId))
             << ", cimGroupId = " << CTools::SafePrint(NameOf(info.cimGroupId)) << ", imType = " << info.imType
             << ",orgId = " << CTools::SafePrint(NameOf(info.orgId)) << ",recordMode = " << info.recordMode
             << ",confId = " << CTools::SafePrint(NameOf(info.confId))
             << ",vmrConferenceId = " << CTools::SafePrint(NameOf(info.vmrConferenceId))
             << ",confSubject = " << CTools::SafePrint(NameOf(info.subject)) << ",startTime = " << info.startTime
             << ",endTime = " << info.endTime << ",startTimeStamp = " << info.startTimeStamp
             << ",endTimeStamp = " << info.endTimeStamp << ",serverCurrentTime = " << info.serverCurrentTime
             << ",timeZone = " << NameOf(info.timeZone) << ",mediaType = " << info.mediaType
             << ",scheduserName = " << CTools::SafePrint(NameOf(info.scheduserName))
             << ",hostJoinUri = " << CTools::SafePrint(NameOf(info.hostJoinUri))
             << ",guestJoinUri = " << CTools::SafePrint(NameOf(info.guestJoinUri))
             << ",audienceJoinUri = " << CTools::SafePrint(NameOf(info.audienceJoinUri))
             << ",accessNumber = " << CTools::SafePrint(NameOf(info.accessNumber))
             << ",selfConfRole = " << info.selfConfRole << ",isWebinar = " << info.isWebinar
             << ",confServerType = " << info.confServerType << ",confStateType = " << info.confStateType
             << ", supportBreakoutConf = " << info.supportBreakoutConf
             << ", isBreakoutSubConf = " << info.isBreakoutSubConf << ", isHighResolution = " << info.isHighResolution
             << ", isCtd = " << info.isCtd << ", enableCollaborate = " << info.enableCollaborate
             << ", supportSummary = " << info.supportSummary << ", defaultSummaryState = " << info.defaultSummaryState
             << ", autoPublishSummary = " << info.autoPublishSummary << ", multiShareType = " << info.multiShareMode
             << ", supportWaterMark = " << info.supportWaterMark << ", scheduleDuration = " << info.scheduleDuration
             << ", forbiddenOpenCamera = " << info.forbiddenOpenCamera;
    ConfState& store = Store();
    store.SetIsCollaborateEnabled(info.enableCollaborate != 0);

    KIVSDK::tagMeetingInfo working = info;
    ConfState::ConfInfo stored = store.GetConfInfo();

    if (m_nativeConfServiceCbk != nullptr) {
        KivHostSdk::tagMeetingInfo hostCopy = ToHostMeetingInfo(working);
        TransConfInfoForMainConf(hostCopy);
        m_nativeConfServiceCbk->OnMeetingInfoChanged(hostCopy);
        TransConfInfoForConfId(hostCopy);
        const KivHostSdk::tagMeetingBaseInfo& base = hostCopy.baseInfo;
        const bool changed = NameOf(base.guestJoinUri) != stored.GetguestJoinUri() ||
                             NameOf(base.confId) != stored.GetconfId() ||
                             store.GetOldSelfRole() != base.selfConfRole ||
                             NameOf(base.hostPwd) != store.GetChairmanPwd() ||
                             NameOf(base.guestPwd) != store.GetGuestPwd() ||
                             NameOf(hostCopy.orgId) != stored.GetorgId();
        if (changed) {
            const std::string selfOrgId = SelfOrgId();
            const std::string confOrgId = NameOf(working.orgId);
            const uint32_t isOtherCorpConf =
                (!selfOrgId.empty() && !confOrgId.empty()) ? (selfOrgId != confOrgId ? 1u : 0u)
                                                           : (store.GetSelfIsAnonymous() ? 1u : 0u);
            LOG_INFO << "OnConfStateInfoUpdate info change, notify" << "; isOtherCorpConf : " << isOtherCorpConf;
            tagKivConfAdditionsInfo additions{};
            additions.isOtherCorpConf = isOtherCorpConf;
            m_nativeConfServiceCbk->OnConfStateInfoUpdate(hostCopy, additions);
        }
        Wipe(hostCopy);
    }

    stored.ClearChangeFlags();
    HandleUpdateConfBaseInfo(*this, working, stored, fromNotify);
    Wipe(working);
}
