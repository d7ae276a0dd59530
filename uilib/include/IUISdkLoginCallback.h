#pragma once
// The login callback interface: declared and called by the UI library, implemented by its
// host. Callers bind by position, so the order below is fixed.
#include <cstdint>
#include <string>

#include "KivUISdkRecords.h"

class IUISdkLoginCallback {
public:
    virtual ~IUISdkLoginCallback() = default;  // slot 0

    virtual void LoginPrivateResult(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagLoginPrivateResultInfo& info) = 0;  // 1
    virtual void LogoutResult(uint32_t result, const std::string& reason) = 0;
    virtual void LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo& info) = 0;
    virtual void LoginErrorNotify(uint32_t result, const std::string& reason) = 0;
    virtual void KickoutNotify(KivHostSdk::tagKickoutReason reason, const std::string& msg) = 0;
    virtual void ConfigInfoChanged(const std::string& config) = 0;
    virtual void CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& config) = 0;
    virtual void UserCorpInfoNotify(uint32_t result, KivHostSdk::tagUserCorpInfoNotifyType type) = 0;
    virtual void ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy& strategy) = 0;
    virtual void RegisterRequestVerifyCodeSuccess(uint32_t value) = 0;  // 10
    virtual void RegisterRequestVerifyCodeFailed(uint32_t result, const std::string& reason, uint32_t value) = 0;
    virtual void RequestSliderResult(uint32_t result, const std::string& reason,
                                     const KivHostSdk::tagRequestSliderInfoResult& info, const std::string& text1,
                                     const std::string& text2) = 0;
    virtual void CheckSliderResult(uint32_t result, const std::string& reason,
                                   const KivHostSdk::tagCheckSliderResult& info) = 0;
    virtual void UserRegisterPreVerifyResult(uint32_t result, const std::string& reason,
                                             const KivHostSdk::tagPreVerifyResult& info) = 0;
    virtual void UserRegisterResult(uint32_t result, const std::string& reason, const std::string& text) = 0;
    virtual void PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo& info) = 0;
    virtual void PwdSendReqVerifyCodeFailed(uint32_t result, const std::string& reason,
                                            const KivHostSdk::tagReqVerifyCodeResultInfo& info) = 0;
    virtual void PwdCheckVerifyCodeResult(uint32_t result, const std::string& reason,
                                          const KivHostSdk::tagCheckVerifyCodeResult& info) = 0;
    virtual void ResetPasswordResult(uint32_t result, const std::string& reason) = 0;
    virtual void QueryNonceResult(uint32_t result, const std::string& reason, const std::string& nonce,
                                  const std::string& url) = 0;  // 20
    virtual void ChangeRegisterPwdResult(uint32_t result, const std::string& reason) = 0;
    virtual void FirewallDetectResult(uint32_t result, const std::string& reason, uint32_t value) = 0;
    virtual void QueryVersionInfoResult(uint32_t result, const std::string& reason,
                                        const tagKivQueryVersionInfoResult& info) = 0;
    virtual void DownloadUpgradeFileResult(uint32_t result, const std::string& reason) = 0;
    virtual void DownloadUpgradeFileProgressNotify(uint32_t value, const KivHostSdk::tagDownloadProgressInfo& info) = 0;
    virtual void CancelDownloadUpgradeResult(uint32_t result, const std::string& reason) = 0;
    virtual void GetDeviceInfoResult(uint32_t result, const std::string& reason,
                                     const KivHostSdk::tagDeviceInfo& info) = 0;
    virtual void RequestUploadInfoResult(uint32_t result, const std::string& reason,
                                         const KivHostSdk::tagRequestUploadInfoResult& info) = 0;
    virtual void StunNotify(uint32_t value1, uint32_t value2) = 0;
    virtual void RemoveDeviceBindingResult(uint32_t result, const std::string& reason) = 0;  // 30
    virtual void OnGetSSOAuthorizeUrlResult(uint32_t result, const std::string& reason, const std::string& url) = 0;
    virtual void OnGetDeviceResourceResult(uint32_t result, const std::string& reason,
                                           const KivHostSdk::tagDeviceResource& resource) = 0;
    virtual void OnSubmitNssSurveyResult(uint32_t result, const std::string& reason) = 0;  // 33
};
