// File mappings over shared memory.
#include <errno.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>

#include "kernel.h"
#include "shared_name.h"
#include "win32_errors.h"
#include "win32_sync.h"
#include "win32_text.h"

using namespace win32::detail;

namespace {

class MappingObj : public KernelObject {
public:
    MappingObj(std::unique_ptr<SharedName> shared, bool writable)
        : KernelObject(ObjType::FileMapping), shared_(std::move(shared)), fd_(shared_->fd()), size_(shared_->size()),
          writable_(writable) {}
    MappingObj(int fd, uint64_t size, bool writable)
        : KernelObject(ObjType::FileMapping), fd_(fd), size_(size), writable_(writable) {}
    ~MappingObj() override {
        if (!shared_) close(fd_);
    }
    bool Waitable() const override { return false; }
    bool Signaled(DWORD) const override { return false; }

    int fd() const { return fd_; }
    uint64_t size() const { return size_; }
    bool writable() const { return writable_; }

private:
    std::unique_ptr<SharedName> shared_;
    int fd_;
    uint64_t size_;
    bool writable_;
};

struct Views {
    std::mutex mu;
    std::map<uintptr_t, size_t> lengths;
};
Views& AllViews() {
    static Views views;
    return views;
}

HANDLE CreateMapping(HANDLE hFile, DWORD protect, DWORD sizeHigh, DWORD sizeLow, const std::string& name) {
    if (hFile != INVALID_HANDLE_VALUE) {  // only memory-backed mappings are offered
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    const uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
    const DWORD access = protect & 0xFF;
    if (size == 0 || (access != PAGE_READWRITE && access != PAGE_READONLY)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool writable = access == PAGE_READWRITE;
    if (name.empty()) {
        int fd = memfd_create("kiv-w32-mapping", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
            SetLastError(ErrorFromErrno(errno));
            if (fd >= 0) close(fd);
            return nullptr;
        }
        HANDLE h = InsertHandle(std::make_shared<MappingObj>(fd, size, writable));
        SetLastError(ERROR_SUCCESS);
        return h;
    }
    bool existed = false;
    DWORD error = ERROR_SUCCESS;
    auto shared = SharedName::Open("map", name, true, size, &existed, &error);
    if (!shared) {
        SetLastError(error);
        return nullptr;
    }
    HANDLE h = InsertHandle(std::make_shared<MappingObj>(std::move(shared), writable));
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

HANDLE OpenMapping(DWORD access, const std::string& name) {
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool existed = false;
    DWORD error = ERROR_SUCCESS;
    auto shared = SharedName::Open("map", name, false, 0, &existed, &error);
    if (!shared) {
        SetLastError(error);
        return nullptr;
    }
    const bool writable = (access & FILE_MAP_WRITE) != 0;
    return InsertHandle(std::make_shared<MappingObj>(std::move(shared), writable));
}

}  // namespace

HANDLE CreateFileMappingW(HANDLE hFile, LPSECURITY_ATTRIBUTES, DWORD flProtect, DWORD dwMaximumSizeHigh,
                          DWORD dwMaximumSizeLow, LPCWSTR lpName) {
    return CreateMapping(hFile, flProtect, dwMaximumSizeHigh, dwMaximumSizeLow,
                         lpName ? win32::WideToUtf8(lpName) : std::string());
}

HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES, DWORD flProtect, DWORD dwMaximumSizeHigh,
                          DWORD dwMaximumSizeLow, LPCSTR lpName) {
    return CreateMapping(hFile, flProtect, dwMaximumSizeHigh, dwMaximumSizeLow, lpName ? lpName : "");
}

HANDLE OpenFileMappingW(DWORD dwDesiredAccess, BOOL, LPCWSTR lpName) {
    return OpenMapping(dwDesiredAccess, lpName ? win32::WideToUtf8(lpName) : std::string());
}

HANDLE OpenFileMappingA(DWORD dwDesiredAccess, BOOL, LPCSTR lpName) {
    return OpenMapping(dwDesiredAccess, lpName ? lpName : "");
}

LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh, DWORD dwFileOffsetLow,
                     SIZE_T dwNumberOfBytesToMap) {
    auto m = Lookup<MappingObj>(hFileMappingObject, ObjType::FileMapping);
    if (!m) return nullptr;
    const bool write = (dwDesiredAccess & FILE_MAP_WRITE) != 0;
    if (write && !m->writable()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const uint64_t offset = (static_cast<uint64_t>(dwFileOffsetHigh) << 32) | dwFileOffsetLow;
    const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    if (offset % page != 0 || offset >= m->size() || dwNumberOfBytesToMap > m->size() - offset) {
        SetLastError(offset % page != 0 ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const size_t length = dwNumberOfBytesToMap ? dwNumberOfBytesToMap : static_cast<size_t>(m->size() - offset);
    void* p = mmap(nullptr, length, PROT_READ | (write ? PROT_WRITE : 0), MAP_SHARED, m->fd(),
                   static_cast<off_t>(offset));
    if (p == MAP_FAILED) {
        SetLastError(ErrorFromErrno(errno));
        return nullptr;
    }
    auto& v = AllViews();
    std::lock_guard<std::mutex> g(v.mu);
    v.lengths[reinterpret_cast<uintptr_t>(p)] = length;
    return p;
}

BOOL UnmapViewOfFile(LPCVOID lpBaseAddress) {
    size_t length = 0;
    {
        auto& v = AllViews();
        std::lock_guard<std::mutex> g(v.mu);
        auto it = v.lengths.find(reinterpret_cast<uintptr_t>(lpBaseAddress));
        if (it == v.lengths.end()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        length = it->second;
        v.lengths.erase(it);
    }
    munmap(const_cast<void*>(lpBaseAddress), length);
    return TRUE;
}
