#pragma once
// The conventions that every event handler of NativeSdkMsgHandler follows: where toasts and boxes
// are owned, the error-table check before a handler's own text, the result table of a handler,
// the boxes a handler keeps open, and timed calls into the core SDK (CTRL_SDK_CALL). All of them
// run on the UI thread.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "controller/sdk_call.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/config/error_tip_param.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "windef.h"

// The core SDK's time-out; most result tables give it a key of their own.
constexpr int32_t kSdkErrTimeout = 414100003;

// One row of a handler's result table: a code and the text key shown for it.
struct ResultTipEntry {
    int32_t code;
    const char* key;
};

class ConfFrameWorkWnd;

namespace msg_handler {

// The meeting frame object that the hidden main window owns (it exists while that window does,
// with or without a frame window); null without the main window. UI thread only.
ConfFrameWorkWnd* GetConfFrameWorkWnd();

// The meeting frame window and its overlay through the registered frame interface
// (infra/config/frame_accessors.h); null when no meeting frame exists.
HWND GetFrameWorkHwnd();
HWND GetFrameWorkMaskHwnd();
// The window a box is centred over: the meeting frame, else the desktop window.
HWND GetMsgBoxParentHwnd();

// A toast parameter owned by the meeting frame with the text key; every other field at its
// default.
ErrorTipParam MakeToastParam(const std::string& key);
// The toast convention: shows the parameter (a frame-owned toast of `key` in the short form).
void ShowToast(const ErrorTipParam& param);
void ShowToast(const std::string& key);

// The error-table check: true when the tables showed their own tip for `result` (never for 0).
bool TryShowErrorTip(int32_t result);
bool TryShowErrorTip(int32_t result, const ErrorTipParam& param);

// The text key of `result` in a handler's table, in the table's order; `defaultKey` (may be null)
// for any other non-zero result; null when nothing applies (always for 0).
const char* ChooseResultKey(int32_t result, std::initializer_list<ResultTipEntry> table,
                            const char* defaultKey = nullptr);

// The result convention after the entry line: the error-table check, else the key that the table
// chooses shown as a frame toast. Returns the key shown, or null when the handler's own text was
// not shown (the tables showed theirs, or nothing matched).
const char* ShowResultTip(int32_t result, std::initializer_list<ResultTipEntry> table,
                          const char* defaultKey = nullptr);

// Whether a handle kept for a box names an open window.
bool IsBoxOpen(HWND hwnd);
// Closes the box kept in `member` without its answer running and clears the member; logs
// "EndAsynMsgBox " and `memberName` when a name is given. Nothing for a member that names no
// window.
void CloseAsyncBox(HWND& member, const char* memberName = nullptr);
// Shows a box without waiting; the window is stored in `member` and returned (null when none was
// made).
HWND ShowAsyncBox(HWND& member, const MsgBoxParam& param, MsgBoxAnswer answer);

// The one-button notice: title "SHORTCUT_PROMPT", the content key, button "BTN_CANCLE_I_SEE",
// owned by the meeting frame, no answer.
// With a key, the box is held back while one with that key is open or for `reshowSeconds` after.
HWND ShowNoticeBox(const std::wstring& contentKey, int32_t displayKind, const std::wstring& key = std::wstring(),
                   int32_t reshowSeconds = 0);

// The whiteboard sharing owners into the meeting state.
void UpdateWhiteBoardSharingList(const std::vector<ConfState::WhiteBoardShareInfo>& list);

}  // namespace msg_handler
