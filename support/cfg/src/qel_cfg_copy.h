#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(QEL_CFG_HAVE_SAFEBND)
#include "safebnd.h"
#endif

namespace qel_cfg_detail {

// The store's byte copy: the bounds-checking copy of the shared safebnd library when the build has it.
inline int32_t CopyBytes(void* dest, uint32_t destMax, const void* src, uint32_t count) {
#if defined(QEL_CFG_HAVE_SAFEBND)
    return memcpy_s(dest, destMax, src, count);
#else
    // Callers have already checked count <= destMax and that both sides are present.
    if (count > destMax) {
        return 1;
    }
    if (count != 0) {
        std::memcpy(dest, src, count);
    }
    return 0;
#endif
}

}  // namespace qel_cfg_detail
