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
    X(IKivConfMgr, QueryConfInfo, tagSDKERR, (const char* confId), (confId))

#define KIVSDK_OPS_IKivConfCtrl(X)                                                                            \
    X(IKivConfCtrl, SetResultCallback, tagSDKERR, (IKivConfCtrlResultCallback * callback), (callback))        \
    X(IKivConfCtrl, SetNotifyCallback, tagSDKERR, (IKivConfCtrlNotifyCallback * callback), (callback))        \
    X(IKivConfCtrl, LeaveConf, tagSDKERR, (), ())                                                             \
    X(IKivConfCtrl, EndConf, tagSDKERR, (), ())                                                               \
    X(IKivConfCtrl, MuteAttendee, tagSDKERR, (unsigned int userId, unsigned int isMute), (userId, isMute))    \
    X(IKivConfCtrl, MuteAllAttendee, tagSDKERR, (unsigned int isMute), (isMute))                              \
    X(IKivConfCtrl, AttendeeHandsup, tagSDKERR, (unsigned int userId, unsigned int isHandsup),                \
      (userId, isHandsup))                                                                                    \
    X(IKivConfCtrl, RemoveAttendee, tagSDKERR, (unsigned int userId), (userId))                               \
    X(IKivConfCtrl, LockConf, tagSDKERR, (unsigned int isLock), (isLock))                                     \
    X(IKivConfCtrl, Rename, tagSDKERR, (unsigned int userId, const char* newName), (userId, newName))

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
      (userId, attendeeInfo))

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
    X(IKivDeviceMgr, GetMicrophoneMute, unsigned int, (), ())                                                 \
    X(IKivDeviceMgr, GetSpeakerMute, unsigned int, (), ())                                                    \
    X(IKivDeviceMgr, EnableHowlingSuppression, tagSDKERR, (unsigned int isEnable), (isEnable))                \
    X(IKivDeviceMgr, EnableHowlingDetection, tagSDKERR, (unsigned int isEnable), (isEnable))

#define KIVSDK_OPS_IKivLogin(X)                                                                               \
    X(IKivLogin, SetResultCallback, tagSDKERR, (IKivLoginResultCallback * callback), (callback))              \
    X(IKivLogin, SetNotifyCallback, tagSDKERR, (IKivLoginNotifyCallback * callback), (callback))              \
    X(IKivLogin, Logout, tagSDKERR, (), ())                                                                   \
    X(IKivLogin, GetLoginStateInfo, tagSDKERR, (tagLoginStateInfo * stateInfo), (stateInfo))

#define KIVSDK_OPS_IKivNetwork(X)                                                                             \
    X(IKivNetwork, SetNetworkMode, tagSDKERR, (int networkMode), (networkMode))                               \
    X(IKivNetwork, SetDeviceSleepState, tagSDKERR, (unsigned int isSleep), (isSleep))

#define KIVSDK_OPS_IKivConfUsg(X)                                                                             \
    X(IKivConfUsg, SetResultCallback, tagSDKERR, (IKivConfUsgResultCallback * callback), (callback))          \
    X(IKivConfUsg, SetNotifyCallback, tagSDKERR, (IKivConfUsgNotifyCallback * callback), (callback))          \
    X(IKivConfUsg, SendMsgToController, tagSDKERR, (const char* msg), (msg))

#define KIVSDK_OPS_IKivPrivateConfMgr(X)                                                                      \
    X(IKivPrivateConfMgr, SetResultCallback, tagSDKERR, (IKivPrivateConfMgrResultCallback * callback),        \
      (callback))                                                                                             \
    X(IKivPrivateConfMgr, SetNotifyCallback, tagSDKERR, (IKivPrivateConfMgrNotifyCallback * callback),        \
      (callback))                                                                                             \
    X(IKivPrivateConfMgr, SetUploadKeyLog, tagSDKERR, (unsigned int isOpen), (isOpen))

#define KIVSDK_OPS_IKivPrivateConfCtrl(X)                                                                     \
    X(IKivPrivateConfCtrl, SetResultCallback, tagSDKERR, (IKivPrivateConfCtrlResultCallback * callback),      \
      (callback))                                                                                             \
    X(IKivPrivateConfCtrl, SetNotifyCallback, tagSDKERR, (IKivPrivateConfCtrlNotifyCallback * callback),      \
      (callback))                                                                                             \
    X(IKivPrivateConfCtrl, ResetConfData, tagSDKERR, (), ())

#define KIVSDK_OPS_IKivPrivateConfState(X)                                                                    \
    X(IKivPrivateConfState, SetNotifyCallback, tagSDKERR, (IKivPrivateConfStateNotifyCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfState, GetConfMediaFlowMode, tagConfMediaFlowMode, (), ())

#define KIVSDK_OPS_IKivPrivateConfShare(X)                                                                    \
    X(IKivPrivateConfShare, SetResultCallback, tagSDKERR, (IKivPrivateConfShareResultCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfShare, SetNotifyCallback, tagSDKERR, (IKivPrivateConfShareNotifyCallback * callback),    \
      (callback))                                                                                             \
    X(IKivPrivateConfShare, StopDataShare, tagSDKERR, (), ())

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
    X(IKivPrivateDeviceMgr, SetMicAutoVolume, tagSDKERR, (unsigned int isOpen), (isOpen))

#define KIVSDK_OPS_IKivPrivateLogin(X)                                                                        \
    X(IKivPrivateLogin, SetResultCallback, tagSDKERR, (IKivPrivateLoginResultCallback * callback),            \
      (callback))                                                                                             \
    X(IKivPrivateLogin, SetNotifyCallback, tagSDKERR, (IKivPrivateLoginNotifyCallback * callback),            \
      (callback))                                                                                             \
    X(IKivPrivateLogin, LoginByAccount, tagSDKERR, (const tagLoginByAccountParam* loginParam), (loginParam))

#define KIVSDK_OPS_IKivPrivateNetwork(X)                                                                      \
    X(IKivPrivateNetwork, SetTlsVerify, tagSDKERR, (unsigned int isVerify), (isVerify))                       \
    X(IKivPrivateNetwork, SetLocalIp, tagSDKERR, (const char* localIp), (localIp))

#define KIVSDK_OPS_IKivPrivateUtils(X)                                                                        \
    X(IKivPrivateUtils, SetResultCallback, tagSDKERR, (IKivPrivateUtilsResultCallback * callback), (callback))\
    X(IKivPrivateUtils, SetNotifyCallback, tagSDKERR, (IKivPrivateUtilsNotifyCallback * callback), (callback))\
    X(IKivPrivateUtils, QueryConfigCacheByKey, tagSDKERR,                                                     \
      (const char* key, int maxCount, KivList<tagUtilsConfigCache>* cacheList), (key, maxCount, cacheList))   \
    X(IKivPrivateUtils, SingleAddConfigCache, tagSDKERR, (const tagUtilsConfigCache* cache), (cache))         \
    X(IKivPrivateUtils, SetCpuAndMemoryParam, tagSDKERR, (const tagCpuAndMemoryParam* param), (param))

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
