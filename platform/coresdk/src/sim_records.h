// JSON readers and writers of the SDK's records, made from their field tables.
#pragma once

#include "sim_values.h"

namespace kivsim {

#define KIVSIM_READ(kind, ...) KIVSIM_READ_##kind(__VA_ARGS__)
#define KIVSIM_READ_TEXT(name, bytes) \
    if (j.isMember(#name)) CopyText(r.name, bytes, j[#name]);
#define KIVSIM_READ_SECRET(name, bytes) KIVSIM_READ_TEXT(name, bytes)
#define KIVSIM_READ_U32(name) \
    if (j.isMember(#name)) r.name = NumberFrom<std::uint32_t>(j[#name]);
#define KIVSIM_READ_I32(name) \
    if (j.isMember(#name)) r.name = NumberFrom<std::int32_t>(j[#name]);
#define KIVSIM_READ_U64(name) \
    if (j.isMember(#name)) r.name = NumberFrom<std::uint64_t>(j[#name]);
#define KIVSIM_READ_I64(name) \
    if (j.isMember(#name)) r.name = NumberFrom<std::int64_t>(j[#name]);
#define KIVSIM_READ_U32A(name, count)                                         \
    if (j[#name].isArray()) {                                                 \
        for (Json::ArrayIndex i = 0; i < j[#name].size() && i < (count); ++i) \
            r.name[i] = NumberFrom<std::uint32_t>(j[#name][i]);               \
    }
#define KIVSIM_READ_PAD(name, bytes)
#define KIVSIM_READ_PTR(name, type)
#define KIVSIM_READ_REC(name, type) \
    if (j.isMember(#name)) RecordIo<KIVSDK::type>::Read(j[#name], r.name, arena);
// An array given as JSON items; its count field follows the items unless the JSON sets it.
#define KIVSIM_READ_ITEMS(name, type, countField)                                                 \
    if (j[#name].isArray()) {                                                                     \
        std::size_t n = j[#name].size() < kMaxListItems ? j[#name].size() : kMaxListItems;        \
        r.name = arena.New<KIVSDK::type>(n);                                                      \
        for (std::size_t i = 0; i < n; ++i)                                                       \
            RecordIo<KIVSDK::type>::Read(j[#name][static_cast<Json::ArrayIndex>(i)], r.name[i], arena); \
        if (!j.isMember(#countField)) r.countField = static_cast<std::uint32_t>(n);               \
    }

// Empty texts and zero numbers are left out, so that a journal line shows what was set.
#define KIVSIM_WRITE(kind, ...) KIVSIM_WRITE_##kind(__VA_ARGS__)
#define KIVSIM_WRITE_TEXT(name, bytes) \
    if (r.name[0] != '\0') j[#name] = ReadText(r.name, bytes);
#define KIVSIM_WRITE_SECRET(name, bytes) \
    if (r.name[0] != '\0') j[#name] = "******";
#define KIVSIM_WRITE_U32(name) \
    if (r.name != 0) j[#name] = static_cast<Json::UInt>(r.name);
#define KIVSIM_WRITE_I32(name) \
    if (r.name != 0) j[#name] = static_cast<Json::Int>(r.name);
#define KIVSIM_WRITE_U64(name) \
    if (r.name != 0) j[#name] = static_cast<Json::UInt64>(r.name);
#define KIVSIM_WRITE_I64(name) \
    if (r.name != 0) j[#name] = static_cast<Json::Int64>(r.name);
#define KIVSIM_WRITE_U32A(name, count)                                                                     \
    for (std::size_t i = 0; i < (count); ++i) {                                                            \
        if (r.name[i] != 0) {                                                                              \
            for (std::size_t k = 0; k < (count); ++k) j[#name].append(static_cast<Json::UInt>(r.name[k])); \
            break;                                                                                         \
        }                                                                                                  \
    }
#define KIVSIM_WRITE_PAD(name, bytes)
#define KIVSIM_WRITE_PTR(name, type)
#define KIVSIM_WRITE_REC(name, type)                                   \
    if (Json::Value sub = RecordIo<KIVSDK::type>::Write(r.name); !sub.empty()) j[#name] = sub;
#define KIVSIM_WRITE_ITEMS(name, type, countField)                                   \
    if (r.name != nullptr) {                                                          \
        j[#name] = Json::Value(Json::arrayValue);                                     \
        for (std::uint32_t i = 0; i < r.countField && i < kMaxListItems; ++i)         \
            j[#name].append(RecordIo<KIVSDK::type>::Write(r.name[i]));                \
    }

#define KIVSIM_FIELD_IO(tag, plain)                                      \
    template <>                                                          \
    struct RecordIo<KIVSDK::tag> {                                       \
        static void Read(const Json::Value& j, KIVSDK::tag& r, Arena& arena) { \
            (void)arena;                                                       \
            if (!j.isObject()) return;                                         \
            KIVSDK_RECORD_##tag(KIVSIM_READ)                                   \
        }                                                                      \
        static Json::Value Write(const KIVSDK::tag& r) {                 \
            Json::Value j(Json::objectValue);                            \
            KIVSDK_RECORD_##tag(KIVSIM_WRITE) return j;                  \
        }                                                                \
    };
KIVSDK_FIELD_RECORDS(KIVSIM_FIELD_IO)
KIVSDK_MORE_FIELD_RECORDS(KIVSIM_FIELD_IO)
KIVSDK_CONF_FIELD_RECORDS(KIVSIM_FIELD_IO)
KIVSDK_RESULT_FIELD_RECORDS(KIVSIM_FIELD_IO)
#undef KIVSIM_FIELD_IO

#define KIVSIM_OPAQUE_IO(tag)                                            \
    template <>                                                          \
    struct RecordIo<KIVSDK::tag> {                                       \
        static void Read(const Json::Value& j, KIVSDK::tag& r, Arena&) { \
            if (!j.isObject()) return;                                   \
            KIVSIM_READ_U32A(values, 16)                                 \
        }                                                                \
        static Json::Value Write(const KIVSDK::tag& r) {                 \
            Json::Value j(Json::objectValue);                            \
            KIVSIM_WRITE_U32A(values, 16) return j;                      \
        }                                                                \
    };
KIVSDK_OPAQUE_RECORDS(KIVSIM_OPAQUE_IO)
#undef KIVSIM_OPAQUE_IO

// A list is {"items": [...]} or a plain array; "count" may differ from the items given (the
// SDK's count is what receivers trust), and "items": null passes a null array.
#define KIVSIM_LIST_IO(tag, element)                                                                         \
    template <>                                                                                              \
    struct RecordIo<KIVSDK::tag> {                                                                           \
        static void Read(const Json::Value& j, KIVSDK::tag& r, Arena& arena) {                               \
            const Json::Value& items = j.isArray() ? j : j["items"];                                         \
            std::size_t given = items.isArray() ? items.size() : 0;                                          \
            std::size_t count = given;                                                                       \
            if (j.isObject() && j.isMember("count")) count = NumberFrom<std::size_t>(j["count"]);            \
            if (count > kMaxListItems) count = kMaxListItems;                                                \
            r.count = static_cast<std::uint32_t>(count);                                                     \
            if (!items.isArray()) return;                                                                    \
            std::size_t n = count > given ? count : given;                                                   \
            r.items = arena.New<KIVSDK::element>(n);                                                         \
            for (std::size_t i = 0; i < given && i < n; ++i)                                                 \
                RecordIo<KIVSDK::element>::Read(items[static_cast<Json::ArrayIndex>(i)], r.items[i], arena); \
        }                                                                                                    \
        static Json::Value Write(const KIVSDK::tag& r) {                                                     \
            Json::Value j(Json::objectValue);                                                                \
            j["count"] = r.count;                                                                            \
            if (r.items == nullptr) {                                                                        \
                j["items"] = Json::Value(Json::nullValue);                                                   \
                return j;                                                                                    \
            }                                                                                                \
            j["items"] = Json::Value(Json::arrayValue);                                                      \
            for (std::uint32_t i = 0; i < r.count && i < kMaxListItems; ++i)                                 \
                j["items"].append(RecordIo<KIVSDK::element>::Write(r.items[i]));                             \
            return j;                                                                                        \
        }                                                                                                    \
    };
KIVSDK_LIST_RECORDS(KIVSIM_LIST_IO)
KIVSDK_MORE_LIST_RECORDS(KIVSIM_LIST_IO)
#undef KIVSIM_LIST_IO

}  // namespace kivsim
