#pragma once
// Helpers of the conference-control result handlers.

#include <cstdint>
#include <string>

namespace ctrlres {

// `text` with its first `token` ("%s", "%d") replaced by `value`; unchanged without the token.
std::string ReplaceFirst(const std::string& text, const std::string& token, const std::string& value);

// The language text of `key` with its first "%s" replaced by the display name (UI language) of
// the participant `userId`.
std::string TextWithAttendeeName(const std::string& key, uint32_t userId);

// A frame toast that shows `text` itself instead of a key's text.
void ShowLiteralToast(const std::string& text);

}  // namespace ctrlres
