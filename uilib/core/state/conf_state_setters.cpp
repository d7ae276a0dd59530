// The write side of the store: each setter logs, stores and publishes in that order.

#include <memory>
#include <vector>

#include "include/KivUISdkRecords.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

// "<stored label> = <stored>, <argument label> = <argument>".
#define LOG_LABELS(storedLabel, stored, argLabel, arg) \
    LOG_INFO << storedLabel << " = " << (stored) << ", " << argLabel << " = " << (arg)

void ConfState::SetAskHelpCount(int32_t count) {
    LOG_INFO << "AskHelpCount = " << count;
    StoreOnChange(m_askHelpCount, count, STATEID_ASK_HELP_COUNT_CHANGE);
}

void ConfState::SetAttendeeListFlag(int32_t value) { m_confInfo.SetattendeeListFlag(value); }

void ConfState::SetAudienceListCount(int32_t count) {
    StoreOnChange(m_audienceListCount, count, STATEID_AUDIENCE_FLAG_280_CHANGE);
}

void ConfState::SetAudienceListUpdate() { PublishState(STATEID_AUDIENCE_LIST_UPDATE); }

void ConfState::SetAudienceQrcode(const std::string& text) { m_audienceQrcode = text; }

void ConfState::SetAudienceSpeaking(bool isSpeaking) {
    StoreOnChange(m_isAudienceSpeaking, isSpeaking, STATEID_AUDIENCE_SPEAKING);
}

void ConfState::SetAudioConfTip(const std::string& tip) {
    LOG_INFO << "Audio Conf Tip = " << conf_state_mask::Short(tip);
    StoreOnChange(m_audioConfTip, tip, STATEID_AUDIO_CONF_TIP_CHANGE);
}

void ConfState::SetAuthNonce(const std::string& nonce, bool notify) {
    LOG_INFO << "nonceVal.length()"
             << " = " << nonce.length();
    m_authNonce = nonce;
    if (notify) {
        PublishState(STATEID_AUTH_NONCE_CHANGE);
    }
}

void ConfState::SetAutoHideToolBar(bool isAutoHide) {
    LOG_LABELS("m_isAutoHideToolbar", m_isAutoHideToolbar, "isAutoHide", isAutoHide);
    m_isAutoHideToolbar = isAutoHide;
}

void ConfState::SetBusyFlag(int32_t value) { m_busyFlag = value; }

void ConfState::SetChatState(int32_t state) { StoreOnChange(m_chatState, state, STATEID_CHAT_WND_STATE_CHANGE); }

void ConfState::SetClickAnnoBtn() { PublishState(STATEID_UI_FLAG_98_CHANGE); }

void ConfState::SetCloudRecordState(int32_t status) {
    StoreOnChange(m_cloudRecordState, status, STATEID_RECORD_STATUS_CHANGE);
}

void ConfState::SetCustomMenuParam(const std::vector<CustomMenuButton>& params) {
    LOG_INFO << "start, menusize : " << params.size();
    m_customMenuParams = std::make_shared<const std::vector<CustomMenuButton>>(params);
}

std::vector<CustomMenuButton> ConfState::GetCustomMenuParam() const {
    return m_customMenuParams ? *m_customMenuParams : std::vector<CustomMenuButton>();
}

void ConfState::SetCompositeRenderingWindow(HWND value) {
    if (m_hwndCompositeRendering == value) {
        return;
    }
    LOG_LABELS("m_hwndCompositeRendering", static_cast<const void*>(m_hwndCompositeRendering), "value",
               static_cast<const void*>(value));
    m_hwndCompositeRendering = value;
}

void ConfState::SetConfMediaFlowMode(int32_t mode) {
    LOG_LABELS("m_confMediaFlowMode", m_confMediaFlowMode, "mode", mode);
    m_confMediaFlowMode = mode;
}

void ConfState::SetConfUserInfo(const ConfUserInfo& info) {
    m_confUserInfo = info;
    PublishStateTo(info.requester, STATEID_HOST_RESPONSE, reinterpret_cast<intptr_t>(&m_confUserInfo));
}

void ConfState::SetDataConfReconnectTime(int32_t time) { m_dataConfReconnectTime = time; }

void ConfState::SetDepartInfo(const std::string& name, const std::string& departmentId) {
    if (!departmentId.empty()) {
        m_departInfoMap[departmentId] = name;
    }
    PublishState(STATEID_DEPARTMENT_INFO_CHANGE);
}

void ConfState::SetEnableE2EEncrypt(bool enable) {
    LOG_INFO << "enableE2EEncrypt " << enable;
    m_enableE2EEncrypt = enable;
}

void ConfState::SetEnableRequestAnnotation(bool value) { m_enableRequestAnnotation = value; }

void ConfState::SetEnableSwitchFlag(int32_t value) { m_enableSwitchFlag = value; }

void ConfState::SetEnterpriseType(int32_t type) {
    LOG_INFO << "set enterprise type :" << type;
    StoreOnChange(m_enterpriseType, type, STATEID_ENTERPRISE_TYPE);
}

void ConfState::SetFirstMarkedUserId(int32_t userId) {
    StoreOnChange(m_firstMarkedUserId, userId, STATEID_ATTENDEE_FLAG_206_CHANGE);
}

void ConfState::SetFirstUseTipShown(int32_t index, bool value) { m_firstUseTipShown[index == 1 ? 1 : 0] = value; }

void ConfState::SetFrameWndInPrimary(int32_t value) {
    LOG_INFO << "SetFrameWndInPrimary :" << value;
    m_frameWndInPrimary = value;
}

void ConfState::SetFreeUser(int32_t value) { StoreOnChange(m_isFreeUser, value, STATEID_HOST_UI_OPTION_23_CHANGE); }

void ConfState::SetGrantChairmanResult(int32_t result) {
    LOG_INFO << "SetGrantChairmanResult result = " << result;
    PublishState(STATEID_GRANT_CHAIRMAN_RESULT, result);
}

void ConfState::SetHandupCount(int32_t value) { m_handupCount = value; }
void ConfState::SetHandupCount2(int32_t value) { m_handupCount2 = value; }
void ConfState::SetHasAppliedSummaryDefault(bool value) { m_hasAppliedSummaryDefault = value; }
void ConfState::SetHasDeleteMember(int32_t value) { m_hasDeleteMember = value; }

void ConfState::SetHasRecordPermission(int32_t value) {
    StoreOnChange(m_hasRecordPermission, value, STATEID_RECORD_PERMISSION_CHANGE);
}

void ConfState::SetHasSharePermission(int32_t value) {
    StoreOnChange(m_hasSharePermission, value, STATEID_HOST_UI_OPTION_26_CHANGE);
}

void ConfState::SetHasShownNotSeparateTips(bool value) {
    LOG_INFO << "hasShownNotSeparateTips " << value;
    m_hasShownNotSeparateTips = value;
}

void ConfState::SetHasStartedLocalRecord(bool value) { m_hasStartedLocalRecord = value; }

void ConfState::SetHasVideo(int32_t hasVideo) {
    LOG_INFO << "SetHasVideo, bHas= " << hasVideo;
    StoreOnChange(m_hasVideo, hasVideo, STATEID_HAS_VIDEO_CHANGE);
}

void ConfState::SetInitRectChanged() { PublishState(STATEID_UI_FLAG_148_CHANGE); }

void ConfState::SetInterpreterConfirmResult() { PublishState(STATEID_INTERPRETER_CONFIRM_RESULT); }

void ConfState::SetIsAIInterpret(bool isAIInterpret) {
    LOG_LABELS("m_isAIInterpret", m_isAIInterpret, "isAIInterpret", isAIInterpret);
    m_isAIInterpret = isAIInterpret;
}

void ConfState::SetIsAutoHideConfName(bool value) {
    m_isAutoHideConfName = value;
    PublishState(STATEID_HIDE_ATTENDEE_INFO_CHANGE);
}

void ConfState::SetIsBeRemoteControled(int32_t isBeRemoteControled) {
    LOG_LABELS("m_isBeRemoteControled", m_isBeRemoteControled, "isBeRemoteControled", isBeRemoteControled);
    m_isBeRemoteControled = isBeRemoteControled != 0;
    PublishState(STATEID_REMOTE_CONTROLED_CHANGE);
}

void ConfState::SetIsBreakoutSubConf(bool value) {
    StoreOnChange(m_isBreakoutSubConf, value, STATEID_IN_BREAKOUT_CONF_CHANGE);
}

void ConfState::SetIsCoHost(bool value) { StoreOnChange(m_isCoHost, value, STATEID_SELF_COHOST_CHANGE); }

void ConfState::SetIsConfConnected(bool isConnected) {
    LOG_LABELS("m_isConfConnected", m_isConfConnected, "isConnected", isConnected);
    StoreOnChange(m_isConfConnected, isConnected, STATEID_CONF_CONNECTED_CHANGE);
}

void ConfState::SetIsCtd(bool isCtd) {
    LOG_LABELS("m_isCtd", m_isCtd, "isCtd", isCtd);
    m_isCtd = isCtd;
}

void ConfState::SetIsCtdConf(bool isCtdConf) {
    LOG_LABELS("m_isCtdConf", m_isCtdConf, "isCtdConf", isCtdConf);
    m_isCtdConf = isCtdConf;
}

void ConfState::SetIsMultiShareMode(bool isMultiShareMode) {
    LOG_LABELS("m_isMultiShareMode", m_isMultiShareMode, "isMultiShareMode", isMultiShareMode);
    m_isMultiShareMode = isMultiShareMode;
}

void ConfState::SetIsDataControlingShowToolBar(bool value) {
    SetIsShowToolDocker(value, true);
    SetIsShowTopToolDocker(value);
    LOG_LABELS("m_isDataControlingShowToolBar", m_isDataControlingShowToolBar, "isDataControlingShowToolBar", value);
    m_isDataControlingShowToolBar = value;
    PublishState(STATEID_DATA_CONTROLLING_TOOLBAR_STATE_CHANGED);
}

void ConfState::SetIsDataView(int32_t value) { m_isDataView = value; }

void ConfState::SetIsEditingInputBar(bool value) {
    StoreOnChange(m_isEditingInputBar, value, STATEID_INPUT_BAR_MESSAGE);
}

void ConfState::SetIsFirstAttendeeListUpdate(bool value) { m_isFirstAttendeeListUpdate = value; }

void ConfState::SetIsFirstAudienceListUpdate(bool isFirst) {
    LOG_LABELS("m_isFirstAudienceListUpdate", m_isFirstAudienceListUpdate, "isFirst", isFirst);
    m_isFirstAudienceListUpdate = isFirst;
}

void ConfState::SetIsGrantChairmanScene(bool isGrantChairman) {
    LOG_INFO << "isGrantChairman"
             << " = " << isGrantChairman;
    m_isGrantChairmanScene = isGrantChairman;
}

void ConfState::SetIsHighResolutionMode(bool isHighResolution) {
    LOG_LABELS("m_isHighResolutionMode", m_isHighResolutionMode, "isHighResolution", isHighResolution);
    StoreOnChange(m_isHighResolutionMode, isHighResolution, STATEID_HIGH_RESOLUTION_MODE_CHANGED);
}

void ConfState::SetIsInIndependentAnno(bool isInAnno) {
    LOG_LABELS("m_isInIndependentAnno", m_isInIndependentAnno, "isInAnno", isInAnno);
    m_isInIndependentAnno = isInAnno;
}

void ConfState::SetIsLockMeeting(bool value) {
    LOG_INFO << "start";
    m_isLockMeeting = value;
}

void ConfState::SetIsOverlapShareScreen(bool isOverlap) {
    if (m_isOverlapShareScreen != isOverlap) {
        LOG_LABELS("isOverlap", isOverlap, "m_isOverlapShareScreen", m_isOverlapShareScreen);
    }
    m_isOverlapShareScreen = isOverlap;
}

void ConfState::SetIsP2PConnected(bool value) {
    LOG_INFO << "P2P Connected = " << value;
    StoreOnChange(m_isP2PConnected, value ? 1 : 0, STATEID_P2P_CONNECTED_CHANGE);
}

void ConfState::SetIsP2PMode(bool value) {
    m_isP2PMode = value;
    PublishState(STATEID_P2P_MODE_222_CHANGE, value ? 1 : 0);
}

void ConfState::SetIsReconnecting(bool value) {
    StoreOnChange(m_isReconnecting, value, STATEID_SHARE_RECONNECT_CHANGE);
}

void ConfState::SetIsRecv1080p(bool isRecv) {
    if (m_isRecv1080p != isRecv) {
        LOG_LABELS("m_isRecv1080p", m_isRecv1080p, "isRecv", isRecv);
    }
    StoreOnChange(m_isRecv1080p, isRecv, STATEID_1080P_CHANGE);
}

void ConfState::SetIsRemoteControling(bool value) {
    StoreOnChange(m_isRemoteControling, value, STATEID_REMOTE_CONTROLING_CHANGE);
}

void ConfState::SetIsScreenShotcutForbidden(bool isForbidden) {
    if (m_isScreenShotcutForbidden != isForbidden) {
        LOG_LABELS("m_isScreenShotcutForbidden", m_isScreenShotcutForbidden, "isForbidden", isForbidden);
    }
    StoreOnChange(m_isScreenShotcutForbidden, isForbidden, STATEID_SCREEN_SHOTCUT_FORBIDDEN_CHANGE);
}

void ConfState::SetIsShareApp(bool value) {
    LOG_INFO << "start";
    m_isShareApp = value;
}

void ConfState::SetIsShareQualityFirst(bool isShareQualityFirst) {
    LOG_LABELS("m_isShareQualityFirst", m_isShareQualityFirst, "isShareQualityFirst", isShareQualityFirst);
    m_isShareQualityFirst = isShareQualityFirst;
}

void ConfState::SetIsShowSmallWnd(bool value) { m_isShowSmallWnd = value; }

void ConfState::SetIsShowToolDocker(bool isShow, bool notify) {
    LOG_LABELS("m_isShowToolDocker", m_isShowToolDocker, "isShow", isShow);
    if (m_isShowToolDocker == isShow) {
        return;
    }
    m_isShowToolDocker = isShow;
    if (notify) {
        PublishState(STATEID_TOOL_DOCKER_SHOW_CHANGE);
        PublishState(STATEID_ALWAYS_SHOW_TOOLBAR_STATUS_CHANGE);
    }
}

void ConfState::SetIsShowTopToolDocker(bool isShow) {
    LOG_LABELS("m_isShowTopToolDocker", m_isShowTopToolDocker, "isShow", isShow);
    StoreOnChange(m_isShowTopToolDocker, isShow, STATEID_TOP_TOOL_DOCKER_SHOW_CHANGE);
}

void ConfState::SetIsShowTransCaption(bool value) {
    StoreOnChange(m_isShowTransCaption, value, STATEID_TRANS_CAPTION_SHOW_CHANGE);
}

void ConfState::SetIsUiSdkSubscribeSubtitleNotify(bool isScribed) {
    LOG_LABELS("m_isUiSdkScribeSubtitleNotify", m_isUiSdkScribeSubtitleNotify, "isScribed", isScribed);
    m_isUiSdkScribeSubtitleNotify = isScribed;
}

void ConfState::SetIsUseConfctrlTempToken(bool isUseTempToken) {
    LOG_LABELS("m_isUseConfctrlTempToken", m_isUseConfctrlTempToken, "isUseTempToken", isUseTempToken);
    m_isUseConfctrlTempToken = isUseTempToken;
}

void ConfState::SetIsUsedP2PMiniView(bool isUsed) {
    if (m_isUsedP2PMiniView == isUsed) {
        return;
    }
    LOG_LABELS("m_isUsedP2PMiniView", m_isUsedP2PMiniView, "isUsed", isUsed);
    m_isUsedP2PMiniView = isUsed;
}

void ConfState::SetIsVirtualHumanDrive(bool value) {
    StoreOnChange(m_isVirtualHumanDrive, value, STATEID_VIRTUAL_HUMAN_DRIVE_CHANGE);
}

void ConfState::SetIsWatch1080p(bool isWatch1080p) {
    if (m_isWatch1080p != isWatch1080p) {
        LOG_LABELS("m_isWatch1080p", m_isWatch1080p, "isWatch1080p", isWatch1080p);
    }
    StoreOnChange(m_isWatch1080p, isWatch1080p, STATEID_1080P_CHANGE);
}

void ConfState::SetIsWaterMarkOn(bool isOn) {
    if (m_isWaterMarkOn != isOn) {
        LOG_LABELS("m_isWaterMarkOn", m_isWaterMarkOn, "isOn", isOn);
    }
    StoreOnChange(m_isWaterMarkOn, isOn, STATEID_WATER_MARK_CHANGE);
}

void ConfState::SetLocalRecordLayout(int32_t layoutMode) {
    LOG_INFO << "m_localRecordLayoutMode:" << m_localRecordLayoutMode << "; layoutMode: " << layoutMode;
    m_localRecordLayoutMode = layoutMode;
}

void ConfState::SetLocalRecordMode(int32_t value) {
    StoreOnChange(m_localRecordMode, value, STATEID_LOCAL_RECORD_STATE_CHANGE);
}

void ConfState::SetLocalRecordTime(int64_t value) {
    m_localRecordTime = value;
    PublishState(STATEID_LOCAL_RECORD_TIME_CHANGE);
}

void ConfState::SetLockShare(int32_t value) { StoreOnChange(m_isShareLocked, value, STATEID_SHARE_LOCK_CHANGE); }

void ConfState::SetMainVideoViewInfo(const std::string& value, const std::string& key) {
    if (!key.empty()) {
        m_mainVideoViewInfo[key] = value;
    }
}

void ConfState::SetMarkedAttendeeCount(int32_t count) { m_markedAttendeeCount = count; }

void ConfState::SetMemberAddEnabled(int32_t value) {
    StoreOnChange(m_isMemberAddEnabled, value, STATEID_ADD_PEOPLE_ENABLE_CHANGE);
}

void ConfState::SetMemberVideoNetQuality(int32_t userId, int32_t quality) {
    if (userId != 0) {
        m_memberVideoNetQuality[userId] = quality;
    }
}

void ConfState::SetMessageDisplayTime(uint32_t seconds) {
    constexpr uint32_t kDefaultSeconds = 8;
    constexpr uint32_t kMaxSeconds = 600;
    const bool outOfRange = seconds < kDefaultSeconds || seconds > kMaxSeconds;
    m_messageDisplayTime = (GetSelfIsAnonymous() || outOfRange) ? kDefaultSeconds : seconds;
}

void ConfState::SetMicInputLevel(int32_t value) {
    m_micInputLevel = value;
    PublishState(STATEID_MIC_INPUT_LEVEL_CHANGE);
}

void ConfState::SetMicLevel(int32_t value) { StoreOnChange(m_micLevel, value, STATEID_MIC_LEVEL_CHANGE); }

void ConfState::SetMsgBoxDone() { PublishState(STATEID_UI_FLAG_165_CHANGE); }
void ConfState::SetMsgBoxDone2() { PublishState(STATEID_UI_FLAG_166_CHANGE); }

void ConfState::SetNoRecvRequest(int32_t type, bool value) { m_noRecvRequests[type] = value; }

void ConfState::SetOldSelfRole(int32_t selfRole) {
    LOG_LABELS("m_oldSelfRole", m_oldSelfRole, "selfRole", selfRole);
    m_oldSelfRole = selfRole;
}

void ConfState::SetPlainAttendeeCount(int32_t count) {
    StoreOnChange(m_plainAttendeeCount, count, STATEID_ATTENDEE_FLAG_279_CHANGE);
}

void ConfState::SetQrcode(const std::string& text) { m_qrcode = text; }

void ConfState::SetRecvMaxResolution(int32_t resolution) {
    if (m_recvMaxResolution != resolution) {
        LOG_LABELS("m_recvMaxResolution", m_recvMaxResolution, "resolution", resolution);
    }
    StoreOnChange(m_recvMaxResolution, resolution, STATEID_RECV_MAX_RESOLUTION_CHANGE);
}

void ConfState::SetRemoteControllerNumber(const std::string& number) {
    if (m_remoteControllerNumber == number) {
        return;
    }
    LOG_LABELS("oldNum", conf_state_mask::Short(m_remoteControllerNumber), "newNum", conf_state_mask::Short(number));
    m_remoteControllerNumber = number;
}

void ConfState::SetSecondMarkedUserId(int32_t userId) {
    StoreOnChange(m_secondMarkedUserId, userId, STATEID_ATTENDEE_FLAG_207_CHANGE);
}

void ConfState::SetSelfAccount(const std::string& text) { m_selfAccount = text; }
void ConfState::SetSelfAccountPrefix(const std::string& text) { m_selfAccountPrefix = text; }

void ConfState::SetSelfAskHelpStatus(int32_t askHelpType) {
    LOG_LABELS("m_askHelpStatus", m_askHelpStatus, "askHelpType", askHelpType);
    m_askHelpStatus = askHelpType;
    PublishState(STATEID_SELF_ASK_HELP_STATUS_CHANGE);
}

void ConfState::SetSelfInfoForWaterMark(const SelfInfoForWaterMark& info) {
    m_selfInfoForWaterMark = info;
    PublishState(STATEID_WATER_MARK_263);
}

void ConfState::SetSelfLocalRecordInfo(int32_t value) { m_selfLocalRecordInfo = value; }

void ConfState::SetSelfLocalRecordState(int32_t localRecordState) {
    LOG_LABELS("m_selfLocalRecordState", m_selfLocalRecordState, "localRecordState", localRecordState);
    if (m_selfLocalRecordState == localRecordState) {
        return;
    }
    m_selfLocalRecordState = localRecordState;
    PublishState(STATEID_SELF_LOCAL_RECORD_STATE_CHANGE, localRecordState);
}

void ConfState::SetSelfLoginText(const std::string& text) { m_selfLoginText = text; }

void ConfState::SetSendMaxResolution(int32_t resolution) {
    if (m_sendMaxResolution != resolution) {
        LOG_LABELS("m_sendMaxResolution", m_sendMaxResolution, "resolution", resolution);
    }
    StoreOnChange(m_sendMaxResolution, resolution, STATEID_SEND_MAX_RESOLUTION_CHANGE);
}

void ConfState::SetServerCodecType(int32_t serverCodecType) {
    LOG_LABELS("m_serverCodecType", m_serverCodecType, "serverCodecType", serverCodecType);
    m_serverCodecType = serverCodecType;
}

void ConfState::SetServerMultiPicInfo(const ServerMultiPicInfo& info) {
    m_serverMultiPicInfo = info;
    LOG_INFO << "confID = " << conf_state_mask::Short(info.confID)
             << ", serverMultiPicState = " << info.serverMultiPicState
             << ", participantID = " << conf_state_mask::Short(info.participantID) << ", vasType = " << info.vasType
             << ", shareType = " << info.shareType;
}

void ConfState::SetSettingSideBarShown() {
    const auto services = GetServices();
    const bool inConf = services->getIsInConf && services->getIsInConf();
    if (!inConf || m_isSettingSideBarShown) {
        return;
    }
    m_isSettingSideBarShown = true;
    PublishState(STATEID_SETTING_SIDEBAR_CHANGE);
}

void ConfState::SetShareQuality(int32_t value) {
    StoreOnChange(m_shareQuality, value, STATEID_HOST_UI_OPTION_29_CHANGE);
}

void ConfState::SetShowAudienceList(bool show) {
    if (m_isShowingAudienceList == show) {
        return;
    }
    LOG_LABELS("m_isShowingAudienceList", m_isShowingAudienceList, "show", show);
    m_isShowingAudienceList = show;
}

void ConfState::SetShowAudioQualityTip(bool value) { m_showAudioQualityTip = value; }
void ConfState::SetShowAudioQualityTip2(bool value) { m_showAudioQualityTip2 = value; }

void ConfState::SetSideBySideMode(int32_t mode) {
    if (m_sideBySideMode == mode) {
        return;
    }
    LOG_INFO << "m_sideBySideMode = " << m_sideBySideMode << ", mode = " << mode;
    m_sideBySideMode = mode;
    PublishState(STATEID_LAYOUT_MODE_CHANGE, 4);
}

void ConfState::SetSignalLevel(int32_t value) { StoreOnChange(m_signalLevel, value, STATEID_SIGNAL_LEVEL_CHANGE); }

void ConfState::SetSimuInterpretInfo(const std::vector<SimuInterpretChannel>& channels) {
    bool same = channels.size() == m_simuInterpretChannels.size();
    for (size_t i = 0; same && i < channels.size(); ++i) {
        same = channels[i].language == m_simuInterpretChannels[i].language &&
               channels[i].channel == m_simuInterpretChannels[i].channel;
    }
    if (same) {
        return;
    }
    m_simuInterpretChannels = channels;
    PublishState(STATEID_SIMU_INTERPRET_CHANGE);
}

void ConfState::SetSmallContainerCollapsed(bool isCollapsed) {
    if (m_isSmallContainerCollapsed == isCollapsed) {
        return;
    }
    LOG_LABELS("m_isSmallContainerCollapsed", m_isSmallContainerCollapsed, "isCollapsed", isCollapsed);
    m_isSmallContainerCollapsed = isCollapsed;
}

void ConfState::SetSpeakerOutputLevel(int32_t value) {
    m_Spklevel = value;
    PublishState(STATEID_SPEAKER_OUTPUT_LEVEL_CHANGE);
}

void ConfState::SetSubtitleLanguageDst(const std::vector<std::string>& dstList) {
    LOG_INFO << "dstList.size()"
             << " = " << dstList.size();
    m_subtitleLanguageDst = dstList;
}

void ConfState::SetSubtitleLanguageSrc(const std::vector<std::string>& srcList) {
    LOG_INFO << "srcList.size()"
             << " = " << srcList.size();
    m_subtitleLanguageSrc = srcList;
}

void ConfState::SetSupportSecondDialing(bool isSupport) {
    if (m_isSupportSecondDialing == isSupport) {
        return;
    }
    LOG_LABELS("isSupport", isSupport, "m_isSupportSecondDialing", m_isSupportSecondDialing);
    m_isSupportSecondDialing = isSupport;
    PublishState(STATEID_SECOND_DIALING_SUPPORT_CHANGE, isSupport ? 1 : 0);
}

void ConfState::SetUpdateCustomButton(int32_t buttonPos, int32_t index) {
    LOG_INFO << "buttonPos"
             << " = " << buttonPos << ", "
             << "index"
             << " = " << index;
    if (buttonPos == 1) {
        PublishState(STATEID_UPDATE_CUSTOM_BUTTON_POS1, index);
    } else if (buttonPos == 2) {
        PublishState(STATEID_UPDATE_CUSTOM_BUTTON_POS2, index);
    }
}

void ConfState::SetUserSelectleftRightLayout(bool isSelect) {
    LOG_LABELS("m_userSelectleftRightLayout", m_userSelectleftRightLayout, "isSelect", isSelect);
    m_userSelectleftRightLayout = isSelect;
}

void ConfState::SetVideoMemberCountChanged() { PublishState(STATEID_VIDEO_MEMBER_COUNT_CHANGE); }

void ConfState::SetViewOption(int32_t value) { StoreOnChange(m_viewOption, value, STATEID_HOST_UI_OPTION_28_CHANGE); }

void ConfState::SetIsSubtitleOpen(bool value) {
    if (m_isSubtitleOpen != value) {
        const auto services = GetServices();
        if (services->notifySubtitleStateChanged) {
            services->notifySubtitleStateChanged(value);
        }
    }
    StoreOnChange(m_isSubtitleOpen, value, STATEID_CAPTION_STATE_CHANGE);
}

void ConfState::SetIsSubtitleSwitchOn(bool value) {
    StoreOnChange(m_isSubtitleSwitchOn, value, STATEID_SUBTITLE_SWITCH_CHANGE);
}

void ConfState::SetIsSupportAudienceSubtitles(bool isSupport) {
    LOG_LABELS("m_isSupportAudienceSubtitles", m_isSupportAudienceSubtitles, "isSupport", isSupport);
    m_isSupportAudienceSubtitles = isSupport;
}

void ConfState::SetIsSupportAudioTnrInMediaSeparate(int32_t supportTnr) {
    LOG_INFO << "supportTnr"
             << " = " << supportTnr;
    m_isSupportAudioTnr = supportTnr != 0;
    PublishState(STATEID_AUDIO_TNR_SUPPORT_CHANGE);
}

void ConfState::SetIsSupportBreakoutConf(bool value) {
    StoreOnChange(m_isSupportBreakoutConf, value, STATEID_CONF_BASE_FLAG_CHANGE);
}

void ConfState::SetIsSupportExtendOption(int32_t value) { m_isSupportExtendOption = value; }

void ConfState::SetIsSupportMeeting(int32_t value) {
    StoreOnChange(m_isSupportMeeting, value, STATEID_HOST_UI_OPTION_17_CHANGE);
}

void ConfState::SetIsSupportScreenShotcutForbidden(bool isSupport) {
    if (m_isSupportScreenShotcutForbidden != isSupport) {
        LOG_LABELS("m_isSupportScreenShotcutForbidden", m_isSupportScreenShotcutForbidden, "isSupport", isSupport);
    }
    StoreOnChange(m_isSupportScreenShotcutForbidden, isSupport, STATEID_SUPPORT_SCREEN_SHOTCUT_FORBIDDEN_CHANGE);
}

void ConfState::SetIsSupportShareStrategy(int32_t bSupport) {
    LOG_LABELS("m_bSupportShareStrategy", m_bSupportShareStrategy, "bSupport", bSupport);
    m_bSupportShareStrategy = bSupport;
}

void ConfState::SetIsSvcConf(int32_t value) { StoreOnChange(m_isSvcConf, value, STATEID_SVC_CONF_CHANGE); }

void ConfState::SetIsToastShareAudio(int32_t bToastShareAudio) {
    LOG_LABELS("m_bToastShareAudio", m_bToastShareAudio, "bToastShareAudio", bToastShareAudio);
    m_bToastShareAudio = bToastShareAudio;
}

void ConfState::SetConfSupportAIAssistant(bool isSupport) {
    if (isSupport) {
        const auto services = GetServices();
        if (services->setAIModel) {
            services->setAIModel(0);
        }
    }
    if (m_isConfSupportAIAssistant == isSupport) {
        return;
    }
    LOG_LABELS("m_isConfSupportAIAssistant", m_isConfSupportAIAssistant, "isSupport", isSupport);
    m_isConfSupportAIAssistant = isSupport;
    PublishState(STATEID_AI_ASSISTANT_SUPPORT_CHANGE, isSupport ? 1 : 0);
}

void ConfState::SetIsSupportLocalRecord(bool value) {
    LOG_INFO << "isSupport"
             << " = " << value;
    StoreOnChange(m_isSupportLocalRecord, value, STATEID_SUPPORT_LOCAL_RECORD_CHANGE);
}
