// Attendee lists of the core SDK converted into the UI's participant records, and the lookups
// over them.

#include "controller/kiv_list_impl.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "infra/lang/pinyin.h"
#include "state/conf_state.h"

namespace {

using native_controller_detail::NameOf;

constexpr int kListEmpty = 411000001;
constexpr int kListNotCreated = 411000012;

bool IsHungUp(uint32_t callStatus) { return callStatus != 0 && callStatus != 1 && callStatus != 2; }

template <class Pred>
PARTICIPANT_INFO FirstOf(const std::vector<PARTICIPANT_INFO>& list, Pred pred) {
    for (const PARTICIPANT_INFO& info : list) {
        if (pred(info)) {
            return info;
        }
    }
    return PARTICIPANT_INFO();
}

PARTICIPANT_INFO ByUserId(const std::vector<PARTICIPANT_INFO>& list, uint32_t userId) {
    return FirstOf(list, [userId](const PARTICIPANT_INFO& info) { return info.userId == userId; });
}

ConfState& Store() { return *ConfState::GetInstance(); }

// The core SDK's current attendees (`all`: also those the host may see only), in its order.
// `caller` names the operation in the slow-call line.
int ReadAttendeeRecords(const char* caller, bool all, std::vector<KIVSDK::tagAttendeeInfo>& records) {
    auto members = KIVSDK::MakeKivList<KIVSDK::tagAttendeeInfo>();
    if (!members) {
        LOG_ERR << "memberList new fail";
        return kListNotCreated;
    }
    KIVSDK::IKivConfState* api = KIVSDK::KivNativeSDK::GetConfStateApi();
    if (all) {
        ui_invoke::Timed(caller, __LINE__, "KIV_SDK_NAMESPACE::KivNativeSDK::GetConfStateApi()->GetAllAttendeeList",
                         [&] { return api->GetAllAttendeeList(members.get()); });
    } else {
        ui_invoke::Timed(caller, __LINE__, "KIV_SDK_NAMESPACE::KivNativeSDK::GetConfStateApi()->GetAttendeeList",
                         [&] { return api->GetAttendeeList(members.get()); });
    }
    const unsigned int count = members->GetSize();
    if (!all) {
        LOG_INFO << " ui2sdk "
                 << "GetAttendeeList memCount = " << count;
    }
    if (count == 0) {
        LOG_ERR << "member list count is zero ";
        return kListEmpty;
    }
    records.assign(count, KIVSDK::tagAttendeeInfo{});
    for (unsigned int i = 0; i < count; ++i) {
        members->GetItem(i, &records[i]);
    }
    return 0;
}

}  // namespace

bool NativeController::IsShowHangupAttendee() {
    std::string stored;
    if (QueryOtherInDataBase("IsShowHangupAttendee", stored) != KIVSDK::KIVSDK_SUCCESS) {
        return true;
    }
    return stored == "1";
}

void NativeController::TransformAttendeeInfo(PARTICIPANT_INFO& info, const KIVSDK::tagAttendeeInfo& record) {
    info.name = NameOf(record.name);
    info.aliasCN = NameOf(record.aliasCN);
    info.aliasEN = NameOf(record.aliasEN);
    info.extendedField = NameOf(record.extendedField);
    info.number = NameOf(record.number);
    info.accountId = NameOf(record.accountId);
    info.thirdUserId = NameOf(record.thirdUserId);
    info.orgId = NameOf(record.orgId);
    info.userUuid = NameOf(record.userUuid);
    info.email = NameOf(record.email);
    info.sms = NameOf(record.sms);
    info.userAgent = NameOf(record.userAgent);
    info.extraText2 = NameOf(record.extraText2);
    const std::string searchable = UTF8ToGBK(AttendeeInfo::GetLocalName(info));
    info.nameFullPinyin = ToFullPinyin(searchable);
    info.nameHeadPinyin = ToPinyinInitials(searchable);

    info.userId = record.userId;
    info.role = static_cast<int32_t>(record.role);
    info.callStatus = static_cast<int32_t>(record.callStatus);
    info.terminaType = static_cast<int32_t>(record.terminalType);
    info.cameraState = static_cast<int32_t>(record.cameraState);
    info.viewPriority = static_cast<int32_t>(record.viewPriority);
    info.speakChannel = static_cast<int32_t>(record.speakChannel);
    info.callFailReason = static_cast<int32_t>(record.callFailedReason);
    info.localRecordState = static_cast<int32_t>(record.localRecordState);
    info.projectionType = static_cast<int32_t>(record.projectionType);
    info.aiAttendeeType = static_cast<int32_t>(record.aiAttendeeType);
    info.simCallState = static_cast<int32_t>(record.isSimultaneousCall);
    info.isCollaborator = static_cast<int32_t>(record.isCollaborator);
    info.extraValue1 = static_cast<int32_t>(record.extraValue1);
    info.extraValue2 = static_cast<int32_t>(record.extraValue2);
    info.extraValue3 = static_cast<int32_t>(record.extraValue3);
    info.extraValue4 = static_cast<int32_t>(record.extraValue4);
    info.extraValue5 = static_cast<int32_t>(record.extraValue5);
    info.extraValue6 = static_cast<int32_t>(record.extraValue6);

    info.isSelf = record.isSelf != 0;
    info.isChairman = record.role == 1;
    info.handState = record.handState != 0;
    info.isMute = record.isMute != 0;
    info.isBroadcast = record.isBroadcast != 0;
    info.isBroadcastShare = record.isBroadcastShare != 0;
    info.isRollCalled = record.isRollCalled != 0;
    info.isAnonymous = record.isAnonymous != 0;
    info.isVideo = record.videoState == 1;
    info.isSharing = record.isSharing != 0;
    info.isInvitedShare = record.isInvitedShare != 0;
    info.canSpeak = record.role != 2 || record.isAllowSpeak != 0;
    info.isInterpreter = record.interpreterState == 2;
    info.isCoHost = record.role == 3;
    info.extraFlag1 = record.extraFlag1 != 0;
    info.isAutoInvite = record.isAutoInvite != 0;
    info.hasLocalRecordRights = record.localRecordRight != 0;
    info.hasInviteOpenMicCapability = record.supportInviteOpenMic != 0;
    info.hasInviteOpenCamCapability = record.supportInviteOpenCamera != 0;
    info.hasInviteShareCapability = record.supportInviteShare != 0;
    info.hasPrivateChatCapability = record.supportPrivateChat != 0;
    info.hasCIMChatCapability = record.supportCimChat != 0;
    info.isRinging = record.isRinging != 0;
    info.extraFlag2 = record.extraFlag2 != 0;
    info.extraFlag3 = record.extraFlag3 != 0;
    info.extraFlag4 = record.extraFlag4 != 0;
    info.extraFlag5 = record.extraFlag5 != 0;
}

void NativeController::DealAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& records,
                                        std::vector<PARTICIPANT_INFO>& list) {
    const bool showHungUp = IsShowHangupAttendee();
    SharingOwnerInfo sharer;
    uint32_t broadcastUserId = 0;
    uint32_t rollCallUserId = 0;
    int32_t projectionSenders = 0;
    int32_t unmuted = 0;
    for (const KIVSDK::tagAttendeeInfo& record : records) {
        if (record.name[0] == '\0') {
            LOG_ERR << "name is null";
        }
        if (record.callStatus == 0 && record.role != 1 && record.isMute == 0) {
            ++unmuted;
        }
        if (!showHungUp && IsHungUp(record.callStatus)) {
            continue;
        }
        PARTICIPANT_INFO info;
        TransformAttendeeInfo(info, record);
        if (info.isSharing) {
            sharer.name = info.name;
            sharer.aliasCN = info.aliasCN;
            sharer.aliasEN = info.aliasEN;
            sharer.userId = info.userId;
        }
        if (info.isBroadcast) {
            broadcastUserId = info.userId;
        }
        if (info.isRollCalled) {
            rollCallUserId = info.userId;
        }
        if (info.projectionType == 1) {
            ++projectionSenders;
        }
        list.push_back(std::move(info));
    }
    ConfState& store = Store();
    store.SetShareProjectionAttendee(sharer);
    store.SetAttendeeListFlag(0);
    store.SetFirstMarkedUserId(static_cast<int32_t>(broadcastUserId));
    store.SetSecondMarkedUserId(static_cast<int32_t>(rollCallUserId));
    store.SetMarkedAttendeeCount(projectionSenders);
    store.SetPlainAttendeeCount(unmuted);
}

int NativeController::GetAttendeeListMemInfo(std::vector<PARTICIPANT_INFO>& list) {
    std::vector<KIVSDK::tagAttendeeInfo> records;
    const int result = ReadAttendeeRecords(__PRETTY_FUNCTION__, false, records);
    if (result == 0) {
        DealAttendeeList(records, list);
    }
    return result;
}

int NativeController::GetAttendeeList(std::vector<PARTICIPANT_INFO>& list) {
    const size_t before = list.size();
    list.clear();
    const int result = GetAttendeeListMemInfo(list);
    if (result == kListEmpty || result == kListNotCreated) {
        LOG_ERR << "GetAttendeeListMemInfo return error, ret = " << result;
    } else {
        LOG_INFO << "outVector's size before = " << before << ",outVector's size after: " << list.size();
    }
    return result;
}

int NativeController::GetAllAttendeeList(std::vector<PARTICIPANT_INFO>& list) {
    std::vector<KIVSDK::tagAttendeeInfo> records;
    const int result = ReadAttendeeRecords(__PRETTY_FUNCTION__, true, records);
    if (result != 0) {
        return result;
    }
    const bool showHungUp = IsShowHangupAttendee();
    for (const KIVSDK::tagAttendeeInfo& record : records) {
        if (showHungUp || !IsHungUp(record.callStatus)) {
            PARTICIPANT_INFO info;
            TransformAttendeeInfo(info, record);
            list.push_back(std::move(info));
        }
    }
    return 0;
}

void NativeController::GetAttendeeInfoByUserId(uint32_t userId, PARTICIPANT_INFO& info) {
    auto record = std::make_unique<KIVSDK::tagAttendeeInfo>();
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetAttendeeByUserId, userId, record.get());
    TransformAttendeeInfo(info, *record);
}

void NativeController::GetSelfAttendeeInfo(KIVSDK::tagAttendeeInfo& record) {
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetAttendeeByUserId,
                  static_cast<unsigned int>(Store().GetSelfUserId()), &record);
    LOG_INFO << " ui2sdk "
             << "GetConfStateApi()->GetAttendeeByUserId ";
}

PARTICIPANT_INFO NativeController::GetAttendeeByUserId(uint32_t userId) {
    return ByUserId(Store().GetAttendeeList(), userId);
}

PARTICIPANT_INFO NativeController::GetAudienceByUserId(uint32_t userId) {
    return ByUserId(Store().GetAudienceList(), userId);
}

PARTICIPANT_INFO NativeController::GetWaitingAttendeeByUserId(uint32_t userId) {
    return ByUserId(Store().GetWaitingAttendeeList(), userId);
}

PARTICIPANT_INFO NativeController::GetParticipantInfoByNumber(const std::string& number) {
    ConfState& store = Store();
    if (store.GetAttendeeList().empty()) {
        LOG_WARN << "Attendee list is empty.";
        store.RefreshAttendeeList();
    }
    // Exact bytes: a leading "+" or a blank makes another number.
    for (const auto* list : {&store.GetAttendeeList(), &store.GetAudienceList()}) {
        for (const PARTICIPANT_INFO& info : *list) {
            if (info.number == number) {
                return info;
            }
        }
    }
    return PARTICIPANT_INFO();
}

PARTICIPANT_INFO NativeController::GetSharingAttendee() {
    return FirstOf(Store().GetAttendeeList(), [](const PARTICIPANT_INFO& info) { return info.isSharing; });
}

void NativeController::GetDataConfMembers(KIVSDK::KivList<KIVSDK::tagDataMemberInfo>* list) {
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, GetDataMemberList, list);
}

void NativeController::GetAttendeeInfoFromDataMember(PARTICIPANT_INFO& info,
                                                     const KIVSDK::tagDataMemberInfo& member) {
    info.isDataMember = member.memberType == 1;
    info.isControlling = member.isUnderRemoteControl != 0;
    info.dataUserId = static_cast<int32_t>(member.dataUserId);
}
