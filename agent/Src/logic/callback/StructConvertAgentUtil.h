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
    // Render windows from "hwndListLength" and "hwndInfoList"; a length beyond the record's
    // 128 entries is cut to 128, so a reader never walks past the array.
    static void ConvertJsonToKivHwndListInfo(const Json::Value& json, KivHwndListInfo* info, bool readBigView);
};

// Takes over the array of a converted list record.
inline std::unique_ptr<KivAttendeeInfo[]> ReleaseList(KivAttendeeListInfo& list) {
    return std::unique_ptr<KivAttendeeInfo[]>(list.attendees);
}

}  // namespace kivsdkagent
