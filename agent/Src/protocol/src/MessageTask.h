#pragma once
// The channel endpoint: own window, peer lookup, framing, reassembly and the two queues.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "uisdk_protocol.h"
#include "windows.h"

// A process-wide object that is never destroyed: the channel's threads may still run while
// the process exits when nobody called stop.
template <class T>
T& ProcessGlobal() {
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* object = std::construct_at(reinterpret_cast<T*>(storage));
    return *object;
}

// What the pump drives.
class IProcessMessage {
public:
    virtual ~IProcessMessage() = default;
    virtual void SendPendingMessage() = 0;
    virtual void DispatchReceivedMessage() = 0;
    virtual void OnChannelStop() = 0;
    virtual void LogPrintf(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
};

// Formats one line (at most 1023 characters) and hands it to the log callback given at start.
void ChannelLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetChannelLogCallback(uisdk_protocol_log_cb cb);

// Milliseconds from the performance counter, truncated to 32 bits; runs on the layer's
// replaceable clock.
int32_t ChannelClockMs();

class CMessageTask : public IProcessMessage {
public:
    static constexpr size_t kWholeLimit = 1024;      // texts shorter than this go whole
    static constexpr size_t kPiecePayload = 1011;    // text bytes per non-final piece
    static constexpr int kDisconnectTicks = 200;
    static constexpr size_t kMaxEntryBytes = 64u * 1024u * 1024u;
    static constexpr size_t kMaxEntries = 64;
    static constexpr int32_t kEntryMaxAgeMs = 60000;
    static constexpr uint32_t kStopWaitMs = 5000;

    // The endpoint singleton; the existing one when there is one.
    // A negative `expectedPeer` keeps the role's default (see uisdk_protocol.h).
    static std::shared_ptr<CMessageTask> Init(uisdk_protocol_recv_cb recv, uisdk_protocol_log_cb log,
                                              const char* suffix, int64_t expectedPeer);
    // Closes the window and waits for the window thread; false when it did not end in time
    // (the endpoint then stays the singleton).
    static bool Delete();
    static std::shared_ptr<CMessageTask> Instance();

    explicit CMessageTask(const std::string& suffix);
    ~CMessageTask() override;
    CMessageTask(const CMessageTask&) = delete;
    CMessageTask& operator=(const CMessageTask&) = delete;

    int Send(const std::string& text);
    int SendCmdData(const std::string& text);
    int SendData(const std::string& text);
    int CreateMsgWind();
    void DestoryMsgWind();

    void SendPendingMessage() override;
    void DispatchReceivedMessage() override;
    void OnChannelStop() override {}
    void LogPrintf(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    void SetPeerPid(DWORD pid) { m_peerPid = pid; }
    bool PeerAlive() { return FindPeer() != nullptr; }
    HWND OwnWindow() const { return m_hSendWnd.load(); }
    const std::string& OwnName() const { return m_ownName; }
    const std::string& PeerName() const { return m_peerName; }

    // One received transfer as the window procedure hands it on (exposed for tests).
    void OnCopyData(const COPYDATASTRUCT& cds);
    void PushRevSegMessage(const std::string& payload, int32_t sno);
    size_t PendingEntries();

    static void PrintMsg(const std::string& text);
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    // The sequence number that follows `current`: two's complement wrap, never 0.
    static uint32_t FollowingSequence(uint32_t current) { return current + 1 == 0 ? 1 : current + 1; }

    // Piece payloads of a split text, in order (the last one carries the end marker).
    static std::deque<std::string> SplitPayloads(const std::string& text);

private:
    struct Entry {
        std::string text;
        int32_t touched = 0;
    };

    static void MsgThreadProc(CMessageTask* self);
    void CreateWndAndMsg();
    HWND FindPeer();
    int32_t NextSequence();
    bool SendOne(HWND peer, ULONG_PTR dwData, const std::string& data);
    void PushReceived(std::string text);

    const std::string m_suffix;
    std::string m_ownName;
    std::string m_peerName;
    uisdk_protocol_recv_cb m_recv = nullptr;
    std::atomic<DWORD> m_peerPid{0};

    std::mutex m_sendLock;
    std::deque<std::string> m_sendQueue;
    std::mutex m_recvLock;
    std::deque<std::string> m_recvQueue;

    std::map<int32_t, Entry> m_segments;  // window thread only (lock for tests' inspection)
    std::mutex m_segLock;

    std::atomic<uint32_t> m_sequence{1};
    std::atomic<HWND> m_hSendWnd{nullptr};
    std::mutex m_peerLock;
    HWND m_hRecvWnd = nullptr;
    std::atomic<bool> m_stop{false};
    int m_missedTicks = 0;  // pump thread only

    std::thread m_thread;
    std::atomic<DWORD> m_threadId{0};
    std::mutex m_exitLock;
    std::condition_variable m_exitCv;
    bool m_threadDone = false;
};
