// Sign-in and account requests. The core SDK takes the account sign-in and the plain account
// calls; the other kinds are kept until it offers them.

#include <cstring>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/KivSdkRecords.h"
#include "infra/log/ui_logger.h"
#include "login/login_service.h"
#include "safebnd.h"
#include "uithread/native_request_records.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

namespace {
// Kept by kind only: the records carry codes and tokens.
int KeepKind(const char* operation, const void* param) {
    if (param == nullptr) {
        return 1;
    }
    return LoginService::KeepRequest(operation);
}
}  // namespace

int LoginService::LoginByAccount(const KivHostSdk::tagLoginByAccountParam* param) {
    if (param == nullptr) {
        return 1;
    }
    KIVSDK::tagLoginByAccountParam record{};
    static_assert(sizeof record.account >= sizeof param->account && sizeof record.password >= sizeof param->password);
    std::memcpy(record.account, param->account, sizeof param->account);
    std::memcpy(record.password, param->password, sizeof param->password);
    record.account[sizeof record.account - 1] = '\0';
    record.password[sizeof record.password - 1] = '\0';
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, LoginByAccount, &record);
    const int cleared = memset_s(&record, sizeof record, 0, sizeof record);
    if (cleared != 0) {
        LOG_WARN << "memset fail: " << cleared;
    }
    LOG_INFO << " ui2sdk start "
             << "GetPrivateLoginApi()->LoginByAccount "
             << ", account = " << native_controller_detail::MaskFirst(native_controller_detail::NameOf(param->account))
             << ", result = " << result;
    return result;
}

int LoginService::LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam* param) {
    return KeepKind("LoginByMiddleToken", param);
}
int LoginService::LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam* param) {
    return KeepKind("LoginByAppIdPrivate", param);
}
int LoginService::LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam* param) {
    return KeepKind("LoginByAuthCode", param);
}
int LoginService::LoginByRegister(const KivHostSdk::tagLoginByRegisterParam* param) {
    return KeepKind("LoginByRegister", param);
}
int LoginService::LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam* param) {
    return KeepKind("LoginByVerifyCode", param);
}
int LoginService::LoginByWechat(const KivHostSdk::tagLoginByWechatParam* param) {
    return KeepKind("LoginByWechat", param);
}
int LoginService::LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam* param) {
    return KeepKind("LoginByUsgToken", param);
}
int LoginService::LoginBySSO(const KivHostSdk::tagLoginBySSOParam* param) { return KeepKind("LoginBySSO", param); }
int LoginService::LoginByNonce(const tagLoginByNonceParam* param) { return KeepKind("LoginByNonce", param); }

int LoginService::Logout() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, Logout);
    LOG_INFO << " ui2sdk GetLoginApi()->Logout , result = " << result;
    return result;
}

int LoginService::QueryNonce() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, QueryNonce);
    LOG_INFO << " ui2sdk GetLoginApi()->QueryNonce , result = " << result;
    return result;
}

int LoginService::CancelDownloadUpgrade() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetLoginApi, CancelDownloadUpgrade);
    LOG_INFO << " ui2sdk GetLoginApi()->CancelDownloadUpgrade , result = " << result;
    return result;
}

int LoginService::RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo* param) {
    return KeepKind("RegisterRequestVerifyCode", param);
}
int LoginService::RequestSlider(const KivHostSdk::tagRequestSliderInfo* param) {
    return KeepKind("RequestSlider", param);
}
int LoginService::CheckSlider(const KivHostSdk::tagCheckSliderInfo* param) { return KeepKind("CheckSlider", param); }
int LoginService::PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam* param) {
    return KeepKind("PwdSendReqVerifyCode", param);
}
int LoginService::PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam* param) {
    return KeepKind("PwdCheckVerifyCode", param);
}
int LoginService::ResetPassword(const KivHostSdk::tagResetPasswordParam* param) {
    return KeepKind("ResetPassword", param);
}
int LoginService::ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam* param) {
    return KeepKind("ChangeRegisterPwd", param);
}
