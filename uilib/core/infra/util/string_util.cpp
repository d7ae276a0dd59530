#include "infra/util/string_util.h"

#include <memory>
#include <new>
#include <vector>

#include "infra/log/ui_logger.h"
#include "safebnd.h"
#include "win32_text.h"

std::string StringUtil::FormatString(const std::string& format, const std::string& value1, const std::string& value2,
                                     const std::string& value3) {
    const std::wstring wideFormat = win32::Utf8ToWide(format);
    const std::wstring v1 = win32::Utf8ToWide(value1);
    const std::wstring v2 = win32::Utf8ToWide(value2);
    const std::wstring v3 = win32::Utf8ToWide(value3);
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[kFormatChars]);
    if (!buffer) {
        LOG_ERR << "new error";
        return std::string();
    }
    const int cleared = memset_s(buffer.get(), kFormatChars * sizeof(wchar_t), 0, kFormatChars * sizeof(wchar_t));
    if (cleared != 0) {
        LOG_ERR << "memset_s error, ret: " << cleared;
    }
    const int ret = swprintf_s(buffer.get(), kFormatChars, wideFormat.c_str(), v1.c_str(), v2.c_str(), v3.c_str());
    if (ret == -1) {
        LOG_INFO << "swprintf_s error, ret = " << ret;
        buffer[0] = L'\0';
    }
    return win32::WideToUtf8(buffer.get());
}

std::string StringUtil::string_To_UTF8(const std::string& text) {
    if (text.empty()) {
        return std::string();
    }
    const int wideLen = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (wideLen <= 0) {
        LOG_ERR << "tring_To_UTF8 error,nwLen < 0";
        return std::string();
    }
    std::vector<wchar_t> wide(static_cast<size_t>(wideLen) + 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), wide.data(), wideLen);
    const int len = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (len < 0) {
        LOG_ERR << "tring_To_UTF8 error,nLen < 0";
        return std::string();
    }
    std::vector<char> utf8(static_cast<size_t>(len) + 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), len, nullptr, nullptr);
    return std::string(utf8.data());
}
