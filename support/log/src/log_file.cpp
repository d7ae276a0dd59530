// The file object: where a log lives, its header and line format, writing and rotation.
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

#include "dura_os_adapter.h"
#include "log_internal.h"
#include "safebnd.h"

namespace loguno {

namespace {

constexpr char kSep = '\\';
constexpr const char* kFallbackName = "MyLog.txt";
constexpr int kDirMode = 0755;
constexpr size_t kMaxPart = kPathChars - 1;
constexpr size_t kMaxMovedName = 323;
constexpr uint64_t kSlowWriteMs = 2000;

std::atomic<MsClock> g_clock{&DURA_GetSysRunTimeEx};

uint64_t NowMs() { return g_clock.load(std::memory_order_relaxed)(); }

const char* const kLevelTags[] = {"[E]", "[W]", "", "[D]"};

void ToBackslashes(std::string& s) { std::replace(s.begin(), s.end(), '/', kSep); }

bool EndsWithSep(const std::string& s) { return !s.empty() && s.back() == kSep; }

std::string CurrentDir() {
    char buf[kPathChars] = {};
    if (DURA_GetCwd(buf, kPathChars) == nullptr) return std::string();
    std::string cwd(buf);
    ToBackslashes(cwd);
    return cwd;
}

std::string ProgramDir() {
    char buf[PATH_MAX + 1] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return std::string();
    std::string dir(buf, static_cast<size_t>(n));
    ToBackslashes(dir);
    dir.erase(dir.rfind(kSep) == std::string::npos ? 0 : dir.rfind(kSep));
    return dir;
}

// An absolute directory: a drive-style name or a name from the root of this file system.
bool IsAbsolute(const std::string& s) {
    return s.find(':') != std::string::npos || (!s.empty() && s[0] == kSep);
}

const char* ErrnoText(int err, char* buf, size_t size) { return strerror_r(err, buf, size); }

thread_local pid_t t_threadId = 0;

// The id is kept per thread; a forked child learns its own again.
pid_t ThreadId() {
    static const int registered = pthread_atfork(nullptr, nullptr, [] { t_threadId = 0; });
    (void)registered;
    if (t_threadId == 0) t_threadId = gettid();
    return t_threadId;
}

}  // namespace

void SetClockForTest(MsClock clock) { g_clock.store(clock != nullptr ? clock : &DURA_GetSysRunTimeEx); }

int FormatText(char* dest, size_t destMax, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int r = vsprintf_s(dest, destMax, format, ap);
    va_end(ap);
    return r;
}

void SplitPath(const std::string& path, std::string& directory, std::string& fileName) {
    if (path.find_first_of("\\/") == std::string::npos) {
        fileName = path;
        directory = ProgramDir() + kSep;
        return;
    }
    std::string s = path;
    ToBackslashes(s);
    const size_t pos = s.rfind(kSep);
    fileName = s.substr(pos + 1);
    directory = s.substr(0, pos);
    if (!directory.empty() && !EndsWithSep(directory)) directory += kSep;
}

std::string ResolveRelativeDir(const std::string& directory, const std::string& currentDir) {
    if (IsAbsolute(directory)) return currentDir + kSep;
    std::string result = currentDir;
    size_t start = 0;
    while (start <= directory.size()) {
        size_t end = directory.find(kSep, start);
        if (end == std::string::npos) end = directory.size();
        const std::string part = directory.substr(start, end - start);
        start = end + 1;
        if (part == "..") {
            if (result.size() <= 2) return currentDir + "\\Log\\";
            const size_t cut = result.rfind(kSep);
            result.erase(cut == std::string::npos ? 0 : cut);
        } else if (!part.empty() && part != ".") {
            result += kSep;
            result += part;
        }
    }
    return result + kSep;
}

bool MakeDirs(const std::string& directory) {
    if (directory.size() > static_cast<size_t>(kPathChars)) return false;
    std::string dir = directory;
    ToBackslashes(dir);
    errno = 0;
    if (DURA_Access(dir.c_str(), 0) == 0) return true;
    bool missing = errno == ENOENT;
    if (!EndsWithSep(dir)) dir += kSep;
    size_t from = 1;
    if (dir.size() >= 2 && dir[0] == kSep && dir[1] == kSep) {
        const size_t server = dir.find(kSep, 2);
        if (server == std::string::npos) return false;
        from = server + 1;
    }
    for (size_t i = from; i < dir.size(); ++i) {
        if (dir[i] != kSep) continue;
        const std::string prefix = dir.substr(0, i);
        errno = 0;
        if (DURA_Access(prefix.c_str(), 0) == 0) continue;
        if (errno == ENOENT) missing = true;
        if (!missing) continue;  // missing for another reason: passed over
        if (DURA_MkDir(prefix.c_str(), kDirMode) != 0) return false;
        DURA_Chmod(prefix.c_str(), 0);
    }
    return true;
}

LogUnoImpl::LogUnoImpl(const char* logName) { ParseModuleName(logName != nullptr ? logName : ""); }

LogUnoImpl::~LogUnoImpl() { Close(); }

void LogUnoImpl::ParseModuleName(const char* logName) {
    const std::string cwd = CurrentDir();
    std::string name = logName;
    std::string dir;
    std::string file;
    const bool network = name.size() >= 2 && name[0] == kSep && name[1] == kSep;
    if (!network && (name.find(':') != std::string::npos || (!name.empty() && name[0] == '/'))) {
        ToBackslashes(name);
        const size_t pos = name.rfind(kSep);
        if (pos == std::string::npos) return;
        dir = name.substr(0, pos);
        file = name.substr(pos + 1);
    } else if (network) {
        const size_t pos = name.rfind(kSep);
        if (pos < 2 || pos + 1 == name.size()) return;
        dir = name.substr(0, pos);
        file = name.substr(pos + 1);
    } else {
        SplitPath(name, dir, file);
        dir = ResolveRelativeDir(dir, cwd);
    }
    // Parts that do not fit leave the log without a place; its first write falls back.
    if (dir.size() > kMaxPart || file.size() > kMaxPart) return;
    if (!MakeDirs(dir)) {
        dir = cwd + "\\Log\\";
        DURA_MkDir(dir.c_str(), kDirMode);
        file = kFallbackName;
    }
    if (!EndsWithSep(dir)) dir += kSep;
    if (dir.size() > kMaxPart) return;
    m_szCurPath = dir;
    m_szLogName = file;
}

void LogUnoImpl::SetLogPath(const char* path) {
    if (path == nullptr || path[0] == '\0') return;
    std::string dir;
    std::string file;
    SplitPath(path, dir, file);
    if (dir.size() > kMaxPart || file.size() > kMaxPart) return;
    m_szCurPath = dir;
    m_szLogName = file;
    if (dir.empty() || !MakeDirs(dir) || file.empty()) return;
    const std::string full = EndsWithSep(dir) ? dir + file : dir + kSep + file;
    Close();
    m_file = DURA_Fopen(full.c_str(), "ab+");
    if (m_file != nullptr) DURA_Chmod(full.c_str(), 0);
}

void LogUnoImpl::SetMaxSizeKB(int sizeKB) {
    // The byte count is 32 bits; larger sizes saturate instead of wrapping into negatives.
    const int64_t bytes = static_cast<int64_t>(sizeKB) * 1024;
    m_maxSize = static_cast<int32_t>(std::clamp<int64_t>(bytes, INT32_MIN, INT32_MAX));
}

void LogUnoImpl::SetBackupCount(int count) {
    if (count >= 0) m_backupCount = count;
}

void LogUnoImpl::Close() {
    if (m_file != nullptr) {
        DURA_Fclose(m_file);
        m_file = nullptr;
    }
}

void LogUnoImpl::Write(const char* text, int length) {
    if (m_file != nullptr) {
        BackUpLogFileChecked();
    } else {
        FirstWriteFile();
    }
    WriteLogToFile(m_file, text, length);
}

void LogUnoImpl::FirstWriteFile() {
    if (!m_firstWrite) return;
    m_firstWrite = false;
    if (m_file == nullptr) {
        std::string path = m_szCurPath + m_szLogName;
        m_file = DURA_Fopen(path.c_str(), "ab+");
        if (m_file == nullptr) {
            m_szLogName = kFallbackName;
            path = m_szCurPath + m_szLogName;
            m_file = DURA_Fopen(path.c_str(), "ab+");
            if (m_file == nullptr) return;
        }
        DURA_Chmod(path.c_str(), 0);
    }
    char header[kPathChars];
    const int n = FormatText(header, sizeof(header), "Loguno(v3.0) %s%s P:%I64X\r\n", "Begin Time:", GetCurTime(),
                             static_cast<unsigned long long>(getpid()));
    if (n > 0) WriteLogToFile(m_file, header, n);
}

void LogUnoImpl::WriteLogToFile(FILE* file, const char* text, int length) {
    if (file == nullptr || text == nullptr || length <= 0) return;
    const uint64_t start = NowMs();
    DURA_Fwrite(text, 1, static_cast<uint32_t>(length), file);
    bool flushed = false;
    uint64_t flushStart = 0;
    uint64_t flushEnd = 0;
    if (++m_writeCounter % 10 == 0) {
        flushStart = NowMs();
        DURA_Fflush(file);
        flushEnd = NowMs();
        m_writeCounter = 1;
        flushed = true;
    }
    if (m_curSize == 0) {
        DURA_Fseek(file, 0, SEEK_END);
        m_curSize = DURA_Ftell(file);
        DURA_Fseek(file, 0, SEEK_SET);
    } else {
        m_curSize += static_cast<int32_t>(strnlen(text, static_cast<size_t>(length)));
    }
    const uint64_t end = NowMs();
    if (flushed && end - start > kSlowWriteMs) {
        ReportErrorFormat("[fwrite,flush,fsize][%lld, %lld, %lld]", static_cast<long long>(flushStart - start),
                          static_cast<long long>(flushEnd - flushStart), static_cast<long long>(end - flushEnd));
    }
}

void LogUnoImpl::CompressFile(const std::string& source, const std::string& archive, const std::string& sourceName) {
    if (m_compress == nullptr) return;
    // The caller opens these paths itself, so it gets them in this platform's form.
    std::string nativeSource = source;
    std::string nativeArchive = archive;
    std::replace(nativeSource.begin(), nativeSource.end(), kSep, '/');
    std::replace(nativeArchive.begin(), nativeArchive.end(), kSep, '/');
    if (m_compress(nativeSource.c_str(), nativeArchive.c_str(), sourceName.c_str()) == 0) return;
    DURA_Remove(source.c_str());
}

// A rotation that could not move the file aside: the log goes on in the same file.
void LogUnoImpl::ReopenAfterFailedRotation() {
    m_firstWrite = true;
    FirstWriteFile();
}

namespace {

struct BackupEntry {
    bool used = false;
    std::string name;
    std::string movedName;
    std::string archiveName;
};

// Index of a backup name "<base>_<digits><ext>"; 0 for the active file, -1 for other names.
long long BackupIndex(const char* entry, const std::string& base, const std::string& activeName) {
    if (strstr(entry, base.c_str()) == nullptr) return -1;
    if (activeName == entry) return 0;
    const size_t len = strlen(entry);
    if (len <= base.size() || entry[base.size()] != '_') return -1;
    const char* lastDot = strrchr(entry, '.');
    if (lastDot == nullptr || lastDot <= entry + base.size() + 1) return -1;
    long long index = 0;
    for (const char* p = entry + base.size() + 1; p < lastDot; ++p) {
        if (*p < '0' || *p > '9') return -1;
        index = std::min<long long>(index * 10 + (*p - '0'), INT32_MAX);
    }
    return index == 0 ? -1 : index;
}

void AddMoveItem(std::string& report, const std::string& before, const std::string& after) {
    const int err = errno;
    char msg[128];
    report += "oldName:[" + before + "], newName:[" + after + "], errno:" + std::to_string(err) +
              ", msg:" + ErrnoText(err, msg, sizeof(msg)) + "; ";
}

void AddCopyFailItem(std::string& report) {
    const int err = errno;
    char msg[128];
    report += std::string(" CopyFile Error. , errno:") + std::to_string(err) + ", msg:" +
              ErrnoText(err, msg, sizeof(msg)) + "; ";
}

std::string BackupName(const std::string& base, long long index, const std::string& ext) {
    char buf[kMaxMovedName + 1];
    if (FormatText(buf, sizeof(buf), "%s%s%u%s", base.c_str(), "_", static_cast<unsigned>(index), ext.c_str()) < 0) {
        return std::string();
    }
    return buf;
}

}  // namespace

void LogUnoImpl::BackUpLogFileChecked() {
    if (m_file == nullptr || m_curSize < m_maxSize) return;
    m_curSize = 0;
    std::vector<BackupEntry> table;
    try {
        table.resize(static_cast<size_t>(m_backupCount));
    } catch (...) {
        return;
    }
    // The stream is released by the close whatever it reports, so it is never used again.
    DURA_Fclose(m_file);
    m_file = nullptr;

    const size_t dot = m_szLogName.rfind('.');
    if (dot == std::string::npos || dot >= static_cast<size_t>(kPathChars)) {
        ReopenAfterFailedRotation();
        return;
    }
    m_baseName = m_szLogName.substr(0, dot);
    const std::string ext = m_szLogName.substr(dot);

    DURA_DIR* listing = DURA_OpenDir(m_szCurPath.c_str());
    if (listing == nullptr) {
        ReopenAfterFailedRotation();
        return;
    }
    long long highest = -1;
    DURA_DIRENT* entry = nullptr;
    while (DURA_ReadDir_S(listing, nullptr, &entry) == 0 && entry != nullptr) {
        const char* entryName = entry->d_name;
        if (entryName == nullptr || strlen(entryName) > kMaxPart) continue;
        const long long index = BackupIndex(entryName, m_baseName, m_szLogName);
        if (index < 0) continue;
        if (index == m_backupCount) {
            DURA_Remove((m_szCurPath + entryName).c_str());
        } else if (index < m_backupCount) {
            BackupEntry& e = table[static_cast<size_t>(index)];
            e.used = true;
            e.name = entryName;
            e.movedName = BackupName(m_baseName, index + 1, ext);
            e.archiveName = BackupName(m_baseName, index + 1, ".zip");
            highest = std::max(highest, index);
        }
    }
    DURA_CloseDir(listing);

    std::string report = "Rename result==> ";
    bool keepActive = false;  // the active file could be neither moved nor copied
    for (long long i = highest; i >= 0; --i) {
        const BackupEntry& e = table[static_cast<size_t>(i)];
        if (!e.used || e.movedName.empty() || e.archiveName.empty()) continue;
        const std::string oldPath = m_szCurPath + e.name;
        const std::string newPath = m_szCurPath + e.movedName;
        const std::string archivePath = m_szCurPath + e.archiveName;
        bool renamed = true;
        std::string target;
        if (i == 0 || m_compress == nullptr) {
            errno = 0;
            renamed = DURA_Rename(oldPath.c_str(), newPath.c_str()) == 0;
            target = newPath;
            AddMoveItem(report, e.name, e.movedName);
        } else {
            const size_t oldDot = oldPath.rfind('.');
            if (oldDot == std::string::npos) continue;
            const std::string oldExt = oldPath.substr(oldDot);
            errno = 0;
            if (oldExt == ".txt") {
                CompressFile(oldPath, archivePath, e.name);
            } else if (oldExt == ".zip") {
                renamed = DURA_Rename(oldPath.c_str(), archivePath.c_str()) == 0;
                target = archivePath;
            }
            AddMoveItem(report, e.name, e.archiveName);
        }
        bool copied = true;
        if (!renamed) {
            copied = DURA_CopyFile(oldPath.c_str(), target.c_str()) == 0;
            if (!copied) AddCopyFailItem(report);
        }
        if (i == 0) keepActive = !renamed && !copied;
        DURA_Chmod(newPath.c_str(), 0);
        if (i == 0 && m_compress != nullptr) {
            errno = 0;
            CompressFile(newPath, archivePath, e.name);
            AddMoveItem(report, e.movedName, e.archiveName);
        }
    }

    // An active file that could be neither moved nor copied keeps its lines.
    const std::string activePath = m_szCurPath + m_szLogName;
    if (!keepActive) {
        FILE* fresh = DURA_Fopen(activePath.c_str(), "w");
        if (fresh != nullptr) {
            DURA_Chmod(activePath.c_str(), 0);
            DURA_Fclose(fresh);
        }
    }
    m_firstWrite = true;
    FirstWriteFile();
    report += "\r\n";
    WriteLogToFile(m_file, report.c_str(), static_cast<int>(report.size()));
}

int LogUnoImpl::FormatLogText(char* buffer, int size, const char* function, const char* file, int line, int level,
                              const char* message, int messageLength) {
    if (buffer == nullptr || size <= 0 || message == nullptr || messageLength < 0) return 0;
    int p = 0;
    const char* tag = (level >= 0 && level <= 3) ? kLevelTags[level] : "";
    if (function != nullptr && file != nullptr) {
        const char* base = file;
        for (const char* c = file; *c != '\0'; ++c) {
            if (*c == '\\' || *c == '/') base = c + 1;
        }
        const char* dot = strrchr(base, '.');
        const size_t stemLen = dot != nullptr ? static_cast<size_t>(dot - base) : strlen(base);
        if (stemLen > 0) {
            char stem[kPathChars];
            if (strncpy_s(stem, sizeof(stem), base, stemLen) != 0) return 0;
            const char* colon = strrchr(function, ':');
            const char* shortName = colon != nullptr ? colon + 1 : function;
            char stamp[96];
            if (FormatText(stamp, sizeof(stamp), "%s[%I64X]", GetCurTime(),
                           static_cast<unsigned long long>(ThreadId())) < 0) {
                return 0;
            }
            p = snprintf_s(buffer, static_cast<size_t>(size), static_cast<size_t>(size) - 1, "%s%s[%s:%d %s]", stamp,
                           tag, stem, line, shortName);
            if (p < 0) return 0;
        }
    }
    if (p + messageLength >= size) return 0;
    memcpy(buffer + p, message, static_cast<size_t>(messageLength));
    const int total = p + messageLength + 2;
    if (total >= size) return 0;
    buffer[total - 2] = '\r';
    buffer[total - 1] = '\n';
    buffer[total] = '\0';
    return total;
}

int LogUnoImpl::FormatLog(char* buffer, int size, const char* function, const char* file, int line, int level,
                          const char* format, va_list args) {
    if (buffer == nullptr || size <= 0) return 0;
    char message[kMaxMessage + 2];
    va_list ap;
    va_copy(ap, args);
    const int n = vsnprintf_s(message, sizeof(message), kMaxMessage + 1, format, ap);
    va_end(ap);
    if (n < 0) return 0;
    return FormatLogText(buffer, size, function, file, line, level, message, n);
}

}  // namespace loguno

extern "C" const char* GetCurTime(void) {
    thread_local char text[64] = {};
    thread_local time_t lastSecs = -1;
    thread_local struct tm last = {};
    thread_local int lastMs = -1;
    struct timeval tv {};
    gettimeofday(&tv, nullptr);
    const int ms = static_cast<int>(tv.tv_usec / 1000);
    // The broken-down local time is only worked out again when the second changes.
    if (tv.tv_sec != lastSecs) {
        const time_t secs = tv.tv_sec;
        struct tm now {};
        localtime_r(&secs, &now);
        lastSecs = secs;
        if (now.tm_sec != last.tm_sec || now.tm_min != last.tm_min || now.tm_hour != last.tm_hour ||
            now.tm_mday != last.tm_mday || now.tm_mon != last.tm_mon || now.tm_year != last.tm_year) {
            last = now;
            lastMs = -1;
        }
    }
    if (ms != lastMs) {
        lastMs = ms;
        loguno::FormatText(text, sizeof(text), "%u%02u%02u %02u:%02u:%02u.%03u", last.tm_year + 1900,
                           last.tm_mon + 1, last.tm_mday, last.tm_hour, last.tm_min, last.tm_sec, ms);
    }
    return text;
}
