#pragma once
// Runs asynchronous jobs one at a time on the owner's thread; a keyed job is refused while
// another job with the same key waits or runs.

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "duilib/weak_callback.h"

class TaskQueue : public nbase::SupportWeakCallback {
public:
    using Job = std::function<void()>;

    ~TaskQueue() override = default;

    void AddTask(const Job& job, const std::string& key = std::string());
    void FinishTask(const std::string& key = std::string());
    void Clear();
    void SetMaxSize(int32_t count) { m_maxSize = count; }
    void SetAddToFront(bool on) { m_addToFront = on; }

    bool IsBusy() const { return m_busy; }
    size_t WaitingCount() const { return m_jobs.size(); }
    bool HasKey(const std::string& key) const { return m_keys.count(key) != 0; }

private:
    struct Entry {
        Job job;
        std::string key;
    };
    void RunNext();

    std::deque<Entry> m_jobs;
    std::set<std::string> m_keys;
    bool m_busy = false;
    int32_t m_maxSize = 0;
    bool m_addToFront = false;
};
