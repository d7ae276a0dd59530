#pragma once
// Host utilities: text conversions, address tests, the log masking rules, folders, time,
// JSON accessors with defaults and the token key.
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Folder separator of this platform; the host appends it where a folder must end in one.
constexpr char kHostPathSeparator = '/';

class PublicUtil {
public:
    static void RefreshLocalIp();  // never returns
    // One step of the local-address thread: reports a changed list to the UI library.
    static void RefreshLocalIpStep(std::string& lastKnown);

    static std::u16string UTF8ToWideChar(const std::string& text);
    static std::string WideCharToUTF8(const std::u16string& text);

    static bool IsIPv4(const std::string& text);
    static bool IsIPv6(const std::string& text);
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);

    static std::string MaskByLength(const std::string& text);
    static std::string MaskString(const std::string& text, bool keepMoreHead = false, bool hideTail = false);
    static std::string MaskAddress(const std::string& text, bool domainStyle = false);
    static std::string MaskDomain(const std::string& text);
    static std::string MaskUserPath(const std::string& text);
    static std::string MaskAccount(const std::string& text);

    static std::string GetOsVersion();
    static bool IsWow64();
    static bool CreateDirectories(const std::string& path);
    static std::string GetModuleDirectory();
    static std::string GetExeDirectory();
    static std::string GetCurrentTimeText();

    static int32_t GetJsonInt(const Json::Value& value, int32_t defaultValue = 0);
    static uint32_t GetJsonUInt(const Json::Value& value, uint32_t defaultValue = 0);
    static bool GetJsonBool(const Json::Value& value, bool defaultValue = false);
    static int64_t GetJsonInt64(const Json::Value& value, int64_t defaultValue = 0);
    static uint64_t GetJsonUInt64(const Json::Value& value, uint64_t defaultValue = 0);
    static std::string GetJsonString(const Json::Value& value);
    static int GetJsonStringToBuffer(char* buffer, size_t bufferSize, const Json::Value& value);

    // Bounded copy with the codes of the bounds-checking functions: 0 copied, 22 null
    // argument, 162 the text does not fit (the destination is then emptied).
    static int CopyText(char* dest, size_t destSize, const char* src);
    // Reads a fixed text field up to its first NUL, never past its end.
    template <size_t N>
    static std::string FieldText(const char (&field)[N]) {
        size_t n = 0;
        while (n < N && field[n] != '\0') ++n;
        return std::string(field, n);
    }

    static int InitTokenKey();
};
