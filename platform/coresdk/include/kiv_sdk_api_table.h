// Operations of the core meeting SDK's interfaces, one X-macro list per interface, in slot order.
//
// Each entry is X(Interface, Operation, Result, (parameters), (argument names)). The UI library
// calls these through the interface pointers that the getters return; the first operations of
// an interface register its receivers (result first, then notification).
#pragma once

#define KIVSDK_OPS_IKivConfMgr(X)                                                                             \
    X(IKivConfMgr, SetResultCallback, tagSDKERR, (IKivConfMgrResultCallback * callback), (callback))          \
    X(IKivConfMgr, SetNotifyCallback, tagSDKERR, (IKivConfMgrNotifyCallback * callback), (callback))          \
    X(IKivConfMgr, CreateConf, tagSDKERR, (const tagCreateConfInfo* confInfo), (confInfo))                    \
    X(IKivConfMgr, JoinConfById, tagSDKERR, (const tagJoinConfByIdParam* joinParam), (joinParam))             \
    X(IKivConfMgr, IsInConf, unsigned int, (), ())                                                            \
    X(IKivConfMgr, GetConfListInfo, tagSDKERR, (KivList<tagConfListItem> * confList), (confList))             \
    X(IKivConfMgr, QueryConfInfo, tagSDKERR, (const char* confId), (confId))                                  \
    X(IKivConfMgr, AcceptConf, tagSDKERR, (const tagAcceptConfParam* acceptParam), (acceptParam))             \
    X(IKivConfMgr, RejectConf, tagSDKERR, (unsigned int confHandle), (confHandle))                            \
    X(IKivConfMgr, SetLocalLanguage, tagSDKERR, (const char* localeName), (localeName))                       \
    X(IKivConfMgr, SetServerCodecType, tagSDKERR, (int codecType), (codecType)) \
    X(IKivConfMgr, JoinConfAnonymouslyById, tagSDKERR, (const tagAnonymousJoinConfParam* joinParam), (joinParam)) \
    X(IKivConfMgr, BookConf, tagSDKERR, (const tagBookConfParam* bookParam), (bookParam)) \
    X(IKivConfMgr, BookCycleConf, tagSDKERR, (const tagCycleConfParam* cycleParam), (cycleParam)) \
    X(IKivConfMgr, CancelCycleConf, tagSDKERR, (const tagCancelCycleConfParam* cancelParam), (cancelParam)) \
    X(IKivConfMgr, CancelSubCycleConf, tagSDKERR, (const tagCancelSubCycleConfParam* cancelParam), (cancelParam)) \
    X(IKivConfMgr, StartP2PConf, tagSDKERR, (const tagCreateConfInfo* confInfo), (confInfo)) \
    X(IKivConfMgr, CancelConf, tagSDKERR, (const tagCancelConfParam* cancelParam), (cancelParam)) \
    X(IKivConfMgr, QueryVmrInfo, tagSDKERR, (), ()) \
    X(IKivConfMgr, ModifyVmrInfo, tagSDKERR, (const tagModifyVmrParam* vmrParam), (vmrParam)) \
    X(IKivConfMgr, ModifyConf, tagSDKERR, (const tagModifyConfInfo* modifyParam), (modifyParam)) \
    X(IKivConfMgr, ModifyCycleConf, tagSDKERR, (const tagModifyCycleConfParam* modifyParam), (modifyParam)) \
    X(IKivConfMgr, ModifySubCycleConf, tagSDKERR, (const tagModifySubCycleConfParam* modifyParam), (modifyParam))

#define KIVSDK_OPS_IKivConfCtrl(X)                                                                            \
    X(IKivConfCtrl, SetResultCallback, tagSDKERR, (IKivConfCtrlResultCallback * callback), (callback))        \
    X(IKivConfCtrl, SetNotifyCallback, tagSDKERR, (IKivConfCtrlNotifyCallback * callback), (callback))        \
    X(IKivConfCtrl, LeaveConf, tagSDKERR, (), ())                                                             \
    X(IKivConfCtrl, EndConf, tagSDKERR, (), ())                                                               \
    X(IKivConfCtrl, MuteAttendee, tagSDKERR, (unsigned int userId, unsigned int isMute), (userId, isMute))    \
    X(IKivConfCtrl, MuteAllAttendee, tagSDKERR, (unsigned int isMute, unsigned int allowUnmute),              \
      (isMute, allowUnmute))                                                                                  \
    X(IKivConfCtrl, AttendeeHandsup, tagSDKERR, (unsigned int userId, unsigned int isHandsup),                \
      (userId, isHandsup))                                                                                    \
    X(IKivConfCtrl, RemoveAttendee, tagSDKERR, (unsigned int userId), (userId))                               \
    X(IKivConfCtrl, LockConf, tagSDKERR, (unsigned int isLock), (isLock))                                     \
    X(IKivConfCtrl, Rename, tagSDKERR, (const tagRenameParam* renameParam), (renameParam))                    \
    X(IKivConfCtrl, AddAttendee, tagSDKERR, (const tagAddAttendeeParam* addParam), (addParam))                \
    X(IKivConfCtrl, HangupAttendee, tagSDKERR, (unsigned int userId), (userId))                               \
    X(IKivConfCtrl, AllowAttendeeUnMute, tagSDKERR, (unsigned int allowUnmute), (allowUnmute))                \
    X(IKivConfCtrl, AllowAttendeeOpenCamera, tagSDKERR, (unsigned int allow), (allow))                        \
    X(IKivConfCtrl, AllowWaitingAttendeeEnter, tagSDKERR, (unsigned int userId, unsigned int allow),          \
      (userId, allow))                                                                                        \
    X(IKivConfCtrl, RemoveAllWaitingAttendee, tagSDKERR, (), ())                                              \
    X(IKivConfCtrl, InviteShare, tagSDKERR, (unsigned int userId, unsigned int isShare), (userId, isShare))   \
    X(IKivConfCtrl, AnswerInviteShare, tagSDKERR, (unsigned int accept, unsigned int reserved),               \
      (accept, reserved))                                                                                     \
    X(IKivConfCtrl, InviteOpenCamera, tagSDKERR, (unsigned int userId, unsigned int isOpen), (userId, isOpen))\
    X(IKivConfCtrl, LockShareEx, tagSDKERR, (unsigned int isLock, unsigned int cancelCurrentShare),           \
      (isLock, cancelCurrentShare))                                                                           \
    X(IKivConfCtrl, OpenSubtitle, tagSDKERR, (unsigned int isOpen), (isOpen))                                 \
    X(IKivConfCtrl, OperateCloudLive, tagSDKERR, (unsigned int start), (start))                               \
    X(IKivConfCtrl, PauseConf, tagSDKERR, (unsigned int isPause), (isPause))                                  \
    X(IKivConfCtrl, RollCallAttendee, tagSDKERR, (unsigned int userId), (userId))                             \
    X(IKivConfCtrl, SetForbiddenScreenShotsEnable, tagSDKERR, (tagForbiddenScreenShotsEnableType enableType), \
      (enableType))                                                                                           \
    X(IKivConfCtrl, SetWaterMarkEnable, tagSDKERR, (tagWaterMarkEnableType enableType), (enableType))         \
    X(IKivConfCtrl, ModifyInterruptSharePermission, tagSDKERR, (tagInterruptSharePermission permission),      \
      (permission))                                                                                           \
    X(IKivConfCtrl, ControlBreakoutConf, tagSDKERR, (ControlBreakoutType controlType), (controlType))         \
    X(IKivConfCtrl, UpdateAllowJoinUserType, tagSDKERR, (tagConfAllowJoinUserType userType), (userType))      \
    X(IKivConfCtrl, SwitchProjectionToConf, tagSDKERR, (), ()) \
    X(IKivConfCtrl, AllowAllWaitingAttendeeEnter, tagSDKERR, (), ()) \
    X(IKivConfCtrl, AllowAttendeeRename, tagSDKERR, (unsigned int isAllow), (isAllow)) \
    X(IKivConfCtrl, AllowAudienceSpeak, tagSDKERR, (unsigned int userId, unsigned int isAllow), (userId, isAllow)) \
    X(IKivConfCtrl, BroadcastAttendee, tagSDKERR, (unsigned int userId, unsigned int isBroadcast), \
      (userId, isBroadcast)) \
    X(IKivConfCtrl, BroadcastAuxPic, tagSDKERR, (unsigned int userId, unsigned int isBroadcast), \
      (userId, isBroadcast)) \
    X(IKivConfCtrl, AddBreakoutSubConf, tagSDKERR, (const char* subConfName), (subConfName)) \
    X(IKivConfCtrl, AskHelp, tagSDKERR, (const tagAskHelpParam* askParam), (askParam)) \
    X(IKivConfCtrl, AnswerHelp, tagSDKERR, (const tagAnswerHelpParam* answerParam), (answerParam)) \
    X(IKivConfCtrl, JoinBreakoutConfById, tagSDKERR, (const tagJoinBreakoutConfParam* joinParam), (joinParam))

#define KIVSDK_OPS_IKivConfState(X)                                                                           \
    X(IKivConfState, SetNotifyCallback, tagSDKERR, (IKivConfStateNotifyCallback * callback), (callback))      \
    X(IKivConfState, SetLocalVideoInfoNotifyCallback, tagSDKERR, (IKivVideoInfoNotifyCallback * callback),    \
      (callback))                                                                                             \
    X(IKivConfState, SetSpecialVideoInfoNotifyCallback, tagSDKERR, (IKivVideoInfoNotifyCallback * callback),  \
      (callback))                                                                                             \
    X(IKivConfState, SetNormalVideoInfoNotifyCallback, tagSDKERR, (IKivVideoInfoNotifyCallback * callback),   \
      (callback))                                                                                             \
    X(IKivConfState, GetMeetingInfo, tagSDKERR, (tagMeetingInfo * meetingInfo), (meetingInfo))                \
    X(IKivConfState, GetSelfRole, tagConfRole, (), ())                                                        \
    X(IKivConfState, GetConfHasHost, unsigned int, (), ())                                                    \
    X(IKivConfState, GetSelfName, tagSDKERR, (tagSelfName * selfName), (selfName))                            \
    X(IKivConfState, GetAttendeeList, tagSDKERR, (KivList<tagAttendeeInfo> * attendeeList), (attendeeList))   \
    X(IKivConfState, GetAllAttendeeList, tagSDKERR, (KivList<tagAttendeeInfo> * attendeeList),                \
      (attendeeList))                                                                                         \
    X(IKivConfState, GetAttendeeByUserId, tagSDKERR, (unsigned int userId, tagAttendeeInfo* attendeeInfo),    \
      (userId, attendeeInfo))                                                                                 \
    X(IKivConfState, GetSelfShareState, unsigned int, (), ())                                                 \
    X(IKivConfState, GetSelfShareMode, tagConfShareMode, (), ())                                              \
    X(IKivConfState, GetConfModeType, int, (), ())                                                            \
    X(IKivConfState, GetConfIsPaused, unsigned int, (), ())                                                   \
    X(IKivConfState, GetConfIsSupportSubtitle, unsigned int, (), ())                                          \
    X(IKivConfState, GetConfIsAllowAudienceJoin, unsigned int, (), ())                                        \
    X(IKivConfState, GetConfSupportSimuInterpret, unsigned int, (), ())                                       \
    X(IKivConfState, GetConfVmrMaxDuration, unsigned int, (), ())                                             \
    X(IKivConfState, GetConfCtrlState, unsigned int, (), ())                                                  \
    X(IKivConfState, GetConfEnableCancelShare, unsigned int, (), ())                                          \
    X(IKivConfState, GetConfForbiddenScreenShotsEnable, tagForbiddenScreenShotsEnableType, (), ())            \
    X(IKivConfState, GetConfWaterMarkEnable, tagWaterMarkEnableType, (), ())                                  \
    X(IKivConfState, GetConfCorpSupportWaterMark, unsigned int, (), ())                                       \
    X(IKivConfState, GetConfCorpForcedEnableWaterMark, unsigned int, (), ())                                  \
    X(IKivConfState, GetConfEnableDataGuardAudio, unsigned int, (), ())                                       \
    X(IKivConfState, GetConfEnableDataGuardVideo, unsigned int, (), ())                                       \
    X(IKivConfState, GetConfCorpEnableDataGuardAudio, unsigned int, (), ())                                   \
    X(IKivConfState, GetConfCorpEnableDataGuardVideo, unsigned int, (), ())                                   \
    X(IKivConfState, GetInterruptSharePermission, tagInterruptSharePermission, (), ())                        \
    X(IKivConfState, GetIsAllowOpenCamera, unsigned int, (), ())                                              \
    X(IKivConfState, GetJoinStatus, tagJoinStatusType, (), ())                                                \
    X(IKivConfState, GetOnlyOpenCameraShowState, OnlyOpenCameraShowState, (), ())                            \
    X(IKivConfState, GetSummaryState, tagSummaryState, (), ())                                                \
    X(IKivConfState, GetBreakoutConfState, BreakoutConfStatus, (), ()) \
    X(IKivConfState, GetAudienceListLimit, unsigned int, (), ()) \
    X(IKivConfState, GetConfAudienceSize, unsigned int, (), ()) \
    X(IKivConfState, GetAudienceSizeInfo, tagSDKERR, (tagConfAttendeeSizeInfo * sizeInfo), (sizeInfo)) \
    X(IKivConfState, GetConfAttendeeSize, tagSDKERR, (tagConfAttendeeSizeInfo * sizeInfo), (sizeInfo)) \
    X(IKivConfState, GetConfAudienceVideoLayout, int, (), ()) \
    X(IKivConfState, GetChatPermission, int, (), ()) \
    X(IKivConfState, GetConfIsAllowRename, unsigned int, (), ()) \
    X(IKivConfState, GetSelfHandup, unsigned int, (), ()) \
    X(IKivConfState, GetConfIsAllMuted, unsigned int, (), ()) \
    X(IKivConfState, GetConfIsAllowUnmute, unsigned int, (), ()) \
    X(IKivConfState, GetConfIsOpenWaitingRoom, unsigned int, (), ()) \
    X(IKivConfState, GetSelfHasLocalRecordPermission, unsigned int, (), ()) \
    X(IKivConfState, GetConfSupportCohost, unsigned int, (), ()) \
    X(IKivConfState, GetConfSupportInviteShare, unsigned int, (), ()) \
    X(IKivConfState, GetConfSupportWaitingRoom, unsigned int, (), ()) \
    X(IKivConfState, GetConfIsLocked, unsigned int, (), ()) \
    X(IKivConfState, GetConfAllowJoinUserType, int, (), ()) \
    X(IKivConfState, GetSelfAllowSpeak, unsigned int, (), ()) \
    X(IKivConfState, GetSelfHasRetrieveHostPermission, unsigned int, (), ()) \
    X(IKivConfState, GetSelfCanSwitchToAudience, unsigned int, (), ()) \
    X(IKivConfState, GetSelfIsInvitedShare, unsigned int, (), ()) \
    X(IKivConfState, GetConfIsSimuInterpretOpened, unsigned int, (), ()) \
    X(IKivConfState, GetConfCloudLiveState, int, (), ()) \
    X(IKivConfState, GetConfLiveBroadcastState, int, (), ()) \
    X(IKivConfState, GetSelfHasLivePermission, unsigned int, (), ()) \
    X(IKivConfState, GetSupportInviteCamera, unsigned int, (), ()) \
    X(IKivConfState, GetEnableForceCloseCamera, unsigned int, (), ()) \
    X(IKivConfState, GetSupportInviteMic, unsigned int, (), ()) \
    X(IKivConfState, GetIsInviteOpenMic, unsigned int, (), ()) \
    X(IKivConfState, GetSelfInterpreter, tagSDKERR, (tagSelfInterpreterInfo * interpreterInfo), (interpreterInfo)) \
    X(IKivConfState, GetBreakoutConfInfo, tagSDKERR, (tagBreakoutConfInfo * confInfo), (confInfo)) \
    X(IKivConfState, GetBreakoutConfSetting, tagSDKERR, (tagBreakoutConfSetting * setting), (setting)) \
    X(IKivConfState, GetSelfBreakoutConfInfo, tagSDKERR, (tagBreakoutConfAttendeeInfo * selfInfo), (selfInfo)) \
    X(IKivConfState, GetSubConfListBeforeBreakoutConf, tagSDKERR, (KivList<tagBreakoutSubConfInfo> * list), \
      (list)) \
    X(IKivConfState, GetSubConfListInBreakoutConf, tagSDKERR, (KivList<tagBreakoutSubConfInfo> * list), (list)) \
    X(IKivConfState, GetAttendeeListSupportBreakoutConf, tagSDKERR, \
      (KivList<tagBreakoutConfAttendeeInfo> * list), (list)) \
    X(IKivConfState, GetAttendeesListBeforeBreakoutConf, tagSDKERR, \
      (KivList<tagBreakoutConfAttendeeInfo> * list), (list)) \
    X(IKivConfState, GetAttendeeListInBreakoutConf, tagSDKERR, (KivList<tagBreakoutConfAttendeeInfo> * list), \
      (list)) \
    X(IKivConfState, GetBroadcastAuxPicInfo, tagSDKERR, (tagBroadcastAuxPicInfo * info), (info))

#define KIVSDK_OPS_IKivDeviceMgr(X)                                                                           \
    X(IKivDeviceMgr, SetResultCallback, tagSDKERR, (IKivConfDeviceResultCallback * callback), (callback))     \
    X(IKivDeviceMgr, SetNotifyCallback, tagSDKERR, (IKivConfDeviceNotifyCallback * callback), (callback))     \
    X(IKivDeviceMgr, GetMicDevices, tagSDKERR, (KivList<tagMicDetailInfo> * micList), (micList))              \
    X(IKivDeviceMgr, GetSpeakerDevices, tagSDKERR, (KivList<tagSpkDetailInfo> * speakerList), (speakerList))  \
    X(IKivDeviceMgr, GetCameraDevices, tagSDKERR, (KivList<tagCameraDetailInfo> * cameraList), (cameraList))  \
    X(IKivDeviceMgr, ModifyMicrophoneIndex, tagSDKERR, (unsigned int index), (index))                         \
    X(IKivDeviceMgr, ModifyCameraIndex, tagSDKERR, (unsigned int index), (index))                             \
    X(IKivDeviceMgr, MuteMicrophone, tagSDKERR, (unsigned int isMute), (isMute))                              \
    X(IKivDeviceMgr, MuteSpeaker, tagSDKERR, (unsigned int isMute), (isMute))                                 \
    X(IKivDeviceMgr, OpenCamera, tagSDKERR, (unsigned int isOpen), (isOpen))                                  \
    X(IKivDeviceMgr, GetMicrophoneMute, tagSDKERR, (unsigned int* isMute), (isMute))                          \
    X(IKivDeviceMgr, GetSpeakerMute, tagSDKERR, (unsigned int* isMute), (isMute))                             \
    X(IKivDeviceMgr, EnableHowlingSuppression, tagSDKERR, (unsigned int isEnable), (isEnable))                \
    X(IKivDeviceMgr, EnableHowlingDetection, tagSDKERR, (unsigned int isEnable), (isEnable))                  \
    X(IKivDeviceMgr, MuteSystemSpeaker, tagSDKERR, (unsigned int isMute), (isMute))                           \
    X(IKivDeviceMgr, OpenSystemMic, tagSDKERR, (unsigned int isOpen), (isOpen))                               \
    X(IKivDeviceMgr, ModifyCameraRotation, tagSDKERR, (int rotation), (rotation))                             \
    X(IKivDeviceMgr, GetCpuLevel, int, (), ())                                                                \
    X(IKivDeviceMgr, GetAlgoAbility, tagAlgoAbility, (), ())                                                  \
    X(IKivDeviceMgr, EnableBeauty, tagSDKERR, (unsigned int isEnable), (isEnable))                            \
    X(IKivDeviceMgr, EnableBrighten, tagSDKERR, (unsigned int isEnable), (isEnable))                          \
    X(IKivDeviceMgr, SetOAVRecover, tagSDKERR, (unsigned int isRecover), (isRecover))                         \
    X(IKivDeviceMgr, SetScreenMode, tagSDKERR, (int mode), (mode))                                            \
    X(IKivDeviceMgr, GetOriginAudioVolume, int, (), ())                                                       \
    X(IKivDeviceMgr, StartPlayFile, tagSDKERR, (int loopCount, const char* filePath, unsigned int* playHandle), \
      (loopCount, filePath, playHandle))                                                                      \
    X(IKivDeviceMgr, StopPlayFile, tagSDKERR, (unsigned int playHandle), (playHandle)) \
    X(IKivDeviceMgr, ModifySpeakerIndex, tagSDKERR, (unsigned int index), (index))

#define KIVSDK_OPS_IKivLogin(X)                                                                               \
    X(IKivLogin, SetResultCallback, tagSDKERR, (IKivLoginResultCallback * callback), (callback))              \
    X(IKivLogin, SetNotifyCallback, tagSDKERR, (IKivLoginNotifyCallback * callback), (callback))              \
    X(IKivLogin, Logout, tagSDKERR, (), ())                                                                   \
    X(IKivLogin, GetLoginStateInfo, tagSDKERR, (tagLoginStateInfo * stateInfo), (stateInfo))                  \
    X(IKivLogin, QueryNonce, tagSDKERR, (), ())                                                               \
    X(IKivLogin, QueryNonceInfoByType, tagSDKERR, (tagNonceType nonceType), (nonceType))                      \
    X(IKivLogin, GetDeviceInfo, tagSDKERR, (), ())                                                            \
    X(IKivLogin, CancelDownloadUpgrade, tagSDKERR, (), ())                                                    \
    X(IKivLogin, SetHasImInConf, tagSDKERR, (unsigned int hasIm), (hasIm))                                    \
    X(IKivLogin, SwitchToForeground, tagSDKERR, (), ())                                                       \
    X(IKivLogin, NetDialTest, tagSDKERR, (unsigned int serialNumber), (serialNumber))

#define KIVSDK_OPS_IKivNetwork(X)                                                                             \
    X(IKivNetwork, SetNetworkMode, tagSDKERR, (const tagNetworkModeParam* modeParam), (modeParam))            \
    X(IKivNetwork, SetDeviceSleepState, tagSDKERR, (unsigned int isSleep), (isSleep))                         \
    X(IKivNetwork, SetServerAddress, tagSDKERR, (const tagServerAddressParam* addressParam), (addressParam))  \
    X(IKivNetwork, SetProxy, tagSDKERR, (const tagProxyParam* proxyParam), (proxyParam))                      \
    X(IKivNetwork, SetServerDomainStrategy, tagSDKERR, (const tagServerDomainStrategy* strategy), (strategy))

#define KIVSDK_OPS_IKivConfUsg(X)                                                                             \
    X(IKivConfUsg, SetResultCallback, tagSDKERR, (IKivConfUsgResultCallback * callback), (callback))          \
    X(IKivConfUsg, SetNotifyCallback, tagSDKERR, (IKivConfUsgNotifyCallback * callback), (callback))          \
    X(IKivConfUsg, SendMsgToController, tagSDKERR, (const char* msg), (msg))

#define KIVSDK_OPS_IKivPrivateConfMgr(X)                                                                      \
    X(IKivPrivateConfMgr, SetResultCallback, tagSDKERR, (IKivPrivateConfMgrResultCallback * callback),        \
      (callback))                                                                                             \
    X(IKivPrivateConfMgr, SetNotifyCallback, tagSDKERR, (IKivPrivateConfMgrNotifyCallback * callback),        \
      (callback))                                                                                             \
    X(IKivPrivateConfMgr, SetUploadKeyLog, tagSDKERR, (unsigned int isOpen), (isOpen))                       \
    X(IKivPrivateConfMgr, QueryNonceByType, tagSDKERR, (tagNonceType nonceType), (nonceType))                 \
    X(IKivPrivateConfMgr, RefreshSlider, tagSDKERR, (), ())                                                   \
    X(IKivPrivateConfMgr, QueryHistoryConfAttendee, tagSDKERR, (const char* confUuid), (confUuid))            \
    X(IKivPrivateConfMgr, JoinConfByLink, tagSDKERR, (const tagJoinConfByLinkParam* joinParam), (joinParam))  \
    X(IKivPrivateConfMgr, JoinConfByRandom, tagSDKERR, (const tagJoinConfByRandomParam* joinParam),           \
      (joinParam))                                                                                            \
    X(IKivPrivateConfMgr, JoinConfByNonce, tagSDKERR, (const tagJoinConfByNonceParam* joinParam), (joinParam))\
    X(IKivPrivateConfMgr, JoinConfDirect, tagSDKERR, (const tagEnterConfParam* enterParam), (enterParam)) \
    X(IKivPrivateConfMgr, JoinConfByVerifyCode, tagSDKERR, (const char* verifyCode, int autoRegMode), \
      (verifyCode, autoRegMode)) \
    X(IKivPrivateConfMgr, RequestVerifycode, tagSDKERR, (int pointX, int slideTime), (pointX, slideTime)) \
    X(IKivPrivateConfMgr, BookCtdConf, tagSDKERR, (const tagBookConfParam* bookParam), (bookParam)) \
    X(IKivPrivateConfMgr, CancelPair, tagSDKERR, (unsigned long long pairId, int reason), (pairId, reason)) \
    X(IKivPrivateConfMgr, ApplyDocOperateRight, tagSDKERR, (const tagApplyDocOperRightParam* param), (param)) \
    X(IKivPrivateConfMgr, QueryHistoryConflist, tagSDKERR, (unsigned long long beginTime, unsigned long long endTime), \
      (beginTime, endTime)) \
    X(IKivPrivateConfMgr, QueryLocalHistoryConflist, tagSDKERR, \
      (unsigned long long beginTime, unsigned long long endTime), (beginTime, endTime)) \
    X(IKivPrivateConfMgr, CheckNeedSliderAuth, tagSDKERR, (const char* phoneNumber, const char* countryCode), \
      (phoneNumber, countryCode)) \
    X(IKivPrivateConfMgr, QueryHistoryConfRecordFile, tagSDKERR, (const char* confUuid), (confUuid)) \
    X(IKivPrivateConfMgr, InitPairServer, tagSDKERR, (int mode, int maxNum, int option), (mode, maxNum, option)) \
    X(IKivPrivateConfMgr, UninitPairServer, tagSDKERR, (), ())

#define KIVSDK_OPS_IKivPrivateConfCtrl(X)                                                                     \
    X(IKivPrivateConfCtrl, SetResultCallback, tagSDKERR, (IKivPrivateConfCtrlResultCallback * callback),      \
      (callback))                                                                                             \
    X(IKivPrivateConfCtrl, SetNotifyCallback, tagSDKERR, (IKivPrivateConfCtrlNotifyCallback * callback),      \
      (callback))                                                                                             \
    X(IKivPrivateConfCtrl, ResetConfData, tagSDKERR, (), ())                                                  \
    X(IKivPrivateConfCtrl, SetExtendConfDuration, tagSDKERR, (unsigned int minutes), (minutes))               \
    X(IKivPrivateConfCtrl, SetAnnotationPermission, tagSDKERR,                                                \
      (AnnotationPermission permission, unsigned int isConfLevel), (permission, isConfLevel))

#define KIVSDK_OPS_IKivPrivateConfState(X)                                                                    \
    X(IKivPrivateConfState, SetNotifyCallback, tagSDKERR, (IKivPrivateConfStateNotifyCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfState, GetConfMediaFlowMode, tagConfMediaFlowMode, (), ())                               \
    X(IKivPrivateConfState, GetAnnotationPermission, AnnotationPermission, (unsigned int isConfLevel),        \
      (isConfLevel))

#define KIVSDK_OPS_IKivPrivateConfShare(X)                                                                    \
    X(IKivPrivateConfShare, SetResultCallback, tagSDKERR, (IKivPrivateConfShareResultCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfShare, SetNotifyCallback, tagSDKERR, (IKivPrivateConfShareNotifyCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfShare, StopDataShare, tagSDKERR, (), ())                                                 \
    X(IKivPrivateConfShare, IsDataInConf, unsigned int, (), ())                                               \
    X(IKivPrivateConfShare, GetDataMemberList, tagSDKERR, (KivList<tagDataMemberInfo> * memberList),          \
      (memberList))                                                                                           \
    X(IKivPrivateConfShare, GrantRemoteControl, tagSDKERR, (unsigned int userId, unsigned int isGrant),       \
      (userId, isGrant))                                                                                      \
    X(IKivPrivateConfShare, RejectRemoteControl, tagSDKERR, (unsigned int userId), (userId))                  \
    X(IKivPrivateConfShare, SetShareAudio, tagSDKERR, (unsigned int isOpen), (isOpen))                        \
    X(IKivPrivateConfShare, GetShareCaptureType, tagSDKERR, (tagShareCaptureType * captureType), (captureType))\
    X(IKivPrivateConfShare, SetShareCaptureType, tagSDKERR, (tagShareCaptureType captureType), (captureType)) \
    X(IKivPrivateConfShare, SetShareQualityStrategy, tagSDKERR, (unsigned int isQualityFirst),                \
      (isQualityFirst))                                                                                       \
    X(IKivPrivateConfShare, SetShareStrategy, tagSDKERR, (int shareStrategy), (shareStrategy))                \
    X(IKivPrivateConfShare, SetConfFrameRate, tagSDKERR, (int frameRate), (frameRate))                        \
    X(IKivPrivateConfShare, SetIsFilterShareWnd, tagSDKERR, (unsigned int isFilter), (isFilter))              \
    X(IKivPrivateConfShare, SetTransparentWindow, tagSDKERR, (HWND__ * window, unsigned int isTransparent),   \
      (window, isTransparent))                                                                                \
    X(IKivPrivateConfShare, AttachIndependentAnnoWnd, tagSDKERR, (HWND__ * window), (window))                 \
    X(IKivPrivateConfShare, StartDataShareAnnotation, tagSDKERR, (unsigned int userId), (userId))             \
    X(IKivPrivateConfShare, StopIndependentAnno, tagSDKERR, (), ())                                           \
    X(IKivPrivateConfShare, UpdateAnnotCursorCaptureStatus, tagSDKERR, (unsigned int isPauseCapture),         \
      (isPauseCapture))                                                                                       \
    X(IKivPrivateConfShare, StartBGMDetect, tagSDKERR, (), ())                                                \
    X(IKivPrivateConfShare, StopBGMDetect, tagSDKERR, (), ())                                                 \
    X(IKivPrivateConfShare, SetBGMDetectSensitivity, tagSDKERR, (int level), (level))                        \
    X(IKivPrivateConfShare, StartMultiScreenShare, tagSDKERR,                                                 \
      (HWND__ * window, unsigned int monitorIndex, int shareAudio, unsigned int shareStrategy),                \
      (window, monitorIndex, shareAudio, shareStrategy))                                                      \
    X(IKivPrivateConfShare, StartCameraShare, tagSDKERR,                                                      \
      (unsigned int cameraIndex, int shareAudio, unsigned int shareStrategy),                                 \
      (cameraIndex, shareAudio, shareStrategy))                                                               \
    X(IKivPrivateConfShare, StartWhiteBoard, tagSDKERR,                                                       \
      (unsigned int reserved1, unsigned int reserved2, int value, int shareAudio, unsigned int shareStrategy), \
      (reserved1, reserved2, value, shareAudio, shareStrategy))

#define KIVSDK_OPS_IKivPrivateDeviceMgr(X)                                                                    \
    X(IKivPrivateDeviceMgr, SetResultCallback, tagSDKERR, (IKivPrivateConfDeviceResultCallback * callback),   \
      (callback))                                                                                             \
    X(IKivPrivateDeviceMgr, SetNotifyCallback, tagSDKERR, (IKivPrivateConfDeviceNotifyCallback * callback),   \
      (callback))                                                                                             \
    X(IKivPrivateDeviceMgr, SetCpuLevel, tagSDKERR, (int level), (level))                                     \
    X(IKivPrivateDeviceMgr, SetCpuThreshold, tagSDKERR,                                                       \
      (unsigned int above, unsigned int belowSlow, unsigned int belowQuick), (above, belowSlow, belowQuick))  \
    X(IKivPrivateDeviceMgr, SetUserSettingInfo, tagSDKERR, (const tagUserSettingInfo* settingInfo),           \
      (settingInfo))                                                                                          \
    X(IKivPrivateDeviceMgr, SetMicAutoVolume, tagSDKERR, (unsigned int isOpen), (isOpen))                    \
    X(IKivPrivateDeviceMgr, GetVideoPreviewState, unsigned int, (), ())                                       \
    X(IKivPrivateDeviceMgr, GetWinClientType, tagWinClientType, (), ())                                       \
    X(IKivPrivateDeviceMgr, OpenAudioPreview, tagSDKERR, (unsigned int sessionId), (sessionId))               \
    X(IKivPrivateDeviceMgr, StopAudioPreview, tagSDKERR, (unsigned int sessionId), (sessionId))               \
    X(IKivPrivateDeviceMgr, SetAudioAgcMaxGain, tagSDKERR, (int level), (level))                              \
    X(IKivPrivateDeviceMgr, SetDeviceVolume, tagSDKERR, (tagDeviceType deviceType, unsigned int volume),      \
      (deviceType, volume))                                                                                   \
    X(IKivPrivateDeviceMgr, GetDeviceVolume, tagSDKERR, (tagDeviceType deviceType, unsigned int* volume),     \
      (deviceType, volume))                                                                                   \
    X(IKivPrivateDeviceMgr, SetVideoQualityMode, tagSDKERR, (int mode), (mode))                               \
    X(IKivPrivateDeviceMgr, SetVideoResolutionMode, tagSDKERR, (int mode), (mode))                            \
    X(IKivPrivateDeviceMgr, SetVideoQualityAssessmentModelPath, tagSDKERR, (const char* path), (path))        \
    X(IKivPrivateDeviceMgr, EnableConfHighResolution, tagSDKERR, (unsigned int isEnable), (isEnable))         \
    X(IKivPrivateDeviceMgr, EnableHighResolutionSvcMode, tagSDKERR, (unsigned int isEnable), (isEnable))      \
    X(IKivPrivateDeviceMgr, SetActiveOriginSound, tagSDKERR, (unsigned int isActive), (isActive))

#define KIVSDK_OPS_IKivPrivateLogin(X)                                                                        \
    X(IKivPrivateLogin, SetResultCallback, tagSDKERR, (IKivPrivateLoginResultCallback * callback),            \
      (callback))                                                                                             \
    X(IKivPrivateLogin, SetNotifyCallback, tagSDKERR, (IKivPrivateLoginNotifyCallback * callback),            \
      (callback))                                                                                             \
    X(IKivPrivateLogin, LoginByAccount, tagSDKERR, (const tagLoginByAccountParam* loginParam), (loginParam))  \
    X(IKivPrivateLogin, SetClientType, tagSDKERR, (const tagClientTypeParam* clientType), (clientType))       \
    X(IKivPrivateLogin, RefreshAccessToken, tagSDKERR, (), ())                                                \
    X(IKivPrivateLogin, RemoveDeviceBinding, tagSDKERR, (), ())                                               \
    X(IKivPrivateLogin, GetDeviceResource, tagSDKERR, (), ())                                                 \
    X(IKivPrivateLogin, GetSSOAuthorizeUrl, tagSDKERR, (const char* domain), (domain))                        \
    X(IKivPrivateLogin, SetLatestConfNoticeChecked, tagSDKERR, (), ())                                     \
    X(IKivPrivateLogin, ReportPairLink, tagSDKERR, (const tagLinkBindInfoList* bindList), (bindList))

#define KIVSDK_OPS_IKivPrivateNetwork(X)                                                                      \
    X(IKivPrivateNetwork, SetTlsVerify, tagSDKERR, (const tagTlsVerifyParam* verifyParam), (verifyParam))     \
    X(IKivPrivateNetwork, SetLocalIp, tagSDKERR, (const char* localIp), (localIp))                            \
    X(IKivPrivateNetwork, SetSignalProxy, tagSDKERR, (const char* domain), (domain)) \
    X(IKivPrivateNetwork, GetSvnUrl, tagSDKERR, (char* url), (url))

#define KIVSDK_OPS_IKivPrivateUtils(X)                                                                        \
    X(IKivPrivateUtils, SetResultCallback, tagSDKERR, (IKivPrivateUtilsResultCallback * callback), (callback))\
    X(IKivPrivateUtils, SetNotifyCallback, tagSDKERR, (IKivPrivateUtilsNotifyCallback * callback), (callback))\
    X(IKivPrivateUtils, QueryConfigCacheByKey, tagSDKERR,                                                     \
      (const char* key, int maxCount, KivList<tagUtilsConfigCache>* cacheList), (key, maxCount, cacheList))   \
    X(IKivPrivateUtils, SingleAddConfigCache, tagSDKERR, (const tagUtilsConfigCache* cache), (cache))         \
    X(IKivPrivateUtils, SetCpuAndMemoryParam, tagSDKERR, (const tagCpuAndMemoryParam* param), (param))        \
    X(IKivPrivateUtils, StartEvent, tagSDKERR, (const char* eventName), (eventName))                          \
    X(IKivPrivateUtils, FinishEvent, tagSDKERR, (const char* eventName, const char* eventData),               \
      (eventName, eventData))                                                                                 \
    X(IKivPrivateUtils, AddUserTrack, tagSDKERR, (const tagUserTrackParam* track), (track)) \
    X(IKivPrivateUtils, EncryptThenBase64Encode, tagSDKERR, \
      (const char* plainText, char* output, unsigned int outputSize), (plainText, output, outputSize)) \
    X(IKivPrivateUtils, Base64DecodeThenDecrypt, tagSDKERR, \
      (const char* cipherText, char* output, unsigned int outputSize), (cipherText, output, outputSize))

#define KIVSDK_OPS_IKivPrivateConfArAssist(X)                                                                 \
    X(IKivPrivateConfArAssist, SetResultCallback, tagSDKERR,                                                  \
      (IKivPrivateConfArAssistResultCallback * callback), (callback))                                         \
    X(IKivPrivateConfArAssist, SetNotifyCallback, tagSDKERR,                                                  \
      (IKivPrivateConfArAssistNotifyCallback * callback), (callback))                                         \
    X(IKivPrivateConfArAssist, GetConfArAssistState, tagArAssistState, (), ())

// Interfaces reached through KivNativeSDK, then through KivPrivateNativeSDK, as X(Interface, Getter).
#define KIVSDK_PUBLIC_INTERFACES(X)                                                                           \
    X(IKivConfMgr, GetConfMgrApi)                                                                             \
    X(IKivConfCtrl, GetConfCtrlApi)                                                                           \
    X(IKivConfState, GetConfStateApi)                                                                         \
    X(IKivDeviceMgr, GetDeviceMgrApi)                                                                         \
    X(IKivLogin, GetLoginApi)                                                                                 \
    X(IKivNetwork, GetNetworkApi)                                                                             \
    X(IKivConfUsg, GetConfUsgApi)
#define KIVSDK_PRIVATE_INTERFACES(X)                                                                          \
    X(IKivPrivateConfMgr, GetPrivateConfMgrApi)                                                               \
    X(IKivPrivateConfCtrl, GetPrivateConfCtrlApi)                                                             \
    X(IKivPrivateConfState, GetPrivateConfStateApi)                                                           \
    X(IKivPrivateConfShare, GetPrivateConfShareApi)                                                           \
    X(IKivPrivateDeviceMgr, GetPrivateDeviceMgrApi)                                                           \
    X(IKivPrivateLogin, GetPrivateLoginApi)                                                                   \
    X(IKivPrivateNetwork, GetPrivateNetworkApi)                                                               \
    X(IKivPrivateUtils, GetPrivateUtilsApi)                                                                   \
    X(IKivPrivateConfArAssist, GetPrivateConfArAssistApi)
