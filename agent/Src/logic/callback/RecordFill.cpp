#include "RecordFill.h"

#include <cstring>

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
    if (cap == 0) return kCopyTooLong;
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
