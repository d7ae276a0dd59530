#pragma once
// How the recording doubles journal an argument: numbers, flags and texts by value, the
// usage record field by field, any other record or pointer by its presence.
#include <json/value.h>

#include <string>
#include <type_traits>

#include "NativeSdk.h"

namespace kivtest {

inline Json::Value Describe(bool v) { return Json::Value(v); }

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> Json::Value Describe(T v) {
    if constexpr (std::is_enum_v<T>) {
        return Json::Value(static_cast<Json::Int64>(v));
    } else if constexpr (std::is_signed_v<T>) {
        return Json::Value(static_cast<Json::Int64>(v));
    } else {
        return Json::Value(static_cast<Json::UInt64>(v));
    }
}

inline Json::Value Describe(const char* text) { return text != nullptr ? Json::Value(text) : Json::Value(); }
inline Json::Value Describe(char* text) { return Describe(static_cast<const char*>(text)); }
inline Json::Value Describe(const std::string& text) { return Json::Value(text); }

inline Json::Value Describe(const KivHostSdk::tagUtilSpecialParam& r) {
    Json::Value v;
    v["eventId"] = std::string(r.eventId, strnlen(r.eventId, sizeof(r.eventId)));
    v["arg1"] = std::string(r.arg1, strnlen(r.arg1, sizeof(r.arg1)));
    v["arg2"] = std::string(r.arg2, strnlen(r.arg2, sizeof(r.arg2)));
    v["arg3"] = std::string(r.arg3, strnlen(r.arg3, sizeof(r.arg3)));
    v["args"] = std::string(r.args, strnlen(r.args, sizeof(r.args)));
    v["maxIntervalMs"] = r.maxIntervalMs;
    return v;
}

template <typename T>
requires std::is_class_v<T> Json::Value Describe(const T&) { return Json::Value("record"); }

template <typename T>
Json::Value Describe(T* pointer) {
    if (pointer == nullptr) return Json::Value();
    if constexpr (std::is_same_v<std::remove_cv_t<T>, KivHostSdk::tagUtilSpecialParam>) {
        return Describe(*pointer);
    } else if constexpr (std::is_arithmetic_v<std::remove_cv_t<T>> && !std::is_same_v<std::remove_cv_t<T>, char>) {
        return Describe(*pointer);
    } else {
        return Json::Value("pointer");
    }
}

}  // namespace kivtest
