#pragma once
// Ownership of the requests that reach the hidden main window as heap copies: every handler
// holds its request from entry, so it is freed on every path; a request that may hold a secret
// (password, random code, nonce) is zeroed before its memory goes back.

#include <cstddef>
#include <functional>
#include <memory>

namespace native_main_wnd_detail {

// Sees every request just before it is freed (after any clearing); for tests.
using ReleaseObserver = std::function<void(const void* data, size_t size)>;
void SetReleaseObserver(ReleaseObserver observer);
void NotifyRelease(const void* data, size_t size);
// memset_s over the bytes; a failure is logged and the release goes on.
void ClearBytes(void* data, size_t size);

template <class T>
struct RequestDeleter {
    void operator()(T* request) const {
        NotifyRelease(request, sizeof(T));
        delete request;
    }
};

template <class T>
struct ClearingDeleter {
    void operator()(T* request) const {
        ClearBytes(request, sizeof(T));
        NotifyRelease(request, sizeof(T));
        delete request;
    }
};

template <class T>
using Request = std::unique_ptr<T, RequestDeleter<T>>;
template <class T>
using SecretRequest = std::unique_ptr<T, ClearingDeleter<T>>;

template <class T>
Request<T> TakeRequest(uintptr_t address) {
    return Request<T>(reinterpret_cast<T*>(address));
}
template <class T>
SecretRequest<T> TakeSecretRequest(uintptr_t address) {
    return SecretRequest<T>(reinterpret_cast<T*>(address));
}

}  // namespace native_main_wnd_detail
