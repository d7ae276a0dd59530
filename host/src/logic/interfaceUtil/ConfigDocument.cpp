// The UI configuration document of the config command: frame and window keys, the bars
// with their buttons and menus, the function keys and the settings sections, each handed
// to one setter of the UI library.
#include <functional>
#include <map>

#include "../../HostPorts.h"
#include "../HostLog.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../UISdkCmdInterface/CmdFrame.h"
#include "INativeConfService.h"
#include "IUISdkConfigs.h"

using namespace cmdframe;

namespace {

using ButtonSetter = std::function<void(IUISdkConfigs&, const ButtonConfig&)>;
using ButtonTable = std::map<std::string, ButtonSetter>;

#define UTIL_INFO(fn, ...) HOST_LOG_INFO("InterfaceUtil::" fn, __VA_ARGS__)

constexpr int kMaxMenuDepth = 3;

template <void (IUISdkConfigs::*Op)(const ButtonConfig*)>
ButtonSetter ByPointer() {
    return [](IUISdkConfigs& c, const ButtonConfig& b) { (c.*Op)(&b); };
}
template <void (IUISdkConfigs::*Op)(const ButtonConfig&)>
ButtonSetter ByRef() {
    return [](IUISdkConfigs& c, const ButtonConfig& b) { (c.*Op)(b); };
}

const ButtonTable& ToolBarButtons() {
    static const ButtonTable table = {
        {"microphone", ByPointer<&IUISdkConfigs::SetToolBarMicBtn>()},
        {"speaker", ByPointer<&IUISdkConfigs::SetToolBarSpkBtn>()},
        {"camera", ByPointer<&IUISdkConfigs::SetToolBarVideoBtn>()},
        {"invite", ByPointer<&IUISdkConfigs::SetToolBarInviteBtn>()},
        {"meeting_assistant", ByPointer<&IUISdkConfigs::SetToolBarConfAssistantBtn>()},
        {"guest_invite", ByPointer<&IUISdkConfigs::SetToolBarInviteShareBtn>()},
        {"attendee", ByPointer<&IUISdkConfigs::SetToolBarAttendeeBtn>()},
        {"share", ByPointer<&IUISdkConfigs::SetToolBarShareBtn>()},
        {"leave", ByPointer<&IUISdkConfigs::SetToolBarLeaveBtn>()},
        {"stop_share", ByPointer<&IUISdkConfigs::SetToolBarStopShareBtn>()},
        {"chat", ByPointer<&IUISdkConfigs::SetToolBarChatBtn>()},
        {"record", ByPointer<&IUISdkConfigs::SetToolBarRecordBtn>()},
        {"call_other_number", ByPointer<&IUISdkConfigs::SetToolBarCallOtherNumBtn>()},
        {"annotation", ByPointer<&IUISdkConfigs::SetToolBarAnnotationBtn>()},
        {"vote", ByPointer<&IUISdkConfigs::SetToolBarVoteBtn>()},
        {"feedback", ByPointer<&IUISdkConfigs::SetToolBarFeedbackBtn>()},
        {"remote_control", ByPointer<&IUISdkConfigs::SetToolBarRemoteControlBtn>()},
        {"dual_screen", ByPointer<&IUISdkConfigs::SetToolBarDualScreenBtn>()},
        {"hands_up", ByPointer<&IUISdkConfigs::SetToolBarHandsUpBtn>()},
        {"change_chairman_auth", ByPointer<&IUISdkConfigs::SetToolBarChangeChairmanAuthBtn>()},
        {"rename", ByPointer<&IUISdkConfigs::SetToolBarRenameBtn>()},
        {"lock_conf", ByPointer<&IUISdkConfigs::SetToolBarLockBtn>()},
        {"export_participants", ByPointer<&IUISdkConfigs::SetToolBarExportBtn>()},
        {"attendee_access_control", ByPointer<&IUISdkConfigs::SetToolBarAttendeeAccessControlBtn>()},
        {"lock_Share", ByPointer<&IUISdkConfigs::SetToolBarLockShareBtn>()},
        {"subtitle", ByPointer<&IUISdkConfigs::SetToolBarSubtitleBtn>()},
        {"security", ByPointer<&IUISdkConfigs::SetToolBarSecurityBtn>()},
        {"invite_or_cancel_share", ByPointer<&IUISdkConfigs::SetToolBarInviteOrCancelShareBtn>()},
        {"hide_no_video_view", ByPointer<&IUISdkConfigs::SetToolBarHideNoVideoViewBtn>()},
        {"video_smart_sorting", ByPointer<&IUISdkConfigs::SetToolBarVideoSmartSortingBtn>()},
        {"virtual_background", ByPointer<&IUISdkConfigs::SetToolBarVirtualBackgroundBtn>()},
        {"network_detection", ByPointer<&IUISdkConfigs::SetToolBarNetworkDetectionBtn>()},
        {"mute_all", ByPointer<&IUISdkConfigs::SetToolBarMuteAllBtn>()},
        {"allow_unmute", ByPointer<&IUISdkConfigs::SetToolBarAllowUnmuteBtn>()},
        {"language_setting", ByPointer<&IUISdkConfigs::SetLanguageSettingBtn>()},
        {"auto_answer", ByRef<&IUISdkConfigs::SetToolBarAutoAnswerBtn>()},
        {"high_resolution", ByRef<&IUISdkConfigs::SetToolBarHighResolutionBtn>()},
        {"force_hd", ByRef<&IUISdkConfigs::SetToolBarForceHDBtn>()},
        {"auto_mic_volume", ByRef<&IUISdkConfigs::SetToolBarAutoMicVolumeBtn>()},
        {"share_strategy", ByRef<&IUISdkConfigs::SetToolBarShareStrategyBtn>()},
        {"share_hide_video", ByRef<&IUISdkConfigs::SetToolBarShareHideVideoBtn>()},
        {"share_audio", ByRef<&IUISdkConfigs::SetToolBarShareAudioBtn>()},
        {"moveall_to_waitingroom", ByRef<&IUISdkConfigs::SetMoveAllToWaitingRoomBtn>()},
        {"participant_detail", ByRef<&IUISdkConfigs::SetToolBarParticipantDetailBtn>()},
        {"conf_control_assistant", ByRef<&IUISdkConfigs::SetToolBarConfControlAssistant>()},
        {"viewing_anno", ByRef<&IUISdkConfigs::SetToolBarViewingAnnoBtn>()},
        {"interpret_setting", ByRef<&IUISdkConfigs::SetToolBarInterpretSetting>()},
        {"save_anno", ByRef<&IUISdkConfigs::SetToolBarSaveAnnoBtn>()},
        {"exit_anno", ByRef<&IUISdkConfigs::SetToolBarExitAnnoBtn>()},
        {"call_all", ByRef<&IUISdkConfigs::SetToolBarCallAllBtn>()},
        {"recall", ByRef<&IUISdkConfigs::SetToolBarRecallBtn>()},
        {"cloud_record_state", ByRef<&IUISdkConfigs::SetToolBarCloudRecordStateBtn>()},
    };
    return table;
}

const ButtonTable& HoverBarButtons() {
    static const ButtonTable table = {{"full_screen", ByPointer<&IUISdkConfigs::SetHoverBarFullScreenBtn>()},
                                      {"view_mode", ByPointer<&IUISdkConfigs::SetHoverBarViewModeBtn>()}};
    return table;
}

const ButtonTable& ConfDetailButtons() {
    static const ButtonTable table = {
        {"copy_conf_info", ByPointer<&IUISdkConfigs::SetConfDetailCopyConfInfoBtn>()},
        {"copy_audience_conf_info", ByPointer<&IUISdkConfigs::SetConfDetailCopyAudienceConfInfoBtn>()}};
    return table;
}

const ButtonTable& StatusBarButtons() {
    static const ButtonTable table = {{"record", ByRef<&IUISdkConfigs::SetStatusBarRecordBtn>()}};
    return table;
}

unsigned Flag(const Json::Value& v) { return v.asBool() ? 1u : 0u; }

bool ParseShowAsAction(const Json::Value& object, uint32_t& isHide) {
    const Json::Value& v = object["showAsAction"];
    if (!v.isString()) return false;
    if (v.asString() == "never") {
        isHide = 1;
        return true;
    }
    if (v.asString() == "ifRoom") {
        isHide = 0;
        return true;
    }
    return false;
}

void DealButton(const Json::Value& item, ButtonConfig& rec) {
    if (item.isNull()) {
        HOST_LOG_ERROR("InterfaceUtil::dealbuttonCfg", "cfg is null,so return");
        return;
    }
    ParseShowAsAction(item, rec.isHide);
    if (IsBool(item["isCustomizedClick"])) rec.isCustomizedClick = Flag(item["isCustomizedClick"]);
    int failures = 0;
    if (IsString(item["dialogPos"])) failures += Copy(rec.dialogPos, item["dialogPos"].asString());
    if (IsString(item["buttonImg"])) failures += Copy(rec.buttonImg, item["buttonImg"].asString());
    if (failures != 0) UTIL_INFO("dealbuttonCfg", "strcpy_s error");
    if (IsBool(item["hideSubMenu"])) rec.hideSubMenu = Flag(item["hideSubMenu"]);
}

void DealButtons(IUISdkConfigs& c, const Json::Value& buttons, const ButtonTable& table) {
    if (!buttons.isArray()) return;
    for (const Json::Value& item : buttons) {
        if (!item.isObject()) continue;
        UTIL_INFO("dealbuttonCfg", "input from users, button = %s", item.toStyledString().c_str());
        if (!IsString(item["id"])) continue;
        ButtonConfig rec{};
        DealButton(item, rec);
        const auto it = table.find(item["id"].asString());
        if (it != table.end()) it->second(c, rec);
    }
}

void DealDataTool(IUISdkConfigs& c, const Json::Value& bar) {
    if (IsUInt(bar["dataToolHideMode"])) {
        UTIL_INFO("DealDataToolCfg", "input from users, toolBar dataToolHideMode = %u",
                  bar["dataToolHideMode"].asUInt());
        c.SetToolBarDataToolHideMode(bar["dataToolHideMode"].asUInt());
    }
    if (IsUInt(bar["isHideShareToolbar"])) {
        const unsigned v = bar["isHideShareToolbar"].asUInt();
        UTIL_INFO("DealDataToolCfg", "input from users, toolBar isHideShareToolbar = %u", v);
        c.SetIsHideShareToolbar(v != 0);
    }
    if (IsString(bar["dataToolPosition"])) {
        const std::string pos = bar["dataToolPosition"].asString();
        UTIL_INFO("DealDataToolCfg", "input from users, toolBar dataToolPosition = %s", pos.c_str());
        c.SetFlowControlInitShowPos(pos == "bottom" ? 1 : 0);
    }
    if (IsString(bar["pictureLayoutBtnPositon"])) {
        c.SetSwitchModeButtonShowPos(bar["pictureLayoutBtnPositon"].asString() == "bottom" ? 1 : 0);
    }
}

void DealSubMenu(const Json::Value& list, std::vector<CustomMenuButton>& out, int depth) {
    for (const Json::Value& item : list) {
        if (!item.isObject()) continue;
        CustomMenuButton button{};
        button.id = PublicUtil::GetJsonString(item["id"]);
        button.title = PublicUtil::GetJsonString(item["title"]);
        button.buttonImg = PublicUtil::GetJsonString(item["buttonImg"]);
        if (item["subMenu"].isArray() && depth < kMaxMenuDepth) DealSubMenu(item["subMenu"], button.subMenu, depth + 1);
        if (!button.id.empty() && !button.title.empty()) out.push_back(std::move(button));
    }
}

void DealCustomMenus(IUISdkConfigs& c, const Json::Value& list) {
    std::vector<CustomMenuItemInfo> kept;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& item = list[i];
        if (!item.isObject()) continue;
        Json::Value shown = item;
        if (shown["buttonImg"].isString()) shown["buttonImg"] = PublicUtil::MaskUserPath(shown["buttonImg"].asString());
        UTIL_INFO("DealToolBarCfg", "input from users, custom button = %s", shown.toStyledString().c_str());
        if (!IsString(item["id"])) continue;
        CustomMenuItemInfo rec{};
        int failures = Copy(rec.id, item["id"].asString());
        failures += Copy(rec.title, PublicUtil::GetJsonString(item["title"]));
        failures += Copy(rec.buttonImg, PublicUtil::GetJsonString(item["buttonImg"]));
        if (IsUInt(item["buttonPos"])) rec.buttonPos = static_cast<int32_t>(item["buttonPos"].asUInt());
        if (item["subMenu"].isArray()) DealSubMenu(item["subMenu"], rec.subMenu, 2);
        if (failures != 0) UTIL_INFO("dealCustomMenuCfg", "secure function return error.");
        kept.push_back(std::move(rec));
    }
    CustomMenuInfo info{};
    if (!kept.empty()) {
        UTIL_INFO("DealToolBarCfg", "param is %d, size", static_cast<int>(kept.size()));
        info.numOfCustomMenu = static_cast<uint32_t>(kept.size());
        info.customMenuItems = kept.data();
    }
    c.SetUserCustomMenu(&info);
}

std::vector<CustomMenuButton> ParticipantButtons(const Json::Value& list) {
    std::vector<CustomMenuButton> out;
    for (const Json::Value& item : list) {
        if (!item.isObject() || !IsString(item["id"])) continue;
        CustomMenuButton button{};
        button.id = item["id"].asString();
        button.title = PublicUtil::GetJsonString(item["title"]);
        out.push_back(std::move(button));
    }
    UTIL_INFO("DealCustomBtnList", "customBtns size = %d", static_cast<int>(out.size()));
    return out;
}

void DealConfMenu(IUISdkConfigs& c, const Json::Value& frame) {
    const Json::Value& menu = frame["confMenu"];
    if (!menu.isObject()) return;
    uint32_t isHide = 0;
    if (const Json::Value& hover = menu["hoverBar"]; hover.isObject()) {
        if (ParseShowAsAction(hover, isHide)) {
            UTIL_INFO("dealHoverBarCfg", "input from users, hoverBar isHide = %u", isHide);
            c.SetHoverBarIsHide(isHide);
        }
        DealButtons(c, hover["button"], HoverBarButtons());
    }
    if (const Json::Value& title = menu["titleBar"]; title.isObject()) {
        if (ParseShowAsAction(title, isHide)) {
            UTIL_INFO("dealTitleBarCfg", "input from users, titleBar isHide = %u", isHide);
            c.SetTitleBarIsHide(isHide);
        }
        const Json::Value& detail = title["confDetail"];
        if (detail.isObject()) {
            uint32_t detailHide = 0;
            if (ParseShowAsAction(detail, detailHide)) {
                ConfDetailConfig config{};
                config.isHide = detailHide;
                UTIL_INFO("dealTitleBarCfg", "input from users, titleBar confDetail = %u", detailHide);
                c.SetTitleBarConfDetail(config);
            }
            DealButtons(c, detail["button"], ConfDetailButtons());
        }
    }
    if (const Json::Value& tool = menu["toolBar"]; tool.isObject()) {
        DealDataTool(c, tool);
        DealButtons(c, tool["button"], ToolBarButtons());
        if (tool["customButton"].isArray()) DealCustomMenus(c, tool["customButton"]);
    }
    if (const Json::Value& status = menu["statusBar"]; status.isObject()) {
        DealDataTool(c, status);
        DealButtons(c, status["button"], StatusBarButtons());
    }
    if (const Json::Value& participant = menu["participantMenu"]; participant.isObject()) {
        if (participant["customButtonInConf"].isArray()) {
            c.SetParticipantMenuCustomButtons(ParticipantButtons(participant["customButtonInConf"]));
        }
        if (participant["customButtonMoreMenuInConf"].isArray()) {
            c.SetParticipantMoreMenuCustomButtons(ParticipantButtons(participant["customButtonMoreMenuInConf"]));
        }
    }
}

void DealInitRect(IUISdkConfigs& c, const Json::Value& rect, bool primary) {
    const int left = IsInt(rect["left"]) ? rect["left"].asInt() : 0;
    const int top = IsInt(rect["top"]) ? rect["top"].asInt() : 0;
    const unsigned width = IsUInt(rect["width"]) ? rect["width"].asUInt() : 0;
    const unsigned height = IsUInt(rect["height"]) ? rect["height"].asUInt() : 0;
    c.SetInitRect(left, top, width, height, primary ? 1 : 0);
}

// A boolean key handed to one setter as 1 or 0, with its log line.
void BoolKey(IUISdkConfigs& c, const Json::Value& frame, const char* key, void (IUISdkConfigs::*op)(unsigned int),
             const char* line) {
    if (!IsBool(frame[key])) return;
    const unsigned v = Flag(frame[key]);
    if (line != nullptr) UTIL_INFO("dealFrameCfg", line, v);
    (c.*op)(v);
}

void DealFrame(IUISdkConfigs& c, const Json::Value& f) {
    if (IsBool(f["border"])) {
        const unsigned v = f["border"].asBool() ? 0u : 1u;
        UTIL_INFO("dealFrameCfg", "input from users,border = %u", v);
        c.SetHideBorder(v);
    }
    BoolKey(c, f, "isUseExternalConfInfoWnd", &IUISdkConfigs::SetIsUseExternalConfInfoWnd,
            "input from user,isUseExternalConfInfoWnd = %u");
    if (IsString(f["name"])) {
        UTIL_INFO("dealFrameCfg", "input from users,name = %s", PublicUtil::MaskString(f["name"].asString()).c_str());
        c.SetAppName(f["name"].asCString());
    }
    BoolKey(c, f, "isUseExternalAddressBook", &IUISdkConfigs::SetIsUseExternalAddressBook,
            "input from users,isUseExternalAddressBook = %u");
    if (IsUInt(f["defaultViewMode"])) {
        UTIL_INFO("dealFrameCfg", "input from users,defaultViewMode = %u", f["defaultViewMode"].asUInt());
        c.SetDefaultViewMode(f["defaultViewMode"].asUInt());
    }
    if (IsUInt(f["defaultBigViewMode"])) {
        UTIL_INFO("dealFrameCfg", "input from users,defaultBigViewMode = %u", f["defaultBigViewMode"].asUInt());
        c.SetDefaultBigViewMode(f["defaultBigViewMode"].asUInt());
    }
    // Window keys.
    if (IsUInt(f["defaultWindowMode"])) {
        const unsigned v = f["defaultWindowMode"].asUInt() <= 2 ? f["defaultWindowMode"].asUInt() : 0;
        UTIL_INFO("DealWindowCfg", "input from users,defaultWindowMode = %u", v);
        c.SetDefaultWindowMode(v);
    }
    if (IsUInt(f["defaultWindowMonitor"])) {
        c.SetDefaultWindowMonitor(f["defaultWindowMonitor"].asUInt() <= 1 ? f["defaultWindowMonitor"].asUInt() : 0);
    }
    if (IsUInt(f["AnnotationMonitor"])) {
        const unsigned v = f["AnnotationMonitor"].asUInt();
        c.SetAnnotationMonitor(v <= 2 ? static_cast<int>(v) : 0);
    }
    if (f["thirdPartAppHandle"].isNumeric() && f["thirdPartAppHandle"].isUInt64()) {
        const auto handle = static_cast<KivWndHandle>(f["thirdPartAppHandle"].asUInt64() & 0xFFFFFFFFu);
        UTIL_INFO("DealWindowCfg", "input from users,name = %d", static_cast<int>(handle));
        c.SetThirdPartAppHandle(handle);
    }
    BoolKey(c, f, "isHideInviteBubbleTips", &IUISdkConfigs::SetHideInviteBubbleTips, "input from users,isHide = %u");
    BoolKey(c, f, "isHideCloudRecordEndTips", &IUISdkConfigs::SetHideCloudRecordEndTips,
            "input from users,isHideCloudRecordEndTips = %u");
    // Incoming-call windows.
    if (IsBool(f["isHideCallIncomingWindow"])) {
        UTIL_INFO("DealIncomingWindowCfg", "input from users,isHideCallIncomingWindow = %u",
                  Flag(f["isHideCallIncomingWindow"]));
        c.SetHideIncomingWindow(0, Flag(f["isHideCallIncomingWindow"]));
    }
    if (IsBool(f["isHideConfIncomingWindow"])) {
        UTIL_INFO("DealIncomingWindowCfg", "input from users,isHideConfIncomingWindow = %u",
                  Flag(f["isHideConfIncomingWindow"]));
        c.SetHideIncomingWindow(1, Flag(f["isHideConfIncomingWindow"]));
    }
    // Initial rectangles.
    if (f["primaryRect"].isObject()) {
        UTIL_INFO("dealPriorityRectCfg", "input from users,primaryRect = %s",
                  f["primaryRect"].toStyledString().c_str());
        DealInitRect(c, f["primaryRect"], true);
    }
    if (f["secondaryRect"].isObject()) {
        UTIL_INFO("dealPriorityRectCfg", "input from users,secondaryRect = %s",
                  f["secondaryRect"].toStyledString().c_str());
        DealInitRect(c, f["secondaryRect"], false);
    }
    if (IsUInt(f["enlargeTimes"])) {
        UTIL_INFO("DealComponentsEnlarge", "input from users,enlargeTimes = %u", f["enlargeTimes"].asUInt());
        c.SetComponentsEnlargeTimes(static_cast<int>(f["enlargeTimes"].asUInt()));
    }
    if (IsString(f["linkPrefix"])) {
        UTIL_INFO("dealFrameCfg", "input from users,linkPrefix = %s", f["linkPrefix"].asCString());
        c.SetLinkPrefix(f["linkPrefix"].asCString());
    }
    BoolKey(c, f, "isCloseSideWindow", &IUISdkConfigs::SetCloseSideWindow, "input from users,isCloseSideWindow = %u");
    BoolKey(c, f, "unmuteJoinConf", &IUISdkConfigs::SetUnmuteJoinConf, "input from users,unmuteJoinConf = %u");
    BoolKey(c, f, "isExportMemberIncludeDept", &IUISdkConfigs::SetIsExportMemberIncludeDept,
            "input from users,isInclude = %u");
    if (IsUInt(f["flowControlInitShowPos"])) {
        c.SetFlowControlInitShowPos(f["flowControlInitShowPos"].asUInt() <= 1 ? f["flowControlInitShowPos"].asUInt()
                                                                              : 0);
    }
    BoolKey(c, f, "isShowProxySetting", &IUISdkConfigs::SetIsShowProxySetting,
            "input from users,isShowProxySetting = %u");
    BoolKey(c, f, "isUploadKeyLog", &IUISdkConfigs::SetIsUploadKeyLog, "input from users,isUploadKeyLog = %u");
    BoolKey(c, f, "isUsePrivareShowTempRecordFileEntrance", &IUISdkConfigs::SetIsUsePrivareShowTempRecordFileEntrance,
            "input from users,isUsePrivareShowTempRecordFileEntrance = %u");
}

void DealFunction(IUISdkConfigs& c, const Json::Value& f) {
    BoolKey(c, f, "disableInviteShare", &IUISdkConfigs::DisableInviteShare,
            "input from users, disableInviteShare = %u");
    BoolKey(c, f, "disableInviteUnmute", &IUISdkConfigs::DisableInviteUnmute,
            "input from users, disableInviteUnmute = %u");
    BoolKey(c, f, "disableInviteOpenCamera", &IUISdkConfigs::DisableInviteOpenCamera,
            "input from users, disableInviteOpenCamera = %u");
    BoolKey(c, f, "isHideTransferHostBeforeLeave", &IUISdkConfigs::SetIsHideGrantChairmanAndLeaveConf,
            "input from users,isHide = %u");
    BoolKey(c, f, "isAlwaysDualScreen", &IUISdkConfigs::SetIsAlwaysDualScreen, "input from users,isAlways = %u");
    BoolKey(c, f, "isAlwaysCenterByDesktopWindow", &IUISdkConfigs::SetIsAlwaysCenterByDesktopWindow,
            "input from users,isAlwaysCenterByDesktopWindow = %u");
    BoolKey(c, f, "isSupportWatchFuzzResolution", &IUISdkConfigs::SetIsSupportWatchFuzzResolution,
            "input from users, isSupportWatchFuzzResolution = %u");
    BoolKey(c, f, "isAlwaysShowFloatModeSizeTipBubble", &IUISdkConfigs::SetAlwaysShowFloatModeSizeTipBubble,
            "input from users, IsAlwaysShowFloatModeSizeTipBubble = %u");
    BoolKey(c, f, "isHideDialInfo", &IUISdkConfigs::SetIsHideDialInfo, "input from users, isHideDialInfo = %u");
    BoolKey(c, f, "isSupportMultiSpeakerMode", &IUISdkConfigs::SetIsSupportMultiSpeakerMode,
            "input from users, isSupportMultiSpeakerMode = %u");
}

std::list<SettingItemInfo> SettingItems(const Json::Value& list) {
    std::list<SettingItemInfo> out;
    if (!list.isArray()) return out;
    for (const Json::Value& item : list) {
        SettingItemInfo rec{};
        rec.key = PublicUtil::GetJsonString(item["key"]);
        rec.isChecked = PublicUtil::GetJsonBool(item["isChecked"], false) ? 1 : 0;
        rec.titleTextId = PublicUtil::GetJsonString(item["titleTextId"]);
        rec.isShowTips = PublicUtil::GetJsonBool(item["isShowTips"], false) ? 1 : 0;
        rec.tipsTextId = PublicUtil::GetJsonString(item["tipsTextId"]);
        out.push_back(std::move(rec));
    }
    return out;
}

std::list<CustomHotkeyInfo> Hotkeys(const Json::Value& list, bool full) {
    std::list<CustomHotkeyInfo> out;
    if (!list.isArray()) return out;
    for (const Json::Value& item : list) {
        CustomHotkeyInfo rec{};
        rec.key = PublicUtil::GetJsonString(item["key"]);
        rec.value = PublicUtil::GetJsonString(item["value"]);
        rec.isConflict = PublicUtil::GetJsonBool(item["isConflict"], false);
        if (full) {
            rec.titleTextId = PublicUtil::GetJsonString(item["titleTextId"]);
            rec.defaultValue = PublicUtil::GetJsonString(item["defaultValue"]);
            rec.isDisable = PublicUtil::GetJsonBool(item["isDisable"], false);
        }
        out.push_back(std::move(rec));
    }
    return out;
}

void DealSettingsInfo(IUISdkConfigs& c, const Json::Value& f) {
    if (const Json::Value& ctd = f["CTDInfo"]; ctd.isObject()) {
        CTDInfo info{};
        info.isOpen = PublicUtil::GetJsonBool(ctd["isOpen"], false);
        info.callbackNumber = PublicUtil::GetJsonString(ctd["callbackNumber"]);
        info.defaultNumber = PublicUtil::GetJsonString(ctd["defaultNumber"]);
        info.customNumber = PublicUtil::GetJsonString(ctd["customNumber"]);
        c.SetCTDInfo(info);
    }
    if (const Json::Value& s = f["AutoAnswerInfo"]; s.isObject()) {
        c.SetAutoAnswerInfo(PublicUtil::GetJsonBool(s["isInitalOpen"], false) ? 1 : 0);
    }
    if (const Json::Value& s = f["SimultaneousRinging"]; s.isObject()) {
        c.SetSimultaneousRingingInfo(PublicUtil::GetJsonBool(s["isShow"], false) ? 1 : 0);
    }
    if (const Json::Value& s = f["LoginSettingsInfo"]; s.isObject() && s["loginSettings"].isArray()) {
        c.SetLoginSettingsInfo(SettingItems(s["loginSettings"]));
    }
    if (const Json::Value& s = f["PluginSettingsInfo"]; s.isObject() && s["pluginSettings"].isArray()) {
        c.SetPluginSettingsInfo(SettingItems(s["pluginSettings"]));
    }
    if (const Json::Value& s = f["OtherSettingsInfo"]; s.isObject())
        c.SetOtherSettingsInfo(SettingItems(s["otherSettings"]));
    if (const Json::Value& s = f["CustomHotkeysInfo"]; s.isObject()) {
        c.SetCustomHotkeysInfo(Hotkeys(s["hotkeys"], true), PublicUtil::GetJsonBool(s["isOpenHotkeyCheck"], false));
    }
    if (const Json::Value& s = f["RefreshCustomHotkeysInfo"]; s.isObject()) {
        c.RefreshCustomHotkeysInfo(Hotkeys(s["hotkeys"], false));
    }
}

}  // namespace

int UISdkCmdInterface::config(const Json::Value& param) {
    return Guarded(1003, "UISdkCmdInterface::config", [&]() -> int {
        UTEvent::ReportCmd(1003);
        if (param.isNull()) return RefuseEmpty(1003, "UISdkCmdInterface::config");
        if (!Has(param, "frame", IsObject)) {
            CMD_LOG_INFO("config", "param is error");
            Reply(1003, 2, 2, 2);
            return 2;
        }
        const Json::Value frame = param["frame"];
        if (IUISdkConfigs* configs = host::UiConfigs()) {
            DealFrame(*configs, frame);
            DealConfMenu(*configs, frame);
            DealFunction(*configs, frame);
            DealSettingsInfo(*configs, frame);
        }
        ReplyOk(1003);
        return 0;
    });
}

int UISdkCmdInterface::cleanConfig(const Json::Value&) {
    return Guarded(1017, "UISdkCmdInterface::cleanConfig", [&]() -> int {
        UTEvent::ReportCmd(1017);
        CMD_LOG_INFO("cleanConfig", "input from users");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->CleanUISdkConfigInfo() : 1;
        UISdkResponse::sendCallback(1017, ret, "Clean Configs", ret);
        return 0;
    });
}
