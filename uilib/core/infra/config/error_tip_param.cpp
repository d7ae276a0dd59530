#include "infra/config/error_tip_param.h"

#include "state/conf_state.h"

ErrorTipParam::ErrorTipParam(HWND owner, std::string key)
    : hWndMsg(owner), isToast(!ConfState::GetInstance()->GetIsSendData()), textKey(std::move(key)) {}
