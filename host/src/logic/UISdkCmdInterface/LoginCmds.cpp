// Sign-in and sign-out commands and the getters of the sign-in results.
#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../callback/loginEventCallback.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

constexpr uint32_t kAccountLogin = 0;
constexpr uint32_t kAppIdLogin = 1;
// Decryption limits of the protected sign-in texts.
constexpr size_t kAccountWidth = 128;
constexpr size_t kPasswordWidth = 128;
constexpr size_t kTokenAccountWidth = 256;
constexpr size_t kLoginTokenBuffer = 256;
constexpr size_t kJwtBuffer = 2048;
// Widths of the application-id sign-in texts.
constexpr size_t kCorpIdWidth = 32;
constexpr size_t kNonceWidth = 128;
constexpr size_t kUserNameWidth = 256;
constexpr size_t kEmailWidth = 256;
constexpr size_t kPhoneWidth = 32;
constexpr size_t kDeptWidth = 32;
constexpr size_t kSignatureWidth = 128;
constexpr size_t kAppIdWidth = 128;
constexpr size_t kSsoCodeWidth = 1024;
constexpr size_t kSsoDomainWidth = 1024;

IUISdkLogin* Login() { return host::UiLogin(); }

// The record belongs to the caller, so that it outlives the reply that may follow.
int LoginByAccount(const Json::Value& param, KivHostSdk::tagLoginByAccountParam& record) {
    const Json::Value& info = param["accountAndPasswordAuthInfo"];
    if (!Has(info, "account", IsString) || !Has(info, "password", IsString)) {
        CMD_LOG_INFO("LoginByAccount", "param error");
        return 1;
    }
    const std::string protectedAccount = info["account"].asString();
    const std::string protectedPassword = info["password"].asString();
    CMD_LOG_INFO("LoginByAccount", "input from users, account = %s, pa length = %d",
                 PublicUtil::MaskAccount(protectedAccount).c_str(), static_cast<int>(protectedPassword.size()));
    char account[kAccountWidth] = {};
    char password[kPasswordWidth] = {};
    int ret = Decrypt(protectedAccount, account, sizeof(account));
    if (ret != 0) {
        CMD_LOG_INFO("LoginByAccount", "Decrypt account failed, ret=%d", ret);
        return 2;
    }
    ret = Decrypt(protectedPassword, password, sizeof(password));
    if (ret != 0) {
        CMD_LOG_INFO("LoginByAccount", "Decrypt password failed, ret=%d", ret);
        Wipe(account, sizeof(account));
        Wipe(password, sizeof(password));
        return 2;
    }
    Copy(record.account, account);
    Copy(record.password, password);
    Wipe(password, sizeof(password));
    Wipe(account, sizeof(account));
    IUISdkLogin* login = Login();
    ret = login != nullptr ? login->LoginByAccount(record) : 1;
    Wipe(record.password, sizeof(record.password));
    Wipe(record.account, sizeof(record.account));
    return ret;
}

int LoginByAppid(const Json::Value& param) {
    const Json::Value& info = param["appIdAuthInfo"];
    for (const char* key :
         {"thirdUserId", "signature", "nonce", "userName", "email", "phoneNumber", "deptCode", "corpId"}) {
        if (!Has(info, key, IsString)) {
            CMD_LOG_INFO("LoginByAppid", "param error");
            return 1;
        }
    }
    if (!Has(info, "expireTime", IsNonNegativeInt64)) {
        CMD_LOG_INFO("LoginByAppid", "param error");
        return 1;
    }
    const std::string appId = HostValues::Instance().AppId();
    int failures = 0;
    Fit(appId, kAppIdWidth, failures);
    Fit(info["signature"].asString(), kSignatureWidth, failures);
    KivHostSdk::tagLoginByAppIdParam record{};
    static_assert(sizeof(record.corpId) == kCorpIdWidth && sizeof(record.nonce) == kNonceWidth &&
                  sizeof(record.userName) == kUserNameWidth && sizeof(record.email) == kEmailWidth &&
                  sizeof(record.phoneNumber) == kPhoneWidth && sizeof(record.deptCode) == kDeptWidth);
    failures += Copy(record.appId, appId);
    failures += Copy(record.signature, info["signature"].asString());
    failures += Copy(record.userId, info["thirdUserId"].asString());
    failures += Copy(record.corpId, info["corpId"].asString());
    failures += Copy(record.nonce, info["nonce"].asString());
    failures += Copy(record.userName, info["userName"].asString());
    failures += Copy(record.email, info["email"].asString());
    failures += Copy(record.phoneNumber, info["phoneNumber"].asString());
    failures += Copy(record.deptCode, info["deptCode"].asString());
    if (failures != 0) {
        CMD_LOG_ERROR("LoginByAppid", "secfunc fail, ret : %d", failures);
        return 1;
    }
    record.expireTime = info["expireTime"].asInt64();
    CMD_LOG_INFO("LoginByAppid",
                 "appId = %s, thirdUserId = %s, userName = %s, nonce = %s, email = %s, phone = %s, "
                 "signature length = %d, expireTime = %lld",
                 PublicUtil::MaskAccount(appId).c_str(), PublicUtil::MaskAccount(record.userId).c_str(),
                 PublicUtil::MaskString(info["userName"].asString(), false, true).c_str(),
                 PublicUtil::MaskString(info["nonce"].asString()).c_str(),
                 PublicUtil::MaskAccount(info["email"].asString()).c_str(),
                 PublicUtil::MaskString(info["phoneNumber"].asString(), true).c_str(),
                 static_cast<int>(info["signature"].asString().size()), static_cast<long long>(record.expireTime));
    IUISdkLogin* login = Login();
    return login != nullptr ? login->LoginByAppIdPrivate(record) : 1;
}

}  // namespace

int UISdkCmdInterface::login(const Json::Value& param) {
    return Guarded(1004, "UISdkCmdInterface::login", [&]() -> int {
        UTEvent::AddUTEventWithoutTime("LoginStart", 0, Json::Value());
        UTEvent::ReportCmd(1004);
        if (IsEmpty(param) || !Has(param, "authType", IsUInt)) {
            return RefuseParam(1004, "UISdkCmdInterface::login", "param is error");
        }
        const uint32_t authType = param["authType"].asUInt();
        HostValues::Instance().SetLoginKind(authType);
        CMD_LOG_INFO("login", "input from users, authType = %d", static_cast<int>(authType));
        if (authType != kAccountLogin && authType != kAppIdLogin) {
            CMD_LOG_INFO("login", "invalid auth type.");
            Reply(1004, 2, 1, 2);
            return 2;
        }
        if (SetLocalNetInfo() != 0) {
            Reply(1004, 1, 1, 1);
            return 1;
        }
        KivHostSdk::tagLoginByAccountParam record{};
        const int ret = authType == kAccountLogin ? LoginByAccount(param, record) : LoginByAppid(param);
        if (ret != 0) {
            CMD_LOG_INFO("login", "failed, ret=%d", ret);
            ReplyRefused(1004, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::loginByToken(const Json::Value& param) {
    return Guarded(1019, "UISdkCmdInterface::loginByToken", [&]() -> int {
        UTEvent::ReportCmd(1019);
        if (SetLocalNetInfo() != 0) {
            Reply(1019, 1, 1, 1);
            return 1;
        }
        if (IsEmpty(param)) return RefuseEmpty(1019, "UISdkCmdInterface::LoginByMiddleToken");
        if (!Has(param, "account", IsString) || !Has(param, "token", IsString)) {
            return RefuseParam(1019, "UISdkCmdInterface::LoginByMiddleToken", "param is error");
        }
        const std::string protectedAccount = param["account"].asString();
        CMD_LOG_INFO("LoginByMiddleToken", "input from users, account = %s",
                     PublicUtil::MaskAccount(protectedAccount).c_str());
        KivHostSdk::tagLoginByMiddleTokenParam record{};
        static_assert(sizeof(record.account) == kTokenAccountWidth);
        int ret = Decrypt(protectedAccount, record.account, sizeof(record.account));
        if (ret != 0) {
            Wipe(&record, sizeof(record));
            CMD_LOG_INFO("LoginByMiddleToken", "Decrypt account failed, ret=%d", ret);
            Reply(1019, 1, 1, ret);
            return 1;
        }
        ret = Decrypt(param["token"], record.middleToken);
        if (ret != 0) {
            CMD_LOG_INFO("LoginByMiddleToken", "Decrypt token failed, ret=%d", ret);
            Wipe(&record, sizeof(record));
            Reply(1019, 1, 1, ret);
            return 1;
        }
        IUISdkLogin* login = Login();
        ret = login != nullptr ? login->LoginByMiddleToken(record) : 1;
        if (Wipe(&record, sizeof(record)) != 0) CMD_LOG_ERROR("LoginByMiddleToken", "memset fail.");
        if (ret != 0) {
            CMD_LOG_INFO("loginByToken", "failed, ret=%d", ret);
            Reply(1019, 1, 1, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::LoginSSO(const Json::Value& param) {
    return Guarded(1079, "UISdkCmdInterface::LoginSSO", [&]() -> int {
        UTEvent::ReportCmd(1079);
        if (SetLocalNetInfo() != 0) {
            Reply(1079, 1, 1, 1);
            return 1;
        }
        if (IsEmpty(param)) return RefuseEmpty(1079, "UISdkCmdInterface::LoginBySSO");
        const Json::Value& info = param["ssoInfo"];
        int ret = 0;
        if (!Has(info, "domain", IsString) || !Has(info, "code", IsString) || !Has(info, "authServerType", IsUInt)) {
            CMD_LOG_INFO("LoginBySSO", "param error");
            ret = 1;
        }
        KivHostSdk::tagLoginBySSOParam record{};
        if (ret == 0) {
            const std::string domain = info["domain"].asString();
            const std::string code = info["code"].asString();
            int failures = 0;
            Fit(domain, kSsoDomainWidth, failures);
            Fit(code, kSsoCodeWidth, failures);
            failures += Copy(record.domain, domain);
            failures += Copy(record.ssoCode, code);
            record.authServerType = info["authServerType"].asUInt();
            if (failures != 0) {
                CMD_LOG_ERROR("LoginBySSO", "secfunc fail, ret : %d", failures);
                ret = 1;
            } else if (domain.empty() || code.empty()) {
                CMD_LOG_INFO("LoginBySSO", "domain or code is null");
                Reply(1079, 2, 1, 2);
                return 2;
            }
        }
        if (ret == 0) {
            IUISdkLogin* login = Login();
            ret = login != nullptr ? login->LoginBySSO(record) : 1;
        }
        if (ret != 0) {
            CMD_LOG_INFO("LoginSSO", "failed, ret=%d", ret);
            ReplyRefused(1079, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetSSOAuthorizeUrl(const Json::Value& param) {
    return Guarded(1078, "UISdkCmdInterface::GetSSOAuthorizeUrl", [&]() -> int {
        UTEvent::ReportCmd(1078);
        CMD_LOG_INFO("GetSSOAuthorizeUrl", "begin");
        if (IsEmpty(param)) return RefuseEmpty(1078, "UISdkCmdInterface::GetSSOAuthorizeUrl");
        if (!Has(param, "domain", IsString)) return RefuseParam(1078, "UISdkCmdInterface::GetSSOAuthorizeUrl");
        const std::string domain = param["domain"].asString();
        if (domain.empty()) {
            CMD_LOG_INFO("GetSSOAuthorizeUrl", "domain is empty");
            Reply(1078, 2, 2, 2);
            return 2;
        }
        if (SetLocalNetInfo() != 0) {
            Reply(1078, 1, 1, 1);
            return 1;
        }
        if (IUISdkLogin* login = Login()) login->GetSSOAuthorizeUrl(domain);
        CMD_LOG_INFO("GetSSOAuthorizeUrl", "end");
        return 0;
    });
}

int UISdkCmdInterface::LoginByThirdUserInfo(const Json::Value& param) {
    return Guarded(1165, "UISdkCmdInterface::LoginByThirdUserInfo", [&]() -> int {
        UTEvent::ReportCmd(1165);
        if (IsEmpty(param)) return RefuseEmpty(1165, "UISdkCmdInterface::LoginByThirdUserInfo");
        CMD_LOG_INFO("LoginByThirdUserInfo", "input from users");
        const Json::Value& info = param["thirdUserInfo"];
        if (!info.isNull() && !info.isObject()) return RefuseParam(1165, "UISdkCmdInterface::LoginByThirdUserInfo");
        const std::string key = StructConvertLiteUtil::ConvertJsonToKivThirdUserInfo(info);
        if (INativeConfService* conf = host::UiConf()) conf->LoginByThirdUserInfo(key.c_str());
        return 0;
    });
}

int UISdkCmdInterface::logout(const Json::Value&) {
    return Guarded(1005, "UISdkCmdInterface::logout", [&]() -> int {
        UTEvent::ReportCmd(1005);
        CMD_LOG_INFO("logout", "input from users");
        IUISdkLogin* login = Login();
        const int ret = login != nullptr ? login->Logout() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("logout", "failed, ret=%d", ret);
            Reply(1005, 1, 1, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::QueryNonce(const Json::Value&) {
    return Guarded(1133, "UISdkCmdInterface::QueryNonce", [&]() -> int {
        UTEvent::ReportCmd(1133);
        CMD_LOG_INFO("QueryNonce", "input from users");
        IUISdkLogin* login = Login();
        const int ret = login != nullptr ? login->QueryNonce() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("QueryNonce", "failed, result = %d ", ret);
            ReplyRefused(1133, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::RefreshMeetingToken(const Json::Value&) {
    return Guarded(1046, "UISdkCmdInterface::RefreshMeetingToken", [&]() -> int {
        UTEvent::ReportCmd(1046);
        CMD_LOG_INFO("RefreshMeetingToken", "input from users");
        IUISdkLogin* login = Login();
        const int ret = login != nullptr ? login->RefreshAccessToken() : 1;
        CMD_LOG_INFO("RefreshMeetingToken", "RefreshMeetingToken ret = %d", ret);
        if (ret == 0) {
            ReplyOk(1046);
        } else {
            Reply(1046, 1, 1, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetLoginState(const Json::Value&) {
    return Guarded(1178, "UISdkCmdInterface::GetLoginState", [&]() -> int {
        UTEvent::ReportCmd(1178);
        CMD_LOG_INFO("GetLoginState", "input from users");
        Json::Value data;
        data["loginState"] = HostLoginState::Instance().LastLoginState();
        ReplyOkWithData(1178, data);
        return 0;
    });
}

int UISdkCmdInterface::GetLoginToken(const Json::Value&) {
    return Guarded(1183, "UISdkCmdInterface::GetLoginToken", [&]() -> int {
        UTEvent::ReportCmd(1183);
        CMD_LOG_INFO("GetLoginToken", "input from users");
        char buffer[kLoginTokenBuffer] = {};
        Decrypt(HostLoginState::Instance().ProtectedLoginToken(), buffer, sizeof(buffer));
        Json::Value data;
        data["loginToken"] = PublicUtil::FieldText(buffer);
        ReplyOkWithData(1183, data);
        if (Wipe(buffer, sizeof(buffer)) != 0) CMD_LOG_ERROR("GetLoginToken", "memset fail");
        return 0;
    });
}

int UISdkCmdInterface::GetJwtToken(const Json::Value&) {
    return Guarded(1197, "UISdkCmdInterface::GetJwtToken", [&]() -> int {
        UTEvent::ReportCmd(1197);
        CMD_LOG_INFO("GetJwtToken", "input from users");
        std::unique_ptr<char[]> buffer(new char[kJwtBuffer]());
        const int ret = Decrypt(HostLoginState::Instance().ProtectedJwtToken(), buffer.get(), kJwtBuffer);
        if (ret != 0) {
            CMD_LOG_INFO("GetJwtToken", "Decrypt jwt failed, ret=%d", ret);
            Reply(1197, 1, 1, ret);
        } else {
            buffer[kJwtBuffer - 1] = '\0';
            Json::Value data;
            data["jwtToken"] = std::string(buffer.get());
            ReplyOkWithData(1197, data);
        }
        if (Wipe(buffer.get(), kJwtBuffer) != 0) CMD_LOG_ERROR("GetJwtToken", "memset fail");
        return 0;
    });
}
