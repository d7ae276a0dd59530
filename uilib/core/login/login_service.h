#pragma once
// LoginService: the stateless facade over the core SDK's login, network and utility settings.
// Operations the core SDK takes are passed on and timed; the others are kept in the record of
// requests below until the core SDK offers them.

#include <cstdint>
#include <string>
#include <vector>

#include "login/login_records.h"

namespace KivHostSdk {
struct tagLoginByAccountParam;
struct tagLoginByMiddleTokenParam;
struct tagLoginByAppIdParam;
struct tagLoginByAuthCodeParam;
struct tagLoginByRegisterParam;
struct tagLoginByVerifyCodeParam;
struct tagLoginByWechatParam;
struct tagLoginByUsgTokenParam;
struct tagLoginBySSOParam;
struct tagRegisterVerifyInfo;
struct tagRequestSliderInfo;
struct tagCheckSliderInfo;
struct tagReqVerifyCodeParam;
struct tagCheckVerifyCodeParam;
struct tagResetPasswordParam;
struct tagRegisterPwdParam;
}  // namespace KivHostSdk
struct tagLoginByNonceParam;

class LoginService {
public:
    static int SetProxy(int32_t policy, const tagProxyInfo* proxy);
    static int SetServerAddress(tagServerInfo server);
    static int SetTlsVerify(const tagVerifyParam* verify);
    static int SetLocalIp(const std::string& addresses);
    static int UpdateAccessDesc(const std::vector<tagAccessInfo>& entries);
    static int SetNetworkMode(const tagNetworkModeInfo* mode);
    static int ConfigPublicParam(const tagUtilsPublicParam* param);
    static int ConfigCustomParam(const tagUtilsCustomParam* param);
    static int ConfigSmartRoomParam(const tagUtilsSmartRoomParam* param);

    static int StartEvent(const std::string& event);
    static int FinishEvent(const std::string& event, const tagUtilSpecialParam* param);
    static int AddUserTrack(const tagUtilSpecialParam* param);
    static int FirewallDetect(int32_t value, const tagLoginDetectServer* server);
    static int QueryVersionInfo(const tagKivVersionInfo* info);
    static int DownloadUpgradeFile(const tagDownloadUpgradeInfo* info);
    static int RequestUploadInfo(const tagUploadInfo* info);
    static int GetDeviceInfo();
    static int RefreshAccessToken();
    static int GetSSOAuthorizeUrl(const std::string& domain);
    static int GetWindowsCountryOrRegionData();
    static int SwitchToForeground();
    static int SetHasImInConf(bool hasIm);

    // ---- Sign-in and account requests (login_service_auth.cpp) ----
    // A call the core SDK refuses at once is reported to the host's login callback by the caller
    // once that callback is reachable; the outcome of an accepted call arrives by the login
    // callbacks. The records stay the caller's, who clears their secrets.
    static int LoginByAccount(const KivHostSdk::tagLoginByAccountParam* param);
    static int LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam* param);
    static int LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam* param);
    static int LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam* param);
    static int LoginByRegister(const KivHostSdk::tagLoginByRegisterParam* param);
    static int LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam* param);
    static int LoginByWechat(const KivHostSdk::tagLoginByWechatParam* param);
    static int LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam* param);
    static int LoginBySSO(const KivHostSdk::tagLoginBySSOParam* param);
    static int LoginByNonce(const tagLoginByNonceParam* param);
    static int Logout();
    static int QueryNonce();
    static int CancelDownloadUpgrade();
    static int RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo* param);
    static int RequestSlider(const KivHostSdk::tagRequestSliderInfo* param);
    static int CheckSlider(const KivHostSdk::tagCheckSliderInfo* param);
    static int PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam* param);
    static int PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam* param);
    static int ResetPassword(const KivHostSdk::tagResetPasswordParam* param);
    static int ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam* param);
    // Keeps a request the core SDK does not take yet (see PendingRequests); returns 0.
    static int KeepRequest(const std::string& request);

    // Requests that the core SDK does not take yet, oldest first: the operation's name and, for a
    // record, what identifies it (never a secret).
    static std::vector<std::string> PendingRequests();
    static void ClearPendingRequests();
    // The public parameters as last handed over (zeros before the first).
    static tagUtilsPublicParam LastPublicParam();
};
