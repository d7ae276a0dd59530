#pragma once
// The caller's side of the core SDK's list: the SDK fills it with copies during a query and the
// caller owns it afterwards.

#include <deque>
#include <memory>
#include <new>

#include "kiv_sdk.h"

namespace KIVSDK {

template <class T>
class KivListImpl : public KivList<T> {
public:
    unsigned int GetSize() override { return static_cast<unsigned int>(m_items.size()); }
    bool GetItem(unsigned int index, T* item) override {
        if (item == nullptr || index >= m_items.size()) {
            return false;
        }
        *item = m_items[index];
        return true;
    }
    void PushBack(const T& item) override { m_items.push_back(item); }
    void Clear() override { m_items.clear(); }

private:
    std::deque<T> m_items;
};

template <class T>
KivList<T>* KivList<T>::CreateList() {
    return new (std::nothrow) KivListImpl<T>();
}

// The owner a facade operation holds its list in: destroyed through the virtual destructor on
// every path. Null when the list could not be made.
template <class T>
using KivListOwner = std::unique_ptr<KivList<T>>;

template <class T>
KivListOwner<T> MakeKivList() {
    return KivListOwner<T>(KivList<T>::CreateList());
}

}  // namespace KIVSDK
