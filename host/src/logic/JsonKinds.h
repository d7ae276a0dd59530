#pragma once
// The JSON value kinds the host writes, and reading a fixed text field up to its NUL.
#include <json/value.h>

#include <cstdint>
#include <string>

#include "kivLiteUtil.h"

namespace jsonkind {

template <size_t N>
std::string T(const char (&field)[N]) {
    return PublicUtil::FieldText(field);
}

inline Json::Value U(uint32_t v) { return Json::Value(static_cast<Json::UInt>(v)); }
inline Json::Value I(int32_t v) { return Json::Value(static_cast<Json::Int>(v)); }
inline Json::Value I64(int64_t v) { return Json::Value(static_cast<Json::Int64>(v)); }
inline Json::Value U64(uint64_t v) { return Json::Value(static_cast<Json::UInt64>(v)); }

}  // namespace jsonkind
