// Files, streams, descriptors and directories.

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dura_os_adapter.h"
#include "os_internal.h"

using dura::ConvertPath;
using dura::KeepErrno;
using dura::PathState;

namespace {

// Result for a path that is empty or cannot be converted, per function family.
constexpr int32_t kEmpty = -1;
constexpr int32_t kUnconvertible = 1;

int32_t PathFailure(PathState state, int32_t onEmpty, int32_t onUnconvertible) {
    return state == PathState::Empty ? onEmpty : onUnconvertible;
}

bool Utf16ToUtf8(const char16_t* text, std::string& out) {
    out.clear();
    if (text == nullptr) {
        return false;
    }
    try {
        for (size_t i = 0; text[i] != 0; ++i) {
            uint32_t cp = text[i];
            if (cp >= 0xD800 && cp <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
                ++i;
            }
            char buf[8] = {};
            char* end = utf8_encode_char(cp, buf);
            out.append(buf, static_cast<size_t>(end - buf));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void FillStat(const struct stat& st, DURA_STAT* out) {
    std::memset(out, 0, sizeof(*out));
    out->st_dev = static_cast<uint64_t>(st.st_dev);
    out->st_ino = static_cast<uint16_t>(st.st_ino);
    out->st_mode = static_cast<uint32_t>(st.st_mode);
    out->st_nlink = static_cast<int16_t>(st.st_nlink);
    out->st_uid = static_cast<int16_t>(st.st_uid);
    out->st_gid = static_cast<int16_t>(st.st_gid);
    out->st_size = static_cast<int32_t>(st.st_size);
    out->st_atime = static_cast<int32_t>(static_cast<uint32_t>(st.st_atim.tv_sec));
    out->st_mtime = static_cast<int32_t>(static_cast<uint32_t>(st.st_mtim.tv_sec));
    out->st_ctime = static_cast<int32_t>(static_cast<uint32_t>(st.st_ctim.tv_sec));
}

// The record carries a 32-bit size, as the Windows runtime's 32-bit status call does: a larger
// file is refused rather than reported with a cut size.
int32_t StatChecked(int rc, const struct stat& st, DURA_STAT* out) {
    if (rc != 0) {
        return -1;
    }
    if (S_ISREG(st.st_mode) && st.st_size > INT32_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    FillStat(st, out);
    return 0;
}

uint64_t ToFileTime(const struct timespec& ts) {
    constexpr uint64_t kEpochDelta = 116444736000000000ULL;  // 1601-01-01 to 1970-01-01 in 100 ns
    const int64_t ticks = static_cast<int64_t>(ts.tv_sec) * 10000000 + ts.tv_nsec / 100;
    return kEpochDelta + static_cast<uint64_t>(ticks);
}

uint32_t ToWindowsError(int err) {
    switch (err) {
        case 0:
            return 0;
        case ENOENT:
            return 2;  // ERROR_FILE_NOT_FOUND
        case ENOTDIR:
            return 3;  // ERROR_PATH_NOT_FOUND
        case EACCES:
        case EPERM:
            return 5;  // ERROR_ACCESS_DENIED
        case ENAMETOOLONG:
            return 206;  // ERROR_FILENAME_EXCED_RANGE
        default:
            return static_cast<uint32_t>(err);
    }
}

bool CopyContents(int in, int out) {
    std::vector<char> buffer;
    for (;;) {
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (moved > 0) {
            continue;
        }
        if (moved == 0) {
            return true;
        }
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            return false;
        }
        break;  // the plain loop below takes over from the current offsets
    }
    try {
        buffer.resize(size_t{64} * 1024);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        size_t done = 0;
        while (done < static_cast<size_t>(got)) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got) - done);
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            done += static_cast<size_t>(put);
        }
    }
}

}  // namespace

struct DURA_DIR {
    ::DIR* search = nullptr;
    int32_t firstPending = 0;
    DURA_DIRENT entry{};
};

/* ---- path functions ---------------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_Access(const char* path, int32_t mode) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state != PathState::Ok) {
        return PathFailure(state, kEmpty, kUnconvertible);
    }
    const int rc = ::access(native.c_str(), mode);
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_ChDir(const char* path) {
    KeepErrno keep;
    std::string native;
    if (ConvertPath(path, native) != PathState::Ok) {
        return -1;
    }
    const int rc = ::chdir(native.c_str());
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_MkDir(const char* path, int32_t /*mode*/) {
    KeepErrno keep;
    std::string native;
    if (ConvertPath(path, native) != PathState::Ok) {
        return -1;
    }
    const int rc = ::mkdir(native.c_str(), 0777);
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_RmDir(const char* path) {
    KeepErrno keep;
    std::string native;
    if (ConvertPath(path, native) != PathState::Ok) {
        return -1;
    }
    const int rc = ::rmdir(native.c_str());
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_Remove(const char* path) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state != PathState::Ok) {
        return PathFailure(state, kEmpty, kUnconvertible);
    }
    // Deletes files only, as the Windows runtime's remove does.
    const int rc = ::unlink(native.c_str());
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_Rename(const char* oldPath, const char* newPath) {
    KeepErrno keep;
    std::string from;
    std::string to;
    const PathState a = ConvertPath(oldPath, from);
    const PathState b = ConvertPath(newPath, to);
    if (a == PathState::Empty || b == PathState::Empty) {
        return -1;
    }
    if (a != PathState::Ok || b != PathState::Ok) {
        return 1;
    }
    // Windows refuses to move onto an existing name; keep that.
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // File systems without the no-replace flag: a hard link fails on an existing target.
        struct stat st {};
        if (::lstat(from.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
                errno = EINVAL;
            } else {
                rc = ::link(from.c_str(), to.c_str());
                if (rc == 0) {
                    rc = ::unlink(from.c_str());
                }
            }
        }
    }
    keep.Save();
    return rc;
}

DURA_EXPORT int32_t DURA_Creat(const char* path, int32_t mode) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state != PathState::Ok) {
        return PathFailure(state, kEmpty, kUnconvertible);
    }
    const int fd = ::creat(native.c_str(), static_cast<mode_t>(mode));
    keep.Save();
    return fd;
}

DURA_EXPORT int32_t DURA_Open(const char* path, int32_t flags, uint32_t mode) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state != PathState::Ok) {
        return PathFailure(state, kEmpty, kUnconvertible);
    }
    int native_flags = O_CLOEXEC;
    switch (flags & (DURA_O_WRONLY | DURA_O_RDWR)) {
        case DURA_O_WRONLY:
            native_flags |= O_WRONLY;
            break;
        case DURA_O_RDWR:
            native_flags |= O_RDWR;
            break;
        default:
            native_flags |= O_RDONLY;
            break;
    }
    native_flags |= (flags & DURA_O_APPEND) != 0 ? O_APPEND : 0;
    native_flags |= (flags & DURA_O_CREAT) != 0 ? O_CREAT : 0;
    native_flags |= (flags & DURA_O_TRUNC) != 0 ? O_TRUNC : 0;
    native_flags |= (flags & DURA_O_EXCL) != 0 ? O_EXCL : 0;
    const int fd = ::open(native.c_str(), native_flags, static_cast<mode_t>(mode));
    keep.Save();
    return fd;
}

DURA_EXPORT FILE* DURA_Fopen(const char* path, const char* mode) {
    KeepErrno keep;
    std::string native;
    std::string nativeMode;
    if (ConvertPath(path, native) != PathState::Ok || ConvertPath(mode, nativeMode) != PathState::Ok) {
        return nullptr;
    }
    // Other openers may read and write the file meanwhile: POSIX opens never lock.
    FILE* stream = std::fopen(native.c_str(), mode);
    keep.Save();
    return stream;
}

DURA_EXPORT FILE* DURA_Fopen_w(const char16_t* path, const char16_t* mode) {
    std::string native;
    std::string nativeMode;
    if (!Utf16ToUtf8(path, native) || !Utf16ToUtf8(mode, nativeMode)) {
        return nullptr;
    }
    return std::fopen(native.c_str(), nativeMode.c_str());
}

DURA_EXPORT int32_t DURA_CopyFile(const char* source, const char* target) {
    std::string from;
    std::string to;
    if (ConvertPath(source, from) != PathState::Ok || ConvertPath(target, to) != PathState::Ok) {
        return 1;
    }
    KeepErrno keep;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        keep.Save();
        return -1;
    }
    struct stat st {};
    const bool statted = ::fstat(in, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        if (statted) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        }
        keep.Save();
        ::close(in);
        return -1;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        keep.Save();
        ::close(in);
        return -1;
    }
    // Copying a file onto itself would truncate it first: refuse, as Windows does.
    struct stat written {};
    const bool same = ::fstat(out, &written) == 0 && written.st_dev == st.st_dev && written.st_ino == st.st_ino;
    if (same || ::ftruncate(out, 0) != 0) {
        if (same) {
            errno = EBUSY;
        }
        keep.Save();
        ::close(in);
        ::close(out);
        return -1;
    }
    const bool copied = CopyContents(in, out);
    keep.Save();
    ::close(in);
    const bool closed = ::close(out) == 0;
    if (!closed && copied) {
        keep.Save();
    }
    return copied && closed ? 0 : -1;
}

DURA_EXPORT int32_t DURA_Stat(const char* path, DURA_STAT* st) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state == PathState::Empty || st == nullptr) {
        return -1;
    }
    if (state != PathState::Ok) {
        return 1;
    }
    struct stat raw {};
    const int rc = ::stat(native.c_str(), &raw);
    const int32_t result = StatChecked(rc, raw, st);
    keep.Save();
    return result;
}

DURA_EXPORT int32_t DURA_GetFileAttributes(const char* path, DURA_FILE_ATTR* attr) {
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state == PathState::Empty || attr == nullptr) {
        return -1;
    }
    if (state != PathState::Ok) {
        return 1;
    }
    struct statx sx {};
    const int rc = ::statx(AT_FDCWD, native.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx);
    const int err = rc == 0 ? 0 : errno;
    if (rc != 0) {
        errno = static_cast<int>(ToWindowsError(err));
        return -1;
    }
    std::memset(attr, 0, sizeof(*attr));
    if (S_ISDIR(sx.stx_mode)) {
        attr->attributes |= DURA_FILE_ATTRIBUTE_DIRECTORY;
    } else {
        attr->attributes |= DURA_FILE_ATTRIBUTE_ARCHIVE;
    }
    if ((sx.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        attr->attributes |= DURA_FILE_ATTRIBUTE_READONLY;
    }
    attr->size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
    auto toTs = [](const struct statx_timestamp& t) {
        struct timespec ts {};
        ts.tv_sec = static_cast<time_t>(t.tv_sec);
        ts.tv_nsec = static_cast<long>(t.tv_nsec);
        return ts;
    };
    attr->lastAccessTime = ToFileTime(toTs(sx.stx_atime));
    attr->lastWriteTime = ToFileTime(toTs(sx.stx_mtime));
    attr->creationTime = ToFileTime(toTs((sx.stx_mask & STATX_BTIME) != 0 ? sx.stx_btime : sx.stx_ctime));
    errno = 0;
    return 0;
}

DURA_EXPORT int32_t DURA_GetFileSize(const char* path, int32_t* size) {
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state == PathState::Empty || size == nullptr) {
        return -1;
    }
    if (state != PathState::Ok) {
        return 1;
    }
    DURA_STAT st{};
    if (DURA_Stat(path, &st) != 0) {
        return 1;
    }
    *size = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(st.st_size)));
    return 0;
}

DURA_EXPORT int32_t DURA_IsDir(const char* path) {
    DURA_STAT st{};
    return DURA_Stat(path, &st) == 0 && (st.st_mode & 0xF000u) == 0x4000u ? 1 : 0;
}

DURA_EXPORT int32_t DURA_IsFileEmpty(const char* path) {
    DURA_STAT st{};
    return DURA_Stat(path, &st) == 0 && st.st_size == 0 ? 1 : 0;
}

DURA_EXPORT int32_t DURA_IsFileExist(const char* path) { return DURA_Access(path, 0) == 0 ? 1 : 0; }

DURA_EXPORT char* DURA_GetCwd(char* buffer, int32_t size) {
    if (buffer == nullptr) {
        return nullptr;
    }
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(cwd);
    char* result = nullptr;
    if (size > 0 && length < static_cast<size_t>(size)) {
        std::memcpy(buffer, cwd, length + 1);
        result = buffer;
    }
    std::free(cwd);
    return result;
}

DURA_EXPORT int32_t DURA_RelPath(const char* path, char* buffer, int32_t size) {
    if (path == nullptr) {
        return 1;
    }
    constexpr size_t kMaxPath = 260;
    // Lexical canonical form: "." segments go, ".." takes the segment before it; each kept
    // segment keeps the separator that preceded it.
    struct Segment {
        char separator;  // 0 for the first segment when the path has no leading separator
        std::string name;
    };
    std::vector<Segment> kept;
    std::string lead;
    std::string result;
    try {
        const std::string text(path);
        size_t pos = 0;
        while (pos < text.size() && (text[pos] == '\\' || text[pos] == '/')) {
            lead.push_back(text[pos]);
            ++pos;
        }
        const bool trailing = text.size() > lead.size() && (text.back() == '\\' || text.back() == '/');
        char separator = 0;
        while (pos < text.size()) {
            size_t end = pos;
            while (end < text.size() && text[end] != '\\' && text[end] != '/') {
                ++end;
            }
            std::string name = text.substr(pos, end - pos);
            if (name == "..") {
                if (!kept.empty()) {
                    kept.pop_back();
                }
            } else if (!name.empty() && name != ".") {
                kept.push_back(Segment{separator, std::move(name)});
            }
            separator = end < text.size() ? text[end] : 0;
            pos = end + 1;
        }
        result = lead;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (i > 0) {
                result.push_back(kept[i].separator != 0 ? kept[i].separator : '\\');
            }
            result += kept[i].name;
        }
        if (trailing && !kept.empty()) {
            result.push_back(text.back());
        }
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (result.size() > kMaxPath || buffer == nullptr || size <= 0 || result.size() >= static_cast<size_t>(size)) {
        return 1;
    }
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    return 0;
}

DURA_EXPORT int32_t DURA_Chmod(const char* path, int32_t mode) {
    KeepErrno keep;
    std::string native;
    const PathState state = ConvertPath(path, native);
    if (state != PathState::Ok) {
        return PathFailure(state, kEmpty, kUnconvertible);
    }
    struct stat st {};
    int rc = ::stat(native.c_str(), &st);
    if (rc == 0 && mode != 0) {
        mode_t next = st.st_mode & 07777;
        if ((mode & S_IWUSR) != 0) {
            next |= S_IWUSR;
        } else {
            next &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
        }
        rc = ::chmod(native.c_str(), next);
    }
    keep.Save();
    return rc;
}

/* ---- streams ----------------------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_Fclose(FILE* stream) { return stream == nullptr ? -1 : std::fclose(stream); }

DURA_EXPORT int32_t DURA_Fflush(FILE* stream) { return stream == nullptr ? -1 : std::fflush(stream); }

DURA_EXPORT int32_t DURA_Feof(FILE* stream) { return stream == nullptr ? -1 : std::feof(stream); }

DURA_EXPORT int32_t DURA_Ferror(FILE* stream) { return stream == nullptr ? -1 : std::ferror(stream); }

DURA_EXPORT int32_t DURA_Fileno(FILE* stream) { return stream == nullptr ? -1 : ::fileno(stream); }

DURA_EXPORT int32_t DURA_Fgetc(FILE* stream) { return stream == nullptr ? -1 : std::fgetc(stream); }

DURA_EXPORT int32_t DURA_Fputc(int32_t ch, FILE* stream) { return stream == nullptr ? -1 : std::fputc(ch, stream); }

DURA_EXPORT char* DURA_Fgets(char* buffer, int32_t size, FILE* stream) {
    return buffer == nullptr || stream == nullptr ? nullptr : std::fgets(buffer, size, stream);
}

DURA_EXPORT int32_t DURA_Fputs(const char* text, FILE* stream) {
    return text == nullptr || stream == nullptr ? -1 : std::fputs(text, stream);
}

DURA_EXPORT uint32_t DURA_Fread(void* buffer, uint32_t size, uint32_t count, FILE* stream) {
    if (buffer == nullptr || stream == nullptr) {
        return 0;
    }
    return static_cast<uint32_t>(std::fread(buffer, size, count, stream));
}

DURA_EXPORT uint32_t DURA_Fwrite(const void* data, uint32_t size, uint32_t count, FILE* stream) {
    if (data == nullptr || stream == nullptr) {
        return 0;
    }
    return static_cast<uint32_t>(std::fwrite(data, size, count, stream));
}

DURA_EXPORT int32_t DURA_Fseek(FILE* stream, int32_t offset, int32_t origin) {
    return stream == nullptr ? -1 : std::fseek(stream, offset, origin);
}

DURA_EXPORT int32_t DURA_Ftell(FILE* stream) {
    if (stream == nullptr) {
        return -1;
    }
    const long pos = std::ftell(stream);
    if (pos > INT32_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int32_t>(pos);
}

DURA_EXPORT int32_t DURA_Fgetpos(FILE* stream, fpos_t* pos) {
    return stream == nullptr || pos == nullptr ? -1 : std::fgetpos(stream, pos);
}

DURA_EXPORT int32_t DURA_Fsetpos(FILE* stream, const fpos_t* pos) {
    return stream == nullptr || pos == nullptr ? -1 : std::fsetpos(stream, pos);
}

DURA_EXPORT void DURA_Rewind(FILE* stream) {
    if (stream != nullptr) {
        std::rewind(stream);
    }
}

DURA_EXPORT void DURA_Clearerr(FILE* stream) {
    if (stream != nullptr) {
        std::clearerr(stream);
    }
}

DURA_EXPORT int32_t DURA_Fprintf(FILE* stream, const char* format, ...) {
    if (stream == nullptr || format == nullptr || format[0] == '\0') {
        return -1;
    }
    va_list args;
    va_start(args, format);
    const int rc = std::vfprintf(stream, format, args);
    va_end(args);
    return rc;
}

DURA_EXPORT int32_t DURA_Printf(const char* format, ...) {
    if (format == nullptr) {
        return -1;
    }
    va_list args;
    va_start(args, format);
    const int rc = std::vprintf(format, args);
    va_end(args);
    return rc;
}

DURA_EXPORT FILE* DURA_TmpFile(void) { return std::tmpfile(); }

/* ---- descriptors and handles ------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_Read(int32_t fd, void* buffer, int32_t size) {
    if (buffer == nullptr || size < 0) {
        return -1;
    }
    return static_cast<int32_t>(::read(fd, buffer, static_cast<size_t>(size)));
}

DURA_EXPORT int32_t DURA_Write(int32_t fd, const void* data, int32_t size) {
    if (data == nullptr || size < 0) {
        return -1;
    }
    return static_cast<int32_t>(::write(fd, data, static_cast<size_t>(size)));
}

DURA_EXPORT int32_t DURA_Close(int32_t fd) { return ::close(fd); }

DURA_EXPORT int32_t DURA_LSeek(int32_t fd, int32_t offset, int32_t origin) {
    const off_t pos = ::lseek(fd, offset, origin);
    if (pos > INT32_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int32_t>(pos);
}

DURA_EXPORT int32_t DURA_Ftruncate(int32_t fd, int32_t size) {
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    return ::ftruncate(fd, size);
}

DURA_EXPORT int32_t DURA_FStat(int32_t fd, DURA_STAT* st) {
    if (st == nullptr) {
        return -1;
    }
    struct stat raw {};
    const int rc = ::fstat(fd, &raw);
    return StatChecked(rc, raw, st);
}

DURA_EXPORT int32_t DURA_Fcntl(int32_t /*fd*/, int32_t /*cmd*/, ...) { return 0; }

DURA_EXPORT int32_t DURA_Ioctl(int32_t handle, uint32_t code, void* in, uint32_t /*inSize*/, void* /*out*/,
                               uint32_t /*outSize*/, uint32_t* returned) {
    if (returned != nullptr) {
        *returned = 0;
    }
    return ::ioctl(handle, static_cast<unsigned long>(code), in) == -1 ? -1 : 0;
}

DURA_EXPORT int32_t DURA_CloseHandle(intptr_t handle) {
    if (handle < 0 || handle > INT_MAX) {
        errno = EBADF;
        return -1;
    }
    return ::close(static_cast<int>(handle)) == 0 ? 0 : -1;
}

/* ---- directories ------------------------------------------------------------------------- */

namespace {

// Moves the listing to its next entry; false at the end.
bool NextEntry(DURA_DIR* dir) {
    errno = 0;
    // One stream per listing, used by one caller at a time.
    struct dirent* raw = ::readdir(dir->search);  // NOLINT(concurrency-mt-unsafe)
    if (raw == nullptr) {
        return false;
    }
    std::free(dir->entry.d_name);
    dir->entry.d_name = ::strdup(raw->d_name);
    return true;
}

}  // namespace

DURA_EXPORT DURA_DIR* DURA_OpenDir(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    std::string native;
    // The search pattern is the path followed by a separator and an asterisk: two more units.
    if (ConvertPath(path, native, 2) != PathState::Ok) {
        return nullptr;
    }
    auto* dir = static_cast<DURA_DIR*>(std::calloc(1, sizeof(DURA_DIR)));
    if (dir == nullptr) {
        return nullptr;
    }
    dir->search = ::opendir(native.c_str());
    if (dir->search == nullptr || !NextEntry(dir)) {
        if (dir->search != nullptr) {
            ::closedir(dir->search);
        }
        std::free(dir);
        return nullptr;
    }
    dir->firstPending = 1;
    return dir;
}

DURA_EXPORT DURA_DIRENT* DURA_ReadDir(DURA_DIR* dir) {
    if (dir == nullptr) {
        return nullptr;
    }
    if (dir->firstPending != 0) {
        dir->firstPending = 0;
        return &dir->entry;
    }
    if (dir->search == nullptr || !NextEntry(dir)) {
        return nullptr;
    }
    return &dir->entry;
}

DURA_EXPORT int32_t DURA_ReadDir_S(DURA_DIR* dir, DURA_DIRENT* /*ignored*/, DURA_DIRENT** entry) {
    if (dir == nullptr) {
        return -1;
    }
    DURA_DIRENT* next = DURA_ReadDir(dir);
    if (entry != nullptr) {
        *entry = next;
    }
    return 0;
}

DURA_EXPORT int32_t DURA_CloseDir(DURA_DIR* dir) {
    if (dir == nullptr) {
        return -1;
    }
    int32_t rc = -1;
    if (dir->search != nullptr) {
        rc = ::closedir(dir->search) == 0 ? 0 : -1;
    }
    std::free(dir->entry.d_name);
    std::free(dir);
    return rc;
}

DURA_EXPORT void DURA_DestoryNameList(DURA_DIRENT** list, uint32_t count) {
    if (list == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (list[i] != nullptr) {
            std::free(list[i]->d_name);
            list[i]->d_name = nullptr;
            std::free(list[i]);
            list[i] = nullptr;
        }
    }
    std::free(static_cast<void*>(list));
}

DURA_EXPORT int32_t DURA_ScanDir(const char* path, DURA_DIRENT*** list, DURA_DirFilter filter,
                                 DURA_DirCompare compare) {
    constexpr uint32_t kMaxEntries = 1024;
    constexpr size_t kNameBlock = 1024;
    if (path == nullptr || list == nullptr) {
        return -1;
    }
    DURA_DIR* dir = DURA_OpenDir(path);
    if (dir == nullptr) {
        return -1;
    }
    auto** work = static_cast<DURA_DIRENT**>(std::calloc(kMaxEntries, sizeof(DURA_DIRENT*)));
    if (work == nullptr) {
        DURA_CloseDir(dir);
        return -1;
    }
    uint32_t count = 0;
    while (count < kMaxEntries) {
        DURA_DIRENT* entry = DURA_ReadDir(dir);
        if (entry == nullptr) {
            break;
        }
        if (filter != nullptr && filter(entry) == 0) {
            continue;
        }
        auto* copy = static_cast<DURA_DIRENT*>(std::calloc(1, sizeof(DURA_DIRENT)));
        char* name = copy == nullptr ? nullptr : static_cast<char*>(std::calloc(1, kNameBlock));
        if (name == nullptr) {
            std::free(copy);
            DURA_DestoryNameList(work, count);
            DURA_CloseDir(dir);
            return -1;
        }
        // A name that does not fit leaves the block empty.
        if (entry->d_name != nullptr && std::strlen(entry->d_name) < kNameBlock) {
            std::strcpy(name, entry->d_name);
        }
        copy->d_name = name;
        work[count++] = copy;
    }
    DURA_CloseDir(dir);
    DURA_DIRENT** result = work;
    if (count > 0) {
        auto** exact = static_cast<DURA_DIRENT**>(std::malloc(count * sizeof(DURA_DIRENT*)));
        if (exact != nullptr) {
            std::memcpy(static_cast<void*>(exact), static_cast<const void*>(work), count * sizeof(DURA_DIRENT*));
            std::free(static_cast<void*>(work));
            result = exact;
        }
    }
    if (compare != nullptr && count > 1) {
        ::qsort_r(
            static_cast<void*>(result), count, sizeof(DURA_DIRENT*),
            [](const void* a, const void* b, void* context) -> int {
                auto cmp = *static_cast<DURA_DirCompare*>(context);
                return cmp(static_cast<const DURA_DIRENT**>(const_cast<void*>(a)),
                           static_cast<const DURA_DIRENT**>(const_cast<void*>(b)));
            },
            &compare);
    }
    *list = result;
    return static_cast<int32_t>(count);
}

DURA_EXPORT int DURA_Alphasort(const DURA_DIRENT** a, const DURA_DIRENT** b) {
    if (a == nullptr || *a == nullptr || (*a)->d_name == nullptr) {
        return -1;
    }
    if (b == nullptr || *b == nullptr || (*b)->d_name == nullptr) {
        return 1;
    }
    return std::strcoll((*a)->d_name, (*b)->d_name);
}

DURA_EXPORT int DURA_Versionsort(const DURA_DIRENT** a, const DURA_DIRENT** b) {
    if (a == nullptr) {
        return -1;
    }
    if (b == nullptr) {
        return 1;
    }
    return 0;
}

DURA_EXPORT void DURA_RewindDir(DURA_DIR* /*dir*/) {}

DURA_EXPORT void DURA_SeekDir(DURA_DIR* /*dir*/, long /*position*/) {}

DURA_EXPORT int32_t DURA_TellDir(DURA_DIR* dir) { return dir == nullptr ? -1 : 0; }

DURA_EXPORT int32_t DURA_DirFd(DURA_DIR* dir) { return dir == nullptr ? -1 : 0; }

DURA_EXPORT int32_t DURA_MkDir_P(const char* path, int32_t mode) {
    if (path == nullptr || path[0] == '\0') {
        return -1;
    }
    if (std::strcmp(path, ".") == 0 || std::strcmp(path, "..") == 0) {
        return 0;
    }
    if (std::strchr(path, '/') == nullptr && std::strchr(path, '\\') == nullptr) {
        return 0;
    }
    try {
        std::string normal;
        const std::string text(path);
        if (text.find("//") != std::string::npos) {
            size_t pos = 0;
            while (pos <= text.size()) {
                size_t end = text.find('/', pos);
                if (end == std::string::npos) {
                    end = text.size();
                }
                if (end > pos) {
                    normal.append(text, pos, end - pos);
                    normal.push_back('/');
                }
                pos = end + 1;
            }
        } else {
            normal = text;
        }
        std::string prefix = text[0] == '/' ? "/" : "";
        size_t pos = 0;
        while (pos < normal.size()) {
            while (pos < normal.size() && (normal[pos] == '/' || normal[pos] == '\\')) {
                ++pos;
            }
            size_t end = pos;
            while (end < normal.size() && normal[end] != '/' && normal[end] != '\\') {
                ++end;
            }
            if (end > pos) {
                prefix.append(normal, pos, end - pos);
                prefix.push_back('/');
                DURA_MkDir(prefix.c_str(), mode);
            }
            pos = end;
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}
