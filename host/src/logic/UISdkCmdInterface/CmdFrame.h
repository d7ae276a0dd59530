#pragma once
// What every command handler shares: the parameter tests, the replies of the frame, the
// bounded copies into fixed fields, the wiping of secrets and the guard that turns any
// failure inside a handler into a reply instead of the end of the host.
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "../HostLog.h"
#include "../kivLiteUtil.h"

class INativeConfService;

namespace cmdframe {

// The exact type tests of the command parameters.
bool IsString(const Json::Value& v);
bool IsBool(const Json::Value& v);
bool IsInt(const Json::Value& v);
bool IsUInt(const Json::Value& v);
bool IsObject(const Json::Value& v);
bool IsArray(const Json::Value& v);
// A non-negative whole number that fits a signed 64-bit value.
bool IsNonNegativeInt64(const Json::Value& v);
bool Has(const Json::Value& param, const char* key, bool (*test)(const Json::Value&));

// Null or an object without members.
bool IsEmpty(const Json::Value& param);

// Reply (id, code, text of msgCode, usage).
void Reply(int cmdId, int code, int msgCode, int usage);
// Reply (id, 0, "", 0).
void ReplyOk(int cmdId);
void ReplyOkWithData(int cmdId, const Json::Value& data);
// Reply (id, converted r, text of r, r).
void ReplyRefused(int cmdId, int result);
// The result reply sent whatever the result: plain success for 0, else as ReplyRefused.
void ReplyResult(int cmdId, int result);
// A non-zero result r of the UI library: logs "failed, result = %d " and replies
// (id, converted r, text of r, r). Returns r.
int AnswerRefusal(int cmdId, const char* function, int result);
// Logs "param is empty" and replies (id, 1, text of 1, 1); returns 1.
int RefuseEmpty(int cmdId, const char* function);
// Logs the given line and replies (id, 1, text of 1, 1); returns 1.
int RefuseParam(int cmdId, const char* function, const char* line = "param error");

// Bounded copy into a fixed field with the codes of the bounds-checking functions: a
// text that does not fit leaves the field empty and gives 162.
template <size_t N>
int Copy(char (&field)[N], const std::string& text) {
    return PublicUtil::CopyText(field, N, text.c_str());
}
// A text for a field of `width` bytes (record members held as strings): empty when it
// does not fit, with `failures` counting the misfit.
std::string Fit(const std::string& text, size_t width, int& failures);

// The most records a list from the agent may size: a message of tens of megabytes could
// otherwise ask for gigabytes of zeroed records.
constexpr size_t kMaxListRecords = 10000;

// A zeroed array of `count` records, or null when the count is above the cap or the
// memory is not there (the callers' allocation-failure path).
template <typename T>
std::unique_ptr<T[]> NewRecords(size_t count) {
    if (count == 0 || count > kMaxListRecords) return nullptr;
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]());
}

// Zeroes memory that held a secret; the compiler may not drop it. 0 on success.
int Wipe(void* data, size_t size);
void WipeString(std::string& text);

// Turns a protected text back into `buffer` through the host's credential cipher.
int Decrypt(const std::string& protectedText, char* buffer, size_t size);
template <size_t N>
int Decrypt(const Json::Value& protectedText, char (&field)[N]) {
    return Decrypt(PublicUtil::GetJsonString(protectedText), field, N);
}

// Runs a handler body; an exception thrown by the JSON library or anything below is
// logged and answered (id, 1) so that the host keeps running.
int Guarded(int cmdId, const char* function, const std::function<int()>& body);

// The local address, server address and verify mode handed before a sign-in or a join.
// The frame of a command without parameters: usage report, "input from users", the one
// call into the meeting service (1 when none is bound) and the refusal reply.
int CallAndAnswer(int cmdId, const char* function, const std::function<int(INativeConfService&)>& call);
// The same after the empty check, for a command whose parameters the call reads.
int CallAndAnswerWithParam(int cmdId, const char* function, const Json::Value& param,
                           const std::function<int(INativeConfService&)>& call);

// A server address that does not fit its field returns 1 before anything more is handed
// when `stopOnMisfit`, else is handed empty; returns 0 otherwise.
int HandLoginNetInfo(const char* function, bool stopOnMisfit);

}  // namespace cmdframe

#define CMD_LOG_INFO(fn, ...) HOST_LOG_INFO("UISdkCmdInterface::" fn, __VA_ARGS__)
#define CMD_LOG_WARN(fn, ...) HOST_LOG_WARN("UISdkCmdInterface::" fn, __VA_ARGS__)
#define CMD_LOG_ERROR(fn, ...) HOST_LOG_ERROR("UISdkCmdInterface::" fn, __VA_ARGS__)
