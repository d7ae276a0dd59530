#pragma once
// Copies that requests hand to the UI thread, and their release. Internal to the manager.

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "infra/async/async_manager.h"
#include "mainwnd/request_owner.h"
#include "uithread/native_main_wnd_manager.h"

// Declares `hwnd` as the live main window, or writes the invalid-window line under the calling
// method's name and returns `failure`.
#define NATIVE_REQUIRE_MAIN_WND(hwnd, failure)    \
    const HWND hwnd = LiveMainWnd();              \
    if (hwnd == nullptr) {                        \
        LOG_ERR << "mainHWND_ is invalid window"; \
        return failure;                           \
    }

namespace native_request {

// A heap copy, or null when memory is short: a flat record zero-filled and copied whole, any
// other record copied member by member.
template <class T>
T* CopyOf(const T* source) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        T* copy = new (std::nothrow) T;
        if (copy != nullptr) {
            std::memset(static_cast<void*>(copy), 0, sizeof(T));
            std::memcpy(static_cast<void*>(copy), source, sizeof(T));
        }
        return copy;
    } else {
        try {
            return new T(*source);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
}

inline std::string* CopyText(const std::string& text) {
    try {
        return new std::string(text);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Overwrites a flat record (or a text's characters) before its memory goes back.
template <class T>
void Wipe(T* record) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        native_main_wnd_detail::ClearBytes(record, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        native_main_wnd_detail::ClearBytes(record->data(), record->size());
    }
}

template <class T>
void WipeAndDelete(T* record) {
    if (record != nullptr) {
        Wipe(record);
        delete record;
    }
}

// A task's own copy, wiped when the task is destroyed (also when it never runs).
template <class T>
std::shared_ptr<const T> WipedCopy(const T& record) {
    return std::shared_ptr<const T>(new T(record), [](const T* copy) { WipeAndDelete(const_cast<T*>(copy)); });
}

inline std::shared_ptr<const std::string> WipedText(const std::string& text) { return WipedCopy(text); }

// The attendee list of a booking or edit record: the count and the pointer to its array.
inline auto& AttendeesOf(BookConfParam& r) { return r.attendees; }
inline uint32_t AttendeeCountOf(const BookConfParam& r) { return r.numOfAttendee; }
inline auto& AttendeesOf(CycleConfParam& r) { return r.attendees; }
inline uint32_t AttendeeCountOf(const CycleConfParam& r) { return r.numOfAttendee; }
inline auto& AttendeesOf(EditConfParam& r) { return r.attendees; }
inline uint32_t AttendeeCountOf(const EditConfParam& r) { return r.numOfAttendee; }
inline auto& AttendeesOf(ModifyCycleConfParam& r) { return r.attendees; }
inline uint32_t AttendeeCountOf(const ModifyCycleConfParam& r) { return r.numOfAttendee; }

// A new array with the caller's `count` records, or null (also for a list too large to size
// in 32 bits). A copy never points at the caller's array.
template <class T>
std::remove_const_t<T>* CopyArray(T* source, uint32_t count) {
    using Element = std::remove_const_t<T>;
    if (count == 0 || source == nullptr) {
        return nullptr;
    }
    if (count > std::numeric_limits<uint32_t>::max() / sizeof(Element)) {
        return nullptr;
    }
    Element* copy = new (std::nothrow) Element[count];
    if (copy != nullptr) {
        std::memcpy(static_cast<void*>(copy), source, sizeof(Element) * count);
    }
    return copy;
}

// The record with its own attendee list; null when either cannot be allocated.
template <class Record>
Record* DeepCopyBooking(const Record* source) {
    Record* copy = CopyOf(source);
    if (copy == nullptr) {
        return nullptr;
    }
    auto& attendees = AttendeesOf(*copy);
    const auto callers = attendees;
    attendees = nullptr;
    if (AttendeeCountOf(*copy) != 0 && callers != nullptr) {
        attendees = CopyArray(callers, AttendeeCountOf(*copy));
        if (attendees == nullptr) {
            WipeAndDelete(copy);
            return nullptr;
        }
    }
    return copy;
}

// Frees a booking or edit copy: its attendee array first, then the record, zeroed.
template <class Record>
void ReleaseBooking(Record* record) {
    if (record == nullptr) {
        return;
    }
    auto& attendees = AttendeesOf(*record);
    delete[] attendees;
    attendees = nullptr;
    WipeAndDelete(record);
}

// The create record with its own attendee array (null pointer for an empty list).
inline CreateConfInfo* DeepCopyCreate(const CreateConfInfo* source) {
    CreateConfInfo* copy = CopyOf(source);
    if (copy == nullptr) {
        return nullptr;
    }
    const AttendeeBaseInfo* callers = copy->attendees;
    copy->attendees = nullptr;
    if (copy->numOfAttendee != 0) {
        copy->attendees = CopyArray(callers, copy->numOfAttendee);
        if (copy->attendees == nullptr && callers != nullptr) {
            WipeAndDelete(copy);
            return nullptr;
        }
    }
    return copy;
}

inline void ReleaseCreate(CreateConfInfo* record) {
    if (record == nullptr) {
        return;
    }
    delete[] record->attendees;
    record->attendees = nullptr;
    WipeAndDelete(record);
}

}  // namespace native_request

template <class Record>
void NativeMainWndManager::PostSendTask(HWND hwnd, UINT message, const Record& record, LPARAM lParam) {
    auto copy = native_request::WipedCopy(record);
    PostWeakTask(
        [hwnd, message, copy, lParam] { SendMessageW(hwnd, message, reinterpret_cast<WPARAM>(copy.get()), lParam); });
}

template <class Record>
int NativeMainWndManager::PostRecordCopy(UINT message, const Record* param, LPARAM lParam) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        if (Record* copy = native_request::CopyOf(param)) {
            PostOwned(hwnd, message, reinterpret_cast<WPARAM>(copy), lParam);
        }
    }
    return 0;
}
