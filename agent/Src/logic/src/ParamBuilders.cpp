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

}  // namespace kivsdkagent
