#include "kivLiteUtil.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "../HostPorts.h"
#include "HostLog.h"
#include "IUISdkLogin.h"
#include "appInfo.h"
#include "windows.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// One "%d" of a formatted scan: white space, an optional sign, at least one digit.
// Out-of-range values saturate, which the callers reject as out of 0..255.
bool ScanInt(const char*& p, long& out) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
        p = start;
        return false;
    }
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        if (value < 100000) value = value * 10 + (*p - '0');
        ++p;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

std::u16string PublicUtil::UTF8ToWideChar(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + len > n) {
            out.push_back(kReplacement);
            break;
        }
        bool valid = true;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string PublicUtil::WideCharToUTF8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool PublicUtil::IsIPv4(const std::string& text) {
    if (text.size() > 15) return false;
    long parts[4] = {-1, -1, -1, -1};
    const char* p = text.c_str();
    int scanned = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != '.') break;
            ++p;
        }
        if (!ScanInt(p, parts[i])) break;
        ++scanned;
    }
    if (scanned < 4) return false;
    // "%s" after the fourth number: white space is skipped, anything else is a rest.
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p != '\0') return false;
    for (long part : parts) {
        if (part < 0 || part > 255) return false;
    }
    return true;
}

bool PublicUtil::IsIPv6(const std::string& text) {
    if (text.empty()) return false;
    std::string copy = text;
    if (copy.front() == '[') copy.erase(0, 1);
    if (!copy.empty() && copy.back() == ']') copy.pop_back();
    if (copy.empty()) return false;
    in6_addr addr{};
    return inet_pton(AF_INET6, copy.c_str(), &addr) == 1;
}

std::vector<std::string> PublicUtil::Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t found = text.find(separator, pos);
        if (found == std::string::npos) {
            parts.push_back(text.substr(pos));
            break;
        }
        parts.push_back(text.substr(pos, found - pos));
        pos = found + separator.size();
    }
    return parts;
}

std::string PublicUtil::MaskByLength(const std::string& text) {
    std::string out = text;
    const size_t n = out.size();
    auto star = [&out](size_t from, size_t to) {
        for (size_t i = from; i <= to && i < out.size(); ++i) out[i] = '*';
    };
    if (n == 0) return out;
    if (n <= 3) {
        star(0, n - 1);
    } else if (n <= 5) {
        star(n - 2, n - 2);
    } else if (n <= 7) {
        star(n - 5, n - 3);
    } else if (n <= 10) {
        star(n - 6, n - 3);
    } else {
        star(3, n - 3);
    }
    return out;
}

std::string PublicUtil::MaskString(const std::string& text, bool keepMoreHead, bool hideTail) {
    if (text.empty()) return text;
    const std::u16string wide = UTF8ToWideChar(text);
    const size_t n = wide.size();
    if (n == 0) return text;
    size_t head = keepMoreHead ? 3 : 1;
    size_t tail = 2;
    if (n == 1) {
        head = 0;
        tail = 0;
    }
    if (n == 2 || n == 3 || hideTail) {
        head = 1;
        tail = 0;
    }
    head = std::min(head, n);
    tail = std::min(tail, n);
    std::u16string out = wide.substr(0, head);
    out += u"***";
    out += wide.substr(n - tail);
    return WideCharToUTF8(out);
}

std::string PublicUtil::MaskAddress(const std::string& text, bool domainStyle) {
    if (text.empty()) return text;
    if (IsIPv4(text)) {
        const std::vector<std::string> parts = Split(text, ".");
        if (parts.size() >= 4) return parts[0] + "." + parts[1] + "." + parts[2] + "." + MaskByLength(parts[3]);
        return MaskByLength(text);
    }
    if (IsIPv6(text)) {
        const size_t colon = text.rfind(':');
        if (colon != std::string::npos) return text.substr(0, colon + 1) + "***";
        return "***";
    }
    return domainStyle ? MaskDomain(text) : MaskByLength(text);
}

std::string PublicUtil::MaskDomain(const std::string& text) {
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return MaskByLength(text);
    const long n = static_cast<long>(text.size());
    const long p = static_cast<long>(dot);
    if (p < 2 || p > n - 3 || n <= 8) return MaskByLength(text);
    std::string out = text;
    for (long i = 0; i <= p - 3; ++i) out[static_cast<size_t>(i)] = '*';
    for (long i = p + 3; i <= n - 4; ++i) out[static_cast<size_t>(i)] = '*';
    return out;
}

std::string PublicUtil::MaskUserPath(const std::string& text) {
    if (text.empty()) return text;
    const size_t u = text.find("Users");
    const size_t a = text.find("AppData");
    if (u == std::string::npos || a == std::string::npos) return text;
    if (a <= u) {
        // Nothing between the two words may show: keep only what precedes "AppData".
        return text.substr(0, a) + "***";
    }
    const size_t keep = std::min(u + 6, a - 1);
    return text.substr(0, keep) + "***" + text.substr(a - 1);
}

std::string PublicUtil::MaskAccount(const std::string& text) {
    if (text.empty()) return text;
    std::string out = text;
    const size_t n = out.size();
    const size_t at = out.find('@');
    if (at != std::string::npos && at != 0 && at != n - 1) {
        out[at - 1] = '*';
        out[at] = '*';
        out[at + 1] = '*';
        return out;
    }
    const size_t h = n / 2;
    size_t from = h;
    size_t to = h;
    if (n >= 3 && n <= 11) {
        from = h - 1;
        to = h + 1;
    } else if (n >= 12) {
        from = h - 2;
        to = h + 2;
    }
    for (size_t i = from; i <= to && i < n; ++i) out[i] = '*';
    return out;
}

std::string PublicUtil::GetOsVersion() {
    DWORD major = 0;
    DWORD minor = 0;
    DWORD build = 0;
    RtlGetNtVersionNumbers(&major, &minor, &build);
    std::string text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build & 0xFFFF);
    // Reading the update revision needs no more than read access.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        DWORD ubr = 0;
        DWORD size = sizeof(ubr);
        DWORD type = 0;
        if (RegQueryValueExA(key, "UBR", nullptr, &type, reinterpret_cast<LPBYTE>(&ubr), &size) == ERROR_SUCCESS &&
            size == sizeof(ubr)) {
            text += "." + std::to_string(ubr);
        }
        RegCloseKey(key);
    }
    text += IsWow64() ? "(64)" : "(32)";
    return text;
}

bool PublicUtil::IsWow64() {
    // The question the host asks is whether the system is 64-bit.
    utsname info{};
    if (uname(&info) != 0) return sizeof(void*) == 8;
    return std::strstr(info.machine, "64") != nullptr;
}

bool PublicUtil::CreateDirectories(const std::string& path) {
    std::string prefix;
    std::string component;
    for (size_t i = 0; i < path.size(); ++i) {
        component.push_back(path[i]);
        const bool separator = path[i] == '/' || path[i] == '\\';
        const bool last = i + 1 == path.size();
        if (!separator && !last) continue;
        prefix += component;
        component.clear();
        if (access(prefix.c_str(), F_OK) != 0) {
            if (mkdir(prefix.c_str(), 0700) != 0 && access(prefix.c_str(), F_OK) != 0) return false;
        }
    }
    return true;
}

std::string PublicUtil::GetModuleDirectory() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PublicUtil::GetModuleDirectory), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    char resolved[PATH_MAX] = {};
    std::string file = realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string PublicUtil::GetExeDirectory() {
    char buffer[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return {};
    const std::string file(buffer, static_cast<size_t>(n));
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string PublicUtil::GetCurrentTimeText() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    std::snprintf(text, sizeof(text), "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

int32_t PublicUtil::GetJsonInt(const Json::Value& value, int32_t defaultValue) {
    switch (value.type()) {
        case Json::nullValue:
            return 0;
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        case Json::intValue:
        case Json::uintValue:
            return value.isInt() ? value.asInt() : defaultValue;
        case Json::realValue: {
            const double d = value.asDouble();
            if (d >= static_cast<double>(INT32_MIN) && d <= static_cast<double>(INT32_MAX)) {
                return static_cast<int32_t>(d);
            }
            return defaultValue;
        }
        default:
            return defaultValue;
    }
}

uint32_t PublicUtil::GetJsonUInt(const Json::Value& value, uint32_t defaultValue) {
    switch (value.type()) {
        case Json::nullValue:
            return 0;
        case Json::booleanValue:
            return value.asBool() ? 1u : 0u;
        case Json::intValue:
        case Json::uintValue:
            return value.isUInt() ? value.asUInt() : defaultValue;
        case Json::realValue: {
            const double d = value.asDouble();
            if (d >= 0.0 && d <= static_cast<double>(UINT32_MAX)) return static_cast<uint32_t>(d);
            return defaultValue;
        }
        default:
            return defaultValue;
    }
}

bool PublicUtil::GetJsonBool(const Json::Value& value, bool defaultValue) {
    switch (value.type()) {
        case Json::nullValue:
            return false;
        case Json::booleanValue:
            return value.asBool();
        case Json::intValue:
            return value.asLargestInt() != 0;
        case Json::uintValue:
            return value.asLargestUInt() != 0;
        case Json::realValue:
            return value.asDouble() != 0.0;
        default:
            return defaultValue;
    }
}

int64_t PublicUtil::GetJsonInt64(const Json::Value& value, int64_t defaultValue) {
    if (value.isNull() || value.isBool() || !value.isInt64()) return defaultValue;
    return value.asInt64();
}

uint64_t PublicUtil::GetJsonUInt64(const Json::Value& value, uint64_t defaultValue) {
    if (value.isNull() || value.isBool() || !value.isUInt64()) return defaultValue;
    return value.asUInt64();
}

std::string PublicUtil::GetJsonString(const Json::Value& value) {
    return value.isString() ? value.asString() : std::string();
}

int PublicUtil::GetJsonStringToBuffer(char* buffer, size_t bufferSize, const Json::Value& value) {
    const std::string text = GetJsonString(value);
    return CopyText(buffer, bufferSize, text.c_str());
}

int PublicUtil::CopyText(char* dest, size_t destSize, const char* src) {
    if (dest == nullptr || destSize == 0) return 22;
    if (src == nullptr) {
        dest[0] = '\0';
        return 22;
    }
    const size_t len = std::strlen(src);
    if (len >= destSize) {
        dest[0] = '\0';
        return 162;
    }
    std::memcpy(dest, src, len + 1);
    return 0;
}

int PublicUtil::InitTokenKey() {
    uint8_t key[32] = {};
    uint8_t iv[16] = {};
    int result = 0;
    if (RAND_bytes(key, sizeof(key)) != 1 || RAND_bytes(iv, sizeof(iv)) != 1) {
        result = 1;
    } else if (host::Tokens().SetKey(key, iv) != 0) {
        result = 1;
    }
    OPENSSL_cleanse(key, sizeof(key));
    OPENSSL_cleanse(iv, sizeof(iv));
    return result;
}

void PublicUtil::RefreshLocalIpStep(std::string& lastKnown) {
    const std::string current = AppInfo::GetLocalIpAddress();
    if (current == lastKnown) return;
    HOST_LOG_INFO("PublicUtil::RefreshLocalIp", "local ip change, new ip = %s", MaskAddress(current, false).c_str());
    const std::string again = AppInfo::GetLocalIpAddress();
    if (IUISdkLogin* login = host::UiLogin()) login->SetLocalIp(again.c_str());
    lastKnown = current;
}

void PublicUtil::RefreshLocalIp() {
    std::string lastKnown = AppInfo::GetLocalIpAddress();
    for (;;) {
        RefreshLocalIpStep(lastKnown);
        host::SleepMs(1000);
    }
}
