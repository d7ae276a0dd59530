#pragma once
// Timing of calls into the core meeting SDK: a call slower than 10.0 ms leaves a line in
// "ui_invoke.txt".

#include <cstdint>
#include <functional>
#include <string>

#include "infra/log/ui_logger.h"

namespace ui_invoke {

// The tick clock of the timing, in units of 100 ns; replaceable so tests run in virtual time.
using TickSource = std::function<int64_t()>;
int64_t NowTicks();
void SetTickSource(TickSource source);

constexpr float kSlowCallMs = 10.0f;

// Writes the slow-call line when the interval is above 10.0 ms; returns whether it did.
bool ReportCall(const std::string& caller, int line, const char* expression, int64_t startTicks, int64_t endTicks);

template <typename F>
decltype(auto) Timed(const char* prettyFunction, int line, const char* expression, F&& call) {
    struct Report {
        const char* pretty;
        int line;
        const char* expression;
        int64_t start;
        ~Report() { ReportCall(UiQualifiedName(pretty), line, expression, start, NowTicks()); }
    } report{prettyFunction, line, expression, NowTicks()};
    return call();
}

}  // namespace ui_invoke

// Times `call` (an expression naming the SDK operation, with its arguments in `args`).
#define UI2SDK_CALL(target, ...) \
    ui_invoke::Timed(__PRETTY_FUNCTION__, __LINE__, #target, [&]() -> decltype(auto) { return target(__VA_ARGS__); })
