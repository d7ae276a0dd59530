#pragma once
// The host's settings file "conf_serv.ini", read the way the profile-string functions
// read an INI file: section and key names match without regard to case, values lose
// the blanks around them and one pair of enclosing quotes, and every read goes into a
// buffer of fixed size.
#include <cstddef>
#include <string>
#include <vector>

class ConfServIni {
public:
    // A missing or unreadable file reads as a file without sections.
    static ConfServIni Load(const std::string& path);

    // The value of `key` in `section`, cut to bufferSize - 1 bytes; empty when missing.
    // `found` is false when the section or key is missing (the text is then empty).
    std::string GetString(const std::string& section, const std::string& key, size_t bufferSize,
                          bool* found = nullptr) const;
    // Every non-blank line of `section` in file order, each whole ("key=value" or a line
    // without "="). Lines that would not fit a buffer of `bufferSize` bytes (each line
    // and its terminator, plus the final terminator) are left out; `truncated` tells.
    std::vector<std::string> GetSectionLines(const std::string& section, size_t bufferSize,
                                             bool* truncated = nullptr) const;
    bool loaded() const { return loaded_; }

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };
    const Section* Find(const std::string& section) const;
    std::vector<Section> sections_;
    bool loaded_ = false;
};
