#include "infra/util/sensitive_word_filter.h"

#include <set>
#include <vector>

#include "infra/log/ui_logger.h"
#include "win32_text.h"

namespace {
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}
}  // namespace

SensitiveWordFilter* SensitiveWordFilter::GetInstance() {
    static SensitiveWordFilter instance;
    return &instance;
}

void SensitiveWordFilter::Clear() { m_root.children.clear(); }

void SensitiveWordFilter::LoadData(const std::string& words) {
    Clear();
    if (words.empty()) {
        return;
    }
    std::set<std::string> unique;
    std::string lengths;
    size_t start = 0;
    while (start <= words.size()) {
        size_t comma = words.find(',', start);
        if (comma == std::string::npos) {
            comma = words.size();
        }
        if (comma > start) {
            const std::string word = words.substr(start, comma - start);
            unique.insert(word);
            lengths += std::to_string(word.size()) + ",";
        }
        start = comma + 1;
    }
    // Only the lengths reach the log, never the words.
    LOG_INFO << "sensitiveWordListLog"
             << " = " << lengths;
    for (const std::string& word : unique) {
        Node* node = &m_root;
        for (char byte : AsciiLower(word)) {
            auto& child = node->children[static_cast<signed char>(byte)];
            if (!child) {
                child = std::make_unique<Node>();
            }
            node = child.get();
        }
        node->isEnd = true;
    }
}

size_t SensitiveWordFilter::MatchLength(const std::string& text, size_t position) const {
    return MatchLowered(AsciiLower(text), position);
}

size_t SensitiveWordFilter::MatchLowered(const std::string& lower, size_t position) const {
    const Node* node = &m_root;
    size_t followed = 0;
    bool endSeen = false;
    for (size_t i = position; i < lower.size(); ++i) {
        auto it = node->children.find(static_cast<signed char>(lower[i]));
        if (it == node->children.end()) {
            break;
        }
        node = it->second.get();
        ++followed;
        endSeen = endSeen || node->isEnd;
    }
    return endSeen ? followed : 0;
}

std::string SensitiveWordFilter::Filter(const std::string& text) const {
    if (text.empty() || m_root.children.empty()) {
        return text;
    }
    std::string copy = text;
    const std::string lower = AsciiLower(text);
    std::vector<bool> drop(text.size(), false);
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = MatchLowered(lower, i);
        if (n == 0) {
            continue;
        }
        const size_t units = win32::Utf8ToUtf16(std::string_view(text).substr(i, n)).size();
        for (size_t k = 0; k + units < n; ++k) {
            drop[i + k] = true;
        }
        copy.replace(i, n, n, '*');
    }
    std::string result;
    result.reserve(copy.size());
    for (size_t i = 0; i < copy.size(); ++i) {
        if (!drop[i]) {
            result.push_back(copy[i]);
        }
    }
    return result;
}
