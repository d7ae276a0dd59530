#include "controller/native_controller.h"

#include <mutex>
#include <new>

#include "controller/controller_hooks.h"
#include "controller/kiv_list_impl.h"
#include "infra/config/app_config.h"
#include "controller/sdk_call.h"
#include "state/conf_state.h"
#include "winuser.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

std::atomic<HWND> NativeController::s_mainHwnd{nullptr};

namespace {
std::mutex g_sourceMutex;
NativeController::PreferredCameraSource g_preferredCameraSource;

template <size_t N>
bool CopyText(char (&field)[N], const std::string& text) {
    if (text.size() >= N) {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

// Creates the object once; later set-ups register the same object again.
template <class T, class... A>
T* CreateOnce(T*& slot, A&&... args) {
    if (slot == nullptr) {
        slot = new (std::nothrow) T(std::forward<A>(args)...);
    }
    return slot;
}
}  // namespace

NativeController* NativeController::GetInstance() {
    static NativeController instance;
    return &instance;
}

NativeController::~NativeController() {
    // The callback objects stay: the core SDK may call them until the process is gone.
    m_pairCallbackImpl.ReleaseWeakFlag();
    m_loginCallbackImpl.ReleaseWeakFlag();
}

void NativeController::SetMainHwnd(HWND hwnd) { s_mainHwnd.store(hwnd); }

HWND NativeController::GetMainHwnd() { return s_mainHwnd.load(); }

int NativeController::InitConfSdkParam(KIVSDK::tagAppInfoParamPrivate* appInfo) {
    const int result =
        ui_invoke::Timed(__PRETTY_FUNCTION__, __LINE__, "KIV_SDK_NAMESPACE::KivPrivateNativeSDK::InitPrivate",
                         [&] { return KivPrivateNativeSDK::InitPrivate(appInfo); });
    if (result != KIVSDK::KIVSDK_SUCCESS) {
        LOG_ERR << "KivNativeSDK::InitPrivate failed, result:" << result;
        return result;
    }
    SetLoginAndUtilsCallback();
    SetConfCallback();
    // The store's live answers come from the core SDK from now on; the library's own entries stay.
    ConfState* store = ConfState::GetInstance();
    store->SetServices(ConfState::CoreSdkServices(*store->GetServices()));
    HWND mainHwnd = GetMainHwnd();
    if (mainHwnd != nullptr) {
        PostMessageW(mainHwnd, WM_CONF_SDK_INITED, 0, 0);
    }
    return result;
}

void NativeController::SetLoginAndUtilsCallback() {
    NativeController* self = GetInstance();
    // An object that cannot be made is not registered.
    if (CreateOnce(self->m_loginResult, &self->m_loginCallbackImpl) != nullptr) {
        CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, SetResultCallback, self->m_loginResult);
    }
    if (CreateOnce(self->m_loginNotify, &self->m_loginCallbackImpl) != nullptr) {
        CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, SetNotifyCallback, self->m_loginNotify);
    }
    if (self->m_loginResult != nullptr) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, SetResultCallback, self->m_loginResult);
    }
    if (self->m_loginNotify != nullptr) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, SetNotifyCallback, self->m_loginNotify);
    }
    if (CreateOnce(self->m_utilsResult) != nullptr) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, SetResultCallback, self->m_utilsResult);
    }
    if (CreateOnce(self->m_utilsNotify) != nullptr) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, SetNotifyCallback, self->m_utilsNotify);
    }
}

void NativeController::SetConfCallback() {
    NativeController* self = GetInstance();
    NativeSdkMsgHandler* owner = &self->m_sdkMsgHandler;

    if (CreateOnce(self->m_confMgrResult, owner) == nullptr || CreateOnce(self->m_confMgrNotify, owner) == nullptr) {
        LOG_ERR << "new ConfMgrResultCallback error or new ConfMgrNotifyCallback error!";
    }
    CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, SetResultCallback, self->m_confMgrResult);
    CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, SetNotifyCallback, self->m_confMgrNotify);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, SetResultCallback, self->m_confMgrResult);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, SetNotifyCallback, self->m_confMgrNotify);

    if (CreateOnce(self->m_confStateNotify, owner) == nullptr) {
        LOG_ERR << "new ConfStateNotifyCallback error!";
    }
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, SetNotifyCallback, self->m_confStateNotify);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfStateApi, SetNotifyCallback, self->m_confStateNotify);

    if (CreateOnce(self->m_confCtrlResult, owner) == nullptr || CreateOnce(self->m_confCtrlNotify, owner) == nullptr) {
        LOG_ERR << "new ConfCtrlResultCallback error or new ConfCtrlNotifyCallback error!";
    }
    CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, SetResultCallback, self->m_confCtrlResult);
    CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, SetNotifyCallback, self->m_confCtrlNotify);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfCtrlApi, SetResultCallback, self->m_confCtrlResult);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfCtrlApi, SetNotifyCallback, self->m_confCtrlNotify);

    if (CreateOnce(self->m_confDeviceNotify, owner) == nullptr) {
        LOG_ERR << "new ConfDeviceNotifyCallback error!";
    }
    CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, SetNotifyCallback, self->m_confDeviceNotify);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateDeviceMgrApi, SetNotifyCallback, self->m_confDeviceNotify);

    if (CreateOnce(self->m_localVideoNotify, owner) == nullptr ||
        CreateOnce(self->m_specialVideoNotify, owner) == nullptr ||
        CreateOnce(self->m_normalVideoNotify, owner) == nullptr) {
        LOG_ERR << "new LocalVideoInfoNotifyCallback error or new SpecialVideoInfoNotifyCallback error or new "
                   "NormalVideoInfoNotifyCallback error!";
    }
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, SetLocalVideoInfoNotifyCallback, self->m_localVideoNotify);
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, SetSpecialVideoInfoNotifyCallback, self->m_specialVideoNotify);
    CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, SetNormalVideoInfoNotifyCallback, self->m_normalVideoNotify);

    if (CreateOnce(self->m_confShareResult, owner) == nullptr ||
        CreateOnce(self->m_confShareNotify, owner) == nullptr) {
        LOG_ERR << "new ConfShareResultCallback or new ConfShareNotifyCallbac kerror!";
    }
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetResultCallback,
                  static_cast<KIVSDK::IKivPrivateConfShareResultCallback*>(self->m_confShareResult));
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetNotifyCallback,
                  static_cast<KIVSDK::IKivPrivateConfShareNotifyCallback*>(self->m_confShareNotify));

    if (CreateOnce(self->m_confArAssistResult, owner) == nullptr ||
        CreateOnce(self->m_confArAssistNotify, owner) == nullptr) {
        LOG_ERR << "m_ConfArAssistResult new error or m_confArAssistNotify new error!";
    }
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfArAssistApi, SetResultCallback, self->m_confArAssistResult);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfArAssistApi, SetNotifyCallback, self->m_confArAssistNotify);

    if (CreateOnce(self->m_pairNotify, &self->m_pairCallbackImpl) != nullptr) {
        CTRL_SDK_CALL(KivNativeSDK, GetConfUsgApi, SetNotifyCallback, self->m_pairNotify);
        CTRL_SDK_CALL(KivNativeSDK, GetConfUsgApi, SetResultCallback,
                      static_cast<KIVSDK::IKivConfUsgResultCallback*>(self->m_pairNotify));
    }
}

// ---- Configuration cache ----

int NativeController::QuerySingleConfigCacheByKey(const std::string& key, std::string& value) {
    KIVSDK::KivListImpl<KIVSDK::tagUtilsConfigCache> list;
    const int result =
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, QueryConfigCacheByKey, key.c_str(), 1, &list);
    if (result != KIVSDK::KIVSDK_SUCCESS) {
        return result;
    }
    KIVSDK::tagUtilsConfigCache record{};
    if (list.GetItem(0, &record)) {
        value = native_controller_detail::NameOf(record.value);
    } else {
        value.clear();
    }
    return result;
}

int NativeController::QueryOtherInDataBase(const std::string& key, std::string& value) {
    std::string stored;
    const int result = QuerySingleConfigCacheByKey(key, stored);
    if (result != KIVSDK::KIVSDK_SUCCESS) {
        LOG_ERR << "QueryConfigCacheByKey QueryDB failure " << result;
        return result;
    }
    value = stored;
    return result;
}

int NativeController::SingleAddConfigCache(const std::string& key, const std::string& value) {
    KIVSDK::tagUtilsConfigCache record{};
    if (!CopyText(record.key, key) || !CopyText(record.value, value)) {
        LOG_ERR << "strcpy_s error";
        return KIVSDK::KIVSDK_ERR_PARAM;
    }
    return CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, SingleAddConfigCache, &record);
}

// ---- Keyword sources ----

std::vector<std::string> NativeController::GetRecommendDevice(int kind, int flag) {
    return AppConfig::GetRecommendDevice(kind, flag != 0);
}

void NativeController::SetPreferredCameraSource(PreferredCameraSource source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_preferredCameraSource = std::move(source);
}

std::string NativeController::GetPreferredCamera() {
    PreferredCameraSource source;
    {
        std::lock_guard<std::mutex> lock(g_sourceMutex);
        source = g_preferredCameraSource;
    }
    std::string preferred = source ? source() : std::string();
    return preferred.empty() ? std::string(kDefaultPreferredCamera) : preferred;
}

// ---- In-meeting control ----

void NativeController::AllowWaitingEnter(uint32_t userId, bool allow) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AllowWaitingAttendeeEnter, userId, allow ? 1u : 0u);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AllowWaitingAttendeeEnter "
             << ", userId = " << userId << ", ret = " << result;
}

int NativeController::AttendeeHandsup(uint32_t userId, uint32_t handUp) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AttendeeHandsup, userId, handUp);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AttendeeHandsup "
             << ", userid = " << native_controller_detail::MaskLong(std::to_string(userId))
             << ", isHanding = " << handUp << ", ret = " << result;
    return result;
}

int NativeController::MuteAttendee(uint32_t userId, bool mute) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, MuteAttendee, userId, mute ? 1u : 0u);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->MuteAttendee "
             << ", userid = " << native_controller_detail::MaskLong(std::to_string(userId)) << ", isMute = " << mute
             << ", ret = " << result;
    return result;
}

int NativeController::RemoveAttendee(uint32_t userId) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, RemoveAttendee, userId);
    LOG_INFO << " ui2sdk start "
             << "GetConfCtrlApi()->RemoveAttendee"
             << ", m_memInfo.userId = " << userId << ", ret = " << result;
    return result;
}

namespace {
// A toast on the meeting frame; the sharing form while the user sends data.
void ShowFrameToast(const char* textKey) {
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (hooks.showToast) {
        hooks.showToast(ErrorTipParam(hooks.frameWindow ? hooks.frameWindow() : nullptr, textKey));
    }
}

// Fills and sends a rename request; the user id with all bits set renames oneself.
int SendRename(uint32_t userId, const char* name, int32_t renameType, bool self) {
    KIVSDK::tagRenameParam param{};
    param.userId = userId;
    param.renameType = renameType;
    const std::string text = name != nullptr ? name : "";
    if (name == nullptr || !CopyText(param.name, text)) {
        LOG_ERR << "strcpy_s error";
        return KIVSDK::KIVSDK_ERR_PARAM;
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, Rename, &param);
    if (self) {
        LOG_INFO << " ui2sdk "
                 << "GetConfCtrlApi()->Rename "
                 << ", renameType = " << renameType << ", name = " << native_controller_detail::MaskFirst(text)
                 << ", ret" << result;
    } else {
        LOG_INFO << " ui2sdk "
                 << "GetConfCtrlApi()->Rename "
                 << ", userId = " << userId << ", name = " << native_controller_detail::MaskFirst(text);
    }
    if (result != KIVSDK::KIVSDK_SUCCESS) {
        ShowFrameToast("LANG_NATIVE_RENAME_FAIL");
    }
    return result;
}
}  // namespace

int NativeController::AttendeeRename(const char* name, int32_t renameType) {
    return SendRename(0xFFFFFFFFu, name, renameType, true);
}

int NativeController::AttendeeOthersRename(uint32_t userId, const char* name, int32_t renameType) {
    return SendRename(userId, name, renameType, false);
}

void NativeController::AnswerInviteShare(bool accept, int32_t reason) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AnswerInviteShare, accept ? 1u : 0u,
                                     static_cast<unsigned int>(reason));
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AnswerInviteShare, isAccept = " << accept << ", reason = " << reason
             << ", ret = " << result;
    if (result != KIVSDK::KIVSDK_SUCCESS) {
        ShowFrameToast(accept ? "LANG_NATIVE_ACCEPT_SHARE_FAILED_TIPS" : "LANG_NATIVE_REJECT_SHARE_FAILED_TIPS");
    }
}
