#pragma once
// The parameters of a toast, from whoever wants one shown to the toast window.

#include <string>

#include "windef.h"

struct ErrorTipParam {
    ErrorTipParam(HWND owner = nullptr, std::string key = std::string());

    HWND hWndMsg = nullptr;
    bool isToast = true;  // the sharing form is used while the user sends data
    std::string textKey;
    std::string literalText;  // shown instead of the key's text when not empty
    int coverLast = 1;
    int level = 0;
    int delayTime = 4000;
    int needButton = 0;
    std::string extraText;
    std::wstring extraWideText;
    int extraValue1 = 0;
    int extraValue2 = 0;
};
