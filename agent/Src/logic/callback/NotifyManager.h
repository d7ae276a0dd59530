#pragma once
// Routes each host notification ("nty" id, "param") to its handler, which calls the
// application's notify sink. Runs on the channel's pump thread.

#include <json/json.h>

#include <string>

class KivAgentNotify;
class KivAgentNotifyReserved;

class NotifyManager {
public:
    using Handler = void (*)(Json::Value& param);

    // Installs the notify sink and fills the handler table; null changes nothing.
    static void Setup(KivAgentNotify* notify);
    static void Dispatch(unsigned int nty, Json::Value& param);
    static KivAgentNotify* GetNotifyObj();
    static void SetNotifyReserved(KivAgentNotifyReserved* notify);
    static KivAgentNotifyReserved* GetNotifyReserved();
    static void Register(unsigned int nty, Handler handler);

    static void OnSdkDisconnected(Json::Value& param);
    static void OnKickedOut(Json::Value& param);
    static void OnConfInfo(Json::Value& param);
    static void OnConfState(Json::Value& param);
    static void OnConfIncoming(Json::Value& param);
    static void OnJoinVmrConfConflictInfoNotify(Json::Value& param);
    static void OnWaitingListChanged(Json::Value& param);
    static void OnAttendeeListChanged(Json::Value& param);
    static void OnErrorMsgListChange(Json::Value& param);
    static void OnSpeakerListChanged(Json::Value& param);
    static void OnAddAttendeeNotify(Json::Value& param);
    static void OnDoubleClickParticipantListItemNotify(Json::Value& param);
    static void OnOperateExternalAttendeeNotify(Json::Value& param);
    static void OnCallAllExternalAttendeesNotify(Json::Value& param);
    static void OnAnnotationStateUpdataNotify(Json::Value& param);
    static void OnMicInputLevelChange(Json::Value& param);
    static void OnSpeakerOutputLevelChange(Json::Value& param);
    static void OnAVDeviceCtrlStateChange(Json::Value& param);
    static void OnMicLevelChange(Json::Value& param);
    static void OnAttendeeCountChange(Json::Value& param);
    static void OnRenderWindowInfoList(Json::Value& param);
    static void OnAudioFrameNotify(Json::Value& param);
    static void OnConfIsShareLockedChanged(Json::Value& param);
    static void OnShowVoiceprintStatement(Json::Value& param);
    static void OnVideoAttendeeListChanged(Json::Value& param);
    static void OnSubtitleStateChanged(Json::Value& param);
    static void OnWaitingRoomStateChanged(Json::Value& param);
    static void OnConfForbiddenScreenShotsEnableChanged(Json::Value& param);
    static void OnToolBarDidAppearNotify(Json::Value& param);
    static void OnToolBarDidDisappearNotify(Json::Value& param);
    static void OnNetworkProxyErrorNotify(Json::Value& param);
    static void OnMeetingConfig(Json::Value& param);
    static void OnExtendConfNotify(Json::Value& param);
    static void OnApplicationNotify(Json::Value& param);
    static void OnServerDomainStrategyNotify(Json::Value& param);
    static void OnConfEventInfoNotify(Json::Value& param);
    static void OnAppCfgChanged(Json::Value& param);
    static void OnRecvMsgFromPairLinkNotify(Json::Value& param);
    static void OnPairLinkSuccessNotify(Json::Value& param);
    static void OnMultiShareTypeChanged(Json::Value& param);
    static void OnThreadBlockedNotify(Json::Value& param);

    static void OnShareState(Json::Value& param);
    static void OnRecvShareState(Json::Value& param);
    static void OnRemoteControlState(Json::Value& param);
    static void OnBeRemoteControledState(Json::Value& param);
    static void OnClickInjectBtn(Json::Value& param);
    static void OnClickReservedInjectBtn(Json::Value& param);
    static void OnCallState(Json::Value& param);
    static void OnCallInfo(Json::Value& param);
    static void OnCallIncoming(Json::Value& param);
    static void OnCallRecordInfo(Json::Value& param);
    static void OnRefreshPairCode(Json::Value& param);
    static void OnCorpConfig(Json::Value& param);
    static void OnUserCorpInfoNotify(Json::Value& param);
    static void OnQueryOtherNumber(Json::Value& param);
    static void OnQueryAvatar(Json::Value& param);
    static void OnQueryCorpDepartmentInfo(Json::Value& param);
    static void OnRefreshLoginResult(Json::Value& param);
    static void OnShowExternalConfInfoWnd(Json::Value& param);
    static void OnDestoryExternalConfInfoWnd(Json::Value& param);
    static void OnQueryContactAvatar(Json::Value& param);
    static void OnAuthenticateExpired(Json::Value& param);
    // Asks the host to show the avatar file the application named (command 1039).
    static void OnUpdateExternalContactAvatar(const std::string& number, const char* avatarPath);
    static void OnP2PConfRecordNotify(Json::Value& param);
    static void OnPoorNetworkQualityInfoNotify(Json::Value& param);
    static void OnVideoStreamTypeChanged(Json::Value& param);
    static void OnShareVmrInfoNotify(Json::Value& param);
    static void OnAnnotationStateChanged(Json::Value& param);
    static void OnSelfLocalRecordStateNotify(Json::Value& param);
    static void OnRealTimeSubtitleInfoNotify(Json::Value& param);
    static void OnSubtitleRecordNotify(Json::Value& param);
    static void OnStartLocalRecordOperationInterruptNotify(Json::Value& param);
    static void OnSelfAnnotationStateChanged(Json::Value& param);
    static void OnContactAvatarChanged(Json::Value& param);
    static void OnAudioQualityNotify(Json::Value& param);
    static void OnProxyAccountInfoChanged(Json::Value& param);
    static void OnScanInfoForJoinConfNotify(Json::Value& param);
    static void OnPairVerifyCodeNotify(Json::Value& param);
    static void OnPairLinkListNotify(Json::Value& param);
    static void OnRequestMediaSeparateLogNotify(Json::Value& param);
    static void OnAbnormalLeaveMeetingNotify(Json::Value& param);
    static void OnComplainNotify(Json::Value& param);
    static void OnShareAudioStateChanged(Json::Value& param);
    static void OnQueryMainVideoViewInfoNotify(Json::Value& param);
    static void OnPerfAlertNotify(Json::Value& param);
    static void OnConfList(Json::Value& param);
    static void OnConfListForTandel(Json::Value& param);
    static void OnConfEndedNotify(Json::Value& param);
    static void OnMeetingInfoChanged(Json::Value& param);
    static void OnUserSavePathChanged(Json::Value& param);
    static void OnCreateConfFinishedNotify(Json::Value& param);
    static void OnLoginStateChangeNotify(Json::Value& param);
    static void OnProxyInfoChange(Json::Value& param);

    // True when the meeting-information event carries every member it must have, typed.
    static bool CheckConfInfoParam(const Json::Value& param);
    // True when "info" of the call-record event carries every call member, typed.
    static bool CheckCallRecordInfoParam(const Json::Value& param);
};
