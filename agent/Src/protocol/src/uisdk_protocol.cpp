// The C front of the channel kit.

#include "uisdk_protocol.h"

#include "MessageTask.h"
#include "WindowChannel.h"

namespace {

constexpr uint32_t kChannelStopMs = 5000;

struct Front {
    std::mutex lifeMu;   // serialises start and stop
    std::mutex frontMu;  // guards the two pointers; never held while a thread is awaited
    std::shared_ptr<CMessageTask> g_messageTask;
    std::unique_ptr<CWindowChannel> g_channelWnd;
    std::atomic<int64_t> expectedPeer{-1};  // -1: not set, the role decides
};
Front& F() { return ProcessGlobal<Front>(); }

std::shared_ptr<CMessageTask> RunningTask() {
    auto& f = F();
    std::lock_guard lk(f.frontMu);
    return f.g_messageTask && f.g_channelWnd ? f.g_messageTask : nullptr;
}

}  // namespace

int uisdk_protocol_start(uisdk_protocol_recv_cb recv_cb, uisdk_protocol_log_cb log_cb, const char* suffix) {
    if (!recv_cb || !log_cb) return -1;
    auto& f = F();
    std::lock_guard life(f.lifeMu);
    {
        std::lock_guard lk(f.frontMu);
        if (f.g_messageTask || f.g_channelWnd) return 0;
    }
    auto task = CMessageTask::Init(recv_cb, log_cb, suffix, f.expectedPeer.load());
    if (!task) return -1;
    auto channel = std::make_unique<CWindowChannel>(task);
    CWindowChannel* raw = channel.get();
    {
        std::lock_guard lk(f.frontMu);
        f.g_messageTask = task;
        f.g_channelWnd = std::move(channel);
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
    auto& f = F();
    std::lock_guard life(f.lifeMu);
    ChannelLog("uisdk_protocol_stop start");
    CWindowChannel* channel;
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(f.frontMu);
        channel = f.g_channelWnd.get();
        task = f.g_messageTask;
    }
    if (channel) {
        // Sends from the receive callback during the final passes still queue.
        const bool stopped = channel->Stop(kChannelStopMs);
        ChannelLog("uisdk_protocol_stop CloseChannel ret=%d", stopped ? 0 : -1);
        if (!stopped) return -1;  // the pump still runs: everything stays alive
        std::unique_ptr<CWindowChannel> done;
        {
            std::lock_guard lk(f.frontMu);
            done = std::move(f.g_channelWnd);
        }
    }
    if (task) {
        if (!CMessageTask::Delete()) return -1;
        std::lock_guard lk(f.frontMu);
        f.g_messageTask.reset();
    }
    return 0;
}

int uisdk_protocol_set_peer_pid(unsigned int pid) {
    auto& f = F();
    f.expectedPeer = static_cast<int64_t>(pid);
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(f.frontMu);
        task = f.g_messageTask;
    }
    if (task) task->SetPeerPid(static_cast<DWORD>(pid));
    return 0;
}

int uisdk_protocol_peer_alive(void) {
    auto& f = F();
    std::shared_ptr<CMessageTask> task;
    {
        std::lock_guard lk(f.frontMu);
        task = f.g_messageTask;
    }
    return task && task->PeerAlive() ? 1 : 0;
}
