#include "CmdFrame.h"

#include <openssl/crypto.h>

#include <exception>

#include "../../HostPorts.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../appInfo.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

namespace cmdframe {

bool IsString(const Json::Value& v) { return v.isString(); }
bool IsBool(const Json::Value& v) { return v.isBool(); }
bool IsInt(const Json::Value& v) { return v.isNumeric() && v.isInt(); }
bool IsUInt(const Json::Value& v) { return v.isNumeric() && v.isUInt(); }
bool IsObject(const Json::Value& v) { return v.isObject(); }
bool IsArray(const Json::Value& v) { return v.isArray(); }
bool IsNonNegativeInt64(const Json::Value& v) { return v.isNumeric() && v.isInt64() && v.asInt64() >= 0; }

bool Has(const Json::Value& param, const char* key, bool (*test)(const Json::Value&)) {
    return param.isObject() && param.isMember(key) && test(param[key]);
}

bool IsEmpty(const Json::Value& param) { return !param.isObject() || param.empty(); }

void Reply(int cmdId, int code, int msgCode, int usage) {
    UISdkResponse::sendCallback(cmdId, code, BuildResultMsg(msgCode), usage);
}

void ReplyOk(int cmdId) { UISdkResponse::sendCallback(cmdId, 0, std::string(), 0); }

void ReplyOkWithData(int cmdId, const Json::Value& data) {
    UISdkResponse::sendCallback(cmdId, 0, std::string(), data, 0);
}

void ReplyRefused(int cmdId, int result) { Reply(cmdId, ConvertErrorCode(result), result, result); }

void ReplyResult(int cmdId, int result) {
    if (result == 0) {
        ReplyOk(cmdId);
    } else {
        ReplyRefused(cmdId, result);
    }
}

int AnswerRefusal(int cmdId, const char* function, int result) {
    if (result != 0) {
        HOST_LOG_INFO(function, "failed, result = %d ", result);
        ReplyRefused(cmdId, result);
    }
    return result;
}

int RefuseEmpty(int cmdId, const char* function) {
    HOST_LOG_INFO(function, "param is empty");
    Reply(cmdId, 1, 1, 1);
    return 1;
}

int RefuseParam(int cmdId, const char* function, const char* line) {
    HOST_LOG_INFO(function, "%s", line);
    Reply(cmdId, 1, 1, 1);
    return 1;
}

std::string Fit(const std::string& text, size_t width, int& failures) {
    if (text.size() < width) return text;
    failures += 162;
    return std::string();
}

int Wipe(void* data, size_t size) {
    if (data == nullptr || size == 0) return 22;
    OPENSSL_cleanse(data, size);
    return 0;
}

void WipeString(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

int Decrypt(const std::string& protectedText, char* buffer, size_t size) {
    return host::Tokens().Unprotect(protectedText, buffer, size);
}

int Guarded(int cmdId, const char* function, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        HOST_LOG_ERROR(function, "param conversion failed: %s", e.what());
    } catch (...) {
        HOST_LOG_ERROR(function, "param conversion failed");
    }
    try {
        Reply(cmdId, 1, 1, 1);
    } catch (...) {
        HOST_LOG_ERROR(function, "reply failed");
    }
    return 1;
}

int CallAndAnswer(int cmdId, const char* function, const std::function<int(INativeConfService&)>& call) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        HOST_LOG_INFO(function, "input from users");
        INativeConfService* conf = host::UiConf();
        AnswerRefusal(cmdId, function, conf != nullptr ? call(*conf) : 1);
        return 0;
    });
}

int CallAndAnswerWithParam(int cmdId, const char* function, const Json::Value& param,
                           const std::function<int(INativeConfService&)>& call) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        if (IsEmpty(param)) return RefuseEmpty(cmdId, function);
        HOST_LOG_INFO(function, "input from users");
        INativeConfService* conf = host::UiConf();
        AnswerRefusal(cmdId, function, conf != nullptr ? call(*conf) : 1);
        return 0;
    });
}

int HandLoginNetInfo(const char* function, bool stopOnMisfit) {
    if (IUISdkLogin* login = host::UiLogin()) login->SetLocalIp(AppInfo::GetLocalIpAddress().c_str());
    HostValues& values = HostValues::Instance();
    KivHostSdk::tagServerInfo server{};
    const int ret = Copy(server.serverAddr, values.ServerAddress());
    if (ret != 0) {
        HOST_LOG_ERROR(function, "secfunc fail, ret : %d", ret);
        if (stopOnMisfit) return 1;
    }
    server.serverPort = values.ServerPort();
    if (IUISdkLogin* login = host::UiLogin()) login->SetServerAddress(server);
    KIV_SDK_NAMESPACE::CAVerifyInfo verify{};
    verify.verifyMode = values.EffectiveVerifyMode();
    if (INativeConfService* conf = host::UiConf()) conf->SetCAVerifyInfo(&verify);
    return 0;
}

}  // namespace cmdframe
