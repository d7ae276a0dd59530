#pragma once
// Helpers for the callback-sink tests: expected JSON from text, and the messages the
// host sent parsed back.
#include <json/reader.h>
#include <json/value.h>

#include <cstring>
#include <memory>
#include <string>

namespace kivtest {

inline Json::Value J(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value v;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &v, &errors)) v = Json::Value("unparsable: " + text);
    return v;
}

// A built value as the agent sees it: written and parsed back, so that an unsigned
// member compares equal to the same number in an expected text.
inline Json::Value R(const Json::Value& v) { return J(v.toStyledString()); }

template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

}  // namespace kivtest
