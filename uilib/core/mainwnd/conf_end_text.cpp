// Kept apart from the handlers: the error table's header and the host's records both name the
// error-list record.

#include "infra/errors/error_msg.h"
#include "mainwnd/native_main_wnd.h"

std::string NativeMainWnd::ConfEndErrorText(int32_t code) { return ErrorMsg::GetInstance()->GetErrorMsg(code); }
