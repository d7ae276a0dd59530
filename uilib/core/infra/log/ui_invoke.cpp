#include "infra/log/ui_invoke.h"

#include <chrono>
#include <mutex>

namespace ui_invoke {

namespace {
std::mutex g_sourceMutex;
TickSource g_source;

int64_t SteadyTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t NowTicks() {
    TickSource source;
    {
        std::lock_guard<std::mutex> lock(g_sourceMutex);
        source = g_source;
    }
    return source ? source() : SteadyTicks();
}

void SetTickSource(TickSource source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

bool ReportCall(const std::string& caller, int line, const char* expression, int64_t startTicks, int64_t endTicks) {
    const float ms = static_cast<float>(endTicks - startTicks) / 10000.0f;
    if (!(ms > kSlowCallMs)) {
        return false;
    }
    UILogger::GetInstance()->Info(UILogger::kModuleInvoke)
        << "{" << caller << "[" << line << "][ui2sdk]} " << expression << " spends " << ms << "ms";
    return true;
}

}  // namespace ui_invoke
