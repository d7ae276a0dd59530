#include "state/conf_state.h"

#include <algorithm>
#include <new>
#include <sstream>

#include "infra/log/ui_logger.h"
#include "win32_errors.h"

namespace {

std::mutex g_instanceMutex;
std::unique_ptr<ConfState> g_instance;
std::atomic<ConfState*> g_instancePtr{nullptr};

uintptr_t Key(HWND hWnd) { return reinterpret_cast<uintptr_t>(hWnd); }
HWND Handle(uintptr_t key) { return reinterpret_cast<HWND>(key); }

}  // namespace

ConfState* ConfState::GetInstance() {
    ConfState* instance = g_instancePtr.load(std::memory_order_acquire);
    if (instance != nullptr) {
        return instance;
    }
    // Windows of several threads may ask first; exactly one store is made.
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) {
        try {
            g_instance = std::make_unique<ConfState>();
        } catch (const std::bad_alloc&) {
            g_instance.reset();
        }
    }
    if (!g_instance) {
        LOG_ERR << "m_instance is null";
        return nullptr;
    }
    g_instancePtr.store(g_instance.get(), std::memory_order_release);
    return g_instance.get();
}

ConfState::ConfState() = default;
ConfState::~ConfState() = default;

void ConfState::SetServices(ConfStateServices services) {
    auto installed = std::make_shared<const ConfStateServices>(std::move(services));
    std::lock_guard<std::mutex> lock(m_servicesMutex);
    m_services = std::move(installed);
}

std::shared_ptr<const ConfStateServices> ConfState::GetServices() const {
    std::lock_guard<std::mutex> lock(m_servicesMutex);
    return m_services;
}

void ConfState::ReportNotWindow(HWND hWnd) {
    const DWORD errIsWindow = GetLastError();
    DWORD pid = 0;
    const DWORD tid = GetWindowThreadProcessId(hWnd, &pid);
    const DWORD errGetPid = GetLastError();
    std::ostringstream text;
    text << "hWnd: " << Key(hWnd) << "; pid: " << pid << "; tid: " << tid << "; errisw: " << errIsWindow
         << "; errGtpid: " << errGetPid;
    const auto services = GetServices();
    if (services->addCustomUtEvent) {
        const std::string json = "{\"scene\":\"IsWindow\",\"error_code\":\"" + text.str() + "\"}";
        try {
            services->addCustomUtEvent("ut_event_errorCode_counter", "IsWindow", "ConfState.Subscribe", json);
        } catch (...) {
            LOG_ERR << "usage event failed";
        }
    }
    LOG_INFO << "not window: " << Key(hWnd);
}

void ConfState::Subscribe(HWND hWnd, const std::vector<int32_t>& stateIds) {
    if (hWnd == nullptr || !IsWindow(hWnd)) {
        // Still entered: the next publication drops it.
        ReportNotWindow(hWnd);
    }
    std::lock_guard<std::mutex> lock(m_subscribersMutex);
    std::vector<int32_t>& ids = m_subscribers[Key(hWnd)];
    ids.insert(ids.end(), stateIds.begin(), stateIds.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void ConfState::UnSubscribe(HWND hWnd) {
    std::lock_guard<std::mutex> lock(m_subscribersMutex);
    m_subscribers.erase(Key(hWnd));
}

std::vector<int32_t> ConfState::GetSubscribedIds(HWND hWnd) const {
    std::lock_guard<std::mutex> lock(m_subscribersMutex);
    const auto it = m_subscribers.find(Key(hWnd));
    return it == m_subscribers.end() ? std::vector<int32_t>{} : it->second;
}

bool ConfState::HasSubscriber(HWND hWnd) const {
    std::lock_guard<std::mutex> lock(m_subscribersMutex);
    return m_subscribers.count(Key(hWnd)) != 0;
}

namespace {

// Live windows subscribed to `id`, ascending by handle; dead entries are erased on the way.
std::vector<HWND> CollectTargets(std::map<uintptr_t, std::vector<int32_t>>& table, int32_t id) {
    std::vector<HWND> targets;
    for (auto it = table.begin(); it != table.end();) {
        if (!IsWindow(Handle(it->first))) {
            it = table.erase(it);
            continue;
        }
        if (std::find(it->second.begin(), it->second.end(), id) != it->second.end()) {
            targets.push_back(Handle(it->first));
        }
        ++it;
    }
    return targets;
}

}  // namespace

void ConfState::PublishState(STATEID id, intptr_t value) {
    std::vector<HWND> targets;
    {
        std::lock_guard<std::mutex> lock(m_subscribersMutex);
        targets = CollectTargets(m_subscribers, id);
    }
    for (HWND target : targets) {
        PostMessageW(target, WM_CONFSTATE_CHANGED, static_cast<WPARAM>(id), static_cast<LPARAM>(value));
    }
}

void ConfState::PublishStateTo(HWND hWnd, STATEID id, intptr_t value) {
    {
        std::lock_guard<std::mutex> lock(m_subscribersMutex);
        const auto it = m_subscribers.find(Key(hWnd));
        if (it == m_subscribers.end()) {
            return;
        }
        if (!IsWindow(hWnd)) {
            m_subscribers.erase(it);
            return;
        }
        if (std::find(it->second.begin(), it->second.end(), id) == it->second.end()) {
            return;
        }
    }
    PostMessageW(hWnd, WM_CONFSTATE_CHANGED, static_cast<WPARAM>(id), static_cast<LPARAM>(value));
}

void ConfState::PublishStateSync(STATEID id, void* value, const std::function<void(void*)>& release) {
    std::vector<HWND> targets;
    {
        std::lock_guard<std::mutex> lock(m_subscribersMutex);
        targets = CollectTargets(m_subscribers, id);
    }
    // Sent without the lock held: a handler may subscribe or unsubscribe windows.
    for (HWND target : targets) {
        SendMessageW(target, WM_CONFSTATE_CHANGED, static_cast<WPARAM>(id),
                     static_cast<LPARAM>(reinterpret_cast<intptr_t>(value)));
    }
    if (value == nullptr) {
        return;
    }
    if (!release) {
        // The value would leak; the caller forgot its release.
        LOG_ERR << "release is empty";
        return;
    }
    release(value);
}

// ---- Publishers with a fixed id ----

void ConfState::PublishWebinarAttendeeCountChanged() { PublishState(STATEID_ATTENDEE_COUNT_CHANGE); }
void ConfState::PublishJoinOrCreateConf(intptr_t kind) { PublishState(STATEID_JOIN_OR_CREATE_CONF, kind); }
void ConfState::PublishChatNotifyModeChanged() { PublishState(STATEID_CHAT_NOTIFY_MODE_CHANGE); }
void ConfState::PublishChatPermissionChanged() { PublishState(STATEID_CHAT_PERMISSION_CHANGE); }
void ConfState::PublishCloudLiveStatusChanged() { PublishState(STATEID_CLOUD_LIVE_STATUS_CHANGE); }
void ConfState::PublishConfLiveTypeChanged() { PublishState(STATEID_CONF_LIVE_TYPE_CHANGE); }
void ConfState::PublishConfLockChanged() { PublishState(STATEID_CONF_LOCK_CHANGE); }
void ConfState::PublishFrameDestroyed() { PublishState(STATEID_FRAME_DESTROY); }
void ConfState::PublishMicDeviceAttributesChanged(intptr_t value) {
    PublishState(STATEID_MIC_DEVICE_ATTRIBUTES_CHANGE, value);
}
void ConfState::PublishDeviceChanged(intptr_t value) { PublishState(STATEID_DEVICE_LIST_CHANGE, value); }
void ConfState::PublishMonitorChanged() { PublishState(STATEID_MONITOR_CHANGE); }
void ConfState::PublishGalleryMaxNumberChanged(int32_t oldNumber, int32_t newNumber) {
    if (oldNumber != newNumber) {
        PublishState(STATEID_GALLERY_MAX_NUMBER_CHANGE);
    }
}
void ConfState::PublishGuestWaitingInfoChanged() { PublishState(STATEID_GUEST_WAITING_INFO_CHANGE); }
void ConfState::PublishConfHasHostChanged() { PublishState(STATEID_CONF_HAS_HOST_CHANGE); }
void ConfState::PublishWorkspacePluginVersionChanged() { PublishState(STATEID_WORKSPACE_PLUGIN_VERSION_CHANGE); }
void ConfState::PublishHideNoVideoViewChanged() { PublishState(STATEID_HIDE_NOVIDEO_VIEW_STATUS_CHANGE); }
void ConfState::PublishCustomHotkeysChanged() { PublishState(STATEID_CUSTOM_HOTKEYS_CHANGE); }
void ConfState::PublishHowlInhibitionChanged() { PublishState(STATEID_HOWL_INHIBITION_CHANGE); }
void ConfState::PublishLocalRecordPathChanged() { PublishState(STATEID_LOCAL_RECORD_PATH_CHANGE); }
void ConfState::PublishLogout() { PublishState(STATEID_LOGOUT); }
void ConfState::PublishVmrMaxDurationChanged() { PublishState(STATEID_VMR_MAX_DURATION_CHANGE); }
void ConfState::PublishNoiseReduceChanged() { PublishState(STATEID_NOISE_REDUCE_CHANGE); }
void ConfState::PublishAttendeeSizeChanged() {
    PublishState(STATEID_ATTENDEE_SIZE_CHANGE);
    PublishState(STATEID_ATTENDEE_COUNT_CHANGE);
    PublishState(STATEID_ATTENDEE_SIZE_CHANGE_EX);
}
void ConfState::PublishMainWndTask154() { PublishState(STATEID_MAIN_WND_TASK_154); }
void ConfState::PublishSelfAllowSpeakChanged() { PublishState(STATEID_SELF_ALLOW_SPEAK_CHANGE); }
void ConfState::PublishSelfHandupChanged() { PublishState(STATEID_SELF_HANDUP_CHANGE); }
void ConfState::PublishLocalRecordPermissionChanged(intptr_t value) {
    PublishState(STATEID_LOCAL_RECORD_PERMISSION_CHANGE, value);
}
void ConfState::PublishSelfInviteShareChanged() { PublishState(STATEID_SELF_INVITE_SHARE_CHANGE); }
void ConfState::PublishSelfShareModeChanged() { PublishState(STATEID_SELF_SHARE_MODE_CHANGE); }
void ConfState::PublishSelfShareStateChanged() { PublishState(STATEID_SELF_SHARE_STATE_CHANGE); }
void ConfState::PublishSettingNavigate() { PublishState(STATEID_SETTING_NAVIGATE); }
void ConfState::PublishJoinBreakoutConf(intptr_t value) {
    m_breakoutJoinState = static_cast<uint8_t>(value & 0xFF);
    PublishState(STATEID_BREAKOUT_JOIN_STATE_CHANGE, m_breakoutJoinState);
}
void ConfState::PublishWebLiveVideoStart(intptr_t value) { PublishState(STATEID_WEB_LIVE_VIDEO_START, value & 0xFF); }
void ConfState::PublishSimuInterpretOpenChanged() { PublishState(STATEID_SIMU_INTERPRET_OPEN_CHANGE); }
void ConfState::PublishSubtitleFontChanged() { PublishState(STATEID_SUBTITLE_FONT_CHANGE); }
void ConfState::PublishSupportSubtitleChanged() { PublishState(STATEID_SUPPORT_SUBTITLE_CHANGE); }
void ConfState::PublishDualScreenChanged() { PublishState(STATEID_DUAL_SCREEN_CHANGE); }
void ConfState::PublishWebLiveLayoutChanged(intptr_t value) { PublishState(STATEID_WEB_LIVE_LAYOUT_CHANGE, value); }
void ConfState::PublishLayoutModeChanged(intptr_t value) { PublishState(STATEID_LAYOUT_MODE_CHANGE, value); }
void ConfState::PublishAlwaysShowToolbarChanged() { PublishState(STATEID_ALWAYS_SHOW_TOOLBAR_STATUS_CHANGE); }
void ConfState::PublishVideoBeautyChanged() { PublishState(STATEID_VIDEO_BEAUTY_CHANGE); }
void ConfState::PublishVideoMirrorChanged(intptr_t value) { PublishState(STATEID_VIDEO_MIRROR_CHANGE, value); }
void ConfState::PublishVideoSmartSortingChanged() { PublishState(STATEID_VIDEO_SMART_SORTING_STATUS_CHANGE); }
void ConfState::PublishVirtualBgApplied() { PublishState(STATEID_VIRTUAL_BG_APPLY); }
void ConfState::PublishVirtualBgDeleted() { PublishState(STATEID_VIRTUAL_BG_DELETE); }
void ConfState::PublishVirtualBgError(intptr_t value) { PublishState(STATEID_VIRTUAL_BG_ERROR_NOTIFY, value); }
void ConfState::PublishLiveWebinarStateChanged() {
    PublishState(STATEID_LIVE_WEBINAR_STATE_CHANGE, 0);
    PublishState(STATEID_DEVICE_LIST_CHANGE, 1);
}
void ConfState::PublishPrivacyTipClosed() { PublishState(STATEID_PRIVACY_TIP_CLOSED); }
void ConfState::PublishAllBreakoutAttendeesChanged() { PublishState(STATEID_ALL_BREAKOUT_ATTENDEES_CHANGE); }
void ConfState::UpdateCustomUIImage() { PublishState(STATEID_CUSTOM_UI_IMAGE_CHANGE); }
void ConfState::UpdateCustomUIText() { PublishState(STATEID_CUSTOM_UI_TEXT_CHANGE); }
void ConfState::UpdateToolBarRecordBtn() { PublishState(STATEID_TOOLBAR_RECORD_BTN_CHANGE); }

void ConfState::PublishShareCaptureTypeChanged(int32_t captureType) {
    m_shareCaptureType = captureType;
    const auto services = GetServices();
    if (services->setWindowDisplayAffinityOnCapTypeChange) {
        services->setWindowDisplayAffinityOnCapTypeChange(captureType);
    }
    PublishState(STATEID_SHARE_CAPTURE_TYPE_CHANGE);
}

void ConfState::PublishBreakoutConfStateChanged() {
    const int state = GetBreakoutConfState();
    if (state != 2) {
        m_breakoutBookkeeping[0] = 0;
        m_breakoutBookkeeping[1] = 0;
    }
    if (state == 0) {
        if (!m_broadcastIMGroupId.empty()) {
            NotifyChatGroup(m_broadcastIMGroupId, "");
            m_broadcastIMGroupId.clear();
        }
        if (!m_broadcastCIMGroupId.empty()) {
            NotifyCIMGroup(m_broadcastCIMGroupId, "");
            m_broadcastCIMGroupId.clear();
        }
    }
    PublishState(STATEID_BREAKOUT_CONF_STATE_CHANGE);
}

void ConfState::SetInviteState(int32_t value) { StoreOnChange(m_inviteState, value, STATEID_INVITE_STATE_CHANGE); }

void ConfState::NotifyChatGroup(const std::string& oldId, const std::string& newId) {
    const auto services = GetServices();
    if (services->notifyChatGroupChanged) {
        services->notifyChatGroupChanged(oldId, newId);
    }
}

void ConfState::NotifyCIMGroup(const std::string& oldId, const std::string& newId) {
    const auto services = GetServices();
    if (services->notifyCIMGroupChanged) {
        services->notifyCIMGroupChanged(oldId, newId);
    }
}
