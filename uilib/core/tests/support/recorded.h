#pragma once
// What a test double was told, in order, readable from the test thread while other threads add.

#include <mutex>
#include <utility>
#include <vector>

template <class T>
class Recorded {
public:
    void Add(T item) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(item));
    }
    std::vector<T> Items() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<T> m_items;
};
