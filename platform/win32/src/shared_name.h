#pragma once
// A name shared by every process of the user (named mutexes and file mappings), kept in
// POSIX shared memory. Each holder keeps a read lock on byte 0 of the object, so "does it
// exist" means "does anyone else hold it", and a segment left by a crashed process counts
// as absent. Byte 1 serialises creation and removal across processes.
#include <memory>
#include <string>

#include "windef.h"

namespace win32::detail {

class SharedName {
public:
    // Joins or creates the object `kind`/`name`. With create=false a name that nobody
    // holds fails with ERROR_FILE_NOT_FOUND. A new object is sized to `size` bytes and
    // zeroed; an existing one keeps its size and sets *existed.
    static std::unique_ptr<SharedName> Open(const std::string& kind, const std::string& name, bool create,
                                            uint64_t size, bool* existed, DWORD* error);
    ~SharedName();
    SharedName(const SharedName&) = delete;
    SharedName& operator=(const SharedName&) = delete;

    int fd() const { return fd_; }
    // Cross-process ownership (byte 2), released by the kernel if the holder dies.
    bool TryLockOwnership();
    void UnlockOwnership();
    uint64_t size() const { return size_; }

private:
    SharedName(int fd, std::string path, uint64_t size) : fd_(fd), path_(std::move(path)), size_(size) {}
    int fd_;
    std::string path_;
    uint64_t size_;
};

}  // namespace win32::detail
