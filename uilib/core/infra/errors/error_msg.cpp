#include "infra/errors/error_msg.h"

#include <sstream>

#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"

ErrorMsg* ErrorMsg::GetInstance() {
    static ErrorMsg instance;
    return &instance;
}

ErrorMsg::ErrorMsg() {
    for (size_t i = 0; i < error_msg_detail::kBuiltInTipCount; ++i) {
        const auto& tip = error_msg_detail::kBuiltInTips[i];
        ErrorMsgInfo info;
        info.localizedKey = tip.key;
        info.showType = tip.showType;
        m_builtIn.emplace(tip.code, info);
    }
}

std::string ErrorMsg::GetLocalizedMsg(const ErrorMsgInfo& info) {
    const std::string& text = LangManager::s_langCode == "2052" ? info.msgCn : info.msgEn;
    return text.empty() ? LangManager::GetLangString(info.localizedKey) : text;
}

const ErrorMsgInfo* ErrorMsg::Find(int code) const {
    auto remote = m_remote.find(code);
    if (remote != m_remote.end()) {
        return &remote->second;
    }
    auto builtIn = m_builtIn.find(code);
    return builtIn == m_builtIn.end() ? nullptr : &builtIn->second;
}

std::string ErrorMsg::GetErrorMsg(int code) {
    if (code == 0) {
        return std::string();
    }
    const ErrorMsgInfo* info = Find(code);
    return info == nullptr ? std::string() : GetLocalizedMsg(*info);
}

bool ErrorMsg::TryShowTip(int code, const ErrorTipParam& param) {
    LOG_INFO << "errorCode"
             << " = " << code;
    if (code == 0) {
        return false;
    }
    const ErrorMsgInfo* info = Find(code);
    if (info == nullptr) {
        LOG_INFO << "not hit, tip is empty";
        return false;
    }
    const std::string text = GetLocalizedMsg(*info);
    LOG_INFO << "msgInfo.showType"
             << " = " << info->showType;
    if (info->showType == 1) {
        ErrorTipParam toast = param;
        toast.literalText = text;
        if (m_hooks.showToast) {
            m_hooks.showToast(toast);
        }
        return true;
    }
    if (info->showType == 2 || info->showType == 3) {
        ErrorMsgBox box;
        box.text = UTF8ToWString(text);
        box.confirmKey = info->showType == 2 ? "LANG_NATIVE_CONFIRM_YES" : "BTN_CANCLE_I_SEE";
        box.titleKey = "SHORTCUT_PROMPT";
        box.parent = m_hooks.frameMaskHwnd ? m_hooks.frameMaskHwnd() : nullptr;
        if (m_hooks.showMsgBox) {
            m_hooks.showMsgBox(box);
        }
        return true;
    }
    LOG_INFO << "can not be handled, showType=" << info->showType;
    return false;
}

bool ErrorMsg::TryShowTipInFrame(int code) {
    ErrorTipParam param(m_hooks.frameHwnd ? m_hooks.frameHwnd() : nullptr, std::string());
    return TryShowTip(code, param);
}

namespace {
std::string JsonString(const Json::Value& object, const char* key) {
    const Json::Value& value = object[key];
    return value.isString() ? value.asString() : std::string();
}

int JsonInt(const Json::Value& object, const char* key) {
    const Json::Value& value = object[key];
    if (value.isBool()) {
        return value.asBool() ? 1 : 0;
    }
    return value.isInt() ? value.asInt() : 0;
}

int StringToInt(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}
}  // namespace

void ErrorMsg::UpdateRemoteErrorInfo(const Json::Value& errorConfig) {
    if (!errorConfig.isArray()) {
        LOG_INFO << "errorMsgs is not array";
        return;
    }
    m_remote.clear();
    for (const Json::Value& element : errorConfig) {
        if (!element.isObject()) {
            LOG_INFO_M(UILogger::kModuleFrequent) << "element is not an object";
            continue;
        }
        const std::string codeText = JsonString(element, "errorCode");
        if (codeText.empty()) {
            LOG_INFO_M(UILogger::kModuleFrequent) << "errorCode is empty";
            continue;
        }
        const int code = StringToInt(codeText);
        if (code <= 0) {
            LOG_INFO_M(UILogger::kModuleFrequent) << "errorCode=" << codeText << ", le 0";
            continue;
        }
        const int showType = JsonInt(element, "showType");
        if (showType < 1 || showType > 3) {
            LOG_INFO_M(UILogger::kModuleFrequent) << "errorCode=" << codeText << ", showType is invalid";
            continue;
        }
        const std::string msgCn = JsonString(element, "msgCn");
        const std::string msgEn = JsonString(element, "msgEn");
        const std::string key = JsonString(element, "localizedKey");
        if (msgCn.size() > kMaxRemoteText || msgEn.size() > kMaxRemoteText) {
            LOG_INFO_M(UILogger::kModuleFrequent) << "errorCode=" << codeText << ", msgCn/msgEn is too long";
            continue;
        }
        const bool bothTexts = !msgCn.empty() && !msgEn.empty();
        if (!bothTexts && (key.empty() || LangManager::GetLangString(key).empty())) {
            LOG_INFO_M(UILogger::kModuleFrequent)
                << "errorCode=" << codeText << ", msgCn/msgEn/localizedKey is invalid";
            continue;
        }
        ErrorMsgInfo info;
        if (bothTexts) {
            info.msgCn = msgCn;
            info.msgEn = msgEn;
        }
        info.localizedKey = key;
        info.showType = showType;
        m_remote[code] = info;
    }
    NotifyErrorMsgList();
}

void ErrorMsg::ClearRemoteErrorInfo() {
    m_remote.clear();
    NotifyErrorMsgList();
}

void ErrorMsg::FillErrorMsgList(tagKivErrorMsgListInfo& list, const std::map<int, ErrorMsgInfo>& layer) {
    for (const auto& [code, info] : layer) {
        list.errorMsgList[code] = GetLocalizedMsg(info);
        if (info.showType != 0) {
            list.errorTipStyleList[code] = info.showType;
        }
    }
}

void ErrorMsg::NotifyErrorMsgList() {
    tagKivErrorMsgListInfo list;
    FillErrorMsgList(list, m_builtIn);
    FillErrorMsgList(list, m_remote);
    if (m_hooks.notifyList) {
        m_hooks.notifyList(list);
    }
}
