#pragma once
// Names that many windows, feature items and services must spell identically.

#include <array>

namespace ui_names {

// Usage-tracking event names.
inline constexpr const char* kUtEventCommonUserClick = "ut_event_common_user_click";
inline constexpr const char* kUtEventFeatureCurrentStatus = "ut_event_feature_current_status";
inline constexpr const char* kUtEventActionCounter = "ut_event_action_counter";
inline constexpr const char* kUtEventWhiteboardUiPairing = "ut_event_whiteboard_ui_pairing";
inline constexpr const char* kUtEventLiveWebinar = "ut_event_live_webinar";

// Module names of user-click events.
inline constexpr const char* kUtModuleBreakoutConfAttendees = "MainWindow: BreakoutConfAttendees";
inline constexpr const char* kUtModuleBreakoutConfSetting = "MainWindow: BreakoutConfSetting";
inline constexpr const char* kUtModuleConfChat = "MainWindow: ConfChat";
inline constexpr const char* kUtModuleConfirmBox = "MainWindow: ConfirmBox";
inline constexpr const char* kUtModuleConfFrameWork = "MainWindow: ConfFrameWork";
inline constexpr const char* kUtModuleConfInfoWnd = "MainWindow: ConfInfoWnd";
inline constexpr const char* kUtModuleConfMaskMenuBar = "MainWindow: ConfMaskMenuBar";
inline constexpr const char* kUtModuleConfMaskP2PConfInCall = "MainWindow: ConfMaskP2PConfInCall";
inline constexpr const char* kUtModuleInMeeting = "MainWindow: InMeeting";
inline constexpr const char* kUtModuleDataAnnoTool = "MainWindow: DataAnnoTool";
inline constexpr const char* kUtModuleDealRequestLocalRecordPermissionWnd =
    "MainWindow: DealRequestLocalRecordPermissionWnd";
inline constexpr const char* kUtModuleDealRequestStartCloudRecordWnd = "MainWindow: DealRequestStartCloudRecordWnd";
inline constexpr const char* kUtModuleDeviceListWnd = "MainWindow: DeviceListWnd";
inline constexpr const char* kUtModuleFeedbackWnd = "MainWindow: FeedbackWnd";
inline constexpr const char* kUtModuleGrantChairmanWnd = "MainWindow: GrantChairmanWnd";
inline constexpr const char* kUtModuleInterpreterConfirmWnd = "MainWindow: InterpreterConfirmWnd";
inline constexpr const char* kUtModuleINTERPRETATIONSETTING = "MainWindow: INTERPRETATION_SETTING";
inline constexpr const char* kUtModuleLeaveOrEndConfWnd = "MainWindow: LeaveOrEndConfWnd";
inline constexpr const char* kUtModuleMicStatus = "MainWindow: MicStatus";
inline constexpr const char* kUtModuleParticipantFloat = "MainWindow: ParticipantFloat";
inline constexpr const char* kUtModuleParticipantSelector = "MainWindow: ParticipantSelector";
inline constexpr const char* kUtModuleParticipant = "MainWindow: Participant";
inline constexpr const char* kUtModulePNRDetectSpeechDistortionDialog = "MainWindow: PNRDetectSpeechDistortionDialog";
inline constexpr const char* kUtModulePNRNewMicNeedConfirmDialog = "MainWindow: PNRNewMicNeedConfirmDialog";
inline constexpr const char* kUtModulePNRNewMicNeedReRecordDialog = "MainWindow: PNRNewMicNeedReRecordDialog";
inline constexpr const char* kUtModulePNRUsbMicNeedConfirmDialog = "MainWindow: PNRUsbMicNeedConfirmDialog";
inline constexpr const char* kUtModulePrivacyTipWnd = "MainWindow: PrivacyTipWnd";
inline constexpr const char* kUtModuleQuickFeedbackWnd = "MainWindow: QuickFeedbackWnd";
inline constexpr const char* kUtModuleRecordConfirmStartDialog = "MainWindow::RecordConfirmStartDialog";
inline constexpr const char* kUtModuleRecordCtrlWnd = "MainWindow::RecordCtrlWnd";
inline constexpr const char* kUtModuleSecurityBtn = "MainWindow: SecurityBtn";
inline constexpr const char* kUtModuleShareConfCtrlWnd = "MainWindow: ShareConfCtrlWnd";
inline constexpr const char* kUtModuleShareTypeSelect = "MainWindow: ShareTypeSelect";
inline constexpr const char* kUtModuleSubtitles = "MainWindow: Subtitles";
inline constexpr const char* kUtModuleVideoAuxCell = "MainWindow: VideoAuxCell";
inline constexpr const char* kUtModuleVoiceprintWnd = "MainWindow: VoiceprintWnd";
inline constexpr const char* kUtModuleWaitingBeforeConfRoomTips = "MainWindow: WaitingBeforeConfRoomTips";
inline constexpr const char* kUtModuleWaitingRoomTips = "MainWindow: WaitingRoomTips";
inline constexpr const char* kUtModuleRyWorkspaceGuideWnd = "MainWindow: RyWorkspaceGuideWnd";
inline constexpr const char* kUtModuleNormalSettingShareAudioDefault = "NormalSetting:ShareAudioDefault";
inline constexpr const char* kUtModuleNetWork = "NetWork";
inline constexpr const char* kUtModuleOnLineCallWnd = "OnLineCallWnd";
inline constexpr const char* kUtModuleProxySetting = "ProxySetting";
inline constexpr const char* kUtModuleRecordStop = "RecordStop";
inline constexpr const char* kUtModuleRemoteControling = "RemoteControling";

// Module names of feature-status events.
inline constexpr const char* kFeatureStatusAnnotationMonitor = "AnnotationMonitor";
inline constexpr const char* kFeatureStatusAnnoExitAndSave = "AnnoExitAndSave";
inline constexpr const char* kFeatureStatusDisconnectAudio = "DisconnectAudio";
inline constexpr const char* kFeatureStatusEnableCapabilityInterface = "EnableCapabilityInterface";
inline constexpr const char* kFeatureStatusEnableFeatureInterface = "EnableFeatureInterface";
inline constexpr const char* kFeatureStatusIMChatFileOpt = "IMChatFileOpt";
inline constexpr const char* kFeatureStatusModeSwitchMgr = "ModeSwitchMgr";
inline constexpr const char* kFeatureStatusSetCAVerifyInfoCopyFileError = "SetCAVerifyInfoCopyFileError";
inline constexpr const char* kFeatureStatusSetConfSettingsInterface = "SetConfSettingsInterface";
inline constexpr const char* kFeatureStatusSetWindowDisplayAffinityError = "SetWindowDisplayAffinityError";
inline constexpr const char* kFeatureStatusSysMicMute = "SysMicMute";
inline constexpr const char* kFeatureStatusFeatureItemVideoResolutionMode = "FeatureItemVideoResolutionMode";

// Action names of the workspace guide tip's counter events.
inline constexpr const char* kActionCloseActionEvent = "close_action_event";
inline constexpr const char* kActionShowActionEvent = "show_action_event";
inline constexpr const char* kActionShowNoSeparateTipEvent = "show_no_separate_tip_event";

// Feature-item names.
inline constexpr const char* kFeatureItemAspectRatio = "AspectRatio";
inline constexpr const char* kFeatureItemAutoScale = "AutoScale";
inline constexpr const char* kFeatureItemClearModeConfStateIcon = "ClearModeConfStateIcon";
inline constexpr const char* kFeatureItemCPUUsageTip = "CPUUsageTip";
inline constexpr const char* kFeatureItemHighResolutionSvcMode = "HighResolutionSvcMode";
inline constexpr const char* kFeatureItemMultiShareSelector = "MultiShareSelector";
inline constexpr const char* kFeatureItemPoorNetQualityTipDisable = "PoorNetQualityTipDisable";
inline constexpr const char* kFeatureItemRAMUsageTip = "RAMUsageTip";
inline constexpr const char* kFeatureItemSysSpkMute = "SysSpkMute";

inline constexpr const char* kIntegratorFeatureConfig = "integratorFeatureConfig";

// Top-reminder names.
inline constexpr const char* kReminderAutoProlongReminder = "AutoProlongReminder";
inline constexpr const char* kReminderCpuUsageReminder = "CpuUsageReminder";
inline constexpr const char* kReminderExpiredReminder = "ExpiredReminder";
inline constexpr const char* kReminderMaxDurationReminder = "MaxDurationReminder";
inline constexpr const char* kReminderRamUsageReminder = "RamUsageReminder";
inline constexpr const char* kReminderSysSpkMuteReminder = "SysSpkMuteReminder";

// Login items of the general settings page.
inline constexpr const char* kSettingItemAutoLogin = "autoLogin";
inline constexpr const char* kSettingItemRememberPassword = "rememberPassword";

// Layout and window names.
inline constexpr const wchar_t* kInterpreterConfirmBox = L"InterpreterConfirmBox";
inline constexpr const wchar_t* kToastElement = L"ToastElement";
inline constexpr const wchar_t* kAddAttendeeFail = L"AddAttendeeFail";
inline constexpr const char* kDealSecondDialingTipWnd = "DealSecondDialingTipWnd";
inline constexpr const wchar_t* kShareDefaultThumbnail = L"file='svg\\share\\share-default.svg' dest='48,20,90,62'";
inline constexpr const wchar_t* kFeedbackVideoFilter = L"mkv;avi;mp4;MKV;AVI;MP4";

// Paths and file names.
inline constexpr const char* kFaultHelpPath = "/meeting_faq/pc_meeting_fault.html";
inline constexpr const wchar_t* kAvatarFolder = L"avatar\\";
inline constexpr const wchar_t* kGroupAvatar = L"group";
inline constexpr const wchar_t* kChatRecordPrefix = L"\u804a\u5929\u8bb0\u5f55_meetingChat";

// Subtitle fonts by the subtitle font-size level (2 small, 1 medium, 0 large).
struct SubtitleFont {
    const char* textFont;
    const char* nameFont;
    int lineHeight;
    int windowHeight;
    int windowWidth;
    const wchar_t* stopButtonAttributes;
};
inline constexpr std::array<SubtitleFont, 3> kSubtitleFonts = {{
    {"system_20", "system_24", 36, 252, 1000,
     L"font=\"system_20\" textpadding=\"34,-1,4,1\" bkimage=\"file='svg/icon-stop-white.svg' dest='4,2,30,28'\""},
    {"system_16", "system_20", 30, 218, 1000,
     L"font=\"system_16\" textpadding=\"28,-1,4,1\" bkimage=\"file='svg/icon-stop-white.svg' dest='4,2,24,22'\""},
    {"system_14", "system_16", 24, 184, 1000,
     L"font=\"system_14\" textpadding=\"24,-1,4,1\" bkimage=\"file='svg/icon-stop-white.svg' dest='4,2,20,18'\""},
}};
// The subtitle record window's font by level.
inline constexpr std::array<const char*, 3> kSubtitleRecordFonts = {"system_24", "system_20", "system_16"};

}  // namespace ui_names
