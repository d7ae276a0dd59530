#pragma once
// The base of the receivers that carry core-SDK callbacks to the UI thread. A receiver copies what
// the SDK gave it, binds the copy to one NativeSdkMsgHandler member and hands that call here.
// Callbacks of a kind that changes often (lists, counts, per-user video-cell changes) carry a
// non-zero action type: while one waits for the UI thread a newer one of the same kind and user
// replaces it, so the UI thread only applies the newest state.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class NativeSdkMsgHandler;

namespace KIVSDK {

using UICallback = std::function<void()>;

class SendToUI {
public:
    explicit SendToUI(NativeSdkMsgHandler* handler) : m_msgHandler(handler) {}
    SendToUI(const SendToUI&) = delete;
    SendToUI& operator=(const SendToUI&) = delete;
    virtual ~SendToUI();

    // Takes ownership of `callback` (which may be null). userId matters only with a non-zero
    // actionType; receivers without a user pass -1.
    void SendCallbackToUI(UICallback* callback, int actionType, unsigned int userId);

    NativeSdkMsgHandler* Owner() const { return m_msgHandler; }
    size_t PendingCount();

protected:
    // Action type in the low half, user id in the high half.
    static uint64_t PendingKey(int actionType, unsigned int userId) {
        return (static_cast<uint64_t>(userId) << 32) | static_cast<uint32_t>(actionType);
    }
    void RunPending(uint64_t key);
    void DropPending(uint64_t key);
    struct RunnerGuard;

    NativeSdkMsgHandler* const m_msgHandler;
    std::mutex m_mutex;
    std::map<uint64_t, std::unique_ptr<UICallback>> m_pendingCallbacks;
};

}  // namespace KIVSDK

// Allocates the bound call of a receiver without throwing; null when memory is short.
template <typename F>
KIVSDK::UICallback* NewUICallback(F&& call) noexcept {
    try {
        return new (std::nothrow) KIVSDK::UICallback(std::forward<F>(call));
    } catch (...) {
        return nullptr;
    }
}
