// The error texts of a new language go to the host from here: the error tips' header and the
// host's record header both declare the error-list record, so they stay in separate units.
#include "infra/errors/error_msg.h"
#include "mainwnd/native_main_wnd.h"

void NativeMainWnd::NotifyErrorMsgList() { ErrorMsg::GetInstance()->NotifyErrorMsgList(); }
