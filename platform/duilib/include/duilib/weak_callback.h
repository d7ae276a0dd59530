#pragma once
// Weak callbacks: a callable bound to an owner's flag runs only while the flag lives.

#include <memory>
#include <utility>

namespace nbase {

class WeakFlag {};

template <typename T>
class WeakCallback {
public:
    WeakCallback(std::weak_ptr<WeakFlag> flag, T t) : m_flag(std::move(flag)), m_t(std::move(t)) {}

    template <typename... Args>
    void operator()(Args&&... args) const {
        // Holding the flag for the call keeps a concurrent Cancel from racing the check.
        if (auto alive = m_flag.lock()) {
            m_t(std::forward<Args>(args)...);
        }
    }

    bool Expired() const { return m_flag.expired(); }

private:
    std::weak_ptr<WeakFlag> m_flag;
    T m_t;
};

class SupportWeakCallback {
public:
    SupportWeakCallback() = default;
    SupportWeakCallback(const SupportWeakCallback&) = delete;
    SupportWeakCallback& operator=(const SupportWeakCallback&) = delete;
    virtual ~SupportWeakCallback() = default;

    template <typename T>
    WeakCallback<T> ToWeakCallback(T t) {
        return WeakCallback<T>(GetWeakFlag(), std::move(t));
    }

    std::weak_ptr<WeakFlag> GetWeakFlag() {
        if (!m_weakFlag) {
            m_weakFlag = std::make_shared<WeakFlag>();
        }
        return m_weakFlag;
    }

protected:
    // Drops the current flag: every callback bound so far is skipped from now on.
    void ResetWeakFlag() { m_weakFlag.reset(); }
    bool HasWeakFlag() const { return m_weakFlag != nullptr; }

private:
    std::shared_ptr<WeakFlag> m_weakFlag;
};

// A flag object of its own, for callers that cancel callbacks without ending themselves.
class WeakCallbackFlag final : public SupportWeakCallback {
public:
    void Cancel() { ResetWeakFlag(); }
    bool HasUsed() const { return HasWeakFlag(); }
};

}  // namespace nbase
