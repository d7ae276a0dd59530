#include "Util.h"

#include <arpa/inet.h>

#include <atomic>
#include <mutex>

#include "LogUno.h"
#include "win32_folders.h"
#include "win32_process.h"
#include "win32_text.h"

namespace Util {
namespace {
std::atomic<int> g_logHandle{0};
std::mutex g_logLife;  // start and close from different application threads
}  // namespace

void StartLog(const std::string& folder, const std::string& fileName, int printLevel) {
    std::lock_guard lk(g_logLife);
    if (g_logHandle.load() != 0) return;
    const std::string full = folder + fileName;
    _LogStartInfo info{full.c_str(), 2048, 1, printLevel};
    g_logHandle = LogUno_StartLog(&info);
}

void CloseLog() {
    std::lock_guard lk(g_logLife);
    const int h = g_logHandle.exchange(0);
    if (h != 0) LogUno_CloseLog(h);
}

bool IsLogOpen() { return g_logHandle.load() != 0; }

void WriteLogV(const char* function, const char* file, int line, int level, const char* format, va_list args) {
    const int h = g_logHandle.load();
    if (h == 0) return;
    LogUno_Outputf(h, "", level, function, file, line, format, args);
}

void WriteLog(const char* function, const char* file, int line, int level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    WriteLogV(function, file, line, level, format, ap);
    va_end(ap);
}

int ConvertLogLevel(int level) {
    if (level == 1) return 1;
    if (level == 2) return 0;
    return 2;
}

std::wstring UTF8ToUnicode(const std::string& text) { return win32::Utf8ToWide(text); }
std::string UnicodeToUTF8(const std::wstring& text) { return win32::WideToUtf8(text); }

std::string MaskString(const std::string& text, bool keepThree, bool headOnly) {
    if (text.empty()) return text;
    // Characters are counted in UTF-16 code units, as the log readers expect.
    const std::u16string u = win32::Utf8ToUtf16(text);
    const size_t len = u.size();
    if (len == 0) return text;
    size_t head = keepThree ? 3 : 1;
    size_t tail = 2;
    if (len == 1) head = tail = 0;
    if (len == 2 || len == 3 || headOnly) {
        head = 1;
        tail = 0;
    }
    if (head + tail > len) {
        head = std::min(head, len);
        tail = 0;
    }
    std::u16string out = u.substr(0, head) + u"***" + (tail ? u.substr(len - tail) : std::u16string());
    return win32::Utf16ToUtf8(out);
}

std::string MaskAccount(const std::string& text) {
    std::string out = text;
    const size_t n = out.size();
    if (n == 0) return out;
    const size_t p = out.find('@');
    if (p != std::string::npos && p > 0 && p < n - 1) {
        out[p - 1] = out[p] = out[p + 1] = '*';
        return out;
    }
    const size_t h = n / 2;
    size_t from = h, to = h;
    if (n >= 12) {
        from = h - 2;
        to = h + 2;
    } else if (n >= 3) {
        from = h - 1;
        to = h + 1;
    }
    for (size_t i = from; i <= to && i < n; ++i) out[i] = '*';
    return out;
}

std::string MaskUserPath(const std::string& path) {
    const size_t u = path.find("Users");
    const size_t a = path.find("AppData");
    if (u == std::string::npos || a == std::string::npos || u + 7 >= a) return path;
    return path.substr(0, u + 6) + "***" + path.substr(a - 1);
}

std::string MaskByLength(const std::string& text) {
    const size_t n = text.size();
    if (n <= 3) return std::string(n, '*');
    std::string out = text;
    size_t from = 3, to = n - 3;
    if (n <= 5) from = to = n - 2;
    else if (n <= 7) from = n - 5;
    else if (n <= 10) from = n - 6;
    for (size_t i = from; i <= to; ++i) out[i] = '*';
    return out;
}

std::string MaskDomain(const std::string& text) {
    const size_t n = text.size();
    const size_t d = text.find('.');
    if (d == std::string::npos || d < 2 || d > n - 3 || n <= 8) return MaskByLength(text);
    std::string out = text;
    for (size_t i = 0; i + 2 < d; ++i) out[i] = '*';
    for (size_t i = d + 3; i + 3 < n; ++i) out[i] = '*';
    return out;
}

std::string MaskAddress(const std::string& text, bool domainRule) {
    if (text.empty()) return text;
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        const size_t a = text.find('.'), b = text.find('.', a + 1), c = text.find('.', b + 1);
        return text.substr(0, a + 1) + MaskByLength(text.substr(a + 1, b - a - 1)) + "." +
               MaskByLength(text.substr(b + 1, c - b - 1)) + text.substr(c);
    }
    std::string bare = text;
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return text.substr(0, text.rfind(':') + 1) + "***";
    return domainRule ? MaskDomain(text) : MaskByLength(text);
}

std::string GetAppDataPath() {
    wchar_t buf[260] = {};
    if (SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, FALSE)) return UnicodeToUTF8(buf);
    return "D:";
}

void killMyProcess(HANDLE process, int exitCode) {
    if (!process) {
        AGENT_LOG_FN("Util::killMyProcess", kivsdkagent::kLogError, "killMyProcess: process is null");
        return;
    }
    const BOOL ret = TerminateProcess(process, static_cast<UINT>(exitCode));
    AGENT_LOG_FN("Util::killMyProcess", kivsdkagent::kLogError, "killMyProcess: result=%d", ret);
    // Until the old host is gone its window can still take the next host's requests.
    if (ret && WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) {
        AGENT_LOG_FN("Util::killMyProcess", kivsdkagent::kLogError, "killMyProcess: process did not end");
    }
}

}  // namespace Util
