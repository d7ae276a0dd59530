#include "controller/service_request_record.h"

#include <cstdlib>
#include <cstring>

namespace {
// A wipe the optimiser may not drop even though the block is freed right after.
void SecureZero(char* data, size_t size) {
    volatile char* p = data;
    for (size_t i = 0; i < size; ++i) {
        p[i] = 0;
    }
}
}  // namespace

void ServiceRequestRecord::Release() {
    if (answer != nullptr) {
        std::free(answer);
        answer = nullptr;
    }
    firstBlock.reset();
    if (secondBlock) {
        SecureZero(secondBlock.get(), kSecondBlockSize);
        secondBlock.reset();
    }
}
