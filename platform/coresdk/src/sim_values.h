// Conversions between the SDK's argument types and JSON: the journal writes arguments with
// ToJson, the scenario's callbacks are built from JSON with FromJson into an Arena that owns
// (and afterwards poisons) everything a callback is given.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kiv_sdk.h"

namespace kivsim {

// Owns the memory of one callback's arguments. Poison() overwrites it and hands it to the
// quarantine, so that a receiver that keeps a pointer reads garbage (or, under AddressSanitizer,
// is stopped) instead of a later callback's data.
class Arena {
public:
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;
    };

    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    void* Alloc(std::size_t size);
    const char* Text(const std::string& text);
    template <class T>
    T* New(std::size_t count = 1) {
        static_assert(std::is_trivially_copyable_v<T>);
        return static_cast<T*>(Alloc(sizeof(T) * (count == 0 ? 1 : count)));
    }

    void Poison();

private:
    std::vector<Block> blocks_;
};

// Upper bound on the elements one scenario list may ask for.
constexpr std::size_t kMaxListItems = 4096;

template <class R>
struct RecordIo;  // defined for every record that has a field table, list or opaque layout

template <class R, class = void>
struct HasRecordIo : std::false_type {};
template <class R>
struct HasRecordIo<R, std::void_t<decltype(RecordIo<R>::Write(std::declval<const R&>()))>> : std::true_type {};

void CopyText(char* out, std::size_t capacity, const Json::Value& value);
std::string ReadText(const char* text, std::size_t capacity);

template <class T>
Json::Value ToJson(const T& value) {
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? Json::Value(value) : Json::Value(Json::nullValue);
    } else if constexpr (std::is_pointer_v<T>) {
        using R = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value == nullptr) return Json::Value(Json::nullValue);
        if constexpr (std::is_same_v<R, HWND__>) {
            return Json::Value(static_cast<Json::UInt64>(reinterpret_cast<std::uintptr_t>(value)));
        } else if constexpr (std::is_same_v<R, unsigned int> || std::is_same_v<R, int>) {
            return Json::Value("<out>");
        } else if constexpr (HasRecordIo<R>::value) {
            return RecordIo<R>::Write(*value);
        } else {
            return Json::Value(std::is_polymorphic_v<R> ? "<object>" : "<pointer>");
        }
    } else if constexpr (HasRecordIo<T>::value) {
        return RecordIo<T>::Write(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json::Value(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Json::Value(static_cast<Json::Int64>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json::Value(static_cast<Json::UInt64>(value));
    } else {
        return Json::Value("<value>");
    }
}

template <class T>
T NumberFrom(const Json::Value& j) {
    if (j.isBool()) return static_cast<T>(j.asBool() ? 1 : 0);
    if (j.isUInt64() && !j.isInt64()) return static_cast<T>(j.asUInt64());
    if (j.isInt64()) return static_cast<T>(j.asInt64());
    if (j.isDouble()) return static_cast<T>(j.asDouble());
    return T{};
}

// Builds one callback argument of type T from its JSON form; pointers point into the arena.
template <class T>
T FromJson(const Json::Value& j, Arena& arena) {
    if constexpr (std::is_same_v<T, const char*>) {
        return j.isString() ? arena.Text(j.asString()) : nullptr;
    } else if constexpr (std::is_pointer_v<T>) {
        using R = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (HasRecordIo<R>::value) {
            if (j.isNull()) return nullptr;
            R* record = arena.New<R>();
            RecordIo<R>::Read(j, *record, arena);
            return record;
        } else {
            return nullptr;
        }
    } else if constexpr (HasRecordIo<T>::value) {
        T record{};
        RecordIo<T>::Read(j, record, arena);
        return record;
    } else {
        return NumberFrom<T>(j);
    }
}

}  // namespace kivsim
