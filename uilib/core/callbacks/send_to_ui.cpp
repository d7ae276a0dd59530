#include "callbacks/send_to_ui.h"

#include <new>
#include <utility>

#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "uithread/native_main_wnd_manager.h"
#include "windows.h"

namespace KIVSDK {

namespace {

void DeleteCallback(WPARAM callback) { delete reinterpret_cast<UICallback*>(callback); }

}  // namespace

struct SendToUI::RunnerGuard {
    RunnerGuard(SendToUI* sender, uint64_t pendingKey) : owner(sender), key(pendingKey) {}
    RunnerGuard(const RunnerGuard&) = delete;
    RunnerGuard& operator=(const RunnerGuard&) = delete;
    ~RunnerGuard() {
        if (!ran) {
            owner->DropPending(key);
        }
    }
    SendToUI* owner;
    uint64_t key;
    bool ran = false;
};

namespace {

}  // namespace

SendToUI::~SendToUI() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingCallbacks.clear();
}

size_t SendToUI::PendingCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pendingCallbacks.size();
}

void SendToUI::SendCallbackToUI(UICallback* callback, int actionType, unsigned int userId) {
    if (callback == nullptr) {
        return;
    }
    std::unique_ptr<UICallback> owned(callback);
    HWND mainWindow = NativeMainWndManager::GetInstance()->MainHwnd();
    if (!IsWindow(mainWindow)) {
        LOG_ERR << "mainHwnd is nullptr";
        return;
    }
    if (actionType == 0) {
        AsyncManager::GetInstance()->MustPostMessage(mainWindow, WM_NATIVE_RUN_CALLBACK,
                                                     reinterpret_cast<WPARAM>(owned.release()), 0, DeleteCallback);
        return;
    }

    const uint64_t key = PendingKey(actionType, userId);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_pendingCallbacks.find(key);
        if (it != m_pendingCallbacks.end()) {
            // The runner already queued for this key will run the newest callback.
            it->second = std::move(owned);
            LOG_DEBUG << "action type: " << actionType << ", userid: " << userId << "] already in processing";
            return;
        }
        m_pendingCallbacks.emplace(key, std::move(owned));
    }
    // A runner freed unrun (its post given up) takes its entry out, or the key would be stuck.
    std::shared_ptr<RunnerGuard> guard;
    try {
        guard = std::make_shared<RunnerGuard>(this, key);
    } catch (const std::bad_alloc&) {
        DropPending(key);
        LOG_WARN << "new UICallback error!";
        return;
    }
    UICallback* runner = NewUICallback([guard] {
        guard->ran = true;
        guard->owner->RunPending(guard->key);
    });
    guard.reset();
    if (runner == nullptr) {
        LOG_WARN << "new UICallback error!";
        return;  // the guard took the entry out
    }
    AsyncManager::GetInstance()->MustPostMessage(mainWindow, WM_NATIVE_RUN_CALLBACK, reinterpret_cast<WPARAM>(runner),
                                                 0, DeleteCallback);
}

void SendToUI::DropPending(uint64_t key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingCallbacks.erase(key);
}

void SendToUI::RunPending(uint64_t key) {
    std::unique_ptr<UICallback> callback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_pendingCallbacks.find(key);
        if (it == m_pendingCallbacks.end()) {
            return;
        }
        callback = std::move(it->second);
        m_pendingCallbacks.erase(it);
    }
    if (callback && *callback) {
        (*callback)();
    }
}

}  // namespace KIVSDK
