#pragma once
// Helpers the receivers share: the bound call that carries a callback's copies to the UI thread,
// and the deep copies of the core SDK's lists and texts.

#include <exception>
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "callbacks/send_to_ui.h"
#include "infra/log/ui_logger.h"

namespace KIVSDK {

// Binds `member` of the sender's handler to `copies` (stored by value) and hands the call to the
// sender. False when the call could not be made (memory): nothing was posted, the caller logs it.
template <typename Member, typename... Copies>
bool PostBound(SendToUI& sender, int actionType, unsigned int userId, Member member, Copies&&... copies) noexcept {
    UICallback* callback = nullptr;
    try {
        callback = NewUICallback(std::bind(member, sender.Owner(), std::forward<Copies>(copies)...));
    } catch (...) {
        callback = nullptr;
    }
    if (callback == nullptr) {
        return false;
    }
    sender.SendCallbackToUI(callback, actionType, userId);
    return true;
}

// Runs a receiver's body so that nothing it throws (a copy running out of memory) reaches the
// core SDK's thread; such an event is lost like one whose call could not be allocated.
template <typename Body>
void Guarded(const char* allocFailText, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        try {
            LOG_WARN << allocFailText;
        } catch (...) {
        }
    }
}
template <typename Body>
void Guarded(Body&& body) noexcept {
    Guarded("new UICallback error!", std::forward<Body>(body));
}

// Receivers without a user pass all bits set.
constexpr unsigned int kNoUserId = 0xFFFFFFFFu;

// A by-value copy of an SDK record; a null record gives an all-zero one.
template <typename Record>
Record CopyRecord(const Record* record) noexcept {
    return record != nullptr ? *record : Record{};
}

// A text of the SDK, null becoming empty.
inline std::string CopyText(const char* text) noexcept {
    try {
        return text != nullptr ? std::string(text) : std::string();
    } catch (...) {
        return std::string();
    }
}

// The elements of an SDK list record (count and array) appended in order; a null array gives no
// element. False, with `out` emptied, when memory ran out.
template <typename ListRecord, typename Container>
bool CopyItems(const ListRecord& list, Container& out) noexcept {
    if (list.items == nullptr) {
        return true;
    }
    try {
        for (unsigned int i = 0; i < list.count; ++i) {
            out.push_back(list.items[i]);
        }
    } catch (...) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace KIVSDK
