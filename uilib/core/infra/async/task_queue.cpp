#include "infra/async/task_queue.h"

void TaskQueue::AddTask(const Job& job, const std::string& key) {
    if (!job || (!key.empty() && m_keys.count(key) != 0)) {
        return;
    }
    if (m_addToFront) {
        m_jobs.push_front(Entry{job, key});
    } else {
        m_jobs.push_back(Entry{job, key});
    }
    if (!key.empty()) {
        m_keys.insert(key);
    }
    if (m_maxSize > 0 && m_jobs.size() > static_cast<size_t>(m_maxSize)) {
        // The dropped job never runs, so its key must not keep refusing later jobs.
        if (!m_jobs.back().key.empty()) {
            m_keys.erase(m_jobs.back().key);
        }
        m_jobs.pop_back();
    }
    if (!m_busy) {
        RunNext();
    }
}

void TaskQueue::FinishTask(const std::string& key) {
    if (!key.empty()) {
        m_keys.erase(key);
    }
    m_busy = false;
    RunNext();
}

void TaskQueue::Clear() {
    m_jobs.clear();
    m_keys.clear();
    m_busy = false;
}

void TaskQueue::RunNext() {
    if (m_jobs.empty()) {
        return;
    }
    Job job = std::move(m_jobs.front().job);
    m_jobs.pop_front();
    m_busy = true;
    // The job may finish synchronously and re-enter FinishTask; nothing of this call is used after it.
    job();
}
