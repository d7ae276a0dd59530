#pragma once
// Text templates filled with up to three values, and ANSI text to UTF-8.

#include <string>

class StringUtil {
public:
    static constexpr size_t kFormatChars = 1024;

    // `format` is a printf-style template whose "%s" take the values; all texts are UTF-8.
    static std::string FormatString(const std::string& format, const std::string& value1,
                                    const std::string& value2 = std::string(),
                                    const std::string& value3 = std::string());
    static std::string string_To_UTF8(const std::string& text);
};
