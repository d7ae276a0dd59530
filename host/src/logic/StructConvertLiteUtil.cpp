#include "StructConvertLiteUtil.h"

#include "HostLog.h"
#include "kivLiteUtil.h"
#include "JsonKinds.h"

using namespace jsonkind;

namespace {

Json::Value B(bool v) { return Json::Value(v); }

int32_t GetInt(const Json::Value& in, const char* key) { return PublicUtil::GetJsonInt(in[key], 0); }
uint32_t GetUInt(const Json::Value& in, const char* key) { return PublicUtil::GetJsonUInt(in[key], 0); }
uint64_t GetUInt64(const Json::Value& in, const char* key) { return PublicUtil::GetJsonUInt64(in[key], 0); }
bool GetBool(const Json::Value& in, const char* key) { return PublicUtil::GetJsonBool(in[key], false); }
std::string GetString(const Json::Value& in, const char* key) { return PublicUtil::GetJsonString(in[key]); }

// A member of an object; a non-object parameter has no members.
const Json::Value& Member(const Json::Value& in, const char* key) {
    static const Json::Value kNull;
    return in.isObject() ? in[key] : kNull;
}

}  // namespace

// ---------------------------------------------------------------- meetings

void StructConvertLiteUtil::ConvertMeetingInfoToJson(const KivHostSdk::tagMeetingInfo& in, Json::Value& out) {
    Json::Value base;
    ConvertMeetingBaseInfoToJson(in.baseInfo, base);
    out["baseInfo"] = base;
    out["imGroupId"] = T(in.imGroupId);
    out["orgId"] = T(in.orgId);
    out["recordMode"] = I(in.recordMode);
    out["isSupport90P"] = U(in.isSupport90P);
    out["supportBreakoutConf"] = U(in.supportBreakoutConf);
    out["isBreakoutSubConf"] = U(in.isBreakoutSubConf);
    out["isCtd"] = U(in.isCtd);
    out["imType"] = I(in.imType);
    out["cimGroupId"] = T(in.cimGroupId);
    out["isSupportCloudVirtualBackground"] = U(in.isSupportCloudVirtualBackground);
    out["supportGuestInviteAttendee"] = U(in.supportGuestInviteAttendee);
}

void StructConvertLiteUtil::ConvertMeetingBaseInfoToJson(const KivHostSdk::tagMeetingBaseInfo& in, Json::Value& out) {
    out["confId"] = T(in.confId);
    out["vmrConfId"] = T(in.vmrConfId);
    out["confSubject"] = T(in.confSubject);
    out["startTime"] = I64(in.startTime);
    out["endTime"] = I64(in.endTime);
    out["startTimeStamp"] = I64(in.startTimeStamp);
    out["endTimeStamp"] = I64(in.endTimeStamp);
    out["serverCurrentTime"] = I64(in.serverCurrentTime);
    out["timeZone"] = T(in.timeZone);
    out["hostPwd"] = T(in.hostPwd);
    out["guestPwd"] = T(in.guestPwd);
    out["mediaType"] = I(in.mediaType);
    out["scheduserUuid"] = T(in.scheduserUuid);
    out["scheduserName"] = T(in.scheduserName);
    out["hostJoinUri"] = T(in.hostJoinUri);
    out["guestJoinUri"] = T(in.guestJoinUri);
    out["accessNumber"] = T(in.accessNumber);
    out["selfConfRole"] = I(in.selfConfRole);
    out["isWebinar"] = U(in.isWebinar);
    out["isCreator"] = U(in.isCreator);
    out["audienceJoinUri"] = T(in.audienceJoinUri);
    out["audiencePwd"] = T(in.audiencePwd);
    out["confStateType"] = I(in.confStateType);
    out["conferenceType"] = I(in.conferenceType);
    Json::Value cycle;
    ConvertCycleParamToJson(in.cycleParam, cycle);
    out["cycleParam"] = cycle;
    if (in.subConfParam != nullptr) {
        Json::Value subs;
        for (uint32_t i = 0; i < in.numOfSubConf; ++i) {
            Json::Value sub;
            ConvertSubConfParamToJson(in.subConfParam[i], sub);
            subs.append(sub);
        }
        out["subConfParam"] = subs;
    }
    out["confUuid"] = T(in.confUuid);
    out["isExperienceConf"] = U(in.isExperienceConf);
    out["appAttribute"] = T(in.appAttribute);
    out["openCustomPara"] = T(in.openCustomPara);
    out["liveRoomAddress"] = T(in.liveRoomAddress);
    out["breakoutID"] = T(in.breakoutID);
    out["breakoutConfLimit"] = U(in.breakoutConfLimit);
    out["recordLiveType"] = T(in.recordLiveType);
    out["isHighResolution"] = U(in.isHighResolution);
    out["isP2PConf"] = U(in.isP2PConf);
    out["isUseConfctrlTempToken"] = U(in.isUseConfctrlTempToken);
    out["concurrentParticipants"] = U(in.concurrentParticipants);
    out["isSupportE2E"] = U(in.isSupportE2E);
    out["isChipEncryptCall"] = U(in.isChipEncryptCall);
    Json::Value extend;
    ConvertConfExtendConfigToJson(in.confExtendConfig, extend);
    out["confExtendConfig"] = extend;
    out["immediatelyConfStartMode"] = I(in.immediatelyConfStartMode);
    out["shareState"] = I(in.shareState);
    out["enableCollaborate"] = U(in.enableCollaborate);
    out["supportSummary"] = U(in.supportSummary);
    out["defaultSummaryState"] = I(in.defaultSummaryState);
    out["autoPublishSummary"] = U(in.autoPublishSummary);
    out["supportMultiShare"] = U(in.supportMultiShare);
    out["corpEnableWatermark"] = U(in.corpEnableWatermark);
    out["corpEnableForbidScreenShots"] = U(in.corpEnableForbidScreenShots);
}

void StructConvertLiteUtil::ConvertCycleParamToJson(const KivHostSdk::tagCycleParam& in, Json::Value& out) {
    out["startDate"] = U64(in.startDate);
    out["endDate"] = U64(in.endDate);
    out["cycleType"] = I(in.cycleType);
    out["interval"] = U(in.interval);
    out["listPoints"] = T(in.listPoints);
    out["preRemindDays"] = U(in.preRemindDays);
}

void StructConvertLiteUtil::ConvertSubConfParamToJson(const KivHostSdk::tagSubCycleConfParam& in, Json::Value& out) {
    out["subConfID"] = T(in.subConfID);
    out["confMediaType"] = I(in.confMediaType);
    out["startTime"] = U64(in.startTime);
    out["endTime"] = U64(in.endTime);
    out["startTimeStamp"] = U64(in.startTimeStamp);
    out["endTimeStamp"] = U64(in.endTimeStamp);
    out["isAutoRecord"] = U(in.isAutoRecord);
    out["recordAuthType"] = U(in.recordAuthType);
    out["callInRestriction"] = I(in.callInRestriction);
    out["allowGuestStartConf"] = U(in.allowGuestStartConf);
    out["allowGuestStartConfTime"] = I(in.allowGuestStartConfTime);
}

void StructConvertLiteUtil::ConvertConfExtendConfigToJson(const KivHostSdk::tagConfExtendConfig& in, Json::Value& out) {
    out["maxBitrateValue"] = U(in.maxBitrateValue);
    out["enableDetectMaxBWE"] = U(in.enableDetectMaxBWE);
}

void StructConvertLiteUtil::ConvertCreateConfResultToJson(const KivHostSdk::tagCreateConfResult& in, Json::Value& out) {
    out["url"] = T(in.joinUrl);
    out["confId"] = T(in.confId);
    out["confRole"] = I(in.selfConfRole);
    out["hostPwd"] = T(in.chairmanPwd);
    out["guestPwd"] = T(in.guestPwd);
    out["subject"] = T(in.subject);
    out["startTime"] = T(in.startTime);
    out["endTime"] = T(in.endTime);
    out["startTimeStamp"] = U64(in.startTimeStamp);
    out["endTimeStamp"] = U64(in.endTimeStamp);
    out["schedulerName"] = T(in.scheduserName);
}

void StructConvertLiteUtil::ConvertP2PConfRecordInfoToJson(const KivHostSdk::tagP2PConfRecordInfo& in,
                                                           Json::Value& out) {
    out["startTime"] = I64(in.startTime);
    out["endTime"] = I64(in.endTime);
    out["startTimeStamp"] = I64(in.startTimeStamp);
    out["endTimeStamp"] = I64(in.endTimeStamp);
    out["isCallOut"] = U(in.isCallOut);
    out["callType"] = I(in.callType);
    out["isCallEstablished"] = U(in.isCallEstablished);
    HOST_LOG_INFO("StructConvertLiteUtil::ConvertP2PConfRecordInfoToJson",
                  "startTime = %llu,startTimeStamp = %llu,isCallEstablished = %d,endTime = %llu,endTimeStamp = "
                  "%llu,isCallOut = %d,callType = %d",
                  static_cast<unsigned long long>(in.startTime), static_cast<unsigned long long>(in.startTimeStamp),
                  static_cast<int>(in.isCallEstablished), static_cast<unsigned long long>(in.endTime),
                  static_cast<unsigned long long>(in.endTimeStamp), static_cast<int>(in.isCallOut), in.callType);
    const KivHostSdk::tagCallBasicMemberInfo caller = in.callerInfo;
    const KivHostSdk::tagCallBasicMemberInfo callee = in.calleeInfo;
    Json::Value callerJson;
    ConvertCallBasicMemberInfoToJson(caller, callerJson);
    out["callerInfo"] = callerJson;
    Json::Value calleeJson;
    ConvertCallBasicMemberInfoToJson(callee, calleeJson);
    out["calleeInfo"] = calleeJson;
}

void StructConvertLiteUtil::ConvertCallBasicMemberInfoToJson(const KivHostSdk::tagCallBasicMemberInfo& in,
                                                             Json::Value& out) {
    const std::string number = T(in.number), name = T(in.name), email = T(in.email), sms = T(in.sms),
                      accountId = T(in.accountId), thirdAccount = T(in.thirdAccount), uuid = T(in.uuid),
                      extendedField = T(in.extendedField);
    out["number"] = number;
    out["name"] = name;
    out["email"] = email;
    out["sms"] = sms;
    out["accountId"] = accountId;
    out["thirdAccount"] = thirdAccount;
    out["uuid"] = uuid;
    out["extendedField"] = extendedField;
    out["orgId"] = T(in.orgId);
    // Lengths only: these identify a person.
    HOST_LOG_INFO("StructConvertLiteUtil::ConvertCallBasicMemberInfoToJson",
                  "ConvertKivCallBasicMemberInfoToJson,number = %d,name = %d,email = %d,sms = %d,accountId = "
                  "%d,thirdAccount = %d,uuid = %d,extendedField = %d",
                  static_cast<int>(number.size()), static_cast<int>(name.size()), static_cast<int>(email.size()),
                  static_cast<int>(sms.size()), static_cast<int>(accountId.size()),
                  static_cast<int>(thirdAccount.size()), static_cast<int>(uuid.size()),
                  static_cast<int>(extendedField.size()));
}

void StructConvertLiteUtil::ConvertAbnormalLeaveMeetingInfoToJson(const KivHostSdk::tagAbnormalLeaveMeetingInfo& in,
                                                                  Json::Value& out) {
    out["confId"] = T(in.confId);
    out["confPwd"] = T(in.confPwd);
}

void StructConvertLiteUtil::ConvertScanJoinConfResultToJson(const tagKivScanJoinConfResult& in, Json::Value& out) {
    out["signature"] = in.signature;
    out["confId"] = in.confId;
    out["password"] = in.password;
}

void StructConvertLiteUtil::ConvertComplainInfoToJson(const tagKivComplainInfo& in, Json::Value& out) {
    out["deviceId"] = in.deviceId;
    out["confId"] = in.confId;
    out["confSubject"] = in.confSubject;
    out["userUuid"] = in.userUuid;
    out["userName"] = in.userName;
    out["centerX"] = I(in.centerX);
    out["centerY"] = I(in.centerY);
    out["isAIGC"] = B(in.isAIGC);
}

// ---------------------------------------------------------------- participants

void StructConvertLiteUtil::ConvertAttendeeInfoToJson(const KivHostSdk::tagAttendeeInfo& in, Json::Value& out) {
    out["number"] = T(in.number);
    out["name"] = T(in.name);
    out["aliasCN"] = T(in.aliasCN);
    out["aliasEN"] = T(in.aliasEN);
    out["extendedField"] = T(in.extendedField);
    out["email"] = T(in.email);
    out["sms"] = T(in.sms);
    out["isMute"] = U(in.isMute);
    out["isAutoInvite"] = U(in.isAutoInvite);
    out["role"] = I(in.role);
    out["type"] = I(in.type);
    out["thirdUserId"] = T(in.thirdUserId);
    out["userUuid"] = T(in.userUuid);
    out["callStatus"] = I(in.callStatus);
    out["isAnonymous"] = U(in.isAnonymous);
    out["orgId"] = T(in.orgId);
    out["accountId"] = T(in.accountId);
    out["isSelf"] = U(in.isSelf);
    out["isCollaborator"] = U(in.isCollaborator);
    out["userId"] = U(in.userId);
    out["hasModifyCustomInfoInConfCapability"] = U(in.hasModifyCustomInfoInConfCapability);
}

namespace {
template <typename Container>
void AttendeesToJson(const Container& in, Json::Value& out) {
    out["numOfAttendee"] = U(static_cast<uint32_t>(in.size()));
    Json::Value attendees;
    for (const auto& attendee : in) {
        Json::Value one;
        StructConvertLiteUtil::ConvertAttendeeInfoToJson(attendee, one);
        attendees.append(one);
    }
    out["attendees"] = attendees;
}
}  // namespace

void StructConvertLiteUtil::ConvertAttendeeInfoListToJson(const std::list<KivHostSdk::tagAttendeeInfo>& in,
                                                          Json::Value& out) {
    AttendeesToJson(in, out);
}

void StructConvertLiteUtil::ConvertAttendeeInfoVectorToJson(const std::vector<KivHostSdk::tagAttendeeInfo>& in,
                                                            Json::Value& out) {
    AttendeesToJson(in, out);
}

void StructConvertLiteUtil::ConvertExternalInviteeInfoToJson(const tagKivExternalInviteeInfo& in, Json::Value& out) {
    out["name"] = in.name;
    out["aliasCN"] = in.aliasCN;
    out["aliasEN"] = in.aliasEN;
    out["extendedField"] = in.extendedField;
    out["acountId"] = in.acountId;
    out["number"] = in.number;
    out["userUuid"] = in.userUuid;
    out["orgId"] = in.orgId;
    out["clientDeviceType"] = I(in.clientDeviceType);
    out["attendeeType"] = I(in.attendeeType);
    out["state"] = I(in.state);
}

void StructConvertLiteUtil::ConvertOperateExternalInviteeInfoToJson(const tagKivOperateExternalInviteeInfo& in,
                                                                    Json::Value& out) {
    out["type"] = I(in.type);
    Json::Value invitee;
    ConvertExternalInviteeInfoToJson(in.invitee, invitee);
    out["invitee"] = invitee;
}

void StructConvertLiteUtil::ConvertCallAllExternalAttendeesInfoToJson(const tagKivCallAllExternalAttendeesInfo& in,
                                                                      Json::Value& out) {
    out["count"] = U(in.count);
    for (const auto& invitee : in.invitees) {
        Json::Value one;
        one["name"] = invitee.name;
        one["number"] = invitee.number;
        one["userUuid"] = invitee.userUuid;
        one["orgId"] = invitee.orgId;
        one["clientDeviceType"] = I(invitee.clientDeviceType);
        out["invitee"].append(one);
    }
}

void StructConvertLiteUtil::ConvertAddAttendeeResultToJson(const tagKivAddAttendeeResult& in, Json::Value& out) {
    out["number"] = in.number;
    out["thirdUserId"] = in.thirdUserId;
    out["resultCode"] = I(in.resultCode);
    out["extendedField"] = in.extendedField;
    out["orgId"] = in.orgId;
}

void StructConvertLiteUtil::ConvertAddAttendeeResultListToJson(const tagKivAddAttendeeResultList& in,
                                                               Json::Value& out) {
    Json::Value results;
    for (const auto& result : in.addAttendeeResults) {
        Json::Value one;
        ConvertAddAttendeeResultToJson(result, one);
        results.append(one);
    }
    out["addAttendeeResults"] = results;
}

void StructConvertLiteUtil::ConvertSpeakerInfoToJson(const tagKivSpeakerInfo& in, Json::Value& out) {
    out["userId"] = U(in.userId);
    out["name"] = in.name;
}

void StructConvertLiteUtil::ConvertSpeakerListToJson(const tagKivSpeakerList& in, Json::Value& out) {
    Json::Value speakers;
    for (const auto& speaker : in.speakerList) {
        Json::Value one;
        ConvertSpeakerInfoToJson(speaker, one);
        speakers.append(one);
    }
    out["speakerList"] = speakers;
}

void StructConvertLiteUtil::ConvertNetWorkQualityStatusToJson(const tagKivNetWorkQualityStatus& in, Json::Value& out) {
    out["packetLoss"] = U(in.packetLoss);
    out["delay"] = U(in.delay);
    out["jitter"] = U(in.jitter);
    out["status"] = I(in.status);
}

void StructConvertLiteUtil::ConvertPoorNetWorkQualityInfoToJson(const tagKivPoorNetWorkQualityInfo& in,
                                                                Json::Value& out) {
    out["nickName"] = in.nickName;
    out["number"] = in.number;
    out["thirdUserId"] = in.thirdUserId;
    out["accountId"] = in.accountId;
    out["orgId"] = in.orgId;
    out["isLocal"] = B(in.isLocal);
    Json::Value audio, video, share;
    ConvertNetWorkQualityStatusToJson(in.audioStatus, audio);
    ConvertNetWorkQualityStatusToJson(in.videoStatus, video);
    ConvertNetWorkQualityStatusToJson(in.shareStatus, share);
    out["audioStatus"] = audio;
    out["videoStatus"] = video;
    out["shareStatus"] = share;
}

void StructConvertLiteUtil::ConvertParticipantItemInfoToJson(const tagKivParticipantItemInfo& in, Json::Value& out) {
    out["number"] = in.number;
    out["nickName"] = in.nickName;
    out["thirdUserId"] = in.thirdUserId;
    out["accountId"] = in.accountId;
    out["extendedField"] = in.extendedField;
    out["orgId"] = in.orgId;
}

void StructConvertLiteUtil::ConvertQueryMainVideoViewInfoParamToJson(const tagKivQueryMainVideoViewInfoParam& in,
                                                                     Json::Value& out) {
    out["number"] = in.number;
    out["thirdUserId"] = in.thirdUserId;
    out["userUuid"] = in.userUuid;
    out["extendedField"] = in.extendedField;
    out["realNameAccount"] = in.realNameAccount;
}

void StructConvertLiteUtil::ConvertContactAvatarInfoToJson(const tagKivContactAvatarInfo& in, Json::Value& out) {
    out["number"] = in.number;
    out["thirdUserId"] = in.thirdUserId;
    out["userUuid"] = in.userUuid;
    out["avatarPath"] = in.avatarPath;
}

void StructConvertLiteUtil::ConvertVideoStreamTypeInfoToJson(const tagKivVideoStreamTypeInfo& in, Json::Value& out) {
    out["userId"] = U(in.userId);
    out["streamType"] = I(in.streamType);
}

// ---------------------------------------------------------------- login, network, pairing

void StructConvertLiteUtil::ConvertQueryVersionInfoResultToJson(const tagKivQueryVersionInfoResult& in,
                                                                Json::Value& out) {
    out["userAccount"] = in.userAccount;
    out["softwareType"] = in.softwareType;
    out["upgradingVersion"] = in.upgradingVersion;
    out["versionPath"] = in.versionPath;
    out["versionDescription"] = in.versionDescription;
    out["isForceUpgrade"] = B(in.isForceUpgrade);
    out["isConsistent"] = B(in.isConsistent);
    out["redirectUrl"] = in.redirectUrl;
    out["serviceDomain"] = in.serviceDomain;
    out["serviceIpList"] = in.serviceIpList;
    out["versionDescriptionEn"] = in.versionDescriptionEn;
    out["minUpgradeVersion"] = in.minUpgradeVersion;
    out["minPlatformVersion"] = in.minPlatformVersion;
    out["isTrialVersion"] = B(in.isTrialVersion);
    out["orgNameLen"] = U(static_cast<uint32_t>(in.orgNameList.size()));
    Json::Value names;
    for (const auto& name : in.orgNameList) {
        Json::Value one;
        one["name"] = name;
        names.append(one);
    }
    out["orgNameList"] = names;
}

void StructConvertLiteUtil::ConvertLoginStateToJson(int32_t loginState, Json::Value& out) {
    out["loginState"] = I(loginState);
}

void StructConvertLiteUtil::ConvertProxyAccountInfoToJson(const tagKivProxyAccountInfo& in, Json::Value& out) {
    out["account"] = T(in.account);
    out["password"] = T(in.password);
}

void StructConvertLiteUtil::ConvertProxyInfoToJson(const tagKivProxyInfo& in, Json::Value& out) {
    out["proxyConfigPolicy"] = I(in.proxyConfigPolicy);
    out["server"] = in.server;
    out["port"] = I(in.port);
    out["account"] = in.account;
    out["password"] = in.password;
}

void StructConvertLiteUtil::ConvertPairVerifyCodeInfoToJson(const tagKivPairVerifyCodeInfo& in, Json::Value& out) {
    out["verifyCode"] = in.verifyCode;
    out["expireTime"] = I(in.expireTime);
    out["displayState"] = I(in.displayState);
}

void StructConvertLiteUtil::ConvertPairLinkInfoToJson(const tagKivPairLinkInfo& in, Json::Value& out) {
    out["userId"] = in.userId;
    out["userAgent"] = in.userAgent;
    out["deviceId"] = in.deviceId;
    out["deviceName"] = in.deviceName;
    out["userName"] = in.userName;
    out["pairMode"] = I(in.pairMode);
    out["isOffline"] = B(in.isOffline);
}

void StructConvertLiteUtil::ConvertPairLinkListInfoToJson(const tagKivPairLinkListInfo& in, Json::Value& out) {
    Json::Value links;
    for (const auto& link : in.pairLinks) {
        Json::Value one;
        ConvertPairLinkInfoToJson(link, one);
        links.append(one);
    }
    out["pairLinks"] = links;
}

void StructConvertLiteUtil::ConvertStartProjectionResultToJson(const tagKivStartProjectionResult& in,
                                                               Json::Value& out) {
    out["randomNumber"] = in.randomNumber;
}

void StructConvertLiteUtil::ConvertCpuLevelResultToJson(const tagKivCpuLevelResult& in, Json::Value& out) {
    out["cpuLevel"] = I(in.cpuLevel);
}

void StructConvertLiteUtil::ConvertNoiseReduceSettingsToJson(const tagKivNoiseReduceSettings& in, Json::Value& out) {
    out["level"] = I(in.level);
}

void StructConvertLiteUtil::ConvertKelvoInfoResultToJson(const tagKivKelvoInfoResult& in, Json::Value& out) {
    out["isKelvoExternalAccess"] = B(in.isKelvoExternalAccess);
}

void StructConvertLiteUtil::ConvertAudioQualityInfoToJson(const tagAudioQualityInfo& in, Json::Value& out) {
    out["sendQuality"] = I(in.sendQuality);
    out["recvQuality"] = I(in.recvQuality);
}

void StructConvertLiteUtil::ConvertUserSavePathInfoToJson(const tagKivUserSavePathInfo& in, Json::Value& out) {
    out["pathType"] = I(in.pathType);
    out["path"] = in.path;
}

void StructConvertLiteUtil::ConvertMainWindowInfoToJson(const tagKivMainWindowInfo& in, Json::Value& out) {
    out["x"] = I(in.x);
    out["y"] = I(in.y);
    out["width"] = I(in.width);
    out["height"] = I(in.height);
    out["handle"] = U(in.handle);
}

void StructConvertLiteUtil::ConvertShareVmrInfoToJson(const tagKivShareVmrInfo& in, Json::Value& out) {
    out["isEnableShareVmr"] = B(in.isEnableShareVmr);
}

void StructConvertLiteUtil::ConvertErrorResultToJson(const tagKivErrorResult& in, Json::Value& out) {
    out["result"] = I(in.result);
    out["reasonDesc"] = in.reasonDesc;
}

void StructConvertLiteUtil::ConvertPerfAlertInfoToJson(const tagKivPerfAlertInfo& in, Json::Value& out) {
    out["type"] = I(in.type);
    out["hasAlert"] = B(in.hasAlert);
}

// ---------------------------------------------------------------- sharing, recording, subtitles

void StructConvertLiteUtil::ConvertErrorMsgListInfoToJson(const tagKivErrorMsgListInfo& in, Json::Value& out) {
    Json::Value messages;
    Json::Value styles;
    for (const auto& [code, text] : in.errorMsgList) {
        Json::Value one;
        one["first"] = I(code);
        one["second"] = text;
        messages.append(one);
    }
    for (const auto& [code, style] : in.errorTipStyleList) {
        Json::Value one;
        one["errorCode"] = I(code);
        one["showType"] = I(style);
        styles.append(one);
    }
    out["errorMsgList"] = messages;
    out["errorTipStyleList"] = styles;
}

void StructConvertLiteUtil::ConvertConfCtrlInfoToJson(const tagKivConfCtrlInfo& in, Json::Value& out) {
    out["confCtrlType"] = I(in.confCtrlType);
    out["isOpen"] = B(in.isOpen);
}

void StructConvertLiteUtil::ConvertAnnotationStateInfoToJson(const tagKivAnnotationStateInfo& in, Json::Value& out) {
    out["annotationState"] = I(in.annotationState);
}

void StructConvertLiteUtil::ConvertSelfShareStateInfoToJson(const tagKivSelfShareStateInfo& in, Json::Value& out) {
    out["state"] = I(in.state);
}

void StructConvertLiteUtil::ConvertShareAudioStateInfoToJson(const tagKivShareAudioStateInfo& in, Json::Value& out) {
    out["isOpen"] = B(in.isOpen);
}

void StructConvertLiteUtil::ConvertScreenContentSwapInfoToJson(const tagKivScreenContentSwapInfo& in,
                                                               Json::Value& out) {
    out["isSwapped"] = B(in.isSwapped);
}

void StructConvertLiteUtil::ConvertLocalRecordStateInfoToJson(const tagKivLocalRecordStateInfo& in, Json::Value& out) {
    out["status"] = I(in.status);
    out["localRecordPath"] = in.localRecordPath;
    out["startTime"] = I64(in.startTime);
}

void StructConvertLiteUtil::ConvertLocalRecordStatusInfoToJson(const tagKivLocalRecordStatusInfo& in,
                                                               Json::Value& out) {
    out["state"] = I(in.state);
}

void StructConvertLiteUtil::ConvertLocalRecordPermissionInfoToJson(const tagKivLocalRecordPermissionInfo& in,
                                                                   Json::Value& out) {
    out["hasPermission"] = B(in.hasPermission);
}

void StructConvertLiteUtil::ConvertInterruptInfoToJson(const tagKivInterruptInfo& in, Json::Value& out) {
    out["type"] = I(in.type);
}

void StructConvertLiteUtil::ConvertTargetLanguageTypeToJson(const tagKivTargetLanguageType& in, Json::Value& out) {
    out["targetLanguageType"] = I(in.targetLanguageType);
}

void StructConvertLiteUtil::ConvertTargetLanguageTypeListToJson(const tagKivTargetLanguageTypeList& in,
                                                                Json::Value& out) {
    out["targetLanguageTypeSize"] = U(in.targetLanguageTypeSize);
    Json::Value types;
    for (int32_t type : in.targetLanguageTypes) {
        Json::Value one;
        ConvertTargetLanguageTypeToJson(tagKivTargetLanguageType{type}, one);
        types.append(one);
    }
    out["targetLanguageTypes"] = types;
}

void StructConvertLiteUtil::ConvertRealTimeSubtitleToJson(const KivHostSdk::tagRealTimeSubtitle& in, Json::Value& out) {
    out["userId"] = U(in.userId);
    out["originalMsg"] = T(in.originalMsg);
    out["translatedMsg"] = T(in.translatedMsg);
    out["isFinal"] = U(in.isFinal);
    out["name"] = T(in.name);
    out["aliasCN"] = T(in.aliasCN);
    out["aliasEN"] = T(in.aliasEN);
    out["isExistVoicePrint"] = U(in.isExistVoicePrint);
    out["isRecognize"] = U(in.isRecognize);
    out["speakerCN"] = T(in.speakerCN);
    out["speakerEN"] = T(in.speakerEN);
    out["userCN"] = T(in.userCN);
    out["userEN"] = T(in.userEN);
    out["tag"] = T(in.tag);
    out["translateLanguage"] = I(in.translateLanguage);
    out["beginTime"] = I64(in.beginTime);
    out["endTime"] = I64(in.endTime);
    out["connectionTime"] = I64(in.connectionTime);
}

void StructConvertLiteUtil::ConvertSubtitleRecordInfoToJson(const KivHostSdk::tagSubtitleRecordInfo& in,
                                                            Json::Value& out) {
    Json::Value subtitle;
    ConvertRealTimeSubtitleToJson(in.realTimeSubtitleInfo, subtitle);
    out["realTimeSubtitleInfo"] = subtitle;
    out["msgId"] = T(in.msgId);
    out["timeStamp"] = I64(in.timeStamp);
}

// ---------------------------------------------------------------- JSON to record: customisation

void StructConvertLiteUtil::ConvertJsonToKivCustomizeConfig(const Json::Value& in, rec::CustomizeConfigInfo& out) {
    ConvertJsonToKivInteractionConfig(Member(in, "interaction"), out.interaction);
}

void StructConvertLiteUtil::ConvertJsonToKivInteractionConfig(const Json::Value& in, rec::InteractionConfig& out) {
    out.mask = GetUInt64(in, "mask");
    const Json::Value& recording = Member(in, "recordingConfirm");
    out.recordingConfirm.action = GetInt(recording, "action");
    out.recordingConfirm.timeout = GetInt(recording, "timeout");
    const Json::Value& msgbox = Member(in, "msgboxDiminish");
    out.msgboxDiminish.type = GetInt(msgbox, "type");
    out.msgboxDiminish.timeout = GetInt(msgbox, "timeout");
    out.toastOption.isHide = GetBool(Member(in, "toastOption"), "isHide");
    out.floatSmallWnd.isDefaultCollapsed = GetBool(Member(in, "floatSmallWnd"), "isDefaultCollapsed");
}

void StructConvertLiteUtil::ConvertJsonToKivCustomUITextInfo(const Json::Value& in, rec::CustomUITextInfo& out) {
    const Json::Value& scenes = Member(in, "customSceneTextInfoList");
    if (!scenes.isArray()) return;
    for (const Json::Value& scene : scenes) {
        std::list<rec::CustomSceneText> texts;
        const Json::Value& list = Member(scene, "sceneTextList");
        if (list.isArray()) {
            for (const Json::Value& entry : list) {
                texts.push_back(rec::CustomSceneText{GetInt(entry, "languageType"), GetString(entry, "languageCode"),
                                                     GetString(entry, "customText")});
            }
        }
        out.sceneTexts[GetInt(scene, "scene")] = std::move(texts);
    }
}

void StructConvertLiteUtil::ConvertJsonToKivCustomUIImageInfo(const Json::Value& in, rec::CustomUIImageInfo& out) {
    out.customSceneImageInfoListSize = GetUInt(in, "customSceneImageInfoListSize");
    const Json::Value& images = Member(in, "customSceneImageInfoList");
    if (!images.isArray()) return;
    for (const Json::Value& image : images) {
        rec::CustomSceneImageInfo entry{0, {}, 0, 0};
        ConvertJsonToKivCustomSceneImageInfo(image, entry);
        out.customSceneImageInfoList.push_back(entry);
    }
}

void StructConvertLiteUtil::ConvertJsonToKivCustomSceneImageInfo(const Json::Value& in,
                                                                 rec::CustomSceneImageInfo& out) {
    out.scene = GetInt(in, "scene");
    out.imagePath = GetString(in, "imagePath");
    out.width = GetUInt(in, "width");
    out.height = GetUInt(in, "height");
}

void StructConvertLiteUtil::ConvertJsonToKivAvatarStyle(const Json::Value& in, rec::AvatarStyle& out) {
    out.backgroundColor = GetString(in, "backgroundColor");
    out.textColor = GetString(in, "textColor");
    out.phoneIconPath = GetString(in, "phoneIconPath");
    out.boardIconPath = GetString(in, "boardIconPath");
    out.nameShowType = GetInt(in, "nameShowType");
    out.avatarShape = GetInt(in, "avatarShape");
}

void StructConvertLiteUtil::ConvertJsonToKivMainVideoViewInfo(const Json::Value& in, rec::MainVideoViewInfo& out) {
    out.number = GetString(in, "number");
    out.firstLevelText = GetString(in, "firstLevelText");
    out.firstLevelTextCN = GetString(in, "firstLevelTextCN");
    out.firstLevelTextEN = GetString(in, "firstLevelTextEN");
    out.secondLevelText = GetString(in, "secondLevelText");
    out.secondLevelTextCN = GetString(in, "secondLevelTextCN");
    out.secondLevelTextEN = GetString(in, "secondLevelTextEN");
}

int32_t StructConvertLiteUtil::ConvertVoiceprintLanguageType(int32_t language) {
    switch (language) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 3;
        default:
            return 4;
    }
}

void StructConvertLiteUtil::ConvertJsonToKivVoiceprintStatementList(const Json::Value& in,
                                                                    rec::VoiceprintStatementList& out) {
    const Json::Value& texts = Member(in, "readingTextList");
    if (!texts.isArray()) return;
    for (const Json::Value& text : texts) {
        out.readingTextList.push_back(
            rec::VoiceprintStatement{GetString(text, "title"), GetString(text, "content"),
                                     ConvertVoiceprintLanguageType(GetInt(text, "language"))});
    }
}

void StructConvertLiteUtil::ConvertJsonToKivVirtualBackgroundImageList(const Json::Value& in,
                                                                       rec::VirtualBackgroundImageList& out) {
    out.mode = GetInt(in, "mode");
    const Json::Value& images = Member(in, "imageList");
    if (!images.isArray()) return;
    for (const Json::Value& image : images) out.imageList.push_back(GetString(image, "imagePath"));
}

void StructConvertLiteUtil::ConvertJsonToKivConfCtrlInfo(const Json::Value& in, tagKivConfCtrlInfo& out) {
    out.confCtrlType = GetInt(in, "confCtrlType");
    out.isOpen = GetBool(in, "isOpen");
}

void StructConvertLiteUtil::ConvertJsonToKivToastInfo(const Json::Value& in, rec::ToastInfo& out) {
    out.content = GetString(in, "content");
    out.duration = GetInt(in, "duration");
}

void StructConvertLiteUtil::ConvertJsonToKivShareSmoothParam(const Json::Value& in, rec::ShareSmoothParam& out) {
    const Json::Value& thread = Member(in, "threadInfo");
    out.threadInfo.threadNum = GetUInt(thread, "threadNum");
    out.threadInfo.customThreadType = GetInt(thread, "customThreadType");
}

bool StructConvertLiteUtil::ConvertJsonToKivAutoHideToolBar(const Json::Value& in) { return GetBool(in, "isAutoHide"); }
bool StructConvertLiteUtil::ConvertJsonToKivShowConfToolbar(const Json::Value& in) { return GetBool(in, "show"); }
std::string StructConvertLiteUtil::ConvertJsonToKivPrivacyUrl(const Json::Value& in) { return GetString(in, "url"); }
std::string StructConvertLiteUtil::ConvertJsonToKivMeetingCustomInfo(const Json::Value& in) {
    return GetString(in, "customInfo");
}
int32_t StructConvertLiteUtil::ConvertJsonToKivOptimizeExperienceType(const Json::Value& in) {
    return GetInt(in, "type");
}
void StructConvertLiteUtil::ConvertJsonToKivNoiseReduceSettings(const Json::Value& in, tagKivNoiseReduceSettings& out) {
    out.level = GetInt(in, "level");
}

// ---------------------------------------------------------------- JSON to record: the rest

void StructConvertLiteUtil::ConvertJsonToKivDeployInfo(const Json::Value& in, rec::DeployInfo& out) {
    const std::string address = GetString(in, "serverAddr");
    const int ret = PublicUtil::CopyText(out.serverAddr, sizeof(out.serverAddr), address.c_str());
    if (ret != 0) HOST_LOG_ERROR("StructConvertLiteUtil::ConvertJsonToKivDeployInfo", "strcpy_s fail, ret : %d", ret);
    out.serverPort = GetInt(in, "serverPort");
    out.deployType = GetInt(in, "deployType");
}

void StructConvertLiteUtil::ConvertJsonToKivInnerHttpProxyInfo(const Json::Value& in, rec::InnerHttpProxyInfo& out) {
    out.server = GetString(in, "server");
    out.port = GetUInt(in, "port");
    out.account = GetString(in, "account");
    out.password = GetString(in, "password");
}

void StructConvertLiteUtil::ConvertJsonToKivGuaranteedIpAddressList(const Json::Value& in,
                                                                    rec::GuaranteedIpAddressList& out) {
    out.addressListSize = GetUInt(in, "addressListSize");
    const Json::Value& list = Member(in, "addressList");
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        rec::GuaranteedIpAddress address;
        ConvertJsonToKivGuaranteedIpAddress(entry, address);
        out.addressList.push_back(address);
    }
}

void StructConvertLiteUtil::ConvertJsonToKivGuaranteedIpAddress(const Json::Value& in, rec::GuaranteedIpAddress& out) {
    out.domain = GetString(in, "domain");
    out.guaranteedIps = GetString(in, "guaranteedIps");
}

void StructConvertLiteUtil::ConvertJsonToKivVersionQueryParam(const Json::Value& in, tagKivVersionInfo& out) {
    out.serverPort = GetUInt(in, "serverPort");
    out.serverUrl = GetString(in, "serverUrl");
    out.userAccount = GetString(in, "userAccount");
    out.softwareType = GetString(in, "softwareType");
    out.currentVersion = GetString(in, "currentVersion");
    out.lastestLoginedType = GetUInt(in, "lastestLoginedType");
}

void StructConvertLiteUtil::ConvertJsonToKivCAVerifyInfo(const Json::Value& in, rec::CAVerifyInfo& out) {
    out.verifyMode = GetInt(in, "verifyMode");
    out.certPath = GetString(in, "certPath");
}

void StructConvertLiteUtil::ConvertJsonToKivCustomPathInfo(const Json::Value& in, rec::CustomPathInfo& out) {
    out.customPathType = GetInt(in, "customPathType");
    out.path = GetString(in, "path");
}

void StructConvertLiteUtil::ConvertJsonToKivWatchList(const Json::Value& in, rec::WatchList& out) {
    const Json::Value& list = Member(in, "watchList");
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        rec::WatchItem item{};
        ConvertJsonToKivWatchItem(entry, item);
        out.watchList.push_back(item);
    }
}

void StructConvertLiteUtil::ConvertJsonToKivWatchItem(const Json::Value& in, rec::WatchItem& out) {
    out.userId = GetInt(in, "userId");
    // Handles are 32-bit: the low half of the number is kept.
    out.renderHandle = static_cast<KivWndHandle>(GetUInt64(in, "renderHandle") & 0xFFFFFFFFu);
    out.wndType = GetInt(in, "wndType");
    ConvertJsonToKivPadding(Member(in, "padding"), out.padding);
}

void StructConvertLiteUtil::ConvertJsonToKivPadding(const Json::Value& in, rec::Padding& out) {
    out.left = GetInt(in, "left");
    out.top = GetInt(in, "top");
    out.right = GetInt(in, "right");
    out.bottom = GetInt(in, "bottom");
}

void StructConvertLiteUtil::ConvertJsonToKivAnnotationWindow(const Json::Value& in, rec::AnnotationWindow& out) {
    out.renderHandle = static_cast<KivWndHandle>(GetUInt64(in, "renderHandle") & 0xFFFFFFFFu);
}

void StructConvertLiteUtil::ConvertJsonToKivPairLinkInfo(const Json::Value& in, tagKivPairLinkInfo& out) {
    out.userId = GetString(in, "userId");
    out.userAgent = GetString(in, "userAgent");
    out.deviceId = GetString(in, "deviceId");
    out.deviceName = GetString(in, "deviceName");
    out.userName = GetString(in, "userName");
    out.pairMode = GetInt(in, "pairMode");
    out.isOffline = GetBool(in, "isOffline");
}

void StructConvertLiteUtil::ConvertJsonToKivStartProjectionParam(const Json::Value& in,
                                                                 rec::StartProjectionParam& out) {
    out.pairCode = GetString(in, "pairCode");
    out.randomNumber = GetString(in, "randomNumber");
    out.verifyCode = GetString(in, "verifyCode");
}

void StructConvertLiteUtil::ConvertJsonToKivEndProjectionParam(const Json::Value& in, rec::EndProjectionParam& out) {
    out.mode = GetInt(in, "mode");
}

void StructConvertLiteUtil::ConvertJsonToKivPlayAudioFileParam(const Json::Value& in, rec::PlayAudioFileParam& out) {
    out.loopTimes = GetUInt(in, "loopTimes");
    out.filePath = GetString(in, "filePath");
}

void StructConvertLiteUtil::ConvertJsonToKivNssSurveyInfo(const Json::Value& in, tagKivNssSurveyInfo& out) {
    out.confId = GetString(in, "confId");
    out.subName = GetString(in, "subName");
    out.subRemark = GetString(in, "subRemark");
}

void StructConvertLiteUtil::ConvertJsonToKivContactAvatarParam(const Json::Value& in, rec::ContactAvatarParam& out) {
    out.number = GetString(in, "number");
    out.userUuid = GetString(in, "userUuid");
}

void StructConvertLiteUtil::ConvertJsonToKivExternalInviteeList(const Json::Value& in, rec::ExternalInviteeList& out) {
    const Json::Value& list = Member(in, "inviteesList");
    if (list.isArray()) {
        for (const Json::Value& entry : list) {
            tagKivExternalInviteeInfo invitee{};
            ConvertJsonToKivExternalInviteeInfo(entry, invitee);
            out.inviteesList.push_back(invitee);
        }
    }
    out.inviteesLength = GetUInt(in, "inviteesLength");
}

void StructConvertLiteUtil::ConvertJsonToKivExternalInviteeInfo(const Json::Value& in, tagKivExternalInviteeInfo& out) {
    out.name = GetString(in, "name");
    out.aliasCN = GetString(in, "aliasCN");
    out.aliasEN = GetString(in, "aliasEN");
    out.extendedField = GetString(in, "extendedField");
    out.acountId = GetString(in, "acountId");
    out.number = GetString(in, "number");
    out.userUuid = GetString(in, "userUuid");
    out.orgId = GetString(in, "orgId");
    out.clientDeviceType = GetInt(in, "clientDeviceType");
    out.attendeeType = GetInt(in, "attendeeType");
    out.state = GetInt(in, "state");
}

std::string StructConvertLiteUtil::ConvertJsonToKivThirdUserInfo(const Json::Value& in) {
    return GetString(in, "thirdUserInfoKey");
}
std::string StructConvertLiteUtil::ConvertJsonToKivLogPath(const Json::Value& in) { return GetString(in, "path"); }
std::string StructConvertLiteUtil::ConvertJsonToKivAnnotationSavePath(const Json::Value& in) {
    return GetString(in, "path");
}
std::string StructConvertLiteUtil::ConvertJsonToKivAvatarPath(const Json::Value& in) { return GetString(in, "path"); }
void StructConvertLiteUtil::ConvertJsonToKivAcceptConfParam(const Json::Value& in, rec::AcceptConfParam& out) {
    out.isAudioAccept = GetBool(in, "isAudioAccept");
}
