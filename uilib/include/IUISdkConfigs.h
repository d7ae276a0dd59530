#pragma once
// The UI customisation interface of the UI library. Every operation records one setting;
// callers bind by position, so the order below is fixed.
#include <cstdint>
#include <list>
#include <vector>

#include "KivUISdkRecords.h"

class IUISdkConfigs {
public:
    virtual ~IUISdkConfigs() = default;  // slot 0

    virtual void SetAppName(const char* name) = 0;      // 1
    virtual void SetHideBorder(unsigned int flag) = 0;  // 2
    virtual void SetInitRect(int left, int top, unsigned int width, unsigned int height,
                             unsigned int isPrimary) = 0;                                                       // 3
    virtual void SetDefaultViewMode(unsigned int mode) = 0;                                                     // 4
    virtual void SetDefaultBigViewMode(unsigned int mode) = 0;                                                  // 5
    virtual void SetToolBarDataToolHideMode(unsigned int mode) = 0;                                             // 6
    virtual void SetIsHideShareToolbar(bool isHide) = 0;                                                        // 7
    virtual void SetToolBarMicBtn(const ButtonConfig* button) = 0;                                              // 8
    virtual void SetToolBarSpkBtn(const ButtonConfig* button) = 0;                                              // 9
    virtual void SetToolBarVideoBtn(const ButtonConfig* button) = 0;                                            // 10
    virtual void SetToolBarShareBtn(const ButtonConfig* button) = 0;                                            // 11
    virtual void SetToolBarInviteBtn(const ButtonConfig* button) = 0;                                           // 12
    virtual void SetToolBarConfAssistantBtn(const ButtonConfig* button) = 0;                                    // 13
    virtual void SetToolBarInviteShareBtn(const ButtonConfig* button) = 0;                                      // 14
    virtual void SetToolBarLeaveBtn(const ButtonConfig* button) = 0;                                            // 15
    virtual void SetToolBarCallOtherNumBtn(const ButtonConfig* button) = 0;                                     // 16
    virtual void SetToolBarAttendeeBtn(const ButtonConfig* button) = 0;                                         // 17
    virtual void SetToolBarChatBtn(const ButtonConfig* button) = 0;                                             // 18
    virtual void SetToolBarAnnotationBtn(const ButtonConfig* button) = 0;                                       // 19
    virtual void SetToolBarStopShareBtn(const ButtonConfig* button) = 0;                                        // 20
    virtual void SetToolBarDualScreenBtn(const ButtonConfig* button) = 0;                                       // 21
    virtual void SetToolBarRemoteControlBtn(const ButtonConfig* button) = 0;                                    // 22
    virtual void SetToolBarVoteBtn(const ButtonConfig* button) = 0;                                             // 23
    virtual void SetToolBarFeedbackBtn(const ButtonConfig* button) = 0;                                         // 24
    virtual void SetToolBarHandsUpBtn(const ButtonConfig* button) = 0;                                          // 25
    virtual void SetToolBarChangeChairmanAuthBtn(const ButtonConfig* button) = 0;                               // 26
    virtual void SetToolBarRenameBtn(const ButtonConfig* button) = 0;                                           // 27
    virtual void SetToolBarRecordBtn(const ButtonConfig* button) = 0;                                           // 28
    virtual void SetTitleBarIsHide(unsigned int flag) = 0;                                                      // 29
    virtual void SetHoverBarIsHide(unsigned int flag) = 0;                                                      // 30
    virtual void SetHoverBarFullScreenBtn(const ButtonConfig* button) = 0;                                      // 31
    virtual void SetHoverBarViewModeBtn(const ButtonConfig* button) = 0;                                        // 32
    virtual void SetConfDetailCopyConfInfoBtn(const ButtonConfig* button) = 0;                                  // 33
    virtual void SetConfDetailCopyAudienceConfInfoBtn(const ButtonConfig* button) = 0;                          // 34
    virtual void SetLinkPrefix(const char* prefix) = 0;                                                         // 35
    virtual void SetToolBarLockBtn(const ButtonConfig* button) = 0;                                             // 36
    virtual void SetUserCustomMenu(const CustomMenuInfo* menuInfo) = 0;                                         // 37
    virtual void SetParticipantMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) = 0;             // 38
    virtual void SetParticipantMoreMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) = 0;         // 39
    virtual void SetToolBarExportBtn(const ButtonConfig* button) = 0;                                           // 40
    virtual void SetTitleBarConfDetail(const ConfDetailConfig& config) = 0;                                     // 41
    virtual void SetIsUseExternalConfInfoWnd(unsigned int flag) = 0;                                            // 42
    virtual void SetIsUseExternalAddressBook(unsigned int flag) = 0;                                            // 43
    virtual void SetIsUploadKeyLog(unsigned int flag) = 0;                                                      // 44
    virtual void SetIsUsePrivareShowTempRecordFileEntrance(unsigned int flag) = 0;                              // 45
    virtual void SetCloseSideWindow(unsigned int flag) = 0;                                                     // 46
    virtual void SetHideIncomingWindow(int type, unsigned int isHide) = 0;                                      // 47
    virtual void SetUnmuteJoinConf(unsigned int flag) = 0;                                                      // 48
    virtual void SetDefaultWindowMode(unsigned int mode) = 0;                                                   // 49
    virtual void SetFlowControlInitShowPos(unsigned int pos) = 0;                                               // 50
    virtual void SetToolBarAttendeeAccessControlBtn(const ButtonConfig* button) = 0;                            // 51
    virtual void SetToolBarLockShareBtn(const ButtonConfig* button) = 0;                                        // 52
    virtual void SetToolBarSubtitleBtn(const ButtonConfig* button) = 0;                                         // 53
    virtual void SetToolBarSecurityBtn(const ButtonConfig* button) = 0;                                         // 54
    virtual void SetComponentsEnlargeTimes(int enlargeTimes) = 0;                                               // 55
    virtual void SetSwitchModeButtonShowPos(int pos) = 0;                                                       // 56
    virtual void SetToolBarInviteOrCancelShareBtn(const ButtonConfig* button) = 0;                              // 57
    virtual void SetToolBarHideNoVideoViewBtn(const ButtonConfig* button) = 0;                                  // 58
    virtual void SetToolBarVideoSmartSortingBtn(const ButtonConfig* button) = 0;                                // 59
    virtual void SetToolBarVirtualBackgroundBtn(const ButtonConfig* button) = 0;                                // 60
    virtual void SetToolBarNetworkDetectionBtn(const ButtonConfig* button) = 0;                                 // 61
    virtual void SetToolBarMuteAllBtn(const ButtonConfig* button) = 0;                                          // 62
    virtual void SetToolBarAllowUnmuteBtn(const ButtonConfig* button) = 0;                                      // 63
    virtual void DisableInviteShare(unsigned int flag) = 0;                                                     // 64
    virtual void DisableInviteUnmute(unsigned int flag) = 0;                                                    // 65
    virtual void DisableInviteOpenCamera(unsigned int flag) = 0;                                                // 66
    virtual void SetThirdPartAppHandle(KivWndHandle appHandle) = 0;                                             // 67
    virtual void SetDefaultWindowMonitor(unsigned int monitor) = 0;                                             // 68
    virtual void UpdateCustomButtonInfo(const CustomButtonUpdateInfo* info) = 0;                                // 69
    virtual void SetIsExportMemberIncludeDept(unsigned int flag) = 0;                                           // 70
    virtual void SetIsHideGrantChairmanAndLeaveConf(unsigned int flag) = 0;                                     // 71
    virtual void SetIsAlwaysDualScreen(unsigned int flag) = 0;                                                  // 72
    virtual void SetIsAlwaysCenterByDesktopWindow(unsigned int flag) = 0;                                       // 73
    virtual void ConfigSettingWindow(const SettingWindowConfig& config) = 0;                                    // 74
    virtual void SetLoginSettingsInfo(const std::list<SettingItemInfo>& items) = 0;                             // 75
    virtual void SetPluginSettingsInfo(const std::list<SettingItemInfo>& items) = 0;                            // 76
    virtual void SetOtherSettingsInfo(const std::list<SettingItemInfo>& items) = 0;                             // 77
    virtual void SetCTDInfo(const CTDInfo& info) = 0;                                                           // 78
    virtual void SetAutoAnswerInfo(unsigned int flag) = 0;                                                      // 79
    virtual void SetSimultaneousRingingInfo(unsigned int flag) = 0;                                             // 80
    virtual void SetLanguageSettingBtn(const ButtonConfig* button) = 0;                                         // 81
    virtual void SetCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys, bool isOpenHotkeyCheck) = 0;  // 82
    virtual void SetIsSupportWatchFuzzResolution(unsigned int flag) = 0;                                        // 83
    virtual void SetToolBarAutoAnswerBtn(const ButtonConfig& button) = 0;                                       // 84
    virtual void SetToolBarHighResolutionBtn(const ButtonConfig& button) = 0;                                   // 85
    virtual void SetToolBarForceHDBtn(const ButtonConfig& button) = 0;                                          // 86
    virtual void SetToolBarAutoMicVolumeBtn(const ButtonConfig& button) = 0;                                    // 87
    virtual void SetToolBarConfControlAssistant(const ButtonConfig& button) = 0;                                // 88
    virtual void SetToolBarViewingAnnoBtn(const ButtonConfig& button) = 0;                                      // 89
    virtual void RefreshCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys) = 0;                      // 90
    virtual void SetHideInviteBubbleTips(unsigned int flag) = 0;                                                // 91
    virtual void SetHideCloudRecordEndTips(unsigned int flag) = 0;                                              // 92
    virtual void SetToolBarShareStrategyBtn(const ButtonConfig& button) = 0;                                    // 93
    virtual void SetToolBarShareHideVideoBtn(const ButtonConfig& button) = 0;                                   // 94
    virtual void SetToolBarShareAudioBtn(const ButtonConfig& button) = 0;                                       // 95
    virtual void SetMoveAllToWaitingRoomBtn(const ButtonConfig& button) = 0;                                    // 96
    virtual void SetToolBarParticipantDetailBtn(const ButtonConfig& button) = 0;                                // 97
    virtual void SetAlwaysShowFloatModeSizeTipBubble(unsigned int flag) = 0;                                    // 98
    virtual void SetIsShowProxySetting(unsigned int flag) = 0;                                                  // 99
    virtual void SetClientMode(int mode) = 0;                                                                   // 100
    virtual void SetStatusBarRecordBtn(const ButtonConfig& button) = 0;                                         // 101
    virtual void SetAnnotationMonitor(int monitor) = 0;                                                         // 102
    virtual void SetToolBarInterpretSetting(const ButtonConfig& button) = 0;                                    // 103
    virtual void SetIsHideDialInfo(unsigned int flag) = 0;                                                      // 104
    virtual void SetToolBarSaveAnnoBtn(const ButtonConfig& button) = 0;                                         // 105
    virtual void SetToolBarExitAnnoBtn(const ButtonConfig& button) = 0;                                         // 106
    virtual void SetToolBarCallAllBtn(const ButtonConfig& button) = 0;                                          // 107
    virtual void SetToolBarRecallBtn(const ButtonConfig& button) = 0;                                           // 108
    virtual void SetToolBarCloudRecordStateBtn(const ButtonConfig& button) = 0;                                 // 109
    virtual void SetIsSupportMultiSpeakerMode(unsigned int flag) = 0;                                           // 110
};
