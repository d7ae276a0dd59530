#pragma once
// Host JSON into the C records of the notify sink. The caller zero-fills the record; a list
// conversion leaves an array in the record that the caller releases with ReleaseList.

#include <json/json.h>

#include <memory>

#include "kiv_sdk_agent.h"

namespace kivsdkagent {

class StructConvertAgentUtil {
public:
    static void ConvertJsonToKivAttendeeInfo(const Json::Value& json, KivAttendeeInfo* info);
    static void ConvertJsonToKivAttendeeListInfo(const Json::Value& json, KivAttendeeListInfo* info);
    static void ConvertJsonToKivAddAttendeeResult(const Json::Value& json, KivAddAttendeeResult* info);
    static void ConvertJsonToKivAddAttendeeResultList(const Json::Value& json, KivAddAttendeeResultList* info);
    static void ConvertJsonToKivConfSpeaker(const Json::Value& json, KivConfSpeaker* info);
    static void ConvertJsonToKivSpeakerList(const Json::Value& json, KivSpeakerList* info);
    static void ConvertJsonToKivParticipantItemInfo(const Json::Value& json, KivParticipantItemInfo* info);
    static void ConvertJsonToKivExternalInvitee(const Json::Value& json, KivExternalInvitee* info);
    static void ConvertJsonToKivOperateExternalInviteeInfo(const Json::Value& json, KivOperateExternalInviteeInfo* info);
    static void ConvertJsonToKivExternalCallAllInfo(const Json::Value& json, KivExternalCallAllInfo* info);
    // Render windows from "hwndListLength" and "hwndInfoList"; a length beyond the record's
    // 128 entries is cut to 128, so a reader never walks past the array.
    static void ConvertJsonToKivHwndListInfo(const Json::Value& json, KivHwndListInfo* info, bool readBigView);

    // Call, pairing, account and query records of the host's events.
    static void ConvertJsonToKivP2PConfRecordInfo(const Json::Value& json, KivP2PConfRecordInfo* info);
    static void ConvertJsonToKivCallMemberInfo(const Json::Value& json, KivCallMemberInfo* info);
    static void ConvertJsonToKivContactAvatarInfo(const Json::Value& json, KivContactAvatarInfo* info);
    static void ConvertJsonToKivProxyAccountInfo(const Json::Value& json, KivProxyAccountInfo* info);
    static void ConvertJsonToKivScanJoinConfResult(const Json::Value& json, KivScanJoinConfResult* info);
    static void ConvertJsonToKivPairVerifyCodeInfo(const Json::Value& json, KivPairVerifyCodeInfo* info);
    static void ConvertJsonToKivPairLinkInfo(const Json::Value& json, KivPairLinkInfo* info);
    static void ConvertJsonToKivPairLinkListInfo(const Json::Value& json, KivPairLinkListInfo* info);
    static void ConvertJsonToKivErrorResult(const Json::Value& json, KivErrorResult* info);
    static void ConvertJsonToKivAbnormalLeaveMeetingInfo(const Json::Value& json, KivAbnormalLeaveMeetingInfo* info);
    static void ConvertJsonToKivComplainInfo(const Json::Value& json, KivComplainInfo* info);
    static void ConvertJsonToKivQueryMainVideoViewInfoParam(const Json::Value& json,
                                                            KivQueryMainVideoViewInfoParam* info);

    // Subtitle and media-state records.
    static void ConvertJsonToKivRealTimeSubtitleInfo(const Json::Value& json, KivRealTimeSubtitleInfo* info);
    static void ConvertJsonToKivSubtitleRecordInfo(const Json::Value& json, KivSubtitleRecordInfo* info);
    static void ConvertJsonToKivNetworkStatus(const Json::Value& json, KivNetworkStatus* info);
    static void ConvertJsonToKivPoorNetWorkQualityInfo(const Json::Value& json, KivPoorNetWorkQualityInfo* info);
    static void ConvertJsonToKivAudioQualityInfo(const Json::Value& json, KivAudioQualityInfo* info);
    static void ConvertJsonToKivVideoStreamTypeInfo(const Json::Value& json, KivVideoStreamTypeInfo* info);
    static void ConvertJsonToKivAnnotationStateInfo(const Json::Value& json, KivAnnotationStateInfo* info);
    static void ConvertJsonToKivShareVmrInfo(const Json::Value& json, KivShareVmrInfo* info);
    static void ConvertJsonToKivLocalRecordStateInfo(const Json::Value& json, KivLocalRecordStateInfo* info);
    static void ConvertJsonToKivShareAudioStateInfo(const Json::Value& json, KivShareAudioStateInfo* info);
    static void ConvertJsonToKivInterruptInfo(const Json::Value& json, KivInterruptInfo* info);
    static void ConvertJsonToKivPerfAlertInfo(const Json::Value& json, KivPerfAlertInfo* info);

    // Query results, from the reply's "data" (the save path, proxy and login state also
    // serve events).
    static void ConvertJsonToKivUserSavePathInfo(const Json::Value& json, KivUserSavePathInfo* info);
    static void ConvertJsonToKivQueryNonceResult(const Json::Value& json, KivQueryNonceResult* info);
    static void ConvertJsonToKivConfCtrlInfo(const Json::Value& json, KivConfCtrlInfo* info);
    static void ConvertJsonToKivCpuLevelResult(const Json::Value& json, KivCpuLevelResult* info);
    static void ConvertJsonToKivMainWindowInfo(const Json::Value& json, KivMainWindowInfo* info);
    static void ConvertJsonToKivNoiseReduceSettings(const Json::Value& json, KivNoiseReduceSettings* info);
    static void ConvertJsonToKivStartProjectionResult(const Json::Value& json, KivStartProjectionResult* info);
    static void ConvertJsonToKivKelvoInfoResult(const Json::Value& json, KivKelvoInfoResult* info);
    static void ConvertJsonToKivProxyInfo(const Json::Value& json, KivProxyInfo* info);
    static void ConvertJsonToKivOrgNameInfo(const Json::Value& json, KivOrgNameInfo* info);
    // Leaves `orgNameList` to the caller (ReleaseList).
    static void ConvertJsonToKivQueryVersionInfoResult(const Json::Value& json, KivQueryVersionInfoResult* info);
    static void ConvertJsonToKivSelfShareStateInfo(const Json::Value& json, KivSelfShareStateInfo* info);
    static void ConvertJsonToKivLoginStateInfo(const Json::Value& json, KivLoginStateInfo* info);
    static void ConvertJsonToKivScreenContentSwapInfo(const Json::Value& json, KivScreenContentSwapInfo* info);
    static void ConvertJsonToKivLoginTokenInfo(const Json::Value& json, KivLoginTokenInfo* info);
    static void ConvertJsonToKivLocalRecordStatusInfo(const Json::Value& json, KivLocalRecordStatusInfo* info);
    static void ConvertJsonToKivLocalRecordPermissionInfo(const Json::Value& json, KivLocalRecordPermissionInfo* info);
    static void ConvertJsonToKivJwtTokenInfo(const Json::Value& json, KivJwtTokenInfo* info);
    static void ConvertJsonToKivTargetLanguageType(const Json::Value& json, int32_t* type);
    // Leaves `targetLanguageTypes` to the caller (ReleaseList).
    static void ConvertJsonToKivTargetLanguageTypeList(const Json::Value& json, KivTargetLanguageTypeList* info);

    // Meeting records. The base record's occurrences are left to the caller (ReleaseList).
    static void ConvertJsonToKivMeetingInfo(const Json::Value& json, KivMeetingInfo* info);
    static void ConvertJsonToKivConfBaseInfo(const Json::Value& json, KivConfBaseInfo* info);
    static void ConvertJsonToKivCycleConfParam(const Json::Value& json, KivCycleConfParam* info);
    static void ConvertJsonToKivSubCycleConfParam(const Json::Value& json, KivSubCycleConfParam* info);
    static void ConvertJsonToKivConfExtendConfig(const Json::Value& json, KivConfExtendConfig* info);
    static void ConvertJsonToKivCreateConfResult(const Json::Value& json, KivCreateConfResult* info);
    static void ConvertJsonToKivConfEndInfo(const Json::Value& json, KivConfEndInfo* info);
};

// Take over the array of a converted list record.
inline std::unique_ptr<KivAttendeeInfo[]> ReleaseList(KivAttendeeListInfo& list) {
    return std::unique_ptr<KivAttendeeInfo[]>(list.attendees);
}
inline std::unique_ptr<KivAddAttendeeResult[]> ReleaseList(KivAddAttendeeResultList& list) {
    return std::unique_ptr<KivAddAttendeeResult[]>(list.addAttendeeResults);
}
inline std::unique_ptr<KivConfSpeaker[]> ReleaseList(KivSpeakerList& list) {
    return std::unique_ptr<KivConfSpeaker[]>(list.speakerList);
}
inline std::unique_ptr<KivExternalInvitee[]> ReleaseList(KivExternalCallAllInfo& list) {
    return std::unique_ptr<KivExternalInvitee[]>(list.invitee);
}
inline std::unique_ptr<KivPairLinkInfo[]> ReleaseList(KivPairLinkListInfo& list) {
    return std::unique_ptr<KivPairLinkInfo[]>(list.pairLinks);
}

inline std::unique_ptr<KivOrgNameInfo[]> ReleaseList(KivQueryVersionInfoResult& list) {
    return std::unique_ptr<KivOrgNameInfo[]>(list.orgNameList);
}
inline std::unique_ptr<int32_t[]> ReleaseList(KivTargetLanguageTypeList& list) {
    return std::unique_ptr<int32_t[]>(list.targetLanguageTypes);
}
inline std::unique_ptr<KivSubCycleConfParam[]> ReleaseList(KivConfBaseInfo& base) {
    return std::unique_ptr<KivSubCycleConfParam[]>(base.subConfParam);
}

}  // namespace kivsdkagent
