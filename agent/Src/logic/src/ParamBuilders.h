#pragma once
// Argument records of the C functions into the objects that travel under one key of
// "param". Builders read members and cannot fail.

#include <json/json.h>

#include <cstdint>

#include "CommandFrame.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {

// A list: written only when the pointer is set, one object per element in order; a set
// pointer with count 0 gives JSON null (an array exists only from its first element).
template <class T, class Build>
void PutList(Json::Value& object, const char* key, const T* list, uint32_t count, Build build) {
    if (!list) return;
    Json::Value array;
    for (uint32_t i = 0; i < count; ++i) {
        Json::Value element;
        build(list[i], element);
        array.append(element);
    }
    object[key] = array;
}

class CommandParamBuilders {
public:
    static void ConvertKivSceneTextInfoToJson(const KivSceneTextInfo& info, Json::Value& out);
    static void ConvertKivCustomSceneTextInfoToJson(const KivCustomSceneTextInfo& info, Json::Value& out);
    static void ConvertKivCustomSceneTextInfoListToJson(const KivCustomSceneTextInfoList& info, Json::Value& out);
    static void ConvertKivCustomSceneImageInfoToJson(const KivCustomSceneImageInfo& info, Json::Value& out);
    static void ConvertKivCustomSceneImageInfoListToJson(const KivCustomSceneImageInfoList& info, Json::Value& out);
    static void ConvertKivAvatarStyleToJson(const KivAvatarStyle& info, Json::Value& out);
    static void ConvertKivAutoHideToolBarParamToJson(const KivAutoHideToolBarParam& info, Json::Value& out);
    static void ConvertKivVirtualBackgroundInfoToJson(const KivVirtualBackgroundInfo& info, Json::Value& out);
    static void ConvertKivCAVerifyInfoToJson(const KivCAVerifyInfo& info, Json::Value& out);
    static void ConvertKivGuaranteedIpAddressToJson(const KivGuaranteedIpAddress& info, Json::Value& out);
    static void ConvertKivGuaranteedIpAddressesParamToJson(const KivGuaranteedIpAddressesParam& info, Json::Value& out);
    static void ConvertKivStartProjectionParamToJson(const KivStartProjectionParam& info, Json::Value& out);
    static void ConvertKivAcceptConfParamToJson(const KivAcceptConfParam& info, Json::Value& out);
    static void ConvertKivQueryContactAvatarParamToJson(const KivQueryContactAvatarParam& info, Json::Value& out);
    static void ConvertKivPairLinkInfoToJson(const KivPairLinkInfo& info, Json::Value& out);
    static void ConvertKivEndProjectionParamToJson(const KivEndProjectionParam& info, Json::Value& out);
    static void ConvertKivCustomPathInfoToJson(const KivCustomPathInfo& info, Json::Value& out);
    static void ConvertKivNoiseReduceSettingsToJson(const KivNoiseReduceSettings& info, Json::Value& out);
    static void ConvertKivSelfAvatarInfoToJson(const KivSelfAvatarInfo& info, Json::Value& out);
    static void ConvertKivCustomizeConfigToJson(const KivCustomizeConfig& info, Json::Value& out);
    static void ConvertKivShareSmoothConfigToJson(const KivShareSmoothConfig& info, Json::Value& out);
    static void ConvertKivVoiceprintRecordWindowConfigToJson(const KivVoiceprintRecordWindowConfig& info,
                                                             Json::Value& out);
    static void ConvertKivLogPathInfoToJson(const KivLogPathInfo& info, Json::Value& out);
    static void ConvertKivWatchListInfoToJson(const KivWatchListInfo& info, Json::Value& out);
    static void ConvertKivAnnoWndInfoToJson(const KivAnnoWndInfo& info, Json::Value& out);
    static void ConvertKivAnnotationSaveConfigInfoToJson(const KivAnnotationSaveConfigInfo& info, Json::Value& out);
    static void ConvertKivNssSurveyInfoToJson(const KivNssSurveyInfo& info, Json::Value& out);
    static void ConvertKivConfCtrlInfoToJson(const KivConfCtrlBtnInfo& info, Json::Value& out);
    static void ConvertKivToastInfoToJson(const KivToastInfo& info, Json::Value& out);
    static void ConvertKivExternalInviteesInfoToJson(const KivExternalInviteesInfo& info, Json::Value& out);
    static void ConvertKivVersionInfoToJson(const KivVersionInfo& info, Json::Value& out);
    static void ConvertKivAutoOptimizeInfoToJson(const KivAutoOptimizeExperienceInfo& info, Json::Value& out);
    static void ConvertKivThirdUserInfoToJson(const KivThirdUserInfo& info, Json::Value& out);
    static void ConvertKivStartPlayAudioFileParamToJson(const KivStartPlayAudioFileParam& info, Json::Value& out);
    static void ConvertKivDeployInfoToJson(const KivDeployInfo& info, Json::Value& out);
    static void ConvertKivMeetingCustomInfoToJson(const KivMeetingCustomInfo& info, Json::Value& out);
    static void ConvertKivPrivacyInfoToJson(const KivPrivacyInfo& info, Json::Value& out);
    static void ConvertKivConfToolbarOptionToJson(const KivShowConfToolbarOption& info, Json::Value& out);
    static void ConvertKivMainVideoViewInfoToJson(const KivMainVideoViewInfo& info, Json::Value& out);
};

// "param" = {key: builder(copy of the record)}; the record is copied first, as the caller
// may change it on another thread once the call returns.
template <class Record>
std::function<void(Json::Value&)> BuildUnder(const char* key, const Record* record,
                                             void (*builder)(const Record&, Json::Value&)) {
    return [key, record, builder](Json::Value& p) {
        const Record copy = *record;
        Json::Value inner;
        builder(copy, inner);
        p[key] = inner;
    };
}

}  // namespace kivsdkagent
