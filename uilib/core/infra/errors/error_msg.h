#pragma once
// Error tips by result code: the text (from the service's configuration or a language key)
// and the form of the tip; the host receives the whole list in the current language.

#include <json/json.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "include/KivUISdkRecords.h"
#include "infra/config/error_tip_param.h"

struct ErrorMsgInfo {
    std::string msgCn;
    std::string msgEn;
    std::string localizedKey;
    int showType = 0;  // 0 none, 1 toast, 2 or 3 message box with one button
};

// A one-button message box as the error tips open it.
struct ErrorMsgBox {
    std::wstring text;
    std::string confirmKey;
    std::string titleKey;
    std::string cancelKey;
    HWND parent = nullptr;
};

// What ErrorMsg asks of other units; each owner installs its entry when it starts.
struct ErrorMsgHooks {
    std::function<void(const ErrorTipParam&)> showToast;            // CTools::ShowToastWnd
    std::function<void(const ErrorMsgBox&)> showMsgBox;             // ShowMsgBox
    std::function<void(const tagKivErrorMsgListInfo&)> notifyList;  // NativeController
    std::function<HWND()> frameHwnd;
    std::function<HWND()> frameMaskHwnd;
};

namespace error_msg_detail {
struct BuiltInTip {
    int code;
    const char* key;
    int showType;
};
extern const BuiltInTip kBuiltInTips[];
extern const size_t kBuiltInTipCount;
}  // namespace error_msg_detail

class ErrorMsg {
public:
    static constexpr size_t kMaxRemoteText = 511;

    static ErrorMsg* GetInstance();

    std::string GetErrorMsg(int code);
    bool TryShowTip(int code, const ErrorTipParam& param);
    bool TryShowTipInFrame(int code);
    void UpdateRemoteErrorInfo(const Json::Value& errorConfig);
    void ClearRemoteErrorInfo();
    void NotifyErrorMsgList();

    ErrorMsgHooks& hooks() { return m_hooks; }
    size_t RemoteCount() const { return m_remote.size(); }

    ErrorMsg();

private:
    static std::string GetLocalizedMsg(const ErrorMsgInfo& info);
    static void FillErrorMsgList(tagKivErrorMsgListInfo& list, const std::map<int, ErrorMsgInfo>& layer);
    const ErrorMsgInfo* Find(int code) const;

    std::map<int, ErrorMsgInfo> m_builtIn;
    std::map<int, ErrorMsgInfo> m_remote;
    ErrorMsgHooks m_hooks;
};
