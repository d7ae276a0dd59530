#include "callbacks/conf_state_notify_callback.h"

#include <cstring>
#include <exception>
#include <list>
#include <string>
#include <vector>

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"
#include "util/tools.h"

namespace KIVSDK {

namespace {

// Action types of the kinds that coalesce while one waits for the UI thread.
constexpr int kActionAttendeeSize = 1;
constexpr int kActionAudienceSize = 2;
constexpr int kActionHandupInfo = 3;
constexpr int kActionAttendeeList = 4;
constexpr int kActionVideoAttendeeList = 5;
constexpr int kActionAudienceList = 6;
constexpr int kActionSpeakerList = 7;
constexpr int kActionWaitingList = 8;
constexpr int kActionAudienceInfoSize = 16;
constexpr int kActionEchoDetected = 17;

}  // namespace

// Binds the handler member with the copies and posts it; the log line names the receiver.
#define STATE_POST_AS(actionType, failureText, member, ...)                                                  \
    do {                                                                                                     \
        if (!PostBound(*this, actionType, kNoUserId, &NativeSdkMsgHandler::member __VA_OPT__(, ) __VA_ARGS__)) { \
            LOG_WARN << failureText;                                                                         \
        }                                                                                                    \
    } while (false)
#define STATE_POST(actionType, member, ...) \
    STATE_POST_AS(actionType, "new UICallback error!", member __VA_OPT__(, ) __VA_ARGS__)

// A receiver of one value that logs `text` with the value and posts it uncoalesced.
#define STATE_VALUE_RECEIVER(op, type, text, member)  \
    void ConfStateNotifyCallback::op(type value) {    \
        LOG_INFO << text << value;                    \
        STATE_POST(0, member, value);                 \
    }
// A receiver of one record copied whole (a null record posts an all-zero one).
#define STATE_RECORD_RECEIVER(op, type, text, member)      \
    void ConfStateNotifyCallback::op(const type* record) { \
        LOG_INFO << text;                                  \
        STATE_POST(0, member, CopyRecord(record));         \
    }
// A receiver that only logs the value.
#define STATE_LOG_RECEIVER(op, type, text)         \
    void ConfStateNotifyCallback::op(type value) { \
        LOG_INFO << text << value;                 \
    }

void ConfStateNotifyCallback::OnMeetingInfoChanged(const tagMeetingInfo* meetingInfo) {
    LOG_INFO << "recv nativesdk conf";
    tagMeetingInfo copy = CopyRecord(meetingInfo);
    STATE_POST(0, HandleUpdateConfInfo, copy, true);
    // The meeting information holds passwords: the local copy does not outlive the call.
    const int ret = memset_s(&copy, sizeof(copy), 0, sizeof(copy));
    if (ret != 0) {
        LOG_ERR << "memset_s failed! ret: " << ret;
    }
}

STATE_VALUE_RECEIVER(OnSelfHandupChanged, int, "recv nativesdk conf isHandup = ", HandleSelfHandupChanged)
STATE_RECORD_RECEIVER(OnSelfNameChanged, tagSelfName, "recv nativesdk conf", HandleSelfNameChanged)
STATE_VALUE_RECEIVER(OnSelfRoleChanged, int, "recv nativesdk conf confRole = ", OnSelfRoleChanged)
STATE_VALUE_RECEIVER(OnSelfHasCloudRecordPermissionChanged, int, "recv nativesdk conf hasCloudRecordPermission = ",
                     HandleNotifyRecordPermission)
STATE_LOG_RECEIVER(OnSelfHasCloudLivePermissionChanged, int, "recv nativesdk conf hasLivePermission = ")

void ConfStateNotifyCallback::OnSelfHasLocalRecordPermissionChanged(unsigned int hasPermission, unsigned int value) {
    LOG_INFO << "recv nativesdk conf hasRecordPermission = " << hasPermission;
    STATE_POST_AS(0, "new UICallback error", HandleSelfHasLocalRecordPermissionChanged, hasPermission, value);
}

STATE_LOG_RECEIVER(OnSelfLocalRecordStateChanged, int, "recv nativesdk self localrecord state = ")
STATE_VALUE_RECEIVER(OnSelfShareStateChanged, int, "recv nativesdk conf isShare = ", HandleSelfShareStateChanged)
STATE_VALUE_RECEIVER(OnSelfIsInviteShareChanged, int, "recv nativesdk conf isInviteShare = ",
                     HandleSelfIsInviteShareChanged)
STATE_VALUE_RECEIVER(OnSelfShareModeChanged, tagConfShareMode, "recv nativesdk conf shareMode = ",
                     HandleSelfShareModeChanged)
STATE_VALUE_RECEIVER(OnSelfAskHelpStatusChange, AskHelpStateType, "recv nativesdk conf askHelpType = ",
                     HandleSelfAskHelpStatusChanged)
STATE_VALUE_RECEIVER(OnSelfHasRetrieveHostPermissionChanged, unsigned int,
                     "recv nativesdk conf hasRetrieveHostPermission = ", HandleSelfHasRetrieveHostPermissionChanged)
STATE_VALUE_RECEIVER(OnConfModeTypeChanged, int, "recv nativesdk conf confModeType = ", HandleConfModeTypeChanged)
STATE_VALUE_RECEIVER(OnConfHasHostChanged, int, "recv nativesdk conf hasHost = ", HandleConfHasHostChanged)
STATE_VALUE_RECEIVER(OnMultiShareTypeChanged, tagMultiShareType, "multiShareType = ", HandleMultiShareTypeChanged)
STATE_VALUE_RECEIVER(OnConfHostChanged, int, "recv nativesdk conf hostUserId = ", HandleConfHostChanged)
STATE_RECORD_RECEIVER(OnConfBroadcastInfoChanged, tagBroadcastInfo, "recv nativesdk conf",
                      HandleBroadcastAttendeeInfoChanged)

void ConfStateNotifyCallback::OnConfBroadcastAuxPicInfoChanged(const tagBroadcastAuxPicInfo* info) {
    if (info == nullptr) {
        LOG_ERR << "broadcastAuxPicInfo is nullptr";
        return;
    }
    LOG_INFO << "userId: " << info->userId << "; name: "
             << CTools::SafePrint(std::string(info->name, strnlen(info->name, sizeof(info->name))))
             << "; isBroadcastingAuxPic: " << info->isBroadcastingAuxPic;
    STATE_POST(0, HandleBroadcastAuxPicInfoChanged, *info);
}

void ConfStateNotifyCallback::OnConfRollCallInfoChanged(const tagRollCallInfo* rollCallInfo) {
    if (rollCallInfo == nullptr) {
        LOG_ERR << "rollCallInfo is nullptr";
        return;
    }
    LOG_INFO << "isRollCalling: " << rollCallInfo->isRollCalling << "; userId: " << rollCallInfo->userId;
    STATE_POST(0, HandleConfRollCallInfoChanged, *rollCallInfo);
}

STATE_VALUE_RECEIVER(OnConfIsAllMutedChanged, int, "recv nativesdk conf isAllMuted = ", HandleConfIsAllMutedChange)
STATE_VALUE_RECEIVER(OnConfIsSupportSubtitleChanged, int, "recv nativesdk conf isSupportSubtitle = ",
                     HandleConfIsSupportSubtitleChanged)
STATE_VALUE_RECEIVER(OnConfIsAllowUnmuteChanged, int, "recv nativesdk conf allowUnmute = ",
                     HandleConfIsAllowUnmuteChanged)
STATE_VALUE_RECEIVER(OnConfIsLockedChanged, int, "recv nativesdk conf isLocked = ", HandleConfIsLockedChanged)
STATE_VALUE_RECEIVER(OnConfIsShareLockedChanged, int, "recv nativesdk conf isShareLocked = ",
                     HandleConfIsShareLockedChanged)
STATE_VALUE_RECEIVER(OnChatPermissionChanged, ChatPermission, "recv nativesdk conf ChatPermission = ",
                     HandleChatPermissionChanged)
STATE_VALUE_RECEIVER(OnConfIsPausedChanged, int, "recv nativesdk conf isPaused = ", HandleConfIsPausedChanged)
STATE_VALUE_RECEIVER(OnConfVmrMaxDurationChanged, int, "recv nativesdk call result = ", HandConfVmrMaxDurationChanged)
STATE_VALUE_RECEIVER(OnConfSupportCohostChanged, int, "recv nativesdk conf supportCohost = ",
                     HandleConfSupportCohostChanged)

void ConfStateNotifyCallback::OnConfAttendeeSizeChanged(const tagConfAttendeeSizeInfo* sizeInfo) {
    LOG_INFO << "recv nativesdk conf";
    STATE_POST(kActionAttendeeSize, HandleConfAttendeeSizeChanged, CopyRecord(sizeInfo));
}

void ConfStateNotifyCallback::OnConfHandupInfoChanged(const tagHandupInfo* handupInfo) {
    LOG_INFO << "recv nativesdk conf";
    if (handupInfo == nullptr) {
        LOG_ERR << "handupInfo is nullprt";
        return;
    }
    STATE_POST(kActionHandupInfo, HandleConfHandupInfoChanged, *handupInfo);
}

STATE_RECORD_RECEIVER(OnConfLocalRecordChanged, tagLocalRecordInfo, "recv nativesdk conf",
                      HandleConfLocalRecordChanged)
STATE_RECORD_RECEIVER(OnConfCloudRecordChanged, tagCloudRecordInfo, "recv nativesdk conf", HandleNotifyRecordStatus)

void ConfStateNotifyCallback::OnConfCloudRecordErrorNotify(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "start";
    STATE_POST(0, HandleConfCloudRecordErrorNotify, result, CopyText(reasonDesc));
}

void ConfStateNotifyCallback::OnParticipantReachMaxNumNotify(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "start";
    STATE_POST(0, HandleConfParticipantReachMaxNumNotify, result, CopyText(reasonDesc));
}

STATE_VALUE_RECEIVER(OnConfCloudLiveChanged, tagCloudLiveStatus,
                     "recv nativesdk conf cloud live changed cloudLiveStatus = ", HandleCloudLiveStatus)
STATE_VALUE_RECEIVER(OnConfLiveTypeChanged, tagConfLiveType, "recv nativesdk conf live changed confLiveType = ",
                     HandleConfLiveType)
STATE_VALUE_RECEIVER(OnConfNoStreamNotify, int, "recv nativesdk conf noStreamSeconds = ", HandleConfNoStream)

void ConfStateNotifyCallback::OnAttendeeListChanged(const tagAttendeeList* attendeeList) {
    if (attendeeList == nullptr) {
        LOG_ERR << "attendeeList is null";
        return;
    }
    LOG_INFO << "recv nativesdk conf, size: " << attendeeList->count;
    std::vector<tagAttendeeInfo> attendees;
    try {
        if (attendeeList->items != nullptr) {
            attendees.assign(attendeeList->items, attendeeList->items + attendeeList->count);
        }
    } catch (const std::exception& e) {
        LOG_WARN << "assign failed: " << e.what();
        return;
    } catch (...) {
        LOG_WARN << "Unknown exception.";
        return;
    }
    STATE_POST(kActionAttendeeList, HandleUpdateAttendeeList, std::move(attendees));
}

void ConfStateNotifyCallback::OnVideoAttendeeListChanged(const tagAttendeeList* /*attendeeList*/) {
    LOG_INFO << "recv nativesdk conf";
    STATE_POST(kActionVideoAttendeeList, HandleVideoAttendeeListChanged);
}

void ConfStateNotifyCallback::OnSpeakerListChanged(const tagSpeakerList* speakerList) {
    if (speakerList == nullptr) {
        LOG_ERR << "speakerlist is null";
        return;
    }
    std::list<tagSpeakerInfo> speakers;
    if (!CopyItems(*speakerList, speakers)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    STATE_POST(kActionSpeakerList, HandleUpdateSpeakerList, std::move(speakers));
}

STATE_VALUE_RECEIVER(OnConfAllowJoinTypeChanged, int, "recv nativesdk conf allowJoinType = ",
                     HandleConfAllowJoinTypeChanged)
STATE_LOG_RECEIVER(OnConfSupportInviteShareChanged, int, "recv nativesdk conf supportInviteShare = ")
STATE_VALUE_RECEIVER(OnConfForbiddenScreenShotsEnableChanged, tagForbiddenScreenShotsEnableType,
                     "forbidScreenShots: ", HandleConfForbiddenScreenShotsEnableChanged)
STATE_VALUE_RECEIVER(OnConfWaterMarkEnableChanged, tagWaterMarkEnableType, "recv nativesdk conf waterMark = ",
                     HandleConfWaterMarkEnableChanged)
STATE_RECORD_RECEIVER(OnLiveWebinarAudienceInfo, tagLiveWebinarInfo, "recv transfer 3L audience info",
                      HandleLiveWebinarAudienceInfo)
STATE_RECORD_RECEIVER(OnShareStateForLiveWebinarAudience, tagLiveWebinarShareInfo,
                      "recv transfer 3L audience share state", HandleShareStateForLiveWebinarAudience)
STATE_LOG_RECEIVER(OnConfOnlyAllowOpenCameraChanged, unsigned int, "onlyAllowOpenCamera = ")

void ConfStateNotifyCallback::OnCustomMultiPictureInfoChanged(const tagCustomMultiPictureInfo* /*info*/) {
    LOG_INFO << "DEPARTED";
}

void ConfStateNotifyCallback::OnMainVideoUserIdChanged(int /*value*/) { LOG_INFO << "recv nativesdk conf"; }

void ConfStateNotifyCallback::OnInviteOpenMicNotify(unsigned int isOpen, int openType, unsigned int inviterUserId) {
    LOG_INFO << "invite open mic: isOpen: " << isOpen << " openType: " << openType
             << " inviterUserId: " << inviterUserId;
    STATE_POST(0, HandleInviteOpenMic, isOpen, openType, inviterUserId);
}

STATE_VALUE_RECEIVER(OnRefuseOpenMicNotify, int, "refuse open mic: userId: ", HandleRefuseOpenMic)

void ConfStateNotifyCallback::OnInviteOpenCameraNotify(unsigned int isOpen, unsigned int inviterUserId,
                                                       int inviteReason) {
    LOG_INFO << "invite open camera: isOpen: " << isOpen << " inviterUserId: " << inviterUserId
             << "; inviteReason: " << inviteReason;
    STATE_POST(0, HandleInviteOpenCamera, isOpen, inviterUserId, inviteReason);
}

STATE_VALUE_RECEIVER(OnRefuseOpenCameraNotify, int, "refuse open camera: userId: ", HandleRefuseOpenCameraNotify)
STATE_VALUE_RECEIVER(OnConfSupportWaitingRoomChanged, int, "recv nativesdk conf supportWaitingRoom = ",
                     HandleConfSupportWaitingRoomChanged)
STATE_VALUE_RECEIVER(OnConfIsOpenWaitingRoomChanged, int, "recv nativesdk conf isOpenWaitingRoom = ",
                     HandleConfIsOpenWaitingRoomChanged)

void ConfStateNotifyCallback::OnWaitingListChanged(const tagAttendeeList* waitingList) {
    LOG_INFO << "recv nativesdk conf";
    std::list<tagAttendeeInfo> waiting;
    if (waitingList != nullptr) {
        if (!CopyItems(*waitingList, waiting)) {
            LOG_WARN << "new UICallback error!";
            return;
        }
        for (const tagAttendeeInfo& record : waiting) {
            if (record.name[0] == '\0') {
                LOG_ERR << "name is null";
            }
        }
    }
    STATE_POST(kActionWaitingList, HandleUpdateWaitingList, std::move(waiting));
}

void ConfStateNotifyCallback::OnAudioQualityNotify(const tagAudioQualityInfo* info) {
    if (info == nullptr) {
        LOG_WARN << "info is null.";
    } else {
        LOG_INFO << "OnAudioQualityNotify sendQuality = " << info->sendQuality << ",recvQuality=" << info->recvQuality;
    }
    STATE_POST(0, OnAudioQualityNotify, CopyRecord(info));
}

void ConfStateNotifyCallback::OnAudioEchoDetectedNotify(const tagAudioEchoDetectedInfo* info) {
    if (info == nullptr) {
        LOG_WARN << "Invalid notify param.";
        return;
    }
    LOG_INFO << "audio echo detected:" << info->isEchoDetected;
    if (info->isEchoDetected == 0) {
        return;
    }
    STATE_POST(kActionEchoDetected, HandleAudioEchoDetectedNotify, static_cast<int>(info->isEchoDetected));
}

void ConfStateNotifyCallback::OnAudioBGMDetectResult() {
    LOG_INFO << "recv nativesdk conf";
    STATE_POST(0, HandleBGMDetectResult);
}

void ConfStateNotifyCallback::OnAudioRecvShareSound(const tagAudioShareAudioInfo* info) {
    LOG_INFO << "recv nativesdk conf";
    if (info == nullptr) {
        LOG_WARN << "Invalid notify param.";
        return;
    }
    STATE_POST(0, HandleRecvShareSound, *info);
}

STATE_VALUE_RECEIVER(OnSelfAllowSpeakChanged, int, "recv nativesdk conf isAllowSpeak = ", HandleSelfAllowSpeakChanged)
STATE_VALUE_RECEIVER(OnSelfCanSwitchToAudienceChanged, int, "recv nativesdk conf canSwithAudience = ",
                     HandleSelfCanSwitchToAudienceChanged)

void ConfStateNotifyCallback::OnConfAudienceSizeChanged(int value) {
    LOG_INFO << "recv nativesdk conf audienceSize = " << value;
    STATE_POST(kActionAudienceSize, HandleConfAudienceSizeChanged, value);
}

STATE_VALUE_RECEIVER(OnConfAudienceVideoLayoutChanged, int, "recv nativesdk conf audienceLayoutType = ",
                     HandleConfAudienceVideoLayoutChanged)
STATE_VALUE_RECEIVER(OnConfIsAllowAudienceJoinChanged, int, "recv nativesdk conf isAllowJoin = ",
                     HandleConfIsAllowAudienceJoinChanged)

void ConfStateNotifyCallback::OnAudienceListChanged(const tagAttendeeList* audienceList) {
    LOG_INFO << "recv nativesdk conf";
    if (audienceList == nullptr) {
        LOG_ERR << "audienceList is null";
        return;
    }
    std::list<tagAttendeeInfo> audience;
    if (!CopyItems(*audienceList, audience)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    STATE_POST(kActionAudienceList, HandleUpdateAudienceList, std::move(audience));
}

void ConfStateNotifyCallback::OnAudienceInfoSizeChanged(const tagShowAttendeeInfo* showAttendeeInfo) {
    LOG_INFO << "recv nativesdk conf showAttendeeInfo = " << static_cast<const void*>(showAttendeeInfo);
    if (showAttendeeInfo == nullptr) {
        LOG_ERR << "showAttendeeInfo is nullptr";
        return;
    }
    STATE_POST(kActionAudienceInfoSize, HandleWebinarAttendeesNumberNotify, *showAttendeeInfo);
}

STATE_VALUE_RECEIVER(OnAudienceListLimitChanged, unsigned int, "recv nativesdk conf audienceListLimit = ",
                     HandleAudienceListLimitChanged)
STATE_RECORD_RECEIVER(OnConfSimuInterpretChanged, tagSimuInterpretInfo, "recv nativesdk conf",
                      HandleConfSimuInterpretChanged)
STATE_VALUE_RECEIVER(OnVirtualHumanDriveStateChanged, unsigned int, "isDrive = ", HandleVirtualHumanDriveStateChanged)
STATE_VALUE_RECEIVER(OnConfIsSimuInterpretOpenedChanged, int, "recv nativesdk conf isSimuInterpretOpened = ",
                     HandleConfIsSimuInterpretOpenedChange)
STATE_RECORD_RECEIVER(OnSelfInterpreterChanged, tagSelfInterpreterInfo, "recv nativesdk conf",
                      HandleSelfInterpreChanged)
STATE_VALUE_RECEIVER(OnConfSupportSimuInterpretChanged, unsigned int, "recv nativesdk conf isSupportSimuInterpret = ",
                     HandleConfSupportSimuInterpretChanged)

void ConfStateNotifyCallback::OnSensitiveWordChanged(const tagSensitiveWordList* list) {
    LOG_INFO << "recv nativesdk conf";
    if (list == nullptr) {
        LOG_ERR << "sensitive word list is null";
        return;
    }
    std::list<tagSensitiveWordInfo> words;
    if (!CopyItems(*list, words)) {
        LOG_WARN << "new UICallback error!";
        return;
    }
    STATE_POST(0, HandleUpdateSensitiveWordList, std::move(words));
}

STATE_VALUE_RECEIVER(OnSupportAnnotationPermissionChanged, unsigned int, "recv nativesdk conf  ",
                     HandleSupportAnnotationPermissionChanged)
STATE_VALUE_RECEIVER(OnJoinStatusChanged, tagJoinStatusType, "recv nativesdk conf JoinStatusChanged = ",
                     HandleJoinStatusChanged)
STATE_VALUE_RECEIVER(OnEnableRequestAnnotationNotify, unsigned int,
                     "recv nativesdk call OnEnableRequestAnnotationNotify = ", HandleEnableRequestAnnotationNotify)
STATE_VALUE_RECEIVER(OnEnableAnnotatorDynamicBackgroundNotify, unsigned int, "recv nativesdk call result = ",
                     HandleEnableAnnotatorDynamicBackgroundNotify)
STATE_RECORD_RECEIVER(OnGuestWaitingBeforeConfInfoChanged, tagGuestWaitingBeforeConfInfo,
                      "recv nativesdk conf GuestWaitingBeforeConfInfo", HandleGuestWaitingBeforeConfInfoChanged)
STATE_RECORD_RECEIVER(OnAudienceWaitingInfoChanged, tagAudienceWaitingInfo,
                      "recv nativesdk conf AudienceWaitingInfoChanged", HandleAudienceWaitingInfoChanged)
STATE_VALUE_RECEIVER(OnBreakoutConfStateChanged, BreakoutConfStatus,
                     "recv nativesdk conf OnBreakoutConfStateChanged breakoutConfStatus = ",
                     HandleBreakoutConfStateChanged)

void ConfStateNotifyCallback::OnServerMultiPicChanged(const tagServerMultiPicInfo* info) {
    STATE_POST(0, HandleServerMultiPicChanged, CopyRecord(info));
}

void ConfStateNotifyCallback::OnInterruptSharePermissionChanged(tagInterruptSharePermission value) {
    STATE_POST(0, HandleInterruptSharePermissionChanged, value);
}

void ConfStateNotifyCallback::OnOperateNetworkErrNotify(tagSDKERR result, const char* reasonDesc) {
    LOG_INFO << "recv nativesdk call result = " << result;
    STATE_POST(0, HandleOperateNetworkErrNotify, result, CopyText(reasonDesc));
}

void ConfStateNotifyCallback::OnTransferChairManNotify(const tagTransferChairManResultInfo* info) {
    LOG_INFO << "recv transfer chairman notify";
    if (info == nullptr) {
        LOG_INFO << "Invalid data.";
        return;
    }
    STATE_POST(0, HandleTransferChairManNotify, *info);
}

STATE_VALUE_RECEIVER(OnSummaryStateChangedNotify, tagSummaryState, "state = ", HandleSummaryStateChangedNotify)
STATE_VALUE_RECEIVER(OnSimultaneousInterpretationTypeChanged, tagSimultaneousInterpretType,
                     "recv nativesdk conf OnSimultaneousInterpretationTypeChanged, type = ",
                     HandleSimultaneousInterpretationTypeChanged)
STATE_RECORD_RECEIVER(OnSelfConstantInfoChanged, tagSelfConstantInfo, "recv nativesdk conf OnSelfConstantInfoChanged",
                      HandleSelfConstantInfoChanged)
STATE_VALUE_RECEIVER(OnSupportSecondaryDialingNotify, unsigned int, "isSupportSecondaryDialing = ",
                     HandleSupportSecondaryDialingNotify)

namespace {

// The languages of a subtitle list, each followed by ",", for the log.
std::string LanguagesOf(const std::list<tagConfSubtitleLanguageInfo>& languages) {
    std::string text;
    for (const tagConfSubtitleLanguageInfo& language : languages) {
        text += std::to_string(language.values[0]) + ",";
    }
    return text;
}

}  // namespace

// A null list is posted as an empty one.
#define STATE_SUBTITLE_RECEIVER(op, nullText, member)                                    \
    void ConfStateNotifyCallback::op(const tagConfSubtitleLanguageInfoList* list) {      \
        std::list<tagConfSubtitleLanguageInfo> languages;                                \
        if (list == nullptr) {                                                           \
            LOG_ERR << nullText;                                                         \
        } else if (!CopyItems(*list, languages)) {                                       \
            LOG_WARN << "new UICallback error!";                                         \
            return;                                                                      \
        }                                                                                \
        try {                                                                            \
            LOG_INFO << "logInfo = " << LanguagesOf(languages);                          \
        } catch (...) {                                                                  \
        }                                                                                \
        STATE_POST(0, member, std::move(languages));                                     \
    }
STATE_SUBTITLE_RECEIVER(OnConfSubtitleLanguageSrcChanged, "confSubtitleLanguageSrc is null",
                        HandleConfSubtitleLanguageSrcChanged)
STATE_SUBTITLE_RECEIVER(OnConfSubtitleLanguageDstChanged, "confSubtitleLanguageDst is null",
                        HandleConfSubtitleLanguageDstChanged)

void ConfStateNotifyCallback::OnResourceUsageStateChanged(const tagResourceUsageChangedInfo* info) {
    if (info == nullptr) {
        LOG_INFO << "info is nullptr";
        return;
    }
    LOG_INFO << "type = " << info->type << "; alert = " << info->alert;
    STATE_POST(0, HandleResourceUsageStateChanged, *info);
}

STATE_LOG_RECEIVER(OnConfSupportAiRecordChanged, int, "recv nativesdk conf supportAiRecord = ")

void ConfStateNotifyCallback::OnVoteInfoNotify(const tagVoteInfo* info) {
    LOG_INFO << "recv nativesdk conf voteinfo";
    if (info == nullptr) {
        LOG_ERR << "voteInfo is null";
        return;
    }
    STATE_POST(0, HandleVoteInfo, *info);
}

void ConfStateNotifyCallback::OnAnnotationPermissionChanged(AnnotationPermission permission,
                                                            unsigned int isConfLevel) {
    LOG_INFO << "recv nativesdk conf LabelPermissionChanged permission = " << permission
             << ", isConfLevel = " << isConfLevel;
    STATE_POST(0, HandleLabelPermissionChanged, permission, isConfLevel);
}

STATE_VALUE_RECEIVER(OnConfMediaFlowModeChanged, tagConfMediaFlowMode, "recv nativesdk conf ConfMediaFlowMode ",
                     HandleConfMediaFlowModeChanged)
STATE_VALUE_RECEIVER(OnConfSupportAudioTnrInMediaSeparateNotify, unsigned int,
                     "recv nativesdk conf supportAudioTnr: ", HandleConfSupportAudioTnrInMediaSeparateNotify)

void ConfStateNotifyCallback::OnConfEventInfoNotify(const char* reasonDesc) {
    std::string eventInfo = CopyText(reasonDesc);
    LOG_INFO << "recv nativesdk conf OnConfEventInfoNotify " << eventInfo;
    STATE_POST(0, HandleConfEventInfoNotify, std::move(eventInfo));
}

}  // namespace KIVSDK
