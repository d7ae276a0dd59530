#pragma once
// The meeting-service interface of the UI library. Callers bind by position, so the order
// below is fixed. Results are the interface's integer codes (0 accepted, 1 not handed
// over, 2 bad argument, 412100043 not signed in, 430400008 not in a meeting,
// 430400009 a meeting exists already).
#include <cstdint>
#include <list>
#include <string>

#include "INativeConfServiceCallback.h"
#include "KivUISdkRecords.h"

namespace Json {
class Value;
}

class INativeConfService {
public:
    virtual ~INativeConfService() = default;  // slot 0

    virtual int SetNativeConfServiceCallback(INativeConfServiceCallback* callback) = 0;                         // 1
    virtual void InitWinUI(const KIV_SDK_NAMESPACE::InitWinUIParam* param) = 0;                                 // 2
    virtual int InitConfLogic(const KIV_SDK_NAMESPACE::InitConfLogicParam* param) = 0;                          // 3
    virtual int ReleaseConfLogic() = 0;                                                                         // 4
    virtual int CreateInstantConf(const KIV_SDK_NAMESPACE::CreateConfParam* param) = 0;                         // 5
    virtual int JoinConf(const KIV_SDK_NAMESPACE::JoinConfParam* param, int isOpenSpk) = 0;                     // 6
    virtual int AnonymousJoinConf(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) = 0;                  // 7
    virtual int JoinConfByLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) = 0;                        // 8
    virtual int AddParticipants(const KIV_SDK_NAMESPACE::AttendeeBaseInfo* attendees, unsigned int count) = 0;  // 9
    virtual int LeaveConference(int isEndConf, int isExit) = 0;                                                 // 10
    virtual int StartShare(const KIV_SDK_NAMESPACE::ShareParam* param) = 0;                                     // 11
    virtual int StopShare() = 0;                                                                                // 12
    virtual int ChangeShareHWND(KivWndHandle shareHwnd) = 0;                                                    // 13
    virtual int GetAppVersion(char* buffer, int length) = 0;                                                    // 14
    virtual int FeedBack() = 0;                                                                                 // 15
    virtual int StarteShareScreenCast() = 0;                                                                    // 16
    virtual int StopShareScreenCast() = 0;                                                                      // 17
    virtual int NotifyAnnoInfoSave(int value) = 0;                                                              // 18
    virtual int SetLanguage(int languageType, const char* languageCode) = 0;                                    // 19
    virtual int SetDisplayNameInConf(const char* name) = 0;                                                     // 20
    virtual int SetShareScreenPermission(int isAllowed) = 0;                                                    // 21
    virtual int ShowOrHideFrameWnd(bool show) = 0;                                                              // 22
    virtual int CleanUISdkConfigInfo() = 0;                                                                     // 23
    virtual int SetTransparentWnd(const KivWndHandle* handles, int count) = 0;                                  // 24
    virtual int EnableFeature(int featureType, bool isEnable) = 0;                                              // 25
    virtual int EnableCapability(int capabilityType, bool isEnable) = 0;                                        // 26
    virtual int BookConf(const KIV_SDK_NAMESPACE::BookConfParam* param, int excludeSelf) = 0;                   // 27
    virtual void CancelConf(const char* confId, int isForce) = 0;                                               // 28
    virtual int EditConf(const KIV_SDK_NAMESPACE::EditConfParam* param, int excludeSelf) = 0;                   // 29
    virtual void GetConfList() = 0;                                                                             // 30
    virtual void GetVmrList() = 0;                                                                              // 31
    virtual void GetConfDetail(const char* confId) = 0;                                                         // 32
    virtual int ChangeVmrInfo(const KIV_SDK_NAMESPACE::ChangeVmrInfoParam* param) = 0;                          // 33
    virtual int SetContactInfo(const KIV_SDK_NAMESPACE::ContactInfoParam* param) = 0;                           // 34
    virtual int JoinConfByVerifyLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) = 0;                  // 35
    virtual int PopupWindow(int windowType, bool isShow) = 0;                                                   // 36
    virtual int ShowSettingWindow(const KIV_SDK_NAMESPACE::SettingWindowRequest* request) = 0;                  // 37
    virtual int StartCtdCall(const KIV_SDK_NAMESPACE::BookConfParam* param) = 0;                                // 38
    virtual int AnonymousJoinConfById(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) = 0;              // 39
    virtual int CheckSliderAndGetVerifyCode(int pointX, int slideTime) = 0;                                     // 40
    virtual int RequestVerifyCodeOrGetSlider(const char* phoneNumber, const char* country) = 0;                 // 41
    virtual int AnonymousJoinConfByVerifyCode(const char* verifyCode, int autoRegMode) = 0;                     // 42
    virtual int RefreshSliderNew() = 0;                                                                         // 43
    virtual int SetAvatar(const KIV_SDK_NAMESPACE::AvatarParam* param) = 0;                                     // 44
    virtual int StartCall(const KIV_SDK_NAMESPACE::P2PConfParam* param) = 0;                                    // 45
    virtual int StartP2pConf(const KIV_SDK_NAMESPACE::P2PConfParam* param) = 0;                                 // 46
    virtual int JoinConfByConfDetail(const KIV_SDK_NAMESPACE::JoinConfByConfDetailParam* param) = 0;            // 47
    virtual int CreateInstantConfForTandel(const KIV_SDK_NAMESPACE::CreateConfRequest* param) = 0;              // 48
    virtual int SetWaterMarkInjectInfo(const KIV_SDK_NAMESPACE::WaterMarkInjectInfo* param) = 0;                // 49
    virtual void SetProxyInfo(const KIV_SDK_NAMESPACE::ProxyInfoParam* param) = 0;                              // 50
    virtual void SetLoginServerAddress(const KIV_SDK_NAMESPACE::LoginServerParam* param) = 0;                   // 51
    virtual int JoinConfByRandom(const KIV_SDK_NAMESPACE::JoinConfByRandomParam* param) = 0;                    // 52
    virtual void SetIsInternational(int isInternational) = 0;                                                   // 53
    virtual int SetOtherNumber(const KIV_SDK_NAMESPACE::OtherNumberParam* param) = 0;                           // 54
    virtual int UploadAvatar(const char* path) = 0;                                                             // 55
    virtual int SetIncomingAnswerResult(int answerType, int answer) = 0;                                        // 56
    virtual int SetSavePath(int pathType, const char* path) = 0;                                                // 57
    virtual int GetConfPstnAccessNumber() = 0;                                                                  // 58
    virtual int EnablePair(bool isEnable) = 0;                                                                  // 59
    virtual int IsInConf(bool* isInConf) = 0;                                                                   // 60
    virtual int IsInCall(bool* isInCall) = 0;                                                                   // 61
    virtual int CilckAVDeviceCtrl(int deviceType, bool isOpen) = 0;                                             // 62
    virtual int CilckAnnotionBtn() = 0;                                                                         // 63
    virtual int ClickConfCtrlBtn(const tagKivConfCtrlInfo* info) = 0;                                           // 64
    virtual int ShowMeetingWindow() = 0;                                                                        // 65
    virtual int SdkSetShareStrategy(int strategyType) = 0;                                                      // 66
    virtual int SdkConfigDefaultShareFrameRate(bool enabled, int frameRateType) = 0;                            // 67
    virtual int SdkSetShareAudio(int enable) = 0;                                                               // 68
    virtual int GetMediaDevice(int deviceType) = 0;                                                             // 69
    virtual int SetMediaDevice(int deviceType, const char* deviceName, int deviceIndex) = 0;                    // 70
    virtual int GetDeviceVolume(int deviceType) = 0;                                                            // 71
    virtual int SetDeviceVolume(const KIV_SDK_NAMESPACE::DeviceVolumeParam* param) = 0;                         // 72
    virtual int StartPlayFile(int loopTime, const char* filePath) = 0;                                          // 73
    virtual int StopPlayFile(int playHandle) = 0;                                                               // 74
    virtual int OperateAudioPreview(bool isStop) = 0;                                                           // 75
    virtual int SetAutoAccept(bool isOpen) = 0;                                                                 // 76
    virtual int GetConfSettings(int settingType) = 0;                                                           // 77
    virtual int SetConfSettings(int settingType, bool value) = 0;                                               // 78
    virtual int GetAttendeeList(Json::Value* attendees) = 0;                                                    // 79
    virtual int GetAudienceList(Json::Value* audience) = 0;                                                     // 80
    virtual int GetRenderWindowInfoList() = 0;                                                                  // 81
    virtual int SetAudioRawDataOutputConfig(bool isOpen) = 0;                                                   // 82
    virtual int JoinConfByNonce(const KIV_SDK_NAMESPACE::JoinConfByNonceParam* param) = 0;                      // 83
    virtual int SetWinBoardAudioOptimize(bool isEnable) = 0;                                                    // 84
    virtual int SetClientType(int clientType) = 0;                                                              // 85
    virtual int SetCfgClientType(const char* cfgClientType) = 0;                                                // 86
    virtual int BookCycleConf(const KIV_SDK_NAMESPACE::BookCycleConfParam* param, int excludeSelf) = 0;         // 87
    virtual int ModifyCycleConf(const KIV_SDK_NAMESPACE::ModifyCycleConfParam* param) = 0;                      // 88
    virtual int ModifySubCycleConf(const KIV_SDK_NAMESPACE::ModifySubCycleConfParam* param) = 0;                // 89
    virtual int CancelCycleConf(const KIV_SDK_NAMESPACE::CancelCycleConfParam* param) = 0;                      // 90
    virtual int CancelSubCycleConf(const KIV_SDK_NAMESPACE::CancelSubCycleConfParam* param) = 0;                // 91
    virtual void ReportInitTimeSpent() = 0;                                                                     // 92
    virtual int ExtendConfDuration(int duration) = 0;                                                           // 93
    virtual int DestroyWnd() = 0;                                                                               // 94
    virtual int SetCpuThreshold(const KIV_SDK_NAMESPACE::CpuThresholdParam* param) = 0;                         // 95
    virtual int SetRawDataExternalConfig(const KIV_SDK_NAMESPACE::RawDataExternalConfig* param) = 0;            // 96
    virtual int SetIsReasonIncludeCode(bool isInclude) = 0;                                                     // 97
    virtual int SetCtdCallNumberInfo(const tagCtdCallNumberInfo* info) = 0;                                     // 98
    virtual int GetCtdCallNumberInfo() = 0;                                                                     // 99
    virtual int SetAnswerType(const int* answerType) = 0;                                                       // 100
    virtual int SetDeviceConfigForConfIncoming(const KIV_SDK_NAMESPACE::ConfIncomingDeviceConfig* config) = 0;  // 101
    virtual int QueryDocFileLists(const KIV_SDK_NAMESPACE::DocFileListQuery* query) = 0;                        // 102
    virtual int DeleteDocument(const KIV_SDK_NAMESPACE::DocDeleteParam* param) = 0;                             // 103
    virtual int ApplyDocOperateRight(const KIV_SDK_NAMESPACE::DocOperateRightParam* param) = 0;                 // 104
    virtual int CreateFolder(const KIV_SDK_NAMESPACE::CreateFolderParam* param) = 0;                            // 105
    virtual int EnableSaveTempRecordFile(bool isEnable) = 0;                                                    // 106
    virtual void DisableVoicePrompts(const int* disableMutePrompt) = 0;                                         // 107
    virtual void SetDomains(const std::list<std::string>& domains) = 0;                                         // 108
    virtual void SetDefaultDomain(const char* domain) = 0;                                                      // 109
    virtual void SetSupportServers(const char* servers) = 0;                                                    // 110
    virtual void SetNewGuideServers(const char* servers) = 0;                                                   // 111
    virtual int QueryDocAccessUrl(const KIV_SDK_NAMESPACE::DocAccessUrlParam* param) = 0;                       // 112
    virtual int GetDataConfState(int* state) = 0;                                                               // 113
    virtual int EnableCrashCollection() = 0;                                                                    // 114
    virtual int SetCorpDepartmentInfo(const KIV_SDK_NAMESPACE::CorpDepartmentInfo* infos,
                                      unsigned int count) = 0;                                               // 115
    virtual int QueryContactAvatar(const KIV_SDK_NAMESPACE::ContactAvatarParam* param) = 0;                  // 116
    virtual int UploadSelfAvatar(const char* path) = 0;                                                      // 117
    virtual void CustomizeConfig(const KIV_SDK_NAMESPACE::CustomizeConfigInfo* config) = 0;                  // 118
    virtual int AgreeVoiceprintStatement(int isAgreed) = 0;                                                  // 119
    virtual int OptimizeShareSmooth(const KIV_SDK_NAMESPACE::ShareSmoothParam* param) = 0;                   // 120
    virtual void ClearCallbackAndNotify() = 0;                                                               // 121
    virtual int ConfigVoiceprintRecordWindow(const KIV_SDK_NAMESPACE::VoiceprintStatementList* config) = 0;  // 122
    virtual int ShowVoiceprintRecordWindow(int isShow) = 0;                                                  // 123
    virtual int GetUserSavePath(int pathType) = 0;                                                           // 124
    virtual void ApplyVastorJsonConfigFromDB() = 0;                                                          // 125
    virtual int DeleteSelfAvatar() = 0;                                                                      // 126
    virtual int SetLogPath(const char* logPath) = 0;                                                         // 127
    virtual int GeneralWatch(const KIV_SDK_NAMESPACE::WatchList* watchList) = 0;                             // 128
    virtual int SetAnnotationWindow(const KivWndHandle* handle) = 0;                                         // 129
    virtual int StartAnnotation(const KivWndHandle* handle) = 0;                                             // 130
    virtual int SaveAnnotation(const char* path) = 0;                                                        // 131
    virtual int BreakPairLink(const tagKivPairLinkInfo* pairLink) = 0;                                       // 132
    virtual int ModifyPairLinkMode(const tagKivPairLinkInfo* pairLink) = 0;                                  // 133
    virtual int SendCustomMsgToPairLink(const char* msg) = 0;                                                // 134
    virtual int StopRefreshPairVerifyCode() = 0;                                                             // 135
    virtual int GetPowerBroadcastType() = 0;                                                                 // 136
    virtual int SetVirtualBackgroundDefaultImages(
        const KIV_SDK_NAMESPACE::VirtualBackgroundImageList* images) = 0;                                    // 137
    virtual int GetConfLockedState() = 0;                                                                    // 138
    virtual int GetCpuPerformanceLevel() = 0;                                                                // 139
    virtual int ShowToast(const KIV_SDK_NAMESPACE::ToastInfo* toast) = 0;                                    // 140
    virtual int GetMainWindowInfo() = 0;                                                                     // 141
    virtual int RequestMediaSeparateLog() = 0;                                                               // 142
    virtual void SetCustomPath(const KIV_SDK_NAMESPACE::CustomPathInfo* path) = 0;                           // 143
    virtual void SetGuaranteedIpAddresses(const char* addresses) = 0;                                        // 144
    virtual int GetNoiseReduceSettings() = 0;                                                                // 145
    virtual void SetNoiseReduceSettings(const tagKivNoiseReduceSettings* settings) = 0;                      // 146
    virtual int StartProjection(const KIV_SDK_NAMESPACE::StartProjectionParam* param) = 0;                   // 147
    virtual int EndProjection(const int* mode) = 0;                                                          // 148
    virtual int SwitchProjectionToConf() = 0;                                                                // 149
    virtual int GetKelvoInfo() = 0;                                                                          // 150
    virtual int StopAnnotation() = 0;                                                                        // 151
    virtual int GetProxy() = 0;                                                                              // 152
    virtual int UpdateExternalInviteesList(const KIV_SDK_NAMESPACE::ExternalInviteeList* list) = 0;          // 153
    virtual void AutoOptimizeExperience(const int* integratorType) = 0;                                      // 154
    virtual void LoginByThirdUserInfo(const char* thirdUserInfoKey) = 0;                                     // 155
    virtual int SetCAVerifyInfo(const KIV_SDK_NAMESPACE::CAVerifyInfo* info) = 0;                            // 156
    virtual int SetCustomUIText(const KIV_SDK_NAMESPACE::CustomUITextInfo* info) = 0;                        // 157
    virtual int SetCustomUIImage(const KIV_SDK_NAMESPACE::CustomUIImageInfo* info) = 0;                      // 158
    virtual void SetAutoHideToolBar(const bool* isAutoHide) = 0;                                             // 159
    virtual int StartPlayAudioFile(const KIV_SDK_NAMESPACE::PlayAudioFileParam* param) = 0;                  // 160
    virtual void StopPlayAudioFile() = 0;                                                                    // 161
    virtual int AcceptConf(const KIV_SDK_NAMESPACE::AcceptConfParam* param) = 0;                             // 162
    virtual int RejectConf() = 0;                                                                            // 163
    virtual int ClearStartShareState() = 0;                                                                  // 164
    virtual int SetGlobalGuaranteedIpAddresses(const KIV_SDK_NAMESPACE::GuaranteedIpAddressList* list) = 0;  // 165
    virtual int GetSelfShareState() = 0;                                                                     // 166
    virtual int SetDeployInfo(const KIV_SDK_NAMESPACE::DeployInfo* info) = 0;                                // 167
    virtual int SetAvatarStyle(const KIV_SDK_NAMESPACE::AvatarStyle* style) = 0;                             // 168
    virtual int SwapScreenContent() = 0;                                                                     // 169
    virtual int GetScreenContentSwapInfo() = 0;                                                              // 170
    virtual int SetInnerHttpProxyInfo(const KIV_SDK_NAMESPACE::InnerHttpProxyInfo* info) = 0;                // 171
    virtual int OpenSubtitle(int isOpen) = 0;                                                                // 172
    virtual int OpenWaitingRoom(int isOpen) = 0;                                                             // 173
    virtual int OperateLocalRecord(int operateType) = 0;                                                     // 174
    virtual int ClearLocalRecordOperateState() = 0;                                                          // 175
    virtual int SetMeetingCustomInfo(const char* customInfo) = 0;                                            // 176
    virtual int OpenVirtualBackgroundSettingPage() = 0;                                                      // 177
    virtual int GetConfLocalRecordStatus() = 0;                                                              // 178
    virtual int GetSelfHasLocalRecordPermission() = 0;                                                       // 179
    virtual int RequestLocalRecordPermission() = 0;                                                          // 180
    virtual int ApplyHostRole(const char* password) = 0;                                                     // 181
    virtual int GetSubtitlePageOpened() = 0;                                                                 // 182
    virtual int GetWaitingRoomOpened() = 0;                                                                  // 183
    virtual int GetVirtualBackgroundSettingPageOpened() = 0;                                                 // 184
    virtual int SubscribeSubtitleLanguage(int targetLanguageType) = 0;                                       // 185
    virtual int SubscribeSubtitle(int isSubscribe) = 0;                                                      // 186
    virtual int GetSubtitleSupportLanguage() = 0;                                                            // 187
    virtual void SetPrivacyUrl(const char* url) = 0;                                                         // 188
    virtual void ShowConfToolbar(const bool* show) = 0;                                                      // 189
    virtual int GetConfIsSupportSubtitle() = 0;                                                              // 190
    virtual void SetMainVideoViewInfo(const KIV_SDK_NAMESPACE::MainVideoViewInfo* info) = 0;                 // 191
};
