#pragma once
// Reading host replies into the fixed-width C records. Every reader tolerates a member of
// the wrong type, a missing member and a non-object parent: the host is another process.

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace agentrec {

// Result of a copy that did not fit (the field is left empty).
constexpr int kCopyTooLong = 34;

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
