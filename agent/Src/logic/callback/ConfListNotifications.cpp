// The user's conference list, sent by the host whenever it changes: on the main sink as
// list items, on the reserved sink as tandem entries with their join links.

#include <vector>

#include "../src/Util.h"
#include "MeetingConvert.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::CopyText;
using agentrec::Member;
using agentrec::Text;

namespace {

// The elements of "conf_list_info" that can be read as entries (at most the list cap); an
// element that is neither an object nor null has no members and is left out.
template <class Fill>
void ForEachEntry(const char* fn, const Json::Value& param, Fill fill) {
    const Json::Value& list = Member(param, "conf_list_info");
    const Json::ArrayIndex n = agentrec::CappedSize(fn, list);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        const Json::Value& e = list[i];
        if (!e.isObject() && !e.isNull()) {
            AGENT_LOG_FN(fn, kLogWarn, "conf_list_info element skipped");
            continue;
        }
        fill(e);
    }
}

}  // namespace

void NotifyManager::OnConfList(Json::Value& param) {
    const char* fn = "NotifyManager::OnConfList";
    AGENT_LOG_FN(fn, kLogInfo, "OnConfList");
    std::vector<KivConfListItem> items;
    ForEachEntry(fn, param, [&](const Json::Value& e) {
        KivConfListItem work{};
        if (agentmeeting::FillConfListItem(e, work, agentmeeting::ConfListSource::ListEvent) != 0)
            AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        items.push_back(work);
        agentrec::Wipe(&work, sizeof work);
    });
    const int updateType = agentrec::IntRule(param, "update_type");
    if (KivAgentNotify* sink = GetNotifyObj())
        sink->OnConfList(updateType, items.empty() ? nullptr : items.data(), static_cast<int>(items.size()));
    agentmeeting::WipeConfListItems(items.data(), items.size());
}

void NotifyManager::OnConfListForTandel(Json::Value& param) {
    const char* fn = "NotifyManager::OnConfListForTandel";
    AGENT_LOG_FN(fn, kLogInfo, "OnConfListForTandel begin");
    std::vector<KivConfListItemForTandel> items;
    ForEachEntry(fn, param, [&](const Json::Value& e) {
        KivConfListItemForTandel work{};
        const int sum =
            agentmeeting::FillConfListItem(e, work.confListItem, agentmeeting::ConfListSource::TandelEvent) +
            CopyText(work.chairJoinUri, Text(e, "chair_join_uri")) +
            CopyText(work.guestJoinUri, Text(e, "guest_join_uri")) +
            CopyText(work.audienceJoinUri, Text(e, "audience_join_Uri"));
        if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        items.push_back(work);
        agentrec::Wipe(&work, sizeof work);
    });
    if (KivAgentNotifyReserved* sink = GetNotifyReserved())
        sink->OnConfListForTandel(agentrec::IntRule(param, "update_type"), items.empty() ? nullptr : items.data(),
                                  static_cast<int>(items.size()));
    else
        AGENT_LOG_FN(fn, kLogError, "notifyApiObjReserved is NULL");
    if (!items.empty()) agentrec::Wipe(items.data(), items.size() * sizeof(items[0]));
    AGENT_LOG_FN(fn, kLogInfo, "OnConfListForTandel end");
}
