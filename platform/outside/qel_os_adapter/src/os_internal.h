#pragma once
// Helpers shared by the adapter's sources; not exported.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dura {

enum class PathState { Ok, Empty, Unconvertible };

// Checks a UTF-8 path against the wide-unit budget the Windows build reserves (extraUnits are
// units appended by the caller, such as a search pattern) and against malformed UTF-8, and gives
// the native form with backslashes turned into slashes.
PathState ConvertPath(const char* path, std::string& native, uint32_t extraUnits = 0);

// Wide units the Windows build reserves for a UTF-8 text (0 for null).
uint32_t Utf8WideUnits(const char* text);

// True when the bytes form well-formed UTF-8 (no stray continuation, no truncated, overlong,
// surrogate or out-of-range sequence).
bool IsWellFormedUtf8(const char* text, size_t length);

// Length-limited formatted output into a buffer: at most min(count, size - 1) characters, the
// result always terminated; the number of characters, or -1 when cut or on error.
int BoundedPrintf(char* target, size_t size, size_t count, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Runs a platform call and keeps the error number it left across the cleanup that follows.
class KeepErrno {
public:
    KeepErrno() = default;
    void Save() { saved_ = errno; }
    ~KeepErrno() { errno = saved_; }
    KeepErrno(const KeepErrno&) = delete;
    KeepErrno& operator=(const KeepErrno&) = delete;

private:
    int saved_ = errno;
};

}  // namespace dura
