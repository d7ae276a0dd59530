#include "RecordFill.h"

#include <cstring>

#include "../src/Util.h"

namespace agentrec {

const Json::Value& Member(const Json::Value& obj, const char* key) {
    static const Json::Value kNull;
    if (!obj.isObject()) return kNull;
    const Json::Value* v = obj.find(key, key + std::strlen(key));
    return v ? *v : kNull;
}

std::string Text(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    return v.isString() ? v.asString() : std::string();
}

int CopyText(char* dst, size_t cap, const std::string& text) {
    if (cap == 0) return kCopyNoRoom;
    if (text.size() >= cap) {
        dst[0] = '\0';
        return kCopyTooLong;
    }
    std::memcpy(dst, text.data(), text.size());
    dst[text.size()] = '\0';
    return 0;
}

bool Int32Member(const Json::Value& obj, const char* key, int32_t& out) {
    const Json::Value& v = Member(obj, key);
    if (!v.isInt()) return false;
    out = v.asInt();
    return true;
}

bool UInt32Member(const Json::Value& obj, const char* key, uint32_t& out) {
    const Json::Value& v = Member(obj, key);
    if (!v.isUInt()) return false;
    out = v.asUInt();
    return true;
}

int64_t Int64Or0(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    return v.isInt64() ? v.asInt64() : 0;
}

void Wipe(void* p, size_t n) {
    volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
    while (n--) *b++ = 0;
}

}  // namespace agentrec

namespace agentrec {

int32_t IntRule(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    return v.isInt() ? v.asInt() : 0;
}

uint32_t UIntRule(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    return v.isUInt() ? v.asUInt() : 0;
}

bool BoolRule(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    if (v.isNull()) return false;
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.asDouble() != 0.0;
    return false;
}

}  // namespace agentrec

namespace agentrec {

std::string LooseText(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    if (!(v.isString() || v.isNumeric() || v.isBool())) return std::string();
    std::string s = v.asString();
    // A text handed on as a C string ends at its first zero byte anyway.
    const size_t nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    return s;
}

int32_t LooseInt(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isInt()) return v.asInt();
    if (v.isDouble() && v.asDouble() >= -2147483648.0 && v.asDouble() < 2147483648.0)
        return static_cast<int32_t>(v.asDouble());
    return 0;
}

}  // namespace agentrec

namespace agentrec {

uint64_t UInt64Rule(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    return v.isUInt64() ? v.asUInt64() : 0;
}

uint32_t LooseUInt(const Json::Value& obj, const char* key) {
    const Json::Value& v = Member(obj, key);
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isUInt()) return v.asUInt();
    if (v.isDouble() && v.asDouble() >= 0.0 && v.asDouble() < 4294967296.0) return static_cast<uint32_t>(v.asDouble());
    return 0;
}

}  // namespace agentrec

namespace agentrec {

void LogCopySum(const char* fn, int sum) {
    if (sum != 0) AGENT_LOG_FN(fn, kivsdkagent::kLogError, "strcpy_s fail, ret : %d", sum);
}

Json::ArrayIndex CappedSize(const char* fn, const Json::Value& list) {
    if (!list.isArray()) return 0;
    if (list.size() <= kMaxListEntries) return list.size();
    AGENT_LOG_FN(fn, kivsdkagent::kLogWarn, "list of %u entries cut to %u", list.size(), kMaxListEntries);
    return kMaxListEntries;
}

}  // namespace agentrec

namespace agentrec {

int CopySecret(char* dst, size_t cap, const Json::Value& obj, const char* key) {
    std::string text = Text(obj, key);
    const int ret = CopyText(dst, cap, text);
    Wipe(text.data(), text.size());
    return ret;
}

}  // namespace agentrec
