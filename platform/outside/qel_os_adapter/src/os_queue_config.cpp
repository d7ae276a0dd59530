// Message queues.

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dura_os_adapter.h"

namespace {

struct Queue {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::vector<unsigned char>> entries;
    std::string name;
    uint32_t depth = 0;
    uint32_t maxLength = 0;
    bool deleted = false;
};

class Queues {
public:
    int32_t Create(const char* name, uint32_t depth, uint32_t* id, uint32_t maxLength) {
        auto q = std::make_shared<Queue>();
        q->name = name;
        q->depth = depth;
        q->maxLength = maxLength;
        std::lock_guard<std::mutex> guard(lock_);
        const uint32_t next = ++lastId_ == 0 ? ++lastId_ : lastId_;  // 0 is never an id
        queues_[next] = std::move(q);
        *id = next;
        return QEL_QUEUE_OK;
    }

    std::shared_ptr<Queue> Find(uint32_t id) {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = queues_.find(id);
        return it == queues_.end() ? nullptr : it->second;
    }

    std::shared_ptr<Queue> Remove(uint32_t id) {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = queues_.find(id);
        if (it == queues_.end()) {
            return nullptr;
        }
        auto q = std::move(it->second);
        queues_.erase(it);
        return q;
    }

private:
    std::mutex lock_;
    std::map<uint32_t, std::shared_ptr<Queue>> queues_;
    uint32_t lastId_ = 0;
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

}  // namespace

DURA_EXPORT int32_t QEL_QueueCreate(const char* name, uint32_t depth, uint32_t* id, uint32_t /*flags*/,
                                    uint32_t maxLength) {
    if (name == nullptr || id == nullptr || depth == 0 || maxLength == 0) {
        return QEL_QUEUE_CREATE_BAD_ARG;
    }
    try {
        return TheQueues().Create(name, depth, id, maxLength);
    } catch (...) {
        return QEL_QUEUE_CREATE_NO_MEMORY;
    }
}

DURA_EXPORT int32_t QEL_QueueWrite(uint32_t id, const void* data, uint32_t length, uint32_t waitMs) {
    try {
        auto q = TheQueues().Find(id);
        if (!q) {
            return QEL_QUEUE_WRITE_UNKNOWN;
        }
        if (data == nullptr || length == 0) {
            return QEL_QUEUE_WRITE_BAD_ARG;
        }
        if (length > q->maxLength) {
            return QEL_QUEUE_WRITE_TOO_LONG;
        }
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::vector<unsigned char> entry(bytes, bytes + length);
        std::unique_lock<std::mutex> guard(q->lock);
        if (!q->changed.wait_for(guard, std::chrono::milliseconds(waitMs),
                                 [&] { return q->deleted || q->entries.size() < q->depth; })) {
            return QEL_QUEUE_WRITE_FULL;
        }
        if (q->deleted) {
            return QEL_QUEUE_WRITE_UNKNOWN;
        }
        q->entries.push_back(std::move(entry));
        q->changed.notify_all();
        return QEL_QUEUE_OK;
    } catch (...) {
        return QEL_QUEUE_WRITE_NO_MEMORY;
    }
}

DURA_EXPORT int32_t QEL_QueueRead(uint32_t id, uint32_t waitMs, void* buffer, uint32_t size) {
    auto q = TheQueues().Find(id);
    if (!q) {
        return QEL_QUEUE_READ_UNKNOWN;
    }
    if (buffer == nullptr || size == 0) {
        return QEL_QUEUE_READ_BAD_ARG;
    }
    std::unique_lock<std::mutex> guard(q->lock);
    if (!q->changed.wait_for(guard, std::chrono::milliseconds(waitMs),
                             [&] { return q->deleted || !q->entries.empty(); })) {
        return QEL_QUEUE_READ_EMPTY;
    }
    if (q->deleted) {
        return QEL_QUEUE_READ_DELETED;
    }
    const std::vector<unsigned char>& entry = q->entries.front();
    if (entry.size() > size) {
        return QEL_QUEUE_READ_TOO_SMALL;
    }
    const auto length = static_cast<int32_t>(entry.size());
    std::memcpy(buffer, entry.data(), entry.size());
    q->entries.pop_front();
    q->changed.notify_all();
    return length;
}

DURA_EXPORT uint32_t QEL_QueueGetMsgNum(uint32_t id) {
    auto q = TheQueues().Find(id);
    if (!q) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(q->lock);
    return static_cast<uint32_t>(q->entries.size());
}

DURA_EXPORT int32_t QEL_QueueDelete(uint32_t id) {
    auto q = TheQueues().Remove(id);
    if (!q) {
        return QEL_QUEUE_DELETE_UNKNOWN;
    }
    {
        std::lock_guard<std::mutex> guard(q->lock);
        q->deleted = true;
        q->entries.clear();
    }
    q->changed.notify_all();
    return QEL_QUEUE_OK;
}
