// What the simulated service does for each operation that changes or reads its state. Every
// operation without an overload here returns its scripted result, or 0, and raises only the
// callbacks its scenario rule names.
#pragma once

#include "sim_core.h"

namespace kivsim {

using KIVSDK::tagSDKERR;

// Receiver registration: the first operations of each interface.
#define KIVSIM_REGISTER(op, type, slot)                                           \
    inline Outcome<tagSDKERR> On(Simulator& s, ops::op, KIVSDK::type* receiver) { \
        s.receivers().slot.store(receiver);                                       \
        return {};                                                                \
    }
KIVSIM_REGISTER(IKivConfMgr_SetResultCallback, IKivConfMgrResultCallback, IKivConfMgrResultCallback)
KIVSIM_REGISTER(IKivConfMgr_SetNotifyCallback, IKivConfMgrNotifyCallback, IKivConfMgrNotifyCallback)
KIVSIM_REGISTER(IKivConfCtrl_SetResultCallback, IKivConfCtrlResultCallback, IKivConfCtrlResultCallback)
KIVSIM_REGISTER(IKivConfCtrl_SetNotifyCallback, IKivConfCtrlNotifyCallback, IKivConfCtrlNotifyCallback)
KIVSIM_REGISTER(IKivConfState_SetNotifyCallback, IKivConfStateNotifyCallback, IKivConfStateNotifyCallback)
KIVSIM_REGISTER(IKivConfState_SetLocalVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback, localVideo)
KIVSIM_REGISTER(IKivConfState_SetSpecialVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback, specialVideo)
KIVSIM_REGISTER(IKivConfState_SetNormalVideoInfoNotifyCallback, IKivVideoInfoNotifyCallback, normalVideo)
KIVSIM_REGISTER(IKivDeviceMgr_SetNotifyCallback, IKivConfDeviceNotifyCallback, IKivConfDeviceNotifyCallback)
KIVSIM_REGISTER(IKivLogin_SetResultCallback, IKivLoginResultCallback, IKivLoginResultCallback)
KIVSIM_REGISTER(IKivLogin_SetNotifyCallback, IKivLoginNotifyCallback, IKivLoginNotifyCallback)
KIVSIM_REGISTER(IKivConfUsg_SetResultCallback, IKivConfUsgResultCallback, usgResult)
KIVSIM_REGISTER(IKivConfUsg_SetNotifyCallback, IKivConfUsgNotifyCallback, IKivConfUsgNotifyCallback)
KIVSIM_REGISTER(IKivPrivateConfMgr_SetResultCallback, IKivPrivateConfMgrResultCallback,
                IKivPrivateConfMgrResultCallback)
KIVSIM_REGISTER(IKivPrivateConfMgr_SetNotifyCallback, IKivPrivateConfMgrNotifyCallback,
                IKivPrivateConfMgrNotifyCallback)
KIVSIM_REGISTER(IKivPrivateConfCtrl_SetResultCallback, IKivPrivateConfCtrlResultCallback,
                IKivPrivateConfCtrlResultCallback)
KIVSIM_REGISTER(IKivPrivateConfCtrl_SetNotifyCallback, IKivPrivateConfCtrlNotifyCallback,
                IKivPrivateConfCtrlNotifyCallback)
KIVSIM_REGISTER(IKivPrivateConfState_SetNotifyCallback, IKivPrivateConfStateNotifyCallback,
                IKivPrivateConfStateNotifyCallback)
KIVSIM_REGISTER(IKivPrivateConfShare_SetResultCallback, IKivPrivateConfShareResultCallback,
                IKivPrivateConfShareResultCallback)
KIVSIM_REGISTER(IKivPrivateConfShare_SetNotifyCallback, IKivPrivateConfShareNotifyCallback,
                IKivPrivateConfShareNotifyCallback)
KIVSIM_REGISTER(IKivPrivateDeviceMgr_SetNotifyCallback, IKivPrivateConfDeviceNotifyCallback,
                IKivPrivateConfDeviceNotifyCallback)
KIVSIM_REGISTER(IKivPrivateLogin_SetResultCallback, IKivPrivateLoginResultCallback, IKivPrivateLoginResultCallback)
KIVSIM_REGISTER(IKivPrivateLogin_SetNotifyCallback, IKivPrivateLoginNotifyCallback, IKivPrivateLoginNotifyCallback)
KIVSIM_REGISTER(IKivPrivateUtils_SetResultCallback, IKivPrivateUtilsResultCallback, IKivPrivateUtilsResultCallback)
KIVSIM_REGISTER(IKivPrivateUtils_SetNotifyCallback, IKivPrivateUtilsNotifyCallback, IKivPrivateUtilsNotifyCallback)
KIVSIM_REGISTER(IKivPrivateConfArAssist_SetResultCallback, IKivPrivateConfArAssistResultCallback,
                IKivPrivateConfArAssistResultCallback)
KIVSIM_REGISTER(IKivPrivateConfArAssist_SetNotifyCallback, IKivPrivateConfArAssistNotifyCallback,
                IKivPrivateConfArAssistNotifyCallback)
#undef KIVSIM_REGISTER

// Start-up and sign-in.
Outcome<tagSDKERR> On(Simulator& s, ops::KivPrivateNativeSDK_InitPrivate, KIVSDK::tagAppInfoParamPrivate* appInfo);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateLogin_LoginByAccount, const KIVSDK::tagLoginByAccountParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivLogin_Logout);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivLogin_GetLoginStateInfo, KIVSDK::tagLoginStateInfo* info);

// Meetings.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CreateConf, const KIVSDK::tagCreateConfInfo* info);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_JoinConfById, const KIVSDK::tagJoinConfByIdParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByLink,
                      const KIVSDK::tagJoinConfByLinkParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByRandom,
                      const KIVSDK::tagJoinConfByRandomParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByNonce,
                      const KIVSDK::tagJoinConfByNonceParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfDirect, const KIVSDK::tagEnterConfParam* param);
Outcome<unsigned int> On(Simulator& s, ops::IKivConfMgr_IsInConf);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_LeaveConf);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_EndConf);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfCtrl_ResetConfData);

// Meeting state and attendees.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetMeetingInfo, KIVSDK::tagMeetingInfo* info);
Outcome<KIVSDK::tagConfRole> On(Simulator& s, ops::IKivConfState_GetSelfRole);
Outcome<unsigned int> On(Simulator& s, ops::IKivConfState_GetConfHasHost);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSelfName, KIVSDK::tagSelfName* name);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeList, KIVSDK::KivList<KIVSDK::tagAttendeeInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAllAttendeeList,
                      KIVSDK::KivList<KIVSDK::tagAttendeeInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeByUserId, unsigned int userId,
                      KIVSDK::tagAttendeeInfo* info);

// Conference control.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_MuteAttendee, unsigned int userId, unsigned int isMute);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_MuteAllAttendee, unsigned int isMute, unsigned int allowUnmute);

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AttendeeHandsup, unsigned int userId, unsigned int isHandsup);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_RemoveAttendee, unsigned int userId);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_LockConf, unsigned int isLock);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_PauseConf, unsigned int isPause);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_Rename, const KIVSDK::tagRenameParam* param);
Outcome<unsigned int> On(Simulator& s, ops::IKivConfState_GetConfIsPaused);

// Own devices.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetMicDevices, KIVSDK::KivList<KIVSDK::tagMicDetailInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetSpeakerDevices,
                      KIVSDK::KivList<KIVSDK::tagSpkDetailInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetCameraDevices,
                      KIVSDK::KivList<KIVSDK::tagCameraDetailInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifyMicrophoneIndex, unsigned int index);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifyCameraIndex, unsigned int index);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifySpeakerIndex, unsigned int index);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_MuteMicrophone, unsigned int isMute);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_MuteSpeaker, unsigned int isMute);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_OpenCamera, unsigned int isOpen);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetMicrophoneMute, unsigned int* isMute);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetSpeakerMute, unsigned int* isMute);

// Answering, anonymous joins, booking and cancelling.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_AcceptConf, const KIVSDK::tagAcceptConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_JoinConfAnonymouslyById,
                      const KIVSDK::tagAnonymousJoinConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByVerifyCode, const char* verifyCode,
                      int autoRegMode);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_BookConf, const KIVSDK::tagBookConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_BookCtdConf, const KIVSDK::tagBookConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_BookCycleConf, const KIVSDK::tagCycleConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifyConf, const KIVSDK::tagModifyConfInfo* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifyCycleConf, const KIVSDK::tagModifyCycleConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifySubCycleConf,
                      const KIVSDK::tagModifySubCycleConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CancelCycleConf, const KIVSDK::tagCancelCycleConfParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CancelSubCycleConf,
                      const KIVSDK::tagCancelSubCycleConfParam* param);

// Host controls of the waiting room, renaming, audience and broadcasting; breakout help.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAllWaitingAttendeeEnter);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAttendeeRename, unsigned int isAllow);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAudienceSpeak, unsigned int userId, unsigned int isAllow);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_BroadcastAttendee, unsigned int userId, unsigned int isBroadcast);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_BroadcastAuxPic, unsigned int userId, unsigned int isBroadcast);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AddBreakoutSubConf, const char* subConfName);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AskHelp, const KIVSDK::tagAskHelpParam* param);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AnswerHelp, const KIVSDK::tagAnswerHelpParam* param);

// Breakout lists of the current meeting.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSubConfListBeforeBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutSubConfInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSubConfListInBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutSubConfInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeListSupportBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeesListBeforeBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeListInBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list);

// Usage tracking and the utilities' cipher.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_AddUserTrack, const KIVSDK::tagUserTrackParam* track);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_EncryptThenBase64Encode, const char* plainText, char* output,
                      unsigned int outputSize);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_Base64DecodeThenDecrypt, const char* cipherText, char* output,
                      unsigned int outputSize);

// Configuration cache.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_QueryConfigCacheByKey, const char* key, int maxCount,
                      KIVSDK::KivList<KIVSDK::tagUtilsConfigCache>* list);
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_SingleAddConfigCache,
                      const KIVSDK::tagUtilsConfigCache* cache);

// The private network's gateway address, into the caller's 256-byte buffer.
Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateNetwork_GetSvnUrl, char* url);

}  // namespace kivsim
