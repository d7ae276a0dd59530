// Changes of the meeting's own state: counts, control settings, webinar audience, waiting room,
// interpretation and subtitles, recording and live notices.

#include <string>
#include <vector>

#include "include/INativeConfServiceCallback.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

namespace {

using native_controller_detail::NameOf;

ConfState& Store() { return *ConfState::GetInstance(); }

constexpr int kModeTypeRollCall = 2;
constexpr int kModeTypeBroadcastWatch = 4;
constexpr int kMaxReconnectingSeconds = 30;

}  // namespace

void NativeSdkMsgHandler::HandleConfAttendeeSizeChanged(const KIVSDK::tagConfAttendeeSizeInfo& sizeInfo) {
    LOG_INFO << "audioAttendeeSize: " << sizeInfo.attendeeSize << "; videoAttendeeSize:" << sizeInfo.onlineSize;
    Store().PublishAttendeeSizeChanged();
    if (m_nativeConfServiceCbk != nullptr) {
        tagAttendeeCountInfo count{};
        count.count = sizeInfo.attendeeSize + sizeInfo.onlineSize;
        count.type = 0;
        m_nativeConfServiceCbk->OnAttendeeCountChange(count);
    }
}

void NativeSdkMsgHandler::HandleConfAudienceSizeChanged(int /*audienceSize*/) {
    Store().PublishState(ConfState::STATEID_AUDIENCE_SIZE_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleAudienceListLimitChanged(unsigned int /*audienceListLimit*/) {
    Store().PublishState(ConfState::STATEID_AUDIENCE_LIST_LIMIT_CHANGE, 0);
}

void NativeSdkMsgHandler::HandConfVmrMaxDurationChanged(int /*maxDuration*/) { Store().PublishVmrMaxDurationChanged(); }

void NativeSdkMsgHandler::HandleGuestWaitingBeforeConfInfoChanged(
    const KIVSDK::tagGuestWaitingBeforeConfInfo& /*info*/) {
    Store().PublishGuestWaitingInfoChanged();
}

void NativeSdkMsgHandler::HandleAudienceWaitingInfoChanged(const KIVSDK::tagAudienceWaitingInfo& /*info*/) {
    LOG_INFO << "audience waiting info changed";
}

void NativeSdkMsgHandler::HandleConfIsOpenWaitingRoomChanged(int isOpen) {
    LOG_INFO << "isOpenWaitingRoom = " << isOpen;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnWaitingRoomStateChanged(static_cast<uint32_t>(isOpen));
    }
}

void NativeSdkMsgHandler::HandleConfSupportWaitingRoomChanged(int supportWaitingRoom) {
    LOG_INFO << "supportWaitingRoom = " << supportWaitingRoom;
}

void NativeSdkMsgHandler::HandleConfAllowJoinTypeChanged(int allowJoinType) {
    LOG_INFO << "allowJoinType = " << allowJoinType;
}

void NativeSdkMsgHandler::HandleConfIsAllowAudienceJoinChanged(int isAllowJoin) {
    ConfState& store = Store();
    // The live-webinar information as last reported to the store.
    const bool isLiveAudience = store.GetIsLiveAudience();
    const bool isPause = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetConfIsPaused) != 0;
    LOG_INFO << "isAllowJoin" << " = " << isAllowJoin << ", " << "isPause" << " = " << isPause;
    if (!isLiveAudience) {
        store.SetAudienceWatchStatus(isAllowJoin != 0, isPause);
        return;
    }
    store.SetLiveWebinarIsPaused(isPause);
    store.SetLiveAudienceIsInConf(isAllowJoin != 0);
    store.SetLiveAudienceWatchStatus(isAllowJoin != 0, isPause);
}

void NativeSdkMsgHandler::HandleConfAudienceVideoLayoutChanged(int layoutType) {
    LOG_INFO << "audienceLayoutType" << " = " << layoutType;
}

void NativeSdkMsgHandler::HandleConfMediaFlowModeChanged(int mode) {
    ConfState& store = Store();
    store.SetConfMediaFlowMode(mode);
    store.PublishState(ConfState::STATEID_MEDIA_FLOW_MODE_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleConfModeTypeChanged(int confModeType) {
    LOG_INFO << "confModeType" << " = " << confModeType;
    if (confModeType != kModeTypeRollCall) {
        // Leaving a roll call closes the unmute invitation that it raised.
        if (msg_handler::IsBoxOpen(m_hwndInviteOpenMicDialog) && m_prevInviteOpenMicType == 1 &&
            m_confModeType == kModeTypeRollCall && Store().GetConfModeType() != kModeTypeBroadcastWatch) {
            SendCloseWndMsg(m_hwndInviteOpenMicDialog);
            m_hwndInviteOpenMicDialog = nullptr;
        }
    }
    m_confModeType = confModeType;
}

void NativeSdkMsgHandler::HandleConfNoStream(int noStreamSeconds) {
    if (!IsWindow(NativeController::GetMainHwnd())) {
        return;
    }
    LOG_INFO << "noStreamSeconds: " << noStreamSeconds;
    if (noStreamSeconds > kMaxReconnectingSeconds) {
        LOG_INFO << "no stream need to leave conf ";
        return;
    }
    ErrorTipParam param = msg_handler::MakeToastParam(std::string());
    param.literalText = LangManager::GetLangString("RECONNECTING_TIP");
    param.delayTime = 3000;
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleConfParticipantReachMaxNumNotify(KIVSDK::tagSDKERR result,
                                                                 const std::string& /*reasonDesc*/) {
    LOG_INFO << "HandleConfParticipantReachMaxNumNotify result = " << result;
    if (result == 111072101) {
        msg_handler::ShowToast("NOTIFY_JOIN_FAILED_MAX_PARTICIPANT");
    } else if (result == 111072504) {
        ShowNoticeMsgBox(L"PARTICIPANT_REACH_MAX_NUM", std::wstring(), 0);
    }
}

// Setting changes whose windows read the current value again on the published state.
void NativeSdkMsgHandler::HandleConfIsAllowUnmuteChanged(int allowUnmute) {
    LOG_INFO << "allowUnmute" << " = " << allowUnmute;
    Store().PublishState(ConfState::STATEID_ALLOW_UNMUTE_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleConfIsLockedChanged(int isLocked) {
    LOG_INFO << "isLocked" << " = " << isLocked;
    Store().PublishConfLockChanged();
}

void NativeSdkMsgHandler::HandleConfLiveType(int confLiveType) {
    LOG_INFO << "confLiveType" << " = " << confLiveType;
    Store().PublishConfLiveTypeChanged();
}

void NativeSdkMsgHandler::HandleChatPermissionChanged(int permission) {
    LOG_INFO << "permission" << " = " << permission;
    Store().PublishChatPermissionChanged();
}

void NativeSdkMsgHandler::HandleCloudLiveStatus(int cloudLiveStatus) {
    LOG_INFO << "cloudLiveStatus" << " = " << cloudLiveStatus;
    Store().PublishCloudLiveStatusChanged();
}

void NativeSdkMsgHandler::HandleConfSupportCohostChanged(int supportCohost) {
    LOG_INFO << "supportCohost" << " = " << supportCohost;
}

void NativeSdkMsgHandler::HandleConfIsAllMutedChange(int isAllMuted) {
    const int selfRole = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetSelfRole);
    LOG_INFO << "selfRole" << " = " << selfRole << ", " << "isAllMuted" << " = " << isAllMuted;
    Store().PublishState(ConfState::STATEID_ALL_MUTED_CHANGE, 0);
    if (isAllMuted != 0 && msg_handler::IsBoxOpen(m_hwndInviteOpenMicDialog)) {
        SendCloseWndMsg(m_hwndInviteOpenMicDialog);
    }
    NativeController::AddActionCounterEvent("conf_mute_all", std::to_string(isAllMuted));
}

void NativeSdkMsgHandler::HandleConfIsPausedChanged(int isPaused) {
    ConfState& store = Store();
    const bool isAllow = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetConfIsAllowAudienceJoin) != 0;
    LOG_INFO << "isAllow" << " = " << isAllow << ", " << "isPaused" << " = " << isPaused;
    if (store.GetIsLiveAudience()) {
        if (store.GetLiveWebinarIsPaused() == (isPaused != 0)) {
            return;
        }
        store.SetLiveWebinarIsPaused(isPaused != 0);
        store.SetLiveAudienceWatchStatus(isAllow, isPaused != 0);
        return;
    }
    store.SetAudienceWatchStatus(isAllow, isPaused != 0);
}

void NativeSdkMsgHandler::HandleConfHandupInfoChanged(const KIVSDK::tagHandupInfo& handupInfo) {
    // Total count, audience count, attendee count, the user who raised a hand last.
    const auto handupCount = static_cast<int32_t>(handupInfo.values[0]);
    LOG_INFO << "attendeeHandupCount: " << handupInfo.values[2] << "; audienceHandupCount: " << handupInfo.values[1]
             << "; handupUserId: " << handupInfo.values[3] << "; handupCount: " << handupCount;
    Store().SetHandupCount(handupCount);
}

void NativeSdkMsgHandler::HandleConfLocalRecordChanged(const KIVSDK::tagLocalRecordInfo& info) {
    // Local-record state, client recording mode, client recording supported.
    const auto localRecordState = static_cast<int32_t>(info.values[0]);
    const auto clientRecMode = static_cast<int32_t>(info.values[1]);
    const bool isSupportClientRecord = info.values[2] != 0;
    LOG_INFO << "clientRecMode: " << clientRecMode << "; isSupportClientRecord: " << isSupportClientRecord
             << "; localRecordState: " << localRecordState;
    ConfState& store = Store();
    ConfState::ConfInfo confInfo = store.GetConfInfo();
    confInfo.ClearChangeFlags();
    confInfo.SetclientRecMode(clientRecMode);
    store.SetConfInfo(confInfo);
    store.SetLocalRecordMode(localRecordState);
    store.SetIsSupportLocalRecord(isSupportClientRecord);
}

void NativeSdkMsgHandler::HandleConfCloudRecordErrorNotify(KIVSDK::tagSDKERR result,
                                                           const std::string& /*reasonDesc*/) {
    LOG_INFO << "HandleConfCloudRecordErrorNotify result = " << result;
    const char* key = msg_handler::ChooseResultKey(result, {{111072066, "RECORD_ERROR_NOT_BUY_RECSPACE"},
                                                            {111072067, "RECORD_ERROR_NOT_ENOUGH"},
                                                            {111072222, "RECORD_ERROR_START_EXCEPTION"},
                                                            {111072223, "RECORD_ERROR_PAUSED_EXCEPTION"},
                                                            {111072224, "RECORD_ERROR_STOP_EXCEPTION"},
                                                            {111072225, "LIVE_ERROR_START_EXCEPTION"},
                                                            {111072226, "LIVE_ERROR_STOP_EXCEPTION"},
                                                            {115022003, "LIVE_RESOURCE_NOT_ENOUGH"},
                                                            {115022005, "CLOUD_RECORDING_PORTS_USED_UP"}});
    if (key != nullptr) {
        msg_handler::ShowToast(key);
    }
}

void NativeSdkMsgHandler::HandleConfForbiddenScreenShotsEnableChanged(int type) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnConfForbiddenScreenShotsEnableChanged(
            static_cast<tagKivForbiddenScreenShotsEnableType>(type));
    }
}

void NativeSdkMsgHandler::HandleConfWaterMarkEnableChanged(int type) { LOG_INFO << "waterMark" << " = " << type; }

void NativeSdkMsgHandler::HandleConfHostChanged(int /*hostUserId*/) {}

void NativeSdkMsgHandler::HandleConfEventInfoNotify(const std::string& eventInfo) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnConfEventInfoNotify(eventInfo);
    }
}

void NativeSdkMsgHandler::HandleConfIsShareLockedChanged(int isShareLocked) {
    LOG_INFO << "isShareLocked = " << isShareLocked;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnConfIsShareLockedChanged(static_cast<uint32_t>(isShareLocked));
    }
    Store().SetLockShare(isShareLocked);
}

void NativeSdkMsgHandler::HandleInterruptSharePermissionChanged(int permission) {
    LOG_INFO << "permission: " << permission;
}

void NativeSdkMsgHandler::HandleEnableRequestAnnotationNotify(unsigned int enable) {
    Store().SetEnableRequestAnnotation(enable != 0);
}

void NativeSdkMsgHandler::HandleEnableAnnotatorDynamicBackgroundNotify(unsigned int enable) {
    Store().EnableAnnotatorDynamicBackground(enable != 0);
}

void NativeSdkMsgHandler::HandleBroadcastAttendeeInfoChanged(const KIVSDK::tagBroadcastInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleBroadcastAuxPicInfoChanged(const KIVSDK::tagBroadcastAuxPicInfo& /*info*/) {
    Store().PublishState(ConfState::STATEID_SELECTED_USER_CHANGE, 0);
}

// Interpretation and subtitles.
void NativeSdkMsgHandler::HandleConfIsSimuInterpretOpenedChange(int isOpened) {
    LOG_INFO << "isSimuInterpretOpened" << " = " << isOpened;
    Store().PublishSimuInterpretOpenChanged();
}

void NativeSdkMsgHandler::HandleConfSupportSimuInterpretChanged(unsigned int isSupport) {
    LOG_INFO << "isSupportSimuInterpret" << " = " << isSupport;
    Store().PublishState(ConfState::STATEID_SUPPORT_SIMU_INTERPRET_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleConfIsSupportSubtitleChanged(int isSupport) {
    LOG_INFO << "isSupportSubtitle" << " = " << isSupport;
    Store().PublishSupportSubtitleChanged();
}

namespace {

std::vector<std::string> LanguageTexts(const std::list<KIVSDK::tagConfSubtitleLanguageInfo>& list) {
    std::vector<std::string> languages;
    languages.reserve(list.size());
    for (const KIVSDK::tagConfSubtitleLanguageInfo& language : list) {
        languages.push_back(std::to_string(language.values[0]));
    }
    return languages;
}

}  // namespace

void NativeSdkMsgHandler::HandleConfSubtitleLanguageSrcChanged(
    const std::list<KIVSDK::tagConfSubtitleLanguageInfo>& list) {
    ConfState& store = Store();
    store.SetSubtitleLanguageSrc(LanguageTexts(list));
    store.PublishState(ConfState::STATEID_SUBTITLE_LANGUAGE_SRC_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleConfSubtitleLanguageDstChanged(
    const std::list<KIVSDK::tagConfSubtitleLanguageInfo>& list) {
    Store().SetSubtitleLanguageDst(LanguageTexts(list));
}

void NativeSdkMsgHandler::HandleConfSimuInterpretChanged(const KIVSDK::tagSimuInterpretInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleSelfInterpreChanged(const KIVSDK::tagSelfInterpreterInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleSimultaneousInterpretationTypeChanged(int type) {
    LOG_INFO << "type" << " = " << type;
}

void NativeSdkMsgHandler::HandleVirtualHumanDriveStateChanged(unsigned int isDrive) {
    Store().SetIsVirtualHumanDrive(isDrive != 0);
}

// Audio notices.
void NativeSdkMsgHandler::OnAudioQualityNotify(const KIVSDK::tagAudioQualityInfo& info) {
    LOG_INFO << "OnAudioQualityNotify";
    if (m_nativeConfServiceCbk != nullptr) {
        tagAudioQualityInfo quality{};
        quality.sendQuality = info.sendQuality;
        quality.recvQuality = info.recvQuality;
        m_nativeConfServiceCbk->OnAudioQualityNotify(quality);
    }
}

void NativeSdkMsgHandler::HandleAudioEchoDetectedNotify(int isEchoDetected) {
    LOG_INFO << "isEchoDetected" << " = " << isEchoDetected;
}

void NativeSdkMsgHandler::HandleBGMDetectResult() { LOG_INFO << "background music detected"; }

void NativeSdkMsgHandler::HandleRecvShareSound(const KIVSDK::tagAudioShareAudioInfo& info) {
    Store().SetShareAudioRecvState(static_cast<int32_t>(info.userId), static_cast<int32_t>(info.isShareAudio));
}

// Other notices.
void NativeSdkMsgHandler::HandleConfHasHostChanged(int hasHost) {
    LOG_INFO << "hasHost" << " = " << hasHost;
    Store().PublishConfHasHostChanged();
}

void NativeSdkMsgHandler::HandleMultiShareTypeChanged(int multiShareType) {
    Store().PublishState(ConfState::STATEID_MULTI_SHARE_TYPE_CHANGE, 0);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnMultiShareTypeChanged(static_cast<tagKivAllowMultiShareType>(multiShareType == 2 ? 2 : 1));
    }
}

void NativeSdkMsgHandler::HandleConfRollCallInfoChanged(const KIVSDK::tagRollCallInfo& info) {
    LOG_INFO << "isRollCalling" << " = " << info.isRollCalling << ", userId" << " = " << info.userId;
}

void NativeSdkMsgHandler::HandleNotifyRecordStatus(const KIVSDK::tagCloudRecordInfo& info) {
    // The record's fields: the cloud-record state, then whether a recording took place.
    const auto cloudRecordState = static_cast<int32_t>(info.values[0]);
    const int summaryState = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetSummaryState);
    LOG_INFO << "cloudRecordState = " << cloudRecordState << ", isRecordOccured = " << info.values[1]
             << ", summaryState = " << summaryState;
    Store().SetCloudRecordState(cloudRecordState);
}

void NativeSdkMsgHandler::HandleInviteOpenMic(unsigned int isOpen, int openType, unsigned int inviterUserId) {
    LOG_INFO << "isOpen" << " = " << isOpen << ", openType" << " = " << openType << ", inviterUserId"
             << " = " << inviterUserId;
    m_inviteUnmuteUserId = inviterUserId;
    m_prevInviteOpenMicType = openType;
}

void NativeSdkMsgHandler::HandleRefuseOpenMic(int userId) { LOG_INFO << "userId" << " = " << userId; }

void NativeSdkMsgHandler::HandleInviteOpenCamera(unsigned int isOpen, unsigned int inviterUserId, int inviteReason) {
    LOG_INFO << "isOpen" << " = " << isOpen << ", inviterUserId" << " = " << inviterUserId << ", inviteReason"
             << " = " << inviteReason;
}

void NativeSdkMsgHandler::HandleRefuseOpenCameraNotify(int userId) { LOG_INFO << "userId" << " = " << userId; }

void NativeSdkMsgHandler::HandleLiveWebinarAudienceInfo(const KIVSDK::tagLiveWebinarInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleShareStateForLiveWebinarAudience(const KIVSDK::tagLiveWebinarShareInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleSupportAnnotationPermissionChanged(unsigned int isSupport) {
    Store().SetSupportAnnotationPermission(isSupport != 0);
}

void NativeSdkMsgHandler::HandleJoinStatusChanged(int joinStatus) { LOG_INFO << "joinStatus" << " = " << joinStatus; }

void NativeSdkMsgHandler::HandleBreakoutConfStateChanged(int breakoutConfStatus) {
    LOG_INFO << "breakoutConfStatus" << " = " << breakoutConfStatus;
    Store().PublishBreakoutConfStateChanged();
}

void NativeSdkMsgHandler::HandleServerMultiPicChanged(const KIVSDK::tagServerMultiPicInfo& info) {
    ConfState::ServerMultiPicInfo multiPic;
    multiPic.serverMultiPicState = static_cast<int32_t>(info.values[0]);
    Store().SetServerMultiPicInfo(multiPic);
}

void NativeSdkMsgHandler::HandleOperateNetworkErrNotify(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/) {
    LOG_INFO << "result" << " = " << result;
}

void NativeSdkMsgHandler::HandleTransferChairManNotify(const KIVSDK::tagTransferChairManResultInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleSummaryStateChangedNotify(int state) { LOG_INFO << "state = " << state; }

void NativeSdkMsgHandler::HandleSupportSecondaryDialingNotify(unsigned int isSupport) {
    Store().SetSupportSecondDialing(isSupport != 0);
}

void NativeSdkMsgHandler::HandleResourceUsageStateChanged(const KIVSDK::tagResourceUsageChangedInfo& info) {
    LOG_INFO << "type" << " = " << info.type << ", alert" << " = " << info.alert;
}

void NativeSdkMsgHandler::HandleVoteInfo(const KIVSDK::tagVoteInfo& /*info*/) {}

void NativeSdkMsgHandler::HandleLabelPermissionChanged(int permission, unsigned int isConfLevel) {
    LOG_INFO << "permission" << " = " << permission << ", isConfLevel" << " = " << isConfLevel;
}

void NativeSdkMsgHandler::HandleConfSupportAudioTnrInMediaSeparateNotify(unsigned int isSupport) {
    Store().SetIsSupportAudioTnrInMediaSeparate(static_cast<int32_t>(isSupport));
}
