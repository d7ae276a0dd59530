// Questions about the running meeting answered by the core SDK at the moment they are asked.
// Every call is timed; a slow one leaves its line in the "ui_invoke" log.

#include <openssl/crypto.h>

#include <memory>
#include <utility>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "win32_time.h"

namespace {

// The meeting information is several kilobytes; it lives only for the question.
std::unique_ptr<KIVSDK::tagMeetingInfo> MeetingInfo() {
    auto info = std::make_unique<KIVSDK::tagMeetingInfo>();
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetMeetingInfo, info.get());
    return info;
}

}  // namespace

#define STATE_SDK(op, ...) CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, op, ##__VA_ARGS__)

bool ConfState::GetAllowAudienceJoinConf() const { return STATE_SDK(GetConfIsAllowAudienceJoin) != 0; }

int32_t ConfState::GetAudienceCount() const {
    const auto limit = static_cast<size_t>(STATE_SDK(GetAudienceListLimit));
    if (limit == 0) {
        return static_cast<int32_t>(STATE_SDK(GetConfAudienceSize));
    }
    if (m_audienceList.size() <= limit) {
        return static_cast<int32_t>(m_audienceList.size());
    }
    KIVSDK::tagConfAttendeeSizeInfo sizes{};
    STATE_SDK(GetAudienceSizeInfo, &sizes);
    return static_cast<int32_t>(sizes.onlineSize);
}

int32_t ConfState::GetAudienceLayoutType() const { return STATE_SDK(GetConfAudienceVideoLayout); }

void ConfState::GetAudioSysMicMute(int32_t devType, int32_t& isMute) const {
    if (devType != 0) {
        return;
    }
    unsigned int mute = static_cast<unsigned int>(isMute);
    CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, GetMicrophoneMute, &mute);
    isMute = static_cast<int32_t>(mute);
    LOG_INFO << "isMute = " << isMute;
}

int32_t ConfState::GetCameraPermission() const {
    switch (static_cast<int>(STATE_SDK(GetOnlyOpenCameraShowState))) {
        case 1:
            return 0;
        case 3:
            return 2;
        default:
            return 1;
    }
}

int32_t ConfState::GetChatPermission() const { return STATE_SDK(GetChatPermission); }
bool ConfState::GetConfIsAllowRename() const { return STATE_SDK(GetConfIsAllowRename) != 0; }
bool ConfState::GetConfIsPause() const { return STATE_SDK(GetConfIsPaused) != 0; }
int32_t ConfState::GetConfModeType() const { return STATE_SDK(GetConfModeType); }
int32_t ConfState::GetHandState() const { return static_cast<int32_t>(STATE_SDK(GetSelfHandup)); }
int32_t ConfState::GetHasChairman() const { return static_cast<int32_t>(STATE_SDK(GetConfHasHost)); }
bool ConfState::GetIsAllMute() const { return STATE_SDK(GetConfIsAllMuted) != 0; }
bool ConfState::GetIsAllowOpenCamera() const { return STATE_SDK(GetIsAllowOpenCamera) != 0; }
int32_t ConfState::GetIsAllowUnmute() const { return static_cast<int32_t>(STATE_SDK(GetConfIsAllowUnmute)); }
bool ConfState::GetIsOpenWaitingRoom() const { return STATE_SDK(GetConfIsOpenWaitingRoom) != 0; }
bool ConfState::GetIsSelfHasLocalRecordPriviledge() const { return STATE_SDK(GetSelfHasLocalRecordPermission) != 0; }
bool ConfState::GetIsSupportCoHost() const { return STATE_SDK(GetConfSupportCohost) != 0; }
bool ConfState::GetIsSupportInviteShare() const { return STATE_SDK(GetConfSupportInviteShare) != 0; }
bool ConfState::GetIsSupportWaitingRoom() const { return STATE_SDK(GetConfSupportWaitingRoom) != 0; }
int32_t ConfState::GetLockState() const { return static_cast<int32_t>(STATE_SDK(GetConfIsLocked)); }
int32_t ConfState::GetRangeJoinConf() const { return STATE_SDK(GetConfAllowJoinUserType); }
bool ConfState::GetSelfAllowSpeak() const { return STATE_SDK(GetSelfAllowSpeak) != 0; }
bool ConfState::GetSelfHandup() const { return STATE_SDK(GetSelfHandup) != 0; }
bool ConfState::GetSelfHasRetrieveHostPermission() const { return STATE_SDK(GetSelfHasRetrieveHostPermission) != 0; }
bool ConfState::GetSelfHasRoleSwitch() const { return STATE_SDK(GetSelfCanSwitchToAudience) != 0; }
bool ConfState::GetSelfIsInvitedShare() const { return STATE_SDK(GetSelfIsInvitedShare) != 0; }
int32_t ConfState::GetSelfRole() const { return static_cast<int32_t>(STATE_SDK(GetSelfRole)); }
int32_t ConfState::GetSelfShareMode() const { return static_cast<int32_t>(STATE_SDK(GetSelfShareMode)); }
bool ConfState::GetSelfShareState() const { return STATE_SDK(GetSelfShareState) != 0; }
bool ConfState::GetSimuInterpretState() const { return STATE_SDK(GetConfIsSimuInterpretOpened) != 0; }
bool ConfState::IsArAssisting() const {
    return static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfArAssistApi, GetConfArAssistState)) != 0;
}

// Without timing: the meeting window asks these on every repaint.
int32_t ConfState::GetCloudLiveState() const {
    return KIVSDK::KivNativeSDK::GetConfStateApi()->GetConfCloudLiveState();
}
int32_t ConfState::GetConfLiveState() const {
    return KIVSDK::KivNativeSDK::GetConfStateApi()->GetConfLiveBroadcastState();
}
bool ConfState::HasLivePermission() const {
    return KIVSDK::KivNativeSDK::GetConfStateApi()->GetSelfHasLivePermission() != 0;
}

int32_t ConfState::GetVideoMemCount() const {
    KIVSDK::tagConfAttendeeSizeInfo sizes{};
    STATE_SDK(GetConfAttendeeSize, &sizes);
    return static_cast<int32_t>(sizes.onlineSize);
}

std::string ConfState::GetSelfName() const {
    auto names = std::make_unique<KIVSDK::tagSelfName>();
    STATE_SDK(GetSelfName, names.get());
    return SelectLangText(native_controller_detail::NameOf(names->name), native_controller_detail::NameOf(names->aliasCN),
                          native_controller_detail::NameOf(names->aliasEN));
}

int64_t ConfState::GetStartTime() const {
    const auto info = MeetingInfo();
    return m_isBreakoutSubConf ? GetBreakoutConfInfo().startTime : info->startTime;
}

int64_t ConfState::GetEndTime() const {
    const auto info = MeetingInfo();
    if (m_isBreakoutSubConf) {
        return GetBreakoutConfInfo().startTime + 60 * GetBreakoutConfInfo().duration;
    }
    return info->endTime;
}

int32_t ConfState::GetConfCreateMode() const { return static_cast<int32_t>(MeetingInfo()->createMode); }
int32_t ConfState::GetConfIsSupportBreakoutConf() const {
    return static_cast<int32_t>(MeetingInfo()->supportBreakoutConf);
}
int32_t ConfState::GetConfIsSupportWatchFuzzResolution() const {
    return static_cast<int32_t>(MeetingInfo()->supportWatchFuzzResolution);
}
bool ConfState::GetIsAllowMultiShare() const { return MeetingInfo()->multiShareMode == 2; }
bool ConfState::GetIsP2pConf() const { return MeetingInfo()->isP2P != 0; }
bool ConfState::IsCreator() const { return MeetingInfo()->isCreator != 0; }
bool ConfState::IsSupportGuestInviteAttendee() const { return MeetingInfo()->isGuestInviteAttendee != 0; }
bool ConfState::IsForbidOpenCamera() const { return MeetingInfo()->forbiddenOpenCamera != 0; }
std::string ConfState::GetCloudLiveUrl() const {
    return native_controller_detail::NameOf(MeetingInfo()->cloudLiveUrl);
}
int32_t ConfState::GetMaxSubBreakoutConfNum() const {
    const auto count = static_cast<int32_t>(MeetingInfo()->maxSubBreakoutConfNum);
    return count == 0 ? 50 : count;
}

ConfState::DataShareInfo ConfState::GetDefaultViewSharingOwnerInfo() const {
    const bool latest = MeetingInfo()->defaultViewLatestShare != 0;
    if (m_sharingList.empty()) {
        return DataShareInfo();
    }
    return latest ? m_sharingList.back() : m_sharingList.front();
}

bool ConfState::HasManageRight() const {
    return GetAuthority() > 1 || (GetAuthority() > 0 && IsSupportGuestInviteAttendee());
}

int32_t ConfState::GetBreakoutConfRemainTime() const {
    const auto now = static_cast<int64_t>(win32::GetClock().WallNs() / 1000000u);
    const BreakoutConfInfo room = GetBreakoutConfInfo();
    const auto services = GetServices();
    const int64_t minutes = services->getBreakoutConfDuration ? services->getBreakoutConfDuration() : 0;
    // Formed in 64 bits: the millisecond values are far beyond 32 bits.
    const int64_t remain = 1000 * room.remainStartTime + 60000 * minutes - m_serverTimeDifference - now;
    return static_cast<int32_t>(remain);
}

ConfStateServices ConfState::CoreSdkServices(ConfStateServices base) {
    ConfStateServices services = std::move(base);
    const auto store = [] { return ConfState::GetInstance(); };
    services.getBreakoutConfState = [] {
        return static_cast<int>(CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetBreakoutConfState));
    };
    services.getIsInConf = [] { return CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, IsInConf) != 0; };
    services.getIsAllowUnmute = [store] { return store()->GetIsAllowUnmute(); };
    services.getVideoMemCount = [store] { return store()->GetVideoMemCount(); };
    services.getSelfAllowSpeak = [store] { return store()->GetSelfAllowSpeak(); };
    services.getSelfRole = [store] { return store()->GetSelfRole(); };
    services.getConfHasHost = [store] { return static_cast<unsigned int>(store()->GetHasChairman()); };
    services.getConfIsSupportBreakoutConf = [store] { return store()->GetConfIsSupportBreakoutConf(); };
    services.getConfVmrMaxDuration = [] {
        return static_cast<int>(CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetConfVmrMaxDuration));
    };
    // The breakout settings: first value 1 lets attendees choose rooms freely; the fourth is the
    // duration in minutes.
    services.getBreakoutFreeChoice = [store] { return static_cast<int>(store()->GetBreakoutConfSetting().values[0]); };
    services.getBreakoutConfDuration = [store] {
        return static_cast<int64_t>(store()->GetBreakoutConfSetting().values[3]);
    };
    services.getSelfBreakoutId = [store] { return store()->GetSelfBreakoutConfInfo().subConfId; };
    services.setActiveOriginSound = [](bool enable) {
        return CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, SetActiveOriginSound, enable ? 1u : 0u);
    };
    return services;
}

int32_t ConfState::GetSelfInterpreterState() const {
    KIVSDK::tagSelfInterpreterInfo info{};
    STATE_SDK(GetSelfInterpreter, &info);
    return static_cast<int32_t>(info.values[0]);  // the interpreter state
}

bool ConfState::GetConfIsSupportSubtitle() const { return STATE_SDK(GetConfIsSupportSubtitle) != 0; }
int32_t ConfState::GetJoinStatus() const { return static_cast<int32_t>(STATE_SDK(GetJoinStatus)); }

ConfState::CustomMultiPictureInfo ConfState::GetCustomMultiPictureInfo() const {
    const auto services = GetServices();
    return services->getCustomMultiPictureInfo ? services->getCustomMultiPictureInfo() : CustomMultiPictureInfo();
}

// ---- Rules over live answers ----

bool ConfState::GetIsInAudienceWaiting() const {
    return m_isWebinar && m_confInfo.isAudience != 0 && !GetAllowAudienceJoinConf();
}

bool ConfState::IsNeedHandupToUnmute() const {
    if (GetAuthority() >= 2) {
        return false;
    }
    const auto services = GetServices();
    const int allowUnmute = services->getIsAllowUnmute ? services->getIsAllowUnmute() : 1;
    if (allowUnmute != 0) {
        return false;
    }
    const int32_t interpreter = GetSelfInterpreterState();
    return interpreter != 1 && interpreter != 2 && IsInConf();
}

bool ConfState::IsMicDeviceError() const {
    const auto services = GetServices();
    return (services->getMicHasNoDeviceErr && services->getMicHasNoDeviceErr()) || m_MicErr != 0;
}

bool ConfState::IsSendAndRecvShare() const {
    const auto services = GetServices();
    return services->getIsDualScreenShare && services->getIsDualScreenShare() && GetIsAllowMultiShare() &&
           m_bIsSendData && GetIsRecvDataSharing();
}

bool ConfState::IsShowWaitingRoomChatTarget() const {
    if (m_waitingList.empty() || m_isInWaitingRoom || GetAuthority() < 2 || m_isBreakoutSubConf) {
        return false;
    }
    const auto services = GetServices();
    return services->getClientCapability && services->getClientCapability(14) != 0;
}

bool ConfState::IsVasMultiPic() const {
    if (m_serverMultiPicInfo.serverMultiPicState == 1) {
        return m_serverMultiPicInfo.vasType == 1;
    }
    return GetCustomMultiPictureInfo().mode == 1;
}

bool ConfState::GetIsMainFrameLocalShare() const {
    const auto services = GetServices();
    return services->getMainFrameSelectedUserId && services->getMainFrameSelectedUserId() == -1;
}

bool ConfState::IsToolBarMicShown() const {
    const auto services = GetServices();
    return !(services->isToolBarMicHidden && services->isToolBarMicHidden());
}

bool ConfState::IsSupportSubtitle() const {
    const bool encrypted = m_enableE2EEncrypt;
    if (m_confInfo.isAudience != 0) {
        return m_isSupportAudienceSubtitles && !encrypted && !GetConfIsPause();
    }
    const bool support = GetConfIsSupportSubtitle();
    const int32_t joinStatus = GetJoinStatus();
    return support && !encrypted && joinStatus != 2;
}

bool ConfState::IsEnabledInviteOpenCamera() const {
    const auto services = GetServices();
    const bool enabled = services->isInviteOpenCameraEnabled && services->isInviteOpenCameraEnabled();
    const unsigned int supported = STATE_SDK(GetSupportInviteCamera);
    if (enabled && supported != 0) {
        return true;
    }
    LOG_INFO << "isEnabledInviteOpenCamera"
             << " = " << enabled << ", "
             << "isSupportInviteCamera"
             << " = " << supported;
    return false;
}

bool ConfState::IsEnabledInviteOpenMic() const {
    const unsigned int supported = STATE_SDK(GetSupportInviteMic);
    const unsigned int invite = STATE_SDK(GetIsInviteOpenMic);
    return supported != 0 && invite != 0;
}

bool ConfState::IsEnabledForceCloseCamera() const {
    const unsigned int value = STATE_SDK(GetEnableForceCloseCamera);
    const auto services = GetServices();
    return services->isForceCloseCameraEnabled && services->isForceCloseCameraEnabled() && value != 0;
}

bool ConfState::IsAllowSpaceKeyUnmute() const {
    return !IsMicDeviceError() && IsMicAvailable() && IsToolBarMicShown() && !m_isEditingInputBar &&
           m_breakoutJoinState == 0 && !m_isInWaitingRoom && !m_isRemoteControling && !m_isBeRemoteControled;
}

bool ConfState::IsDataControllingInDummyFrame() const {
    const auto services = GetServices();
    if (!(services->isShowDualScreen && services->isShowDualScreen())) {
        return false;
    }
    const bool swapped = services->getSwapContent && services->getSwapContent();
    if (!m_isCollaborateEnabled) {
        return !swapped;
    }
    const int32_t selected = services->getDummyFrameSelectedUserId ? services->getDummyFrameSelectedUserId() : 0;
    const bool same = selected != 0 && selected == m_controlingShareOwnerUserId;
    return swapped ? !same : same;
}

bool ConfState::IsShowShareInMultiPicture() const {
    if (m_serverMultiPicInfo.serverMultiPicState == 1) {
        return GetIsRecvDataSharing();
    }
    const CustomMultiPictureInfo info = GetCustomMultiPictureInfo();
    if (info.count > 1) {
        return true;
    }
    if (info.count <= 0 || info.pictures.empty()) {
        return false;
    }
    return GetIsRecvDataSharing() && info.pictures[0].first == 0;
}

bool ConfState::GetCustomMultiPicShareFlag() const {
    for (const auto& [shareMarker, flag] : GetCustomMultiPictureInfo().pictures) {
        if (shareMarker != 0) {
            return flag != 0;
        }
    }
    return false;
}

bool ConfState::CheckSelfChatIdentity() const {
    const std::string& own = GetSelfConstantInfoText();
    const auto services = GetServices();
    const std::string group = services->getCimGroupId ? services->getCimGroupId() : std::string();
    if (own.empty() || own == group) {
        return m_selfIsAnonymous;
    }
    return true;
}

ConfState::BreakoutConfInfo ConfState::GetBreakoutConfInfo() const {
    const auto services = GetServices();
    if (services->getBreakoutConfInfo) {
        return services->getBreakoutConfInfo();
    }
    auto record = std::make_unique<KIVSDK::tagBreakoutConfInfo>();
    STATE_SDK(GetBreakoutConfInfo, record.get());
    BreakoutConfInfo room;
    room.startTime = record->startTime;
    room.duration = record->duration;
    room.remainStartTime = record->remainStartTime;
    room.confId = native_controller_detail::NameOf(record->confId);
    room.chairmanPwd = native_controller_detail::NameOf(record->chairmanPwd);
    room.guestPwd = native_controller_detail::NameOf(record->guestPwd);
    room.subject = native_controller_detail::NameOf(record->subject);
    // The room's passwords leave no copy behind in the core SDK's record.
    OPENSSL_cleanse(record.get(), sizeof(*record));
    return room;
}

KIVSDK::tagBreakoutConfSetting ConfState::GetBreakoutConfSetting() const {
    KIVSDK::tagBreakoutConfSetting setting{};
    STATE_SDK(GetBreakoutConfSetting, &setting);
    return setting;
}

PARTICIPANT_INFO ConfState::GetSelfBreakoutConfInfo() const {
    using native_controller_detail::NameOf;
    auto record = std::make_unique<KIVSDK::tagBreakoutConfAttendeeInfo>();
    STATE_SDK(GetSelfBreakoutConfInfo, record.get());
    PARTICIPANT_INFO info;
    info.name = NameOf(record->name);
    info.aliasCN = NameOf(record->aliasCN);
    info.aliasEN = NameOf(record->aliasEN);
    info.number = NameOf(record->number);
    info.userAgent = NameOf(record->userAgent);
    info.userUuid = NameOf(record->userUuid);
    info.subConfId = NameOf(record->subConfId);
    info.subConfName = NameOf(record->subConfName);
    info.orgId = NameOf(record->orgId);
    info.extraText2 = NameOf(record->extraText2);
    info.extendedField = NameOf(record->extendedField);
    info.askHelpState = record->askHelpState;
    info.isAnonymous = record->isAnonymous != 0;
    info.isJoinedSubConf = record->isJoinedSubConf;
    return info;
}
