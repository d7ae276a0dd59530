#pragma once
// Meeting records shared by the meeting results and the meeting events: a conference list
// entry (whose keys differ between the replies and the list events), its recurrence and
// its occurrences. The meeting-description, created-meeting and ended-meeting records are
// conversions of StructConvertAgentUtil.

#include <json/json.h>

#include <memory>

#include "kiv_sdk_agent.h"

namespace agentmeeting {

// Where a list entry comes from: book (1024), detail (1028) and series-book (1082) replies,
// the conference-list event (13) and the tandem list event (20).
enum class ConfListSource { BookReply, DetailReply, CycleReply, ListEvent, TandelEvent };

// Fills the entry's own fields (not the recurrence, not the occurrences) from `conf`, the
// reply's "conf_list_info" or one element of the event's list. Returns the sum of the copy
// results (0 when every text fitted).
int FillConfListItem(const Json::Value& conf, KivConfListItem& item, ConfListSource source);

// The recurrence from "cycleParam"; its stamps only where `withStamps`. Returns the copy result of `listPoints`.
int FillCycleConfParam(const Json::Value& cycle, KivCycleConfParam& param, bool withStamps);

// One occurrence. Returns the copy result of `subConfID`.
int FillSubCycleConfParam(const Json::Value& sub, KivSubCycleConfParam& param);

// The occurrences of a reply: `count` entries (the host's "subConfSize"), filled from the
// array `list` as far as it reaches. A negative count, or one far beyond the array, gives
// none. Each entry whose `subConfID` does not fit writes "secure function return error."
// under `fn`.
std::unique_ptr<KivSubCycleConfParam[]> ReadSubConfs(const char* fn, const Json::Value& list, int32_t& count);

// Clears the entries (they hold passwords) in a way the compiler keeps.
void WipeConfListItems(KivConfListItem* items, size_t count);

}  // namespace agentmeeting
