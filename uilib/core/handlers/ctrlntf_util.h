#pragma once
// Small pieces the conference-control notification handlers share.

#include <string>

#include "Src/dialogs/msg_box.h"
#include "handlers/msg_handler_core.h"

namespace ctrlntf {

// `text` with its first `marker` ("%s", "%d") replaced by `value`; unchanged without the marker.
inline std::string ReplaceFirst(std::string text, const std::string& marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

// A box over the meeting frame's overlay, centred as boxes are; an empty cancel key gives one
// button.
inline MsgBoxParam FrameBox(const std::wstring& title, const std::wstring& message, const std::wstring& confirm,
                            const std::wstring& cancel, int32_t boxKind = 0) {
    MsgBoxParam param;
    param.boxKind = boxKind;
    param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
    param.hWndOwner = msg_handler::GetMsgBoxParentHwnd();
    param.titleKey = title;
    param.message = message;
    param.confirmKey = confirm;
    param.cancelKey = cancel;
    return param;
}

}  // namespace ctrlntf
