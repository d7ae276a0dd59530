#pragma once
// Small pieces that the sharing handlers share: the hidden main window, the fixed text fields of
// the core SDK's records, the share source of the own share and the end of a received share.

#include <cstdint>
#include <cstring>
#include <string>

#include "include/KivUISdkRecords.h"
#include "windef.h"

class NativeSdkMsgHandler;

namespace share_handler {

// A fixed text field as a string, bounded by the field even without its terminating NUL.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Copies a text field into one of the same or larger size; a longer text is cut at the field.
template <size_t To, size_t From>
void CopyField(char (&to)[To], const char (&from)[From]) {
    const size_t length = strnlen(from, From < To ? From : To - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

// The hidden main window, or null when it does not exist.
HWND MainWnd();

// The type of the own current share: 0, 1 and 2 as they are, anything else 4 (none).
int32_t CurrentShareType();

// The share-source block of the host's share record from the own current share.
void FillShareSource(tagKivShareStateInfo& info);

// Shows the own share's control (message 2052 with its information) on the hidden main window.
void ShowDataControl(HWND mainWnd);

// Tells the host that no share is received any more: through the collaboration-mode report, or
// directly outside that mode.
void NotifyRecvStopped(NativeSdkMsgHandler& handler);

}  // namespace share_handler
