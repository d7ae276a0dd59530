// Verification, access-number, call-number, document and device-resource results; all go
// to the reserved sink.

#include <vector>

#include "../src/Util.h"
#include "CallbackManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::CopyText;
using agentrec::Member;
using agentrec::Text;

namespace {

// The reply's code; "msg" as received, without the UTF-8 step.
int RawCode(const Json::Value& result) {
    int code = 0;
    std::string ignored;
    CallbackManager::ReadCodeAndMsg(result, code, ignored);
    return code;
}

using SliderOp = void (KivAgentCallbackReserved::*)(int, const char*, const KivSliderParam*);

void SliderResult(const char* fn, const char* name, Json::Value& result, bool namedCopyLines, SliderOp op) {
    int code = 0;
    std::string msg;
    CallbackManager::ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "%s callback result code = %d, msg = %s", name, code, Text(result, "msg").c_str());
    KivSliderParam param{};
    const bool hasData = result.isObject() && result.isMember("data");
    if (hasData) {
        const Json::Value& data = Member(result, "data");
        const int shadow = CopyText(param.shadowImageName, Text(data, "shadowImageName"));
        if (shadow != 0)
            AGENT_LOG_FN(fn, kLogError,
                         namedCopyLines ? "shadowImageName strcpy fail, ret : %d" : "strcpy fail, ret : %d", shadow);
        const int slider = CopyText(param.sliderImageName, Text(data, "sliderImageName"));
        if (slider != 0)
            AGENT_LOG_FN(fn, kLogError,
                         namedCopyLines ? "sliderImageName strcpy fail, ret : %d" : "strcpy fail, ret : %d", slider);
        param.pointY = agentrec::UIntRule(data, "pointY");
    }
    if (auto* cb = CallbackManager::GetCallbackReserved())
        (cb->*op)(code, msg.c_str(), hasData ? &param : nullptr);
    else
        AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is NULL");
    AGENT_LOG_FN(fn, kLogInfo, "%s end", name);
}

// The document and device-resource handlers look at nothing while the sink is missing.
KivAgentCallbackReserved* SinkAtEntry(const char* fn, const char* line) {
    KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved();
    if (!cb) AGENT_LOG_FN(fn, kLogError, "%s", line);
    return cb;
}

// Code line and message of the document handlers; `utf8` runs the message's UTF-8 step.
int DocCodeAndMsg(const char* fn, const Json::Value& result, std::string& msg, bool utf8) {
    const int code = RawCode(result);
    AGENT_LOG_FN(fn, kLogInfo, "code = %d", code);
    msg = Text(result, "msg");
    if (utf8) msg = ToUtf8Text(std::move(msg));
    return code;
}

bool ObjectWithMembers(const Json::Value& v) { return v.isObject() && !v.empty(); }

}  // namespace

void CallbackManager::OnRequestVerifyCodeOrGetSliderResult(Json::Value& result) {
    SliderResult("CallbackManager::OnRequestVerifyCodeOrGetSliderResult", "OnRequestVerifyCodeOrGetSliderResult",
                 result, true, &KivAgentCallbackReserved::OnRequestVerifyCodeOrGetSliderResult);
}

void CallbackManager::OnRefreshSliderResult(Json::Value& result) {
    SliderResult("CallbackManager::OnRefreshSliderResult", "OnRefreshSliderResult", result, false,
                 &KivAgentCallbackReserved::OnRefreshSliderResult);
}

void CallbackManager::OnGetConfPstnAccessNumberResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnGetConfPstnAccessNumberResult";
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "OnGetConfPstnAccessNumberResult callback result code = %d, msg = %s", code,
                 Text(result, "msg").c_str());
    const Json::Value& data = Member(result, "data");
    std::string number = data.isString() ? data.asString() : std::string();
    // Handed on as a C string, so it ends at its first zero byte.
    const size_t nul = number.find('\0');
    if (nul != std::string::npos) number.resize(nul);
    number = ToUtf8Text(std::move(number));
    if (auto* cb = GetCallbackReserved())
        cb->OnGetConfPstnAccessNumberResult(code, msg.c_str(), number.c_str());
    else
        AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is NULL");
    AGENT_LOG_FN(fn, kLogInfo, "OnGetConfPstnAccessNumberResult end");
}

void CallbackManager::OnGetCtdCallNumberInfoResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnGetCtdCallNumberInfoResult";
    AGENT_LOG_FN(fn, kLogInfo, "callback result param = %s", result.toStyledString().c_str());
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    KivCtdCallNumberInfo info{};
    if (code == 0) {
        const Json::Value& data = Member(result, "data");
        const int country = CopyText(info.country, Text(data, "country"));
        info.callMode = agentrec::IntRule(data, "callMode");
        const int number = CopyText(info.callBackNumber, Text(data, "callBackNumber"));
        if (country != 0 || number != 0) {
            AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
            return;
        }
    }
    if (auto* cb = GetCallbackReserved()) cb->OnGetCtdCallNumberInfoResult(code, msg.c_str(), &info);
}

void CallbackManager::OnQueryDocFileListsResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnQueryDocFileListsResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "GetCallbackReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, true);
    std::vector<KivDocFileInfo> files;
    const Json::Value& list = Member(Member(result, "data"), "docFileList");
    if (code == 0 && !list.isNull() && !list.empty()) {
        const Json::ArrayIndex n = agentrec::CappedSize(fn, list);
        files.reserve(n);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            const Json::Value& e = list[i];
            KivDocFileInfo file{};
            file.fileId = agentrec::Int64Or0(e, "fileId");
            file.parentId = agentrec::Int64Or0(e, "parentId");
            if (CopyText(file.fileGuid, Text(e, "fileGuid")) != 0 || CopyText(file.name, Text(e, "name")) != 0) {
                AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
                return;
            }
            files.push_back(file);
        }
    }
    cb->OnQueryDocFileListResult(code, msg.c_str(), files.empty() ? nullptr : files.data(),
                                 static_cast<int>(files.size()));
}

void CallbackManager::OnDeleteDocumentResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnDeleteDocumentResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "GetCallbackReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, true);
    cb->OnDeleteDocumentResult(code, msg.c_str());
}

void CallbackManager::OnApplyDocOperateRightResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnApplyDocOperateRightResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "GetCallbackReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, true);
    KivApplyDocOperRightResult right{};
    if (code == 0 && CopyText(right.tempAccessUrl, Text(Member(result, "data"), "tempAccessUrl")) != 0) {
        AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
        return;
    }
    cb->OnApplyDocOperateRightResult(code, msg.c_str(), &right);
}

void CallbackManager::OnCreateFolderResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnCreateFolderResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "GetCallbackReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, true);
    const std::string guid = code == 0 ? agentrec::LooseText(Member(result, "data"), "fileGuid") : std::string();
    cb->OnCreateFolderResult(code, msg.c_str(), guid.c_str());
}

void CallbackManager::OnGetDeviceResourceResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnGetDeviceResourceResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "cbkApiObjReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, false);
    KivDeviceResource res{};
    const Json::Value& data = Member(result, "data");
    if (code == 0 && ObjectWithMembers(data)) {
        using agentrec::BoolRule;
        using agentrec::LooseUInt;
        int sum = 0;
        const Json::Value& concurrent = Member(data, "concurrentResource");
        if (ObjectWithMembers(concurrent)) {
            res.concurrentResource.isValid = BoolRule(concurrent, "isValid");
            sum += CopyText(res.concurrentResource.expireDate, Text(concurrent, "expireDate"));
        }
        const Json::Value& vmr = Member(data, "vmrResource");
        if (ObjectWithMembers(vmr)) {
            KivVmrResource& v = res.vmrResource;
            v.isValid = BoolRule(vmr, "isValid");
            sum += CopyText(v.vmrId, Text(vmr, "vmrId")) + CopyText(v.vmrConfId, Text(vmr, "vmrConfId")) +
                   CopyText(v.expireDate, Text(vmr, "expireDate")) + agentrec::CopySecret(v.guestPwd, vmr, "guestPwd");
            v.maxParties = LooseUInt(vmr, "maxParties");
            v.duration = LooseUInt(vmr, "duration");
            v.status = LooseUInt(vmr, "status");
        }
        const Json::Value& account = Member(data, "accessAccountResource");
        if (ObjectWithMembers(account)) {
            res.accessAccountResource.status = LooseUInt(account, "status");
            sum += CopyText(res.accessAccountResource.expireDate, Text(account, "expireDate"));
        }
        if (sum != 0) AGENT_LOG_FN(fn, kLogInfo, "secure function return error.");
        res.isResourceExpireNotify = BoolRule(data, "isResourceExpireNotify");
        res.resourceStatus = LooseUInt(data, "resourceStatus");
        res.isEnableShareVmr = BoolRule(data, "isEnableShareVmr");
    }
    cb->OnGetDeviceResourceResult(code, msg.c_str(), &res);
    // The meeting room's guest password stays nowhere after the call.
    agentrec::Wipe(&res, sizeof res);
}

void CallbackManager::OnQueryDocAccessUrlResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnQueryDocAccessUrlResult";
    KivAgentCallbackReserved* cb = SinkAtEntry(fn, "GetCallbackReserved is nullptr");
    if (!cb) return;
    std::string msg;
    const int code = DocCodeAndMsg(fn, result, msg, false);
    KivQueryDocAccessUrlResult access{};
    if (code == 0) {
        const Json::Value& data = Member(result, "data");
        if (CopyText(access.docAccessUrl, Text(data, "docAccessUrl")) != 0 ||
            CopyText(access.folderGuid, Text(data, "folderGuid")) != 0) {
            AGENT_LOG_FN(fn, kLogError, "memcpy_s error!");
            return;
        }
    }
    cb->OnQueryDocAccessUrlResult(code, msg.c_str(), &access);
}
