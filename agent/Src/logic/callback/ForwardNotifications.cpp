// Events whose one member becomes one converted record for one sink operation.

#include <string>

#include "../src/Util.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "StructConvertAgentUtil.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::Member;

namespace {

template <class Record>
using Conversion = void (*)(const Json::Value&, Record*);

enum class Secret { No, Yes };

// Opening line, zero-filled record, conversion of `input`, one call. A record that held a
// password is cleared before its memory is given back.
template <class Record>
void ToMain(const char* fn, const char* name, const Json::Value& input, Conversion<Record> convert,
            void (KivAgentNotify::*op)(const Record*)) {
    AGENT_LOG_FN(fn, kLogInfo, "%s", name);
    Record record{};
    convert(input, &record);
    if (KivAgentNotify* sink = NotifyManager::GetNotifyObj()) (sink->*op)(&record);
}

template <class Record>
void ToMain(const char* fn, const char* name, const Json::Value& input, Conversion<Record> convert,
            void (KivAgentNotify::*op)(const Record*), Secret secret) {
    AGENT_LOG_FN(fn, kLogInfo, "%s", name);
    Record record{};
    convert(input, &record);
    if (KivAgentNotify* sink = NotifyManager::GetNotifyObj()) (sink->*op)(&record);
    if (secret == Secret::Yes) agentrec::Wipe(&record, sizeof record);
}

template <class Record>
void ToReserved(const char* fn, const char* name, const Json::Value& input, Conversion<Record> convert,
                void (KivAgentNotifyReserved::*op)(const Record*), Secret secret = Secret::No) {
    AGENT_LOG_FN(fn, kLogInfo, "%s", name);
    Record record{};
    convert(input, &record);
    if (KivAgentNotifyReserved* sink = NotifyManager::GetNotifyReserved()) (sink->*op)(&record);
    if (secret == Secret::Yes) agentrec::Wipe(&record, sizeof record);
}

#define KIV_FORWARD_MAIN(Handler, Key, Conv)                                                            \
    void NotifyManager::Handler(Json::Value& param) {                                                   \
        ToMain("NotifyManager::" #Handler, #Handler, Member(param, Key), &StructConvertAgentUtil::Conv, \
               &KivAgentNotify::Handler);                                                               \
    }
#define KIV_FORWARD_RESERVED(Handler, Key, Conv, ...)                                                       \
    void NotifyManager::Handler(Json::Value& param) {                                                       \
        ToReserved("NotifyManager::" #Handler, #Handler, Member(param, Key), &StructConvertAgentUtil::Conv, \
                   &KivAgentNotifyReserved::Handler __VA_OPT__(, ) __VA_ARGS__);                            \
    }

}  // namespace

void NotifyManager::OnP2PConfRecordNotify(Json::Value& param) {
    ToMain("NotifyManager::OnP2PConfRecordNotify", "OnP2PConfRecordNotify", param,
           &StructConvertAgentUtil::ConvertJsonToKivP2PConfRecordInfo, &KivAgentNotify::OnP2PConfRecordNotify);
}

KIV_FORWARD_MAIN(OnPoorNetworkQualityInfoNotify, "poorNetWorkInfo", ConvertJsonToKivPoorNetWorkQualityInfo)
KIV_FORWARD_MAIN(OnVideoStreamTypeChanged, "videoStreamTypeInfo", ConvertJsonToKivVideoStreamTypeInfo)
KIV_FORWARD_MAIN(OnShareVmrInfoNotify, "shareVmrInfo", ConvertJsonToKivShareVmrInfo)
KIV_FORWARD_MAIN(OnAnnotationStateChanged, "stateInfo", ConvertJsonToKivAnnotationStateInfo)
KIV_FORWARD_MAIN(OnSelfLocalRecordStateNotify, "localRecordStateInfo", ConvertJsonToKivLocalRecordStateInfo)
KIV_FORWARD_MAIN(OnRealTimeSubtitleInfoNotify, "realTimeSubtitleInfo", ConvertJsonToKivRealTimeSubtitleInfo)
KIV_FORWARD_MAIN(OnSubtitleRecordNotify, "subtitleRecordInfo", ConvertJsonToKivSubtitleRecordInfo)
KIV_FORWARD_MAIN(OnStartLocalRecordOperationInterruptNotify, "info", ConvertJsonToKivInterruptInfo)
KIV_FORWARD_MAIN(OnSelfAnnotationStateChanged, "stateInfo", ConvertJsonToKivAnnotationStateInfo)

KIV_FORWARD_MAIN(OnConfEndedNotify, "confEndInfo", ConvertJsonToKivConfEndInfo)
KIV_FORWARD_MAIN(OnUserSavePathChanged, "userSavePathInfo", ConvertJsonToKivUserSavePathInfo)
KIV_FORWARD_MAIN(OnLoginStateChangeNotify, "loginStateInfo", ConvertJsonToKivLoginStateInfo)

KIV_FORWARD_RESERVED(OnProxyInfoChange, "info", ConvertJsonToKivProxyInfo, Secret::Yes)
KIV_FORWARD_RESERVED(OnContactAvatarChanged, "avatarInfo", ConvertJsonToKivContactAvatarInfo)
KIV_FORWARD_RESERVED(OnAudioQualityNotify, "info", ConvertJsonToKivAudioQualityInfo)
KIV_FORWARD_RESERVED(OnProxyAccountInfoChanged, "accountInfo", ConvertJsonToKivProxyAccountInfo, Secret::Yes)
KIV_FORWARD_RESERVED(OnScanInfoForJoinConfNotify, "scanJoinConfResult", ConvertJsonToKivScanJoinConfResult, Secret::Yes)
KIV_FORWARD_RESERVED(OnPairVerifyCodeNotify, "pairVerifyCodeInfo", ConvertJsonToKivPairVerifyCodeInfo)
KIV_FORWARD_RESERVED(OnRequestMediaSeparateLogNotify, "ret", ConvertJsonToKivErrorResult)
KIV_FORWARD_RESERVED(OnAbnormalLeaveMeetingNotify, "abnormalLeaveMeetingInfo", ConvertJsonToKivAbnormalLeaveMeetingInfo,
                     Secret::Yes)
KIV_FORWARD_RESERVED(OnComplainNotify, "complainInfo", ConvertJsonToKivComplainInfo)
KIV_FORWARD_RESERVED(OnShareAudioStateChanged, "shareAudioStateInfo", ConvertJsonToKivShareAudioStateInfo)
KIV_FORWARD_RESERVED(OnQueryMainVideoViewInfoNotify, "queryMainVideoViewInfoParam",
                     ConvertJsonToKivQueryMainVideoViewInfoParam)
KIV_FORWARD_RESERVED(OnPerfAlertNotify, "info", ConvertJsonToKivPerfAlertInfo)

void NotifyManager::OnPairLinkListNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnPairLinkListNotify", kLogInfo, "OnPairLinkListNotify");
    KivPairLinkListInfo list{};
    StructConvertAgentUtil::ConvertJsonToKivPairLinkListInfo(Member(param, "pairLinkListInfo"), &list);
    const auto owner = ReleaseList(list);
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnPairLinkListNotify(&list);
}

void NotifyManager::OnMeetingInfoChanged(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnMeetingInfoChanged", kLogInfo, "OnMeetingInfoChanged");
    KivMeetingInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivMeetingInfo(Member(param, "meetingInfo"), &info);
    const auto owner = ReleaseList(info.baseInfo);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnMeetingInfoChanged(&info);
    agentrec::Wipe(&info, sizeof info);
}

void NotifyManager::OnCreateConfFinishedNotify(Json::Value& param) {
    AGENT_LOG_FN("NotifyManager::OnCreateConfFinishedNotify", kLogInfo, "OnCreateConfFinishedNotify");
    const int32_t ret = static_cast<int32_t>(agentrec::UIntRule(param, "ret"));
    const std::string reason = agentrec::LooseText(param, "reason");
    KivCreateConfResult result{};
    StructConvertAgentUtil::ConvertJsonToKivCreateConfResult(Member(param, "createConfResult"), &result);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnCreateConfFinishedNotify(ret, reason.c_str(), &result);
    agentrec::Wipe(&result, sizeof result);
}
