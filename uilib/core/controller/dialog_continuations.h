#pragma once
// Continuations of the controller's message boxes: what happens when the user presses a button
// or the box asks for its text. Button 1 is the confirm button; every other number is treated
// alike. Text kind 2 asks for the content text; every other kind gets an empty text.

#include <cstdint>
#include <functional>
#include <string>

#include "windef.h"

namespace controller_dialogs {

constexpr int kButtonConfirm = 1;
constexpr int kTextContent = 2;

using ResultContinuation = std::function<void(int button)>;
using TextProvider = std::function<std::wstring(int kind)>;

// Mute or unmute an interpreter once the user confirms; the box is forgotten whatever the button.
ResultContinuation MuteInterpreterResult(uint32_t userId, bool mute);
TextProvider MuteInterpreterText(const std::string& displayName);

// Remove a participant once the user confirms; the box is forgotten whatever the button.
ResultContinuation RemoveAttendeeResult(uint32_t userId, const std::string& displayName);
// participantKind 1 is the AI assistant.
TextProvider RemoveAttendeeText(const std::string& displayName, int32_t participantKind);

// Runs on AsyncManager's worker thread: marks a window as transparent to screen sharing.
std::function<void()> TransparentWindowTask(HWND window, int transparent);

}  // namespace controller_dialogs
