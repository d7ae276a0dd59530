#pragma once
// The reason text the host receives with a result code: the given reason, or the error-code
// table's text when none was given, with the code appended when the host asked for it.

#include <cstdint>
#include <string>

// The host's switch (SetIsReasonIncludeCode of the meeting-service interface); off at start.
void SetIsReasonIncludeCode(bool include);
bool GetIsReasonIncludeCode();

// A non-empty reason unchanged unless the switch is on, the code is not 0 and the reason has no
// "[ORGError:" yet; an empty reason becomes the table's text, followed by the code whenever the
// switch is on.
std::string GetErrorDescWithCode(uint32_t code, const std::string& reason);
