// Events that carry one plain value, a text or nothing at all.

#include <map>

#include "../src/Util.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "RemoteErrorInfoStore.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;

namespace {

void Opening(const char* fn, const char* name) { AGENT_LOG_FN(fn, kLogInfo, "%s", name); }

}  // namespace

void NotifyManager::OnConfIsShareLockedChanged(Json::Value& param) {
    Opening("NotifyManager::OnConfIsShareLockedChanged", "OnConfIsShareLockedChanged");
    const bool value = agentrec::BoolRule(param, "isShareLocked");
    AGENT_LOG_FN("NotifyManager::OnConfIsShareLockedChanged", kLogInfo, "isShareLocked = %d", value ? 1 : 0);
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnConfIsShareLockedChanged(value);
}

void NotifyManager::OnShowVoiceprintStatement(Json::Value& param) {
    Opening("NotifyManager::OnShowVoiceprintStatement", "OnShowVoiceprintStatement");
    KivShowVoiceprintStatementInfo info{};
    info.entry = agentrec::IntRule(param, "entry") != 0 ? 1 : 0;
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnShowVoiceprintStatement(&info);
}

void NotifyManager::OnVideoAttendeeListChanged(Json::Value& /*param*/) {
    Opening("NotifyManager::OnVideoAttendeeListChanged", "OnVideoAttendeeListChanged");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnVideoAttendeeListChanged();
}

void NotifyManager::OnSubtitleStateChanged(Json::Value& param) {
    Opening("NotifyManager::OnSubtitleStateChanged", "OnSubtitleStateChanged");
    const bool value = agentrec::BoolRule(param, "isOpen");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnSubtitleStateChanged(value);
}

void NotifyManager::OnWaitingRoomStateChanged(Json::Value& param) {
    Opening("NotifyManager::OnWaitingRoomStateChanged", "OnWaitingRoomStateChanged");
    const bool value = agentrec::BoolRule(param, "isOpen");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnWaitingRoomStateChanged(value);
}

void NotifyManager::OnConfForbiddenScreenShotsEnableChanged(Json::Value& param) {
    Opening("NotifyManager::OnConfForbiddenScreenShotsEnableChanged", "OnConfForbiddenScreenShotsEnableChanged");
    const int32_t value = agentrec::IntRule(param, "enableType");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnConfForbiddenScreenShotsEnableChanged(value);
}

void NotifyManager::OnToolBarDidAppearNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnToolBarDidAppearNotify", "OnToolBarDidAppearNotify");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnToolBarDidAppearNotify();
}

void NotifyManager::OnToolBarDidDisappearNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnToolBarDidDisappearNotify", "OnToolBarDidDisappearNotify");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnToolBarDidDisappearNotify();
}

void NotifyManager::OnNetworkProxyErrorNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnNetworkProxyErrorNotify", "OnNetworkProxyErrorNotify");
    if (KivAgentNotify* sink = GetNotifyObj()) sink->OnNetworkProxyErrorNotify();
}

void NotifyManager::OnMeetingConfig(Json::Value& param) {
    Opening("NotifyManager::OnMeetingConfig", "OnMeetingConfig");
    const std::string text = agentrec::Text(param, "meetingConfig");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnMeetingConfig(text.c_str());
}

void NotifyManager::OnExtendConfNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnExtendConfNotify", "OnExtendConfNotify");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnExtendConfNotify();
}

void NotifyManager::OnApplicationNotify(Json::Value& param) {
    Opening("NotifyManager::OnApplicationNotify", "OnApplicationNotify");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    const std::string text = agentrec::LooseText(param, "applicationJsonInfo");
    sink->OnApplicationNotify(text.c_str());
}

void NotifyManager::OnServerDomainStrategyNotify(Json::Value& param) {
    Opening("NotifyManager::OnServerDomainStrategyNotify", "OnServerDomainStrategyNotify");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    KivServerDomainStrategy info{};
    info.domainStrategy = agentrec::IntRule(param, "domainStrategy");
    sink->OnServerDomainStrategyNotify(&info);
}

void NotifyManager::OnConfEventInfoNotify(Json::Value& param) {
    Opening("NotifyManager::OnConfEventInfoNotify", "OnConfEventInfoNotify");
    const std::string text = agentrec::LooseText(param, "eventInfo");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnConfEventInfoNotify(text.c_str());
}

void NotifyManager::OnAppCfgChanged(Json::Value& param) {
    Opening("NotifyManager::OnAppCfgChanged", "OnAppCfgChanged");
    const std::string text = agentrec::LooseText(param, "meetingConfig");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnAppCfgChanged(text.c_str());
}

void NotifyManager::OnRecvMsgFromPairLinkNotify(Json::Value& param) {
    Opening("NotifyManager::OnRecvMsgFromPairLinkNotify", "OnRecvMsgFromPairLinkNotify");
    const std::string text = agentrec::LooseText(param, "msgInfo");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnRecvMsgFromPairLinkNotify(text.c_str());
}

void NotifyManager::OnPairLinkSuccessNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnPairLinkSuccessNotify", "OnPairLinkSuccessNotify");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnPairLinkSuccessNotify();
}

void NotifyManager::OnMultiShareTypeChanged(Json::Value& param) {
    Opening("NotifyManager::OnMultiShareTypeChanged", "OnMultiShareTypeChanged");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    const int32_t value = agentrec::IntRule(param, "multiShareType");
    sink->OnMultiShareTypeChanged(value);
}

void NotifyManager::OnThreadBlockedNotify(Json::Value& /*param*/) {
    Opening("NotifyManager::OnThreadBlockedNotify", "OnThreadBlockedNotify");
    if (KivAgentNotifyReserved* sink = GetNotifyReserved()) sink->OnThreadBlockedNotify();
}

void NotifyManager::OnErrorMsgListChange(Json::Value& param) {
    std::map<int, std::string> messages;
    const Json::Value& list = agentrec::Member(param, "errorMsgList");
    if (list.isArray())
        for (const Json::Value& e : list) messages[agentrec::IntRule(e, "first")] = agentrec::Text(e, "second");
    RemoteErrorInfoStore::GetInstance().ReplaceErrorMessages(messages);
    std::map<int, int> styles;
    const Json::Value& tips = agentrec::Member(param, "errorTipStyleList");
    if (tips.isArray())
        for (const Json::Value& e : tips) styles[agentrec::IntRule(e, "errorCode")] = agentrec::IntRule(e, "showType");
    RemoteErrorInfoStore::GetInstance().ReplaceErrorTipStyles(styles);
}
