#include "RemoteErrorInfoStore.h"

#include <mutex>

RemoteErrorInfoStore& RemoteErrorInfoStore::GetInstance() {
    static RemoteErrorInfoStore store;
    return store;
}

void RemoteErrorInfoStore::ReplaceErrorMessages(const std::map<int, std::string>& messages) {
    std::unique_lock lk(lock_);
    errorMessages_ = messages;
}

void RemoteErrorInfoStore::ReplaceErrorTipStyles(const std::map<int, int>& styles) {
    std::unique_lock lk(lock_);
    tipStyles_ = styles;
}

std::string RemoteErrorInfoStore::FindErrorMessage(int code) const {
    std::shared_lock lk(lock_);
    const auto it = errorMessages_.find(code);
    return it == errorMessages_.end() ? std::string() : it->second;
}

int RemoteErrorInfoStore::FindTipShowType(int code) const {
    std::shared_lock lk(lock_);
    if (errorMessages_.find(code) == errorMessages_.end()) return 0;
    const auto it = tipStyles_.find(code);
    return it == tipStyles_.end() ? 0 : it->second;
}
