#include "ParamBuilders.h"

namespace kivsdkagent {

using B = CommandParamBuilders;

void B::ConvertKivSceneTextInfoToJson(const KivSceneTextInfo& info, Json::Value& out) {
    out["languageType"] = info.languageType;
    out["languageCode"] = Field(info.languageCode);
    out["customText"] = Field(info.customText);
}

void B::ConvertKivCustomSceneTextInfoToJson(const KivCustomSceneTextInfo& info, Json::Value& out) {
    out["scene"] = info.scene;
    out["sceneTextListSize"] = info.sceneTextListSize;
    PutList(out, "sceneTextList", info.sceneTextList, info.sceneTextListSize, ConvertKivSceneTextInfoToJson);
}

void B::ConvertKivCustomSceneTextInfoListToJson(const KivCustomSceneTextInfoList& info, Json::Value& out) {
    out["customSceneTextInfoListSize"] = info.customSceneTextInfoListSize;
    PutList(out, "customSceneTextInfoList", info.customSceneTextInfoList, info.customSceneTextInfoListSize,
            ConvertKivCustomSceneTextInfoToJson);
}

void B::ConvertKivCustomSceneImageInfoToJson(const KivCustomSceneImageInfo& info, Json::Value& out) {
    out["scene"] = info.scene;
    out["imagePath"] = Field(info.imagePath);
    out["width"] = info.width;
    out["height"] = info.height;
}

void B::ConvertKivCustomSceneImageInfoListToJson(const KivCustomSceneImageInfoList& info, Json::Value& out) {
    out["customSceneImageInfoListSize"] = info.customSceneImageInfoListSize;
    PutList(out, "customSceneImageInfoList", info.customSceneImageInfoList, info.customSceneImageInfoListSize,
            ConvertKivCustomSceneImageInfoToJson);
}

void B::ConvertKivAvatarStyleToJson(const KivAvatarStyle& info, Json::Value& out) {
    out["backgroundColor"] = Field(info.backgroundColor);
    out["textColor"] = Field(info.textColor);
    out["phoneIconPath"] = Field(info.phoneIconPath);
    out["boardIconPath"] = Field(info.boardIconPath);
    out["nameShowType"] = info.nameShowType;
    out["avatarShape"] = info.avatarShape;
}

void B::ConvertKivAutoHideToolBarParamToJson(const KivAutoHideToolBarParam& info, Json::Value& out) {
    out["isAutoHide"] = info.isAutoHide;
}

void B::ConvertKivVirtualBackgroundInfoToJson(const KivVirtualBackgroundInfo& info, Json::Value& out) {
    out["mode"] = info.mode;
    PutList(out, "imageList", info.imageList, info.imageLength,
            [](const KivVirtualBackgroundImageInfo& image, Json::Value& o) { o["imagePath"] = Field(image.imagePath); });
    out["imageLength"] = info.imageLength;
}

void B::ConvertKivCAVerifyInfoToJson(const KivCAVerifyInfo& info, Json::Value& out) {
    out["verifyMode"] = info.verifyMode;
    out["certPath"] = Field(info.certPath);
}

void B::ConvertKivGuaranteedIpAddressToJson(const KivGuaranteedIpAddress& info, Json::Value& out) {
    out["domain"] = Field(info.domain);
    out["guaranteedIps"] = Field(info.guaranteedIps);
}

void B::ConvertKivGuaranteedIpAddressesParamToJson(const KivGuaranteedIpAddressesParam& info, Json::Value& out) {
    out["addressListSize"] = info.addressListSize;
    PutList(out, "addressList", info.addressList, info.addressListSize, ConvertKivGuaranteedIpAddressToJson);
}

void B::ConvertKivStartProjectionParamToJson(const KivStartProjectionParam& info, Json::Value& out) {
    out["pairCode"] = Field(info.pairCode);
    out["randomNumber"] = Field(info.randomNumber);
    out["verifyCode"] = Field(info.verifyCode);
}

void B::ConvertKivAcceptConfParamToJson(const KivAcceptConfParam& info, Json::Value& out) {
    out["isAudioAccept"] = info.isAudioAccept;
}

void B::ConvertKivQueryContactAvatarParamToJson(const KivQueryContactAvatarParam& info, Json::Value& out) {
    out["number"] = Field(info.number);
    out["userUuid"] = Field(info.userUuid);
}

void B::ConvertKivPairLinkInfoToJson(const KivPairLinkInfo& info, Json::Value& out) {
    out["userId"] = Field(info.userId);
    out["userAgent"] = Field(info.userAgent);
    out["deviceId"] = Field(info.deviceId);
    out["userName"] = Field(info.userName);
    out["deviceName"] = Field(info.deviceName);
    out["pairMode"] = info.pairMode;
    out["isOffline"] = info.isOffline;
}

void B::ConvertKivEndProjectionParamToJson(const KivEndProjectionParam& info, Json::Value& out) {
    out["mode"] = info.mode;
}

void B::ConvertKivCustomPathInfoToJson(const KivCustomPathInfo& info, Json::Value& out) {
    out["customPathType"] = info.customPathType;
    out["path"] = Field(info.path);
}

void B::ConvertKivNoiseReduceSettingsToJson(const KivNoiseReduceSettings& info, Json::Value& out) {
    out["level"] = info.level;
}

void B::ConvertKivSelfAvatarInfoToJson(const KivSelfAvatarInfo& info, Json::Value& out) {
    out["path"] = Field(info.path);
}

void B::ConvertKivCustomizeConfigToJson(const KivCustomizeConfig& info, Json::Value& out) {
    Json::Value& i = out["interaction"];
    i["mask"] = info.mask;
    i["recordingConfirm"]["action"] = info.recordingConfirm.action;
    i["recordingConfirm"]["timeout"] = info.recordingConfirm.timeout;
    i["msgboxDiminish"]["type"] = info.msgboxDiminish.type;
    i["msgboxDiminish"]["timeout"] = info.msgboxDiminish.timeout;
    i["toastOption"]["isHide"] = info.toastOption.isHide;
    i["floatSmallWnd"]["isDefaultCollapsed"] = info.floatSmallWnd.isDefaultCollapsed;
}

void B::ConvertKivShareSmoothConfigToJson(const KivShareSmoothConfig& info, Json::Value& out) {
    out["threadInfo"]["threadNum"] = info.threadNum;
    out["threadInfo"]["customThreadType"] = info.customThreadType;
}

void B::ConvertKivVoiceprintRecordWindowConfigToJson(const KivVoiceprintRecordWindowConfig& info, Json::Value& out) {
    out["readingTextListLength"] = info.readingTextListLength;
    PutList(out, "readingTextList", info.readingTextList, info.readingTextListLength,
            [](const KivVoiceprintRecordReadingText& t, Json::Value& o) {
                o["title"] = Field(t.title);
                o["content"] = Field(t.content);
                o["language"] = t.language;
            });
}

void B::ConvertKivLogPathInfoToJson(const KivLogPathInfo& info, Json::Value& out) {
    out["path"] = Field(info.path);
}

void B::ConvertKivWatchListInfoToJson(const KivWatchListInfo& info, Json::Value& out) {
    out["watchListSize"] = info.watchListSize;
    PutList(out, "watchList", info.watchList, info.watchListSize, [](const KivWatchWndInfo& e, Json::Value& o) {
        o["userId"] = e.userId;
        o["renderHandle"] = static_cast<Json::UInt64>(e.renderHandle);
        o["wndType"] = e.wndType;
        o["padding"]["left"] = e.padding.left;
        o["padding"]["top"] = e.padding.top;
        o["padding"]["right"] = e.padding.right;
        o["padding"]["bottom"] = e.padding.bottom;
    });
}

void B::ConvertKivAnnoWndInfoToJson(const KivAnnoWndInfo& info, Json::Value& out) {
    out["renderHandle"] = static_cast<Json::UInt64>(info.renderHandle);
}

void B::ConvertKivAnnotationSaveConfigInfoToJson(const KivAnnotationSaveConfigInfo& info, Json::Value& out) {
    out["path"] = Field(info.path);
}

void B::ConvertKivNssSurveyInfoToJson(const KivNssSurveyInfo& info, Json::Value& out) {
    out["confId"] = Field(info.confId);
    out["subName"] = Field(info.subName);
    out["subRemark"] = Field(info.subRemark);
}

void B::ConvertKivConfCtrlInfoToJson(const KivConfCtrlBtnInfo& info, Json::Value& out) {
    out["confCtrlType"] = info.confCtrlType;
    out["isOpen"] = info.isOpen;
}

void B::ConvertKivToastInfoToJson(const KivToastInfo& info, Json::Value& out) {
    out["content"] = Field(info.content);
    out["duration"] = info.duration;
}

void B::ConvertKivExternalInviteesInfoToJson(const KivExternalInviteesInfo& info, Json::Value& out) {
    // This list starts as an empty array: a list of none is sent as [].
    if (info.inviteesList) {
        Json::Value array(Json::arrayValue);
        for (uint32_t i = 0; i < info.inviteesLength; ++i) {
            const KivExternalInvitee& e = info.inviteesList[i];
            Json::Value o;
            o["name"] = Field(e.name);
            o["aliasCN"] = Field(e.aliasCN);
            o["aliasEN"] = Field(e.aliasEN);
            o["extendedField"] = Field(e.extendedField);
            o["acountId"] = Field(e.acountId);
            o["number"] = Field(e.number);
            o["userUuid"] = Field(e.userUuid);
            o["orgId"] = Field(e.orgId);
            o["clientDeviceType"] = e.clientDeviceType;
            o["attendeeType"] = e.attendeeType;
            o["state"] = e.state;
            array.append(o);
        }
        out["inviteesList"] = array;
    }
    out["inviteesLength"] = info.inviteesLength;
}

void B::ConvertKivVersionInfoToJson(const KivVersionInfo& info, Json::Value& out) {
    out["serverPort"] = info.serverPort;
    out["serverUrl"] = Field(info.serverUrl);
    out["userAccount"] = Field(info.userAccount);
    out["softwareType"] = Field(info.softwareType);
    out["currentVersion"] = Field(info.currentVersion);
    out["lastestLoginedType"] = info.lastestLoginedType;
}

void B::ConvertKivAutoOptimizeInfoToJson(const KivAutoOptimizeExperienceInfo& info, Json::Value& out) {
    out["type"] = info.type;
}

void B::ConvertKivThirdUserInfoToJson(const KivThirdUserInfo& info, Json::Value& out) {
    out["thirdUserInfoKey"] = Field(info.thirdUserInfoKey);
}

void B::ConvertKivStartPlayAudioFileParamToJson(const KivStartPlayAudioFileParam& info, Json::Value& out) {
    out["loopTimes"] = info.loopTimes;
    out["filePath"] = Field(info.filePath);
}

void B::ConvertKivDeployInfoToJson(const KivDeployInfo& info, Json::Value& out) {
    out["serverAddr"] = Field(info.serverAddr);
    out["serverPort"] = static_cast<int>(info.serverPort);
    out["deployType"] = info.deployType;
}

void B::ConvertKivMeetingCustomInfoToJson(const KivMeetingCustomInfo& info, Json::Value& out) {
    out["customInfo"] = Field(info.customInfo);
}

void B::ConvertKivPrivacyInfoToJson(const KivPrivacyInfo& info, Json::Value& out) {
    out["url"] = Field(info.url);
}

void B::ConvertKivConfToolbarOptionToJson(const KivShowConfToolbarOption& info, Json::Value& out) {
    out["show"] = info.show;
}

void B::ConvertKivMainVideoViewInfoToJson(const KivMainVideoViewInfo& info, Json::Value& out) {
    out["number"] = Field(info.number);
    out["firstLevelText"] = Field(info.firstLevelText);
    out["firstLevelTextCN"] = Field(info.firstLevelTextCN);
    out["firstLevelTextEN"] = Field(info.firstLevelTextEN);
    out["secondLevelText"] = Field(info.secondLevelText);
    out["secondLevelTextCN"] = Field(info.secondLevelTextCN);
    out["secondLevelTextEN"] = Field(info.secondLevelTextEN);
}

}  // namespace kivsdkagent
