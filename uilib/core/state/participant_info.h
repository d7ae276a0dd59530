#pragma once
// The UI's participant record, shared by the meeting state store, the controller and the
// participant windows. A default-constructed record means "not found".

#include <cstdint>
#include <string>

#include "infra/lang/lang_manager.h"

struct PARTICIPANT_INFO {
    std::string name;
    std::string aliasCN;
    std::string aliasEN;
    std::string extendedField;
    std::string number;
    // Sort and search keys of the display name: full pinyin and pinyin initials.
    std::string nameFullPinyin;
    std::string nameHeadPinyin;
    std::string mobileNumber;
    std::string accountId;
    std::string extraText2;
    std::string thirdUserId;
    std::string orgId;
    std::string email;
    std::string sms;
    std::string userUuid;
    std::string subConfId;
    std::string userAgent;
    std::string subConfName;

    bool isSelf = false;
    bool isChairman = false;
    bool handState = false;
    bool isMute = false;
    bool isBroadcast = false;
    bool isBroadcastShare = false;
    bool isRollCalled = false;
    bool isAnonymous = false;
    bool isVideo = true;
    bool isDataMember = false;
    bool isControlling = false;
    bool isSharing = false;
    bool isInvitedShare = false;
    bool canSpeak = false;
    bool isInterpreter = false;
    bool isCoHost = false;
    bool extraFlag1 = false;
    bool isWaiting = false;
    bool isAutoInvite = false;
    bool hasLocalRecordRights = false;
    bool hasInviteOpenMicCapability = false;
    bool hasInviteOpenCamCapability = false;
    bool extraFlag2 = false;
    bool hasInviteShareCapability = false;
    bool extraFlag3 = false;
    bool hasPrivateChatCapability = false;
    bool extraFlag4 = false;
    bool hasCIMChatCapability = false;
    bool isRinging = false;
    bool extraFlag5 = false;
    // Someone the host invited from outside the meeting (not a core SDK attendee).
    bool isExternal = false;
    // Marks a special participant whose type number the core SDK left at 0.
    bool isSpecial = false;

    int32_t extraValue1 = 0;
    int32_t dataUserId = 0;
    uint32_t userId = 0;
    int32_t extraValue2 = 0;
    int32_t extraValue3 = 0;
    int32_t viewPriority = 0;
    int32_t speakChannel = 0;
    int32_t role = 0;
    int32_t callStatus = 0;
    int32_t callFailReason = 0;
    int32_t terminaType = 0;
    int32_t localRecordState = 0;
    int32_t cameraState = 2;
    int32_t extraValue4 = 0;
    int32_t isCollaborator = 0;
    int32_t extraValue5 = 0;
    int32_t projectionType = 0;
    int32_t extraValue6 = 0;
    int32_t simCallState = 0;
    // 1: the AI assistant.
    int32_t aiAttendeeType = 0;
    int32_t askHelpState = 0;
    int32_t isJoinedSubConf = 1;
    // External invitees: the host's device type and the state in the UI's two numberings.
    int32_t clientDeviceType = 0;
    int32_t state = 0;
    int32_t secondState = 0;
};

// The private-chat target the store keeps while there is none.
inline constexpr uint32_t kNoPrivateChatTarget = static_cast<uint32_t>(-2);

namespace AttendeeInfo {
// The type number, or 1 for a record marked special whose type number is 0.
inline int32_t GetSpecialType(const PARTICIPANT_INFO& info) {
    if (info.isSpecial && info.aiAttendeeType == 0) {
        return 1;
    }
    return info.aiAttendeeType;
}
// The name of the UI language among the record's three names.
inline std::string GetLocalName(const PARTICIPANT_INFO& info) {
    return SelectLangText(info.name, info.aliasCN, info.aliasEN);
}
}  // namespace AttendeeInfo

// The sharer as the store keeps it: three names and the user id.
struct SharingOwnerInfo {
    std::string name;
    std::string aliasCN;
    std::string aliasEN;
    uint32_t userId = 0;
    static std::string GetLocalName(const SharingOwnerInfo& info) {
        return SelectLangText(info.name, info.aliasCN, info.aliasEN);
    }
};
