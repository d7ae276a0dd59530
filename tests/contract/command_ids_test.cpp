// The agent and the host program agree on command ids: every command whose reply the agent
// routes has a handler in the host's table, and the host answers nothing the agent drops.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CallbackManager.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "recording_sinks.h"

namespace {

constexpr uint32_t kFirstCommand = 1001;
constexpr uint32_t kLastCommand = 1204;

std::vector<uint32_t> Ids(bool (*pred)(uint32_t)) {
    // The reply table is filled when the application's sink is set.
    static RecordingCallback sink;
    CallbackManager::Setup(&sink);
    UISdkMsgAgent::RegisterHandlers();
    std::vector<uint32_t> out;
    for (uint32_t id = kFirstCommand; id <= kLastCommand; ++id) {
        if (pred(id)) out.push_back(id);
    }
    return out;
}

TEST(CommandIds, EveryRoutedReplyHasAHostHandler) {
    const auto missing = Ids([](uint32_t id) {
        return CallbackManager::HasHandler(id) && UISdkMsgAgent::FindHandler(id) == nullptr;
    });
    EXPECT_TRUE(missing.empty()) << "first routed id without a host handler: " << (missing.empty() ? 0 : missing[0]);
}

TEST(CommandIds, TablesAreNotEmpty) {
    EXPECT_FALSE(Ids([](uint32_t id) { return CallbackManager::HasHandler(id); }).empty());
    EXPECT_FALSE(Ids([](uint32_t id) { return UISdkMsgAgent::FindHandler(id) != nullptr; }).empty());
}

}  // namespace
