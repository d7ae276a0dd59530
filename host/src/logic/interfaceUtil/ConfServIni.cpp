#include "ConfServIni.h"

#include <fstream>
#include <sstream>
#include <strings.h>

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string StripQuotes(const std::string& value) {
    if (value.size() >= 2) {
        const char q = value.front();
        if ((q == '"' || q == '\'') && value.back() == q) return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

ConfServIni ConfServIni::Load(const std::string& path) {
    ConfServIni ini;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ini;
    ini.loaded_ = true;
    std::string raw;
    bool firstLine = true;
    while (std::getline(in, raw)) {
        if (firstLine && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        firstLine = false;
        const std::string line = Trim(raw);
        if (line.empty()) continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            Section section;
            section.name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            ini.sections_.push_back(std::move(section));
            continue;
        }
        if (ini.sections_.empty()) continue;
        ini.sections_.back().lines.push_back(line);
    }
    return ini;
}

const ConfServIni::Section* ConfServIni::Find(const std::string& section) const {
    for (const Section& s : sections_) {
        if (SameName(s.name, section)) return &s;
    }
    return nullptr;
}

std::string ConfServIni::GetString(const std::string& section, const std::string& key, size_t bufferSize,
                                   bool* found) const {
    if (found != nullptr) *found = false;
    if (bufferSize == 0) return std::string();
    const Section* s = Find(section);
    if (s == nullptr) return std::string();
    for (const std::string& line : s->lines) {
        if (line.front() == ';') continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (!SameName(Trim(line.substr(0, eq)), key)) continue;
        if (found != nullptr) *found = true;
        std::string value = StripQuotes(Trim(line.substr(eq + 1)));
        if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
        return value;
    }
    return std::string();
}

std::vector<std::string> ConfServIni::GetSectionLines(const std::string& section, size_t bufferSize,
                                                      bool* truncated) const {
    if (truncated != nullptr) *truncated = false;
    std::vector<std::string> lines;
    const Section* s = Find(section);
    if (s == nullptr || bufferSize < 2) return lines;
    size_t used = 1;  // the terminator after the last line
    for (const std::string& line : s->lines) {
        if (used + line.size() + 1 > bufferSize) {
            if (truncated != nullptr) *truncated = true;
            break;
        }
        used += line.size() + 1;
        lines.push_back(line);
    }
    return lines;
}
