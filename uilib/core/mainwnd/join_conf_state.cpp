#include <mutex>

#include "mainwnd/frame_start_info.h"

namespace join_conf_state {
namespace {
std::mutex g_mutex;
PendingJoinConf g_pending;
FrameStartInfo g_startInfo;
}  // namespace

void SetPendingJoin(int32_t type, const std::string& confId) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pending.type = type;
    g_pending.confId = confId;
}

PendingJoinConf GetPendingJoin() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pending;
}

void SetFrameStartInfo(const FrameStartInfo& info) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_startInfo = info;
}

FrameStartInfo GetFrameStartInfo() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_startInfo;
}

void SetFrameStartIsVideo(bool isVideo) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_startInfo.isVideo = isVideo ? 1 : 0;
}

void Reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pending = PendingJoinConf{};
    g_startInfo = FrameStartInfo{};
}
}  // namespace join_conf_state
