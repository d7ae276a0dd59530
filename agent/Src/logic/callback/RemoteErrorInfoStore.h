#pragma once
// The meeting service's error texts and tip styles, as the host last sent them. Written on
// the pump thread, read by the C API from any thread.

#include <map>
#include <shared_mutex>
#include <string>

class RemoteErrorInfoStore {
public:
    static RemoteErrorInfoStore& GetInstance();

    void ReplaceErrorMessages(const std::map<int, std::string>& messages);
    void ReplaceErrorTipStyles(const std::map<int, int>& styles);
    // The text for `code`, or the empty text.
    std::string FindErrorMessage(int code) const;
    // 0 unless the code has a text; then its show type, or 0 without one.
    int FindTipShowType(int code) const;

private:
    RemoteErrorInfoStore() = default;

    mutable std::shared_mutex lock_;
    std::map<int, std::string> errorMessages_;
    std::map<int, int> tipStyles_;
};
