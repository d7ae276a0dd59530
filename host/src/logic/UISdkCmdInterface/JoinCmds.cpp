// Joining by link, verification code, nonce, meeting details and signature.
#include "../../HostPorts.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../callback/loginEventCallback.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

INativeConfService* Conf() { return host::UiConf(); }

// Tests the keys in order; the first failure is logged with `line` and answered.
bool KeysPass(int cmdId, const char* function, const char* line, const Json::Value& param,
              std::initializer_list<std::pair<const char*, bool (*)(const Json::Value&)>> keys) {
    for (const auto& [key, test] : keys) {
        if (!Has(param, key, test)) {
            RefuseParam(cmdId, function, line);
            return false;
        }
    }
    return true;
}

void AnswerJoin(int cmdId, const char* function, const char* line, int ret) {
    if (ret == 0) return;
    HOST_LOG_INFO(function, line, ret);
    ReplyRefused(cmdId, ret);
}

}  // namespace

int UISdkCmdInterface::joinConfByLink(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::joinConfByLink";
    return Guarded(1020, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("JoinConfByLinkStart", 0, Json::Value());
        UTEvent::ReportCmd(1020);
        if (IsEmpty(param)) return RefuseEmpty(1020, kFn);
        if (!KeysPass(1020, kFn, "param error", param,
                      {{"random", IsString},
                       {"siteUrl", IsString},
                       {"name", IsString},
                       {"aliasCN", IsString},
                       {"aliasEN", IsString},
                       {"extendedField", IsString},
                       {"idPrefix", IsString},
                       {"isCloseSpk", IsBool},
                       {"confId", IsString},
                       {"isOfflineJoin", IsBool}})) {
            return 1;
        }
        const std::string siteUrl = param["siteUrl"].asString();
        const std::string name = param["name"].asString();
        const std::string idPrefix = param["idPrefix"].asString();
        const bool isCloseSpk = param["isCloseSpk"].asBool();
        const std::string confId = param["confId"].asString();
        const bool isOfflineJoin = param["isOfflineJoin"].asBool();
        CMD_LOG_INFO("joinConfByLink",
                     "input from users, param siteUrl = %s, name = %s, idPrefix = %s, isCloseSpk = %d, confId = %s, "
                     "isOfflineJoin = %d",
                     PublicUtil::MaskString(siteUrl).c_str(), PublicUtil::MaskString(name, false, true).c_str(),
                     PublicUtil::MaskString(idPrefix).c_str(), isCloseSpk ? 1 : 0, confId.c_str(),
                     isOfflineJoin ? 1 : 0);
        SetLoginConfig();
        KIV_SDK_NAMESPACE::JoinConfByLinkParam record{};
        record.isOpenSpk = isCloseSpk ? 0 : 1;
        int failures = Copy(record.siteUrl, siteUrl);
        failures += Copy(record.nickName, name);
        failures += Copy(record.confId, confId);
        // Fields the library's link record does not carry are still held to their widths.
        Fit(param["random"].asString(), 128, failures);
        Fit(param["aliasCN"].asString(), 256, failures);
        Fit(param["aliasEN"].asString(), 256, failures);
        Fit(param["extendedField"].asString(), 2048, failures);
        Fit(idPrefix, 32, failures);
        if (failures != 0) CMD_LOG_ERROR("joinConfByLink", "secure function return error.");
        INativeConfService* conf = Conf();
        AnswerJoin(1020, kFn, "failed, ret = %d", conf != nullptr ? conf->JoinConfByLink(&record) : 1);
        return 0;
    });
}

int UISdkCmdInterface::joinConfByVerifyLink(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::joinConfByVerifyLink";
    return Guarded(1035, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("AnonymousJoinConfByVerifyLinkStart", 0, Json::Value());
        UTEvent::ReportCmd(1035);
        CMD_LOG_INFO("joinConfByVerifyLink", "sdk joinConfByVerifyLink begin");
        if (IsEmpty(param)) return RefuseEmpty(1035, kFn);
        if (!KeysPass(1035, kFn, "sdk joinConfByVerifyLink param error", param,
                      {{"siteUrl", IsString},
                       {"random", IsString},
                       {"nickName", IsString},
                       {"confIdPrefix", IsString},
                       {"confId", IsString},
                       {"isOfflineJoin", IsBool}})) {
            return 1;
        }
        const std::string siteUrl = param["siteUrl"].asString();
        const std::string nickName = param["nickName"].asString();
        const std::string confId = param["confId"].asString();
        const bool isOfflineJoin = param["isOfflineJoin"].asBool();
        CMD_LOG_INFO("joinConfByVerifyLink",
                     "sdk joinConfByVerifyLink input from users, param siteUrl= %s, name = %s, confId = %s, "
                     "isOfflineJoin = %d",
                     PublicUtil::MaskString(siteUrl).c_str(), PublicUtil::MaskString(nickName, false, true).c_str(),
                     confId.c_str(), isOfflineJoin ? 1 : 0);
        SetLoginConfig();
        KIV_SDK_NAMESPACE::JoinConfByLinkParam record{};
        record.isVerifyLink = 1;
        int failures = Copy(record.siteUrl, siteUrl);
        failures += Copy(record.nickName, nickName);
        failures += Copy(record.confId, confId);
        Fit(param["random"].asString(), 128, failures);
        Fit(param["confIdPrefix"].asString(), 32, failures);
        if (failures != 0) CMD_LOG_ERROR("joinConfByVerifyLink", "secure function fail, ret : %d", failures);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->JoinConfByVerifyLink(&record) : 1;
        AnswerJoin(1035, kFn, "sdk joinConfByVerifyLink failed, ret = %d", ret);
        CMD_LOG_INFO("joinConfByVerifyLink", "sdk joinConfByVerifyLink ends with ret = %d", ret);
        return 0;
    });
}

int UISdkCmdInterface::anonymousJoinConfById(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::anonymousJoinConfById";
    return Guarded(1031, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("AnonymousJoinConfByIdStart", 0, Json::Value());
        UTEvent::ReportCmd(1031);
        if (IsEmpty(param)) return RefuseEmpty(1031, kFn);
        if (!KeysPass(1031, kFn, "sdk anonymousJoinConfById param error", param,
                      {{"confId", IsString}, {"password", IsString}, {"name", IsString}})) {
            return 1;
        }
        const std::string confId = param["confId"].asString();
        const std::string name = param["name"].asString();
        CMD_LOG_INFO("anonymousJoinConfById", "input from users, hasLogin = %d, param confId= %s, name = %s",
                     HostLoginState::Instance().IsLoggedIn() ? 1 : 0, confId.c_str(),
                     PublicUtil::MaskString(name, false, true).c_str());
        SetLoginConfig();
        KIV_SDK_NAMESPACE::AnonymousJoinConfParam record{};
        int failures = Copy(record.confId, confId);
        failures += Copy(record.password, param["password"].asString());
        failures += Copy(record.name, name);
        if (failures != 0) CMD_LOG_ERROR("anonymousJoinConfById", "secure function fail, ret : %d", failures);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->AnonymousJoinConfById(&record) : 1;
        Wipe(&record, sizeof(record));
        AnswerJoin(1031, kFn, "anonymousJoinConfById failed, ret = %d", ret);
        CMD_LOG_INFO("anonymousJoinConfById", "sdk anonymousJoinConfById end with ret = %d", ret);
        return 0;
    });
}

int UISdkCmdInterface::requestVerifyCodeOrGetSlider(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::requestVerifyCodeOrGetSlider";
    return Guarded(1033, kFn, [&]() -> int {
        UTEvent::ReportCmd(1033);
        CMD_LOG_INFO("requestVerifyCodeOrGetSlider", "sdk requestVerifyCodeOrGetSlider begin");
        if (IsEmpty(param)) return RefuseEmpty(1033, kFn);
        if (!KeysPass(1033, kFn, "sdk requestVerifyCodeOrGetSlider param error", param,
                      {{"phoneNumber", IsString}, {"countryCode", IsString}})) {
            return 1;
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->RequestVerifyCodeOrGetSlider(param["phoneNumber"].asCString(),
                                                                             param["countryCode"].asCString())
                                        : 1;
        AnswerJoin(1033, kFn, "requestVerifyCodeOrGetSlider failed, ret = %d", ret);
        CMD_LOG_INFO("requestVerifyCodeOrGetSlider", "sdk requestVerifyCodeOrGetSlider ends");
        return 0;
    });
}

int UISdkCmdInterface::checkSliderAndGetVerifyCode(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::checkSliderAndGetVerifyCode";
    return Guarded(1032, kFn, [&]() -> int {
        UTEvent::ReportCmd(1032);
        CMD_LOG_INFO("checkSliderAndGetVerifyCode", "sdk checkSliderAndGetVerifyCode begin");
        if (IsEmpty(param)) return RefuseEmpty(1032, kFn);
        if (!KeysPass(1032, kFn, "sdk checkSliderAndGetVerifyCode param error", param,
                      {{"pointX", IsInt}, {"slideTime", IsInt}})) {
            return 1;
        }
        if (INativeConfService* conf = Conf()) {
            conf->CheckSliderAndGetVerifyCode(param["pointX"].asInt(), param["slideTime"].asInt());
        }
        CMD_LOG_INFO("checkSliderAndGetVerifyCode", "sdk checkSliderAndGetVerifyCode ends");
        return 0;
    });
}

int UISdkCmdInterface::refreshSlider(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::refreshSlider";
    return Guarded(1036, kFn, [&]() -> int {
        UTEvent::ReportCmd(1036);
        CMD_LOG_INFO("refreshSlider", "sdk refreshSlider begin");
        if (IsEmpty(param)) return RefuseEmpty(1036, kFn);
        if (INativeConfService* conf = Conf()) conf->RefreshSliderNew();
        CMD_LOG_INFO("refreshSlider", "sdk refreshSlider ends");
        return 0;
    });
}

int UISdkCmdInterface::anonymousJoinConfByVerifyCode(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::anonymousJoinConfByVerifyCode";
    return Guarded(1034, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("AnonymouseJoinConfByVerifyCodeStart", 0, Json::Value());
        UTEvent::ReportCmd(1034);
        CMD_LOG_INFO("anonymousJoinConfByVerifyCode", "sdk anonymousJoinConfByVerifyCode begin");
        if (IsEmpty(param)) return RefuseEmpty(1034, kFn);
        if (!KeysPass(1034, kFn, "sdk anonymousJoinConfByVerifyCode param error", param,
                      {{"verifyCode", IsString}, {"autoRegMode", IsUInt}})) {
            return 1;
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr
                            ? conf->AnonymousJoinConfByVerifyCode(param["verifyCode"].asCString(),
                                                                  static_cast<int>(param["autoRegMode"].asUInt()))
                            : 1;
        AnswerJoin(1034, kFn, "anonymousJoinConfByVerifyCode failed, ret = %d", ret);
        CMD_LOG_INFO("anonymousJoinConfByVerifyCode", "sdk anonymousJoinConfByVerifyCode ends");
        return 0;
    });
}

int UISdkCmdInterface::JoinConfByConfDetail(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::JoinConfByConfDetail";
    return Guarded(1041, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("JoinConfByConfDetailStart", 0, Json::Value());
        UTEvent::ReportCmd(1041);
        if (IsEmpty(param)) return RefuseEmpty(1041, kFn);
        if (!KeysPass(1041, kFn, "param error", param,
                      {{"confId", IsString}, {"password", IsString}, {"accessCode", IsString}, {"confType", IsUInt}})) {
            return 1;
        }
        KIV_SDK_NAMESPACE::JoinConfByConfDetailParam record{};
        int failures = Copy(record.confId, param["confId"].asString());
        failures += Copy(record.password, param["password"].asString());
        failures += Copy(record.accessCode, param["accessCode"].asString());
        if (failures != 0) CMD_LOG_ERROR("JoinConfByConfDetail", "strcpy_s fail, ret : %d", failures);
        record.confType = param["confType"].asUInt() != 0 ? 1 : 0;
        record.supportTerminal = param["supportTerminal"].asBool() ? 0 : 5;
        record.isStopConflictConf = param["isStopConflictConf"].asBool() ? 1 : 0;
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->JoinConfByConfDetail(&record) : 1;
        Wipe(&record, sizeof(record));
        AnswerJoin(1041, kFn, "JoinConfByConfDetail failed, ret=%d ", ret);
        return 0;
    });
}

int UISdkCmdInterface::JoinMeetingByNonce(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::JoinMeetingByNonce";
    return Guarded(1076, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("JoinMeetingByNonceStart", 0, Json::Value());
        UTEvent::ReportCmd(1076);
        if (IsEmpty(param)) return RefuseEmpty(1076, kFn);
        if (!KeysPass(1076, kFn, "param error", param,
                      {{"nonce", IsString}, {"confId", IsString}, {"password", IsString}, {"name", IsString}})) {
            return 1;
        }
        SetLoginConfig();
        const std::string nonce = param["nonce"].asString();
        const std::string confId = param["confId"].asString();
        const std::string name = param["name"].asString();
        CMD_LOG_INFO("JoinMeetingByNonce", "input from users, nc length = %d, confId= %s, name = %s",
                     static_cast<int>(nonce.size()), confId.c_str(), PublicUtil::MaskString(name, false, true).c_str());
        KIV_SDK_NAMESPACE::JoinConfByNonceParam record{};
        int failures = Copy(record.nonce, nonce);
        failures += Copy(record.confId, confId);
        failures += Copy(record.password, param["password"].asString());
        failures += Copy(record.name, name);
        if (failures != 0) CMD_LOG_ERROR("JoinMeetingByNonce", "secure function return error.");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->JoinConfByNonce(&record) : 1;
        Wipe(&record, sizeof(record));
        AnswerJoin(1076, kFn, "failed, ret = %d", ret);
        return 0;
    });
}

int UISdkCmdInterface::AnonymousJoinConfBySignature(const Json::Value& param) {
    constexpr const char* kFn = "UISdkCmdInterface::AnonymousJoinConfBySignature";
    return Guarded(1123, kFn, [&]() -> int {
        UTEvent::AddUTEventWithoutTime("AnonymousJoinConfBySignatureStart", 0, Json::Value());
        UTEvent::ReportCmd(1123);
        CMD_LOG_INFO("AnonymousJoinConfBySignature", "sdk AnonymousJoinConfBySignature begin");
        if (IsEmpty(param)) return RefuseEmpty(1123, kFn);
        const char* line = "sdk AnonymousJoinConfBySignature param error";
        if (!KeysPass(1123, kFn, line, param,
                      {{"confId", IsString},
                       {"password", IsString},
                       {"name", IsString},
                       {"aliasCN", IsString},
                       {"aliasEN", IsString},
                       {"extendedField", IsString},
                       {"confRandom", IsString},
                       {"isCloseSpk", IsBool},
                       {"appAuthInfo", IsObject}})) {
            return 1;
        }
        const Json::Value& auth = param["appAuthInfo"];
        if (!KeysPass(1123, kFn, line, auth,
                      {{"corpId", IsString},
                       {"userId", IsString},
                       {"signature", IsString},
                       {"nonce", IsString},
                       {"expireTime", [](const Json::Value& v) { return v.isNumeric() && v.isInt64(); }}})) {
            return 1;
        }
        const std::string confId = param["confId"].asString();
        const std::string name = param["name"].asString();
        const std::string extendedField = param["extendedField"].asString();
        const std::string confRandom = param["confRandom"].asString();
        const std::string appId = HostValues::Instance().AppId();
        CMD_LOG_INFO("AnonymousJoinConfBySignature",
                     "input from users, appId = %s, param confId= %s, name = %s, aliasCN = %s, aliasEN = %s, "
                     "extendedField = %d, confRandom len = %d",
                     PublicUtil::MaskString(appId).c_str(), confId.c_str(),
                     PublicUtil::MaskString(name, false, true).c_str(),
                     PublicUtil::MaskString(param["aliasCN"].asString(), false, true).c_str(),
                     PublicUtil::MaskString(param["aliasEN"].asString(), false, true).c_str(),
                     static_cast<int>(extendedField.size()), static_cast<int>(confRandom.size()));
        SetLoginConfig();
        KIV_SDK_NAMESPACE::AnonymousJoinConfParam record{};
        int failures = Copy(record.confId, confId);
        failures += Copy(record.password, param["password"].asString());
        failures += Copy(record.name, name);
        failures += Copy(record.confRandom, confRandom);
        record.isOpenSpk = param["isCloseSpk"].asBool() ? 0 : 1;
        failures += Copy(record.aliasCN, param["aliasCN"].asString());
        failures += Copy(record.aliasEN, param["aliasEN"].asString());
        failures += Copy(record.extendedField, extendedField);
        KIV_SDK_NAMESPACE::AppAuthInfo& authInfo = record.authInfo;
        failures += Copy(authInfo.appId, appId);
        failures += Copy(authInfo.userId, auth["userId"].asString());
        failures += Copy(authInfo.corpId, auth["corpId"].asString());
        authInfo.expireTime = auth["expireTime"].asInt64();
        failures += Copy(authInfo.nonce, auth["nonce"].asString());
        failures += Copy(authInfo.signature, auth["signature"].asString());
        if (failures != 0) CMD_LOG_ERROR("AnonymousJoinConfBySignature", "secure function fail, ret : %d", failures);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->AnonymousJoinConf(&record) : 1;
        AnswerJoin(1123, kFn, "AnonymousJoinConfBySignature failed, ret = %d", ret);
        Wipe(&record, sizeof(record));
        CMD_LOG_INFO("AnonymousJoinConfBySignature", "sdk AnonymousJoinConfBySignature end with ret = %d", ret);
        return 0;
    });
}
