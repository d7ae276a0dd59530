#pragma once
// Replaces the service's sensitive words in outgoing chat texts by asterisks. UI thread only.

#include <map>
#include <memory>
#include <string>

class SensitiveWordFilter {
public:
    static SensitiveWordFilter* GetInstance();

    // Replaces the word set with the words of a comma-separated UTF-8 text.
    void LoadData(const std::string& words);
    // Every match becomes one asterisk per UTF-16 unit of the matched text.
    std::string Filter(const std::string& text) const;
    void Clear();

    // Bytes of the path followed from `position` when a word ends on it, else 0.
    size_t MatchLength(const std::string& text, size_t position) const;

    SensitiveWordFilter() = default;

private:
    struct Node {
        std::map<signed char, std::unique_ptr<Node>> children;
        bool isEnd = false;
    };
    size_t MatchLowered(const std::string& lower, size_t position) const;

    Node m_root;
};
