// Heap, last errors and the operation-history ring.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "dura_os_adapter.h"
#include "os_internal.h"

static_assert(sizeof(DURA_OPERATE_REC) == 52, "operation record has no gaps");

namespace {

struct History {
    std::mutex lock;
    DURA_OPERATE_REC slots[DURA_OPERATE_HISTORY_SLOTS]{};
    int32_t next = 0;
};

History& TheHistory() {
    static History history;
    return history;
}

const char* OperateName(int32_t operate) {
    switch (operate) {
        case 1:
            return "CreateTm";
        case 2:
            return "DeleteTm";
        default:
            return "undefined";
    }
}

}  // namespace

/* ---- heap -------------------------------------------------------------------------------- */

DURA_EXPORT void* DURA_MemMallocD(uint32_t size, int32_t /*line*/, const char* /*file*/) { return std::malloc(size); }

DURA_EXPORT void* DURA_MemMallocS(uint32_t size, int32_t fill, int32_t /*line*/, const char* /*file*/) {
    void* block = std::malloc(size);
    if (block != nullptr) {
        std::memset(block, fill & 0xFF, size);
    }
    return block;
}

DURA_EXPORT void DURA_MemFreeD(void* block, int32_t /*line*/, const char* /*file*/) { std::free(block); }

DURA_EXPORT void DURA_MemFreeSetNullD(void** block, int32_t /*line*/, const char* /*file*/) {
    std::free(*block);
    *block = nullptr;
}

DURA_EXPORT void* DURA_MemAlignD(uint32_t /*alignment*/, uint32_t /*size*/, int32_t /*line*/, const char* /*file*/) {
    return nullptr;
}

DURA_EXPORT int32_t DURA_MemCmp(const void* a, const void* b, uint32_t count) { return std::memcmp(a, b, count); }

/* ---- errors ------------------------------------------------------------------------------ */

DURA_EXPORT int32_t DURA_GetLastErr(void) { return errno; }

DURA_EXPORT void DURA_SetLastErr(int32_t error) { errno = error; }

DURA_EXPORT int32_t DURA_GetLastSocketErr(void) {
    // BSD sockets report through the thread's error number; the states callers test by their
    // Winsock numbers are given those.
    switch (errno) {
        case EAGAIN:
            return DURA_WSAEWOULDBLOCK;
        case EINPROGRESS:
            return DURA_WSAEINPROGRESS;
        case ENOTCONN:
            return DURA_WSAENOTCONN;
        default:
            return errno;
    }
}

DURA_EXPORT const char* DURA_StrError(int32_t error) {
    return ::strerrordesc_np(error) != nullptr ? ::strerrordesc_np(error) : "Unknown error";
}

DURA_EXPORT int32_t DURA_StrError_S(char* buffer, uint32_t size, int32_t error) {
    if (buffer == nullptr || size == 0) {
        return EINVAL;
    }
    const char* text = DURA_StrError(error);
    const size_t n = std::strlen(text);
    const size_t take = n < size - 1 ? n : size - 1;  // a long message is cut, as the runtime does
    std::memcpy(buffer, text, take);
    buffer[take] = '\0';
    return 0;
}

/* ---- operation history ------------------------------------------------------------------- */

DURA_EXPORT int32_t DURA_InitOperateHistory(void) {
    History& h = TheHistory();
    std::lock_guard<std::mutex> guard(h.lock);
    std::memset(h.slots, 0, sizeof(h.slots));
    h.next = 0;
    return 0;
}

DURA_EXPORT int32_t DURA_AddOperateRec(const DURA_OPERATE_REC* record) {
    History& h = TheHistory();
    std::lock_guard<std::mutex> guard(h.lock);
    const int32_t slot = h.next < DURA_OPERATE_HISTORY_SLOTS ? h.next : 0;
    std::memcpy(&h.slots[slot], record, sizeof(DURA_OPERATE_REC));
    h.next = slot + 1;
    return h.next;
}

DURA_EXPORT void DURA_DumpOperateHistory(char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    std::memset(buffer, 0, size);
    dura::BoundedPrintf(buffer, size, size - 1, "Tivorn Operate History: \n  %14s  %10s %10s %10s %5s %s\n", "Time",
                        "Operate", "Param1", "Param2", "Tid", "TName");
    History& h = TheHistory();
    std::lock_guard<std::mutex> guard(h.lock);
    constexpr int32_t kSlots = DURA_OPERATE_HISTORY_SLOTS;
    for (int32_t k = 0; k < kSlots; ++k) {
        const int32_t slot = (((h.next - 1 - k) % kSlots) + kSlots) % kSlots;
        const DURA_OPERATE_REC& rec = h.slots[slot];
        if (rec.operate == 0) {
            continue;
        }
        const size_t used = std::strlen(buffer);
        if (used >= size - 1) {
            break;
        }
        const int32_t hours = rec.time / 360000;
        const int32_t rest = rec.time / 100 - hours * 3600;
        char tname[sizeof(rec.tname) + 1] = {};
        std::memcpy(tname, rec.tname, sizeof(rec.tname));  // a full field has no terminator
        dura::BoundedPrintf(buffer + used, size - used, size - used - 1,
                            "  %04d:%02d:%02d(%03d) %10s 0x%08x 0x%08x %5d %s\n", hours, (rest / 60) % 60, rest % 60,
                            (rec.time % 100) * 10, OperateName(rec.operate), rec.param1, rec.param2, rec.tid, tname);
    }
}
