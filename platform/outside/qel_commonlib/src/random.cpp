// Strong random bytes from the kernel.

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

#include "qel_commonlib.h"

QEL_COMMON_EXPORT int32_t QEL_CPYPT_RealRandom(void* buffer, uint32_t length) {
    if (length == 0) {
        return QEL_CPYPT_OK;
    }
    if (buffer == nullptr) {
        return QEL_CPYPT_BAD_ARG;
    }
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        const ssize_t got = ::getrandom(bytes + done, length - done, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return QEL_CPYPT_SOURCE_FAILED;
        }
        done += static_cast<size_t>(got);
    }
    return QEL_CPYPT_OK;
}
