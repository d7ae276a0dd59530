#pragma once
// Small pieces that the sharing handlers share: the hidden main window, the fixed text fields of
// the core SDK's records, the share source of the own share and the end of a received share.

#include <cstdint>
#include <cstring>
#include <string>

#include <memory>

#include "Src/dataconf/data_conf_view_info.h"
#include "include/KivUISdkRecords.h"
#include "mainwnd/startshare_records.h"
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

// Hands the data conference's status to the hidden main window (message 2079), when it exists.
void SendDataConfStatus(const DataConfStatusInfo& info);

// Opens the data view of a received share (message 2026; the window takes `info` over, null
// keeps the current share's view information) or closes it (message 2033).
void SendCreateDataView(HWND mainWnd, std::unique_ptr<DataConfViewInfo> info);
void SendCloseDataView(HWND mainWnd);

// Tells the host that no share is received any more: through the collaboration-mode report, or
// directly outside that mode.
void NotifyRecvStopped(NativeSdkMsgHandler& handler);

}  // namespace share_handler
