#pragma once
// Reading host replies into the fixed-width C records. Every reader tolerates a member of
// the wrong type, a missing member and a non-object parent: the host is another process.

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace agentrec {

// Result of a copy that did not fit (the field is left empty), as the bounded copy reports it.
constexpr int kCopyTooLong = 162;
// Result of a copy into a field of no capacity.
constexpr int kCopyNoRoom = 34;

// The member `key` of `obj`, or null when `obj` is not an object or lacks it.
const Json::Value& Member(const Json::Value& obj, const char* key);
// The member's text when it is a string, else the empty text.
std::string Text(const Json::Value& obj, const char* key);
// Copies `text` with its terminating zero into `dst` of `cap` bytes. Returns 0, or
// kCopyTooLong with `dst` empty when it does not fit.
int CopyText(char* dst, size_t cap, const std::string& text);
template <size_t N>
int CopyText(char (&dst)[N], const std::string& text) {
    return CopyText(dst, N, text);
}
// True with the value when the member is an integer within the signed 32-bit range.
bool Int32Member(const Json::Value& obj, const char* key, int32_t& out);
// True with the value when the member is a whole number from 0 to 4294967295.
bool UInt32Member(const Json::Value& obj, const char* key, uint32_t& out);
// Signed 64-bit reading; 0 when missing or not an integer in range.
int64_t Int64Or0(const Json::Value& obj, const char* key);
// Clears memory that held secrets in a way the compiler keeps.
void Wipe(void* p, size_t n);

}  // namespace agentrec

namespace agentrec {
// Typed reads with their defaults: a value of another kind gives 0 or false.
int32_t IntRule(const Json::Value& obj, const char* key);
uint32_t UIntRule(const Json::Value& obj, const char* key);
bool BoolRule(const Json::Value& obj, const char* key);
}  // namespace agentrec

namespace agentrec {
// Loose reads of values that the host may send in another scalar form: null reads 0 or
// empty, a boolean 0/1 or "true"/"false", a number its value or decimal text. A value
// with no such form (array, object, a number out of range, a text for a number) gives
// the default instead of failing.
std::string LooseText(const Json::Value& obj, const char* key);
int32_t LooseInt(const Json::Value& obj, const char* key);
}  // namespace agentrec

namespace agentrec {
// A whole number from 0 to 2^64-1 (a real without fraction counts), else 0.
uint64_t UInt64Rule(const Json::Value& obj, const char* key);
// The loose read of an unsigned value: null 0, a boolean 0/1, a number from 0 to
// 4294967295 (a real truncated); anything else 0.
uint32_t LooseUInt(const Json::Value& obj, const char* key);
}  // namespace agentrec

#include <memory>
#include <new>

namespace agentrec {
// Writes "strcpy_s fail, ret : %d" under `fn` when a conversion's copy results add up to
// more than 0.
void LogCopySum(const char* fn, int sum);
// A zero-filled array of `n` records without throwing; null when the memory is not there.
template <class T>
std::unique_ptr<T[]> NewArray(size_t n) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}
// Lists from the host are cut to this many entries before they size an allocation: a
// 4 MiB reply of empty objects would otherwise ask for gigabytes of records.
constexpr Json::ArrayIndex kMaxListEntries = 10000;
// The number of entries of `list` to read: its size (0 when it is no array), at most
// kMaxListEntries; a cut is logged under `fn`.
Json::ArrayIndex CappedSize(const char* fn, const Json::Value& list);
}  // namespace agentrec

namespace agentrec {
// CopyText of a secret member (password, token, nonce); the temporary copy of the text is
// cleared before it is released.
int CopySecret(char* dst, size_t cap, const Json::Value& obj, const char* key);
template <size_t N>
int CopySecret(char (&dst)[N], const Json::Value& obj, const char* key) {
    return CopySecret(dst, N, obj, key);
}
}  // namespace agentrec
