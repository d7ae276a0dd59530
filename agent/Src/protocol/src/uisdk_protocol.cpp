// The C front of the channel kit.

#include "uisdk_protocol.h"

#include "MessageTask.h"
#include "WindowChannel.h"

namespace {

constexpr uint32_t kChannelStopMs = 5000;

std::mutex g_lifeMu;   // serialises start and stop
std::mutex g_frontMu;  // guards the two pointers; never held while a thread is awaited
std::shared_ptr<CMessageTask> g_messageTask;
std::unique_ptr<CWindowChannel> g_channelWnd;
std::atomic<int64_t> g_expectedPeer{-1};  // -1: not set, the role decides

std::shared_ptr<CMessageTask> RunningTask() {
    std::lock_guard lk(g_frontMu);
    return g_messageTask && g_channelWnd ? g_messageTask : nullptr;
}

}  // namespace

int uisdk_protocol_start(uisdk_protocol_recv_cb recv_cb, uisdk_protocol_log_cb log_cb, const char* suffix) {
    if (!recv_cb || !log_cb) return -1;
    std::lock_guard life(g_lifeMu);
    {
        std::lock_guard lk(g_frontMu);
        if (g_messageTask || g_channelWnd) return 0;
    }
    auto task = CMessageTask::Init(recv_cb, log_cb, suffix, g_expectedPeer.load());
    if (!task) return -1;
    auto channel = std::make_unique<CWindowChannel>(task);
    CWindowChannel* raw = channel.get();
    {
        std::lock_guard lk(g_frontMu);
        g_messageTask = task;
        g_channelWnd = std::move(channel);
    }
    const int ret = raw->Start() ? 0 : -1;
    ChannelLog("uisdk_protocol_start CreateChannel ret=%d", ret);
    return 0;
}

int uisdk_protocol_send(const char* data) {
    auto task = RunningTask();
    if (!task) {
        ChannelLog("uisdk_protocol_send failed, g_messageTask or g_channelWnd is nullptr");
        return -1;
    }
    if (!data || !*data) {
        ChannelLog("uisdk_protocol_send failed, data is nullptr or empty");
        return -1;
    }
    const int ret = task->Send(data);
    ChannelLog("uisdk_protocol_send ret = %d", ret);
    return ret;
}

int uisdk_protocol_send_direct(const char* data) {
    auto task = RunningTask();
    if (!task) {
        ChannelLog("uisdk_protocol_send_direct failed, g_messageTask or g_channelWnd is nullptr");
        return -1;
    }
    if (!data || !*data) {
        ChannelLog("uisdk_protocol_send_direct failed, data is nullptr or empty");
        return -1;
    }
    const int ret = task->SendCmdData(data);
    ChannelLog("uisdk_protocol_send_direct ret = %d", ret);
    return ret;
}

int uisdk_protocol_stop(void) {
    std::lock_guard life(g_lifeMu);
    ChannelLog("uisdk_protocol_stop start");
    CWindowChannel* channel;
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(g_frontMu);
        channel = g_channelWnd.get();
        task = g_messageTask;
    }
    if (channel) {
        // Sends from the receive callback during the final passes still queue.
        const bool stopped = channel->Stop(kChannelStopMs);
        ChannelLog("uisdk_protocol_stop CloseChannel ret=%d", stopped ? 0 : -1);
        if (!stopped) return -1;  // the pump still runs: everything stays alive
        std::unique_ptr<CWindowChannel> done;
        {
            std::lock_guard lk(g_frontMu);
            done = std::move(g_channelWnd);
        }
    }
    if (task) {
        if (!CMessageTask::Delete()) return -1;
        std::lock_guard lk(g_frontMu);
        g_messageTask.reset();
    }
    return 0;
}

int uisdk_protocol_set_peer_pid(unsigned int pid) {
    g_expectedPeer = static_cast<int64_t>(pid);
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(g_frontMu);
        task = g_messageTask;
    }
    if (task) task->SetPeerPid(static_cast<DWORD>(pid));
    return 0;
}

int uisdk_protocol_peer_alive(void) {
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(g_frontMu);
        task = g_messageTask;
    }
    return task && task->PeerAlive() ? 1 : 0;
}
