// Sign-in and account requests: each record is handed to LoginService and zeroed before it
// goes back, since it may carry a password, code or token.

#include <map>
#include <new>

#include "controller/sdk_call.h"
#include "kiv_sdk.h"
#include "include/KivSdkRecords.h"
#include "infra/log/ui_logger.h"
#include "login/login_service.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "uithread/native_request_records.h"

using native_main_wnd_detail::TakeSecretRequest;

namespace {

// Hands the record to the operation and zeroes it before it goes back.
template <class T>
int PassOn(LPARAM request, int (*operation)(const T*)) {
    auto record = TakeSecretRequest<T>(static_cast<uintptr_t>(request));
    return operation(record.get());
}

// A request handled by one LoginService operation; a missing one is logged and answered 1.
template <class T>
LRESULT PassOnOrRefuse(WPARAM request, int (*operation)(const T*), const char* missingText) {
    if (request == 0) {
        LOG_ERR << missingText;
        return 1;
    }
    return PassOn<T>(static_cast<LPARAM>(request), operation);
}

}  // namespace

LRESULT NativeMainWnd::HandleLoginMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NATIVE_LOGIN:
            return OnLogin(wParam, lParam);
        case WM_NATIVE_LOGOUT:
            return LoginService::Logout();
        case WM_NATIVE_QUERY_NONCE:
            return LoginService::QueryNonce();
        case WM_NATIVE_CANCEL_DOWNLOAD_UPGRADE:
            return LoginService::CancelDownloadUpgrade();
        case WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE:
            return PassOnOrRefuse(wParam, &LoginService::RegisterRequestVerifyCode, "registerVerifyInfo nullptr ");
        case WM_NATIVE_REQUEST_SLIDER:
            return PassOnOrRefuse(wParam, &LoginService::RequestSlider, "requestSliderInfo nullptr ");
        case WM_NATIVE_CHECK_SLIDER:
            return PassOnOrRefuse(wParam, &LoginService::CheckSlider, "checkSliderInfo nullptr ");
        case WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE:
            return PassOnOrRefuse(wParam, &LoginService::PwdSendReqVerifyCode, "reqVerifyCodeParam nullptr ");
        case WM_NATIVE_PWD_CHECK_VERIFY_CODE:
            return PassOnOrRefuse(wParam, &LoginService::PwdCheckVerifyCode, "checkVerifyCodeParam nullptr ");
        case WM_NATIVE_RESET_PASSWORD:
            return PassOnOrRefuse(wParam, &LoginService::ResetPassword, "resetPasswordParam nullptr ");
        case WM_NATIVE_CHANGE_REGISTER_PWD:
            if (wParam == 0) {
                LOG_ERR << "modifyPasswordParam nullptr ";
                return 1;
            }
            // The outcome reaches the host through the login callbacks only.
            PassOn(static_cast<LPARAM>(wParam), &LoginService::ChangeRegisterPwd);
            return 0;
        case WM_NATIVE_REMOVE_DEVICE_BINDING:
            return OnRemoveDeviceBinding();
        default:
            return 0;
    }
}

LRESULT NativeMainWnd::OnLogin(WPARAM authType, LPARAM request) {
    if (request == 0) {
        LOG_ERR << "login nullptr ";
        return 1;
    }
    using Handler = void (NativeMainWnd::*)(LPARAM);
    static const std::map<int32_t, Handler> kAuthMap = {
        {LOGIN_AUTH_ACCOUNT, &NativeMainWnd::AuthByAccountPrivate},
        {LOGIN_AUTH_MIDDLE_TOKEN, &NativeMainWnd::AuthByMiddleTokenPrivate},
        {LOGIN_AUTH_APP_ID_PRIVATE, &NativeMainWnd::AuthByAppidPrivate},
        {LOGIN_AUTH_AUTH_CODE, &NativeMainWnd::AuthByAuthcodePrivate},
        {LOGIN_AUTH_REGISTER, &NativeMainWnd::AuthByRegisterTokenPrivate},
        {LOGIN_AUTH_VERIFY_CODE, &NativeMainWnd::AuthByVerifyCodePrivate},
        {LOGIN_AUTH_WECHAT, &NativeMainWnd::AuthByWechatPrivate},
        {LOGIN_AUTH_USG_TOKEN, &NativeMainWnd::AuthByUsgTokenPrivate},
        {LOGIN_AUTH_SSO, &NativeMainWnd::AuthBySSOPrivate},
        {LOGIN_AUTH_NONCE, &NativeMainWnd::AuthByNoncePrivate},
    };
    const auto type = static_cast<int32_t>(authType);
    const auto found = kAuthMap.find(type);
    if (found == kAuthMap.end()) {
        LOG_WARN << "Invalid auth type: " << type;
        // Its record type is unknown, so it cannot be cleared; the posting side never sends one.
        ::operator delete(reinterpret_cast<void*>(request));
        return 1;
    }
    (this->*(found->second))(request);
    return 0;
}

void NativeMainWnd::AuthByAccountPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByAccount); }
void NativeMainWnd::AuthByMiddleTokenPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByMiddleToken); }
void NativeMainWnd::AuthByAppidPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByAppIdPrivate); }
void NativeMainWnd::AuthByAuthcodePrivate(LPARAM request) { PassOn(request, &LoginService::LoginByAuthCode); }
void NativeMainWnd::AuthByRegisterTokenPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByRegister); }
void NativeMainWnd::AuthByVerifyCodePrivate(LPARAM request) { PassOn(request, &LoginService::LoginByVerifyCode); }
void NativeMainWnd::AuthByWechatPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByWechat); }
void NativeMainWnd::AuthByUsgTokenPrivate(LPARAM request) { PassOn(request, &LoginService::LoginByUsgToken); }
void NativeMainWnd::AuthBySSOPrivate(LPARAM request) { PassOn(request, &LoginService::LoginBySSO); }
void NativeMainWnd::AuthByNoncePrivate(LPARAM request) { PassOn(request, &LoginService::LoginByNonce); }

LRESULT NativeMainWnd::OnRemoveDeviceBinding() {
    // The outcome reaches the host through the login callbacks.
    return CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, RemoveDeviceBinding);
}
