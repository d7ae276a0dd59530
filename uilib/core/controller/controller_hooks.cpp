#include "controller/controller_hooks.h"

#include <mutex>

namespace controller_hooks {
namespace {
std::mutex g_mutex;
NativeControllerHooks g_hooks;
}  // namespace

void Set(NativeControllerHooks hooks) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_hooks = std::move(hooks);
}

NativeControllerHooks Get() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_hooks;
}
}  // namespace controller_hooks
