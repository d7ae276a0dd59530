#include "qel_cfg.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "safebnd.h"

namespace {

struct QelCfgEntry {
    std::unique_ptr<uint8_t[]> data;
    uint32_t length = 0;
    uint32_t capacity = 0;
};

using CallbackList = std::vector<QelCfgCallback>;

struct Store {
    std::mutex lock;
    std::unordered_map<int32_t, QelCfgEntry> values;
    std::unordered_map<int32_t, CallbackList> callbacks;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Callers hold the lock.
CallbackList SnapshotCallbacks(Store& store, int32_t id) {
    auto it = store.callbacks.find(id);
    return it == store.callbacks.end() ? CallbackList{} : it->second;
}

void RunCallbacks(const CallbackList& list, int32_t id, const void* data, uint32_t length) {
    for (QelCfgCallback cb : list) {
        try {
            cb(id, data, length);
        } catch (...) {
            // A faulty subscriber must not stop the others nor unwind into the writer.
        }
    }
}

}  // namespace

extern "C" int32_t QelSetGlobalCfg(int32_t id, const void* data, uint32_t length) {
    if (data == nullptr || length == 0) {
        return 1;
    }
    Store& store = TheStore();
    int32_t result = 0;
    CallbackList snapshot;
    try {
        std::unique_lock<std::mutex> guard(store.lock);
        QelCfgEntry& entry = store.values[id];
        if (entry.data == nullptr || entry.capacity < length) {
            entry.data.reset();
            entry.length = 0;
            entry.capacity = 0;
            entry.data.reset(new (std::nothrow) uint8_t[length]());
            if (entry.data == nullptr) {
                return 1;
            }
            entry.capacity = length;
        }
        entry.length = length;
        result = memcpy_s(entry.data.get(), length, data, length);
        snapshot = SnapshotCallbacks(store, id);
    } catch (...) {
        // Table growth failed: nothing was stored.
        return 1;
    }
    RunCallbacks(snapshot, id, data, length);
    return result;
}

extern "C" int32_t QelSetGlobalInt32Cfg(int32_t id, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return QelSetGlobalCfg(id, bytes, sizeof bytes);
}

extern "C" int32_t QelGetGlobalCfgAndBufLen(int32_t id, void* buffer, uint32_t* length) {
    if (buffer == nullptr || length == nullptr || *length == 0) {
        return 1;
    }
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    auto it = store.values.find(id);
    if (it == store.values.end() || it->second.data == nullptr) {
        return 1;
    }
    const QelCfgEntry& entry = it->second;
    if (entry.length > *length) {
        *length = entry.length;
        return 1;
    }
    const int32_t result = memcpy_s(buffer, *length, entry.data.get(), entry.length);
    *length = entry.length;
    return result;
}

extern "C" int32_t QelGetGlobalCfg(int32_t id, void* buffer, uint32_t length) {
    return QelGetGlobalCfgAndBufLen(id, buffer, &length);
}

extern "C" int32_t QelGetGlobalInt32CfgWithDefVal(int32_t id, int32_t defaultValue) {
    uint8_t bytes[4] = {0, 0, 0, 0};
    if (QelGetGlobalCfg(id, bytes, sizeof bytes) != 0) {
        return defaultValue;
    }
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(value);
}

extern "C" int32_t QelGlobalCfgAddCallback(int32_t id, QelCfgCallback callback) {
    if (callback == nullptr) {
        return 1;
    }
    Store& store = TheStore();
    try {
        std::lock_guard<std::mutex> guard(store.lock);
        CallbackList& list = store.callbacks[id];
        if (std::find(list.begin(), list.end(), callback) != list.end()) {
            return 1;
        }
        list.push_back(callback);
    } catch (...) {
        return 1;
    }
    return 0;
}

extern "C" int32_t QelRunGlobalCfgCallback(int32_t id, const void* data, uint32_t length) {
    Store& store = TheStore();
    CallbackList snapshot;
    try {
        std::lock_guard<std::mutex> guard(store.lock);
        snapshot = SnapshotCallbacks(store, id);
    } catch (...) {
        return 1;
    }
    if (snapshot.empty()) {
        return 1;
    }
    RunCallbacks(snapshot, id, data, length);
    return 0;
}
