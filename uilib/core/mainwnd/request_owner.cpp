#include "mainwnd/request_owner.h"

#include <mutex>

#include "infra/log/ui_logger.h"
#include "safebnd.h"

namespace native_main_wnd_detail {
namespace {
std::mutex g_observerMutex;
ReleaseObserver g_observer;
}  // namespace

void SetReleaseObserver(ReleaseObserver observer) {
    std::lock_guard<std::mutex> lock(g_observerMutex);
    g_observer = std::move(observer);
}

void NotifyRelease(const void* data, size_t size) {
    if (data == nullptr) {
        return;
    }
    ReleaseObserver observer;
    {
        std::lock_guard<std::mutex> lock(g_observerMutex);
        observer = g_observer;
    }
    if (observer) {
        observer(data, size);
    }
}

void ClearBytes(void* data, size_t size) {
    if (data == nullptr) {
        return;
    }
    const int ret = memset_s(data, size, 0, size);
    if (ret != 0) {
        LOG_ERR << "memset_s failed! ret: " << ret;
    }
}
}  // namespace native_main_wnd_detail
