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

}  // namespace kivsdkagent
