// A 5,000-attendee list event: parse and convert into the C records, beside the parse
// alone measured in the same run. The pump handles one message per 20 ms tick, so the
// "budget_ms" counter shows the tick the conversion has to fit in.

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>

#include "NotifyManager.h"
#include "kiv_sdk_agent.h"

namespace {

class CountingSink : public KivAgentNotify {
public:
    unsigned last = 0;
    void OnAttendeeListChanged(const KivAttendeeListInfo* l) override { last = l->attendeesSize; }
};

std::string AttendeeListText(int n) {
    Json::Value p;
    Json::Value& list = p["attendeeList"]["attendees"];
    for (int i = 0; i < n; ++i) {
        Json::Value a;
        a["number"] = "+4930" + std::to_string(1000000 + i);
        a["name"] = "Attendee " + std::to_string(i);
        a["userUuid"] = "uuid-" + std::to_string(i);
        a["role"] = i % 3;
        a["isMute"] = (i % 2) == 0;
        a["userId"] = i;
        list.append(a);
    }
    return Json::FastWriter().write(p);
}

const std::string& Text() {
    static const std::string text = AttendeeListText(5000);
    return text;
}

Json::Value Parse(const std::string& text) {
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    Json::Value v;
    std::string err;
    r->parse(text.data(), text.data() + text.size(), &v, &err);
    return v;
}

void Report(benchmark::State& state) {
    state.counters["budget_ms"] = 20.0;
    state.counters["bytes"] = static_cast<double>(Text().size());
}

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Parse(Text()));
    Report(state);
}

void BM_ParseAndConvert(benchmark::State& state) {
    static CountingSink sink;
    NotifyManager::Setup(&sink);
    for (auto _ : state) {
        Json::Value v = Parse(Text());
        NotifyManager::Dispatch(77, v);
        benchmark::DoNotOptimize(sink.last);
    }
    if (sink.last != 5000) state.SkipWithError("list not delivered whole");
    Report(state);
}

}  // namespace

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndConvert)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
