#pragma once
// Conversions between the UI library's records and the JSON the host exchanges with the
// agent. Record to JSON: every member is written, also when empty or 0; an empty list
// becomes null. JSON to record: a missing or wrongly typed member reads as 0, false or
// the empty text.
#include <json/value.h>

#include "IUISdkLogin.h"
#include "KivUISdkRecords.h"

namespace rec = KIV_SDK_NAMESPACE;

class StructConvertLiteUtil {
public:
    // ---- record to JSON: meetings ----
    static void ConvertMeetingInfoToJson(const KivHostSdk::tagMeetingInfo& in, Json::Value& out);
    static void ConvertMeetingBaseInfoToJson(const KivHostSdk::tagMeetingBaseInfo& in, Json::Value& out);
    static void ConvertCycleParamToJson(const KivHostSdk::tagCycleParam& in, Json::Value& out);
    static void ConvertSubConfParamToJson(const KivHostSdk::tagSubCycleConfParam& in, Json::Value& out);
    static void ConvertConfExtendConfigToJson(const KivHostSdk::tagConfExtendConfig& in, Json::Value& out);
    static void ConvertCreateConfResultToJson(const KivHostSdk::tagCreateConfResult& in, Json::Value& out);
    static void ConvertP2PConfRecordInfoToJson(const KivHostSdk::tagP2PConfRecordInfo& in, Json::Value& out);
    static void ConvertCallBasicMemberInfoToJson(const KivHostSdk::tagCallBasicMemberInfo& in, Json::Value& out);
    static void ConvertAbnormalLeaveMeetingInfoToJson(const KivHostSdk::tagAbnormalLeaveMeetingInfo& in,
                                                      Json::Value& out);
    static void ConvertScanJoinConfResultToJson(const tagKivScanJoinConfResult& in, Json::Value& out);
    static void ConvertComplainInfoToJson(const tagKivComplainInfo& in, Json::Value& out);

    // ---- record to JSON: participants ----
    static void ConvertAttendeeInfoToJson(const KivHostSdk::tagAttendeeInfo& in, Json::Value& out);
    static void ConvertAttendeeInfoListToJson(const std::list<KivHostSdk::tagAttendeeInfo>& in, Json::Value& out);
    static void ConvertAttendeeInfoVectorToJson(const std::vector<KivHostSdk::tagAttendeeInfo>& in, Json::Value& out);
    static void ConvertExternalInviteeInfoToJson(const tagKivExternalInviteeInfo& in, Json::Value& out);
    static void ConvertOperateExternalInviteeInfoToJson(const tagKivOperateExternalInviteeInfo& in, Json::Value& out);
    static void ConvertCallAllExternalAttendeesInfoToJson(const tagKivCallAllExternalAttendeesInfo& in,
                                                          Json::Value& out);
    static void ConvertAddAttendeeResultToJson(const tagKivAddAttendeeResult& in, Json::Value& out);
    static void ConvertAddAttendeeResultListToJson(const tagKivAddAttendeeResultList& in, Json::Value& out);
    static void ConvertSpeakerInfoToJson(const tagKivSpeakerInfo& in, Json::Value& out);
    static void ConvertSpeakerListToJson(const tagKivSpeakerList& in, Json::Value& out);
    static void ConvertNetWorkQualityStatusToJson(const tagKivNetWorkQualityStatus& in, Json::Value& out);
    static void ConvertPoorNetWorkQualityInfoToJson(const tagKivPoorNetWorkQualityInfo& in, Json::Value& out);
    static void ConvertParticipantItemInfoToJson(const tagKivParticipantItemInfo& in, Json::Value& out);
    static void ConvertQueryMainVideoViewInfoParamToJson(const tagKivQueryMainVideoViewInfoParam& in, Json::Value& out);
    static void ConvertContactAvatarInfoToJson(const tagKivContactAvatarInfo& in, Json::Value& out);
    static void ConvertVideoStreamTypeInfoToJson(const tagKivVideoStreamTypeInfo& in, Json::Value& out);

    // ---- record to JSON: login, network, pairing, devices ----
    static void ConvertQueryVersionInfoResultToJson(const tagKivQueryVersionInfoResult& in, Json::Value& out);
    static void ConvertLoginStateToJson(int32_t loginState, Json::Value& out);
    static void ConvertProxyAccountInfoToJson(const tagKivProxyAccountInfo& in, Json::Value& out);
    static void ConvertProxyInfoToJson(const tagKivProxyInfo& in, Json::Value& out);
    static void ConvertPairVerifyCodeInfoToJson(const tagKivPairVerifyCodeInfo& in, Json::Value& out);
    static void ConvertPairLinkInfoToJson(const tagKivPairLinkInfo& in, Json::Value& out);
    static void ConvertPairLinkListInfoToJson(const tagKivPairLinkListInfo& in, Json::Value& out);
    static void ConvertStartProjectionResultToJson(const tagKivStartProjectionResult& in, Json::Value& out);
    static void ConvertCpuLevelResultToJson(const tagKivCpuLevelResult& in, Json::Value& out);
    static void ConvertNoiseReduceSettingsToJson(const tagKivNoiseReduceSettings& in, Json::Value& out);
    static void ConvertKelvoInfoResultToJson(const tagKivKelvoInfoResult& in, Json::Value& out);
    static void ConvertAudioQualityInfoToJson(const tagAudioQualityInfo& in, Json::Value& out);
    static void ConvertUserSavePathInfoToJson(const tagKivUserSavePathInfo& in, Json::Value& out);
    static void ConvertMainWindowInfoToJson(const tagKivMainWindowInfo& in, Json::Value& out);
    static void ConvertShareVmrInfoToJson(const tagKivShareVmrInfo& in, Json::Value& out);
    static void ConvertErrorResultToJson(const tagKivErrorResult& in, Json::Value& out);
    static void ConvertPerfAlertInfoToJson(const tagKivPerfAlertInfo& in, Json::Value& out);

    // ---- record to JSON: sharing, recording, subtitles, controls ----
    static void ConvertErrorMsgListInfoToJson(const tagKivErrorMsgListInfo& in, Json::Value& out);
    static void ConvertConfCtrlInfoToJson(const tagKivConfCtrlInfo& in, Json::Value& out);
    static void ConvertAnnotationStateInfoToJson(const tagKivAnnotationStateInfo& in, Json::Value& out);
    static void ConvertSelfShareStateInfoToJson(const tagKivSelfShareStateInfo& in, Json::Value& out);
    static void ConvertShareAudioStateInfoToJson(const tagKivShareAudioStateInfo& in, Json::Value& out);
    static void ConvertScreenContentSwapInfoToJson(const tagKivScreenContentSwapInfo& in, Json::Value& out);
    static void ConvertLocalRecordStateInfoToJson(const tagKivLocalRecordStateInfo& in, Json::Value& out);
    static void ConvertLocalRecordStatusInfoToJson(const tagKivLocalRecordStatusInfo& in, Json::Value& out);
    static void ConvertLocalRecordPermissionInfoToJson(const tagKivLocalRecordPermissionInfo& in, Json::Value& out);
    static void ConvertInterruptInfoToJson(const tagKivInterruptInfo& in, Json::Value& out);
    static void ConvertTargetLanguageTypeToJson(const tagKivTargetLanguageType& in, Json::Value& out);
    static void ConvertTargetLanguageTypeListToJson(const tagKivTargetLanguageTypeList& in, Json::Value& out);
    static void ConvertRealTimeSubtitleToJson(const KivHostSdk::tagRealTimeSubtitle& in, Json::Value& out);
    static void ConvertSubtitleRecordInfoToJson(const KivHostSdk::tagSubtitleRecordInfo& in, Json::Value& out);

    // ---- JSON to record: interface customisation ----
    static void ConvertJsonToKivCustomizeConfig(const Json::Value& in, rec::CustomizeConfigInfo& out);
    static void ConvertJsonToKivInteractionConfig(const Json::Value& in, rec::InteractionConfig& out);
    static void ConvertJsonToKivCustomUITextInfo(const Json::Value& in, rec::CustomUITextInfo& out);
    static void ConvertJsonToKivCustomUIImageInfo(const Json::Value& in, rec::CustomUIImageInfo& out);
    static void ConvertJsonToKivCustomSceneImageInfo(const Json::Value& in, rec::CustomSceneImageInfo& out);
    static void ConvertJsonToKivAvatarStyle(const Json::Value& in, rec::AvatarStyle& out);
    static void ConvertJsonToKivMainVideoViewInfo(const Json::Value& in, rec::MainVideoViewInfo& out);
    static void ConvertJsonToKivVoiceprintStatementList(const Json::Value& in, rec::VoiceprintStatementList& out);
    static int32_t ConvertVoiceprintLanguageType(int32_t language);
    static void ConvertJsonToKivVirtualBackgroundImageList(const Json::Value& in, rec::VirtualBackgroundImageList& out);
    static void ConvertJsonToKivConfCtrlInfo(const Json::Value& in, tagKivConfCtrlInfo& out);
    static void ConvertJsonToKivToastInfo(const Json::Value& in, rec::ToastInfo& out);
    static void ConvertJsonToKivShareSmoothParam(const Json::Value& in, rec::ShareSmoothParam& out);
    static bool ConvertJsonToKivAutoHideToolBar(const Json::Value& in);
    static bool ConvertJsonToKivShowConfToolbar(const Json::Value& in);
    static std::string ConvertJsonToKivPrivacyUrl(const Json::Value& in);
    static std::string ConvertJsonToKivMeetingCustomInfo(const Json::Value& in);
    static int32_t ConvertJsonToKivOptimizeExperienceType(const Json::Value& in);
    static void ConvertJsonToKivNoiseReduceSettings(const Json::Value& in, tagKivNoiseReduceSettings& out);

    // ---- JSON to record: deployment, network, login, files, pairing, devices ----
    static void ConvertJsonToKivDeployInfo(const Json::Value& in, rec::DeployInfo& out);
    static void ConvertJsonToKivInnerHttpProxyInfo(const Json::Value& in, rec::InnerHttpProxyInfo& out);
    static void ConvertJsonToKivGuaranteedIpAddressList(const Json::Value& in, rec::GuaranteedIpAddressList& out);
    static void ConvertJsonToKivGuaranteedIpAddress(const Json::Value& in, rec::GuaranteedIpAddress& out);
    static void ConvertJsonToKivVersionQueryParam(const Json::Value& in, tagKivVersionInfo& out);
    static void ConvertJsonToKivCAVerifyInfo(const Json::Value& in, rec::CAVerifyInfo& out);
    static void ConvertJsonToKivCustomPathInfo(const Json::Value& in, rec::CustomPathInfo& out);
    static void ConvertJsonToKivWatchList(const Json::Value& in, rec::WatchList& out);
    static void ConvertJsonToKivWatchItem(const Json::Value& in, rec::WatchItem& out);
    static void ConvertJsonToKivPadding(const Json::Value& in, rec::Padding& out);
    static void ConvertJsonToKivAnnotationWindow(const Json::Value& in, rec::AnnotationWindow& out);
    static void ConvertJsonToKivPairLinkInfo(const Json::Value& in, tagKivPairLinkInfo& out);
    static void ConvertJsonToKivStartProjectionParam(const Json::Value& in, rec::StartProjectionParam& out);
    static void ConvertJsonToKivEndProjectionParam(const Json::Value& in, rec::EndProjectionParam& out);
    static void ConvertJsonToKivPlayAudioFileParam(const Json::Value& in, rec::PlayAudioFileParam& out);
    static void ConvertJsonToKivNssSurveyInfo(const Json::Value& in, tagKivNssSurveyInfo& out);
    static void ConvertJsonToKivContactAvatarParam(const Json::Value& in, rec::ContactAvatarParam& out);
    static void ConvertJsonToKivExternalInviteeList(const Json::Value& in, rec::ExternalInviteeList& out);
    static void ConvertJsonToKivExternalInviteeInfo(const Json::Value& in, tagKivExternalInviteeInfo& out);
    static std::string ConvertJsonToKivThirdUserInfo(const Json::Value& in);
    static std::string ConvertJsonToKivLogPath(const Json::Value& in);
    static std::string ConvertJsonToKivAnnotationSavePath(const Json::Value& in);
    static std::string ConvertJsonToKivAvatarPath(const Json::Value& in);
    static void ConvertJsonToKivAcceptConfParam(const Json::Value& in, rec::AcceptConfParam& out);
};
