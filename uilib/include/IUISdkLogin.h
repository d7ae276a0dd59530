#pragma once
// The login interface of the UI library (account, network, upgrade and usage tracking).
// Callers bind by position, so the order below is fixed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "IUISdkLoginCallback.h"
#include "KivUISdkRecords.h"

// The host's usage record is the core SDK's usage-event record (8980 bytes).
using UTEventInfo = KivHostSdk::tagUtilSpecialParam;
static_assert(sizeof(UTEventInfo) == 8980, "usage record is 8980 bytes");

class IUISdkLogin {
public:
    virtual ~IUISdkLogin() = default;  // slot 0

    virtual void SetUISdkLoginCallback(IUISdkLoginCallback* callback) = 0;  // 1
    virtual int LoginByAccount(const KivHostSdk::tagLoginByAccountParam& param) = 0;
    virtual int LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam& param) = 0;
    virtual int LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam& param) = 0;
    virtual int LoginByRegister(const KivHostSdk::tagLoginByRegisterParam& param) = 0;
    virtual int LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam& param) = 0;
    virtual int LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam& param) = 0;
    virtual int LoginByWechat(const KivHostSdk::tagLoginByWechatParam& param) = 0;
    virtual int LoginBySSO(const KivHostSdk::tagLoginBySSOParam& param) = 0;
    virtual int LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam& param) = 0;  // 10
    virtual int SetProxy(int proxyConfigPolicy, const KivHostSdk::tagProxyInfo& proxy) = 0;
    virtual int SetServerAddress(const KivHostSdk::tagServerInfo& server) = 0;
    virtual int SetLocalIp(const char* localIps) = 0;
    virtual int RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo& param) = 0;
    virtual int RequestSlider(const KivHostSdk::tagRequestSliderInfo& param) = 0;
    virtual int CheckSlider(const KivHostSdk::tagCheckSliderInfo& param) = 0;
    virtual int UserRegisterPreVerify(const KivHostSdk::tagPreVerifyParam& param) = 0;
    virtual int UserRegister(const KivHostSdk::tagUserRegParam& param) = 0;
    virtual int PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam& param) = 0;
    virtual int PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam& param) = 0;  // 20
    virtual int ResetPassword(const KivHostSdk::tagResetPasswordParam& param) = 0;
    virtual int SwitchToForeground() = 0;
    virtual int Logout() = 0;
    virtual int QueryNonce() = 0;
    virtual int ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam& param) = 0;
    virtual int RefreshAccessToken() = 0;
    virtual int CancelDownloadUpgrade() = 0;
    virtual int FirewallDetect(int type, const KivHostSdk::tagLoginDetectServer& servers) = 0;
    virtual int QueryVersionInfo(const tagKivVersionInfo& info) = 0;
    virtual int DownloadUpgradeFile(const KivHostSdk::tagDownloadUpgradeInfo& info) = 0;  // 30
    virtual int RequestUploadInfo(const KivHostSdk::tagUploadInfo& info) = 0;
    virtual int GetDeviceInfo() = 0;
    virtual void GetGpuInfo(std::vector<std::string>& gpuNames, std::map<std::string, std::string>& drivers) = 0;
    virtual void ConfigPublicParam(const KivHostSdk::tagUtilsPublicParam& param) = 0;
    // The host's usage records travel through slots 35 to 37.
    virtual int AddUserTrack(const KivHostSdk::tagUtilSpecialParam& info) = 0;
    virtual int StartEvent(const std::string& eventName) = 0;
    virtual int FinishEvent(const std::string& eventName, const KivHostSdk::tagUtilSpecialParam& info) = 0;
    virtual void ConfigCustomParam(const KivHostSdk::tagUtilsCustomParam& param) = 0;
    virtual void GetWindowsCountryOrRegionData() = 0;
    virtual int RemoveDeviceBinding() = 0;  // 40
    virtual int GetSSOAuthorizeUrl(const std::string& domain) = 0;
    virtual int SetNetworkMode(const KivHostSdk::tagNetworkModeParam& param) = 0;
    virtual int ConfigSmartRoomParam(const KivHostSdk::tagSmartRoomParam& param) = 0;
    virtual int SetSignalProxy(const std::string& domain) = 0;
    virtual int GetDeviceResource() = 0;
    virtual int SubmitNssSurvey(const tagKivNssSurveyInfo& survey) = 0;  // 46
};
