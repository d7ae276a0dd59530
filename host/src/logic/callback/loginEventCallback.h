#pragma once
// The host's login callback sink and the host's view of the signed-in user.
#include <cstdint>
#include <mutex>
#include <string>

#include "IUISdkLoginCallback.h"

// Written by the login sink on the UI library's callback thread, read (and the login
// token emptied) by command handlers on the pump thread: every access takes the lock.
class HostLoginState {
public:
    struct Snapshot {
        int32_t lastLoginState = 0;
        bool loggedIn = false;
        std::string uuid;
        std::string account;
        std::string thirdAccount;
        int32_t confServerType = 0;
    };
    static HostLoginState& Instance();

    Snapshot Get() const;
    int32_t LastLoginState() const;
    bool IsLoggedIn() const;
    int32_t ConfServerType() const;
    // The protected tokens as stored; never plain text.
    std::string ProtectedLoginToken() const;
    std::string ProtectedJwtToken() const;
    void ClearLoginToken();

private:
    friend class UISdkLoginCallback;
    mutable std::mutex lock_;
    Snapshot state_;
    std::string protectedLoginToken_;
    std::string protectedJwtToken_;
    uint32_t lastUsgEnable_ = 0;
    uint32_t lastCallEnable_ = 0;
    uint32_t lastBasicCallAbility_ = 1;
};

class UISdkLoginCallback : public IUISdkLoginCallback {
public:
    UISdkLoginCallback();
    ~UISdkLoginCallback() override;
    static UISdkLoginCallback& Instance();

    void LoginPrivateResult(uint32_t result, const std::string& reason,
                            const KivHostSdk::tagLoginPrivateResultInfo& info) override;
    void LogoutResult(uint32_t result, const std::string& reason) override;
    void LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo& info) override;
    void LoginErrorNotify(uint32_t result, const std::string& reason) override;
    void KickoutNotify(KivHostSdk::tagKickoutReason reason, const std::string& msg) override;
    void ConfigInfoChanged(const std::string& config) override;
    void CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& config) override;
    void UserCorpInfoNotify(uint32_t result, KivHostSdk::tagUserCorpInfoNotifyType type) override;
    void ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy& strategy) override;
    void RegisterRequestVerifyCodeSuccess(uint32_t value) override;
    void RegisterRequestVerifyCodeFailed(uint32_t result, const std::string& reason, uint32_t value) override;
    void RequestSliderResult(uint32_t result, const std::string& reason,
                             const KivHostSdk::tagRequestSliderInfoResult& info, const std::string& text1,
                             const std::string& text2) override;
    void CheckSliderResult(uint32_t result, const std::string& reason,
                           const KivHostSdk::tagCheckSliderResult& info) override;
    void UserRegisterPreVerifyResult(uint32_t result, const std::string& reason,
                                     const KivHostSdk::tagPreVerifyResult& info) override;
    void UserRegisterResult(uint32_t result, const std::string& reason, const std::string& text) override;
    void PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo& info) override;
    void PwdSendReqVerifyCodeFailed(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagReqVerifyCodeResultInfo& info) override;
    void PwdCheckVerifyCodeResult(uint32_t result, const std::string& reason,
                                  const KivHostSdk::tagCheckVerifyCodeResult& info) override;
    void ResetPasswordResult(uint32_t result, const std::string& reason) override;
    void QueryNonceResult(uint32_t result, const std::string& reason, const std::string& nonce,
                          const std::string& url) override;
    void ChangeRegisterPwdResult(uint32_t result, const std::string& reason) override;
    void FirewallDetectResult(uint32_t result, const std::string& reason, uint32_t value) override;
    void QueryVersionInfoResult(uint32_t result, const std::string& reason,
                                const tagKivQueryVersionInfoResult& info) override;
    void DownloadUpgradeFileResult(uint32_t result, const std::string& reason) override;
    void DownloadUpgradeFileProgressNotify(uint32_t value, const KivHostSdk::tagDownloadProgressInfo& info) override;
    void CancelDownloadUpgradeResult(uint32_t result, const std::string& reason) override;
    void GetDeviceInfoResult(uint32_t result, const std::string& reason,
                             const KivHostSdk::tagDeviceInfo& info) override;
    void RequestUploadInfoResult(uint32_t result, const std::string& reason,
                                 const KivHostSdk::tagRequestUploadInfoResult& info) override;
    void StunNotify(uint32_t value1, uint32_t value2) override;
    void RemoveDeviceBindingResult(uint32_t result, const std::string& reason) override;
    void OnGetSSOAuthorizeUrlResult(uint32_t result, const std::string& reason, const std::string& url) override;
    void OnGetDeviceResourceResult(uint32_t result, const std::string& reason,
                                   const KivHostSdk::tagDeviceResource& resource) override;
    void OnSubmitNssSurveyResult(uint32_t result, const std::string& reason) override;

    void HandleLoginErrorResult(uint32_t result, const std::string& reason);
    void OnLoginStateChangeNotify(int32_t loginState);
};
