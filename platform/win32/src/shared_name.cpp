#include "shared_name.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "kernel.h"

namespace win32::detail {
namespace {

constexpr size_t kMaxShmName = 250;

// Escapes everything but letters and digits, so a name can never leave the shm folder.
std::string ShmPath(const std::string& kind, const std::string& name) {
    std::string path = "/kiv-w32-" + std::to_string(getuid()) + "-" + kind + "-";
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            path += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            path += buf;
        }
    }
    return path;
}

bool Lock(int fd, short type, off_t start, bool wait) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    for (;;) {
        if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Whether a process other than this descriptor's holder keeps byte 0.
bool OthersHold(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return true;  // unsure: never destroy or reset
    return fl.l_type != F_UNLCK;
}

}  // namespace

std::unique_ptr<SharedName> SharedName::Open(const std::string& kind, const std::string& name, bool create,
                                             uint64_t size, bool* existed, DWORD* error) {
    *existed = false;
    const std::string path = ShmPath(kind, name);
    if (path.size() > kMaxShmName) {
        *error = ERROR_FILENAME_EXCED_RANGE;
        return nullptr;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        int fd = shm_open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
        if (fd < 0) {
            *error = ErrorFromErrno(errno);
            return nullptr;
        }
        if (!Lock(fd, F_WRLCK, 1, true)) {
            *error = ErrorFromErrno(errno);
            close(fd);
            return nullptr;
        }
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            *error = ErrorFromErrno(errno);
            close(fd);
            return nullptr;
        }
        // Another user may have planted the name: never share memory with them.
        if (st.st_uid != getuid() || (st.st_mode & 077) != 0) {
            *error = ERROR_ACCESS_DENIED;
            close(fd);
            return nullptr;
        }
        if (st.st_nlink == 0) {  // removed by its last holder while we waited; start over
            close(fd);
            continue;
        }
        const bool held = OthersHold(fd);
        if (!held) {
            if (!create) {
                close(fd);
                *error = ERROR_FILE_NOT_FOUND;
                return nullptr;
            }
            if (ftruncate(fd, 0) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
                *error = ErrorFromErrno(errno);
                shm_unlink(path.c_str());
                close(fd);
                return nullptr;
            }
        } else {
            size = static_cast<uint64_t>(st.st_size);
        }
        if (!Lock(fd, F_RDLCK, 0, false)) {
            *error = ErrorFromErrno(errno);
            close(fd);
            return nullptr;
        }
        Lock(fd, F_UNLCK, 1, false);
        *existed = held;
        *error = ERROR_SUCCESS;
        return std::unique_ptr<SharedName>(new SharedName(fd, path, size));
    }
    *error = ERROR_NO_SYSTEM_RESOURCES;
    return nullptr;
}

SharedName::~SharedName() {
    if (Lock(fd_, F_WRLCK, 1, true)) {
        Lock(fd_, F_UNLCK, 0, false);
        if (!OthersHold(fd_)) shm_unlink(path_.c_str());
    }
    close(fd_);
}

}  // namespace win32::detail

namespace win32::detail {

bool SharedName::TryLockOwnership() { return Lock(fd_, F_WRLCK, 2, false); }

void SharedName::UnlockOwnership() { Lock(fd_, F_UNLCK, 2, false); }

}  // namespace win32::detail
