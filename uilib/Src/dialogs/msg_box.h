#pragma once
// The common message box, as far as the hidden main window's prompts use it: shown with its
// parameters, answered once through its buttons, keys or time-out, or closed from outside without
// an answer. It draws nothing; the open boxes can be listed and answered (the user's part).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "windef.h"

struct MsgBoxParam {
    int32_t layout = 0;
    int32_t boxKind = 0;
    HWND hWndParent = nullptr;
    HWND hWndOwner = nullptr;
    int32_t timeout = -1;
    int32_t style = 1;
    std::wstring titleKey = L"SHORTCUT_PROMPT";
    std::wstring message;
    std::wstring confirmKey = L"LANG_NATIVE_CONFIRM_YES";
    std::wstring cancelKey = L"LANG_NATIVE_CONFIRM_CANCEL";  // empty: one button
    std::wstring checkBoxKey;                                // empty: no check box
    bool isChecked = false;                                  // the check box's state when answered
    bool topmost = false;
    // A box with a key is not shown again while one with that key is open, nor for
    // `reshowInterval` seconds after it closed; empty: no key.
    std::wstring key;
    int32_t reshowInterval = 0;
    bool bringExistingToTop = false;  // a refused box brings the open one to the top
    // Meeting-state changes the open box follows (state id to its handler); none by default.
    std::map<int32_t, std::function<void(int32_t stateId)>> stateHandlers;
};

// Button ids of an answer.
constexpr int kMsgBoxConfirm = 1;
constexpr int kMsgBoxCancel = 2;
constexpr int kMsgBoxTimeout = 32000;
// The private message that closes a box from outside.
constexpr UINT kMsgBoxCloseMessage = 32868;

using MsgBoxAnswer = std::function<void(int button, const MsgBoxParam& param)>;

// Shows a box; its window handle, null when none was made. The answer runs at most once.
HWND ShowMsgBox(const MsgBoxParam& param, MsgBoxAnswer answer);
// Closes a box (or any window) with message 32868; a box closed so gives no answer.
void SendCloseWndMsg(HWND hwnd);
// Drops the records of these keys, so boxes with them may show again at once.
void ForgetMsgBoxKeys(const std::vector<std::wstring>& keys);

// The open boxes, oldest first, and the user's answer to one of them (false when it is not open).
std::vector<std::pair<HWND, MsgBoxParam>> OpenMsgBoxes();
bool AnswerMsgBox(HWND box, int button, bool checked = false);
