#include "winUIEventCallback.h"

#include <memory>

#include "../HostLog.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkResponse.h"
#include "../kivLiteUtil.h"
#include "../JsonKinds.h"

using namespace jsonkind;

namespace {

int Code(uint32_t result) { return static_cast<int>(result); }

std::string MaskName(const std::string& name) { return PublicUtil::MaskString(name, false, true); }
std::string MaskNumber(const std::string& number) { return PublicUtil::MaskString(number, true, false); }

#define SLOG(name, ...) HOST_LOG_INFO("WinUIEventCallback::" name, __VA_ARGS__)
#define SLOG_RESULT(name, result) SLOG(name, "output to users, result = %d", Code(result))
#define SLOG_EVENT(name) SLOG(name, "output to users")

// A plain result: reply with the result as code and the UI library's text.
void ReplyAsReceived(int cmd, uint32_t result, const std::string& reason) {
    UISdkResponse::sendCallback(cmd, Code(result), reason, Code(result));
}

void ReplyConverted(int cmd, uint32_t result, const std::string& reason) {
    UISdkResponse::sendCallback(cmd, ConvertErrorCode(Code(result)), reason, Code(result));
}

void ReplyDataAsReceived(int cmd, uint32_t result, const std::string& reason, const Json::Value& data) {
    UISdkResponse::sendCallback(cmd, Code(result), reason, data, Code(result));
}

// The twelve commands that enter a meeting, in sending order; true marks the ones whose
// reply carries the stored creation result.
struct EntryCommand {
    int cmd;
    bool withData;
};
constexpr EntryCommand kEntryCommands[] = {{1008, true},  {1009, false}, {1020, false}, {1045, false},
                                           {1035, false}, {1041, false}, {1042, true},  {1031, false},
                                           {1034, false}, {1076, false}, {1123, false}, {1130, true}};

// The fourteen commands that a meeting end cancels, in sending order.
constexpr int kInMeetingCommands[] = {1010, 1013, 1014, 1015, 1021, 1023, 1055,
                                      1056, 1059, 1071, 1072, 1073, 1074, 1114};

void ConfListEntry(const KivHostSdk::tagConfListItem& in, bool full, Json::Value& out) {
    out["conf_id"] = T(in.confId);
    out["conf_subject"] = T(in.confSubject);
    out["access_number"] = T(in.accessNumber);
    out["chairman_pwd"] = T(in.chairmanPwd);
    out["general_pwd"] = T(in.generalPwd);
    if (full) out["audience_pwd"] = T(in.audiencePwd);
    out["start_time"] = I64(in.startTime);
    out["end_time"] = I64(in.endTime);
    out["startTimeStamp"] = I64(in.startTimeStamp);
    out["endTimeStamp"] = I64(in.endTimeStamp);
    out["time_zone"] = T(in.timeZone);
    out["media_type"] = I(in.mediaType);
    out["scheduser_name"] = T(in.scheduserName);
    out["vmr_conferenceid"] = T(in.vmrConfId);
    out["conf_server_type"] = I(in.confServerType);
    out["chair_join_uri"] = T(in.chairJoinUri);
    out["guest_join_uri"] = T(in.guestJoinUri);
    out["audience_join_Uri"] = T(in.audienceJoinUri);
    out["support_terminal"] = in.confServerType == 0;
    if (full) {
        out["confStateType"] = I(in.confStateType);
        out["isWebinar"] = U(in.isWebinar);
        out["selfConfRole"] = I(in.selfConfRole);
    }
    out["conferenceType"] = I(in.conferenceType);
}

// The booking / detail attendee object; `detail` adds the rows only the detail query sends.
void AttendeeObject(const KivHostSdk::tagAttendeeBaseInfo& in, bool detail, Json::Value& out) {
    out["number"] = T(in.number);
    out["name"] = T(in.name);
    if (detail) {
        out["aliasCN"] = T(in.aliasCN);
        out["aliasEN"] = T(in.aliasEN);
    }
    out["email"] = T(in.email);
    out["sms"] = T(in.sms);
    out["is_mute"] = U(in.isMute);
    out["role"] = I(in.role);
    out["is_auto_invite"] = U(in.isAutoInvite);
    out["thirdUserId"] = T(in.thirdUserId);
    out["accountId"] = T(in.accountId);
    out["userUuid"] = T(in.userUuid);
    out["type"] = I(in.type);
    out["isCollaborator"] = U(in.isCollaborator);
    out["isSelf"] = U(in.isSelf);
    out["orgId"] = T(in.orgId);
}

Json::Value AttendeeArray(const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees, bool detail) {
    Json::Value array;
    for (const auto& attendee : attendees) {
        Json::Value one;
        AttendeeObject(attendee, detail, one);
        array.append(one);
    }
    return array;
}

Json::Value SubConfArray(const std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) {
    Json::Value array;
    for (const auto& sub : subConfs) {
        Json::Value one;
        StructConvertLiteUtil::ConvertSubConfParamToJson(sub, one);
        array.append(one);
    }
    return array;
}

enum class DetailKind { Book, Detail, CycleBook };

// The conference object of booking (13), detail (17) and recurring booking (70) results.
void ConfDetailObject(const KivHostSdk::tagConfDetail& in, DetailKind kind,
                      const std::vector<KivHostSdk::tagSubCycleConfParam>* subConfs, Json::Value& out) {
    const bool detail = kind == DetailKind::Detail;
    const bool cycle = kind == DetailKind::CycleBook;
    out["conf_id"] = T(in.confId);
    out["conf_subject"] = T(in.confSubject);
    out["access_number"] = T(in.accessNumber);
    out["chairman_pwd"] = T(in.chairmanPwd);
    out["general_pwd"] = T(in.generalPwd);
    out["start_time"] = I64(in.startTime);
    out["end_time"] = I64(in.endTime);
    out["startTimeStamp"] = I64(in.startTimeStamp);
    out["endTimeStamp"] = I64(in.endTimeStamp);
    out["media_type"] = I(in.mediaType);
    out["time_zone"] = T(in.timeZone);
    out["scheduser_name"] = T(in.scheduserName);
    out["vmr_id"] = T(in.vmrId);
    out["vmr_conferenceid"] = T(in.vmrConfId);
    out["vmr_flag"] = U(in.vmrFlag);
    out["is_record"] = U((in.recordType & 2u) != 0 ? 1u : 0u);
    if (detail) out["is_live"] = U((in.recordType & 1u) != 0 ? 1u : 0u);
    out["is_auto_record"] = U(in.isAutoRecord);
    out["call_in_restriction_type"] = I(in.callInRestrictionType);
    out["is_guest_free_pwd"] = U(in.isGuestFreePwd);
    out["is_send_notify"] = U(in.isSendNotify);
    out["is_send_sms"] = U(in.isSendSms);
    out["conf_server_type"] = I(in.confServerType);
    out["is_send_calendar_notify"] = U(in.isSendCalendarNotify);
    out["support_terminal"] = in.confServerType == 0;
    out["chairJoinUri"] = T(in.chairJoinUri);
    out["guestJoinUri"] = T(in.guestJoinUri);
    out["audienceJoinUri"] = T(in.audienceJoinUri);
    out["audiencePwd"] = T(in.audiencePwd);
    out["confStateType"] = U(in.confStateType);
    out["isWebinar"] = U(in.isWebinar);
    out["isOpenWaitingRoom"] = U(in.isOpenWaitingRoom);
    if (cycle) {
        out["autoMuteMode"] = I(in.autoMuteMode);
        out["hardTerminalAutoMuteMode"] = I(in.hardTerminalAutoMuteMode);
        out["supportMultiShare"] = U(in.supportMultiShare);
        out["supportDataGuardAudio"] = U(in.supportDataGuardAudio);
        out["supportDataGuardVideo"] = U(in.supportDataGuardVideo);
        out["selfConfRole"] = I(in.selfConfRole);
        out["vmrConfIdType"] = I(in.vmrConfIdType);
        out["allowGuestStartConf"] = U(in.allowGuestStartConf);
        out["allowGuestStartConfTime"] = I(in.allowGuestStartConfTime);
        out["appAttribute"] = T(in.appAttribute);
        out["conferenceType"] = I(in.conferenceType);
        out["subConfSize"] = U(in.subConfSize);
        Json::Value cycleParam;
        cycleParam["startDate"] = U64(in.cycleStartDate);
        cycleParam["endDate"] = U64(in.cycleEndDate);
        cycleParam["cycleType"] = I(in.cycleType);
        cycleParam["interval"] = U(in.cycleInterval);
        cycleParam["listPoints"] = T(in.cycleListPoints);
        cycleParam["preRemindDays"] = U(in.preRemindDays);
        out["cycleParam"] = cycleParam;
        if (subConfs != nullptr && !subConfs->empty()) out["subConfParam"] = SubConfArray(*subConfs);
        return;
    }
    out["selfConfRole"] = I(in.selfConfRole);
    if (detail) out["vmrConfIdType"] = I(in.vmrConfIdType);
    out["allowGuestStartConf"] = U(in.allowGuestStartConf);
    out["allowGuestStartConfTime"] = I(in.allowGuestStartConfTime);
    out["appAttribute"] = T(in.appAttribute);
    out["concurrentParticipants"] = U(in.concurrentParticipants);
    out["autoMuteMode"] = I(in.autoMuteMode);
    out["hardTerminalAutoMuteMode"] = I(in.hardTerminalAutoMuteMode);
    out["supportMultiShare"] = U(in.supportMultiShare);
    out["autoPublishSummary"] = U(in.autoPublishSummary);
    if (detail) out["supportSummary"] = U(in.supportSummary);
    out["supportDataGuardAudio"] = U(in.supportDataGuardAudio);
    out["supportDataGuardVideo"] = U(in.supportDataGuardVideo);
    if (detail) {
        out["conferenceType"] = I(in.conferenceType);
        out["subConfSize"] = U(in.subConfSize);
        Json::Value cycleParam;
        cycleParam["startDate"] = U64(in.cycleStartDate);
        cycleParam["endDate"] = U64(in.cycleEndDate);
        cycleParam["startTimeStamp"] = U64(in.cycleStartTimeStamp);
        cycleParam["endTimeStamp"] = U64(in.cycleEndTimeStamp);
        cycleParam["cycleType"] = I(in.cycleType);
        cycleParam["interval"] = U(in.cycleInterval);
        cycleParam["listPoints"] = T(in.cycleListPoints);
        cycleParam["preRemindDays"] = U(in.preRemindDays);
        out["cycleParam"] = cycleParam;
        if (subConfs != nullptr && !subConfs->empty()) out["subConfParam"] = SubConfArray(*subConfs);
        out["customInfo"] = T(in.customInfo);
    }
}

void VmrObject(const KivHostSdk::tagVmrInfo& in, bool own, Json::Value& out) {
    out["name"] = T(in.name);
    out["conf_id"] = T(in.confId);
    out["chairman_pwd"] = T(in.chairmanPwd);
    out["guest_pwd"] = T(in.guestPwd);
    out["max_parties"] = U(in.maxParties);
    out["vmr_status"] = in.status != 0;
    out["vmr_id"] = T(in.vmrId);
    out["duration"] = U(in.duration);
    out["remaining_hours"] = U64(in.remainingHours);
    out["expire_date"] = U64(in.expireDate);
    out["vmr_type"] = I(in.vmrType);
    out["meeting_id_type"] = I(in.meetingIdType);
    out["allow_guest_start_conf"] = U(in.allowGuestStartConf);
    out["conf_allow_join_user"] = I(in.confAllowJoinUser);
    out["is_open_waiting_room"] = U(in.isOpenWaitingRoom);
    if (own) {
        out["is_enable_share_vmr"] = U(in.isEnableShareVmr);
        out["corp_type"] = I(in.corpType);
    }
}

template <typename List>
Json::Value DeviceList(const List& devices, int deviceType, bool camera) {
    Json::Value data;
    data["result"] = I(0);
    data["device_type"] = I(deviceType);
    data["device_num"] = U(static_cast<uint32_t>(devices.size()));
    Json::Value array;
    for (const auto& device : devices) {
        Json::Value one;
        one["index"] = U(device.index);
        one["name"] = T(device.name);
        one["device_index_id"] = U(device.deviceIndexId);
        if constexpr (std::is_same_v<typename List::value_type, KivHostSdk::tagCameraDetailInfo>) {
            if (camera) one["camera_orient"] = U(device.orient);
        }
        one["is_using"] = U(device.isInUse);
        array.append(one);
    }
    data["array"] = array;
    return data;
}

Json::Value HwndList(const tagKivHwndInfo& info, bool withBigView) {
    Json::Value data;
    data["hwndListLength"] = I(info.hwndListLength);
    Json::Value list;
    const int count = info.hwndListLength < 0 ? 0 : (info.hwndListLength > 128 ? 128 : info.hwndListLength);
    for (int i = 0; i < count; ++i) {
        Json::Value one;
        one["renderHandle"] = U(info.hwndInfoList[i].renderHandle);
        one["hwndType"] = I(info.hwndInfoList[i].hwndType);
        if (withBigView) one["isBigView"] = info.hwndInfoList[i].isBigView;
        list.append(one);
    }
    data["hwndInfoList"] = list;
    return data;
}

Json::Value PosInfo(int32_t left, int32_t top, uint32_t width, uint32_t height) {
    Json::Value pos;
    pos["left"] = I(left);
    pos["top"] = I(top);
    pos["width"] = U(width);
    pos["height"] = U(height);
    return pos;
}

}  // namespace

WinUIEventCallback& WinUIEventCallback::Instance() {
    static WinUIEventCallback instance;
    return instance;
}

void WinUIEventCallback::ResetMeetingStateForTest() {
    isInConf_ = 0;
    createConfResultData_ = Json::Value();
}

// ---------------------------------------------------------------- shared builders

void WinUIEventCallback::sendCallState(int32_t state, int32_t reason, uint32_t callId) {
    Json::Value param;
    param["state"] = I(state);
    param["reason"] = I(reason);
    param["callId"] = U(callId);
    SLOG("sendCallState", "sendNotify state = %d,reason = %d", param["state"].asInt(), param["reason"].asInt());
    UISdkResponse::sendNotify(14, param);
}

void WinUIEventCallback::sendMeetingState(int32_t state, int32_t reason, uint32_t isP2PConf) {
    Json::Value param;
    param["state"] = I(state);
    param["reason"] = I(reason);
    param["isP2PConf"] = U(isP2PConf != 0 ? 1u : 0u);
    SLOG("sendMeetingState", "sendNotify state = %d,reason = %d", param["state"].asInt(), param["reason"].asInt());
    UISdkResponse::sendNotify(5, param);
}

void WinUIEventCallback::sendShareState(const tagKivShareStateInfo& info) {
    Json::Value param;
    param["state"] = U(info.state);
    param["name"] = info.name;
    param["number"] = info.number;
    param["stopShareReason"] = I(info.stopShareReason);
    if (info.shareType == 0) {
        param["shareType"] = I(0);
        param["monitor"] = I(info.monitorType == 1 ? 1 : 2);
        param["monitorIndex"] = U(info.monitorIndex);
    } else if (info.shareType == 1) {
        param["shareType"] = I(1);
        param["shareHwnd"] = U64(info.shareHwnd);
    } else if (info.shareType == 2) {
        param["shareType"] = I(2);
    }
    SLOG("sendShareState",
         "sendNotify state = %d,name = %s,number = %s,stopShareReason = %d,shareType = %d,shareHwnd = %d,monitorType "
         "= %d,monitorIndex = %d",
         param["state"].asInt(), MaskName(info.name).c_str(), MaskNumber(info.number).c_str(), info.stopShareReason,
         info.shareType, static_cast<int>(info.shareHwnd), info.monitorType, static_cast<int>(info.monitorIndex));
    UISdkResponse::sendNotify(2, param);
}

namespace {
void SendStateNameNumber(int event, const char* function, int32_t state, const std::string& name,
                         const std::string& number) {
    Json::Value param;
    param["state"] = I(state);
    param["name"] = name;
    param["number"] = number;
    HOST_LOG_INFO(function, "sendNotify state = %d,name = %s,number = %s", state, MaskName(name).c_str(),
                  MaskNumber(number).c_str());
    UISdkResponse::sendNotify(event, param);
}
}  // namespace

void WinUIEventCallback::sendRecvShareState(int32_t state, const std::string& name, const std::string& number) {
    SendStateNameNumber(3, "WinUIEventCallback::sendRecvShareState", state, name, number);
}

void WinUIEventCallback::sendRemoteControlState(int32_t state, const std::string& name, const std::string& number) {
    SendStateNameNumber(6, "WinUIEventCallback::sendRemoteControlState", state, name, number);
}

void WinUIEventCallback::sendBeRemoteControledState(int32_t state, const std::string& name, const std::string& number) {
    SendStateNameNumber(7, "WinUIEventCallback::sendBeRemoteControledState", state, name, number);
}

uint32_t WinUIEventCallback::convertEndCallReasonCode(const tagCallRecordInfo* record) {
    if (record == nullptr) {
        HOST_LOG_ERROR("WinUIEventCallback::convertEndCallReasonCode", "convertEndCallReasonCode is NULL, so return");
        return 0;
    }
    SLOG("convertEndCallReasonCode",
         "convertEndCallReasonCode reason = %d,isCallSuccess = %d,isCallOut = %d,isSelfHangUp = %d",
         static_cast<int>(record->reason), static_cast<int>(record->isCallSuccess), static_cast<int>(record->isCallOut),
         static_cast<int>(record->isSelfHangUp));
    if (record->reason != 0) return 8;
    const bool agree = (record->isSelfHangUp != 0) == (record->isCallOut != 0);
    if (record->isCallSuccess != 0) return agree ? 1 : 2;
    return agree ? 3 : 4;
}

void WinUIEventCallback::sendJoinConfCallbacks(const std::string& confId, int code, const std::string& msg,
                                               int receivedCode) {
    for (const auto& entry : kEntryCommands) {
        if (entry.withData) {
            UISdkResponse::sendCallback(confId, entry.cmd, code, msg, createConfResultData_, receivedCode);
        } else {
            UISdkResponse::sendCallback(confId, entry.cmd, code, msg, receivedCode);
        }
    }
    createConfResultData_.clear();
}

// ---------------------------------------------------------------- slots 1 to 18

void WinUIEventCallback::OnClickInjectBtn(tagToolsInjectBtn btn, void* data, const std::string& menuKey) {
    SLOG("OnClickInjectBtn", "output to users, btn = %d", static_cast<int>(btn));
    Json::Value param;
    param["btn"] = I(static_cast<int32_t>(btn));
    const int kind = static_cast<int>(btn);
    // The record is a heap copy handed over by the UI library; it is released in the
    // branch that reads it, once.
    if ((kind == 1 || kind == 10) && data != nullptr) {
        std::unique_ptr<tagAddParticipantParam> rec(static_cast<tagAddParticipantParam*>(data));
        Json::Value attendee;
        attendee["name"] = T(rec->name);
        attendee["number"] = T(rec->number);
        attendee["thirdUserId"] = T(rec->thirdUserId);
        attendee["accountId"] = T(rec->accountId);
        attendee["extendedField"] = T(rec->extendedField);
        attendee["orgId"] = T(rec->orgId);
        attendee["windowHandle"] = U(rec->windowHandle);
        attendee["posInfo"] = PosInfo(rec->left, rec->top, rec->width, rec->height);
        param["attendee"] = attendee;
        SLOG("OnClickInjectBtn",
             "OnClickInjectBtn call other number, attendee name = %s, num = %s, thirdUserId = %s, accountId = %s",
             MaskName(T(rec->name)).c_str(), MaskNumber(T(rec->number)).c_str(),
             PublicUtil::MaskString(T(rec->thirdUserId)).c_str(), PublicUtil::MaskString(T(rec->accountId)).c_str());
    } else if (kind == 6 && !menuKey.empty()) {
        Json::Value customMenu;
        customMenu["id"] = menuKey;
        param["customMenu"] = customMenu;
        if (data != nullptr) {
            std::unique_ptr<tagCustomBtnInjectInfo> rec(static_cast<tagCustomBtnInjectInfo*>(data));
            Json::Value inject;
            inject["posInfo"] = PosInfo(rec->left, rec->top, rec->width, rec->height);
            inject["windowHandle"] = U(rec->windowHandle);
            param["customInjectInfo"] = inject;
            SLOG("OnClickInjectBtn", "left = %d, top = %d, width = %d, height = %d", rec->left, rec->top,
                 static_cast<int>(rec->width), static_cast<int>(rec->height));
        }
        SLOG("OnClickInjectBtn", "OnClickInjectBtn customMenu, menukey name = %s", menuKey.c_str());
    } else if (kind == 0 && data != nullptr) {
        std::unique_ptr<tagInviteBtnInjectInfo> rec(static_cast<tagInviteBtnInjectInfo*>(data));
        Json::Value invite;
        invite["isInviteWndOnTop"] = rec->isInviteWndOnTop != 0;
        invite["windowHandle"] = U(rec->windowHandle);
        param["inviteInfo"] = invite;
        SLOG("OnClickInjectBtn", "OnClickInjectBtn invite, isInviteWndOnTop = %d",
             static_cast<int>(rec->isInviteWndOnTop));
    } else if (kind == 12 && data != nullptr) {
        std::unique_ptr<tagCallAllBtnInjectInfo> rec(static_cast<tagCallAllBtnInjectInfo*>(data));
        Json::Value callInfo;
        Json::Value list;
        for (const auto& entry : rec->attendeeList) {
            Json::Value one;
            one["name"] = entry.name;
            one["number"] = entry.number;
            one["thirdAccount"] = entry.thirdAccount;
            one["orgId"] = entry.orgId;
            list.append(one);
        }
        callInfo["attendeeList"] = list;
        callInfo["windowHandle"] = U(rec->windowHandle);
        param["callInfo"] = callInfo;
        SLOG("OnClickInjectBtn", "OnClickInjectBtn call all, count: %d", static_cast<int>(rec->attendeeList.size()));
    } else if (kind == 13 && data != nullptr) {
        std::unique_ptr<tagParticipantItemBtnInjectInfo> rec(static_cast<tagParticipantItemBtnInjectInfo*>(data));
        Json::Value recall;
        recall["name"] = T(rec->name);
        recall["number"] = T(rec->number);
        recall["thirdAccount"] = T(rec->thirdAccount);
        recall["accountId"] = T(rec->accountId);
        recall["extendedField"] = T(rec->extendedField);
        recall["orgId"] = T(rec->orgId);
        recall["windowHandle"] = U(rec->windowHandle);
        param["recallInfo"] = recall;
    } else {
        Json::Value btnInfo;
        if (data != nullptr) {
            std::unique_ptr<tagBtnInjectInfo> rec(static_cast<tagBtnInjectInfo*>(data));
            btnInfo["posInfo"] = PosInfo(rec->left, rec->top, rec->width, rec->height);
            btnInfo["windowHandle"] = U(rec->windowHandle);
        }
        param["btnInfo"] = btnInfo;
    }
    SLOG("OnClickInjectBtn", "sendNotify btn = %d", param["btn"].asInt());
    UISdkResponse::sendNotify(8, param);
}

void WinUIEventCallback::OnClickReservedInjectBtn(tagReservedInjectBtn btn, void* data, const std::string& menuKey) {
    SLOG("OnClickReservedInjectBtn", "output to users, btn = %d", static_cast<int>(btn));
    Json::Value param;
    param["btn"] = I(static_cast<int32_t>(btn));
    param["id"] = menuKey;
    const int kind = static_cast<int>(btn);
    if (data != nullptr && kind >= 0 && kind <= 3) {
        Json::Value out;
        if (kind == 0) {
            std::unique_ptr<tagCustomCheckBoxInjectInfo> rec(static_cast<tagCustomCheckBoxInjectInfo*>(data));
            SLOG("OnClickReservedInjectBtn", "OnClick custom checkbox, isChecked = %d, menukey name = %s",
                 static_cast<int>(rec->isChecked), menuKey.c_str());
            out["isChecked"] = rec->isChecked != 0;
        } else if (kind == 1) {
            std::unique_ptr<CTDInfo> rec(static_cast<CTDInfo*>(data));
            SLOG("OnClickReservedInjectBtn", "OnClick ctd btn, isOpen = %d", static_cast<int>(rec->isOpen));
            out["isOpen"] = rec->isOpen;
            out["defaultNumber"] = rec->defaultNumber;
            out["callbackNumber"] = rec->callbackNumber;
            out["customNumber"] = rec->customNumber;
        } else if (kind == 2) {
            std::unique_ptr<LanguageInfo> rec(static_cast<LanguageInfo*>(data));
            SLOG("OnClickReservedInjectBtn", "OnClick language btn, type = %d", static_cast<int>(rec->language));
            out["language"] = I(rec->language != 0 ? 1 : 0);
        } else {
            std::unique_ptr<tagCustomInputInjectInfo> rec(static_cast<tagCustomInputInjectInfo*>(data));
            SLOG("OnClickReservedInjectBtn", "OnClick custom input, value = %s, menukey name = %s",
                 PublicUtil::MaskString(rec->value).c_str(), menuKey.c_str());
            out["value"] = rec->value;
        }
        param["data"] = out;
    }
    SLOG("OnClickReservedInjectBtn", "sendNotify btn = %d", param["btn"].asInt());
    UISdkResponse::sendNotify(37, param);
}

void WinUIEventCallback::OnCreateConfResult(uint32_t result, const std::string& reason,
                                            const KivHostSdk::tagCreateConfResult& info) {
    SLOG_RESULT("OnCreateConfResult", result);
    createConfResultData_.clear();
    if (result == 0) {
        Json::Value data;
        data["url"] = T(info.joinUrl);
        data["confId"] = T(info.confId);
        data["confRole"] = I(info.selfConfRole);
        data["chairmanPwd"] = T(info.chairmanPwd);
        data["generalPwd"] = T(info.guestPwd);
        data["subject"] = T(info.subject);
        data["startTime"] = T(info.startTime);
        data["endTime"] = T(info.endTime);
        data["startTimeStamp"] = U64(info.startTimeStamp);
        data["endTimeStamp"] = U64(info.endTimeStamp);
        data["scheduserName"] = T(info.scheduserName);
        SLOG("OnCreateConfResult", "sendNotify url length = %d,confId = %s,confRole = %d ",
             static_cast<int>(T(info.joinUrl).size()), PublicUtil::MaskString(T(info.confId), true).c_str(),
             info.selfConfRole);
        createConfResultData_ = data;
        return;
    }
    for (int cmd : {1008, 1042, 1130}) ReplyConverted(cmd, result, reason);
}

void WinUIEventCallback::OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) {
    const int reason = ConvertConfEndReason(Code(endReason));
    SLOG("OnConfEndedNotify", "output to users, reason = %d, isP2PConf = %d, confId = %s, cvt reason = %d",
         Code(endReason), static_cast<int>(info.isP2PConf), PublicUtil::MaskString(info.confId, true).c_str(), reason);
    sendMeetingState(0, reason, info.isP2PConf);
    isInConf_ = 0;
    for (int cmd : kInMeetingCommands) UISdkResponse::sendCallback(cmd, 20013, "", Code(endReason));
    Json::Value endInfo;
    endInfo["reason"] = I(reason);
    endInfo["originalReason"] = I(Code(endReason));
    endInfo["isP2PConf"] = info.isP2PConf != 0;
    endInfo["confId"] = info.confId;
    Json::Value param;
    param["confEndInfo"] = endInfo;
    UISdkResponse::sendNotify(47, param);
}

void WinUIEventCallback::OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo& info,
                                               const tagKivConfAdditionsInfo& additions) {
    const KivHostSdk::tagMeetingBaseInfo& base = info.baseInfo;
    SLOG("OnConfStateInfoUpdate", "output to users, guestJoinUri length = %d",
         static_cast<int>(T(base.guestJoinUri).size()));
    Json::Value param;
    param["url"] = T(base.guestJoinUri);
    param["confId"] = T(base.confId);
    param["confRole"] = I(base.selfConfRole);
    param["chairmanPwd"] = T(base.hostPwd);
    param["generalPwd"] = T(base.guestPwd);
    param["subject"] = T(base.confSubject);
    param["startTime"] = std::to_string(base.startTime);
    param["endTime"] = std::to_string(base.endTime);
    param["startTimeStamp"] = I64(base.startTimeStamp);
    param["endTimeStamp"] = I64(base.endTimeStamp);
    param["scheduserName"] = T(base.scheduserName);
    param["isWebinar"] = U(base.isWebinar);
    param["isOtherCorpConf"] = U(additions.isOtherCorpConf);
    param["isCreator"] = U(base.isCreator);
    param["isInBreakoutSubConf"] = U(info.isInBreakoutRoom);
    param["customInfo"] = T(info.customInfo);
    SLOG("OnConfStateInfoUpdate",
         "url length = %d, confId = %s, confRole = %d, chairmanPwd length = %d, generalPwd length = %d, subject "
         "length = %d, scheduserName length = %d, startTime = %lld, endTime = %lld, startTimeStamp = %lld, "
         "endTimeStamp = %lld",
         static_cast<int>(T(base.guestJoinUri).size()), PublicUtil::MaskString(T(base.confId), true).c_str(),
         base.selfConfRole, static_cast<int>(T(base.hostPwd).size()), static_cast<int>(T(base.guestPwd).size()),
         static_cast<int>(T(base.confSubject).size()), static_cast<int>(T(base.scheduserName).size()),
         static_cast<long long>(base.startTime), static_cast<long long>(base.endTime),
         static_cast<long long>(base.startTimeStamp), static_cast<long long>(base.endTimeStamp));
    UISdkResponse::sendNotify(4, param);
}

void WinUIEventCallback::OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                                          uint32_t isP2PConf) {
    SLOG_RESULT("OnJoinConfResult", result);
    if (result == 0) {
        sendJoinConfCallbacks(confId, 0, reason, 0);
        if (isInConf_ != 1) {
            sendMeetingState(1, 0, isP2PConf);
            isInConf_ = 1;
        }
        return;
    }
    const int code = ConvertErrorCode(Code(result));
    sendJoinConfCallbacks(confId, code, BuildJoinConfResultMsg(Code(result), reason), Code(result));
    if (code == 20011) {
        SLOG("OnJoinConfResult", "already exist conf or call");
        return;
    }
    if (isInConf_ == 1) sendMeetingState(0, code == 20013 ? 1 : 4, isP2PConf);
    isInConf_ = 0;
}

void WinUIEventCallback::OnStartShareResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnStartShareResult", result);
    ReplyConverted(1013, result, reason);
}

void WinUIEventCallback::OnStopShareResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnStopShareResult", result);
    ReplyConverted(1014, result, reason);
}

void WinUIEventCallback::OnSetTransparentWndResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnSetTransparentWndResult", result);
    ReplyConverted(1021, result, reason);
}

void WinUIEventCallback::OnMonitorShareRemoteControlNotify(uint32_t result, const std::string&,
                                                           const tagKivRemoteControlStatus& status) {
    SLOG("OnMonitorShareRemoteControlNotify", "output to users, result = %d, isSelf = %d, type = %d", Code(result),
         static_cast<int>(status.isSelf), status.type);
    Json::Value param;
    param["state"] = U(status.state);
    param["name"] = T(status.name);
    param["number"] = T(status.number);
    SLOG("OnMonitorShareRemoteControlNotify", "sendNotify state = %d,name = %s,number = %s", param["state"].asInt(),
         MaskName(param["name"].asString()).c_str(), MaskNumber(param["number"].asString()).c_str());
    if (status.type == 0 || status.type == 1) UISdkResponse::sendNotify(6, param);
}

void WinUIEventCallback::OnAddAttendeeResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnAddAttendeeResult", result);
    ReplyConverted(1010, result, reason);
}

void WinUIEventCallback::OnLeaveConferenceResult(uint32_t result, uint32_t isEndConf, uint32_t leaveReason,
                                                 const std::string& confId, uint32_t isP2PConf) {
    SLOG_RESULT("OnLeaveConferenceResult", result);
    int reason = 0;
    if (isEndConf != 0 && leaveReason != 7) {
        reason = 1;
    } else if (leaveReason == 8) {
        reason = 4;
    } else if (leaveReason == 9) {
        reason = 3;
    }
    if (isInConf_ == 1) sendMeetingState(0, reason, isP2PConf);
    isInConf_ = 0;
    const int code = result == 0 ? 0 : ConvertErrorCode(Code(result));
    const std::string text = BuildResultMsg(Code(result));
    sendJoinConfCallbacks(confId, code == 90012 ? 90012 : 0, "", Code(result));
    UISdkResponse::sendCallback(1011, code, text, Code(result));
    UISdkResponse::sendCallback(1012, code, text, Code(result));
}

void WinUIEventCallback::OnBookConfResult(uint32_t result, const std::string& reason,
                                          const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                          const KivHostSdk::tagConfDetail& detail) {
    SLOG_RESULT("OnBookConfResult", result);
    const int code = ConvertErrorCode(Code(result));
    Json::Value data;
    data["result"] = I(code);
    if (code == 0) {
        Json::Value info;
        info["num_of_addendee"] = U(static_cast<uint32_t>(attendees.size()));
        info["attendee"] = AttendeeArray(attendees, false);
        Json::Value conf;
        ConfDetailObject(detail, DetailKind::Book, nullptr, conf);
        info["conf_list_info"] = conf;
        data["get_conf_info_result"] = info;
    }
    UISdkResponse::sendCallback(1024, code, reason, data, Code(result));
    ReplyConverted(1038, result, reason);
}

void WinUIEventCallback::OnCancelConfResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnCancelConfResult", result);
    ReplyConverted(1025, result, reason);
}

void WinUIEventCallback::OnEditConfResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnEditConfResult", result);
    ReplyConverted(1026, result, reason);
}

void WinUIEventCallback::OnVmrListResult(uint32_t result, const std::string& reason,
                                         const KivHostSdk::tagVmrInfo& selfVmr,
                                         const std::list<KivHostSdk::tagVmrInfo>& vmrList) {
    Json::Value data;
    data["result"] = U(result);
    if (result == 0) {
        Json::Value own;
        VmrObject(selfVmr, true, own);
        Json::Value rooms;
        for (const auto& room : vmrList) {
            Json::Value one;
            VmrObject(room, false, one);
            rooms.append(one);
        }
        own["spec_vmr_info"] = rooms;
        data["vmr_info"] = own;
    }
    ReplyDataAsReceived(1027, result, reason, data);
}

void WinUIEventCallback::OnConfDetailResult(uint32_t result, const std::string& reason,
                                            const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                            const KivHostSdk::tagConfDetail& detail,
                                            std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) {
    SLOG("OnConfDetailResult", "sdk OnConfDetailResult begin");
    Json::Value data;
    data["result"] = U(result);
    if (result == 0) {
        Json::Value info;
        info["num_of_addendee"] = U(static_cast<uint32_t>(attendees.size()));
        info["attendee"] = AttendeeArray(attendees, true);
        Json::Value conf;
        ConfDetailObject(detail, DetailKind::Detail, &subConfs, conf);
        info["conf_list_info"] = conf;
        data["get_conf_info_result"] = info;
    }
    ReplyDataAsReceived(1028, result, reason, data);
}

void WinUIEventCallback::OnChangeVmrInfoResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnChangeVmrInfoResult", result);
    ReplyConverted(1029, result, reason);
}

// ---------------------------------------------------------------- slots 19 to 38

void WinUIEventCallback::OnSetWaterMarkInjectInfoResult(uint32_t result, const std::string& reason) {
    SLOG("OnSetWaterMarkInjectInfoResult", "CallBack Start, result = %d", Code(result));
    ReplyConverted(1044, result, reason);
}

void WinUIEventCallback::OnJoinConfByRandomResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnJoinConfByRandomResult", result);
    ReplyConverted(1045, result, reason);
}

void WinUIEventCallback::OnShareStateNotify(const tagKivShareStateInfo& info) { sendShareState(info); }

void WinUIEventCallback::OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) {
    SLOG("OnRecvShareStateNotify", "output to users, state = %d", Code(state));
    sendRecvShareState(Code(state), name, number);
}

void WinUIEventCallback::OnRemoteControlStateNotify(uint32_t state, const std::string& name,
                                                    const std::string& number) {
    SLOG("OnRemoteControlStateNotify", "output to users, state = %d", Code(state));
    sendRemoteControlState(Code(state), name, number);
}

void WinUIEventCallback::OnBeRemoteControledStateNotify(uint32_t state, const std::string& name,
                                                        const std::string& number) {
    SLOG("OnBeRemoteControledStateNotify", "output to users, state = %d", Code(state));
    sendBeRemoteControledState(Code(state), name, number);
}

void WinUIEventCallback::OnConfIncoming(const tagConfIncomingInfo& info) {
    SLOG("OnConfIncoming", "output to users, confId = %s, isVideo = %d, state = %d, isP2PConf = %d, thirdUserId = %s",
         PublicUtil::MaskString(T(info.confId), true).c_str(), static_cast<int>(info.isVideo), info.state,
         static_cast<int>(info.isP2PConf), PublicUtil::MaskString(info.thirdUserId).c_str());
    Json::Value param;
    param["isVideo"] = info.isVideo;
    param["confId"] = T(info.confId);
    param["state"] = I(info.state);
    param["isP2PConf"] = info.isP2PConf;
    param["thirdUserId"] = info.thirdUserId;
    param["invitorName"] = info.invitorName;
    param["invitorAliasCN"] = info.invitorAliasCN;
    param["invitorAliasEN"] = info.invitorAliasEN;
    param["invitorExtendedField"] = info.invitorExtendedField;
    param["invitorOrgId"] = info.invitorOrgId;
    param["schedulerName"] = info.schedulerName;
    param["schedulerAliasCN"] = info.schedulerAliasCN;
    param["schedulerAliasEN"] = info.schedulerAliasEN;
    param["schedulerExtendedField"] = info.schedulerExtendedField;
    UISdkResponse::sendNotify(12, param);
}

void WinUIEventCallback::OnP2PConfRecordNotify(tagSDKERR result, const std::string& reason,
                                               KivHostSdk::tagP2PConfRecordInfo& info) {
    SLOG("OnP2PConfRecordNotify", "output to users, result = %d, reasonDesc = %s", Code(result), reason.c_str());
    Json::Value param;
    StructConvertLiteUtil::ConvertP2PConfRecordInfoToJson(info, param);
    param["result"] = I(Code(result));
    param["reasonDesc"] = reason;
    UISdkResponse::sendNotify(61, param);
}

void WinUIEventCallback::OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) {
    Json::Value param;
    param["result"] = I(0);
    param["update_type"] = I(0);
    param["conf_count"] = U(static_cast<uint32_t>(confList.size()));
    Json::Value list;
    for (const auto& item : confList) {
        Json::Value one;
        ConfListEntry(item, true, one);
        list.append(one);
    }
    param["conf_list_info"] = list;
    UISdkResponse::sendNotify(13, param);
}

void WinUIEventCallback::OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason,
                                                              bool needSlider,
                                                              const KivHostSdk::tagGetSliderResultInfo& info) {
    SLOG("OnRequestVerifyCodeOrGetSliderResult", "OnRequestVerifyCodeOrGetSliderResult output to users, result = %d",
         Code(result));
    if (result != 0) {
        ReplyAsReceived(1033, result, reason);
        ReplyAsReceived(1036, result, reason);
        return;
    }
    if (!needSlider) {
        ReplyAsReceived(1033, result, reason);
        return;
    }
    Json::Value data;
    data["shadowImageName"] = T(info.shadowImageName);
    data["sliderImageName"] = T(info.sliderImageName);
    data["pointY"] = U(info.pointY);
    ReplyDataAsReceived(1033, result, reason, data);
    ReplyDataAsReceived(1036, result, reason, data);
}

void WinUIEventCallback::OnCheckSliderAndGetVerifyCodeResult(uint32_t result, const std::string& reason) {
    SLOG("OnCheckSliderAndGetVerifyCodeResult", "OnCheckSliderAndGetVerifyCodeResult output to users, result = %d",
         Code(result));
    ReplyAsReceived(1032, result, reason);
}

void WinUIEventCallback::OnQueryOtherNumberNotify(const tagKivQueryOtherNumberInfo& info) {
    SLOG_EVENT("OnQueryOtherNumberNotify");
    Json::Value param;
    param["number"] = info.number;
    param["name"] = info.name;
    param["isAnonymous"] = info.isAnonymous;
    param["extendedField"] = info.extendedField;
    UISdkResponse::sendNotify(16, param);
}

void WinUIEventCallback::OnQueryAvatarNotify(const tagContactInfo& contact) {
    Json::Value param;
    param["account"] = contact.account;
    param["thirdAccount"] = contact.thirdAccount;
    param["number"] = contact.number;
    param["userUuid"] = contact.userUuid;
    param["extendedField"] = contact.extendedField;
    param["realNameAccount"] = contact.realNameAccount;
    param["orgId"] = contact.orgId;
    UISdkResponse::sendNotify(17, param);
}

void WinUIEventCallback::OnQueryCorpDepartmentInfoNotify(
    const std::list<std::pair<std::string, std::string>>& accounts) {
    Json::Value param;
    Json::Value list;
    for (const auto& [account, number] : accounts) {
        Json::Value one;
        one["account"] = account;
        one["number"] = number;
        list.append(one);
    }
    param["queryList"] = list;
    UISdkResponse::sendNotify(41, param);
}

void WinUIEventCallback::OnCallStateNotify(tagKivCallState state, const tagCallRecordInfo& record) {
    static const int32_t kMapped[] = {2, 0, 3, 1, 1};
    const uint32_t raw = static_cast<uint32_t>(state);
    if (raw > 4) return;
    Json::Value param;
    param["state"] = I(kMapped[raw]);
    param["callId"] = U(record.callId);
    UISdkResponse::sendNotify(14, param);
}

namespace {
Json::Value CallInfoObject(const tagCallRecordInfo& record, const std::string& endTime) {
    Json::Value info;
    info["callType"] = U(record.callType);
    info["peerNum"] = T(record.peerNumber);
    info["peerName"] = T(record.peerName);
    info["startTime"] = record.startTime;
    info["endTime"] = endTime;
    info["isCallOut"] = U(record.isCallOut);
    info["callId"] = U(record.callId);
    return info;
}
}  // namespace

void WinUIEventCallback::OnCallInfoNotify(const tagCallRecordInfo& record) {
    UISdkResponse::sendNotify(15, CallInfoObject(record, ""));
}

void WinUIEventCallback::OnCallRecordInfoNotify(const tagCallRecordInfo& record) {
    Json::Value param;
    param["info"] = CallInfoObject(record, PublicUtil::GetCurrentTimeText());
    param["reason"] = U(convertEndCallReasonCode(&record));
    UISdkResponse::sendNotify(22, param);
}

void WinUIEventCallback::OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) {
    SLOG("OnConfListNotifyForTandel", "OnConfListNotifyForTandel output to users");
    Json::Value param;
    param["result"] = I(0);
    param["conf_count"] = U(static_cast<uint32_t>(confList.size()));
    Json::Value list;
    for (const auto& item : confList) {
        Json::Value one;
        ConfListEntry(item, false, one);
        list.append(one);
    }
    param["conf_list_info"] = list;
    UISdkResponse::sendNotify(20, param);
}

void WinUIEventCallback::OnCallIncomingNotify(const KivHostSdk::tagCallInComingInfo& info) {
    SLOG("OnCallIncomingNotify", "OnCallIncomingNotify begin");
    Json::Value param;
    param["callType"] = I(info.callType);
    param["displayName"] = T(info.displayName);
    param["telNum"] = T(info.telNum);
    UISdkResponse::sendNotify(21, param);
    sendCallState(0, 0, 0);
}

void WinUIEventCallback::OnStartCallResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnStartCallResult", result);
    UISdkResponse::sendCallback(1040, result == 0 ? 0 : ConvertErrorCode(Code(result)), reason, Code(result));
}

// ---------------------------------------------------------------- slots 39 to 69

void WinUIEventCallback::OnShowExternalConfInfoWndNotify(int32_t left, int32_t top) {
    SLOG("OnShowExternalConfInfoWndNotify", "OnShowExternalConfInfoWndNotify begin");
    Json::Value param;
    param["left"] = I(left);
    param["top"] = I(top);
    UISdkResponse::sendNotify(24, param);
}

void WinUIEventCallback::OnDestroyExternalConfInfoWndNotify() {
    SLOG("OnDestroyExternalConfInfoWndNotify", "OnDestroyExternalConfInfoWndNotify begin");
    Json::Value param;
    param["result"] = I(0);
    UISdkResponse::sendNotify(25, param);
}

void WinUIEventCallback::OnUploadAvatarResult(uint32_t result, const std::string& reason) {
    SLOG("OnUploadAvatarResult", "CallBack Start, result = %d", Code(result));
    ReplyConverted(1048, result, reason);
}

void WinUIEventCallback::OnQueryContactAvatarNotify(const std::string& account, const std::string& thirdAccount,
                                                    const std::string& sipNumber) {
    SLOG("OnQueryContactAvatarNotify", "start");
    Json::Value param;
    param["account"] = account;
    param["thirdAccount"] = thirdAccount;
    param["sipNumber"] = sipNumber;
    UISdkResponse::sendNotify(26, param);
}

void WinUIEventCallback::OnSetIncomingAnswerResultNotify(uint32_t result, tagKIVIncomingType type) {
    SLOG("OnSetIncomingAnswerResultNotify", "output to users, retCode = %d", Code(result));
    const int cmd = static_cast<int>(type) == 0 ? 1049 : 1050;
    UISdkResponse::sendCallback(cmd, ConvertErrorCode(Code(result)), BuildResultMsg(Code(result)), Code(result));
}

void WinUIEventCallback::OnGetConfPstnAccessNumberResultNotify(uint32_t result, const std::string& reason,
                                                               const std::string& accessNumber) {
    SLOG("OnGetConfPstnAccessNumberResultNotify", "output to users, retCode = %d", Code(result));
    UISdkResponse::sendCallback(1052, ConvertErrorCode(Code(result)), reason, Json::Value(accessNumber), Code(result));
}

void WinUIEventCallback::OnAVDeviceCtrlResultNotify(uint32_t result, const std::string& reason,
                                                    KivHostSdk::tagDeviceType deviceType) {
    SLOG("OnAVDeviceCtrlResultNotify", "output to users, retCode = %d", Code(result));
    UISdkResponse::sendCallback(1054, ConvertErrorCode(Code(result)), reason, I(static_cast<int32_t>(deviceType)),
                                Code(result));
}

void WinUIEventCallback::OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType deviceType, bool isOpen) {
    SLOG("OnAVDeviceCtrlStateChangedNotify", "output to users, deviceType = %d, isOpen = %d",
         static_cast<int>(deviceType), static_cast<int>(isOpen));
    Json::Value param;
    param["deviceType"] = I(static_cast<int32_t>(deviceType));
    param["isOpen"] = isOpen;
    UISdkResponse::sendNotify(31, param);
}

void WinUIEventCallback::OnCilckAnnotionBtnResultNotify(uint32_t result, const std::string& reason) {
    SLOG("OnCilckAnnotionBtnResultNotify", "output to users, retCode = %d", Code(result));
    ReplyConverted(1055, result, reason);
}

void WinUIEventCallback::OnClickConfCtrlBtnResult(uint32_t result, const std::string& reason,
                                                  const tagKivConfCtrlInfo& info) {
    SLOG_RESULT("OnClickConfCtrlBtnResult", result);
    Json::Value data;
    StructConvertLiteUtil::ConvertConfCtrlInfoToJson(info, data);
    ReplyDataAsReceived(1056, result, reason, data);
}

void WinUIEventCallback::OnAnnotationStateUpdataNotify(uint32_t state) {
    Json::Value param;
    param["state"] = U(state);
    SLOG("OnAnnotationStateUpdataNotify", "state = %d", Code(state));
    UISdkResponse::sendNotify(28, param);
}

void WinUIEventCallback::OnSetShareStrategyResult(uint32_t result, const std::string& reason) {
    SLOG("OnSetShareStrategyResult", "output to users, retCode = %d", Code(result));
    ReplyConverted(1058, result, reason);
}

void WinUIEventCallback::OnSetShareAudioResult(uint32_t result, const std::string& reason) {
    SLOG("OnSetShareAudioResult", "output to users, retCode = %d", Code(result));
    ReplyConverted(1059, result, reason);
}

void WinUIEventCallback::OnMicDeviceInfoNotify(const std::list<KivHostSdk::tagMicDetailInfo>& mics) {
    SLOG_EVENT("OnMicDeviceInfoNotify");
    UISdkResponse::sendCallback(1060, 0, "", DeviceList(mics, 0, false), 0);
}

void WinUIEventCallback::OnCameraDeviceInfoNotify(const std::list<KivHostSdk::tagCameraDetailInfo>& cameras) {
    SLOG_EVENT("OnCameraDeviceInfoNotify");
    UISdkResponse::sendCallback(1060, 0, "", DeviceList(cameras, 2, true), 0);
}

void WinUIEventCallback::OnSpeakerDeviceInfoNotify(const std::list<KivHostSdk::tagSpkDetailInfo>& speakers) {
    SLOG_EVENT("OnSpeakerDeviceInfoNotify");
    UISdkResponse::sendCallback(1060, 0, "", DeviceList(speakers, 1, false), 0);
}

void WinUIEventCallback::OnGetDeviceVolumeResultNotify(uint32_t result, KivHostSdk::tagDeviceType deviceType,
                                                       uint32_t volume) {
    SLOG("OnGetDeviceVolumeResultNotify", "output to users, retCode = %d", Code(result));
    Json::Value data;
    data["device_type"] = I(static_cast<int32_t>(deviceType));
    data["volume"] = U(volume);
    UISdkResponse::sendCallback(1062, ConvertErrorCode(Code(result)), "", data, Code(result));
}

void WinUIEventCallback::OnStartPlayFileResultNotify(uint32_t result, int32_t playHandle) {
    SLOG("OnStartPlayFileResultNotify", "output to users, retCode = %d", Code(result));
    Json::Value data;
    data["playHandle"] = I(playHandle);
    UISdkResponse::sendCallback(1064, ConvertErrorCode(Code(result)), BuildResultMsg(Code(result)), data, Code(result));
}

void WinUIEventCallback::OnMicInputLevelChangeNotify(uint32_t level) {
    SLOG_EVENT("OnMicInputLevelChangeNotify");
    Json::Value param;
    param["level"] = U(level);
    UISdkResponse::sendNotify(29, param);
}

void WinUIEventCallback::OnSpeakerOutputLevelChangeNotify(uint32_t level) {
    SLOG_EVENT("OnSpeakerOutputLevelChangeNotify");
    Json::Value param;
    param["level"] = U(level);
    UISdkResponse::sendNotify(30, param);
}

void WinUIEventCallback::OnDarevoPairCodeChange(const KivHostSdk::tagProjectionCodeInfo& info) {
    Json::Value param;
    param["pairCode"] = T(info.pairCode);
    param["validTime"] = U64(info.validTime);
    SLOG("OnDarevoPairCodeChange", "start");
    UISdkResponse::sendNotify(9, param);
}

void WinUIEventCallback::OnGetConfSettingsResultNotify(uint32_t result, tagConfSettings setting, bool isOpen) {
    SLOG("OnGetConfSettingsResultNotify", "output to users, retCode = %d", Code(result));
    Json::Value data;
    data["type"] = I(static_cast<int32_t>(setting));
    data["is_open"] = isOpen;
    UISdkResponse::sendCallback(1068, ConvertErrorCode(Code(result)), BuildResultMsg(Code(result)), data, Code(result));
}

void WinUIEventCallback::OnMicLevelChange(uint32_t level) {
    Json::Value param;
    param["level"] = U(level);
    UISdkResponse::sendNotify(32, param);
}

void WinUIEventCallback::OnAttendeeCountChange(const tagAttendeeCountInfo& info) {
    SLOG("OnAttendeeCountChange", "output to users, count = %d, type = %d", static_cast<int>(info.count), info.type);
    Json::Value param;
    param["count"] = U(info.count);
    param["type"] = I(info.type);
    UISdkResponse::sendNotify(33, param);
}

void WinUIEventCallback::OnGetRenderWindowInfoListResult(uint32_t result, const std::string& reason,
                                                         const tagKivHwndInfo& info) {
    Json::Value data;
    if (result == 0) data = HwndList(info, true);
    ReplyDataAsReceived(1073, result, reason, data);
}

void WinUIEventCallback::OnRenderWindowInfoList(const tagKivHwndInfo& info) {
    UISdkResponse::sendNotify(34, HwndList(info, false));
}

void WinUIEventCallback::OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) {
    SLOG("OnAudioFrameNotify", "OnAudioFrameNotify");
    Json::Value data;
    data["eFrameType"] = I(frame.eFrameType);
    data["iSamples"] = I(frame.iSamples);
    data["iSamplesPerSec"] = I(frame.iSamplesPerSec);
    data["iBytesPerSample"] = I(frame.iBytesPerSample);
    data["iChannels"] = I(frame.iChannels);
    data["uiDataLen"] = I(static_cast<int32_t>(frame.uiDataLen));
    data["uiBufferLen"] = I(static_cast<int32_t>(frame.uiBufferLen));
    if (frame.pBuffer != nullptr) data["pBuffer"] = true;
    Json::Value param;
    param["AudioFrameData"] = data;
    UISdkResponse::sendNotify(35, param);
}

void WinUIEventCallback::OnSetWinBoardAudioOptimizeResult(uint32_t result, const std::string& reason) {
    ReplyConverted(1080, result, reason);
}

void WinUIEventCallback::OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) {
    SLOG("OnJoinVmrConfConflictInfoNotify", "OnJoinVmrConfConflictInfoNotify");
    Json::Value param;
    param["conflictConfId"] = T(info.conflictConfId);
    param["conflictConfSubject"] = T(info.conflictConfSubject);
    param["conflictConfOwnerName"] = T(info.conflictConfOwnerName);
    param["isConflictConfOwner"] = U(info.isConflictConfOwner);
    param["confId"] = T(info.confId);
    param["confPwd"] = T(info.confPwd);
    param["accessNumber"] = T(info.accessNumber);
    param["mediaType"] = U(info.mediaType != 0 ? 1u : 0u);
    param["supportTerminal"] = info.confServerType == 0;
    UISdkResponse::sendNotify(36, param);
}

void WinUIEventCallback::OnUpdateCustomButtonInfoResult(uint32_t result, const std::string& reason) {
    ReplyConverted(1077, result, reason);
}

void WinUIEventCallback::OnSetClientTypeResult(uint32_t result, const std::string& reason) {
    ReplyConverted(1081, result, reason);
}

// ---------------------------------------------------------------- slots 70 to 86

void WinUIEventCallback::OnBookCycleConfResult(uint32_t result, const std::string& reason,
                                               const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                               const KivHostSdk::tagConfDetail& detail,
                                               std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) {
    SLOG("OnBookCycleConfResult", "sdk OnBookCycleConfResult result%u", result);
    Json::Value data;
    data["result"] = U(result);
    if (result == 0) {
        Json::Value conf;
        ConfDetailObject(detail, DetailKind::CycleBook, &subConfs, conf);
        Json::Value info;
        info["num_of_addendee"] = U(static_cast<uint32_t>(attendees.size()));
        info["attendee"] = AttendeeArray(attendees, false);
        info["conf_list_info"] = conf;
        data["get_conf_info_result"] = info;
    }
    ReplyDataAsReceived(1082, result, reason, data);
}

namespace {
void ResultOnlyData(const char* function, const char* text, int cmd, uint32_t result, const std::string& reason) {
    if (text != nullptr) HOST_LOG_INFO(function, "%s%u", text, result);
    Json::Value data;
    data["result"] = U(result);
    ReplyDataAsReceived(cmd, result, reason, data);
}
}  // namespace

void WinUIEventCallback::OnModifyCycleConfResult(uint32_t result, const std::string& reason) {
    ResultOnlyData("WinUIEventCallback::OnModifyCycleConfResult", "sdk OnModifyCycleConfResult result", 1083, result,
                   reason);
}

void WinUIEventCallback::OnModifySubCycleConfResult(uint32_t result, const std::string& reason) {
    ResultOnlyData("WinUIEventCallback::OnModifySubCycleConfResult", "sdk OnModifySubCycleConfResult result", 1084,
                   result, reason);
}

void WinUIEventCallback::OnCancelCycleConfResult(uint32_t result, const std::string& reason) {
    ResultOnlyData("WinUIEventCallback::OnCancelCycleConfResult", "sdk OnCancelCycleConfResult result", 1085, result,
                   reason);
}

void WinUIEventCallback::OnCancelSubCycleConfResult(uint32_t result, const std::string& reason) {
    ResultOnlyData("WinUIEventCallback::OnCancelSubCycleConfResult", "sdk OnCancelSubCycleConfResult result", 1086,
                   result, reason);
}

void WinUIEventCallback::OnExtendConfDurationResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnExtendConfDurationResult", result);
    ResultOnlyData("WinUIEventCallback::OnExtendConfDurationResult", nullptr, 1089, result, reason);
}

void WinUIEventCallback::OnExtendConfNotify() {
    SLOG_EVENT("OnExtendConfNotify");
    Json::Value param;
    param["result"] = I(0);
    UISdkResponse::sendNotify(38, param);
}

void WinUIEventCallback::OnSetCtdCallNumberInfoResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnSetCtdCallNumberInfoResult", result);
    ReplyAsReceived(1097, result, reason);
}

void WinUIEventCallback::OnGetCtdCallNumberInfoResult(uint32_t result, const std::string& reason,
                                                      tagCtdCallNumberInfo& info) {
    SLOG_RESULT("OnGetCtdCallNumberInfoResult", result);
    Json::Value data;
    if (result == 0) {
        data["country"] = T(info.country);
        data["callMode"] = I(info.callMode);
        data["callBackNumber"] = T(info.callBackNumber);
    }
    ReplyDataAsReceived(1098, result, reason, data);
}

namespace {
void ResultWithReason(const char* function, int cmd, uint32_t result, const std::string& reason) {
    HOST_LOG_INFO(function, "output to users");
    Json::Value data;
    data["result"] = U(result);
    data["reasonDesc"] = reason;
    ReplyDataAsReceived(cmd, result, reason, data);
}
}  // namespace

void WinUIEventCallback::OnSetAnswerTypeResult(uint32_t result, const std::string& reason) {
    ResultWithReason("WinUIEventCallback::OnSetAnswerTypeResult", 1099, result, reason);
}

void WinUIEventCallback::OnSetDeviceConfigForConfIncomingResult(uint32_t result, const std::string& reason) {
    ResultWithReason("WinUIEventCallback::OnSetDeviceConfigForConfIncomingResult", 1100, result, reason);
}

void WinUIEventCallback::OnQueryDocFileListsResult(uint32_t result, const std::string& reason,
                                                   const std::list<KivHostSdk::tagDocFileInfo>& files) {
    SLOG_RESULT("OnQueryDocFileListsResult", result);
    Json::Value data;
    if (result == 0) {
        Json::Value list;
        for (const auto& file : files) {
            Json::Value one;
            one["fileId"] = I64(file.fileId);
            one["fileGuid"] = T(file.fileGuid);
            one["name"] = T(file.name);
            one["parentId"] = I64(file.parentId);
            list.append(one);
        }
        data["docFileList"] = list;
    }
    ReplyDataAsReceived(1103, result, reason, data);
}

void WinUIEventCallback::OnDeleteDocumentResult(uint32_t result, const std::string& reason) {
    SLOG_RESULT("OnDeleteDocumentResult", result);
    ReplyAsReceived(1104, result, reason);
}

void WinUIEventCallback::OnApplyDocOperateRightResult(uint32_t result, const std::string& reason,
                                                      const KivHostSdk::tagApplyDocOperRightResult& info) {
    SLOG_RESULT("OnApplyDocOperateRightResult", result);
    Json::Value data;
    if (result == 0) data["tempAccessUrl"] = T(info.tempAccessUrl);
    ReplyDataAsReceived(1105, result, reason, data);
}

void WinUIEventCallback::OnCreateFolderResult(uint32_t result, const std::string& reason,
                                              const std::string& folderGuid) {
    SLOG_RESULT("OnCreateFolderResult", result);
    Json::Value data;
    if (result == 0) data["fileGuid"] = folderGuid;
    ReplyDataAsReceived(1106, result, reason, data);
}

void WinUIEventCallback::OnApplicationNotify(const std::string& notification) {
    SLOG_EVENT("OnApplicationNotify");
    Json::Value param;
    param["applicationJsonInfo"] = notification;
    UISdkResponse::sendNotify(40, param);
}

void WinUIEventCallback::OnQueryDocAccessUrlResult(uint32_t result, const std::string& reason,
                                                   const std::string& accessUrl, const std::string& folderGuid) {
    SLOG_RESULT("OnQueryDocAccessUrlResult", result);
    Json::Value data;
    if (result == 0) {
        data["docAccessUrl"] = accessUrl;
        data["folderGuid"] = folderGuid;
    }
    ReplyDataAsReceived(1112, result, reason, data);
}

// ---------------------------------------------------------------- slots 87 to 194

// A plain result answered with the code as received.
#define KIV_RESULT_SLOT(slot, cmd)                                              \
    void WinUIEventCallback::slot(uint32_t result, const std::string& reason) { \
        SLOG_RESULT(#slot, result);                                             \
        ReplyAsReceived(cmd, result, reason);                                   \
    }

// A result whose data is one unsigned flag, sent whatever the result.
#define KIV_FLAG_RESULT_SLOT(slot, cmd, key)                                                   \
    void WinUIEventCallback::slot(uint32_t result, const std::string& reason, uint32_t flag) { \
        SLOG_RESULT(#slot, result);                                                            \
        Json::Value data;                                                                      \
        data[key] = U(flag);                                                                   \
        ReplyDataAsReceived(cmd, result, reason, data);                                        \
    }

// An event whose one member is the converted record.
#define KIV_EVENT_SLOT(slot, type, event, key, conversion) \
    void WinUIEventCallback::slot(type record) {           \
        SLOG_EVENT(#slot);                                 \
        Json::Value member;                                \
        StructConvertLiteUtil::conversion(record, member); \
        Json::Value param;                                 \
        param[key] = member;                               \
        UISdkResponse::sendNotify(event, param);           \
    }

// A result whose data is the converted record, null unless the result is 0.
#define KIV_DATA_RESULT_SLOT(slot, type, cmd, conversion)                                    \
    void WinUIEventCallback::slot(uint32_t result, const std::string& reason, type record) { \
        SLOG_RESULT(#slot, result);                                                          \
        Json::Value data;                                                                    \
        if (result == 0) StructConvertLiteUtil::conversion(record, data);                    \
        ReplyDataAsReceived(cmd, result, reason, data);                                      \
    }

KIV_EVENT_SLOT(OnContactAvatarChanged, const tagKivContactAvatarInfo&, 42, "avatarInfo", ConvertContactAvatarInfoToJson)
KIV_RESULT_SLOT(OnUploadSelfAvatarResult, 1117)
void WinUIEventCallback::OnConfIsShareLockedChanged(uint32_t isLocked) {
    SLOG("OnConfIsShareLockedChanged", "output to users, isShareLocked = %d", static_cast<int>(isLocked));
    Json::Value param;
    param["isShareLocked"] = U(isLocked);
    UISdkResponse::sendNotify(43, param);
}

KIV_EVENT_SLOT(OnAudioQualityNotify, const tagAudioQualityInfo&, 45, "info", ConvertAudioQualityInfoToJson)
KIV_EVENT_SLOT(OnProxyAccountInfoChanged, const tagKivProxyAccountInfo&, 46, "accountInfo",
               ConvertProxyAccountInfoToJson)
void WinUIEventCallback::OnShowVoiceprintStatement(tagKivVoiceprintStatementEntry entry) {
    SLOG_EVENT("OnShowVoiceprintStatement");
    Json::Value param;
    param["entry"] = I(static_cast<int32_t>(entry));
    UISdkResponse::sendNotify(48, param);
}

KIV_RESULT_SLOT(OnOptimizeShareSmoothResult, 1126)
void WinUIEventCallback::OnClearCallbackAndNotifyResult(uint32_t result, const std::string&) {
    SLOG_RESULT("OnClearCallbackAndNotifyResult", result);
}

KIV_RESULT_SLOT(OnConfigVoiceprintRecordWindowResult, 1127)
KIV_RESULT_SLOT(OnShowVoiceprintRecordWindowResult, 1128)
KIV_EVENT_SLOT(OnPoorNetworkQualityInfoNotify, const tagKivPoorNetWorkQualityInfo&, 49, "poorNetWorkInfo",
               ConvertPoorNetWorkQualityInfoToJson)
KIV_DATA_RESULT_SLOT(OnGetUserSavePathResult, const tagKivUserSavePathInfo&, 1129, ConvertUserSavePathInfoToJson)
void WinUIEventCallback::OnConfEventInfoNotify(const std::string& info) {
    SLOG_EVENT("OnConfEventInfoNotify");
    Json::Value param;
    param["eventInfo"] = info;
    UISdkResponse::sendNotify(50, param);
}

KIV_EVENT_SLOT(OnScanInfoForJoinConfNotify, const tagKivScanJoinConfResult&, 51, "scanJoinConfResult",
               ConvertScanJoinConfResultToJson)
void WinUIEventCallback::OnAppCfgChanged(const std::string& config) {
    SLOG_EVENT("OnAppCfgChanged");
    Json::Value param;
    param["meetingConfig"] = config;
    UISdkResponse::sendNotify(52, param);
}

KIV_RESULT_SLOT(OnDeleteSelfAvatarResult, 1132)
KIV_RESULT_SLOT(OnSetLogPathResult, 1134)
KIV_RESULT_SLOT(OnGeneralWatchResult, 1135)
KIV_EVENT_SLOT(OnVideoStreamTypeChanged, const tagKivVideoStreamTypeInfo&, 54, "videoStreamTypeInfo",
               ConvertVideoStreamTypeInfoToJson)
KIV_EVENT_SLOT(OnSpeakerListChanged, const tagKivSpeakerList&, 53, "speakerList", ConvertSpeakerListToJson)
KIV_RESULT_SLOT(OnSetAnnotationWindowResult, 1136)
KIV_RESULT_SLOT(OnStartAnnotationResult, 1137)
KIV_RESULT_SLOT(OnBreakPairLinkResult, 1139)
KIV_RESULT_SLOT(OnModifyPairLinkModeResult, 1140)
KIV_RESULT_SLOT(OnSendCustomMsgToPairLinkResult, 1141)
KIV_EVENT_SLOT(OnPairVerifyCodeNotify, const tagKivPairVerifyCodeInfo&, 55, "pairVerifyCodeInfo",
               ConvertPairVerifyCodeInfoToJson)
KIV_EVENT_SLOT(OnPairLinkListNotify, const tagKivPairLinkListInfo&, 56, "pairLinkListInfo",
               ConvertPairLinkListInfoToJson)
void WinUIEventCallback::OnRecvMsgFromPairLinkNotify(const std::string& msg) {
    SLOG_EVENT("OnRecvMsgFromPairLinkNotify");
    Json::Value param;
    param["msgInfo"] = msg;
    UISdkResponse::sendNotify(57, param);
}

void WinUIEventCallback::OnVideoAttendeeListChanged() {
    SLOG_EVENT("OnVideoAttendeeListChanged");
    UISdkResponse::sendNotify(58, Json::Value());
}

KIV_EVENT_SLOT(OnAnnotationStateChanged, const tagKivAnnotationStateInfo&, 59, "stateInfo",
               ConvertAnnotationStateInfoToJson)
KIV_RESULT_SLOT(OnSaveAnnotationResult, 1138)
void WinUIEventCallback::OnPairLinkSuccessNotify() {
    SLOG_EVENT("OnPairLinkSuccessNotify");
    UISdkResponse::sendNotify(60, Json::Value());
}

KIV_RESULT_SLOT(OnSetVirtualBackgroundDefaultImagesResult, 1144)
void WinUIEventCallback::OnGetConfLockedStateResult(uint32_t result, const std::string& reason,
                                                    tagKivLockedState state) {
    SLOG("OnGetConfLockedStateResult", "output to users, result = %d, state = %d", Code(result),
         static_cast<int>(state));
    Json::Value data;
    data["state"] = I(static_cast<int32_t>(state));
    ReplyDataAsReceived(1145, result, reason, data);
}

KIV_DATA_RESULT_SLOT(OnGetCpuPerformanceLevelResult, const tagKivCpuLevelResult&, 1146, ConvertCpuLevelResultToJson)
void WinUIEventCallback::OnErrorMsgListChange(const tagKivErrorMsgListInfo& info) {
    SLOG_EVENT("OnErrorMsgListChange");
    Json::Value param;
    StructConvertLiteUtil::ConvertErrorMsgListInfoToJson(info, param);
    UISdkResponse::sendNotify(63, param);
}

KIV_RESULT_SLOT(OnShowToastResult, 1148)
KIV_DATA_RESULT_SLOT(OnGetMainWindowInfoResult, const tagKivMainWindowInfo&, 1149, ConvertMainWindowInfoToJson)
KIV_EVENT_SLOT(OnShareVmrInfoNotify, const tagKivShareVmrInfo&, 62, "shareVmrInfo", ConvertShareVmrInfoToJson)
KIV_EVENT_SLOT(OnRequestMediaSeparateLogNotify, const tagKivErrorResult&, 64, "ret", ConvertErrorResultToJson)
KIV_RESULT_SLOT(OnRequestMediaSeparateLogResult, 1150)
KIV_RESULT_SLOT(OnSetConfSettingsResult, 1069)
KIV_DATA_RESULT_SLOT(OnGetNoiseReduceSettingsResult, const tagKivNoiseReduceSettings&, 1154,
                     ConvertNoiseReduceSettingsToJson)
void WinUIEventCallback::OnStartProjectionResult(uint32_t result, const std::string& reason,
                                                 const tagKivStartProjectionResult& info) {
    SLOG_RESULT("OnStartProjectionResult", result);
    Json::Value data;
    StructConvertLiteUtil::ConvertStartProjectionResultToJson(info, data);
    ReplyDataAsReceived(1156, result, reason, data);
}

KIV_RESULT_SLOT(OnEndProjectionResult, 1157)
KIV_RESULT_SLOT(OnSwitchProjectionToConfResult, 1158)
KIV_DATA_RESULT_SLOT(OnGetKelvoInfoResult, const tagKivKelvoInfoResult&, 1159, ConvertKelvoInfoResultToJson)
KIV_RESULT_SLOT(OnStopAnnotationResult, 1160)
KIV_DATA_RESULT_SLOT(OnGetProxyResult, const tagKivProxyInfo&, 1161, ConvertProxyInfoToJson)
KIV_EVENT_SLOT(OnProxyInfoChange, const tagKivProxyInfo&, 65, "info", ConvertProxyInfoToJson)
KIV_EVENT_SLOT(OnAbnormalLeaveMeetingNotify, const KivHostSdk::tagAbnormalLeaveMeetingInfo&, 66,
               "abnormalLeaveMeetingInfo", ConvertAbnormalLeaveMeetingInfoToJson)
KIV_RESULT_SLOT(OnUpdateExternalInviteesListResult, 1162)
KIV_EVENT_SLOT(OnOperateExternalAttendeeNotify, const tagKivOperateExternalInviteeInfo&, 67, "operateInfo",
               ConvertOperateExternalInviteeInfoToJson)
KIV_EVENT_SLOT(OnComplainNotify, const tagKivComplainInfo&, 68, "complainInfo", ConvertComplainInfoToJson)
KIV_RESULT_SLOT(OnLoginByThirdUserInfoResult, 1165)
KIV_EVENT_SLOT(OnMeetingInfoChanged, const KivHostSdk::tagMeetingInfo&, 69, "meetingInfo", ConvertMeetingInfoToJson)
void WinUIEventCallback::OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>& waitingList) {
    SLOG_EVENT("OnWaitingListChanged");
    Json::Value param;
    StructConvertLiteUtil::ConvertAttendeeInfoListToJson(waitingList, param);
    UISdkResponse::sendNotify(70, param);
}

KIV_RESULT_SLOT(OnSetCAVerifyInfoResult, 1166)
KIV_EVENT_SLOT(OnUserSavePathChanged, const tagKivUserSavePathInfo&, 71, "userSavePathInfo",
               ConvertUserSavePathInfoToJson)
KIV_EVENT_SLOT(OnCallAllExternalAttendeesNotify, const tagKivCallAllExternalAttendeesInfo&, 72, "operateInfo",
               ConvertCallAllExternalAttendeesInfoToJson)
KIV_EVENT_SLOT(OnAddAttendeeNotify, const tagKivAddAttendeeResultList&, 73, "addAttendeeResultList",
               ConvertAddAttendeeResultListToJson)
KIV_RESULT_SLOT(OnSetCustomUITextResult, 1167)
KIV_RESULT_SLOT(OnSetCustomUIImageResult, 1169)
KIV_RESULT_SLOT(OnStartPlayAudioFileResult, 1170)
KIV_RESULT_SLOT(OnAcceptConfResult, 1172)
KIV_RESULT_SLOT(OnRejectConfResult, 1173)
KIV_EVENT_SLOT(OnSelfLocalRecordStateNotify, const tagKivLocalRecordStateInfo&, 74, "localRecordStateInfo",
               ConvertLocalRecordStateInfoToJson)
void WinUIEventCallback::OnMultiShareTypeChanged(tagKivAllowMultiShareType type) {
    SLOG_EVENT("OnMultiShareTypeChanged");
    Json::Value param;
    param["multiShareType"] = I(static_cast<int32_t>(type));
    UISdkResponse::sendNotify(75, param);
}

KIV_EVENT_SLOT(OnDoubleClickParticipantListItemNotify, const tagKivParticipantItemInfo&, 76, "participantInfo",
               ConvertParticipantItemInfoToJson)
KIV_RESULT_SLOT(OnSetGlobalGuaranteedIpAddressesResult, 1175)
KIV_DATA_RESULT_SLOT(OnGetSelfShareStateResult, const tagKivSelfShareStateInfo&, 1176, ConvertSelfShareStateInfoToJson)
KIV_RESULT_SLOT(OnSetDeployInfoResult, 1177)
KIV_RESULT_SLOT(OnSetAvatarStyleResult, 1179)
void WinUIEventCallback::OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>& attendees) {
    Json::Value member;
    StructConvertLiteUtil::ConvertAttendeeInfoVectorToJson(attendees, member);
    Json::Value param;
    param["attendeeList"] = member;
    UISdkResponse::sendNotify(77, param);
}

KIV_EVENT_SLOT(OnShareAudioStateChanged, const tagKivShareAudioStateInfo&, 78, "shareAudioStateInfo",
               ConvertShareAudioStateInfoToJson)
KIV_RESULT_SLOT(OnSwapScreenContentResult, 1180)
KIV_DATA_RESULT_SLOT(OnGetScreenContentSwapInfoResult, const tagKivScreenContentSwapInfo&, 1181,
                     ConvertScreenContentSwapInfoToJson)
KIV_RESULT_SLOT(OnSetInnerHttpProxyInfoResult, 1182)
KIV_FLAG_RESULT_SLOT(OnOpenSubtitleResult, 1184, "isOpen")
KIV_FLAG_RESULT_SLOT(OnOpenWaitingRoomResult, 1185, "isOpen")
void WinUIEventCallback::OnOperateLocalRecordResult(uint32_t result, const std::string& reason,
                                                    tagKivLocalRecordOperateType type) {
    SLOG_RESULT("OnOperateLocalRecordResult", result);
    Json::Value data;
    data["type"] = I(static_cast<int32_t>(type));
    ReplyDataAsReceived(1186, result, reason, data);
}

KIV_RESULT_SLOT(OnSetMeetingCustomInfoResult, 1188)
KIV_RESULT_SLOT(OnOpenVirtualBackgroundSettingPageResult, 1189)
KIV_DATA_RESULT_SLOT(OnGetConfLocalRecordStatusResult, const tagKivLocalRecordStatusInfo&, 1190,
                     ConvertLocalRecordStatusInfoToJson)
KIV_DATA_RESULT_SLOT(OnGetSelfHasLocalRecordPermissionResult, const tagKivLocalRecordPermissionInfo&, 1191,
                     ConvertLocalRecordPermissionInfoToJson)
KIV_RESULT_SLOT(OnRequestLocalRecordPermissionResult, 1192)
KIV_RESULT_SLOT(OnApplyHostRoleResult, 1193)
KIV_FLAG_RESULT_SLOT(OnGetSubtitlePageOpenedResult, 1194, "isOpen")
KIV_FLAG_RESULT_SLOT(OnGetWaitingRoomOpenedResult, 1195, "isOpen")
KIV_FLAG_RESULT_SLOT(OnGetVirtualBackgroundSettingPageOpenedResult, 1196, "isOpen")
void WinUIEventCallback::OnSubscribeSubtitleLanguageResult(uint32_t result, const std::string& reason,
                                                           const tagKivTargetLanguageType& language) {
    SLOG_RESULT("OnSubscribeSubtitleLanguageResult", result);
    Json::Value data;
    data["targetLanguageType"] = I(language.targetLanguageType);
    ReplyDataAsReceived(1198, result, reason, data);
}

KIV_FLAG_RESULT_SLOT(OnSubscribeSubtitleResult, 1199, "isSubscribe")
KIV_DATA_RESULT_SLOT(OnGetSubtitleSupportLanguageResult, const tagKivTargetLanguageTypeList&, 1200,
                     ConvertTargetLanguageTypeListToJson)
KIV_EVENT_SLOT(OnRealTimeSubtitleInfoNotify, const KivHostSdk::tagRealTimeSubtitle&, 79, "realTimeSubtitleInfo",
               ConvertRealTimeSubtitleToJson)
KIV_EVENT_SLOT(OnSubtitleRecordNotify, const KivHostSdk::tagSubtitleRecordInfo&, 80, "subtitleRecordInfo",
               ConvertSubtitleRecordInfoToJson)
void WinUIEventCallback::OnSubtitleStateChanged(uint32_t isOpen) {
    SLOG_EVENT("OnSubtitleStateChanged");
    Json::Value param;
    param["isOpen"] = U(isOpen);
    UISdkResponse::sendNotify(81, param);
}

void WinUIEventCallback::OnWaitingRoomStateChanged(uint32_t isOpen) {
    SLOG_EVENT("OnWaitingRoomStateChanged");
    Json::Value param;
    param["isOpen"] = U(isOpen);
    UISdkResponse::sendNotify(82, param);
}

KIV_EVENT_SLOT(OnStartLocalRecordOperationInterruptNotify, const tagKivInterruptInfo&, 83, "info",
               ConvertInterruptInfoToJson)
void WinUIEventCallback::OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                                    const KivHostSdk::tagCreateConfResult& info) {
    SLOG_RESULT("OnCreateConfFinishedNotify", result);
    Json::Value param;
    param["ret"] = U(result);
    param["reason"] = reason;
    Json::Value created;
    StructConvertLiteUtil::ConvertCreateConfResultToJson(info, created);
    param["createConfResult"] = created;
    UISdkResponse::sendNotify(84, param);
}

void WinUIEventCallback::OnConfForbiddenScreenShotsEnableChanged(tagKivForbiddenScreenShotsEnableType type) {
    SLOG_EVENT("OnConfForbiddenScreenShotsEnableChanged");
    Json::Value param;
    param["enableType"] = I(static_cast<int32_t>(type));
    UISdkResponse::sendNotify(86, param);
}

void WinUIEventCallback::OnThreadBlockedNotify() {
    SLOG_EVENT("OnThreadBlockedNotify");
    UISdkResponse::sendNotify(87, Json::Value());
}

KIV_EVENT_SLOT(OnSelfAnnotationStateChanged, const tagKivAnnotationStateInfo&, 88, "stateInfo",
               ConvertAnnotationStateInfoToJson)
void WinUIEventCallback::OnToolBarDidAppearNotify() {
    SLOG_EVENT("OnToolBarDidAppearNotify");
    UISdkResponse::sendNotify(89, Json::Value());
}

void WinUIEventCallback::OnToolBarDidDisappearNotify() {
    SLOG_EVENT("OnToolBarDidDisappearNotify");
    UISdkResponse::sendNotify(90, Json::Value());
}

void WinUIEventCallback::OnNetworkProxyErrorNotify() {
    SLOG_EVENT("OnNetworkProxyErrorNotify");
    UISdkResponse::sendNotify(91, Json::Value());
}

KIV_FLAG_RESULT_SLOT(OnGetConfIsSupportSubtitleResult, 1203, "isSupport")
KIV_EVENT_SLOT(OnQueryMainVideoViewInfoNotify, const tagKivQueryMainVideoViewInfoParam&, 92,
               "queryMainVideoViewInfoParam", ConvertQueryMainVideoViewInfoParamToJson)
KIV_EVENT_SLOT(OnPerfAlertNotify, const tagKivPerfAlertInfo&, 93, "info", ConvertPerfAlertInfoToJson)
