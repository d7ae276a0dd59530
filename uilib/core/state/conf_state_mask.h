#pragma once
// Masked forms of names, numbers, identifiers and tokens for the store's log lines.

#include <string>

namespace conf_state_mask {

// First character and "***"; empty stays empty.
inline std::string Short(const std::string& text) { return text.empty() ? std::string() : text.substr(0, 1) + "***"; }

// First three and last two characters around "***" from six characters on, else the short form.
inline std::string Long(const std::string& text) {
    if (text.size() >= 6) {
        return text.substr(0, 3) + "***" + text.substr(text.size() - 2);
    }
    return Short(text);
}

// First and last character around "***"; "***" alone for one character, the short form up to five.
inline std::string Token(const std::string& token) {
    if (token.size() <= 1) {
        return "***";
    }
    if (token.size() <= 5) {
        return Short(token);
    }
    return token.substr(0, 1) + "***" + token.substr(token.size() - 1);
}

// Host names and addresses keep their first three characters.
inline std::string Address(const std::string& address) {
    return address.size() <= 3 ? std::string("***") : address.substr(0, 3) + "***";
}

}  // namespace conf_state_mask
