#include "loginEventCallback.h"

#include <openssl/crypto.h>

#include "../../HostPorts.h"
#include "../HostLog.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkResponse.h"
#include "../kivLiteUtil.h"
#include "../JsonKinds.h"

using namespace jsonkind;

namespace {

constexpr int kLoggedIn = 2;
constexpr size_t kTokenBuffer = 256;

int Code(uint32_t result) { return static_cast<int>(result); }

#define SINK_LOG(name, ...) HOST_LOG_INFO("UISdkLoginCallback::" name, __VA_ARGS__)

}  // namespace

HostLoginState& HostLoginState::Instance() {
    static HostLoginState state;
    return state;
}

HostLoginState::Snapshot HostLoginState::Get() const {
    std::lock_guard<std::mutex> lock(lock_);
    return state_;
}

int32_t HostLoginState::LastLoginState() const {
    std::lock_guard<std::mutex> lock(lock_);
    return state_.lastLoginState;
}

bool HostLoginState::IsLoggedIn() const {
    std::lock_guard<std::mutex> lock(lock_);
    return state_.loggedIn;
}

int32_t HostLoginState::ConfServerType() const {
    std::lock_guard<std::mutex> lock(lock_);
    return state_.confServerType;
}

std::string HostLoginState::ProtectedLoginToken() const {
    std::lock_guard<std::mutex> lock(lock_);
    return protectedLoginToken_;
}

std::string HostLoginState::ProtectedJwtToken() const {
    std::lock_guard<std::mutex> lock(lock_);
    return protectedJwtToken_;
}

void HostLoginState::ClearLoginToken() {
    std::lock_guard<std::mutex> lock(lock_);
    protectedLoginToken_.clear();
}

UISdkLoginCallback::UISdkLoginCallback() { SINK_LOG("UISdkLoginCallback", "start"); }

UISdkLoginCallback::~UISdkLoginCallback() { SINK_LOG("~UISdkLoginCallback", "start"); }

UISdkLoginCallback& UISdkLoginCallback::Instance() {
    static UISdkLoginCallback instance;
    return instance;
}

void UISdkLoginCallback::HandleLoginErrorResult(uint32_t result, const std::string& reason) {
    SINK_LOG("HandleLoginErrorResult", "start");
    SINK_LOG("HandleLoginErrorResult", "failed, errorCode=%d", Code(result));
    const int code = ConvertErrorCode(Code(result));
    for (int cmd : {1004, 1019, 1079}) UISdkResponse::sendCallback(cmd, code, reason, Code(result));
}

void UISdkLoginCallback::OnLoginStateChangeNotify(int32_t loginState) {
    SINK_LOG("OnLoginStateChangeNotify", "output to users");
    Json::Value stateInfo;
    StructConvertLiteUtil::ConvertLoginStateToJson(loginState, stateInfo);
    Json::Value param;
    param["loginStateInfo"] = stateInfo;
    UISdkResponse::sendNotify(85, param);
}

void UISdkLoginCallback::LoginPrivateResult(uint32_t result, const std::string& reason,
                                            const KivHostSdk::tagLoginPrivateResultInfo&) {
    SINK_LOG("LoginPrivateResult", "start");
    if (result != 0) {
        HandleLoginErrorResult(result, reason);
        return;
    }
    bool alreadyIn = false;
    {
        HostLoginState& s = HostLoginState::Instance();
        std::lock_guard<std::mutex> lock(s.lock_);
        s.state_.loggedIn = true;
        alreadyIn = s.state_.lastLoginState == kLoggedIn;
    }
    if (alreadyIn) UISdkResponse::sendCallback(1019, 0, reason, 0);
}

void UISdkLoginCallback::LogoutResult(uint32_t result, const std::string& reason) {
    SINK_LOG("LogoutResult", "start");
    if (result != 0) {
        SINK_LOG("LogoutResult", "failed, result = %d", Code(result));
        UISdkResponse::sendCallback(1005, 1, reason, Code(result));
        return;
    }
    SINK_LOG("LogoutResult", "success");
    HostLoginState& s = HostLoginState::Instance();
    HostLoginState::Snapshot before;
    {
        std::lock_guard<std::mutex> lock(s.lock_);
        before = s.state_;
        s.state_.loggedIn = false;
        s.state_.uuid.clear();
        s.state_.account.clear();
        s.state_.thirdAccount.clear();
    }
    // A login that succeeded but whose state never arrived is answered as interrupted.
    if (before.loggedIn && before.lastLoginState != kLoggedIn) {
        for (int cmd : {1004, 1019, 1079}) UISdkResponse::sendCallback(cmd, 90012, reason, 90012);
    }
    Json::Value data;
    data["uuid"] = before.uuid;
    data["account"] = before.account;
    data["thirdAccount"] = before.thirdAccount;
    UISdkResponse::sendCallback(1005, 0, reason, data, 0);
}

void UISdkLoginCallback::LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo& info) {
    SINK_LOG("LoginStateInfoChanged", "isUsgEnable = %d, isCallEnable = %d, loginIntent = %d, loginState = %d",
             static_cast<int>(info.isUsgEnable), static_cast<int>(info.isCallEnable), info.loginIntent,
             info.loginState);
    HostLoginState& s = HostLoginState::Instance();
    host::TokenProtectorPort& tokens = host::Tokens();
    const std::string usgToken = T(info.usgToken);
    bool stateChanged = false;
    bool tokenChanged = false;
    {
        std::lock_guard<std::mutex> lock(s.lock_);
        stateChanged = info.loginState != s.state_.lastLoginState;
        s.state_.lastLoginState = info.loginState;
        s.state_.loggedIn = info.loginState == kLoggedIn;
        s.protectedJwtToken_ = tokens.Protect(T(info.jwtToken));
        char buffer[kTokenBuffer] = {};
        if (tokens.Unprotect(s.protectedLoginToken_, buffer, sizeof(buffer)) != 0) buffer[0] = '\0';
        buffer[sizeof(buffer) - 1] = '\0';
        tokenChanged = usgToken != buffer || info.isUsgEnable != s.lastUsgEnable_ ||
                       info.isCallEnable != s.lastCallEnable_ || info.basicCallAbility != s.lastBasicCallAbility_;
        if (tokenChanged) {
            s.protectedLoginToken_ = tokens.Protect(usgToken);
            s.lastUsgEnable_ = info.isUsgEnable;
            s.lastCallEnable_ = info.isCallEnable;
            s.lastBasicCallAbility_ = info.basicCallAbility;
        }
        OPENSSL_cleanse(buffer, sizeof(buffer));
        if (info.loginState == kLoggedIn) {
            s.state_.confServerType = info.confServerType;
            s.state_.uuid = T(info.uuid);
            s.state_.account = T(info.account);
            s.state_.thirdAccount = T(info.thirdAccount);
        }
    }
    if (stateChanged) OnLoginStateChangeNotify(info.loginState);
    if (tokenChanged) {
        SINK_LOG("LoginStateInfoChanged", "OnRefreshLoginResult");
        Json::Value param;
        param["confToken"] = usgToken;
        param["isUsgEnable"] = U(info.isUsgEnable);
        param["isCallEnable"] = U(info.isCallEnable);
        param["uuid"] = T(info.uuid);
        param["basicCallAbility"] = U(info.basicCallAbility);
        UISdkResponse::sendNotify(23, param);
    }
    if (info.loginState == kLoggedIn) {
        Json::Value data;
        data["uuid"] = T(info.uuid);
        data["account"] = T(info.account);
        data["thirdAccount"] = T(info.thirdAccount);
        data["basicCallAbility"] = U(info.basicCallAbility);
        data["corpId"] = T(info.corpId);
        const std::string msg = std::to_string(info.confServerType);
        for (int cmd : {1004, 1019, 1079}) UISdkResponse::sendCallback(cmd, 0, msg, data, 0);
    }
}

void UISdkLoginCallback::LoginErrorNotify(uint32_t result, const std::string&) {
    SINK_LOG("LoginErrorNotify", "start");
    SINK_LOG("LoginErrorNotify", "failed, errorCode=%d", Code(result));
    Json::Value param;
    param["reason"] = U(result);
    SINK_LOG("LoginErrorNotify", "reason = %d", Code(result));
    UISdkResponse::sendNotify(27, param);
}

void UISdkLoginCallback::KickoutNotify(KivHostSdk::tagKickoutReason, const std::string&) {
    SINK_LOG("KickoutNotify", "onKickout");
    Json::Value param;
    param["code"] = I(0);
    param["msg"] = "";
    SINK_LOG("KickoutNotify", "sendNotify code = %d,msg length = %s", 0, "");
    UISdkResponse::sendNotify(1, param);
}

void UISdkLoginCallback::ConfigInfoChanged(const std::string& config) {
    SINK_LOG("ConfigInfoChanged", "onConfigChange");
    Json::Value param;
    param["meetingConfig"] = config;
    UISdkResponse::sendNotify(19, param);
}

void UISdkLoginCallback::CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& c) {
    Json::Value param;
    param["enablePstn"] = U(c.enablePstn);
    param["pstnNumber"] = T(c.pstnNumber);
    param["isSMSEnable"] = U(c.isSMSEnable);
    param["hasRecordPerm"] = U(c.hasRecordPerm);
    param["enableHighResolution"] = U(c.enableHighResolution);
    param["supportWaitingRoom"] = U(c.supportWaitingRoom);
    param["enableAiConfRecord"] = U(c.enableAiConfRecord);
    param["sensitiveWord"] = T(c.sensitiveWord);
    param["allowGuestStartConf"] = U(c.allowGuestStartConf);
    param["allowGuestStartConfTime"] = I(c.allowGuestStartConfTime);
    param["enableShowAddressBookStructure"] = U(c.enableShowAddressBookStructure);
    param["supportController"] = U(c.supportController);
    param["enableProjection"] = U(c.enableProjection);
    param["corpEnableSummary"] = U(c.corpEnableSummary);
    param["supportMultiShare"] = U(c.supportMultiShare);
    param["supportCollaborateCapability"] = U(c.supportCollaborateCapability);
    if (c.commonConfigs != nullptr) {
        const unsigned int count = c.commonConfigs->GetSize();
        for (unsigned int i = 0; i < count; ++i) {
            KivHostSdk::tagCommonConfig item{};
            if (!c.commonConfigs->GetItem(i, &item)) continue;
            if (T(item.key) != "enableRoomsLocalRecord") continue;
            const std::string value = T(item.value);
            param["enableRoomsLocalRecord"] = value == "true";
            SINK_LOG("CorpConfigInfoChanged", "enableRoomsLocalRecord = %s", value.c_str());
        }
    }
    SINK_LOG("CorpConfigInfoChanged",
             "sendNotify enablePstn = %d, videoType = %d, isSMSEnable = %d, hasRecordPerm = %d pstnNumber = %s, "
             "enableShowAddressBookStructure = %d, supportController = %d, enableProjection = %d, corpEnableSummary "
             "= %d, supportMultiShare = %d, supportCollaborateCapability = %d",
             static_cast<int>(c.enablePstn), static_cast<int>(c.enableHighResolution), static_cast<int>(c.isSMSEnable),
             static_cast<int>(c.hasRecordPerm), PublicUtil::MaskString(T(c.pstnNumber), true).c_str(),
             static_cast<int>(c.enableShowAddressBookStructure), static_cast<int>(c.supportController),
             static_cast<int>(c.enableProjection), static_cast<int>(c.corpEnableSummary),
             static_cast<int>(c.supportMultiShare), static_cast<int>(c.supportCollaborateCapability));
    UISdkResponse::sendNotify(10, param);
}

void UISdkLoginCallback::UserCorpInfoNotify(uint32_t result, KivHostSdk::tagUserCorpInfoNotifyType type) {
    Json::Value param;
    param["userCorpInfoNotifyType"] = I(static_cast<int32_t>(type));
    SINK_LOG("UserCorpInfoNotify", "UserCorpInfoNotify result = %d, userCorpInfoNotifyType = %d", Code(result),
             static_cast<int>(type));
    UISdkResponse::sendNotify(39, param);
}

void UISdkLoginCallback::ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy& strategy) {
    SINK_LOG("ServerDomainNameStrategyChanged", "ServerDomainNameStrategyChanged mode = %d", strategy.strategy);
    Json::Value param;
    param["domainStrategy"] = I(strategy.strategy);
    UISdkResponse::sendNotify(44, param);
}

void UISdkLoginCallback::RegisterRequestVerifyCodeSuccess(uint32_t) {
    SINK_LOG("RegisterRequestVerifyCodeSuccess", "start");
}
void UISdkLoginCallback::RegisterRequestVerifyCodeFailed(uint32_t, const std::string&, uint32_t) {
    SINK_LOG("RegisterRequestVerifyCodeFailed", "start");
}
void UISdkLoginCallback::RequestSliderResult(uint32_t, const std::string&,
                                             const KivHostSdk::tagRequestSliderInfoResult&, const std::string&,
                                             const std::string&) {
    SINK_LOG("RequestSliderResult", "start");
}
void UISdkLoginCallback::CheckSliderResult(uint32_t, const std::string&, const KivHostSdk::tagCheckSliderResult&) {
    SINK_LOG("CheckSliderResult", "start");
}
void UISdkLoginCallback::UserRegisterPreVerifyResult(uint32_t, const std::string&,
                                                     const KivHostSdk::tagPreVerifyResult&) {
    SINK_LOG("UserRegisterPreVerifyResult", "start");
}
void UISdkLoginCallback::UserRegisterResult(uint32_t, const std::string&, const std::string&) {
    SINK_LOG("UserRegisterResult", "start");
}
void UISdkLoginCallback::PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo&) {
    SINK_LOG("PwdSendReqVerifyCodeSuccess", "start");
}
void UISdkLoginCallback::PwdSendReqVerifyCodeFailed(uint32_t, const std::string&,
                                                    const KivHostSdk::tagReqVerifyCodeResultInfo&) {
    SINK_LOG("PwdSendReqVerifyCodeFailed", "start");
}
void UISdkLoginCallback::PwdCheckVerifyCodeResult(uint32_t, const std::string&,
                                                  const KivHostSdk::tagCheckVerifyCodeResult&) {
    SINK_LOG("PwdCheckVerifyCodeResult", "start");
}
void UISdkLoginCallback::ResetPasswordResult(uint32_t, const std::string&) { SINK_LOG("ResetPasswordResult", "start"); }

void UISdkLoginCallback::QueryNonceResult(uint32_t result, const std::string& reason, const std::string& nonce,
                                          const std::string& url) {
    SINK_LOG("QueryNonceResult", "output to users, result = %d", Code(result));
    Json::Value data;
    if (result == 0) {
        data["nonce"] = nonce;
        data["url"] = url;
    }
    UISdkResponse::sendCallback(1133, Code(result), reason, data, Code(result));
}

void UISdkLoginCallback::ChangeRegisterPwdResult(uint32_t, const std::string&) {
    SINK_LOG("ChangeRegisterPwdResult", "start");
}
void UISdkLoginCallback::FirewallDetectResult(uint32_t, const std::string&, uint32_t) {
    SINK_LOG("FirewallDetectResult", "start");
}

void UISdkLoginCallback::QueryVersionInfoResult(uint32_t result, const std::string& reason,
                                                const tagKivQueryVersionInfoResult& info) {
    SINK_LOG("QueryVersionInfoResult", "start");
    SINK_LOG("QueryVersionInfoResult", "output to users, result = %d", Code(result));
    Json::Value data;
    if (result == 0) StructConvertLiteUtil::ConvertQueryVersionInfoResultToJson(info, data);
    UISdkResponse::sendCallback(1163, Code(result), reason, data, Code(result));
}

void UISdkLoginCallback::DownloadUpgradeFileResult(uint32_t, const std::string&) {
    SINK_LOG("DownloadUpgradeFileResult", "start");
}
void UISdkLoginCallback::DownloadUpgradeFileProgressNotify(uint32_t, const KivHostSdk::tagDownloadProgressInfo&) {
    SINK_LOG("DownloadUpgradeFileProgressNotify", "start");
}
void UISdkLoginCallback::CancelDownloadUpgradeResult(uint32_t, const std::string&) {
    SINK_LOG("CancelDownloadUpgradeResult", "start");
}
void UISdkLoginCallback::GetDeviceInfoResult(uint32_t, const std::string&, const KivHostSdk::tagDeviceInfo&) {
    SINK_LOG("GetDeviceInfoResult", "start");
}
void UISdkLoginCallback::RequestUploadInfoResult(uint32_t, const std::string&,
                                                 const KivHostSdk::tagRequestUploadInfoResult&) {
    SINK_LOG("RequestUploadInfoResult", "start");
}
void UISdkLoginCallback::StunNotify(uint32_t, uint32_t) { SINK_LOG("StunNotify", "start"); }

void UISdkLoginCallback::RemoveDeviceBindingResult(uint32_t result, const std::string& reason) {
    SINK_LOG("RemoveDeviceBindingResult", "output to users, retCode = %d", Code(result));
    UISdkResponse::sendCallback(1070, ConvertErrorCode(Code(result)), reason, Code(result));
}

void UISdkLoginCallback::OnGetSSOAuthorizeUrlResult(uint32_t result, const std::string& reason,
                                                    const std::string& url) {
    SINK_LOG("OnGetSSOAuthorizeUrlResult", "output to users, retCode = %d", Code(result));
    Json::Value data;
    data["url"] = url;
    UISdkResponse::sendCallback(1078, ConvertErrorCode(Code(result)), reason, data, Code(result));
}

void UISdkLoginCallback::OnGetDeviceResourceResult(uint32_t result, const std::string& reason,
                                                   const KivHostSdk::tagDeviceResource& r) {
    SINK_LOG("OnGetDeviceResourceResult", "output to users, retCode = %d", Code(result));
    Json::Value data;
    if (result == 0) {
        Json::Value concurrent;
        concurrent["isValid"] = U(r.concurrentIsValid);
        concurrent["expireDate"] = T(r.concurrentExpireDate);
        Json::Value vmr;
        vmr["isValid"] = U(r.vmrIsValid);
        vmr["vmrId"] = T(r.vmrId);
        vmr["vmrConfId"] = T(r.vmrConfId);
        vmr["expireDate"] = T(r.vmrExpireDate);
        vmr["guestPwd"] = T(r.vmrGuestPwd);
        vmr["maxParties"] = I(r.maxParties);
        vmr["duration"] = I(r.duration);
        vmr["status"] = I(r.vmrStatus);
        Json::Value access;
        access["status"] = I(r.accessAccountStatus);
        access["expireDate"] = T(r.accessAccountExpireDate);
        data["concurrentResource"] = concurrent;
        data["vmrResource"] = vmr;
        data["accessAccountResource"] = access;
        data["isResourceExpireNotify"] = U(r.isResourceExpireNotify);
        data["resourceStatus"] = I(r.resourceStatus);
        data["isEnableShareVmr"] = U(r.isEnableShareVmr);
    }
    UISdkResponse::sendCallback(1110, ConvertErrorCode(Code(result)), reason, data, Code(result));
}

void UISdkLoginCallback::OnSubmitNssSurveyResult(uint32_t result, const std::string& reason) {
    SINK_LOG("OnSubmitNssSurveyResult", "output to users, result = %d", Code(result));
    UISdkResponse::sendCallback(1142, Code(result), reason, Code(result));
}
