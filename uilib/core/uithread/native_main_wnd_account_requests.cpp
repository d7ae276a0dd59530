// Requests of the host's threads for login, account, settings, upgrade, tracking, voiceprint and
// windows, carried onto the UI thread.
#include <string>
#include <utility>
#include <vector>

#include "include/KivUISdkRecords.h"
#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "login/login_records.h"
#include "util/tools.h"
#include "uithread/request_copies.h"
#include "win32_ui.h"
#include "windows.h"

using native_request::CopyOf;
using native_request::CopyText;

// ---- Login: message 2324 with the routine in wParam and the record in lParam ----

template <class Record>
int NativeMainWndManager::MustPostLogin(LoginAuthType type, const Record* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    Record* copy = param != nullptr ? CopyOf(param) : nullptr;
    if (copy == nullptr) {
        return 0;
    }
    AsyncManager::GetInstance()->MustPostMessage(
        hwnd, WM_NATIVE_LOGIN, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(copy), nullptr,
        [this, type](LPARAM l) { ReleaseDropped(WM_NATIVE_LOGIN, static_cast<WPARAM>(type), l); });
    return 0;
}

int NativeMainWndManager::LoginByAccount(const KivHostSdk::tagLoginByAccountParam* param) {
    return MustPostLogin(LOGIN_AUTH_ACCOUNT, param);
}
int NativeMainWndManager::LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam* param) {
    return MustPostLogin(LOGIN_AUTH_MIDDLE_TOKEN, param);
}
int NativeMainWndManager::LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam* param) {
    return MustPostLogin(LOGIN_AUTH_APP_ID_PRIVATE, param);
}
int NativeMainWndManager::LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam* param) {
    return MustPostLogin(LOGIN_AUTH_AUTH_CODE, param);
}
int NativeMainWndManager::LoginByRegister(const KivHostSdk::tagLoginByRegisterParam* param) {
    return MustPostLogin(LOGIN_AUTH_REGISTER, param);
}
int NativeMainWndManager::LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam* param) {
    return MustPostLogin(LOGIN_AUTH_VERIFY_CODE, param);
}
int NativeMainWndManager::LoginByWechat(const KivHostSdk::tagLoginByWechatParam* param) {
    return MustPostLogin(LOGIN_AUTH_WECHAT, param);
}
int NativeMainWndManager::LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam* param) {
    return MustPostLogin(LOGIN_AUTH_USG_TOKEN, param);
}
int NativeMainWndManager::LoginBySSO(const KivHostSdk::tagLoginBySSOParam* param) {
    return MustPostLogin(LOGIN_AUTH_SSO, param);
}
int NativeMainWndManager::LoginByNonce(const tagLoginByNonceParam* param) {
    return MustPostLogin(LOGIN_AUTH_NONCE, param);
}

// ---- Account records and settings records: a posted copy in wParam ----

int NativeMainWndManager::RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo* param) {
    return PostRecordCopy(WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE, param, 0);
}
int NativeMainWndManager::RequestSlider(const KivHostSdk::tagRequestSliderInfo* param) {
    return PostRecordCopy(WM_NATIVE_REQUEST_SLIDER, param, 0);
}
int NativeMainWndManager::CheckSlider(const KivHostSdk::tagCheckSliderInfo* param) {
    return PostRecordCopy(WM_NATIVE_CHECK_SLIDER, param, 0);
}
int NativeMainWndManager::UserRegisterPreVerify(const KivHostSdk::tagPreVerifyParam* param) {
    return PostRecordCopy(WM_NATIVE_USER_REGISTER_PRE_VERIFY, param, 0);
}
int NativeMainWndManager::UserRegister(const KivHostSdk::tagUserRegParam* param) {
    return PostRecordCopy(WM_NATIVE_USER_REGISTER, param, 0);
}
int NativeMainWndManager::PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam* param) {
    return PostRecordCopy(WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE, param, 0);
}
int NativeMainWndManager::PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam* param) {
    return PostRecordCopy(WM_NATIVE_PWD_CHECK_VERIFY_CODE, param, 0);
}
int NativeMainWndManager::ResetPassword(const KivHostSdk::tagResetPasswordParam* param) {
    return PostRecordCopy(WM_NATIVE_RESET_PASSWORD, param, 0);
}
int NativeMainWndManager::ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam* param) {
    return PostRecordCopy(WM_NATIVE_CHANGE_REGISTER_PWD, param, 0);
}
int NativeMainWndManager::SetServerInfo(const tagServerInfo* param) {
    return PostRecordCopy(WM_NATIVE_SET_SERVER_INFO, param, 0);
}
int NativeMainWndManager::SetCertificateVerify(const tagVerifyParam* param) {
    return PostRecordCopy(WM_NATIVE_SET_CERTIFICATE_VERIFY, param, 0);
}
int NativeMainWndManager::SetNetworkMode(const tagNetworkModeInfo* param) {
    return PostRecordCopy(WM_NATIVE_SET_NETWORK_MODE, param, 0);
}
void NativeMainWndManager::ConfigCustomParam(const tagUtilsCustomParam* param) {
    PostRecordCopy(WM_NATIVE_CONFIG_CUSTOM_PARAM, param, 0);
}
void NativeMainWndManager::ConfigPublicParam(const tagUtilsPublicParam* param) {
    PostRecordCopy(WM_NATIVE_CONFIG_PUBLIC_PARAM, param, 0);
}
int NativeMainWndManager::DownloadUpgradeFile(const tagDownloadUpgradeInfo* param) {
    return PostRecordCopy(WM_NATIVE_DOWNLOAD_UPGRADE_FILE, param, 0);
}
int NativeMainWndManager::QueryVersionInfo(const tagKivVersionInfo* param) {
    return PostRecordCopy(WM_NATIVE_QUERY_VERSION_INFO, param, 0);
}
int NativeMainWndManager::RequestUploadInfo(const tagUploadInfo* param) {
    return PostRecordCopy(WM_NATIVE_REQUEST_UPLOAD_INFO, param, 0);
}
int NativeMainWndManager::FirewallDetect(int value, const tagLoginDetectServer* param) {
    return PostRecordCopy(WM_NATIVE_FIREWALL_DETECT, param, static_cast<LPARAM>(value));
}
int NativeMainWndManager::AddUserTrack(const tagUtilSpecialParam* param) {
    return PostRecordCopy(WM_NATIVE_ADD_USER_TRACK, param, 0);
}

int NativeMainWndManager::SetProxy(int policy, const tagProxyInfo* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        if (tagProxyInfo* copy = CopyOf(param)) {
            PostOwned(hwnd, WM_NATIVE_SET_PROXY, static_cast<WPARAM>(policy), reinterpret_cast<LPARAM>(copy));
        }
    }
    return 0;
}

// A copy that cannot be made is reported like an invalid window.
#define NATIVE_STRICT_COPY(method, Record, message)                                   \
    int NativeMainWndManager::method(const Record* param) {                           \
        const HWND hwnd = LiveMainWnd();                                              \
        Record* copy = hwnd != nullptr && param != nullptr ? CopyOf(param) : nullptr; \
        if (copy == nullptr) {                                                        \
            LOG_ERR << "mainHWND_ is invalid window";                                 \
            return 1;                                                                 \
        }                                                                             \
        return PostOwned(hwnd, message, reinterpret_cast<WPARAM>(copy), 0) ? 0 : 1;   \
    }

NATIVE_STRICT_COPY(ConfigSmartRoomParam, tagUtilsSmartRoomParam, WM_NATIVE_CONFIG_SMART_ROOM_PARAM)
NATIVE_STRICT_COPY(SetCpuThreshold, tagCpuThresholdInfo, WM_NATIVE_SET_CPU_THRESHOLD)
#undef NATIVE_STRICT_COPY

// ---- Requests without payload ----

int NativeMainWndManager::PostValue(UINT message, WPARAM wParam, LPARAM lParam, bool quiet) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        if (!quiet) {
            LOG_ERR << "mainHWND_ is invalid window";
        }
        return 1;
    }
    PostMessageW(hwnd, message, wParam, lParam);
    return 0;
}

int NativeMainWndManager::Logout() { return PostValue(WM_NATIVE_LOGOUT, 0, 0, false); }
int NativeMainWndManager::QueryNonce() { return PostValue(WM_NATIVE_QUERY_NONCE, 0, 0, false); }
int NativeMainWndManager::RefreshAccessToken() { return PostValue(WM_NATIVE_REFRESH_ACCESS_TOKEN, 0, 0, false); }
int NativeMainWndManager::CancelDownloadUpgrade() { return PostValue(WM_NATIVE_CANCEL_DOWNLOAD_UPGRADE, 0, 0, false); }
int NativeMainWndManager::GetDeviceInfo() { return PostValue(WM_NATIVE_GET_DEVICE_INFO, 0, 0, false); }
void NativeMainWndManager::GetWindowsCountryOrRegionData() {
    PostValue(WM_NATIVE_GET_COUNTRY_OR_REGION_DATA, 0, 0, false);
}
int NativeMainWndManager::SetAudioRawDataOutputConfig(int value) {
    return PostValue(WM_NATIVE_SET_AUDIO_RAW_DATA_OUTPUT_CONFIG, static_cast<WPARAM>(value), 0, false);
}
int NativeMainWndManager::SetWinBoardAudioOptimize(int value) {
    return PostValue(WM_NATIVE_SET_WINBOARD_AUDIO_OPTIMIZE, static_cast<WPARAM>(value), 0, false);
}
int NativeMainWndManager::SendIncomingType(int first, int second) {
    return PostValue(WM_NATIVE_SEND_INCOMING_TYPE, static_cast<WPARAM>(first), static_cast<LPARAM>(second), false);
}
int NativeMainWndManager::NotifyVoiceprintAudioModeChanged() {
    return PostValue(WM_NATIVE_VOICEPRINT_AUDIO_MODE_CHANGED, 0, 0, false);
}
int NativeMainWndManager::NotifyVoiceprintMicChanged(int value) {
    return PostValue(WM_NATIVE_VOICEPRINT_MIC_CHANGED, static_cast<WPARAM>(value), 0, false);
}
int NativeMainWndManager::NotifyVoiceprintModelChanged() {
    return PostValue(WM_NATIVE_VOICEPRINT_MODEL_CHANGED, 0, 0, false);
}
int NativeMainWndManager::ShowVoiceprintRecord(int show) {
    return PostValue(WM_NATIVE_SHOW_VOICEPRINT_RECORD, static_cast<WPARAM>(show), 0, false);
}
int NativeMainWndManager::ShowDisagreeVoiceprintStatementConfirm() {
    return PostValue(WM_NATIVE_SHOW_DISAGREE_VOICEPRINT_CONFIRM, 0, 0, false);
}
int NativeMainWndManager::ShowConfFrame() { return PostValue(WM_NATIVE_SHOW_CONF_FRAME, 0, 0, true); }

int NativeMainWndManager::OpenMeetingSetUI(int page, bool flag) {
    PostValue(WM_NATIVE_OPEN_MEETING_SET_UI, static_cast<WPARAM>(page), flag ? 1 : 0, false);
    return 0;
}

void NativeMainWndManager::ShowNetWorkCheckWnd() {
    LOG_INFO << "NativeMainWndManager::ShowNetWorkCheckWnd()";
    PostValue(WM_NATIVE_SHOW_NETWORK_CHECK_WND, 0, 0, true);
}

int NativeMainWndManager::SwitchToForeground() {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    AsyncManager::GetInstance()->MustPostMessage(hwnd, WM_NATIVE_SWITCH_TO_FOREGROUND, 0, 0);
    return 0;
}

int NativeMainWndManager::GetSbcUrl() {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    PostMessageW(hwnd, WM_NATIVE_GET_SBC_URL, 0, 0);
    return 0;
}

int NativeMainWndManager::RefreshSlider() {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    return PostMessageW(hwnd, WM_NATIVE_REFRESH_SLIDER, 0, 0) ? 0 : 1;
}

int NativeMainWndManager::RemoveDeviceBinding() {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    return PostMessageW(hwnd, WM_NATIVE_REMOVE_DEVICE_BINDING, 0, 0) ? 0 : 1;
}

int NativeMainWndManager::EnablePair(bool isEnable) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    LOG_INFO << "isEnable = " << (isEnable ? 1 : 0);
    return PostMessageW(hwnd, WM_NATIVE_ENABLE_PAIR, isEnable ? 1 : 0, 0) ? 0 : 1;
}

int NativeMainWndManager::SetUploadKeyLog(bool isOpen) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    LOG_INFO << "isOpen = " << (isOpen ? 1 : 0);
    return PostMessageW(hwnd, WM_NATIVE_SET_UPLOAD_KEY_LOG, isOpen ? 1 : 0, 0) ? 0 : 1;
}

int NativeMainWndManager::SetDefaultWindowMode() {
    const HWND hwnd = LiveMainWnd();
    return hwnd != nullptr && PostMessageW(hwnd, WM_NATIVE_SET_DATA_FRAME_WND_SHOW_MODE, 0, 0) ? 0 : 1;
}

int NativeMainWndManager::CheckSliderAndRequestVerifyCode(int pointX, int slideTime) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    AsyncManager::GetInstance()->MustPostMessage(hwnd, WM_NATIVE_CHECK_SLIDER_AND_REQUEST_VERIFY_CODE,
                                                 static_cast<WPARAM>(pointX), static_cast<LPARAM>(slideTime));
    return 0;
}

// ---- Texts ----

int NativeMainWndManager::GetSSOAuthorizeUrl(const std::string& domain) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (std::string* copy = CopyText(domain)) {
        PostOwned(hwnd, WM_NATIVE_GET_SSO_AUTHORIZE_URL, reinterpret_cast<WPARAM>(copy), 0);
    }
    return 0;
}

int NativeMainWndManager::StartEvent(const std::string& eventId) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (std::string* copy = CopyText(eventId)) {
        PostOwned(hwnd, WM_NATIVE_START_EVENT, reinterpret_cast<WPARAM>(copy), 0);
    }
    return 0;
}

int NativeMainWndManager::FinishEvent(const std::string& eventId, const tagUtilSpecialParam* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    tagUtilSpecialParam empty{};
    std::unique_ptr<tagUtilSpecialParam> record(CopyOf(param != nullptr ? param : &empty));
    std::unique_ptr<std::string> id(CopyText(eventId));
    if (!record || !id) {
        LOG_WARN << "new object error";
        return 1;
    }
    PostOwned(hwnd, WM_NATIVE_FINISH_EVENT, reinterpret_cast<WPARAM>(id.release()),
              reinterpret_cast<LPARAM>(record.release()));
    return 0;
}

int NativeMainWndManager::VerifyFileIntegrity(const std::string& first, const std::string& second) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    std::unique_ptr<std::string> a(CopyText(first));
    std::unique_ptr<std::string> b(CopyText(second));
    if (!a || !b) {
        return 1;
    }
    PostOwned(hwnd, WM_NATIVE_VERIFY_FILE_INTEGRITY, reinterpret_cast<WPARAM>(a.release()),
              reinterpret_cast<LPARAM>(b.release()));
    return 0;
}

void NativeMainWndManager::GetDepartInfo(std::string first, std::string second) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, );
    std::unique_ptr<std::string> a(CopyText(first));
    std::unique_ptr<std::string> b(CopyText(second));
    LOG_INFO << "start" << CTools::SafePrint(first);
    if (!a || !b) {
        LOG_ERR << " new string error";
        return;
    }
    PostOwned(hwnd, WM_NATIVE_GET_DEPART_INFO, reinterpret_cast<WPARAM>(a.release()),
              reinterpret_cast<LPARAM>(b.release()));
}

bool NativeMainWndManager::SetLocalIp(std::string address) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, true);
    if (std::string* copy = CopyText(address)) {
        AsyncManager::GetInstance()->MustPostMessage(
            hwnd, WM_NATIVE_SET_LOCAL_IP, reinterpret_cast<WPARAM>(copy), 0,
            [this](WPARAM w) { ReleaseDropped(WM_NATIVE_SET_LOCAL_IP, w, 0); });
    }
    return false;
}

void NativeMainWndManager::ChangeLanguage(int type, const char* code) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, );
    try {
        auto request = std::make_unique<NativeLangRequest>();
        request->type = type;
        if (code != nullptr) {
            request->code = code;
        }
        PostOwned(hwnd, WM_NATIVE_CHANGE_LANG_CODE, reinterpret_cast<WPARAM>(request.release()), 0);
    } catch (const std::bad_alloc&) {
        // Nothing is posted when the record cannot be made.
    }
}

// ---- Synchronous sends with the caller's data ----

void NativeMainWndManager::SetUISdkLoginCallback(IUISdkLoginCallback* callback) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, );
    LOG_INFO << "start";
    SendMessageW(hwnd, WM_NATIVE_SET_UISDK_CBK, reinterpret_cast<WPARAM>(callback), 0);
}

int NativeMainWndManager::SetNativeConfServiceCbk(INativeConfServiceCallback* callback) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    SendMessageW(hwnd, WM_NATIVE_SET_CONF_SERVICE_CBK, reinterpret_cast<WPARAM>(callback), 0);
    return 0;
}

int NativeMainWndManager::QueryOtherInDB(const std::string& key, bool* value) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    SendMessageW(hwnd, WM_NATIVE_QUERY_OTHER_IN_DB, reinterpret_cast<WPARAM>(&key), reinterpret_cast<LPARAM>(value));
    return 0;
}

int NativeMainWndManager::QueryOtherInDB(const std::string& id, std::string* value) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    SendMessageW(hwnd, WM_NATIVE_QUERY_OTHER_IN_DB_LIST, reinterpret_cast<WPARAM>(&id),
                 reinterpret_cast<LPARAM>(value));
    return 0;
}

int NativeMainWndManager::QueryDeviceInDB(const DeviceQueryParam* query, std::string* value) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    SendMessageW(hwnd, WM_NATIVE_QUERY_DEVICE_IN_DB, reinterpret_cast<WPARAM>(query), reinterpret_cast<LPARAM>(value));
    return 0;
}

void NativeMainWndManager::SetAvailableLayout(int value, const std::vector<int>* layouts) {
    if (const HWND hwnd = LiveMainWnd()) {
        SendMessageW(hwnd, WM_NATIVE_SET_AVAILABLE_LAYOUT, reinterpret_cast<WPARAM>(layouts),
                     static_cast<LPARAM>(value));
    }
}

// ---- Tasks ----

int NativeMainWndManager::RequestVerifyCodeOrGetSlider(const char* first, const char* second) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    auto a = native_request::WipedText(first != nullptr ? first : "");
    auto b = native_request::WipedText(second != nullptr ? second : "");
    PostWeakTask([hwnd, a, b] {
        SendMessageW(hwnd, WM_NATIVE_REQUEST_VERIFY_CODE_OR_GET_SLIDER, reinterpret_cast<WPARAM>(a->c_str()),
                     reinterpret_cast<LPARAM>(b->c_str()));
    });
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::SetAvatar(const NativeAvatarInfo& avatar) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    PostSendTask(hwnd, WM_NATIVE_SET_AVATAR, avatar, 0);
    return 0;
}

int NativeMainWndManager::SetProxyInfo(const ConfState::ProxyInfo& info) {
    auto next = native_request::WipedCopy(info);
    PostWeakTask([this, next] {
        LOG_INFO << "start";
        ConfState* state = ConfState::GetInstance();
        ConfState::ProxyInfo merged = state->GetProxyInfo();
        merged.defaultSrvAddress = next->defaultSrvAddress;
        merged.serverAddress = next->serverAddress;
        merged.sbcAddress = next->sbcAddress;
        state->SetProxyInfo(merged, false);
        merged.port = next->port;
        merged.address = next->address;
        merged.account = next->account;
        merged.passwordCipherText = next->passwordCipherText;
        merged.passwordIv = next->passwordIv;
        merged.passwordKey = next->passwordKey;
        if (m_hooks.applyProxyConfig) {
            m_hooks.applyProxyConfig(merged);
        }
    });
    return 0;
}

int NativeMainWndManager::SetClientType(int clientType) {
    PostWeakTask([this, clientType] {
        if (m_hooks.setClientType) {
            m_hooks.setClientType(clientType);
        }
    });
    return 0;
}

void NativeMainWndManager::SetDisplayNameInConf(const std::string& name) {
    PostWeakTask([this, name] {
        if (m_hooks.setSelfNameInConf) {
            m_hooks.setSelfNameInConf(name);
        }
    });
}

void NativeMainWndManager::ShowPromptWindow(const NATIVE_S_PROMPT* prompt) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr || prompt == nullptr) {
        return;
    }
    if (NATIVE_S_PROMPT* copy = CopyOf(prompt)) {
        PostOwned(hwnd, WM_NATIVE_SHOW_PROMPT_WINDOW, reinterpret_cast<WPARAM>(copy), 0);
    }
}

void NativeMainWndManager::ShowOrHideFrameWnd(int show) {
    if (m_hooks.showOrHideFrameWnd) {
        m_hooks.showOrHideFrameWnd(show);
    }
}

// ---- Release of copies whose message is never handled ----

namespace {

template <class T>
void WipeRecord(uintptr_t address) {
    native_request::WipeAndDelete(reinterpret_cast<T*>(address));
}

void ReleaseLogin(WPARAM type, LPARAM record) {
    switch (type) {
        case LOGIN_AUTH_ACCOUNT:
            return WipeRecord<KivHostSdk::tagLoginByAccountParam>(record);
        case LOGIN_AUTH_MIDDLE_TOKEN:
            return WipeRecord<KivHostSdk::tagLoginByMiddleTokenParam>(record);
        case LOGIN_AUTH_APP_ID_PRIVATE:
            return WipeRecord<KivHostSdk::tagLoginByAppIdParam>(record);
        case LOGIN_AUTH_AUTH_CODE:
            return WipeRecord<KivHostSdk::tagLoginByAuthCodeParam>(record);
        case LOGIN_AUTH_REGISTER:
            return WipeRecord<KivHostSdk::tagLoginByRegisterParam>(record);
        case LOGIN_AUTH_VERIFY_CODE:
            return WipeRecord<KivHostSdk::tagLoginByVerifyCodeParam>(record);
        case LOGIN_AUTH_WECHAT:
            return WipeRecord<KivHostSdk::tagLoginByWechatParam>(record);
        case LOGIN_AUTH_USG_TOKEN:
            return WipeRecord<KivHostSdk::tagLoginByUsgTokenParam>(record);
        case LOGIN_AUTH_SSO:
            return WipeRecord<KivHostSdk::tagLoginBySSOParam>(record);
        case LOGIN_AUTH_NONCE:
            return WipeRecord<tagLoginByNonceParam>(record);
        default:
            return;
    }
}

}  // namespace

bool NativeMainWndManager::ReleasePayload(UINT message, WPARAM wParam, LPARAM lParam) {
    using native_request::ReleaseBooking;
    const auto w = static_cast<uintptr_t>(wParam);
    const auto l = static_cast<uintptr_t>(lParam);
    switch (message) {
        case WM_NATIVE_CREATE_VIDEO_FRAME:
            WipeRecord<NATIVE_S_INITINFO>(w);
            return true;
        case WM_NATIVE_SHOW_PROMPT_WINDOW:
            delete reinterpret_cast<NATIVE_S_PROMPT*>(w);
            return true;
        case WM_NATIVE_SET_PARAMS:
            delete reinterpret_cast<NATIVE_S_PARAMS*>(w);
            return true;
        case WM_NATIVE_SET_CUSTOM_MENU_PARAM:
            delete reinterpret_cast<std::vector<CustomMenuButton>*>(w);
            return true;
        case WM_NATIVE_CHANGE_LANG_CODE:
            delete reinterpret_cast<NativeLangRequest*>(w);
            return true;
        case WM_NATIVE_CREATE_CONFERENCE:
            WipeRecord<ConfWindowOption>(w);
            native_request::ReleaseCreate(reinterpret_cast<CreateConfInfo*>(l));
            return true;
        case WM_NATIVE_CK_START_P2P_CONF:
            native_request::ReleaseCreate(reinterpret_cast<CreateConfInfo*>(w));
            return true;
        case WM_NATIVE_BOOK_CONF:
        case WM_NATIVE_BOOK_CTD_CONF:
            ReleaseBooking(reinterpret_cast<BookConfParam*>(w));
            return true;
        case WM_NATIVE_BOOK_CYCLE_CONF:
            ReleaseBooking(reinterpret_cast<CycleConfParam*>(w));
            return true;
        case WM_NATIVE_MODIFY_CONF:
            ReleaseBooking(reinterpret_cast<EditConfParam*>(w));
            return true;
        case WM_NATIVE_MODIFY_CYCLE_CONF:
            ReleaseBooking(reinterpret_cast<ModifyCycleConfParam*>(w));
            return true;
        case WM_NATIVE_JOIN_CONF_BY_ID:
            WipeRecord<JoinConfByIdInfo>(l);
            return true;
        case WM_NATIVE_JOIN_CONF_BY_LINK:
            WipeRecord<tagConfJoinByLinkParam>(w);
            return true;
        case WM_NATIVE_JOIN_CONF_BY_RANDOM:
            WipeRecord<tagConfJoinByRandomParam>(w);
            return true;
        case WM_NATIVE_JOIN_NONCE_CONF_BY_LINK:
            WipeRecord<tagNonceJoinConfParam>(w);
            return true;
        case WM_NATIVE_ANONYMOUS_JOIN_CONF:
            WipeRecord<tagAnonymousJoinConfParam>(w);
            return true;
        case WM_NATIVE_ADD_ATTENDEE:
            delete[] reinterpret_cast<AttendeeBaseInfo*>(w);
            return true;
        case WM_NATIVE_START_PLAY_FILE:
        case WM_NATIVE_CK_GET_CONF_INFO:
        case WM_NATIVE_CK_DEL_CONF_REQ:
        case WM_NATIVE_SET_SELF_NAME_IN_CONF:
        case WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE:
        case WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE:
        case WM_NATIVE_START_EVENT:
        case WM_NATIVE_GET_SSO_AUTHORIZE_URL:
        case WM_NATIVE_SET_LOCAL_IP:
            WipeRecord<std::string>(w);
            return true;
        case WM_NATIVE_GET_DEPART_INFO:
        case WM_NATIVE_VERIFY_FILE_INTEGRITY:
            WipeRecord<std::string>(w);
            WipeRecord<std::string>(l);
            return true;
        case WM_NATIVE_FINISH_EVENT:
            WipeRecord<std::string>(w);
            WipeRecord<tagUtilSpecialParam>(l);
            return true;
        case WM_NATIVE_QUERY_HISTORY_CONF_LIST:
        case WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST:
            WipeRecord<HistoryConfQueryParam>(w);
            return true;
        case WM_NATIVE_LOGIN:
            ReleaseLogin(wParam, lParam);
            return true;
        case WM_NATIVE_SET_PROXY:
            WipeRecord<tagProxyInfo>(l);
            return true;
        case WM_NATIVE_SET_SERVER_INFO:
            WipeRecord<tagServerInfo>(w);
            return true;
        case WM_NATIVE_SET_CERTIFICATE_VERIFY:
            WipeRecord<tagVerifyParam>(w);
            return true;
        case WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE:
            WipeRecord<KivHostSdk::tagRegisterVerifyInfo>(w);
            return true;
        case WM_NATIVE_REQUEST_SLIDER:
            WipeRecord<KivHostSdk::tagRequestSliderInfo>(w);
            return true;
        case WM_NATIVE_CHECK_SLIDER:
            WipeRecord<KivHostSdk::tagCheckSliderInfo>(w);
            return true;
        case WM_NATIVE_USER_REGISTER_PRE_VERIFY:
            WipeRecord<KivHostSdk::tagPreVerifyParam>(w);
            return true;
        case WM_NATIVE_USER_REGISTER:
            WipeRecord<KivHostSdk::tagUserRegParam>(w);
            return true;
        case WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE:
            WipeRecord<KivHostSdk::tagReqVerifyCodeParam>(w);
            return true;
        case WM_NATIVE_PWD_CHECK_VERIFY_CODE:
            WipeRecord<KivHostSdk::tagCheckVerifyCodeParam>(w);
            return true;
        case WM_NATIVE_RESET_PASSWORD:
            WipeRecord<KivHostSdk::tagResetPasswordParam>(w);
            return true;
        case WM_NATIVE_CHANGE_REGISTER_PWD:
            WipeRecord<KivHostSdk::tagRegisterPwdParam>(w);
            return true;
        case WM_NATIVE_SET_NETWORK_MODE:
            WipeRecord<tagNetworkModeInfo>(w);
            return true;
        case WM_NATIVE_CONFIG_CUSTOM_PARAM:
            WipeRecord<tagUtilsCustomParam>(w);
            return true;
        case WM_NATIVE_CONFIG_PUBLIC_PARAM:
            WipeRecord<tagUtilsPublicParam>(w);
            return true;
        case WM_NATIVE_CONFIG_SMART_ROOM_PARAM:
            WipeRecord<tagUtilsSmartRoomParam>(w);
            return true;
        case WM_NATIVE_SET_CPU_THRESHOLD:
            WipeRecord<tagCpuThresholdInfo>(w);
            return true;
        case WM_NATIVE_DOWNLOAD_UPGRADE_FILE:
            WipeRecord<tagDownloadUpgradeInfo>(w);
            return true;
        case WM_NATIVE_QUERY_VERSION_INFO:
            WipeRecord<tagKivVersionInfo>(w);
            return true;
        case WM_NATIVE_REQUEST_UPLOAD_INFO:
            WipeRecord<tagUploadInfo>(w);
            return true;
        case WM_NATIVE_FIREWALL_DETECT:
            WipeRecord<tagLoginDetectServer>(w);
            return true;
        case WM_NATIVE_ADD_USER_TRACK:
            WipeRecord<tagUtilSpecialParam>(w);
            return true;
        default:
            return false;
    }
}
